// touchliner-sim and the league's game logs, end to end: a generated match written with
// --game-log and replayed with --replay gives the coach the same messages byte for byte; the
// log's lines; a replay seats coaches by team name, shows its progress and draws from a real
// coach the says of the equivalent script; logs it cannot use end it with status 1.
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "gamelog/see_global_text.h"
#include "sim/protocol/game_log_recorder.h"
#include "sim/protocol/param_messages.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/coach_turns.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using test_support::UdpPeer;

const std::string kGoals = "((g l) -52.5 0) ((g r) 52.5 0)";
// The header, server_param, player_param and a player_type line per type.
const size_t kHeadLines = 3 + playerTypeCount;

// A small league log: two show lines in the cycle of the kick-off, a goal, the result.
const std::string kLeagueLog =
    "ULG5\n(server_param (goal_width 14.02)(half_time 300))\n(player_type (id 0))\n(playmode 1 "
    "kick_off_l)\n(team 1 Alpha Beta 0 0)\n(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h "
    "180) (s 8000 1 1 130600)) ((r 2) 7 0 0 0 0 0 0 0 (v h 180)) ((r 1) 0 0x9 49 0 0 0 180 0))\n"
    "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0))\n(playmode 91 play_on)\n(show 91 ((b) "
    "0.2 0 0.14 0) ((l 1) 0 0x9 -49 0 0 0 17.353 80 13.9024 14.3303))\n(playmode 296 goal_r)\n"
    "(team 296 Alpha Beta 0 1)\n(show 296 ((b) 53 0 0 0))\n(playmode 297 time_over)\n(msg 297 1 "
    "\"(result 201805041614 Alpha_0-vs-Beta_1)\")\n";

// The whole content of a file, inflated when it is gzip-compressed.
std::string inflatedFile(const std::string& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) return "";
  std::string content;
  char block[65536];
  for (int got; (got = gzread(in, block, sizeof block)) > 0;) content.append(block, got);
  gzclose(in);
  return content;
}

// content written gzip-compressed to path.
bool writeGzipFile(const std::string& path, const std::string& content) {
  gzFile out = gzopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const int written = gzwrite(out, content.data(), static_cast<unsigned>(content.size()));
  return gzclose(out) == Z_OK && written == static_cast<int>(content.size());
}

// What a coach gets for a game log, read with the library's reader: one message per referee
// record and view. Warnings and errors fail the test.
std::vector<std::string> coachMessagesOf(const std::string& path) {
  GameLogReader reader([](const std::string& warning) { ADD_FAILURE() << warning; });
  EXPECT_TRUE(reader.open(path)) << reader.error();
  std::vector<std::string> messages;
  GameLogRecord record;
  while (reader.next(record)) {
    if (record.kind == GameLogRecordKind::Referee) messages.push_back(refereeHearText(record));
    if (record.kind == GameLogRecordKind::View) {
      messages.emplace_back();
      reader.seeGlobalText(record.view, messages.back());
    }
  }
  EXPECT_EQ(reader.error(), "");
  return messages;
}

// One line of the advice log: "CYCLE SIDE VERDICT KIND RULES MESSAGE".
struct Advice {
  int cycle = 0;
  std::string side, verdict, kind, message;
};

std::vector<Advice> adviceLog(const std::string& file) {
  std::vector<Advice> entries;
  for (const auto& line : test_support::readLines(file)) {
    Advice a;
    std::istringstream in(line);
    std::string rules;
    in >> a.cycle >> a.side >> a.verdict >> a.kind >> rules;
    std::getline(in, a.message);
    entries.push_back(a);
  }
  return entries;
}

class GameLogTest : public SimTest {
 protected:
  // Starts the sim with options and seats a coach peer of team name (eye on, unless not
  // watching); returns the init reply.
  std::string startWithCoach(const std::vector<std::string>& options, UdpPeer& coach,
                             const std::string& name, bool watching = true) {
    startSim(options);
    if (sim == nullptr) return "";
    coach.sendTo(port, "(init " + name + " (version 7.00))");
    const std::string reply = next(coach);
    if (watching) coach.sendTo(coach.lastSenderPort(), "(eye on)");
    return reply;
  }

