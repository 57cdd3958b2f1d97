// touchliner-sim over its sockets: the handshake with its parameter messages, answers from a
// socket per client, commands of coach and trainer, the script's playing, the handshake
// shaping for tests, the say check with its quota, the log and the ways the sim ends.
#include <csignal>
#include <string>
#include <vector>

#include "tests/sim/sim_fixture.h"

namespace {

using test_support::UdpPeer;

// Sends an init and collects the reply and the parameter messages behind it.
std::vector<std::string> handshake(UdpPeer& peer, int port, const std::string& name,
                                   size_t count = 10) {
  // The team name goes into the init as is, so an empty name gives two spaces, as the log test
  // below shows.
  peer.sendTo(port, "(init " + name + " (version 7.00))");
  std::vector<std::string> received;
  std::string text;
  // Stops at count messages or at the first 2 s with nothing received, so a shorter result means
  // the sim went quiet. The default of 10 is the init reply, server_param, player_param and seven
  // player_type messages.
  while (received.size() < count && peer.receive(text, std::chrono::seconds(2))) {
    received.push_back(text);
  }
  return received;
}

TEST_F(SimTest, InitIsAnsweredFromAPortOfItsOwnWithTheParameters) {
  startSim({"--advice-interval", "40", "--linger-ms", "100"});
  UdpPeer first, second, third;
  std::vector<std::string> got = handshake(first, port, "Foxes");
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(got[0], "(init l ok)");
  // The reply comes from a socket opened for this client, not from the well-known port.
  int clientPort = first.lastSenderPort();
  EXPECT_NE(clientPort, port);
  EXPECT_EQ(got[1].rfind("(server_param ", 0), 0u);
  // The 40 given on the command line follows the 300 in the parameter list.
  EXPECT_NE(got[1].find(" 300 40 1 1 "), std::string::npos) << "value 63 after value 62";
  EXPECT_EQ(got[2].rfind("(player_param ", 0), 0u);
  // Seven player types follow, each led by its id from 0 to 6.
  for (int id = 0; id < 7; ++id) {
    EXPECT_EQ(got[3 + id].rfind("(player_type " + std::to_string(id) + " ", 0), 0u) << got[3 + id];
  }
  // The second team gets the right side and again a socket of its own.
  EXPECT_EQ(handshake(second, port, "Hounds", 1), std::vector<std::string>{"(init r ok)"});
  EXPECT_NE(second.lastSenderPort(), clientPort);
  // With both sides taken the third init is refused. The refusal comes from the well-known port,
  // since no socket is opened for that client.
  EXPECT_EQ(handshake(third, port, "Crows", 1),
            std::vector<std::string>{"(error no_more_team_or_player_or_goalie)"});
  EXPECT_EQ(third.lastSenderPort(), port);
}

TEST_F(SimTest, APortTakenBeforeTheSimBindsItIsExchangedForAFreshPair) {
  // Another socket binds the chosen port first. startSim then moves to a fresh pair, and both new
  // ports must belong to the sim's process.
  UdpPeer squatter(port);
  ASSERT_TRUE(squatter.ok());
  const int taken = port;
  startSim({"--no-params"});
  EXPECT_NE(port, taken);
  EXPECT_TRUE(test_support::udpPortBoundBy(sim->pid(), port));
  EXPECT_TRUE(test_support::udpPortBoundBy(sim->pid(), trainerPort));
  UdpPeer coach;
  EXPECT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
}

TEST_F(SimTest, EmptyTeamNameAndReservedSides) {
  startSim({"--left", "Others", "--no-params"});
  UdpPeer coach, other;
  // --left Others keeps the left side for the team Others, so the unnamed coach that comes first
  // gets the right side.
  EXPECT_EQ(handshake(coach, port, "", 1), std::vector<std::string>{"(init r ok)"});
  EXPECT_EQ(handshake(other, port, "Others", 1), std::vector<std::string>{"(init l ok)"});
  std::vector<LogEntry> log = simLog();
  ASSERT_GE(log.size(), 1u);
  // The first log entry is the init as received on the well-known port, with the empty name
  // leaving two spaces.
  EXPECT_EQ(log[0].where, "coach-port");
  EXPECT_EQ(log[0].text, "(init  (version 7.00))");
}

TEST_F(SimTest, CommandsOfCoachAndTrainerAreAnswered) {
  startSim({"--no-params"});
  UdpPeer coach, trainer;
  ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
  int coachSocket = coach.lastSenderPort();
  // For the coach only eye and ear are answered with ok; start, move and a second init are unknown
  // to it.
  const struct {
    const char* command;
    const char* answer;
  } coachCases[] = {
      {"(eye on)", "(ok eye on)"},
      {"(eye off)", "(ok eye off)"},
      {"(ear on)", "(ok ear on)"},
      {"(ear off)", "(ok ear off)"},
      {"(start)", "(error unknown_command)"},
      {"(move 1 2)", "(error unknown_command)"},
      {"(init Foxes (version 7.00))", "(error unknown_command)"},
  };
  for (const auto& c : coachCases) {
    coach.sendTo(coachSocket, c.command);
    EXPECT_EQ(next(coach), c.answer) << c.command;
    EXPECT_EQ(coach.lastSenderPort(), coachSocket) << c.command;
  }
  // A command sent to the well-known port again is still answered from the coach's own.
  coach.sendTo(port, "(eye on)");
  EXPECT_EQ(next(coach), "(ok eye on)");
  EXPECT_EQ(coach.lastSenderPort(), coachSocket);

  // The trainer is answered ok for start and a freeform say, where the coach got unknown_command
  // for start.
  const struct {
    const char* command;
    const char* answer;
  } trainerCases[] = {
      {"(ear on)", "(ok ear on)"},
      {"(eye on)", "(ok eye on)"},
      {"(start)", "(ok start)"},
      {"(say (freeform \"hello\"))", "(ok say)"},
      {"(bogus)", "(error unknown_command)"},
  };
  int trainerSocket = 0;
  for (const auto& c : trainerCases) {
    // The first command goes to the trainer's well-known port and the rest go to the socket that
    // answered it. No answer may come from the well-known port.
    trainer.sendTo(trainerSocket == 0 ? trainerPort : trainerSocket, c.command);
    EXPECT_EQ(next(trainer), c.answer) << c.command;
    if (trainerSocket == 0) trainerSocket = trainer.lastSenderPort();
    EXPECT_NE(trainer.lastSenderPort(), trainerPort) << c.command;
  }
  // A client that never sent init gets unknown_command, answered from the well-known port.
  UdpPeer stranger;
  stranger.sendTo(port, "(eye on)");
  EXPECT_EQ(next(stranger), "(error unknown_command)");
  EXPECT_EQ(stranger.lastSenderPort(), port);

  std::vector<LogEntry> log = simLog();
  ASSERT_GE(log.size(), 3u);
  // Entry 0 is the init; entry 1 is the coach's first command, logged under its side.
  EXPECT_EQ(log[1].where, "l");
  EXPECT_EQ(log[1].text, "(eye on)");
  bool trainerLogged = false;
  // The trainer's start may sit anywhere among the entries, so the whole log is searched.
  for (const auto& entry : log) {
    trainerLogged = trainerLogged || (entry.where == "trainer" && entry.text == "(start)");
  }
  EXPECT_TRUE(trainerLogged);
}

TEST_F(SimTest, ScriptIsPlayedInOrderAfterEyeOnThenTheSimEnds) {
  // This is a view of over 6000 characters that must arrive whole.
  const std::string oversized = "(see_global 2 " + std::string(6000, 'x') + ")";
  // The comment line and the empty line are not sent, as the expected list shows.
  startSim({"--script",
            script({"# a comment", "(see_global 0)", "", "(hear 1 referee play_on)",
                    "(see_global 1)", oversized, "(hear 3 referee time_over)"}),
            "--cycle-ms", "2", "--linger-ms", "200", "--no-params"});
  UdpPeer coach;
  ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
  std::string text;
  EXPECT_FALSE(coach.receive(text, std::chrono::milliseconds(100))) << "nothing before eye on";
  coach.sendTo(coach.lastSenderPort(), "(eye on)");
  const std::vector<std::string> expected = {
      "(ok eye on)",    "(see_global 0)", "(hear 1 referee play_on)",
      "(see_global 1)", oversized,        "(hear 3 referee time_over)"};
  for (const auto& want : expected) EXPECT_EQ(next(coach), want);
  ASSERT_TRUE(sim->waitFor(std::chrono::seconds(5)));
  EXPECT_EQ(sim->exitStatus(), 0);
}

TEST_F(SimTest, ScriptWaitsForTheGivenNumberOfClients) {
  // With --clients 2 the script starts only after a second client's eye on, here the trainer's,
  // and then both clients get the first view.
  startSim({"--script", script({"(see_global 0)"}), "--clients", "2", "--no-params", "--linger-ms",
            "100"});
  UdpPeer coach, trainer;
  ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
  coach.sendTo(coach.lastSenderPort(), "(eye on)");
  EXPECT_EQ(next(coach), "(ok eye on)");
  std::string text;
  EXPECT_FALSE(coach.receive(text, std::chrono::milliseconds(200)));
  trainer.sendTo(trainerPort, "(eye on)");
  EXPECT_EQ(next(trainer), "(ok eye on)");
  EXPECT_EQ(next(coach), "(see_global 0)");
  EXPECT_EQ(next(trainer), "(see_global 0)");
}

TEST_F(SimTest, HandshakeCanBeShapedForTests) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> expected;
  } cases[] = {
      {"custom reply",
       {"--init-reply", "(error no_more_team)", "--no-params"},
       {"(error no_more_team)"}},
      {"no reply", {"--no-init-reply", "--no-params", "--after-init", "(x)"}, {"(x)"}},
      {"before and after",
       {"--before-init", "(a)", "--before-init", "(b)", "--after-init", "(c)", "--no-params"},
       {"(a)", "(b)", "(init l ok)", "(c)"}},
      {"script at init",
       {"--no-params", "--script-at-init", "--cycle-ms", "1"},
       {"(init l ok)", "(see_global 0)", "(see_global 1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> options = c.options;
    // Each case gets the same two-line script and a long linger, so the sim is still up when the
    // test checks that nothing more arrives.
    options.insert(options.end(), {"--script", script({"(see_global 0)", "(see_global 1)"}),
                                   "--linger-ms", "2000"});
    startSim(options);
    UdpPeer coach;
    EXPECT_EQ(handshake(coach, port, "Foxes", c.expected.size()), c.expected);
    std::string text;
    // Without eye on only the script-at-init case plays the script, and its two views are already
    // among the expected messages.
    EXPECT_FALSE(coach.receive(text, std::chrono::milliseconds(100))) << text;
    sim->kill();
    // The next case starts only once the killed sim's port is free again.
    ASSERT_TRUE(test_support::waitUntil([&] { return !test_support::udpPortTaken(port); },
                                        std::chrono::seconds(2)));
  }
}

TEST_F(SimTest, SaysAreCheckedLoggedAndLimitedPerWindow) {
  // The clock stops at cycle 3 and the sim stays until it is told to end, so every say falls
  // in the first window however long the machine takes.
  std::vector<std::string> lines = {"(hear 0 referee play_on)"};
  for (int cycle = 0; cycle < 4; ++cycle)
    lines.push_back("(see_global " + std::to_string(cycle) + ")");
  startSim({"--script", script(lines), "--cycle-ms", "3", "--no-params", "--advice-log",
            dir.file("advice.log"), "--linger-ms", "60000"});
  UdpPeer coach;
  ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
  int socket = coach.lastSenderPort();
  coach.sendTo(socket, "(eye on)");
  std::string text;
  // Wait for play_on and a few views.
  while (coach.receive(text, std::chrono::seconds(2)) && text != "(see_global 3)") {
  }
  ASSERT_EQ(text, "(see_global 3)");
  // A valid info with one rule. The second say has a condition but no directive and is refused as
  // illegal. The third repeats the first and hits the info quota of the window. Advice, a kind of
  // its own, is still accepted.
  const std::string info = "(info (300 (bowner opp {0}) (do opp {3} (mark {2}))))";
  const struct {
    std::string say;
    std::string answer;
  } cases[] = {
      {"(say " + info + ")", "(ok say)"},
      {"(say (info (300 (bowner opp {0}))))", "(error illegal_command_form)"},
      {"(say " + info + ")", "(error said_too_many_info_messages)"},
      {"(say (advice (300 (bowner our {0}) (do our {2} (mark {1})))))", "(ok say)"},
  };
  for (const auto& c : cases) {
    coach.sendTo(socket, c.say);
    std::string answer;
    // Views keep coming while the says are answered, so lines starting with (see are skipped until
    // the answer arrives.
    while (coach.receive(answer, std::chrono::seconds(2)) && answer.rfind("(see", 0) == 0) {
    }
    EXPECT_EQ(answer, c.answer) << c.say;
  }
  ASSERT_TRUE(sim->signal(SIGTERM));
  ASSERT_TRUE(sim->waitFor(std::chrono::seconds(10)));
  // The advice log is read after the sim has ended, one line per say in the order sent.
  std::vector<std::string> log = test_support::readLines(dir.file("advice.log"));
  ASSERT_EQ(log.size(), 4u);
  const char* verdicts[] = {" l ok info 1 ", " l illegal info 0 ", " l quota info 1 ",
                            " l ok advice 1 "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(log[i].find(verdicts[i]), std::string::npos) << log[i];
    // The line ends with the message that was said: substr(5, size - 6) drops the five characters
    // of "(say " and the closing bracket, so "(say (x))" of size 9 gives "(x)".
    EXPECT_EQ(log[i].substr(log[i].rfind(verdicts[i]) + std::string(verdicts[i]).size()),
              cases[i].say.substr(5, cases[i].say.size() - 6));
  }
}

TEST_F(SimTest, DueSaysHoldTheNextCycleUntilTheyCome) {
  // Info turns every 3 cycles from cycle 0: the first is due at the view of cycle 4.
  std::vector<std::string> lines;
  for (int cycle = 0; cycle < 10; ++cycle)
    lines.push_back("(see_global " + std::to_string(cycle) + ")");
  const std::string info = "(info (3 (bowner opp {0}) (do opp {3} (mark {2}))))";
  const struct {
    const char* name;
    bool say;
    const char* awaitMs;
  } cases[] = {{"the say comes", true, "60000"}, {"no say within the wait", false, "500"}};
  // In the first case the say comes within the 60 s wait; in the second nothing is said and the
  // sim gives up after 500 ms.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startSim({"--script", script(lines), "--cycle-ms", "1", "--no-params", "--advice-interval", "3",
              "--await-say", "info:0", "--await-ms", c.awaitMs, "--advice-log",
              dir.file("advice.log"), "--linger-ms", "60000"});
    UdpPeer coach;
    ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
    int socket = coach.lastSenderPort();
    coach.sendTo(socket, "(eye on)");
    EXPECT_EQ(next(coach), "(ok eye on)");
    // Views up to cycle 4 come unhindered, since nothing is due before that view is sent.
    for (int cycle = 0; cycle <= 4; ++cycle) EXPECT_EQ(next(coach), lines[cycle]);
    std::string text;
    if (c.say) {
      EXPECT_FALSE(coach.receive(text, std::chrono::milliseconds(100))) << "cycle 5 waits";
      coach.sendTo(socket, "(say " + info + ")");
      EXPECT_EQ(next(coach), "(ok say)");
      // The log line starts with cycle 4, the cycle the say came in.
      EXPECT_EQ(test_support::readLines(dir.file("advice.log")),
                std::vector<std::string>{"4 l ok info 1 " + info});
    }
    // Either way the view of cycle 5 follows, after the say or after the 500 ms wait has run out.
    ASSERT_TRUE(coach.receive(text, std::chrono::seconds(10)));
    EXPECT_EQ(text, lines[5]);
    ASSERT_TRUE(sim->signal(SIGTERM));
    ASSERT_TRUE(sim->waitFor(std::chrono::seconds(10)));
    // Giving up is reported on the sim's error output with the kind, coach, cycle and wait; a say
    // that came leaves the output empty.
    EXPECT_EQ(test_support::readFile(dir.file("sim.err")),
              c.say ? "" : "touchliner-sim: no info say from coach l at cycle 4 within 500 ms\n");
  }
}

