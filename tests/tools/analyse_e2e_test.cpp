// End-to-end tests of touchliner-analyse on a small recorded match: the
// command line and its errors, feature rows and records, snapshot, roles, and
// the placement of the teams by name and side. (Its learner runs are tested
// with the learner driver, which owns the learner's fixed files.)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/tools/recorded_match.h"
#include "touchliner/version.h"

namespace {

using test_support::readFile;
using test_support::readLines;
using test_support::writeFile;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class AnalyseTest : public ::testing::Test {
 protected:
  // The ASSERT stops the test in SetUp when the recording cannot be written, so no case runs
  // against a missing match file.
  void SetUp() override { ASSERT_TRUE(writeFile(match, tools_test::recordedMatch())); }

  // Starts the analyse binary with args, with standard output and standard error sent to the files
  // out and err in the temporary directory. It waits up to 30 s and then reads both files back.
  // Every call reuses the same two files, so a run's texts must be taken from the returned ToolRun
  // before the next call.
  ToolRun run(const std::vector<std::string>& args) {
    ToolRun result;
    auto child = test_support::ChildProcess::start(TOUCHLINER_ANALYSE_BIN, args, dir.file("out"),
                                                   dir.file("err"));
    EXPECT_NE(child, nullptr);
    // When the process cannot be started, the result keeps status -1 and empty texts, so the
    // caller's checks fail instead of reading from a null child.
    if (child == nullptr) return result;
    EXPECT_TRUE(child->waitFor(std::chrono::seconds(30)));
    result.status = child->exitStatus();
    result.out = readFile(dir.file("out"));
    result.err = readFile(dir.file("err"));
    return result;
  }

  test_support::TempDir dir;
  // Declared after dir so that dir is built first; this initializer calls dir.file and depends on
  // that member order.
  std::string match = dir.file("match.txt");
};

// Keeps only lines ended by '\n': a trailing piece without a newline is dropped, so "a\nb" gives
// one line and "" gives none. Every line count in these tests therefore counts complete lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The size check comes first, so compare is never given a start position before the beginning of a
// text shorter than tail.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(AnalyseTest, HelpDocumentsTheCommands) {
  ToolRun r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  // rfind with start 0 can only match at position 0, so this checks that the usage line is the
  // very first text printed.
  EXPECT_EQ(r.out.rfind("Usage: touchliner-analyse [OPTIONS] MATCH COMMAND [ARGUMENTS]\n", 0), 0u);
  // Each fragment only has to appear somewhere in the help; the fragment is streamed on failure to
  // name the missing one.
  for (const char* word :
       {"csv nearest|region left|right", "records nearest|region", "snapshot CYCLE FILE",
        "roles CYCLE", "learn left|right PROGRAM", "--team NAME", "--side l|r", "--output FILE",
        "--always", "--keep-copy", "--version", "report (also: report MATCH)",
        "score (also: score MATCH)", "--interval N", "Exit status"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(r.err, "");
}

TEST_F(AnalyseTest, VersionIsTheBuildsWhereverTheOptionStands) {
  // --version is honoured both alone and after a complete command, and prints exactly the tool
  // name and the build's version.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {match, "roles", "1", "--version"}}) {
    ToolRun r = run(args);
    EXPECT_EQ(r.status, 0) << args.size();
    EXPECT_EQ(r.out, std::string("touchliner-analyse ") + TOUCHLINER_VERSION + "\n");
    EXPECT_EQ(r.err, "");
  }
}

// Malformed command lines exit with status 2, write the message and a hint line to standard error,
// and write nothing to standard output.
TEST_F(AnalyseTest, WrongCommandLinesEndWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, "missing MATCH file"},
      {{match, "--bogus", "roles", "1"}, "unknown option '--bogus'"},
      {{match}, "missing COMMAND"},
      {{match, "dance"}, "unknown command 'dance'"},
      {{match, "csv", "nearest"}, "csv needs nearest|region and left|right"},
      {{match, "csv", "nearest", "up"}, "csv needs left or right, not 'up'"},
      {{match, "records", "far"}, "records needs nearest or region, not 'far'"},
      {{match, "roles"}, "roles needs CYCLE"},
      {{match, "snapshot", "1"}, "snapshot needs CYCLE and FILE"},
      {{match, "learn", "left"}, "learn needs left|right and PROGRAM"},
      {{match, "--side", "x", "roles", "1"}, "--side needs l or r, not 'x'"},
      {{match, "roles", "1", "--team"}, "option --team needs a value"},
      {{match, "score", "left"}, "score takes no arguments"},
      {{"report", match, "extra"}, "unknown command '" + match + "'"},
      {{match, "--interval", "0", "score"},
       "--interval needs a number of cycles from 1 to 32767, not '0'"},
      {{match, "report", "--interval", "x"},
       "--interval needs a number of cycles from 1 to 32767, not 'x'"},
  };
  for (const Case& c : cases) {
    ToolRun r = run(c.args);
    // The last argument labels each failure; the empty command line gets "(none)" because back()
    // on an empty vector is not allowed.
    std::string what = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.err, "touchliner-analyse: " + c.message + "\nTry 'touchliner-analyse --help'.\n")
        << what;
    EXPECT_EQ(r.out, "") << what;
  }
}

