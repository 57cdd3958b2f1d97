// Occupancy grids, player regions, their quadrangles and the opponent-positions
// rule, on small histories built state by state.
#include "coach/analysis/occupancy.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "coach_language/cm_tok_rule.h"
#include "coach_language/reg_quad.h"
#include "geometry/field_sections.h"
#include "tests/coach/analysis/analysis_fixtures.h"

namespace {

using namespace advice_test;
using Section = std::pair<int, int>;  // (x index, y index)

// Centre of a section, safely inside it.
Point centreOf(Section s) {
  return Point{sectionEdgeX(s.first) + SECTION_WIDTH / 2,
               sectionEdgeY(s.second) + SECTION_HEIGHT / 2};
}

// Printed section edges: X(0..11) and Y(0..7).
const char* const X_EDGE[] = {"-52.5",   "-42.9545", "-33.4091", "-23.8636", "-14.3182", "-4.77273",
                              "4.77273", "14.3182",  "23.8636",  "33.4091",  "42.9545",  "52.5"};
// Eight edges bound the seven rows; both tables hold the exact digits the quadrangles print,
// because the tests compare printed text.
const char* const Y_EDGE[] = {"-34",     "-24.2857", "-14.5714", "-4.85714",
                              "4.85714", "14.5714",  "24.2857",  "34"};

// Keeps only the sections a player was counted in, keyed by (x, y), so an expectation lists just
// those sections and a failure names the ones that differ.
std::map<Section, int> nonZero(const RectGrid& grid) {
  std::map<Section, int> values;
  for (int i = 0; i < NUM_SECTIONS_X; ++i) {
    for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
      if (grid.getSection(i, j) != 0) values[{i, j}] = grid.getSection(i, j);
    }
  }
  return values;
}

// Works for any object with print(std::ostream&); used for quadrangles and rules alike.
template <typename T>
std::string protocol(const T& object) {
  std::ostringstream out;
  object.print(out);
  return out.str();
}

class OccupancyTest : public AnalysisTest {
 protected:
  // Appends count states with right player 4 at the centre of section s.
  void standIn(Section s, int count) {
    // The ball is free in every appended state, so only the ANY filter counts these states; the
    // other ten right players keep their spread spots.
    for (int k = 0; k < count; ++k) {
      PlayerRecords players = spreadPlayers();
      const Point p = centreOf(s);
      placePlayer(players, -1, 4, p.x, p.y);
      history.append(players, freeBall());
    }
  }
  // The analyses look back from this state through their window.
  const CycleState* newest() { return stateHistory().back().get(); }
};

TEST_F(OccupancyTest, PercentagesRoundHalfUp) {
  struct Case {
    const char* name;
    int inA, inB, percentA, percentB;
  };
  // 23 / 40 * 100 is 57.49999... in floating point: the share is divided
  // first, then scaled, so it rounds down where 2300 / 40 would round up.
  const Case cases[] = {
      {"1 of 3", 1, 2, 33, 67}, {"1 of 8", 1, 7, 13, 88}, {"23 of 40", 23, 17, 57, 43}};
  // For example, 1 of 8 gives 12.5 and 87.5, which round to 13 and 88, so the two shares need not
  // sum to 100.
  for (const Case& c : cases) {
    // Clears the previous case's states, which would otherwise fall inside the 500-state window.
    resetStateHistory();
    standIn({2, 1}, c.inA);
    standIn({7, 5}, c.inB);
    // A window of 500 is wider than any case's history, so every appended state is counted.
    const auto grid = occupancyGrid(newest(), 4, -1, 500, ANY);
    const std::map<Section, int> expected = {{{2, 1}, c.percentA}, {{7, 5}, c.percentB}};
    EXPECT_EQ(nonZero(*grid), expected) << c.name;
  }
}

