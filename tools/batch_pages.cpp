// The index page and the opponent page of a batch.
#include "tools/batch_pages.h"

#include <cmath>
#include <sstream>

#include "geometry/field_sections.h"
#include "tools/report_page.h"

namespace {

// value (a share from 0 to 1, or -1) as a percentage with one decimal, or a dash.
std::string percentText(double value) {
  // -1 marks no value and shows as an en dash. The share is scaled to a percentage with one
  // decimal: 0.12345 gives 12.3. A positive share below 0.0005 would round to 0, so it shows as "<
  // 0.1" rather than as zero; the stream prints 50, not 50.0.
  if (value < 0) return "&#8211;";
  std::ostringstream text;
  const double rounded = std::round(value * 1000) / 10;
  if (value > 0 && rounded == 0) return "&lt; 0.1";
  text << rounded;
  return text.str();
}

// Metres with one decimal, a negative value as a dash.
std::string metresText(double value) {
  if (value < 0) return "&#8211;";
  std::ostringstream text;
  text << std::round(value * 10) / 10;
  return text.str();
}

// The pitch of one opponent in one case: sections shaded by mean percentage.
void summedPitch(std::ostream& out, const SectionGrid& sums, int matches, int number,
                 const std::string& id) {
  openPitch(out, 540, "opponent " + std::to_string(number) + " occupancy over all matches, " + id);
  out << "<g class=\"occupancy " << id << "\">\n";
  for (int i = 0; i < NUM_SECTIONS_X; ++i) {
    for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
      const int sum = sums[i][j];
      // The mean percentage is rounded to a whole number; with no matches it is 0 rather than a
      // division by zero.
      const int mean = matches > 0 ? static_cast<int>(std::lround(double(sum) / matches)) : 0;
      const double x = sectionEdgeX(i);
      const double y = sectionEdgeY(j);
      // data-sum keeps the exact sum, while data-value, the shade and the title use the rounded
      // mean.
      out << "<rect class=\"cell\" data-x=\"" << i << "\" data-y=\"" << j << "\" data-sum=\"" << sum
          << "\" data-value=\"" << mean << "\" x=\"" << x << "\" y=\"" << y << "\" width=\""
          << SECTION_WIDTH << "\" height=\"" << SECTION_HEIGHT << "\" fill=\""
          << shadeOfPercentage(mean) << "\"><title>opponent " << number << ": " << mean
          << " % of the cycles in the mean of " << matches << " matches (their figures sum to "
          << sum << ")</title></rect>\n";
      // Only sections with a nonzero mean get a figure; above 25 it is written in white instead of
      // black.
      if (mean > 0) {
        out << "<text x=\"" << x + SECTION_WIDTH / 2 << "\" y=\"" << y + SECTION_HEIGHT / 2 + 1.2
            << "\" font-size=\"3.4\" text-anchor=\"middle\" fill=\""
            << (mean > 25 ? "#fff" : "#000") << "\" pointer-events=\"none\">" << mean
            << "</text>\n";
      }
    }
  }
  out << "</g>\n";
  pitchLines(out);
  closePitch(out);
}

// Writes the first five cells but leaves the row open; callers add their own cells and the closing
// tag.
void matchRow(std::ostream& out, std::size_t number, const BatchEntry& entry) {
  const MatchSummary& s = entry.summary;
  out << "<tr><td>" << number << "</td><td class=\"l\">" << escapeHtml(s.date)
      << "</td><td class=\"l\"><a href=\"" << escapeHtml(entry.page) << "\">"
      << escapeHtml(entry.file) << "</a></td><td class=\"l\">" << escapeHtml(s.ownTeam)
      << " against " << escapeHtml(s.opponentTeam) << "</td><td>" << s.ownGoals << " &#8211; "
      << s.opponentGoals << "</td>";
}

}  // namespace

