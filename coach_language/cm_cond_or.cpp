// Text forms and evaluation of the disjunction of conditions.
#include "coach_language/cm_cond_or.h"

#include <utility>

#include "coach_language/print_helpers.h"

// The list is taken by value and moved into CM_CondGroup, so callers hand it over with std::move.
CM_CondOr::CM_CondOr(ConditionList subConditions) : CM_CondGroup(std::move(subConditions)) {}

std::ostream& CM_CondOr::print(std::ostream& out) const {
  return printListForm(out, "or", getConditions());
}

void CM_CondOr::printPretty(std::ostream& out, std::string lineHeader) const {
  // Sub-conditions use the same " +" marker as CM_CondAnd, so the depth of nested groups shows as
  // repeated markers.
  printPrettyListForm(out, lineHeader, "or", getConditions(), " +");
}

CM_CondOr::Kind CM_CondOr::getType() const {
  return OR;
}

bool CM_CondOr::evaluate() const {
  for (const auto& condition : getConditions()) {
    // Null entries are skipped, not dereferenced. For example, [nullptr, false, true] gives true
    // at the third entry, and entries after the first true one are never evaluated.
    if (condition != nullptr && condition->evaluate()) return true;
  }
  return false;
}
