// The server's timetable of cycles.
#include "sim/protocol/cycle_schedule.h"

#include <algorithm>

// The period is rounded to the nearest nanosecond: at 3 views a second, (1000000000 + 1) / 3 gives
// 333333333 ns.
CycleSchedule::CycleSchedule(int cycleMs, int viewsPerSecond)
    : period_(
          viewsPerSecond > 0
              ? std::chrono::duration_cast<Clock::duration>(
                    std::chrono::nanoseconds((1000000000LL + viewsPerSecond / 2) / viewsPerSecond))
              : std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(cycleMs))),
      timetable_(viewsPerSecond > 0) {}

void CycleSchedule::start(Clock::time_point now) {
  due_ = now;
}

void CycleSchedule::sent(Clock::time_point now) {
  if (timetable_) {
    const Clock::duration limit = std::max<Clock::duration>(period_, MAKE_UP_LIMIT);
    // due_ + period_ keeps each cycle's place in the timetable, while now - limit caps the
    // backlog. At 10,000 views a second (period 100 µs, limit 5 ms), a 20 ms stall is followed by
    // about 50 immediate cycles rather than 200.
    due_ = std::max(due_ + period_, now - limit);
  } else {
    // With --cycle-ms 0 the period is zero, so the next cycle is due at once.
    due_ = std::max(due_ + period_, now + period_ / 2);
  }
}

void CycleSchedule::heldUntil(Clock::time_point now) {
  due_ = std::max(due_, now + period_ / 2);
}

CycleSchedule::Clock::duration CycleSchedule::sleepAt(Clock::time_point now) const {
  const Clock::duration left = due_ - now;
  // On the timetable, the last SPIN before a due cycle returns zero, so the caller polls instead
  // of sleeping.
  if (left <= Clock::duration::zero() || (timetable_ && left <= SPIN)) return {};
  return left;
}
