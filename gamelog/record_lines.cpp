// The playmode, team and msg lines.
#include "gamelog/record_lines.h"

#include "gamelog/sexpr_scan.h"

namespace {

// Position after "(KIND" when line starts with it and a blank follows, else nullptr.
const char* afterKind(std::string_view line, std::string_view opening) {
  // A blank must follow the kind word, so "(playmodes 1 x)" and "(playmode)" both return nullptr.
  if (!line.starts_with(opening) || line.size() == opening.size() ||
      !sexpr::isBlank(line[opening.size()])) {
    return nullptr;
  }
  return line.data() + opening.size();
}

}  // namespace

bool parsePlaymodeLine(std::string_view line, PlaymodeLine& out) {
  const char* const end = line.data() + line.size();
  const char* p = afterKind(line, "(playmode");
  if (p == nullptr || (p = sexpr::readNumber(p, end, out.time)) == nullptr) return false;
  if ((p = sexpr::readWord(p, end, out.mode)) == nullptr) return false;
  return sexpr::readRecordEnd(p, end);
}

bool parseTeamLine(std::string_view line, TeamLine& out) {
  const char* const end = line.data() + line.size();
  const char* p = afterKind(line, "(team");
  if (p == nullptr || (p = sexpr::readNumber(p, end, out.time)) == nullptr) return false;
  if ((p = sexpr::readWord(p, end, out.left)) == nullptr) return false;
  if ((p = sexpr::readWord(p, end, out.right)) == nullptr) return false;
  if ((p = sexpr::readNumber(p, end, out.leftScore)) == nullptr) return false;
  if ((p = sexpr::readNumber(p, end, out.rightScore)) == nullptr) return false;
  // After the two scores, any count of further numbers is read and discarded. Anything else that
  // is not a number fails the line.
  for (;;) {
    p = sexpr::skipBlanks(p, end);
    // At the end of the line without ")", readRecordEnd returns false, so an unclosed team line
    // fails.
    if (p == end || *p == ')') return sexpr::readRecordEnd(p, end);
    int extra = 0;
    if ((p = sexpr::readNumber(p, end, extra)) == nullptr) return false;
  }
}

bool parseMsgLine(std::string_view line, MsgLine& out, std::string& text) {
  const char* const end = line.data() + line.size();
  const char* p = afterKind(line, "(msg");
  if (p == nullptr || (p = sexpr::readNumber(p, end, out.time)) == nullptr) return false;
  if ((p = sexpr::readNumber(p, end, out.board)) == nullptr) return false;
  p = sexpr::skipBlanks(p, end);
  // The text must be a quoted string; a bare word after the board fails.
  if (p == end || *p != '"') return false;
  // close points past the closing quote, and only ")" and blanks may follow it.
  const char* close = sexpr::skipQuoted(p, end);
  if (close == nullptr || !sexpr::readRecordEnd(close, end)) return false;
  // text is touched only after the whole line has passed, so a damaged line leaves it as it was.
  // The fields of out may already be set.
  text.clear();
  for (const char* c = p + 1; c < close - 1; ++c) {
    if (*c == '\\') ++c;
    text.push_back(*c);
  }
  return true;
}
