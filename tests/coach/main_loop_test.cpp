// The trainer's iteration: "(start)" once per half-time announcement, the end
// at extended time or time over with the statistics and status 0, also after
// an earlier write failed.
#include "coach/main_loop.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "net/communication.h"
#include "net/signals.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tests/coach/turn_fixtures.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// Each test starts and ends with a reset coach state in trainer mode. server collects what the
// coach sends; in these tests next() gives "" once nothing more was sent.
class TrainerIterationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetCoach();
    trainerMode = true;
  }
  void TearDown() override { resetCoach(); }
  advice_test::SentMessages server;
};

// The half-time flag triggers a single "(start)" and is cleared. The second iteration therefore
// sends nothing, and both return false, so the loop goes on.
TEST_F(TrainerIterationTest, HalfTimeStartsOnce) {
  verbose = true;
  halfTimeSeen = true;
  CaptureStdout();
  EXPECT_FALSE(runTrainerIteration());
  EXPECT_FALSE(runTrainerIteration());
  EXPECT_EQ(GetCapturedStdout(), "Halftime: starting again...\nSending: (start)\n");
  EXPECT_FALSE(halfTimeSeen);
  EXPECT_EQ(server.next(), "(start)");
  EXPECT_EQ(server.next(), "") << "only one (start)";
}

// Extended time ends the game: the iteration returns true, sets gameOver and clears its own flag.
TEST_F(TrainerIterationTest, ExtendedTimeEndsTheGame) {
  verbose = true;
  extendedTimeSeen = true;
  CaptureStdout();
  EXPECT_TRUE(runTrainerIteration());
  EXPECT_EQ(GetCapturedStdout(), "Extended: stoping game...\n");
  EXPECT_TRUE(gameOver);
  EXPECT_FALSE(extendedTimeSeen);
}

// Without flags nothing is sent and false is returned. gameOver alone is enough for true.
TEST_F(TrainerIterationTest, NoFlagsChangeNothing) {
  EXPECT_FALSE(runTrainerIteration());
  EXPECT_EQ(server.next(), "");
  gameOver = true;
  EXPECT_TRUE(runTrainerIteration());
}

// EXPECT_EXIT runs this in a child process. With gameOver set, the raised SIGIO leads the loop to
// print both teams' statistics lines (left with 2 goals) and exit with status 0. The anchored
// pattern allows no other output.
TEST_F(TrainerIterationTest, LoopEndsWithStatisticsAndStatusZero) {
  EXPECT_EXIT(
      {
        sigset_t mask = install_signal_handlers(dispatch_message);
        leftGoals = 2;
        gameOver = true;
        raise(SIGIO);
        run_main_loop(mask);
      },
      ::testing::ExitedWithCode(0), "^l,2,0,0,0\nr,0,0,0,0\nx,\n$");
}

// The badbit set on std::cerr beforehand must not stop the same statistics from appearing, nor
// change the exit status.
TEST_F(TrainerIterationTest, StatisticsFollowAnEarlierFailedWrite) {
  EXPECT_EXIT(
      {
        sigset_t mask = install_signal_handlers(dispatch_message);
        // As a write into a pipe whose reader had gone leaves the stream.
        std::cerr.setstate(std::ios::badbit);
        leftGoals = 1;
        gameOver = true;
        raise(SIGIO);
        run_main_loop(mask);
      },
      ::testing::ExitedWithCode(0), "^l,1,0,0,0\nr,0,0,0,0\nx,\n$");
}

}  // namespace