std::string renderIndexPage(const std::vector<BatchEntry>& entries, const std::string& opponent) {
  std::ostringstream out;
  const std::string title =
      opponent.empty() ? "Match reports" : "Match reports against " + opponent;
  writePageHead(out, title);
  int failed = 0;
  // failed counts the entries that are not ok; the rest are called reported.
  for (const BatchEntry& entry : entries) failed += entry.ok ? 0 : 1;
  out << "<h1>" << escapeHtml(title) << "</h1>\n<p>" << entries.size() << " matches, "
      << entries.size() - failed << " reported, " << failed
      << " failed. Each match was replayed through the coach's own analyses; the scores say how "
         "well its advice predicted the play (the match pages explain them). Teams and scores "
         "are given own team first.</p>\n";
  if (!opponent.empty()) {
    out << "<p><a href=\"opponent.html\">Where the players of " << escapeHtml(opponent)
        << " stood over all matches</a></p>\n";
  }
  out << "<table id=\"index-table\"><tr><th>#</th><th class=\"l\">date</th><th class=\"l\">match "
         "(page)</th><th class=\"l\">teams</th><th>score</th><th>opponent positions: hit share "
         "(%)</th><th>region's share of the field (%)</th><th>set plays: hit share (%)</th>"
         "<th>offside line: mean distance (m)</th></tr>\n";
  // Rows are numbered from 1 in the order of entries, failed ones included, so the numbers match
  // the opponent page's table.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const BatchEntry& entry = entries[i];
    if (!entry.ok) {
      // A failed row's message spans the six cells of teams, score and the four score columns.
      out << "<tr class=\"failed\"><td>" << i + 1 << "</td><td class=\"l\">-</td><td class=\"l\">"
          << escapeHtml(entry.file)
          << "</td><td class=\"l\" colspan=\"6\">failed: " << escapeHtml(entry.error)
          << "</td></tr>\n";
      continue;
    }
    const MatchSummary& s = entry.summary;
    matchRow(out, i + 1, entry);
    out << "<td>" << percentText(s.opponentShare) << "</td><td>"
        << percentText(s.opponentFieldShare) << "</td><td>" << percentText(s.setPlayShare)
        << "</td><td>" << metresText(s.offsideDistance) << "</td></tr>\n";
  }
  out << "</table>\n<footer><p class=\"caption\">Written by touchliner-analyse.</p></footer>\n"
      << "</body>\n</html>\n";
  return out.str();
}

OpponentSums sumOpponentGrids(const std::vector<BatchEntry>& entries) {
  OpponentSums sums;
  for (const BatchEntry& entry : entries) {
    // Only ok entries with exactly 11 grids are added and counted, so a match whose summary has
    // fewer players changes neither the sums nor the divisor of the means.
    if (!entry.ok || entry.summary.opponentsBall.size() != 11) continue;
    ++sums.matches;
    for (std::size_t n = 0; n < 11; ++n) {
      for (int i = 0; i < NUM_SECTIONS_X; ++i) {
        for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
          sums.opponentsBall[n][i][j] += entry.summary.opponentsBall[n][i][j];
          sums.ownBall[n][i][j] += entry.summary.ownBall[n][i][j];
        }
      }
    }
  }
  return sums;
}

std::string renderOpponentPage(const std::vector<BatchEntry>& entries,
                               const std::string& opponent) {
  std::ostringstream out;
  // Computed once and used by all 22 pitches.
  const OpponentSums sums = sumOpponentGrids(entries);
  writePageHead(out, "Where the players of " + opponent + " stood");
  out << "<h1>Where the players of " << escapeHtml(opponent) << " stood</h1>\n<p>Over "
      << sums.matches << (sums.matches == 1 ? " match" : " matches")
      << ": for every player, each of the 11 &#215; 7 field sections shaded by the mean "
         "over the matches of the share of the match's cycles he stood in it (the figures of the "
         "match pages; hover a section for their sum), on the left while "
      << escapeHtml(opponent)
      << " had the ball, on the right while the other team had it. Every pitch is drawn in the "
         "frame of the team that played "
      << escapeHtml(opponent) << ": its goal on the left, " << escapeHtml(opponent)
      << " attacking towards it, whichever side it played. <a href=\"index.html\">All "
         "matches</a></p>\n";
  writeShadeLegend(out);
  out << "</div>\n";
  // Players are numbered 1 to 11 on the page; their grids sit at n - 1.
  for (int n = 1; n <= 11; ++n) {
    out << "<div class=\"card\" id=\"opponent-" << n << "\"><h3>Player " << n
        << "</h3><div class=\"row\">\n<div><p class=\"caption\">" << escapeHtml(opponent)
        << " had the ball</p>\n";
    summedPitch(out, sums.opponentsBall[n - 1], sums.matches, n, "opp-ball");
    out << "</div>\n<div><p class=\"caption\">the other team had the ball</p>\n";
    summedPitch(out, sums.ownBall[n - 1], sums.matches, n, "own-ball");
    out << "</div>\n</div></div>\n";
  }
  out << "<h2>The matches</h2>\n<table id=\"matches-table\"><tr><th>#</th><th class=\"l\">date"
         "</th><th class=\"l\">match (page)</th><th class=\"l\">teams</th><th>score</th>"
         "<th class=\"l\">"
      << escapeHtml(opponent) << " played</th></tr>\n";
  // number rises before failed entries are skipped, so each row keeps its number from the index
  // page.
  std::size_t number = 0;
  for (const BatchEntry& entry : entries) {
    ++number;
    if (!entry.ok) continue;
    matchRow(out, number, entry);
    // ownSide is the own team's side, so 1 means the opponent played on the right.
    out << "<td class=\"l\">" << (entry.summary.ownSide == 1 ? "right" : "left") << "</td></tr>\n";
  }
  out << "</table>\n<footer><p class=\"caption\">Written by touchliner-analyse.</p></footer>\n"
      << "</body>\n</html>\n";
  return out.str();
}
