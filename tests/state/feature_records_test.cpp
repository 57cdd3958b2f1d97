// Tests of the feature records of a cycle state: counts around the ball, CSV
// rows and their labels, text records written and read back, scaling, distances,
// rebuilt positions and the snapshot file.
#include "state/feature_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "state/cycle_state.h"
#include "state/feature_scaling.h"
#include "state/feature_snapshot.h"
#include "tests/support/process.h"

namespace {

// Team and opponent names handed to every CycleState that emptyState builds.
const std::string kTeam = "us";
const std::string kOpponent = "opponent";

// A state with the ball at (bx, by) and every player zeroed on the centre spot.
std::unique_ptr<CycleState> emptyState(double bx = 0, double by = 0) {
  PlayerRecords players{};
  BallState ball{bx, by, 0, 0};
  return std::make_unique<CycleState>(players, ball, 0, nullptr, kTeam, kOpponent, 3);
}

// A state with a fixed, non-trivial value in every field of both records.
std::unique_ptr<CycleState> filledState() {
  auto s = emptyState();
  s->ballPos = Point{12.5, -3.25};
  s->possessionSide = -1;
  // Entries 0 to 7 get sides 1, -1, 0 in turn (1, -1, 0, 1, -1, 0, 1, -1), directions 10.5 to
  // 290.5 in steps of 40 and distances 0.75 to 21.75 in steps of 3, so each value in the expected
  // texts below traces back to one entry.
  for (int k = 0; k < 8; ++k) {
    s->nearestToBall[k].side = k % 3 == 0 ? 1 : (k % 3 == 1 ? -1 : 0);
    s->nearestToBall[k].ballDirection = 10.5 + 40 * k;
    s->nearestToBall[k].ballDistance = 0.75 + 3 * k;
  }
  for (int i = 0; i < 3; ++i) {
    // Cell [i][j] holds {i + j, 3 - j}, left count then right; e.g. [2][0] is {2, 3}. Written cell
    // by cell, row by row, these give the 18 counts 0 3 1 2 2 1 1 3 ... 4 1 in the expected rows
    // below.
    for (int j = 0; j < 3; ++j) s->regionCounts[i][j] = {int16_t(i + j), int16_t(3 - j)};
  }
  s->cyclesToPass = 0;
  s->cyclesToShot = 17;
  // cyclesToLoss is NO_EVENT, which the written records show as their trailing 41.
  s->cyclesToLoss = NO_EVENT;
  s->time = 1234;
  return s;
}

// Whatever a writer puts into a temporary stream.
template <typename Write>
std::string written(Write write) {
  FILE* file = std::tmpfile();
  write(file);
  // The writer leaves the position after what it wrote; rewinding lets the loop read everything
  // from the first character.
  std::rewind(file);
  std::string text;
  int c;
  while ((c = std::fgetc(file)) != EOF) text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

// A temporary stream holding text, positioned at its start.
FILE* streamOf(const std::string& text) {
  FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  // Rewinding lets a reader see the text from its first character instead of from where fputs
  // stopped.
  std::rewind(file);
  return file;
}

// Compares every field the nearest record carries; time and the region counts are left out because
// that record does not hold them. EXPECT_DOUBLE_EQ allows a few units in the last place.
void expectSameNearest(const CycleState& a, const CycleState& b) {
  EXPECT_EQ(a.ballPos, b.ballPos);
  EXPECT_EQ(a.possessionSide, b.possessionSide);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(a.nearestToBall[k].side, b.nearestToBall[k].side) << "entry " << k;
    EXPECT_DOUBLE_EQ(a.nearestToBall[k].ballDirection, b.nearestToBall[k].ballDirection)
        << "entry " << k;
    EXPECT_DOUBLE_EQ(a.nearestToBall[k].ballDistance, b.nearestToBall[k].ballDistance)
        << "entry " << k;
  }
  EXPECT_EQ(a.cyclesToPass, b.cyclesToPass);
  EXPECT_EQ(a.cyclesToShot, b.cyclesToShot);
  EXPECT_EQ(a.cyclesToLoss, b.cyclesToLoss);
}

// Compares the fields of the region record, time included; nearestToBall is not part of that
// record.
void expectSameRegion(const CycleState& a, const CycleState& b) {
  EXPECT_EQ(a.regionCounts, b.regionCounts);
  EXPECT_EQ(a.ballPos, b.ballPos);
  EXPECT_EQ(a.possessionSide, b.possessionSide);
  EXPECT_EQ(a.cyclesToPass, b.cyclesToPass);
  EXPECT_EQ(a.cyclesToShot, b.cyclesToShot);
  EXPECT_EQ(a.cyclesToLoss, b.cyclesToLoss);
  EXPECT_EQ(a.time, b.time);
}

// Each offset from the ball picks a band: (-15, -5] is 0, (-5, 5] is 1 and (5, 15] is 2, with i
// from x and j from y. E.g. ball (10, 20) and player (-4.9, 5.1) give offsets -14.9 and -14.9,
// cell (0, 0); an offset of -15 or 15.01 falls in no cell.
TEST(CountAroundBall, CellEdgesExcludeLowerAndIncludeUpperBounds) {
  struct Case {
    double bx, by, x, y;
    int i, j;  // expected cell, -1 for none
  } cases[] = {
      {0, 0, 5, 0, 1, 1},     {0, 0, -5, 0, 0, 1},       {0, 0, 15, 0, 2, 1},
      {0, 0, -15, 0, -1, -1}, {0, 0, 15.01, 0, -1, -1},  {0, 0, 0, 5, 1, 1},
      {0, 0, 0, -5, 1, 0},    {0, 0, 0, 15, 1, 2},       {0, 0, 0, -15, -1, -1},
      {10, 20, 25, 35, 2, 2}, {10, 20, -4.9, 5.1, 0, 0}, {10, 20, -5, 20, -1, -1},
  };
  for (const Case& c : cases) {
    // Slot 2 gets side 1 and must appear in index 0 of its cell; slot 13 gets side -1 and must
    // appear in index 1.
    for (int slot : {2, 13}) {
      auto s = emptyState(c.bx, c.by);
      for (PlayerState& other : s->players) other.x = other.y = 1000;  // far from every cell
      s->players[slot].x = c.x;
      s->players[slot].y = c.y;
      s->players[slot].side = slot <= 10 ? 1 : -1;
      countAroundBall(*s);
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          bool here = i == c.i && j == c.j;
          int left = here && slot <= 10 ? 1 : 0;
          int right = here && slot > 10 ? 1 : 0;
          EXPECT_EQ(s->regionCounts[i][j][0], left)
              << "ball (" << c.bx << "," << c.by << ") player (" << c.x << "," << c.y << ") slot "
              << slot << " cell " << i << j;
          EXPECT_EQ(s->regionCounts[i][j][1], right)
              << "ball (" << c.bx << "," << c.by << ") player (" << c.x << "," << c.y << ") slot "
              << slot << " cell " << i << j;
        }
      }
    }
  }
}

