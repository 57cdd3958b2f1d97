// Helpers of the game log tests: writing plain and gzip files, and reading a
// log whole into one line of text per record plus the warnings and the error.
#pragma once

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"

namespace gamelog_test {

// The two goals every see_global text starts with.
inline const std::string kGoals = "((g l) -52.5 0) ((g r) 52.5 0)";

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// content as one gzip member (default compression level).
inline std::string gzipped(const std::string& content) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, content.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Lines joined, each ended with "\n".
inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// One line per record: the coach's message for referee records and views,
// "team T LEFT RIGHT L:R[ changed]" and "msg T BOARD TEXT" for the others.
inline std::string describe(const GameLogReader& reader, const GameLogRecord& record) {
  switch (record.kind) {
    case GameLogRecordKind::Referee:
      return refereeHearText(record);
    case GameLogRecordKind::Teams:
      return "team " + std::to_string(record.time) + " " + record.leftTeam + " " +
             record.rightTeam + " " + std::to_string(record.leftScore) + ":" +
             std::to_string(record.rightScore) + (record.scoreChanged ? " changed" : "");
    case GameLogRecordKind::View: {
      std::string text;
      reader.seeGlobalText(record.view, text);
      return text;
    }
    case GameLogRecordKind::Message:
      return "msg " + std::to_string(record.time) + " " + std::to_string(record.board) + " " +
             record.text;
  }
  return "?";
}

// What reading a log gave.
struct ReadResult {
  bool opened = false;
  std::vector<std::string> records;
  std::vector<std::string> warnings;
  std::string error;
  int damaged = 0;
  std::string leftTeam;
  std::string rightTeam;
  int leftScore = 0;
  int rightScore = 0;
  std::string result;
};

// Opens path and reads it to the end (bounded by maxRecords).
inline ReadResult readAll(const std::string& path, int maxRecords = 1000000) {
  ReadResult read;
  GameLogReader reader([&read](const std::string& warning) { read.warnings.push_back(warning); });
  read.opened = reader.open(path);
  GameLogRecord record;
  while (static_cast<int>(read.records.size()) < maxRecords && reader.next(record)) {
    read.records.push_back(describe(reader, record));
  }
  read.error = reader.error();
  read.damaged = reader.damagedLines();
  read.leftTeam = reader.leftTeam();
  read.rightTeam = reader.rightTeam();
  read.leftScore = reader.leftScore();
  read.rightScore = reader.rightScore();
  read.result = reader.resultMessage();
  return read;
}

}  // namespace gamelog_test
