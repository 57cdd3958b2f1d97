// Text forms of the mark action.
#include "coach_language/cm_act_mark.h"

// The set is copied; later changes to opponents do not reach the action.
CM_ActMark::CM_ActMark(const PlayerSet& opponents) : players(opponents) {}

std::ostream& CM_ActMark::print(std::ostream& out) const {
  // The set is written by PlayerSet's own stream operator between "(mark " and ")".
  return out << "(mark " << players << ")";
}

void CM_ActMark::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << "mark opponent " << players << std::endl;
}

CM_ActMark::Kind CM_ActMark::getType() const {
  return MARK;
}
