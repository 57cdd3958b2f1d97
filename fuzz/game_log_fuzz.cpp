// Fuzz target of the game log reader and the analyse tool's intake of a log:
// any bytes as a log file (plain or gzip). Every record is read; every view goes
// into the history as values, and, where the team names can stand in a
// see_global text, the values must be those the coach's view parser reads from
// the text the reader builds for the same view.
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "coach/intake/dispatch.h"
#include "coach/intake/global_view_parser.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/see_global.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"
#include "settings/settings.h"
#include "state/history.h"
#include "tools/game_log_match.h"

namespace {

// A name the see_global text can carry: what the league's team names are made of.
bool plainName(std::string_view name) {
  for (const char c : name) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
    if (!word) return false;
  }
  return !name.empty();
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameView(const GlobalView& a, const GlobalView& b) {
  if (!sameBits(a.ball.x, b.ball.x) || !sameBits(a.ball.y, b.ball.y) ||
      !sameBits(a.ball.vx, b.ball.vx) || !sameBits(a.ball.vy, b.ball.vy)) {
    return false;
  }
  for (std::size_t i = 0; i < a.players.size(); ++i) {
    const PlayerState& p = a.players[i];
    const PlayerState& q = b.players[i];
    if (p.listed != q.listed || p.side != q.side || p.isGoalie != q.isGoalie ||
        !sameBits(p.x, q.x) || !sameBits(p.y, q.y) || !sameBits(p.vx, q.vx) ||
        !sameBits(p.vy, q.vy) || !sameBits(p.bodyAngle, q.bodyAngle) ||
        !sameBits(p.neckAngle, q.neckAngle)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The first byte chooses the own side (bit 0) and the own team (bit 1: the
// left team's name, else the right's); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int fd = memfd_create("game_log_fuzz", 0);
  if (fd < 0) return 0;
  if (write(fd, data + 1, size - 1) != static_cast<ssize_t>(size - 1)) {
    close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);

  resetCoachIntake();
  ownSide = (data[0] & 1) != 0 ? -1 : 1;
  GameLogReader reader([](const std::string&) {});
  if (reader.open(path)) {
    GameLogRecord record;
    std::string text;
    while (reader.next(record)) {
      if (record.kind == GameLogRecordKind::Referee) {
        dispatch(refereeHearText(record));
        continue;
      }
      if (record.kind != GameLogRecordKind::View) continue;
      teamName = (data[0] & 2) != 0 ? reader.leftTeam() : reader.rightTeam();
      const SlotPlacement placement{teamName, ownSide, false, std::nullopt};
      GlobalView view = globalViewOf(record.view, reader.leftTeam(), reader.rightTeam(), placement);
      if (plainName(reader.leftTeam()) && plainName(reader.rightTeam())) {
        text.clear();
        reader.seeGlobalText(record.view, text);
        const std::optional<ParsedView> parsed = parseGlobalView(text, placement);
        if (!parsed || !parsed->problems.empty() || !sameView(parsed->view, view)) std::abort();
      }
      // States keep linking to earlier ones; keep the history short.
      if (stateHistory().size() > 64) resetStateHistory();
      currentTime = view.time;
      appendViewState(view);
    }
  }
  close(fd);
  return 0;
}
