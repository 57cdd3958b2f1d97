// Scoring the advised items against the replayed history.
#include "tools/advice_scores.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "coach/intake/referee.h"
#include "coach_language/cm_cond_and.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/cm_cond_or.h"
#include "coach_language/cm_cond_play_mode.h"
#include "coach_language/cm_cond_player_position.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"
#include "geometry/field_dimensions.h"
#include "geometry/field_sections.h"
#include "state/cycle_state.h"

namespace {

// This is the z component of (a−o)×(b−o). It is positive when b lies left of the line from o to a:
// for example, o=(0,0), a=(1,0), b=(0,1) gives 1.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace formula: positive for counterclockwise corners and negative for clockwise. The square
// (0,0),(1,0),(1,1),(0,1) gives +1.
double signedArea(const Quad& quad) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    const Point& a = quad[i];
    const Point& b = quad[(i + 1) % 4];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

bool ballOwnerHolds(const CM_CondBallOwner& owner, const CycleState& state, int ownSide) {
  // ownSide is ±1, so negating it names the other team.
  const int side = owner.isOurSide() ? ownSide : -ownSide;
  // Player 0 in the set stands for the whole team, so only the side in possession is compared.
  if (owner.getPlayers().contains(0)) return state.possessionSide == side;
  // Slots 0 to 21 cover both teams, and any owner outside that range fails. The slot maps to a
  // shirt number by owner % 11 + 1, so slot 14 gives number 4.
  if (state.owner < 0 || state.owner > 21 || sideOfSlot(state.owner) != side) return false;
  return owner.getPlayers().contains(state.owner % 11 + 1);
}

bool playerPositionHolds(const CM_CondPlayerPosition& position, const CycleState& state,
                         int ownSide) {
  Quad quad;
  // Only a quadrangle of plain points is understood; any other region makes the condition false.
  const auto* region = dynamic_cast<const RegQuad*>(position.getRegion());
  if (region == nullptr) return false;
  for (int i = 0; i < 4; ++i) {
    const auto* p = dynamic_cast<const RegPointSimple*>(region->getPoint(i));
    if (p == nullptr) return false;
    quad[i] = Point{p->getX(), p->getY()};
  }
  const int side = position.isOurSide() ? ownSide : -ownSide;
  int count = 0;
  for (int n = 1; n <= 11; ++n) {
    if (!position.getPlayers().contains(n)) continue;
    // The region is in the own team's frame, so each field position is converted before the test.
    if (insideQuad(quad, ownFrame(state.getPlayerPos(side, n), ownSide))) ++count;
  }
  // Both bounds are inclusive.
  return count >= position.getMinMatch() && count <= position.getMaxMatch();
}

// The states of history after item was sent, within its time to live.
template <class Visit>
void forEachLaterState(const AdvisedItem& item, const StateHistory& history, Visit visit) {
  // The scan starts at the history index recorded when the item was sent. It stops at the first
  // state later than sentCycle + ttl, so an item sent at 100 with ttl 50 sees states up to time
  // 150.
  for (std::size_t i = item.sentStates; i < history.size(); ++i) {
    const CycleState& state = *history[i];
    if (state.time > item.sentCycle + item.ttl) break;
    visit(state);
  }
}

Point positionOf(const AdvisedItem& item, const CycleState& state, int ownSide) {
  // The item's ourPlayers flag picks which team's player is looked up.
  return state.getPlayerPos(item.ourPlayers ? ownSide : -ownSide, item.player);
}

}  // namespace

// The condition is dispatched on its dynamic type, and any kind not listed here is false.
bool conditionHolds(const CM_Condition& condition, const CycleState& state, int ownSide) {
  if (const auto* owner = dynamic_cast<const CM_CondBallOwner*>(&condition)) {
    return ballOwnerHolds(*owner, state, ownSide);
  }
  if (const auto* mode = dynamic_cast<const CM_CondPlayMode*>(&condition)) {
    return classifyPlayMode(state.playMode, ownSide) == mode->getPlayMode();
  }
  if (const auto* position = dynamic_cast<const CM_CondPlayerPosition*>(&condition)) {
    return playerPositionHolds(*position, state, ownSide);
  }
  if (const auto* all = dynamic_cast<const CM_CondAnd*>(&condition)) {
    for (const auto& part : all->getConditions()) {
      // A null part makes the And false, and an empty And is true. In the Or below, null parts are
      // skipped, and an empty Or is false.
      if (!part || !conditionHolds(*part, state, ownSide)) return false;
    }
    return true;
  }
  if (const auto* any = dynamic_cast<const CM_CondOr*>(&condition)) {
    for (const auto& part : any->getConditions()) {
      if (part && conditionHolds(*part, state, ownSide)) return true;
    }
    return false;
  }
  return false;
}