  // Waits for the sim to end by itself with status 0.
  void awaitEnd() {
    if (sim == nullptr) return;
    ASSERT_TRUE(sim->waitFor(std::chrono::seconds(90))) << "the game did not end";
    EXPECT_EQ(sim->exitStatus(), 0) << test_support::readFile(dir.file("sim.err"));
  }

  // Runs the sim with options and the coach program against it until the sim ends.
  void runWithRealCoach(const std::vector<std::string>& options) {
#ifdef TOUCHLINER_BIN
    startSim(options);
    ASSERT_NE(sim, nullptr);
    auto coach = test_support::ChildProcess::start(TOUCHLINER_BIN,
                                                   {"-p", std::to_string(port), "-t", "Foxes"},
                                                   dir.file("coach.out"), dir.file("coach.err"));
    ASSERT_NE(coach, nullptr);
    awaitEnd();
    EXPECT_EQ(test_support::readFile(dir.file("sim.err")), "") << "every due say came";
#else
    (void)options;
#endif
  }
};

TEST_F(GameLogTest, GeneratedMatchReplayedGivesTheCoachTheSameMessages) {
  // Between them the two matches announce every kind of referee message the generator has.
  const struct {
    const char* seed;
    const char* cycles;
    const char* halfTime;
    bool extraTime;
  } cases[] = {{"13", "1000", "500", false}, {"7", "300", "150", true}};
  std::set<std::string> announced;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("seed ") + c.seed);
    std::vector<std::string> match = {"--cycles",   c.cycles, "--half-time", c.halfTime,
                                      "--cycle-ms", "0",      "--linger-ms", "50"};
    if (c.extraTime) match.push_back("--extra-time");
    std::vector<std::string> original = match;
    original.insert(original.end(), {"--match", "--seed", c.seed, "--record", dir.file("match.rec"),
                                     "--game-log", dir.file("match.rcg")});
    UdpPeer coach;
    ASSERT_EQ(startWithCoach(original, coach, "Foxes"), "(init l ok)");
    awaitEnd();

    // The replay's own game log, compressed, and with the options that name the parameters.
    std::vector<std::string> replay = match;
    replay.insert(replay.end(), {"--replay", dir.file("match.rcg"), "--record",
                                 dir.file("replay.rec"), "--game-log", dir.file("replay.rcg.gz")});
    UdpPeer again;
    ASSERT_EQ(startWithCoach(replay, again, "Foxes"), "(init l ok)");
    awaitEnd();

    // Every view and referee message, byte for byte and in the same order.
    const std::vector<std::string> sent = test_support::readLines(dir.file("match.rec"));
    const std::vector<std::string> replayed = test_support::readLines(dir.file("replay.rec"));
    ASSERT_EQ(replayed.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(replayed[i], sent[i]) << "line " << i + 1;

    // The log holds exactly what a coach got (the record's lines after its parameters).
    const std::vector<std::string> played(sent.begin() + 2 + playerTypeCount, sent.end());
    EXPECT_EQ(coachMessagesOf(dir.file("match.rcg")), played);
    // A replay writes the same log again, the result's date kept.
    EXPECT_EQ(inflatedFile(dir.file("replay.rcg.gz")),
              test_support::readFile(dir.file("match.rcg")));
    EXPECT_NE(test_support::readFile(dir.file("replay.rcg.gz")).substr(0, 2), "UL");

    int goals[2] = {0, 0};
    std::string lastTime;
    for (const std::string& line : played) {
      const std::size_t referee = line.find(" referee ");
      if (line.rfind("(hear ", 0) != 0 || referee == std::string::npos) continue;
      lastTime = line.substr(6, referee - 6);
      std::string mode = line.substr(referee + 9, line.size() - referee - 10);
      if (std::regex_match(mode, std::regex("goal_[lr]_\\d+"))) {
        goals[mode[5] == 'l' ? 0 : 1] = std::atoi(mode.c_str() + 7);
        mode = mode.substr(0, 6);
      }
      announced.insert(mode);
    }
    // The result at the cycle of the last announcement, time_over.
    const std::vector<std::string> lines = test_support::readLines(dir.file("match.rcg"));
    ASSERT_GT(lines.size(), kHeadLines);
    EXPECT_EQ(lines.back(), "(msg " + lastTime + " 1 \"(result 200001010000 Foxes_" +
                                std::to_string(goals[0]) + "-vs-right_" + std::to_string(goals[1]) +
                                ")\")");
    sim.reset();
  }
  // Each kind of announcement, for one side or the other where it has two.
  for (const std::string kind :
       {"before_kick_off", "kick_off_l", "kick_off_r", "play_on", "kick_in_", "corner_kick_",
        "goal_kick_", "free_kick_", "goalie_catch_ball_", "goal_l", "goal_r", "half_time",
        "time_extended", "time_up", "time_over"}) {
    EXPECT_TRUE(std::any_of(announced.begin(), announced.end(),
                            [&](const std::string& mode) { return mode.starts_with(kind); }))
        << kind << " was not announced";
  }
}

