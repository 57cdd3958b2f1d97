// The match generator without sockets: determinism, the views' form, ball and player physics,
// the referee's sequence (kick-offs, goals, half time, the end, extra time) and the players'
// spots at set plays.
#include "sim/match/match_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sim/match/match_truth.h"
#include "tests/sim/match/view_reader.h"
#include "tests/sim/protocol/fake_game_output.h"
#include "tests/support/process.h"

namespace {

// Referee texts and their cycles are pushed together, so referee[i] was heard at refereeTimes[i];
// steps counts calls to step, including any made while the game is paused.
struct Played {
  std::vector<SentMessage> sent;
  std::vector<std::string> referee;  // referee texts in order
  std::vector<int> refereeTimes;
  int steps = 0;
};

// Plays a whole match; with a trainer, answers half time and extended time with a start
// after startDelay cycles.
Played play(const SimOptions& options, bool trainer = false, int startDelay = 5) {
  MatchGame game(options);
  FakeGameOutput out;
  out.trainer = trainer;
  game.begin("Lefts", "Rights");
  Played played;
  // startIn is -1 while no start is pending. With startDelay 5 it is set to 5 in the step that
  // hears the pause, then counts down 4, 3, 2, 1, 0 over the next steps, so trainerStart runs five
  // steps later and startIn drops back to -1.
  int startIn = -1;
  // The step cap ends the loop even if finished never turns true.
  while (!game.finished() && played.steps < 100000) {
    // Only the messages added by this step are scanned, because out.sent keeps growing across
    // steps.
    size_t before = out.sent.size();
    game.step(out);
    ++played.steps;
    for (size_t i = before; i < out.sent.size(); ++i) {
      int time = 0;
      std::string text = refereeText(out.sent[i].text, time);
      // refereeText returns empty for anything that is not a referee hear, so views and other
      // messages add nothing to the referee lists.
      if (out.sent[i].view || text.empty()) continue;
      played.referee.push_back(text);
      played.refereeTimes.push_back(time);
      if (trainer && (text == "half_time" || text == "time_extended")) startIn = startDelay;
    }
    if (startIn >= 0 && startIn-- == 0) game.trainerStart();
  }
  played.sent = std::move(out.sent);
  return played;
}

SimOptions matchOptions(unsigned seed, int cycles, int halfTime) {
  SimOptions options;
  options.match = true;
  options.seed = seed;
  options.cycles = cycles;
  options.halfTime = halfTime;
  return options;
}

// Counts exact matches only, not prefixes.
int countOf(const std::vector<std::string>& texts, const std::string& text) {
  int count = 0;
  for (const auto& t : texts) count += t == text;
  return count;
}

// The same seed must reproduce every message text in order. For the other seed, a different
// message count is already enough to count as different.
TEST(MatchGameTest, SameSeedSameMatchOtherSeedAnother) {
  Played a = play(matchOptions(3, 800, 400));
  Played b = play(matchOptions(3, 800, 400));
  Played c = play(matchOptions(4, 800, 400));
  ASSERT_EQ(a.sent.size(), b.sent.size());
  for (size_t i = 0; i < a.sent.size(); ++i) ASSERT_EQ(a.sent[i].text, b.sent[i].text) << i;
  bool differ = a.sent.size() != c.sent.size();
  for (size_t i = 0; !differ && i < a.sent.size(); ++i) differ = a.sent[i].text != c.sent[i].text;
  EXPECT_TRUE(differ);
}

// Every view must list 22 players: slots 0 to 10 are Lefts and 11 to 21 are Rights, numbered 1 to
// 11 with number 1 the goalie. For example, slot 12 is Rights number 2.
TEST(MatchGameTest, ViewsListBallAndPlayersInTheirOrderWithShortNumbers) {
  Played played = play(matchOptions(2, 600, 0));
  int views = 0;
  for (const auto& message : played.sent) {
    if (!message.view) continue;
    ++views;
    ParsedView view;
    ASSERT_TRUE(parseView(message.text, view)) << message.text;
    ASSERT_EQ(view.players.size(), 22u) << message.text;
    for (int slot = 0; slot < 22; ++slot) {
      const ViewPlayer& p = view.players[slot];
      EXPECT_EQ(p.team, slot < 11 ? "Lefts" : "Rights");
      EXPECT_EQ(p.number, slot % 11 + 1);
      EXPECT_EQ(p.goalie, slot % 11 == 0);
    }
    // Numbers without a decimal point are skipped. The others may have at most four digits after
    // the point and must not end in zero.
    for (const std::string& number : view.numbers) {
      size_t point = number.find('.');
      if (point == std::string::npos) continue;
      EXPECT_LE(number.size() - point - 1, 4u) << number;
      EXPECT_NE(number.back(), '0') << number;
    }
  }
  EXPECT_GT(views, 600);
}

// Ball speed stays at most 3 and each player moves at most 1 per cycle.
TEST(MatchGameTest, BallDecaysAndPlayersKeepTheirSpeedLimit) {
  Played played = play(matchOptions(5, 3000, 1500));
  ParsedView previous;
  bool havePrevious = false;
  int freeFlights = 0;
  for (const auto& message : played.sent) {
    if (!message.view) continue;
    ParsedView view;
    ASSERT_TRUE(parseView(message.text, view));
    EXPECT_LE(std::hypot(view.bvx, view.bvy), 3.0 + 1e-3) << message.text;
    // Positions are compared only between views of consecutive cycles, so a repeated cycle, as
    // during a pause, is skipped.
    if (havePrevious && view.time == previous.time + 1) {
      for (int slot = 0; slot < 22; ++slot) {
        double step = std::hypot(view.players[slot].x - previous.players[slot].x,
                                 view.players[slot].y - previous.players[slot].y);
        EXPECT_LE(step, 1.0 + 1e-3) << view.time << " slot " << slot;
      }
      // The ball either flew on, moved by its velocity and keeping 0.94 of it, or somebody
      // within reach kicked or caught it, or the referee placed it for a restart.
      bool flew = std::fabs(view.bx - (previous.bx + previous.bvx)) < 2e-4 &&
                  std::fabs(view.by - (previous.by + previous.bvy)) < 2e-4 &&
                  std::fabs(view.bvx - previous.bvx * 0.94) < 2e-4 &&
                  std::fabs(view.bvy - previous.bvy * 0.94) < 2e-4;
      // reach is the distance from the ball to the nearest player.
      double reach = 1e9;
      for (const ViewPlayer& p : view.players) {
        reach = std::min(reach, std::hypot(p.x - view.bx, p.y - view.by));
      }
      // A ball with zero velocity counts as placed by the referee.
      bool placed = view.bvx == 0 && view.bvy == 0;
      // Only flights with speed above 0.1 are counted. The test needs more than 500 of them so the
      // flight rule is really exercised.
      if (flew && std::hypot(previous.bvx, previous.bvy) > 0.1) ++freeFlights;
      EXPECT_TRUE(flew || placed || reach <= 1.5 + 1e-3) << message.text;
    }
    previous = view;
    havePrevious = true;
  }
  EXPECT_GT(freeFlights, 500);
}

TEST(MatchGameTest, RefereeOpensKicksOffAndEnds) {
  Played played = play(matchOptions(1, 1200, 0));
  ASSERT_GE(played.referee.size(), 5u);
  EXPECT_EQ(played.referee[0], "before_kick_off");
  EXPECT_EQ(played.referee[1], "kick_off_l");
  EXPECT_EQ(played.referee[2], "play_on");
  ASSERT_GE(played.referee.size(), 2u);
  // The match must end with time_up then time_over, heard at the cycle count of 1200. The final
  // message is that hear, not a view.
  EXPECT_EQ(played.referee[played.referee.size() - 2], "time_up");
  EXPECT_EQ(played.referee.back(), "time_over");
  EXPECT_EQ(played.refereeTimes.back(), 1200);
  EXPECT_TRUE(played.sent.back().view == false) << "no view after time_over";
  // Every hear carries the cycle of the view that follows it in the same cycle.
  for (size_t i = 0; i + 1 < played.sent.size(); ++i) {
    int time = 0;
    if (played.sent[i].view || refereeText(played.sent[i].text, time).empty()) continue;
    for (size_t j = i + 1; j < played.sent.size(); ++j) {
      if (!played.sent[j].view) continue;
      ParsedView view;
      ASSERT_TRUE(parseView(played.sent[j].text, view));
      EXPECT_EQ(view.time, time) << played.sent[i].text;
      break;
    }
  }
}

// Goals are numbered per side, so the third left goal is goal_l_3.
TEST(MatchGameTest, GoalsAreCountedAndTheOtherSideKicksOffFiftyCyclesLater) {
  Played played = play(matchOptions(1, 6000, 3000));
  int goals[2] = {0, 0};
  for (size_t i = 0; i < played.referee.size(); ++i) {
    const std::string& text = played.referee[i];
    if (text.rfind("goal_l_", 0) != 0 && text.rfind("goal_r_", 0) != 0) continue;
    // text[5] is the letter after "goal_", giving 0 for l and 1 for r.
    int side = text[5] == 'l' ? 0 : 1;
    ++goals[side];
    EXPECT_EQ(text, std::string("goal_") + "lr"[side] + "_" + std::to_string(goals[side]));
    ASSERT_LT(i + 1, played.referee.size());
    // A goal followed directly by half_time or time_up has no kick-off to check.
    if (played.referee[i + 1] == "half_time" || played.referee[i + 1] == "time_up") continue;
    // The side that conceded kicks off: after goal_l_* comes kick_off_r, heard exactly 50 cycles
    // after the goal.
    EXPECT_EQ(played.referee[i + 1], std::string("kick_off_") + "rl"[side]) << text;
    EXPECT_EQ(played.refereeTimes[i + 1] - played.refereeTimes[i], 50) << text;
  }
  EXPECT_GT(goals[0] + goals[1], 0);
}

// Each restart kind is matched as a prefix, so both sides' variants count toward the same kind.
TEST(MatchGameTest, EveryKindOfRestartHappensInALongMatch) {
  Played played = play(matchOptions(1, 6000, 3000));
  for (const char* kind : {"kick_in_", "corner_kick_", "goal_kick_", "free_kick_",
                           "goalie_catch_ball_", "kick_off_"}) {
    int count = 0;
    for (const auto& text : played.referee) count += text.rfind(kind, 0) == 0;
    EXPECT_GT(count, 0) << kind;
  }
  // A goalkeeper's catch is followed by his side's free kick in the same cycle.
  for (size_t i = 0; i < played.referee.size(); ++i) {
    if (played.referee[i].rfind("goalie_catch_ball_", 0) != 0) continue;
    ASSERT_LT(i + 1, played.referee.size());
    // substr(18) drops the 18 characters of "goalie_catch_ball_", leaving the side letter. So
    // goalie_catch_ball_r must be followed by free_kick_r.
    EXPECT_EQ(played.referee[i + 1], "free_kick_" + played.referee[i].substr(18));
    EXPECT_EQ(played.refereeTimes[i + 1], played.refereeTimes[i]);
  }
}

// Without a trainer the game restarts after half time on its own. It sends before_kick_off and
// then kick_off_l, the latter still at cycle 500.
TEST(MatchGameTest, HalfTimePausesThenRestartsByItselfWithoutTrainer) {
  SimOptions options = matchOptions(2, 1000, 500);
  options.pauseCycles = 120;
  Played played = play(options);
  size_t half = 0;
  while (half < played.referee.size() && played.referee[half] != "half_time") ++half;
  ASSERT_LT(half + 2, played.referee.size());
  EXPECT_EQ(played.refereeTimes[half], 500);
  EXPECT_EQ(played.referee[half + 1], "before_kick_off");
  EXPECT_EQ(played.referee[half + 2], "kick_off_l");
  // The clock stands still before the kick-off: the pause's views all carry cycle 500.
  int pauseViews = 0;
  for (const auto& message : played.sent) {
    ParsedView view;
    if (message.view && parseView(message.text, view) && view.time == 500) ++pauseViews;
  }
  EXPECT_GE(pauseViews, 120);
  EXPECT_EQ(played.refereeTimes[half + 2], 500);
  // A single time_over shows the second half was played once and the match ended only once.
  EXPECT_EQ(countOf(played.referee, "time_over"), 1);
}

// One match starts 5 steps after the pause is heard, the other after 400. The later one must take
// at least 300 more steps, which a 50-cycle automatic pause could not explain.
TEST(MatchGameTest, WithATrainerHalfTimeWaitsForStart) {
  SimOptions options = matchOptions(2, 1000, 500);
  options.pauseCycles = 50;
  Played quick = play(options, true, 5);
  Played late = play(options, true, 400);
  // Waiting longer for the start makes the match longer by about the difference, far beyond
  // the pause the game would make by itself.
  EXPECT_GE(late.steps - quick.steps, 300);
  // Both matches have the same number of left kick-offs and exactly one half time, so waiting did
  // not add or skip a period.
  EXPECT_EQ(countOf(late.referee, "kick_off_l"), countOf(quick.referee, "kick_off_l"));
  EXPECT_EQ(countOf(late.referee, "half_time"), 1);
}

// Seeds 1 to 20 are tried until a 150-cycle match is level after goals heard before cycle 150. If
// none is level, the test fails.
TEST(MatchGameTest, ExtraTimeFollowsALevelScore) {
  // Short matches, until one ends level (most end without a goal).
  Played played;
  bool level = false;
  for (unsigned seed = 1; seed <= 20 && !level; ++seed) {
    SimOptions options = matchOptions(seed, 150, 0);
    options.extraTime = true;
    options.extraCycles = 100;
    played = play(options);
    int goals[2] = {0, 0};
    for (size_t i = 0; i < played.referee.size() && played.refereeTimes[i] < 150; ++i) {
      goals[0] += played.referee[i].rfind("goal_l_", 0) == 0;
      goals[1] += played.referee[i].rfind("goal_r_", 0) == 0;
    }
    level = goals[0] == goals[1];
  }
  ASSERT_TRUE(level);
  size_t extended = 0;
  while (extended < played.referee.size() && played.referee[extended] != "time_extended") {
    ++extended;
  }
  ASSERT_LT(extended + 1, played.referee.size());
  // time_extended comes at cycle 150 and is followed by a new before_kick_off. The match then ends
  // at 150 plus 100 extra cycles, which is 250.
  EXPECT_EQ(played.refereeTimes[extended], 150);
  EXPECT_EQ(played.referee[extended + 1], "before_kick_off");
  EXPECT_EQ(played.referee.back(), "time_over");
  EXPECT_EQ(played.refereeTimes.back(), 250);
}

TEST(MatchGameTest, PlayersStandAtTheirSpotsWhenASetPlayIsTaken) {
  test_support::TempDir dir;
  SimOptions options = matchOptions(4, 4000, 2000);
  options.truthFile = dir.file("truth");
  Played played = play(options);
  MatchTruth truth;
  ASSERT_TRUE(readMatchTruth(options.truthFile, truth));
  // The last view before each play_on shows the restart's players at their spots.
  std::string mode;
  ParsedView last;
  int checked = 0;
  size_t restart = 0;
  for (const auto& message : played.sent) {
    int time = 0;
    if (message.view) {
      ASSERT_TRUE(parseView(message.text, last));
      continue;
    }
    std::string text = refereeText(message.text, time);
    if (text == "play_on" && setPlayModeOfName(mode.c_str()) >= 0) {
      int m = setPlayModeOfName(mode.c_str());
      ASSERT_LT(restart, truth.restarts.size());
      while (restart < truth.restarts.size() && truth.restarts[restart].mode != m) ++restart;
      ASSERT_LT(restart, truth.restarts.size());
      // The taker's slot is the taking side times 11 plus the taker number minus 1. For example,
      // side 1 with taker 4 gives slot 14.
      int takerSlot = takingSideOf(m) * 11 + truth.restarts[restart].taker - 1;
      for (int slot = 0; slot < 22; ++slot) {
        const ViewPlayer& p = last.players[slot];
        if (slot == takerSlot) {
          // The taker must stand within 1.1 of the ball. Every other player must be within 0.8 of
          // that team's habit spot for the mode and have zero x velocity.
          EXPECT_LE(std::hypot(p.x - last.bx, p.y - last.by), 1.1) << mode << " taker";
          continue;
        }
        const Spot& spot = truth.habits[slot / 11].setPlay[m][slot % 11];
        EXPECT_LT(std::hypot(p.x - spot.x, p.y - spot.y), 0.8 + 1e-3)
            << mode << " at " << time << " slot " << slot;
        EXPECT_EQ(p.vx, 0) << mode << " slot " << slot;
      }
      ++checked;
      ++restart;
    }
    // Empty texts are ignored, so mode survives non-referee messages.
    if (!text.empty() && text != "play_on") mode = text;
  }
  EXPECT_GT(checked, 10);
}

// The truth file must match the game's own state: team names, goals, and habit coordinates to
// within 1e-4.
TEST(MatchGameTest, TruthFileHoldsTheHabitsRestartsAndScore) {
  test_support::TempDir dir;
  SimOptions options = matchOptions(6, 2000, 1000);
  options.truthFile = dir.file("truth");
  MatchGame game(options);
  FakeGameOutput out;
  game.begin("Lefts", "Rights");
  int restarts = 0;
  while (!game.finished()) {
    size_t before = out.sent.size();
    game.step(out);
    for (size_t i = before; i < out.sent.size(); ++i) {
      int time = 0;
      // Referee texts naming a set play mode above 0 are counted. Non-mode texts give -1, so they
      // are not counted, and neither is mode 0.
      restarts += setPlayModeOfName(refereeText(out.sent[i].text, time).c_str()) > 0;
    }
  }
  MatchTruth truth;
  ASSERT_TRUE(readMatchTruth(options.truthFile, truth));
  EXPECT_EQ(truth.names[0], "Lefts");
  EXPECT_EQ(truth.names[1], "Rights");
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(truth.goals[side], game.goals(side));
    for (int n = 0; n < TEAM_SIZE; ++n) {
      EXPECT_NEAR(truth.habits[side].homeOwn[n].x, game.habits(side).homeOwn[n].x, 1e-4);
      EXPECT_NEAR(truth.habits[side].homeOpp[n].y, game.habits(side).homeOpp[n].y, 1e-4);
      for (int mode = 0; mode < SET_PLAY_MODE_COUNT; ++mode) {
        EXPECT_NEAR(truth.habits[side].setPlay[mode][n].x, game.habits(side).setPlay[mode][n].x,
                    1e-4);
      }
    }
  }
  // The file must list one restart per counted referee text.
  EXPECT_EQ(static_cast<int>(truth.restarts.size()), restarts);
}

// Each malformed one-line file must be rejected, and so must a missing file. Comment lines
// starting with # are accepted, and team and score lines fill names and goals.
TEST(MatchTruthTest, RefusesDamagedFiles) {
  test_support::TempDir dir;
  const char* damaged[] = {"home l own 12 1 2\n",
                           "home x own 1 1 2\n",
                           "setplay l nothing 1 0 0\n",
                           "restart 5 kick_in_l\n",
                           "bogus\n",
                           "score 1\n"};
  for (const char* text : damaged) {
    ASSERT_TRUE(test_support::writeFile(dir.file("t"), text));
    MatchTruth truth;
    EXPECT_FALSE(readMatchTruth(dir.file("t"), truth)) << text;
  }
  MatchTruth truth;
  EXPECT_FALSE(readMatchTruth(dir.file("missing"), truth));
  ASSERT_TRUE(test_support::writeFile(dir.file("t"), "# c\nteam l A\nscore 2 3\n"));
  ASSERT_TRUE(readMatchTruth(dir.file("t"), truth));
  EXPECT_EQ(truth.names[0], "A");
  EXPECT_EQ(truth.goals[1], 3);
}

}  // namespace
