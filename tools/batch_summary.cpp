// The summary of one match of a batch and its text form.
#include "tools/batch_summary.h"

#include <sstream>

#include "tools/advice_scores.h"

namespace {

// The row with player 0 is taken as the family's total, the first such row winning; nullptr leaves
// the summary's field as it was.
const ScoreRow* familyTotal(const std::vector<ScoreRow>& rows, RuleFamily family) {
  for (const ScoreRow& row : rows) {
    if (row.family == family && row.player == 0) return &row;
  }
  return nullptr;
}

// One line per grid: the key, the player number, then every value with the outer index first.
void writeGrid(std::ostream& out, const char* key, int number, const SectionGrid& grid) {
  out << key << ' ' << number;
  for (const auto& column : grid) {
    for (int value : column) out << ' ' << value;
  }
  out << '\n';
}

bool readGrid(std::istream& in, std::vector<SectionGrid>& grids) {
  int number = 0;
  // number must lie within the grids already sized by the "grids" line; before that line grids is
  // empty, so any grid line fails.
  if (!(in >> number) || number < 1 || number > static_cast<int>(grids.size())) return false;
  for (auto& column : grids[number - 1]) {
    for (int& value : column) {
      if (!(in >> value)) return false;
    }
  }
  return true;
}

// The rest of the line after the key and one blank.
std::string restOf(const std::string& line, std::size_t keyLength) {
  // A line that is only the key gives an empty value.
  return line.size() > keyLength + 1 ? line.substr(keyLength + 1) : "";
}

}  // namespace

MatchSummary summaryOf(const MatchReport& report, const std::string& date) {
  MatchSummary summary;
  summary.date = date;
  summary.ownTeam = report.ownTeam;
  summary.opponentTeam = report.opponentTeam;
  summary.ownSide = report.ownSide;
  summary.ownGoals = report.ownGoals;
  summary.opponentGoals = report.opponentGoals;
  if (const ScoreRow* row = familyTotal(report.scores, RuleFamily::OPPONENT_POSITIONS)) {
    summary.opponentShare = row->share;
    summary.opponentFieldShare = row->regionShare;
  }
  if (const ScoreRow* row = familyTotal(report.scores, RuleFamily::SET_PLAY)) {
    summary.setPlayShare = row->share;
  }
  if (const ScoreRow* row = familyTotal(report.scores, RuleFamily::OFFSIDE_LINE)) {
    summary.offsideDistance = row->distance;
  }
  // One grid pair per opponent panel in the panels' order, so each index is the opponent's number
  // minus one.
  for (const OpponentPanel& panel : report.opponents) {
    summary.opponentsBall.push_back(panel.opponentsBall);
    summary.ownBall.push_back(panel.ownBall);
  }
  std::ostringstream table;
  printScoreTable(report.scores, table);
  summary.scoreTable = table.str();
  return summary;
}

// One field per line, keyed by its first word; "end" closes the text, so a reply cut short fails
// to decode.
std::string encodeSummary(const MatchSummary& summary) {
  std::ostringstream out;
  out << "date " << summary.date << "\nown " << summary.ownTeam << "\nopp " << summary.opponentTeam
      << "\nside " << summary.ownSide << "\ngoals " << summary.ownGoals << ' '
      << summary.opponentGoals << "\nscores " << summary.opponentShare << ' '
      << summary.opponentFieldShare << ' ' << summary.setPlayShare << ' ' << summary.offsideDistance
      << "\ngrids " << summary.opponentsBall.size() << '\n';
  for (std::size_t i = 0; i < summary.opponentsBall.size(); ++i) {
    writeGrid(out, "o", static_cast<int>(i + 1), summary.opponentsBall[i]);
    writeGrid(out, "w", static_cast<int>(i + 1), summary.ownBall[i]);
  }
  // Each line of the score table gets its own "table" line, so the table's line breaks survive the
  // line-based format.
  std::istringstream table(summary.scoreTable);
  for (std::string line; std::getline(table, line);) out << "table " << line << '\n';
  out << "end\n";
  return out.str();
}

bool decodeSummary(const std::string& text, MatchSummary& summary) {
  std::istringstream in(text);
  bool ended = false;
  for (std::string line; !ended && std::getline(in, line);) {
    // The key is everything before the first space, or the whole line when there is none.
    const std::string key = line.substr(0, line.find(' '));
    std::istringstream values(restOf(line, key.size()));
    bool good = true;
    if (key == "date") {
      summary.date = restOf(line, key.size());
    } else if (key == "own") {
      summary.ownTeam = restOf(line, key.size());
    } else if (key == "opp") {
      summary.opponentTeam = restOf(line, key.size());
    } else if (key == "side") {
      good = static_cast<bool>(values >> summary.ownSide);
    } else if (key == "goals") {
      good = static_cast<bool>(values >> summary.ownGoals >> summary.opponentGoals);
    } else if (key == "scores") {
      good = static_cast<bool>(values >> summary.opponentShare >> summary.opponentFieldShare >>
                               summary.setPlayShare >> summary.offsideDistance);
    } else if (key == "grids") {
      std::size_t count = 0;
      // More than 11 grids is refused; assign resets both vectors, so the "o" and "w" lines must
      // come after this one.
      good = static_cast<bool>(values >> count) && count <= 11;
      summary.opponentsBall.assign(count, SectionGrid{});
      summary.ownBall.assign(count, SectionGrid{});
    } else if (key == "o") {
      good = readGrid(values, summary.opponentsBall);
    } else if (key == "w") {
      good = readGrid(values, summary.ownBall);
    } else if (key == "table") {
      // Table lines are appended to whatever scoreTable already held.
      summary.scoreTable += restOf(line, key.size()) + "\n";
    } else if (key == "end") {
      ended = true;
    } else {
      // An unknown key fails the whole decode.
      good = false;
    }
    if (!good) return false;
  }
  // Text that runs out before "end" counts as damaged; lines after "end" are never read.
  return ended;
}
