// A game that replays a game log as the league's server would have sent it to an online coach,
// one view per cycle, as script mode plays a script.
#pragma once

#include <string>
#include <vector>

#include "sim/protocol/game_source.h"

class ReplayGame : public GameSource {
 public:
  // Reads the text game log at path (plain or gzip) whole into the messages a coach gets: each
  // playmode line a referee "(hear ...)", each show line a "(see_global ...)" (see
  // GameLogReader). Damaged lines are skipped with the reader's warnings on standard error.
  // False with the reader's message in error when the log cannot be read or holds no view.
  bool load(const std::string& path, std::string& error);

  // The team names of the log's first team line (empty when it has none): the names under which
  // coaches play the left and the right side.
  const std::string& leftTeam() const { return leftTeam_; }
  const std::string& rightTeam() const { return rightTeam_; }

  void begin(const std::string& leftName, const std::string& rightName) override;
  // Sends the next messages up to and including the next view: the referee's announcements
  // (to every client) before the view of their cycle, in the order of the log.
  void step(GameOutput& out) override;
  bool finished() const override { return next_ >= messages_.size(); }
  // The cycle of the last view sent.
  int cycle() const override { return cycle_; }
  // Follows the referee's announcements.
  bool playOn() const override { return playOn_; }
  // "LEFT GOALS - GOALS RIGHT" after the messages sent, with the names of the first team line.
  std::string scoreText() const override;
  // The date of the log's result message, empty when it has none.
  std::string resultDate() const override { return resultDate_; }

 private:
  struct Message {
    std::string text;
    bool view = false;
    int time = 0;
    int leftScore = 0;  // the score once the message has been sent
    int rightScore = 0;
  };

  std::vector<Message> messages_;
  std::string leftTeam_;
  std::string rightTeam_;
  std::string resultDate_;
  size_t next_ = 0;
  int cycle_ = 0;
  bool playOn_ = false;
  int leftScore_ = 0;
  int rightScore_ = 0;
};
