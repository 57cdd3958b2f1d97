// Runs the external learner over a pipe and reads back what it learned.
#include "tools/foil_driver.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "state/cycle_state.h"
#include "tools/example_generator.h"

namespace {

bool startsWith(const std::string& line, const char* prefix) {
  return line.rfind(prefix, 0) == 0;
}

// Ignores SIGPIPE while alive, so a learner that stops reading early cannot
// kill the driver; writes to its pipe then merely fail.
class IgnoreBrokenPipe {
 public:
  // The handler is installed for the whole lifetime of the object, and the old disposition is kept
  // in saved.
  IgnoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The previous SIGPIPE disposition goes into saved, so the destructor restores whatever was
    // there before, not just the default.
    sigaction(SIGPIPE, &ignore, &saved);
  }
  ~IgnoreBrokenPipe() { sigaction(SIGPIPE, &saved, nullptr); }
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  struct sigaction saved {};
};

// Empty when the wait status of the shell that ran the learner tells a normal
// end; otherwise what went wrong.
std::string learnerFailure(int status) {
  // pclose returns -1 when the shell's end could not be collected, so no wait status exists to
  // decode.
  if (status == -1) return "its end could not be waited for";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status)) return "ended abnormally";
  int code = WEXITSTATUS(status);
  if (code == 0) return "";
  std::string failure = "exit status " + std::to_string(code);
  // 126 and 127 are the exit statuses a POSIX shell uses when it finds a command but cannot run
  // it, and when it cannot find the command at all.
  if (code == 126) failure += " (command not executable)";
  if (code == 127) failure += " (command not found)";
  return failure;
}

}  // namespace

FoilDriver::FoilDriver(const std::string& program, const std::string& arguments,
                       bool keepResultCopy)
    : keepCopy(keepResultCopy), learnerProgram(program) {
  // resultFile has already received its default value here, so program "learner" with arguments
  // "-a" gives "learner -a -v0 >/tmp/foil.tmp". The learner's own output lands in the file, not on
  // the driver's standard output.
  command = program + " " + arguments + " -v0" + " >" + resultFile;
}

FoilDriver::~FoilDriver() {
  // runLabel closes both files before it returns; this covers a run left midway.
  if (learnerInput != nullptr) pclose(learnerInput);
  if (copyFile != nullptr) std::fclose(copyFile);
}

void FoilDriver::writeLine(const std::string& text) {
  if (learnerInput != nullptr) std::fprintf(learnerInput, "%s\n", text.c_str());
  if (keepCopy && copyFile != nullptr) std::fprintf(copyFile, "%s\n", text.c_str());
  // The echo to standard error happens even when no pipe is open, so a failed start still shows
  // nothing sent.
  std::fprintf(stderr, "%s\n", text.c_str());
}

void FoilDriver::writeLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writeLine(line);
}

void FoilDriver::sendHeader(const std::string& label) {
  std::ifstream header(label + headerSuffix);
  std::string line;
  while (std::getline(header, line)) {
    // Lines after the end marker are never sent. A header file that cannot be opened sends nothing
    // at all.
    if (line.size() == 1 && line[0] == HEADER_END) break;
    writeLine(line);
  }
}

