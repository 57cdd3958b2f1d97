// The game log of what the server plays (--game-log): a version-5 text game log of the views
// and referee announcements it sends, whatever the game (a generated match, a script, a
// replayed log), for the league's monitor and log players and for --replay.
#pragma once

#include <string>
#include <string_view>

#include "gamelog/game_log_writer.h"
#include "sim/protocol/sent_view.h"
#include "sim/protocol/sim_options.h"

// The date of the result message when the game brings none of its own: fixed, so that the same
// game gives the same log.
inline const char* const DEFAULT_RESULT_DATE = "200001010000";

class GameLogRecorder {
 public:
  // Creates path (gzip-compressed when it ends in ".gz") with the header and the parameter
  // records: server_param (namedServerParams(options)), player_param and a player_type line
  // for each type the server offers. False when the file cannot be created.
  bool open(const std::string& path, const SimOptions& options);
  bool isOpen() const { return writer_.isOpen(); }

  // The game begins with these team names on the left and the right side.
  void begin(const std::string& leftName, const std::string& rightName);

  // Logs a message the server sent to its clients:
  // - a global view: a show line with the view's number texts, its players in its order
  //   (type 0, flags 0x1, 0x9 for a goalie), then the players it does not list (flags 0,
  //   standing in a row beyond the touch line), each with constant view, stamina and
  //   command-count groups. A team line comes before it when none has been written yet or
  //   the names changed. A player's side is that of his team's name; a name neither side has
  //   takes the first side no view has named yet (the team line then carries it), a third
  //   team's players are left out. A view that cannot be read (see readSentView()) is not
  //   logged;
  // - "(hear T referee MODE)": a playmode line of MODE; a goal "goal_l_N" / "goal_r_N" as
  //   "goal_l" / "goal_r" followed by a team line with N as the scoring side's score (without
  //   N: one more than before);
  // - anything else is not logged.
  void sent(const std::string& text);

  // Once the game has begun: the result message "(msg T 1 "(result DATE LEFT_n-vs-RIGHT_m)")"
  // at the last cycle logged, with the names and the score of the last team line. Then closes
  // the log. False when it could not be written whole or was not open.
  bool finish(const std::string& date);

 private:
  void logView(const SentView& view);
  void logReferee(int time, std::string_view mode);
  // The side (0 left, 1 right) of a view's team name, -1 for a third team.
  int sideOf(std::string_view team);
  void writeTeamLine(int time);

  GameLogWriter writer_;
  std::string names_[2];
  bool named_[2] = {false, false};  // a view has named the side
  int score_[2] = {0, 0};
  bool teamLineDue_ = true;
  bool begun_ = false;
  int lastTime_ = 0;  // cycle of the last record
  SentView view_;     // kept for its storage
};
