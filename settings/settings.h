// Process-wide settings of the coach runtime, fixed during start-up and read
// everywhere else. They form a library of their own at the bottom of the coach:
// the cycle state needs the team names and the link to the server needs
// verbose, and neither of those two libraries depends on the other.
#pragma once

#include <string>

// The settings with their values before the command line is read.
struct Settings {
  bool verbose = false;                   // "-v": write the trace to standard output
  bool trainerMode = false;               // "-T": connect as trainer, not as coach
  std::string teamName;                   // "-t": the own team's name, empty by default
  std::string opponentName = "opponent";  // never changed
  int ownSide = 0;  // 1 = own team plays left, -1 = right, 0 = unset (trainer)
};

// The settings of this process.
extern Settings settings;

// Each setting under its own name, as every reader uses it: the names refer to
// the members of settings, so assigning a fresh Settings resets them all.
inline bool& verbose = settings.verbose;
inline bool& trainerMode = settings.trainerMode;
inline std::string& teamName = settings.teamName;
inline std::string& opponentName = settings.opponentName;
inline int& ownSide = settings.ownSide;

// Puts every setting back to its value before the command line is read.
void resetSettings();
