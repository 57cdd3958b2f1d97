// Process-wide values of the analyses: the toggles that make some of them work
// only on every second call.
#pragma once

extern bool copsToggle;     // inverted by every buildCopsRule call; starts false
extern bool setPlayToggle;  // inverted by every learnSetPlays call; starts true

// Puts both toggles back to their values at start-up.
void resetAnalysisRecords();
