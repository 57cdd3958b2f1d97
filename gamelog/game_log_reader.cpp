// The game log reader: the header, the dispatch of each line by its kind word,
// goals with their count, and the reports of damaged lines.
#include "gamelog/game_log_reader.h"

#include <iostream>

#include "gamelog/record_lines.h"
#include "gamelog/see_global_text.h"
#include "gamelog/sexpr_scan.h"
#include "gamelog/show_line.h"

namespace {

// Damaged lines warned one by one; the rest only count.
constexpr int kWarnedDamagedLines = 10;
// Unknown record kinds noted by name.
constexpr std::size_t kNotedUnknownKinds = 10;

// The line without the blanks before it.
std::string_view trimFront(std::string_view line) {
  // An all-blank line comes back empty, which readLine reads over without a warning.
  const char* start = sexpr::skipBlanks(line.data(), line.data() + line.size());
  return line.substr(static_cast<std::size_t>(start - line.data()));
}

// Longest kind word taken for one: longer ones are no kind (and never printed).
constexpr std::size_t kLongestKind = 32;

bool isKindCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// The kind word after the opening parenthesis, empty when there is none: up to
// 32 letters, digits, '_' or '-', then a blank, a parenthesis or the end.
std::string_view kindOf(std::string_view line) {
  // For "(show 12 ...)" the loop stops at the blank after "show" and gives "show". A line that
  // does not start with '(' has no kind.
  if (line.empty() || line[0] != '(') return {};
  std::size_t length = 0;
  while (1 + length < line.size() && isKindCharacter(line[1 + length])) {
    // The check comes after the increment, so a 32-character word is still taken and the 33rd
    // character gives no kind.
    if (++length > kLongestKind) return {};
  }
  const char* after = line.data() + 1 + length;
  // The first character that is not part of the word must end an atom. For "(show\"x" the quote
  // does, so the line has no kind and is reported as damaged.
  if (!sexpr::endsAtom(after, line.data() + line.size())) return {};
  return line.substr(1, length);
}

bool isParameterKind(std::string_view kind) {
  return kind == "server_param" || kind == "player_param" || kind == "player_type";
}

}  // namespace

GameLogReader::GameLogReader()
    : sink_([](const std::string& warning) { std::cerr << warning << '\n'; }) {}

GameLogReader::GameLogReader(GameLogWarningSink sink) : sink_(std::move(sink)) {}

// Only the first error is kept, so a later fail() call cannot overwrite the message that stopped
// reading.
void GameLogReader::fail(const std::string& message) {
  if (error_.empty()) error_ = message;
}

bool GameLogReader::open(const std::string& path) {
  path_ = path;
  std::string reason;
  if (!lines_.open(path, reason)) {
    fail("Cannot read game log " + path + ": " + reason + ".");
    return false;
  }
  std::string_view header;
  // No first line at all means either a read failure or an empty file; failed() tells them apart.
  if (!lines_.next(header)) {
    if (lines_.failed()) {
      fail("Cannot read game log " + path + ":1: " + lines_.reason() + ".");
    } else {
      fail(path + " is not a text game log: it is empty.");
    }
    return false;
  }
  // The binary test comes before the ULG4 to ULG6 test so that binary logs get their own message;
  // header[3] is the raw byte 1, 2 or 3 there, not a digit.
  if (header.size() >= 4 && header.starts_with("ULG") && header[3] >= 1 && header[3] <= 3) {
    fail(path + " is a binary game log (version " + std::to_string(int{header[3]}) +
         "): binary game logs are not supported.");
    return false;
  }
  if (header != "ULG4" && header != "ULG5" && header != "ULG6") {
    fail(path + " is not a text game log: its first line is not ULG4, ULG5 or ULG6.");
    return false;
  }
  // "ULG5" gives '5' - '0' = 5.
  version_ = header[3] - '0';
  opened_ = true;
  return true;
}

bool GameLogReader::next(GameLogRecord& record) {
  // Once finish() has run, later calls return false at once, so the damaged-lines total is warned
  // only once.
  if (!opened_ || finished_) return false;
  std::string_view line;
  // Lines that yield no record (blank, parameter, skipped or damaged lines) are passed over until
  // one yields a record or the lines run out.
  while (lines_.next(line)) {
    if (readLine(line, record)) return true;
  }
  finish();
  return false;
}

void GameLogReader::finish() {
  finished_ = true;
  if (lines_.failed()) {
    fail("Cannot read game log " + path_ + ":" + std::to_string(lines_.lineNumber() + 1) + ": " +
         lines_.reason() + ".");
  } else if (views_ == 0) {
    fail(path_ + " holds no readable show line.");
  }
  if (damaged_ > 0) {
    sink_("Warning, " + path_ + ": skipped " + std::to_string(damaged_) + " damaged " +
          (damaged_ == 1 ? "line" : "lines") + " in all.");
  }
}

