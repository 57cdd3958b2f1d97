// Text forms and accessors of the rule token.
#include "coach_language/cm_tok_rule.h"

#include <utility>

#include "coach_language/print_helpers.h"

// The directive list starts empty, so print writes only the ttl and the condition until
// setDirectives fills it.
CM_TokRule::CM_TokRule(int timeToLive, std::unique_ptr<CM_Condition> ruleCondition)
    : ttl(timeToLive), condition(std::move(ruleCondition)) {}

CM_TokRule::CM_TokRule(int timeToLive, std::unique_ptr<CM_Condition> ruleCondition,
                       DirectiveList ruleDirectives)
    : ttl(timeToLive), condition(std::move(ruleCondition)), directives(std::move(ruleDirectives)) {}

std::ostream& CM_TokRule::print(std::ostream& out) const {
  // A rule without condition is silent.
  if (condition == nullptr) return out;
  // The ttl comes first; for example, 40 with a play-mode condition starts "(40 (playm NAME)"
  // before any directive.
  out << "(" << ttl << " ";
  condition->print(out);
  // The directives follow the condition in list order, inside the same parentheses.
  printEach(out, directives);
  return out << ")";
}

void CM_TokRule::printPretty(std::ostream& out, std::string lineHeader) const {
  if (condition == nullptr) return;
  out << lineHeader << "for " << ttl << " cycles, if" << std::endl;
  // The condition is marked " +" and the directives " *", so nested and/or markers never blur into
  // the directive lines.
  condition->printPretty(out, lineHeader + " +");
  out << lineHeader << "then" << std::endl;
  // An empty directive list still prints "then", followed by nothing.
  printPrettyEach(out, directives, lineHeader + " *");
}

CM_TokRule::Kind CM_TokRule::getType() const {
  return RULE;
}

void CM_TokRule::setCondition(std::unique_ptr<CM_Condition> newCondition) {
  condition = std::move(newCondition);
}

std::unique_ptr<CM_Condition> CM_TokRule::releaseCondition() {
  // After release, both print forms write nothing for this rule until setCondition supplies a new
  // condition.
  return std::move(condition);
}

void CM_TokRule::setDirectives(DirectiveList newDirectives) {
  directives.clear();
  directives = std::move(newDirectives);
}
