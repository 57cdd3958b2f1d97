// The file in which the stand-in server tells which ports it listens on, for scripts and tests
// that let it pick free ports.
#pragma once

#include <string>

// Writes "COACH_PORT TRAINER_PORT" and a line end to path. The text goes to a file beside it
// first and is then renamed to path, so a reader that finds path finds it whole. False when
// the file cannot be written (nothing is left behind then).
bool writePortsFile(const std::string& path, int coachPort, int trainerPort);
