// Small building blocks for the analysis tests (and the turn tests above them):
// player records placed on the field, states appended straight to the history,
// an example history for the offside line and a fixture that resets every
// process-wide record the analyses read around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "coach/analysis/analysis_records.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "settings/settings.h"
#include "state/cycle_state.h"
#include "state/history.h"
#include "state/play_modes.h"

namespace advice_test {

// Every slot listed on its side; left players on the line y = -30, right
// players on y = 30, far from each other and from the ball spot used below.
inline PlayerRecords spreadPlayers() {
  PlayerRecords players{};
  for (int n = 1; n <= 11; ++n) {
    PlayerState& left = players[slotOf(1, n)];
    left.x = -45 + 8 * (n - 1);
    left.y = -30;
    left.side = 1;
    left.listed = true;
    PlayerState& right = players[slotOf(-1, n)];
    right.x = -45 + 8 * (n - 1);
    right.y = 30;
    right.side = -1;
    right.listed = true;
  }
  return players;
}

inline void place(PlayerRecords& players, int side, int number, double x, double y) {
  players[slotOf(side, number)].x = x;
  players[slotOf(side, number)].y = y;
}

// A ball that nobody controls with spreadPlayers().
inline BallState freeBall() {
  return BallState{0, 0, 0, 0};
}

// A ball at the feet of player number of side (it becomes the owner).
inline BallState ballAt(const PlayerRecords& players, int side, int number) {
  const PlayerState& p = players[slotOf(side, number)];
  return BallState{p.x, p.y, 0, 0};
}

// Appends one state; its time is its index in the history.
inline void addState(const PlayerRecords& players, const BallState& ball,
                     int playMode = PM_PLAY_ON) {
  appendState(players, ball, static_cast<int16_t>(stateHistory().size()), playMode);
}

// Every record the analyses read starts from its initial value, with
// the own team on the left and an advice interval of 100.
class AnalysisTest : public testing::Test {
 protected:
  void SetUp() override {
    resetCoachAnalysis();
    startGame();
  }
  void TearDown() override { resetCoachAnalysis(); }

  // The own team on the left and an advice interval of 100.
  static void startGame() {
    ownSide = 1;
    serverParams = std::make_unique<Serverparam>();
    serverParams->adviceInterval = 100;
  }
};

// A state with opponent n at (x[n - 1], n), then a newest state with every
// opponent at (0, 20) (which the offside line must not sample); opponent 5
// holds the ball in both. The opponents are the side -ownSide.
inline void addOffsideLineExample() {
  constexpr double x[11] = {50, 30, -10, -20, -40, 0, 10, 20, 25, 35, 45};
  PlayerRecords players = spreadPlayers();
  for (int n = 1; n <= 11; ++n) place(players, -ownSide, n, x[n - 1], n);
  addState(players, ballAt(players, -ownSide, 5));
  PlayerRecords newest = spreadPlayers();
  for (int n = 1; n <= 11; ++n) place(newest, -ownSide, n, 0, 20);
  addState(newest, ballAt(newest, -ownSide, 5));
}

}  // namespace advice_test