TEST_F(SimTest, TermEndsTheSimWithItsLogComplete) {
  startSim({"--script", script({"(see_global 0)"}), "--no-params"});
  UdpPeer coach;
  ASSERT_EQ(handshake(coach, port, "Foxes", 1), std::vector<std::string>{"(init l ok)"});
  int socket = coach.lastSenderPort();
  coach.sendTo(socket, "(ear on)");
  EXPECT_EQ(next(coach), "(ok ear on)");
  // A command that arrives while the sim cannot run, the stop request behind it: the sim
  // still reads it before it ends.
  ASSERT_TRUE(sim->signal(SIGSTOP));
  // Waiting until SIGSTOP is no longer pending makes sure the process is stopped before the
  // command is sent.
  ASSERT_TRUE(test_support::waitUntil([&] { return !sim->signalPending(SIGSTOP); },
                                      std::chrono::seconds(5)));
  coach.sendTo(socket, "(ear off)");
  // SIGTERM is queued while the process is stopped, and SIGCONT lets it run with (ear off) already
  // waiting on its socket.
  ASSERT_TRUE(sim->signal(SIGTERM));
  ASSERT_TRUE(sim->signal(SIGCONT));
  ASSERT_TRUE(sim->waitFor(std::chrono::seconds(5)));
  EXPECT_EQ(sim->exitStatus(), 0);
  std::vector<LogEntry> log = simLog();
  // Three entries: the init, then both commands, the first of them logged at cycle 0.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].cycle, 0);
  EXPECT_EQ(log[1].where, "l");
  EXPECT_EQ(log[1].text, "(ear on)");
  EXPECT_EQ(log[2].text, "(ear off)");
}

