// Command-line parsing and help text of touchliner-analyse.
#include "tools/analyse_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "touchliner/version.h"

namespace {

// The usage text returned by analyseHelp. It states the same argument counts and ranges that
// checkCommand and parseAnalyseOptions enforce, such as CYCLE up to 32767 and --interval from 1.
const char* kHelp =
    "Usage: touchliner-analyse [OPTIONS] MATCH COMMAND [ARGUMENTS]\n"
    "\n"
    "Reads the recorded match MATCH (server messages one per line, as touchliner-sim\n"
    "plays and records them; blank lines and lines starting with # are skipped)\n"
    "through the coach's own message intake into a history of cycle states, then\n"
    "runs COMMAND on that history. A file with no view (\"(see_global\" or\n"
    "\"(see \"), or in which more than half of the lines do not start like a\n"
    "server message (\"(\" and a lower-case letter), is refused as a whole.\n"
    "\n"
    "MATCH may also be a game log of the simulation server (text versions 4 to 6,\n"
    "plain or gzip-compressed, told by its first bytes): the match is taken in as a\n"
    "coach would have received it, the referee's announcements and every view.\n"
    "\n"
    "Commands:\n"
    "  csv nearest|region left|right\n"
    "      Comma-separated feature rows of the states in which that side has the\n"
    "      ball: ball x,y, the side in possession, then for the eight players\n"
    "      nearest the ball their side, direction and distance to the ball\n"
    "      (nearest) or the left,right player counts of the nine 10 m cells\n"
    "      around the ball (region), then the label yes or no (a pass of that\n"
    "      side starts in this state). A header row names the columns first.\n"
    "  records nearest|region [left|right]\n"
    "      Blank-separated feature records of every state, or only of the states\n"
    "      in which that side has the ball. Region records leave out states with\n"
    "      nobody in the nine cells unless --always is given.\n"
    "  snapshot CYCLE FILE\n"
    "      Writes the state of CYCLE to FILE: \"b X Y\" for the ball, then\n"
    "      \"p SLOT X Y TAG\" for the player slots 0 to 21.\n"
    "  roles CYCLE\n"
    "      Roles of both teams at CYCLE: a line \"team number role zone x y\", one\n"
    "      line per player (role from the gaps between the players along the\n"
    "      field, the right team mirrored so that each team's goalie is the\n"
    "      player nearest its own goal; zone from the third of the field the\n"
    "      player stands in), then \"TEAM rearmost NUMBER\" (the player nearest\n"
    "      the own goal line within the own half, or none).\n"
    "  learn left|right PROGRAM [ARGUMENT...]\n"
    "      Runs the rule learner PROGRAM for the labels pass, dribble and shoot of\n"
    "      that side, from the newest state back over 6000 cycles (the newest\n"
    "      1200 give the training examples, the 4800 before them the tests). The\n"
    "      shell runs \"PROGRAM ARGUMENT... -v0 >/tmp/foil.tmp\"; the header of\n"
    "      each label is read from LABEL_header.foil in the current directory up\n"
    "      to a line holding only the byte 0xA7. Every line sent to the learner\n"
    "      is echoed on standard error; the learned rules and the error rate go\n"
    "      to standard output. Options after PROGRAM belong to the learner. An\n"
    "      example line is the nearest record without the three countdowns, the\n"
    "      directions as 45-degree sectors. A learner that ends with a status\n"
    "      other than 0 or leaves no result file stops the runs.\n"
    "  report (also: report MATCH)\n"
    "      Replays the match through the coach's own intake and its two advice\n"
    "      turns, as the running coach would have run them at the advice\n"
    "      interval, and writes one self-contained HTML page (inline SVG, no\n"
    "      script) to the --output file or standard output: each opponent's\n"
    "      occupancy with the advised region, the set plays learned, the offside\n"
    "      line over the match, marking and positioning, the recognised events,\n"
    "      possession, the final score and the advice scores.\n"
    "  score (also: score MATCH)\n"
    "      The same replay; writes how well each rule the coach sent predicted\n"
    "      the play, as a table: the header line \"family team player rules\n"
    "      samples inside share field_share distance\", then one line per rule\n"
    "      family (player all) and per player, blank-separated, \"-\" where a\n"
    "      column does not apply.\n"
    "\n"
    "Options:\n"
    "  --team NAME        the own team's name in the match (default: the team\n"
    "                     playing on the own side, as the views or the game log's\n"
    "                     team line name it); a name the match does not give is\n"
    "                     refused\n"
    "  --side l|r         the own team's side (default: from the recorded init\n"
    "                     reply; in a game log the side of the --team team; else l)\n"
    "  --output FILE, -o FILE\n"
    "                     write the csv, records, roles, report or score output\n"
    "                     to FILE\n"
    "  --always           region records also for states with nobody around the ball\n"
    "  --interval N       report, score: the advice interval the turns run at, set\n"
    "                     into every server parameter record (default 300)\n"
    "  --opponent NAME    report, score: the opposing team; in every match the\n"
    "                     other team is the own one (a batch, see below)\n"
    "  --keep-copy        learn: also copy everything sent to /tmp/foil.output\n"
    "  --help, -h         this text\n"
    "  --version          print \"touchliner-analyse VERSION\" and exit\n"
    "\n"
    "Several matches (report MATCH... -o DIR, score MATCH... [-o FILE]):\n"
    "  every match is replayed in a process of its own, as many at a time as\n"
    "  there are processors. report writes one page per match into the folder\n"
    "  DIR (named after the match's file), index.html (date, teams, score and\n"
    "  the main advice scores of every match, in the order given) and, with\n"
    "  --opponent, opponent.html (each opponent's occupancy over all matches).\n"
    "  score writes the table with a first column \"log\" naming the match.\n"
    "  A match that fails is reported as \"FILE: MESSAGE\" and the others go\n"
    "  on; the exit status is then 1. On a terminal, standard error shows the\n"
    "  progress.\n"
    "\n"
    "Slots 0 to 10 always hold the left team, 11 to 21 the right team, so the\n"
    "results do not depend on which team is the own one once its name is right.\n"
    "CYCLE is a simulation cycle of the recording; when several states share it\n"
    "(the clock stands still outside play), the last of them is used.\n"
    "\n"
    "Exit status: 0 on success; 1 when the match cannot be read or is neither a\n"
    "recording nor a readable game log, --team names no team of it, an output file cannot be "
    "written, a\n"
    "cycle has no state, or the learner cannot be started or fails; 2 for a\n"
    "wrong command line.\n";

bool isOneOf(const std::string& word, const char* a, const char* b) {
  // Exact, case-sensitive comparison, so "Left" matches neither word.
  return word == a || word == b;
}

bool isKnownCommand(const std::string& word) {
  // The seven names checkCommand accepts. parseAnalyseOptions uses this list to find where the
  // command stands among the positional words.
  for (const char* command : {"csv", "records", "snapshot", "roles", "learn", "report", "score"}) {
    if (word == command) return true;
  }
  return false;
}

bool isFile(const std::string& path) {
  struct stat info;
  // True only for an existing regular file; directories, missing paths and stat failures all give
  // false.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Checks the command and its arguments.
bool checkCommand(const AnalyseOptions& options, std::string& error) {
  const std::string& command = options.command;
  const std::vector<std::string>& args = options.arguments;
  // Reached when only MATCH was given. Each branch below only sets error, and the result is
  // error.empty(). This relies on error arriving empty, which parseAnalyseOptions ensures because
  // every earlier failure returns at once.
  if (command.empty()) {
    error = "missing COMMAND";
    return false;
  }
  if (command == "csv") {
    if (args.size() != 2) {
      error = "csv needs nearest|region and left|right";
    } else if (!isOneOf(args[0], "nearest", "region")) {
      error = "csv needs nearest or region, not '" + args[0] + "'";
    } else if (!isOneOf(args[1], "left", "right")) {
      error = "csv needs left or right, not '" + args[1] + "'";
    }
  } else if (command == "records") {
    if (args.empty() || args.size() > 2) {
      error = "records needs nearest|region and optionally left|right";
    } else if (!isOneOf(args[0], "nearest", "region")) {
      error = "records needs nearest or region, not '" + args[0] + "'";
    } else if (args.size() == 2 && !isOneOf(args[1], "left", "right")) {
      error = "records needs left or right, not '" + args[1] + "'";
    }
  } else if (command == "snapshot") {
    // CYCLE is not checked here. findCycle checks it at run time, so a bad cycle exits with 1
    // rather than 2.
    if (args.size() != 2) error = "snapshot needs CYCLE and FILE";
  } else if (command == "roles") {
    if (args.size() != 1) error = "roles needs CYCLE";
  } else if (command == "report" || command == "score") {
    // Match files have already been moved into matchFiles by the routing in parseAnalyseOptions.
    // Any word left in arguments is extra, as in "a.rcg report x".
    if (!args.empty()) error = command + " takes no arguments";
  } else if (command == "learn") {
    // At least the side and PROGRAM are needed. Later words belong to the learner and are not
    // checked.
    if (args.size() < 2) {
      error = "learn needs left|right and PROGRAM";
    } else if (!isOneOf(args[0], "left", "right")) {
      error = "learn needs left or right, not '" + args[0] + "'";
    }
  } else {
    error = "unknown command '" + command + "'";
  }
  return error.empty();
}

}  // namespace

bool parseAnalyseOptions(int argc, const char* const* argv, AnalyseOptions& options,
                         std::string& error) {
  std::vector<std::string> words;  // MATCH, COMMAND, ARGUMENTS
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // Once MATCH, "learn", the side and PROGRAM are collected (four words), every later word is
    // kept for the learner even if it starts with '-'. For "m learn left foil -v", "-v" stays
    // positional. Options before PROGRAM are still parsed here.
    bool learnerArgument = words.size() >= 4 && words[1] == "learn";
    // A negative number is an argument (a cycle to be refused), not an option.
    bool negativeNumber = word.size() > 1 && word[0] == '-' && word[1] >= '0' && word[1] <= '9';
    // An empty word and a lone "-" are kept as positional words too, left for later checks or for
    // use as file names.
    if (learnerArgument || negativeNumber || word.empty() || word[0] != '-' || word == "-") {
      words.push_back(word);
      continue;
    }
    // Takes the next argv entry as the option's value and advances i so the loop skips it; at the
    // end of argv it sets error instead. A value starting with '-' is taken as it is: "--team -x"
    // sets team to "-x".
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = "option " + word + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    // Help and version return at once, so later words go unread and the command is never checked.
    // An error in an earlier option has already returned false.
    if (word == "--help" || word == "-h") {
      options.help = true;
      return true;
    } else if (word == "--version") {
      options.version = true;
      return true;
    } else if (word == "--team") {
      if (!value(options.team)) return false;
    } else if (word == "--side") {
      std::string side;
      if (!value(side)) return false;
      // 1 is left and -1 is right; 0 stays as "not given", which main replaces with the recorded
      // or logged side.
      if (isOneOf(side, "l", "left")) {
        options.side = 1;
      } else if (isOneOf(side, "r", "right")) {
        options.side = -1;
      } else {
        error = "--side needs l or r, not '" + side + "'";
        return false;
      }
    } else if (word == "--output" || word == "-o") {
      if (!value(options.output)) return false;
    } else if (word == "--interval") {
      std::string interval;
      if (!value(interval)) return false;
      // parseCycle allows 0 to 32767, and the extra test refuses 0, so "0", "-3" and "40000" all
      // get this error.
      if (!parseCycle(interval, options.interval) || options.interval < 1) {
        error = "--interval needs a number of cycles from 1 to 32767, not '" + interval + "'";
        return false;
      }
    } else if (word == "--opponent") {
      if (!value(options.opponent)) return false;
      // An empty name is refused because every later test treats an empty opponent as "not given".
      if (options.opponent.empty()) {
        error = "--opponent needs a team name";
        return false;
      }
    } else if (word == "--always") {
      options.always = true;
    } else if (word == "--keep-copy") {
      options.keepCopy = true;
    } else {
      error = "unknown option '" + word + "'";
      return false;
    }
  }
  // Every branch below reads words[0], and the command-last test reads end() - 1, so at least one
  // word is required here.
  if (words.empty()) {
    error = "missing MATCH file";
    return false;
  }
  // "report MATCH" and "score MATCH": the command first. Several matches, before
  // or after the command, when an output or --opponent is given or at least two
  // of them are files (so that a stray word stays the error it was).
  const bool noCommandAfterFirst = std::none_of(words.begin() + 1, words.end(), isKnownCommand);
  // The first flag looks at every word but the first; the second looks at every word but the last.
  const bool noCommandBeforeLast = std::none_of(words.begin(), words.end() - 1, isKnownCommand);
  // Any -o or --opponent makes the words several matches. Otherwise at least two words in [from,
  // to) must be existing regular files.
  auto severalMatches = [&](std::size_t from, std::size_t to) {
    if (!options.output.empty() || !options.opponent.empty()) return true;
    return std::count_if(words.begin() + from, words.begin() + to, isFile) >= 2;
  };
  // "report a.rcg" (two words) is taken as command first without looking at the file system.
  // "score a b" needs -o, --opponent, or both a and b to be files. A second command word anywhere
  // after the first rules this form out.
  const bool commandFirst = isOneOf(words[0], "report", "score") && noCommandAfterFirst &&
                            (words.size() == 2 || severalMatches(1, words.size()));
  if (commandFirst) {
    options.command = words[0];
    options.matchFiles.assign(words.begin() + 1, words.end());
  } else if (words.size() > 2 && isOneOf(words.back(), "report", "score") && noCommandBeforeLast &&
             severalMatches(0, words.size() - 1)) {
    // Needs more than two words, so "a.rcg report" keeps the plain MATCH COMMAND form. "a.rcg
    // b.rcg score" with both files lands here.
    options.command = words.back();
    options.matchFiles.assign(words.begin(), words.end() - 1);
  } else {
    // Plain form: first word is MATCH, second is COMMAND, the rest are arguments. min(2, size)
    // keeps assign in range when only MATCH was given; the command then stays empty and
    // checkCommand reports it missing.
    options.matchFiles = {words[0]};
    if (words.size() > 1) options.command = words[1];
    options.arguments.assign(words.begin() + std::min<size_t>(2, words.size()), words.end());
  }
  // matchFiles is never empty here. Command first needs at least two words, command last at least
  // three, and the plain form copies words[0].
  options.matchFile = options.matchFiles.front();
  if (!checkCommand(options, error)) return false;
  // Checked only after checkCommand, so a wrong command is reported before any misuse of
  // --opponent.
  if (!options.opponent.empty() && options.command != "report" && options.command != "score") {
    error = "--opponent is for report and score";
  } else if (!options.opponent.empty() && (!options.team.empty() || options.side != 0)) {
    error = "--opponent picks the own team itself; leave out --team and --side";
  } else if (options.command == "report" && options.batch() && options.output.empty()) {
    error = "report over several matches needs -o DIR";
  }
  return error.empty();
}

bool AnalyseOptions::batch() const {
  // Only report and score can run as a batch. Several files or any --opponent make one. A single
  // report is also a batch when the output ends with '/' or is an existing directory: "report
  // a.rcg -o out/" is a batch of one.
  if (command != "report" && command != "score") return false;
  if (matchFiles.size() > 1 || !opponent.empty()) return true;
  struct stat info;
  return command == "report" && !output.empty() &&
         (output.back() == '/' || (::stat(output.c_str(), &info) == 0 && S_ISDIR(info.st_mode)));
}

bool parseCycle(const std::string& text, int& cycle) {
  // Accepts one to five decimal digits, with no sign or spaces, of value at most 32767; "00012"
  // gives 12 and "99999" is refused. cycle is left unchanged on failure. Five digits keep strtol
  // far from overflowing a long.
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > 32767) return false;
  cycle = static_cast<int>(value);
  return true;
}

const char* analyseHelp() {
  return kHelp;
}

std::string analyseVersion() {
  // Ends in a newline because main prints it with fputs, which adds none.
  return std::string("touchliner-analyse ") + TOUCHLINER_VERSION + "\n";
}
