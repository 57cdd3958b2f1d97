// Formatting of global views.
#include "sim/match/view_text.h"

#include <algorithm>
#include <cmath>

#include "sim/match/number_text.h"

namespace {

constexpr double kNeckLimit = 90;  // degrees either way of the body

// The direction of the ball seen from player, relative to his body, within the neck's reach.
double neckTowards(const Player& player, const Ball& ball) {
  const double relative =
      std::remainder(directionTo(player.x, player.y, ball.x, ball.y) - player.body, 360.0);
  return std::clamp(relative, -kNeckLimit, kNeckLimit);
}

}  // namespace

std::string viewText(int time, const World& world, const std::string& leftName,
                     const std::string& rightName, bool neckToBall) {
  std::string text = "(see_global " + std::to_string(time) + " ((g l) -52.5 0) ((g r) 52.5 0)";
  const Ball& b = world.ball;
  text += " ((b) " + numberText(b.x) + ' ' + numberText(b.y) + ' ' + numberText(b.vx) + ' ' +
          numberText(b.vy) + ')';
  for (int slot = 0; slot < 2 * TEAM_SIZE; ++slot) {
    const Player& p = world.players[slot];
    int number = slot % TEAM_SIZE + 1;
    text += " ((p \"" + (slot < TEAM_SIZE ? leftName : rightName) + "\" " + std::to_string(number) +
            (number == GOALIE_NUMBER ? " goalie) " : ") ") + numberText(p.x) + ' ' +
            numberText(p.y) + ' ' + numberText(p.vx) + ' ' + numberText(p.vy) + ' ' +
            numberText(p.body) + ' ' + (neckToBall ? numberText(neckTowards(p, b)) : "0") + ')';
  }
  return text + ')';
}
