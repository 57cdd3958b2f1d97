// The messages a generated match of the simulator's match generator sends a coach, recorded in
// order, for the benchmarks that feed them to the coach's intake.
#pragma once

#include <string>
#include <vector>

#include "sim/match/match_game.h"
#include "sim/protocol/game_source.h"
#include "sim/protocol/sim_options.h"

// One message the game sends the coach.
struct GameMessage {
  bool view;  // a global view, else a referee message
  std::string text;
};

// Keeps what a generated game sends, in order.
class GameRecorder : public GameOutput {
 public:
  void sendView(const std::string& text) override { messages.push_back({true, text}); }
  void sendHear(const std::string& text) override { messages.push_back({false, text}); }
  // Nobody restarts the game after half time: it goes on by itself.
  bool trainerConnected() const override { return false; }

  std::vector<GameMessage> messages;
};

// The messages of a match of the generator with options (ownTeam on the left) up to its
// views-th view.
inline std::vector<GameMessage> generatedMatch(SimOptions options, int views,
                                               const std::string& ownTeam,
                                               const std::string& otherTeam) {
  options.match = true;
  options.cycles = views;
  MatchGame game(options);
  game.begin(ownTeam, otherTeam);
  GameRecorder out;
  int sent = 0;
  while (!game.finished() && sent < views) {
    const std::size_t before = out.messages.size();
    game.step(out);
    for (std::size_t i = before; i < out.messages.size(); ++i) sent += out.messages[i].view;
  }
  return out.messages;
}
