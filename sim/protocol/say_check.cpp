// Checking the coaches' say commands.
#include "sim/protocol/say_check.h"

#include <iostream>

#include "sim/clang/clang_check.h"
#include "sim/clang/clang_pretty.h"

// Returns true without opening anything when path is empty, otherwise whether the log opened. Both
// coaches' windows are rebuilt, so calling open again restarts every quota.
bool SayChecker::open(const std::string& path, int windowCycles, bool show) {
  windowCycles_ = windowCycles;
  show_ = show;
  windows_[0] = MessageWindows(windowCycles);
  windows_[1] = MessageWindows(windowCycles);
  return path.empty() || log_.open(path);
}

std::string SayChecker::answer(const std::string& command, int cycle, bool playOn, char side) {
  ClangVerdict verdict = checkSayCommand(command);
  auto record = std::make_unique<SayRecord>();
  record->cycle = cycle;
  record->side = side;
  record->valid = verdict.valid;
  record->kind = verdict.kind;
  record->ruleCount = verdict.ruleCount;
  // Drops the five characters of "(say " and the final one. For example, "(say (info x))" has 14
  // characters, so substr(5, 8) gives "(info x)". A command of six characters or fewer leaves the
  // text empty.
  record->text = command.size() > 6 ? command.substr(5, command.size() - 6) : "";
  record->message = std::move(verdict.message);
  // An invalid command keeps this answer, is never admitted and takes no place in any window.
  std::string answer = "(error illegal_command_form)";
  if (record->valid) {
    // Only valid messages reach a window. Any side other than 'r' uses the left coach's window.
    record->admitted = windows_[side == 'r' ? 1 : 0].admit(record->kind, cycle, playOn);
    answer = record->admitted ? "(ok say)"
                              : std::string("(error said_too_many_") +
                                    messageKindName(record->kind) + "_messages)";
  }
  // Every say is logged, refused or not, before the record is stored.
  log_.writeLine(adviceLogLine(*record));
  if (show_) {
    std::cout << "cycle " << cycle << "  coach " << side << "  " << messageKindName(record->kind)
              << ", " << record->ruleCount << (record->ruleCount == 1 ? " rule" : " rules")
              << (record->admitted ? ""
                  : record->valid  ? "  REFUSED (quota)"
                                   : "  INVALID: ")
              << (record->valid ? "" : verdict.error) << '\n';
    // The parsed tree now lives in the record, since verdict.message was moved into it.
    if (record->message) printClangTree(std::cout, *record->message, "    ");
    std::cout << std::flush;
  }
  records_.push_back(std::move(record));
  return answer;
}

std::string adviceLogLine(const SayRecord& record) {
  // Validity is tested first, so an invalid record reads "illegal" whatever admitted holds.
  // Example: cycle 120, coach l, admitted with 2 rules gives "120 l ok KIND 2 TEXT", with the
  // kind's name and the say's text.
  const char* verdict = !record.valid ? "illegal" : record.admitted ? "ok" : "quota";
  return std::to_string(record.cycle) + ' ' + record.side + ' ' + verdict + ' ' +
         messageKindName(record.kind) + ' ' + std::to_string(record.ruleCount) + ' ' + record.text;
}
