// Set-play learning on histories of set-play periods separated by play_on:
// which states are sampled, the spread test, the goalkeeper rule of free kicks
// and the every-second-call toggle.
#include "coach/analysis/set_plays.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "coach_language/cm_tok_rule.h"
#include "state/play_modes.h"
#include "tests/coach/analysis/analysis_fixtures.h"

namespace {

using namespace advice_test;

// Corners with opponent 5 at (30, 10) and (32, 13) give a quad spanning x 30 to 32 and y 10 to 13,
// the box around both sampled spots.
const std::string CORNER_RULE =
    "(1800 (playm ck_opp) (do opp {5} (pos (quad (pt 30 10) (pt 32 10) (pt 32 13) (pt 30 13)))))";

// Chooses the ball of the appended states: free, or held by one team's number 1.
enum class Holder { NOBODY, OWN_GOALIE, OPPONENT_GOALIE };

class SetPlayTest : public AnalysisTest {
 protected:
  // Appends length states in playMode. The opponents stand at spots that move
  // from period to period (so they never repeat), except those in fixed; both
  // teams' number 1 is flagged goalie.
  void append(int playMode, int length, const std::map<int, Point>& fixed = {},
              Holder holder = Holder::NOBODY) {
    // Sides are 1 and -1, so the opponents are the negated own side.
    const int opponents = -ownSide;
    for (int k = 0; k < length; ++k) {
      PlayerRecords players = spreadPlayers();
      for (int n = 1; n <= 11; ++n) {
        // Opponents stand 8 m apart in x. Their y moves 7 m from one period to the next (-30, -23,
        // ...), so unfixed players fail the spread test between two sampled periods.
        placePlayer(players, opponents, n, -40 + 8 * (n - 1), -30 + 7 * (period % 9));
      }
      // Fixed players are placed after the moving spots and override them.
      for (const auto& [n, p] : fixed) placePlayer(players, opponents, n, p.x, p.y);
      players[slotOf(1, 1)].isGoalie = true;
      players[slotOf(-1, 1)].isGoalie = true;
      // ballAt gives the ball to the named team's number 1, so the holder matches the goalie
      // flagged above.
      const BallState ball = holder == Holder::OWN_GOALIE        ? ballAt(players, ownSide, 1)
                             : holder == Holder::OPPONENT_GOALIE ? ballAt(players, opponents, 1)
                                                                 : freeBall();
      history.append(players, ball, playMode);
    }
    // Counts every call, play_on included, so two set plays separated by other calls get different
    // y rows.
    ++period;
  }

  // Two free kicks of the given kind, opponent 9 at the same spot in both,
  // separated by play_on and a kick-in.
  void appendTwoFreeKicks(int freeKick, Holder holder) {
    // Layout: free kick at state 0, play_on 1..49, kick-in at 50, play_on 51..99, free kick at
    // 100. The kick-in keeps the two free kicks from following each other directly.
    append(freeKick, 1, {{9, {20, 5}}}, holder);
    append(PM_PLAY_ON, 49);
    append(PM_KICK_IN_R, 1);
    append(PM_PLAY_ON, 49);
    append(freeKick, 1, {{9, {20, 5}}}, holder);
  }

  // The second call's rules in protocol form (the first call only flips the toggle).
  std::vector<std::string> learned() {
    // Every second call learns, so a fresh fixture's first call only flips the toggle and must
    // return nothing.
    EXPECT_TRUE(learnSetPlays().empty()) << "first call";
    std::vector<std::string> texts;
    for (const auto& rule : learnSetPlays()) {
      std::ostringstream out;
      rule->print(out);
      texts.push_back(out.str());
    }
    return texts;
  }

  // A corner kick with opponent 5 at a, another set play, a corner kick at b.
  void twoCorners(int corner, int kickIn, Point a, Point b) {
    // Layout: play_on 0..9, corner at 10, play_on 11..59, kick-in at 60, play_on 61..109, corner
    // at 110, play_on 111..120.
    append(PM_PLAY_ON, 10);
    append(corner, 1, {{5, a}});
    append(PM_PLAY_ON, 49);
    append(kickIn, 1);
    append(PM_PLAY_ON, 49);
    append(corner, 1, {{5, b}});
    append(PM_PLAY_ON, 10);
  }

