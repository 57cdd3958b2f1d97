// A game log taken into the history as values gives the states that its
// see_global texts give through the coach's dispatcher, bit for bit; the team
// names and the files that are logs are told apart.
#include "tools/game_log_match.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tests/support/process.h"

namespace {

// Every number of a state by its bits, in a fixed order: what the view gave
// and what the state derived from it (nearest players, owner, recognisers).
std::vector<uint64_t> fingerprint(const CycleState& state) {
  std::vector<uint64_t> values;
  auto add = [&values](double value) { values.push_back(std::bit_cast<uint64_t>(value)); };
  auto addPlayer = [&](const PlayerState& p) {
    for (double v : {p.x, p.y, p.bodyAngle, p.neckAngle, p.ballDistance, p.ballDirection, p.vx,
                     p.vy, p.actionPower, p.actionDirection}) {
      add(v);
    }
    values.insert(values.end(), {static_cast<uint64_t>(p.side), static_cast<uint64_t>(p.action),
                                 p.isGoalie, p.listed});
  };
  for (const PlayerState& p : state.players) addPlayer(p);
  for (const PlayerState& p : state.nearestToBall) addPlayer(p);
  for (double v : {state.ball.x, state.ball.y, state.ball.vx, state.ball.vy}) add(v);
  for (int v :
       {int(state.time), int(state.possessionSide), int(state.cyclesToPass),
        int(state.cyclesToShot), int(state.cyclesToLoss), int(state.kickers), int(state.passSide),
        int(state.passer), int(state.receiver), state.playMode, state.owner, state.dribbler}) {
    values.push_back(static_cast<uint64_t>(v));
  }
  for (int16_t tag : state.playerTags) values.push_back(static_cast<uint64_t>(tag));
  return values;
}

std::vector<std::vector<uint64_t>> historyFingerprint() {
  std::vector<std::vector<uint64_t>> states;
  for (const auto& state : stateHistory()) states.push_back(fingerprint(*state));
  return states;
}

// The coach's own way: each referee record and each view's see_global text
// through the dispatcher.
void replayAsText(const std::string& path) {
  GameLogReader reader([](const std::string&) {});
  ASSERT_TRUE(reader.open(path)) << reader.error();
  GameLogRecord record;
  std::string text;
  while (reader.next(record)) {
    if (record.kind == GameLogRecordKind::Referee) dispatch(refereeHearText(record));
    if (record.kind == GameLogRecordKind::View) {
      text.clear();
      reader.seeGlobalText(record.view, text);
      dispatch(text);
    }
  }
  ASSERT_FALSE(reader.failed()) << reader.error();
}

// A log with the quirks that change what a coach gets: a player out of the
// game (flags 0), goalies by flag 0x8, groups the coach does not see, numbers
// with a sign and many decimals, a repeated cycle, CR-LF line ends, a goal
// counted from the team line, a pass and a shot for the recognisers.
const std::string kLog =
    "ULG5\r\n"
    "(server_param (goal_width 14.02))\r\n"
    "(playmode 1 kick_off_l)\n"
    "(team 1 Alpha Beta 0 0)\n"
    "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h 180) (s 8000 1 1 130600)) "
    "((l 2) 0 0x1 -0.3 0.1 0 0 10 0) ((l 3) 0 0x1 -10 5 0 0 0 0) ((l 4) 0 0 0 0 0 0 0 0) "
    "((r 1) 0 0x9 49 0 0 0 180 0) ((r 2) 0 0x1 10 -5 0 0 180 0))\n"
    "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0) ((l 2) 0 0x1 -0.3 0.1 0 0 10 0) "
    "((r 1) 0 0x9 49 0 0 0 180 0))\n"
    "(playmode 2 play_on)\n"
    "(show 2 ((b) +0.9 0.1 1.2 0.16) ((l 1) 0 0x9 -49 0 0 0 0 0) ((l 2) 0 0x1 -0.25 0.1 0.05 0 "
    "10 0) ((l 3) 0 0x1 -9.5 5.2 0.5 0.2 0 0) ((r 1) 0 0x9 49 0 0 0 180 0) ((r 2) 0 0x1 10 -5 0 "
    "0 180 0))\n"
    "(show 3 ((b) 2.1 0.26 1.08 0.144) ((l 1) 0 0x9 -49 0 0 0 0 0) ((l 2) 0 0x1 -0.2 0.1 0.05 0 "
    "10 0) ((l 3) 0 0x1 -9 5.4 0.5 0.2 0 0) ((r 1) 0 0x9 49 0 0 0 180 0) ((r 2) 0 0x1 9.9 -4.9 "
    "-0.1 0.1 180 0))\n"
    "(show 4 ((b) 3.18 0.404 0.972 0.1296) ((l 1) 0 0x9 -49 0 0 0 0 0) ((l 2) 0 0x1 -0.15 0.1 "
    "0.05 0 10 0) ((l 3) 0 0x1 3.3 0.5 0.5 0.2 0 0) ((r 1) 0 0x9 49 0 0 0 180 0) ((r 2) 0 0x1 "
    "9.8 -4.8 -0.1 0.1 180 0))\n"
    "(show 5 ((b) 3.4 0.5 2.7 0.01) ((l 1) 0 0x9 -49 0 0 0 0 0) ((l 3) 0 0x1 3.35 0.52 0.05 "
    "0.02 0 0) ((r 1) 0 0x9 49 0 0 0 180 0) ((r 2) 0 0x1 9.7 -4.7 -0.1 0.1 180 0))\n"
    "(show 6 ((b) 6.1 0.51 2.43 0.009) ((l 3) 0 0x1 3.4 0.54 0.05 0.02 0 0) ((r 1) 0 0x9 49 0 "
    "0 0 180 0))\n"
    "(show 7 ((b) 8.53 0.519 2.187 0.0081) ((l 3) 0 0x1 3.45 0.56 0.05 0.02 0 0) ((r 1) 0 0x9 "
    "48.123456789012345678 0.1 0 0 180 0))\n"
    "(playmode 8 goal_l)\n"
    "(team 8 Alpha Beta 1 0)\n"
    "(show 8 ((b) 53 0 0 0) ((l 3) 0 0x1 3.45 0.56 0 0 0 0) ((r 1) 0 0x9 48 0.1 0 0 180 0))\n"
    "(playmode 8 kick_off_r)\n"
    "(show 8 ((b) 0 0 0 0) ((l 3) 0 0x1 -3 0.56 0 0 0 0) ((r 1) 0 0x9 48 0.1 0 0 180 0))\n"
    "(msg 8 1 \"(result 201805041614 Alpha_1-vs-Beta_0)\")";

class GameLogMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::writeFile(log, kLog));
    resetCoachIntake();
  }
  void TearDown() override { resetCoachIntake(); }

  test_support::TempDir dir;
  std::string log = dir.file("match.rcg");
};

