// Slots of the players of a view by team name and number.
#include "coach/intake/slot_placement.h"

#include "state/cycle_state.h"

void SlotPlacer::place(std::string_view name, int number, int& slot, int& side) {
  if (placement_.trainerMode && placement_.teamName.empty()) {
    if (!leftTeam_) leftTeam_ = name;
    slot = slotOf(name == *leftTeam_ ? 1 : -1, number);
    side = 0;
    return;
  }
  const bool ours = name == placement_.teamName;
  // The own team fills the left slots exactly when ownSide is 1.
  slot = slotOf((placement_.ownSide == 1) == ours ? 1 : -1, number);
  side = ours ? placement_.ownSide : -placement_.ownSide;
}
