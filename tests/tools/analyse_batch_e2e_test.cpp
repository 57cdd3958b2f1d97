// touchliner-analyse report and score over several game logs, end to end: two
// matches the simulator plays (the opponent Rivals once on the left, once on
// the right), a copy of one under the same file name, a log cut short and a log
// of other teams.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/sim_process.h"
#include "tests/support/udp_peer.h"

namespace {

// Status stays -1 when the tool cannot be started or does not exit normally. out and err hold the
// captured streams.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Plays a short generated match of the teams left and right (the coach Ours
// connects) into the game log path.
void playMatch(const test_support::TempDir& dir, const std::string& seed, const std::string& left,
               const std::string& right, const std::string& path) {
  // startSimOnPorts may change the pair, and the coach sends to whatever port ends up in port.
  int port = 0;
  int trainerPort = 0;
  test_support::freeUdpPortPair(port, trainerPort);
  std::string error;
  auto sim = test_support::startSimOnPorts(
      TOUCHLINER_SIM_BIN,
      {"--match", "--seed", seed, "--cycles", "600", "--half-time", "300", "--cycle-ms", "0",
       "--linger-ms", "50", "--left", left, "--right", right, "--game-log", path},
      dir.file("sim.out"), dir.file("sim.err"), port, trainerPort, error);
  ASSERT_NE(sim, nullptr) << error;
  test_support::UdpPeer coach;
  // The coach joins as the team that is not Rivals: Ours in both Rivals matches, and Foxes, the
  // left team, in the third.
  coach.sendTo(port, "(init " + (left == "Rivals" ? right : left) + " (version 7.00))");
  std::string reply;
  ASSERT_TRUE(coach.receive(reply, std::chrono::seconds(5)));
  // Later messages go to the port the reply came from, not necessarily the one init went to.
  coach.sendTo(coach.lastSenderPort(), "(eye on)");
  // A failed assertion returns from playMatch only; SetUpTestSuite goes on with the next match.
  ASSERT_TRUE(sim->waitFor(std::chrono::seconds(120)));
  ASSERT_EQ(sim->exitStatus(), 0) << test_support::readFile(dir.file("sim.err"));
}

// The 77 numbers of attribute (data-value or data-sum) in the count-th
// (from 0) group '<g class="occupancy CASE">' of page.
std::vector<int> sectionFigures(const std::string& page, const std::string& occupancyCase,
                                int count, const std::string& attribute) {
  const std::string opening = "<g class=\"occupancy " + occupancyCase + "\">";
  std::size_t at = std::string::npos;
  // Each round searches from one past the last hit, so count 2 takes the third group. Fewer groups
  // give an empty vector.
  for (int k = 0; k <= count; ++k) {
    at = page.find(opening, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return {};
  }
  // Figures are taken only up to the group's first "</g>". With none, the search runs to the end
  // of page.
  const std::size_t end = page.find("</g>", at);
  std::vector<int> figures;
  const std::string key = attribute + "=\"";
  for (std::size_t k = page.find(key, at); k < end; k = page.find(key, k + 1)) {
    // stoi reads the digits after the opening quote and stops at the closing one.
    figures.push_back(std::stoi(page.substr(k + key.size())));
  }
  return figures;
}

class AnalyseBatchTest : public ::testing::Test {
 protected:
  // The logs are played once for all tests of the suite and shared through the static dir. The
  // copy folder must exist before the copy is written into it.
  static void SetUpTestSuite() {
    dir = new test_support::TempDir;
    ::mkdir(dir->file("copy").c_str(), 0755);
    playMatch(*dir, "5", "Rivals", "Ours", dir->file("20180504-Rivals-vs-Ours.rcg.gz"));
    playMatch(*dir, "6", "Ours", "Rivals", dir->file("20180505-Ours-vs-Rivals.rcg.gz"));
    playMatch(*dir, "7", "Foxes", "Hounds", dir->file("other.rcg.gz"));
    const std::string gz = test_support::readFile(dir->file("20180504-Rivals-vs-Ours.rcg.gz"));
    test_support::writeFile(dir->file("copy/20180504-Rivals-vs-Ours.rcg.gz"), gz);
    // The first half of the gzip bytes gives a log that breaks off partway.
    test_support::writeFile(dir->file("cut.rcg.gz"), gz.substr(0, gz.size() / 2));
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // Standard output always goes to dir/out. Standard error goes to errFile when one is given and
  // is then not read back, since reading a terminal would wait for input.
  ToolRun run(const std::vector<std::string>& args, const std::string& errFile = "") {
    ToolRun result;
    auto child = test_support::ChildProcess::start(TOUCHLINER_ANALYSE_BIN, args, dir->file("out"),
                                                   errFile.empty() ? dir->file("err") : errFile);
    EXPECT_NE(child, nullptr);
    if (child == nullptr) return result;
    EXPECT_TRUE(child->waitFor(std::chrono::seconds(120)));
    result.status = child->exitStatus();
    result.out = test_support::readFile(dir->file("out"));
    result.err = errFile.empty() ? test_support::readFile(dir->file("err")) : "";
    return result;
  }

  static test_support::TempDir* dir;
  // These members are built with each fixture, after SetUpTestSuite has made dir.
  const std::string left = dir->file("20180504-Rivals-vs-Ours.rcg.gz");   // Rivals on the left
  const std::string right = dir->file("20180505-Ours-vs-Rivals.rcg.gz");  // Rivals on the right
  const std::string copy = dir->file("copy/20180504-Rivals-vs-Ours.rcg.gz");
  const std::string cut = dir->file("cut.rcg.gz");
  const std::string other = dir->file("other.rcg.gz");
};

test_support::TempDir* AnalyseBatchTest::dir = nullptr;

TEST_F(AnalyseBatchTest, ReportWritesEveryPageAndTheIndexInInputOrder) {
  const std::string out = dir->file("pages");
  const ToolRun got = run({"report", left, copy, cut, right, "-o", out, "--interval", "100"});
  // Status 1 because one of the four logs failed while the others were still reported.
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.out, "");
  // The failure is named once, with the reader's message; nothing else is written.
  ASSERT_EQ(got.err.rfind(cut + ": Cannot read game log " + cut + ":", 0), 0u) << got.err;
  EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;

  // Each page is the page of the single match, byte for byte.
  const struct {
    std::string file;
    std::string page;
  } pages[] = {{left, "20180504-Rivals-vs-Ours.html"},
               {copy, "20180504-Rivals-vs-Ours-2.html"},
               {right, "20180505-Ours-vs-Rivals.html"}};
  // Each batch page is compared with a single-log report of the same file. copy has the same file
  // name as left, so its page got the -2 suffix.
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    ASSERT_EQ(run({"report", p.file, "-o", dir->file("single.html"), "--interval", "100"}).status,
              0);
    const std::string page = test_support::readFile(out + "/" + p.page);
    EXPECT_GT(page.size(), 10000u);
    EXPECT_EQ(page, test_support::readFile(dir->file("single.html")));
  }
  EXPECT_EQ(test_support::readFile(out + "/cut.html"), "");

  const std::string index = test_support::readFile(out + "/index.html");
  // A missing entry gives npos, the largest value. The chain of EXPECT_LT plus the check of fourth
  // therefore fails unless all four are found in this order.
  const std::size_t first = index.find("<a href=\"20180504-Rivals-vs-Ours.html\">");
  const std::size_t second = index.find("<a href=\"20180504-Rivals-vs-Ours-2.html\">");
  const std::size_t failed = index.find("failed: Cannot read game log " + cut);
  const std::size_t fourth = index.find("<a href=\"20180505-Ours-vs-Rivals.html\">");
  EXPECT_LT(first, second);
  EXPECT_LT(second, failed);
  EXPECT_LT(failed, fourth);
  EXPECT_NE(fourth, std::string::npos);
  EXPECT_NE(index.find("4 matches, 3 reported, 1 failed"), std::string::npos);
  // The date of the log's result message wins over the file name's.
  EXPECT_NE(index.find("<td class=\"l\">2000-01-01 00:00</td>"), std::string::npos);
  EXPECT_NE(index.find("<td class=\"l\">Rivals against Ours</td>"), std::string::npos);
  // Without --opponent no opponent page is made or linked.
  EXPECT_EQ(index.find("opponent.html"), std::string::npos);
}

TEST_F(AnalyseBatchTest, OpponentPicksItsSideInEveryLogAndScoresMatchTheSingleLogs) {
  const ToolRun got = run({"score", "--opponent", "Rivals", left, other, right});
  // One log without a Rivals team makes the status 1, but the other two are still scored.
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.err,
            other + ": No team 'Rivals' in " + other + "; its teams are 'Foxes' and 'Hounds'.\n");
  // The rows of each log are those of the log alone, with Ours as the own team.
  std::string expected;
  for (const std::string& log : {left, right}) {
    const ToolRun single = run({"--team", "Ours", log, "score"});
    ASSERT_EQ(single.status, 0) << single.err;
    // The single table's header gets a leading "log " column, and each row gets the log path in
    // front. For a single output "a b\n1 2\n" from left, expected gets "log a b\n" once and then
    // left + " 1 2\n".
    const std::size_t header = single.out.find('\n');
    if (expected.empty()) expected = "log " + single.out.substr(0, header + 1);
    for (std::size_t at = header + 1; at < single.out.size();) {
      const std::size_t end = single.out.find('\n', at);
      expected += log + " " + single.out.substr(at, end + 1 - at);
      at = end + 1;
    }
  }
  EXPECT_EQ(got.out, expected);
  EXPECT_GT(std::count(got.out.begin(), got.out.end(), '\n'), 10);

