// Text forms of the position action.
#include "coach_language/cm_act_position.h"

#include <utility>

#include "coach_language/print_helpers.h"

CM_ActPosition::CM_ActPosition(std::unique_ptr<Region> area) : CM_ActRegion(std::move(area)) {}

std::ostream& CM_ActPosition::print(std::ostream& out) const {
  // Same shape as the offside-line action; only the prefix "(pos " differs, and the region may be
  // null.
  return printHeldForm(out, "(pos ", getRegion());
}

void CM_ActPosition::printPretty(std::ostream& out, std::string lineHeader) const {
  // Only the label differs from the offside-line action's readable form.
  printPrettyHeldForm(out, lineHeader, "position self at: ", getRegion());
}

CM_ActPosition::Kind CM_ActPosition::getType() const {
  return POSITION;
}
