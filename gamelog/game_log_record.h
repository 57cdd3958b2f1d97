// What a game log reader yields, one record at a time: a referee message, the
// team line, a view (show line) or a free-text message.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/cycle_state.h"

// A show line: the values the coach's records take, and the text of every
// number as the log writes it, for rebuilding the global view a coach would
// have received (GameLogReader::seeGlobalText()).
struct GameLogView {
  // A player listed in the view (flags with bit 0x1), in the order of the show line.
  struct ListedPlayer {
    int slot = 0;                 // index into players
    std::string_view numberText;  // the uniform number as written
    // x, y, vx, vy, body, neck as written.
    std::array<std::string_view, 6> text;
  };

  int time = 0;
  // The ball; numbers converted with std::from_chars from the log's text.
  BallState ball;
  // Slots 0 to 10 the left team's numbers 1 to 11, 11 to 21 the right team's.
  // A listed player has listed set, side 1 (left) or -1 (right), isGoalie from
  // bit 0x8 of the flags, x, y, vx, vy, bodyAngle, neckAngle from the log; every
  // other field and every slot not listed stays as PlayerRecords{} has it.
  PlayerRecords players{};

  // The texts below point into the reader's line buffer: valid only until the
  // reader's next call of next().
  std::string_view timeText;
  std::array<std::string_view, 4> ballText;  // x, y, vx, vy
  std::array<ListedPlayer, 22> listed;
  int listedCount = 0;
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