  // The same table in a file; everything good: status 0.
  const ToolRun toFile = run({left, right, "--opponent", "Rivals", "score", "-o", dir->file("t")});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(test_support::readFile(dir->file("t")), expected);
}

TEST_F(AnalyseBatchTest, OpponentPageSumsTheOccupancyOfTheMatchPages) {
  const std::string out = dir->file("rivals");
  const ToolRun got = run({"report", "--opponent", "Rivals", left, right, "-o", out});
  ASSERT_EQ(got.status, 0) << got.err;
  const std::string first = test_support::readFile(out + "/20180504-Rivals-vs-Ours.html");
  const std::string second = test_support::readFile(out + "/20180505-Ours-vs-Rivals.html");
  // Ours is the own team on both sides.
  EXPECT_NE(first.find("Ours played on the right"), std::string::npos);
  EXPECT_NE(second.find("Ours played on the left"), std::string::npos);
  const std::string page = test_support::readFile(out + "/opponent.html");
  EXPECT_NE(page.find("Over 2 matches:"), std::string::npos);
  int nonZero = 0;
  // Two cases, 11 opponent groups each, 77 cells per group.
  for (const char* occupancyCase : {"opp-ball", "own-ball"}) {
    for (int n = 0; n < 11; ++n) {
      SCOPED_TRACE(std::string(occupancyCase) + " opponent " + std::to_string(n + 1));
      const std::vector<int> a = sectionFigures(first, occupancyCase, n, "data-value");
      const std::vector<int> b = sectionFigures(second, occupancyCase, n, "data-value");
      const std::vector<int> sums = sectionFigures(page, occupancyCase, n, "data-sum");
      const std::vector<int> means = sectionFigures(page, occupancyCase, n, "data-value");
      ASSERT_EQ(a.size(), 77u);
      ASSERT_EQ(b.size(), 77u);
      ASSERT_EQ(sums.size(), 77u);
      ASSERT_EQ(means.size(), 77u);
      for (std::size_t k = 0; k < 77; ++k) {
        EXPECT_EQ(sums[k], a[k] + b[k]) << k;
        // The mean rounds halves up: cells 3 and 4 sum to 7, and (7 + 1) / 2 gives 4.
        EXPECT_EQ(means[k], (a[k] + b[k] + 1) / 2) << k;
        nonZero += sums[k] > 0 ? 1 : 0;
      }
    }
  }
  // More than 50 non-zero sums keeps an all-zero page from passing.
  EXPECT_GT(nonZero, 50);
  const std::string index = test_support::readFile(out + "/index.html");
  EXPECT_NE(index.find("<a href=\"opponent.html\">"), std::string::npos);
  EXPECT_NE(index.find("<td class=\"l\">Ours against Rivals</td>"), std::string::npos);
}

