// Running report and score over many matches in child processes.
#include "tools/batch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tools/analyse_options.h"
#include "tools/batch_match.h"
#include "tools/batch_names.h"
#include "tools/batch_pages.h"
#include "tools/batch_progress.h"
#include "tools/output_file.h"
#include "tools/process_pool.h"

namespace {

// Passed to runInChildProcesses as each child's time limit, and quoted by failureOf when a child
// is stopped for passing it.
constexpr int SECONDS_PER_MATCH = 600;  // a replay still running then is stopped
// Passed to runInChildProcesses together with the callback that redraws the progress line, so the
// elapsed time and the estimate change even while no match finishes.
constexpr int TICK_MS = 250;            // the progress line is redrawn at most this often

// Writes all of text to fd; false when it cannot.
bool writeAll(int fd, const std::string& text) {
  // Loops because write may take only part of the text; an interrupted write (EINTR) is retried,
  // and a write of zero bytes counts as failure so the loop cannot spin forever.
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The folder the pages go to, made when missing; false after "Cannot write DIR.".
bool makeFolder(const std::string& folder) {
  // When mkdir fails, an existing directory is still accepted; a path that exists as something
  // other than a directory fails the stat check and is reported.
  struct stat info;
  if (::mkdir(folder.c_str(), 0777) == 0 ||
      (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
    return true;
  }
  std::fprintf(stderr, "Cannot write %s.\n", folder.c_str());
  return false;
}

// Why a child that did not hand back a summary failed.
std::string failureOf(const ChildOutcome& outcome) {
  // Checked in this order so the most specific cause wins: not started, then timed out, then ended
  // by a signal, and only then the plain exit status; signal 9, for example, gives "the replay
  // ended by signal 9 (...)" with strsignal's name in the brackets.
  if (outcome.notStarted) return "could not start a process for it.";
  if (outcome.timedOut) {
    return "still running after " + std::to_string(SECONDS_PER_MATCH) + " s; stopped.";
  }
  if (outcome.signal != 0) {
    return std::string("the replay ended by signal ") + std::to_string(outcome.signal) + " (" +
           strsignal(outcome.signal) + ").";
  }
  return "the replay ended with status " + std::to_string(outcome.exitStatus) + " and no result.";
}

// The progress line on standard error, redrawn in place when it is a terminal.
class Progress {
 public:
  // Drawing is enabled only when standard error is a terminal; otherwise draw and clear do
  // nothing, and only messages reach standard error.
  Progress(const std::string& commandName, std::size_t matches)
      : command(commandName),
        total(matches),
        shown(::isatty(STDERR_FILENO) == 1),
        started(std::chrono::steady_clock::now()) {}

  void matchDone(bool ok) {
    ++done;
    if (!ok) ++failed;
  }
  // Starts with a carriage return to overwrite the line on screen and pads with spaces when the
  // new line is shorter, e.g. a 35-character line after a 40-character one gets 5 spaces; width
  // keeps the unpadded length for the next draw.
  void draw(bool finished = false) {
    if (!shown) return;
    const std::string line = progressLine(command, done, total, failed, seconds(), finished);
    std::string text = "\r" + line;
    if (line.size() < width) text += std::string(width - line.size(), ' ');
    width = line.size();
    if (finished) text += "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
  }
  // Clears the line before other text goes to standard error.
  void clear() {
    // Writes a carriage return, width spaces and another carriage return, leaving the cursor at
    // the start of a blank line; width becomes 0 so the next draw pads nothing.
    if (!shown || width == 0) return;
    std::string blank(width + 2, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    std::fputs(blank.c_str(), stderr);
    width = 0;
  }

 private:
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  std::string command;
  std::size_t total;
  bool shown;
  std::chrono::steady_clock::time_point started;
  std::size_t done = 0;
  std::size_t failed = 0;
  std::size_t width = 0;  // of the line on the terminal now
};

// Returns 1 when OutputFile could not open the path, else the status of finish().
int writeFile(const std::string& path, const std::string& text) {
  OutputFile out(path);
  if (out.file == nullptr) return 1;
  std::fwrite(text.data(), 1, text.size(), out.file);
  return out.finish();
}

// The score tables of the entries that are ok, each row after its log's name.
std::string scoreTables(const std::vector<BatchEntry>& entries) {
  std::string text;
  bool header = false;
  for (const BatchEntry& entry : entries) {
    if (!entry.ok) continue;
    std::istringstream table(entry.summary.scoreTable);
    std::string line;
    // The first line of each entry's table is its header, and only the first ok entry's header is
    // kept, prefixed with "log"; getline runs before the !header test, so later entries' headers
    // are read and dropped.
    if (std::getline(table, line) && !header) {
      text += "log " + line + "\n";
      header = true;
    }
    while (std::getline(table, line)) text += entry.file + " " + line + "\n";
  }
  // With no ok entry the output is just this fixed header line.
  if (!header) text = "log family team player rules samples inside share field_share distance\n";
  return text;
}

}  // namespace

int runBatch(const AnalyseOptions& options) {
  const std::vector<std::string>& files = options.matchFiles;
  const bool report = options.command == "report";
  // For report, trailing slashes are trimmed but never down to an empty name: "out//" becomes
  // "out" and "/" stays "/".
  std::string folder = options.output;
  while (report && folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (report && !makeFolder(folder)) return 1;
  // Page names are fixed in the parent before any child starts, so every child writes to a
  // distinct file named after its match.
  const std::vector<std::string> pages = batchPageNames(files);
  std::vector<BatchEntry> entries(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    entries[i].file = files[i];
    entries[i].page = pages[i];
  }

  // sysconf returns -1 when it cannot tell, so anything below 1 runs one child at a time.
  const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
  const int parallel = static_cast<int>(processors < 1 ? 1 : processors);
  Progress progress(options.command, files.size());
  // Shows "0 of N" before the first child ends.
  progress.draw();
  // Runs in the child: sends "ok\n" followed by the encoded summary, or "error " and the message,
  // through resultFd; the child's status is 0 only when the replay succeeded and the whole reply
  // was written.
  auto job = [&](std::size_t index, int resultFd) {
    MatchSummary summary;
    std::string error;
    const bool ok =
        replayBatchMatch(options, files[index], folder + "/" + pages[index], summary, error);
    const bool sent = writeAll(resultFd, ok ? "ok\n" + encodeSummary(summary) : "error " + error);
    return ok && sent ? 0 : 1;
  };
  // Runs in the parent as each child ends. A result counts only when the child exited with status
  // 0 and its output starts with "ok\n"; an exited child whose output starts with "error " gives
  // its own message; everything else, including a child that could not send its reply, is
  // described by failureOf.
  auto done = [&](std::size_t index, ChildOutcome& outcome) {
    BatchEntry& entry = entries[index];
    const std::string& out = outcome.output;
    if (outcome.exited && outcome.exitStatus == 0 && out.rfind("ok\n", 0) == 0) {
      entry.ok = decodeSummary(out.substr(3), entry.summary);
      if (!entry.ok) entry.error = "the replay's result came back damaged.";
    } else if (outcome.exited && out.rfind("error ", 0) == 0) {
      entry.error = out.substr(6);
    } else {
      entry.error = failureOf(outcome);
    }
    progress.matchDone(entry.ok);
    // The progress line is cleared before the child's captured standard error or a failure message
    // is printed, so that text does not land in the middle of it; the next tick draws it again.
    if (!outcome.errors.empty() || !entry.ok) progress.clear();
    std::fputs(outcome.errors.c_str(), stderr);
    if (!entry.ok) std::fprintf(stderr, "%s: %s\n", entry.file.c_str(), entry.error.c_str());
  };
  runInChildProcesses(
      files.size(), parallel, SECONDS_PER_MATCH, job, done, [&progress] { progress.draw(); },
      TICK_MS);
  // The final line gives the total time and ends with a line break.
  progress.draw(true);

  int status = 0;
  // Any failed match makes the exit status 1, even when every page is written.
  for (const BatchEntry& entry : entries) status = entry.ok ? status : 1;
  if (report) {
    // index.html lists failed matches too, so it is written whatever the replays gave;
    // opponent.html only with --opponent.
    if (writeFile(folder + "/index.html", renderIndexPage(entries, options.opponent)) != 0) {
      status = 1;
    }
    if (!options.opponent.empty() &&
        writeFile(folder + "/opponent.html", renderOpponentPage(entries, options.opponent)) != 0) {
      status = 1;
    }
  } else if (writeFile(options.output, scoreTables(entries)) != 0) {
    status = 1;
  }
  return status;
}
