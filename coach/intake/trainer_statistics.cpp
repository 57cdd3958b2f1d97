// The trainer statistics: the count of one view and the three lines written at
// the end of the game.
#include "coach/intake/trainer_statistics.h"

#include <cstddef>
#include <iostream>

#include "coach/intake/intake_records.h"
#include "state/cycle_state.h"

// Each view adds exactly one half-count: x above 0 counts right, and x exactly 0 counts left, so
// the two half counts always sum to the number of views counted.
void TrainerStatistics::count(const BallState& ball, const CycleState& newest) {
  if (ball.x > 0) {
    ++ballRightHalfCycles;
  } else {
    ++ballLeftHalfCycles;
  }
  // The left goalie is checked first; a view where neither goalie holds the ball adds to neither
  // goalie count.
  if (newest.ownerIsGoalie(1)) {
    ++leftGoalieBallCycles;
  } else if (newest.ownerIsGoalie(-1)) {
    ++rightGoalieBallCycles;
  }
  // Same shape for team possession: at most one side is counted per view, and a loose ball adds
  // nothing.
  if (newest.leftHasBall()) {
    ++leftPossessionCycles;
  } else if (newest.rightHasBall()) {
    ++rightPossessionCycles;
  }
  ballXTrace.push_back(ball.x);
}

// Each line is comma-separated, with the side letter first, then goals, half cycles, goalie cycles
// and possession cycles.
void print_statistics() {
  std::cerr << "l," << leftGoals << "," << ballLeftHalfCycles << "," << leftGoalieBallCycles << ","
            << leftPossessionCycles << '\n';
  std::cerr << "r," << rightGoals << "," << ballRightHalfCycles << "," << rightGoalieBallCycles
            << "," << rightPossessionCycles << '\n';
  std::cerr << "x,";
  // The comma goes before every value but the first, so a trace {1.5, -2} prints "x,1.5,-2", and
  // an empty trace prints just "x,".
  for (std::size_t i = 0; i < ballXTrace.size(); ++i) {
    if (i > 0) std::cerr << ",";
    std::cerr << ballXTrace[i];
  }
  std::cerr << std::endl;
}
