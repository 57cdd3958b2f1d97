// Tests of the game log reader on well-formed logs: the records and the
// coach's messages they give, the quirks of the versions, goals with their
// count, the values of a view, and plain against gzip input.
#include "gamelog/game_log_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "gamelog/see_global_text.h"
#include "tests/gamelog/game_log_files.h"
#include "tests/support/process.h"

namespace {

using gamelog_test::gzipped;
using gamelog_test::joined;
using gamelog_test::kGoals;
using gamelog_test::readAll;
using gamelog_test::ReadResult;
using gamelog_test::writeFile;

// The example of the league's description of game logs (its second show line
// completed).
const std::vector<std::string> kExample = {
    "ULG5",
    "(server_param (goal_width 14.02)(half_time 300)(clang_win_size 300))",
    "(player_param (player_types 18)(subs_max 3))",
    "(player_type (id 0)(player_speed_max 1.05)(stamina_inc_max 45))",
    "(playmode 1 kick_off_l)",
    "(team 1 Alpha Beta 0 0)",
    "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h 180) (s 8000 1 1 130600) (c 0 0 0 0 0 "
    "0 0 0 0 0 0)) ((l 2) 3 0x1 -0.5 -6 0 0 -133.257 0 (v h 180) (s 8000 0.980041 1 130600) (c 0 "
    "0 0 0 0 0 0 0 0 0 0)) ((r 1) 0 0x9 49 0 0 0 180 0 (v h 180) (s 8000 1 1 130600) (c 0 0 0 0 0 "
    "0 0 0 0 0 0)) ((r 2) 7 0 0 0 0 0 0 0 (v h 180) (s 8000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 "
    "0)))",
    "(playmode 91 play_on)",
    "(show 91 ((b) 0.2 0 0.14 0) ((l 1) 0 0x9 -49 0 0 0 17.353 80 13.9024 14.3303 (v h 180) (s "
    "8000 1 1 130600) (c 0 0 1 0 1 1 1 0 0 1 0)))",
    "(playmode 296 goal_r)",
    "(team 296 Alpha Beta 0 1)",
    "(msg 6000 1 \"(result 201805041614 Alpha_0-vs-Beta_1)\")",
};

// Fixture that gives each test its own folder for log files and reads them through readAll, so a
// test states only the bytes of a log and the records, warnings and error it expects.
class GameLogReaderTest : public ::testing::Test {
 protected:
  // Writes bytes to a file of the test and reads it whole; the path in
  // warnings and errors becomes FILE.
  ReadResult read(const std::string& bytes, const std::string& name = "match.rcg") {
    // Cases that call read in a loop keep the default name, so each call overwrites the file of
    // the case before it and reads only its own bytes.
    const std::string path = dir.file(name);
    writeFile(path, bytes);
    // readAll stops after its default bound of 1000000 records, far above the 1213 records of the
    // largest log here.
    ReadResult result = readAll(path);
    // The reader puts the path into its messages, so "Warning, <path>:3: skipped a damaged show
    // line." becomes "Warning, FILE:3: skipped a damaged show line." and expectations do not
    // depend on where the folder is.
    for (std::string& warning : result.warnings) replacePath(warning, path);
    replacePath(result.error, path);
    return result;
  }

  // Replaces every occurrence of path, searching again from the start after each replacement; a
  // text without the path, such as an empty error, is left as it is.
  static void replacePath(std::string& text, const std::string& path) {
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path)) {
      text.replace(at, path.size(), "FILE");
    }
  }

  // Folder of the test's files; dir.file(name) gives the path of name inside it.
  test_support::TempDir dir;
};

