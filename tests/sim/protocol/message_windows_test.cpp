// Tests of the per-kind message quota: one message of each limited kind per window during
// play_on, window boundaries, kinds apart, play modes other than play_on free.
#include "sim/protocol/message_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call to admit: the kind, the cycle, whether the play mode is play_on, and the answer
// expected.
struct Send {
  ClangMessageKind kind;
  int cycle;
  bool playOn;
  bool admitted;
};

// Sends go in order to the same windows, because each admitted message counts against the later
// ones; a failure names the step's index, kind and cycle.
void expectSends(MessageWindows& windows, const std::vector<Send>& sends) {
  int step = 0;
  for (const Send& s : sends) {
    EXPECT_EQ(windows.admit(s.kind, s.cycle, s.playOn), s.admitted)
        << "step " << step << ": " << messageKindName(s.kind) << " at " << s.cycle;
    ++step;
  }
}

// By the expected answers, windows of 300 start at multiples of 300. Cycle 0 is admitted, and 1
// and 299 fall in the same window [0, 300) and are refused. 300 opens the next window, 599 is
// refused in it, 600 is admitted, and 1500 starts [1500, 1800).
TEST(MessageWindows, OnePerKindAndWindowDuringPlayOn) {
  for (ClangMessageKind kind : {ClangMessageKind::Info, ClangMessageKind::Advice,
                                ClangMessageKind::Define, ClangMessageKind::Meta}) {
    SCOPED_TRACE(messageKindName(kind));
    MessageWindows windows(300);
    expectSends(windows, {{kind, 0, true, true},
                          {kind, 1, true, false},
                          {kind, 299, true, false},
                          {kind, 300, true, true},
                          {kind, 599, true, false},
                          {kind, 600, true, true},
                          {kind, 1500, true, true}});
    // The send at 1500 is the one used in its window; 1800 begins a new window with nothing used.
    EXPECT_EQ(windows.usedInWindow(kind, 1500), 1);
    EXPECT_EQ(windows.usedInWindow(kind, 1800), 0);
  }
}

// The first sends at 316–318 fall in window [300, 600), so Info at 400 and Advice at 599 are
// refused, while 617 lies in [600, 900) and both kinds are admitted again.
TEST(MessageWindows, KindsHaveTheirOwnQuota) {
  MessageWindows windows(300);
  expectSends(windows, {{ClangMessageKind::Info, 316, true, true},
                        {ClangMessageKind::Advice, 316, true, true},
                        {ClangMessageKind::Define, 317, true, true},
                        {ClangMessageKind::Meta, 318, true, true},
                        {ClangMessageKind::Info, 400, true, false},
                        {ClangMessageKind::Advice, 599, true, false},
                        {ClangMessageKind::Advice, 617, true, true},
                        {ClangMessageKind::Info, 617, true, true}});
}

// Sends outside play_on are admitted and not counted, so the play_on send at 20 takes the window
// [0, 300). The one at 30 is still admitted, but 40 is refused.
TEST(MessageWindows, OutsidePlayOnNothingCounts) {
  MessageWindows windows(300);
  expectSends(windows, {{ClangMessageKind::Info, 10, false, true},
                        {ClangMessageKind::Info, 11, false, true},
                        {ClangMessageKind::Info, 12, false, true},
                        {ClangMessageKind::Info, 20, true, true},
                        {ClangMessageKind::Info, 30, false, true},
                        {ClangMessageKind::Info, 40, true, false}});
  // Only the play_on send at 20 is counted.
  EXPECT_EQ(windows.usedInWindow(ClangMessageKind::Info, 40), 1);
}

// Freeform is admitted every time, and the refused Advice sends at 8 and 9 add nothing, so
// Advice's count stays at the one from cycle 7.
TEST(MessageWindows, FreeformAndRefusalsUseNoQuota) {
  MessageWindows windows(100);
  expectSends(windows, {{ClangMessageKind::Freeform, 5, true, true},
                        {ClangMessageKind::Freeform, 6, true, true},
                        {ClangMessageKind::Advice, 7, true, true},
                        {ClangMessageKind::Advice, 8, true, false},
                        {ClangMessageKind::Advice, 9, true, false}});
  EXPECT_EQ(windows.usedInWindow(ClangMessageKind::Advice, 50), 1);
  EXPECT_EQ(windows.usedInWindow(ClangMessageKind::Freeform, 50), 0);
}

// With a window of 1 cycle, each cycle is its own window: a second send at 7 is refused and 8 is
// admitted.
TEST(MessageWindows, WindowSizeAndQuotaSettings) {
  MessageWindows small(1);
  expectSends(small, {{ClangMessageKind::Info, 7, true, true},
                      {ClangMessageKind::Info, 7, true, false},
                      {ClangMessageKind::Info, 8, true, true}});
  MessageWindows zero(0);  // taken as 1
  EXPECT_EQ(zero.windowCycles(), 1);
  // The second argument raises the quota to 2: 50 and 60 fit in [50, 100), 99 would be a third and
  // is refused, and 100 starts a new window.
  MessageWindows two(50, 2);
  expectSends(two, {{ClangMessageKind::Meta, 50, true, true},
                    {ClangMessageKind::Meta, 60, true, true},
                    {ClangMessageKind::Meta, 99, true, false},
                    {ClangMessageKind::Meta, 100, true, true}});
}

}  // namespace
