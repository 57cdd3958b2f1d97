// Text forms of the meta message.
#include "coach_language/cm_meta_message.h"

#include <utility>

#include "coach_language/print_helpers.h"

// The meta tokens are moved into CM_TokenListMessage, so the caller's list is handed over.
CM_MetaMessage::CM_MetaMessage(MetaTokenList tokenList)
    : CM_TokenListMessage(std::move(tokenList)) {}

std::ostream& CM_MetaMessage::print(std::ostream& out) const {
  // Tokens are written in list order after the lowercase keyword "meta".
  return printListForm(out, "meta", getTokens());
}

void CM_MetaMessage::printPretty(std::ostream& out, std::string lineHeader) const {
  // "Meta" is the capitalised title, and the tokens are marked " - " like the other token-list
  // messages.
  printPrettyListForm(out, lineHeader, "Meta", getTokens(), " - ");
}

CM_MetaMessage::Kind CM_MetaMessage::getType() const {
  return META;
}
