// Flow of a generated match: the referee, set plays, the clock and the truth file. The play
// itself (movement and kicks) is in match_play.cpp.
#include "sim/match/match_game.h"

#include <algorithm>
#include <cmath>

#include "sim/match/number_text.h"
#include "sim/match/view_text.h"

namespace {

// A set play lasts at least SET_PLAY_CYCLES, its last STAND_CYCLES with every player standing
// at his spot. The length keeps the restarts that a coach samples (at most one state in 40)
// on states in which the players stand where they mean to.
constexpr int SET_PLAY_CYCLES = 41;
constexpr int STAND_CYCLES = 5;
constexpr int SET_PLAY_LIMIT = 300;    // a set play is taken after this many cycles at most
constexpr int GOAL_PAUSE_CYCLES = 50;  // from a goal to the other side's kick-off
constexpr int FIRST_KICK_OFF_WAIT = 50;
constexpr double SPOT_NOISE = 0.8;  // radius of the noise around a set-play spot

// Side 0 fills slots 0 to TEAM_SIZE-1 and side 1 the rest; numbers start at 1, so slotOf(1, 1) is
// TEAM_SIZE.
int slotOf(int side, int number) {
  return side * TEAM_SIZE + number - 1;
}

}  // namespace

// The seed is spread by a fixed multiplier; the +1 makes seed 0 start the generator at 1.
MatchGame::MatchGame(const SimOptions& options)
    : options_(options), random_(static_cast<uint64_t>(options.seed) * 2654435761ULL + 1) {}

void MatchGame::begin(const std::string& leftName, const std::string& rightName) {
  names_[0] = leftName;
  names_[1] = rightName;
  // The two calls differ only by side, so one seed fixes the habits of both teams.
  habits_[0] = makeTeamHabits(options_.seed, 0);
  habits_[1] = makeTeamHabits(options_.seed, 1);
  endTime_ = options_.cycles;
  // The habit header is written only when a truth file is named and opens; later writes check
  // isOpen.
  if (!options_.truthFile.empty() && truth_.open(options_.truthFile)) writeTruth();
  // The players take the field at their before-kick-off spots.
  for (int slot = 0; slot < 2 * TEAM_SIZE; ++slot) {
    const Spot& spot = habits_[slot / TEAM_SIZE].setPlay[BEFORE_KICK_OFF][slot % TEAM_SIZE];
    world_.players[slot].x = spot.x;
    world_.players[slot].y = spot.y;
    // Players are placed exactly, with no noise; left players get body 0 and right players 180.
    world_.players[slot].body = slot < TEAM_SIZE ? 0 : 180;
  }
  beginBeforeKickOff();
}

std::string MatchGame::scoreText() const {
  return names_[0] + ' ' + std::to_string(score_[0]) + " - " + std::to_string(score_[1]) + ' ' +
         names_[1];
}

void MatchGame::announce(const std::string& text) {
  // Queued, not sent: step flushes the queue after the phase step and the clock, and each line
  // carries the time at which it was made.
  hears_.push_back("(hear " + std::to_string(time_) + " referee " + text + ")");
}

void MatchGame::enterPhase(Phase phase) {
  phase_ = phase;
  phaseCycles_ = 0;
  standCycles_ = 0;
}

void MatchGame::walkToTargets(double speed) {
  bool inPlace = true;
  for (int slot = 0; slot < 2 * TEAM_SIZE; ++slot) {
    movePlayer(world_.players[slot], targets_[slot], speed);
    if (distanceBetween(world_.players[slot].x, world_.players[slot].y, targets_[slot].x,
                        targets_[slot].y) > 1e-3) {
      inPlace = false;
    }
  }
  // Counts consecutive cycles in which every player is within 1e-3 of his target; a single player
  // still moving resets the count to 0.
  standCycles_ = inPlace ? standCycles_ + 1 : 0;
}

