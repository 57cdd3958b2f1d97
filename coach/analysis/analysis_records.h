// Process-wide values of the analyses: the toggles that make some of them work
// only on every second call.
#pragma once

// The analyses' values at start-up.
struct AnalysisRecords {
  bool copsToggle = false;    // inverted by every buildCopsRule call
  bool setPlayToggle = true;  // inverted by every learnSetPlays call
};

// The analyses' values of this process.
extern AnalysisRecords analysisRecords;

// Each value under its own name: the names refer to the members of
// analysisRecords, so assigning fresh records resets them all.
inline bool& copsToggle = analysisRecords.copsToggle;
inline bool& setPlayToggle = analysisRecords.setPlayToggle;

// Puts both toggles back to their values at start-up.
void resetAnalysisRecords();

// Puts every process-wide record of the analyses and of the libraries below
// them back to its value at start-up: the settings, the state history, the
// intake records and the toggles (tests only).
void resetCoachAnalysis();
