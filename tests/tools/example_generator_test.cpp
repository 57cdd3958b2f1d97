// Tests of the learner's example generator: which states are positive,
// negative and test examples for each label and side, the window walked, and
// the text of an example line.
#include "tools/example_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/history/history_builder.h"

namespace {

using test_history::HistoryBuilder;

// Each nearest record's direction becomes a sector of the given width, and a width of 0 keeps the
// raw direction. At width 45: 44.9 gives sector 0, 45 gives 1, 180.5 gives 4, 359.9 gives 7, and
// 360 wraps back to 0. Each record prints as side, sector and distance after the ball's x, y and
// the possession side.
TEST(ExampleLine, NearestRecordWithDirectionSectors) {
  HistoryBuilder chain;
  chain.appendEmptyViews(1);
  CycleState& s = chain.fromNewest(0);
  s.ballPos = Point{1.5, -2};
  s.possessionSide = -1;
  // The directions sit on both sides of the 45-degree borders, so an off-by-one in the sector
  // rounding or in the wrap at 360 changes the expected text.
  const double directions[8] = {0, 44.9, 45, 90, 180.5, 315, 359.9, 360};
  for (int k = 0; k < 8; ++k) {
    // The first four records are side 1 and the last four side -1, and each distance of 0.5 * k is
    // distinct, so the expected text shows whether the records keep their order.
    s.nearestToBall[k].side = k < 4 ? 1 : -1;
    s.nearestToBall[k].ballDirection = directions[k];
    s.nearestToBall[k].ballDistance = 0.5 * k;
  }
  // These countdown values are set only to show that none of them appears in the line.
  s.cyclesToPass = 0;
  s.cyclesToShot = 12;
  s.cyclesToLoss = NO_EVENT;
  EXPECT_EQ(exampleLine(s, 45.0),
            "1.5,-2,-1,1,0,0,1,0,0.5,1,1,1,1,2,1.5,-1,4,2,-1,7,2.5,-1,7,3,-1,0,3.5")
      << "no countdowns: they give the labels away";
  // With sectors of 90, direction 44.9 still falls in sector 0, and the line is cut before the
  // distance of 0.5 so only the sector is compared.
  EXPECT_EQ(exampleLine(s, 90.0).substr(0, 22), "1.5,-2,-1,1,0,0,1,0,0.");
  EXPECT_EQ(exampleLine(s, 0).substr(0, 25), "1.5,-2,-1,1,0,0,1,44.9,0.") << "no sectors";
}

// A state configured for one selection case.
struct Situation {
  const char* name;
  int labelIndex;
  int owner;
  int cyclesToPass, passSide;
  int dribbler;
  int cyclesToShot, kickers;
  char left, right;  // '+' positive, '-' negative, ' ' neither, for side 1 and -1
};

// A side gets a positive when its own event is marked in this very state, such as a zero pass
// countdown with its passSide, its dribbler, or a zero shot countdown with its kicker bit. It gets
// a negative when it owns the ball without that event. A side that neither acts nor owns gets
// nothing. An unknown label index gives no positive, only the owner's negative.
const Situation kSituations[] = {
    {"left pass kick", LABEL_PASS, 3, 0, 1, -1, NO_EVENT, 1, '+', ' '},
    {"before the pass", LABEL_PASS, 3, 1, 1, -1, NO_EVENT, 0, '-', ' '},
    {"right's pass marked, left owner", LABEL_PASS, 3, 0, -1, -1, NO_EVENT, 0, '-', '+'},
    {"right pass kick", LABEL_PASS, 15, 0, -1, -1, NO_EVENT, 2, ' ', '+'},
    {"free ball", LABEL_PASS, -1, NO_EVENT, 0, -1, NO_EVENT, 0, ' ', ' '},
    {"right dribble", LABEL_DRIBBLE, 14, NO_EVENT, 0, 14, NO_EVENT, 0, ' ', '+'},
    {"left dribble", LABEL_DRIBBLE, 10, NO_EVENT, 0, 10, NO_EVENT, 0, '+', ' '},
    {"right holds, no dribble", LABEL_DRIBBLE, 14, 0, -1, -1, NO_EVENT, 0, ' ', '-'},
    {"left shot kick", LABEL_SHOOT, 2, NO_EVENT, 0, -1, 0, 1, '+', ' '},
    {"both kicked", LABEL_SHOOT, -1, NO_EVENT, 0, -1, 0, 3, '+', '+'},
    {"shot by right, left owner", LABEL_SHOOT, 2, NO_EVENT, 0, -1, 0, 2, '-', '+'},
    {"shot mark without kick", LABEL_SHOOT, 2, NO_EVENT, 0, -1, 0, 0, '-', ' '},
    {"before the shot", LABEL_SHOOT, 2, NO_EVENT, 0, -1, 1, 1, '-', ' '},
    {"unknown label", 4, 2, 0, 1, 2, 0, 1, '-', ' '},
};

// Every situation is checked for both sides and all three modes, always with a window of one state
// and sectors of 45.
TEST(ExampleSelection, PositiveNegativeAndTestPerLabelAndSide) {
  for (const Situation& c : kSituations) {
    HistoryBuilder chain;
    chain.appendEmptyViews(1);
    CycleState& s = chain.fromNewest(0);
    s.owner = c.owner;
    s.cyclesToPass = static_cast<int16_t>(c.cyclesToPass);
    s.passSide = static_cast<int16_t>(c.passSide);
    s.dribbler = c.dribbler;
    s.cyclesToShot = static_cast<int16_t>(c.cyclesToShot);
    s.kickers = static_cast<int16_t>(c.kickers);
    for (int side : {1, -1}) {
      char expected = side == 1 ? c.left : c.right;
      // The expected entries are this one line: unchanged in the positive and negative modes, and
      // with ": +" or ": -" added in the test mode.
      std::string line = exampleLine(s, 45.0);
      auto positives = generateExamples(&s, 1, c.labelIndex, side, POSITIVE_EXAMPLES, 45.0);
      auto negatives = generateExamples(&s, 1, c.labelIndex, side, NEGATIVE_EXAMPLES, 45.0);
      auto tests = generateExamples(&s, 1, c.labelIndex, side, TEST_EXAMPLES, 45.0);
      std::vector<std::string> none;
      std::vector<std::string> one{line};
      EXPECT_EQ(positives, expected == '+' ? one : none) << c.name << " side " << side;
      EXPECT_EQ(negatives, expected == '-' ? one : none) << c.name << " side " << side;
      std::vector<std::string> test;
      if (expected != ' ') test.push_back(line + ": " + expected);
      EXPECT_EQ(tests, test) << c.name << " side " << side;
    }
  }
}

// The window counts states from the start state towards older ones. Here states 1, 3, 6 and 9 from
// the newest are left-owned, and state 3 also holds the left's pass.
TEST(ExampleSelection, WalksTheWindowNewestFirst) {
  HistoryBuilder chain;
  chain.appendEmptyViews(10);
  for (int i : {1, 3, 6, 9}) chain.fromNewest(i).owner = 4;  // left holds the ball
  chain.fromNewest(3).cyclesToPass = 0;
  chain.fromNewest(3).passSide = 1;
  auto lineOf = [&](int i) { return exampleLine(chain.fromNewest(i), 45.0); };

  // A window of 4 covers states 0 to 3 and so reaches the pass at state 3.
  EXPECT_EQ(generateExamples(chain.newest(), 4, LABEL_PASS, 1, POSITIVE_EXAMPLES, 45.0),
            std::vector<std::string>{lineOf(3)});
  EXPECT_EQ(generateExamples(chain.newest(), 3, LABEL_PASS, 1, POSITIVE_EXAMPLES, 45.0),
            std::vector<std::string>{})
      << "state 3 lies outside a window of 3";
  EXPECT_EQ(generateExamples(chain.newest(), 100, LABEL_PASS, 1, NEGATIVE_EXAMPLES, 45.0),
            (std::vector<std::string>{lineOf(1), lineOf(6), lineOf(9)}))
      << "the walk stops at the first state";
  // Starting at state 2, a window of 5 covers states 2 to 6, which hold the pass at 3 and the
  // left-owned state 6, newest first.
  EXPECT_EQ(generateExamples(&chain.fromNewest(2), 5, LABEL_PASS, 1, TEST_EXAMPLES, 45.0),
            (std::vector<std::string>{lineOf(3) + ": +", lineOf(6) + ": -"}));
  // A null start, a window of 0 and an unknown mode of 4 each give no examples.
  EXPECT_TRUE(generateExamples(nullptr, 100, LABEL_PASS, 1, TEST_EXAMPLES, 45.0).empty());
  EXPECT_TRUE(generateExamples(chain.newest(), 0, LABEL_PASS, 1, TEST_EXAMPLES, 45.0).empty());
  EXPECT_TRUE(generateExamples(chain.newest(), 10, LABEL_PASS, 1, 4, 45.0).empty());
}

}  // namespace
