// Names and small queries of the parsed coach-language tree (see clang_tree.h).
#include "sim/clang/clang_tree.h"

#include <algorithm>

namespace {

const char* const PLAY_MODE_NAMES[] = {
    "",       "bko",    "time_over", "play_on", "ko_our", "ko_opp", "ki_our", "ki_opp", "fk_our",
    "fk_opp", "ck_our", "ck_opp",    "gk_our",  "gk_opp", "gc_our", "gc_opp", "ag_our", "ag_opp"};
// Derived from the table itself: 18 names, so valid indices run from 0 to 17.
constexpr int PLAY_MODE_COUNT = sizeof PLAY_MODE_NAMES / sizeof PLAY_MODE_NAMES[0];

}  // namespace

// Unknown breaks to the shared return, so both Unknown and any value outside the listed kinds give
// "unknown".
const char* messageKindName(ClangMessageKind kind) {
  switch (kind) {
    case ClangMessageKind::Info:
      return "info";
    case ClangMessageKind::Advice:
      return "advice";
    case ClangMessageKind::Define:
      return "define";
    case ClangMessageKind::Meta:
      return "meta";
    case ClangMessageKind::Freeform:
      return "freeform";
    case ClangMessageKind::Unknown:
      break;
  }
  return "unknown";
}

bool ClangPlayerSet::wholeTeam() const {
  // Only the one-element set {0} means the whole team; {0 4} does not.
  return numbers.size() == 1 && numbers[0] == 0;
}

bool ClangPlayerSet::contains(int number) const {
  // Checked before the whole-team test, so contains(0) is false even for {0}, and 12 is never
  // contained.
  if (number < 1 || number > 11) return false;
  return wholeTeam() || std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

const char* clangPlayModeName(int index) {
  // Bounds-checked: -1 or 18 give an empty pointer, 0 gives "" and 3 gives "play_on".
  return index >= 0 && index < PLAY_MODE_COUNT ? PLAY_MODE_NAMES[index] : nullptr;
}

int clangPlayModeIndex(const std::string& name) {
  for (int i = 0; i < PLAY_MODE_COUNT; ++i) {
    // Linear search through the 18 names; the empty string matches index 0, and a name that is not
    // in the table falls through to -1.
    if (name == PLAY_MODE_NAMES[i]) return i;
  }
  return -1;
}
