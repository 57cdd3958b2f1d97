// Parsers of the game log's short records: the playmode, team and msg lines.
// Each takes a whole line (opening parenthesis and kind word included, no line
// end) and returns false when it is damaged: a field missing or not a number,
// an unterminated quote, or anything but blanks after the closing parenthesis.
#pragma once

#include <string>
#include <string_view>

// "(playmode T MODE)".
struct PlaymodeLine {
  int time = 0;
  std::string_view mode;  // points into the line
};
bool parsePlaymodeLine(std::string_view line, PlaymodeLine& out);

// "(team T LEFT RIGHT LEFT_SCORE RIGHT_SCORE [more numbers])"; the numbers after
// the two scores (penalty counts) are read over.
struct TeamLine {
  int time = 0;
  std::string_view left;   // points into the line
  std::string_view right;  // points into the line
  int leftScore = 0;
  int rightScore = 0;
};
bool parseTeamLine(std::string_view line, TeamLine& out);

// "(msg T BOARD "TEXT")"; text gets TEXT with each backslash escape replaced by
// the character it escapes (\" gives ", \\ gives \).
struct MsgLine {
  int time = 0;
  int board = 0;
};
bool parseMsgLine(std::string_view line, MsgLine& out, std::string& text);
