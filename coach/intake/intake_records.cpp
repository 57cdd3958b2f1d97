// The process-wide intake records and their reset.
#include "coach/intake/intake_records.h"

#include "coach/intake/server_params.h"
#include "coach/intake/trainer_statistics.h"

int currentTime = 0;
short currentPlayMode = 0;
bool halfTimeSeen = false;
bool extendedTimeSeen = false;
bool gameOver = false;
int leftGoals = 0;
int rightGoals = 0;

std::unique_ptr<Serverparam> serverParams;
std::unique_ptr<Playerparam> playerParams;
std::map<int, std::unique_ptr<Playertype>> playerTypes;

void resetIntakeRecords() {
  currentTime = 0;
  currentPlayMode = 0;
  halfTimeSeen = false;
  extendedTimeSeen = false;
  gameOver = false;
  leftGoals = 0;
  rightGoals = 0;
  resetTrainerStatistics();
  serverParams.reset();
  playerParams.reset();
  playerTypes.clear();
}
