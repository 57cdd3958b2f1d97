// The fixture of the analysis tests (and of the turn tests above them): every
// process-wide record the analyses read reset around each test, a hand-made
// history (test_history's builder) and an example history for the offside line.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "coach/analysis/analysis_records.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "settings/settings.h"
#include "state/cycle_state.h"
#include "state/history.h"
#include "tests/history/history_builder.h"

namespace advice_test {

using test_history::ballAt;
using test_history::freeBall;
using test_history::placePlayer;
using test_history::spreadPlayers;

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

  // A state with opponent n at (x[n - 1], n), then a newest state with every
  // opponent at (0, 20) (which the offside line must not sample); opponent 5
  // holds the ball in both. The opponents are the side -ownSide.
  void addOffsideLineExample() {
    constexpr double x[11] = {50, 30, -10, -20, -40, 0, 10, 20, 25, 35, 45};
    PlayerRecords players = spreadPlayers();
    for (int n = 1; n <= 11; ++n) placePlayer(players, -ownSide, n, x[n - 1], n);
    history.append(players, ballAt(players, -ownSide, 5));
    PlayerRecords newest = spreadPlayers();
    for (int n = 1; n <= 11; ++n) placePlayer(newest, -ownSide, n, 0, 20);
    history.append(newest, ballAt(newest, -ownSide, 5));
  }

  test_history::HistoryBuilder history;
};

}  // namespace advice_test
