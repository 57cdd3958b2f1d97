// The pure global-view parser: values out of a text, the placement given as an
// argument, the problems listed in the order of the text, and no process-wide
// record touched.
#include "coach/intake/global_view_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/history.h"

namespace {

// Each parse receives its placement as an argument, and the reset on both sides checks that no
// global record changes.
class GlobalViewParserTest : public ::testing::Test {
 protected:
  void SetUp() override { resetCoachIntake(); }
  void TearDown() override { resetCoachIntake(); }

  // Per the cases below: own team "Us" on side 1, not a trainer, and no known left team.
  const SlotPlacement ownLeft{"Us", 1, false, std::nullopt};
};

TEST_F(GlobalViewParserTest, ReadsTheViewAndTouchesNoRecord) {
  // Settings and records that must neither be read nor written.
  teamName = "Them";
  ownSide = -1;
  currentTime = 5;
  const std::string text =
      "(see_global 17 ((g l) -52.5 0) ((b) 1.5 -2 0.3 -0.1) "
      "((p \"Us\" 1 goalie) -50 0.5 0.1 0.2 45 -10) ((p \"Them\" 3) 10 5 -0.4 0.25 -90 30))";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::optional<ParsedView> parsed = parseGlobalView(text, ownLeft);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(currentTime, 5);
  EXPECT_TRUE(stateHistory().empty());
  EXPECT_FALSE(intakeRecords.trainerLeftTeam);

  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->timeRead);
  EXPECT_TRUE(parsed->problems.empty());
  const GlobalView& view = parsed->view;
  EXPECT_EQ(view.time, 17);
  EXPECT_EQ(view.ball.x, 1.5);
  EXPECT_EQ(view.ball.vy, -0.1);
  // The left team's number n lands in slot n-1 and the right team's in slot 11+n-1, so "Them" 3 is
  // in slot 13.
  const PlayerState& us = view.players[0];
  EXPECT_TRUE(us.listed);
  EXPECT_TRUE(us.isGoalie);
  EXPECT_EQ(us.side, 1);
  EXPECT_EQ(us.x, -50);
  EXPECT_EQ(us.neckAngle, -10);
  const PlayerState& them = view.players[13];
  EXPECT_TRUE(them.listed);
  EXPECT_EQ(them.side, -1);
  EXPECT_EQ(them.bodyAngle, -90);
  // Every other slot stays unlisted, so exactly the two players in the text count.
  int listed = 0;
  for (const PlayerState& p : view.players) listed += p.listed ? 1 : 0;
  EXPECT_EQ(listed, 2);
}

TEST_F(GlobalViewParserTest, PlacementDecidesSlotsSidesAndTheTrainersLeftTeam) {
  struct Case {
    const char* name;
    SlotPlacement placement;
    int slotOfA, sideOfA, slotOfB, sideOfB;
    std::optional<std::string> leftTeamAfter;
  };
  const std::string knownLeft = "B";
  // A coach's own team decides left or right with side ±1. A trainer gets side 0 everywhere and
  // places on the left the named team, the first team listed (reported as the learned left team),
  // or the known left team.
  const Case cases[] = {
      {"own team A on the left", {"A", 1, false, std::nullopt}, 2, 1, 13, -1, std::nullopt},
      {"own team A on the right", {"A", -1, false, std::nullopt}, 13, -1, 2, 1, std::nullopt},
      {"trainer naming B", {"B", 0, true, std::nullopt}, 2, 0, 13, 0, std::nullopt},
      {"trainer learning the first team listed", {"", 0, true, std::nullopt}, 2, 0, 13, 0, "A"},
      {"trainer knowing B on the left", {"", 0, true, knownLeft}, 13, 0, 2, 0, "B"},
  };
  for (const Case& c : cases) {
    const std::optional<ParsedView> parsed = parseGlobalView(
        "(see_global 5 ((p \"A\" 3) 1 0 0 0 0 0) ((p \"B\" 3) 2 0 0 0 0 0))", c.placement);
    ASSERT_TRUE(parsed) << c.name;
    const PlayerRecords& players = parsed->view.players;
    EXPECT_EQ(players[c.slotOfA].x, 1) << c.name;
    EXPECT_EQ(players[c.slotOfA].side, c.sideOfA) << c.name;
    EXPECT_EQ(players[c.slotOfB].x, 2) << c.name;
    EXPECT_EQ(players[c.slotOfB].side, c.sideOfB) << c.name;
    EXPECT_EQ(parsed->trainerLeftTeam.has_value(), c.leftTeamAfter.has_value()) << c.name;
    if (parsed->trainerLeftTeam && c.leftTeamAfter) {
      EXPECT_EQ(*parsed->trainerLeftTeam, *c.leftTeamAfter) << c.name;
    }
  }
}

TEST_F(GlobalViewParserTest, ProblemsInTheOrderOfTheText) {
  // The ball lacks one number, kind "x" is unknown, and uniform 12 is out of range. The text ends
  // right after "f".
  const std::optional<ParsedView> parsed = parseGlobalView(
      "(see_global 7 ((b) 1 2 3) ((x) 1 2) ((p \"Us\" 12) 1 2 3 4 5 6) ((p \"Us\" 4) 8 8 0 0 0 0) "
      "((f",
      ownLeft);
  ASSERT_TRUE(parsed);
  const std::vector<ViewProblem>& problems = parsed->problems;
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].kind, ViewProblem::DAMAGED_OBJECT) << "the ball lacks a number";
  EXPECT_EQ(problems[1].kind, ViewProblem::UNKNOWN_KIND);
  // The kind text keeps the characters that follow the letter up to the next object.
  EXPECT_EQ(problems[1].kindText, "x) ");
  EXPECT_EQ(problems[2].kind, ViewProblem::DAMAGED_OBJECT) << "uniform number 12";
  EXPECT_EQ(problems[3].kind, ViewProblem::UNKNOWN_KIND) << "the text ends after the letter";
  EXPECT_EQ(problems[3].kindText, "f");
  EXPECT_EQ(parsed->view.ball.x, 0) << "the damaged ball is not taken";
  // Player 4 is in slot 3, so reading went on past the earlier problems.
  EXPECT_TRUE(parsed->view.players[3].listed) << "the objects after the problems are read";
}

TEST_F(GlobalViewParserTest, TextThatIsNoViewAndCycleThatCannotBeRead) {
  // Only texts that start a view give a result; other messages, a cut-off "(see" and empty text
  // give none.
  EXPECT_FALSE(parseGlobalView("(hear 1 referee play_on)", ownLeft));
  EXPECT_FALSE(parseGlobalView("(see", ownLeft));
  EXPECT_FALSE(parseGlobalView("", ownLeft));

  // Without a readable cycle the view is still returned, with time 0 and timeRead false, and its
  // ball is still read.
  const std::optional<ParsedView> noCycle = parseGlobalView("(see_global ((b) 1 2 3 4))", ownLeft);
  ASSERT_TRUE(noCycle);
  EXPECT_FALSE(noCycle->timeRead);
  EXPECT_EQ(noCycle->view.time, 0);
  EXPECT_EQ(noCycle->view.ball.x, 1);

  const std::optional<ParsedView> longForm = parseGlobalView("(see 42)", ownLeft);
  ASSERT_TRUE(longForm);
  EXPECT_TRUE(longForm->timeRead);
  EXPECT_EQ(longForm->view.time, 42);
}

}  // namespace
