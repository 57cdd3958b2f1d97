// Reading a whole 6000-cycle game log: the reader on the plain and the gzip
// file, and with the coach's intake behind it (as touchliner-analyse reads a
// log: referee messages dispatched, views appended as values), beside the lower
// bounds of the same run: zlib inflating the gzip file alone, and a scan that
// only converts the numbers a view carries out of the plain text.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "coach/intake/intake_records.h"
#include "gamelog/game_log_reader.h"
#include "settings/settings.h"
#include "sim/match/number_text.h"
#include "state/cycle_state.h"
#include "state/history.h"
#include "tools/game_log_match.h"

namespace {

constexpr int kCycles = 6000;
constexpr char kLeftTeam[] = "Touchliner";
constexpr char kRightTeam[] = "Opponents";
constexpr std::size_t kBlock = 1 << 20;

// A small deterministic generator (the same numbers on every machine).
class Lcg {
 public:
  // Uniform in [0, 1).
  double next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  uint64_t state = 20180504;
};

// A match as the server logs it: the header, parameter records, a playmode
// line at every change and a team line at every goal, one show line per cycle
// with 22 players (numbers with up to four decimals, some pointing, view,
// stamina and command-count groups), and the result message.
std::string generateLog() {
  Lcg random;
  std::string log = "ULG5\n";
  log +=
      "(server_param (audio_cut_dist 50)(ball_accel_max 2.7)(ball_decay 0.94)(goal_width 14.02)"
      "(half_time 300)(landmark_file \"~/.rcssserver-landmark.xml\")(clang_win_size 300))\n";
  log += "(player_param (allow_mult_default_type 0)(player_types 18)(pt_max 1)(subs_max 3))\n";
  for (int id = 0; id < 18; ++id) {
    log += "(player_type (id " + std::to_string(id) + ")(player_speed_max 1.05)(stamina_inc_max " +
           numberText(random.between(40, 50)) + ")(player_decay 0.4)(inertia_moment 5))\n";
  }
  double x[22], y[22], body[22], stamina[22];
  for (int slot = 0; slot < 22; ++slot) {
    x[slot] = random.between(-50, 50);
    y[slot] = random.between(-30, 30);
    body[slot] = random.between(-180, 180);
    stamina[slot] = 8000;
  }
  double ballX = 0, ballY = 0;
  int leftScore = 0, rightScore = 0;
  const char* const modes[] = {"kick_in_l", "free_kick_r", "corner_kick_l", "goal_kick_r",
                               "offside_r", "kick_in_r",   "free_kick_l",   "goal_kick_l"};
  log +=
      "(playmode 1 kick_off_l)\n(team 1 " + std::string(kLeftTeam) + " " + kRightTeam + " 0 0)\n";
  for (int t = 1; t <= kCycles; ++t) {
    if (t % 100 == 80) {
      log += "(playmode " + std::to_string(t) + " " + modes[(t / 100) % 8] + ")\n";
    } else if (t % 100 == 85) {
      log += "(playmode " + std::to_string(t) + " play_on)\n";
    } else if (t % 700 == 50) {
      const bool left = (t / 700) % 2 == 0;
      (left ? leftScore : rightScore) += 1;
      log += "(playmode " + std::to_string(t) + (left ? " goal_l)\n" : " goal_r)\n");
      log += "(team " + std::to_string(t) + " " + kLeftTeam + " " + kRightTeam + " " +
             std::to_string(leftScore) + " " + std::to_string(rightScore) + ")\n";
    }
    const double ballVx = random.between(-2, 2), ballVy = random.between(-2, 2);
    ballX = std::max(-52.0, std::min(52.0, ballX + ballVx * 0.3));
    ballY = std::max(-34.0, std::min(34.0, ballY + ballVy * 0.3));
    log += "(show " + std::to_string(t) + " ((b) " + numberText(ballX) + " " + numberText(ballY) +
           " " + numberText(ballVx) + " " + numberText(ballVy) + ")";
    for (int slot = 0; slot < 22; ++slot) {
      // A third of the players stand still in a cycle; the others run and turn.
      const bool moving = random.next() < 0.67;
      const double vx = moving ? random.between(-0.6, 0.6) : 0;
      const double vy = moving ? random.between(-0.6, 0.6) : 0;
      x[slot] = std::max(-54.0, std::min(54.0, x[slot] + vx));
      y[slot] = std::max(-36.0, std::min(36.0, y[slot] + vy));
      if (moving)
        body[slot] = std::max(-180.0, std::min(180.0, body[slot] + random.between(-20, 20)));
      stamina[slot] =
          moving ? std::max(2000.0, stamina[slot] - 15) : std::min(8000.0, stamina[slot] + 45);
      const int number = slot % 11 + 1;
      log += std::string(" ((") + (slot < 11 ? "l " : "r ") + std::to_string(number) + ") " +
             std::to_string(slot % 18) + (number == 1 ? " 0x9 " : " 0x1 ") + numberText(x[slot]) +
             " " + numberText(y[slot]) + " " + numberText(vx) + " " + numberText(vy) + " " +
             numberText(body[slot]) + " " + std::to_string((t / 10 + slot) % 5 * 45 - 90);
      if (random.next() < 0.05) {
        log +=
            " " + numberText(random.between(-52, 52)) + " " + numberText(random.between(-34, 34));
      }
      log += " (v h 90) (s " + numberText(stamina[slot]) + " " +
             (stamina[slot] > 4000 ? "1" : "0.9") + " 1 " + std::to_string(130600 - t * 5) +
             ") (c " + std::to_string(t / 60) + " " + std::to_string(t / 2) + " " +
             std::to_string(t / 5) + " 0 1 " + std::to_string(t / 2) + " 2 0 0 0 0))";
    }
    log += ")\n";
  }
  log += "(playmode 6000 time_over)\n(msg 6000 1 \"(result 201805041614 Touchliner_" +
         std::to_string(leftScore) + "-vs-Opponents_" + std::to_string(rightScore) + ")\")\n";
  return log;
}

// The generated log as a plain and a gzip file in a temporary folder, made once
// and removed at exit.
struct LogFiles {
  LogFiles() {
    char pattern[] = "/tmp/touchliner_gamelog_benchXXXXXX";
    folder = mkdtemp(pattern);
    plain = folder + "/match.rcg";
    compressed = folder + "/match.rcg.gz";
    const std::string log = generateLog();
    plainSize = log.size();
    std::ofstream(plain, std::ios::binary) << log;
    gzFile out = gzopen(compressed.c_str(), "wb6");
    gzwrite(out, log.data(), static_cast<unsigned>(log.size()));
    gzclose(out);
    std::ifstream in(compressed, std::ios::binary | std::ios::ate);
    compressedSize = static_cast<std::size_t>(in.tellg());
    std::fprintf(stderr, "game log: %d cycles, %zu bytes plain, %zu bytes gzip\n", kCycles,
                 plainSize, compressedSize);
  }
  ~LogFiles() {
    std::remove(plain.c_str());
    std::remove(compressed.c_str());
    ::rmdir(folder.c_str());
  }
  std::string folder, plain, compressed;
  std::size_t plainSize = 0, compressedSize = 0;
};

const LogFiles& logFiles() {
  static LogFiles files;
  return files;
}

void BM_InflateAlone(benchmark::State& state) {
  const LogFiles& files = logFiles();
  auto block = std::make_unique<char[]>(kBlock);
  for (auto _ : state) {
    gzFile in = gzopen(files.compressed.c_str(), "rb");
    gzbuffer(in, 128 * 1024);
    std::size_t total = 0;
    for (int got; (got = gzread(in, block.get(), kBlock)) > 0;) total += got;
    gzclose(in);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.plainSize));
}

