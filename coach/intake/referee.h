// Referee announcements: the current play mode, the trainer's flags and goals,
// and the classification of a play mode as seen from the own team's side.
#pragma once

#include <string_view>

#include "state/play_modes.h"

class CycleState;

// A play mode seen from the own team's side, as classifyPlayMode gives it. The
// numbers are those of the coach language's play modes (playModeNames): the
// condition of a set-play rule prints its code.
enum SetPlayCode : int {
  SP_NONE = 0,  // no set play: drop ball, offside and play modes not classified
  SP_BEFORE_KICK_OFF = 1,
  SP_TIME_OVER = 2,
  SP_PLAY_ON = 3,
  SP_KICK_OFF_OUR = 4,
  SP_KICK_OFF_OPP = 5,
  SP_KICK_IN_OUR = 6,
  SP_KICK_IN_OPP = 7,
  SP_FREE_KICK_OUR = 8,
  SP_FREE_KICK_OPP = 9,
  SP_CORNER_KICK_OUR = 10,
  SP_CORNER_KICK_OPP = 11,
  SP_GOAL_KICK_OUR = 12,
  SP_GOAL_KICK_OPP = 13,
  SP_GOALIE_CATCH_OUR = 14,  // never produced: the server has no such play mode
  SP_GOALIE_CATCH_OPP = 15,  // never produced
  SP_GOAL_OUR = 16,          // the own team scored
  SP_GOAL_OPP = 17,          // the opponent scored
  SET_PLAY_CODE_COUNT
};

// Handles "(hear T SENDER TEXT)": the sender runs from the blank after T to
// the next blank, the referee's text from there to the first ')'. Only the
// sender "referee" is used: sets currentPlayMode, gameOver, halfTimeSeen,
// extendedTimeSeen, leftGoals, rightGoals. A message without the blank after
// the sender or without the closing parenthesis is ignored.
void parse_hear(std::string_view text);

// Set-play code of playMode seen from side (1 = own team plays left, anything
// else = right). Unknown play modes give SP_NONE with a warning.
SetPlayCode classifyPlayMode(int playMode, int side);

// The code of the state's play mode for ownSide.
SetPlayCode classifyPlayMode(const CycleState& state);
