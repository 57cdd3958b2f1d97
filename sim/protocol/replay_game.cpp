// Replaying a game log: read whole before the game begins, so that a log that cannot be used is
// refused before any client connects.
#include "sim/protocol/replay_game.h"

#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"

namespace {

// DATE of "(result DATE ...)": the digits after "(result ", empty when there are none.
std::string dateOf(const std::string& result) {
  constexpr std::string_view kOpening = "(result ";
  std::size_t end = kOpening.size();
  while (end < result.size() && result[end] >= '0' && result[end] <= '9') ++end;
  return result.substr(kOpening.size(), end - kOpening.size());
}

}  // namespace

bool ReplayGame::load(const std::string& path, std::string& error) {
  GameLogReader reader;
  if (!reader.open(path)) {
    error = reader.error();
    return false;
  }
  GameLogRecord record;
  bool named = false;
  while (reader.next(record)) {
    Message message;
    message.time = record.time;
    switch (record.kind) {
      case GameLogRecordKind::Referee:
        message.text = refereeHearText(record);
        break;
      case GameLogRecordKind::View:
        reader.seeGlobalText(record.view, message.text);
        message.view = true;
        break;
      case GameLogRecordKind::Teams:
        // Only the first team line sets the names. Later team lines, such as those written after
        // goals, are skipped, because scores come from the reader instead.
        if (!named) {
          leftTeam_ = record.leftTeam;
          rightTeam_ = record.rightTeam;
          named = true;
        }
        // Team and other message records are read but produce no message to send.
        continue;
      case GameLogRecordKind::Message:
        continue;
    }
    // The reader's score after this record is stored with it, so step() can report the score as of
    // each message sent.
    message.leftScore = reader.leftScore();
    message.rightScore = reader.rightScore();
    messages_.push_back(std::move(message));
  }
  // next() also returns false on a read error, so failed() tells a broken log from its end.
  if (reader.failed()) {
    error = reader.error();
    return false;
  }
  resultDate_ = dateOf(reader.resultMessage());
  return true;
}

void ReplayGame::begin(const std::string&, const std::string&) {}

void ReplayGame::step(GameOutput& out) {
  // Referee announcements go out until the next view; if only announcements are left, all of them
  // go out and the game is finished.
  while (next_ < messages_.size()) {
    const Message& message = messages_[next_++];
    leftScore_ = message.leftScore;
    rightScore_ = message.rightScore;
    if (message.view) {
      out.sendView(message.text);
      // cycle_ changes only when a view is sent, so announcements keep the cycle of the previous
      // view.
      cycle_ = message.time;
      return;
    }
    // Any announcement other than play_on clears playOn_, so it follows the latest mode.
    playOn_ = message.text.ends_with(" referee play_on)");
    out.sendHear(message.text);
  }
}

std::string ReplayGame::scoreText() const {
  return leftTeam_ + ' ' + std::to_string(leftScore_) + " - " + std::to_string(rightScore_) + ' ' +
         rightTeam_;
}
