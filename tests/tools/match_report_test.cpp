// The report and the scores of a generated match: the coach's turns run over
// the replay as in a running coach, and what the page draws and the table
// prints is what the analyses computed and the sent rules said, recomputed
// here from the history and from the sent texts themselves.
#include "tools/match_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "coach/advice_records.h"
#include "coach/analysis/occupancy.h"
#include "coach/intake/intake_records.h"
#include "geometry/field_sections.h"
#include "geometry/rect_grid.h"
#include "settings/settings.h"
#include "sim/match/match_game.h"
#include "sim/protocol/game_source.h"
#include "sim/protocol/sim_options.h"
#include "state/cycle_state.h"
#include "state/history.h"
#include "tools/advice_scores.h"
#include "tools/coach_replay.h"
#include "tools/report_page.h"

namespace {

// The coach's turn interval, and also the time to live the sent rules carry.
constexpr int kInterval = 100;
// The generated match runs this many cycles, and the history must hold more states than that.
constexpr int kCycles = 1600;
const char* const kLeft = "Foxes";
const char* const kRight = "Owls";

// Keeps the referee messages and views of a generated game, in order.
class GameRecorder : public GameOutput {
 public:
  void sendView(const std::string& text) override { messages.push_back(text); }
  void sendHear(const std::string& text) override { messages.push_back(text); }
  bool trainerConnected() const override { return false; }
  std::vector<std::string> messages;
};

// The match is generated once per test program with a fixed seed. Both sides and every test replay
// the same messages.
const std::vector<std::string>& generatedMatch() {
  static const std::vector<std::string> messages = [] {
    SimOptions options;
    options.match = true;
    options.seed = 7;
    options.cycles = kCycles;
    MatchGame game(options);
    game.begin(kLeft, kRight);
    GameRecorder out;
    while (!game.finished()) game.step(out);
    return out.messages;
  }();
  return messages;
}

// A box [minX, maxX] x [minY, maxY] read from the corners of a sent quadrangle.
struct Box {
  // The box is axis-aligned around the corners, so it is what a rectangular quadrangle encloses.
  double minX, maxX, minY, maxY;
  // The borders belong to the box.
  bool holds(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// (player, box) of every "(do SIDE {n} (pos (quad ...)))" in text.
std::vector<std::pair<int, Box>> positions(const std::string& text, const std::string& side) {
  // A number in the pattern may carry a sign, a decimal point and an exponent.
  static const std::string number = "(-?[0-9.e+-]+)";
  // Group 1 is the player number, and groups 2 to 9 are the x and y of the four corners in order.
  const std::regex pattern("\\(do " + side + " \\{([0-9]+)\\} \\(pos \\(quad \\(pt " + number +
                           " " + number + "\\) \\(pt " + number + " " + number + "\\) \\(pt " +
                           number + " " + number + "\\) \\(pt " + number + " " + number +
                           "\\)\\)\\)\\)");
  std::vector<std::pair<int, Box>> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    const std::smatch& m = *it;
    // The box starts inverted, so the first corner sets all four bounds.
    Box box{1e9, -1e9, 1e9, -1e9};
    for (int k = 0; k < 4; ++k) {
      const double x = std::stod(m[2 + 2 * k]);
      const double y = std::stod(m[3 + 2 * k]);
      box = Box{std::min(box.minX, x), std::max(box.maxX, x), std::min(box.minY, y),
                std::max(box.maxY, y)};
    }
    found.emplace_back(std::stoi(m[1]), box);
  }
  return found;
}

// The part of an info message that holds its opponent-positions rule: the
// set-play rules (ttl 1800) follow it.
std::string opponentPositionsPart(const std::string& info) {
  // With an interval of 100, only texts beginning "(info (100 (bowner" hold the rule, and every
  // other text gives "".
  if (info.rfind("(info (" + std::to_string(kInterval) + " (bowner", 0) != 0) return "";
  // The text is cut before the first "(1800 ". Without one, find gives npos and the whole text is
  // kept.
  return info.substr(0, info.find("(1800 "));
}

// The values of the attribute name of every element of that kind in page.
std::vector<double> attributeValues(const std::string& page, const std::string& element,
                                    const std::string& name) {
  std::vector<double> values;
  // The attribute may follow other attributes in the element's opening tag, and its value is read
  // as a number.
  const std::regex pattern("<" + element + "[^>]* " + name + "=\"([^\"]*)\"");
  for (std::sregex_iterator it(page.begin(), page.end(), pattern), end; it != end; ++it) {
    values.push_back(std::stod((*it)[1]));
  }
  return values;
}

// The result runs from the start of `from` up to, not including, the next `to`. It is empty when
// `from` is missing and runs to the end when `to` is missing.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find(to, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The parameter is the own side, 1 for the left team and -1 for the right.
class MatchReportTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The coach's state is global, so it is reset before the replay and again afterwards.
    resetCoach();
    ownSide = GetParam();
    teamName = ownSide == 1 ? kLeft : kRight;
    // Every advice the coach sends during the replay is kept with its cycle and the number of
    // states present when it was sent.
    sent = replayWithCoachTurns(messageSteps(generatedMatch()), kInterval);
  }
  void TearDown() override { resetCoach(); }

