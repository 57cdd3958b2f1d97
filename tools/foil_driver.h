// Driver of an external inductive rule learner (FOIL): it feeds the learner a
// label's header, training and test examples drawn from the game history
// through a pipe, then reads the learner's result file and prints the learned
// rules with their error rate.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

class CycleState;

// What the learner's result file told: the rule lines and the summary counts.
struct LearnerResult {
  std::vector<std::string> lines;  // from a "pass:" line on, up to a "Time " line
  int errors = 0;
  int trials = 0;
  bool summaryRead = false;  // a "Summary: E errors in T trials" line was found
};

class FoilDriver {
 public:
  static constexpr int HISTORY_CYCLES = 6000;
  static constexpr int TEST_CYCLES = static_cast<int>(HISTORY_CYCLES * 0.8);  // 4800
  static constexpr int TRAINING_CYCLES = HISTORY_CYCLES - TEST_CYCLES;        // 1200
  static constexpr double SECTOR_ANGLE = 45.0;
  static constexpr const char* COPY_FILE = "/tmp/foil.output";
  // A header line holding only this byte (the Latin-1 section sign) ends the header.
  static constexpr char HEADER_END = '\xA7';

  // The learner is started by the shell as
  // "program arguments -v0 >/tmp/foil.tmp"; with keepResultCopy every line sent
  // is also written to /tmp/foil.output.
  FoilDriver(const std::string& program, const std::string& arguments, bool keepResultCopy);
  ~FoilDriver();
  FoilDriver(const FoilDriver&) = delete;
  FoilDriver& operator=(const FoilDriver&) = delete;

  // One learner run for label (labelIndex 1 pass, 2 dribble, 3 shoot) of side
  // (1 left, -1 right): sends the header file LABEL_header.foil up to its
  // section-sign line, the positive training examples of the 1200 states from
  // startState back, ";", the negative ones, ".", an empty line, the label, then
  // the test examples of the 4800 states before those and "."; waits for the
  // learner and prints its result to standard output. The result file is
  // removed before the learner starts, so an earlier run's cannot be taken for
  // this one's. Returns false when the learner cannot be started ("Warning,
  // cannot start the learner: COMMAND"), or when it fails; then nothing is
  // printed to standard output and "The learner PROGRAM failed on LABEL: WHY."
  // goes to standard error, WHY being "exit status N" (with " (command not
  // found)" for 127, " (command not executable)" for 126), "ended by signal N"
  // or "no result file /tmp/foil.tmp".
  bool runLabel(int side, const CycleState* startState, const std::string& label, int labelIndex);
  // runLabel for "pass", "dribble" and "shoot" in this order, up to the first
  // run that fails; false when one did.
  bool runAllLabels(int side, const CycleState* startState);

  // Sends text and a line end to the learner (and to the copy file when
  // keepCopy is set) and always writes it with a line end to standard error.
  void writeLine(const std::string& text);
  void writeLines(const std::vector<std::string>& lines);

  std::string headerSuffix = "_header.foil";
  std::string command;
  std::string resultFile = "/tmp/foil.tmp";
  FILE* learnerInput = nullptr;  // owned pipe, open during a run
  FILE* copyFile = nullptr;      // owned, open during a run when keepCopy is set
  bool keepCopy;

 private:
  void sendHeader(const std::string& label);

  std::string learnerProgram;  // names the learner in failure messages
};

// Reads a learner result file: a line beginning with "pass:" starts the rule
// lines (every non-empty line is kept until a line beginning with "Time "), and
// a line beginning with "Summary: " gives "Summary: %d errors in %d trials".
// An unreadable file gives an empty result.
LearnerResult readLearnerResult(const std::string& fileName);

// Prints "\n\n\nResult:\n=======\n\n", the rule lines, an empty line and
// "Errorrate: R%\n\n\n" with R = errors / trials * 100. Without a summary the
// Errorrate line is left out and "Warning, the learner reported no summary."
// goes to standard error.
void printLearnerResult(const LearnerResult& result, std::ostream& out);