// Runtime failures exit with status 1 and exactly the given message on standard error. The
// /dev/full cases open without error, but every write fails, so they check that failed writes are
// noticed and not only failed opens. A snapshot that cannot be written is reported as a warning
// yet still ends with status 1.
TEST_F(AnalyseTest, FailuresEndWithStatusOneAndAClearMessage) {
  std::string absent = dir.file("absent.txt");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{absent, "roles", "1"}, "Cannot read match file " + absent + ".\n"},
      {{match, "roles", "abc"}, "Bad cycle 'abc': expected a cycle number from 0 to 32767.\n"},
      {{match, "roles", "-1"}, "Bad cycle '-1': expected a cycle number from 0 to 32767.\n"},
      {{match, "snapshot", "40000", dir.file("s")},
       "Bad cycle '40000': expected a cycle number from 0 to 32767.\n"},
      {{match, "roles", "999"}, "No state for cycle 999 in " + match + ".\n"},
      {{match, "snapshot", "1", "/nonexistent-dir/s"},
       "Warning, cannot write snapshot /nonexistent-dir/s.\n"},
      {{match, "-o", "/nonexistent-dir/o", "records", "nearest"},
       "Cannot write /nonexistent-dir/o.\n"},
      // Outputs whose writes fail (a full disk).
      {{match, "-o", "/dev/full", "records", "nearest"}, "Cannot write /dev/full.\n"},
      {{match, "-o", "/dev/full", "csv", "region", "left"}, "Cannot write /dev/full.\n"},
      {{match, "-o", "/dev/full", "roles", "1"}, "Cannot write /dev/full.\n"},
      {{match, "snapshot", "1", "/dev/full"}, "Warning, cannot write snapshot /dev/full.\n"},
      {{"report", match, "-o", "/nonexistent-dir/r.html"},
       "Cannot write /nonexistent-dir/r.html.\n"},
      {{match, "-o", "/dev/full", "report"}, "Cannot write /dev/full.\n"},
      {{"score", match, "-o", "/dev/full"}, "Cannot write /dev/full.\n"},
      {{match, "--team", "Nobody", "roles", "1"},
       "No team 'Nobody' in " + match + "; its teams are 'Alpha' and 'Beta'.\n"},
  };
  for (const Case& c : cases) {
    ToolRun r = run(c.args);
    // Every case has at least two arguments, so args[1] is in range; together with back() it
    // labels the case.
    EXPECT_EQ(r.status, 1) << c.args[1] << " " << c.args.back();
    EXPECT_EQ(r.err, c.message) << c.args[1] << " " << c.args.back();
  }
}

