// Tests of the learner driver against a small fake learner script: what is sent
// and in which order, the header cut, the copy file, and the reading of the
// result file, and the learner run of touchliner-analyse. The driver's files
// are fixed paths in /tmp, so every test that runs the learner lives in the
// tools' end-to-end program, whose cases never run at the same time (CTest
// holds them to one resource lock).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/history/history_builder.h"
#include "tests/support/process.h"
#include "tests/tools/recorded_match.h"
#include "tools/example_generator.h"
#include "tools/foil_driver.h"

namespace {

using test_history::HistoryBuilder;
using test_support::readFile;
using test_support::writeFile;

// Appends "ARGS <arguments>" and its whole input to the file named by its first
// argument, then prints the file named by its second argument as its result.
const char* kFakeLearner =
    "#!/bin/sh\n"
    "{ echo \"ARGS $*\"; cat; } >> \"$1\"\n"
    "cat \"$2\"\n";

// The expected output in kPrinted shows which lines are kept: those from the "pass:" line up to
// the "Time" line, without the blank one. Lines after that are dropped, except the summary, whose
// 3 errors in 12 trials print as 25%.
const char* kResult =
    "FOIL 6.4\n"
    "pass:\n"
    "pass(A) :- near(A).\n"
    "\n"
    "pass(A) :- far(A).\n"
    "Time 0.1 secs\n"
    "not a rule\n"
    "Summary: 3 errors in 12 trials\n";

const char* kPrinted =
    "\n\n\nResult:\n=======\n\n"
    "pass:\npass(A) :- near(A).\npass(A) :- far(A).\n"
    "\nErrorrate: 25%\n\n\n";

// stat succeeding is taken as the file being there.
bool exists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

// The driver reads the <label>_header.foil files from the working directory, so each test runs
// inside its own temporary directory. The fixed /tmp files are removed before and after each test,
// so one left over from another run cannot stand in for a file the driver must write.
class FoilDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is saved so TearDown can return to it before the temporary directory goes
    // away.
    ASSERT_NE(getcwd(savedDirectory, sizeof savedDirectory), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);  // header files are read from here
    learner = dir.file("learner.sh");
    ASSERT_TRUE(writeFile(learner, kFakeLearner));
    // The fake learner must be executable for the driver's shell to run it.
    ASSERT_EQ(chmod(learner.c_str(), 0755), 0);
    ASSERT_TRUE(writeFile(dir.file("result.txt"), kResult));
    std::remove(FoilDriver::COPY_FILE);
    std::remove("/tmp/foil.tmp");
  }
  void TearDown() override {
    ASSERT_EQ(chdir(savedDirectory), 0);
    std::remove(FoilDriver::COPY_FILE);
    std::remove("/tmp/foil.tmp");
  }

  // These become the fake learner's $1 and $2: it appends its arguments and input to input.log and
  // prints result.txt. The driver redirects that output into its result file.
  std::string arguments() const { return dir.file("input.log") + " " + dir.file("result.txt"); }
  // The driver adds -v0 after the given arguments. The redirection is handled by the shell and
  // never reaches $*.
  std::string argsLine() const { return "ARGS " + arguments() + " -v0\n"; }

  // A history of 1300 states: training window states 0..1199, test window 1200..1299.
  void fillPassHistory(HistoryBuilder& chain) {
    chain.fromNewest(5).owner = 3;
    chain.fromNewest(5).cyclesToPass = 0;
    chain.fromNewest(5).passSide = 1;
    chain.fromNewest(7).owner = 4;
    chain.fromNewest(1199).owner = 2;
    chain.fromNewest(1199).cyclesToPass = 0;
    chain.fromNewest(1199).passSide = 1;
    chain.fromNewest(1200).owner = 2;
    chain.fromNewest(1250).owner = 1;
    chain.fromNewest(1250).cyclesToPass = 0;
    chain.fromNewest(1250).passSide = 1;
    chain.fromNewest(1260).owner = 15;  // the right side's ball: no example for the left
  }

  // What the driver must send for the pass label of fillPassHistory, after the header.
  std::string passBody(HistoryBuilder& chain, const std::string& label) {
    auto line = [&](int i) { return exampleLine(chain.fromNewest(i), 45.0) + "\n"; };
    return line(5) + line(1199) + ";\n" + line(7) + ".\n\n" + label + "\n" +
           exampleLine(chain.fromNewest(1200), 45.0) + ": -\n" +
           exampleLine(chain.fromNewest(1250), 45.0) + ": +\n.\n";
  }

  // dir is also the working directory while a test runs.
  test_support::TempDir dir;
  std::string learner;
  char savedDirectory[PATH_MAX];
};

