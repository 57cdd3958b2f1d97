// The referee's hear messages and the play-mode classification.
#include "coach/intake/referee.h"

#include <cstddef>
#include <iostream>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/cycle_state.h"

namespace {

void reportMalformed() {
  if (verbose) std::cerr << "Warning, malformed hear message ignored." << std::endl;
}

// Acts on the referee's text (without its closing parenthesis).
void handleRefereeText(std::string_view said) {
  for (int mode = 0; mode < PLAY_MODE_COUNT; ++mode) {
    if (said == refereeModeNames[mode]) {
      if (verbose) std::cout << "New playmode: " << refereeModeNames[mode] << std::endl;
      if (mode == PM_TIME_OVER) gameOver = true;
      currentPlayMode = static_cast<short>(mode);
      return;
    }
  }
  if (said.starts_with("goal_l")) {
    ++leftGoals;
    currentPlayMode = PM_GOAL_L;
  } else if (said.starts_with("goal_r")) {
    ++rightGoals;
    currentPlayMode = PM_GOAL_R;
  } else if (said.starts_with("half_time")) {
    halfTimeSeen = true;
  } else if (said.starts_with("time_extended")) {
    extendedTimeSeen = true;
  } else if (said.starts_with("time_up")) {
    // The server's name for the final whistle: the game is over as with
    // "time_over". Like the other events here it writes no trace line.
    gameOver = true;
    currentPlayMode = PM_TIME_OVER;
  } else if (verbose) {
    std::cerr << "Did not understand referee's playmode message:" << said << std::endl;
  }
}

}  // namespace

void parse_hear(std::string_view text) {
  constexpr std::size_t kTimeStart = 6;  // the cycle number after "(hear "
  constexpr std::string_view::size_type kNone = std::string_view::npos;
  if (!text.starts_with("(hear")) return;
  if (text.size() < kTimeStart) return reportMalformed();
  const std::size_t afterTime = text.find(' ', kTimeStart);
  if (afterTime == kNone || afterTime + 1 == text.size()) return reportMalformed();
  const std::size_t sender = afterTime + 1;
  const std::size_t senderEnd = text.find(' ', sender + 1);
  if (senderEnd == kNone) return reportMalformed();
  if (text.substr(sender, senderEnd - sender) != "referee") return;
  const std::size_t said = senderEnd + 1;
  const std::size_t close = text.find(')', said);
  if (close == kNone) return reportMalformed();
  handleRefereeText(text.substr(said, close - said));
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
