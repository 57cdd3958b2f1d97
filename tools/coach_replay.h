// Running the coach's own two turns over a match as the running coach would
// have run them: the match's messages go one by one into the intake, and after
// each the advice turn and the offside-line turn get their chance, at a given
// advice interval. What the turns send is captured instead of going to a socket.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One coach-language message the turns sent.
struct SentAdvice {
  int cycle = 0;           // currentTime when it was sent
  std::size_t states = 0;  // states in the history when it was sent (the later ones follow it)
  std::string text;        // the message's protocol form, without "(say " and ")"
};

// Hands the next message of the match to the intake (dispatch); false when the
// match has no message left.
using ReplayStep = std::function<bool()>;

// Replays a whole match through step into the process-wide history, running
// runAdviceTurn() and runOffsideLineTurn() after every message. The advice
// interval of every server parameter record is set to adviceInterval, and when a
// view arrives before any server parameters a record with that interval stands
// in for them, as a server would have sent it. ownSide and teamName must be set
// first; the turns' records start from their values at start-up. What the turns
// write to standard output ("bla: ..." lines) and through std::cerr (their
// warnings) is dropped; the intake's warnings still go to standard error.
// Returns the sent messages in order.
std::vector<SentAdvice> replayWithCoachTurns(const ReplayStep& step, int adviceInterval);

// A step over messages in order that leaves out the init replies ("(init ..."),
// which belong to the handshake and never reach the dispatcher.
ReplayStep messageSteps(const std::vector<std::string>& messages);