// The driver appends -v0 to the given options and sends the learner's output to /tmp/foil.tmp,
// which it then reads as resultFile.
TEST_F(FoilDriverTest, CommandRedirectsTheLearnerIntoTheResultFile) {
  FoilDriver driver("foil6", "-n -a", false);
  EXPECT_EQ(driver.command, "foil6 -n -a -v0 >/tmp/foil.tmp");
  EXPECT_EQ(driver.headerSuffix, "_header.foil");
  EXPECT_EQ(driver.resultFile, "/tmp/foil.tmp");
  EXPECT_EQ(FoilDriver::TEST_CYCLES, 4800);
  EXPECT_EQ(FoilDriver::TRAINING_CYCLES, 1200);
}

// The header is sent only up to the line made of the single byte \xA7. That line and the text
// after it stay out of the learner's input.
TEST_F(FoilDriverTest, RunLabelSendsHeaderExamplesAndTestsInOrder) {
  ASSERT_TRUE(writeFile("pass_header.foil", "#types\nA: a, b.\n\xA7\nnot sent\n"));
  HistoryBuilder chain;
  chain.appendEmptyViews(1300);
  fillPassHistory(chain);
  // The third argument true makes the driver keep a copy of what it sends in COPY_FILE.
  FoilDriver driver(learner, arguments(), true);
  // The driver echoes each sent line on standard error and prints the read result on standard
  // output, so both are captured for comparison.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(driver.runLabel(1, chain.newest(), "pass", LABEL_PASS));
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();

  std::string sent = "#types\nA: a, b.\n" + passBody(chain, "pass");
  // The learner sees the arguments plus -v0, and then exactly the sent text on its standard input.
  EXPECT_EQ(readFile(dir.file("input.log")), argsLine() + sent);
  EXPECT_EQ(readFile(FoilDriver::COPY_FILE), sent) << "the copy holds what was sent";
  EXPECT_EQ(err, sent) << "every sent line is echoed on standard error";
  EXPECT_EQ(out, kPrinted);
  // After a run the learner's pipe and the copy file are left as null pointers.
  EXPECT_EQ(driver.learnerInput, nullptr);
  EXPECT_EQ(driver.copyFile, nullptr);
}

// When \xA7 is not a line by itself, nothing cuts the header, and a last line without a newline
// gets one: "last" is sent as "last\n".
TEST_F(FoilDriverTest, HeaderWithoutSectionSignIsSentWholeAndMissingHeaderSendsNone) {
  ASSERT_TRUE(writeFile("pass_header.foil", "one\n\xA7 not the end\n\xA7\xA7\nlast"));
  HistoryBuilder chain;
  chain.appendEmptyViews(1300);
  fillPassHistory(chain);
  // With false for the copy, COPY_FILE is never created.
  FoilDriver driver(learner, arguments(), false);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  driver.runLabel(1, chain.newest(), "pass", LABEL_PASS);
  driver.runLabel(1, chain.newest(), "dribble", LABEL_DRIBBLE);  // no dribble_header.foil
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();

  std::string header = "one\n\xA7 not the end\n\xA7\xA7\nlast\n";
  // No state has a dribbler, so the dribble run has no positives and opens with ";". The
  // left-owned states 5, 7 and 1199 are its negatives, and both test states are marked "-".
  std::string dribbleBody = ";\n" + exampleLine(chain.fromNewest(5), 45.0) + "\n" +
                            exampleLine(chain.fromNewest(7), 45.0) + "\n" +
                            exampleLine(chain.fromNewest(1199), 45.0) + "\n.\n\ndribble\n" +
                            exampleLine(chain.fromNewest(1200), 45.0) + ": -\n" +
                            exampleLine(chain.fromNewest(1250), 45.0) + ": -\n.\n";
  EXPECT_EQ(readFile(dir.file("input.log")),
            argsLine() + header + passBody(chain, "pass") + argsLine() + dribbleBody);
  EXPECT_FALSE(exists(FoilDriver::COPY_FILE)) << "no copy without keepCopy";
  EXPECT_EQ(err, header + passBody(chain, "pass") + dribbleBody);
}

