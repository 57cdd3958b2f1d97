// Pacing of the game by the coaches' turns: which coach owes which say after a view, so that
// the server holds the next cycle until it has come.
#pragma once

#include <string>
#include <vector>

#include "sim/clang/clang_tree.h"
#include "sim/protocol/sim_options.h"

class TurnPacer {
 public:
  // awaited: the kinds whose turns pace the game, with the cycle of the turn before the first
  // (kinds other than info, advice, define and meta are left out); interval: the advice
  // interval. With no kinds or an interval below 1 nothing is ever due.
  TurnPacer(const std::vector<AwaitedSay>& awaited, int interval);

  // A coach joined the side ('l' or 'r'): its turns start afresh.
  void coachJoined(char side);
  // The coach of side got the view of cycle: every awaited kind whose last turn lies more than
  // the interval before cycle becomes due.
  void viewSent(char side, int cycle);
  // A say of kind came from the coach of side at cycle: its turn for that kind was at cycle.
  void sayArrived(char side, ClangMessageKind kind, int cycle);
  // True while a due say has not come.
  bool waiting() const;
  // Gives up waiting: every due say counts as a turn at cycle without a say. Returns one line
  // per say given up, "no KIND say from coach SIDE at cycle CYCLE".
  std::vector<std::string> giveUp(int cycle);

 private:
  static constexpr int KINDS = 4;  // info, advice, define, meta

  struct Turn {
    bool awaited = false;
    int initial = 0;  // the cycle of the turn before the first
    int last = 0;     // the cycle of the last turn
    bool due = false;
  };

  Turn turns_[2][KINDS];  // left coach, right coach
  int interval_;
};
