// The show line's ball and players, read with std::from_chars straight from
// the line, every number's text kept beside its value.
#include "gamelog/show_line.h"

#include <cstdint>

#include "gamelog/sexpr_scan.h"

namespace {

using sexpr::readNumber;
using sexpr::skipBlanks;

// FLAGS is hexadecimal, written with or without "0x".
const char* readFlags(const char* p, const char* end, unsigned& flags) {
  p = skipBlanks(p, end);
  if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
  const std::from_chars_result result = std::from_chars(p, end, flags, 16);
  if (result.ec != std::errc() || !sexpr::endsAtom(result.ptr, end)) return nullptr;
  return result.ptr;
}

// p at "((b)": reads the ball, skips anything after its four numbers.
const char* parseBall(const char* p, const char* end, GameLogView& view) {
  p += 4;
  double* const values[] = {&view.ball.x, &view.ball.y, &view.ball.vx, &view.ball.vy};
  for (int i = 0; i < 4; ++i) {
    p = readNumber(p, end, *values[i], view.ballText[i]);
    if (p == nullptr) return nullptr;
  }
  return sexpr::skipToClose(p, end);
}

// p at "((l " or "((r ": reads one player; seen has a bit per side and number
// already given.
const char* parsePlayer(const char* p, const char* end, GameLogView& view, uint32_t& seen) {
  // With every side and number given, any further player is one given twice.
  if (view.playerCount == static_cast<int>(view.players.size())) return nullptr;
  GameLogPlayer& player = view.players[view.playerCount];
  player.side = p[2] == 'l' ? 1 : -1;
  p = readNumber(p + 3, end, player.unum, player.unumText);
  if (p == nullptr || player.unum < 1 || player.unum > 11) return nullptr;
  p = skipBlanks(p, end);
  if (p == end || *p != ')') return nullptr;
  p = sexpr::readWord(p + 1, end, player.typeText);
  if (p == nullptr) return nullptr;
  p = readFlags(p, end, player.flags);
  if (p == nullptr) return nullptr;
  double* const values[] = {&player.x,  &player.y,    &player.vx,
                            &player.vy, &player.body, &player.neck};
  for (int i = 0; i < 6; ++i) {
    p = readNumber(p, end, *values[i], player.text[i]);
    if (p == nullptr) return nullptr;
  }
  p = sexpr::skipToClose(p, end);
  if (p == nullptr) return nullptr;

  const uint32_t bit = uint32_t{1} << ((player.side == 1 ? 0 : 11) + player.unum - 1);
  if ((seen & bit) != 0) return nullptr;
  seen |= bit;
  ++view.playerCount;
  return p;
}

}  // namespace

bool parseShowLine(std::string_view line, GameLogView& view) {
  const char* p = sexpr::readTimedOpening(line, "(show", view.time, view.timeText);
  if (p == nullptr) return false;
  const char* const end = line.data() + line.size();

  view.playerCount = 0;
  bool ballSeen = false;
  uint32_t seen = 0;
  for (;;) {
    p = skipBlanks(p, end);
    if (p == end) return false;
    if (*p == ')') return ballSeen && sexpr::readRecordEnd(p, end);
    if (*p != '(') return false;
    if (end - p >= 4 && p[1] == '(' && p[2] == 'b' && p[3] == ')') {
      if (ballSeen) return false;
      ballSeen = true;
      p = parseBall(p, end, view);
    } else if (end - p >= 4 && p[1] == '(' && (p[2] == 'l' || p[2] == 'r') &&
               sexpr::isBlank(p[3])) {
      p = parsePlayer(p, end, view, seen);
    } else {
      p = sexpr::skipGroup(p, end);
    }
    if (p == nullptr) return false;
  }
}
