// The game log of what the server sends: the parameter records, the exact lines of views, referee
// announcements, goals and the result, team names taken from the views, and what is not logged.
#include "sim/protocol/game_log_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"
#include "sim/protocol/param_messages.h"
#include "tests/support/process.h"

namespace {

const std::string kGoals = "((g l) -52.5 0) ((g r) 52.5 0)";
const std::string kGroups = " (v h 90) (s 4000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0))";
// The header, server_param, player_param and a player_type line per type.
const size_t kHeadLines = 3 + playerTypeCount;

// The show line's part for the players of side ("l" or "r") a view did not list, numbers from
// first on.
std::string absent(const std::string& side, int first) {
  std::string text;
  for (int number = first; number <= 11; ++number) {
    text += " ((" + side + " " + std::to_string(number) + ") 0 0 " +
            std::to_string(side == "l" ? -3 * number : 3 * number) + " -37 0 0 0 0" + kGroups;
  }
  return text;
}

class GameLogRecorderTest : public ::testing::Test {
 protected:
  // Records texts sent between begin(left, right) and finish(date); the log's lines after the
  // parameter records (none for a compressed log).
  std::vector<std::string> record(const std::string& left, const std::string& right,
                                  const std::vector<std::string>& texts,
                                  const std::string& date = "201805041614") {
    GameLogRecorder recorder;
    EXPECT_TRUE(recorder.open(path, options));
    recorder.begin(left, right);
    for (const std::string& text : texts) recorder.sent(text);
    EXPECT_TRUE(recorder.finish(date));
    EXPECT_FALSE(recorder.isOpen());
    if (path.ends_with(".gz")) return {};
    std::vector<std::string> lines = test_support::readLines(path);
    EXPECT_GE(lines.size(), kHeadLines);
    lines.erase(lines.begin(), lines.begin() + std::min(lines.size(), kHeadLines));
    return lines;
  }

