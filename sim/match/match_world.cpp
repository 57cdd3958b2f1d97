// Ball and player physics of the match generator.
#include "sim/match/match_world.h"

#include <cmath>

namespace {
// Converts between degrees and radians in kickBall, movePlayer and directionTo.
constexpr double pi = 3.141592654;
}

void stepBall(Ball& ball) {
  ball.x += ball.vx;
  ball.y += ball.vy;
  ball.vx *= BALL_DECAY;
  ball.vy *= BALL_DECAY;
  // Without this snap the decay would never reach zero; a 3.0 kick straight along x falls below
  // 1e-4 after about 167 cycles.
  if (std::fabs(ball.vx) < 1e-4 && std::fabs(ball.vy) < 1e-4) ball.vx = ball.vy = 0;
}

void kickBall(Ball& ball, double speed, double direction) {
  if (speed > BALL_SPEED_MAX) speed = BALL_SPEED_MAX;
  ball.vx = speed * std::cos(direction * pi / 180);
  ball.vy = speed * std::sin(direction * pi / 180);
}

void movePlayer(Player& player, const Spot& target, double speed) {
  double dx = target.x - player.x;
  double dy = target.y - player.y;
  double d = std::hypot(dx, dy);
  // At the target the player stops with his body unchanged, which also avoids dividing by d near
  // zero.
  if (d < 1e-3) {
    player.vx = player.vy = 0;
    return;
  }
  // The step is capped at the remaining distance, so the player lands on the target: with d 0.4
  // and speed 1.0 he moves 0.4.
  double step = d < speed ? d : speed;
  player.vx = dx / d * step;
  player.vy = dy / d * step;
  player.x += player.vx;
  player.y += player.vy;
  player.body = std::atan2(dy, dx) * 180 / pi;
}

double distanceBetween(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double directionTo(double x1, double y1, double x2, double y2) {
  // Gives 0 for the same point instead of the result of atan2(0, 0).
  if (x1 == x2 && y1 == y2) return 0;
  return std::atan2(y2 - y1, x2 - x1) * 180 / pi;
}
