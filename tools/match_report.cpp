// Gathering the report's figures from the history and the sent rules.
#include "tools/match_report.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "coach/analysis/marking.h"
#include "coach/analysis/occupancy.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/referee.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"
#include "geometry/rect_grid.h"
#include "geometry/region_of_sections.h"
#include "settings/settings.h"
#include "state/cycle_state.h"

namespace {

constexpr int MAX_WINDOW = 32767;     // the longest window occupancyGrid walks
constexpr double SAME_CORNER = 1e-3;  // metres within which a printed corner is the same

// The grid of occupancyGrid in the own team's frame.
SectionGrid ownFrameGrid(const RectGrid& grid, int side) {
  // For side -1 both indices are mirrored, which turns the grid half round: field section (0, 0)
  // lands at (NUM_SECTIONS_X - 1, NUM_SECTIONS_Y - 1), so the own goal's end is always column 0.
  // For side 1 the grid is copied as it is.
  SectionGrid result{};
  for (int i = 0; i < NUM_SECTIONS_X; ++i) {
    for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
      const int x = side == -1 ? NUM_SECTIONS_X - 1 - i : i;
      const int y = side == -1 ? NUM_SECTIONS_Y - 1 - j : j;
      result[x][y] = grid.getSection(i, j);
    }
  }
  return result;
}

Quad ownFrameQuad(const Quad& quad, int side) {
  Quad result = quad;
  for (Point& p : result) p = ownFrame(p, side);
  return result;
}

// Whether a ball-owner condition asks for the own team (false for the opponents).
bool asksForOwnBall(const CM_Condition* condition) {
  // dynamic_cast gives nullptr for any other condition type, and for a null condition, so
  // everything that is not an own-team ball-owner condition falls into the opponents'-ball case.
  const auto* owner = dynamic_cast<const CM_CondBallOwner*>(condition);
  return owner != nullptr && owner->isOurSide();
}

std::vector<OpponentPanel> opponentPanels(const StateHistory& history, const AdvisedRules& rules,
                                          int side) {
  std::vector<OpponentPanel> panels;
  const CycleState* newest = history.empty() ? nullptr : history.back().get();
  // The window is the history length clamped to MAX_WINDOW so that it fits the 16-bit type
  // occupancyGrid takes; for example, 40000 states give 32767, and 1200 states give 1200.
  const auto window = static_cast<std::int16_t>(
      std::min<std::size_t>(history.size(), static_cast<std::size_t>(MAX_WINDOW)));
  for (int n = 1; n <= 11; ++n) {
    OpponentPanel panel;
    panel.number = n;
    // The ball flag is read relative to the team asked for (-side), so OWN_BALL picks the cycles
    // in which the opponents had the ball and OTHER_BALL those in which the own team had it, as
    // the panel fields say.
    panel.opponentsBall = ownFrameGrid(*occupancyGrid(newest, n, -side, window, OWN_BALL), side);
    panel.ownBall = ownFrameGrid(*occupancyGrid(newest, n, -side, window, OTHER_BALL), side);
    // Items are walked in order and a later match overwrites an earlier one, so each case keeps
    // the last opponent-positions region in rules.items for player n.
    for (const AdvisedItem& item : rules.items) {
      if (item.family != RuleFamily::OPPONENT_POSITIONS || item.player != n) continue;
      AdvisedRegion& region =
          asksForOwnBall(item.condition) ? panel.advisedOwnBall : panel.advisedOpponentsBall;
      region = AdvisedRegion{true, item.sentCycle, item.region};
    }
    panels.push_back(panel);
  }
  return panels;
}

