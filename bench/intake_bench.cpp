// The coach's intake of global views against what reading the same texts costs at least: on
// the views of a generated match shaped like a real one (22 players with body and neck, numbers
// with up to four decimals), one run measures
//   - the intake: parse_see_global of every view of the game, from an empty history, each in
//     the play mode the referee announced before it (parse, cycle state, recognisers);
//   - a scan that converts every number of a view with readDecimal (the exact fast path), the
//     practical lower bound of any parser;
//   - the same scan with std::from_chars;
//   - the parse a user would write first: sscanf per object.
// Each reports microseconds per view. After the run a summary gives the medians (or the single
// runs, without repetitions) and the intake's ratio to each of the others.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "coach/advice_records.h"
#include "coach/intake/decimal_reader.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/referee.h"
#include "coach/intake/see_global.h"
#include "coach/intake/server_params.h"
#include "generated_match.h"
#include "settings/settings.h"
#include "sim/protocol/sim_options.h"
#include "state/global_view.h"
#include "state/history.h"

namespace {

constexpr int kGameLength = 6000;  // views of the game
constexpr char kOwnTeam[] = "Touchliner";
constexpr char kOtherTeam[] = "Opponents";

// One view of the game with the play mode the referee had announced before it.
struct ViewInput {
  std::string text;
  int playMode;
};

// Every process-wide record as at start-up of a coach of kOwnTeam playing left.
void startCoach() {
  resetCoach();
  teamName = kOwnTeam;
  ownSide = 1;
  serverParams = std::make_unique<Serverparam>();
  serverParams->adviceInterval = 100;
}

// The views of a generated match with necks turned to the ball, each with its play mode.
const std::vector<ViewInput>& gameViews() {
  static const std::vector<ViewInput> views = [] {
    SimOptions options;
    options.neckToBall = true;
    std::vector<ViewInput> inputs;
    startCoach();
    for (GameMessage& m : generatedMatch(options, kGameLength, kOwnTeam, kOtherTeam)) {
      if (m.view) {
        inputs.push_back(ViewInput{std::move(m.text), currentPlayMode});
      } else {
        parse_hear(m.text);
      }
    }
    startCoach();
    return inputs;
  }();
  return views;
}

std::size_t averageViewBytes() {
  std::size_t bytes = 0;
  for (const ViewInput& v : gameViews()) bytes += v.text.size();
  return bytes / gameViews().size();
}

// Converts every number of text (a run that begins with a digit or a minus and that convert
// reads) into values, as a parser must at least; returns how many it read.
template <typename Convert>
int scanNumbers(std::string_view text, double* values, int capacity, Convert convert) {
  const char* p = text.data();
  const char* const end = p + text.size();
  int count = 0;
  while (p != end) {
    const char c = *p;
    if ((c >= '0' && c <= '9') || c == '-') {
      double value = 0;
      const std::from_chars_result result = convert(p, end, value);
      if (result.ec == std::errc()) {
        if (count < capacity) values[count] = value;
        ++count;
        p = result.ptr;
        continue;
      }
    }
    ++p;
  }
  return count;
}

template <typename Convert>
void scanViews(benchmark::State& state, Convert convert) {
  const std::vector<ViewInput>& views = gameViews();
  double values[256];
  std::size_t i = 0;
  std::int64_t numbers = 0;
  for (auto _ : state) {
    numbers += scanNumbers(views[i++ % views.size()].text, values, 256, convert);
    benchmark::DoNotOptimize(values);
  }
  state.counters["numbers_per_view"] = static_cast<double>(numbers) / static_cast<double>(i);
}

// The scan with the exact fast path for short decimals.
void BM_ScanFastPath(benchmark::State& state) {
  scanViews(state, [](const char* first, const char* last, double& value) {
    return readDecimal(first, last, value);
  });
}
BENCHMARK(BM_ScanFastPath)->Iterations(kGameLength)->Unit(benchmark::kMicrosecond);

// The same scan with std::from_chars.
void BM_ScanFromChars(benchmark::State& state) {
  scanViews(state, [](const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
  });
}
BENCHMARK(BM_ScanFromChars)->Iterations(kGameLength)->Unit(benchmark::kMicrosecond);

// The straightforward parse: each object found by its "((" and read with sscanf into the
// records of a view.
void sscanfView(const std::string& text, GlobalView& view) {
  view = GlobalView{};
  std::sscanf(text.c_str(), "(see_global %d", &view.time);
  for (std::size_t pos = text.find("(("); pos != std::string::npos;
       pos = text.find("((", pos + 2)) {
    const char* object = text.c_str() + pos;
    if (object[2] == 'b') {
      BallState& b = view.ball;
      std::sscanf(object, "((b) %lf %lf %lf %lf)", &b.x, &b.y, &b.vx, &b.vy);
    } else if (object[2] == 'p') {
      char name[32];
      int number = 0;
      int used = 0;
      if (std::sscanf(object, "((p \"%31[^\"]\" %d%n", name, &number, &used) < 2) continue;
      if (number < 1 || number > 11) continue;
      const bool ours = std::strcmp(name, kOwnTeam) == 0;
      PlayerState& p = view.players[slotOf(ours ? 1 : -1, number)];
      const char* close = std::strchr(object + used, ')');
      if (close == nullptr) continue;
      p.isGoalie = std::strncmp(object + used, " goalie", 7) == 0;
      p.side = ours ? 1 : -1;
      p.listed = true;
      std::sscanf(close + 1, "%lf %lf %lf %lf %lf %lf", &p.x, &p.y, &p.vx, &p.vy, &p.bodyAngle,
                  &p.neckAngle);
    }
  }
}

void BM_SscanfPerObject(benchmark::State& state) {
  const std::vector<ViewInput>& views = gameViews();
  GlobalView view;
  std::size_t i = 0;
  for (auto _ : state) {
    sscanfView(views[i++ % views.size()].text, view);
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_SscanfPerObject)->Iterations(kGameLength)->Unit(benchmark::kMicrosecond);

// The coach's intake of the whole game, one view per iteration, from an empty history as a
// coach meets it at start-up.
void BM_Intake(benchmark::State& state) {
  const std::vector<ViewInput>& views = gameViews();
  startCoach();
  std::size_t i = 0;
  for (auto _ : state) {
    const ViewInput& view = views[i++ % views.size()];
    currentPlayMode = static_cast<short>(view.playMode);
    parse_see_global(view.text);
  }
  if (stateHistory().size() != i || !stateHistory().back()->players[21].listed) {
    state.SkipWithError("views were not taken in completely");
  }
  state.counters["view_bytes"] = static_cast<double>(averageViewBytes());
}
BENCHMARK(BM_Intake)->Iterations(kGameLength)->Unit(benchmark::kMicrosecond);

// The console's report, and the CPU time per view of every benchmark kept for the summary (on
// a shared machine steadier than the wall-clock time): the median of the repetitions, or the
// single run without them.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedCPUTime();
      } else if (run.repetitions <= 1) {
        medians_[name] = run.GetAdjustedCPUTime();
      }
    }
  }

  // Prints the time of each benchmark and the intake's ratio to each of the others.
  void printSummary() const {
    const auto intake = medians_.find("BM_Intake");
    std::printf("\nCPU microseconds per view (median), %zu-byte views:\n", averageViewBytes());
    for (const auto& [name, time] : medians_) {
      std::printf("  %-20s %7.2f", name.c_str(), time);
      if (intake != medians_.end() && name != intake->first && time > 0) {
        std::printf("   intake / this = %.2f", intake->second / time);
      }
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printSummary();
  benchmark::Shutdown();
  return 0;
}