bool FoilDriver::runLabel(int side, const CycleState* startState, const std::string& label,
                          int labelIndex) {
  IgnoreBrokenPipe ignoreBrokenPipe;
  if (keepCopy) {
    // The "w" mode truncates the copy on every label, so after runAllLabels it holds only the last
    // label's lines.
    copyFile = std::fopen(COPY_FILE, "w");
    if (copyFile == nullptr) std::fprintf(stderr, "Warning, cannot write %s.\n", COPY_FILE);
  }
  std::fflush(nullptr);  // the learner must not inherit unwritten output
  std::remove(
      resultFile.c_str());  // a result left by an earlier run must not be read as this one's
  // Mode "w" connects the shell's standard input to learnerInput, so every writeLine feeds the
  // learner.
  learnerInput = popen(command.c_str(), "w");
  if (learnerInput == nullptr) {
    std::fprintf(stderr, "Warning, cannot start the learner: %s\n", command.c_str());
    if (copyFile != nullptr) std::fclose(copyFile);
    copyFile = nullptr;
    return false;
  }

  sendHeader(label);
  writeLines(generateExamples(startState, TRAINING_CYCLES, labelIndex, side, POSITIVE_EXAMPLES,
                              SECTOR_ANGLE));
  writeLine(";");
  writeLines(generateExamples(startState, TRAINING_CYCLES, labelIndex, side, NEGATIVE_EXAMPLES,
                              SECTOR_ANGLE));
  writeLine(".");
  writeLine("");
  writeLine(label);

  // The test examples start where the 1200 training states end, so the two sets never share a
  // state. With a shorter history testStart ends null and no test lines are sent.
  const CycleState* testStart = startState;
  for (int i = 0; i < TRAINING_CYCLES && testStart != nullptr; ++i) {
    testStart = testStart->previous;
  }
  writeLines(
      generateExamples(testStart, TEST_CYCLES, labelIndex, side, TEST_EXAMPLES, SECTOR_ANGLE));
  writeLine(".");

  // SIGPIPE is ignored, so a learner that quit early shows up here as a failed flush or a stream
  // error, not as the driver's death.
  if (std::fflush(learnerInput) != 0 || std::ferror(learnerInput)) {
    std::fprintf(stderr, "Warning, the learner did not read all of its input.\n");
  }
  // pclose waits for the shell and gives its wait status, which learnerFailure decodes.
  int status = pclose(learnerInput);
  learnerInput = nullptr;
  if (copyFile != nullptr) std::fclose(copyFile);
  copyFile = nullptr;

  std::string failure = learnerFailure(status);
  // A status of 0 with no result file is still a failure, for example when the redirect could not
  // create the file.
  if (failure.empty() && !std::ifstream(resultFile)) failure = "no result file " + resultFile;
  if (!failure.empty()) {
    std::fprintf(stderr, "The learner %s failed on %s: %s.\n", learnerProgram.c_str(),
                 label.c_str(), failure.c_str());
    return false;
  }
  printLearnerResult(readLearnerResult(resultFile), std::cout);
  return true;
}

bool FoilDriver::runAllLabels(int side, const CycleState* startState) {
  // A learner that failed once would fail the same way for the other labels.
  return runLabel(side, startState, "pass", LABEL_PASS) &&
         runLabel(side, startState, "dribble", LABEL_DRIBBLE) &&
         runLabel(side, startState, "shoot", LABEL_SHOOT);
}

LearnerResult readLearnerResult(const std::string& fileName) {
  LearnerResult result;
  std::ifstream in(fileName);
  std::string line;
  // The state is 0 outside any section, 1 while keeping rule lines, 2 on the "Time " line (which
  // ends the rules and is not kept), and 3 on the summary line. Each of these is set and acted on
  // in the same iteration.
  int state = 0;
  while (std::getline(in, line)) {
    // The learner names every label's rules "pass:".
    if (startsWith(line, "pass:")) {
      state = 1;
    } else if (startsWith(line, "Time ")) {
      state = 2;
    } else if (startsWith(line, "Summary: ")) {
      state = 3;
    }
    if (state == 1) {
      if (!line.empty()) result.lines.push_back(line);
    } else if (state == 2) {
      state = 0;
    } else if (state == 3) {
      int errors = 0;
      int trials = 0;
      // For example, "Summary: 3 errors in 120 trials" sets errors to 3 and trials to 120. A line
      // that does not match leaves the counts untouched and summaryRead false.
      if (std::sscanf(line.c_str(), "Summary: %d errors in %d trials", &errors, &trials) == 2) {
        result.errors = errors;
        result.trials = trials;
        result.summaryRead = true;
      }
      state = 0;
    }
  }
  return result;
}

void printLearnerResult(const LearnerResult& result, std::ostream& out) {
  out << "\n\n\nResult:\n=======\n\n";
  for (const std::string& line : result.lines) out << line << '\n';
  out << '\n';
  if (result.summaryRead) {
    // With 3 errors in 120 trials this prints "Errorrate: 2.5%".
    out << "Errorrate: " << static_cast<double>(result.errors) / result.trials * 100 << "%\n\n\n";
  } else {
    std::fprintf(stderr, "Warning, the learner reported no summary.\n");
  }
  out.flush();
}
