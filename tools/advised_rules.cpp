// Reading the sent messages back into advised items.
#include "tools/advised_rules.h"

#include <utility>

#include "coach_language/clang_reader.h"
#include "coach_language/cm_act_mark.h"
#include "coach_language/cm_act_offsides_line.h"
#include "coach_language/cm_act_position.h"
#include "coach_language/cm_advice_message.h"
#include "coach_language/cm_cond_group.h"
#include "coach_language/cm_cond_play_mode.h"
#include "coach_language/cm_dir_command.h"
#include "coach_language/cm_info_message.h"
#include "coach_language/cm_tok_rule.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"

namespace {

// The single number of a set ("{7}"), 0 for "{0}", -1 for anything else.
int singleNumber(const PlayerSet& players) {
  // A set containing 0 gives 0, whatever else it holds.
  if (players.contains(0)) return 0;
  int found = -1;
  for (int n = 1; n <= players.getMaxNumber(); ++n) {
    if (!players.contains(n)) continue;
    // A second member makes the result −1. An empty set also ends as −1.
    if (found != -1) return -1;
    found = n;
  }
  return found;
}

// The corners of a quadrangle of plain points; false for any other region.
bool quadOf(const Region* region, Quad& quad) {
  const auto* q = dynamic_cast<const RegQuad*>(region);
  if (q == nullptr) return false;
  for (int i = 0; i < 4; ++i) {
    const auto* p = dynamic_cast<const RegPointSimple*>(q->getPoint(i));
    if (p == nullptr) return false;
    quad[i] = Point{p->getX(), p->getY()};
  }
  return true;
}

// Fills item from directive; false when the directive belongs to no family.
bool describe(const CM_DirCommand& directive, int playMode, AdvisedItem& item) {
  // Directives that are not positive produce no item.
  if (!directive.isPositive()) return false;
  item.ourPlayers = directive.isOurSide();
  item.player = singleNumber(directive.getPlayers());
  if (item.player < 0) return false;
  const CM_Action* action = directive.getAction();
  if (const auto* line = dynamic_cast<const CM_ActOffsidesLine*>(action)) {
    item.family = RuleFamily::OFFSIDE_LINE;
    // The family is set even when this returns false. An offside line must concern our players and
    // be a quadrangle of plain points.
    return item.ourPlayers && quadOf(line->getRegion(), item.region);
  }
  if (const auto* mark = dynamic_cast<const CM_ActMark*>(action)) {
    item.family = RuleFamily::MARKING;
    item.marked = singleNumber(mark->getPlayers());
    // Marking needs a single own player and a single marked opponent; 0 is not accepted for
    // either.
    return item.ourPlayers && item.player > 0 && item.marked > 0;
  }
  const auto* position = dynamic_cast<const CM_ActPosition*>(action);
  // A position needs one player number. 0, meaning the whole team, is rejected.
  if (position == nullptr || item.player == 0 || !quadOf(position->getRegion(), item.region)) {
    return false;
  }
  if (item.ourPlayers) {
    item.family = RuleFamily::POSITIONING;
  } else if (playMode != 0) {
    item.family = RuleFamily::SET_PLAY;
    item.setPlayMode = playMode;
  } else {
    item.family = RuleFamily::OPPONENT_POSITIONS;
  }
  return true;
}

const TokenList* tokensOf(const CM_Message& message) {
  if (const auto* info = dynamic_cast<const CM_InfoMessage*>(&message)) return &info->getTokens();
  if (const auto* advice = dynamic_cast<const CM_AdviceMessage*>(&message)) {
    return &advice->getTokens();
  }
  return nullptr;
}

}  // namespace

const char* ruleFamilyName(RuleFamily family) {
  switch (family) {
    case RuleFamily::OPPONENT_POSITIONS:
      return "opponent-positions";
    case RuleFamily::SET_PLAY:
      return "set-play";
    case RuleFamily::OFFSIDE_LINE:
      return "offside-line";
    case RuleFamily::MARKING:
      return "marking";
    case RuleFamily::POSITIONING:
      return "positioning";
  }
  // Reached only for a value outside the named cases.
  return "";
}

int conditionPlayMode(const CM_Condition& condition) {
  if (const auto* mode = dynamic_cast<const CM_CondPlayMode*>(&condition)) {
    return mode->getPlayMode();
  }
  if (const auto* group = dynamic_cast<const CM_CondGroup*>(&condition)) {
    for (const auto& part : group->getConditions()) {
      // The search is depth-first in group order, and the first nonzero mode wins; null parts
      // count as 0.
      const int found = part ? conditionPlayMode(*part) : 0;
      if (found != 0) return found;
    }
  }
  return 0;
}

AdvisedRules readAdvisedRules(const std::vector<SentAdvice>& sent) {
  AdvisedRules rules;
  for (const SentAdvice& advice : sent) {
    std::string error;
    // A parse failure, or a message without tokens, counts once as unreadable, and that message is
    // not kept.
    std::unique_ptr<CM_Message> message = readClangMessage(advice.text, error);
    const TokenList* tokens = message ? tokensOf(*message) : nullptr;
    if (tokens == nullptr) {
      ++rules.unreadable;
      continue;
    }
    for (const auto& token : *tokens) {
      const auto* rule = dynamic_cast<const CM_TokRule*>(token.get());
      // Tokens that are not rules, and rules without a condition, are skipped without being
      // counted.
      if (rule == nullptr || rule->getCondition() == nullptr) continue;
      const int playMode = conditionPlayMode(*rule->getCondition());
      for (const auto& directive : rule->getDirectives()) {
        const auto* command = dynamic_cast<const CM_DirCommand*>(directive.get());
        AdvisedItem item;
        item.sentCycle = advice.cycle;
        item.sentStates = advice.states;
        item.ttl = rule->getTtl();
        // The item holds a raw pointer into the parsed rule. It stays valid because the owning
        // message is moved into rules.messages below, and moving the unique_ptr does not move the
        // object it owns.
        item.condition = rule->getCondition();
        // Each unusable directive adds one to unreadable, and the other directives of the rule are
        // still read.
        if (command == nullptr || !describe(*command, playMode, item)) {
          ++rules.unreadable;
          continue;
        }
        rules.items.push_back(item);
      }
    }
    rules.messages.push_back(std::move(message));
  }
  return rules;
}
