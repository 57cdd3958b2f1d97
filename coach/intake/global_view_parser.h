// The text of one global view turned into values: a pure function of the text
// and of how players are placed into slots, which touches no process-wide
// record and writes nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "coach/intake/slot_placement.h"
#include "state/global_view.h"

// An object of a view that was skipped; the view's other objects are read.
struct ViewProblem {
  enum Kind {
    DAMAGED_OBJECT,  // a blank, quote, parenthesis or number missing, a uniform
                     // number outside 1 to 11, or the text ending inside it
    UNKNOWN_KIND,    // a kind letter other than b, p and g
  };
  Kind kind = DAMAGED_OBJECT;
  // UNKNOWN_KIND: the kind letter and the two characters after it (fewer where
  // the text ends); points into the parsed text.
  std::string_view kindText;
};

// One view read from its text.
struct ParsedView {
  // time stays 0 when the cycle number cannot be read (timeRead false).
  GlobalView view;
  bool timeRead = false;
  // Trainer without a team name: the left team's name after this view, the one
  // placement gave or, when it gave none, the team of the first player placed;
  // points into the text or into what placement points to.
  std::optional<std::string_view> trainerLeftTeam;
  // The objects skipped, in the order of the text.
  std::vector<ViewProblem> problems;
};

// Reads a "(see_global T ...)" or "(see T ...)" text (the long form reads the
// cycle right after "(see ", and a team name up to its blank). Every view
// starts from a fresh ball and fresh player records. Each player goes to the
// slot of his team and number: the own team (teamName) fills the left slots
// exactly when ownSide is 1, with side ownSide, the other team -ownSide (so 0
// for a trainer, whose ownSide is 0); a trainer without a team name puts the
// team named by trainerLeftTeam, else the first team listed, on the left with
// side 0 for everybody. A number that cannot be read keeps the value the same
// record had earlier in the view, else 0, and is no problem. Every scan stays
// within the text and the object being read. Empty when the text begins with
// neither form's word. The result's texts point into text and into what
// placement points to, and are valid as long as those are.
std::optional<ParsedView> parseGlobalView(std::string_view text, const SlotPlacement& placement);