TEST_F(AnalyseTest, StandardOutputThatCannotBeWrittenIsAnError) {
  // Started directly instead of through run, because run always sends standard output to a file;
  // here standard output itself is /dev/full.
  auto child = test_support::ChildProcess::start(
      TOUCHLINER_ANALYSE_BIN, {match, "records", "nearest"}, "/dev/full", dir.file("err"));
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->waitFor(std::chrono::seconds(30)));
  EXPECT_EQ(child->exitStatus(), 1);
  EXPECT_EQ(readFile(dir.file("err")), "Cannot write standard output.\n");
}

// Files that are no recording are refused with one message before any line is
// replayed, so none of them floods standard error with complaints.
TEST_F(AnalyseTest, FilesThatAreNoRecordingAreRefusedAsAWhole) {
  std::string adviceLog;
  // Twenty lines in the form of an advice log, none of them a server message, so all 20 of the 20
  // lines count against the file.
  for (int cycle = 1; cycle <= 20; ++cycle) {
    adviceLog += std::to_string(cycle * 300) +
                 " l ok define 1 (define (definerule r1 direc ((true) (do our {7} (home (pt 0 "
                 "0))))))\n";
  }
  std::string binary;
  // A computed byte sequence with no recording structure; how many lines it splits into is not
  // fixed here, so its reason is checked without a count.
  for (int i = 0; i < 20000; ++i) binary.push_back(static_cast<char>((i * 7919) % 251));
  std::string views = tools_test::recordedMatch();  // 12 messages, 10 of them views
  std::string junk12;
  // Twelve junk lines next to the 12 messages of the recording give 12 of 24, which is accepted
  // below; the one extra junk line in the last case makes it 13 of 25, which is refused.
  for (int i = 0; i < 12; ++i) junk12 += "junk " + std::to_string(i) + "\n";
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  } cases[] = {
      {"advice log", adviceLog, "20 of its 20 lines are not server messages"},
      {"binary", binary, "lines are not server messages"},
      {"empty file", "", "it holds no server messages"},
      {"only comments and blank lines", "# nothing recorded\n\n", "it holds no server messages"},
      {"messages without a view", "(init l ok)\n(hear 0 referee play_on)\n",
       "it holds no global view"},
      {"more junk lines than messages", views + junk12 + "junk\n",
       "13 of its 25 lines are not server messages"},
  };
  for (const Case& c : cases) {
    std::string file = dir.file("not-a-match");
    ASSERT_TRUE(writeFile(file, c.text));
    ToolRun r = run({file, "records", "nearest"});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    // The single line must start with the path and the refusal phrase, the reason must follow with
    // a full stop, and standard error must hold nothing else.
    EXPECT_EQ(r.err.rfind(file + " is not a recorded match: ", 0), 0u) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.reason + ".\n"), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(linesOf(r.err).size(), 1u) << c.name << ": " << r.err;
  }
  // A directory fails at reading, so it gets the read error and not a refusal.
  ToolRun folder = run({dir.path(), "records", "nearest"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "Cannot read match file " + dir.path() + ".\n");
  EXPECT_EQ(folder.out, "");

  // Half the lines may be junk: each is then reported as the coach reports it.
  ASSERT_TRUE(writeFile(dir.file("half.txt"), views + junk12));
  // At exactly half junk the file is replayed: one record per view (10), and each of the 12 junk
  // lines adds two lines to standard error.
  ToolRun half = run({dir.file("half.txt"), "records", "nearest"});
  EXPECT_EQ(half.status, 0);
  EXPECT_EQ(linesOf(half.out).size(), 10u);
  EXPECT_EQ(linesOf(half.err).size(), 24u) << "two lines per junk line";
}