// Marking a left shot in state 7 gives the shoot run a positive, so its input starts with that
// line and then ";".
TEST_F(FoilDriverTest, RunAllLabelsRunsPassDribbleShootAndKeepsTheLastCopy) {
  HistoryBuilder chain;
  chain.appendEmptyViews(1300);
  fillPassHistory(chain);
  chain.fromNewest(7).cyclesToShot = 0;
  chain.fromNewest(7).kickers = 1;
  FoilDriver driver(learner, arguments(), true);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(driver.runAllLabels(1, chain.newest()));
  testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();

  std::string log = readFile(dir.file("input.log"));
  size_t pass = log.find("\n\npass\n");
  size_t dribble = log.find("\n\ndribble\n");
  size_t shoot = log.find("\n\nshoot\n");
  ASSERT_NE(pass, std::string::npos);
  ASSERT_NE(dribble, std::string::npos);
  ASSERT_NE(shoot, std::string::npos);
  EXPECT_LT(pass, dribble);
  EXPECT_LT(dribble, shoot);
  std::string copy = readFile(FoilDriver::COPY_FILE);
  std::string shootStart = exampleLine(chain.fromNewest(7), 45.0) + "\n;\n";
  // Each run rewrites the copy, so after runAllLabels it holds only the last run's input, which is
  // shoot.
  EXPECT_EQ(copy.substr(0, shootStart.size()), shootStart) << "the copy is the shoot run's";
  // The last run's input is everything in the log after its last arguments line.
  EXPECT_EQ(copy, log.substr(log.rfind(argsLine()) + argsLine().size()));
  EXPECT_EQ(out, std::string(kPrinted) + kPrinted + kPrinted);
}

// A history of exactly 1200 states fills only the training window, so the test section between
// "pass" and "." stays empty. The only example is the left-owned state 3, as a negative.
TEST_F(FoilDriverTest, TestExamplesNeedStatesBeyondTheTrainingWindow) {
  HistoryBuilder chain;
  chain.appendEmptyViews(1200);
  chain.fromNewest(3).owner = 2;
  FoilDriver driver(learner, arguments(), false);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  driver.runLabel(1, chain.newest(), "pass", LABEL_PASS);
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(readFile(dir.file("input.log")),
            argsLine() + ";\n" + exampleLine(chain.fromNewest(3), 45.0) + "\n.\n\npass\n.\n");
}

// "true" exits without reading. Sending 6000 left-owned negatives then writes into a closed pipe,
// and the run must still succeed and only warn. The redirection leaves an empty result file, which
// is printed as an empty result with a missing-summary warning.
TEST_F(FoilDriverTest, LearnerThatStopsReadingDoesNotKillTheDriver) {
  HistoryBuilder chain;
  chain.appendEmptyViews(6000);
  for (int i = 0; i < 6000; ++i) chain.fromNewest(i).owner = 4;
  FoilDriver driver("true", "", false);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(driver.runLabel(1, chain.newest(), "pass", LABEL_PASS));
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(err.find("Warning, the learner did not read all of its input.\n"), std::string::npos);
  EXPECT_NE(err.find("Warning, the learner reported no summary.\n"), std::string::npos);
  EXPECT_EQ(out, "\n\n\nResult:\n=======\n\n\n");
}

