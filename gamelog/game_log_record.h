// What a game log reader yields, one record at a time: a referee message, the
// team line, a view (show line) or a free-text message.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Player flag bits of the show line.
constexpr unsigned SHOW_FLAG_ON_FIELD = 0x1;
constexpr unsigned SHOW_FLAG_GOALIE = 0x8;

// The ball of a show line; numbers converted with std::from_chars from the
// log's text.
struct GameLogBall {
  double x = 0;
  double y = 0;
  double vx = 0;  // metres per cycle
  double vy = 0;
};

// One player of a show line, values converted as the ball's. The texts point
// into the reader's line buffer (see GameLogView).
struct GameLogPlayer {
  int side = 0;        // 1 left (l), -1 right (r)
  int unum = 0;        // uniform number, 1 to 11
  unsigned flags = 0;  // the FLAGS bit set
  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
  double body = 0;                       // degrees
  double neck = 0;                       // degrees, relative to the body
  std::string_view unumText;             // the uniform number as written
  std::string_view typeText;             // the player type as written
  std::array<std::string_view, 6> text;  // x, y, vx, vy, body, neck as written

  // In the game: the view a coach gets lists the player.
  bool onField() const { return (flags & SHOW_FLAG_ON_FIELD) != 0; }
  bool goalie() const { return (flags & SHOW_FLAG_GOALIE) != 0; }
};

// A show line: the values of the ball and of every player, and the text of
// every number as the log writes it, for rebuilding the global view a coach
// would have received (GameLogReader::seeGlobalText()).
//
// These are the log's own values, in the order of the show line. The coach's
// tools convert them into their cycle-state records (a player slot per side
// and uniform number, the players not on the field left out); the values are
// those the coach's own view parser gives for the same texts, bit for bit.
struct GameLogView {
  int time = 0;
  GameLogBall ball;
  // The players in the order of the show line, each side and number at most
  // once, whatever their flags (players not in the game have flags 0).
  std::array<GameLogPlayer, 22> players;
  int playerCount = 0;

  // The texts below and the players' texts point into the reader's line
  // buffer: valid only until the reader's next call of next().
  std::string_view timeText;
  std::array<std::string_view, 4> ballText;  // x, y, vx, vy
};

enum class GameLogRecordKind {
  Referee,  // a playmode line
  Teams,    // a team line
  View,     // a show line
  Message,  // a msg line
};

// One record. Only the fields of its kind are set by the reader; the others
// keep whatever they held before.
struct GameLogRecord {
  GameLogRecordKind kind = GameLogRecordKind::View;
  int time = 0;

  // Referee: the play mode as the log names it ("play_on", "goal_r"), and as the
  // referee announces it to a coach in "(hear T referee TEXT)": the same name,
  // but a goal with the scoring side's score after it appended ("goal_r_1").
  std::string modeName;
  std::string announced;

  // Teams: the names and scores of the team line; scoreChanged when the score
  // differs from the one the reader knew before (0:0 at the start).
  std::string leftTeam;
  std::string rightTeam;
  int leftScore = 0;
  int rightScore = 0;
  bool scoreChanged = false;

  // Message: the board number and the text with its escapes undone.
  int board = 0;
  std::string text;

  // View: the show line.
  GameLogView view;
};