  // A position of the opponents' number n in the own team's frame.
  Point opponentAt(const CycleState& state, int n) const {
    const Point p = state.getPlayerPos(-ownSide, n);
    // For the right side both coordinates change sign: a point at (10, -5) becomes (-10, 5).
    return ownSide == 1 ? p : Point{-p.x, -p.y};
  }

  std::vector<SentAdvice> sent;
};

INSTANTIATE_TEST_SUITE_P(BothSides, MatchReportTest, ::testing::Values(1, -1),
                         [](const auto& side) { return side.param == 1 ? "Left" : "Right"; });

// Info turns start from 15 and advice turns from 0. The first info therefore comes at cycle 116
// and the first advice at cycle 101, and each later turn comes more than 100 cycles after the one
// before.
TEST_P(MatchReportTest, TurnsRunAtTheIntervalAsInTheRunningCoach) {
  const StateHistory& history = stateHistory();
  ASSERT_GT(history.size(), static_cast<std::size_t>(kCycles));
  ASSERT_GE(sent.size(), 4u);
  int lastInfo = 15;
  int lastAdvice = 0;
  for (const SentAdvice& advice : sent) {
    ASSERT_GT(advice.states, 0u);
    // Sent right after the view of its cycle, before the next one.
    EXPECT_EQ(history[advice.states - 1]->time, advice.cycle);
    const bool info = advice.text.rfind("(info ", 0) == 0;
    ASSERT_TRUE(info || advice.text.rfind("(advice ", 0) == 0) << advice.text;
    int& last = info ? lastInfo : lastAdvice;
    EXPECT_GT(advice.cycle - last, kInterval) << advice.text;
    // The first turn of each kind comes at the first view past its due cycle.
    if (last == (info ? 15 : 0)) {
      EXPECT_EQ(advice.cycle, last + kInterval + 1) << advice.text;
    }
    last = advice.cycle;
    // Rules live for the interval, but set plays for 1800 cycles (the info
    // message carries an opponent-positions rule only every second turn).
    const std::string head = (info ? "(info (" : "(advice (") + std::to_string(kInterval) + " (";
    // The head carries the interval as the time to live, and an info message may instead begin
    // with its 1800 set-play rules.
    EXPECT_TRUE(advice.text.rfind(head, 0) == 0 ||
                (info && advice.text.rfind("(info (1800 (", 0) == 0))
        << advice.text;
  }
}