void MatchGame::step(GameOutput& out) {
  // Nothing is sent while waiting or after the end. The clock does not run before kick-off, so
  // each start out of that phase begins at an unchanged time.
  if (phase_ == Phase::Waiting || phase_ == Phase::Over) return;
  if (phase_ != Phase::BeforeKickOff) ++time_;
  for (Player& player : world_.players) {
    if (player.cooldown > 0) --player.cooldown;
  }
  switch (phase_) {
    case Phase::BeforeKickOff:
      stepBeforeKickOff(out);
      break;
    case Phase::SetPlay:
      stepSetPlay();
      break;
    case Phase::PlayOn:
      stepPlayOn();
      break;
    case Phase::GoalPause:
      stepGoalPause();
      break;
    default:
      break;
  }
  // The clock is checked after the phase step, so its announcements (half_time, time_over) go out
  // in this cycle's hears; no view is sent once the game is over.
  checkClock();
  for (const std::string& hear : hears_) out.sendHear(hear);
  hears_.clear();
  if (phase_ != Phase::Over)
    out.sendView(viewText(time_, world_, names_[0], names_[1], options_.neckToBall));
}

void MatchGame::beginBeforeKickOff() {
  enterPhase(Phase::BeforeKickOff);
  taker_ = -1;
  world_.ball = Ball{};
  announce("before_kick_off");
  chooseTargets(BEFORE_KICK_OFF);
}

void MatchGame::stepBeforeKickOff(GameOutput& out) {
  ++phaseCycles_;
  walkToTargets(PLAYER_RUN_SPEED);
  // Shared gate: all players standing for 5 cycles and at least 41 cycles of the phase. The first
  // kick-off then waits for 50 cycles or a start request. A later one waits for a request, for
  // pauseCycles when no trainer is connected, or with a trainer for 20 times the larger of
  // pauseCycles and 50 (pauseCycles 30 gives 1000).
  if (standCycles_ < STAND_CYCLES || phaseCycles_ < SET_PLAY_CYCLES) return;
  bool go = false;
  if (!secondStart_) {
    go = phaseCycles_ >= FIRST_KICK_OFF_WAIT || startRequested_;
  } else if (startRequested_) {
    go = true;
  } else if (!out.trainerConnected()) {
    go = phaseCycles_ >= options_.pauseCycles;
  } else {
    // A trainer that never restarts the game does not hold it forever.
    go = phaseCycles_ >= 20 * std::max(options_.pauseCycles, 50);
  }
  if (!go) return;
  startRequested_ = false;
  secondStart_ = false;
  // Every kick-off that starts from this phase goes to the left side.
  kickOffSide_ = 0;
  beginSetPlay(KICK_OFF_L, {0, 0}, slotOf(0, KICK_OFF_TAKER));
}

void MatchGame::chooseTargets(int mode) {
  for (int slot = 0; slot < 2 * TEAM_SIZE; ++slot) {
    Spot spot = habits_[slot / TEAM_SIZE].setPlay[mode][slot % TEAM_SIZE];
    // The angle is drawn in degrees and converted to radians below; the radius is at most
    // SPOT_NOISE, so each target lies within 0.8 of the team's spot for that mode.
    double angle = random_.uniform(0, 360);
    double radius = random_.uniform(0, SPOT_NOISE);
    targets_[slot] = {spot.x + radius * std::cos(angle * 3.141592654 / 180),
                      spot.y + radius * std::sin(angle * 3.141592654 / 180)};
  }
}

