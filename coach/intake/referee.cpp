// The referee's hear messages and the play-mode classification.
#include "coach/intake/referee.h"

#include <cstring>
#include <iostream>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/cycle_state.h"

namespace {

void reportMalformed() {
  if (verbose) std::cerr << "Warning, malformed hear message ignored." << std::endl;
}

// Acts on the referee's text (already cut at its closing parenthesis).
void handleRefereeText(const char* said) {
  for (int mode = 0; mode < PLAY_MODE_COUNT; ++mode) {
    if (std::strcmp(said, refereeModeNames[mode]) == 0) {
      if (verbose) std::cout << "New playmode: " << refereeModeNames[mode] << std::endl;
      if (mode == PM_TIME_OVER) gameOver = true;
      currentPlayMode = static_cast<short>(mode);
      return;
    }
  }
  if (std::strncmp(said, "goal_l", 6) == 0) {
    ++leftGoals;
    currentPlayMode = PM_GOAL_L;
  } else if (std::strncmp(said, "goal_r", 6) == 0) {
    ++rightGoals;
    currentPlayMode = PM_GOAL_R;
  } else if (std::strncmp(said, "half_time", 9) == 0) {
    halfTimeSeen = true;
  } else if (std::strncmp(said, "time_extended", 13) == 0) {
    extendedTimeSeen = true;
  } else if (std::strncmp(said, "time_up", 7) == 0) {
    // The server's name for the final whistle: the game is over as with
    // "time_over". Like the other events here it writes no trace line.
    gameOver = true;
    currentPlayMode = PM_TIME_OVER;
  } else if (verbose) {
    std::cerr << "Did not understand referee's playmode message:" << said << std::endl;
  }
}

}  // namespace

void parse_hear(char* text) {
  if (std::strncmp(text, "(hear", 5) != 0) return;
  if (std::strlen(text) < 6) return reportMalformed();
  char* afterTime = std::strchr(text + 6, ' ');
  if (afterTime == nullptr || afterTime[1] == '\0') return reportMalformed();
  char* sender = afterTime + 1;
  char* senderEnd = std::strchr(sender + 1, ' ');
  if (senderEnd == nullptr) return reportMalformed();
  *senderEnd = '\0';
  if (std::strcmp(sender, "referee") != 0) return;
  char* said = senderEnd + 1;
  char* close = std::strchr(said, ')');
  if (close == nullptr) return reportMalformed();
  *close = '\0';
  handleRefereeText(said);
}

SetPlayCode classifyPlayMode(int playMode, int side) {
  // Code by play mode 0 to 15 for the own team on the left; on the right the
  // two sides of every set play exchange and so do the goals.
  static constexpr SetPlayCode left[PM_GOAL_R + 1] = {
      SP_NONE,          SP_BEFORE_KICK_OFF, SP_TIME_OVER,       SP_PLAY_ON,
      SP_KICK_OFF_OUR,  SP_KICK_OFF_OPP,    SP_KICK_IN_OUR,     SP_KICK_IN_OPP,
      SP_FREE_KICK_OUR, SP_FREE_KICK_OPP,   SP_CORNER_KICK_OUR, SP_CORNER_KICK_OPP,
      SP_GOAL_KICK_OUR, SP_GOAL_KICK_OPP,   SP_GOAL_OUR,        SP_GOAL_OPP};
  static constexpr SetPlayCode right[PM_GOAL_R + 1] = {
      SP_NONE,          SP_BEFORE_KICK_OFF, SP_TIME_OVER,       SP_PLAY_ON,
      SP_KICK_OFF_OPP,  SP_KICK_OFF_OUR,    SP_KICK_IN_OPP,     SP_KICK_IN_OUR,
      SP_FREE_KICK_OPP, SP_FREE_KICK_OUR,   SP_CORNER_KICK_OPP, SP_CORNER_KICK_OUR,
      SP_GOAL_KICK_OPP, SP_GOAL_KICK_OUR,   SP_GOAL_OPP,        SP_GOAL_OUR};
  if (playMode >= PM_NONE && playMode <= PM_GOAL_R) {
    return side == 1 ? left[playMode] : right[playMode];
  }
  if (playMode >= PM_DROP_BALL && playMode <= PM_OFFSIDE_R) return SP_NONE;
  std::cerr << "Warning, strange playmode." << std::endl;
  return SP_NONE;
}

SetPlayCode classifyPlayMode(const CycleState& state) {
  return classifyPlayMode(state.getPlayMode(), ownSide);
}
