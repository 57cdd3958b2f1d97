// Command line of the stand-in server: values, defaults and refusals.
#include "sim/protocol/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds an argv with a program name first and a pointer into each word. The words are taken by
// value, so the pointers stay valid until parseSimOptions returns.
bool parse(std::vector<std::string> words, SimOptions& options, std::string& error) {
  std::vector<char*> argv;
  // The name is static and non-const because argv entries are char pointers that must outlive the
  // call.
  static char program[] = "touchliner-sim";
  argv.push_back(program);
  for (std::string& word : words) argv.push_back(word.data());
  // argc counts the program name, so one word gives 2.
  return parseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(SimOptionsTest, DefaultsAreThoseOfAStockServer) {
  SimOptions options;
  std::string error;
  // With no words only the program name is passed, so argc is 1.
  ASSERT_TRUE(parse({}, options, error)) << error;
  EXPECT_EQ(options.coachPort, 6002);
  EXPECT_EQ(options.trainerPort, 6001);
  EXPECT_EQ(options.adviceInterval, 300);
  EXPECT_EQ(options.cycleMs, 100);
  EXPECT_EQ(options.viewsPerSecond, 0) << "paced by --cycle-ms";
  EXPECT_EQ(options.clangWindow, 300);
  EXPECT_FALSE(options.match);
  EXPECT_TRUE(options.awaitedSays.empty()) << "a stock server waits for nobody";
  EXPECT_EQ(options.clientTimeout, 60) << "time enough to start a coach by hand";
  EXPECT_FALSE(options.freePorts);
  EXPECT_TRUE(options.portsFile.empty());
  EXPECT_FALSE(options.quiet);
  EXPECT_FALSE(options.version);
}

TEST(SimOptionsTest, ReadsTheOptionsOfUnattendedRuns) {
  SimOptions options;
  std::string error;
  // These are the options of a run with nobody at the console: free ports, a ports file, a
  // timeout, quiet output and the version flag, all on one command line.
  ASSERT_TRUE(parse(
      {"--free-ports", "--ports-file", "p.txt", "--client-timeout", "5", "--quiet", "--version"},
      options, error))
      << error;
  EXPECT_TRUE(options.freePorts);
  EXPECT_EQ(options.portsFile, "p.txt");
  EXPECT_EQ(options.clientTimeout, 5);
  EXPECT_TRUE(options.quiet);
  EXPECT_TRUE(options.version);
  SimOptions forever;
  // Fresh options start at the default of 60, so reading 0 shows the value was taken rather than
  // left.
  ASSERT_TRUE(parse({"--client-timeout", "0"}, forever, error)) << error;
  EXPECT_EQ(forever.clientTimeout, 0) << "0 waits for ever";
}

TEST(SimOptionsTest, ReadsEveryKindOfOption) {
  SimOptions options;
  std::string error;
  // Value options, bare flags and repeated options share one line. --before-init given twice
  // collects both values in order, and each --await-say is split at the colon into a kind and a
  // last cycle.
  ASSERT_TRUE(parse({"--port",
                     "7002",
                     "--trainer-port",
                     "7001",
                     "--advice-interval",
                     "40",
                     "--cycle-ms",
                     "1",
                     "--views-per-second",
                     "10000",
                     "--match",
                     "--seed",
                     "12",
                     "--cycles",
                     "900",
                     "--half-time",
                     "450",
                     "--extra-time",
                     "--truth",
                     "t.txt",
                     "--before-init",
                     "(a)",
                     "--before-init",
                     "(b)",
                     "--after-init",
                     "(c)",
                     "--init-reply",
                     "(error x)",
                     "--left",
                     "Reds",
                     "--await-say",
                     "info:15",
                     "--await-say",
                     "advice:-3",
                     "--await-ms",
                     "250"},
                    options, error))
      << error;
  EXPECT_EQ(options.coachPort, 7002);
  EXPECT_EQ(options.trainerPort, 7001);
  EXPECT_EQ(options.adviceInterval, 40);
  EXPECT_EQ(options.cycleMs, 1);
  EXPECT_EQ(options.viewsPerSecond, 10000);
  EXPECT_TRUE(options.match);
  EXPECT_EQ(options.seed, 12u);
  EXPECT_EQ(options.cycles, 900);
  EXPECT_EQ(options.halfTime, 450);
  EXPECT_TRUE(options.extraTime);
  EXPECT_EQ(options.truthFile, "t.txt");
  EXPECT_EQ(options.beforeInit, (std::vector<std::string>{"(a)", "(b)"}));
  EXPECT_EQ(options.afterInit, (std::vector<std::string>{"(c)"}));
  EXPECT_EQ(options.initReply, "(error x)");
  EXPECT_EQ(options.leftName, "Reds");
  ASSERT_EQ(options.awaitedSays.size(), 2u);
  EXPECT_EQ(options.awaitedSays[0].kind, "info");
  EXPECT_EQ(options.awaitedSays[0].lastCycle, 15);
  EXPECT_EQ(options.awaitedSays[1].kind, "advice");
  // A negative last cycle such as -3 is accepted.
  EXPECT_EQ(options.awaitedSays[1].lastCycle, -3);
  EXPECT_EQ(options.awaitMs, 250);
}

TEST(SimOptionsTest, ReadsTheGameLogOptions) {
  SimOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--replay", "in.rcg.gz", "--game-log", "out.rcg"}, options, error)) << error;
  EXPECT_EQ(options.replayFile, "in.rcg.gz");
  EXPECT_EQ(options.gameLogFile, "out.rcg");
  // A replay alone does not turn on match mode.
  EXPECT_FALSE(options.match);
  SimOptions match;
  // A game log goes with --match as well as with --replay.
  ASSERT_TRUE(parse({"--match", "--game-log", "g.rcg"}, match, error)) << error;
  EXPECT_EQ(match.gameLogFile, "g.rcg");
  EXPECT_TRUE(match.replayFile.empty());
  // The refusals name both options.
  SimOptions both;
  // Once --replay is given, --match is refused with a message naming both.
  EXPECT_FALSE(parse({"--replay", "a", "--match"}, both, error));
  EXPECT_EQ(error, "--replay and --match exclude each other");
  SimOptions named;
  // --left with --replay is refused with a message naming --left and --right.
  EXPECT_FALSE(parse({"--replay", "a", "--left", "Reds"}, named, error));
  EXPECT_EQ(
      error,
      "--replay takes the team names from the game log; --left and --right do not go with it");
}

TEST(SimOptionsTest, RefusesBadCommandLines) {
  // Each row must fail with a message: an unknown option, missing values, ports 0 and 70000 and
  // one with trailing letters, negative counts, 1000001 or 1e4 views per second, bad --await-say
  // forms (no colon, the freeform kind, letters after the cycle, an empty kind), an await of 0 ms,
  // client timeouts of -1, 2.5 and 86401, and options that exclude each other in either order.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--port"},
      {"--port", "0"},
      {"--port", "70000"},
      {"--port", "12ab"},
      {"--cycle-ms", "-1"},
      {"--views-per-second", "-1"},
      {"--views-per-second", "1000001"},
      {"--views-per-second", "1e4"},
      {"--views-per-second"},
      {"--seed", "x"},
      {"--script", "a", "--match"},
      {"--await-say", "info"},
      {"--await-say", "freeform:0"},
      {"--await-say", "info:1x"},
      {"--await-say", ":0"},
      {"--await-ms", "0"},
      {"--client-timeout", "-1"},
      {"--client-timeout", "2.5"},
      {"--client-timeout", "86401"},
      {"--ports-file"},
      {"--replay"},
      {"--game-log"},
      {"--replay", "a.rcg", "--match"},
      {"--script", "a", "--replay", "a.rcg"},
      {"--replay", "a.rcg", "--left", "Reds"},
      {"--right", "Blues", "--replay", "a.rcg"},
  };
  // Every case gets fresh options and error, so nothing from an earlier refusal carries over.
  for (const auto& words : cases) {
    SimOptions options;
    std::string error;
    std::string shown;
    // The words joined with spaces name the failing case in the test output.
    for (const auto& word : words) shown += word + ' ';
    EXPECT_FALSE(parse(words, options, error)) << shown;
    // A refusal must also fill in the error text.
    EXPECT_FALSE(error.empty()) << shown;
  }
}

TEST(SimOptionsTest, HelpNamesEveryOption) {
  // Each listed option must appear somewhere in the help text, including ones this file never
  // parses, such as --log and --linger-ms.
  const std::string help = simHelpText();
  for (const char* name : {"--port",
                           "--trainer-port",
                           "--script",
                           "--cycle-ms",
                           "--views-per-second",
                           "--log",
                           "--linger-ms",
                           "--advice-interval",
                           "--init-reply",
                           "--no-init-reply",
                           "--no-params",
                           "--before-init",
                           "--after-init",
                           "--script-at-init",
                           "--match",
                           "--seed",
                           "--cycles",
                           "--half-time",
                           "--pause-cycles",
                           "--extra-time",
                           "--extra-cycles",
                           "--truth",
                           "--record",
                           "--advice-log",
                           "--clang-window",
                           "--show-advice",
                           "--summary",
                           "--left",
                           "--right",
                           "--clients",
                           "--await-say",
                           "--await-ms",
                           "--client-timeout",
                           "--free-ports",
                           "--ports-file",
                           "--replay",
                           "--game-log",
                           "--quiet",
                           "--version",
                           "--help"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

}  // namespace
