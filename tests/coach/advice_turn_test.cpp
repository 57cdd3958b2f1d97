// The advice turn and the offside-line turn as the main loop runs them: their
// timers, the lines always written, the info message sent (kept by a stand-in
// for the server's socket), the verbose trace and the fitting of many rules;
// and the offside-line routine with its lock.
#include "coach/advice_turn.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "coach/analysis/marking.h"
#include "coach/analysis/occupancy.h"
#include "coach/analysis/offside_line.h"
#include "coach/analysis/set_plays.h"
#include "coach/intake/dispatch.h"
#include "coach_language/cm_tok_rule.h"
#include "net/communication.h"
#include "state/play_modes.h"
#include "tests/coach/turn_fixtures.h"

namespace {

using namespace advice_test;

// Every advice turn that runs writes this line followed by its count of learned set-play rules and
// a line end, so "SIZE_LINE + \"0\\n\"" is the whole output of a turn with no set plays.
const std::string SIZE_LINE = "bla: setplaytokens->size(): ";
const std::string HASHES = "#########################";

// Renders a rule through its own print so the tests can compare it with the exact text inside a
// sent say.
std::string text(const CM_TokRule& rule) {
  std::ostringstream out;
  rule.print(out);
  return out.str();
}

// Iterations of the main loop at the given cycles (a repeated cycle is a
// wake-up without a new view) and whether a turn runs, with an interval of 100.
// Both turns start early enough (15 and 0) for the first step of every case.
struct TimerStep {
  int time;
  bool runs;
};
struct TimerCase {
  const char* name;
  std::vector<TimerStep> steps;
};
// Both timers must compare whole int cycles: 32768 is one past the 16-bit range, and 70000 lies
// far beyond it. A turn runs only when more than 100 cycles have passed since its last run, so
// 32868 (exactly 100 after 32768) is skipped and 32869 runs. A step back to an earlier cycle
// (INT_MIN after INT_MAX, 5 after 40000) never runs and leaves the last run as it was, so 40100 is
// still skipped.
const TimerCase TIMER_CASES[] = {
    {"cycle 32768, then wake-ups without a view",
     {{32768, true},
      {32768, false},
      {32768, false},
      {32868, false},
      {32869, true},
      {32869, false}}},
    {"beyond 16 bits", {{70000, true}, {70000, false}, {70101, true}}},
    {"largest cycle, then the smallest",
     {{INT_MAX, true}, {INT_MAX, false}, {INT_MIN, false}, {INT_MAX, false}}},
    {"smallest cycle first", {{INT_MIN, false}, {INT_MIN, false}, {116, true}}},
    {"back from a late cycle", {{40000, true}, {5, false}, {40100, false}, {40101, true}}},
};

class AdviceTurnTest : public TurnTest {
 protected:
  // Runs the advice turn at time t and returns what it wrote to standard output.
  std::string turnAt(int t) {
    // The turn reads the cycle from currentTime, so it is set before each call.
    currentTime = t;
    testing::internal::CaptureStdout();
    runAdviceTurn();
    return testing::internal::GetCapturedStdout();
  }

  // Opponent n stands still at (5n - 30, 7); opponent 1 has the ball. Play
  // modes follow the given (mode, states) periods.
  void play(const std::vector<std::pair<int, int>>& periods) {
    for (const auto& [mode, count] : periods) {
      for (int k = 0; k < count; ++k) {
        PlayerRecords players = spreadPlayers();
        // The fractional offsets make the printed coordinates non-round: opponent 1 stands at 5 -
        // 30 + 0.123456 = -24.876544, which the rule prints as -24.8765.
        for (int n = 1; n <= 11; ++n) placePlayer(players, -1, n, 5 * n - 30 + 0.123456, 7.654321);
        history.append(players, ballAt(players, -1, 1), mode);
      }
    }
  }

