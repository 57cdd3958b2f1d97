// Small scanners over one line of S-expression text, shared by the record
// parsers: each takes the position to start at and the end of the line and
// returns the position after what it read, or nullptr when the text there is
// not what it reads. None reads past the end.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace sexpr {

inline bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

inline const char* skipBlanks(const char* p, const char* end) {
  while (p < end && isBlank(*p)) ++p;
  return p;
}

// p at an opening quote: past the closing one; a backslash escapes the next character.
inline const char* skipQuoted(const char* p, const char* end) {
  for (++p; p < end; ++p) {
    if (*p == '\\') {
      if (++p == end) return nullptr;
    } else if (*p == '"') {
      return p + 1;
    }
  }
  return nullptr;
}

// p at an opening parenthesis: past the matching closing one, quoted strings
// inside respected.
inline const char* skipGroup(const char* p, const char* end) {
  int depth = 0;
  while (p < end) {
    const char c = *p;
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return p + 1;
    } else if (c == '"') {
      p = skipQuoted(p, end);
      if (p == nullptr) return nullptr;
      continue;
    }
    ++p;
  }
  return nullptr;
}

// An atom (a word or number) ends at a blank, a parenthesis or a quote.
inline const char* skipAtom(const char* p, const char* end) {
  while (p < end && !isBlank(*p) && *p != '(' && *p != ')' && *p != '"') ++p;
  return p;
}

// Skips atoms, quoted strings and groups up to and including the closing
// parenthesis of the enclosing group.
inline const char* skipToClose(const char* p, const char* end) {
  for (;;) {
    p = skipBlanks(p, end);
    if (p == end) return nullptr;
    if (*p == ')') return p + 1;
    if (*p == '(') {
      p = skipGroup(p, end);
    } else if (*p == '"') {
      p = skipQuoted(p, end);
    } else {
      p = skipAtom(p, end);
    }
    if (p == nullptr) return nullptr;
  }
}

// The character after a number or word is a blank or a parenthesis (or the end).
inline bool endsAtom(const char* p, const char* end) {
  return p == end || isBlank(*p) || *p == ')' || *p == '(';
}

// Reads a number (after blanks) into value, its text into text. A leading '+'
// is part of the text but not given to from_chars, as the coach's view parser
// does; the number must be finite and end the atom.
template <typename T>
const char* readNumber(const char* p, const char* end, T& value, std::string_view& text) {
  p = skipBlanks(p, end);
  const char* start = p;
  if (p < end && *p == '+') ++p;
  const std::from_chars_result result = std::from_chars(p, end, value);
  if (result.ec != std::errc() || !endsAtom(result.ptr, end)) return nullptr;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return nullptr;
  }
  text = std::string_view(start, static_cast<std::size_t>(result.ptr - start));
  return result.ptr;
}

template <typename T>
const char* readNumber(const char* p, const char* end, T& value) {
  std::string_view text;
  return readNumber(p, end, value, text);
}

// Reads a word (after blanks): an atom of at least one character.
inline const char* readWord(const char* p, const char* end, std::string_view& word) {
  p = skipBlanks(p, end);
  const char* wordEnd = skipAtom(p, end);
  if (wordEnd == p) return nullptr;
  word = std::string_view(p, static_cast<std::size_t>(wordEnd - p));
  return wordEnd;
}

// Reads the opening of a record that starts with its cycle, "(WORD T" with a
// blank after WORD: the cycle into time, its text into timeText. Returns the
// position after the cycle, or nullptr when line does not start so.
inline const char* readTimedOpening(std::string_view line, std::string_view word, int& time,
                                    std::string_view& timeText) {
  if (!line.starts_with(word)) return nullptr;
  const char* p = line.data() + word.size();
  const char* const end = line.data() + line.size();
  if (p == end || !isBlank(*p)) return nullptr;
  return readNumber(p, end, time, timeText);
}

// Reads the closing parenthesis of a record (after blanks) and checks that only
// blanks follow it.
inline bool readRecordEnd(const char* p, const char* end) {
  p = skipBlanks(p, end);
  if (p == end || *p != ')') return false;
  return skipBlanks(p + 1, end) == end;
}

}  // namespace sexpr
