// Parser of the server's global views: turns each "(see_global ...)" or
// "(see ...)" message into one cycle state of the history, and counts the
// trainer's end-of-game statistics.
#pragma once

// Parses one view (modified in place), sets currentTime, appends the state and,
// in trainer mode, counts the statistics. A damaged object is skipped with a
// warning, an object of unknown kind with a line naming its kind; the rest of
// the view is used. A text that is no view is reported and changes nothing.
// Never ends the process.
void parse_see_global(char* text);