TEST(CountAroundBall, ClearsOldCountsAndCountsEverySlot) {
  auto s = emptyState();  // every slot on the centre spot with side 0
  s->regionCounts[0][0] = {5, 5};
  for (int slot = 0; slot < 3; ++slot) {
    s->players[slot].x = 1;
    s->players[slot].side = 1;
    s->players[slot].listed = slot != 0;  // listed or not, every slot counts
  }
  s->players[20].side = -1;
  countAroundBall(*s);
  EXPECT_EQ(s->regionCounts[0][0][0], 0) << "old counts cleared";
  EXPECT_EQ(s->regionCounts[0][0][1], 0) << "old counts cleared";
  EXPECT_EQ(s->regionCounts[1][1][0], 3) << "side 1";
  // All 22 slots stand at the ball, in cell (1, 1); slots 0 to 2 are side 1, so the other 19, side
  // -1 or side 0 alike, go into the right count.
  EXPECT_EQ(s->regionCounts[1][1][1], 19) << "side -1 and side 0 count right";
}

TEST(FeatureCsv, RowsCarryTheExactFields) {
  auto s = filledState();
  // Nearest row: ball x and y, the possession side as a word, then for each of the 8 entries its
  // side word, direction and distance, then the label. Side 1 reads left and -1 right; an entry
  // with side 0 writes no side field at all, as 90.5,6.75 shows. The cycle counts and time are not
  // in the row.
  std::string nearest = written([&](FILE* f) { writeNearestCsv(*s, true, f); });
  EXPECT_EQ(nearest,
            "12.5,-3.25,right,left,10.5,0.75,right,50.5,3.75,90.5,6.75,left,130.5,9.75,"
            "right,170.5,12.75,210.5,15.75,left,250.5,18.75,right,290.5,21.75,no\n");
  std::string region = written([&](FILE* f) { writeRegionCsv(*s, true, f); });
  // Region row: ball, possession word, the 18 counts cell by cell with left before right, then the
  // label.
  EXPECT_EQ(region, "12.5,-3.25,right,0,3,1,2,2,1,1,3,2,2,3,1,2,3,3,2,4,1,no\n");
  s->possessionSide = 1;
  std::string left = written([&](FILE* f) { writeRegionCsv(*s, false, f); });
  // The first 16 characters cover ball and possession, showing side 1 written as left when
  // forRight is false.
  EXPECT_EQ(left.substr(0, 16), "12.5,-3.25,left,");
}