  // The rules the analyses will give in the first and second turn, computed
  // ahead (the toggles are put back afterwards).
  void expectedRules(std::string& cops, std::vector<std::string>& setPlays,
                     std::string* readable = nullptr) {
    // An absent rule is kept as the empty text, which the tests check against with
    // ASSERT_FALSE(cops.empty()).
    const auto rule = buildCopsRule(true);
    cops = rule ? text(*rule) : "";
    learnSetPlays();
    for (const auto& r : learnSetPlays()) {
      setPlays.push_back(text(*r));
      if (readable != nullptr) {
        std::ostringstream out;
        r->printPretty(out, "bla: setplay: ");
        *readable += out.str();
      }
    }
    // Building the rules ahead also touches the advice records, so they are put back to their
    // start values (lastAdviceTime 15, lastOffsideLineTime 0) before the turns under test run.
    resetAdviceRecords();
  }

  // next() returns the next say the coach sent, oldest first, and "" once none is left.
  SentMessages server;
};

TEST_F(AdviceTurnTest, RunsWhenMoreThanTheIntervalHasPassed) {
  struct Step {
    int time;
    bool runs;
  };
  // With the start value 15 and interval 100 the first turn needs 116; a second
  // iteration at the same time (no new view) does not run again.
  const Step steps[] = {{0, false},   {115, false}, {116, true},  {116, false},
                        {216, false}, {217, true},  {317, false}, {400, true}};
  // Traced from 15: 116 - 15 = 101 runs, 216 is exactly 100 after 116 and is skipped, 217 runs,
  // 317 is skipped, and 400 runs (183 after 217).
  for (const Step& s : steps) {
    const std::string out = turnAt(s.time);
    EXPECT_EQ(out, s.runs ? SIZE_LINE + "0\n" : "") << "time " << s.time;
  }
  EXPECT_EQ(lastAdviceTime, 400);
  // The history is empty, so no analysis gives a rule and the turn sends nothing, though it still
  // writes its size line.
  EXPECT_EQ(server.next(), "") << "no rules, nothing sent";
}

TEST_F(AdviceTurnTest, TimerKeepsTheWholeCycleNumber) {
  for (const TimerCase& c : TIMER_CASES) {
    resetAdviceRecords();
    for (const TimerStep& s : c.steps) {
      const int before = lastAdviceTime;
      const std::string out = turnAt(s.time);
      EXPECT_EQ(out, s.runs ? SIZE_LINE + "0\n" : "") << c.name << ", time " << s.time;
      // lastAdviceTime moves to the cycle only when the turn ran; otherwise it keeps the value
      // from before the step.
      EXPECT_EQ(lastAdviceTime, s.runs ? s.time : before) << c.name << ", time " << s.time;
    }
  }
}

TEST_F(AdviceTurnTest, SkipsUntilTheServerParametersArrive) {
  // Without server parameters the turn writes nothing and the timer stays at its start value 15,
  // even at cycle 1000.
  serverParams.reset();
  EXPECT_EQ(turnAt(1000), "");
  EXPECT_EQ(lastAdviceTime, 15);
}

// A server_param message with the given value 63 and 1 everywhere else.
std::string serverParamWithInterval(int interval) {
  std::string text = "(server_param";
  // 97 values, all 1 except the 63rd, which carries the advice interval.
  for (int p = 1; p <= 97; ++p) {
    text += ' ';
    text += std::to_string(p == 63 ? interval : 1);
  }
  return text + ")";
}

// Dispatches text as a received datagram; returns what it wrote to standard error.
std::string receive(const std::string& text) {
  testing::internal::CaptureStderr();
  dispatch(text);
  return testing::internal::GetCapturedStderr();
}

TEST_F(AdviceTurnTest, NeitherTurnRunsWhileTheIntervalIsNotPositive) {
  play({{PM_PLAY_ON, 3}});
  const struct {
    const char* name;
    std::string record;
    int interval;
  } cases[] = {
      {"zero", serverParamWithInterval(0), 0},
      {"negative", serverParamWithInterval(-1), -1},
      {"smallest int", serverParamWithInterval(INT_MIN), INT_MIN},
      {"prefix only", "(server_paramX)", 0},
      {"cut before value 63", "(server_param 1 2)", 0},
  };
  for (const auto& c : cases) {
    resetAdviceRecords();
    const std::string warning = "Warning, advice interval " + std::to_string(c.interval) +
                                " is not positive; no advice until the server sends a positive "
                                "one.\n";
    EXPECT_EQ(receive(c.record), warning) << c.name;
    EXPECT_EQ(receive(c.record), warning) << c.name << ": once for every such record";
    // Neither timer may move from its start value (15 and 0) at any of these cycles, including a
    // repeated 5000 and INT_MAX.
    for (int t : {116, 117, 5000, 5000, INT_MAX}) {
      currentTime = t;
      testing::internal::CaptureStdout();
      runAdviceTurn();
      runOffsideLineTurn();
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name << ", time " << t;
      EXPECT_EQ(lastAdviceTime, 15) << c.name << ", time " << t;
      EXPECT_EQ(lastOffsideLineTime, 0) << c.name << ", time " << t;
    }
    EXPECT_EQ(server.next(), "") << c.name;

    // A positive interval resumes both turns.
    EXPECT_EQ(receive(serverParamWithInterval(100)), "") << c.name;
    EXPECT_EQ(turnAt(5000), SIZE_LINE + "0\n") << c.name;
    runOffsideLineTurn();
    EXPECT_EQ(lastOffsideLineTime, 5000) << c.name;
    bool advice = false;
    // Drains every queued say; at least one must be offside-line advice rather than info.
    for (std::string say = server.next(); !say.empty(); say = server.next()) {
      advice = advice || say.rfind("(say (advice ", 0) == 0;
    }
    EXPECT_TRUE(advice) << c.name;
  }
}

TEST_F(AdviceTurnTest, FirstTurnSendsOpponentPositionsSecondTheSetPlays) {
  // 120 states: corner kicks for the right team at the 11th and 111th state and a kick-in at the
  // 61st. Only the corner kick gives a rule, as the assertion below expects.
  play({{PM_PLAY_ON, 10},
        {PM_CORNER_KICK_R, 1},
        {PM_PLAY_ON, 49},
        {PM_KICK_IN_R, 1},
        {PM_PLAY_ON, 49},
        {PM_CORNER_KICK_R, 1},
        {PM_PLAY_ON, 10}});
  std::string cops, readable;
  std::vector<std::string> setPlays;
  expectedRules(cops, setPlays, &readable);
  ASSERT_FALSE(cops.empty());
  ASSERT_EQ(setPlays.size(), 1u) << "the corner kick";
  EXPECT_EQ(
      setPlays[0].rfind("(1800 (playm ck_opp) (do opp {1} (pos (quad (pt -24.8765 7.65432) ", 0),
      0u)
      << setPlays[0];

  // The first turn at 116 writes count 0 and sends only the opponent-positions rule as info.
  EXPECT_EQ(turnAt(116), SIZE_LINE + "0\n");
  EXPECT_EQ(server.next(), "(say (info " + cops + "))");

  // The second turn: no opponent-positions rule, the learned rule written in
  // readable form under "bla: setplay: " and sent.
  EXPECT_EQ(turnAt(217), SIZE_LINE + "1\n" + readable);
  EXPECT_EQ(server.next(), "(say (info " + setPlays[0] + "))");
}

TEST_F(AdviceTurnTest, VerboseWritesTheMessageBetweenRowsOfHashes) {
  play({{PM_PLAY_ON, 3}});
  std::string cops;
  std::vector<std::string> setPlays;
  expectedRules(cops, setPlays);
  verbose = true;
  const std::string out = turnAt(116);
  const std::string sent = server.next();
  ASSERT_EQ(sent, "(say (info " + cops + "))");
  // The message is written with no line end between ")" and the closing hashes, and "CMMessage
  // sent." ends the output without one.
  const std::string tail = SIZE_LINE + "0\n" + HASHES + "\n(info " + cops + ")" + HASHES +
                           "\nSending: " + sent + "\nCMMessage sent.";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_EQ(out.rfind("COPS: for 100 cycles, if\n", 0), 0u) << "the rule's trace comes first";
}

TEST_F(AdviceTurnTest, RulesThatDoNotFitAreLeftOutOfTheInfoMessage) {
  // Nine kinds of set play, each seen twice with every opponent on the same
  // spot: nine rules of eleven directives, far more than one message holds.
  const int modes[] = {PM_BEFORE_KICK_OFF, PM_KICK_OFF_L,  PM_KICK_OFF_R,
                       PM_KICK_IN_L,       PM_KICK_IN_R,   PM_CORNER_KICK_L,
                       PM_CORNER_KICK_R,   PM_GOAL_KICK_L, PM_GOAL_KICK_R};
  std::vector<std::pair<int, int>> periods;
  for (int round = 0; round < 2; ++round) {
    for (int m : modes) {
      periods.push_back({m, 1});
      periods.push_back({PM_PLAY_ON, 40});
    }
  }
  play(periods);
  std::string cops;
  std::vector<std::string> learned;
  expectedRules(cops, learned);
  ASSERT_EQ(learned.size(), 9u);

  turnAt(116);
  // Discards the first turn's opponent-positions message so that the next say is the set-play one.
  server.next();
  testing::internal::CaptureStderr();
  const std::string out = turnAt(217);
  const std::string warnings = testing::internal::GetCapturedStderr();
  const std::string sent = server.next();

  ASSERT_FALSE(sent.empty());
  // 5119 characters is the most one sent say may hold.
  EXPECT_LE(sent.size(), 5119u);
  std::vector<std::string> kept, leftOut;
  for (const std::string& r : learned)
    (sent.find(r) != std::string::npos ? kept : leftOut).push_back(r);
  std::string rebuilt = "(say (info";
  for (const std::string& r : kept) rebuilt.append(" ").append(r);
  EXPECT_EQ(sent, rebuilt + "))") << "kept rules in their order";
  ASSERT_FALSE(leftOut.empty());
  // Every rule left out would have pushed the message past the limit once a space and its text
  // were added, so rules are dropped only when they cannot fit.
  for (const std::string& r : leftOut)
    EXPECT_GT(sent.size() + 1 + r.size(), 5119u) << "would have fit: " << r;
  EXPECT_EQ(warnings, "Warning, left out " + std::to_string(leftOut.size()) +
                          " rules that did not fit into one message.\n");
  // The size line still counts all nine learned rules, not just those sent.
  EXPECT_EQ(out.rfind(SIZE_LINE + "9\n", 0), 0u);
  std::size_t shown = 0;
  for (std::size_t at = 0;
       (at = out.find("bla: setplay: for 1800 cycles, if\n", at)) != std::string::npos; ++at)
    ++shown;
  EXPECT_EQ(shown, 9u) << "every learned rule is still shown";
}

class OffsideLineTurnTest : public TurnTest {
 protected:
  // The offside-line turn needs at least two states in the history before it sends anything.
  void twoStates() {
    for (int k = 0; k < 2; ++k) {
      PlayerRecords players = spreadPlayers();
      history.append(players, ballAt(players, -1, 1));
    }
  }
  SentMessages server;
};

TEST_F(OffsideLineTurnTest, RunsOnItsOwnTimer) {
  PlayerRecords players = spreadPlayers();
  history.append(players, ballAt(players, -1, 1));
  currentTime = 100;
  runOffsideLineTurn();
  // The turn starts at 0 with interval 100, so cycle 100 is not more than the interval and nothing
  // runs.
  EXPECT_EQ(server.next(), "") << "100 is not more than the interval";
  currentTime = 101;
  runOffsideLineTurn();
  EXPECT_EQ(server.next(), "") << "one state only";
  // With a single state the turn does not record its run, so it tries again on the next iteration.
  EXPECT_EQ(lastOffsideLineTime, 0) << "tried again next time";

  history.append(players, ballAt(players, -1, 1));
  currentTime = 102;
  runOffsideLineTurn();
  // The rule lasts as many cycles as the interval: 100 here, and 50 in the end-to-end run with
  // interval 50.
  EXPECT_EQ(server.next().rfind("(say (advice (100 (bowner opp {0}) (do our {0} (oline ", 0), 0u);
  EXPECT_EQ(lastOffsideLineTime, 102);
  currentTime = 202;
  runOffsideLineTurn();
  EXPECT_EQ(server.next(), "") << "not yet again";
  currentTime = 203;
  runOffsideLineTurn();
  EXPECT_NE(server.next(), "");
}

TEST_F(OffsideLineTurnTest, TimerKeepsTheWholeCycleNumber) {
  twoStates();
  for (const TimerCase& c : TIMER_CASES) {
    resetAdviceRecords();
    for (const TimerStep& s : c.steps) {
      const int before = lastOffsideLineTime;
      currentTime = s.time;
      runOffsideLineTurn();
      EXPECT_EQ(lastOffsideLineTime, s.runs ? s.time : before) << c.name << ", time " << s.time;
      if (s.runs) {
        EXPECT_NE(server.next(), "") << c.name << ", time " << s.time;
      }
    }
    // Exactly one say is queued for each step that ran.
    EXPECT_EQ(server.next(), "") << c.name << ": one say per turn that ran";
  }
}

TEST_F(OffsideLineTurnTest, SkipsUntilTheServerParametersArrive) {
  twoStates();
  serverParams.reset();
  currentTime = 5000;
  runOffsideLineTurn();
  EXPECT_EQ(server.next(), "");
  EXPECT_EQ(lastOffsideLineTime, 0);
}

class OlineRoutineTest : public TurnTest {
 protected:
  SentMessages server;
};

TEST_F(OlineRoutineTest, SendsLineMarkingAndPositioningAsOneAdvice) {
  addOffsideLineExample();
  currentTime = 1234;
  // Starts from 7 so the test can show that the routine overwrites lastRun with currentTime.
  int lastRun = 7;
  // The expected rules, built before (the analysis reads the history only).
  const std::string line = text(*buildOffsideLineRule());
  // The two marking rules go into the same advice as the line rule, in this order.
  const auto marking = buildPositioningRules(0, true);
  ASSERT_NE(marking, nullptr);
  ASSERT_EQ(marking->size(), 2u);
  const std::string expected =
      "(say (advice " + line + " " + text(*(*marking)[0]) + " " + text(*(*marking)[1]) + "))";

  testing::internal::CaptureStdout();
  markOlinePositioning(lastRun);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "quiet without verbose";
  EXPECT_EQ(server.next(), expected);
  EXPECT_EQ(lastRun, 1234);
  // The routine takes the lock and releases it before returning.
  EXPECT_FALSE(olineLock);
}

TEST_F(OlineRoutineTest, VerboseTrace) {
  addOffsideLineExample();
  const auto marking = buildPositioningRules(0, true);
  ASSERT_NE(marking, nullptr);
  const std::string rules = text(*(*marking)[0]) + text(*(*marking)[1]);
  verbose = true;
  int lastRun = 0;
  testing::internal::CaptureStdout();
  markOlinePositioning(lastRun);
  const std::string trace = testing::internal::GetCapturedStdout();
  const std::string sent = server.next();
  // "CMMessage sent." is followed directly by the unlock line, with no line end between them.
  EXPECT_EQ(trace, "Starting to do markOlinePositioning\n" + rules + "Sending: " + sent +
                       "\nCMMessage sent.Unlocking markOlinePos()\n");
}

TEST_F(OlineRoutineTest, ReturnsAtOnceWithOneStateOrWhileLocked) {
  verbose = true;
  currentTime = 500;
  PlayerRecords players = spreadPlayers();
  history.append(players, freeBall());
  int lastRun = 3;
  testing::internal::CaptureStdout();
  markOlinePositioning(lastRun);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "one state";
  EXPECT_EQ(lastRun, 3) << "one state";
  EXPECT_EQ(server.next(), "") << "one state";

  history.append(players, freeBall());
  olineLock = true;
  testing::internal::CaptureStdout();
  markOlinePositioning(lastRun);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "locked";
  EXPECT_EQ(lastRun, 3) << "locked";
  EXPECT_EQ(server.next(), "") << "locked";
  // A routine that finds the lock already set returns without writing, sending or clearing that
  // lock.
  EXPECT_TRUE(olineLock) << "locked";
}

TEST_F(OlineRoutineTest, FailedSendStillRecordsTheRun) {
  addOffsideLineExample();
  currentTime = 300;
  server.refuse = true;
  int lastRun = 0;
  testing::internal::CaptureStderr();
  markOlinePositioning(lastRun);
  // A refused send writes this text without a line end, yet lastRun still becomes 300, so the
  // routine does not retry at once.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "CMMessage NOT sent.");
  EXPECT_EQ(lastRun, 300);
}

}  // namespace
