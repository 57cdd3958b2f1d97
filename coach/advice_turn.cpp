// The coach's two turns: the advice turn sends what the opponent does (where
// each opponent stands, where they stand at set plays) as an info message; the
// offside-line turn sends the offside line, marking and positioning as advice.
#include "coach/advice_turn.h"

#include <cstdint>
#include <iostream>
#include <utility>

#include "coach/advice_records.h"
#include "coach/analysis/occupancy.h"
#include "coach/analysis/offside_line.h"
#include "coach/analysis/set_plays.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "coach/message_fitting.h"
#include "coach_language/cm_advice_message.h"
#include "coach_language/cm_info_message.h"
#include "coach_language/cm_tok_rule.h"
#include "net/communication.h"
#include "settings/settings.h"
#include "state/history.h"

namespace {

const char* const HASH_ROW = "#########################";

// Whether more than adviceInterval cycles have passed since last. Never while
// the interval is below 1: every wake-up would be due, and every rule would
// carry a time to live the server refuses. The difference is taken in 64 bits:
// the cycle numbers come from the server and may lie at opposite ends of the
// int range.
bool turnIsDue(int last) {
  if (!serverParams || serverParams->adviceInterval < 1) return false;
  return std::int64_t{currentTime} - last > serverParams->adviceInterval;
}

}  // namespace

void runAdviceTurn() {
  if (!turnIsDue(lastAdviceTime)) return;
  lastAdviceTime = currentTime;
  adviceTokens.clear();

  std::unique_ptr<CM_TokRule> cops = buildCopsRule(adviceToggle);
  adviceToggle = !adviceToggle;
  if (cops) adviceTokens.push_back(std::move(cops));

  std::vector<std::unique_ptr<CM_TokRule>> setPlays = learnSetPlays();
  std::cout << "bla: setplaytokens->size(): " << setPlays.size() << std::endl;
  for (std::unique_ptr<CM_TokRule>& rule : setPlays) {
    rule->printPretty(std::cout, "bla: setplay: ");
    adviceTokens.push_back(std::move(rule));
  }
  if (adviceTokens.empty()) return;

  CM_InfoMessage message;
  message.setTokens(fitTokens(std::move(adviceTokens), message));
  adviceTokens.clear();
  if (message.getTokens().empty()) return;
  if (verbose) {
    std::cout << HASH_ROW << std::endl;
    message.print(std::cout);
    std::cout << HASH_ROW << std::endl;
  }
  send_cm_message(message);
}

void runOffsideLineTurn() {
  if (!turnIsDue(lastOffsideLineTime)) return;
  markOlinePositioning(lastOffsideLineTime);
}

void markOlinePositioning(int& lastRunTime) {
  if (olineLock || stateHistory().size() < 2) return;
  olineLock = true;
  if (verbose) std::cout << "Starting to do markOlinePositioning" << std::endl;

  TokenList tokens = buildOffsideLineAdvice();
  CM_AdviceMessage message;
  message.setTokens(fitTokens(std::move(tokens), message));
  if (!message.getTokens().empty()) {
    send_cm_message(message);
  } else if (verbose) {
    std::cout << "There were no tokens. Nothing sent." << std::endl;
  }

  if (verbose) std::cout << "Unlocking markOlinePos()" << std::endl;
  olineLock = false;
  lastRunTime = currentTime;
}
