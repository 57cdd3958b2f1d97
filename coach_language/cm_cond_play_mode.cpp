// Text forms of the play-mode condition.
#include "coach_language/cm_cond_play_mode.h"

#include "coach_language/wire_format.h"

// The mode is stored unchecked; the caller must keep it within the indices that playModeName can
// name.
CM_CondPlayMode::CM_CondPlayMode(int mode) : playMode(mode) {}

std::ostream& CM_CondPlayMode::print(std::ostream& out) const {
  // Both print forms take the name from playModeName, so the protocol form and the readable form
  // always show the same name.
  return out << "(playm " << playModeName(playMode) << ")";
}

void CM_CondPlayMode::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << "is play mode '" << playModeName(playMode) << "'" << std::endl;
}

CM_CondPlayMode::Kind CM_CondPlayMode::getType() const {
  return PLAY_MODE;
}

bool CM_CondPlayMode::evaluate() const {
  return true;
}
