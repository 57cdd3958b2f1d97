// Dispatch of a received message by its prefix.
#include "coach/intake/dispatch.h"

#include <cstring>
#include <iostream>
#include <memory>

#include "coach/intake/intake_records.h"
#include "coach/intake/referee.h"
#include "coach/intake/see_global.h"
#include "coach/intake/server_params.h"
#include "net/communication.h"
#include "settings/settings.h"

namespace {

bool startsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

void storePlayerType(const char* text) {
  auto type = std::make_unique<Playertype>(text);
  if (type->id < 0) {
    std::cerr << "Warning, player type id " << type->id << " ignored." << std::endl;
    return;
  }
  int id = type->id;
  playerTypes[id] = std::move(type);
}

// Stores the record as it came; an advice interval below 1 holds both turns
// (a rule's time to live would be that interval), which the warning says.
void storeServerParams(const char* text) {
  serverParams = std::make_unique<Serverparam>(text);
  if (serverParams->adviceInterval < 1) {
    std::cerr << "Warning, advice interval " << serverParams->adviceInterval
              << " is not positive; no advice until the server sends a positive one." << std::endl;
  }
}

}  // namespace

void dispatch_message() {
  char* text = receiveBuffer;
  if (startsWith(text, "(server_param")) {
    storeServerParams(text);
  } else if (startsWith(text, "(player_param")) {
    playerParams = std::make_unique<Playerparam>(text);
  } else if (startsWith(text, "(player_type")) {
    storePlayerType(text);
  } else if (startsWith(text, "(error") || startsWith(text, "(warning")) {
    // Refusals are not repeated.
  } else if (startsWith(text, "(ok")) {
    if (verbose) std::cout << "Last command was ok." << std::endl;
  } else if (startsWith(text, "(hear")) {
    parse_hear(text);
  } else if (startsWith(text, "(see_global") || startsWith(text, "(see ")) {
    parse_see_global(text);
  } else {
    std::cerr << "Hm, received something I didn't understand:" << std::endl
              << "  " << text << std::endl;
  }
}
