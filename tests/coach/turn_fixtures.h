// Building blocks for the turn tests: the analysis tests' fixture extended by
// the turns' own records, and a stand-in for the server's socket that keeps
// what a turn sends.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "coach/advice_records.h"
#include "net/communication.h"
#include "tests/coach/analysis/analysis_fixtures.h"

namespace advice_test {

// AnalysisTest whose turn records (timers, gathered rules, lock) start from
// their initial values too.
class TurnTest : public AnalysisTest {
 protected:
  void SetUp() override {
    resetCoach();
    startGame();
  }
  void TearDown() override { resetCoach(); }
};

// Takes the place of the server's socket for the lifetime of the object: every
// datagram the coach sends is kept here, in order.
class SentMessages {
 public:
  SentMessages() {
    set_datagram_sender([this](std::string_view text) {
      if (refuse) return false;
      sent.emplace_back(text);
      return true;
    });
  }
  ~SentMessages() { set_datagram_sender(nullptr); }
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;

  // The oldest datagram not yet taken, or "" when there is none.
  std::string next() {
    if (sent.empty()) return "";
    std::string text = std::move(sent.front());
    sent.pop_front();
    return text;
  }

  bool refuse = false;  // every send fails, as when the socket refuses it

 private:
  std::deque<std::string> sent;
};

}  // namespace advice_test
