// The coach's start-up against touchliner-sim and loopback peers: init text,
// sides, refused and missing replies, everything waiting at the handshake,
// trainer commands, the verbose trace, unknown, oversized, empty and foreign
// datagrams, a server that falls silent, alarms and alarm storms, output into
// pipes whose reader has gone.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/coach/e2e_fixture.h"
#include "tests/support/udp_peer.h"

namespace {

using namespace std::chrono_literals;

const std::string handshakeTrace =
    "Sending: (init  (version 7.00))\n"
    "Sent init to server.\n"
    "Server acknowledged init-message.\n"
    "We are on side l\n"
    "Sending: (eye on)\n"
    "Serverparam created.\n"
    "Playerparam created.\n"
    "0. Playertype created.\n"
    "1. Playertype created.\n"
    "2. Playertype created.\n"
    "3. Playertype created.\n"
    "4. Playertype created.\n"
    "5. Playertype created.\n"
    "6. Playertype created.\n"
    "Last command was ok.\n";

// The server parameters with value 63, the advice interval, as given and 1
// everywhere else.
std::string serverParam(int adviceInterval) {
  std::string text = "(server_param";
  for (int p = 1; p <= 97; ++p) {
    text += ' ';
    text += std::to_string(p == 63 ? adviceInterval : 1);
  }
  return text + ")";
}

// A view of cycle t with both teams complete, goalies marked, and the ball at
// the feet of the opponents' number 6: enough for the offside-line turn to send
// advice.
std::string teamsView(int t) {
  std::string view = "(see_global " + std::to_string(t) + " ((b) 25 0 0 0)";
  for (int n = 1; n <= 11; ++n) {
    const std::string number = std::to_string(n) + (n == 1 ? " goalie) " : ") ");
    const std::string x = std::to_string(49 - 4 * n);
    const std::string y = std::to_string(3 * n - 18);
    view += " ((p \"Us\" " + number + "-" + x + " " + y + " 0 0 0 0)";
    view += " ((p \"Them\" " + number + x + " " + y + " 0 0 0 0)";
  }
  return view + ")";
}

TEST_F(EndToEndTest, CommandLineFailures) {
  const std::string usage =
      "Usage: touchliner-v\t\tverbose-h hostname\thost the server runs on"
      "-p port\tport of the socket to server-t teamname\tname of coach's team"
      "-T             this is a trainer (not a coach)\n";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"-x"}, 1, usage},
      {{"-v", "Foo"}, 1, usage},
      {{"-t"}, 1, usage},
      {{"-p", "6002", "-h"}, 1, usage},
      {{"-h", "no-such-host.invalid"}, 255, ""},
      // Port 0 (no digits, or only its low 16 bits) cannot be sent to.
      {{"-h", "127.0.0.1", "-p", "abc"}, 1, "Can't send  init to server.\n"},
      {{"-h", "127.0.0.1", "-p", "65536"}, 1, "Can't send  init to server.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    startCoach(c.args);
    ASSERT_TRUE(coach->waitFor(10s));
    EXPECT_EQ(coach->exitStatus(), c.status);
    EXPECT_EQ(coachErr(), c.err);
    EXPECT_EQ(coachOut(), "");
  }
}

TEST_F(EndToEndTest, HandshakeTraceAndPortSwitch) {
  startSim({});
  startCoach({"-v", "-p", std::to_string(port)});
  ASSERT_TRUE(outContains("Last command was ok.")) << coachOut() << coachErr();
  EXPECT_EQ(coachOut(), handshakeTrace);
  EXPECT_EQ(coachErr(), "");
  auto log = simLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0],
            std::make_pair(std::string("coach-port"), std::string("(init  (version 7.00))")))
      << "an empty team name leaves two blanks";
  EXPECT_EQ(log[1], std::make_pair(std::string("l"), std::string("(eye on)")))
      << "after the reply, commands go to the port it came from";
  EXPECT_TRUE(coach->running()) << "the coach runs until it is terminated";
}

