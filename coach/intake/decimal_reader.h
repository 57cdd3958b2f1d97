// Reading a number of a view's text into a double exactly as std::from_chars does, with a fast
// path for the short plain decimals the server writes.
#pragma once

#include <charconv>
#include <cstdint>

namespace decimal_reader_detail {

// The exact powers of ten as doubles: 10^0 to 10^22.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kMaxFastDecimals = 22;
inline constexpr std::uint64_t kMaxFastMantissa = std::uint64_t{1} << 53;
// At most this many digits are gathered: 19 always fit into 64 bits.
inline constexpr int kMaxGatheredDigits = 19;

inline bool isDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

// from_chars for everything the fast path does not take.
std::from_chars_result slowRead(const char* first, const char* last, double& value);

}  // namespace decimal_reader_detail

// Reads a double at first (not beyond last) as std::from_chars(first, last, value) does, with
// the same result, value and end alike, bit for bit. A plain decimal ("-12.3456": an optional
// minus, digits with at most one point among them, no exponent) whose digits make an integer
// of at most 2^53 with at most 22 of them after the point is converted here: that integer divided
// by the exact power of ten is one correctly rounded division, which is what from_chars
// yields. Everything else (exponents, "inf", "nan", hexadecimal digits after a "0x", longer
// digit runs) is left to from_chars.
inline std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
  using namespace decimal_reader_detail;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  for (; p != last && isDigit(*p); ++p, ++digits) {
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && isDigit(*p); ++p, ++digits, ++decimals) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
  }
  // No digit at all, an exponent or a hexadecimal mark may follow, or the digits were too
  // many: from_chars decides.
  if (digits == 0 || digits > kMaxGatheredDigits || mantissa > kMaxFastMantissa ||
      decimals > kMaxFastDecimals ||
      (p != last && (*p == 'e' || *p == 'E' || *p == 'x' || *p == 'X'))) {
    return slowRead(first, last, value);
  }
  const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return {p, std::errc()};
}
