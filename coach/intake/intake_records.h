// Process-wide records of the server message intake: what the referee, the
// global views and the parameter messages have told the coach so far.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coach/intake/server_params.h"
#include "coach/intake/trainer_statistics.h"

// The intake records with their values at start-up.
struct IntakeRecords {
  // Global views.
  int currentTime = 0;  // cycle of the last global view
  // The trainer without a team name places the team the server lists first on
  // the left: its name, learnt from the first player placed in this game.
  std::optional<std::string> trainerLeftTeam;
  TrainerStatistics trainerStatistics;

  // Referee.
  short currentPlayMode = 0;      // number of the play mode last announced (0 to 31)
  bool halfTimeSeen = false;      // half time announced; the trainer clears it after "(start)"
  bool extendedTimeSeen = false;  // extended time announced; the trainer clears it
  bool gameOver = false;          // "time_over" announced; never cleared
  int leftGoals = 0;
  int rightGoals = 0;

  // Parameter records; empty until the server has sent them.
  std::unique_ptr<Serverparam> serverParams;
  std::unique_ptr<Playerparam> playerParams;
  // Player types by id; any id of 0 or more can be held.
  std::map<int, std::unique_ptr<Playertype>> playerTypes;
};

// The intake records of this process.
extern IntakeRecords intakeRecords;

// Each record under its own name, as every reader uses it: the names refer to
// the members of intakeRecords, so assigning fresh records resets them all.
inline int& currentTime = intakeRecords.currentTime;
inline short& currentPlayMode = intakeRecords.currentPlayMode;
inline bool& halfTimeSeen = intakeRecords.halfTimeSeen;
inline bool& extendedTimeSeen = intakeRecords.extendedTimeSeen;
inline bool& gameOver = intakeRecords.gameOver;
inline int& leftGoals = intakeRecords.leftGoals;
inline int& rightGoals = intakeRecords.rightGoals;
inline std::unique_ptr<Serverparam>& serverParams = intakeRecords.serverParams;
inline std::unique_ptr<Playerparam>& playerParams = intakeRecords.playerParams;
inline std::map<int, std::unique_ptr<Playertype>>& playerTypes = intakeRecords.playerTypes;
inline int& ballLeftHalfCycles = intakeRecords.trainerStatistics.ballLeftHalfCycles;
inline int& ballRightHalfCycles = intakeRecords.trainerStatistics.ballRightHalfCycles;
inline int& leftGoalieBallCycles = intakeRecords.trainerStatistics.leftGoalieBallCycles;
inline int& rightGoalieBallCycles = intakeRecords.trainerStatistics.rightGoalieBallCycles;
inline int& leftPossessionCycles = intakeRecords.trainerStatistics.leftPossessionCycles;
inline int& rightPossessionCycles = intakeRecords.trainerStatistics.rightPossessionCycles;
inline std::vector<double>& ballXTrace = intakeRecords.trainerStatistics.ballXTrace;

// Puts every intake record back to its value at start-up, the trainer
// statistics and the trainer's left team included.
void resetIntakeRecords();

// Puts every process-wide record of the intake and of the libraries below it
// back to its value at start-up: the settings, the state history and the
// intake records (tests and offline readers).
void resetCoachIntake();
