// Reading and classifying script lines.
#include "sim/protocol/script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

bool loadScript(const std::string& path, std::vector<std::string>& messages) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // The carriage return is dropped before the blank test, so a line holding only "\r" is skipped
    // too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Lines are appended to messages, which is not cleared first.
    messages.push_back(line);
  }
  return true;
}

bool isViewMessage(const std::string& message) {
  // rfind at position 0 tests only a prefix. The space after "(see" keeps "(see_global" out of the
  // second test.
  return message.rfind("(see_global", 0) == 0 || message.rfind("(see ", 0) == 0;
}

int viewCycle(const std::string& message) {
  if (!isViewMessage(message)) return -1;
  // "(see_global 42 ((b) ...)" gives 42. "(see x" gives -1. atoi stops at the first non-digit.
  size_t start = message.find(' ');
  if (start == std::string::npos || start + 1 >= message.size() ||
      !std::isdigit(static_cast<unsigned char>(message[start + 1]))) {
    return -1;
  }
  return std::atoi(message.c_str() + start + 1);
}
