// What lets a script run touchliner-sim without a person: ports the sim picks itself and
// names in a file, a bounded wait for its clients, and --version.
#include <sstream>
#include <string>
#include <vector>

#include "tests/sim/sim_fixture.h"
#include "touchliner/version.h"

namespace {

using test_support::UdpPeer;

TEST_F(SimTest, FreePortsAreNamedInThePortsFileOnceBound) {
#ifdef TOUCHLINER_SIM_BIN
  // --free-ports wins over a --port that is taken.
  UdpPeer squatter;
  // The squatter holds a port, so the --port given to the sim is taken.
  ASSERT_TRUE(squatter.ok());
  const std::string portsFile = dir.file("ports");
  auto freeSim =
      test_support::ChildProcess::start(TOUCHLINER_SIM_BIN,
                                        {"--port", std::to_string(squatter.port()), "--free-ports",
                                         "--ports-file", portsFile, "--no-params"},
                                        dir.file("sim.out"), dir.file("sim.err"));
  ASSERT_NE(freeSim, nullptr);
  // Waits up to 30 s for the ports file to be written or for the sim to exit, and shows its
  // standard error on failure.
  ASSERT_TRUE(test_support::waitUntil(
      [&] { return !freeSim->running() || !test_support::readFile(portsFile).empty(); },
      std::chrono::seconds(30)))
      << test_support::readFile(dir.file("sim.err"));
  int coachPort = 0, trainer = 0;
  char end = 0;
  // The file must hold the coach port, the trainer port and then a newline; noskipws reads the
  // character right after the trainer port instead of skipping it as whitespace.
  std::istringstream(test_support::readFile(portsFile)) >> coachPort >> trainer >> std::noskipws >>
      end;
  EXPECT_EQ(end, '\n');
  EXPECT_NE(coachPort, squatter.port());
  EXPECT_NE(coachPort, trainer);
  // Both named ports are already bound by the sim's own process when the file can be read.
  EXPECT_TRUE(test_support::udpPortBoundBy(freeSim->pid(), coachPort));
  EXPECT_TRUE(test_support::udpPortBoundBy(freeSim->pid(), trainer));
  UdpPeer coach;
  coach.sendTo(coachPort, "(init Foxes (version 7.00))");
  // The named coach port answers an init, which is placed on the left side.
  EXPECT_EQ(next(coach), "(init l ok)");
  // Taking other ports is no error, so nothing goes to standard error.
  EXPECT_EQ(test_support::readFile(dir.file("sim.err")), "");
#endif
}

TEST_F(SimTest, WithoutTheClientsItNeedsTheSimGivesUpAndSaysWhy) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    bool coach;       // a coach sends its init
    bool coachEye;    // and switches its eye on
    bool trainer;     // a trainer connects
    const char* why;  // what standard error says after the common beginning
  } cases[] = {
      {"nobody", {}, false, false, false, "no client connected"},
      {"a coach that never looks",
       {},
       true,
       false,
       false,
       "1 client connected, 0 of the 1 needed with eye on"},
      {"one of two",
       {"--clients", "2"},
       true,
       true,
       true,
       "2 clients connected, 1 of the 2 needed with eye on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The sim gives up after 2 s without the clients it needs; --summary shows that a game that
    // never started prints no summary.
    std::vector<std::string> options = {"--match", "--client-timeout", "2", "--summary"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    startSim(options);
    UdpPeer coach, trainer;
    if (c.coach) {
      coach.sendTo(port, "(init Foxes (version 7.00))");
      EXPECT_EQ(next(coach), "(init l ok)");
    }
    // eye on goes to the port the init reply came from, not to the coach port.
    if (c.coachEye) coach.sendTo(coach.lastSenderPort(), "(eye on)");
    if (c.trainer) trainer.sendTo(trainerPort, "(ear on)");
    // The 60 s bound fails the test instead of hanging it if the sim keeps waiting.
    ASSERT_TRUE(sim->waitFor(std::chrono::seconds(60))) << "the sim keeps waiting";
    // Giving up for lack of clients exits with status 3.
    EXPECT_EQ(sim->exitStatus(), 3);
    EXPECT_EQ(test_support::readFile(dir.file("sim.err")),
              std::string("touchliner-sim: no game after 2 s (--client-timeout): ") + c.why + "\n");
    EXPECT_EQ(test_support::readFile(dir.file("sim.out")), "") << "no game, no summary";
  }
}

TEST_F(SimTest, VersionIsOneLineWithTheProgramsName) {
#ifdef TOUCHLINER_SIM_BIN
  // --version gives the same answer with and without --match.
  for (const char* extra : {"", "--match"}) {
    std::vector<std::string> args = {"--version"};
    // An empty string means no extra option.
    if (*extra != '\0') args.push_back(extra);
    auto version = test_support::ChildProcess::start(TOUCHLINER_SIM_BIN, args, dir.file("v.out"),
                                                     dir.file("v.err"));
    ASSERT_NE(version, nullptr);
    ASSERT_TRUE(version->waitFor(std::chrono::seconds(10)));
    EXPECT_EQ(version->exitStatus(), 0);
    // The output is exactly one line: the program name, the version and a newline.
    EXPECT_EQ(test_support::readFile(dir.file("v.out")),
              std::string("touchliner-sim ") + TOUCHLINER_VERSION + "\n");
    EXPECT_EQ(test_support::readFile(dir.file("v.err")), "");
  }
#endif
}

}  // namespace
