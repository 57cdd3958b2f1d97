// Verdict on the coach-language text of a say command (see clang_check.h).
#include "sim/clang/clang_check.h"

#include "sim/clang/clang_lexer.h"
#include "sim/clang/clang_parser.h"

namespace {

// base is added to every error position so that positions count from the start of the enclosing
// text. A text over the limit is not parsed at all, and its error points at the first character
// past the limit.
ClangVerdict check(std::string_view text, std::size_t base) {
  ClangVerdict verdict;
  ClangLexer lexer(text, base);
  if (text.size() > CLANG_MAX_MESSAGE_LENGTH) {
    lexer.fail("message of " + std::to_string(text.size()) + " characters is longer than " +
                   std::to_string(CLANG_MAX_MESSAGE_LENGTH),
               CLANG_MAX_MESSAGE_LENGTH);
  } else {
    // The parser writes verdict.kind as soon as it has read the keyword, so the kind survives a
    // later failure.
    auto message = parseClangMessage(lexer, verdict.kind);
    // A complete message followed by anything, even one blank, is rejected.
    if (message && !lexer.atEnd()) lexer.fail("text after the end of the message");
    if (message && !lexer.failed()) {
      verdict.valid = true;
      verdict.ruleCount = static_cast<int>(message->rules.size());
      verdict.message = std::move(message);
      return verdict;
    }
  }
  verdict.error = lexer.error();
  verdict.errorPosition = lexer.errorPosition();
  return verdict;
}

}  // namespace

ClangVerdict checkSayMessage(std::string_view text) {
  return check(text, 0);
}

ClangVerdict checkSayCommand(std::string_view command) {
  constexpr std::string_view PREFIX = "(say ";
  // Example: "(say )" passes these tests and sends an empty text to check. expect('(') then fails
  // at index 0 plus base 5, giving "message ends early, expected '(' at position 5".
  if (command.substr(0, PREFIX.size()) != PREFIX || command.size() < PREFIX.size() + 1 ||
      command.back() != ')') {
    ClangVerdict verdict;
    verdict.error = "not a say command \"(say ...)\" at position 0";
    return verdict;
  }
  // This strips "(say " and the final ')'. With base 5, positions refer to the whole command.
  return check(command.substr(PREFIX.size(), command.size() - PREFIX.size() - 1), PREFIX.size());
}