// Converts the numbers a view carries (time, ball, each player's six) of the
// show lines in [line, end), finding them by position and checking nothing.
double scanShowLine(const char* p, const char* end) {
  double sum = 0;
  int time = 0;
  std::from_chars(p + 6, end, time);
  sum += time;
  for (;;) {
    p = static_cast<const char*>(std::memchr(p, '(', end - p));
    if (p == nullptr || end - p < 4) return sum;
    if (p[1] != '(') {
      ++p;
      continue;
    }
    int count = 0;
    if (p[2] == 'b') {
      p += 5;
      count = 4;
    } else {
      p = static_cast<const char*>(std::memchr(p, ')', end - p)) + 2;
      p = static_cast<const char*>(std::memchr(p, ' ', end - p)) + 1;  // type
      p = static_cast<const char*>(std::memchr(p, ' ', end - p)) + 1;  // flags
      count = 6;
    }
    for (int i = 0; i < count; ++i) {
      double value = 0;
      p = std::from_chars(p, end, value).ptr + 1;
      sum += value;
    }
  }
}

void BM_ScanNumbersPlain(benchmark::State& state) {
  const LogFiles& files = logFiles();
  auto block = std::make_unique<char[]>(kBlock);
  for (auto _ : state) {
    const int fd = ::open(files.plain.c_str(), O_RDONLY);
    std::size_t kept = 0;
    double sum = 0;
    for (ssize_t got; (got = ::read(fd, block.get() + kept, kBlock - kept)) > 0;) {
      const char* p = block.get();
      const char* end = p + kept + got;
      for (const char* nl; (nl = static_cast<const char*>(std::memchr(p, '\n', end - p)));) {
        if (std::memcmp(p, "(show ", 6) == 0) sum += scanShowLine(p, nl);
        p = nl + 1;
      }
      kept = static_cast<std::size_t>(end - p);
      std::memmove(block.get(), p, kept);
    }
    ::close(fd);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.plainSize));
}

