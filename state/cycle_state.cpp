// Building a cycle state: nearest players, ball owner, possession, the event
// recognisers over the history, and the read accessors.
#include "state/cycle_state.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry/angles.h"
#include "geometry/distance.h"
#include "state/dribble.h"
#include "state/kicks.h"
#include "state/owner_change_pass.h"
#include "state/possession_loss.h"
#include "state/shot_or_kick_pass.h"

namespace {
constexpr double kOwnerReach = 1.1;  // a player this near the ball (inclusive) controls it
constexpr std::size_t kCacheLine = 64;

// The storage prepareNextStorage made ready for the next state of this thread.
thread_local std::unique_ptr<std::byte[]> nextStorage;
}  // namespace

void* CycleState::operator new(std::size_t size) {
  if (size == sizeof(CycleState) && nextStorage) return nextStorage.release();
  return new std::byte[size];
}

void CycleState::operator delete(void* storage) {
  delete[] static_cast<std::byte*>(storage);
}

void CycleState::prepareNextStorage() {
  if (nextStorage) return;
  nextStorage = std::make_unique_for_overwrite<std::byte[]>(sizeof(CycleState));
  // A new state writes all of its memory: a history's growth meets memory that
  // is in no nearby cache, and the state's construction would wait for it.
  for (std::size_t offset = 0; offset < sizeof(CycleState); offset += kCacheLine) {
    __builtin_prefetch(nextStorage.get() + offset, 1);
  }
}

CycleState::CycleState(const PlayerRecords& viewPlayers, const BallState& viewBall,
                       int16_t viewTime, CycleState* previousState, const std::string& ownTeamName,
                       const std::string& opponentTeamName, int32_t viewPlayMode)
    : ballPos{viewBall.x, viewBall.y},
      possessionSide(0),
      nearestToBall{},
      cyclesToPass(NO_EVENT),
      cyclesToShot(NO_EVENT),
      cyclesToLoss(NO_EVENT),
      teamName(ownTeamName),
      opponentName(opponentTeamName),
      previous(previousState),
      ball(viewBall),
      players(viewPlayers),
      time(viewTime),
      kickers(0),
      passSide(0),
      passer(0),
      receiver(0),
      playMode(viewPlayMode),
      owner(-1),
      dribbler(-1),
      playerTags{},
      regionCounts{} {
  updateKickers(*this);
  const BallDistances distances = ballDistances();
  findNearestToBall(distances);
  possessionSide = static_cast<int16_t>(findBallOwner(distances));
  if (previousState != nullptr && previousState->kickers != 0) detectShotOrKickPass(*this);
  detectPass(*this);
  markPossessionLoss(*this);
  detectDribble(*this);
}

CycleState::BallDistances CycleState::ballDistances() const {
  BallDistances distances{};
  for (std::size_t slot = 0; slot < players.size(); ++slot) {
    const PlayerState& p = players[slot];
    if (p.listed) distances[slot] = distance(p.x, p.y, ballPos.x, ballPos.y);
  }
  return distances;
}

void CycleState::findNearestToBall(const BallDistances& distances) {
  struct Entry {
    double x, y, distance;
    int32_t side;
  };
  std::array<Entry, 22> list;
  std::size_t count = 0;
  for (std::size_t slot = 0; slot < players.size(); ++slot) {
    const PlayerState& p = players[slot];
    if (!p.listed) continue;
    list[count++] = Entry{p.x, p.y, distances[slot], p.side};
  }
  // Nearest first, equal distances in slot order: an insertion sort, stable and
  // without a buffer. A distance that is not a number (a view with "nan" among
  // its numbers) is neither nearer nor farther than any other: it keeps its
  // place, and the entries on either side of it are sorted apart.
  std::size_t segmentStart = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(list[i].distance)) {
      segmentStart = i + 1;
      continue;
    }
    const Entry entry = list[i];
    std::size_t j = i;
    for (; j > segmentStart && entry.distance < list[j - 1].distance; --j) list[j] = list[j - 1];
    list[j] = entry;
  }
  nearestToBall = {};
  for (std::size_t i = 0; i < nearestToBall.size() && i < count; ++i) {
    PlayerState& n = nearestToBall[i];
    n.x = list[i].x;
    n.y = list[i].y;
    n.side = list[i].side;
    n.ballDistance = list[i].distance;
    n.ballDirection = normalizeAngle(direction(list[i].x, list[i].y, ballPos.x, ballPos.y));
  }
}

int CycleState::findBallOwner(const BallDistances& distances) {
  double best = 500;
  int bestSlot = -1;
  for (int slot = 0; slot < 22; ++slot) {
    if (!players[slot].listed) continue;
    // The distance from the ball to the player: the same as from the player to
    // the ball, bit for bit (the squared differences are equal).
    const double d = distances[slot];
    if (d < best) {
      best = d;
      bestSlot = slot;
    }
  }
  if (bestSlot >= 0 && best <= kOwnerReach) {
    owner = bestSlot;
    return sideOfSlot(bestSlot);
  }
  owner = -1;
  return previous != nullptr ? previous->possessionSide : 0;
}

bool CycleState::isGoalie(int i, int side) const {
  if (i < 0 || i > 10) return false;
  return players[slotOf(side, i + 1)].isGoalie;
}

bool CycleState::ownerIsGoalie(int side) const {
  if (side == 1) return owner >= 0 && owner <= 10 && isGoalie(owner, 1);
  return owner >= 11 && owner <= 21 && isGoalie(owner - 11, side);
}

int CycleState::getGoalieNumber(int side) const {
  for (int i = 0; i <= 10; ++i) {
    if (isGoalie(i, side)) return i + 1;
  }
  return -1;
}

Point CycleState::getPlayerPos(int side, int number) const {
  if (number < 1 || number > 11) return Point{0, 0};
  const PlayerState& p = players[slotOf(side, number)];
  return Point{p.x, p.y};
}
