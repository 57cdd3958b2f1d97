// Reading a global view's objects with the game log library's scanners, which accept exactly
// the numbers its reader accepts.
#include "sim/protocol/sent_view.h"

#include "gamelog/sexpr_scan.h"

namespace {

using sexpr::readNumber;
using sexpr::skipBlanks;

// p at "((b)": reads the four numbers; what follows them up to the close is passed over.
const char* readBall(const char* p, const char* end, SentView& view) {
  // Passes "((b)". Each number read fills one ball text, and its value is dropped.
  p += 4;
  double value = 0;
  for (std::string_view& text : view.ballText) {
    p = readNumber(p, end, value, text);
    if (p == nullptr) return nullptr;
  }
  return sexpr::skipToClose(p, end);
}

// p at "((p ": reads one player.
const char* readPlayer(const char* p, const char* end, SentView& view) {
  SentPlayer player;
  p = skipBlanks(p + 4, end);
  if (p == end || *p != '"') return nullptr;
  const char* nameEnd = sexpr::skipQuoted(p, end);
  if (nameEnd == nullptr) return nullptr;
  // nameEnd lies just past the closing quote, so the team text excludes both quotes.
  player.team = std::string_view(p + 1, static_cast<std::size_t>(nameEnd - 1 - (p + 1)));
  p = readNumber(nameEnd, end, player.unum, player.unumText);
  if (p == nullptr || player.unum < 1 || player.unum > 11) return nullptr;
  p = skipBlanks(p, end);
  constexpr std::string_view kGoalie = "goalie";
  // Only the prefix "goalie" is matched here. The ')' test below rejects any longer or other word.
  if (std::string_view(p, static_cast<std::size_t>(end - p)).starts_with(kGoalie)) {
    player.goalie = true;
    p = skipBlanks(p + kGoalie.size(), end);
  }
  if (p == end || *p != ')') return nullptr;
  ++p;
  double value = 0;
  for (std::string_view& text : player.text) {
    p = readNumber(p, end, value, text);
    if (p == nullptr) return nullptr;
  }
  p = skipBlanks(p, end);
  if (p == end || *p != ')') return nullptr;
  // A player is added only once all of it has been read. When a later object fails, the players
  // added before it stay in view.
  view.players.push_back(player);
  return p + 1;
}

}  // namespace

bool readSentView(std::string_view text, SentView& view) {
  const char* p = sexpr::readTimedOpening(text, "(see_global", view.time, view.timeText);
  if (p == nullptr) return false;
  const char* const end = text.data() + text.size();
  // Only players are cleared. ballText keeps its earlier texts until a ball is read.
  view.players.clear();
  bool ballSeen = false;
  for (;;) {
    p = skipBlanks(p, end);
    if (p == end) return false;
    // The closing parenthesis ends the view only after exactly one ball. readRecordEnd then checks
    // that only blanks follow.
    if (*p == ')') return ballSeen && sexpr::readRecordEnd(p, end);
    if (*p != '(') return false;
    if (end - p >= 4 && p[1] == '(' && p[2] == 'b' && p[3] == ')') {
      if (ballSeen) return false;
      ballSeen = true;
      p = readBall(p, end, view);
    } else if (end - p >= 4 && p[1] == '(' && p[2] == 'p' && sexpr::isBlank(p[3])) {
      p = readPlayer(p, end, view);
    } else {
      // Goals and any other parenthesised group are skipped whole.
      p = sexpr::skipGroup(p, end);
    }
    if (p == nullptr) return false;
  }
}
