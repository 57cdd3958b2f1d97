// The pool of child processes: fork, pipes, poll, reap.
#include "tools/process_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One child in flight: the job it runs, its pid, the parent's read ends of its two pipes, its
// deadline and what it has produced so far.
struct Running {
  std::size_t index = 0;
  pid_t pid = -1;
  int resultFd = -1;  // read ends; -1 once at end of file
  int errorFd = -1;
  Clock::time_point deadline;
  ChildOutcome outcome;
};

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Reads what is there from fd into text; closes fd at end of file or on error.
void drain(int& fd, std::string& text) {
  // The descriptors are non-blocking, so the loop reads until EAGAIN. A read of 0 (end of file),
  // or any other error, closes fd, which is how the pool learns the stream is over.
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    closeFd(fd);
    return;
  }
}

// Starts job index in a child; false (outcome notStarted) when it cannot.
bool start(std::size_t index, const ChildJob& job, const std::vector<Running>& others,
           int secondsLimit, Running& run) {
  int result[2];
  int errors[2];
  if (::pipe(result) != 0) return false;
  if (::pipe(errors) != 0) {
    ::close(result[0]);
    ::close(result[1]);
    return false;
  }
  // Both streams are flushed before the fork so that text still buffered is not written once by
  // the parent and again by the child.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    for (int fd : {result[0], result[1], errors[0], errors[1]}) ::close(fd);
    return false;
  }
  if (pid == 0) {
    // The child inherits the read ends the parent holds for the children already running, and it
    // closes them.
    for (const Running& other : others) {
      if (other.resultFd >= 0) ::close(other.resultFd);
      if (other.errorFd >= 0) ::close(other.errorFd);
    }
    ::close(result[0]);
    ::close(errors[0]);
    ::dup2(errors[1], STDERR_FILENO);
    ::close(errors[1]);
    // The job writes its result to result[1]. stdio is flushed by hand because _exit skips the
    // flushing and the exit handlers of the parent's copied state.
    const int status = job(index, result[1]);
    std::fflush(stdout);
    std::fflush(stderr);
    ::close(result[1]);
    ::_exit(status);
  }
  ::close(result[1]);
  ::close(errors[1]);
  ::fcntl(result[0], F_SETFL, O_NONBLOCK);
  ::fcntl(errors[0], F_SETFL, O_NONBLOCK);
  // The parent closed its write ends above, so a read gets end of file once the child has closed
  // its own. The read ends are made non-blocking so that drain returns instead of waiting.
  run.index = index;
  run.pid = pid;
  run.resultFd = result[0];
  run.errorFd = errors[0];
  run.deadline = Clock::now() + std::chrono::seconds(secondsLimit);
  return true;
}

// Whether run's child has ended (and is reaped, its outcome filled in).
bool reaped(Running& run) {
  // With WNOHANG a result of 0 means the child is still running. Any other result, a failed
  // waitpid included, counts as ended; in that case the outcome is left as it is unless the pid
  // matched.
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(run.pid, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return false;
  if (got == run.pid) {
    if (WIFEXITED(status)) {
      run.outcome.exited = true;
      run.outcome.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      run.outcome.signal = WTERMSIG(status);
    }
  }
  return true;
}

}  // namespace

void runInChildProcesses(std::size_t count, int parallel, int secondsLimit, const ChildJob& job,
                         const ChildDone& done, const std::function<void()>& tick, int tickMs) {
  if (parallel < 1) parallel = 1;
  std::vector<Running> running;
  std::size_t next = 0;
  auto lastTick = Clock::now();
  while (next < count || !running.empty()) {
    // Slots are filled in index order. A job whose pipes or fork fail is reported at once with
    // notStarted and uses no slot, and the next job is tried.
    while (next < count && static_cast<int>(running.size()) < parallel) {
      Running run;
      if (start(next, job, running, secondsLimit, run)) {
        running.push_back(std::move(run));
      } else {
        ChildOutcome outcome;
        outcome.notStarted = true;
        done(next, outcome);
      }
      ++next;
    }
    std::vector<pollfd> fds;
    for (const Running& run : running) {
      if (run.resultFd >= 0) fds.push_back({run.resultFd, POLLIN, 0});
      if (run.errorFd >= 0) fds.push_back({run.errorFd, POLLIN, 0});
    }
    // Children whose pipes are closed are looked at again after a short wait.
    const int wait = fds.size() < 2 * running.size() ? 5 : tickMs;
    ::poll(fds.data(), fds.size(), wait);  // EINTR or not: everything is looked at below
    const auto now = Clock::now();
    for (std::size_t i = 0; i < running.size();) {
      Running& run = running[i];
      if (run.resultFd >= 0) drain(run.resultFd, run.outcome.output);
      if (run.errorFd >= 0) drain(run.errorFd, run.outcome.errors);
      // The timedOut flag makes sure the kill is sent only once. Closing both pipes drops any
      // later output and lets the reap below happen.
      if (now >= run.deadline && !run.outcome.timedOut) {
        ::kill(run.pid, SIGKILL);
        run.outcome.timedOut = true;
        closeFd(run.resultFd);
        closeFd(run.errorFd);
      }
      const bool piped = run.resultFd >= 0 || run.errorFd >= 0;
      // A child is reaped only after both of its pipes are closed. On removal, i is not advanced,
      // because the next child has moved into slot i.
      if (!piped && reaped(run)) {
        ChildOutcome outcome = std::move(run.outcome);
        const std::size_t index = run.index;
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        done(index, outcome);
      } else {
        ++i;
      }
    }
    // tick goes by elapsed time, not by passes of the loop, since poll may return early.
    if (now - lastTick >= std::chrono::milliseconds(tickMs)) {
      lastTick = now;
      tick();
    }
  }
}
