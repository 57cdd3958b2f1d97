// Text forms and evaluation of the conjunction of conditions.
#include "coach_language/cm_cond_and.h"

#include <utility>

#include "coach_language/print_helpers.h"

CM_CondAnd::CM_CondAnd(ConditionList subConditions) : CM_CondGroup(std::move(subConditions)) {}

std::ostream& CM_CondAnd::print(std::ostream& out) const {
  return printListForm(out, "and", getConditions());
}

void CM_CondAnd::printPretty(std::ostream& out, std::string lineHeader) const {
  printPrettyListForm(out, lineHeader, "and", getConditions(), " +");
}

CM_CondAnd::Kind CM_CondAnd::getType() const {
  return AND;
}

bool CM_CondAnd::evaluate() const {
  for (const auto& condition : getConditions()) {
    // Null conditions are skipped, and evaluation stops at the first false, so later conditions
    // are not evaluated; [true, null, false] gives false.
    if (condition != nullptr && !condition->evaluate()) return false;
  }
  // An empty list, or one holding only null entries, counts as true.
  return true;
}
