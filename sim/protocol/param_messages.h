// The parameter messages the stand-in server sends every coach and trainer after the handshake,
// and the same parameters by name, as a game log carries them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/protocol/sim_options.h"

// "(server_param ...)" with its 97 values by position; value 63 is adviceInterval.
std::string serverParamMessage(int adviceInterval);
// "(player_param ...)" with its 19 values.
std::string playerParamMessage();
// "(player_type ID ...)" with its 12 values, for ids 0 to 6.
std::string playerTypeMessage(int id);
// Number of heterogeneous player types the server offers (ids 0 to playerTypeCount - 1).
constexpr int playerTypeCount = 7;

// Parameter values by name in the order to be written: NAME and VALUE as a log writes them.
using NamedParams = std::vector<std::pair<std::string, std::string>>;

// The server parameters a game log names (those the league's monitor and log players use): the
// sizes of goal, ball and players, the physics of ball and players, view, catch and coach
// settings with the values of serverParamMessage(), and the match's timing from options. Times
// are in seconds of 100-ms cycles as the league's server counts them: "half_time" is
// options.halfTime / 10 (300 for half time at cycle 3000), "extra_half_time"
// options.extraCycles / 10; "clang_win_size" is options.clangWindow.
NamedParams namedServerParams(const SimOptions& options);
// The values of playerParamMessage() by name.
NamedParams namedPlayerParams();
// The values of playerTypeMessage(id) by name, "id" first.
NamedParams namedPlayerType(int id);
