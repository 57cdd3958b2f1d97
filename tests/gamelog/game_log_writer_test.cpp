// Tests of the game log writer: the exact lines of each record kind, logs read
// back by the reader with every number's text as written (plain and gzip), and
// the failures to create or to write a log.
#include "gamelog/game_log_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "tests/gamelog/game_log_files.h"
#include "tests/support/process.h"

namespace {

using gamelog_test::readAll;
using gamelog_test::ReadResult;

// Extra groups passed to the first show; the writer puts them after each player's six numbers, as
// the expected lines below show.
const std::string kGroups = "(v h 90) (s 8000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0)";

// A player of a view with its texts.
GameLogPlayer player(int side, std::string_view unum, std::string_view type, unsigned flags,
                     std::array<std::string_view, 6> text) {
  // Only side, texts and flags are set; the numbers in the written lines come from these texts.
  GameLogPlayer p;
  p.side = side;
  p.unumText = unum;
  p.typeText = type;
  p.flags = flags;
  p.text = text;
  return p;
}

// A view of time text, ball texts and players.
GameLogView view(std::string_view time, std::array<std::string_view, 4> ball,
                 const std::vector<GameLogPlayer>& players) {
  GameLogView v;
  v.timeText = time;
  v.ballText = ball;
  // Players are copied in order, and playerCount ends at their number.
  for (const GameLogPlayer& p : players) v.players[v.playerCount++] = p;
  return v;
}

// Writes a small match through writer, already open.
void writeMatch(GameLogWriter& writer) {
  // Values are written as given: the quoted landmark_file keeps its quotes and its unbalanced
  // parenthesis.
  writer.parameters("server_param", {{"goal_width", "14.02"}, {"landmark_file", "\"a (b\""}});
  writer.parameters("player_type", {{"id", "0"}, {"player_speed_max", "1.2"}});
  writer.playmode(0, "before_kick_off");
  writer.team(0, "Alpha", "Beta", 0, 0);
  // Side 1 is written as l and -1 as r, and flags are written in hex, with 0 as a plain 0. (r 11),
  // with flags 0, is written but is left out when read back.
  writer.show(view("0", {"0", "0", "0", "0"},
                   {player(1, "1", "0", 0x9, {"-49", "0", "0", "0", "0", "0"}),
                    player(-1, "2", "3", 0x1, {"10.5", "-3.25", "0.1", "-0.2", "45", "-90"}),
                    player(-1, "11", "0", 0, {"3", "-37", "0", "0", "0", "0"})}),
              kGroups);
  writer.playmode(12, "goal_r");
  writer.team(12, "Alpha", "Beta", 0, 1);
  // Empty texts are written as 0: the type "" and the x "" give "0 0x1b 0". Flags 0x1b hold 0x1
  // and 0x8, so the player reads back as a goalie on the field. The empty groups add nothing to
  // the line.
  writer.show(view("12", {"1e-05", "-0.0001", "163.655", "0.980041"},
                   {player(-1, "2", "", 0x1b, {"", "1", "2", "3", "4", "5"})}),
              "");
  // Quotes and backslashes are written escaped with a backslash, inside the quotes of the msg
  // line.
  writer.message(12, 1, "say \"hi\" \\ (result 200001010000 Alpha_0-vs-Beta_1)");
}

TEST(GameLogWriterTest, RecordsAreWrittenLineByLineAndReadBackAsWritten) {
  test_support::TempDir dir;
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "gzip" : "plain");
    const std::string path = dir.file(compressed ? "match.rcg.gz" : "match.rcg");
    GameLogWriter writer;
    ASSERT_TRUE(writer.open(path, compressed));
    EXPECT_TRUE(writer.isOpen());
    writeMatch(writer);
    EXPECT_TRUE(writer.close());
    EXPECT_FALSE(writer.isOpen());

    const std::string bytes = test_support::readFile(path);
    ASSERT_GE(bytes.size(), 2u);
    // A gzip stream starts with the bytes 0x1f 0x8b.
    EXPECT_EQ(bytes[0] == '\x1f' && bytes[1] == '\x8b', compressed);
    // Only the plain log can be read as lines.
    if (!compressed) {
      const std::vector<std::string> lines = {
          "ULG5",
          "(server_param (goal_width 14.02)(landmark_file \"a (b\"))",
          "(player_type (id 0)(player_speed_max 1.2))",
          "(playmode 0 before_kick_off)",
          "(team 0 Alpha Beta 0 0)",
          "(show 0 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 " + kGroups +
              ") ((r 2) 3 0x1 10.5 -3.25 0.1 -0.2 45 -90 " + kGroups +
              ") ((r 11) 0 0 3 -37 0 0 0 0 " + kGroups + "))",
          "(playmode 12 goal_r)",
          "(team 12 Alpha Beta 0 1)",
          "(show 12 ((b) 1e-05 -0.0001 163.655 0.980041) ((r 2) 0 0x1b 0 1 2 3 4 5))",
          "(msg 12 1 \"say \\\"hi\\\" \\\\ (result 200001010000 Alpha_0-vs-Beta_1)\")",
      };
      EXPECT_EQ(test_support::readLines(path), lines);
    }

    // Both forms must read back to the same records, each number text as written.
    const ReadResult read = readAll(path);
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.warnings.empty());
    const std::string goals = "((g l) -52.5 0) ((g r) 52.5 0)";
    const std::vector<std::string> records = {
        "(hear 0 referee before_kick_off)",
        "team 0 Alpha Beta 0:0",
        "(see_global 0 " + goals +
            " ((b) 0 0 0 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 0 0) ((p \"Beta\" 2) 10.5 -3.25 0.1 "
            "-0.2 45 -90))",
        "(hear 12 referee goal_r_1)",
        "team 12 Alpha Beta 0:1 changed",
        "(see_global 12 " + goals +
            " ((b) 1e-05 -0.0001 163.655 0.980041) ((p \"Beta\" 2 goalie) 0 1 2 3 4 5))",
        "msg 12 1 say \"hi\" \\ (result 200001010000 Alpha_0-vs-Beta_1)",
    };
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.result, "");  // the text does not start with "(result "
  }
}

TEST(GameLogWriterTest, FailuresToCreateAndToWriteAreReported) {
  test_support::TempDir dir;
  GameLogWriter folder;
  // A folder cannot be opened as a file; a write to a writer that is not open does nothing, and
  // close then reports false.
  EXPECT_FALSE(folder.open(dir.path(), false));
  EXPECT_FALSE(folder.isOpen());
  folder.playmode(1, "play_on");  // nothing to write to
  EXPECT_FALSE(folder.close());
  GameLogWriter missing;
  EXPECT_FALSE(missing.open(dir.file("no/such/folder.rcg"), true));

  // Every write to /dev/full fails for want of space.
  for (const bool compressed : {false, true}) {
    GameLogWriter full;
    ASSERT_TRUE(full.open("/dev/full", compressed));
    for (int t = 0; t < 2000; ++t) full.playmode(t, "play_on");
    // close must report the failure, whether it came in one of the writes or in the last flush.
    EXPECT_FALSE(full.close()) << compressed;
  }
}

}  // namespace
