// Readable, indented form of a parsed coach-language message (see clang_pretty.h).
#include "sim/clang/clang_pretty.h"

#include <sstream>

namespace {

// Added once per nesting level, so a node three levels below the caller starts with the indent
// plus six blanks.
const std::string STEP = "  ";

// Side word for ppos, bowner and directives: true prints "our", false "opp".
const char* sideName(bool ourSide) {
  return ourSide ? "our" : "opp";
}

// Prints the numbers between braces with single blanks, e.g. {2 5 9}; the whole team shows as {0}
// and an empty set as {}.
std::ostream& operator<<(std::ostream& out, const ClangPlayerSet& set) {
  out << '{';
  for (std::size_t i = 0; i < set.numbers.size(); ++i) out << (i ? " " : "") << set.numbers[i];
  return out << '}';
}

// lead goes right after the indent on the condition's own line only: printRule passes "if ", and
// operands of and/or pass an empty lead. Every branch ends its line and returns.
void printCondition(std::ostream& out, const ClangCondition& condition, const std::string& indent,
                    const char* lead) {
  out << indent << lead;
  switch (condition.kind) {
    case ClangConditionKind::PlayerPosition:
      out << "players " << sideName(condition.ourSide) << ' ' << condition.players << ", "
          << condition.minMatch << " to " << condition.maxMatch << " of them in\n";
      // The region goes one level below the condition line; without a region only the header line
      // is written.
      if (condition.region) printClangRegion(out, *condition.region, indent + STEP);
      return;
    case ClangConditionKind::BallOwner:
      out << "ball owner " << sideName(condition.ourSide) << ' ' << condition.players << '\n';
      return;
    case ClangConditionKind::PlayMode:
      out << "play mode '" << condition.playModeName << "'\n";
      return;
    case ClangConditionKind::And:
    case ClangConditionKind::Or:
      out << (condition.kind == ClangConditionKind::And ? "and" : "or") << '\n';
      // Each operand goes one level deeper with no lead; null entries are skipped, so an "and"
      // with no operands prints its keyword alone.
      for (const auto& sub : condition.conditions) {
        if (sub) printCondition(out, *sub, indent + STEP, "");
      }
      return;
  }
}

void printAction(std::ostream& out, const ClangAction& action, const std::string& indent) {
  switch (action.kind) {
    case ClangActionKind::Position:
      out << indent << "position at\n";
      break;
    case ClangActionKind::OffsidesLine:
      out << indent << "offside line at\n";
      break;
    // Mark names players instead of a region and returns early; the two region actions break out
    // so their region is printed below.
    case ClangActionKind::Mark:
      out << indent << "mark " << action.players << '\n';
      return;
  }
  if (action.region) printClangRegion(out, *action.region, indent + STEP);
}

void printRule(std::ostream& out, const ClangRule& rule, const std::string& indent) {
  out << indent << "rule, ttl " << rule.ttl << '\n';
  // Condition and directive lines sit one level below the rule header, and actions two levels
  // below it.
  std::string inner = indent + STEP;
  if (rule.condition) printCondition(out, *rule.condition, inner, "if ");
  for (const auto& directive : rule.directives) {
    if (!directive) continue;
    out << inner << (directive->positive ? "do " : "dont ") << sideName(directive->ourSide) << ' '
        << directive->players << '\n';
    if (directive->action) printAction(out, *directive->action, inner + STEP);
  }
}

}  // namespace

// Point is a leaf and returns at once. Every other kind writes its header and breaks to print its
// parts one level deeper: the origin of a relative point, the four quad corners, the arc centre,
// or the union members.
void printClangRegion(std::ostream& out, const ClangRegion& region, const std::string& indent) {
  switch (region.kind) {
    case ClangRegionKind::Point:
      out << indent << "point (" << region.x << ", " << region.y << ")\n";
      return;
    case ClangRegionKind::RelativePoint:
      out << indent << "point (" << region.x << ", " << region.y << ") from\n";
      break;
    case ClangRegionKind::Quad:
      out << indent << "quad\n";
      break;
    case ClangRegionKind::Arc:
      out << indent << "arc, radius " << region.startRadius << " to " << region.endRadius
          << ", angle " << region.startAngle << " for " << region.spanAngle << ", around\n";
      break;
    case ClangRegionKind::Union:
      out << indent << "union\n";
      break;
  }
  for (const auto& part : region.parts) {
    if (part) printClangRegion(out, *part, indent + STEP);
  }
}

void printClangTree(std::ostream& out, const ClangMessage& message, const std::string& indent) {
  out << indent << messageKindName(message.kind);
  // Only the kinds that hold rules show a count, singular for exactly one: "info, 1 rule",
  // "advice, 3 rules".
  if (message.kind == ClangMessageKind::Info || message.kind == ClangMessageKind::Advice) {
    out << ", " << message.rules.size() << (message.rules.size() == 1 ? " rule" : " rules");
  }
  out << '\n';
  // The text is written as stored, between double quotes, on its own line.
  if (message.kind == ClangMessageKind::Freeform) {
    out << indent << STEP << '"' << message.freeformText << "\"\n";
  }
  for (const auto& rule : message.rules) {
    if (rule) printRule(out, *rule, indent + STEP);
  }
}

std::string clangTreeText(const ClangMessage& message, const std::string& indent) {
  std::ostringstream out;
  printClangTree(out, message, indent);
  return out.str();
}
