// touchliner-analyse: reads a recorded match through the coach's intake and
// writes feature rows, records, snapshots or roles, or runs the rule learner.
#include <cstdio>
#include <string>

#include "coach/intake/intake_records.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tools/analyse_commands.h"
#include "tools/analyse_options.h"
#include "tools/match_reader.h"

namespace {

// "its teams are 'A' and 'B'" or "its only team is 'A'", for a match whose
// views name at least one team.
std::string teamsOf(const RecordedMatch& match) {
  if (match.rightTeam.empty()) return "its only team is '" + match.leftTeam + "'";
  return "its teams are '" + match.leftTeam + "' and '" + match.rightTeam + "'";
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
                 options.matchFile.c_str(), teamsOf(match).c_str());
    return 1;
  }
  resetCoachIntake();
  ownSide = options.side != 0 ? options.side : (match.initSide != 0 ? match.initSide : 1);
  teamName =
      !options.team.empty() ? options.team : (ownSide == 1 ? match.leftTeam : match.rightTeam);
  // Without any named player there is nothing to place, and nothing to warn about.
  if (teamName.empty() && !match.leftTeam.empty()) {
    std::fprintf(stderr,
                 "Warning, no team name for the %s side found in %s; give it with --team.\n",
                 ownSide == 1 ? "left" : "right", options.matchFile.c_str());
  }
  replayRecordedMatch(match);
  return runAnalyseCommand(options, stateHistory());
}