TEST_F(AnalyseBatchTest, ProgressShowsOnATerminalOnly) {
  test_support::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.ok());
  // Standard error is the pseudo-terminal, so the tool sees a terminal there, and got.err stays
  // empty.
  const ToolRun got = run({"score", left, cut, right}, terminal.path());
  EXPECT_EQ(got.status, 1);
  terminal.drain();
  const std::string& text = terminal.text();
  // Each progress line starts with a carriage return, so it overwrites the one before; the last is
  // ended by a newline.
  EXPECT_NE(text.find("\rscore: 0 of 3 logs"), std::string::npos) << text;
  EXPECT_NE(text.find(cut + ": Cannot read game log"), std::string::npos) << text;
  EXPECT_NE(text.find("\rscore: 3 of 3 logs, 1 failed, in "), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');

  // With standard error in a file, the same kind of run writes nothing to it.
  const ToolRun toFile = run({"score", left, right});
  EXPECT_EQ(toFile.status, 0);
  EXPECT_EQ(toFile.err, "");
}

TEST_F(AnalyseBatchTest, CommandLinesOfABatch) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"report", left, right}, "report over several matches needs -o DIR"},
      {{"--opponent", "Rivals", left, "csv", "nearest", "left"},
       "--opponent is for report and score"},
      {{"--opponent", "Rivals", "--team", "Ours", "score", left},
       "--opponent picks the own team itself; leave out --team and --side"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ToolRun got = run(c.args);
    // Each rejected command line gives status 2, one error line and the help hint.
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.err, "touchliner-analyse: " + c.error + "\nTry 'touchliner-analyse --help'.\n");
  }
  // One match with --opponent is a batch of one; an output folder that cannot be made fails.
  EXPECT_EQ(run({"report", left, "--opponent", "Rivals", "-o", dir->file("one")}).status, 0);
  EXPECT_NE(test_support::readFile(dir->file("one/opponent.html")).find("Over 1 match:"),
            std::string::npos);
  // left is a regular file, so no folder can be made below it.
  const ToolRun noFolder = run({"report", left, right, "-o", left + "/pages"});
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.err, "Cannot write " + left + "/pages.\n");
}

}  // namespace
