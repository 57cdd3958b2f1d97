// Counting around the ball, and the text forms (rows and records) of the two
// feature records of a cycle state.
#include "state/feature_records.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "state/cycle_state.h"

namespace {

// Reads the numbers of one record from a stream in order, as the "%lg " of a
// scanf format would: any white space, line ends included, may come before a
// number, and reading stops right after the last number read. After the first
// text that is not a number the rest of its line is passed over (so that the
// next record can be read) and every later field is left alone; so is every
// field after the end of the stream.
class FieldReader {
 public:
  explicit FieldReader(FILE* input) : file(input) {}

  void real(double& field) {
    double value;
    if (next(value)) field = value;
  }

  template <typename Int>
  void integer(Int& field) {
    double value;
    if (!next(value) || !std::isfinite(value)) return;
    const double low = std::numeric_limits<Int>::min();
    const double high = std::numeric_limits<Int>::max();
    double rounded = std::nearbyint(value);  // default rounding: halves to even
    if (rounded < low) rounded = low;
    if (rounded > high) rounded = high;
    field = static_cast<Int>(rounded);
  }

  int count() const { return numbersRead; }

 private:
  // No number is this long; a longer word is not taken for one.
  static constexpr std::size_t MAX_WORD = 256;

  // Reads the next blank-separated word and the number at its start. A number
  // glued to text ("8y") still counts; the text then ends the record.
  bool next(double& value) {
    if (failed) return false;
    int c;
    do {
      c = std::fgetc(file);
    } while (c != EOF && std::isspace(c));
    std::string word;
    bool tooLong = false;
    for (; c != EOF && !std::isspace(c); c = std::fgetc(file)) {
      if (word.size() < MAX_WORD) {
        word.push_back(static_cast<char>(c));
      } else {
        tooLong = true;
      }
    }
    if (c != EOF) std::ungetc(c, file);
    if (word.empty()) {  // the end of the stream
      failed = true;
      return false;
    }
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    const bool number = end != word.c_str() && !tooLong;
    if (!number || end != word.c_str() + word.size()) {
      failed = true;
      passLineEnd();
    }
    if (!number) return false;
    ++numbersRead;
    return true;
  }

  void passLineEnd() {
    int c;
    do {
      c = std::fgetc(file);
    } while (c != EOF && c != '\n');
  }

  FILE* file;
  bool failed = false;
  int numbersRead = 0;
};

bool selectedForRow(const CycleState& state, bool forRight) {
  return state.possessionSide == (forRight ? -1 : 1);
}

void writeRowStart(const CycleState& state, FILE* file) {
  std::fprintf(file, "%g,%g,", state.ballPos.x, state.ballPos.y);
  std::fputs(state.possessionSide == -1 ? "right," : "left,", file);
}

void writeRowLabel(const CycleState& state, bool forRight, FILE* file) {
  bool yes = forRight ? state.cyclesToPass == 0 && state.passSide == -1 : state.passSide == 1;
  std::fputs(yes ? "yes\n" : "no\n", file);
}

}  // namespace

void countAroundBall(CycleState& state) {
  const double bx = state.ballPos.x;
  const double by = state.ballPos.y;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      auto& cell = state.regionCounts[i][j];
      cell = {0, 0};
      for (const PlayerState& player : state.players) {
        bool inX = player.x > bx - 15 + 10 * i && player.x <= bx - 15 + 10 * (i + 1);
        bool inY = player.y > by - 15 + 10 * j && player.y <= by - 15 + 10 * (j + 1);
        if (inX && inY) ++cell[player.side == 1 ? 0 : 1];
      }
    }
  }
}

void writeNearestCsv(const CycleState& state, bool forRight, FILE* file) {
  if (!selectedForRow(state, forRight)) return;
  writeRowStart(state, file);
  for (const PlayerState& entry : state.nearestToBall) {
    if (entry.side == 1) std::fputs("left,", file);
    if (entry.side == -1) std::fputs("right,", file);
    std::fprintf(file, "%g,%g,", entry.ballDirection, entry.ballDistance);
  }
  writeRowLabel(state, forRight, file);
}

void writeRegionCsv(const CycleState& state, bool forRight, FILE* file) {
  if (!selectedForRow(state, forRight)) return;
  writeRowStart(state, file);
  for (const auto& row : state.regionCounts) {
    for (const auto& cell : row) std::fprintf(file, "%d,%d,", cell[0], cell[1]);
  }
  writeRowLabel(state, forRight, file);
}

std::string nearestCsvHeader() {
  std::string header = "ballX,ballY,possession";
  for (int k = 1; k <= 8; ++k) {
    std::string n = std::to_string(k);
    header += ",side" + n + ",direction" + n + ",distance" + n;
  }
  return header + ",pass\n";
}

std::string regionCsvHeader() {
  std::string header = "ballX,ballY,possession";
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      std::string cell = std::to_string(i) + std::to_string(j);
      header += ",left" + cell + ",right" + cell;
    }
  }
  return header + ",pass\n";
}

void writeNearestRecord(const CycleState& state, FILE* file) {
  std::fprintf(file, "%g %g ", state.ballPos.x, state.ballPos.y);
  std::fprintf(file, "%d ", state.possessionSide);
  for (const PlayerState& entry : state.nearestToBall) {
    std::fprintf(file, "%d %g %g ", entry.side, entry.ballDirection, entry.ballDistance);
  }
  std::fprintf(file, "%d %d %d\n", state.cyclesToPass, state.cyclesToShot, state.cyclesToLoss);
}

void writeRegionRecord(const CycleState& state, FILE* file, bool always) {
  bool empty = true;
  for (const auto& row : state.regionCounts) {
    for (const auto& cell : row) empty = empty && cell[0] == 0 && cell[1] == 0;
  }
  if (empty && !always) return;
  for (const auto& row : state.regionCounts) {
    for (const auto& cell : row) std::fprintf(file, "%d %d ", cell[0], cell[1]);
  }
  std::fprintf(file, "%g %g ", state.ballPos.x, state.ballPos.y);
  std::fprintf(file, "%d ", state.possessionSide);
  std::fprintf(file, "%d %d %d %d\n", state.cyclesToPass, state.cyclesToShot, state.cyclesToLoss,
               state.time);
}

int readNearestRecord(CycleState& state, FILE* file) {
  FieldReader in(file);
  in.real(state.ballPos.x);
  in.real(state.ballPos.y);
  in.integer(state.possessionSide);
  for (PlayerState& entry : state.nearestToBall) {
    in.integer(entry.side);
    in.real(entry.ballDirection);
    in.real(entry.ballDistance);
  }
  in.integer(state.cyclesToPass);
  in.integer(state.cyclesToShot);
  in.integer(state.cyclesToLoss);
  return in.count();
}

int readRegionRecord(CycleState& state, FILE* file) {
  FieldReader in(file);
  for (auto& row : state.regionCounts) {
    for (auto& cell : row) {
      in.integer(cell[0]);
      in.integer(cell[1]);
    }
  }
  in.real(state.ballPos.x);
  in.real(state.ballPos.y);
  in.integer(state.possessionSide);
  in.integer(state.cyclesToPass);
  in.integer(state.cyclesToShot);
  in.integer(state.cyclesToLoss);
  in.integer(state.time);
  return in.count();
}
