// Dispatch of a received message by its prefix.
#include "coach/intake/dispatch.h"

#include <iostream>
#include <memory>

#include "coach/intake/intake_records.h"
#include "coach/intake/referee.h"
#include "coach/intake/see_global.h"
#include "coach/intake/server_params.h"
#include "net/communication.h"
#include "settings/settings.h"

namespace {

void storePlayerType(std::string_view text) {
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
void storeServerParams(std::string_view text) {
  serverParams = std::make_unique<Serverparam>(text);
  if (serverParams->adviceInterval < 1) {
    std::cerr << "Warning, advice interval " << serverParams->adviceInterval
              << " is not positive; no advice until the server sends a positive one." << std::endl;
  }
}

}  // namespace

void dispatch(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.starts_with("(server_param")) {
    storeServerParams(text);
  } else if (text.starts_with("(player_param")) {
    playerParams = std::make_unique<Playerparam>(text);
  } else if (text.starts_with("(player_type")) {
    storePlayerType(text);
  } else if (text.starts_with("(error") || text.starts_with("(warning")) {
    // Refusals are not repeated.
  } else if (text.starts_with("(ok")) {
    if (verbose) std::cout << "Last command was ok." << std::endl;
  } else if (text.starts_with("(hear")) {
    parse_hear(text);
  } else if (text.starts_with("(see_global") || text.starts_with("(see ")) {
    parse_see_global(text);
  } else {
    std::cerr << "Hm, received something I didn't understand:" << std::endl
              << "  " << text << std::endl;
  }
}

void dispatch_message() {
  dispatch(receiveBuffer);
}
