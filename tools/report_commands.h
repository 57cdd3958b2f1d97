// The report and score commands of touchliner-analyse: the coach's turns run
// over the match as it is replayed, then the page or the score table.
#pragma once

#include <string>

#include "tools/coach_replay.h"

struct AnalyseOptions;

// Replays the match through step with the coach's turns at options.interval
// (ownSide and teamName set, the history empty), then writes the report page
// (command report) or the score table (command score) to options.output or
// standard output. opponentTeam names the other team on the page. Returns the
// exit status: 0, or 1 after "Cannot write FILE." when the output fails.
int runReportCommand(const AnalyseOptions& options, const ReplayStep& step,
                     const std::string& opponentTeam);