TEST(FeatureCsv, LabelAndSelectionCases) {
  struct Case {
    const char* name;
    int possessionSide;
    bool forRight;
    int cyclesToPass;
    int passSide;
    // A row is written only when possession matches the side asked for: -1 with forRight true, 1
    // with forRight false; possession 0 gives no row either way. The label is yes only when
    // passSide is that same side; a right-side row also needs cyclesToPass 0, while the left case
    // with 7 still says yes.
    const char* label;  // nullptr: no row at all
  } cases[] = {
      {"right, pass now", -1, true, 0, -1, "yes\n"},
      {"right, pass later", -1, true, 3, -1, "no\n"},
      {"right, left's pass", -1, true, 0, 1, "no\n"},
      {"right, no pass", -1, true, 0, 0, "no\n"},
      {"left, pass now", 1, false, 0, 1, "yes\n"},
      {"left, countdown not tested", 1, false, 7, 1, "yes\n"},
      {"left, right's pass", 1, false, 0, -1, "no\n"},
      {"left row for right side", 1, true, 0, -1, nullptr},
      {"right row for left side", -1, false, 0, 1, nullptr},
      {"nobody, right", 0, true, 0, -1, nullptr},
      {"nobody, left", 0, false, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    auto s = filledState();
    s->possessionSide = static_cast<int16_t>(c.possessionSide);
    s->cyclesToPass = static_cast<int16_t>(c.cyclesToPass);
    s->passSide = static_cast<int16_t>(c.passSide);
    std::string nearest = written([&](FILE* f) { writeNearestCsv(*s, c.forRight, f); });
    std::string region = written([&](FILE* f) { writeRegionCsv(*s, c.forRight, f); });
    // Both writers select and label rows the same way, so each case checks both rows.
    for (const std::string& row : {nearest, region}) {
      if (c.label == nullptr) {
        EXPECT_EQ(row, "") << c.name;
      } else {
        std::string label = c.label;
        ASSERT_GE(row.size(), label.size()) << c.name;
        EXPECT_EQ(row.substr(row.size() - label.size()), label) << c.name;
        // The label must be a whole last field, with a comma just before it.
        EXPECT_EQ(row[row.size() - label.size() - 1], ',') << c.name;
      }
    }
  }
}

TEST(FeatureRecords, WrittenTextIsExact) {
  auto s = filledState();
  // 30 fields: ball x and y, possession, 8 triples of side, direction and distance, then
  // cyclesToPass, cyclesToShot and cyclesToLoss; time is not written.
  EXPECT_EQ(written([&](FILE* f) { writeNearestRecord(*s, f); }),
            "12.5 -3.25 -1 1 10.5 0.75 -1 50.5 3.75 0 90.5 6.75 1 130.5 9.75 -1 170.5 12.75 "
            "0 210.5 15.75 1 250.5 18.75 -1 290.5 21.75 0 17 41\n");
  // 25 fields: the 18 counts first, then ball, possession, the three cycle counts and time; false
  // still writes here because not every count is zero.
  EXPECT_EQ(written([&](FILE* f) { writeRegionRecord(*s, f, false); }),
            "0 3 1 2 2 1 1 3 2 2 3 1 2 3 3 2 4 1 12.5 -3.25 -1 0 17 41 1234\n");
}

TEST(FeatureRecords, EmptyRegionRecordOnlyWhenAlways) {
  auto s = filledState();
  s->regionCounts = {};
  // With every count zero, false writes nothing and true writes the full record.
  EXPECT_EQ(written([&](FILE* f) { writeRegionRecord(*s, f, false); }), "");
  EXPECT_EQ(written([&](FILE* f) { writeRegionRecord(*s, f, true); }),
            "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 12.5 -3.25 -1 0 17 41 1234\n");
}

TEST(FeatureRecords, RoundTripsThroughText) {
  auto s = filledState();
  std::string text = written([&](FILE* f) {
    writeNearestRecord(*s, f);
    writeRegionRecord(*s, f, true);
  });
  FILE* in = streamOf("\n" + text);  // a blank line before a record is passed over
  auto back = emptyState(99, 99);
  // Each reader returns the number of fields it read: 30 and 25 for whole records, 0 once the
  // stream is at its end.
  EXPECT_EQ(readNearestRecord(*back, in), 30);
  EXPECT_EQ(readRegionRecord(*back, in), 25);
  EXPECT_EQ(readNearestRecord(*back, in), 0) << "end of file";
  std::fclose(in);
  expectSameNearest(*s, *back);
  expectSameRegion(*s, *back);
  EXPECT_EQ(back->ball.x, 99) << "readers write ballPos only";
}

// What text becomes with every occurrence of from replaced by to.
std::string replaced(std::string text, char from, const std::string& to) {
  // The search resumes after the inserted text: the replacement used below, a blank with line ends
  // and a tab, itself holds a blank, and searching from at + 1 would find it again without end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, 1, to);
  }
  return text;
}

