// The general way of reading a double, for the numbers the fast path leaves.
#include "coach/intake/decimal_reader.h"

namespace decimal_reader_detail {

std::from_chars_result slowRead(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

}  // namespace decimal_reader_detail
