// Recorded matches: reading the file, finding the team names, judging whether
// it is a recording, replaying.
#include "tools/match_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "coach/intake/dispatch.h"
#include "net/communication.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Every server message opens with "(" and its lower-case name: "(see_global",
// "(hear", "(server_param", "(init", "(ok", "(error", ...; advice logs, game
// logs and binaries do not.
bool startsLikeServerMessage(const std::string& line) {
  return line.size() >= 2 && line[0] == '(' && line[1] >= 'a' && line[1] <= 'z';
}

// Notes the quoted team names of the players of a global view: ((p "NAME" ...
void noteTeams(const std::string& view, RecordedMatch& match) {
  const std::string marker = "((p \"";
  for (size_t at = view.find(marker); at != std::string::npos; at = view.find(marker, at + 1)) {
    size_t start = at + marker.size();
    size_t end = view.find('"', start);
    if (end == std::string::npos) return;
    std::string name = view.substr(start, end - start);
    if (match.leftTeam.empty()) {
      match.leftTeam = name;
    } else if (match.rightTeam.empty() && name != match.leftTeam) {
      match.rightTeam = name;
      return;
    }
  }
}

}  // namespace

bool readRecordedMatch(const std::string& fileName, RecordedMatch& match) {
  // A folder opens like a file on some systems and then reads as empty.
  struct stat info;
  if (stat(fileName.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
  std::ifstream in(fileName);
  if (!in) return false;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ++match.lines;
    if (!startsLikeServerMessage(line)) ++match.otherLines;
    if (line.size() >= static_cast<size_t>(RECEIVE_BUFFER_SIZE)) {
      match.longLines.push_back(lineNumber);
      continue;
    }
    if (startsWith(line, "(init ") && line.size() > 6) {
      if (line[6] == 'l') match.initSide = 1;
      if (line[6] == 'r') match.initSide = -1;
    }
    if (startsWith(line, "(see_global") || startsWith(line, "(see ")) ++match.views;
    if (startsWith(line, "(see_global") && match.rightTeam.empty()) noteTeams(line, match);
    match.messages.push_back(line);
  }
  return !in.bad();
}

bool isRecordedMatch(const RecordedMatch& match, std::string& reason) {
  if (match.lines == 0) {
    reason = "it holds no server messages";
  } else if (match.otherLines * 2 > match.lines) {
    reason = std::to_string(match.otherLines) + " of its " + std::to_string(match.lines) +
             " lines are not server messages";
  } else if (match.views == 0) {
    reason = "it holds no global view";
  } else {
    return true;
  }
  return false;
}

void warnLongLines(const RecordedMatch& match, const std::string& fileName) {
  for (int lineNumber : match.longLines) {
    std::fprintf(stderr, "Warning, skipped line %d of %s: longer than %d characters.\n", lineNumber,
                 fileName.c_str(), RECEIVE_BUFFER_SIZE - 1);
  }
}

int replayRecordedMatch(const RecordedMatch& match) {
  int dispatched = 0;
  for (const std::string& message : match.messages) {
    // The init reply belongs to the handshake, which the dispatcher never sees.
    if (startsWith(message, "(init")) continue;
    dispatch(message);
    ++dispatched;
  }
  return dispatched;
}
