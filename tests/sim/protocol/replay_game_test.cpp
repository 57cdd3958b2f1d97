// Replaying a game log: the messages a coach gets cycle by cycle, the play mode, score and team
// names the replay follows, the result's date, and the logs it refuses.
#include "sim/protocol/replay_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/protocol/fake_game_output.h"
#include "tests/support/process.h"

namespace {

// The goal flags that lead each see_global the replay sends.
const std::string kGoals = "((g l) -52.5 0) ((g r) 52.5 0)";
// The tail of a player entry in a show line; the views sent from it list only the player's
// position fields before it.
const std::string kPlayer = "(v h 180) (s 8000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0))";

// The log holds show lines at cycles 1, 91 and 296, a later team line naming other teams,
// time_over at 6000 with no show after it, and the result.
TEST(ReplayGameTest, PlaysTheLogCycleByCycle) {
  test_support::TempDir dir;
  ASSERT_TRUE(test_support::writeFile(
      dir.file("match.rcg"),
      "ULG5\n(server_param (goal_width 14.02))\n(playmode 1 kick_off_l)\n(team 1 Alpha Beta 0 "
      "0)\n(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 " +
          kPlayer + " ((r 2) 7 0 0 0 0 0 0 0 " + kPlayer +
          ")\n(show 1 ((b) 0 0 0 0))\n(playmode 91 play_on)\n(show 91 ((b) 0.2 0 0.14 0))\n"
          "(playmode 296 goal_r)\n(team 296 Alpha Beta 0 1)\n(playmode 296 kick_off_l)\n(show "
          "296 ((b) 53 0 0 0))\n(team 300 Gamma Delta 0 1)\n(playmode 6000 time_over)\n(msg "
          "6000 1 \"(result 201805041614 Alpha_0-vs-Beta_1)\")\n"));
  ReplayGame game;
  std::string error;
  ASSERT_TRUE(game.load(dir.file("match.rcg"), error)) << error;
  EXPECT_EQ(game.leftTeam(), "Alpha");  // the first team line's names
  EXPECT_EQ(game.rightTeam(), "Beta");
  // The date comes from the result message at the end of the log.
  EXPECT_EQ(game.resultDate(), "201805041614");
  game.begin("Alpha", "Beta");

  // Each step: the messages sent, then the cycle, play mode and score reached.
  const struct {
    std::vector<SentMessage> sent;
    int cycle;
    bool playOn;
    const char* score;
  } steps[] = {
      {{{false, "(hear 1 referee kick_off_l)"},
        {true,
         "(see_global 1 " + kGoals + " ((b) 0 0 0 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 0 0))"}},
       1,
       false,
       "Alpha 0 - 0 Beta"},
      {{{true, "(see_global 1 " + kGoals + " ((b) 0 0 0 0))"}}, 1, false, "Alpha 0 - 0 Beta"},
      {{{false, "(hear 91 referee play_on)"},
        {true, "(see_global 91 " + kGoals + " ((b) 0.2 0 0.14 0))"}},
       91,
       true,
       "Alpha 0 - 0 Beta"},
      {{{false, "(hear 296 referee goal_r_1)"},
        {false, "(hear 296 referee kick_off_l)"},
        {true, "(see_global 296 " + kGoals + " ((b) 53 0 0 0))"}},
       296,
       false,
       "Alpha 0 - 1 Beta"},
      {{{false, "(hear 6000 referee time_over)"}}, 296, false, "Alpha 0 - 1 Beta"},
  };
  // A fresh output each step, so the counts cover only that step's messages.
  for (const auto& step : steps) {
    ASSERT_FALSE(game.finished());
    FakeGameOutput out;
    game.step(out);
    ASSERT_EQ(out.sent.size(), step.sent.size()) << step.cycle;
    for (size_t i = 0; i < out.sent.size(); ++i) {
      EXPECT_EQ(out.sent[i].view, step.sent[i].view) << out.sent[i].text;
      EXPECT_EQ(out.sent[i].text, step.sent[i].text);
    }
    EXPECT_EQ(game.cycle(), step.cycle);
    EXPECT_EQ(game.playOn(), step.playOn) << step.cycle;
    EXPECT_EQ(game.scoreText(), step.score);
  }
  EXPECT_TRUE(game.finished());
}

// A missing file, a first line that is not a header, and a header with no show line.
TEST(ReplayGameTest, LogsThatCannotBeUsedAreRefusedWithTheReadersMessage) {
  test_support::TempDir dir;
  const struct {
    const char* name;
    std::string bytes;  // no file when empty
    std::string error;  // after the path
  } cases[] = {
      {"missing.rcg", "", ": No such file or directory."},
      {"script.rcg", "(see_global 1 ((b) 0 0 0 0))\n",
       " is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
      {"empty.rcg", "ULG5\n(team 1 A B 0 0)\n", " holds no readable show line."},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file(c.name);
    // Empty bytes write no file, which gives the missing case.
    if (!c.bytes.empty()) {
      ASSERT_TRUE(test_support::writeFile(path, c.bytes));
    }
    ReplayGame game;
    std::string error;
    EXPECT_FALSE(game.load(path, error)) << c.name;
    // Only a file that cannot be read gets the "Cannot read game log" prefix; the others begin
    // with the path.
    const std::string expected =
        c.bytes.empty() ? "Cannot read game log " + path + c.error : path + c.error;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
