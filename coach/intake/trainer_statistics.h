// The trainer's end-of-game statistics: for every global view the half the
// ball is in, which goalie or team holds it and the ball's x, written as three
// lines when the game is over.
#pragma once

#include <vector>

struct BallState;
class CycleState;

// Counted from the global views in trainer mode only.
extern int ballLeftHalfCycles;
extern int ballRightHalfCycles;
extern int leftGoalieBallCycles;
extern int rightGoalieBallCycles;
extern int leftPossessionCycles;
extern int rightPossessionCycles;
extern std::vector<double> ballXTrace;

// Counts one view: ball (its x above 0 is the right half) and newest, the state
// appended for the view, which tells the goalie or team that holds the ball.
void countStatistics(const BallState& ball, const CycleState& newest);

// Writes the trainer statistics as three lines ("l,", "r,", "x,") to standard
// error, the goals as the referee announced them.
void print_statistics();

// Puts every counter back to 0 and empties the trace.
void resetTrainerStatistics();
