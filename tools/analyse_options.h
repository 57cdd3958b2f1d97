// The command line of touchliner-analyse: options, the match file, the command
// and its arguments, and the help text.
#pragma once

#include <string>
#include <vector>

struct AnalyseOptions {
  std::string matchFile;                // the (first) match
  std::vector<std::string> matchFiles;  // every match given, matchFile first
  std::string command;                  // csv, records, snapshot, roles, learn, report or score
  std::vector<std::string> arguments;   // the command's arguments
  std::string team;                     // --team; empty: taken from the recording
  std::string opponent;                 // --opponent: the opposing team in every match of a batch
  int side = 0;                         // --side: 1 left, -1 right; 0: from the recording
  std::string output;                   // --output; empty: standard output
  bool always = false;                  // --always
  bool keepCopy = false;                // --keep-copy
  int interval = 300;                   // --interval: the advice interval of report and score
  bool help = false;                    // --help
  bool version = false;                 // --version

  // report or score over several matches (batch.h): more than one match,
  // --opponent, or report with an output that names a folder.
  bool batch() const;
};

// Parses argv into options. Options may stand anywhere before the learner
// program of "learn"; everything after that program is its arguments. report
// and score may also come first ("report MATCH") when the second word is no
// command; they take several matches, "report MATCH... " or "MATCH... report"
// (options.matchFiles, a batch). Checks
// the command's name and the number and words of its arguments (cycles are
// checked by parseCycle). False with a one-line message in error when the
// command line is wrong; true with help set for --help, or version set for
// --version (the first of the two wins; nothing else is checked then).
bool parseAnalyseOptions(int argc, const char* const* argv, AnalyseOptions& options,
                         std::string& error);

// Reads a cycle number (0 to 32767, digits only); false for anything else.
bool parseCycle(const std::string& text, int& cycle);

// The text --help prints.
const char* analyseHelp();

// The line --version prints: "touchliner-analyse VERSION\n", VERSION from the build.
std::string analyseVersion();