bool insideQuad(const Quad& quad, Point point) {
  const double area = signedArea(quad);
  // A degenerate quadrangle, such as one with all corners on a line, has area 0 and so contains
  // nothing.
  if (area == 0) return false;
  for (int i = 0; i < 4; ++i) {
    const double turn = cross(quad[i], quad[(i + 1) % 4], point);
    // The point must not lie on the outer side of any edge, judged by the winding's sign. A turn
    // of 0, meaning the point is on the edge, is accepted. For the unit square counterclockwise,
    // (0.5,0.5) gives positive turns everywhere and so is inside.
    if ((area > 0 && turn < 0) || (area < 0 && turn > 0)) return false;
  }
  return true;
}

double fieldShare(const Quad& quad) {
  // For example, a 10 × 10 region on the 105 × 68 field gives 100 / 7140 ≈ 0.014.
  return std::fabs(signedArea(quad)) / (FIELD_LENGTH * FIELD_WIDTH);
}

Point ownFrame(Point field, int ownSide) {
  // Any ownSide other than −1 leaves the position unchanged.
  return ownSide == -1 ? Point{-field.x, -field.y} : field;
}

bool secondLastOpponentX(const CycleState& state, int ownSide, double& x) {
  std::vector<double> xs;
  for (int n = 1; n <= 11; ++n) {
    const Point p = state.getPlayerPos(-ownSide, n);
    // Unlisted opponents and opponents off the field are left out of the count.
    if (!state.players[slotOf(-ownSide, n)].listed || !onField(p.x, p.y)) continue;
    xs.push_back(ownFrame(p, ownSide).x);
  }
  if (xs.size() < 2) return false;
  std::sort(xs.begin(), xs.end());
  // After the ascending sort, xs[1] is the second smallest. For example, {−50, −30, 10} gives −30.
  x = xs[1];
  return true;
}

ItemScore scoreItem(const AdvisedItem& item, const StateHistory& history, int ownSide) {
  ItemScore score;
  // A null condition yields an all-zero score, including regionShare 0.
  if (item.condition == nullptr) return score;
  const CM_Condition& condition = *item.condition;
  switch (item.family) {
    case RuleFamily::OPPONENT_POSITIONS:
    case RuleFamily::POSITIONING:
      score.regionShare = fieldShare(item.region);
      forEachLaterState(item, history, [&](const CycleState& state) {
        if (!conditionHolds(condition, state, ownSide)) return;
        ++score.samples;
        if (insideQuad(item.region, ownFrame(positionOf(item, state, ownSide), ownSide))) {
          ++score.inside;
        }
      });
      break;
    case RuleFamily::SET_PLAY: {
      // One sample per set play: the last state of each run of states in
      // which the condition holds, as the learning samples it.
      score.regionShare = fieldShare(item.region);
      // last points into a state owned by history, so it is valid for the whole scan.
      const CycleState* last = nullptr;
      auto close = [&]() {
        if (last == nullptr) return;
        ++score.samples;
        // A set-play spot is in field coordinates, so here the position is not converted to the
        // own frame.
        if (insideQuad(item.region, positionOf(item, *last, ownSide))) ++score.inside;
        last = nullptr;
      };
      forEachLaterState(item, history, [&](const CycleState& state) {
        // Holding at times 10, 11 and 12 and failing at 13 gives one sample, taken at time 12.
        if (conditionHolds(condition, state, ownSide)) {
          last = &state;
        } else {
          close();
        }
      });
      // This closes a run still open when the time-to-live window or the history ends.
      close();
      break;
    }
    case RuleFamily::OFFSIDE_LINE:
      forEachLaterState(item, history, [&](const CycleState& state) {
        double x = 0;
        if (!conditionHolds(condition, state, ownSide) || !secondLastOpponentX(state, ownSide, x)) {
          return;
        }
        ++score.samples;
        // Only the first corner's x serves as the advised line.
        score.distanceSum += std::fabs(item.region[0].x - x);
      });
      break;
    case RuleFamily::MARKING:
      forEachLaterState(item, history, [&](const CycleState& state) {
        if (!conditionHolds(condition, state, ownSide)) return;
        const Point marker = state.getPlayerPos(ownSide, item.player);
        const Point marked = state.getPlayerPos(-ownSide, item.marked);
        // A sample counts only when both the marker and the marked opponent are on the field.
        if (!onField(marker.x, marker.y) || !onField(marked.x, marked.y)) return;
        ++score.samples;
        score.distanceSum += std::hypot(marker.x - marked.x, marker.y - marked.y);
      });
      break;
  }
  return score;
}

