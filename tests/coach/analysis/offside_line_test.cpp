// Offside-line positioning: averaged opponent positions and the line rule on
// both sides.
#include "coach/analysis/offside_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "coach_language/cm_tok_rule.h"
#include "tests/coach/analysis/analysis_fixtures.h"

namespace {

using namespace advice_test;

// Tolerance for the averaged coordinates, which come from dividing sums of doubles.
constexpr double TOLERANCE = 1e-9;

// Renders a rule through its own print so that whole rules can be compared as protocol strings.
std::string text(const CM_TokRule& rule) {
  std::ostringstream out;
  rule.print(out);
  return out.str();
}

class OffsideLineTest : public AnalysisTest {};

TEST_F(OffsideLineTest, AveragePositionSamplesOnlyOlderStatesOnTheField) {
  // Each spot becomes one state in which opponent 7 (side -1) stands there, so state i holds
  // spots[i].
  const Point spots[] = {{10, 5}, {60, 0}, {20, 15}, {40, 0}};  // states 0 to 3; state 1 off field
  for (const Point& p : spots) {
    PlayerRecords players = spreadPlayers();
    placePlayer(players, -1, 7, p.x, p.y);
    history.append(players, freeBall());
  }
  const StateHistory& h = stateHistory();
  struct Case {
    const char* name;
    int from;
    int16_t count;
    Point expected;
  };
  // From state 3 the states before it are read, newest first, and off-field ones are skipped. For
  // count 2 these are states 2 and 0, giving ((20+10)/2, (15+5)/2) = (15, 10). A count beyond the
  // history stops at state 0 with the same result. Nothing to average yields (0, 0).
  const Case cases[] = {
      {"one sample, newest left out", 3, 1, {20, 15}},
      {"off-field state does not count", 3, 2, {15, 10}},
      {"reaches the first state", 3, 50, {15, 10}},
      {"first state has nothing before it", 0, 50, {0, 0}},
      {"only an off-field state before", 2, 1, {10, 5}},
      {"count 0", 3, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    const Point p = averagePosition(h[c.from].get(), 7, -1, c.count);
    EXPECT_NEAR(p.x, c.expected.x, TOLERANCE) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, TOLERANCE) << c.name;
  }
  // Player 7 was placed only for side -1, so with side 1 the value comes from the spread position
  // in another slot.
  EXPECT_NEAR(averagePosition(h[3].get(), 7, 1, 1).x, 3, TOLERANCE) << "side 1 reads slot 6";
}

TEST_F(OffsideLineTest, LineAtTheSecondMostAdvancedOpponent) {
  struct Case {
    const char* name;
    int side;
    std::string quad;
  };
  const Case cases[] = {
      {"own team left", 1, "(quad (pt -20 -34) (pt -20 -34) (pt -20 34) (pt -20 34))"},
      {"own team right", -1, "(quad (pt -45 34) (pt -45 34) (pt -45 -34) (pt -45 -34))"},
  };
  for (const Case& c : cases) {
    // Cleared for each side so that the example states of the previous case add nothing to this
    // one.
    resetStateHistory();
    ownSide = c.side;
    addOffsideLineExample();
    EXPECT_EQ(text(*buildOffsideLineRule()),
              "(100 (bowner opp {0}) (do our {0} (oline " + c.quad + ")))")
        << c.name;
  }
}

}  // namespace