TEST_F(GameLogTest, ScriptIsLoggedLineByLine) {
  const std::vector<std::string> views = {
      "(see_global 0 " + kGoals +
          " ((b) 0 0 0 0) ((p \"Foxes\" 1 goalie) -50 0 0 0 0 0) ((p \"Hounds\" 2) 10.5 -3.25 "
          "0.1 -0.2 45 -90))",
      "(see_global 1 " + kGoals + " ((b) 0.3 0 0.3 0) ((p \"Foxes\" 1 goalie) -50 0 0 0 0 0))",
      "(see_global 7 " + kGoals + " ((b) 53 1e-05 0 0))",
  };
  const std::vector<std::string> played = {
      "(hear 0 referee before_kick_off)", views[0], "(hear 1 referee kick_off_l)", views[1],
      "(hear 7 referee goal_l_1)",        views[2], "(hear 9 referee time_up)"};
  std::vector<std::string> lines = played;
  lines.insert(lines.begin() + 3, "(ok not logged)");
  UdpPeer coach;
  ASSERT_EQ(startWithCoach({"--script", script(lines), "--cycle-ms", "0", "--linger-ms", "50",
                            "--game-log", dir.file("script.rcg")},
                           coach, "Foxes"),
            "(init l ok)");
  awaitEnd();

  const std::vector<std::string> log = test_support::readLines(dir.file("script.rcg"));
  ASSERT_EQ(log.size(), kHeadLines + 10);
  EXPECT_EQ(log[0], "ULG5");
  EXPECT_EQ(log[1].rfind("(server_param (goal_width 14.02)(", 0), 0u);
  EXPECT_NE(log[1].find("(half_time 300)"), std::string::npos) << "default half time, seconds";
  EXPECT_EQ(log[2].rfind("(player_param (player_types 7)(subs_max 3)(pt_max 3)(", 0), 0u);
  for (int id = 0; id < playerTypeCount; ++id) {
    EXPECT_EQ(log[3 + id].rfind("(player_type (id " + std::to_string(id) + ")(", 0), 0u);
  }
  // Every player listed in the view's order, then those it does not list.
  std::string rest;
  for (int number = 2; number <= 11; ++number) {
    rest += " ((l " + std::to_string(number) + ") 0 0 " + std::to_string(-3 * number) +
            " -37 0 0 0 0 (v h 90) (s 4000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0))";
  }
  for (int number = 1; number <= 11; ++number) {
    rest += " ((r " + std::to_string(number) + ") 0 0 " + std::to_string(3 * number) +
            " -37 0 0 0 0 (v h 90) (s 4000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0))";
  }
  const std::vector<std::string> expected = {
      "(playmode 0 before_kick_off)",
      "(team 0 Foxes Hounds 0 0)",  // the right side's name from the view
      "",
      "(playmode 1 kick_off_l)",
      "(show 1 ((b) 0.3 0 0.3 0) ((l 1) 0 0x9 -50 0 0 0 0 0 (v h 90) (s 4000 1 1 130600) (c 0 0 "
      "0 0 0 0 0 0 0 0 0))" +
          rest + ")",
      "(playmode 7 goal_l)",
      "(team 7 Foxes Hounds 1 0)",
      "",
      "(playmode 9 time_up)",
      "(msg 9 1 \"(result 200001010000 Foxes_1-vs-Hounds_0)\")",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    if (!expected[i].empty()) {
      EXPECT_EQ(log[kHeadLines + i], expected[i]);
    }
  }
  EXPECT_EQ(log[kHeadLines + 2].rfind("(show 0 ((b) 0 0 0 0) ((l 1) 0 0x9 -50 0 0 0 0 0 (v h 90) "
                                      "(s 4000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0)) ((r 2) 0 0x1 "
                                      "10.5 -3.25 0.1 -0.2 45 -90 (v h 90) ",
                                      0),
            0u)
      << log[kHeadLines + 2];
  EXPECT_EQ(log[kHeadLines + 7].rfind("(show 7 ((b) 53 1e-05 0 0) ((l 1) 0 0 -3 -37 ", 0), 0u);
  // Read back, the log gives what the script played.
  EXPECT_EQ(coachMessagesOf(dir.file("script.rcg")), played);
}

