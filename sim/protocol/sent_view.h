// A global view as the server sends it, read back into its parts with the text of every number,
// so that what was sent can be logged with the same texts.
#pragma once

#include <array>
#include <string_view>
#include <vector>

// A player of a global view: "((p "TEAM" UNUM[ goalie]) X Y VX VY BODY NECK)".
struct SentPlayer {
  std::string_view team;  // the name between the quotes
  int unum = 0;
  std::string_view unumText;
  bool goalie = false;
  std::array<std::string_view, 6> text;  // x, y, vx, vy, body, neck
};

// "(see_global T ((g l) -52.5 0) ((g r) 52.5 0) ((b) X Y VX VY) PLAYERS)". The texts point
// into the text read.
struct SentView {
  int time = 0;
  std::string_view timeText;
  std::array<std::string_view, 4> ballText;  // x, y, vx, vy
  std::vector<SentPlayer> players;           // in the order of the view
};

// Reads text, a whole global view, into view. Objects other than the ball and players (the
// goals, anything else in parentheses) are passed over. False when text is no global view or
// is damaged: a time that is no whole number, no ball or two, a number that does not read as a
// finite decimal (a leading '+' allowed), a uniform number outside 1 to 11, a player without
// his six numbers, an unbalanced parenthesis or quote, or anything but blanks after the closing
// parenthesis.
bool readSentView(std::string_view text, SentView& view);
