// Fuzz target of the coach's main loop: a script of events, one per line, each
// taken in as the server's datagram would be and followed by one coach-mode
// iteration (the advice turn, then the offside-line turn) as after a wake-up:
//
//   side l|r               the own team's side (before the first event; left by default)
//   view [CYCLE] [MOTION]  a global view at CYCLE (any int; without it the cycle after
//                          the last view's); the bytes of MOTION move players and ball
//   param N [cut K]        the stock server parameters with N as value 63 (the advice
//                          interval), the text cut to its first K characters
//   hear MODE              the referee announces MODE
//   wake                   a wake-up without any message
//
// Other lines are skipped. Traps when a say the turns built is refused by the
// stand-in server's checker or holds a rule whose time to live is not positive,
// when an iteration after a hear or a bare wake-up sends or starts a turn, and
// when a second iteration right after another sends or starts a turn: only a
// new view or new server parameters can make a turn due.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "coach/advice_records.h"
#include "coach/advice_turn.h"
#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "net/communication.h"
#include "settings/settings.h"
#include "sim/clang/clang_check.h"
#include "sim/protocol/param_messages.h"
#include "state/history.h"

namespace {

constexpr int kMaxEvents = 4000;
constexpr const char* kOwnName = "Touchliner";
constexpr const char* kOtherName = "Opponent";

struct Body {
  double x = 0, y = 0, vx = 0, vy = 0;
};

// What the views show: players by slot (0 to 10 the left team's numbers 1 to
// 11, 11 to 21 the right team's), each listed and number 1 flagged goalie until
// a motion says otherwise.
struct Pitch {
  Body ball;
  std::array<Body, 22> players;
  std::array<bool, 22> listed;
  std::array<bool, 2> goalieFlagged;  // left, right

  Pitch() {
    listed.fill(true);
    goalieFlagged.fill(true);
    for (int slot = 0; slot < 22; ++slot) {
      const int rank = slot % 11;
      const double side = slot < 11 ? -1 : 1;
      players[slot].x = side * (50 - 4.5 * rank);
      players[slot].y = (rank % 5 - 2) * 12.0;
    }
  }
};

// Moves the bodies as the motion bytes say, then lets the ball roll one cycle.
void move(std::string_view motion, Pitch& pitch) {
  FuzzedDataProvider in(reinterpret_cast<const std::uint8_t*>(motion.data()), motion.size());
  while (in.remaining_bytes() > 0) {
    Body& player = pitch.players[in.ConsumeIntegralInRange(0, 21)];
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:  // the ball at the player's feet
        pitch.ball = Body{player.x + in.ConsumeIntegral<std::int8_t>() / 100.0, player.y, 0, 0};
        break;
      case 1:  // a kick
        pitch.ball.vx = in.ConsumeIntegral<std::int8_t>() / 20.0;
        pitch.ball.vy = in.ConsumeIntegral<std::int8_t>() / 20.0;
        break;
      case 2: {
        const int slot = static_cast<int>(&player - pitch.players.data());
        pitch.listed[slot] = !pitch.listed[slot];
        break;
      }
      case 3:
        pitch.goalieFlagged[in.ConsumeIntegralInRange(0, 1)] ^= true;
        break;
      case 4:  // anywhere on the field and a bit beyond
        player.x = in.ConsumeIntegralInRange(-60, 60);
        player.y = in.ConsumeIntegralInRange(-40, 40);
        break;
      default:  // a step of up to 3.2 m
        player.vx = in.ConsumeIntegral<std::int8_t>() / 40.0;
        player.vy = in.ConsumeIntegral<std::int8_t>() / 40.0;
        player.x += player.vx;
        player.y += player.vy;
    }
  }
  pitch.ball.x += pitch.ball.vx;
  pitch.ball.y += pitch.ball.vy;
}

// "(see_global T ((g l) -52.5 0) ((g r) 52.5 0) ((b) X Y VX VY) ((p "NAME" N [goalie])
// X Y VX VY BODY NECK) ...)" with the listed players.
std::string viewText(int cycle, const Pitch& pitch) {
  std::ostringstream text;
  const Body& b = pitch.ball;
  text << "(see_global " << cycle << " ((g l) -52.5 0) ((g r) 52.5 0) ((b) " << b.x << ' ' << b.y
       << ' ' << b.vx << ' ' << b.vy << ')';
  for (int slot = 0; slot < 22; ++slot) {
    if (!pitch.listed[slot]) continue;
    const bool left = slot < 11;
    const int number = slot % 11 + 1;
    const bool goalie = number == 1 && pitch.goalieFlagged[left ? 0 : 1];
    const Body& p = pitch.players[slot];
    text << " ((p \"" << ((ownSide == 1) == left ? kOwnName : kOtherName) << "\" " << number
         << (goalie ? " goalie) " : ") ") << p.x << ' ' << p.y << ' ' << p.vx << ' ' << p.vy
         << " 0 0)";
  }
  text << ')';
  return text.str();
}

