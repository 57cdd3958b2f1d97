// Parser of the game log's show line, the positions of one cycle:
// "(show T ((b) X Y VX VY) ((SIDE UNUM) TYPE FLAGS X Y VX VY BODY NECK [POINTX POINTY] GROUPS...)
// ...)".
#pragma once

#include <string_view>

#include "gamelog/game_log_record.h"

// Parses line (a whole show line, "(show" included, no line end) into view:
// every player in the order of the line, whatever his flags. After a player's
// neck angle every atom and parenthesised group
// up to the player's closing parenthesis is skipped (point-to pair, view
// quality, stamina, command counts and whatever newer versions add), and so is
// every group of the show line that is neither the ball nor a player. False
// when the line is damaged: no ball or two, a number that does not read or is
// not finite, a uniform number outside 1 to 11, a player given twice, fewer
// than six numbers after the flags, an unbalanced parenthesis or quote, or
// anything but blanks after the closing parenthesis. view is then partly
// written. A group "((X ...) ...)" with X other than b, l or r is no ball or
// player and is skipped.
bool parseShowLine(std::string_view line, GameLogView& view);