// With newTargets false the targets already chosen are kept, as after a goal.
void MatchGame::beginSetPlay(int mode, Spot ball, int taker, bool newTargets) {
  enterPhase(Phase::SetPlay);
  setPlayMode_ = mode;
  taker_ = taker;
  world_.ball = Ball{ball.x, ball.y, 0, 0};
  announce(setPlayModeName(mode));
  int takingSide = takingSideOf(mode);
  double attack = takingSide == 0 ? 1.0 : -1.0;
  if (newTargets) chooseTargets(mode);
  // The taker's target replaces his noisy one. At a kick-off it is his team's kick-off taker spot,
  // and at a free kick the place he stands. Otherwise it is half a metre behind the ball toward
  // his own goal: the left team's corner at (52.5, 34) gives (52.0, 34).
  if (mode == KICK_OFF_L || mode == KICK_OFF_R) {
    targets_[taker] = habits_[takingSide].setPlay[mode][KICK_OFF_TAKER - 1];
  } else if (mode == FREE_KICK_L || mode == FREE_KICK_R) {
    targets_[taker] = {world_.players[taker].x, world_.players[taker].y};
  } else {
    targets_[taker] = {ball.x - 0.5 * attack, ball.y};
  }
  if (truth_.isOpen()) {
    // Truth line "restart time mode number x y", where number is the taker's shirt number within
    // his team.
    truth_.writeLine("restart " + std::to_string(time_) + ' ' + setPlayModeName(mode) + ' ' +
                     std::to_string(taker % TEAM_SIZE + 1) + ' ' + numberText(ball.x) + ' ' +
                     numberText(ball.y));
  }
}

void MatchGame::stepSetPlay() {
  ++phaseCycles_;
  walkToTargets(PLAYER_RUN_SPEED);
  // The kick is taken once the players have stood 5 cycles after at least 41 cycles, or at cycle
  // 300 whatever their state.
  bool ready = standCycles_ >= STAND_CYCLES && phaseCycles_ >= SET_PLAY_CYCLES;
  if (!ready && phaseCycles_ < SET_PLAY_LIMIT) return;
  phase_ = Phase::PlayOn;
  announce("play_on");
  // taker_ is cleared before passBy; the second argument is true only for free kicks and goal
  // kicks.
  int taker = taker_;
  taker_ = -1;
  passBy(taker, setPlayMode_ == FREE_KICK_L || setPlayMode_ == FREE_KICK_R ||
                    setPlayMode_ == GOAL_KICK_L || setPlayMode_ == GOAL_KICK_R);
}

void MatchGame::stepGoalPause() {
  ++phaseCycles_;
  // The ball stays where it went out for the first cycle of the pause, then becomes a default
  // Ball.
  if (phaseCycles_ == 2) world_.ball = Ball{};
  // The players walk to their kick-off spots already; those who stand there keep standing
  // through the kick-off.
  int mode = KICK_OFF_L + kickOffSide_;
  walkToTargets(PLAYER_JOG_SPEED);
  if (phaseCycles_ >= GOAL_PAUSE_CYCLES) {
    // The pause before it keeps every earlier restart far enough away, so the kick-off may be
    // short.
    int standing = standCycles_;
    beginSetPlay(mode, {0, 0}, slotOf(kickOffSide_, KICK_OFF_TAKER), false);
    standCycles_ = standing;
    phaseCycles_ = SET_PLAY_CYCLES;
  }
}

void MatchGame::stepPlayOn() {
  stepBall(world_.ball);
  if (checkBallOut()) return;
  moveInPlay();
  resolveKicks();
}

