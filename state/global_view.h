// One global view as values: the cycle, the ball and the 22 players in their
// slots, as a reader of the server's views (the coach's view parser, a game-log
// reader) yields it and appendState turns it into a cycle state.
#pragma once

#include "state/cycle_state.h"

struct GlobalView {
  int time = 0;  // the cycle the view belongs to
  BallState ball;
  // Slots 0 to 10 hold the left team's numbers 1 to 11, slots 11 to 21 the
  // right team's. A slot the view listed has listed set, with side, isGoalie,
  // position, velocity and angles; every other field, and every slot the view
  // did not list, stays as PlayerRecords{} has it.
  PlayerRecords players{};
};
