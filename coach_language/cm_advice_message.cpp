// Text forms of the advice message.
#include "coach_language/cm_advice_message.h"

#include <utility>

#include "coach_language/print_helpers.h"

CM_AdviceMessage::CM_AdviceMessage(TokenList tokenList)
    : CM_TokenListMessage(std::move(tokenList)) {}

std::ostream& CM_AdviceMessage::print(std::ostream& out) const {
  // The keyword is passed without a parenthesis; printListForm writes the brackets and the tokens
  // after it.
  return printListForm(out, "advice", getTokens());
}

void CM_AdviceMessage::printPretty(std::ostream& out, std::string lineHeader) const {
  // " - " is the marker under which each token's readable form appears.
  printPrettyListForm(out, lineHeader, "Advice", getTokens(), " - ");
}

CM_AdviceMessage::Kind CM_AdviceMessage::getType() const {
  return ADVICE;
}