// The grid for an opponent is computed on side -ownSide over the whole history. Its OWN_BALL
// filter is paired with the card's "opp-ball" group, and OTHER_BALL with "own-ball".
TEST_P(MatchReportTest, ShadedSectionsAreTheOccupancyOfEachOpponent) {
  const StateHistory& history = stateHistory();
  const MatchReport report = buildMatchReport(history, sent, kInterval, "them");
  const std::string page = renderReportPage(report);
  ASSERT_EQ(report.opponents.size(), 11u);
  const auto window = static_cast<std::int16_t>(history.size());
  for (int n : {1, 6, 11}) {
    const std::string card = between(page, "id=\"opponent-" + std::to_string(n) + "\"",
                                     "id=\"opponent-" + std::to_string(n + 1) + "\"");
    for (auto [filter, drawn] : {std::pair{int{OWN_BALL}, std::string("occupancy opp-ball")},
                                 std::pair{int{OTHER_BALL}, std::string("occupancy own-ball")}}) {
      const auto grid = occupancyGrid(history.back().get(), n, -ownSide, window, filter);
      const std::string cells = between(card, drawn, "</g>");
      const std::vector<double> xs = attributeValues(cells, "rect", "data-x");
      const std::vector<double> ys = attributeValues(cells, "rect", "data-y");
      const std::vector<double> values = attributeValues(cells, "rect", "data-value");
      // The group holds one rect per section.
      ASSERT_EQ(values.size(), static_cast<std::size_t>(NUM_SECTIONS_X * NUM_SECTIONS_Y));
      int sum = 0;
      for (std::size_t k = 0; k < values.size(); ++k) {
        // Drawn in the own team's frame: the sections of a team on the right turn round.
        int i = static_cast<int>(xs[k]);
        int j = static_cast<int>(ys[k]);
        // A drawn section (i, j) of a right-side team is grid section (NUM_SECTIONS_X - 1 - i,
        // NUM_SECTIONS_Y - 1 - j).
        if (ownSide == -1) {
          i = NUM_SECTIONS_X - 1 - i;
          j = NUM_SECTIONS_Y - 1 - j;
        }
        EXPECT_EQ(values[k], grid->getSection(i, j)) << "opponent " << n << " section " << i << j;
        sum += grid->getSection(i, j);
      }
      // The sections are whole percentages, so rounding can leave the sum somewhat below 100.
      EXPECT_GE(sum, 95) << "the percentages of a player who was counted add up to about 100";
    }
  }
}

TEST_P(MatchReportTest, AdvisedRegionsAndTheLineAreThoseTheCoachSent) {
  const MatchReport report = buildMatchReport(stateHistory(), sent, kInterval, "them");
  const std::string page = renderReportPage(report);

  std::vector<double> lines;
  std::map<int, Box> lastRegion;
  // The line's x is taken from the first corner of the sent oline quadrangle.
  const std::regex line("\\(oline \\(quad \\(pt (-?[0-9.e+-]+) ");
  for (const SentAdvice& advice : sent) {
    std::smatch m;
    if (std::regex_search(advice.text, m, line)) lines.push_back(std::stod(m[1]));
    // A later message overwrites an earlier region, so each opponent keeps the last one sent.
    for (const auto& [n, box] : positions(opponentPositionsPart(advice.text), "opp")) {
      lastRegion[n] = box;
    }
  }
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(lastRegion.size(), 11u);
  // The report and the chart have one point for each sent line, in sending order.
  ASSERT_EQ(report.offsideLine.size(), lines.size());
  const std::vector<double> drawn =
      attributeValues(between(page, "id=\"offside-chart\"", "</svg>"), "circle", "data-x");
  ASSERT_EQ(drawn.size(), lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_NEAR(report.offsideLine[k].second, lines[k], 1e-4);
    EXPECT_NEAR(drawn[k], lines[k], 1e-4);
  }
  // The final line's x1 is matched as the default stream formatting prints it.
  EXPECT_NE(page.find("<line id=\"final-line\" x1=\"" +
                      [&] {
                        std::ostringstream x;
                        x << report.offsideLine.back().second;
                        return x.str();
                      }()),
            std::string::npos);

  for (const auto& [n, box] : lastRegion) {
    // The opponents-had-the-ball pitch comes first in the opponent's card.
    const std::string card = page.substr(page.find("id=\"opponent-" + std::to_string(n) + "\""));
    const std::string marker = "<polygon class=\"advised\" points=\"";
    const std::size_t start = card.find(marker) + marker.size();
    const std::string polygon = card.substr(start, card.find('"', start) - start);
    std::istringstream corners(polygon);
    Box drawnBox{1e9, -1e9, 1e9, -1e9};
    double x = 0, y = 0;
    char comma = 0;
    int count = 0;
    // Corners come as "x,y" pairs separated by spaces, and the comma is read into its own char.
    while (corners >> x >> comma >> y) {
      drawnBox = Box{std::min(drawnBox.minX, x), std::max(drawnBox.maxX, x),
                     std::min(drawnBox.minY, y), std::max(drawnBox.maxY, y)};
      ++count;
    }
    EXPECT_EQ(count, 4) << polygon;
    EXPECT_NEAR(drawnBox.minX, box.minX, 1e-3) << n;
    EXPECT_NEAR(drawnBox.maxX, box.maxX, 1e-3) << n;
    EXPECT_NEAR(drawnBox.minY, box.minY, 1e-3) << n;
    EXPECT_NEAR(drawnBox.maxY, box.maxY, 1e-3) << n;
  }
}

