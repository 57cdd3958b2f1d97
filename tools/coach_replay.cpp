// The coach's turns over a replayed match, with their messages captured.
#include "tools/coach_replay.h"

#include <iostream>
#include <memory>
#include <streambuf>
#include <string_view>

#include "coach/advice_records.h"
#include "coach/advice_turn.h"
#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "net/communication.h"
#include "state/history.h"

namespace {

// A stream buffer that drops everything written to it.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Sends standard output to nowhere and the datagrams into sent while it lives.
class TurnCapture {
 public:
  explicit TurnCapture(std::vector<SentAdvice>& into) : previous(std::cout.rdbuf(&nowhere)) {
    set_datagram_sender([&into](std::string_view text) {
      constexpr std::string_view opening = "(say ";
      if (text.substr(0, opening.size()) == opening && !text.empty() && text.back() == ')') {
        text = text.substr(opening.size(), text.size() - opening.size() - 1);
      }
      into.push_back(SentAdvice{currentTime, stateHistory().size(), std::string(text)});
      return true;
    });
  }
  ~TurnCapture() {
    set_datagram_sender(nullptr);
    std::cout.rdbuf(previous);
  }
  TurnCapture(const TurnCapture&) = delete;
  TurnCapture& operator=(const TurnCapture&) = delete;

 private:
  NullBuffer nowhere;
  std::streambuf* previous;
};

}  // namespace

std::vector<SentAdvice> replayWithCoachTurns(const ReplayStep& step, int adviceInterval) {
  NullBuffer nowhere;
  std::vector<SentAdvice> sent;
  TurnCapture capture(sent);
  resetAdviceRecords();
  while (step()) {
    if (serverParams) {
      serverParams->adviceInterval = adviceInterval;
    } else if (!stateHistory().empty()) {
      serverParams = std::make_unique<Serverparam>();
      serverParams->adviceInterval = adviceInterval;
    }
    // The turns' warnings (rules left out, regions of players never seen) are
    // the running coach's business, not the report's.
    std::streambuf* errors = std::cerr.rdbuf(&nowhere);
    runAdviceTurn();
    runOffsideLineTurn();
    std::cerr.rdbuf(errors);
  }
  return sent;
}

ReplayStep messageSteps(const std::vector<std::string>& messages) {
  auto next = std::make_shared<std::size_t>(0);
  return [&messages, next]() {
    while (*next < messages.size() && messages[*next].rfind("(init", 0) == 0) ++*next;
    if (*next >= messages.size()) return false;
    dispatch(messages[(*next)++]);
    return true;
  };
}