// The parameter lines give no record. (r 2) has flags 0 and is left out of the view, while (l 2)
// with 0x1 stays. Flags 0x9 mark both number 1s as goalies. goal_r at 296 is announced with the
// count 1 that the team line of the same cycle gives.
TEST_F(GameLogReaderTest, ExampleGivesTheCoachsMessages) {
  const ReadResult result = read(joined(kExample));
  EXPECT_TRUE(result.opened);
  EXPECT_EQ(result.error, "");
  EXPECT_TRUE(result.warnings.empty());
  const std::vector<std::string> expected = {
      "(hear 1 referee kick_off_l)",
      "team 1 Alpha Beta 0:0",
      "(see_global 1 " + kGoals +
          " ((b) 0 0 0 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 0 0) ((p \"Alpha\" 2) -0.5 -6 0 0 "
          "-133.257 0) ((p \"Beta\" 1 goalie) 49 0 0 0 180 0))",
      "(hear 91 referee play_on)",
      "(see_global 91 " + kGoals +
          " ((b) 0.2 0 0.14 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 17.353 80))",
      "(hear 296 referee goal_r_1)",
      "team 296 Alpha Beta 0:1 changed",
      "msg 6000 1 (result 201805041614 Alpha_0-vs-Beta_1)",
  };
  EXPECT_EQ(result.records, expected);
  EXPECT_EQ(result.leftTeam, "Alpha");
  EXPECT_EQ(result.rightTeam, "Beta");
  EXPECT_EQ(result.leftScore, 0);
  EXPECT_EQ(result.rightScore, 1);
  // The msg text that starts with "(result " becomes the result message; a text that does not
  // start so gives none.
  EXPECT_EQ(result.result, "(result 201805041614 Alpha_0-vs-Beta_1)");
}

// A log of version 5 made of the team line "(team 1 A B 0 0)" and body.
std::string logOf(const std::string& body, const std::string& header = "ULG5") {
  return header + "\n(team 1 A B 0 0)\n" + body;
}

TEST_F(GameLogReaderTest, QuirksOfTheVersionsAreRead) {
  const std::string team = "team 1 A B 0:0";
  const std::string ball = "((b) 0 0 0 0)";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;  // after the team line
    std::vector<std::string> warnings;
  } cases[] = {
      {"version 4",
       logOf("(show 1 ((b) 1 2 3 4) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h 180) (s 8000 1 1)))\n", "ULG4"),
       {"(see_global 1 " + kGoals + " ((b) 1 2 3 4) ((p \"A\" 1 goalie) -49 0 0 0 0 0))"},
       {}},
      {"version 6 with more groups",
       logOf("(show 1 ((b) 0 0 0 0) ((r 11) 17 0x1 10.5 -3.25 0.1 -0.2 45 -90 (v h 90) (s 7000 "
             "0.9 1 120000) (f l 9) (fp 3.1 -4.2) (c 1 2 3 4 5 6 7 8 9 10 11)))\n",
             "ULG6"),
       {"(see_global 1 " + kGoals + " " + ball + " ((p \"B\" 11) 10.5 -3.25 0.1 -0.2 45 -90))"},
       {}},
      {"point-to pair and none",
       logOf("(show 1 ((b) 0 0 0 0) ((l 7) 2 0x1 1 2 0 0 30 -60 13.9024 14.3303 (v h 180)) ((l 8) "
             "2 0x1 3 4 0 0 -30 60 (v h 180)))\n"),
       {"(see_global 1 " + kGoals + " " + ball +
        " ((p \"A\" 7) 1 2 0 0 30 -60) ((p \"A\" 8) 3 4 0 0 -30 60))"},
       {}},
      {"players without bit 0x1 left out",
       logOf("(show 1 ((b) 0 0 0 0) ((l 2) 0 0 5 5 0 0 0 0) ((l 3) 0 0x8 5 5 0 0 0 0) ((l 4) 0 "
             "0x100 5 5 0 0 0 0) ((r 2) 0 0x3 6 6 0 0 0 0) ((r 3) 0 0X101 7 7 0 0 0 0))\n"),
       {"(see_global 1 " + kGoals + " " + ball +
        " ((p \"B\" 2) 6 6 0 0 0 0) ((p \"B\" 3) 7 7 0 0 0 0))"},
       {}},
      {"unknown groups, atoms and quotes in a player",
       logOf("(show 1 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6 (x \"a) b (\" (y z)) token \"q\" (c "
             "1)))\n"),
       {"(see_global 1 " + kGoals + " " + ball + " ((p \"A\" 1) 1 2 3 4 5 6))"},
       {}},
      {"unknown groups in the show line",
       logOf("(show 1 (pm 3) ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6) (future \"q)\" (x)))\n"),
       {"(see_global 1 " + kGoals + " " + ball + " ((p \"A\" 1) 1 2 3 4 5 6))"},
       {}},
      {"unknown record kinds noted once each",
       logOf("(future_kind 1 (a \"b)\") c)\n(show 1 ((b) 0 0 0 0))\n(future_kind 2)\n(other 3)\n"),
       {"(see_global 1 " + kGoals + " " + ball + ")"},
       {"Warning, FILE:3: skipped the records of unknown kind future_kind.",
        "Warning, FILE:6: skipped the records of unknown kind other."}},
      {"quoted and escaped msg text",
       logOf(
           "(show 1 ((b) 0 0 0 0))\n(msg 10 1 \"say \\\"hi\\\" (x) \\\\ end\")\n(msg 11 2 \"\")\n"),
       {"(see_global 1 " + kGoals + " " + ball + ")", "msg 10 1 say \"hi\" (x) \\ end",
        "msg 11 2 "},
       {}},
      {"CR-LF line ends",
       "ULG5\r\n(team 1 A B 0 0)\r\n(playmode 1 before_kick_off)\r\n(show 1 ((b) 0 0 0 0) ((l 1) "
       "0 0x1 1 2 3 4 5 6))\r\n",
       {"(hear 1 referee before_kick_off)",
        "(see_global 1 " + kGoals + " " + ball + " ((p \"A\" 1) 1 2 3 4 5 6))"},
       {}},
      {"no line end after the last line",
       logOf("(show 1 ((b) 0 0 0 0))\n(playmode 2 time_over)"),
       {"(see_global 1 " + kGoals + " " + ball + ")", "(hear 2 referee time_over)"},
       {}},
      {"repeated cycles kept in order",
       logOf("(show 1 ((b) 1 0 0 0))\n(show 1 ((b) 2 0 0 0))\n(show 2 ((b) 3 0 0 0))\n"),
       {"(see_global 1 " + kGoals + " ((b) 1 0 0 0))",
        "(see_global 1 " + kGoals + " ((b) 2 0 0 0))",
        "(see_global 2 " + kGoals + " ((b) 3 0 0 0))"},
       {}},
      {"blank lines, blanks and parameter records read over",
       logOf("\n  \n(server_param (team_l_start \"a (b\")(x 1))\n(player_type (id 17))\n  (show "
             "1  ((b)  0 0 0 0)   ((l 1)  0  0x1 1 2 3 4 5 6 ) )  \n"),
       {"(see_global 1 " + kGoals + " " + ball + " ((p \"A\" 1) 1 2 3 4 5 6))"},
       {}},
      {"number texts copied as written",
       logOf("(show 1 ((b) +1.5 1e-05 -0 163.655) ((l 1) 0 0x1 -0.0001 1E+2 0.980041 -133.257 "
             "12.3457 .5))\n"),
       {"(see_global 1 " + kGoals +
        " ((b) +1.5 1e-05 -0 163.655) ((p \"A\" 1) -0.0001 1E+2 0.980041 -133.257 12.3457 .5))"},
       {}},
  };
  for (const Case& c : cases) {
    const ReadResult result = read(c.bytes);
    std::vector<std::string> expected = {team};
    // Every expected list starts with the record of the team line; the CR-LF case writes its own
    // header and team line, but with the same text, so the same record applies.
    expected.insert(expected.end(), c.records.begin(), c.records.end());
    EXPECT_TRUE(result.opened) << c.name;
    EXPECT_EQ(result.error, "") << c.name;
    // The case name labels each failure, since all cases run in one test.
    EXPECT_EQ(result.records, expected) << c.name;
    EXPECT_EQ(result.warnings, c.warnings) << c.name;
  }
}