TEST_F(GameLogTest, ReplaySeatsCoachesByTheLogsTeamNames) {
  ASSERT_TRUE(test_support::writeFile(dir.file("league.rcg"), kLeagueLog));
  UdpPeer beta, gamma, alpha;
  EXPECT_EQ(startWithCoach({"--replay", dir.file("league.rcg"), "--no-params", "--cycle-ms", "0",
                            "--linger-ms", "50"},
                           beta, "Beta", false),
            "(init r ok)");
  gamma.sendTo(port, "(init Gamma (version 7.00))");
  EXPECT_EQ(next(gamma), "(error no_more_team_or_player_or_goalie)");
  alpha.sendTo(port, "(init Alpha (version 7.00))");
  ASSERT_EQ(next(alpha), "(init l ok)");
  alpha.sendTo(alpha.lastSenderPort(), "(eye on)");
  EXPECT_EQ(next(alpha), "(ok eye on)");
  const std::vector<std::string> expected = {
      "(hear 1 referee kick_off_l)",
      "(see_global 1 " + kGoals +
          " ((b) 0 0 0 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 0 0) ((p \"Beta\" 1 goalie) 49 0 0 0 "
          "180 0))",
      "(see_global 1 " + kGoals + " ((b) 0 0 0 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 0 0))",
      "(hear 91 referee play_on)",
      "(see_global 91 " + kGoals +
          " ((b) 0.2 0 0.14 0) ((p \"Alpha\" 1 goalie) -49 0 0 0 17.353 80))",
      "(hear 296 referee goal_r_1)",
      "(see_global 296 " + kGoals + " ((b) 53 0 0 0))",
      "(hear 297 referee time_over)",
  };
  for (const std::string& message : expected) EXPECT_EQ(next(alpha), message);
  // The referee reaches a coach whose eye is off, the views do not.
  for (const char* hear : {"(hear 1 referee kick_off_l)", "(hear 91 referee play_on)",
                           "(hear 296 referee goal_r_1)", "(hear 297 referee time_over)"}) {
    EXPECT_EQ(next(beta), hear);
  }
  awaitEnd();
}

TEST_F(GameLogTest, ReplayShowsItsProgressOnATerminal) {
  ASSERT_TRUE(writeGzipFile(dir.file("league.rcg.gz"), kLeagueLog));
  test_support::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.ok());
