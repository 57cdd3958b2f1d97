// A game log of the simulation server taken into the coach's history: the
// referee's announcements through the coach's dispatcher as a coach hears them,
// every view as values, placed as the coach's view parser places the players of
// its see_global text, without printing and re-reading that text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "coach/intake/slot_placement.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/game_log_record.h"
#include "state/global_view.h"

// True when the file starts like a game log: the gzip magic bytes or "ULG".
// False for anything else, including a file that cannot be read.
bool looksLikeGameLog(const std::string& path);

// The team names of a game log: those of its first team line, read without
// reading the rest of the log. Empty names when no team line comes before the
// first view.
struct GameLogTeams {
  std::string left;
  std::string right;
};

// Reads path up to its first team line or view. False with the reader's
// message in error when the file cannot be read or is no text game log.
bool readGameLogTeams(const std::string& path, GameLogTeams& teams, std::string& error);

// The global view a coach reads from the see_global text of view: the ball, and
// each player on the field (flag 0x1) in the slot and with the side placement
// gives his team's name (leftName or rightName by the log's side), a goalie by
// flag 0x8. Bit for bit the values of parseGlobalView on that text.
GlobalView globalViewOf(const GameLogView& view, std::string_view leftName,
                        std::string_view rightName, const SlotPlacement& placement);

// A game log taken into the coach's intake one record at a time, as
// replayGameLog below takes it in: so the coach's turns can run between them.
class GameLogReplay {
 public:
  // Opens path with the settings teamName, ownSide and trainerMode as they are
  // now; false with the reader's message in error.
  bool open(const std::string& path, std::string& error);
  // Takes in the next referee record or view; false at the end of the log, or
  // when it cannot be read further (failed()), or before a successful open.
  bool step();
  bool failed() const { return reader.failed(); }
  const std::string& error() const { return reader.error(); }
  // Views taken in so far.
  int views() const { return reader.views(); }
  // The text of the last "(result ...)" message read so far, e.g.
  // "(result 201805041614 Alpha_0-vs-Beta_1)"; empty before one.
  const std::string& result() const { return reader.resultMessage(); }

 private:
  GameLogReader reader;
  std::optional<SlotPlacement> placement;
  GameLogRecord record;  // reused: a record holds a whole show line's players
};

// Reads the game log path through the coach's intake: each referee record is
// dispatched as "(hear T referee TEXT)", each view sets currentTime and appends
// its state (appendViewState); team lines and messages change nothing.
// teamName, ownSide and trainerMode must be set first. Warnings of damaged
// lines go to standard error. Returns the number of views taken in, or -1 with
// the reader's message in error.
int replayGameLog(const std::string& path, std::string& error);