// The count after goal_l or goal_r is the scoring side's score in a following team line of the
// goal's own cycle, as 0 5 gives goal_r_5. Without one it is the known score plus one: after 2:3 a
// goal_r gives goal_r_4 and a second gives goal_r_5. A team line of another cycle sets the scores
// to its own, 0:0 here, and is not marked changed.
TEST_F(GameLogReaderTest, GoalsAreAnnouncedWithTheScoringSidesCount) {
  const std::string show = "(show 1 ((b) 0 0 0 0))\n";
  struct Case {
    const char* name;
    std::string body;  // after the team line and a show line
    std::vector<std::string> records;
    int leftScore;
    int rightScore;
    std::vector<std::string> warnings;
  } cases[] = {
      {"team line of the goal's cycle follows",
       "(playmode 50 goal_l)\n(team 50 A B 1 0)\n",
       {"(hear 50 referee goal_l_1)", "team 50 A B 1:0 changed"},
       1,
       0,
       {}},
      {"the team line's count wins",
       "(playmode 50 goal_r)\n(team 50 A B 0 5)\n",
       {"(hear 50 referee goal_r_5)", "team 50 A B 0:5 changed"},
       0,
       5,
       {}},
      {"no team line: the count known plus one",
       "(team 20 A B 2 3)\n(playmode 50 goal_r)\n(playmode 51 kick_off_l)\n(playmode 90 goal_r)\n",
       {"team 20 A B 2:3 changed", "(hear 50 referee goal_r_4)", "(hear 51 referee kick_off_l)",
        "(hear 90 referee goal_r_5)"},
       2,
       5,
       {}},
      {"a team line of another cycle is not the goal's",
       "(playmode 50 goal_l)\n(team 49 A B 0 0)\n",
       {"(hear 50 referee goal_l_1)", "team 49 A B 0:0"},
       0,
       0,
       {}},
      {"two goals in turn",
       "(playmode 50 goal_l)\n(team 50 A B 1 0)\n(playmode 80 goal_l)\n(team 80 A B 2 0)\n",
       {"(hear 50 referee goal_l_1)", "team 50 A B 1:0 changed", "(hear 80 referee goal_l_2)",
        "team 80 A B 2:0 changed"},
       2,
       0,
       {}},
      {"goal on the last line", "(playmode 50 goal_l)", {"(hear 50 referee goal_l_1)"}, 1, 0, {}},
      {"a damaged team line after the goal is warned once",
       "(playmode 50 goal_l)\n(team 50 A B 1)\n",
       {"(hear 50 referee goal_l_1)"},
       1,
       0,
       {"Warning, FILE:5: skipped a damaged team line.",
        "Warning, FILE: skipped 1 damaged line in all."}},
      {"a counted goal name is kept",
       "(playmode 50 goal_l_3)\n",
       {"(hear 50 referee goal_l_3)"},
       0,
       0,
       {}},
  };
  // A counted name such as goal_l_3 is neither renumbered nor counted, leaving both scores at 0; a
  // goal on the last line still raises its side's score to 1.
  for (const Case& c : cases) {
    const ReadResult result = read(logOf(show + c.body));
    std::vector<std::string> expected = {"team 1 A B 0:0",
                                         "(see_global 1 " + kGoals + " ((b) 0 0 0 0))"};
    expected.insert(expected.end(), c.records.begin(), c.records.end());
    EXPECT_EQ(result.error, "") << c.name;
    EXPECT_EQ(result.records, expected) << c.name;
    EXPECT_EQ(result.leftScore, c.leftScore) << c.name;
    EXPECT_EQ(result.rightScore, c.rightScore) << c.name;
    EXPECT_EQ(result.warnings, c.warnings) << c.name;
  }
}