#ifdef TOUCHLINER_SIM_BIN
  std::string error;
  sim = test_support::startSimOnPorts(
      TOUCHLINER_SIM_BIN,
      {"--replay", dir.file("league.rcg.gz"), "--cycle-ms", "2", "--linger-ms", "50"},
      dir.file("sim.out"), terminal.path(), port, trainerPort, error);
  ASSERT_NE(sim, nullptr) << error;
#endif
  UdpPeer coach;
  coach.sendTo(port, "(init Alpha (version 7.00))");
  std::string text;
  while (coach.receive(text, std::chrono::seconds(2)) && text != "(init l ok)") {
  }
  ASSERT_EQ(text, "(init l ok)");
  coach.sendTo(coach.lastSenderPort(), "(eye on)");
  ASSERT_TRUE(test_support::waitUntil(
      [&] {
        terminal.drain();
        return !sim->running();
      },
      std::chrono::seconds(30)));
  terminal.drain();
  EXPECT_EQ(sim->exitStatus(), 0);
  const std::regex shown(
      "touchliner-sim: listening on 127\\.0\\.0\\.1, coach port \\d+, trainer port \\d+\\n"
      "coach of Alpha connected, left side\\n"
      "(\\rcycle \\d+  Alpha \\d - \\d Beta *)+\\n"
      "game over at cycle 296, final score Alpha 0 - 1 Beta\\n"
      "no coach-language messages received\\n");
  EXPECT_TRUE(std::regex_match(terminal.text(), shown)) << terminal.text();
}