// Hands text to the dispatch as the link would: no longer than the receive buffer holds.
void receive(const std::string& text) {
  dispatch(std::string_view(text).substr(0, RECEIVE_BUFFER_SIZE - 1));
}

// Writes what went wrong (and the say, when there is one) and traps.
[[noreturn]] void fail(const char* what, const char* say = "") {
  std::fprintf(stderr, "\n%s\n", what);
  if (say[0] != '\0') std::fprintf(stderr, "  %s\n", say);
  __builtin_trap();
}

// The say command a turn sent, or empty: the link hands every datagram here.
std::string lastSay;

// Runs one turn and returns the say it sent, after checking it; empty when the
// turn sent nothing.
std::string runTurn(void (*turn)()) {
  lastSay.clear();
  turn();
  const std::string say = lastSay;
  if (say.empty()) return say;
  const ClangVerdict verdict = checkSayCommand(say);
  if (!verdict.valid) fail(("checker refuses the say: " + verdict.error).c_str(), say.c_str());
  for (const auto& rule : verdict.message->rules) {
    if (rule->ttl < 1) fail("a rule's time to live is not positive", say.c_str());
  }
  return say;
}

// One coach-mode iteration of the main loop. quiet: nothing taken in since the
// last iteration can make a turn due, so none may start and nothing be sent.
void iterate(bool quiet) {
  const auto adviceBefore = lastAdviceTime;
  const auto olineBefore = lastOffsideLineTime;
  const bool toggleBefore = adviceToggle;
  const std::string advice = runTurn(runAdviceTurn);
  const std::string oline = runTurn(runOffsideLineTurn);
  if (!quiet) return;
  if (!advice.empty()) fail("a wake-up without a new view sent info", advice.c_str());
  if (!oline.empty()) fail("a wake-up without a new view sent advice", oline.c_str());
  if (lastAdviceTime != adviceBefore || adviceToggle != toggleBefore) {
    fail("a wake-up without a new view ran the advice turn");
  }
  if (lastOffsideLineTime != olineBefore) {
    fail("a wake-up without a new view ran the offside-line turn");
  }
}

// Splits off the first blank-separated word of rest.
std::string_view nextWord(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const std::size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

bool readInt(std::string_view word, int& value) {
  const char* end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  return !word.empty() && result.ec == std::errc() && result.ptr == end;
}

// The script's state between events.
struct Run {
  Pitch pitch;
  int lastCycle = -1;
  int events = 0;
};

// Takes in the event of one line and iterates; false for a line that is no event.
bool takeEvent(std::string_view line, Run& run) {
  std::string_view rest = line;
  const std::string_view word = nextWord(rest);
  bool quiet = false;
  if (word == "view") {
    std::string_view motion = rest;
    int cycle = 0;
    if (!readInt(nextWord(motion), cycle)) {
      motion = rest;
      // The next cycle, wrapping at the end of the int range as the server's counter would.
      cycle = static_cast<int>(static_cast<std::uint32_t>(run.lastCycle) + 1u);
    }
    move(motion, run.pitch);
    run.lastCycle = cycle;
    receive(viewText(cycle, run.pitch));
  } else if (word == "param") {
    int interval = 0;
    if (!readInt(nextWord(rest), interval)) return false;
    std::string text = serverParamMessage(interval);
    int cut = 0;
    if (nextWord(rest) == "cut" && readInt(nextWord(rest), cut) && cut >= 0 &&
        static_cast<std::size_t>(cut) < text.size()) {
      text.resize(cut);
    }
    receive(text);
  } else if (word == "hear") {
    receive("(hear " + std::to_string(run.lastCycle) + " referee " + std::string(nextWord(rest)) +
            ')');
    quiet = true;
  } else if (word == "wake") {
    quiet = true;
  } else {
    return false;
  }
  iterate(quiet);
  iterate(true);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  resetCoach();
  set_datagram_sender([](std::string_view text) {
    lastSay = text;
    return true;
  });
  teamName = kOwnName;
  ownSide = 1;

  Run run;
  std::string_view script(reinterpret_cast<const char*>(data), size);
  while (!script.empty() && run.events < kMaxEvents) {
    const std::size_t end = std::min(script.find('\n'), script.size());
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(std::min(end + 1, script.size()));
    if (run.events == 0 && line.starts_with("side ")) {
      ownSide = line.substr(5) == "r" ? -1 : 1;
      continue;
    }
    if (takeEvent(line, run)) ++run.events;
  }
  return 0;
}