TEST_F(AnalyseTest, CsvRowsForEachSideWithThePassLabel) {
  // With --output the rows go to the file, so standard output stays empty.
  ToolRun left = run({match, "csv", "nearest", "left", "--output", dir.file("left.csv")});
  EXPECT_EQ(left.status, 0);
  EXPECT_EQ(left.out, "");
  EXPECT_EQ(left.err, "") << "the init reply is not dispatched";
  std::vector<std::string> rows = readLines(dir.file("left.csv"));
  ASSERT_EQ(rows.size(), 8u) << "a header, then cycles 1 to 7, the left side's";
  EXPECT_EQ(rows[0],
            "ballX,ballY,possession,side1,direction1,distance1,side2,direction2,distance2,"
            "side3,direction3,distance3,side4,direction4,distance4,side5,direction5,distance5,"
            "side6,direction6,distance6,side7,direction7,distance7,side8,direction8,distance8,"
            "pass");
  for (size_t i = 1; i < rows.size(); ++i) {
    // Row i holds cycle i, and only cycle 2 is labelled as a pass.
    EXPECT_TRUE(endsWith(rows[i], i == 2 ? ",yes" : ",no")) << "cycle " << i;
    // Equal comma counts mean that each row has one field per header name, as long as no field
    // contains a comma.
    EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), ','),
              std::count(rows[0].begin(), rows[0].end(), ','))
        << "a column per header name, cycle " << i;
  }
  // At cycle 1 the ball is at (5.5, 0.5) and left player 10 is at (5, 0), as the snapshot and
  // roles show. The offset (0.5, 0.5) gives direction 45 and distance sqrt(0.5) = 0.707107.
  EXPECT_EQ(rows[1].rfind("5.5,0.5,left,left,45,0.707107,", 0), 0u) << rows[1];

  ToolRun right = run({match, "csv", "region", "right"});
  EXPECT_EQ(right.status, 0);
  std::vector<std::string> regionRows = linesOf(right.out);
  ASSERT_EQ(regionRows.size(), 4u) << "a header, then cycles 8 to 10, the right side's";
  EXPECT_EQ(regionRows[0],
            "ballX,ballY,possession,left00,right00,left01,right01,left02,right02,left10,right10,"
            "left11,right11,left12,right12,left20,right20,left21,right21,left22,right22,pass");
  // Region columns count the left and right players in each cell of a 3x3 grid around the ball;
  // cycle 10 has the ball at (0, 33) with every count zero.
  EXPECT_EQ(regionRows[1], "-5.5,0,right,1,0,1,0,1,0,0,1,0,1,0,1,1,0,1,0,1,0,no");
  EXPECT_EQ(regionRows[3], "0,33,right,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,no");
}

