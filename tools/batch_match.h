// One match of a batch, replayed with the coach's turns in the process it
// runs in: the own team picked, the page written, the summary made.
#pragma once

#include <string>

#include "tools/batch_summary.h"

struct AnalyseOptions;

// Replays the match file (a recording or a game log) with the coach's turns at
// options.interval and, for report, writes its page to pagePath. The own team
// is the other team of options.opponent when that is given, else the one
// options.team or options.side pick, as for a single match. Sets the coach's
// process-wide records, so it runs once per process. False with a one-line
// message (ending in a full stop, no line end) in error when the file cannot be
// read, has no team options.opponent or options.team names, or the page cannot
// be written.
bool replayBatchMatch(const AnalyseOptions& options, const std::string& file,
                      const std::string& pagePath, MatchSummary& summary, std::string& error);

// "its teams are 'A' and 'B'" or "its only team is 'A'".
std::string teamsOfMatch(const std::string& left, const std::string& right);
