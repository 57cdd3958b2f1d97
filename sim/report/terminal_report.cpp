// Report of the stand-in server on a terminal.
#include "sim/report/terminal_report.h"

#include <unistd.h>

#include "sim/report/advice_summary.h"

bool reportsToTerminal(int fd, bool quiet) {
  // isatty returns 1 only for a terminal.
  return !quiet && isatty(fd) == 1;
}

TerminalReport::TerminalReport(std::ostream& out, std::chrono::milliseconds redrawInterval)
    : out_(out), redrawInterval_(redrawInterval) {}

void TerminalReport::listening(int coachPort, int trainerPort) {
  clearLine();
  out_ << "touchliner-sim: listening on 127.0.0.1, coach port " << coachPort << ", trainer port "
       << trainerPort << std::endl;
}

void TerminalReport::clientConnected(const std::string& description) {
  clearLine();
  out_ << description << std::endl;
}

void TerminalReport::progress(int cycle, const std::string& score, Clock::time_point now) {
  // The first call always draws, since nothing is shown yet.
  if (shown_ && now - drawn_ < redrawInterval_) return;
  draw(cycle, score, now);
}

void TerminalReport::draw(int cycle, const std::string& score, Clock::time_point now) {
  std::string line = "cycle " + std::to_string(cycle);
  if (!score.empty()) line += "  " + score;
  // Blanks cover whatever of a longer line drawn before would still show.
  size_t length = line.size();
  // Example: after "cycle 100  2 - 1" (16 characters), "cycle 101" (9) gets 7 blanks. The unpadded
  // length is kept, since trailing blanks need no covering later.
  if (shown_ && shownLength_ > length) line.append(shownLength_ - length, ' ');
  out_ << '\r' << line << std::flush;
  shown_ = true;
  shownLength_ = length;
  drawn_ = now;
}

void TerminalReport::clearLine() {
  if (!shown_) return;
  // Ending on '\r' lets the next output start at column 0.
  out_ << '\r' << std::string(shownLength_, ' ') << '\r' << std::flush;
  shown_ = false;
  shownLength_ = 0;
}

void TerminalReport::finish(int cycle, const std::string& score, bool stopped,
                            const std::vector<std::unique_ptr<SayRecord>>* records) {
  // The last state is drawn whatever the interval.
  draw(cycle, score, Clock::now());
  out_ << '\n' << (stopped ? "stopped" : "game over") << " at cycle " << cycle;
  if (!score.empty()) out_ << ", final score " << score;
  out_ << '\n';
  if (records != nullptr) printCoachSummaries(out_, *records, nullptr);
  out_ << std::flush;
  // The line is now ended by a newline, so a later clearLine() must not blank it.
  shown_ = false;
  shownLength_ = 0;
}
