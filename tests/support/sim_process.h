// touchliner-sim started by an end-to-end test on a pair of free loopback ports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace test_support {

// Starts the sim program with "--port PORT --trainer-port TRAINER_PORT" followed by args, its
// standard output and error in the two files, and returns once the sim itself has bound both
// ports (at most 30 seconds). A pair is only free until someone binds it: when another process
// took a port first, the sim is started again on a fresh pair (port and trainerPort then change).
// Returns nullptr, with the reason in error, when the sim did not come up.
std::unique_ptr<ChildProcess> startSimOnPorts(const std::string& program,
                                              const std::vector<std::string>& args,
                                              const std::string& stdoutFile,
                                              const std::string& stderrFile, int& port,
                                              int& trainerPort, std::string& error);

}  // namespace test_support