// Reads path whole, counting its views.
void readLog(benchmark::State& state, const std::string& path) {
  GameLogRecord record;
  int views = 0;
  for (auto _ : state) {
    GameLogReader reader;
    if (!reader.open(path)) {
      state.SkipWithError(reader.error().c_str());
      return;
    }
    views = 0;
    while (reader.next(record)) views += record.kind == GameLogRecordKind::View;
    if (reader.failed()) {
      state.SkipWithError(reader.error().c_str());
      return;
    }
  }
  state.counters["views"] = views;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * logFiles().plainSize));
}

// Reads path whole through the coach's intake, as touchliner-analyse does: the
// referee's announcements dispatched, the views appended as values. Each run
// starts from an empty history, as a tool meets it.
void readLogIntoHistory(benchmark::State& state, const std::string& path) {
  resetCoachIntake();
  teamName = kLeftTeam;
  ownSide = 1;
  int views = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetStateHistory();
    state.ResumeTiming();
    std::string error;
    views = replayGameLog(path, error);
    if (views < 0) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  resetCoachIntake();
  state.counters["views"] = views;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * logFiles().plainSize));
}

void BM_ReaderPlain(benchmark::State& state) {
  readLog(state, logFiles().plain);
}
void BM_ReaderGzip(benchmark::State& state) {
  readLog(state, logFiles().compressed);
}
void BM_ReaderIntakePlain(benchmark::State& state) {
  readLogIntoHistory(state, logFiles().plain);
}
void BM_ReaderIntakeGzip(benchmark::State& state) {
  readLogIntoHistory(state, logFiles().compressed);
}

// The see_global texts of every view: what a replay to a coach pays on top.
void BM_ReaderPlainWithViewTexts(benchmark::State& state) {
  GameLogRecord record;
  std::string text;
  for (auto _ : state) {
    GameLogReader reader;
    reader.open(logFiles().plain);
    std::size_t total = 0;
    while (reader.next(record)) {
      if (record.kind != GameLogRecordKind::View) continue;
      text.clear();
      reader.seeGlobalText(record.view, text);
      total += text.size();
    }
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_InflateAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanNumbersPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderGzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderIntakePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderIntakeGzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderPlainWithViewTexts)->Unit(benchmark::kMillisecond);

}  // namespace