  test_support::TempDir dir;
  std::string path = dir.file("match.rcg");
  SimOptions options;
};

TEST_F(GameLogRecorderTest, ParameterRecordsComeFirstByName) {
  options.halfTime = 1500;
  options.clangWindow = 200;
  GameLogRecorder recorder;
  ASSERT_TRUE(recorder.open(path, options));
  ASSERT_TRUE(recorder.finish(DEFAULT_RESULT_DATE));  // no game: no result message
  const std::vector<std::string> lines = test_support::readLines(path);
  ASSERT_EQ(lines.size(), kHeadLines);
  EXPECT_EQ(lines[0], "ULG5");
  EXPECT_EQ(lines[1].rfind("(server_param (goal_width 14.02)(", 0), 0u) << lines[1];
  for (const char* named : {"(half_time 150)", "(clang_win_size 200)", "(ball_size 0.085)",
                            "(player_size 0.3)", "(simulator_step 100)"}) {
    EXPECT_NE(lines[1].find(named), std::string::npos) << named;
  }
  EXPECT_EQ(lines[2].rfind("(player_param (player_types 7)(subs_max 3)(", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3],
            "(player_type (id 0)(player_speed_max 1.2)(stamina_inc_max 45)(player_decay "
            "0.4)(inertia_moment 5)(dash_power_rate 0.006)(player_size 0.3)(kickable_margin "
            "0.7)(kick_rand 0)(extra_stamina 0)(effort_max 1)(effort_min 0.6))");
  EXPECT_EQ(lines.back().rfind("(player_type (id 6)(", 0), 0u);
}

TEST_F(GameLogRecorderTest, MatchIsLoggedLineByLine) {
  const std::vector<std::string> lines = record(
      "Foxes", "Hounds",
      {"(hear 0 referee before_kick_off)",
       "(see_global 0 " + kGoals +
           " ((b) 0 0 0 0) ((p \"Foxes\" 1 goalie) -50 0 0 0 0 0) ((p \"Hounds\" 2) 10.5 "
           "-3.25 0.1 -0.2 45 -90))",
       "(hear 0 referee kick_off_l)", "(hear 12 referee goal_l_1)", "(hear 13 referee goal_r)",
       "(hear 14 referee goal_r_5)", "(hear 15 referee goal_l_x)", "(hear 20 referee time_up)"});
  const std::vector<std::string> expected = {
      "(playmode 0 before_kick_off)",
      "(team 0 Foxes Hounds 0 0)",
      "(show 0 ((b) 0 0 0 0) ((l 1) 0 0x9 -50 0 0 0 0 0" + kGroups +
          " ((r 2) 0 0x1 10.5 -3.25 0.1 -0.2 45 -90" + kGroups + absent("l", 2) +
          " ((r 1) 0 0 3 -37 0 0 0 0" + kGroups + absent("r", 3) + ")",
      "(playmode 0 kick_off_l)",
      "(playmode 12 goal_l)",
      "(team 12 Foxes Hounds 1 0)",
      "(playmode 13 goal_r)",  // without its count: one more than before
      "(team 13 Foxes Hounds 1 1)",
      "(playmode 14 goal_r)",
      "(team 14 Foxes Hounds 1 5)",
      "(playmode 15 goal_l_x)",  // no goal announcement
      "(playmode 20 time_up)",
      "(msg 20 1 \"(result 201805041614 Foxes_1-vs-Hounds_5)\")",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(GameLogRecorderTest, TeamNamesComeFromTheViews) {
  // A script whose views name teams other than the sides': the first takes the left side, the
  // second the right; a third team, a player given twice and damaged views are left out, and
  // messages other than global views and referee announcements are not logged.
  const std::vector<std::string> lines = record(
      "Coach", "right",
      {"(ok eye on)", "(hear 3 left ball)", "(see 3 ((b) 0 0 0 0))", "(hear 3 referee)",
       "(see_global 3 ((b) 1 2 3 4) ((p \"Blues\" 4) 1 1 0 0 0 0) ((p \"Reds\" 4) 2 2 0 0 0 0) "
       "((p \"Greens\" 4) 3 3 0 0 0 0) ((p \"Blues\" 4) 4 4 0 0 0 0))",
       "(see_global 4 ((b) 1 2 3 x))",
       "(see_global 5 ((b) 0 0 0 0) ((p \"Reds\" 9) 5 5 0 0 0 0))"});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "(team 3 Blues Reds 0 0)");
  EXPECT_EQ(lines[1].rfind("(show 3 ((b) 1 2 3 4) ((l 4) 0 0x1 1 1 0 0 0 0 (v h 90) (s ", 0), 0u)
      << lines[1];
  EXPECT_NE(lines[1].find(" ((r 4) 0 0x1 2 2 0 0 0 0 (v"), std::string::npos);
  EXPECT_EQ(lines[1].find(" 3 3 0 0 0 0 "), std::string::npos) << "the third team";
  EXPECT_EQ(lines[1].find(" 4 4 0 0 0 0 "), std::string::npos) << "the player given twice";
  EXPECT_EQ(lines[2].rfind("(show 5 ((b) 0 0 0 0) ((r 9) 0 0x1 5 5 0 0 0 0 (v", 0), 0u);
  EXPECT_EQ(lines[3], "(msg 5 1 \"(result 201805041614 Blues_0-vs-Reds_0)\")");
}

TEST_F(GameLogRecorderTest, ViewsAndAnnouncementsReadBackAsSent) {
  const std::vector<std::string> sent = {
      "(hear 0 referee before_kick_off)",
      "(see_global 0 " + kGoals +
          " ((b) 0 0 0 0) ((p \"Foxes\" 1 goalie) -50 0 0 0 0 0) ((p \"Hounds\" 7) 1e-05 -0.0001 "
          "0.980041 -133.257 12.3457 -90))",
      "(see_global 0 " + kGoals + " ((b) 0 0 0 0) ((p \"Hounds\" 1 goalie) 50 0 0 0 180 0))",
      "(hear 1 referee kick_off_r)",
      "(hear 1 referee play_on)",
      "(see_global 1 " + kGoals + " ((b) 0.3 0 0.3 0))",
      "(hear 2 referee goal_r_1)",
      "(see_global 2 " + kGoals + " ((b) 53 0 0 0))",
      "(hear 2 referee time_up)",
      "(hear 2 referee time_over)",
  };
  for (const std::string name : {"match.rcg", "match.rcg.gz"}) {
    path = dir.file(name);
    record("Foxes", "Hounds", sent);
    GameLogReader reader([](const std::string& warning) { ADD_FAILURE() << warning; });
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.compressed(), name.ends_with(".gz"));
    std::vector<std::string> received;
    GameLogRecord read;
    while (reader.next(read)) {
      if (read.kind == GameLogRecordKind::View) {
        received.emplace_back();
        reader.seeGlobalText(read.view, received.back());
      } else if (read.kind == GameLogRecordKind::Referee) {
        received.push_back(refereeHearText(read));
      }
    }
    EXPECT_EQ(reader.error(), "");
    EXPECT_EQ(received, sent);
    EXPECT_EQ(reader.resultMessage(), "(result 201805041614 Foxes_0-vs-Hounds_1)");
  }
}

TEST_F(GameLogRecorderTest, LogThatCannotBeCreatedIsRefused) {
  GameLogRecorder recorder;
  EXPECT_FALSE(recorder.open(dir.path(), options));
  EXPECT_FALSE(recorder.isOpen());
  recorder.sent("(hear 1 referee play_on)");  // nothing to write to
  EXPECT_FALSE(recorder.finish(DEFAULT_RESULT_DATE));
}

}  // namespace
