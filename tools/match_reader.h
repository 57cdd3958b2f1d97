// Reading a recorded match (server messages, one per line, as the stand-in
// server plays and records them), judging whether a file is one, and
// replaying it through the coach's own message intake into the state history.
#pragma once

#include <string>
#include <vector>

// The messages of a recording, in order, with what it tells about the teams.
struct RecordedMatch {
  std::vector<std::string> messages;  // blank lines and lines starting with # left out
  std::string leftTeam;   // first team name in a global view (the server lists the left team first)
  std::string rightTeam;  // first other team name in a global view
  int initSide = 0;       // 1 or -1 from a recorded "(init l ..." / "(init r ..." reply, else 0
  int lines = 0;          // lines other than blank and # lines, too long ones included
  int otherLines = 0;     // of these, lines that do not start like a server message
  int views = 0;          // messages kept that start with "(see_global" or "(see "
  std::vector<int> longLines;  // numbers of the lines left out as too long
};

// Reads fileName into match. Lines too long for the receive buffer
// (longer than RECEIVE_BUFFER_SIZE - 1 characters) are left out and noted in
// longLines; a trailing carriage return is dropped. A line starts like a server
// message when it starts with "(" and a lower-case letter. False when the file
// cannot be opened or read (a folder, a read error).
bool readRecordedMatch(const std::string& fileName, RecordedMatch& match);

// True when match looks like a recording: it has lines, at most half of them do
// not start like server messages, and at least one is a view. Otherwise false
// with the reason, to follow "FILE is not a recorded match: ", in reason:
// "it holds no server messages", "N of its M lines are not server messages" or
// "it holds no global view".
bool isRecordedMatch(const RecordedMatch& match, std::string& reason);

// Writes "Warning, skipped line N of FILE: longer than 5095 characters." to
// standard error for each line in match.longLines.
void warnLongLines(const RecordedMatch& match, const std::string& fileName);

// Feeds every message except the init replies to the coach's dispatcher
// (dispatch), in order. teamName and
// ownSide must be set first. Returns the number of messages dispatched.
int replayRecordedMatch(const RecordedMatch& match);