TEST(FeatureRecords, ReadWholeWhereverTheLinesBreak) {
  auto s = filledState();
  const std::string nearest = written([&](FILE* f) { writeNearestRecord(*s, f); });
  const std::string region = written([&](FILE* f) { writeRegionRecord(*s, f, true); });
  const std::string nearestLine = nearest.substr(0, nearest.size() - 1);  // without its line end
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"one record per line, as written", nearest + region},
      {"every blank a line end", replaced(nearest + region, ' ', "\n")},
      {"blank lines, tabs and carriage returns between numbers",
       replaced(nearest + region, ' ', " \r\n\n\t")},
      {"both records on one line", nearestLine + " " + region},
      {"the next record starting on the last number's line", nearestLine + "\n" + region},
      {"no line end at the end of the file", nearest + region.substr(0, region.size() - 1)},
  };
  // The nearest reader stops after its 30 fields, so the region reader gets the next 25 whether
  // blanks, tabs, carriage returns or line ends lie between them.
  for (const Case& c : cases) {
    FILE* in = streamOf(c.text);
    auto back = emptyState(99, 99);
    EXPECT_EQ(readNearestRecord(*back, in), 30) << c.name;
    EXPECT_EQ(readRegionRecord(*back, in), 25) << c.name;
    EXPECT_EQ(readNearestRecord(*back, in), 0) << c.name << ": end of file";
    std::fclose(in);
    // Names the case for failures inside the helpers, whose checks carry no case name of their
    // own.
    SCOPED_TRACE(c.name);
    expectSameNearest(*s, *back);
    expectSameRegion(*s, *back);
  }
}

