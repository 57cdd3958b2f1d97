// The end-to-end tests' process helper: exit statuses, captured streams,
// bounded waits and signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "tests/support/process.h"
#include "tests/support/udp_peer.h"

using namespace test_support;
using namespace std::chrono_literals;

// start sends the child's stdout and stderr to the two files. An exit with a code gives that code
// from exitStatus and 0 from termSignal.
TEST(ProcessHelper, CapturesStreamsAndExitStatus) {
  TempDir dir;
  auto child = ChildProcess::start("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"},
                                   dir.file("out"), dir.file("err"));
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->waitFor(5s));
  EXPECT_EQ(child->exitStatus(), 3);
  EXPECT_EQ(child->termSignal(), 0);
  EXPECT_EQ(readFile(dir.file("out")), "out\n");
  EXPECT_EQ(readFile(dir.file("err")), "err\n");
}

TEST(ProcessHelper, BoundedWaitAndSignal) {
  TempDir dir;
  auto child = ChildProcess::start("/bin/sleep", {"30"}, dir.file("out"), dir.file("err"));
  ASSERT_NE(child, nullptr);
  // waitFor returns false while the process runs past its bound. After SIGTERM, termSignal carries
  // the signal and exitStatus is -1, and signal refuses a process that has ended.
  EXPECT_FALSE(child->waitFor(50ms)) << "sleep must still run";
  EXPECT_TRUE(child->running());
  EXPECT_TRUE(child->signal(SIGTERM));
  ASSERT_TRUE(child->waitFor(5s));
  EXPECT_EQ(child->termSignal(), SIGTERM);
  EXPECT_EQ(child->exitStatus(), -1);
  EXPECT_FALSE(child->signal(SIGTERM)) << "an ended process is not signalled";
}

TEST(ProcessHelper, SignalPendingUntilTheProgramTakesIt) {
  TempDir dir;
  auto child = ChildProcess::start("/bin/sleep", {"30"}, dir.file("out"), dir.file("err"));
  ASSERT_NE(child, nullptr);
  // SIGSTOP is taken at once, so signalPending turns false. A stopped process then leaves SIGTSTP
  // pending, and after kill nothing counts as pending.
  ASSERT_TRUE(child->signal(SIGSTOP));
  ASSERT_TRUE(waitUntil([&] { return !child->signalPending(SIGSTOP); }, 5s)) << "taken: stopped";
  ASSERT_TRUE(child->signal(SIGTSTP));
  EXPECT_TRUE(child->signalPending(SIGTSTP)) << "a stopped program takes no signal";
  EXPECT_FALSE(child->signalPending(SIGUSR1));
  child->kill();
  EXPECT_FALSE(child->signalPending(SIGTSTP)) << "an ended program has nothing pending";
}

TEST(ProcessHelper, MissingProgramExits127) {
  TempDir dir;
  // start still returns a child for a program that cannot run; the failure shows only as exit
  // status 127.
  auto child = ChildProcess::start("/nonexistent/program", {}, dir.file("o"), dir.file("e"));
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->waitFor(5s));
  EXPECT_EQ(child->exitStatus(), 127);
}

TEST(UdpPeerHelper, RoundTripOnLoopback) {
  UdpPeer a, b;
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_GT(freeUdpPort(), 0);
  ASSERT_TRUE(a.sendTo(b.port(), "(hello)"));
  std::string text;
  ASSERT_TRUE(b.receive(text, 2s));
  EXPECT_EQ(text, "(hello)");
  // lastSenderPort is the port of the datagram last received, and reply answers to that port.
  EXPECT_EQ(b.lastSenderPort(), a.port());
  ASSERT_TRUE(b.reply("(back)"));
  ASSERT_TRUE(a.receive(text, 2s));
  EXPECT_EQ(text, "(back)");
  EXPECT_FALSE(a.receive(text, 20ms)) << "nothing more is waiting";
}

TEST(UdpPeerHelper, PortBoundByTellsWhoseSocketHoldsThePort) {
  TempDir dir;
  UdpPeer peer;
  ASSERT_TRUE(peer.ok());
  auto child = ChildProcess::start("/bin/sleep", {"30"}, dir.file("out"), dir.file("err"));
  ASSERT_NE(child, nullptr);
  // udpPortBoundBy tells whether the given process holds a socket bound to that UDP port. The
  // child's answer is polled for up to 5 s rather than read once.
  EXPECT_TRUE(udpPortBoundBy(getpid(), peer.port()));
  EXPECT_TRUE(waitUntil([&] { return !udpPortBoundBy(child->pid(), peer.port()); }, 5s))
      << "the started program holds none of the test's sockets";
  int closed = 0;
  {
    UdpPeer gone;
    ASSERT_TRUE(gone.ok());
    closed = gone.port();
    EXPECT_TRUE(udpPortBoundBy(getpid(), closed));
  }
  // Leaving the block closes gone's socket, so its port is no longer bound. A pid of -1 gives
  // false.
  EXPECT_FALSE(udpPortBoundBy(getpid(), closed)) << "the port of a closed socket";
  EXPECT_FALSE(udpPortBoundBy(-1, peer.port())) << "no such process";
}
