// The trainer statistics: their counters, the count of one view and the three
// lines written at the end of the game.
#include "coach/intake/trainer_statistics.h"

#include <cstddef>
#include <iostream>

#include "coach/intake/intake_records.h"
#include "state/cycle_state.h"

int ballLeftHalfCycles = 0;
int ballRightHalfCycles = 0;
int leftGoalieBallCycles = 0;
int rightGoalieBallCycles = 0;
int leftPossessionCycles = 0;
int rightPossessionCycles = 0;
std::vector<double> ballXTrace;

void countStatistics(const BallState& ball, const CycleState& newest) {
  if (ball.x > 0) {
    ++ballRightHalfCycles;
  } else {
    ++ballLeftHalfCycles;
  }
  if (newest.ownerIsGoalie(1)) {
    ++leftGoalieBallCycles;
  } else if (newest.ownerIsGoalie(-1)) {
    ++rightGoalieBallCycles;
  }
  if (newest.leftHasBall()) {
    ++leftPossessionCycles;
  } else if (newest.rightHasBall()) {
    ++rightPossessionCycles;
  }
  ballXTrace.push_back(ball.x);
}

void print_statistics() {
  std::cerr << "l," << leftGoals << "," << ballLeftHalfCycles << "," << leftGoalieBallCycles << ","
            << leftPossessionCycles << '\n';
  std::cerr << "r," << rightGoals << "," << ballRightHalfCycles << "," << rightGoalieBallCycles
            << "," << rightPossessionCycles << '\n';
  std::cerr << "x,";
  for (std::size_t i = 0; i < ballXTrace.size(); ++i) {
    if (i > 0) std::cerr << ",";
    std::cerr << ballXTrace[i];
  }
  std::cerr << std::endl;
}

void resetTrainerStatistics() {
  ballLeftHalfCycles = 0;
  ballRightHalfCycles = 0;
  leftGoalieBallCycles = 0;
  rightGoalieBallCycles = 0;
  leftPossessionCycles = 0;
  rightPossessionCycles = 0;
  ballXTrace.clear();
}
