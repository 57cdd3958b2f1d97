// Hand-made histories: player layouts, balls and the appends.
#include "tests/history/history_builder.h"

#include "state/history.h"

namespace test_history {

// n = 11 puts both number 11s at x = 35, so each team spans x from -45 to 35.
PlayerRecords spreadPlayers() {
  PlayerRecords players{};
  for (int n = 1; n <= 11; ++n) {
    placePlayer(players, 1, n, -45 + 8 * (n - 1), -30);
    placePlayer(players, -1, n, -45 + 8 * (n - 1), 30);
  }
  return players;
}

void placePlayer(PlayerRecords& players, int side, int number, double x, double y) {
  // The side stored is sideOfSlot of the slot found, not the side argument.
  const int slot = slotOf(side, number);
  PlayerState& p = players[slot];
  p.x = x;
  p.y = y;
  p.side = sideOfSlot(slot);
  p.listed = true;
}

BallState freeBall() {
  return BallState{0, 0, 0, 0};
}

BallState ballAt(const PlayerRecords& players, int side, int number) {
  const PlayerState& p = players[slotOf(side, number)];
  return BallState{p.x, p.y, 0, 0};
}

// Emptying the history on both making and destroying means each test starts on an empty history
// and leaves none for the next.
HistoryBuilder::HistoryBuilder() {
  resetStateHistory();
}

HistoryBuilder::~HistoryBuilder() {
  resetStateHistory();
}

void HistoryBuilder::place(int slot, double x, double y) {
  PlayerState& p = players[slot];
  p.x = x;
  p.y = y;
  p.side = sideOfSlot(slot);
  p.listed = true;
}

CycleState& HistoryBuilder::append(const PlayerRecords& viewPlayers, const BallState& ball,
                                   int playMode) {
  // Post-increment makes the first view time 1, the next 2, and so on.
  appendState(viewPlayers, ball, nextTime_++, playMode);
  return *stateHistory().back();
}

void HistoryBuilder::appendEmptyViews(int count) {
  for (int k = 0; k < count; ++k) {
    // Ball x runs from count - 1 down to 0, so for count = 3 the views hold x = 2, 1, 0 and
    // fromNewest(1) has x = 1.
    append(PlayerRecords{}, BallState{static_cast<double>(count - 1 - k), 0, 0, 0});
  }
}

CycleState& HistoryBuilder::at(std::size_t index) const {
  return *stateHistory().at(index);
}

CycleState& HistoryBuilder::fromNewest(std::size_t i) const {
  // fromNewest(0) is at(size() - 1), the last appended state.
  return at(size() - 1 - i);
}

CycleState* HistoryBuilder::newest() const {
  return stateHistory().empty() ? nullptr : stateHistory().back().get();
}

std::size_t HistoryBuilder::size() const {
  return stateHistory().size();
}

}  // namespace test_history
