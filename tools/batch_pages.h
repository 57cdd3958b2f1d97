// The pages over a batch of matches: the index of every match and the page of
// one opponent over all its matches. Self-contained HTML in the style of the
// match pages; links point to the match pages by their names in the same folder.
#pragma once

#include <string>
#include <vector>

#include "tools/batch_summary.h"

// One match of a batch as the index lists it.
struct BatchEntry {
  std::string file;  // as given on the command line
  std::string page;  // the match page's file name in the folder
  bool ok = false;   // replayed, page written; else error says why
  std::string error;
  MatchSummary summary;  // when ok
};

// The index: one row per entry in their order (date, file, teams, score, the
// opponent-positions share beside the regions' field share, the set-play share,
// the offside line's mean distance, the link), a failed match with its error.
// opponent, when not empty, names the opponent of the batch in the heading and
// links opponent.html.
std::string renderIndexPage(const std::vector<BatchEntry>& entries, const std::string& opponent);

// The sums over the matches that are ok of each opponent's percentages, per
// section, [number - 1] for opponents 1 to 11; matches counts those matches.
struct OpponentSums {
  int matches = 0;
  std::vector<SectionGrid> opponentsBall = std::vector<SectionGrid>(11);
  std::vector<SectionGrid> ownBall = std::vector<SectionGrid>(11);
};
OpponentSums sumOpponentGrids(const std::vector<BatchEntry>& entries);

// The page of opponent over the entries: for each of its players the two
// pitches of the match pages (while it had the ball, while the own team had it)
// with each section shaded by the mean of the matches' percentages (the sum
// over the matches, sumOpponentGrids, in data-sum and on hover), and a table of
// the matches.
std::string renderOpponentPage(const std::vector<BatchEntry>& entries, const std::string& opponent);
