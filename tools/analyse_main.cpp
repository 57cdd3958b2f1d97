// touchliner-analyse: reads a recorded match or a game log through the coach's
// intake and writes feature rows, records, snapshots or roles, runs the rule
// learner, or replays the match with the coach's turns for the report page and
// the scores.
#include <cstdio>
#include <string>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tools/analyse_commands.h"
#include "tools/analyse_options.h"
#include "tools/batch.h"
#include "tools/game_log_match.h"
#include "tools/match_reader.h"
#include "tools/report_commands.h"

namespace {

// "its teams are 'A' and 'B'" or "its only team is 'A'", for a match whose
// views name at least one team.
std::string teamsOf(const std::string& left, const std::string& right) {
  if (right.empty()) return "its only team is '" + left + "'";
  return "its teams are '" + left + "' and '" + right + "'";
}

void warnNoTeamName(int side, const std::string& file) {
  std::fprintf(stderr, "Warning, no team name for the %s side found in %s; give it with --team.\n",
               side == 1 ? "left" : "right", file.c_str());
}

// report and score replay the match themselves, with the coach's turns after
// every message.
bool replaysWithTurns(const AnalyseOptions& options) {
  return options.command == "report" || options.command == "score";
}

// Takes the game log options.matchFile into the history (for report and score
// runs the command over it); the exit status of a
// failure, or -1 when the history holds the match.
int readGameLog(const AnalyseOptions& options) {
  GameLogTeams teams;
  std::string error;
  if (!readGameLogTeams(options.matchFile, teams, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const bool named = !teams.left.empty() || !teams.right.empty();
  if (!options.team.empty() && named && options.team != teams.left && options.team != teams.right) {
    std::fprintf(stderr, "No team '%s' in %s; %s.\n", options.team.c_str(),
                 options.matchFile.c_str(), teamsOf(teams.left, teams.right).c_str());
    return 1;
  }
  resetCoachIntake();
  // The log knows each team's side: a team picked by name plays on its own.
  ownSide = options.side != 0                                               ? options.side
            : !options.team.empty() && named && options.team == teams.right ? -1
                                                                            : 1;
  teamName = !options.team.empty() ? options.team : (ownSide == 1 ? teams.left : teams.right);
  if (teamName.empty() && named) warnNoTeamName(ownSide, options.matchFile);
  if (replaysWithTurns(options)) {
    GameLogReplay replay;
    if (!replay.open(options.matchFile, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const std::string& opponents = teamName == teams.right ? teams.left : teams.right;
    const int status = runReportCommand(
        options, [&replay] { return replay.step(); }, opponents);
    if (!replay.failed()) return status;
    std::fprintf(stderr, "%s\n", replay.error().c_str());
    return 1;
  }
  if (replayGameLog(options.matchFile, error) < 0) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  AnalyseOptions options;
  std::string error;
  if (!parseAnalyseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "touchliner-analyse: %s\nTry 'touchliner-analyse --help'.\n",
                 error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(analyseHelp(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(analyseVersion().c_str(), stdout);
    return 0;
  }

  if (options.batch()) return runBatch(options);

  if (looksLikeGameLog(options.matchFile)) {
    const int status = readGameLog(options);
    if (status >= 0) return status;
    return runAnalyseCommand(options, stateHistory());
  }

  RecordedMatch match;
  if (!readRecordedMatch(options.matchFile, match)) {
    std::fprintf(stderr, "Cannot read match file %s.\n", options.matchFile.c_str());
    return 1;
  }
  // Judged before anything is replayed, so a wrong file gets one message
  // rather than one complaint per line.
  std::string reason;
  if (!isRecordedMatch(match, reason)) {
    std::fprintf(stderr, "%s is not a recorded match: %s.\n", options.matchFile.c_str(),
                 reason.c_str());
    return 1;
  }
  warnLongLines(match, options.matchFile);
  if (!options.team.empty() && !match.leftTeam.empty() && options.team != match.leftTeam &&
      options.team != match.rightTeam) {
    std::fprintf(stderr, "No team '%s' in %s; %s.\n", options.team.c_str(),
                 options.matchFile.c_str(), teamsOf(match.leftTeam, match.rightTeam).c_str());
    return 1;
  }
  resetCoachIntake();
  ownSide = options.side != 0 ? options.side : (match.initSide != 0 ? match.initSide : 1);
  teamName =
      !options.team.empty() ? options.team : (ownSide == 1 ? match.leftTeam : match.rightTeam);
  // Without any named player there is nothing to place, and nothing to warn about.
  if (teamName.empty() && !match.leftTeam.empty()) {
    warnNoTeamName(ownSide, options.matchFile);
  }
  if (replaysWithTurns(options)) {
    std::string opponents = ownSide == 1 ? match.rightTeam : match.leftTeam;
    if (teamName == match.leftTeam) opponents = match.rightTeam;
    if (teamName == match.rightTeam) opponents = match.leftTeam;
    return runReportCommand(options, messageSteps(match.messages), opponents);
  }
  replayRecordedMatch(match);
  return runAnalyseCommand(options, stateHistory());
}
