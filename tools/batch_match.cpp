// Replaying one match of a batch.
#include "tools/batch_match.h"

#include <cstdio>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tools/analyse_options.h"
#include "tools/batch_names.h"
#include "tools/coach_replay.h"
#include "tools/game_log_match.h"
#include "tools/match_reader.h"
#include "tools/match_report.h"
#include "tools/report_page.h"

namespace {

// Sets ownSide and teamName for a match of the teams left and right (either
// may be empty when the match names none); defaultSide when nothing picks one.
bool pickOwnTeam(const AnalyseOptions& options, const std::string& file, const std::string& left,
                 const std::string& right, int defaultSide, std::string& error) {
  // named is false when the match gives no team name at all; --team then cannot be checked against
  // it.
  const bool named = !left.empty() || !right.empty();
  // With --opponent the own team is the other side: an opponent on the left makes ownSide -1 and
  // teamName the right team, and neither --team nor --side is consulted.
  if (!options.opponent.empty()) {
    if (options.opponent != left && options.opponent != right) {
      error = "No team '" + options.opponent + "' in " + file + "; " +
              (named ? teamsOfMatch(left, right) : "it names no team") + ".";
      return false;
    }
    ownSide = options.opponent == left ? -1 : 1;
    teamName = ownSide == 1 ? left : right;
    return true;
  }
  // --team must equal one of the names only when the match names a team.
  if (!options.team.empty() && named && options.team != left && options.team != right) {
    error = "No team '" + options.team + "' in " + file + "; " + teamsOfMatch(left, right) + ".";
    return false;
  }
  // --side wins; otherwise a --team equal to the right team gives -1; otherwise defaultSide. E.g.
  // team "B", left "A", right "B" and side 0 give -1 and teamName "B".
  ownSide = options.side != 0                                         ? options.side
            : !options.team.empty() && named && options.team == right ? -1
                                                                      : defaultSide;
  // A given --team is kept as the name, even when the match names no team.
  teamName = !options.team.empty() ? options.team : (ownSide == 1 ? left : right);
  return true;
}

// Matching by name comes first, so the opponents come out right whatever ownSide is; ownSide
// decides only when teamName matches neither non-empty name.
std::string opponentsOf(const std::string& left, const std::string& right) {
  if (teamName == left && !left.empty()) return right;
  if (teamName == right && !right.empty()) return left;
  return ownSide == 1 ? right : left;
}

bool writePage(const std::string& path, const std::string& page, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "w");
  bool written = file != nullptr;
  if (file != nullptr) {
    written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    // fclose runs before the && so the file is closed even after a short fwrite; either failure
    // gives the same one error message.
    written = std::fclose(file) == 0 && written;
  }
  if (!written) error = "Cannot write " + path + ".";
  return written;
}

}  // namespace

std::string teamsOfMatch(const std::string& left, const std::string& right) {
  if (right.empty()) return "its only team is '" + left + "'";
  return "its teams are '" + left + "' and '" + right + "'";
}

bool replayBatchMatch(const AnalyseOptions& options, const std::string& file,
                      const std::string& pagePath, MatchSummary& summary, std::string& error) {
  resetCoachIntake();
  std::vector<SentAdvice> sent;
  std::string opponents;
  std::string result;
  // A game log takes defaultSide 1 and is read twice: once for the team names, then stepped
  // through by GameLogReplay.
  if (looksLikeGameLog(file)) {
    GameLogTeams teams;
    if (!readGameLogTeams(file, teams, error)) return false;
    if (!pickOwnTeam(options, file, teams.left, teams.right, 1, error)) return false;
    GameLogReplay replay;
    if (!replay.open(file, error)) return false;
    // replayWithCoachTurns calls step; a failing step is seen only through failed() after the
    // replay returns.
    sent = replayWithCoachTurns([&replay] { return replay.step(); }, options.interval);
    if (replay.failed()) {
      error = replay.error();
      return false;
    }
    opponents = opponentsOf(teams.left, teams.right);
    // Only a game log yields a result message; for a recording result stays empty and matchDate
    // falls back to the file name.
    result = replay.result();
  } else {
    RecordedMatch match;
    if (!readRecordedMatch(file, match)) {
      error = "Cannot read match file " + file + ".";
      return false;
    }
    std::string reason;
    if (!isRecordedMatch(match, reason)) {
      error = file + " is not a recorded match: " + reason + ".";
      return false;
    }
    warnLongLines(match, file);
    // A recording with no initial side (0) counts as playing on the left.
    const int side = match.initSide != 0 ? match.initSide : 1;
    if (!pickOwnTeam(options, file, match.leftTeam, match.rightTeam, side, error)) return false;
    sent = replayWithCoachTurns(messageSteps(match.messages), options.interval);
    opponents = opponentsOf(match.leftTeam, match.rightTeam);
  }
  // Built after either replay, from stateHistory(), the advice sent and the same interval.
  const MatchReport report = buildMatchReport(stateHistory(), sent, options.interval, opponents);
  // For score no page is written and pagePath goes unused.
  if (options.command == "report" && !writePage(pagePath, renderReportPage(report), error)) {
    return false;
  }
  summary = summaryOf(report, matchDate(result, file));
  return true;
}
