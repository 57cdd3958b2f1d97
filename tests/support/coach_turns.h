// The coach's two turns as touchliner-sim options: with them the sim holds each cycle in which
// a turn is due until the coach's say has come, so every say is logged in the cycle of the view
// the coach answered, however busy the machine.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// The offside-line turn sends advice, the first after cycle 0 plus the interval; the advice turn
// sends info, the first after cycle 15 plus the interval.
inline const int FIRST_ADVICE_TURN_AFTER = 0;
inline const int FIRST_INFO_TURN_AFTER = 15;

// The sim's options followed by the "--await-say" options for both turns.
inline std::vector<std::string> pacedByCoachTurns(std::vector<std::string> simOptions) {
  for (const std::string& kind : {"advice:" + std::to_string(FIRST_ADVICE_TURN_AFTER),
                                  "info:" + std::to_string(FIRST_INFO_TURN_AFTER)}) {
    simOptions.push_back("--await-say");
    simOptions.push_back(kind);
  }
  return simOptions;
}

}  // namespace test_support