TEST_F(EndToEndTest, SidesFromTheReply) {
  const struct {
    const char* name;
    std::vector<std::string> simArgs;
    const char* sideLine;
  } cases[] = {
      {"first team", {}, "We are on side l\n"},
      {"left reserved for another", {"--left", "Other"}, "We are on side r\n"},
      {"other letter", {"--init-reply", "(init x ok)"}, "We are on side l\n"},
      {"short reply", {"--init-reply", "(ini"}, "We are on side l\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startSim({}, c.simArgs);
    startCoach({"-v", "-p", std::to_string(port), "-t", "Us"});
    ASSERT_TRUE(outContains("Sending: (eye on)")) << coachOut() << coachErr();
    EXPECT_NE(coachOut().find(c.sideLine), std::string::npos) << coachOut();
    EXPECT_EQ(simReceived("(init Us (version 7.00))"), 1);
    coach->kill();
    sim->kill();
  }
}

TEST_F(EndToEndTest, ErrorReplyEndsWithStatusOne) {
  startSim({}, {"--init-reply", "(error no_more_team_or_player_or_goalie)"});
  startCoach({"-p", std::to_string(port), "-t", "Us"});
  ASSERT_TRUE(coach->waitFor(10s));
  EXPECT_EQ(coach->exitStatus(), 1);
  EXPECT_EQ(coachErr(),
            "Server did not acknowledge init-message. Sent instead: "
            "(error no_more_team_or_player_or_goalie)\n"
            "Could not parse return of init message\n");
  EXPECT_EQ(coachOut(), "");
}

TEST_F(EndToEndTest, WaitFailsWhenNothingAnswers) {
  test_support::UdpPeer mute;
  ASSERT_TRUE(mute.ok());
  startCoach({"-h", "127.0.0.1", "-p", std::to_string(mute.port()), "-t", "Us"});
  std::string init;
  ASSERT_TRUE(mute.receive(init, 5s));
  EXPECT_EQ(init, "(init Us (version 7.00))");
  ASSERT_TRUE(coach->waitFor(15s));
  EXPECT_EQ(coach->exitStatus(), 1);
  EXPECT_EQ(coachErr(), "Wait failed.\n");
}

TEST_F(EndToEndTest, EverythingWaitingAtTheHandshakeIsKept) {
  // A peer plays the server: it answers from a socket of its own and sends
  // the parameters and a referee message right behind the reply, so they all
  // wait in the coach's socket while it sleeps in the handshake.
  test_support::UdpPeer wellKnown, own;
  ASSERT_TRUE(wellKnown.ok() && own.ok());
  startCoach({"-v", "-h", "127.0.0.1", "-p", std::to_string(wellKnown.port()), "-t", "Us"});
  std::string init;
  ASSERT_TRUE(wellKnown.receive(init, 5s));
  EXPECT_EQ(init, "(init Us (version 7.00))");
  int coachPort = wellKnown.lastSenderPort();
  for (const std::string& text :
       {std::string("(init r ok)"), serverParam(40), std::string("(player_param 1 2 3)"),
        std::string("(player_type 3 1.5)"), std::string("(hear 0 referee play_on)")}) {
    ASSERT_TRUE(own.sendTo(coachPort, text));
  }
  std::string eye;
  ASSERT_TRUE(own.receive(eye, 5s)) << "the eye command goes to the answering socket";
  EXPECT_EQ(eye, "(eye on)");
  ASSERT_TRUE(outContains("New playmode: play_on")) << coachOut() << coachErr();
  EXPECT_EQ(coachOut(),
            "Sending: (init Us (version 7.00))\n"
            "Sent init to server.\n"
            "Server acknowledged init-message.\n"
            "We are on side r\n"
            "Sending: (eye on)\n"
            "Serverparam created.\n"
            "Playerparam created.\n"
            "3. Playertype created.\n"
            "New playmode: play_on\n");
  EXPECT_EQ(coachErr(), "");
}

TEST_F(EndToEndTest, TrainerSendsEyeAndEarNoInit) {
  startSim({});
  startCoach({"-T", "-v", "-p", std::to_string(trainerPort)});
  ASSERT_TRUE(test_support::waitUntil(
      [&] {
        return coachOut().find("Last command was ok.\nLast command was ok.\n") != std::string::npos;
      },
      10s))
      << coachOut() << coachErr();
  EXPECT_EQ(coachOut(),
            "Sending: (eye on)\nSending: (ear on)\nLast command was ok.\nLast command was ok.\n");
  auto log = simLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].second, "(eye on)");
  EXPECT_EQ(log[1].second, "(ear on)");
  EXPECT_EQ(log[0].first, "trainer-port");
}

