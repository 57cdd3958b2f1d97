// The figures of one match's report, built from the coach's own analyses over
// the replayed history and from the rules its turns sent: occupancy of every
// opponent, the set plays learned, the offside line over the match, the marking
// and positioning assignment, the recognisers' events, possession, the score
// and how well each piece of advice predicted the play. Every position is in
// the own team's frame (own goal on the left, at x = -52.5).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/field_sections.h"
#include "geometry/point.h"
#include "state/history.h"
#include "tools/advice_scores.h"
#include "tools/advised_rules.h"

// Percentages per section, indexed [x][y] in the own team's frame (x from the
// own goal line, y from the touch line at y = -34 of that frame).
using SectionGrid = std::array<std::array<int, NUM_SECTIONS_Y>, NUM_SECTIONS_X>;

// A region the coach advised, with the cycle of the turn that sent it.
struct AdvisedRegion {
  bool present = false;
  int cycle = 0;
  Quad quad{};
};

// One opponent: where he stood while the opponents had the ball and while the
// own team had it (occupancyGrid over the whole match), and the last region the
// opponent-positions rule gave him for each case.
struct OpponentPanel {
  int number = 0;
  SectionGrid opponentsBall{};  // occupancyGrid(newest, number, opponents, match, OWN_BALL)
  SectionGrid ownBall{};        // the same with OTHER_BALL
  AdvisedRegion advisedOpponentsBall;
  AdvisedRegion advisedOwnBall;
};

// One opponent's spot at one set play.
struct SetPlaySpot {
  int number = 0;
  int cycle = 0;
  Point at{};
};

// One kind of set play the coach learned rules for.
struct SetPlayPanel {
  int mode = 0;                             // set-play code, the coach language's play-mode index
  int ruleCycle = 0;                        // cycle of the last rule of that kind
  std::vector<SetPlaySpot> spots;           // every set play of the kind in the match
  std::vector<std::pair<int, Quad>> quads;  // (opponent, quadrangle) of that rule
};

// The own player sent to a region, and the opponents whose region it is.
struct PositioningEntry {
  int ownPlayer = 0;
  Quad quad{};
  std::vector<int> opponents;  // opponents whose region at that turn is this quadrangle
};

// Recognised events of one team.
struct TeamEvents {
  int passes = 0;
  int shots = 0;
  int losses = 0;
  int dribbles = 0;
};

// A run of states with the same side in possession: 1 own team, -1 opponents, 0 nobody known.
struct PossessionRun {
  int side = 0;
  int fromCycle = 0;
  int toCycle = 0;  // the cycle of the run's last state
  int states = 0;
};

struct MatchReport {
  std::string ownTeam;
  std::string opponentTeam;
  int ownSide = 1;
  int adviceInterval = 0;
  int firstCycle = 0;
  int lastCycle = 0;
  int states = 0;
  int ownGoals = 0;
  int opponentGoals = 0;
  int messagesSent = 0;
  int unreadable = 0;  // sent directives the report could not place

  std::vector<OpponentPanel> opponents;             // numbers 1 to 11
  std::vector<SetPlayPanel> setPlays;               // ascending by mode
  std::vector<std::pair<int, double>> offsideLine;  // (cycle, x) of every offside-line rule
  std::vector<std::pair<int, int>> marking;         // (own player, opponent) of the last marking
  int markingCycle = 0;
  std::vector<PositioningEntry> positioning;  // the last positioning rule's directives
  int positioningCycle = 0;
  TeamEvents ownEvents;
  TeamEvents opponentEvents;
  std::vector<PossessionRun> possession;
  std::vector<ScoreRow> scores;
};

// Builds the report of the match now in history, whose coach (the process-wide
// ownSide and teamName, as set for the replay) sent sent at adviceInterval;
// opponentTeam names the other team for the page. The analyses read the
// process-wide history, which must be history.
MatchReport buildMatchReport(const StateHistory& history, const std::vector<SentAdvice>& sent,
                             int adviceInterval, const std::string& opponentTeam);