std::vector<ScoreRow> scoreRows(const AdvisedRules& rules, const StateHistory& history,
                                int ownSide) {
  struct Sums {
    int rules = 0;
    int samples = 0;
    int inside = 0;
    double distanceSum = 0;
    double weightedShare = 0;  // region shares weighted by samples
    double shareSum = 0;       // plain sum, for rows without samples
  };
  // The map's key order makes the rows come out by family, then by player ascending, with the
  // family total (player 0) first.
  std::map<std::pair<int, int>, Sums> sums;  // (family, player) -> sums; player 0 the total
  for (const AdvisedItem& item : rules.items) {
    const ItemScore score = scoreItem(item, history, ownSide);
    auto add = [&](int player) {
      Sums& s = sums[{static_cast<int>(item.family), player}];
      s.rules += 1;
      s.samples += score.samples;
      s.inside += score.inside;
      s.distanceSum += score.distanceSum;
      // Weighting by samples lets items with more samples count more. Shares 0.1 over 30 samples
      // and 0.3 over 10 give (3 + 3) / 40 = 0.15.
      s.weightedShare += score.regionShare * score.samples;
      s.shareSum += score.regionShare;
    };
    add(0);
    // Each item adds to its family total; an item for player 0 adds to nothing else.
    if (item.player != 0) add(item.player);
  }
  std::vector<ScoreRow> rows;
  for (const auto& [key, s] : sums) {
    ScoreRow row;
    row.family = static_cast<RuleFamily>(key.first);
    row.player = key.second;
    row.rules = s.rules;
    row.samples = s.samples;
    row.inside = s.inside;
    const bool regions = row.family == RuleFamily::OPPONENT_POSITIONS ||
                         row.family == RuleFamily::POSITIONING ||
                         row.family == RuleFamily::SET_PLAY;
    if (regions) {
      if (s.samples > 0) row.share = static_cast<double>(s.inside) / s.samples;
      // Without samples, the plain mean of the shares is used. s.rules is at least 1 because every
      // entry is created by add.
      row.regionShare = s.samples > 0 ? s.weightedShare / s.samples : s.shareSum / s.rules;
    } else if (s.samples > 0) {
      row.distance = s.distanceSum / s.samples;
    }
    rows.push_back(row);
  }
  return rows;
}

void printScoreTable(const std::vector<ScoreRow>& rows, std::ostream& out) {
  out << "family team player rules samples inside share field_share distance\n";
  auto value = [&out](double v) -> std::ostream& {
    // Negative values mark a column that does not apply.
    if (v < 0) return out << '-';
    return out << v;
  };
  for (const ScoreRow& row : rows) {
    const bool opponents =
        row.family == RuleFamily::OPPONENT_POSITIONS || row.family == RuleFamily::SET_PLAY;
    const bool regions = opponents || row.family == RuleFamily::POSITIONING;
    out << ruleFamilyName(row.family) << ' ' << (opponents ? "opp" : "our") << ' ';
    if (row.player == 0) {
      out << "all";
    } else {
      out << row.player;
    }
    out << ' ' << row.rules << ' ' << row.samples << ' ';
    if (regions) {
      out << row.inside;
    } else {
      out << '-';
    }
    out << ' ';
    value(row.share) << ' ';
    value(row.regionShare) << ' ';
    value(row.distance) << '\n';
  }
}
