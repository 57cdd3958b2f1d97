// Text forms of the info message.
#include "coach_language/cm_info_message.h"

#include <utility>

#include "coach_language/print_helpers.h"

// The token list is moved into CM_TokenListMessage, so callers hand it over with std::move.
CM_InfoMessage::CM_InfoMessage(TokenList tokenList) : CM_TokenListMessage(std::move(tokenList)) {}

std::ostream& CM_InfoMessage::print(std::ostream& out) const {
  // Tokens are written in list order after the lowercase keyword "info".
  return printListForm(out, "info", getTokens());
}

void CM_InfoMessage::printPretty(std::ostream& out, std::string lineHeader) const {
  // "Info" is the capitalised title, and each token is marked with " - " under the caller's
  // header.
  printPrettyListForm(out, lineHeader, "Info", getTokens(), " - ");
}

CM_InfoMessage::Kind CM_InfoMessage::getType() const {
  return INFO;
}
