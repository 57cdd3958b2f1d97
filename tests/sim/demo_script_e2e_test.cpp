// scripts/demo end to end: with a coach or trainer that cannot start, or a sim that gives up,
// the demo ends within bounds, non-zero, showing the failed program's standard error and exit
// status; a normal run reaches its summary without python3.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

class DemoScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if !defined(TOUCHLINER_BIN) || !defined(TOUCHLINER_SIM_BIN)
    GTEST_SKIP() << "touchliner or touchliner-sim not built";
#else
    ASSERT_FALSE(dir.path().empty());
    // A python3 that leaves a trace: the demo must need nothing beyond the tool chain.
    std::filesystem::create_directory(dir.file("bin"));
    ASSERT_TRUE(test_support::writeFile(
        dir.file("bin/python3"),
        "#!/bin/sh\necho \"$@\" >>" + dir.file("python3-called") + "\nexit 1\n"));
    std::filesystem::permissions(dir.file("bin/python3"), std::filesystem::perms::owner_all);
    // The programs are in BUILD/bin.
    build = std::filesystem::path(TOUCHLINER_BIN).parent_path().parent_path().string();
#endif
  }

  // Runs scripts/demo with args and the environment settings env (NAME=VALUE); true when it
  // ended within limit, else it is stopped.
  bool runDemo(const std::vector<std::string>& args, const std::vector<std::string>& env,
               std::chrono::seconds limit) {
    const char* path = std::getenv("PATH");
    std::vector<std::string> all = {
        "PATH=" + dir.file("bin") + ":" + (path ? path : "/usr/bin:/bin"), "BUILD=" + build};
    all.insert(all.end(), env.begin(), env.end());
    all.push_back(std::string(TOUCHLINER_SOURCE_DIR) + "/scripts/demo");
    all.insert(all.end(), args.begin(), args.end());
    demo = test_support::ChildProcess::start("/usr/bin/env", all, dir.file("demo.out"),
                                             dir.file("demo.err"));
    if (demo == nullptr) return false;
    if (demo->waitFor(limit)) return true;
    // Its exit trap stops what it started.
    demo->signal(SIGTERM);
    demo->waitFor(std::chrono::seconds(10));
    return false;
  }

  test_support::TempDir dir;
  std::string build;
  std::unique_ptr<test_support::ChildProcess> demo;
};

TEST_F(DemoScriptTest, AFailedProgramEndsTheDemoWithItsErrorAndStatus) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* host;
    std::string shown;  // on the demo's standard error
  } cases[] = {
      {"coach with a host that does not resolve",
       {},
       "nowhere.invalid",
       "scripts/demo: the coach (touchliner) ended with exit status 255 (the host nowhere.invalid "
       "could not be resolved). Its standard error:\n  (empty)\n"},
      {"coach that gets no answer",
       {},
       "127.0.0.2",
       "scripts/demo: the coach (touchliner) ended with exit status 1. Its standard error:\n"
       "  Wait failed.\n"},
      {"trainer with a host that does not resolve",
       {"--trainer"},
       "nowhere.invalid",
       "scripts/demo: the trainer (touchliner -T) ended with exit status 255 (the host "
       "nowhere.invalid could not be resolved). Its standard error:\n  (empty)\n"},
      {"trainer that never reaches the sim, which gives up",
       {"--trainer"},
       "127.0.0.2",
       "scripts/demo: touchliner-sim ended with exit status 3. Its standard error:\n"
       "  touchliner-sim: no game after 10 s (--client-timeout): no client connected\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(
        runDemo(c.args, {std::string("DEMO_COACH_HOST=") + c.host}, std::chrono::seconds(90)))
        << "the demo hangs";
    EXPECT_EQ(demo->exitStatus(), 1);
    EXPECT_EQ(test_support::readFile(dir.file("demo.err")), "\n" + c.shown);
    const std::string out = test_support::readFile(dir.file("demo.out"));
    EXPECT_EQ(out.find("The coach sent"), std::string::npos) << out;
    EXPECT_EQ(out.find("trainer ended"), std::string::npos) << out;
  }
}

TEST_F(DemoScriptTest, BothDemosRunToTheirSummaryWithoutPython) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> shown;  // on the demo's standard output
  } cases[] = {
      {"coach",
       {},
       {"the coach of team Touchliners plays on the left", "summary: final score Touchliners ",
        "coach l: ", "The coach sent "}},
      {"trainer",
       {"--trainer"},
       {"trainer ended with exit status 0; \"(start)\" sent 1 time(s)", "\n  l,", "\n  r,",
        "\n  x, ", "generator's final score (left right): "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(runDemo(c.args, {}, std::chrono::seconds(240))) << "the demo hangs";
    EXPECT_EQ(demo->exitStatus(), 0) << test_support::readFile(dir.file("demo.err"));
    EXPECT_EQ(test_support::readFile(dir.file("demo.err")), "");
    const std::string out = test_support::readFile(dir.file("demo.out"));
    for (const std::string& text : c.shown) EXPECT_NE(out.find(text), std::string::npos) << text;
    EXPECT_EQ(out.find("The coach sent 0 "), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(dir.file("python3-called")))
        << "python3 " << test_support::readFile(dir.file("python3-called"));
  }
}

}  // namespace
