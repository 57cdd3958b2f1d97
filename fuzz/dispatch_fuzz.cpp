// Fuzz target of the message dispatch with the parameter parsers, the referee
// handler, the view parser and the other rows behind it: any text the receive
// buffer can hold, each on a fresh history.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "coach/intake/dispatch.h"
#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "net/communication.h"
#include "settings/settings.h"
#include "state/history.h"

// The first byte switches verbose mode (bit 0); the rest is the message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char* chars = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = strnlen(chars, size - 1);
  if (length >= RECEIVE_BUFFER_SIZE) return 0;
  const std::string_view text(chars, length);
  resetCoachIntake();
  verbose = (data[0] & 1) != 0;

  dispatch(text);
  for (const auto& [id, type] : playerTypes) {
    if (type == nullptr || type->id != id || id < 0) __builtin_trap();
  }
  return 0;
}
