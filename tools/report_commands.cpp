// The report and score commands.
#include "tools/report_commands.h"

#include <sstream>
#include <vector>

#include "state/history.h"
#include "tools/advice_scores.h"
#include "tools/analyse_options.h"
#include "tools/match_report.h"
#include "tools/output_file.h"
#include "tools/report_page.h"

int runReportCommand(const AnalyseOptions& options, const ReplayStep& step,
                     const std::string& opponentTeam) {
  // The replay fills the process-wide history that stateHistory() returns and gives back the
  // messages the coach's turns sent.
  const std::vector<SentAdvice> sent = replayWithCoachTurns(step, options.interval);
  const MatchReport report = buildMatchReport(stateHistory(), sent, options.interval, opponentTeam);
  std::string text;
  // Any command other than "report" gets the score table.
  if (options.command == "report") {
    text = renderReportPage(report);
  } else {
    std::ostringstream table;
    printScoreTable(report.scores, table);
    text = table.str();
  }
  // The text is complete before the output is opened. When the output cannot be opened, OutputFile
  // has already printed the error; a failed fwrite shows up through ferror in finish.
  OutputFile out(options.output);
  if (out.file == nullptr) return 1;
  std::fwrite(text.data(), 1, text.size(), out.file);
  return out.finish();
}
