// A recursive-descent reader of the coach language's protocol form.
#include "coach_language/clang_reader.h"

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "coach_language/cm_act_mark.h"
#include "coach_language/cm_act_offsides_line.h"
#include "coach_language/cm_act_position.h"
#include "coach_language/cm_advice_message.h"
#include "coach_language/cm_cond_and.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/cm_cond_or.h"
#include "coach_language/cm_cond_play_mode.h"
#include "coach_language/cm_cond_player_position.h"
#include "coach_language/cm_dir_command.h"
#include "coach_language/cm_info_message.h"
#include "coach_language/cm_tok_rule.h"
#include "coach_language/player_set.h"
#include "coach_language/reg_arc.h"
#include "coach_language/reg_point_relative.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"
#include "coach_language/reg_union.h"
#include "coach_language/wire_format.h"

namespace {

// Reads one text from the front; every read* function returns an empty
// pointer (or false) after noting the first problem met in error.
class Reader {
 public:
  // Only a view of source is kept, so source must outlive the reader and every item it hands out.
  explicit Reader(std::string_view source) : text(source) {}

  // Holds the first failure only; later fail calls leave it as it is.
  std::string error;

  // The next item: "(", ")", "{", "}" or a word up to white space or one of those.
  std::string_view peek() {
    // Does not consume, so repeated peeks return the same item. At the end of text it yields an
    // empty item, which never equals ")" or "}", so loops waiting for a closing bracket fall into
    // a nested read that then fails.
    skipBlanks();
    if (at >= text.size()) return {};
    // A bracket is always an item of its own, so "(pt" splits into "(" and "pt".
    if (isBracket(text[at])) return text.substr(at, 1);
    std::size_t end = at;
    while (end < text.size() && !isBracket(text[end]) &&
           !std::isspace(static_cast<unsigned char>(text[end]))) {
      ++end;
    }
    return text.substr(at, end - at);
  }

  std::string_view next() {
    std::string_view item = peek();
    // peek has already skipped the blanks, so advancing by the item's size lands just past it; at
    // the end the item is empty and nothing moves.
    at += item.size();
    return item;
  }

  // The found item is consumed even on a mismatch, since parsing stops at the first failure
  // anyway.
  bool expect(std::string_view item) {
    std::string_view found = next();
    if (found == item) return true;
    return fail("expected '" + std::string(item) + "' but found '" + std::string(found) + "'");
  }

  bool atEnd() {
    skipBlanks();
    return at >= text.size();
  }

  bool fail(const std::string& why) {
    // The offset is where reading stood when failing, which after a mismatch found by next is just
    // past the offending item.
    if (error.empty()) error = why + " at offset " + std::to_string(at);
    return false;
  }

  bool readNumber(double& value) {
    std::string word(next());
    char* end = nullptr;
    // The whole word must be one number as strtod reads it: "1e3" gives 1000, while "1.5x" and an
    // empty word fail.
    value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size()) {
      return fail("expected a number but found '" + word + "'");
    }
    return true;
  }

  bool readInteger(int& value) {
    double number = 0;
    if (!readNumber(number)) return false;
    value = static_cast<int>(number);
    // The cast truncates, so "3.0" gives 3 while "3.5" becomes 3, differs from 3.5 and fails.
    if (value != number) return fail("expected a whole number");
    return true;
  }

  // "our" (true) or "opp" (false).
  bool readSide(bool& ourSide) {
    std::string_view word = next();
    // Accepts exactly the two words sideKeyword returns; anything else fails.
    if (word == sideKeyword(true) || word == sideKeyword(false)) {
      ourSide = word == sideKeyword(true);
      return true;
    }
    return fail("expected our or opp but found '" + std::string(word) + "'");
  }

  // "{n ...}" with numbers 0 to 11.
  bool readPlayers(PlayerSet& players) {
    if (!expect("{")) return false;
    // "{}" yields an empty set; 0 is accepted along with 1 to 11.
    while (peek() != "}") {
      // Without this check a missing "}" would end in the empty item, and readInteger would report
      // a bad number instead of the open set.
      if (atEnd()) return fail("player set not closed");
      int number = 0;
      if (!readInteger(number)) return false;
      if (number < 0 || number > 11) return fail("player number out of range");
      players.add(number);
    }
    return expect("}");
  }

