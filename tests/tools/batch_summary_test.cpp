// The summary of a match handed from the replaying process to the parent.
#include "tools/batch_summary.h"

#include <gtest/gtest.h>

namespace {

// Fills every field except setPlayShare and sets cells at the corners of the grids, so that a
// round trip that loses an index or a field shows up.
MatchSummary sample() {
  MatchSummary s;
  s.date = "2018-05-04 16:14";
  s.ownTeam = "Our Team";
  s.opponentTeam = "Rivals";
  s.ownSide = -1;
  s.ownGoals = 2;
  s.opponentGoals = 3;
  s.opponentShare = 0.712789;
  s.opponentFieldShare = 0.038558;
  s.offsideDistance = 14.3815;  // setPlayShare stays -1: no set-play rule
  // Eleven grids per possession.
  s.opponentsBall.assign(11, SectionGrid{});
  s.ownBall.assign(11, SectionGrid{});
  s.opponentsBall[0][0][0] = 100;
  s.opponentsBall[10][10][6] = 7;
  s.ownBall[4][5][3] = 55;
  s.scoreTable =
      "family team player rules samples inside share field_share distance\n"
      "offside-line our all 9 1289 - - - 14.3815\n";
  return s;
}

TEST(BatchSummaryTest, TextFormReadsBackWhole) {
  const MatchSummary s = sample();
  MatchSummary back;
  // Encoding and then decoding must return every field unchanged, grids and score table included.
  ASSERT_TRUE(decodeSummary(encodeSummary(s), back));
  EXPECT_EQ(back.date, s.date);
  EXPECT_EQ(back.ownTeam, s.ownTeam);
  EXPECT_EQ(back.opponentTeam, s.opponentTeam);
  EXPECT_EQ(back.ownSide, -1);
  EXPECT_EQ(back.ownGoals, 2);
  EXPECT_EQ(back.opponentGoals, 3);
  EXPECT_DOUBLE_EQ(back.opponentShare, 0.712789);
  EXPECT_DOUBLE_EQ(back.opponentFieldShare, 0.038558);
  EXPECT_EQ(back.setPlayShare, -1);
  EXPECT_DOUBLE_EQ(back.offsideDistance, 14.3815);
  EXPECT_EQ(back.opponentsBall, s.opponentsBall);
  EXPECT_EQ(back.ownBall, s.ownBall);
  EXPECT_EQ(back.scoreTable, s.scoreTable);
}

TEST(BatchSummaryTest, TextCutShortOrDamagedIsRefused) {
  const std::string text = encodeSummary(sample());
  MatchSummary back;
  // Cut at every line end before the last: the end marker is missing.
  for (std::size_t at = text.find('\n'); at + 1 < text.size(); at = text.find('\n', at + 1)) {
    EXPECT_FALSE(decodeSummary(text.substr(0, at + 1), back)) << at;
  }
  // Each damaged text follows a valid grids 11 line and is closed by end, so the refusal must come
  // from the bad line itself and not from a missing marker.
  for (const std::string damaged :
       {"side x\nend\n", "grids 12\nend\n", "o 12 1\nend\n", "w 1 1 2\nend\n", "what 1\nend\n"}) {
    EXPECT_FALSE(decodeSummary("grids 11\n" + damaged, back)) << damaged;
  }
}

}  // namespace
