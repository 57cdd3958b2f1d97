// The server's play modes by number, as the referee announces them: the one
// numbering that the intake records, every cycle state keeps and the
// recognisers and analyses compare against.
#pragma once

// Play-mode numbers 0 to 31; a play mode's number is the index of its name in
// refereeModeNames. Names ending in _L concern the left team, _R the right team.
enum PlayModeNumber : int {
  PM_NONE = 0,  // the empty name
  PM_BEFORE_KICK_OFF,
  PM_TIME_OVER,
  PM_PLAY_ON,
  PM_KICK_OFF_L,
  PM_KICK_OFF_R,
  PM_KICK_IN_L,
  PM_KICK_IN_R,
  PM_FREE_KICK_L,
  PM_FREE_KICK_R,
  PM_CORNER_KICK_L,
  PM_CORNER_KICK_R,
  PM_GOAL_KICK_L,
  PM_GOAL_KICK_R,
  PM_GOAL_L,
  PM_GOAL_R,
  PM_DROP_BALL,
  PM_OFFSIDE_L,
  PM_OFFSIDE_R,
  PM_PENALTY_KICK_L,
  PM_PENALTY_KICK_R,
  PM_FIRST_HALF_OVER,
  PM_PAUSE,
  PM_HUMAN_JUDGE,
  PM_FOUL_CHARGE_L,
  PM_FOUL_CHARGE_R,
  PM_FOUL_PUSH_L,
  PM_FOUL_PUSH_R,
  PM_FOUL_MULTIPLE_ATTACK_L,
  PM_FOUL_MULTIPLE_ATTACK_R,
  PM_FOUL_BALLOUT_L,
  PM_FOUL_BALLOUT_R,
  PLAY_MODE_COUNT
};

// The referee's name of each play mode, by number ("play_on" for PM_PLAY_ON);
// number 0 is the empty text. The server announces exactly these texts.
extern const char* const refereeModeNames[PLAY_MODE_COUNT];