TEST(FeatureRecords, IntegerFieldsRoundHalvesToEven) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"0.5", 0},   {"1.5", 2},  {"2.5", 2},   {"-0.5", 0},
               {"-1.5", -2}, {"0.51", 1}, {"40.4", 40}, {"1e9", 32767}};
  for (const Case& c : cases) {
    auto s = emptyState();
    // Integer fields are rounded half to even: 0.5 and 2.5 go to 0 and 2, 1.5 to 2, -1.5 to -2,
    // and 1e9 clamps to 32767, the largest int16_t. The value is the third field, possessionSide,
    // so the count is 3.
    std::string line = std::string("1 2 ") + c.text + "\n";
    FILE* in = streamOf(line);
    EXPECT_EQ(readNearestRecord(*s, in), 3) << c.text;
    std::fclose(in);
    EXPECT_EQ(s->possessionSide, c.expected) << c.text;
  }
}

TEST(FeatureRecords, ShortOrDamagedRecordKeepsTheFieldsNotRead) {
  struct Case {
    const char* name;
    const char* text;
    int count;
  } cases[] = {
      {"ends after the ball", "7 8\n", 2},
      {"cut short at the end of the file, over lines", "7\n8\n\n  ", 2},
      {"text instead of a number", "7 8 x 1 2 3\n", 2},
      {"number glued to text", "7 8y 1 2 3\n", 2},
      {"not finite integer", "7 8 nan\n", 3},
  };
  for (const Case& c : cases) {
    auto s = filledState();
    auto before = filledState();
    FILE* in = streamOf(c.text);
    // The count is the fields read before the first bad one. A number glued to text, as 8y, is
    // still taken and the text then ends the record; nan is counted as read yet leaves
    // possessionSide as it was.
    EXPECT_EQ(readNearestRecord(*s, in), c.count) << c.name;
    EXPECT_EQ(s->ballPos, (Point{7, 8})) << c.name;
    // Every case reads the ball as (7, 8); restoring ballPos lets expectSameNearest show that no
    // later field changed.
    s->ballPos = before->ballPos;
    expectSameNearest(*before, *s);
    std::fclose(in);
  }
  // The rest of a damaged record's line is passed over: the record after it is
  // read in full, also when the damage comes lines into the record.
  const std::string record = written([&](FILE* f) { writeNearestRecord(*filledState(), f); });
  const struct {
    const char* text;
    int count;
  } damagedRecords[] = {{"1 2 x\n", 2}, {"1\n2\nx 3 4\n", 2}, {"1 2 3y 4\n", 3}};
  for (const auto& damaged : damagedRecords) {
    auto s = emptyState();
    FILE* in = streamOf(damaged.text + record);
    EXPECT_EQ(readNearestRecord(*s, in), damaged.count) << damaged.text;
    EXPECT_EQ(readNearestRecord(*s, in), 30) << damaged.text;
    std::fclose(in);
    // s began empty, so matching filledState shows all 30 fields came from the record after the
    // damage.
    expectSameNearest(*filledState(), *s);
  }

  auto r = filledState();
  // Ten numbers fill cells [0][0] to [1][1] two at a time, left then right, before the stream
  // ends; the other cells and time keep their old values.
  FILE* region = streamOf("1 1 1 1 1 1 1 1 1 1\n");
  EXPECT_EQ(readRegionRecord(*r, region), 10);
  std::fclose(region);
  EXPECT_EQ(r->regionCounts[1][1], (std::array<int16_t, 2>{1, 1}));
  EXPECT_EQ(r->regionCounts[2][0], (std::array<int16_t, 2>{2, 3})) << "cell not read";
  EXPECT_EQ(r->time, 1234);
}

