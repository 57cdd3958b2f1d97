// Writer of a text game log of version 5, plain or gzip-compressed, the form
// the league's monitor and log players open and GameLogReader reads back:
//
//   GameLogWriter writer;
//   if (!writer.open(path, compressed)) { cannot create path }
//   writer.parameters("server_param", {{"goal_width", "14.02"}, ...});
//   writer.playmode(0, "before_kick_off");
//   writer.team(0, "Alpha", "Beta", 0, 0);
//   writer.show(view, "(v h 90) (s 8000 1 1 130600)");
//   writer.message(6000, 1, "(result 201805041614 Alpha_0-vs-Beta_1)");
//   if (!writer.close()) { the log is not complete }
//
// The writer formats no number of a view: it writes the texts it is given, so
// a view read back gives the same texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamelog/game_log_record.h"

struct gzFile_s;  // zlib's file

// Named parameter values in the order to be written: NAME and VALUE as they
// are to appear (a string value with its quotes).
using GameLogParams = std::vector<std::pair<std::string, std::string>>;

class GameLogWriter {
 public:
  GameLogWriter() = default;
  // Closes the file when it is open.
  ~GameLogWriter();
  GameLogWriter(const GameLogWriter&) = delete;
  GameLogWriter& operator=(const GameLogWriter&) = delete;

  // Creates or truncates path, gzip-compressed when compressed, and writes the
  // header line "ULG5". False when the file cannot be created.
  bool open(const std::string& path, bool compressed);
  bool isOpen() const { return file_ != nullptr; }

  // The record methods write one line each and do nothing while no file is
  // open.
  // "(KIND (NAME VALUE)(NAME VALUE)...)", e.g. KIND "server_param".
  void parameters(std::string_view kind, const GameLogParams& params);
  // "(playmode T MODE)", MODE the referee's name of the play mode; a goal is
  // "goal_l" or "goal_r", without the count the referee announces.
  void playmode(int time, std::string_view mode);
  // "(team T LEFT RIGHT LEFT_SCORE RIGHT_SCORE)".
  void team(int time, std::string_view left, std::string_view right, int leftScore, int rightScore);
  // "(show T ((b) X Y VX VY) ((SIDE UNUM) TYPE FLAGS X Y VX VY BODY NECK
  // GROUPS) ...)" of view's texts (time, ball, each player's number, type and
  // six numbers; a number text left empty is written as 0, so is an empty
  // type), its players in their order, SIDE l for side 1 and r otherwise,
  // FLAGS hexadecimal ("0x9", or "0" for none), GROUPS playerGroups (the view
  // quality, stamina and command-count groups the log carries per player).
  void show(const GameLogView& view, std::string_view playerGroups);
  // "(msg T BOARD "TEXT")" with each quote and backslash of text escaped by a
  // backslash; text holds no line end.
  void message(int time, int board, std::string_view text);

  // Writes what is buffered and closes the file. False when any line could not
  // be written whole (a full disk) or no file was open.
  bool close();

 private:
  void writeLine(std::string& line);

  gzFile_s* file_ = nullptr;  // plain or compressed
  bool failed_ = false;
  std::string line_;  // the line being built, kept for its capacity
};
