// Turning what the server sends into game log records.
#include "sim/protocol/game_log_recorder.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "sim/protocol/param_messages.h"

namespace {

constexpr int TEAM_PLAYERS = 11;

// What the log carries per player beyond his position: view quality and width, stamina
// (stamina, effort, recovery, capacity) and command counts, which the server does not track.
constexpr std::string_view PLAYER_GROUPS = "(v h 90) (s 4000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0)";

// The spots of players a view does not list, in a row beyond the touch line as the league's
// server keeps players who are not in the game: x -3 times the number on the left, 3 times it
// on the right, y -37. Indexed by slot (left numbers 1 to 11, then the right team's).
const std::array<std::string, 2 * TEAM_PLAYERS>& absentX() {
  static const std::array<std::string, 2 * TEAM_PLAYERS> texts = [] {
    std::array<std::string, 2 * TEAM_PLAYERS> x;
    for (int slot = 0; slot < 2 * TEAM_PLAYERS; ++slot) {
      const int number = slot % TEAM_PLAYERS + 1;
      x[slot] = std::to_string(slot < TEAM_PLAYERS ? -3 * number : 3 * number);
    }
    return x;
  }();
  return texts;
}

// A play mode name: one atom, no blank, quote or parenthesis.
bool isModeName(std::string_view mode) {
  return !mode.empty() && mode.find_first_of(" \t\"()") == std::string_view::npos;
}

// Reads "(hear T referee MODE)"; false for any other text.
bool readRefereeHear(std::string_view text, int& time, std::string_view& mode) {
  constexpr std::string_view kOpening = "(hear ";
  constexpr std::string_view kReferee = " referee ";
  if (!text.starts_with(kOpening) || !text.ends_with(')')) return false;
  const char* end = text.data() + text.size() - 1;
  const std::from_chars_result result = std::from_chars(text.data() + kOpening.size(), end, time);
  if (result.ec != std::errc()) return false;
  std::string_view rest(result.ptr, static_cast<std::size_t>(end - result.ptr));
  if (!rest.starts_with(kReferee)) return false;
  mode = rest.substr(kReferee.size());
  return isModeName(mode);
}

}  // namespace

bool GameLogRecorder::open(const std::string& path, const SimOptions& options) {
  if (!writer_.open(path, path.ends_with(".gz"))) return false;
  writer_.parameters("server_param", namedServerParams(options));
  writer_.parameters("player_param", namedPlayerParams());
  for (int id = 0; id < playerTypeCount; ++id) {
    writer_.parameters("player_type", namedPlayerType(id));
  }
  return true;
}

void GameLogRecorder::begin(const std::string& leftName, const std::string& rightName) {
  names_[0] = leftName;
  names_[1] = rightName;
  teamLineDue_ = true;
  begun_ = true;
}

void GameLogRecorder::sent(const std::string& text) {
  if (!writer_.isOpen()) return;
  int time = 0;
  std::string_view mode;
  if (readRefereeHear(text, time, mode)) {
    logReferee(time, mode);
  } else if (readSentView(text, view_)) {
    logView(view_);
  }
}

void GameLogRecorder::logReferee(int time, std::string_view mode) {
  lastTime_ = time;
  // A goal: "goal_l" or "goal_r", with or without "_N", the count.
  const std::string_view name = mode.substr(0, 6);
  bool goal = name == "goal_l" || name == "goal_r";
  int count = -1;
  if (goal && mode.size() > 6) {
    const char* end = mode.data() + mode.size();
    const std::from_chars_result result = std::from_chars(mode.data() + 7, end, count);
    goal = mode[6] == '_' && result.ec == std::errc() && result.ptr == end && count >= 0;
  }
  if (!goal) {
    writer_.playmode(time, mode);
    return;
  }
  const int side = name == "goal_l" ? 0 : 1;
  score_[side] = count >= 0 ? count : score_[side] + 1;
  writer_.playmode(time, name);
  writeTeamLine(time);
}

int GameLogRecorder::sideOf(std::string_view team) {
  for (int side = 0; side < 2; ++side) {
    if (names_[side] == team) {
      named_[side] = true;
      return side;
    }
  }
  for (int side = 0; side < 2; ++side) {
    if (!named_[side]) {
      names_[side] = team;
      named_[side] = true;
      teamLineDue_ = true;
      return side;
    }
  }
  return -1;
}

void GameLogRecorder::logView(const SentView& view) {
  GameLogView logged;
  logged.timeText = view.timeText;
  logged.ballText = view.ballText;
  uint32_t seen = 0;
  for (const SentPlayer& player : view.players) {
    const int side = sideOf(player.team);
    if (side < 0) continue;
    const uint32_t bit = uint32_t{1} << (side * TEAM_PLAYERS + player.unum - 1);
    if ((seen & bit) != 0) continue;
    seen |= bit;
    GameLogPlayer& out = logged.players[logged.playerCount++];
    out.side = side == 0 ? 1 : -1;
    out.unum = player.unum;
    out.unumText = player.unumText;
    out.typeText = "0";
    out.flags = SHOW_FLAG_ON_FIELD | (player.goalie ? SHOW_FLAG_GOALIE : 0);
    out.text = player.text;
  }
  for (int slot = 0; slot < 2 * TEAM_PLAYERS; ++slot) {
    if ((seen & (uint32_t{1} << slot)) != 0) continue;
    GameLogPlayer& out = logged.players[logged.playerCount++];
    out.side = slot < TEAM_PLAYERS ? 1 : -1;
    out.unum = slot % TEAM_PLAYERS + 1;
    out.unumText = {};
    out.typeText = "0";
    out.flags = 0;
    out.text = {absentX()[slot], "-37", "0", "0", "0", "0"};
  }
  if (teamLineDue_) writeTeamLine(view.time);
  writer_.show(logged, PLAYER_GROUPS);
  lastTime_ = view.time;
}

void GameLogRecorder::writeTeamLine(int time) {
  writer_.team(time, names_[0], names_[1], score_[0], score_[1]);
  teamLineDue_ = false;
}

bool GameLogRecorder::finish(const std::string& date) {
  if (begun_) {
    writer_.message(lastTime_, 1,
                    "(result " + date + ' ' + names_[0] + '_' + std::to_string(score_[0]) + "-vs-" +
                        names_[1] + '_' + std::to_string(score_[1]) + ')');
  }
  return writer_.close();
}