TEST_F(EndToEndTest, UnknownReportedOversizedSkipped) {
  std::string oversized = "(hear 1 referee " + std::string(6000, 'x') + ")";
  startSim({"(foo bar)", oversized, "(hear 2 referee play_on)", "(see_global 1 ((b) 0 0 0 0))"});
  startCoach({"-v", "-p", std::to_string(port)});
  ASSERT_TRUE(outContains("New playmode: play_on")) << coachOut() << coachErr();
  EXPECT_EQ(coachErr(),
            "Hm, received something I didn't understand:\n  (foo bar)\n"
            "Warning, discarded an oversized datagram of " +
                std::to_string(oversized.size()) + " bytes.\n");
}

TEST_F(EndToEndTest, EmptyAndForeignDatagramsAreDroppedAtAndAfterTheHandshake) {
  // Another host's datagrams come from 127.0.0.2, a loopback address of this
  // machine that is not the server's.
  test_support::UdpPeer server;
  test_support::UdpPeer foreign(0, "127.0.0.2");
  ASSERT_TRUE(server.ok() && foreign.ok());
  startCoach({"-v", "-h", "127.0.0.1", "-p", std::to_string(server.port()), "-t", "Us"});
  std::string text;
  ASSERT_TRUE(server.receive(text, 5s));
  const int coachPort = server.lastSenderPort();
  // Before the server's reply: another host's reply for the right side and an
  // empty datagram, neither of which may end the handshake.
  ASSERT_TRUE(foreign.sendTo(coachPort, "(init r ok)"));
  ASSERT_TRUE(server.sendTo(coachPort, ""));
  ASSERT_TRUE(server.sendTo(coachPort, "(init l ok)"));
  ASSERT_TRUE(server.receive(text, 5s)) << coachErr();
  EXPECT_EQ(text, "(eye on)");
  // After it: another host's play mode, an empty datagram, the server's play mode.
  ASSERT_TRUE(foreign.sendTo(coachPort, "(hear 1 referee play_on)"));
  ASSERT_TRUE(server.sendTo(coachPort, ""));
  ASSERT_TRUE(server.sendTo(coachPort, "(hear 2 referee kick_off_l)"));
  ASSERT_TRUE(outContains("New playmode: kick_off_l")) << coachOut() << coachErr();
  EXPECT_EQ(coachOut(),
            "Sending: (init Us (version 7.00))\n"
            "Sent init to server.\n"
            "Server acknowledged init-message.\n"
            "We are on side l\n"
            "Sending: (eye on)\n"
            "New playmode: kick_off_l\n");
  EXPECT_EQ(coachErr(),
            "Warning, ignored a datagram from 127.0.0.2.\n"
            "Warning, ignored a datagram from 127.0.0.2.\n");
  EXPECT_TRUE(coach->running());
}

TEST_F(EndToEndTest, EleventhAlarmWarns) {
  startSim({});
  startCoach({"-v", "-p", std::to_string(port)});
  ASSERT_TRUE(outContains("Last command was ok.")) << coachOut() << coachErr();
  const std::string warning = "Too many alarms between ios from server. Should I Shut down?\n";
  // One alarm at a time: one sent while the last is still pending would merge with it.
  auto alarm = [&] {
    return coach->signal(SIGALRM) &&
           test_support::waitUntil([&] { return !coach->signalPending(SIGALRM); }, 10s);
  };
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(alarm()) << i;
  std::this_thread::sleep_for(100ms);  // time for a wrong warning to show
  EXPECT_EQ(coachErr(), "") << "ten alarms are tolerated";
  ASSERT_TRUE(alarm());
  ASSERT_TRUE(errContains(warning));
  ASSERT_TRUE(alarm());
  ASSERT_TRUE(test_support::waitUntil([&] { return coachErr() == warning + warning; }, 10s))
      << coachErr();
  EXPECT_TRUE(coach->running());
}

