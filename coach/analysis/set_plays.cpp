// Set-play learning: a sampling walk from the newest state back, then one rule
// per set-play kind from the opponents' repeated spots.
#include "coach/analysis/set_plays.h"

#include <algorithm>
#include <utility>

#include "coach/analysis/analysis_records.h"
#include "coach/intake/referee.h"
#include "coach_language/cm_act_position.h"
#include "coach_language/cm_cond_and.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/cm_cond_play_mode.h"
#include "coach_language/cm_dir_command.h"
#include "coach_language/cm_tok_rule.h"
#include "coach_language/player_set.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"
#include "geometry/point.h"
#include "settings/settings.h"
#include "state/cycle_state.h"
#include "state/history.h"

namespace {

constexpr int WALK_LENGTH = 1800;  // newest states looked at
constexpr int SPACING = 40;        // minimum distance between two sampled states
constexpr int RULE_TTL = 1800;
constexpr double MAX_SPREAD = 5;

using Samples = std::vector<Point>[SET_PLAY_CODE_COUNT][11];

// No set play, open play and the kick-offs after goals: nobody stands on a
// spot of his own there.
bool neverLearned(SetPlayCode code) {
  return code == SP_NONE || code == SP_PLAY_ON || code == SP_GOAL_OUR || code == SP_GOAL_OPP;
}

bool isFreeKick(SetPlayCode code) {
  return code == SP_FREE_KICK_OUR || code == SP_FREE_KICK_OPP;
}

// Fills samples with the opponents' positions at the set plays of the history;
// false when a code outside 0..17 turned up.
bool sampleSetPlays(const StateHistory& history, Samples& samples) {
  const int newest = static_cast<int>(history.size()) - 1;
  SetPlayCode lastCode = SP_NONE;
  int lastSampled = newest + SPACING;
  for (int s = newest; s >= 0 && s > newest - WALK_LENGTH; --s) {
    const CycleState& state = *history[s];
    const SetPlayCode code = classifyPlayMode(state);
    if (code < 0 || code >= SET_PLAY_CODE_COUNT) return false;
    if (neverLearned(code) || s > lastSampled - SPACING || code == lastCode) continue;
    // Free kicks count only while the kicking side's goalkeeper holds the ball.
    const bool taken = !isFreeKick(code) ||
                       (code == SP_FREE_KICK_OUR && state.ownerIsGoalie(ownSide)) ||
                       (code == SP_FREE_KICK_OPP && state.ownerIsGoalie(-ownSide));
    if (taken) {
      for (int p = 0; p < 11; ++p) samples[code][p].push_back(state.getPlayerPos(-ownSide, p + 1));
      lastSampled = s;
    }
    lastCode = code;
  }
  return true;
}

// Directive placing opponent p + 1 in the box of its samples when they lie
// close enough together; empty otherwise.
std::unique_ptr<CM_Directive> spotDirective(const std::vector<Point>& spots, int p) {
  if (spots.size() < 2) return nullptr;
  double minX = spots[0].x, maxX = spots[0].x, minY = spots[0].y, maxY = spots[0].y;
  for (const Point& q : spots) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  if (!(maxX - minX < MAX_SPREAD && maxY - minY < MAX_SPREAD)) return nullptr;
  auto corner = [](double x, double y) {
    return std::make_unique<RegPointSimple>(static_cast<float>(x), static_cast<float>(y));
  };
  auto quad = std::make_unique<RegQuad>(corner(minX, minY), corner(maxX, minY), corner(maxX, maxY),
                                        corner(minX, maxY));
  PlayerSet players(11);
  players.add(p + 1);
  return std::make_unique<CM_DirCommand>(true, false, players,
                                         std::make_unique<CM_ActPosition>(std::move(quad)));
}

// Uniform number of the goalkeeper a free-kick condition names (the own
// team's at its own free kick, the opponents' at theirs), as flagged in newest;
// -1 when none is flagged.
int freeKickGoalie(SetPlayCode code, const CycleState& newest) {
  return newest.getGoalieNumber(code == SP_FREE_KICK_OUR ? ownSide : -ownSide);
}

// The play-mode condition of a code; free kicks also name the goalkeeper of the
// kicking side, who must be flagged in newest.
std::unique_ptr<CM_Condition> setPlayCondition(SetPlayCode code, const CycleState& newest) {
  auto playMode = std::make_unique<CM_CondPlayMode>(code);
  if (!isFreeKick(code)) return playMode;
  const bool ourSide = code == SP_FREE_KICK_OUR;
  PlayerSet goalie(11);
  goalie.add(freeKickGoalie(code, newest));
  ConditionList parts;
  parts.push_back(std::move(playMode));
  parts.push_back(std::make_unique<CM_CondBallOwner>(ourSide, goalie));
  return std::make_unique<CM_CondAnd>(std::move(parts));
}

}  // namespace

std::vector<std::unique_ptr<CM_TokRule>> learnSetPlays() {
  std::vector<std::unique_ptr<CM_TokRule>> rules;
  setPlayToggle = !setPlayToggle;
  if (!setPlayToggle) return rules;
  const StateHistory& history = stateHistory();
  if (history.empty()) return rules;

  Samples samples;
  if (!sampleSetPlays(history, samples)) return rules;

  const CycleState& newest = *history.back();
  for (int c = 0; c < SET_PLAY_CODE_COUNT; ++c) {
    const SetPlayCode code = static_cast<SetPlayCode>(c);
    // A free-kick rule without a flagged goalkeeper would name nobody, which
    // is no coach language: the server would refuse the whole message.
    if (isFreeKick(code) && freeKickGoalie(code, newest) < 1) continue;
    DirectiveList directives;
    for (int p = 0; p < 11; ++p) {
      std::unique_ptr<CM_Directive> d = spotDirective(samples[code][p], p);
      if (d) directives.push_back(std::move(d));
    }
    if (directives.empty()) continue;
    rules.push_back(std::make_unique<CM_TokRule>(RULE_TTL, setPlayCondition(code, newest),
                                                 std::move(directives)));
  }
  return rules;
}