  std::unique_ptr<RegPoint> readPoint() {
    if (!expect("(") || !expect("pt")) return nullptr;
    double x = 0;
    double y = 0;
    if (!readNumber(x) || !readNumber(y)) return nullptr;
    // A third item other than ")" must be another point, read recursively as the origin of a
    // RegPointRelative, so points may nest to any depth.
    if (peek() == ")") {
      next();
      return std::make_unique<RegPointSimple>(x, y);
    }
    std::unique_ptr<RegPoint> origin = readPoint();
    if (!origin || !expect(")")) return nullptr;
    return std::make_unique<RegPointRelative>(x, y, std::move(origin));
  }

  std::unique_ptr<Region> readRegion() {
    // The start is kept so a "pt" region can rewind and let readPoint read it from its own "(".
    std::size_t start = at;
    if (!expect("(")) return nullptr;
    std::string_view kind = next();
    if (kind == "pt") {
      at = start;
      return readPoint();
    }
    if (kind == "quad") {
      // The four corner points are passed to RegQuad in the order read.
      std::unique_ptr<RegPoint> corners[4];
      for (auto& corner : corners) {
        corner = readPoint();
        if (!corner) return nullptr;
      }
      if (!expect(")")) return nullptr;
      return std::make_unique<RegQuad>(std::move(corners[0]), std::move(corners[1]),
                                       std::move(corners[2]), std::move(corners[3]));
    }
    if (kind == "arc") {
      // An arc is a centre point followed by exactly four numbers, passed in order.
      std::unique_ptr<RegPoint> center = readPoint();
      double values[4] = {};
      if (!center) return nullptr;
      for (double& value : values) {
        if (!readNumber(value)) return nullptr;
      }
      if (!expect(")")) return nullptr;
      return std::make_unique<RegArc>(std::move(center), values[0], values[1], values[2],
                                      values[3]);
    }
    if (kind == "reg") {
      RegionList members;
      // "(reg)" yields an empty union; the next after the loop consumes the closing parenthesis.
      while (peek() != ")") {
        std::unique_ptr<Region> member = readRegion();
        if (!member) return nullptr;
        members.push_back(std::move(member));
      }
      next();
      return std::make_unique<RegUnion>(std::move(members));
    }
    fail("unknown region '" + std::string(kind) + "'");
    return nullptr;
  }

  std::unique_ptr<CM_Condition> readCondition() {
    if (!expect("(")) return nullptr;
    std::string_view kind = next();
    if (kind == "bowner") {
      bool ourSide = false;
      // Each player set is read into a PlayerSet built with 11, the same for every set this reader
      // reads.
      PlayerSet players(11);
      if (!readSide(ourSide) || !readPlayers(players) || !expect(")")) return nullptr;
      return std::make_unique<CM_CondBallOwner>(ourSide, players);
    }
    if (kind == "playm") {
      std::string_view name = next();
      // Index 0 of playModeNames is never matched, since the search starts at 1.
      for (int mode = 1; mode < PLAY_MODE_NAME_COUNT; ++mode) {
        if (name == playModeNames[mode]) {
          if (!expect(")")) return nullptr;
          return std::make_unique<CM_CondPlayMode>(mode);
        }
      }
      fail("unknown play mode '" + std::string(name) + "'");
      return nullptr;
    }
    // Both share one loop; "(and)" or "(or)" gives an empty list of parts.
    if (kind == "and" || kind == "or") {
      ConditionList parts;
      while (peek() != ")") {
        std::unique_ptr<CM_Condition> part = readCondition();
        if (!part) return nullptr;
        parts.push_back(std::move(part));
      }
      next();
      if (kind == "and") return std::make_unique<CM_CondAnd>(std::move(parts));
      return std::make_unique<CM_CondOr>(std::move(parts));
    }
    if (kind == "ppos") {
      bool ourSide = false;
      PlayerSet players(11);
      int least = 0;
      int most = 0;
      // The fixed order is side, player set, the two integers, then the region.
      if (!readSide(ourSide) || !readPlayers(players) || !readInteger(least) ||
          !readInteger(most)) {
        return nullptr;
      }
      std::unique_ptr<Region> region = readRegion();
      if (!region || !expect(")")) return nullptr;
      return std::make_unique<CM_CondPlayerPosition>(ourSide, players, least, most,
                                                     std::move(region));
    }
    fail("unknown condition '" + std::string(kind) + "'");
    return nullptr;
  }

