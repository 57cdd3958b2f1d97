// Character-level reader for coach-language text (see clang_lexer.h).
#include "sim/clang/clang_lexer.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Builds "<before><token><after>" step by step; g++ 12 gives a false -Wrestrict
// warning on the chained operator+ form at -O3.
std::string quotedToken(const char* before, std::string_view token, const char* after) {
  std::string text = before;
  text += token;
  text += after;
  return text;
}

}  // namespace

ClangLexer::ClangLexer(std::string_view text, std::size_t base) : text_(text), base_(base) {}

// Comparing count with the characters left, instead of adding first, keeps pos_ + count from
// overflowing for huge counts; the result is clamped to the end.
void ClangLexer::skip(std::size_t count) {
  pos_ = count > text_.size() - pos_ ? text_.size() : pos_ + count;
}

// Only the first failure is kept. Later calls return false without overwriting it, so every level
// of the recursion can fail on its way out. Example: base 5, at 12 gives "... at position 17".
bool ClangLexer::fail(const std::string& what, std::size_t at) {
  if (!failed_) {
    failed_ = true;
    errorPos_ = base_ + at;
    error_ = what + " at position " + std::to_string(errorPos_);
  }
  return false;
}

bool ClangLexer::expect(char c) {
  if (atEnd()) return fail(std::string("message ends early, expected '") + c + "'");
  if (text_[pos_] != c) return fail(std::string("expected '") + c + "'");
  ++pos_;
  return true;
}

void ClangLexer::readWord(std::string& word) {
  std::size_t end = pos_;
  // Digits and capitals end the word and are left for the caller to reject.
  while (end < text_.size() && ((text_[end] >= 'a' && text_[end] <= 'z') || text_[end] == '_')) {
    ++end;
  }
  word.assign(text_.substr(pos_, end - pos_));
  pos_ = end;
}

std::string_view ClangLexer::token() const {
  std::size_t end = pos_;
  while (end < text_.size()) {
    char c = text_[end];
    // The token stops at delimiters, so in "10.5)" only "10.5" is read.
    if (c == ' ' || c == '(' || c == ')' || c == '{' || c == '}' || c == '"') break;
    ++end;
  }
  return text_.substr(pos_, end - pos_);
}

bool ClangLexer::readFloat(double& value) {
  std::string_view tok = token();
  if (tok.empty()) {
    return fail(atEnd() ? "message ends early, expected a number" : "expected a number");
  }
  double parsed = 0;
  // from_chars must consume the whole token and yield a finite value.
  auto [end, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), parsed);
  if (ec == std::errc() && end == tok.data() + tok.size() && std::isfinite(parsed)) {
    char canonical[64];
    // Round trip: the token must be exactly what %g prints for the parsed value. "1.23457e+08"
    // gives 123457000 and prints back the same, while "10.50", "+3" and "1e2" fail.
    std::snprintf(canonical, sizeof canonical, "%g", parsed);
    if (tok == canonical) {
      // "1e+39" survives the round trip but does not fit a float, so it is rejected here.
      if (std::fabs(parsed) > FLT_MAX) return fail(quotedToken("number '", tok, "' too large"));
      value = parsed;
      // The position moves only on success, so any error points at the token's first character.
      pos_ += tok.size();
      return true;
    }
  }
  return fail(quotedToken("'", tok, "' is not a number in %g form"));
}

bool ClangLexer::readInteger(int& value) {
  std::string_view tok = token();
  if (tok.empty()) {
    return fail(atEnd() ? "message ends early, expected an integer" : "expected an integer");
  }
  // This rejects leading zeros such as "07" and the form "-0"; a lone "0" stays valid.
  std::string_view digits = tok[0] == '-' ? tok.substr(1) : tok;
  bool wellFormed = !digits.empty() && (digits[0] != '0' || digits.size() == 1) &&
                    !(tok[0] == '-' && digits == "0");
  int parsed = 0;
  if (wellFormed) {
    auto [end, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), parsed);
    // An out-of-range value such as "99999999999" makes from_chars report an error, so it counts
    // as not an integer.
    wellFormed = ec == std::errc() && end == tok.data() + tok.size();
  }
  if (!wellFormed) return fail(quotedToken("'", tok, "' is not an integer"));
  value = parsed;
  pos_ += tok.size();
  return true;
}