bool MatchGame::checkBallOut() {
  const Ball& b = world_.ball;
  // A kick-in goes to the side that is not in possession.
  int other = 1 - possession_;
  // The goal line is tested before the touch line, so a ball beyond both counts as over the goal
  // line.
  if (std::fabs(b.x) > field::halfLength) {
    int defender = b.x > 0 ? 1 : 0;  // the team whose goal line the ball crossed
    int attacker = 1 - defender;
    double ySign = b.y >= 0 ? 1.0 : -1.0;
    double xSign = b.x > 0 ? 1.0 : -1.0;
    // Between the posts: a ball at (53, 2) makes side 1 the defender, so side 0 scores and side 1
    // takes the next kick-off.
    if (std::fabs(b.y) < field::goalHalfWidth) {
      ++score_[attacker];
      announce(std::string("goal_") + (attacker == 0 ? 'l' : 'r') + '_' +
               std::to_string(score_[attacker]));
      if (truth_.isOpen()) {
        truth_.writeLine("goal " + std::to_string(time_) + ' ' + (attacker == 0 ? 'l' : 'r') + ' ' +
                         std::to_string(score_[attacker]));
      }
      enterPhase(Phase::GoalPause);
      kickOffSide_ = defender;
      chooseTargets(KICK_OFF_L + defender);
      targets_[slotOf(defender, KICK_OFF_TAKER)] =
          habits_[defender].setPlay[KICK_OFF_L + defender][KICK_OFF_TAKER - 1];
      world_.ball.vx = world_.ball.vy = 0;
    } else if (possession_ == defender) {
      beginSetPlay(CORNER_KICK_L + attacker, {xSign * field::halfLength, ySign * field::halfWidth},
                   nearestFieldPlayer(attacker, {xSign * 50, ySign * 30}));
    } else {
      Spot spot = {xSign * (field::halfLength - field::goalAreaLength),
                   ySign * field::goalAreaHalfWidth};
      beginSetPlay(GOAL_KICK_L + defender, spot, slotOf(defender, GOALIE_NUMBER));
    }
    return true;
  }
  if (std::fabs(b.y) > field::halfWidth) {
    // x is kept 1 m inside each goal line and y is put on the touch line: a ball at (52, -35)
    // gives (51.5, -34).
    Spot spot = {std::clamp(b.x, -51.5, 51.5), b.y > 0 ? field::halfWidth : -field::halfWidth};
    beginSetPlay(KICK_IN_L + other, spot, nearestFieldPlayer(other, spot));
    return true;
  }
  return false;
}

void MatchGame::checkClock() {
  if (phase_ == Phase::Over) return;
  // Half time happens at most once, only with halfTime above 0 and before the end time, and it
  // leads to a new before-kick-off phase.
  if (!halfDone_ && options_.halfTime > 0 && time_ >= options_.halfTime && time_ < endTime_) {
    halfDone_ = true;
    announce("half_time");
    secondStart_ = true;
    beginBeforeKickOff();
    return;
  }
  if (time_ < endTime_) return;
  // Extra time is given at most once and only on a draw; it moves the end later by extraCycles.
  if (options_.extraTime && !extended_ && score_[0] == score_[1]) {
    extended_ = true;
    endTime_ += options_.extraCycles;
    announce("time_extended");
    secondStart_ = true;
    beginBeforeKickOff();
    return;
  }
  announce("time_up");
  announce("time_over");
  phase_ = Phase::Over;
  if (truth_.isOpen()) {
    truth_.writeLine("score " + std::to_string(score_[0]) + ' ' + std::to_string(score_[1]));
  }
}

void MatchGame::writeTruth() {
  // Truth layout: a header line, then for each side a team line, home own and opp lines for each
  // number, and one setplay line for each mode and number.
  truth_.writeLine("# habits of the generated teams, field frame; seed " +
                   std::to_string(options_.seed));
  for (int side = 0; side < 2; ++side) {
    const char sideName = side == 0 ? 'l' : 'r';
    truth_.writeLine(std::string("team ") + sideName + ' ' + names_[side]);
    for (int n = 0; n < TEAM_SIZE; ++n) {
      const Spot& own = habits_[side].homeOwn[n];
      const Spot& opp = habits_[side].homeOpp[n];
      truth_.writeLine(std::string("home ") + sideName + " own " + std::to_string(n + 1) + ' ' +
                       numberText(own.x) + ' ' + numberText(own.y));
      truth_.writeLine(std::string("home ") + sideName + " opp " + std::to_string(n + 1) + ' ' +
                       numberText(opp.x) + ' ' + numberText(opp.y));
    }
    for (int mode = 0; mode < SET_PLAY_MODE_COUNT; ++mode) {
      for (int n = 0; n < TEAM_SIZE; ++n) {
        const Spot& spot = habits_[side].setPlay[mode][n];
        truth_.writeLine(std::string("setplay ") + sideName + ' ' + setPlayModeName(mode) + ' ' +
                         std::to_string(n + 1) + ' ' + numberText(spot.x) + ' ' +
                         numberText(spot.y));
      }
    }
  }
}