TEST_F(EndToEndTest, AlarmsDuringTheHandshakeAreCountedAndTheWaitHoldsOut) {
  // A stand-in server that answers late: the alarms come while the coach
  // sleeps between its attempts to read the reply (40 sleeps of 100 ms).
  test_support::UdpPeer server;
  ASSERT_TRUE(server.ok());
  startCoach({"-h", "127.0.0.1", "-p", std::to_string(server.port()), "-t", "Us"});
  std::string init;
  ASSERT_TRUE(server.receive(init, 5s));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(coach->signal(SIGALRM)) << "alarm " << i + 1;
    std::this_thread::sleep_for(20ms);
  }
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(coachErr(), "") << "ten alarms are tolerated";

  // An alarm every 10 ms for a second: counted on like the first ten, and
  // no sleep of the wait cut short (the wait would otherwise be over).
  const std::string warning = "Too many alarms between ios from server. Should I Shut down?";
  while (std::chrono::steady_clock::now() - start < 1s) {
    ASSERT_TRUE(coach->signal(SIGALRM)) << coachErr();
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(coach->running()) << coachErr();
  ASSERT_TRUE(server.reply("(init l ok)"));
  std::string eye;
  ASSERT_TRUE(server.receive(eye, 5s)) << coachErr();
  EXPECT_EQ(eye, "(eye on)");
  EXPECT_TRUE(coach->running());
  const std::vector<std::string> errors = test_support::readLines(dir.file("coach.err"));
  EXPECT_FALSE(errors.empty());
  for (const std::string& line : errors) EXPECT_EQ(line, warning);
}

// The coach against a loopback peer playing the server from one socket: the
// handshake, the advice interval 10 and views of cycles 1 to 5, none of which
// makes a turn due.
class PeerServerTest : public EndToEndTest {
 protected:
  void startAndShakeHands() {
    ASSERT_TRUE(server.ok());
    startCoach({"-h", "127.0.0.1", "-p", std::to_string(server.port()), "-t", "Us"});
    std::string text;
    ASSERT_TRUE(server.receive(text, 5s));
    ASSERT_EQ(text, "(init Us (version 7.00))");
    ASSERT_TRUE(server.reply("(init l ok)"));
    ASSERT_TRUE(server.receive(text, 5s)) << coachErr();
    ASSERT_EQ(text, "(eye on)");
    ASSERT_TRUE(server.reply(serverParam(10)));
    ASSERT_NO_FATAL_FAILURE(sendViews(1, 5));
  }

  void sendViews(int first, int last) {
    for (int t = first; t <= last; ++t) ASSERT_TRUE(server.reply(teamsView(t)));
  }

  // Whether an advice message arrives within 5 s; other datagrams are passed over.
  bool adviceArrives() {
    const auto until = std::chrono::steady_clock::now() + 5s;
    std::string text;
    while (std::chrono::steady_clock::now() < until) {
      if (server.receive(text, 100ms) && text.starts_with("(say (advice ")) return true;
    }
    return false;
  }

  test_support::UdpPeer server;
};

TEST_F(PeerServerTest, SilentServerAfterTheHandshakeLeavesTheCoachWaiting) {
  ASSERT_NO_FATAL_FAILURE(startAndShakeHands());
  // Longer than the whole handshake wait: after the handshake there is no time-out.
  std::string text;
  EXPECT_FALSE(server.receive(text, 5s)) << "sent while the server was silent: " << text;
  ASSERT_TRUE(coach->running());
  EXPECT_EQ(coachErr(), "");
  EXPECT_EQ(coachOut(), "");
  ASSERT_NO_FATAL_FAILURE(sendViews(6, 15));
  EXPECT_TRUE(adviceArrives()) << "the views after the silence are answered";
}

