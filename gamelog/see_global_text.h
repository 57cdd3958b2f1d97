// The messages a version-7 coach would have received for the records of a
// game log: the global view of a show line and the referee's announcement.
#pragma once

#include <string>
#include <string_view>

#include "gamelog/game_log_record.h"

// Appends to out "(see_global T ((g l) -52.5 0) ((g r) 52.5 0) ((b) X Y VX VY)
// PLAYERS)" with "((p "NAME" UNUM[ goalie]) X Y VX VY BODY NECK)" for each
// player on the field (flags with bit 0x1) in the order of the show line, NAME
// leftName or rightName by the player's side, every number's text as the log
// writes it. view's texts must still be valid (see GameLogView).
void appendSeeGlobalText(const GameLogView& view, std::string_view leftName,
                         std::string_view rightName, std::string& out);

// "(hear T referee TEXT)" for a referee record, TEXT its announced text: what a
// coach hears.
std::string refereeHearText(const GameLogRecord& record);
