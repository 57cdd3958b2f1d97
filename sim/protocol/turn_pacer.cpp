// Pacing by the coaches' turns.
#include "sim/protocol/turn_pacer.h"

namespace {

// Index of a message kind with turns, -1 for the others.
int kindIndex(ClangMessageKind kind) {
  // These indexes must follow the order of KIND_OF_INDEX, which maps them back to kinds for names
  // and messages.
  switch (kind) {
    case ClangMessageKind::Info:
      return 0;
    case ClangMessageKind::Advice:
      return 1;
    case ClangMessageKind::Define:
      return 2;
    case ClangMessageKind::Meta:
      return 3;
    default:
      return -1;
  }
}

// Indexed by kindIndex's result: Info 0, Advice 1, Define 2, Meta 3.
const ClangMessageKind KIND_OF_INDEX[] = {ClangMessageKind::Info, ClangMessageKind::Advice,
                                          ClangMessageKind::Define, ClangMessageKind::Meta};

int sideIndex(char side) {
  return side == 'r' ? 1 : 0;
}

}  // namespace

// Each awaited entry is matched by name against the four kinds, and unknown names are ignored.
// Both sides get the same settings, and a later entry for the same kind overwrites an earlier one.
// With interval below 1 nothing is awaited, though last still takes the given cycle.
TurnPacer::TurnPacer(const std::vector<AwaitedSay>& awaited, int interval) : interval_(interval) {
  for (const AwaitedSay& say : awaited) {
    for (int k = 0; k < KINDS; ++k) {
      if (say.kind != messageKindName(KIND_OF_INDEX[k])) continue;
      for (auto& side : turns_) {
        side[k].awaited = interval >= 1;
        side[k].initial = say.lastCycle;
        side[k].last = say.lastCycle;
      }
    }
  }
}

// Restarts the side's turns from the cycle given in --await-say, so a coach that joins anew begins
// as the first did.
void TurnPacer::coachJoined(char side) {
  for (Turn& turn : turns_[sideIndex(side)]) {
    turn.last = turn.initial;
    turn.due = false;
  }
}

// A turn becomes due when more than interval_ cycles separate the view from the last turn.
// Example: interval 300 and last -1. Cycle 299 gives 300, not due; cycle 300 gives 301, due. due
// then stays set until a say or giveUp clears it.
void TurnPacer::viewSent(char side, int cycle) {
  for (Turn& turn : turns_[sideIndex(side)]) {
    // In 64 bits: cycles at both ends of the int range must not overflow.
    if (turn.awaited && static_cast<long long>(cycle) - turn.last > interval_) turn.due = true;
  }
}

void TurnPacer::sayArrived(char side, ClangMessageKind kind, int cycle) {
  // Any say of a kind with turns counts as a turn at the cycle it arrives, awaited or not. Other
  // kinds are ignored.
  int k = kindIndex(kind);
  if (k < 0) return;
  Turn& turn = turns_[sideIndex(side)][k];
  turn.last = cycle;
  turn.due = false;
}

bool TurnPacer::waiting() const {
  for (const auto& side : turns_) {
    for (const Turn& turn : side) {
      if (turn.due) return true;
    }
  }
  return false;
}

// Returns one line per due turn and counts each turn as taken at cycle, so the next turn is
// measured from there. "lr"[s] gives the side's letter.
std::vector<std::string> TurnPacer::giveUp(int cycle) {
  std::vector<std::string> lines;
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < KINDS; ++k) {
      Turn& turn = turns_[s][k];
      if (!turn.due) continue;
      lines.push_back(std::string("no ") + messageKindName(KIND_OF_INDEX[k]) + " say from coach " +
                      "lr"[s] + " at cycle " + std::to_string(cycle));
      turn.last = cycle;
      turn.due = false;
    }
  }
  return lines;
}
