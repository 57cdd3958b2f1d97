// The own offside line at the averaged x of the opponents' second-most-advanced
// player, and the rules of the offside-line turn's advice message: the line
// with the marking and positioning rules.
#pragma once

#include <cstdint>
#include <memory>

#include "coach_language/cm_token.h"
#include "geometry/point.h"

class CycleState;
class CM_TokRule;

// Average position of player number (1..11) of side (1 left, else right) over
// up to count states before state (state itself is never sampled), skipping
// states with the player off the field; (0, 0) when nothing was sampled.
Point averagePosition(const CycleState* state, int number, int side, std::int16_t count);

// Rule (bowner opp {0}) -> offsides line across the field at the x (own team's
// frame) of the opponents' second-most-advanced player, averaged over the last
// adviceInterval states. Never empty (an empty history gives the line at 0).
std::unique_ptr<CM_TokRule> buildOffsideLineRule();

// The rules of one offside-line advice, in the order they are sent: the
// offside-line rule, then the own-possession rules, then the marking and
// positioning rules (buildPositioningRules with selector 0 and marking, built
// first, so its verbose lines come first). Never empty: the line rule is always
// there. Needs at least one state and the server parameters.
TokenList buildOffsideLineAdvice();
