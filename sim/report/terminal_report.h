// What the stand-in server tells a person who watches it at a terminal: the ports it listens
// on, each client as it connects, a progress line redrawn in place, and the end of the game.
// Written to standard error, and only when that is a terminal, so that files and pipes get
// nothing of it.
#pragma once

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sim/protocol/say_check.h"

// True when the report belongs on descriptor fd: fd is a terminal and quiet (--quiet) is
// false. Files, pipes and devices such as /dev/null are no terminal.
bool reportsToTerminal(int fd, bool quiet);

class TerminalReport {
 public:
  using Clock = std::chrono::steady_clock;

  // Writes to out, which must outlive the report. The progress line is redrawn at most once
  // per redrawInterval.
  TerminalReport(std::ostream& out, std::chrono::milliseconds redrawInterval);

  // "touchliner-sim: listening on 127.0.0.1, coach port C, trainer port T".
  void listening(int coachPort, int trainerPort);
  // A line of its own for a client that has connected, e.g. "coach of Foxes connected, left
  // side"; the progress line, when shown, is blanked first and redrawn by the next progress().
  void clientConnected(const std::string& description);
  // Redraws "cycle N" (followed by two blanks and score when score is not empty) in place,
  // when the line is not shown or redrawInterval has passed since it was drawn at now.
  void progress(int cycle, const std::string& score, Clock::time_point now);
  // Blanks the progress line, if shown, and leaves the cursor at its start, so that output of
  // another kind starts on a clean line; the next progress() redraws it.
  void clearLine();
  // Draws the progress line a last time and ends it, then writes "game over at cycle N" (or
  // "stopped at cycle N" when stopped), with ", final score SCORE" when score is not empty,
  // and, unless records is null, the summary line of each coach that sent anything (or "no
  // coach-language messages received").
  void finish(int cycle, const std::string& score, bool stopped,
              const std::vector<std::unique_ptr<SayRecord>>* records);

 private:
  // Draws the progress line over the one shown, whatever the interval.
  void draw(int cycle, const std::string& score, Clock::time_point now);

  std::ostream& out_;
  std::chrono::milliseconds redrawInterval_;
  bool shown_ = false;       // the progress line stands on the terminal
  size_t shownLength_ = 0;   // its length, blanked out by the next drawing
  Clock::time_point drawn_;  // when it was last drawn
};
