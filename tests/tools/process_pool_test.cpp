// The pool of child processes: results, standard error, crashes, time limits.
#include "tools/process_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The call runs five jobs, indices 0 to 4, and the callback must fire exactly once for each index.
// The jobs end in different ways: index 1 is killed by a signal, index 2 exits with status 3 after
// writing only to standard error, and the rest write about 100 KB to their descriptor.
TEST(ProcessPoolTest, EveryJobEndsOnceWithWhatItsChildLeft) {
  std::map<std::size_t, ChildOutcome> outcomes;
  int ticks = 0;
  int calls = 0;
  // Each job gets its index and the descriptor that carries its output. Its return value comes
  // back as the exit status, as index 2's status of 3 shows.
  auto job = [](std::size_t index, int fd) {
    const std::string text = "job " + std::to_string(index) + std::string(100000, 'x');
    switch (index) {
      case 1:
        ::raise(SIGKILL);  // a crash: ended by a signal
        // SIGKILL cannot be caught, so this return is never reached; it only gives the lambda its
        // int return type.
        return 0;
      case 2:
        std::fputs("warning from two\n", stderr);
        return 3;
      default:
        // More than a pipe holds: the parent must read while the child writes.
        for (std::size_t done = 0; done < text.size();) {
          const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
          // A failed or zero-length write ends the child with status 9, which then fails the
          // exit-status check of 0 below.
          if (n <= 0) return 9;
          done += static_cast<std::size_t>(n);
        }
        return 0;
    }
  };
  runInChildProcesses(
      5, 2, 60, job,
      [&](std::size_t index, ChildOutcome& outcome) {
        ++calls;
        outcomes[index] = outcome;
      },
      [&ticks] { ++ticks; }, 10);
  EXPECT_EQ(calls, 5);
  ASSERT_EQ(outcomes.size(), 5u);
  for (std::size_t i : {0u, 3u, 4u}) {
    EXPECT_TRUE(outcomes[i].exited) << i;
    EXPECT_EQ(outcomes[i].exitStatus, 0) << i;
    EXPECT_EQ(outcomes[i].output, "job " + std::to_string(i) + std::string(100000, 'x')) << i;
  }
  EXPECT_FALSE(outcomes[1].exited);
  EXPECT_EQ(outcomes[1].signal, SIGKILL);
  EXPECT_TRUE(outcomes[2].exited);
  EXPECT_EQ(outcomes[2].exitStatus, 3);
  EXPECT_EQ(outcomes[2].errors, "warning from two\n");
  // Text written to standard error lands in errors and not in output, so a job that writes nothing
  // to its descriptor has empty output.
  EXPECT_EQ(outcomes[2].output, "");
}

// A job that sleeps 30 s runs past the limit. It must be reported as timed out and killed with
// SIGKILL, not as a normal exit.
TEST(ProcessPoolTest, ChildPastTheLimitIsStopped) {
  ChildOutcome last;
  runInChildProcesses(
      1, 1, 1,
      [](std::size_t, int) {
        ::sleep(30);
        return 0;
      },
      [&last](std::size_t, ChildOutcome& outcome) { last = outcome; }, [] {}, 50);
  EXPECT_TRUE(last.timedOut);
  EXPECT_FALSE(last.exited);
  EXPECT_EQ(last.signal, SIGKILL);
}

}  // namespace