TEST(FeatureScaling, KnownValuesAndNoEvent) {
  auto s = filledState();
  s->possessionSide = 1;
  s->regionCounts[0][0] = {1, 3};
  s->cyclesToShot = 20;
  // Scaling maps fields onto 0 to 1000: ball coordinates as (v + 52.5) / 105, sides as (s + 1) /
  // 2, counts as count / 3 cut towards zero, cycle counts as c / 40. E.g. shot 20 gives 500 and
  // NO_EVENT gives 1025; time stays.
  scaleRegionRecord(*s);
  EXPECT_NEAR(s->ballPos.x, (12.5 + 52.5) / 105 * 1000, 1e-9);
  EXPECT_NEAR(s->ballPos.y, (-3.25 + 52.5) / 105 * 1000, 1e-9);
  EXPECT_EQ(s->possessionSide, 1000);
  EXPECT_EQ(s->regionCounts[0][0][0], 333) << "cut towards zero";
  EXPECT_EQ(s->regionCounts[0][0][1], 1000);
  EXPECT_EQ(s->cyclesToPass, 0);
  EXPECT_EQ(s->cyclesToShot, 500);
  EXPECT_EQ(s->cyclesToLoss, 1025) << "NO_EVENT";
  EXPECT_EQ(s->time, 1234) << "time is never scaled";
  // Unscaling inverts each formula and rounds: 333 * 3 / 1000 is 0.999, which becomes 1.
  unscaleRegionRecord(*s);
  EXPECT_EQ(s->possessionSide, 1);
  EXPECT_EQ(s->regionCounts[0][0][0], 1) << "333 rounds back to 1";
  EXPECT_EQ(s->cyclesToLoss, NO_EVENT);

  auto n = filledState();
  n->possessionSide = 0;
  // Nearest scaling adds direction / 360 and distance / 30 for each entry; e.g. entry 1's 50.5
  // becomes about 140.28 and its 3.75 becomes 125.
  scaleNearestRecord(*n);
  EXPECT_EQ(n->possessionSide, 500);
  EXPECT_EQ(n->nearestToBall[0].side, 1000);
  EXPECT_EQ(n->nearestToBall[1].side, 0);
  EXPECT_EQ(n->nearestToBall[2].side, 500);
  EXPECT_NEAR(n->nearestToBall[1].ballDirection, 50.5 / 360 * 1000, 1e-9);
  EXPECT_NEAR(n->nearestToBall[1].ballDistance, 3.75 / 30 * 1000, 1e-9);
  EXPECT_EQ(n->cyclesToShot, 425) << "17 of 40 is 425";
}

TEST(FeatureScaling, UnscaleRestoresBothRecords) {
  auto original = filledState();
  auto s = filledState();
  // Doubles come back within 1e-9 and the integer fields exactly, so for these values the rounding
  // on the way back loses nothing.
  scaleNearestRecord(*s);
  unscaleNearestRecord(*s);
  EXPECT_NEAR(s->ballPos.x, original->ballPos.x, 1e-9);
  EXPECT_NEAR(s->ballPos.y, original->ballPos.y, 1e-9);
  EXPECT_EQ(s->possessionSide, original->possessionSide);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(s->nearestToBall[k].side, original->nearestToBall[k].side) << "entry " << k;
    EXPECT_NEAR(s->nearestToBall[k].ballDirection, original->nearestToBall[k].ballDirection, 1e-9)
        << "entry " << k;
    EXPECT_NEAR(s->nearestToBall[k].ballDistance, original->nearestToBall[k].ballDistance, 1e-9)
        << "entry " << k;
  }
  EXPECT_EQ(s->cyclesToPass, original->cyclesToPass);
  EXPECT_EQ(s->cyclesToShot, original->cyclesToShot);
  EXPECT_EQ(s->cyclesToLoss, original->cyclesToLoss);

  auto r = filledState();
  scaleRegionRecord(*r);
  unscaleRegionRecord(*r);
  EXPECT_EQ(r->regionCounts, original->regionCounts);
  EXPECT_EQ(r->cyclesToShot, original->cyclesToShot);
}

