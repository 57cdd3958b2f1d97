// Reader of the simulation server's text game logs (versions 4, 5 and 6, plain
// or gzip-compressed): yields the match record by record as an online coach
// would have received it, streaming the file line by line through one fixed
// buffer.
//
//   GameLogReader reader;
//   if (!reader.open(path)) { print reader.error(); exit 1 }
//   GameLogRecord record;
//   while (reader.next(record)) { ... }
//   if (reader.failed()) { print reader.error(); exit 1 }
//
// Records: every playmode line gives a Referee record, every team line a Teams
// record, every readable show line a View record (several with the same cycle
// as the server wrote them), every msg line a Message record. The parameter
// records (server_param, player_param, player_type) are read over.
//
// Goals: the log writes "goal_l" / "goal_r" without the count the referee
// announces. The count is the scoring side's score in the team line that the
// server writes in the goal's cycle right after the playmode line: the reader
// looks at the line after the goal's playmode line, and when that is a team
// line of the same cycle it takes the scoring side's score from it; otherwise
// the score the reader knew plus one. Either way the Referee record comes
// before that team line's Teams record, as the playmode line does.
//
// Errors (error(), one line without a line end; FILE is the path as given to
// open(), LINE the number of the line being read, counting the header as 1):
//   "Cannot read game log FILE: REASON."  the file cannot be opened; REASON is
//       the system's text ("No such file or directory", "Permission denied")
//       or "it is a folder"
//   "Cannot read game log FILE:LINE: REASON."  reading failed on the way;
//       REASON "the gzip stream is cut short", "the gzip data is damaged" or
//       the system's text
//   "FILE is not a text game log: it is empty."
//   "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."
//   "FILE is a binary game log (version N): binary game logs are not supported."
//       (the header "ULG" followed by the byte 1, 2 or 3)
//   "FILE holds no readable show line."  at the end of a log without a view
//
// Warnings (through the sink, each one line without its line end):
//   "Warning, FILE:LINE: skipped a damaged KIND line."  for each of the first
//       ten damaged lines, KIND the record's kind word (show, team, ...); a
//       line whose kind cannot be read (it does not start with "(" and a word)
//       or that is longer than the buffer (1 MiB) is damaged too, the former warned
//       as "Warning, FILE:LINE: skipped a damaged line."
//   "Warning, FILE: skipped N damaged line(s) in all."  once at the end of
//       reading (also after a failure) when N > 0: "1 damaged line", "N
//       damaged lines"
//   "Warning, FILE:LINE: skipped the records of unknown kind KIND."  at the
//       first line of each kind the reader does not know (up to ten kinds);
//       such lines are not damaged when their parentheses balance
// Blank lines are read over silently.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamelog/game_log_record.h"
#include "gamelog/line_source.h"

// Receives each warning, one line of text without its line end.
using GameLogWarningSink = std::function<void(const std::string& warning)>;

class GameLogReader {
 public:
  // Warnings go to standard error, each followed by a line end.
  GameLogReader();
  // Warnings go to sink.
  explicit GameLogReader(GameLogWarningSink sink);
  GameLogReader(const GameLogReader&) = delete;
  GameLogReader& operator=(const GameLogReader&) = delete;

  // Opens path and reads its header line. False with error() set when the file
  // cannot be read or is not a text game log of version 4 to 6. Call once.
  bool open(const std::string& path);

  // Reads the next record into record. False at the end of the log and on
  // failure (then failed() is true and error() says why); the damaged-lines
  // count is warned at that point. A record's texts that point into the line
  // buffer (the view's number texts) are valid until the next call.
  bool next(GameLogRecord& record);

  bool failed() const { return !error_.empty(); }
  // The error message (see the file comment), empty while nothing failed.
  const std::string& error() const { return error_; }

  // The format version from the header (4 to 6), 0 before a successful open().
  int version() const { return version_; }
  // The file is gzip-compressed.
  bool compressed() const { return lines_.compressed(); }
  // Team names of the latest team line (empty before the first).
  const std::string& leftTeam() const { return leftTeam_; }
  const std::string& rightTeam() const { return rightTeam_; }
  // The score after the latest team line or goal (0:0 before either); the
  // final score once next() has returned false.
  int leftScore() const { return leftScore_; }
  int rightScore() const { return rightScore_; }
  // TEXT of the latest msg line whose text starts with "(result ", escapes
  // undone, e.g. "(result 201805041614 Alpha_0-vs-Beta_1)"; empty when none.
  const std::string& resultMessage() const { return result_; }
  // Damaged lines skipped so far.
  int damagedLines() const { return damaged_; }
  // View records yielded so far.
  int views() const { return views_; }

  // Appends the "(see_global ...)" text of view (the last record next() gave)
  // with the team names of the latest team line; see appendSeeGlobalText().
  void seeGlobalText(const GameLogView& view, std::string& out) const;

 private:
  // Turns one line into record; false when it yields none (blank, skipped,
  // parameter or damaged line).
  bool readLine(std::string_view line, GameLogRecord& record);
  bool readPlaymode(std::string_view line, GameLogRecord& record);
  bool readTeam(std::string_view line, GameLogRecord& record);
  // The count of a goal by side (1 left, -1 right) at time: see the file comment.
  int goalCount(int side, int time);
  void skipDamaged(std::string_view kind);
  void noteUnknownKind(std::string_view kind);
  // Sets the error (when none is set) and warns the damaged-lines count.
  void finish();
  void fail(const std::string& message);

  GameLogWarningSink sink_;
  LineSource lines_;
  std::string path_;
  std::string error_;
  std::string leftTeam_;
  std::string rightTeam_;
  std::string result_;
  std::vector<std::string> unknownKinds_;  // kinds already noted
  int version_ = 0;
  int leftScore_ = 0;
  int rightScore_ = 0;
  int teamLineLeftScore_ = 0;  // scores of the latest team line
  int teamLineRightScore_ = 0;
  int damaged_ = 0;
  int views_ = 0;
  bool opened_ = false;
  bool finished_ = false;
};
