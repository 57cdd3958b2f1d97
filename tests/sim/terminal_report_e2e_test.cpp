// touchliner-sim reports to a person at a terminal: with standard error a pseudo-terminal it
// shows where it listens, the coach that connects, a progress line and the end of the game
// with what the coach sent; with --quiet, or with standard error a file, it writes nothing.
#include <regex>
#include <string>
#include <vector>

#include "tests/sim/sim_fixture.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using test_support::UdpPeer;

TEST_F(SimTest, TheReportGoesToATerminalOnly) {
  const struct {
    const char* name;
    bool terminal;  // standard error is a pseudo-terminal (else a file)
    bool quiet;
  } cases[] = {
      {"terminal", true, false},
      {"terminal, --quiet", true, true},
      {"file", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::PseudoTerminal terminal;
    ASSERT_TRUE(terminal.ok());
    std::vector<std::string> args = {"--match",    "--cycles", "300",         "--half-time", "0",
                                     "--cycle-ms", "2",        "--linger-ms", "100"};
    if (c.quiet) args.push_back("--quiet");
    const std::string errFile = c.terminal ? terminal.path() : dir.file("sim.err");
#ifdef TOUCHLINER_SIM_BIN
    std::string error;
    sim = test_support::startSimOnPorts(TOUCHLINER_SIM_BIN, args, dir.file("sim.out"), errFile,
                                        port, trainerPort, error);
    ASSERT_NE(sim, nullptr) << error;
#endif
    UdpPeer coach;
    coach.sendTo(port, "(init Foxes (version 7.00))");
    std::string text;
    while (coach.receive(text, std::chrono::seconds(2)) && text != "(init l ok)") {
    }
    ASSERT_EQ(text, "(init l ok)");
    const int socket = coach.lastSenderPort();
    coach.sendTo(socket, "(eye on)");
    while (coach.receive(text, std::chrono::seconds(2)) && text.rfind("(see_global", 0) != 0) {
    }
    ASSERT_EQ(text.rfind("(see_global", 0), 0u) << text;
    coach.sendTo(socket, "(say (info (300 (bowner opp {0}) (do opp {3} (mark {2})))))");
    // The terminal is read while the game runs, so the sim never waits for it.
    ASSERT_TRUE(test_support::waitUntil(
        [&] {
          terminal.drain();
          return !sim->running();
        },
        std::chrono::seconds(120)));
    terminal.drain();
    EXPECT_EQ(sim->exitStatus(), 0);
    EXPECT_EQ(test_support::readFile(dir.file("sim.out")), "") << "standard output is not for it";
    if (!c.terminal || c.quiet) {
      EXPECT_EQ(terminal.text(), "");
      if (!c.terminal) {
        EXPECT_EQ(test_support::readFile(dir.file("sim.err")), "");
      }
      continue;
    }
    const std::string& shown = terminal.text();
    const std::string opening =
        "touchliner-sim: listening on 127.0.0.1, coach port " + std::to_string(port) +
        ", trainer port " + std::to_string(trainerPort) + "\ncoach of Foxes connected, left side\n";
    EXPECT_EQ(shown.substr(0, opening.size()), opening);
    // Redrawn in place: each drawing begins with a carriage return, none ends its line but the
    // last one.
    const std::regex progress(
        "(\\rcycle \\d+  Foxes \\d+ - \\d+ right *)+\\n"
        "game over at cycle 300, final score Foxes \\d+ - \\d+ right\\n"
        "coach l: 1 messages \\(1 info\\), all valid coach language, none over quota\\n");
    EXPECT_TRUE(std::regex_match(shown.substr(std::min(opening.size(), shown.size())), progress))
        << shown;
  }
}

}  // namespace
