// How well each advised item predicted the play while it was in force: for a
// position, the share of the cycles of its time to live (counted from when it
// was sent) with its condition holding in which the player stood inside the
// region, beside the region's share of the field; for a set-play spot, the share
// of the later set plays of that kind at which the opponent stood inside; for
// the offside line, the mean distance to the real second-last opponent; for
// marking, the mean distance between marker and marked opponent.
#pragma once

#include <ostream>
#include <vector>

#include "coach_language/cm_condition.h"
#include "geometry/point.h"
#include "state/history.h"
#include "tools/advised_rules.h"

// Whether condition holds in state for a coach whose team plays on ownSide:
// ball owner (a set naming every player: that team is in possession; otherwise
// one of the named players owns the ball), play mode (the state's set-play
// code), player position (the number of named players inside the region lies
// within the bounds), and, or.
bool conditionHolds(const CM_Condition& condition, const CycleState& state, int ownSide);

// Whether point lies inside the quadrangle (its border included); a quadrangle
// of no area holds nothing.
bool insideQuad(const Quad& quad, Point point);

// The quadrangle's area as a share (0 to 1) of the 105 x 68 field.
double fieldShare(const Quad& quad);

// A field position in the frame of a team playing on ownSide: negated for -1.
Point ownFrame(Point field, int ownSide);

// The x (own team's frame) of the opponents' second-most-advanced player in
// state: the second smallest x of the opponents on the field; false when fewer
// than two are on it.
bool secondLastOpponentX(const CycleState& state, int ownSide, double& x);

// The score of one advised item.
struct ItemScore {
  int samples = 0;         // cycles with the condition holding, or set plays
  int inside = 0;          // of those, the ones with the player inside the region
  double distanceSum = 0;  // offside line and marking: the distances summed over samples
  double regionShare = 0;  // pos: the region's share of the field
};

// Scores item against the states of history that follow its sending
// (item.sentStates on) up to its time to live. Set-play spots are field
// coordinates, every other region is in the own team's frame.
ItemScore scoreItem(const AdvisedItem& item, const StateHistory& history, int ownSide);

// One row of the score table: a family's total (player 0) or one player's.
struct ScoreRow {
  RuleFamily family = RuleFamily::OPPONENT_POSITIONS;
  int player = 0;  // 0 for the family's total
  int rules = 0;   // advised items counted
  int samples = 0;
  int inside = 0;
  double share = -1;        // inside / samples; -1 when not applicable or no samples
  double regionShare = -1;  // mean region share, weighted by samples; -1 when not applicable
  double distance = -1;     // mean distance; -1 when not applicable or no samples
};

// The family totals and per-player rows, families in the order of RuleFamily,
// each total followed by its players in ascending order. A family the coach
// never sent has no rows.
std::vector<ScoreRow> scoreRows(const AdvisedRules& rules, const StateHistory& history,
                                int ownSide);

// The plain-text table: the header line
// "family team player rules samples inside share field_share distance", then
// one line per row with blank-separated columns: team "our" or "opp", player
// "all" or the number, "-" for a value that does not apply. Numbers in the
// stream's default formatting.
void printScoreTable(const std::vector<ScoreRow>& rows, std::ostream& out);
