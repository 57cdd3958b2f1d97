// The step from a global view's text to the history: the view parsed into
// values, its problems reported, the state appended and the trainer statistics
// counted.
#include "coach/intake/see_global.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "coach/intake/global_view_parser.h"
#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/history.h"

namespace {

// Writes the line of one skipped object to standard error.
void report(const ViewProblem& problem) {
  if (problem.kind == ViewProblem::DAMAGED_OBJECT) {
    std::cerr << "Warning, skipped a damaged object in the global view." << '\n';
  } else {
    // An unknown kind is skipped like a damaged object: one datagram must not
    // cost the history gathered so far.
    std::cerr << "There was something wrong in the see_global-msg:" << problem.kindText
              << std::endl;
  }
}

}  // namespace

void parse_see_global(std::string_view text) {
  // A new game (or a reset history) learns the trainer's left team afresh.
  if (stateHistory().empty()) intakeRecords.trainerLeftTeam.reset();
  SlotPlacement placement{teamName, ownSide, trainerMode, std::nullopt};
  if (intakeRecords.trainerLeftTeam) placement.trainerLeftTeam = *intakeRecords.trainerLeftTeam;

  std::optional<ParsedView> parsed = parseGlobalView(text, placement);
  if (!parsed) {
    std::cerr << "parse_see_global needs a (see_global ...) or (see ...) message and not" << '\n'
              << "  " << text << std::endl;
    return;
  }
  for (const ViewProblem& problem : parsed->problems) report(problem);
  if (parsed->timeRead) currentTime = parsed->view.time;
  if (!intakeRecords.trainerLeftTeam && parsed->trainerLeftTeam) {
    intakeRecords.trainerLeftTeam = std::string(*parsed->trainerLeftTeam);
  }

  appendViewState(parsed->view);
}

void appendViewState(GlobalView& view) {
  if (trainerMode) view.players[0].isGoalie = true;
  appendState(view.players, view.ball, static_cast<int16_t>(currentTime), currentPlayMode);
  if (trainerMode) intakeRecords.trainerStatistics.count(view.ball, *stateHistory().back());
}
