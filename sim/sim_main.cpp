// touchliner-sim: a stand-in for the soccer simulation server that plays a script, a generated
// match or a game log to an online coach and a trainer over loopback UDP.
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "sim/match/match_game.h"
#include "sim/protocol/replay_game.h"
#include "sim/protocol/script.h"
#include "sim/protocol/script_game.h"
#include "sim/protocol/sim_options.h"
#include "sim/report/terminal_report.h"
#include "sim/sim_server.h"
#include "touchliner/version.h"

namespace {

// Builds the game the options ask for; an empty pointer with a reason in error on failure. A
// replayed game log reserves the sides for its teams' names.
std::unique_ptr<GameSource> makeGame(SimOptions& options, std::string& error) {
  if (options.match) return std::make_unique<MatchGame>(options);
  if (!options.replayFile.empty()) {
    auto replay = std::make_unique<ReplayGame>();
    if (!replay->load(options.replayFile, error)) return nullptr;
    options.leftName = replay->leftTeam();
    options.rightName = replay->rightTeam();
    return replay;
  }
  std::vector<std::string> messages;
  if (!options.scriptFile.empty() && !loadScript(options.scriptFile, messages)) {
    error = "cannot read the script " + options.scriptFile;
    return nullptr;
  }
  return std::make_unique<ScriptGame>(std::move(messages));
}

}  // namespace

int main(int argc, char** argv) {
  SimOptions options;
  std::string error;
  if (!parseSimOptions(argc, argv, options, error)) {
    std::cerr << "touchliner-sim: " << error << " (see --help)" << std::endl;
    return 2;
  }
  if (options.help) {
    std::cout << simHelpText();
    return 0;
  }
  if (options.version) {
    std::cout << "touchliner-sim " << TOUCHLINER_VERSION << std::endl;
    return 0;
  }
  std::unique_ptr<GameSource> game = makeGame(options, error);
  if (!game) {
    std::cerr << "touchliner-sim: " << error << std::endl;
    return 1;
  }
  SimServer server(options, std::move(game));
  // A few redraws a second keep the line readable and cost the game nothing.
  if (reportsToTerminal(STDERR_FILENO, options.quiet))
    server.reportTo(std::make_unique<TerminalReport>(std::cerr, std::chrono::milliseconds(250)));
  if (!server.open(error)) {
    std::cerr << "touchliner-sim: " << error << std::endl;
    return 1;
  }
  return server.run();
}
