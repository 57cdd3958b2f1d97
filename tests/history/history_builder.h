// Hand-made histories for the tests: the test sets the players and the ball of
// each view, and every append turns them into the next cycle state of the
// process-wide history through appendState, as the intake does with a view.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/cycle_state.h"
#include "state/play_modes.h"

namespace test_history {

// Every slot listed on its side: the left team on the line y = -30, the right
// team on y = 30, number n of both at x = -45 + 8 (n - 1); nobody is near
// anybody else or near the centre spot.
PlayerRecords spreadPlayers();

// Lists uniform number (1 to 11) of side (1 left, else right) at (x, y), with
// the side of his slot.
void placePlayer(PlayerRecords& players, int side, int number, double x, double y);

// A ball at rest on the centre spot, where nobody of spreadPlayers() controls it.
BallState freeBall();

// A ball at rest at the feet of number of side, who thereby owns it.
BallState ballAt(const PlayerRecords& players, int side, int number);

// Appends views to the process-wide history, which it empties when it is made
// and when it goes. The views' times count up from 1.
class HistoryBuilder {
 public:
  HistoryBuilder();
  ~HistoryBuilder();
  HistoryBuilder(const HistoryBuilder&) = delete;
  HistoryBuilder& operator=(const HistoryBuilder&) = delete;

  // Lists slot (0 to 21) at (x, y) in players, with the side of the slot.
  void place(int slot, double x, double y);
  // Unlists slot: every field of its record back to zero.
  void remove(int slot) { players[slot] = PlayerState{}; }

  // Appends the next view with viewPlayers and ball in playMode; returns its state.
  CycleState& append(const PlayerRecords& viewPlayers, const BallState& ball,
                     int playMode = PM_PLAY_ON);
  // Appends the next view with players and the given ball.
  CycleState& append(const BallState& ball, int playMode = PM_PLAY_ON) {
    return append(players, ball, playMode);
  }
  CycleState& append(double x, double y, double vx = 0, double vy = 0, int playMode = PM_PLAY_ON) {
    return append(players, BallState{x, y, vx, vy}, playMode);
  }
  // Appends count views in which nobody is listed and the ball rests on the x
  // axis at x = count - 1, ..., 1, 0, so that no recogniser marks anything and
  // fromNewest(i) has its ball at x = i; tests then set the fields they need.
  void appendEmptyViews(int count);

  // State index of the history, oldest first.
  CycleState& at(std::size_t index) const;
  // State i counted back from the newest (0).
  CycleState& fromNewest(std::size_t i) const;
  // The newest state, nullptr while the history is empty.
  CycleState* newest() const;
  std::size_t size() const;

  // The players of the next view (append with a ball only); none listed at first.
  PlayerRecords players{};

 private:
  int16_t nextTime_ = 1;
};

}  // namespace test_history
