// Tests of the pacing by the coaches' turns: a say becomes due at the first view more than the
// interval past the last turn, its arrival (or giving up) makes the next turn count from there,
// kinds and sides apart, and nothing is due for kinds not awaited or an interval below 1.
#include "sim/protocol/turn_pacer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// One event and whether a say is due after it.
struct Step {
  enum { View, Say, GiveUp } what;
  char side;
  int cycle;
  ClangMessageKind kind;  // of a say
  bool waiting;
};

void expectSteps(TurnPacer& pacer, const std::vector<Step>& steps) {
  int index = 0;
  for (const Step& s : steps) {
    if (s.what == Step::View) pacer.viewSent(s.side, s.cycle);
    if (s.what == Step::Say) pacer.sayArrived(s.side, s.kind, s.cycle);
    if (s.what == Step::GiveUp) pacer.giveUp(s.cycle);
    EXPECT_EQ(pacer.waiting(), s.waiting) << "step " << index << " at cycle " << s.cycle;
    ++index;
  }
}

constexpr auto INFO = ClangMessageKind::Info;
constexpr auto ADVICE = ClangMessageKind::Advice;
constexpr auto FREEFORM = ClangMessageKind::Freeform;

TEST(TurnPacer, EachTurnIsDueWhenTheCyclePassesTheLastPlusTheInterval) {
  TurnPacer pacer({{"advice", 0}, {"info", 15}}, 300);
  expectSteps(pacer, {{Step::View, 'l', 300, {}, false},
                      {Step::View, 'l', 301, {}, true},   // advice: 301 - 0 > 300
                      {Step::Say, 'l', 301, INFO, true},  // an info is no advice
                      {Step::Say, 'l', 301, FREEFORM, true},
                      {Step::Say, 'l', 301, ADVICE, false},
                      {Step::View, 'l', 315, {}, false},
                      {Step::View, 'l', 316, {}, false},  // the info at 301 counts
                      {Step::View, 'l', 601, {}, false},
                      {Step::View, 'l', 602, {}, true},  // both: 602 - 301 > 300
                      {Step::Say, 'l', 602, ADVICE, true},
                      {Step::Say, 'l', 602, INFO, false},
                      // The clock standing still makes nothing due again.
                      {Step::View, 'l', 602, {}, false},
                      {Step::View, 'r', 903, {}, true},  // the right coach has turns of its own
                      {Step::Say, 'l', 903, ADVICE, true},
                      {Step::Say, 'l', 903, INFO, true},
                      {Step::Say, 'r', 903, INFO, true},
                      {Step::Say, 'r', 903, ADVICE, false}});
}

TEST(TurnPacer, GivingUpCountsTheTurnAndNamesTheSays) {
  TurnPacer pacer({{"advice", 0}, {"info", 15}}, 50);
  pacer.viewSent('r', 70);
  pacer.viewSent('l', 70);
  EXPECT_EQ(pacer.giveUp(70),
            (std::vector<std::string>{
                "no info say from coach l at cycle 70", "no advice say from coach l at cycle 70",
                "no info say from coach r at cycle 70", "no advice say from coach r at cycle 70"}));
  EXPECT_FALSE(pacer.waiting());
  expectSteps(pacer, {{Step::View, 'l', 120, {}, false}, {Step::View, 'l', 121, {}, true}});
  EXPECT_EQ(pacer.giveUp(121).size(), 2u);
  EXPECT_TRUE(pacer.giveUp(121).empty());
  // A coach joining again starts from the given cycles.
  pacer.coachJoined('l');
  expectSteps(pacer, {{Step::View, 'l', 51, {}, true},
                      {Step::Say, 'l', 51, ADVICE, false},
                      {Step::View, 'l', 66, {}, true}});
}

TEST(TurnPacer, NothingIsDueUnlessAwaitedWithAPositiveInterval) {
  const struct {
    const char* name;
    std::vector<AwaitedSay> awaited;
    int interval;
  } cases[] = {
      {"no kinds", {}, 300},
      {"interval 0", {{"info", 0}}, 0},
      {"interval -1", {{"info", 0}}, -1},
      {"freeform has no turns", {{"freeform", 0}}, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TurnPacer pacer(c.awaited, c.interval);
    for (int cycle : {0, 1, 301, 6000, INT_MAX}) pacer.viewSent('l', cycle);
    EXPECT_FALSE(pacer.waiting());
  }
  // Cycles at both ends of the int range neither overflow nor wrap.
  TurnPacer pacer({{"meta", -1000000}}, 1000000);
  expectSteps(pacer, {{Step::View, 'l', INT_MIN, {}, false},
                      {Step::View, 'l', 1, {}, true},
                      {Step::Say, 'l', INT_MAX, ClangMessageKind::Meta, false},
                      {Step::View, 'l', INT_MIN, {}, false},
                      {Step::View, 'l', INT_MAX, {}, false}});
}

}  // namespace
