// The match the loopback benchmark replays: a game log the simulator wrote, ended with the
// announcement the trainer stops at, and the ball positions of its views to check what a
// trainer took in against.
#pragma once

#include <string>
#include <vector>

// What the replayed log sends.
struct ReplayLog {
  std::vector<std::string> ballX;  // the ball's x of every view in order, as the coach prints it
  int announcements = 0;           // referee announcements (playmode lines)
};

// Copies the game log at source to target, its closing "time_up" and "time_over" announcements
// replaced by one "time_extended" before the result message, so that a trainer stops once it has
// heard the last view (the trainer ends at "time_extended"). False with a reason in error when
// source cannot be read, target cannot be written or the log has no views.
bool writeReplayLog(const std::string& source, const std::string& target, ReplayLog& log,
                    std::string& error);

// How the views a trainer took in compare with those sent.
struct ViewCount {
  int received = 0;    // views in the trainer's history
  int inOrder = 0;     // of those, views found in the order sent
  int outOfOrder = 0;  // views not found after the one taken in before them
  int missing = 0;     // views sent and not in the history (in order)
};

// Matches received (the ball's x of each view a trainer took in, in its order) against sent:
// each view received is paired with the next view sent of the same ball x. Loopback does not
// reorder, so when views are only lost every view received is paired and missing counts the
// lost ones.
ViewCount compareViews(const std::vector<std::string>& sent,
                       const std::vector<std::string>& received);

// The ball x values of a trainer's statistics ("x,X1,X2,..." on a line of its own in text);
// false when text has no such line.
bool readBallTrace(const std::string& text, std::vector<std::string>& ballX);