TEST_F(OccupancyTest, GoalModesAndOffFieldStatesAreWalkedButNotCounted) {
  standIn({3, 3}, 1);
  // The four positions sit on the near edges (-52.5, -34) or beyond the far ones (52.6, 34.1); all
  // six states are skipped.
  const std::vector<std::pair<int, Point>> skipped = {
      {14, centreOf({6, 3})}, {15, centreOf({6, 3})}, {3, {-52.5, 0}},
      {3, {0, -34}},          {3, {52.6, 0}},         {3, {0, 34.1}}};
  for (const auto& [playMode, p] : skipped) {
    PlayerRecords players = spreadPlayers();
    placePlayer(players, -1, 4, p.x, p.y);
    history.append(players, freeBall(), playMode);
  }
  // Seven states reach back past the six skipped ones to the single counted state, which therefore
  // holds all 100 per cent.
  EXPECT_EQ(nonZero(*occupancyGrid(newest(), 4, -1, 7, ANY)),
            (std::map<Section, int>{{{3, 3}, 100}}))
      << "window reaching the counted state";
  EXPECT_TRUE(nonZero(*occupancyGrid(newest(), 4, -1, 6, ANY)).empty())
      << "the skipped states fill the window";

  // The far edges belong to the last sections.
  PlayerRecords players = spreadPlayers();
  // Unlike -52.5 and -34 above, which are skipped, (52.5, 34) is counted and falls in column 10,
  // row 6.
  placePlayer(players, -1, 4, 52.5, 34);
  history.append(players, freeBall());
  EXPECT_EQ(nonZero(*occupancyGrid(newest(), 4, -1, 1, ANY)),
            (std::map<Section, int>{{{10, 6}, 100}}));
}

TEST_F(OccupancyTest, FilterSelectsCyclesByPossession) {
  // s0: nobody has had the ball; s1: right 4 owns it; s2: right 2 owns it;
  // s3: left 1 owns it. Right 4 stands in a different section each time.
  const Section where[] = {{1, 1}, {3, 1}, {5, 1}, {7, 1}};
  for (int s = 0; s < 4; ++s) {
    PlayerRecords players = spreadPlayers();
    const Point p = centreOf(where[s]);
    placePlayer(players, -1, 4, p.x, p.y);
    // s0 has a free ball, s1 gives it to right 4, s2 to right 2 and s3 to left 1.
    const BallState ball = s == 0   ? freeBall()
                           : s == 1 ? ballAt(players, -1, 4)
                           : s == 2 ? ballAt(players, -1, 2)
                                    : ballAt(players, 1, 1);
    history.append(players, ball);
  }
  struct Case {
    const char* name;
    int filter;
    std::map<Section, int> expected;
  };
  // OWN_BALL counts s1 and s2, where right owns the ball, at 50 each; OTHER_BALL counts only s3;
  // HAS_BALL only s1, where player 4 itself owns it; s0 counts only under ANY.
  const Case cases[] = {
      {"ANY", ANY, {{{1, 1}, 25}, {{3, 1}, 25}, {{5, 1}, 25}, {{7, 1}, 25}}},
      {"OWN_BALL", OWN_BALL, {{{3, 1}, 50}, {{5, 1}, 50}}},
      {"OTHER_BALL", OTHER_BALL, {{{7, 1}, 100}}},
      {"HAS_BALL", HAS_BALL, {{{3, 1}, 100}}},
      {"unknown filter", 4, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nonZero(*occupancyGrid(newest(), 4, -1, 500, c.filter)), c.expected) << c.name;
  }
}