// The value std::from_chars gives for text, as the coach's view parser reads it.
double fromChars(std::string_view text) {
  // std::from_chars takes no leading plus sign, so "+3.25" is read as "3.25".
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // from_chars leaves value untouched when nothing converts, so a text it cannot read gives -1.
  double value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The biggest finite double and the smallest denormal test both ends of the range, and "-0" tests
// the sign of zero.
TEST_F(GameLogReaderTest, ViewValuesAreThoseOfTheCoachsParser) {
  // Number texts whose conversion must equal from_chars bit for bit.
  const std::vector<std::string> numbers = {"0.980041",
                                            "-133.257",
                                            "163.655",
                                            "1e-05",
                                            "-0.0001",
                                            "12.3457",
                                            "52.5",
                                            "+3.25",
                                            "0.1",
                                            "-0",
                                            "1.7976931348623157e308",
                                            "4.9e-324"};
  // (r 5) gets side -1 and flags 0x9, so it is a goalie; (l 11) gets side 1 and 0x3, so it is on
  // the field but not a goalie; (l 1) with flags 0 is off the field yet still kept in the view.
  // The (v h 90) group after (r 5) is read over.
  const std::string players = "((r 5) 1 0x9 " + numbers[0] + " " + numbers[1] + " " + numbers[2] +
                              " " + numbers[3] + " " + numbers[4] + " " + numbers[5] +
                              " (v h 90)) ((l 11) 1 0x3 " + numbers[6] + " " + numbers[7] + " " +
                              numbers[8] + " " + numbers[9] + " " + numbers[10] + " " +
                              numbers[11] + ") ((l 1) 1 0 9 9 9 9 9 9)";
  writeFile(dir.file("values.rcg"), logOf("(show 7 ((b) 0.1 -0.2 0.03 1e-3) " + players + ")\n"));
  GameLogReader reader([](const std::string&) {});
  ASSERT_TRUE(reader.open(dir.file("values.rcg")));
  GameLogRecord record;
  // The first record is the team line of logOf; the second is the show line.
  ASSERT_TRUE(reader.next(record));
  ASSERT_TRUE(reader.next(record));
  ASSERT_EQ(record.kind, GameLogRecordKind::View);
  const GameLogView& view = record.view;
  EXPECT_EQ(record.time, 7);
  EXPECT_EQ(view.time, 7);
  // Compares the bits, so -0 and 0 count as different, which == would not.
  auto same = [](double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
  };
  EXPECT_TRUE(same(view.ball.x, fromChars("0.1")));
  EXPECT_TRUE(same(view.ball.y, fromChars("-0.2")));
  EXPECT_TRUE(same(view.ball.vx, fromChars("0.03")));
  EXPECT_TRUE(same(view.ball.vy, fromChars("1e-3")));

  // Every player in the order of the line, the one off the field (flags 0) too.
  const std::vector<std::string> nines(6, "9");
  struct Expected {
    int side;
    int unum;
    unsigned flags;
    bool onField;
    bool goalie;
    std::vector<std::string> texts;  // x, y, vx, vy, body, neck
  } expected[] = {
      {-1, 5, 0x9, true, true, {numbers.begin(), numbers.begin() + 6}},
      {1, 11, 0x3, true, false, {numbers.begin() + 6, numbers.end()}},
      {1, 1, 0, false, false, nines},
  };
  // playerCount counts the off-field player too, whereas the see_global text drops it.
  ASSERT_EQ(view.playerCount, 3);
  for (int i = 0; i < 3; ++i) {
    const Expected& e = expected[i];
    const GameLogPlayer& p = view.players[i];
    EXPECT_EQ(p.side, e.side) << i;
    EXPECT_EQ(p.unum, e.unum) << i;
    EXPECT_EQ(p.unumText, std::to_string(e.unum)) << i;
    EXPECT_EQ(p.typeText, "1") << i;
    EXPECT_EQ(p.flags, e.flags) << i;
    EXPECT_EQ(p.onField(), e.onField) << i;
    EXPECT_EQ(p.goalie(), e.goalie) << i;
    const double values[] = {p.x, p.y, p.vx, p.vy, p.body, p.neck};
    for (int k = 0; k < 6; ++k) {
      // The texts keep what was written, "+3.25" with its sign, while the value is the from_chars
      // value of the text without the sign.
      EXPECT_EQ(p.text[k], e.texts[k]) << i;
      EXPECT_TRUE(same(values[k], fromChars(e.texts[k])))
          << "player " << i << " text " << e.texts[k];
    }
  }
  // The show line was the last line, so reading ends with no error.
  EXPECT_FALSE(reader.next(record));
  EXPECT_EQ(reader.error(), "");
}

// 22 players, 11 a side, fill the view; a 23rd, even one with flags 0, makes the whole line
// damaged.
TEST_F(GameLogReaderTest, ShowLineOfAllPlayersAndOneMoreIsDamaged) {
  std::string players;
  // Slots 0 to 10 are left numbers 1 to 11, and slots 11 to 21 are right numbers 1 to 11.
  for (int slot = 0; slot < 22; ++slot) {
    players += std::string(" ((") + (slot < 11 ? "l " : "r ") + std::to_string(slot % 11 + 1) +
               ") 0 0x1 0 0 0 0 0 0)";
  }
  const ReadResult full = read(logOf("(show 1 ((b) 0 0 0 0)" + players + ")\n"));
  // The team record and the view.
  EXPECT_EQ(full.records.size(), 2u);
  EXPECT_TRUE(full.warnings.empty());
  const ReadResult more =
      read(logOf("(show 1 ((b) 0 0 0 0)" + players + " ((l 4) 0 0 1 1 1 1 1 1))\n"));
  const std::vector<std::string> warnings = {"Warning, FILE:3: skipped a damaged show line.",
                                             "Warning, FILE: skipped 1 damaged line in all."};
  EXPECT_EQ(more.warnings, warnings);
  // The damaged line was the only show line, so reading ends with this error besides the warnings.
  EXPECT_EQ(more.error, "FILE holds no readable show line.");
}

// A log of cycles show lines of 22 players as the server writes them (over one
// buffer's worth when cycles is large), with a playmode change every 100 cycles.
std::string longLog(int cycles) {
  // Each cycle t writes one show line; for example t = 57 puts the ball at x "7.25", the first
  // left player at x "-11.57" and every body at -123.
  std::string log = "ULG5\n(team 1 Left Right 0 0)\n";
  for (int t = 1; t <= cycles; ++t) {
    // Playmode lines at t = 1, 101, ..., 1101, which makes 12 for 1200 cycles.
    if (t % 100 == 1) log += "(playmode " + std::to_string(t) + " play_on)\n";
    log += "(show " + std::to_string(t) + " ((b) " + std::to_string(t % 50) + ".25 -3.5 0.1 0)";
    for (int slot = 0; slot < 22; ++slot) {
      // Number 1 of each side (slots 0 and 11) gets 0x9 and so is a goalie; the others get 0x1.
      log += std::string(" ((") + (slot < 11 ? "l " : "r ") + std::to_string(slot % 11 + 1) +
             ") 3 0x" + (slot % 11 == 0 ? "9" : "1") + " " + std::to_string(slot - 11) + "." +
             std::to_string(t % 97) + " 12.3457 -0.0123 0.4 " + std::to_string(t % 360 - 180) +
             " -45 (v h 90) (s 7999.5 0.98 1 130000) (c 1 2 3 4 5 6 7 8 9 10 11))";
    }
    log += ")\n";
  }
  return log;
}

TEST_F(GameLogReaderTest, GzipIsRecognisedByItsBytesAndReadsLikePlain) {
  const std::string log = longLog(1200);  // about 2.6 MB: several fills of the buffer
  // The log must span more than two buffer fills, so that lines cross the ends of the buffer.
  ASSERT_GT(log.size(), 2 * LineSource::kBufferSize);
  const ReadResult plain = read(log, "plain.rcg.gz");  // the name does not matter
  ASSERT_EQ(plain.error, "");
  // The team record, the 12 playmode records and one view per cycle.
  EXPECT_EQ(plain.records.size(), 1u + 12u + 1200u);
  EXPECT_TRUE(plain.warnings.empty());

  // One member, and two members split inside a line.
  const std::size_t split = log.size() / 2 + 17;
  // The second input is two gzip members in a row, which must read as one stream, so the reader
  // has to go on after the end of the first member.
  const std::string members[] = {gzipped(log),
                                 gzipped(log.substr(0, split)) + gzipped(log.substr(split))};
  for (const std::string& bytes : members) {
    const ReadResult compressed = read(bytes, "compressed.rcg");
    EXPECT_EQ(compressed.error, "");
    // EXPECT_TRUE keeps a failure from printing both lists of more than 1200 long lines.
    EXPECT_TRUE(compressed.records == plain.records);
    EXPECT_TRUE(compressed.warnings.empty());
  }
  // Made without a warning handler; compressed() comes from the bytes and version() from the ULG5
  // header.
  GameLogReader reader;
  writeFile(dir.file("c.rcg"), gzipped(log));
  ASSERT_TRUE(reader.open(dir.file("c.rcg")));
  EXPECT_TRUE(reader.compressed());
  EXPECT_EQ(reader.version(), 5);
}

TEST_F(GameLogReaderTest, LineLongerThanTheBufferIsSkippedAsDamaged) {
  // kBufferSize + 100 blanks make the line longer than the buffer, whatever else it holds.
  const std::string huge =
      "(show 2 ((b) 0 0 0 0)" + std::string(LineSource::kBufferSize + 100, ' ') + ")";
  // Plain input with \n line ends, then gzip input with a CR-LF end after the long line and no end
  // after the last line.
  for (const std::string& bytes :
       {logOf("(show 1 ((b) 0 0 0 0))\n" + huge + "\n(show 3 ((b) 0 0 0 0))\n"),
        gzipped(logOf("(show 1 ((b) 0 0 0 0))\n" + huge + "\r\n(show 3 ((b) 0 0 0 0))"))}) {
    const ReadResult result = read(bytes);
    const std::vector<std::string> records = {"team 1 A B 0:0",
                                              "(see_global 1 " + kGoals + " ((b) 0 0 0 0))",
                                              "(see_global 3 " + kGoals + " ((b) 0 0 0 0))"};
    EXPECT_EQ(result.records, records);
    const std::vector<std::string> warnings = {"Warning, FILE:4: skipped a damaged show line.",
                                               "Warning, FILE: skipped 1 damaged line in all."};
    EXPECT_EQ(result.warnings, warnings);
    // Readable show lines remain, so there is no error.
    EXPECT_EQ(result.error, "");
  }
}

}  // namespace
