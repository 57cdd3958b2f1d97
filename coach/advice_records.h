// Process-wide values of the coach's two turns: the turns' timers, the rules
// gathered in one advice turn and the lock of the offside-line routine.
#pragma once

#include "coach_language/cm_token.h"

// The turns' values at start-up. Both turn timers hold the whole cycle number,
// so that no cycle, however large, makes a turn due again on a wake-up without
// a new view.
struct AdviceRecords {
  // Advice turn.
  int lastAdviceTime = 15;   // currentTime of the last advice turn
  bool adviceToggle = true;  // argument of the next buildCopsRule call
  TokenList adviceTokens;    // rules gathered in one turn

  // Offside-line turn.
  bool olineLock = false;       // set while markOlinePositioning runs
  int lastOffsideLineTime = 0;  // cycle of the last completed offside-line turn
};

// The turns' values of this process.
extern AdviceRecords adviceRecords;

// Each value under its own name: the names refer to the members of
// adviceRecords, so assigning fresh records resets them all.
inline int& lastAdviceTime = adviceRecords.lastAdviceTime;
inline bool& adviceToggle = adviceRecords.adviceToggle;
inline TokenList& adviceTokens = adviceRecords.adviceTokens;
inline bool& olineLock = adviceRecords.olineLock;
inline int& lastOffsideLineTime = adviceRecords.lastOffsideLineTime;

// Puts the turns' values and the analyses' toggles (analysis_records.h) back to
// their values at start-up: the turns as they were before the first one.
void resetAdviceRecords();

// Puts every process-wide record of the coach back to its value at start-up:
// the settings, the state history, the intake records, the analyses' toggles
// and the turns' values (tests only).
void resetCoach();
