// Text forms of the define message.
#include "coach_language/cm_define_message.h"

#include <utility>

#include "coach_language/print_helpers.h"

// The token list is taken by value and moved into CM_TokenListMessage, so callers pass it with
// std::move.
CM_DefineMessage::CM_DefineMessage(DefineTokenList tokenList)
    : CM_TokenListMessage(std::move(tokenList)) {}

std::ostream& CM_DefineMessage::print(std::ostream& out) const {
  // The keyword is lowercase here, unlike the capitalised title used by printPretty.
  return printListForm(out, "define", getTokens());
}

void CM_DefineMessage::printPretty(std::ostream& out, std::string lineHeader) const {
  // The tokens are marked " - ", as in the info and meta messages, so all token-list messages read
  // alike.
  printPrettyListForm(out, lineHeader, "Define", getTokens(), " - ");
}

CM_DefineMessage::Kind CM_DefineMessage::getType() const {
  return DEFINE;
}