// The scripts read all their input before failing, so each failure comes from the exit status or
// from the missing result file, not from a closed pipe. The shell's statuses 127 and 126 are named
// in the messages.
TEST_F(FoilDriverTest, FailingLearnerEndsTheRunsWithAMessage) {
  const std::string notExecutable = dir.file("plain.sh");
  ASSERT_TRUE(writeFile(notExecutable, "#!/bin/sh\n"));
  auto script = [&](const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    EXPECT_TRUE(writeFile(path, "#!/bin/sh\ncat >/dev/null\n" + body));
    EXPECT_EQ(chmod(path.c_str(), 0755), 0);
    return path;
  };
  struct Case {
    std::string program;
    std::string why;
  } cases[] = {
      {"/nonexistent/program", "exit status 127 (command not found)"},
      {notExecutable, "exit status 126 (command not executable)"},
      {script("exit3.sh", "exit 3\n"), "exit status 3"},
      {script("remove.sh", "rm -f /tmp/foil.tmp\n"), "no result file /tmp/foil.tmp"},
  };
  HistoryBuilder chain;
  chain.appendEmptyViews(1300);
  fillPassHistory(chain);
  // A failure on the first label, pass, must end runAllLabels with false, print nothing and start
  // no dribble run.
  for (const Case& c : cases) {
    FoilDriver driver(c.program, "", false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(driver.runAllLabels(1, chain.newest())) << c.program;
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "") << c.program << ": no result is printed";
    std::string message = "The learner " + c.program + " failed on pass: " + c.why + ".\n";
    // The check on the size keeps the following substr inside err.
    ASSERT_GE(err.size(), message.size()) << c.program;
    EXPECT_EQ(err.substr(err.size() - message.size()), message) << c.program;
    EXPECT_EQ(err.find("\ndribble\n"), std::string::npos) << c.program << ": the runs stop";
  }
}

// The learner program named after "learn left" cannot be found, so the tool ends with status 1 and
// the driver's message is the last thing on standard error.
TEST_F(FoilDriverTest, AnalyseToolEndsWithStatusOneWhenTheLearnerFails) {
  ASSERT_TRUE(writeFile(dir.file("match.txt"), tools_test::recordedMatch()));
  auto child = test_support::ChildProcess::start(
      TOUCHLINER_ANALYSE_BIN, {dir.file("match.txt"), "learn", "left", "/nonexistent/program"},
      dir.file("out"), dir.file("err"));
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->waitFor(std::chrono::seconds(60)));
  EXPECT_EQ(child->exitStatus(), 1);
  EXPECT_EQ(readFile(dir.file("out")), "");
  std::string err = readFile(dir.file("err"));
  std::string message =
      "The learner /nonexistent/program failed on pass: exit status 127 (command not found).\n";
  ASSERT_GE(err.size(), message.size()) << err;
  EXPECT_EQ(err.substr(err.size() - message.size()), message) << err;
}