TEST_F(GameLogTest, LogsThatCannotBeUsedEndTheSimWithStatusOne) {
  const std::string log = kLeagueLog + std::string(50000, '\n');
  const long logLines = static_cast<long>(std::count(log.begin(), log.end(), '\n')) + 1;
  std::string compressed;
  ASSERT_TRUE(writeGzipFile(dir.file("whole.rcg.gz"), log));
  compressed = test_support::readFile(dir.file("whole.rcg.gz"));
  const struct {
    const char* name;
    std::string bytes;  // no file when empty
    std::string message;
  } cases[] = {
      {"missing.rcg", "", "Cannot read game log FILE: No such file or directory."},
      {"binary.rcg", std::string("ULG\x02\x00\x10\xff", 7),
       "FILE is a binary game log (version 2): binary game logs are not supported."},
      {"cut.rcg.gz", compressed.substr(0, compressed.size() / 2),
       "Cannot read game log FILE:LINE: the gzip stream is cut short."},
      {"record.rcg", "(see_global 1 ((b) 0 0 0 0))\n",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file(c.name);
    if (!c.bytes.empty()) {
      ASSERT_TRUE(test_support::writeFile(path, c.bytes));
    }
#ifdef TOUCHLINER_SIM_BIN
    auto bad = test_support::ChildProcess::start(TOUCHLINER_SIM_BIN,
                                                 {"--replay", path, "--port", std::to_string(port)},
                                                 dir.file("b.out"), dir.file("b.err"));
    ASSERT_NE(bad, nullptr);
    ASSERT_TRUE(bad->waitFor(std::chrono::seconds(10))) << c.name;
    EXPECT_EQ(bad->exitStatus(), 1) << c.name;
    // The line a cut stream ends in depends on the compression; it is one of the log's.
    std::string err = test_support::readFile(dir.file("b.err"));
    std::smatch line;
    if (std::regex_search(err, line, std::regex(":(\\d+): the gzip")) &&
        std::atol(line[1].str().c_str()) <= logLines) {
      err.replace(static_cast<size_t>(line.position(1)), line.length(1), "LINE");
    }
    std::string expected = c.message;
    expected.replace(expected.find("FILE"), 4, path);
    EXPECT_EQ(err, "touchliner-sim: " + expected + "\n");
    EXPECT_EQ(test_support::readFile(dir.file("b.out")), "");
#endif
  }
}

TEST_F(GameLogTest, GameLogThatCannotBeWrittenEndsTheSimWithStatusOne) {
#ifdef TOUCHLINER_SIM_BIN
  const std::string folderless = dir.file("no/such/folder.rcg");
  auto uncreated = test_support::ChildProcess::start(
      TOUCHLINER_SIM_BIN, {"--match", "--game-log", folderless, "--port", std::to_string(port)},
      dir.file("c.out"), dir.file("c.err"));
  ASSERT_NE(uncreated, nullptr);
  ASSERT_TRUE(uncreated->waitFor(std::chrono::seconds(10)));
  EXPECT_EQ(uncreated->exitStatus(), 1);
  EXPECT_EQ(test_support::readFile(dir.file("c.err")),
            "touchliner-sim: cannot create the game log " + folderless + "\n");
#endif
  // Every write to /dev/full fails: the sim says so when it ends. A coach seated first shows
  // the sim serving, its stop handlers in place.
  UdpPeer coach;
  ASSERT_EQ(
      startWithCoach({"--match", "--no-params", "--game-log", "/dev/full"}, coach, "Foxes", false),
      "(init l ok)");
  ASSERT_TRUE(sim->signal(SIGTERM));
  ASSERT_TRUE(sim->waitFor(std::chrono::seconds(10)));
  EXPECT_EQ(sim->exitStatus(), 1);
  EXPECT_EQ(test_support::readFile(dir.file("sim.err")),
            "touchliner-sim: cannot write the game log /dev/full\n");
}

TEST_F(GameLogTest, ReplayedLogDrawsTheSaysOfTheEquivalentScript) {
#ifndef TOUCHLINER_BIN
  GTEST_SKIP() << "touchliner not built";
#endif
  // A match written as a compressed log.
  UdpPeer peer;
  ASSERT_EQ(startWithCoach(
                {"--match", "--seed", "5", "--cycles", "1500", "--half-time", "750", "--cycle-ms",
                 "0", "--linger-ms", "50", "--game-log", dir.file("match.rcg.gz")},
                peer, "Foxes"),
            "(init l ok)");
  awaitEnd();
  sim.reset();

  // The log replayed to the coach, and the script of what the log gives, each paced by the
  // coach's turns.
  const std::vector<std::string> paced = {"--cycle-ms",     "1",  "--linger-ms", "300",
                                          "--clang-window", "700"};
  std::vector<std::string> replay = paced;
  replay.insert(replay.end(),
                {"--replay", dir.file("match.rcg.gz"), "--advice-log", dir.file("replayed.adv")});
  runWithRealCoach(test_support::pacedByCoachTurns(replay));
  sim.reset();
  std::vector<std::string> scripted = paced;
  scripted.insert(scripted.end(),
                  {"--script", script(coachMessagesOf(dir.file("match.rcg.gz")), "match.script"),
                   "--advice-log", dir.file("scripted.adv")});
  runWithRealCoach(test_support::pacedByCoachTurns(scripted));

  const std::vector<Advice> replayed = adviceLog(dir.file("replayed.adv"));
  const std::vector<Advice> fromScript = adviceLog(dir.file("scripted.adv"));
  ASSERT_GE(replayed.size(), 8u) << test_support::readFile(dir.file("coach.err"));
  ASSERT_EQ(fromScript.size(), replayed.size());
  // The coach's turns come every 301 cycles, two in some windows of 700: both runs refuse the
  // same says over quota, those that come during play on.
  std::set<std::string> verdicts;
  for (size_t i = 0; i < replayed.size(); ++i) {
    EXPECT_EQ(replayed[i].side, "l") << i;
    verdicts.insert(replayed[i].verdict);
    EXPECT_EQ(fromScript[i].cycle, replayed[i].cycle) << i;
    EXPECT_EQ(fromScript[i].kind, replayed[i].kind) << i;
    EXPECT_EQ(fromScript[i].message, replayed[i].message) << i;
    EXPECT_EQ(fromScript[i].verdict, replayed[i].verdict) << i;
  }
  EXPECT_EQ(verdicts, (std::set<std::string>{"ok", "quota"}));
}

}  // namespace
