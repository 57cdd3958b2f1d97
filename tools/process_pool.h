// Runs jobs each in a forked child process of its own, a given number at a
// time: a child starts with the parent's memory as it was at the fork (so the
// coach's process-wide records are fresh in every child when the parent never
// touched them), hands its result back through a pipe and ends. The parent
// collects what each child wrote to the pipe and to standard error, reaps
// every child, and stops (SIGKILL, by its pid) a child that runs too long.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// How one job's child ended.
struct ChildOutcome {
  bool exited = false;      // ended by itself; exitStatus holds its status
  int exitStatus = -1;      // when exited
  int signal = 0;           // the signal that ended it (a crash, or a kill by someone)
  bool timedOut = false;    // stopped by the pool after the time limit
  bool notStarted = false;  // fork or pipe failed; nothing ran
  std::string output;       // everything written to the result descriptor
  std::string errors;       // everything written to standard error
};

// Work of the child for job index: writes its result to resultFd and returns
// the child's exit status. Runs in the child; standard error goes to the
// parent, standard output is the parent's.
using ChildJob = std::function<int(std::size_t index, int resultFd)>;

// Called in the parent for each job once its child has ended, in the order the
// children end.
using ChildDone = std::function<void(std::size_t index, ChildOutcome& outcome)>;

// Runs jobs 0 to count - 1, starting them in index order, at most parallel at
// a time (at least 1); calls tick about every tickMs while waiting and done for
// each job. A child still running secondsLimit after its start is killed and
// reported timedOut. Returns when every child has been reaped.
void runInChildProcesses(std::size_t count, int parallel, int secondsLimit, const ChildJob& job,
                         const ChildDone& done, const std::function<void()>& tick, int tickMs);