TEST_F(GameLogMatchTest, ValuesGiveTheStatesOfTheSeeGlobalTexts) {
  // Each own team and side, and a name the log does not give (everybody the
  // other team's), as the analyse tool may set them.
  const struct {
    const char* team;
    int side;
  } cases[] = {{"Alpha", 1}, {"Beta", -1}, {"Beta", 1}, {"Nobody", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " " + std::to_string(c.side));
    resetCoachIntake();
    teamName = c.team;
    ownSide = c.side;
    replayAsText(log);
    const auto viaText = historyFingerprint();
    const int playMode = currentPlayMode;
    const int goals[2] = {leftGoals, rightGoals};

    resetCoachIntake();
    teamName = c.team;
    ownSide = c.side;
    std::string error;
    EXPECT_EQ(replayGameLog(log, error), 10) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(historyFingerprint().size(), viaText.size());
    const auto viaValues = historyFingerprint();
    for (size_t i = 0; i < viaText.size(); ++i)
      EXPECT_EQ(viaValues[i], viaText[i]) << "state " << i;
    EXPECT_EQ(currentPlayMode, playMode);
    EXPECT_EQ(leftGoals, goals[0]);
    EXPECT_EQ(rightGoals, goals[1]);
    EXPECT_EQ(currentTime, 8);
  }
  // The goal was announced with its count, and the kick-off after it.
  EXPECT_EQ(leftGoals, 1);
  EXPECT_EQ(stateHistory().back()->playMode, currentPlayMode);
}

TEST_F(GameLogMatchTest, TeamNamesComeFromTheFirstTeamLine) {
  GameLogTeams teams;
  std::string error;
  ASSERT_TRUE(readGameLogTeams(log, teams, error)) << error;
  EXPECT_EQ(teams.left, "Alpha");
  EXPECT_EQ(teams.right, "Beta");

  // A view before any team line: no names, and no error.
  const std::string unnamed = dir.file("unnamed.rcg");
  ASSERT_TRUE(test_support::writeFile(unnamed, "ULG4\n(show 1 ((b) 0 0 0 0))\n(team 2 A B 0 0)\n"));
  teams = GameLogTeams{"x", "y"};
  ASSERT_TRUE(readGameLogTeams(unnamed, teams, error)) << error;
  EXPECT_EQ(teams.left, "x");
}

TEST_F(GameLogMatchTest, FilesAreLogsByTheirFirstBytes) {
  const struct {
    const char* content;
    bool log;
  } cases[] = {{"ULG5\n", true}, {"ULG", true}, {"\x1f\x8b\x08", true}, {"(see_global 1)\n", false},
               {"UL", false},    {"", false},   {"ulg5\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const std::string path = dir.file("file");
    ASSERT_TRUE(test_support::writeFile(path, c.content));
    EXPECT_EQ(looksLikeGameLog(path), c.log);
  }
  EXPECT_FALSE(looksLikeGameLog(dir.file("missing")));
}

TEST_F(GameLogMatchTest, UnreadableLogsFailWithTheReadersMessage) {
  const std::string path = dir.file("empty.rcg");
  ASSERT_TRUE(test_support::writeFile(path, "ULG5\n(team 1 A B 0 0)\n"));
  std::string error;
  EXPECT_EQ(replayGameLog(path, error), -1);
  EXPECT_EQ(error, path + " holds no readable show line.");
  GameLogTeams teams;
  EXPECT_TRUE(readGameLogTeams(path, teams, error));
  EXPECT_EQ(replayGameLog(dir.file("missing.rcg"), error), -1);
  EXPECT_EQ(error,
            "Cannot read game log " + dir.file("missing.rcg") + ": No such file or directory.");
}

}  // namespace