// The shares and distances are recounted from the history, not from the report, and compared with
// the score rows and the printed table.
TEST_P(MatchReportTest, HitSharesAndLineDistancesRecomputedFromTheHistory) {
  const StateHistory& history = stateHistory();
  // Opponent positions: cycles of the time to live with the opponents on the
  // ball, and of those the ones with the opponent inside the sent box.
  std::map<int, std::pair<int, int>> perPlayer;  // n -> (cycles, inside)
  double lineDistance = 0;
  int lineCycles = 0;
  const std::regex line("\\(oline \\(quad \\(pt (-?[0-9.e+-]+) ");
  for (const SentAdvice& advice : sent) {
    // A rule counts from the first state after its sending until its cycle plus the interval, in
    // states where the opponents have the ball.
    auto later = [&](auto visit) {
      for (std::size_t i = advice.states; i < history.size(); ++i) {
        if (history[i]->time > advice.cycle + kInterval) break;
        if (history[i]->possessionSide == -ownSide) visit(*history[i]);
      }
    };
    for (const auto& [n, box] : positions(opponentPositionsPart(advice.text), "opp")) {
      // n and box are copied into the lambda by name.
      later([&, n = n, box = box](const CycleState& state) {
        ++perPlayer[n].first;
        const Point p = opponentAt(state, n);
        if (box.holds(p.x, p.y)) ++perPlayer[n].second;
      });
    }
    std::smatch m;
    if (!std::regex_search(advice.text, m, line)) continue;
    const double lineX = std::stod(m[1]);
    later([&](const CycleState& state) {
      std::vector<double> xs;
      for (int n = 1; n <= 11; ++n) {
        const Point p = opponentAt(state, n);
        // Only opponents within the 105 by 68 pitch count. The line is compared with the second
        // smallest x among them.
        if (std::fabs(p.x) <= 52.5 && std::fabs(p.y) <= 34) xs.push_back(p.x);
      }
      std::sort(xs.begin(), xs.end());
      lineDistance += std::fabs(lineX - xs[1]);
      ++lineCycles;
    });
  }
  ASSERT_EQ(perPlayer.size(), 11u);
  ASSERT_GT(lineCycles, 0);

  const std::vector<ScoreRow> rows = buildMatchReport(history, sent, kInterval, "them").scores;
  std::ostringstream table;
  printScoreTable(rows, table);
  int totalCycles = 0, totalInside = 0;
  for (const auto& [n, counts] : perPlayer) {
    totalCycles += counts.first;
    totalInside += counts.second;
    auto row = std::find_if(rows.begin(), rows.end(), [n = n](const ScoreRow& r) {
      return r.family == RuleFamily::OPPONENT_POSITIONS && r.player == n;
    });
    ASSERT_NE(row, rows.end()) << n;
    EXPECT_EQ(row->samples, counts.first) << n;
    EXPECT_EQ(row->inside, counts.second) << n;
    std::ostringstream expected;
    // A row prints family, team, player, rules, samples, inside and share. With 40 of 80 cycles
    // inside, the share would print as 0.5.
    expected << "\nopponent-positions opp " << n << ' ' << row->rules << ' ' << counts.first << ' '
             << counts.second << ' ' << static_cast<double>(counts.second) / counts.first << ' ';
    EXPECT_NE(table.str().find(expected.str()), std::string::npos) << expected.str();
  }
  // Player 0 is the row for all opponents together, and its samples and share are the sums over
  // the 11 players.
  auto all = std::find_if(rows.begin(), rows.end(), [](const ScoreRow& r) {
    return r.family == RuleFamily::OPPONENT_POSITIONS && r.player == 0;
  });
  ASSERT_NE(all, rows.end());
  EXPECT_EQ(all->samples, totalCycles);
  EXPECT_DOUBLE_EQ(all->share, static_cast<double>(totalInside) / totalCycles);
  EXPECT_GT(all->share, all->regionShare) << "the coach places the opponents better than chance";

  auto offside = std::find_if(rows.begin(), rows.end(), [](const ScoreRow& r) {
    return r.family == RuleFamily::OFFSIDE_LINE && r.player == 0;
  });
  ASSERT_NE(offside, rows.end());
  EXPECT_EQ(offside->samples, lineCycles);
  EXPECT_NEAR(offside->distance, lineDistance / lineCycles, 1e-3);
}

