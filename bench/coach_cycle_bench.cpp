// The coach's work against the server's 100 ms cycle: building the cycle state of one view
// (state construction and recognisers), the memory a state costs, and the
// analyses of the two turns on histories of realistic length. The game is one
// the simulator's match generator plays: its views and referee messages reach
// the coach's intake as the server's would.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coach/advice_records.h"
#include "coach/analysis/analysis_records.h"
#include "coach/analysis/marking.h"
#include "coach/analysis/occupancy.h"
#include "coach/analysis/offside_line.h"
#include "coach/analysis/set_plays.h"
#include "coach/intake/dispatch.h"
#include "coach/intake/global_view_parser.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/see_global.h"
#include "coach/intake/server_params.h"
#include "coach_language/cm_tok_rule.h"
#include "generated_match.h"
#include "settings/settings.h"
#include "sim/protocol/sim_options.h"
#include "state/cycle_state.h"
#include "state/history.h"

namespace {

constexpr int kGameLength = 6000;  // views of the game
constexpr char kOwnTeam[] = "Touchliner";
constexpr char kOtherTeam[] = "Opponents";

// The messages of a generated match (the simulator's defaults, kOwnTeam on the left) up to
// its kGameLength-th view.
const std::vector<GameMessage>& gameMessages() {
  static const std::vector<GameMessage> messages =
      generatedMatch(SimOptions{}, kGameLength, kOwnTeam, kOtherTeam);
  return messages;
}

// Length of the game's history in the process-wide one, -1 when it holds something else.
int gameHistoryLength = -1;

// Every process-wide record as at start-up of a coach of kOwnTeam playing left,
// with an advice interval of 100 cycles.
void startCoach() {
  resetCoach();
  gameHistoryLength = -1;
  teamName = kOwnTeam;
  ownSide = 1;
  serverParams = std::make_unique<Serverparam>();
  serverParams->adviceInterval = 100;
}

// One view of the game with the play mode the referee had announced before it.
struct ViewInput {
  const std::string* text;
  int playMode;
};

const std::vector<ViewInput>& gameViews() {
  static const std::vector<ViewInput> views = [] {
    std::vector<ViewInput> inputs;
    startCoach();
    for (const GameMessage& m : gameMessages()) {
      if (m.view) {
        inputs.push_back(ViewInput{&m.text, currentPlayMode});
      } else {
        dispatch(m.text);
      }
    }
    startCoach();
    return inputs;
  }();
  return views;
}

// Makes the history hold the game's first `length` views (kept between calls).
void ensureHistory(int length) {
  if (gameHistoryLength == length) return;
  startCoach();
  for (const GameMessage& m : gameMessages()) {
    if (m.view && static_cast<int>(stateHistory().size()) == length) break;
    dispatch(m.text);
  }
  gameHistoryLength = length;
}

// appendState alone (state construction and recognisers) on the views of the game; the
// whole intake is measured in intake_bench.
void BM_AppendState(benchmark::State& state) {
  struct Frame {
    GlobalView view;
    int playMode;
  };
  std::vector<Frame> frames;
  const SlotPlacement placement{kOwnTeam, 1, false, std::nullopt};
  for (const ViewInput& input : gameViews()) {
    const std::optional<ParsedView> parsed = parseGlobalView(*input.text, placement);
    if (!parsed) {
      state.SkipWithError("a view of the game is no view");
      return;
    }
    frames.push_back(Frame{parsed->view, input.playMode});
  }
  startCoach();
  std::size_t i = 0;
  for (auto _ : state) {
    const Frame& f = frames[i++ % frames.size()];
    appendState(f.view.players, f.view.ball, static_cast<int16_t>(f.view.time), f.playMode);
  }
}
BENCHMARK(BM_AppendState)->Iterations(kGameLength)->Unit(benchmark::kMicrosecond);

// A whole game taken in, referee messages included; reports the heap bytes the
// history holds per state.
void BM_HistoryMemory(benchmark::State& state) {
  const std::vector<GameMessage>& messages = gameMessages();
  double perState = 0;
  for (auto _ : state) {
    state.PauseTiming();
    startCoach();
    const std::size_t before = mallinfo2().uordblks;
    state.ResumeTiming();
    for (const GameMessage& m : messages) dispatch(m.text);
    state.PauseTiming();
    perState = static_cast<double>(mallinfo2().uordblks - before) / stateHistory().size();
    state.ResumeTiming();
  }
  state.counters["bytes_per_state"] = perState;
  state.counters["sizeof_CycleState"] = sizeof(CycleState);
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Occupancy rule of the advice turn (reads the last 500 states).
void BM_BuildCopsRule(benchmark::State& state) {
  ensureHistory(static_cast<int>(state.range(0)));
  int directives = 0;
  for (auto _ : state) {
    copsToggle = false;  // the rule is built on every second call only
    std::unique_ptr<CM_TokRule> rule = buildCopsRule(true);
    if (rule) directives = static_cast<int>(rule->getDirectives().size());
    benchmark::DoNotOptimize(rule);
  }
  state.counters["directives"] = directives;
}
BENCHMARK(BM_BuildCopsRule)->Arg(500)->Arg(kGameLength)->Unit(benchmark::kMicrosecond);

// Set-play rules of the advice turn (reads the last 1800 states).
void BM_LearnSetPlays(benchmark::State& state) {
  ensureHistory(static_cast<int>(state.range(0)));
  int rules = 0;
  for (auto _ : state) {
    setPlayToggle = false;  // learning works on every second call only
    std::vector<std::unique_ptr<CM_TokRule>> learned = learnSetPlays();
    rules = static_cast<int>(learned.size());
    benchmark::DoNotOptimize(learned);
  }
  state.counters["rules"] = rules;
}
BENCHMARK(BM_LearnSetPlays)->Arg(1800)->Arg(kGameLength)->Unit(benchmark::kMicrosecond);

// Offside-line rule of the offside-line turn.
void BM_BuildOffsideLineRule(benchmark::State& state) {
  ensureHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<CM_TokRule> rule = buildOffsideLineRule();
    benchmark::DoNotOptimize(rule);
  }
}
BENCHMARK(BM_BuildOffsideLineRule)->Arg(kGameLength)->Unit(benchmark::kMicrosecond);

// Marking and positioning rules of the offside-line turn.
void BM_BuildPositioningRules(benchmark::State& state) {
  ensureHistory(static_cast<int>(state.range(0)));
  int rules = 0;
  for (auto _ : state) {
    std::unique_ptr<RuleList> built = buildPositioningRules(0, true);
    rules = built ? static_cast<int>(built->size()) : 0;
    benchmark::DoNotOptimize(built);
  }
  state.counters["rules"] = rules;
}
BENCHMARK(BM_BuildPositioningRules)->Arg(kGameLength)->Unit(benchmark::kMicrosecond);

}  // namespace
