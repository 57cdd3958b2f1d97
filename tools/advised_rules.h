// What the coach advised, read back from the messages it sent: every directive
// of every rule as one advised item, sorted into the families of the coach's
// analyses, with the condition, time to live and region it came with.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "coach_language/cm_condition.h"
#include "coach_language/cm_message.h"
#include "geometry/point.h"
#include "tools/coach_replay.h"

// The analyses a directive comes from, told apart by what it says.
enum class RuleFamily {
  OPPONENT_POSITIONS,  // (do opp {n} (pos ...)) under a ball-owner condition (info)
  SET_PLAY,            // (do opp {n} (pos ...)) under a play-mode condition (info)
  OFFSIDE_LINE,        // (do our {..} (oline ...))
  MARKING,             // (do our {k} (mark {n}))
  POSITIONING,         // (do our {k} (pos ...))
};
constexpr int RULE_FAMILY_COUNT = 5;

// The family's name in the score table and the page: "opponent-positions",
// "set-play", "offside-line", "marking", "positioning".
const char* ruleFamilyName(RuleFamily family);

// The four corners of a quadrangle, in the order written.
using Quad = std::array<Point, 4>;

// One directive of a sent rule.
struct AdvisedItem {
  RuleFamily family = RuleFamily::OPPONENT_POSITIONS;
  int sentCycle = 0;           // cycle of the turn that sent it
  std::size_t sentStates = 0;  // history length then: states from this index on are later
  int ttl = 0;                 // the rule's time to live in cycles
  const CM_Condition* condition = nullptr;  // the rule's; owned by AdvisedRules::messages
  bool ourPlayers = false;                  // the directive addresses the own team
  int player = 0;                           // the addressed player's number; 0 for every player
  Quad region{};                            // pos and oline: the quadrangle as written
  int marked = 0;                           // marking: the opponent's number
  int setPlayMode = 0;                      // set play: the play-mode code of the condition
};

// Every advised item of a match, with the messages that own their conditions.
struct AdvisedRules {
  std::vector<std::unique_ptr<CM_Message>> messages;
  std::vector<AdvisedItem> items;  // in the order sent
  int unreadable = 0;              // sent texts the reader refused, or directives of no family
};

// Reads every sent text with the coach-language reader and collects its
// directives. A directive counts only with a single addressed player (or {0}
// for the offside line) and, for pos and oline, a quadrangle of plain points.
AdvisedRules readAdvisedRules(const std::vector<SentAdvice>& sent);

// The play-mode code a condition asks for (the first "(playm ...)" in it), 0 for none.
int conditionPlayMode(const CM_Condition& condition);
