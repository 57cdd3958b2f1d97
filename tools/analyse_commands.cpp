// Feature rows and records, snapshots, roles and learner runs over a history.
#include "tools/analyse_commands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "geometry/point.h"
#include "state/cycle_state.h"
#include "state/feature_records.h"
#include "state/feature_snapshot.h"
#include "state/roles.h"
#include "tools/analyse_options.h"
#include "tools/foil_driver.h"
#include "tools/output_file.h"

namespace {

// Maps "left" to 1 and any other word to -1, the side numbers used by possessionSide and
// writeTeamRoles. Callers only pass words that checkCommand accepted, so the other word is
// "right".
int sideOfWord(const std::string& word) {
  return word == "left" ? 1 : -1;
}

// arguments[0] picks region or nearest rows and arguments[1] the side. The header goes out once,
// before the rows of every state in history order. Returns 1 when the output cannot be opened,
// otherwise finish's status.
int writeCsv(const AnalyseOptions& options, StateHistory& history) {
  OutputFile out(options.output);
  if (out.file == nullptr) return 1;
  bool region = options.arguments[0] == "region";
  bool forRight = options.arguments[1] == "right";
  std::fputs(region ? regionCsvHeader().c_str() : nearestCsvHeader().c_str(), out.file);
  for (const auto& state : history) {
    if (region) {
      // countAroundBall runs on each state before its region row is written. The nearest branch
      // never calls it.
      countAroundBall(*state);
      writeRegionCsv(*state, forRight, out.file);
    } else {
      writeNearestCsv(*state, forRight, out.file);
    }
  }
  return out.finish();
}

// With only the record kind given, everySide holds, side stays 0 and every state is written. With
// a side word, states whose possessionSide differs are skipped: "right" gives side -1 and keeps
// only states with possessionSide -1.
int writeRecords(const AnalyseOptions& options, StateHistory& history) {
  OutputFile out(options.output);
  if (out.file == nullptr) return 1;
  bool region = options.arguments[0] == "region";
  bool everySide = options.arguments.size() < 2;
  int side = everySide ? 0 : sideOfWord(options.arguments[1]);
  for (const auto& state : history) {
    if (!everySide && state->possessionSide != side) continue;
    if (region) {
      countAroundBall(*state);
      writeRegionRecord(*state, out.file, options.always);
    } else {
      writeNearestRecord(*state, out.file);
    }
  }
  return out.finish();
}

// The state of the cycle named by text, or nullptr after an error message.
CycleState* findCycle(const StateHistory& history, const std::string& text,
                      const std::string& matchFile) {
  // parseCycle refuses anything but one to five digits up to 32767, so "-5" or "40000" gets the
  // first message. A valid cycle without a state gets the second. Both return nullptr.
  int cycle = 0;
  if (!parseCycle(text, cycle)) {
    std::fprintf(stderr, "Bad cycle '%s': expected a cycle number from 0 to 32767.\n",
                 text.c_str());
    return nullptr;
  }
  CycleState* state = stateOfCycle(history, cycle);
  if (state == nullptr) {
    std::fprintf(stderr, "No state for cycle %d in %s.\n", cycle, matchFile.c_str());
  }
  return state;
}

int writeSnapshotOf(const AnalyseOptions& options, StateHistory& history) {
  CycleState* state = findCycle(history, options.arguments[0], options.matchFile);
  if (state == nullptr) return 1;
  // The snapshot goes straight to the file named by arguments[1], so --output plays no part here.
  return writeSnapshot(*state, options.arguments[1]) ? 0 : 1;
}

void writeTeamRoles(const CycleState& state, int side, FILE* file) {
  const char* team = side == 1 ? "left" : "right";
  Point points[11];
  // The right team (side -1) is negated in x and y so the classifier sees a team defending the
  // smaller x. The printed coordinates and the zone still use the unmirrored points.
  Point facingRight[11];  // the roles read a team that defends the smaller x
  for (int i = 0; i < 11; ++i) {
    const PlayerState& player = state.players[slotOf(side, i + 1)];
    points[i] = Point{player.x, player.y};
    facingRight[i] = side == 1 ? points[i] : Point{-player.x, -player.y};
  }
  std::unique_ptr<int16_t[]> roles = classifyRoles(facingRight);
  for (int i = 0; i < 11; ++i) {
    std::fprintf(file, "%s %d %s %s %g %g\n", team, i + 1, roleName(roles[i]).c_str(),
                 roleName(zoneRole(points[i].x, side)).c_str(), points[i].x, points[i].y);
  }
  // A negative result means no rearmost player. Otherwise it is an index from 0, printed plus one
  // as the player number.
  int rearmost = rearmostPlayer(points, side);
  if (rearmost < 0) {
    std::fprintf(file, "%s rearmost none\n", team);
  } else {
    std::fprintf(file, "%s rearmost %d\n", team, rearmost + 1);
  }
}

int writeRoles(const AnalyseOptions& options, StateHistory& history) {
  CycleState* state = findCycle(history, options.arguments[0], options.matchFile);
  if (state == nullptr) return 1;
  OutputFile out(options.output);
  if (out.file == nullptr) return 1;
  std::fprintf(out.file, "team number role zone x y\n");
  // The left team's lines follow the single header line first, then the right team's.
  writeTeamRoles(*state, 1, out.file);
  writeTeamRoles(*state, -1, out.file);
  return out.finish();
}

int runLearner(const AnalyseOptions& options, StateHistory& history) {
  // Checked first because back() on an empty history would have no state to give.
  if (history.empty()) {
    std::fprintf(stderr, "No states in %s to learn from.\n", options.matchFile.c_str());
    return 1;
  }
  std::string learnerArguments;
  // Words from index 2 on are joined with single spaces. For "learn left foil -m 5" the learner
  // gets "-m 5".
  for (size_t i = 2; i < options.arguments.size(); ++i) {
    if (i > 2) learnerArguments += ' ';
    learnerArguments += options.arguments[i];
  }
  FoilDriver driver(options.arguments[1], learnerArguments, options.keepCopy);
  return driver.runAllLabels(sideOfWord(options.arguments[0]), history.back().get()) ? 0 : 1;
}

}  // namespace

CycleState* stateOfCycle(const StateHistory& history, int cycle) {
  // Searches from the newest state back, so when several states share a time because the clock
  // stood still, the last of them is returned.
  for (auto state = history.rbegin(); state != history.rend(); ++state) {
    if ((*state)->time == cycle) return state->get();
  }
  return nullptr;
}

int runAnalyseCommand(const AnalyseOptions& options, StateHistory& history) {
  const std::string& command = options.command;
  if (command == "csv") return writeCsv(options, history);
  if (command == "records") return writeRecords(options, history);
  if (command == "snapshot") return writeSnapshotOf(options, history);
  if (command == "roles") return writeRoles(options, history);
  if (command == "learn") return runLearner(options, history);
  // report and score are not dispatched here and would land on this line; main sends them to
  // runReportCommand instead.
  std::fprintf(stderr, "Unknown command '%s'.\n", command.c_str());
  return 1;
}
