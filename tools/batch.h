// report and score over several matches: every match replayed in a process of
// its own, as many at a time as there are processors, the results gathered in
// the order the matches were given.
#pragma once

struct AnalyseOptions;

// Runs options.command over options.matchFiles. report writes each match's
// page into the folder options.output (made when missing), then index.html
// and, with options.opponent, opponent.html; score writes the score table with
// a first column "log" naming each match to options.output or standard output.
// A match that fails gets "FILE: MESSAGE" on standard error and the others go
// on; on a terminal standard error shows the progress. Returns the exit status:
// 0, or 1 when a match failed or an output could not be written.
int runBatch(const AnalyseOptions& options);
