// The trainer's end-of-game statistics: for every global view the half the
// ball is in, which goalie or team holds it and the ball's x, written as three
// lines when the game is over.
#pragma once

#include <vector>

struct BallState;
class CycleState;

// Counted from the global views in trainer mode only; every count starts at 0.
struct TrainerStatistics {
  int ballLeftHalfCycles = 0;      // views with the ball's x at 0 or below
  int ballRightHalfCycles = 0;     // views with the ball's x above 0
  int leftGoalieBallCycles = 0;    // views in which the left goalie holds the ball
  int rightGoalieBallCycles = 0;   // views in which the right one does
  int leftPossessionCycles = 0;    // views in which the left team has the ball
  int rightPossessionCycles = 0;   // views in which the right team has it
  std::vector<double> ballXTrace;  // the ball's x of every view, in arrival order

  // Counts one view: ball (its x above 0 is the right half) and newest, the
  // state appended for the view, which tells the goalie or team that holds the
  // ball.
  void count(const BallState& ball, const CycleState& newest);
};

// Writes the trainer statistics of the intake records as three lines ("l,",
// "r,", "x,") to standard error, the goals as the referee announced them.
void print_statistics();
