// Offside-line positioning: averaged opponent positions, the line rule, and the
// rules of the offside-line turn's advice.
#include "coach/analysis/offside_line.h"

#include <utility>
#include <vector>

#include "coach/analysis/marking.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "coach_language/cm_act_offsides_line.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/cm_dir_command.h"
#include "coach_language/cm_tok_rule.h"
#include "coach_language/player_set.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"
#include "geometry/field_dimensions.h"
#include "geometry/field_sections.h"
#include "geometry/sort.h"
#include "settings/settings.h"
#include "state/cycle_state.h"
#include "state/history.h"

Point averagePosition(const CycleState* state, int number, int side, std::int16_t count) {
  const int slot = slotOf(side, number);
  if (slot < 0 || slot > 21) return Point{0, 0};
  int n = 0;
  double sumX = 0;
  double sumY = 0;
  // Steps to previous before reading, so state itself is never sampled, while the oldest state in
  // the chain still is.
  for (const CycleState* p = state; n < count && p != nullptr && p->previous != nullptr;) {
    p = p->previous;
    const double x = p->players[slot].x;
    const double y = p->players[slot].y;
    // Off-field states do not count towards count, so the walk can reach further back: count 3
    // with one off-field state in between reads four states.
    if (!onField(x, y)) continue;
    sumX += x;
    sumY += y;
    ++n;
  }
  // When nothing was sampled, for example with count 0 or a state that has no predecessor, the
  // result is (0, 0).
  if (n == 0) return Point{0, 0};
  return Point{sumX / n, sumY / n};
}

std::unique_ptr<CM_TokRule> buildOffsideLineRule() {
  const StateHistory& history = stateHistory();
  const CycleState* latest = history.empty() ? nullptr : history.back().get();
  // Without server parameters ttl is 0, every average is (0, 0) and the line lands at x 0.
  const int ttl = serverParams ? serverParams->adviceInterval : 0;

  Point averages[11];
  for (int n = 1; n <= 11; ++n) {
    // Averages are taken over as many states as the rule's time to live.
    averages[n - 1] = averagePosition(latest, n, -ownSide, static_cast<std::int16_t>(ttl));
  }
  sortByX(averages, 0, 10);
  // Second smallest x when the opponents attack towards -x, second largest when
  // they attack towards +x: their second-most-advanced player.
  const double lineX = ownSide == -1 ? averages[9].x : averages[1].x;
  // The y ends are negated too, which only swaps the two touch-line ends of the line.
  const double s = ownSide == -1 ? -1 : 1;
  const double x = s * lineX;
  auto corner = [](double px, double py) {
    return std::make_unique<RegPointSimple>(static_cast<float>(px), static_cast<float>(py));
  };
  // A line across the whole field, from touch line to touch line.
  auto line =
      std::make_unique<RegQuad>(corner(x, s * -HALF_FIELD_WIDTH), corner(x, s * -HALF_FIELD_WIDTH),
                                corner(x, s * HALF_FIELD_WIDTH), corner(x, s * HALF_FIELD_WIDTH));
  PlayerSet all(11);
  all.add(0);
  DirectiveList directives;
  directives.push_back(std::make_unique<CM_DirCommand>(
      true, true, all, std::make_unique<CM_ActOffsidesLine>(std::move(line))));
  return std::make_unique<CM_TokRule>(ttl, std::make_unique<CM_CondBallOwner>(false, all),
                                      std::move(directives));
}

TokenList buildOffsideLineAdvice() {
  // Built before the line rule, so in verbose mode the marking and positioning rules are printed
  // before anything else here.
  std::unique_ptr<RuleList> marking = buildPositioningRules(0, true);
  std::unique_ptr<RuleList> ownBall = buildPositioningRules(1, false);
  std::unique_ptr<CM_TokRule> line = buildOffsideLineRule();

  // The offside line first, then the own-possession rules, then marking and
  // positioning.
  TokenList tokens;
  tokens.push_back(std::move(line));
  // Null lists are passed over; buildPositioningRules returns one for selector 1 and when nothing
  // results.
  for (RuleList* list : {ownBall.get(), marking.get()}) {
    if (list == nullptr) continue;
    // Moves each rule out; the emptied lists are freed on return.
    for (std::unique_ptr<CM_TokRule>& rule : *list) tokens.push_back(std::move(rule));
  }
  return tokens;
}
