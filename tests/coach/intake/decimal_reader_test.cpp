// readDecimal against std::from_chars: the same value, bit for bit, the same end and the same
// error on every text, whether the fast path or from_chars reads it.
#include "coach/intake/decimal_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Compares readDecimal with from_chars on text[0, length) for every length; on failure names
// the text. Both start from the same sentinel, which a failed read must leave.
void expectSameAsFromChars(const std::string& text) {
  for (std::size_t length = 0; length <= text.size(); ++length) {
    const char* first = text.data();
    const char* last = first + length;
    double expected = 12345.678;
    double actual = 12345.678;
    const std::from_chars_result want = std::from_chars(first, last, expected);
    const std::from_chars_result got = readDecimal(first, last, actual);
    ASSERT_EQ(got.ec, want.ec) << '"' << text.substr(0, length) << '"';
    ASSERT_EQ(got.ptr - first, want.ptr - first) << '"' << text.substr(0, length) << '"';
    std::uint64_t expectedBits = 0;
    std::uint64_t actualBits = 0;
    std::memcpy(&expectedBits, &expected, sizeof expected);
    std::memcpy(&actualBits, &actual, sizeof actual);
    ASSERT_EQ(actualBits, expectedBits) << '"' << text.substr(0, length) << '"';
  }
}

TEST(DecimalReaderTest, ReadsEdgeCasesAsFromChars) {
  const char* const texts[] = {
      // Plain decimals, signs and zeros ("-0" is minus zero).
      "0", "-0", "-0.0", "0.0000", "7", "-52.5", "52.5)", "0.1", "-0.0001", "123.4567 8",
      "00012.50", "-000.000", "1.", "-1.", ".5", "-.5", ".", "-.", "-", "+1", "--1", " 1",
      // Where the fast path ends: 2^53 and beyond it, 15 to 20 digits, 22 and 23 decimals.
      "9007199254740992", "9007199254740993", "-9007199254740993.5", "999999999999999",
      "0.999999999999999", "12345678901234567890", "1234567890123456789.5",
      "0.0000000000000000000001", "0.00000000000000000000001", "1.0000000000000000000001",
      "0.1234567890123456789", "123456789012.3456789",
      // Exponents, hexadecimal marks, infinities and not-a-number go to from_chars.
      "1e5", "1E-5", "1e", "1e+", "2.5e-3x", ".5e1", "0x1p3", "0X10", "1x", "inf", "-inf",
      "infinity", "nan", "-nan", "nan(123)", "NaN", "i", "e5", "x",
      // Something other than a number after it.
      "1)", "-2(", "3.5.5", "4..", "5,5", "6 7", "8\t9", "9\n"};
  for (const char* text : texts) expectSameAsFromChars(text);
}

TEST(DecimalReaderTest, ReadsGeneratedNumbersAsFromChars) {
  // Random decimals of every shape near and beyond the fast path's limits: up to 25 digits
  // before and after the point, leading and trailing zeros, signs, exponents and a character
  // of the view after them.
  std::mt19937_64 random(20240611);
  const std::string tails[] = {"", " ", ")", "e", "e7", "E-2", ".", "x", "0"};
  auto digits = [&random](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    if (random() % 3 == 0) text += '-';
    const int shape = static_cast<int>(random() % 4);
    // Mostly short numbers like a view's, else long ones.
    const int most = shape == 0 ? 25 : 8;
    text += std::string(random() % 4 == 0 ? random() % 3 : 0, '0');
    text += digits(static_cast<int>(random() % (most + 1)));
    if (random() % 4 != 0) text += '.' + digits(static_cast<int>(random() % (most + 1)));
    text += tails[random() % std::size(tails)];
    expectSameAsFromChars(text);
    if (HasFatalFailure()) return;
  }
}

TEST(DecimalReaderTest, ReadsTheNumbersOfTheFuzzCorporaAsFromChars) {
  // Every position of every corpus file where a number might begin, read with each end within
  // the 40 characters that follow.
  const std::filesystem::path root = std::filesystem::path(TOUCHLINER_SOURCE_DIR) / "fuzz";
  int files = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string content{std::istreambuf_iterator<char>(in), {}};
      ++files;
      for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'i' ||
              c == 'n' || c == 'I' || c == 'N')) {
          continue;
        }
        expectSameAsFromChars(content.substr(i, 40));
        if (HasFatalFailure()) {
          ADD_FAILURE() << "in " << entry.path();
          return;
        }
      }
    }
  }
  EXPECT_GT(files, 10);
}

}  // namespace