// The set plays of mode in history: the last state of each run of states of that code.
std::vector<SetPlaySpot> setPlaySpots(const StateHistory& history, int mode, int side) {
  std::vector<SetPlaySpot> spots;
  for (std::size_t i = 0; i < history.size(); ++i) {
    const CycleState& state = *history[i];
    if (classifyPlayMode(state.playMode, side) != mode) continue;
    // Only the last state of each run of the mode counts. For codes A A B A with mode A, states 1
    // and 3 give spots; each of them adds 11 spots, one per opponent number, which is why the page
    // divides spots.size() by 11.
    const bool lastOfRun =
        i + 1 == history.size() || classifyPlayMode(history[i + 1]->playMode, side) != mode;
    if (!lastOfRun) continue;
    for (int n = 1; n <= 11; ++n) {
      spots.push_back(SetPlaySpot{n, state.time, ownFrame(state.getPlayerPos(-side, n), side)});
    }
  }
  return spots;
}

std::vector<SetPlayPanel> setPlayPanels(const StateHistory& history, const AdvisedRules& rules,
                                        int side) {
  std::vector<SetPlayPanel> panels;
  for (const AdvisedItem& item : rules.items) {
    if (item.family != RuleFamily::SET_PLAY) continue;
    // Panels are looked up by mode. A new panel starts with the item's sentCycle, so its first
    // item does not trigger the clearing below.
    auto panel = std::find_if(panels.begin(), panels.end(),
                              [&](const SetPlayPanel& p) { return p.mode == item.setPlayMode; });
    if (panel == panels.end()) {
      panels.push_back(SetPlayPanel{item.setPlayMode, item.sentCycle, {}, {}});
      panel = panels.end() - 1;
    }
    // When an item comes from a later turn than the one the panel holds, the quadrangles gathered
    // so far are dropped, so only the latest turn's quadrangles for that mode remain.
    if (item.sentCycle != panel->ruleCycle) {
      panel->ruleCycle = item.sentCycle;
      panel->quads.clear();
    }
    // Set-play quadrangles are written in field coordinates.
    panel->quads.emplace_back(item.player, ownFrameQuad(item.region, side));
  }
  // Modes are unique per panel, so the unstable sort still gives one fixed order.
  std::sort(panels.begin(), panels.end(),
            [](const SetPlayPanel& a, const SetPlayPanel& b) { return a.mode < b.mode; });
  for (SetPlayPanel& panel : panels) panel.spots = setPlaySpots(history, panel.mode, side);
  return panels;
}

// The opponents whose positioning region at the state before sentStates is quad.
std::vector<int> opponentsOfRegion(const StateHistory& history, std::size_t sentStates,
                                   const Quad& quad, int side) {
  std::vector<int> numbers;
  // sentStates counts the states that existed when the rule was sent, so index sentStates - 1 is
  // the newest of them. A count of 0, or one beyond the history, yields no opponents.
  if (sentStates == 0 || sentStates > history.size()) return numbers;
  const CycleState* latest = history[sentStates - 1].get();
  for (int n = 1; n <= 11; ++n) {
    const std::unique_ptr<regionOfSections> region =
        playerRegion(latest, n, -side, POSITIONING_REGION_WINDOW, OWN_BALL);
    const std::unique_ptr<RegQuad> candidate = regionToQuad(region.get());
    // Opponents whose region cannot be made into a quadrangle are skipped.
    if (!candidate) continue;
    bool same = true;
    // Corners are compared pairwise in order, each within SAME_CORNER in x and y, and each must be
    // a simple point. The same four corners in a different order do not match.
    for (int k = 0; k < 4 && same; ++k) {
      const auto* p = dynamic_cast<const RegPointSimple*>(candidate->getPoint(k));
      // The sent text keeps six significant digits.
      same = p != nullptr && std::fabs(p->getX() - quad[k].x) < SAME_CORNER &&
             std::fabs(p->getY() - quad[k].y) < SAME_CORNER;
    }
    if (same) numbers.push_back(n);
  }
  return numbers;
}

