// Process-wide values of the coach's two turns: the turns' timers, the rules
// gathered in one advice turn and the lock of the offside-line routine.
#pragma once

#include "coach_language/cm_token.h"

// Both turn timers hold the whole cycle number, so that no cycle, however
// large, makes a turn due again on a wake-up without a new view.

// Advice turn.
extern int lastAdviceTime;      // currentTime of the last advice turn; starts at 15
extern bool adviceToggle;       // argument of the next buildCopsRule call; starts true
extern TokenList adviceTokens;  // rules gathered in one turn

// Offside-line turn.
extern bool olineLock;           // set while markOlinePositioning runs
extern int lastOffsideLineTime;  // cycle of the last completed offside-line turn; starts 0

// Puts every value back to its value at start-up, the analyses' toggles
// (analysis_records.h) included (used by tests).
void resetAdviceRecords();