  // Number of append calls so far, which sets the opponents' y row.
  int period = 0;
};

TEST_F(SetPlayTest, CornerKickSpotsSeenTwice) {
  struct Case {
    const char* name;
    int side, corner, kickIn;
  };
  // For the right-hand team the opponents' corner is the L mode, and the expected rule keeps the
  // same coordinates.
  const Case cases[] = {{"own team left", 1, PM_CORNER_KICK_R, PM_KICK_IN_R},
                        {"own team right, not mirrored", -1, PM_CORNER_KICK_L, PM_KICK_IN_L}};
  for (const Case& c : cases) {
    resetStateHistory();
    resetAnalysisRecords();
    ownSide = c.side;
    twoCorners(c.corner, c.kickIn, {30, 10}, {32, 13});
    EXPECT_EQ(learned(), std::vector<std::string>{CORNER_RULE}) << c.name;
  }
}

TEST_F(SetPlayTest, SpreadMustStayBelowFiveMetres) {
  struct Case {
    const char* name;
    Point a, b;
    bool learnedRule;
  };
  // A difference of exactly 5 in either axis yields no rule, while 4.9 in both still does, so the
  // limit is strictly below 5.
  const Case cases[] = {{"5 in x", {30, 10}, {35, 10}, false},
                        {"5 in y", {30, 10}, {30, 15}, false},
                        {"just below 5 in both", {30, 10}, {34.9, 14.9}, true}};
  for (const Case& c : cases) {
    resetStateHistory();
    resetAnalysisRecords();
    twoCorners(PM_CORNER_KICK_R, PM_KICK_IN_R, c.a, c.b);
    EXPECT_EQ(learned().size(), c.learnedRule ? 1u : 0u) << c.name;
  }
}

// With only play_on between the two corners the second one is passed over, so no pair forms and
// nothing is learned.
TEST_F(SetPlayTest, SameSetPlayAfterOnlyPlayOnIsPassedOver) {
  append(PM_PLAY_ON, 10);
  append(PM_CORNER_KICK_R, 1, {{5, {30, 10}}});
  append(PM_PLAY_ON, 99);
  append(PM_CORNER_KICK_R, 1, {{5, {32, 13}}});
  append(PM_PLAY_ON, 10);
  EXPECT_TRUE(learned().empty());
}

// State 111 holds opponent 5 at (30, 10), while states 112..115 hold (-20, -20). Sampling one of
// those later states would push the spread far past 5 m.
TEST_F(SetPlayTest, SampledStatesLieFortyStatesApart) {
  append(PM_CORNER_KICK_R, 1, {{5, {32, 13}}});  // state 0
  append(PM_PLAY_ON, 49);
  append(PM_KICK_IN_R, 1);  // state 50
  append(PM_PLAY_ON, 49);
  append(PM_CORNER_KICK_R, 12, {{5, {30, 10}}});   // states 100..111
  append(PM_CORNER_KICK_R, 4, {{5, {-20, -20}}});  // states 112..115, too near the kick-in below
  append(PM_PLAY_ON, 35);
  append(PM_KICK_IN_R, 1);  // state 151, the newest set play
  // The corner kick is sampled at state 111, 40 states before state 151.
  EXPECT_EQ(learned(), std::vector<std::string>{CORNER_RULE});
}

// A free-kick rule is learned only when the ball sits with the goalie of the team taking the kick.
// The condition then adds bowner for that team's number 1; the other holders give no rule.
TEST_F(SetPlayTest, FreeKicksCountOnlyWhileTheKickersGoalieHoldsTheBall) {
  struct Case {
    const char* name;
    int freeKick;
    Holder holder;
    std::vector<std::string> expected;
  };
  const std::string directive =
      " (do opp {9} (pos (quad (pt 20 5) (pt 20 5) (pt 20 5) (pt 20 5))))";
  const Case cases[] = {
      {"opponent free kick, their goalie holds",
       PM_FREE_KICK_R,
       Holder::OPPONENT_GOALIE,
       {"(1800 (and (playm fk_opp) (bowner opp {1}))" + directive + ")"}},
      {"opponent free kick, ball free", PM_FREE_KICK_R, Holder::NOBODY, {}},
      {"opponent free kick, own goalie holds", PM_FREE_KICK_R, Holder::OWN_GOALIE, {}},
      {"own free kick, own goalie holds",
       PM_FREE_KICK_L,
       Holder::OWN_GOALIE,
       {"(1800 (and (playm fk_our) (bowner our {1}))" + directive + ")"}},
      {"own free kick, ball free", PM_FREE_KICK_L, Holder::NOBODY, {}},
      {"own free kick, their goalie holds", PM_FREE_KICK_L, Holder::OPPONENT_GOALIE, {}},
  };
  for (const Case& c : cases) {
    resetStateHistory();
    resetAnalysisRecords();
    appendTwoFreeKicks(c.freeKick, c.holder);
    EXPECT_EQ(learned(), c.expected) << c.name;
  }
}

// The corners are always learned. The free-kick rule appears first, and only when the newest state
// flags the goalie of the kicking team.
TEST_F(SetPlayTest, FreeKickRuleNeedsAFlaggedGoalieOfItsTeamInTheNewestState) {
  // The condition names the goalkeeper of the team it is about; without one
  // the rule is left out as if not learned, and the other rules stay.
  struct Case {
    const char* name;
    int freeKick;
    Holder holder;
    bool ownGoalieFlagged, opponentGoalieFlagged;
    std::vector<std::string> expected;
  };
  const std::string directive =
      " (do opp {9} (pos (quad (pt 20 5) (pt 20 5) (pt 20 5) (pt 20 5))))";
  const Case cases[] = {
      {"opponent free kick, nobody flagged",
       PM_FREE_KICK_R,
       Holder::OPPONENT_GOALIE,
       false,
       false,
       {CORNER_RULE}},
      {"opponent free kick, only the own goalie flagged",
       PM_FREE_KICK_R,
       Holder::OPPONENT_GOALIE,
       true,
       false,
       {CORNER_RULE}},
      {"opponent free kick, their goalie flagged",
       PM_FREE_KICK_R,
       Holder::OPPONENT_GOALIE,
       false,
       true,
       {"(1800 (and (playm fk_opp) (bowner opp {1}))" + directive + ")", CORNER_RULE}},
      {"own free kick, nobody flagged",
       PM_FREE_KICK_L,
       Holder::OWN_GOALIE,
       false,
       false,
       {CORNER_RULE}},
      {"own free kick, only their goalie flagged",
       PM_FREE_KICK_L,
       Holder::OWN_GOALIE,
       false,
       true,
       {CORNER_RULE}},
      {"own free kick, own goalie flagged",
       PM_FREE_KICK_L,
       Holder::OWN_GOALIE,
       true,
       false,
       {"(1800 (and (playm fk_our) (bowner our {1}))" + directive + ")", CORNER_RULE}},
  };
  for (const Case& c : cases) {
    resetStateHistory();
    resetAnalysisRecords();
    appendTwoFreeKicks(c.freeKick, c.holder);
    // Play_on separates the free kicks from the corner layout that follows.
    append(PM_PLAY_ON, 49);
    twoCorners(PM_CORNER_KICK_R, PM_KICK_IN_R, {30, 10}, {32, 13});
    // The newest state sets both goalie flags explicitly per case, overriding the flags append
    // sets on every earlier state.
    PlayerRecords players = spreadPlayers();
    players[slotOf(ownSide, 1)].isGoalie = c.ownGoalieFlagged;
    players[slotOf(-ownSide, 1)].isGoalie = c.opponentGoalieFlagged;
    history.append(players, freeBall(), PM_PLAY_ON);
    EXPECT_EQ(learned(), c.expected) << c.name;
  }
}

TEST_F(SetPlayTest, WalkCoversTheNewest1800States) {
  struct Case {
    const char* name;
    int firstCornerAt;
    std::size_t rules;
  };
  // The newest state is 1800. A corner at state 0 lies 1800 back and is not reached; one at state
  // 1 lies 1799 back and pairs with the newest corner.
  const Case cases[] = {{"1800 states back: outside", 0, 0}, {"1799 states back: inside", 1, 1}};
  for (const Case& c : cases) {
    resetStateHistory();
    resetAnalysisRecords();
    append(PM_PLAY_ON, c.firstCornerAt);
    append(PM_CORNER_KICK_R, 1, {{5, {30, 10}}});
    // Sized so that the kick-in always lands at state 900, whichever case is run.
    append(PM_PLAY_ON, 900 - c.firstCornerAt - 1);
    append(PM_KICK_IN_R, 1);
    // Fills states 901..1799, so the newest corner is state 1800 and the history holds 1801
    // states.
    append(PM_PLAY_ON, 1800 - 901);
    append(PM_CORNER_KICK_R, 1, {{5, {32, 13}}});  // state 1800, the newest
    ASSERT_EQ(stateHistory().size(), 1801u) << c.name;
    EXPECT_EQ(learned().size(), c.rules) << c.name;
  }
}

// Results alternate empty, one rule, empty, one rule. The history size is compared afterwards to
// show that learning only reads the states.
TEST_F(SetPlayTest, WorksOnEverySecondCall) {
  twoCorners(PM_CORNER_KICK_R, PM_KICK_IN_R, {30, 10}, {32, 13});
  const std::size_t states = stateHistory().size();
  EXPECT_TRUE(learnSetPlays().empty()) << "first call";
  EXPECT_EQ(learnSetPlays().size(), 1u) << "second call";
  EXPECT_TRUE(learnSetPlays().empty()) << "third call";
  EXPECT_EQ(learnSetPlays().size(), 1u) << "fourth call";
  EXPECT_EQ(stateHistory().size(), states) << "history untouched";
}

}  // namespace