TEST(FeatureDistance, SumsAbsoluteDifferences) {
  auto a = filledState();
  auto b = filledState();
  // Each distance is the sum of absolute field differences over its own record, on unscaled
  // values; a null second state gives 0.
  EXPECT_EQ(nearestDistance(*a, nullptr), 0);
  EXPECT_EQ(regionDistance(*a, nullptr), 0);
  EXPECT_EQ(nearestDistance(*a, b.get()), 0);
  b->ballPos.x += 1.5;
  b->possessionSide = 1;                  // 2
  b->nearestToBall[3].side = -1;          // 2
  b->nearestToBall[3].ballDistance -= 2;  // 2
  b->nearestToBall[7].ballDirection += 0.25;
  b->regionCounts[2][1][1] += 4;
  b->cyclesToLoss = 1;  // 40
  b->time = 0;          // never counts
  // Nearest: ball x 1.5, possession 2, entry 3's side 1 to -1 and its distance, 2 each, entry 7's
  // direction 0.25, cyclesToLoss 40. The count change and time are not part of this record.
  EXPECT_NEAR(nearestDistance(*a, b.get()), 1.5 + 2 + 2 + 2 + 0.25 + 40, 1e-12);
  // Region: ball x, possession, the count change of 4 and cyclesToLoss; the nearest entries and
  // time are not part of it.
  EXPECT_NEAR(regionDistance(*a, b.get()), 1.5 + 2 + 4 + 40, 1e-12);
}

TEST(FeatureRebuild, PositionsStandAtDistanceLookingAtTheBall) {
  auto s = emptyState();
  s->ballPos = Point{1, 1};
  s->nearestToBall[0].ballDirection = 90;
  s->nearestToBall[0].ballDistance = 2;
  s->nearestToBall[1].ballDirection = 180;
  s->nearestToBall[1].ballDistance = 3;
  s->nearestToBall[2].ballDirection = 45;
  s->nearestToBall[2].ballDistance = std::sqrt(2.0);
  // Each entry is placed at ball minus distance times (cos, sin) of its direction in degrees. E.g.
  // ball (1, 1), direction 90 and distance 2 give (1, -1); 180 and 3 give (4, 1); 45 and the root
  // of 2 give (0, 0).
  rebuildNearestPositions(*s);
  EXPECT_NEAR(s->nearestToBall[0].x, 1, 1e-15);
  EXPECT_NEAR(s->nearestToBall[0].y, -1, 1e-15);
  EXPECT_NEAR(s->nearestToBall[1].x, 4, 1e-15);
  EXPECT_NEAR(s->nearestToBall[1].y, 1, 1e-15);
  EXPECT_NEAR(s->nearestToBall[2].x, 0, 1e-15);
  EXPECT_NEAR(s->nearestToBall[2].y, 0, 1e-15);
  EXPECT_EQ(s->nearestToBall[3].x, 1) << "distance 0 stands on the ball";
}

TEST(FeatureSnapshot, WritesBallAndAllSlots) {
  // The snapshot is one b line for the ball record with six decimals, then one p line per slot 0
  // to 21 with position and playerTags value.
  test_support::TempDir dir;
  auto s = emptyState(1.5, -2);
  s->ballPos = Point{9, 9};  // the snapshot shows the ball record, not ballPos
  s->players[0].x = -50;
  s->players[0].y = 0.25;
  s->playerTags[0] = 3;
  s->playerTags[21] = -1;
  std::string name = dir.file("snap.txt");
  ASSERT_TRUE(writeSnapshot(*s, name));
  std::string expected = "b 1.500000 -2.000000\np 0 -50.000000 0.250000 3\n";
  for (int slot = 1; slot < 21; ++slot) {
    expected += "p " + std::to_string(slot) + " 0.000000 0.000000 0\n";
  }
  expected += "p 21 0.000000 0.000000 -1\n";
  EXPECT_EQ(test_support::readFile(name), expected);
}

TEST(FeatureSnapshot, UnwritableFileWarnsAndFails) {
  auto s = emptyState();
  // A file that cannot be created, and one whose writes fail (a full disk).
  for (const std::string name : {"/nonexistent-dir/snap.txt", "/dev/full"}) {
    // The missing directory fails on opening and /dev/full on writing, so both paths must print
    // the same warning and return false.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeSnapshot(*s, name)) << name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning, cannot write snapshot " + name + ".\n");
  }
}

}  // namespace