void countEvents(const StateHistory& history, int side, MatchReport& report) {
  auto eventsOf = [&](int eventSide) -> TeamEvents& {
    return eventSide == side ? report.ownEvents : report.opponentEvents;
  };
  for (const auto& pointer : history) {
    const CycleState& state = *pointer;
    // A pass counts at the state where cyclesToPass reaches 0, credited by the field side in
    // passSide; eventsOf maps that side to the own or the opponents' tally.
    if (state.cyclesToPass == 0 && state.passSide != 0) ++eventsOf(state.passSide).passes;
    if (state.cyclesToShot == 0) {
      // The kick state names who kicked; with both teams kicking, the ball's
      // direction tells whose goal it was heading for.
      int shooter = state.kickers == 1 ? 1 : state.kickers == 2 ? -1 : 0;
      if (shooter == 0) shooter = state.ball.vx >= 0 ? 1 : -1;
      ++eventsOf(shooter).shots;
    }
    // A loss is counted one state before the change (cyclesToLoss == 1), and only when the side in
    // possession is known.
    if (state.cyclesToLoss == 1 && state.possessionSide != 0) {
      ++eventsOf(state.possessionSide).losses;
    }
    // Dribbler slots 0 to 21 are mapped to a field side by sideOfSlot; any value outside that
    // range counts nothing.
    if (state.dribbler >= 0 && state.dribbler <= 21)
      ++eventsOf(sideOfSlot(state.dribbler)).dribbles;
  }
}

std::vector<PossessionRun> possessionRuns(const StateHistory& history, int side) {
  std::vector<PossessionRun> runs;
  for (const auto& pointer : history) {
    // For example, holders own, own, nobody give the runs {1, t0, t1, 2 states} and {0, t2, t2, 1
    // state}.
    const int holder =
        pointer->possessionSide == 0 ? 0 : (pointer->possessionSide == side ? 1 : -1);
    if (runs.empty() || runs.back().side != holder) {
      runs.push_back(PossessionRun{holder, pointer->time, pointer->time, 0});
    }
    runs.back().toCycle = pointer->time;
    ++runs.back().states;
  }
  return runs;
}

}  // namespace

MatchReport buildMatchReport(const StateHistory& history, const std::vector<SentAdvice>& sent,
                             int adviceInterval, const std::string& opponentTeam) {
  MatchReport report;
  // Any ownSide other than -1, including 0, is treated as the left side.
  const int side = ownSide == -1 ? -1 : 1;
  report.ownTeam = teamName;
  report.opponentTeam = opponentTeam;
  report.ownSide = side;
  report.adviceInterval = adviceInterval;
  report.states = static_cast<int>(history.size());
  if (!history.empty()) {
    report.firstCycle = history.front()->time;
    report.lastCycle = history.back()->time;
  }
  // The process-wide left and right goal tallies are swapped into own and opponent goals by the
  // side.
  report.ownGoals = side == 1 ? leftGoals : rightGoals;
  report.opponentGoals = side == 1 ? rightGoals : leftGoals;
  report.messagesSent = static_cast<int>(sent.size());

  const AdvisedRules rules = readAdvisedRules(sent);
  report.unreadable = rules.unreadable;
  report.opponents = opponentPanels(history, rules, side);
  report.setPlays = setPlayPanels(history, rules, side);
  for (const AdvisedItem& item : rules.items) {
    if (item.family == RuleFamily::OFFSIDE_LINE) {
      // An offside-line item's x is the x of its region's first corner, and every such item is
      // kept in order.
      report.offsideLine.emplace_back(item.sentCycle, item.region[0].x);
    } else if (item.family == RuleFamily::MARKING) {
      // Marking and positioning keep only the latest turn: the list is cleared whenever an item's
      // sentCycle differs from the one held.
      if (item.sentCycle != report.markingCycle) report.marking.clear();
      report.markingCycle = item.sentCycle;
      report.marking.emplace_back(item.player, item.marked);
    } else if (item.family == RuleFamily::POSITIONING) {
      if (item.sentCycle != report.positioningCycle) report.positioning.clear();
      report.positioningCycle = item.sentCycle;
      report.positioning.push_back(
          PositioningEntry{item.player, item.region,
                           opponentsOfRegion(history, item.sentStates, item.region, side)});
    }
  }
  countEvents(history, side, report);
  report.possession = possessionRuns(history, side);
  report.scores = scoreRows(rules, history, side);
  return report;
}
