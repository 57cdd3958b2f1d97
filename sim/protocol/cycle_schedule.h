// When the server sends its next cycle: by --cycle-ms, or by --views-per-second on a fixed
// timetable precise enough for ten thousand views a second and more.
#pragma once

#include <chrono>

class CycleSchedule {
 public:
  using Clock = std::chrono::steady_clock;
  // The most lateness made up by views a second: 50 views at 10,000 a second, fewer than a
  // receive buffer of the system's default size holds.
  static constexpr std::chrono::milliseconds MAKE_UP_LIMIT{5};
  static constexpr std::chrono::microseconds SPIN{20};

  // cycleMs: milliseconds per cycle (0 = as fast as possible), used when viewsPerSecond is 0.
  // viewsPerSecond above 0: that many cycles a second instead.
  CycleSchedule(int cycleMs, int viewsPerSecond);

  // The length of one cycle (zero when unpaced).
  Clock::duration period() const { return period_; }
  // The first cycle is due at now.
  void start(Clock::time_point now);
  // When the next cycle is due.
  Clock::time_point due() const { return due_; }
  // A cycle went out at now. By --cycle-ms a late cycle is not made up: the next one comes a
  // period after the last was due, but at least half a period after now, so that a client that
  // keeps pace sees the views one at a time. By views a second each cycle keeps its place in
  // the timetable (the first plus k periods), so the rate holds on average: cycles that are late
  // go out at once, one after the other, until the timetable is kept again. Lateness beyond
  // MAKE_UP_LIMIT (or one period, if longer) is not made up, so that a long stall of the machine
  // is not followed by a long burst.
  void sent(Clock::time_point now);
  // How long the server may sleep at now until the next cycle is due: the time left (zero when
  // it is due), but by views a second zero in the last SPIN before it, which the server spends
  // polling its sockets without sleeping: a sleeping process wakes some microseconds late, and
  // at 50,000 views a second a period is 20 microseconds.
  Clock::duration sleepAt(Clock::time_point now) const;
  // The game was held (waiting for a say) until now: the next cycle comes at least half a
  // period later.
  void heldUntil(Clock::time_point now);

 private:
  Clock::duration period_;
  bool timetable_;  // paced by views a second
  Clock::time_point due_;
};
