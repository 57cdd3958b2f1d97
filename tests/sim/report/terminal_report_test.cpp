// The report of the stand-in server on a terminal: where it goes (terminals only, not with
// --quiet), the progress line redrawn in place a few times a second, the lines that interrupt
// it, and the end of the game.
#include "sim/report/terminal_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "tests/support/process.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using namespace std::chrono_literals;

TEST(ReportsToTerminalTest, OnlyATerminalWithoutQuietGetsTheReport) {
  test_support::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.ok());
  test_support::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // A file, a pipe and /dev/null each stand for a kind of descriptor that is no terminal.
  const int file = ::open(dir.file("err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  int pipe[2] = {-1, -1};
  ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
  ASSERT_GE(file, 0);
  ASSERT_GE(null, 0);
  const struct {
    const char* what;
    int fd;
    bool quiet;
    bool reports;
  } cases[] = {
      {"terminal", terminal.deviceDescriptor(), false, true},
      {"terminal, --quiet", terminal.deviceDescriptor(), true, false},
      {"file", file, false, false},
      {"pipe", pipe[1], false, false},
      {"/dev/null (a device, but no terminal)", null, false, false},
      {"closed descriptor", 1000, false, false},
  };
  // Descriptor 1000 is never opened here, so it stands for a closed one.
  for (const auto& c : cases) EXPECT_EQ(reportsToTerminal(c.fd, c.quiet), c.reports) << c.what;
  // Closes the descriptors opened here, the pipe's read end included.
  for (int fd : {file, null, pipe[0], pipe[1]}) ::close(fd);
}

class TerminalReportTest : public ::testing::Test {
 protected:
  std::ostringstream out;
  // Progress lines are drawn at most once per 250 ms.
  TerminalReport report{out, 250ms};
  // Progress calls pass start plus offsets, so the timing does not depend on how fast the test
  // runs.
  const TerminalReport::Clock::time_point start = TerminalReport::Clock::now();
};

TEST_F(TerminalReportTest, ProgressLineIsRedrawnInPlaceAtMostOncePerInterval) {
  report.progress(0, "Foxes 0 - 0 right", start);
  // 100 ms and 249 ms after the last drawing are under 250 ms, so only 250 ms exactly draws again.
  report.progress(5, "Foxes 0 - 0 right", start + 100ms);  // too soon: not drawn
  report.progress(9, "Foxes 1 - 0 right", start + 249ms);  // too soon: not drawn
  report.progress(10, "Foxes 1 - 0 right", start + 250ms);
  // The old line "cycle 10  Foxes 1 - 0 right" has 27 characters and "cycle 11" has 8, so 19
  // blanks follow; an empty score adds no separator.
  report.progress(11, "", start + 600ms);  // shorter: blanks cover the rest of the old line
  EXPECT_EQ(out.str(),
            "\rcycle 0  Foxes 0 - 0 right"
            "\rcycle 10  Foxes 1 - 0 right"
            "\rcycle 11" +
                std::string(19, ' '));
  EXPECT_EQ(out.str().find('\n'), std::string::npos) << "the line stays where it is";
}

TEST_F(TerminalReportTest, OtherLinesBlankTheProgressLineWhichIsRedrawnAtOnce) {
  // The listening line ends with a newline, so the progress line starts on a line of its own.
  report.listening(6002, 6001);
  report.clearLine();  // no progress line yet: nothing to blank
  report.progress(3, "A 0 - 0 B", start);
  // The 18 blanks match "cycle 3  A 0 - 0 B"; the message then ends its own line.
  report.clientConnected("trainer connected");
  report.progress(4, "A 0 - 0 B", start + 1ms);  // redrawn although the interval has not passed
  // Blanking without an interrupting message leaves the line empty, and the next progress call
  // draws it again at once.
  report.clearLine();
  report.progress(5, "A 0 - 0 B", start + 2ms);
  EXPECT_EQ(out.str(),
            "touchliner-sim: listening on 127.0.0.1, coach port 6002, trainer port 6001\n"
            "\rcycle 3  A 0 - 0 B"
            "\r                  \rtrainer connected\n"
            "\rcycle 4  A 0 - 0 B"
            "\r                  \r"
            "\rcycle 5  A 0 - 0 B");
}

// Each finish case starts with a fresh report, so nothing was drawn before it.
TEST_F(TerminalReportTest, FinishDrawsTheLastStateAndWhatEachCoachSent) {
  SayChecker checker;
  ASSERT_TRUE(checker.open("", 300, false));
  checker.answer("(say (info (300 (bowner opp {0}) (do opp {3} (mark {2})))))", 10, true, 'l');
  checker.answer("(say (advice (300 (bowner our {0}))))", 20, true, 'r');
  // With no records, finish says no coach-language messages were received.
  const std::vector<std::unique_ptr<SayRecord>> none;
  const struct {
    const char* what;
    int cycle;
    std::string score;
    bool stopped;
    const std::vector<std::unique_ptr<SayRecord>>* records;
    std::string expected;
  } cases[] = {
      {"a match", 6000, "Foxes 2 - 1 right", false, &checker.records(),
       "\rcycle 6000  Foxes 2 - 1 right\n"
       "game over at cycle 6000, final score Foxes 2 - 1 right\n"
       "coach l: 1 messages (1 info), all valid coach language, none over quota\n"
       "coach r: 1 messages (1 advice), INVALID: 1, none over quota\n"},
      {"a script stopped by a signal, no say", 17, "", true, &none,
       "\rcycle 17\nstopped at cycle 17\nno coach-language messages received\n"},
      {"--summary prints the coaches' part", 300, "A 0 - 0 B", false, nullptr,
       "\rcycle 300  A 0 - 0 B\ngame over at cycle 300, final score A 0 - 0 B\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream text;
    TerminalReport finishing(text, 250ms);
    finishing.finish(c.cycle, c.score, c.stopped, c.records);
    EXPECT_EQ(text.str(), c.expected) << c.what;
  }
  // Drawn just before: the last state is drawn all the same, over the old line.
  report.progress(2999, "Foxes 2 - 1 right", TerminalReport::Clock::now());
  // finish draws cycle 3000 although the interval has not passed, then ends the line; the new text
  // is as long as the old, so no blanks are needed.
  report.finish(3000, "Foxes 2 - 1 right", false, nullptr);
  EXPECT_EQ(out.str(),
            "\rcycle 2999  Foxes 2 - 1 right\rcycle 3000  Foxes 2 - 1 right\n"
            "game over at cycle 3000, final score Foxes 2 - 1 right\n");
}

}  // namespace
