// The intake of the server's global views: each "(see_global ...)" or
// "(see ...)" message becomes one cycle state of the history, and the
// trainer's end-of-game statistics are counted.
#pragma once

#include <string_view>

struct GlobalView;

// Reads one view (parseGlobalView, placing the players by the settings), writes
// a line to standard error for each object it skipped, sets currentTime (kept
// when the cycle cannot be read), appends the state and, in trainer mode, makes
// the left number 1 the goalie and counts the statistics. A text that is no
// view is reported and changes nothing. Never ends the process.
void parse_see_global(std::string_view text);

// The step after a view has been read, whoever read it: in trainer mode makes
// the left number 1 the goalie; appends the state of view at currentTime with
// the current play mode; in trainer mode counts the statistics. view's own time
// is not looked at: the caller sets currentTime.
void appendViewState(GlobalView& view);
