// Base of the messages: the outermost unit of the coach language, sent to the
// server inside "(say %s)".
#pragma once

#include <ostream>
#include <string>

class CM_Message {
 public:
  // Kind codes of the messages.
  enum Kind : int { META = 0, FREEFORM = 1, ADVICE = 2, INFO = 3, DEFINE = 4 };

  CM_Message() = default;
  CM_Message(const CM_Message&) = delete;
  CM_Message& operator=(const CM_Message&) = delete;
  virtual ~CM_Message() = default;

  // Writes the protocol form to `out` and returns `out`.
  virtual std::ostream& print(std::ostream& out) const = 0;
  // Writes the readable form, `lineHeader` at the start of every line.
  virtual void printPretty(std::ostream& out, std::string lineHeader) const = 0;
  // The kind code.
  virtual Kind getType() const = 0;
};

// Writes the protocol form of `message` and yields the stream.
std::ostream& operator<<(std::ostream& out, const CM_Message& message);
