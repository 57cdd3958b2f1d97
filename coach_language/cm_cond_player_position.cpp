// Text forms and region accessors of the player-position condition.
#include "coach_language/cm_cond_player_position.h"

#include <utility>

#include "coach_language/print_helpers.h"
#include "coach_language/wire_format.h"

// The player set is copied into CM_TeamPlayers and the region is moved in, so a null area is
// accepted and left to the print helpers.
CM_CondPlayerPosition::CM_CondPlayerPosition(bool ownTeam, const PlayerSet& playerSet, int minCount,
                                             int maxCount, std::unique_ptr<Region> area)
    : CM_TeamPlayers(ownTeam, playerSet),
      minMatch(minCount),
      maxMatch(maxCount),
      region(std::move(area)) {}

std::ostream& CM_CondPlayerPosition::print(std::ostream& out) const {
  out << "(ppos"
      << " " << sideKeyword(isOurSide()) << " " << getPlayers() << " " << minMatch << " "
      << maxMatch << " ";
  // printHeld gets the raw pointer, so the condition keeps ownership and the helper deals with a
  // missing region.
  printHeld(out, region.get());
  return out << ")";
}

void CM_CondPlayerPosition::printPretty(std::ostream& out, std::string lineHeader) const {
  // For example, min 1, max 3 and own players 2 and 4 give "are 1-3 our team {2 4} in:".
  out << lineHeader << "are " << minMatch << "-" << maxMatch << " " << sideTitle(isOurSide()) << " "
      << getPlayers() << " "
      << "in:" << std::endl;
  // The region is indented one blank deeper than this condition's own line.
  printPrettyHeld(out, region.get(), lineHeader + " ");
}

CM_CondPlayerPosition::Kind CM_CondPlayerPosition::getType() const {
  return PLAYER_POSITION;
}

bool CM_CondPlayerPosition::evaluate() const {
  return true;
}

void CM_CondPlayerPosition::setRegion(std::unique_ptr<Region> newRegion) {
  region = std::move(newRegion);
}

std::unique_ptr<Region> CM_CondPlayerPosition::releaseRegion() {
  // Moving out of the member leaves it null, which getRegion then reports and both print forms
  // treat as a missing region.
  return std::move(region);
}