// A pass counts when its countdown is zero and a side is marked. A dribble counts for the side
// whose slot holds the dribbler. The possession runs together must cover every state.
TEST_P(MatchReportTest, EventsPossessionAndScoreAreTheHistorys) {
  const StateHistory& history = stateHistory();
  const MatchReport report = buildMatchReport(history, sent, kInterval, "them");
  TeamEvents own, other;
  int states = 0;
  for (const auto& state : history) {
    if (state->cyclesToPass == 0 && state->passSide != 0) {
      ++(state->passSide == ownSide ? own : other).passes;
    }
    if (state->dribbler >= 0) ++(sideOfSlot(state->dribbler) == ownSide ? own : other).dribbles;
  }
  for (const PossessionRun& run : report.possession) states += run.states;
  EXPECT_EQ(states, static_cast<int>(history.size()));
  EXPECT_EQ(report.ownEvents.passes, own.passes);
  EXPECT_EQ(report.opponentEvents.passes, other.passes);
  EXPECT_EQ(report.ownEvents.dribbles, own.dribbles);
  EXPECT_EQ(report.opponentEvents.dribbles, other.dribbles);
  EXPECT_GT(own.passes + other.passes, 0);
  EXPECT_EQ(report.ownGoals, ownSide == 1 ? leftGoals : rightGoals);
  EXPECT_EQ(report.opponentGoals, ownSide == 1 ? rightGoals : leftGoals);
  const std::string page = renderReportPage(report);
  std::ostringstream score;
  // &#8211; is the HTML entity for an en dash.
  score << "Final score: " << teamName << ' ' << report.ownGoals << " &#8211; "
        << report.opponentGoals << " them";
  EXPECT_NE(page.find(score.str()), std::string::npos);
}

// Corners may come in either turning order. A quadrangle that has collapsed into a line holds no
// point, not even one on it.
TEST(AdviceScoresTest, RegionsHoldTheirBorderAndNothingWithoutArea) {
  const Quad square{Point{0, 0}, Point{10, 0}, Point{10, 5}, Point{0, 5}};
  const Quad turned{Point{0, 0}, Point{0, 5}, Point{10, 5}, Point{10, 0}};
  const Quad line{Point{3, -34}, Point{3, -34}, Point{3, 34}, Point{3, 34}};
  struct Case {
    Quad quad;
    Point point;
    bool inside;
  } cases[] = {
      {square, {5, 2}, true},      {square, {0, 0}, true},      {square, {10, 5}, true},
      {square, {10.01, 2}, false}, {square, {5, -0.01}, false}, {turned, {5, 2}, true},
      {turned, {11, 2}, false},    {line, {3, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(insideQuad(c.quad, c.point), c.inside) << c.point.x << ' ' << c.point.y;
  }
  // A 10 by 5 box is 50 of the pitch's 105 * 68 = 7140 square metres.
  EXPECT_DOUBLE_EQ(fieldShare(square), 50.0 / (105 * 68));
  EXPECT_DOUBLE_EQ(fieldShare(line), 0);
}

// A value of -1 prints as "-", and player 0 prints as "all". The offside-line row is printed for
// team "our", the other families for "opp".
TEST(AdviceScoresTest, TheTableHasOneHeaderAndDashesWhereAColumnDoesNotApply) {
  std::vector<ScoreRow> rows(3);
  rows[0] = ScoreRow{RuleFamily::OPPONENT_POSITIONS, 0, 4, 200, 50, 0.25, 0.125, -1};
  rows[1] = ScoreRow{RuleFamily::SET_PLAY, 7, 1, 0, 0, -1, 0.001, -1};
  rows[2] = ScoreRow{RuleFamily::OFFSIDE_LINE, 0, 2, 30, 0, -1, -1, 3.5};
  std::ostringstream out;
  printScoreTable(rows, out);
  EXPECT_EQ(out.str(),
            "family team player rules samples inside share field_share distance\n"
            "opponent-positions opp all 4 200 50 0.25 0.125 -\n"
            "set-play opp 7 1 0 0 - 0.001 -\n"
            "offside-line our all 2 30 - - - 3.5\n");
}

}  // namespace
