// Writing a version-5 text game log through zlib's file functions, which write
// the plain form as well ("T" mode) and so serve both.
#include "gamelog/game_log_writer.h"

#include <zlib.h>

namespace {

// An empty text is written as "0", so a view whose texts were never set still gives a line that
// reads back; an empty typeText, for example, becomes the type 0.
void appendNumber(std::string& line, std::string_view text) {
  if (text.empty()) {
    line += '0';
  } else {
    line += text;
  }
}

void appendFlags(std::string& line, unsigned flags) {
  // No flags are written as a bare "0", not "0x0".
  if (flags == 0) {
    line += '0';
    return;
  }
  // The hex digits are collected lowest first and then appended in reverse: 0x9 gives "0x9", and
  // 0x18 collects '8' then '1' and writes "0x18". The buffer has room for eight digits.
  static const char digits[] = "0123456789abcdef";
  char buffer[8];
  int length = 0;
  for (; flags != 0; flags >>= 4) buffer[length++] = digits[flags & 0xf];
  line += "0x";
  while (length > 0) line += buffer[--length];
}

}  // namespace

// close() returns a result that is dropped here, so a caller who wants to know whether the log is
// complete must call close() itself.
GameLogWriter::~GameLogWriter() {
  close();
}

bool GameLogWriter::open(const std::string& path, bool compressed) {
  // A file already open is closed first. failed_ is then reset, so a write failure in an earlier
  // file does not mark this one.
  close();
  failed_ = false;
  // "wb6" writes gzip at compression level 6; "T" makes zlib write the bytes as they are.
  file_ = gzopen(path.c_str(), compressed ? "wb6" : "wbT");
  if (file_ == nullptr) return false;
  // The header goes through writeLine like every record, so a short write of the header also sets
  // failed_.
  line_ = "ULG5";
  writeLine(line_);
  return true;
}

// Appends the line end and writes the whole line in one call. A short write sets failed_, which
// stays set until the next open(). The line is then cleared so that line_ keeps its capacity for
// the next record.
void GameLogWriter::writeLine(std::string& line) {
  // With no file open, nothing is written and the line is not cleared.
  if (file_ == nullptr) return;
  line += '\n';
  const int written = gzwrite(file_, line.data(), static_cast<unsigned>(line.size()));
  if (written != static_cast<int>(line.size())) failed_ = true;
  line.clear();
}

void GameLogWriter::parameters(std::string_view kind, const GameLogParams& params) {
  line_ = '(';
  line_ += kind;
  line_ += ' ';
  // Pairs are written in vector order with no blank between groups, e.g. "(server_param
  // (goal_width 14.02)(ball_size 0.085))".
  for (const auto& [name, value] : params) {
    line_ += '(';
    line_ += name;
    line_ += ' ';
    line_ += value;
    line_ += ')';
  }
  line_ += ')';
  writeLine(line_);
}

void GameLogWriter::playmode(int time, std::string_view mode) {
  line_ = "(playmode " + std::to_string(time) + ' ';
  line_ += mode;
  line_ += ')';
  writeLine(line_);
}

void GameLogWriter::team(int time, std::string_view left, std::string_view right, int leftScore,
                         int rightScore) {
  line_ = "(team " + std::to_string(time) + ' ';
  line_ += left;
  line_ += ' ';
  line_ += right;
  line_ += ' ' + std::to_string(leftScore) + ' ' + std::to_string(rightScore) + ')';
  writeLine(line_);
}

void GameLogWriter::show(const GameLogView& view, std::string_view playerGroups) {
  line_ = "(show ";
  appendNumber(line_, view.timeText);
  line_ += " ((b)";
  for (std::string_view number : view.ballText) {
    line_ += ' ';
    appendNumber(line_, number);
  }
  line_ += ')';
  // Only the first playerCount players are written. Side 1 gives "l", and any other value gives
  // "r".
  for (int i = 0; i < view.playerCount; ++i) {
    const GameLogPlayer& player = view.players[i];
    line_ += player.side == 1 ? " ((l " : " ((r ";
    // A player built without its text gets its number formatted from unum instead.
    if (player.unumText.empty()) {
      line_ += std::to_string(player.unum);
    } else {
      line_ += player.unumText;
    }
    line_ += ") ";
    appendNumber(line_, player.typeText);
    line_ += ' ';
    appendFlags(line_, player.flags);
    for (std::string_view number : player.text) {
      line_ += ' ';
      appendNumber(line_, number);
    }
    // An empty playerGroups adds nothing, not even the separating blank.
    if (!playerGroups.empty()) {
      line_ += ' ';
      line_ += playerGroups;
    }
    line_ += ')';
  }
  line_ += ')';
  writeLine(line_);
}

void GameLogWriter::message(int time, int board, std::string_view text) {
  line_ = "(msg " + std::to_string(time) + ' ' + std::to_string(board) + " \"";
  for (char c : text) {
    // The text a"b is written as "a\"b", which parseMsgLine turns back into a"b.
    if (c == '"' || c == '\\') line_ += '\\';
    line_ += c;
  }
  line_ += "\")";
  writeLine(line_);
}

bool GameLogWriter::close() {
  // A second close(), or one before any open(), returns false because file_ is null.
  if (file_ == nullptr) return false;
  const bool closed = gzclose(file_) == Z_OK;
  file_ = nullptr;
  return closed && !failed_;
}