TEST_F(AnalyseTest, RecordsOfEveryStateOrOfOneSide) {
  ToolRun all = run({match, "records", "nearest"});
  EXPECT_EQ(all.status, 0);
  std::vector<std::string> lines = linesOf(all.out);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(endsWith(lines[1], " 0 41 6")) << "pass now, ball lost 6 states later: " << lines[1];

  ToolRun right = run({match, "records", "nearest", "right"});
  EXPECT_EQ(linesOf(right.out).size(), 3u);
  // Right-side records start with the ball at (-5.5, 0), the same x that starts the right side's
  // first csv row.
  EXPECT_EQ(linesOf(right.out)[0].rfind("-5.5 0 -1 -1 180 0.5 ", 0), 0u);

  ToolRun region = run({match, "records", "region"});
  std::vector<std::string> regionLines = linesOf(region.out);
  // In region mode a state with nobody around the ball yields no record, so cycle 10 is left out;
  // each remaining line ends with its cycle number, 1 to 9.
  ASSERT_EQ(regionLines.size(), 9u) << "cycle 10 has nobody around the ball";
  for (size_t i = 0; i < regionLines.size(); ++i) {
    EXPECT_TRUE(endsWith(regionLines[i], std::string(" ").append(std::to_string(i + 1))))
        << regionLines[i];
  }
  // --always keeps the empty state: the tenth record has all-zero cells and ends with cycle 10.
  ToolRun always = run({match, "--always", "records", "region"});
  ASSERT_EQ(linesOf(always.out).size(), 10u);
  EXPECT_EQ(linesOf(always.out)[9], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 33 -1 41 41 41 10");
}

TEST_F(AnalyseTest, SnapshotOfACycle) {
  std::string file = dir.file("snap.txt");
  ToolRun r = run({match, "snapshot", "1", file});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  std::vector<std::string> lines = readLines(file);
  // One ball line, then one line per player: p 0 to p 10 are the left team, and p 11 to p 21 are
  // the right team, whose goalie is at (50, 0) and whose player 11 is at (-6, -10) in the roles
  // table.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "b 5.500000 0.500000");
  EXPECT_EQ(lines[1], "p 0 -50.000000 0.000000 0");
  EXPECT_EQ(lines[10], "p 9 5.000000 0.000000 0");
  EXPECT_EQ(lines[12], "p 11 50.000000 0.000000 0");
  EXPECT_EQ(lines[22], "p 21 -6.000000 -10.000000 0");
}

TEST_F(AnalyseTest, RolesOfBothTeams) {
  ToolRun r = run({match, "roles", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // One row per player, with the right team's coordinates mirrored against the left team's, then a
  // rearmost line for each team.
  EXPECT_EQ(r.out,
            "team number role zone x y\n"
            "left 1 goalie defender -50 0\n"
            "left 2 defender defender -36 -20\n"
            "left 3 defender defender -35 -7\n"
            "left 4 defender defender -34 7\n"
            "left 5 defender defender -33 20\n"
            "left 6 middlefield middlefield -16 -10\n"
            "left 7 middlefield middlefield -15 0\n"
            "left 8 middlefield middlefield -14 10\n"
            "left 9 attacker middlefield 4 -10\n"
            "left 10 attacker middlefield 5 0\n"
            "left 11 attacker middlefield 6 10\n"
            "left rearmost 1\n"
            "right 1 goalie defender 50 0\n"
            "right 2 defender defender 36 20\n"
            "right 3 defender defender 35 7\n"
            "right 4 defender defender 34 -7\n"
            "right 5 defender defender 33 -20\n"
            "right 6 middlefield middlefield 16 10\n"
            "right 7 middlefield middlefield 15 0\n"
            "right 8 middlefield middlefield 14 -10\n"
            "right 9 attacker middlefield -4 10\n"
            "right 10 attacker middlefield -5 0\n"
            "right 11 attacker middlefield -6 -10\n"
            "right rearmost 1\n");
}

TEST_F(AnalyseTest, TeamsArePlacedByNameWhateverTheOwnSide) {
  // With no options the tool picks Alpha as the own team on the left. Naming Beta on the right, or
  // Alpha on the left, must give the same records.
  std::string expected = run({match, "records", "nearest"}).out;
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run({match, "--team", "Beta", "--side", "r", "records", "nearest"}).out, expected);
  EXPECT_EQ(run({match, "--team", "Alpha", "--side", "l", "records", "nearest"}).out, expected);

  std::string fromRight = dir.file("right.txt");
  ASSERT_TRUE(writeFile(fromRight, tools_test::recordedMatch('r')));
  ToolRun r = run({fromRight, "records", "nearest"});
  EXPECT_EQ(r.out, expected) << "the init reply's side picks Beta as the own team";
  EXPECT_EQ(r.err, "");

  std::string noInit = dir.file("noinit.txt");
  // A recording without an init reply falls back to the same placement.
  ASSERT_TRUE(writeFile(noInit, tools_test::recordedMatch(0)));
  EXPECT_EQ(run({noInit, "records", "nearest"}).out, expected);

  std::string alphaOnly = dir.file("alpha.txt");
  std::string view = tools_test::globalView(1, 0, 0, 0, 0);
  // Keeps the first view only up to Beta's first player and then closes it, so only Alpha is
  // named. Asking for the right side then only warns, and the run still succeeds.
  ASSERT_TRUE(writeFile(alphaOnly, view.substr(0, view.find(" ((p \"Beta\"")) + ")\n"));
  ToolRun unnamed = run({alphaOnly, "--side", "r", "records", "nearest"});
  EXPECT_EQ(unnamed.status, 0);
  EXPECT_EQ(unnamed.err, "Warning, no team name for the right side found in " + alphaOnly +
                             "; give it with --team.\n");

  ToolRun swapped = run({match, "--team", "Beta", "records", "nearest", "left"});
  EXPECT_EQ(linesOf(swapped.out).size(), 3u) << "Beta placed left holds the ball three times";

  // A --team name must be one the views give.
  ToolRun wrongCase = run({match, "--team", "alpha", "records", "nearest"});
  EXPECT_EQ(wrongCase.status, 1);
  EXPECT_EQ(wrongCase.err, "No team 'alpha' in " + match + "; its teams are 'Alpha' and 'Beta'.\n");
  EXPECT_EQ(wrongCase.out, "");
  ToolRun notThere = run({alphaOnly, "--team", "Beta", "--side", "r", "records", "nearest"});
  EXPECT_EQ(notThere.status, 1);
  // With one named team, the message lists only that team.
  EXPECT_EQ(notThere.err, "No team 'Beta' in " + alphaOnly + "; its only team is 'Alpha'.\n");
}

}  // namespace

namespace {

// report and score replay the match with the coach's turns: at an interval of 2
// the offside-line turn runs at cycles 3, 6 and 9 of the 10 views, and the
// advice turn (due after cycle 17) never. Nothing but the table or the page is
// written; the turns' own lines stay out of it.
TEST_F(AnalyseTest, ReportAndScoreReplayTheCoachsTurns) {
  // The line budget is too small for the whole page and table in one comment; see the lines below.
  ToolRun score = run({match, "score", "--interval", "2"});
  EXPECT_EQ(score.status, 0);
  EXPECT_EQ(score.err, "");
  std::vector<std::string> lines = linesOf(score.out);
  ASSERT_GE(lines.size(), 3u);
  // The score table's header; every following line is one family of rules.
  EXPECT_EQ(lines[0], "family team player rules samples inside share field_share distance");
  // Three lines were sent; each is judged while Beta had the ball: cycles 8 and 9.
  EXPECT_EQ(lines[1].rfind("offside-line our all 3 2 - - - ", 0), 0u) << lines[1];
  // No line may come from the info turn or from the turns' own output.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("set-play"), std::string::npos) << "no info turn in 10 cycles";
    EXPECT_EQ(line.find("bla:"), std::string::npos);
  }
  // The command may come first; the default interval of 300 sends nothing here.
  EXPECT_EQ(run({"score", match, "--interval", "2"}).out, score.out);
  // With the default interval of 300 no turn runs in 10 cycles, so only the header is printed.
  EXPECT_EQ(run({"score", match}).out,
            "family team player rules samples inside share field_share distance\n");

  const std::string page = dir.file("report.html");
  // With -o the page goes to the file, and both standard streams stay empty.
  ToolRun report = run({"report", match, "--interval", "2", "-o", page});
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.out, "");
  EXPECT_EQ(report.err, "");
  const std::string html = readFile(page);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_TRUE(endsWith(html, "</html>\n"));
  // &#8211; is the HTML entity for an en dash between the two scores.
  EXPECT_NE(html.find("Final score: Alpha 0 &#8211; 0 Beta"), std::string::npos);
  EXPECT_NE(html.find("<svg id=\"offside-chart\""), std::string::npos);
  // The page must be self-contained: no script element and no https link.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("https://"), std::string::npos) << "nothing is fetched";
}

}  // namespace