  std::unique_ptr<CM_Action> readAction() {
    if (!expect("(")) return nullptr;
    std::string_view kind = next();
    // Both region actions share one reading path and differ only in the object built.
    if (kind == "pos" || kind == "oline") {
      std::unique_ptr<Region> region = readRegion();
      if (!region || !expect(")")) return nullptr;
      if (kind == "pos") return std::make_unique<CM_ActPosition>(std::move(region));
      return std::make_unique<CM_ActOffsidesLine>(std::move(region));
    }
    if (kind == "mark") {
      PlayerSet players(11);
      if (!readPlayers(players) || !expect(")")) return nullptr;
      return std::make_unique<CM_ActMark>(players);
    }
    fail("unknown action '" + std::string(kind) + "'");
    return nullptr;
  }

  std::unique_ptr<CM_Directive> readDirective() {
    if (!expect("(")) return nullptr;
    std::string_view word = next();
    // "do" becomes true and "dont" false in the CM_DirCommand built below.
    if (word != "do" && word != "dont") {
      fail("expected do or dont but found '" + std::string(word) + "'");
      return nullptr;
    }
    bool ourSide = false;
    PlayerSet players(11);
    if (!readSide(ourSide) || !readPlayers(players)) return nullptr;
    std::unique_ptr<CM_Action> action = readAction();
    if (!action || !expect(")")) return nullptr;
    return std::make_unique<CM_DirCommand>(word == "do", ourSide, players, std::move(action));
  }

  std::unique_ptr<CM_TokRule> readRule() {
    int ttl = 0;
    // A rule has no keyword: after "(" comes the integer ttl, then exactly one condition, then
    // zero or more directives up to ")".
    if (!expect("(") || !readInteger(ttl)) return nullptr;
    std::unique_ptr<CM_Condition> condition = readCondition();
    if (!condition) return nullptr;
    DirectiveList directives;
    while (peek() != ")") {
      std::unique_ptr<CM_Directive> directive = readDirective();
      if (!directive) return nullptr;
      directives.push_back(std::move(directive));
    }
    next();
    return std::make_unique<CM_TokRule>(ttl, std::move(condition), std::move(directives));
  }

  std::unique_ptr<CM_Message> readMessage() {
    if (!expect("(")) return nullptr;
    std::string_view kind = next();
    // Both kinds hold a list of rules read the same way; only the object built differs.
    if (kind != "info" && kind != "advice") {
      fail("expected info or advice but found '" + std::string(kind) + "'");
      return nullptr;
    }
    TokenList rules;
    while (peek() != ")") {
      std::unique_ptr<CM_TokRule> rule = readRule();
      if (!rule) return nullptr;
      rules.push_back(std::move(rule));
    }
    next();
    if (kind == "info") return std::make_unique<CM_InfoMessage>(std::move(rules));
    return std::make_unique<CM_AdviceMessage>(std::move(rules));
  }

 private:
  static bool isBracket(char c) { return c == '(' || c == ')' || c == '{' || c == '}'; }

  // The unsigned char cast keeps isspace defined for bytes above 127.
  void skipBlanks() {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  }

  std::string_view text;
  std::size_t at = 0;
};

// Runs read on text and checks that nothing follows what it read.
template <class T, class Read>
std::unique_ptr<T> readWhole(std::string_view text, std::string& error, Read read) {
  Reader reader(text);
  std::unique_ptr<T> result = read(reader);
  // Blanks after the item are allowed, but any other text turns a successful read into a failure.
  if (result && !reader.atEnd()) {
    reader.fail("text after the end");
    result.reset();
  }
  // On success, error is cleared so a stale reason from an earlier call does not remain.
  error = result ? "" : reader.error;
  return result;
}

}  // namespace

std::unique_ptr<CM_Message> readClangMessage(std::string_view text, std::string& error) {
  // Each public reader wraps one Reader method in readWhole, so all three share the same
  // trailing-text check and error handling.
  return readWhole<CM_Message>(text, error, [](Reader& r) { return r.readMessage(); });
}

std::unique_ptr<CM_Condition> readClangCondition(std::string_view text, std::string& error) {
  return readWhole<CM_Condition>(text, error, [](Reader& r) { return r.readCondition(); });
}

std::unique_ptr<Region> readClangRegion(std::string_view text, std::string& error) {
  return readWhole<Region>(text, error, [](Reader& r) { return r.readRegion(); });
}
