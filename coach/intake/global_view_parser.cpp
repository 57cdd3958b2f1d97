// Global-view parser: the objects of one view placed into fresh records. Every
// scan is bounded by the text and by the object being read, so a damaged object
// never makes the parser read past the text or write outside the 22 records.
#include "coach/intake/global_view_parser.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "coach/intake/decimal_reader.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The two forms of a view, each an opening word, a blank, the cycle number and
// the objects, each after a blank:
//   "(see_global T ((g l) X Y) ((b) X Y VX VY) ((p "NAME" N goalie) X Y VX VY BODY NECK) ...)"
//   "(see T ((goal l) X Y) ((ball) X Y VX VY) ((player NAME N goalie) X Y VX VY BODY NECK) ...)"
// An object runs from its two opening parentheses up to the next opening
// parenthesis; the offsets below count from its first parenthesis.
constexpr std::string_view kGlobalWord = "(see_global";
constexpr std::string_view kLongWord = "(see ";
// The kind letter: 'g', 'b' or 'p', the first letter of the word in the long form.
constexpr std::size_t kKindOffset = 2;
// The ball's X: after "((b) ", or "((ball) " in the long form.
constexpr std::size_t kBallXOffset = 5;
constexpr std::size_t kLongBallXOffset = 8;
// The team name: after "((p \"" (the quote at offset 4), or "((player " in the
// long form, where the name has no quotes and ends at the blank before the
// uniform number; the search for that blank starts one character into the name.
constexpr std::size_t kNameQuoteOffset = 4;
constexpr std::size_t kNameOffset = 5;
constexpr std::size_t kLongNameOffset = 9;
// "goalie" follows a one- or two-digit uniform number: a 'g' among the five
// characters after the blank before the number marks the goalie.
constexpr std::size_t kGoalieMarkWindow = 5;
// X follows the ") " that closes the player's name and number.
constexpr std::size_t kCloseToX = 2;

// The view text: bounded searches and number reads.
struct Text {
  std::string_view chars;

  char at(std::size_t i) const { return i < chars.size() ? chars[i] : '\0'; }

  // First occurrence of c in [from, end), or kNone.
  std::size_t find(char c, std::size_t from, std::size_t end) const {
    if (end > chars.size()) end = chars.size();
    if (from >= end) return kNone;
    const void* found = std::memchr(chars.data() + from, c, end - from);
    return found == nullptr ? kNone : static_cast<const char*>(found) - chars.data();
  }

  // Reads a number at from (leading blanks skipped) into value; leaves it as it
  // was when none can be read. Stops at end (a number ends at the first
  // character that cannot continue it, as with from_chars).
  template <typename T>
  bool read(std::size_t from, std::size_t end, T& value) const {
    if (end > chars.size()) end = chars.size();
    while (from < end && (chars[from] == ' ' || chars[from] == '\t' || chars[from] == '\n' ||
                          chars[from] == '\r')) {
      ++from;
    }
    if (from < end && chars[from] == '+') ++from;
    if (from >= end) return false;
    T parsed{};
    const std::from_chars_result result = convert(from, end, parsed);
    if (result.ec != std::errc()) return false;
    value = parsed;
    return true;
  }

  // A number of one or two digits (a uniform number) is read here, any other
  // by from_chars, with the same result.
  std::from_chars_result convert(std::size_t from, std::size_t end, int& value) const {
    const char* const first = chars.data() + from;
    const char* const last = chars.data() + end;
    const auto digit = [last](const char* p) {
      return p != last && static_cast<unsigned char>(*p - '0') < 10;
    };
    if (digit(first) && !digit(first + 1)) {
      value = first[0] - '0';
      return {first + 1, std::errc()};
    }
    if (digit(first) && digit(first + 1) && !digit(first + 2)) {
      value = (first[0] - '0') * 10 + (first[1] - '0');
      return {first + 2, std::errc()};
    }
    return std::from_chars(first, last, value);
  }
  std::from_chars_result convert(std::size_t from, std::size_t end, double& value) const {
    return readDecimal(chars.data() + from, chars.data() + end, value);
  }
};

// Reads count numbers of an object into fields: the first at start, each next
// one after the first blank following the start of the one before. False when a
// separating blank is missing inside the object. A field that starts with a
// digit or a minus is read in place, and the search for its blank starts where
// the number ended (a number holds no blank); anything else takes the general
// read and searches from the field's start.
bool readFields(const Text& text, std::size_t start, std::size_t end, double* const* fields,
                int count) {
  const char* const chars = text.chars.data();
  for (int i = 0; i < count; ++i) {
    if (start >= end) return false;
    std::size_t searchFrom = start;
    const char first = chars[start];
    if ((first >= '0' && first <= '9') || first == '-') {
      double value = 0;
      const std::from_chars_result result = readDecimal(chars + start, chars + end, value);
      if (result.ec == std::errc()) {
        *fields[i] = value;
        searchFrom = static_cast<std::size_t>(result.ptr - chars);
      }
    } else {
      text.read(start, end, *fields[i]);
    }
    if (i + 1 == count) break;
    const std::size_t blank =
        searchFrom < end && chars[searchFrom] == ' ' ? searchFrom : text.find(' ', searchFrom, end);
    if (blank == kNone) return false;
    start = blank + 1;
  }
  return true;
}