TEST_F(PeerServerTest, AlarmStormAfterTheHandshakeWarnsAndAdviceGoesOn) {
  ASSERT_NO_FATAL_FAILURE(startAndShakeHands());
  std::string text;
  EXPECT_FALSE(server.receive(text, 200ms)) << "no turn is due before cycle 11: " << text;
  const int alarms = 300;
  for (int i = 0; i < alarms; ++i) {
    ASSERT_TRUE(coach->signal(SIGALRM))
        << "alarm " << i + 1 << ": ended by signal " << coach->termSignal();
    std::this_thread::sleep_for(2ms);
  }
  const std::string warning = "Too many alarms between ios from server. Should I Shut down?";
  ASSERT_TRUE(errContains(warning));
  ASSERT_TRUE(coach->running());
  EXPECT_FALSE(server.receive(text, 200ms)) << "an alarm is no new view: " << text;
  ASSERT_NO_FATAL_FAILURE(sendViews(6, 15));
  EXPECT_TRUE(adviceArrives()) << "the views after the storm are answered";
  // One line for each alarm handled from the eleventh on; alarms sent while
  // one is still pending merge into it.
  const std::vector<std::string> errors = test_support::readLines(dir.file("coach.err"));
  EXPECT_GE(errors.size(), 1u);
  EXPECT_LE(errors.size(), static_cast<std::size_t>(alarms - 10));
  for (const std::string& line : errors) EXPECT_EQ(line, warning);
  EXPECT_EQ(coachOut(), "");
}

TEST_F(EndToEndTest, ClosedOutputPipesNeitherEndNorStopTheCoach) {
  // 120 cycles of views with an unknown message every 20 cycles, so that the
  // coach keeps writing to both streams (with -v on every message) long after
  // the first write failed; the offside-line turn sends every 11 cycles (less
  // often when a busy machine hands the coach several views at once).
  std::vector<std::string> script;
  for (int t = 1; t <= 120; ++t) {
    if (t % 20 == 1) script.push_back("(foo " + std::to_string(t) + ")");
    script.push_back(teamsView(t));
  }
  const struct {
    const char* name;
    ClosedOutput closed;
  } cases[] = {{"standard output", ClosedOutput::STDOUT},
               {"standard error", ClosedOutput::STDERR},
               {"both", ClosedOutput::BOTH}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startSim(script, {"--advice-interval", "10", "--cycle-ms", "10"}, 500);
    startCoach({"-v", "-h", "127.0.0.1", "-p", std::to_string(port), "-t", "Us"}, c.closed);
    ASSERT_TRUE(test_support::waitUntil([&] { return simReceived("(eye on)") == 1; }, 10s))
        << (coach->running() ? std::string("no eye command")
                             : "ended by signal " + std::to_string(coach->termSignal()));
    ASSERT_TRUE(sim->waitFor(30s));
    EXPECT_TRUE(coach->running()) << "ended by signal " << coach->termSignal();
    int advice = 0;
    int lastCycle = 0;
    for (const std::string& line : test_support::readLines(dir.file("sim.log"))) {
      if (line.find(" l (say (advice ") == std::string::npos) continue;
      ++advice;
      lastCycle = std::stoi(line);
    }
    EXPECT_GE(advice, 3);
    EXPECT_GT(lastCycle, 100) << "still advising at the end";
    // The open stream gets all of its own lines.
    if (c.closed == ClosedOutput::STDOUT) {
      std::string reports;
      for (int t = 1; t <= 120; t += 20) {
        reports +=
            "Hm, received something I didn't understand:\n  (foo " + std::to_string(t) + ")\n";
      }
      EXPECT_EQ(coachErr(), reports);
    } else if (c.closed == ClosedOutput::STDERR) {
      const std::string out = coachOut();
      int traced = 0;
      const std::string sending = "Sending: (say (advice ";
      for (std::size_t at = out.find(sending); at != std::string::npos;
           at = out.find(sending, at + 1)) {
        ++traced;
      }
      EXPECT_GE(traced, advice) << "every advice received is in the trace";
    }
    coach->kill();
  }
}

}  // namespace
