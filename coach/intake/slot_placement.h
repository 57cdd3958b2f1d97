// Which slot and side each player of a view gets: the same for every reader of
// views (the coach's view parser, the game-log intake), so that a player lands
// in the same record whichever way his view came in.
#pragma once

#include <optional>
#include <string_view>

// What decides the slot and side of each player: the settings of the coach or
// trainer reading the view.
struct SlotPlacement {
  std::string_view teamName;  // the own team (the trainer's "-t" team)
  int ownSide = 0;            // 1 own team left, -1 right, 0 unset (trainer)
  bool trainerMode = false;
  // Trainer without a team name: the name of the team placed on the left, once
  // known (the first team the server listed in the game).
  std::optional<std::string_view> trainerLeftTeam;
};

// Places the players of one view. The own team (teamName) fills the left slots
// exactly when ownSide is 1, with side ownSide, the other team -ownSide (so 0
// for a trainer, whose ownSide is 0); a trainer without a team name puts the
// team named by trainerLeftTeam, else the first team placed, on the left with
// side 0 for everybody.
class SlotPlacer {
 public:
  // Borrows placement, which must outlive the placer.
  explicit SlotPlacer(const SlotPlacement& placement)
      : placement_(placement), leftTeam_(placement.trainerLeftTeam) {}

  // The slot (0 to 21, see slotOf) and side of number (1 to 11) of team name.
  // A trainer without a team name keeps name as the left team when it has none.
  void place(std::string_view name, int number, int& slot, int& side);

  // Trainer without a team name: the left team after the players placed so far.
  const std::optional<std::string_view>& leftTeam() const { return leftTeam_; }

 private:
  const SlotPlacement& placement_;
  std::optional<std::string_view> leftTeam_;
};