// The tool runs through sh -c so it can change into dir first, where it finds pass_header.foil.
// The learner arguments after the program, including the extra -n, are passed on before -v0.
TEST_F(FoilDriverTest, AnalyseToolRunsTheLearnerForAllThreeLabels) {
  ASSERT_TRUE(writeFile(dir.file("match.txt"), tools_test::recordedMatch()));
  ASSERT_TRUE(writeFile(dir.file("pass_header.foil"), "pass header\n\xA7\n"));
  std::string script = "cd '" + dir.path() + "' && exec '" + TOUCHLINER_ANALYSE_BIN +
                       "' match.txt --keep-copy learn left '" + learner + "' " + arguments() +
                       " -n";
  auto child = test_support::ChildProcess::start("/bin/sh", {"-c", script}, dir.file("out"),
                                                 dir.file("err"));
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->waitFor(std::chrono::seconds(60)));
  EXPECT_EQ(child->exitStatus(), 0) << readFile(dir.file("err"));
  EXPECT_EQ(readFile(dir.file("out")), std::string(kPrinted) + kPrinted + kPrinted);

  std::string log = readFile(dir.file("input.log"));
  std::string args = "ARGS " + arguments() + " -n -v0\n";
  // The log must begin with the pass run's arguments line, and the second such line marks where
  // the dribble run begins.
  ASSERT_EQ(log.rfind(args, 0), 0u) << log.substr(0, 200);
  size_t dribbleRun = log.find(args, args.size());
  ASSERT_NE(dribbleRun, std::string::npos);
  // The pass run: the header, the kick at cycle 2 as the positive example, the
  // three other cycles in which the left side owns the ball as negatives, no tests.
  std::vector<std::string> pass;
  std::istringstream passText(log.substr(args.size(), dribbleRun - args.size()));
  for (std::string line; std::getline(passText, line);) pass.push_back(line);
  // The 10 lines are the header, one positive, ";", three negatives, ".", a blank line, "pass" and
  // ".".
  ASSERT_EQ(pass.size(), 10u) << log;
  EXPECT_EQ(pass[0], "pass header");
  EXPECT_EQ(pass[1].rfind("5.5,0.5,1,1,0,0.707107,", 0), 0u) << pass[1];
  // That makes 27 fields: 2 for the ball, 1 for possession, and 3 for each of the eight nearest
  // records.
  EXPECT_EQ(std::count(pass[1].begin(), pass[1].end(), ','), 26)
      << "ball, possession and the eight nearest, no countdowns: " << pass[1];
  EXPECT_EQ(pass[2], ";");
  EXPECT_EQ(pass[3].rfind("5.5,9.356,1,", 0), 0u) << pass[3];
  EXPECT_EQ(pass[4].rfind("5.5,9.356,1,", 0), 0u) << pass[4];
  EXPECT_EQ(pass[5].rfind("5.5,0.5,1,", 0), 0u) << pass[5];
  EXPECT_EQ((std::vector<std::string>(pass.begin() + 6, pass.end())),
            (std::vector<std::string>{".", "", "pass", "."}));
  EXPECT_NE(log.find("\n\ndribble\n", dribbleRun), std::string::npos);
  EXPECT_NE(log.find("\n\nshoot\n", dribbleRun), std::string::npos);
  // --keep-copy leaves the shoot run's input, which is what follows the last arguments line in the
  // log.
  EXPECT_EQ(readFile(FoilDriver::COPY_FILE), log.substr(log.rfind(args) + args.size()));
}

// warned says whether reading the text must print the missing-summary warning.
struct ResultCase {
  const char* name;
  const char* text;
  const char* printed;
  bool warned;
};

// Zero trials divides 3 by 0.0 and prints inf%. In the two-block case, "Time 1" ends the first
// block, "b." is skipped, "pass: again" opens a second block, and 1 error in 3 trials gives
// 33.3333%.
const ResultCase kResultCases[] = {
    {"example", kResult, kPrinted, false},
    {"no summary", "pass:\nrule(A).\nTime 2 secs\n",
     "\n\n\nResult:\n=======\n\npass:\nrule(A).\n\n", true},
    {"damaged summary", "Summary: many errors\n", "\n\n\nResult:\n=======\n\n\n", true},
    {"zero trials", "Summary: 3 errors in 0 trials\n",
     "\n\n\nResult:\n=======\n\n\nErrorrate: inf%\n\n\n", false},
    {"two blocks, lines before and between skipped",
     "junk\npass:\na.\nTime 1\nb.\npass: again\nc.\nSummary: 1 errors in 3 trials\nd.\n",
     "\n\n\nResult:\n=======\n\npass:\na.\npass: again\nc.\n\nErrorrate: 33.3333%\n\n\n", false},
    {"empty file", "", "\n\n\nResult:\n=======\n\n\n", true},
};

// Each case writes its text to a fresh file, reads it and prints it into a string, so only the
// warning reaches standard error.
TEST_F(FoilDriverTest, ResultFileReadingCases) {
  for (const ResultCase& c : kResultCases) {
    ASSERT_TRUE(writeFile(dir.file("r.txt"), c.text));
    std::ostringstream out;
    testing::internal::CaptureStderr();
    printLearnerResult(readLearnerResult(dir.file("r.txt")), out);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.str(), c.printed) << c.name;
    EXPECT_EQ(err, c.warned ? "Warning, the learner reported no summary.\n" : "") << c.name;
  }
  // A file that is not there reads as no lines and no summary.
  LearnerResult missing = readLearnerResult(dir.file("absent.txt"));
  EXPECT_TRUE(missing.lines.empty());
  EXPECT_FALSE(missing.summaryRead);
}

}  // namespace
