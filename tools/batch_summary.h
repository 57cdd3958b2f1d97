// What the process that replayed one match of a batch hands back to the one
// that writes the index: the teams, the score, the main advice scores, every
// opponent's occupancy and the score table, as lines of text through a pipe.
#pragma once

#include <string>
#include <vector>

#include "tools/match_report.h"

struct MatchSummary {
  std::string date = "-";  // see matchDate
  std::string ownTeam;
  std::string opponentTeam;
  int ownSide = 1;
  int ownGoals = 0;
  int opponentGoals = 0;
  // The family totals of the score table; -1 where the coach sent no such rule.
  double opponentShare = -1;       // opponent-positions: inside / samples
  double opponentFieldShare = -1;  // opponent-positions: the regions' mean share of the field
  double setPlayShare = -1;        // set-play: inside / set plays
  double offsideDistance = -1;     // offside-line: mean distance in metres
  // Percentages of opponents 1 to 11 (index 0 to 10), as on the match page.
  std::vector<SectionGrid> opponentsBall;
  std::vector<SectionGrid> ownBall;
  std::string scoreTable;  // printScoreTable's text, header line included
};

// The summary of report (date as given).
MatchSummary summaryOf(const MatchReport& report, const std::string& date);

// The summary as lines "KEY VALUE"; decodeSummary reads it back (numbers with
// six significant digits, which is all the index shows).
std::string encodeSummary(const MatchSummary& summary);

// Reads encodeSummary's text; false when it is cut short or damaged.
bool decodeSummary(const std::string& text, MatchSummary& summary);