TEST_F(OccupancyTest, PlayerRegionOutcomes) {
  struct Case {
    const char* name;
    std::vector<std::pair<Section, int>> stays;  // section, states spent there
    regionOfSections expected;                   // yMin, xMin, yMax, xMax, sum
  };
  // With 5 of 7 states the first section holds 71 (71.4 rounded), enough to be the region alone;
  // with 7 of 10 it holds exactly 70 and the region grows to x 4..5. In the "two above 30" cases,
  // 8, 7 and 5 of 20 give 40, 35 and 25: the box from (2, 1) to (4, 3) contains (3, 2), summing
  // 100, but not (9, 6), leaving 75.
  const Case cases[] = {
      {"always in one section", {{{4, 2}, 3}}, {2, 4, 2, 4, 100}},
      {"a section at 71 stands alone", {{{4, 2}, 5}, {{5, 2}, 2}}, {2, 4, 2, 4, 71}},
      {"a section at 70 does not", {{{4, 2}, 7}, {{5, 2}, 3}}, {2, 4, 2, 5, 100}},
      {"two above 30 bound the rest", {{{2, 1}, 8}, {{4, 3}, 7}, {{3, 2}, 5}}, {1, 2, 3, 4, 100}},
      {"two above 30, rest outside", {{{2, 1}, 8}, {{4, 3}, 7}, {{9, 6}, 5}}, {1, 2, 3, 4, 75}},
      {"densest window, last on a tie",
       {{{1, 1}, 3}, {{3, 2}, 3}, {{2, 1}, 2}, {{2, 2}, 2}},
       {1, 2, 2, 3, 70}},
      // 2 x 2 windows at x 1, y 2 and at x 2, y 1 both hold 50: x starts run
      // in the outer loop, so the one at x 2 is examined last.
      {"tie across x and y starts",
       {{{1, 3}, 3}, {{3, 1}, 3}, {{2, 2}, 2}, {{1, 1}, 1}, {{3, 3}, 1}},
       {1, 2, 2, 3, 50}},
      {"one section at 60, scattered rest",
       {{{4, 2}, 6}, {{5, 3}, 2}, {{3, 1}, 1}, {{6, 2}, 1}},
       {2, 4, 3, 5, 80}},
  };
  for (const Case& c : cases) {
    resetStateHistory();
    for (const auto& [section, count] : c.stays) standIn(section, count);
    // The window again covers every appended state.
    const auto r = playerRegion(newest(), 4, -1, 500, ANY);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->yMin, c.expected.yMin) << c.name;
    EXPECT_EQ(r->xMin, c.expected.xMin) << c.name;
    EXPECT_EQ(r->yMax, c.expected.yMax) << c.name;
    EXPECT_EQ(r->xMax, c.expected.xMax) << c.name;
    EXPECT_EQ(r->sum, c.expected.sum) << c.name;
  }
}

// Player 4 is off the field in the only state, so no section is ever counted.
TEST_F(OccupancyTest, NeverCountedGivesTheInvertedRecordAndItsQuadrangle) {
  PlayerRecords players = spreadPlayers();
  placePlayer(players, -1, 4, -60, 0);
  history.append(players, freeBall());
  const auto r = playerRegion(newest(), 4, -1, 500, ANY);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ((std::vector<int>{r->yMin, r->xMin, r->yMax, r->xMax, r->sum}),
            (std::vector<int>{7, 11, 0, 0, 0}));
  // The quadrangle spans from the low edge of the min index to the high edge of the max index: x
  // from X_EDGE[11] = 52.5 to X_EDGE[0 + 1] = -42.9545, y from Y_EDGE[7] = 34 to Y_EDGE[0 + 1] =
  // -24.2857.
  const auto quad = regionToQuad(r.get());
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(protocol(*quad),
            "(quad (pt 52.5 34) (pt -42.9545 34) (pt -42.9545 -24.2857) (pt 52.5 -24.2857))");
}

TEST_F(OccupancyTest, QuadrangleIsInTheOwnTeamsFrame) {
  // Its corners run from X_EDGE[0] to X_EDGE[1] and from Y_EDGE[0] to Y_EDGE[2].
  const regionOfSections corner{0, 0, 1, 0, 0};  // x index 0, y indices 0 and 1
  EXPECT_EQ(protocol(*regionToQuad(&corner)),
            "(quad (pt -52.5 -34) (pt -42.9545 -34) (pt -42.9545 -14.5714) (pt -52.5 -14.5714))")
      << "own team left";
  // With the own team on the right every coordinate is negated; SetUp restores ownSide = 1 for the
  // next test.
  ownSide = -1;
  EXPECT_EQ(protocol(*regionToQuad(&corner)),
            "(quad (pt 52.5 34) (pt 42.9545 34) (pt 42.9545 14.5714) (pt 52.5 14.5714))")
      << "own team right";
  EXPECT_EQ(regionToQuad(nullptr), nullptr);
}

class CopsRuleTest : public AnalysisTest {
 protected:
  // Opponent n stands in section (n - 1, 5) and opponent 1 holds the ball.
  void opponentsInARow(int opponentSide, int states) {
    for (int k = 0; k < states; ++k) {
      PlayerRecords players = spreadPlayers();
      for (int n = 1; n <= 11; ++n) {
        const Point p = centreOf({n - 1, 5});
        placePlayer(players, opponentSide, n, p.x, p.y);
      }
      history.append(players, ballAt(players, opponentSide, 1));
    }
  }

