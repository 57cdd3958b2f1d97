// Command line of the stand-in server: every setting it runs with, parsed once at start-up.
#pragma once

#include <string>
#include <vector>

// A kind of coach message whose turns pace the game (--await-say): its name ("info", "advice",
// "define" or "meta") and the cycle of the coach's turn before its first.
struct AwaitedSay {
  std::string kind;
  int lastCycle = 0;
};

// Everything the stand-in server can be told on its command line. Defaults are those of a
// stock server where one exists.
struct SimOptions {
  int coachPort = 6002;    // well-known port of the online coaches
  int trainerPort = 6001;  // well-known port of the trainer
  int adviceInterval = 300;
  int cycleMs = 100;  // wall-clock length of one cycle
  // Cycles a second on a fixed timetable instead of cycleMs; 0 = pace by cycleMs.
  int viewsPerSecond = 0;
  int lingerMs = 500;  // time the server stays up after its last message
  int clients = 1;     // clients with eye on before the game starts
  // Seconds the server waits for the game to begin (--clients clients with eye on) before it
  // gives up; 0 waits for ever. A minute leaves time to start a coach by hand.
  int clientTimeout = 60;
  bool freePorts = false;  // bind both well-known ports to ports the system picks
  std::string portsFile;   // where to write "COACH_PORT TRAINER_PORT" once both are bound
  std::string scriptFile;
  std::string replayFile;  // a game log to play instead of a script or a match
  std::string logFile;
  std::string gameLogFile;  // where to write what is played as a game log
  // Handshake shaping for tests.
  bool noInitReply = false;
  std::string initReply;  // replaces "(init l ok)" / "(init r ok)" when not empty
  std::vector<std::string> beforeInit;
  std::vector<std::string> afterInit;
  bool scriptAtInit = false;
  bool noParams = false;
  // Match generator.
  bool match = false;
  unsigned seed = 1;
  int cycles = 6000;
  int halfTime = 3000;
  bool extraTime = false;
  int extraCycles = 600;
  int pauseCycles = 100;  // half-time pause before the game restarts by itself
  std::string leftName;
  std::string rightName;
  std::string truthFile;
  std::string recordFile;
  // Views give every player's neck turned towards the ball (at most 90 degrees either way of
  // his body) instead of 0, as a real server's views do; no command-line option sets it: the
  // benchmarks do, for views of a real match's shape.
  bool neckToBall = false;
  // Coach-language checking.
  std::string adviceLogFile;
  int clangWindow = 300;
  bool showAdvice = false;  // print every say on standard output
  bool summary = false;     // print a summary of the advice at the end
  // No report on the terminal (clients, progress line, end of the game) even when standard
  // error is one.
  bool quiet = false;
  // Pacing by the coaches' turns, so that a say arrives in the cycle of the view it answers
  // however busy the machine is.
  std::vector<AwaitedSay> awaitedSays;
  int awaitMs = 10000;  // longest wait for one due say
  bool help = false;
  bool version = false;
};

// Parses argv into options. Returns false with a one-line reason in error when an option is
// unknown, lacks its value or has a value out of range.
bool parseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);

// The text printed by --help.
const char* simHelpText();