// Parses a ball object at pos (ending at end) into ball; false when damaged. A
// number that cannot be read keeps the ball record's previous value.
bool parseBall(const Text& text, std::size_t pos, std::size_t end, bool longForm, BallState& ball) {
  const std::size_t start = pos + (longForm ? kLongBallXOffset : kBallXOffset);
  if (start >= end || text.at(start - 1) != ' ') return false;
  // Read in place (a copy written field by field and then read whole would wait for
  // its writes), and put back as it was when damaged.
  const BallState before = ball;
  double* const fields[] = {&ball.x, &ball.y, &ball.vx, &ball.vy};
  if (readFields(text, start, end, fields, 4)) return true;
  ball = before;
  return false;
}

// Team name and uniform number of a player object, and the blank before the number.
struct PlayerHeader {
  std::string_view name;
  int number = 0;
  std::size_t blank = 0;
};

// Reads the name and uniform number of the player object at pos (ending at
// end); false when damaged.
bool parsePlayerHeader(const Text& text, std::size_t pos, std::size_t end, bool longForm,
                       PlayerHeader& header) {
  const std::size_t nameStart = pos + (longForm ? kLongNameOffset : kNameOffset);
  const std::size_t blank = text.find(' ', longForm ? nameStart + 1 : nameStart, end);
  if (blank == kNone) return false;
  if (longForm) {
    header.name = text.chars.substr(nameStart, blank - nameStart);
  } else {
    // The closing quote stands right before the blank.
    if (text.at(pos + kNameQuoteOffset) != '"' || text.at(blank - 1) != '"' ||
        blank - 1 < nameStart) {
      return false;
    }
    header.name = text.chars.substr(nameStart, blank - 1 - nameStart);
  }
  header.blank = blank;
  text.read(blank + 1, end, header.number);
  return header.number >= 1 && header.number <= 11;
}

// Reads the goalie marker, position, velocity and angles of the player object
// whose number blank is header.blank into record; false when damaged. A number
// that cannot be read keeps the record's previous value.
bool parsePlayerBody(const Text& text, std::size_t end, const PlayerHeader& header,
                     PlayerState& record) {
  record.isGoalie = false;
  for (std::size_t i = header.blank + 1; i <= header.blank + kGoalieMarkWindow && i < end; ++i) {
    if (text.at(i) == 'g') record.isGoalie = true;
  }
  const std::size_t close = text.find(')', header.blank + 1, end);
  if (close == kNone || text.at(close + 1) != ' ' || close + kCloseToX >= end) return false;
  double* const fields[] = {&record.x,  &record.y,         &record.vx,
                            &record.vy, &record.bodyAngle, &record.neckAngle};
  return readFields(text, close + kCloseToX, end, fields, 6);
}

// Parses the player object at pos (ending at end) into its slot of players;
// false when damaged, leaving players as they were.
bool parsePlayer(const Text& text, std::size_t pos, std::size_t end, bool longForm,
                 SlotPlacer& placer, PlayerRecords& players) {
  PlayerHeader header;
  if (!parsePlayerHeader(text, pos, end, longForm, header)) return false;
  int slot = 0;
  int side = 0;
  placer.place(header.name, header.number, slot, side);
  // Read in place, as the ball, and put back as it was when damaged.
  PlayerState& record = players[slot];
  const PlayerState before = record;
  if (!parsePlayerBody(text, end, header, record)) {
    record = before;
    return false;
  }
  record.side = side;
  record.listed = true;
  return true;
}

}  // namespace

std::optional<ParsedView> parseGlobalView(std::string_view chars, const SlotPlacement& placement) {
  const Text text{chars};
  const bool longForm = chars.starts_with(kLongWord);
  if (!longForm && !chars.starts_with(kGlobalWord)) return std::nullopt;

  std::optional<ParsedView> parsed(std::in_place);
  GlobalView& view = parsed->view;
  // The cycle number follows the opening word and its blank.
  const std::size_t timeStart = longForm ? kLongWord.size() : kGlobalWord.size() + 1;
  parsed->timeRead = text.read(timeStart, chars.size(), view.time);

  SlotPlacer placer(placement);
  std::size_t pos = text.find('(', timeStart, chars.size());
  while (pos != kNone) {
    std::size_t end = text.find('(', pos + 2, chars.size());
    if (end == kNone) end = chars.size();
    if (pos + kKindOffset >= chars.size()) {
      parsed->problems.push_back(ViewProblem{ViewProblem::DAMAGED_OBJECT, {}});
      break;
    }
    const char kind = text.at(pos + kKindOffset);
    if (kind == 'b') {
      if (!parseBall(text, pos, end, longForm, view.ball)) {
        parsed->problems.push_back(ViewProblem{ViewProblem::DAMAGED_OBJECT, {}});
      }
    } else if (kind == 'p') {
      if (!parsePlayer(text, pos, end, longForm, placer, view.players)) {
        parsed->problems.push_back(ViewProblem{ViewProblem::DAMAGED_OBJECT, {}});
      }
    } else if (kind != 'g') {
      parsed->problems.push_back(
          ViewProblem{ViewProblem::UNKNOWN_KIND, chars.substr(pos + kKindOffset, 3)});
    }
    pos = end < chars.size() ? end : kNone;
  }
  parsed->trainerLeftTeam = placer.leftTeam();
  return parsed;
}
