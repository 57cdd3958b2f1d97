// The main loop of coach and trainer.
#include "coach/main_loop.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "coach/advice_turn.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/trainer_statistics.h"
#include "net/communication.h"
#include "net/signals.h"
#include "settings/settings.h"

namespace {

// A failed write (an output pipe without reader, a write interrupted by a
// signal) leaves the stream failed, and a failed stream drops every later
// write; clearing it lets the output resume as soon as writing works again.
void resumeOutput() {
  std::cout.clear();
  std::cerr.clear();
}

}  // namespace

bool runTrainerIteration() {
  if (halfTimeSeen) {
    if (verbose) std::cout << "Halftime: starting again..." << std::endl;
    std::strcpy(sendBuffer, "(start)");
    send_message();
    halfTimeSeen = false;
  }
  if (extendedTimeSeen) {
    if (verbose) std::cout << "Extended: stoping game..." << std::endl;
    gameOver = true;
    extendedTimeSeen = false;
  }
  return gameOver;
}

void run_main_loop(const sigset_t& mask) {
  for (;;) {
    // Both the intake inside the wait and the iteration after it write.
    resumeOutput();
    if (!wait_for_signal(mask)) break;
    resumeOutput();
    if (trainerMode) {
      if (runTrainerIteration()) {
        if (serverLink.socket >= 0) {
          close_server_link(serverLink.socket);
          serverLink.socket = -1;
        }
        print_statistics();
        std::exit(0);
      }
    } else {
      runAdviceTurn();
      runOffsideLineTurn();
    }
  }
  std::exit(0);
}