TEST_F(SimTest, BadCommandLineAndHelp) {
#ifdef TOUCHLINER_SIM_BIN
  auto help = test_support::ChildProcess::start(TOUCHLINER_SIM_BIN, {"--help"}, dir.file("h.out"),
                                                dir.file("h.err"));
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->waitFor(std::chrono::seconds(5)));
  EXPECT_EQ(help->exitStatus(), 0);
  EXPECT_EQ(test_support::readFile(dir.file("h.out")).rfind("Usage: touchliner-sim", 0), 0u);
  auto bad = test_support::ChildProcess::start(TOUCHLINER_SIM_BIN, {"--port"}, dir.file("b.out"),
                                               dir.file("b.err"));
  ASSERT_NE(bad, nullptr);
  ASSERT_TRUE(bad->waitFor(std::chrono::seconds(5)));
  // A missing option value exits with 2 and names the option on standard error.
  EXPECT_EQ(bad->exitStatus(), 2);
  EXPECT_NE(test_support::readFile(dir.file("b.err")).find("--port"), std::string::npos);
  auto missing = test_support::ChildProcess::start(
      TOUCHLINER_SIM_BIN, {"--script", dir.file("none"), "--port", std::to_string(port)},
      dir.file("m.out"), dir.file("m.err"));
  ASSERT_NE(missing, nullptr);
  ASSERT_TRUE(missing->waitFor(std::chrono::seconds(5)));
  // A script file that does not exist ends the sim with status 1.
  EXPECT_EQ(missing->exitStatus(), 1);
#endif
}

}  // namespace
