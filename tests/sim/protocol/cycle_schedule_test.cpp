// Tests of the server's timetable of cycles: by milliseconds a late cycle is not made up and
// views stay half a cycle apart; by views a second every cycle keeps its place in the timetable,
// lateness is made up up to a limit, and a hold for a say puts the next cycle half a period on.
#include "sim/protocol/cycle_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Clock = CycleSchedule::Clock;
using std::chrono::microseconds;

// One event: a cycle sent (or a hold ended) at a time, and when the next cycle is then due, both
// in microseconds after the start.
struct Step {
  enum { Sent, Held } what;
  long at;
  long due;
};

struct Case {
  const char* name;
  int cycleMs;
  int viewsPerSecond;
  long period;  // microseconds
  std::vector<Step> steps;
};

TEST(CycleSchedule, KeepsItsTimetable) {
  const Case cases[] = {
      {"unpaced: always due",
       0,
       0,
       0,
       {{Step::Sent, 0, 0}, {Step::Sent, 7, 7}, {Step::Held, 900, 900}, {Step::Sent, 950, 950}}},
      {"by ms on time",
       2,
       0,
       2000,
       {{Step::Sent, 0, 2000}, {Step::Sent, 2010, 4000}, {Step::Sent, 4000, 6000}}},
      {"by ms a late cycle is not made up: the next comes half a cycle later",
       2,
       0,
       2000,
       {{Step::Sent, 0, 2000}, {Step::Sent, 3500, 4500}, {Step::Sent, 4500, 6500}}},
      {"by ms a hold puts the next cycle half a cycle on",
       2,
       0,
       2000,
       {{Step::Sent, 0, 2000}, {Step::Held, 1800, 2800}, {Step::Sent, 2800, 4800}}},
      {"10,000 a second on time",
       1,
       10000,
       100,
       {{Step::Sent, 0, 100}, {Step::Sent, 103, 200}, {Step::Sent, 200, 300}}},
      {"10,000 a second: late cycles go out at once until the timetable is kept",
       1,
       10000,
       100,
       {{Step::Sent, 0, 100},
        {Step::Sent, 430, 200},
        {Step::Sent, 431, 300},
        {Step::Sent, 432, 400},
        {Step::Sent, 433, 500},
        {Step::Sent, 500, 600}}},
      {"10,000 a second: lateness beyond 5 ms is not made up",
       1,
       10000,
       100,
       {{Step::Sent, 0, 100}, {Step::Sent, 20000, 15000}, {Step::Sent, 20001, 15100}}},
      {"1 a second: lateness up to a period is made up",
       100,
       1,
       1000000,
       {{Step::Sent, 0, 1000000}, {Step::Sent, 2900000, 2000000}, {Step::Sent, 2900001, 3000000}}},
      {"3 a second: the period rounded to the nanosecond",
       100,
       3,
       333333,
       {{Step::Sent, 0, 333333}}},
      {"10,000 a second: a hold puts the next cycle half a period on",
       1,
       10000,
       100,
       {{Step::Sent, 0, 100}, {Step::Held, 5000, 5050}, {Step::Sent, 5050, 5150}}},
  };
  // Microseconds of a duration.
  auto micros = [](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
  };
  for (const Case& c : cases) {
    CycleSchedule schedule(c.cycleMs, c.viewsPerSecond);
    EXPECT_NEAR(micros(schedule.period()), c.period, 1) << c.name;
    const Clock::time_point start{std::chrono::seconds(1000)};
    schedule.start(start);
    EXPECT_EQ(schedule.due(), start) << c.name;
    int index = 0;
    for (const Step& step : c.steps) {
      const Clock::time_point at = start + microseconds(step.at);
      if (step.what == Step::Sent) schedule.sent(at);
      if (step.what == Step::Held) schedule.heldUntil(at);
      EXPECT_NEAR(micros(schedule.due() - start), step.due, 1) << c.name << ", step " << index;
      ++index;
    }
  }
}

TEST(CycleSchedule, SleepsUntilTheNextCycleButPollsThroughTheLastMicroseconds) {
  const Clock::time_point start{std::chrono::seconds(1000)};
  const struct {
    const char* name;
    int cycleMs;
    int viewsPerSecond;
    long at;     // microseconds after the first cycle was sent
    long sleep;  // microseconds
  } cases[] = {
      {"by ms the whole wait", 1, 0, 0, 1000},
      {"by ms to the end", 1, 0, 990, 10},
      {"by ms none when due", 1, 0, 1000, 0},
      {"by ms none when late", 1, 0, 1200, 0},
      {"1000 a second sleeps", 1, 1000, 0, 1000},
      {"1000 a second sleeps to 20 us", 1, 1000, 979, 21},
      {"1000 a second polls from 20 us", 1, 1000, 981, 0},
      {"100,000 a second always polls", 1, 100000, 0, 0},
      {"50,000 a second always polls", 1, 50000, 0, 0},
  };
  for (const auto& c : cases) {
    CycleSchedule schedule(c.cycleMs, c.viewsPerSecond);
    schedule.start(start);
    schedule.sent(start);
    const auto sleep = schedule.sleepAt(start + microseconds(c.at));
    EXPECT_EQ(std::chrono::duration_cast<microseconds>(sleep).count(), c.sleep) << c.name;
  }
}

}  // namespace
