// loopback_intake: the coach's intake end to end over loopback. touchliner-sim replays a
// generated 6000-cycle match, unpaced and at fixed rates of views a second, first to a trainer
// (touchliner -T), whose ball trace tells which views reached its history and in which order,
// then to a coach (touchliner -t), whose socket's drop counter in /proc/net/udp tells how many
// datagrams the kernel threw away because the coach had not read them in time. Prints a table
// and the lowest rate with a loss; exits 1 when a view was lost at 10,000 views a second or
// less, or when a run could not be made.
//
// Usage: loopback_intake [--rates R1,R2,...] [--repetitions N] [--coach PROGRAM]
//   rates in views a second, 0 for as fast as the simulator can (default
//   1000,2000,5000,10000,20000,50000,100000,200000,0); each rate is run N times (default 3);
//   PROGRAM runs as trainer and coach instead of the build's touchliner (another build of it, to
//   compare).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/loopback/replay_log.h"
#include "bench/loopback/socket_watch.h"
#include "tests/support/process.h"

namespace {

using Clock = std::chrono::steady_clock;
using test_support::ChildProcess;
using namespace std::chrono_literals;

constexpr char LEFT_TEAM[] = "Touchliner";
constexpr int GOAL_RATE = 10000;  // views a second that must all arrive

struct Settings {
  std::vector<int> rates = {1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 0};
  int repetitions = 3;
  std::string coach = TOUCHLINER_BIN;
};

// Reads "--rates LIST", "--repetitions N" and "--coach PROGRAM"; false for anything else.
bool readSettings(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (name == "--repetitions") {
      settings.repetitions = std::atoi(value.c_str());
      if (settings.repetitions < 1) return false;
    } else if (name == "--coach") {
      settings.coach = value;
    } else if (name == "--rates") {
      settings.rates.clear();
      std::istringstream list(value);
      std::string rate;
      while (std::getline(list, rate, ',')) {
        char* end = nullptr;
        const long parsed = std::strtol(rate.c_str(), &end, 10);
        if (end == rate.c_str() || *end != '\0' || parsed < 0 || parsed > 1000000) return false;
        settings.rates.push_back(static_cast<int>(parsed));
      }
      if (settings.rates.empty()) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Reads the simulator's ports file, "COACH_PORT TRAINER_PORT", once it is there: waits at most
// 30 seconds, and no longer than the simulator runs.
bool readPorts(const std::string& file, ChildProcess& sim, int& coachPort, int& trainerPort) {
  const auto deadline = Clock::now() + 30s;
  while (Clock::now() < deadline && sim.running()) {
    std::istringstream ports(test_support::readFile(file));
    if (ports >> coachPort >> trainerPort) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Sends text as one datagram from a socket of its own on 127.0.0.1 to port there.
bool sendDatagram(int port, const std::string& text) {
  const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<uint16_t>(port));
  sockaddr_in local = to;
  local.sin_port = 0;
  const bool sent = ::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                    ::sendto(s, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to),
                             sizeof to) == static_cast<ssize_t>(text.size());
  ::close(s);
  return sent;
}

// Waits at most timeout for process pid to end and returns when it did, to the microsecond
// (a pidfd becomes readable at the end); Clock::time_point{} when it did not end in time.
Clock::time_point waitForEnd(ChildProcess& process, std::chrono::milliseconds timeout) {
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, process.pid(), 0));
  if (pidfd >= 0) {
    pollfd end{pidfd, POLLIN, 0};
    const int ready = ::poll(&end, 1, static_cast<int>(timeout.count()));
    const Clock::time_point at = Clock::now();
    ::close(pidfd);
    if (ready == 1 && process.waitFor(1000ms)) return at;
    return {};
  }
  return process.waitFor(timeout) ? Clock::now() : Clock::time_point{};
}

// The simulator's arguments for a replay at rate views a second (0: unpaced).
std::vector<std::string> replayArguments(const std::string& log, const std::string& portsFile,
                                         int rate) {
  std::vector<std::string> args = {"--replay",         log,       "--free-ports", "--ports-file",
                                   portsFile,          "--quiet", "--linger-ms",  "0",
                                   "--client-timeout", "30"};
  if (rate > 0) {
    args.insert(args.end(), {"--views-per-second", std::to_string(rate)});
  } else {
    args.insert(args.end(), {"--cycle-ms", "0"});
  }
  return args;
}

// Starts the simulator replaying log at rate, its ports file named after who plays (NAME.ports
// in dir), and reads the ports it listens on; nullptr when it did not come up.
std::unique_ptr<ChildProcess> startReplay(const std::string& dir, const std::string& name,
                                          const std::string& log, int rate, int& coachPort,
                                          int& trainerPort) {
  const std::string portsFile = dir + "/" + name + ".ports";
  std::remove(portsFile.c_str());
  auto sim = ChildProcess::start(TOUCHLINER_SIM_BIN, replayArguments(log, portsFile, rate),
                                 dir + "/sim.out", dir + "/sim.err");
  if (!sim || !readPorts(portsFile, *sim, coachPort, trainerPort)) return nullptr;
  return sim;
}

// The longest a replay of views at rate may take, with room for a machine busy elsewhere.
std::chrono::milliseconds replayBound(std::size_t views, int rate) {
  const long long paced = rate > 0 ? static_cast<long long>(views) * 1000 / rate : 0;
  return std::chrono::milliseconds(30000 + 3 * paced);
}

// Generates the match: the simulator plays 6000 cycles as fast as it can to an observer that
// only switches its eye on, and writes them as a game log.
bool generateMatch(const std::string& dir, const std::string& log, std::string& error) {
  const std::string portsFile = dir + "/match.ports";
  auto sim = ChildProcess::start(
      TOUCHLINER_SIM_BIN,
      {"--match", "--cycles", "6000", "--left", LEFT_TEAM, "--right", "Opponents", "--cycle-ms",
       "0", "--game-log", log, "--free-ports", "--ports-file", portsFile, "--quiet", "--linger-ms",
       "0", "--client-timeout", "30"},
      dir + "/match.out", dir + "/match.err");
  int coachPort = 0, trainerPort = 0;
  if (!sim || !readPorts(portsFile, *sim, coachPort, trainerPort)) {
    error = "the simulator did not come up to generate the match";
    return false;
  }
  // The observer's socket is closed at once: the views it would get are dropped unread.
  if (!sendDatagram(trainerPort, "(eye on)") || !sim->waitFor(120s) || sim->exitStatus() != 0) {
    error =
        "the simulator did not generate the match: " + test_support::readFile(dir + "/match.err");
    return false;
  }
  return true;
}

// One replay to a trainer: the rate achieved and the views it took in.
struct TrainerRun {
  bool made = false;
  double achieved = 0;   // views a second, from the trainer's start to the simulator's end
  bool endLost = false;  // the "time_extended" announcement was lost; the benchmark sent it
  ViewCount views;
};

TrainerRun runTrainer(const std::string& program, const std::string& dir, const std::string& log,
                      const ReplayLog& replay, int rate, std::string& error) {
  TrainerRun run;
  int coachPort = 0, trainerPort = 0;
  auto sim = startReplay(dir, "trainer", log, rate, coachPort, trainerPort);
  if (!sim) {
    error = "the simulator did not come up";
    return run;
  }
  const Clock::time_point start = Clock::now();
  auto trainer = ChildProcess::start(program, {"-T", "-p", std::to_string(trainerPort)},
                                     dir + "/trainer.out", dir + "/trainer.err");
  if (!trainer) {
    error = "the trainer did not start";
    return run;
  }
  const Clock::time_point end = waitForEnd(*sim, replayBound(replay.ballX.size(), rate));
  if (end == Clock::time_point{} || sim->exitStatus() != 0) {
    error = "the simulator did not finish the replay: " + test_support::readFile(dir + "/sim.err");
    return run;
  }
  run.achieved =
      static_cast<double>(replay.ballX.size()) / std::chrono::duration<double>(end - start).count();
  if (!trainer->waitFor(3s)) {
    // Its socket overflowed at the end too: the announcement that ends the trainer is sent
    // once more, from this program, to the trainer's port.
    int fd = -1;
    UdpSocketRow row;
    const unsigned long inode = socketInodeOf(trainer->pid(), fd);
    if (inode != 0 && readUdpRow(inode, row)) {
      run.endLost = sendDatagram(row.localPort, "(hear 6000 referee time_extended)");
    }
    if (!trainer->waitFor(5s)) {
      trainer->kill();
      error = "the trainer did not end";
      return run;
    }
  }
  std::vector<std::string> received;
  if (!readBallTrace(test_support::readFile(dir + "/trainer.err"), received)) {
    error = "the trainer wrote no ball trace";
    return run;
  }
  run.views = compareViews(replay.ballX, received);
  run.made = true;
  return run;
}

// One replay to a coach: what its socket's counters say once it has read everything.
struct CoachRun {
  bool made = false;
  long drops = 0;
  int receiveBuffer = -1;  // SO_RCVBUF of the coach's socket; -1 unknown
};

CoachRun runCoach(const std::string& program, const std::string& dir, const std::string& log,
                  const ReplayLog& replay, int rate, std::string& error) {
  CoachRun run;
  int coachPort = 0, trainerPort = 0;
  auto sim = startReplay(dir, "coach", log, rate, coachPort, trainerPort);
  if (!sim) {
    error = "the simulator did not come up";
    return run;
  }
  auto coach = ChildProcess::start(program, {"-p", std::to_string(coachPort), "-t", LEFT_TEAM},
                                   dir + "/coach.out", dir + "/coach.err");
  if (!coach) {
    error = "the coach did not start";
    return run;
  }
  // The socket is found while the replay runs: the coach holds it from its first moments.
  int fd = -1;
  unsigned long inode = 0;
  const auto found = Clock::now() + 10s;
  while ((inode = socketInodeOf(coach->pid(), fd)) == 0 && Clock::now() < found &&
         coach->running()) {
    std::this_thread::sleep_for(1ms);
  }
  if (inode == 0) {
    error = "the coach opened no socket";
    return run;
  }
  run.receiveBuffer = receiveBufferOf(coach->pid(), fd);
  if (waitForEnd(*sim, replayBound(replay.ballX.size(), rate)) == Clock::time_point{} ||
      sim->exitStatus() != 0) {
    error = "the simulator did not finish the replay: " + test_support::readFile(dir + "/sim.err");
    return run;
  }
  // Drops happen as datagrams arrive; once the coach has read all that waits, the count is final.
  UdpSocketRow row;
  const auto drained = Clock::now() + 10s;
  while (readUdpRow(inode, row) && row.receiveQueue > 0 && Clock::now() < drained) {
    std::this_thread::sleep_for(2ms);
  }
  if (!coach->running()) {
    error = "the coach ended (status " + std::to_string(coach->exitStatus()) + ", signal " +
            std::to_string(coach->termSignal()) +
            "): " + test_support::readFile(dir + "/coach.err");
    return run;
  }
  if (!readUdpRow(inode, row) || row.receiveQueue > 0) {
    error = "the coach left " + std::to_string(row.receiveQueue) + " bytes unread in its socket";
    return run;
  }
  run.drops = row.drops;
  coach->signal(SIGTERM);
  if (!coach->waitFor(3s)) coach->kill();
  run.made = true;
  return run;
}

std::string rateText(int rate) {
  return rate > 0 ? std::to_string(rate) : std::string("unpaced");
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!readSettings(argc, argv, settings)) {
    std::cerr << "Usage: loopback_intake [--rates R1,R2,...] [--repetitions N] [--coach PROGRAM]"
              << std::endl;
    return 2;
  }
  // A trainer or coach that ended early must not end this program with its signal.
  ::signal(SIGPIPE, SIG_IGN);
  test_support::TempDir dir;
  const std::string generated = dir.file("match.rcg");
  const std::string replayed = dir.file("replay.rcg");
  std::string error;
  ReplayLog replay;
  if (!generateMatch(dir.path(), generated, error) ||
      !writeReplayLog(generated, replayed, replay, error)) {
    std::cerr << "loopback_intake: " << error << std::endl;
    return 1;
  }
  const std::size_t views = replay.ballX.size();
  std::cout << "A generated 6000-cycle match replayed over loopback: " << views << " views and "
            << replay.announcements << " referee announcements.\n"
            << "Trainer (touchliner -T): views in its history, in the order sent, and missing.\n"
            << "Coach (touchliner -t): datagrams its socket dropped (/proc/net/udp) and its "
               "SO_RCVBUF.\n\n";
  std::printf("%-9s %-3s %10s | %8s %8s %7s | %7s %9s\n", "asked/s", "run", "achieved/s", "history",
              "in order", "missing", "drops", "SO_RCVBUF");
  int lossRate = -1;  // lowest paced rate with a loss
  bool unpacedRun = false;
  bool unpacedLoss = false;
  bool failed = false;
  for (int rate : settings.rates) {
    for (int repetition = 1; repetition <= settings.repetitions; ++repetition) {
      TrainerRun trainer = runTrainer(settings.coach, dir.path(), replayed, replay, rate, error);
      if (!trainer.made) {
        std::cerr << "loopback_intake: " << rateText(rate) << ": " << error << std::endl;
        failed = true;
        continue;
      }
      CoachRun coach = runCoach(settings.coach, dir.path(), replayed, replay, rate, error);
      if (!coach.made) {
        std::cerr << "loopback_intake: " << rateText(rate) << ": " << error << std::endl;
        failed = true;
        continue;
      }
      std::printf("%-9s %3d %10.0f | %8d %8d %7d | %7ld %9d%s\n", rateText(rate).c_str(),
                  repetition, trainer.achieved, trainer.views.received, trainer.views.inOrder,
                  trainer.views.missing, coach.drops, coach.receiveBuffer,
                  trainer.endLost ? "  (the trainer's end announcement was lost too)" : "");
      std::fflush(stdout);
      const bool lost =
          trainer.views.missing > 0 || trainer.views.outOfOrder > 0 || coach.drops > 0;
      if (rate == 0) unpacedRun = true;
      if (lost && rate == 0) unpacedLoss = true;
      if (lost && rate > 0 && (lossRate < 0 || rate < lossRate)) lossRate = rate;
    }
  }
  std::cout << '\n';
  if (lossRate > 0) {
    std::cout << "Views lost from " << lossRate << " views a second asked on." << std::endl;
  } else {
    std::cout << "No view lost at any paced rate." << std::endl;
  }
  if (unpacedRun) {
    std::cout << (unpacedLoss ? "Views lost unpaced." : "No view lost unpaced.") << std::endl;
  }
  const bool goalMet = lossRate < 0 || lossRate > GOAL_RATE;
  std::cout << "Goal, no view lost at " << GOAL_RATE
            << " views a second or less: " << (goalMet ? "met" : "NOT met") << std::endl;
  return failed || !goalMet ? 1 : 0;
}
