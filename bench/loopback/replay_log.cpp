// Preparing the replayed match and checking a trainer's views against it.
#include "bench/loopback/replay_log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The ball's x of "(show T ((b) X Y VX VY) ...", printed as the coach prints a number (the
// stream's default format); empty when the line has none.
std::string ballXOf(const std::string& line) {
  // A show line's ball entry opens with this text, and x is the first number after it.
  const std::string ball = "((b) ";
  const std::size_t at = line.find(ball);
  if (at == std::string::npos) return "";
  const char* text = line.c_str() + at + ball.size();
  char* end = nullptr;
  const double x = std::strtod(text, &end);
  // strtod leaves end at text when no number starts there, so such a view gets an empty x rather
  // than 0.
  if (end == text) return "";
  std::ostringstream printed;
  printed << x;
  return printed.str();
}

bool endsTheGame(const std::string& line) {
  return line.rfind("(playmode ", 0) == 0 &&
         (line.ends_with(" time_up)") || line.ends_with(" time_over)"));
}

}  // namespace

bool writeReplayLog(const std::string& source, const std::string& target, ReplayLog& log,
                    std::string& error) {
  std::ifstream in(source);
  if (!in) {
    error = "cannot read the game log " + source;
    return false;
  }
  std::ofstream out(target);
  log = ReplayLog{};
  std::string line;
  std::string lastTime = "0";
  bool ended = false;
  while (std::getline(in, line)) {
    if (line.rfind("(show ", 0) == 0) {
      log.ballX.push_back(ballXOf(line));
      std::istringstream fields(line.substr(6));
      // The first field after "(show " is the cycle, and it becomes the time of the inserted
      // announcement.
      fields >> lastTime;
    }
    // Closing announcements are dropped before anything else, so they reach neither target nor the
    // count.
    if (endsTheGame(line)) continue;
    // Only the first result message gets the announcement in front of it; any later one is copied
    // unchanged.
    if (line.rfind("(msg ", 0) == 0 && line.find("(result ") != std::string::npos && !ended) {
      out << "(playmode " << lastTime << " time_extended)\n";
      ++log.announcements;
      ended = true;
    }
    // For example, three playmode lines (one of them time_up) and a result message give 2 kept
    // plus 1 inserted, so 3.
    if (line.rfind("(playmode ", 0) == 0) ++log.announcements;
    out << line << '\n';
  }
  if (!ended) {
    out << "(playmode " << lastTime << " time_extended)\n";
    ++log.announcements;
  }
  // Closing flushes, so a failed write, or a target that never opened, shows in the state checked
  // next.
  out.close();
  if (!out) {
    error = "cannot write the game log " + target;
    return false;
  }
  if (log.ballX.empty()) {
    error = "the game log " + source + " has no views";
    return false;
  }
  return true;
}

ViewCount compareViews(const std::vector<std::string>& sent,
                       const std::vector<std::string>& received) {
  ViewCount count;
  count.received = static_cast<int>(received.size());
  std::size_t next = 0;
  for (const std::string& x : received) {
    std::size_t at = next;
    while (at < sent.size() && sent[at] != x) ++at;
    // With no equal x at or after next, the view is counted out of order and next stays put, so
    // later views can still pair.
    if (at == sent.size()) {
      ++count.outOfOrder;
      continue;
    }
    ++count.inOrder;
    // For example, sent a,b,c,d and received b,a,d: b pairs at 1, a finds none from 2, and d pairs
    // at 3, giving inOrder 2, outOfOrder 1, missing 2.
    next = at + 1;
  }
  count.missing = static_cast<int>(sent.size()) - count.inOrder;
  return count;
}

bool readBallTrace(const std::string& text, std::vector<std::string>& ballX) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("x,", 0) != 0) continue;
    // ballX is cleared only once such a line is found, so on false it keeps what it held.
    ballX.clear();
    std::istringstream values(line.substr(2));
    std::string value;
    while (std::getline(values, value, ',')) ballX.push_back(value);
    return true;
  }
  return false;
}
