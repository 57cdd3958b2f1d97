// Starting touchliner-sim for the end-to-end tests.
#include "tests/support/sim_process.h"

#include <chrono>
#include <filesystem>

namespace test_support {

std::unique_ptr<ChildProcess> startSimOnPorts(const std::string& program,
                                              const std::vector<std::string>& args,
                                              const std::string& stdoutFile,
                                              const std::string& stderrFile, int& port,
                                              int& trainerPort, std::string& error) {
  // What the sim wrote to standard error, when that is a file: reading a terminal would wait
  // for input.
  auto errorText = [&] {
    std::error_code ignored;
    return std::filesystem::is_regular_file(stderrFile, ignored) ? readFile(stderrFile) : "";
  };
  const int attempts = 5;
  // Each attempt passes the current pair first, so a retry uses the pair that freeUdpPortPair
  // wrote into port and trainerPort.
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    std::vector<std::string> all = {"--port", std::to_string(port), "--trainer-port",
                                    std::to_string(trainerPort)};
    all.insert(all.end(), args.begin(), args.end());
    std::unique_ptr<ChildProcess> sim = ChildProcess::start(program, all, stdoutFile, stderrFile);
    if (sim == nullptr) {
      error = "cannot start " + program;
      return nullptr;
    }
    const pid_t pid = sim->pid();
    bool bound = waitUntil(
        [&] {
          // udpPortBoundBy asks whether the sim itself holds each port. udpPortTaken would also be
          // true for another process's socket.
          return !sim->running() || (udpPortBoundBy(pid, port) && udpPortBoundBy(pid, trainerPort));
        },
        std::chrono::seconds(30));
    // bound also turns true when the sim ended, so running() is checked again.
    if (bound && sim->running()) return sim;
    error = errorText();
    // On timeout the sim is still running. Returning nullptr destroys it, which kills it.
    if (!bound) {
      error = "the sim bound its ports not within 30 s: " + error;
      return nullptr;
    }
    // Only a stderr mentioning "cannot bind" is taken for a lost port race; any other end is
    // final.
    if (error.find("cannot bind") == std::string::npos) {
      error = "the sim ended with status " + std::to_string(sim->exitStatus()) + ": " + error;
      return nullptr;
    }
    freeUdpPortPair(port, trainerPort);
  }
  error = "the sim lost its ports " + std::to_string(attempts) + " times: " + error;
  return nullptr;
}

}  // namespace test_support
