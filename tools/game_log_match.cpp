// A game log through the coach's intake, views as values.
#include "tools/game_log_match.h"

#include <cstdio>

#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/see_global.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"
#include "settings/settings.h"

bool looksLikeGameLog(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  unsigned char start[3] = {0, 0, 0};
  const std::size_t got = std::fread(start, 1, sizeof start, file);
  std::fclose(file);
  // The gzip magic needs only two bytes, so a two-byte file passes, while "ULG" needs all three.
  if (got >= 2 && start[0] == 0x1f && start[1] == 0x8b) return true;
  return got == 3 && start[0] == 'U' && start[1] == 'L' && start[2] == 'G';
}

bool readGameLogTeams(const std::string& path, GameLogTeams& teams, std::string& error) {
  // Warnings come once, from the reading of the whole log.
  GameLogReader reader([](const std::string&) {});
  if (!reader.open(path)) {
    error = reader.error();
    return false;
  }
  GameLogRecord record;
  while (reader.next(record)) {
    if (record.kind == GameLogRecordKind::Teams) {
      teams = GameLogTeams{record.leftTeam, record.rightTeam};
      return true;
    }
    // A view before any team line ends the search successfully with teams left as they were.
    if (record.kind == GameLogRecordKind::View) return true;
  }
  // A log without views fails here with its message; one with nothing but
  // parameters and messages before its end is the same.
  error = reader.failed() ? reader.error() : "";
  return !reader.failed();
}

GlobalView globalViewOf(const GameLogView& view, std::string_view leftName,
                        std::string_view rightName, const SlotPlacement& placement) {
  GlobalView global;
  global.time = view.time;
  global.ball = BallState{view.ball.x, view.ball.y, view.ball.vx, view.ball.vy};
  // A fresh placer is built from the same placement for every view.
  SlotPlacer placer(placement);
  for (int i = 0; i < view.playerCount; ++i) {
    const GameLogPlayer& player = view.players[i];
    // The server's view lists the players in the game only.
    if (!player.onField()) continue;
    int slot = 0;
    int side = 0;
    // Only side 1 takes the left name; every other side takes the right one.
    placer.place(player.side == 1 ? leftName : rightName, player.unum, slot, side);
    PlayerState& record = global.players[slot];
    record.x = player.x;
    record.y = player.y;
    record.vx = player.vx;
    record.vy = player.vy;
    record.bodyAngle = player.body;
    record.neckAngle = player.neck;
    record.side = side;
    record.isGoalie = player.goalie();
    record.listed = true;
  }
  return global;
}

bool GameLogReplay::open(const std::string& path, std::string& error) {
  if (!reader.open(path)) {
    error = reader.error();
    return false;
  }
  // The settings are captured here, so later changes do not reach this replay. Before a successful
  // open, placement is empty and step returns false.
  placement = SlotPlacement{teamName, ownSide, trainerMode, std::nullopt};
  return true;
}

bool GameLogReplay::step() {
  if (!placement) return false;
  // Team lines, parameters and messages are passed over inside this loop, so each step takes in
  // exactly one referee record or one view.
  while (reader.next(record)) {
    if (record.kind == GameLogRecordKind::Referee) {
      dispatch(refereeHearText(record));
      return true;
    }
    if (record.kind == GameLogRecordKind::View) {
      GlobalView view =
          globalViewOf(record.view, reader.leftTeam(), reader.rightTeam(), *placement);
      // currentTime is set before the state is appended, so the new state is recorded at the
      // view's time.
      currentTime = view.time;
      appendViewState(view);
      return true;
    }
  }
  return false;
}

int replayGameLog(const std::string& path, std::string& error) {
  GameLogReplay replay;
  if (!replay.open(path, error)) return -1;
  while (replay.step()) {
  }
  // The loop ends on both a clean end and a read failure; only failed() tells them apart.
  if (replay.failed()) {
    error = replay.error();
    return -1;
  }
  return replay.views();
}