bool GameLogReader::readLine(std::string_view line, GameLogRecord& record) {
  line = trimFront(line);
  if (line.empty()) return false;
  const std::string_view kind = kindOf(line);
  // A line longer than the buffer is damaged even when its kind word can be read.
  if (kind.empty() || lines_.lineTooLong()) {
    skipDamaged(kind);
    return false;
  }
  if (kind == "show") {
    if (!parseShowLine(line, record.view)) {
      skipDamaged(kind);
      return false;
    }
    record.kind = GameLogRecordKind::View;
    record.time = record.view.time;
    ++views_;
    return true;
  }
  if (kind == "playmode") return readPlaymode(line, record);
  if (kind == "team") return readTeam(line, record);
  if (kind == "msg") {
    MsgLine msg;
    if (!parseMsgLine(line, msg, record.text)) {
      skipDamaged(kind);
      return false;
    }
    record.kind = GameLogRecordKind::Message;
    record.time = msg.time;
    record.board = msg.board;
    // A later result message replaces an earlier one.
    if (record.text.starts_with("(result ")) result_ = record.text;
    return true;
  }
  if (isParameterKind(kind)) return false;
  // A kind of a newer version: read over when whole.
  const char* end = line.data() + line.size();
  // skipGroup gives null for unbalanced parentheses. Anything but blanks after the closing
  // parenthesis also makes the line damaged rather than merely unknown.
  const char* close = sexpr::skipGroup(line.data(), end);
  if (close == nullptr || sexpr::skipBlanks(close, end) != end) {
    skipDamaged(kind);
  } else {
    noteUnknownKind(kind);
  }
  return false;
}

bool GameLogReader::readPlaymode(std::string_view line, GameLogRecord& record) {
  PlaymodeLine playmode;
  if (!parsePlaymodeLine(line, playmode)) {
    skipDamaged("playmode");
    return false;
  }
  record.kind = GameLogRecordKind::Referee;
  record.time = playmode.time;
  // Copied before goalCount() reads on: the line's view does not outlive that.
  record.modeName.assign(playmode.mode);
  record.announced = record.modeName;
  // With count 2, "goal_l" is announced as "goal_l_2".
  if (record.modeName == "goal_l" || record.modeName == "goal_r") {
    const int count = goalCount(record.modeName == "goal_l" ? 1 : -1, playmode.time);
    record.announced += '_';
    record.announced += std::to_string(count);
  }
  return true;
}

// The left score is 1 and the next line is a team line of the same cycle with left score 2: the
// count is 2. When the next line is something else, the count is 1 + 1 = 2 as well. unread() hands
// the peeked line back, so next() still yields it as a Teams record. At the end of the lines
// nothing is unread.
int GameLogReader::goalCount(int side, int time) {
  int& score = side == 1 ? leftScore_ : rightScore_;
  int count = score + 1;
  std::string_view following;
  if (lines_.next(following)) {
    TeamLine team;
    if (!lines_.lineTooLong() && parseTeamLine(trimFront(following), team) && team.time == time) {
      count = side == 1 ? team.leftScore : team.rightScore;
    }
    lines_.unread();
  }
  // The stored score is raised here, so a second goal without a team line counts on from it.
  score = count;
  return count;
}

bool GameLogReader::readTeam(std::string_view line, GameLogRecord& record) {
  TeamLine team;
  if (!parseTeamLine(line, team)) {
    skipDamaged("team");
    return false;
  }
  record.kind = GameLogRecordKind::Teams;
  record.time = team.time;
  // The comparison is against the previous team line's scores, not leftScore_/rightScore_, because
  // goals raise those before the team line arrives.
  record.scoreChanged =
      team.leftScore != teamLineLeftScore_ || team.rightScore != teamLineRightScore_;
  teamLineLeftScore_ = team.leftScore;
  teamLineRightScore_ = team.rightScore;
  record.leftTeam.assign(team.left);
  record.rightTeam.assign(team.right);
  record.leftScore = team.leftScore;
  record.rightScore = team.rightScore;
  leftTeam_ = record.leftTeam;
  rightTeam_ = record.rightTeam;
  leftScore_ = team.leftScore;
  rightScore_ = team.rightScore;
  return true;
}

void GameLogReader::skipDamaged(std::string_view kind) {
  ++damaged_;
  // Lines past the tenth are counted for the final total but not warned one by one.
  if (damaged_ > kWarnedDamagedLines) return;
  std::string warning =
      "Warning, " + path_ + ":" + std::to_string(lines_.lineNumber()) + ": skipped a damaged ";
  if (!kind.empty()) {
    warning += kind;
    warning += ' ';
  }
  warning += "line.";
  sink_(warning);
}

void GameLogReader::noteUnknownKind(std::string_view kind) {
  for (const std::string& noted : unknownKinds_) {
    if (noted == kind) return;
  }
  // Once ten kinds have been noted, further new kinds pass silently; kinds already noted are never
  // warned again.
  if (unknownKinds_.size() >= kNotedUnknownKinds) return;
  unknownKinds_.emplace_back(kind);
  sink_("Warning, " + path_ + ":" + std::to_string(lines_.lineNumber()) +
        ": skipped the records of unknown kind " + std::string(kind) + ".");
}

// The names come from the latest team line read, not from the one in force at the view's cycle.
void GameLogReader::seeGlobalText(const GameLogView& view, std::string& out) const {
  appendSeeGlobalText(view, leftTeam_, rightTeam_, out);
}