  // The directive placing opponent n in section (n - 1, 5), negated when mirrored.
  static std::string directive(int n, bool mirrored) {
    // Flips the sign as text, so "-52.5" becomes "52.5" and "34" becomes "-34", matching the
    // negated coordinates the rule prints.
    auto coordinate = [&](const std::string& v) {
      if (!mirrored) return v;
      return v[0] == '-' ? v.substr(1) : "-" + v;
    };
    auto pt = [&](const char* x, const char* y) {
      return "(pt " + coordinate(x) + " " + coordinate(y) + ")";
    };
    // The corners go low x low y, high x low y, high x high y, low x high y, the order the printed
    // quadrangles use.
    return "(do opp {" + std::to_string(n) + "} (pos (quad " + pt(X_EDGE[n - 1], Y_EDGE[5]) + " " +
           pt(X_EDGE[n], Y_EDGE[5]) + " " + pt(X_EDGE[n], Y_EDGE[6]) + " " +
           pt(X_EDGE[n - 1], Y_EDGE[6]) + ")))";
  }
  static std::string expectedRule(const std::string& owner, bool mirrored) {
    std::string text = "(100 (bowner " + owner + " {0})";
    for (int n = 1; n <= 11; ++n) text.append(" ").append(directive(n, mirrored));
    return text + ")";
  }
};

TEST_F(CopsRuleTest, OpponentPositionsWhileTheyHaveTheBall) {
  opponentsInARow(-1, 3);
  const auto rule = buildCopsRule(true);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(protocol(*rule), expectedRule("opp", false));
  EXPECT_EQ(directive(1, false),
            "(do opp {1} (pos (quad (pt -52.5 14.5714) (pt -42.9545 14.5714) (pt -42.9545 24.2857) "
            "(pt -52.5 24.2857))))")
      << "the expectation itself";
}

TEST_F(CopsRuleTest, MirroredWhenOwnTeamPlaysRight) {
  ownSide = -1;
  opponentsInARow(1, 3);
  const auto rule = buildCopsRule(true);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(protocol(*rule), expectedRule("opp", true));
}

// The result alternates with the call count, whatever the argument: the fourth call yields nothing
// even with false. Every other test expects its first call to give a rule, which holds because
// SetUp resets the analysis records.
TEST_F(CopsRuleTest, WorksOnEverySecondCallOnly) {
  opponentsInARow(-1, 3);
  EXPECT_NE(buildCopsRule(true), nullptr) << "first call";
  EXPECT_EQ(buildCopsRule(true), nullptr) << "second call";
  EXPECT_NE(buildCopsRule(true), nullptr) << "third call";
  EXPECT_EQ(buildCopsRule(false), nullptr) << "fourth call";
}

TEST_F(CopsRuleTest, OwnPossessionVariantUsesTheOtherCycles) {
  // The opponents held the ball in every state, so while the own team has it
  // nobody was counted: every opponent gets the inverted record's quadrangle.
  opponentsInARow(-1, 3);
  const auto rule = buildCopsRule(false);
  ASSERT_NE(rule, nullptr);
  const std::string text = protocol(*rule);
  // A prefix check: the first opponent's quadrangle starts at (52.5, 34), the first corner of the
  // inverted record's quadrangle shown above.
  EXPECT_EQ(text.rfind("(100 (bowner our {0}) (do opp {1} (pos (quad (pt 52.5 34) ", 0), 0u)
      << text;
}

TEST_F(CopsRuleTest, VerboseTraceCarriesTheHeader) {
  opponentsInARow(-1, 3);
  verbose = true;
  testing::internal::CaptureStdout();
  const auto rule = buildCopsRule(true);
  const std::string trace = testing::internal::GetCapturedStdout();
  ASSERT_NE(rule, nullptr);
  std::ostringstream expected;
  // printPretty puts the header before every line, so the trace must equal this output exactly.
  rule->printPretty(expected, "COPS: ");
  EXPECT_EQ(trace, expected.str());
  EXPECT_EQ(
      trace.rfind(
          "COPS: for 100 cycles, if\nCOPS:  +is ball controlled by someone in opponent {0}\n", 0),
      0u)
      << trace;
}

// Without verbose the rule is still built but nothing reaches stdout.
TEST_F(CopsRuleTest, QuietWithoutVerbose) {
  opponentsInARow(-1, 3);
  testing::internal::CaptureStdout();
  EXPECT_NE(buildCopsRule(true), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
