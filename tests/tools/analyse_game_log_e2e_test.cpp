// touchliner-analyse on a game log, end to end: a match the simulator plays and
// both records and logs gives the same answers from either file; teams are
// picked by name from the log; logs it cannot read end it with status 1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/udp_peer.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Fixture that plays one simulated match once for the whole suite and shares its recording and its
// game log with every case.
class AnalyseGameLogTest : public ::testing::Test {
 protected:
  // One match played once for all the cases: its recording and its game log.
  static void SetUpTestSuite() {
    // The directory is static and held on the heap so that it outlives each test; it is deleted in
    // TearDownTestSuite.
    dir = new test_support::TempDir;
    int port = 0;
    int trainerPort = 0;
    // Fills both ports with free UDP ports: one for the coach and players, one for the trainer.
    test_support::freeUdpPortPair(port, trainerPort);
    std::string error;
    // A 1200-cycle match with a half at 600 and no delay per cycle, writing both the recording and
    // the gzip-compressed game log.
    auto sim = test_support::startSimOnPorts(
        TOUCHLINER_SIM_BIN,
        {"--match", "--seed", "21", "--cycles", "1200", "--half-time", "600", "--cycle-ms", "0",
         "--linger-ms", "50", "--record", dir->file("match.rec"), "--game-log",
         dir->file("match.rcg.gz")},
        dir->file("sim.out"), dir->file("sim.err"), port, trainerPort, error);
    ASSERT_NE(sim, nullptr) << error;
    test_support::UdpPeer coach;
    // The coach joins as Foxes, so the left team is named Foxes. "(eye on)" goes to the port the
    // reply came from and asks for global views.
    coach.sendTo(port, "(init Foxes (version 7.00))");
    std::string reply;
    ASSERT_TRUE(coach.receive(reply, std::chrono::seconds(5)));
    ASSERT_EQ(reply, "(init l ok)");
    coach.sendTo(coach.lastSenderPort(), "(eye on)");
    // The match must end by itself within 120 s with status 0; on failure the simulator's standard
    // error is shown.
    ASSERT_TRUE(sim->waitFor(std::chrono::seconds(120)));
    ASSERT_EQ(sim->exitStatus(), 0) << test_support::readFile(dir->file("sim.err"));
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  ToolRun run(const std::vector<std::string>& args) {
    ToolRun result;
    auto child = test_support::ChildProcess::start(TOUCHLINER_ANALYSE_BIN, args, dir->file("out"),
                                                   dir->file("err"));
    EXPECT_NE(child, nullptr);
    if (child == nullptr) return result;
    EXPECT_TRUE(child->waitFor(std::chrono::seconds(60)));
    result.status = child->exitStatus();
    result.out = test_support::readFile(dir->file("out"));
    result.err = test_support::readFile(dir->file("err"));
    return result;
  }

  static test_support::TempDir* dir;
  // These initializers read the static dir, which SetUpTestSuite sets before any test object is
  // built.
  const std::string record = dir->file("match.rec");
  const std::string log = dir->file("match.rcg.gz");
};

test_support::TempDir* AnalyseGameLogTest::dir = nullptr;

// Every command is run on the recording and then on the log. The log run must succeed silently and
// print the same text, and that text must exceed 100 bytes, so two empty outputs cannot pass as
// agreement.
TEST_F(AnalyseGameLogTest, EveryCommandAnswersFromTheLogAsFromTheRecording) {
  // The recording has no init reply: the own side is given alike to both.
  const std::vector<std::vector<std::string>> commands = {
      {"csv", "nearest", "left"},
      {"csv", "region", "right"},
      {"records", "nearest"},
      {"records", "region", "left"},
      {"roles", "700"},
      {"--side", "r", "roles", "300"},
      {"--team", "right", "--side", "r", "csv", "nearest", "left"},
      // The coach's turns over the replay send the same rules at the same cycles.
      {"--interval", "100", "score"},
      {"--team", "right", "--side", "r", "--interval", "150", "score"},
      {"--interval", "100", "report"}};
  for (const auto& command : commands) {
    std::string line;
    // The command's words are joined as the trace that labels any failure.
    for (const auto& word : command) line += word + " ";
    SCOPED_TRACE(line);
    std::vector<std::string> fromRecord = {record};
    std::vector<std::string> fromLog = {log};
    fromRecord.insert(fromRecord.end(), command.begin(), command.end());
    fromLog.insert(fromLog.end(), command.begin(), command.end());
    const ToolRun expected = run(fromRecord);
    ASSERT_EQ(expected.status, 0) << expected.err;
    const ToolRun got = run(fromLog);
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out, expected.out);
    EXPECT_GT(got.out.size(), 100u);
  }
}

TEST_F(AnalyseGameLogTest, TeamsArePickedByTheLogsNames) {
  // --team alone takes that team's side from the log.
  const ToolRun byName = run({"--team", "right", log, "snapshot", "700", dir->file("by-name")});
  ASSERT_EQ(byName.status, 0) << byName.err;
  const ToolRun bySide = run({"--side", "r", log, "snapshot", "700", dir->file("by-side")});
  ASSERT_EQ(bySide.status, 0) << bySide.err;
  EXPECT_EQ(test_support::readFile(dir->file("by-name")),
            test_support::readFile(dir->file("by-side")));
  EXPECT_NE(test_support::readFile(dir->file("by-name")), "");

  const ToolRun nobody = run({"--team", "Nobody", log, "roles", "100"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_EQ(nobody.out, "");
  // The log names the teams Foxes, from the coach's init, and right.
  EXPECT_EQ(nobody.err, "No team 'Nobody' in " + log + "; its teams are 'Foxes' and 'right'.\n");
}

TEST_F(AnalyseGameLogTest, LogsThatCannotBeReadEndWithStatusOne) {
  // Read whole, so the cut case can keep exactly its first half.
  const std::string gz = test_support::readFile(log);
  const struct {
    const char* name;
    std::string content;
    std::string message;  // after the file's path
  } cases[] = {
      {"binary.rcg", std::string("ULG\x03\x00\x01", 6),
       " is a binary game log (version 3): binary game logs are not supported.\n"},
      {"cut.rcg.gz", gz.substr(0, gz.size() / 2), ":"},
      {"noview.rcg", "ULG5\n(team 1 A B 0 0)\n(playmode 1 kick_off_l)\n",
       " holds no readable show line.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir->file(c.name);
    ASSERT_TRUE(test_support::writeFile(path, c.content));
    const ToolRun got = run({path, "records", "nearest"});
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
    EXPECT_NE(got.err.find(path + c.message), std::string::npos) << got.err;
    EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;
  }
}

}  // namespace
