// A pseudo-terminal for tests of what programs write when their output is a terminal: a
// program is given the terminal's device as its output file, the test reads what arrives.
#pragma once

#include <string>

namespace test_support {

class PseudoTerminal {
 public:
  // Opens a new pseudo-terminal in raw mode (bytes pass unchanged, no "\n" becomes "\r\n").
  // The test keeps the device open itself, so what is written stays readable after the
  // program has closed it.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return device_ >= 0; }
  // The device's path (/dev/pts/N), to be opened as a program's output.
  const std::string& path() const { return path_; }
  // An open descriptor of the device (owned by the terminal), for isatty checks.
  int deviceDescriptor() const { return device_; }
  // Reads what has been written to the device so far, without waiting, and appends it to
  // text(). Call it while a program writes much: a full terminal makes the writer wait.
  void drain();
  // Everything drained so far.
  const std::string& text() const { return text_; }

 private:
  int master_ = -1;
  int device_ = -1;
  std::string path_;
  std::string text_;
};

}  // namespace test_support
