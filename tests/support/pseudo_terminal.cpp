// Pseudo-terminals for the tests.
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace test_support {

PseudoTerminal::PseudoTerminal() {
  // O_NOCTTY keeps the test from taking this terminal as its controlling terminal.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return;
  const char* name = nullptr;
  // grantpt and unlockpt must both succeed before ptsname names a device that can be opened.
  if (::grantpt(master_) == 0 && ::unlockpt(master_) == 0) name = ::ptsname(master_);
  if (name != nullptr) {
    path_ = name;
    device_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  }
  bool raw = false;
  termios mode{};
  if (device_ >= 0 && ::tcgetattr(device_, &mode) == 0) {
    ::cfmakeraw(&mode);
    raw = ::tcsetattr(device_, TCSANOW, &mode) == 0;
  }
  // Non-blocking reads let drain stop when nothing more is waiting. Any failed step closes both
  // ends and clears path_, so ok() is false.
  const int flags = ::fcntl(master_, F_GETFL);
  if (!raw || flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) {
    if (device_ >= 0) ::close(device_);
    ::close(master_);
    device_ = -1;
    master_ = -1;
    path_.clear();
  }
}

PseudoTerminal::~PseudoTerminal() {
  if (device_ >= 0) ::close(device_);
  if (master_ >= 0) ::close(master_);
}

void PseudoTerminal::drain() {
  if (master_ < 0) return;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // A result of 0, or any error other than EINTR (EAGAIN included), ends the loop.
    if (got <= 0) return;
    text_.append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace test_support
