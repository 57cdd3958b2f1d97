// Command-line parsing of the stand-in server.
#include "sim/protocol/sim_options.h"

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Reads a whole decimal integer in [low, high]; false for anything else.
bool readInt(const char* text, int low, int high, int& value) {
  // strtol reads base 10 and leaves end after the last character it used. It accepts leading
  // blanks and a sign.
  char* end = nullptr;
  long number = std::strtol(text, &end, 10);
  // end == text catches an empty or non-numeric value, and *end catches trailing text such as
  // "12x". A huge number that strtol clamps still fails the bound test. For example, "--port 0"
  // fails because low is 1.
  if (end == text || *end != '\0' || number < low || number > high) return false;
  // The cast keeps the value, since every table bound lies within int. On failure value is never
  // written.
  value = static_cast<int>(number);
  return true;
}

// One row per option taking a whole number: its name, the SimOptions member it sets and the
// inclusive bounds passed to readInt.
struct IntOption {
  const char* name;
  // A pointer to member, applied as options.*field, so a single loop can set whichever field a row
  // names.
  int SimOptions::*field;
  int low;
  int high;
};

// Options whose value is stored as given, with no check of its contents.
struct TextOption {
  const char* name;
  std::string SimOptions::*field;
};

// Options that take no value; naming one sets its field to true.
struct FlagOption {
  const char* name;
  bool SimOptions::*field;
};

// A new integer option needs only a row here: parseSimOptions reads it and builds its error
// message from these bounds. The help text repeats some of these bounds and defaults by hand.
const IntOption intOptions[] = {
    {"--port", &SimOptions::coachPort, 1, 65535},
    {"--trainer-port", &SimOptions::trainerPort, 1, 65535},
    {"--advice-interval", &SimOptions::adviceInterval, 0, 1000000},
    {"--cycle-ms", &SimOptions::cycleMs, 0, 100000},
    {"--views-per-second", &SimOptions::viewsPerSecond, 0, 1000000},
    {"--linger-ms", &SimOptions::lingerMs, 0, 600000},
    {"--clients", &SimOptions::clients, 1, 8},
    {"--client-timeout", &SimOptions::clientTimeout, 0, 86400},
    {"--cycles", &SimOptions::cycles, 1, 1000000},
    {"--half-time", &SimOptions::halfTime, 0, 1000000},
    {"--extra-cycles", &SimOptions::extraCycles, 1, 1000000},
    {"--pause-cycles", &SimOptions::pauseCycles, 0, 100000},
    {"--clang-window", &SimOptions::clangWindow, 1, 1000000},
    {"--await-ms", &SimOptions::awaitMs, 1, 600000},
};

// Each occurrence replaces the field's earlier value, so when an option is repeated the last one
// wins. The same holds for the integer options.
const TextOption textOptions[] = {
    {"--script", &SimOptions::scriptFile},    {"--log", &SimOptions::logFile},
    {"--init-reply", &SimOptions::initReply}, {"--left", &SimOptions::leftName},
    {"--right", &SimOptions::rightName},      {"--truth", &SimOptions::truthFile},
    {"--record", &SimOptions::recordFile},    {"--advice-log", &SimOptions::adviceLogFile},
    {"--ports-file", &SimOptions::portsFile}, {"--replay", &SimOptions::replayFile},
    {"--game-log", &SimOptions::gameLogFile},
};

// "-h" is matched separately in parseSimOptions, not through this table. A flag given twice simply
// stays true.
const FlagOption flagOptions[] = {
    {"--no-init-reply", &SimOptions::noInitReply}, {"--script-at-init", &SimOptions::scriptAtInit},
    {"--no-params", &SimOptions::noParams},        {"--match", &SimOptions::match},
    {"--extra-time", &SimOptions::extraTime},      {"--show-advice", &SimOptions::showAdvice},
    {"--summary", &SimOptions::summary},           {"--help", &SimOptions::help},
    {"--free-ports", &SimOptions::freePorts},      {"--quiet", &SimOptions::quiet},
    {"--version", &SimOptions::version},
};

// Reads "KIND:CYCLE" of --await-say, KIND a coach message kind with turns and CYCLE a whole
// number; false for anything else.
bool readAwaitedSay(const std::string& text, AwaitedSay& awaited) {
  // The first colon divides kind from cycle. For example, "advice:-1" gives kind "advice" and
  // lastCycle -1.
  size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  // kind is written before it is checked. On false the caller drops the whole entry.
  awaited.kind = text.substr(0, colon);
  bool known = false;
  // The kind must equal one of the four names exactly, so "Advice" or " advice" fails.
  for (const char* kind : {"info", "advice", "define", "meta"})
    known = known || awaited.kind == kind;
  // The cycle may run from -1000000 to 1000000. "advice:" fails because readInt finds no digits
  // after the colon.
  return known && readInt(text.c_str() + colon + 1, -1000000, 1000000, awaited.lastCycle);
}

}  // namespace

// Walks argv from index 1, past the program name. A flag or -h takes no value. Every other option
// consumes the next argument whatever it holds, so "--log --quiet" sets logFile to "--quiet".
// Settings go into options as they are read, so on false options may hold part of the command
// line. The mode conflicts are checked only after the whole line is read.
bool parseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    // Copied into a std::string so that == compares text rather than pointers.
    const std::string name = argv[i];
    // Taken before it is known whether name needs a value. It is null when name is the last
    // argument.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool known = false;
    for (const FlagOption& flag : flagOptions) {
      if (name == flag.name) {
        options.*flag.field = true;
        known = true;
      }
    }
    if (name == "-h") {
      options.help = true;
      known = true;
    }
    // Flags skip the ++i at the end, so the next argument is read as an option of its own.
    if (known) continue;
    // Reached by the last argument when it is not a flag. Its name has not been matched yet, so
    // one message covers both an unknown option and a missing value.
    if (value == nullptr) {
      error = "option " + name + " is unknown or lacks its value";
      return false;
    }
    for (const IntOption& option : intOptions) {
      if (name == option.name) {
        // readInt leaves the field unchanged on failure, but the whole parse fails here anyway.
        if (!readInt(value, option.low, option.high, options.*option.field)) {
          error = "option " + name + " needs a whole number from " + std::to_string(option.low) +
                  " to " + std::to_string(option.high);
          return false;
        }
        known = true;
      }
    }
    for (const TextOption& option : textOptions) {
      if (name == option.name) {
        // Copies the C string into the std::string member.
        options.*option.field = value;
        known = true;
      }
    }
    if (name == "--seed") {
      char* end = nullptr;
      // Read with strtoul instead of readInt since the seed is unsigned and has no table bounds.
      // The whole value must be consumed.
      unsigned long seed = std::strtoul(value, &end, 10);
      if (end == value || *end != '\0') {
        error = "option --seed needs a whole number";
        return false;
      }
      options.seed = static_cast<unsigned>(seed);
      known = true;
    }
    if (name == "--before-init") {
      // Repeatable: each occurrence adds one message, kept in command-line order, as --after-init
      // does.
      options.beforeInit.push_back(value);
      known = true;
    }
    if (name == "--after-init") {
      options.afterInit.push_back(value);
      known = true;
    }
    // Repeatable: each valid KIND:CYCLE adds one entry in command-line order.
    if (name == "--await-say") {
      AwaitedSay awaited;
      if (!readAwaitedSay(value, awaited)) {
        error = "option --await-say needs KIND:CYCLE, KIND info, advice, define or meta";
        return false;
      }
      options.awaitedSays.push_back(awaited);
      known = true;
    }
    // An option with a following argument that matched no table and no special case ends the parse
    // here.
    if (!known) {
      error = "unknown option " + name;
      return false;
    }
    // Steps past the value just consumed.
    ++i;
  }
  // These checks run even after --help or --version, so a conflicting line still fails.
  if (options.match && !options.scriptFile.empty()) {
    error = "--match and --script exclude each other";
    return false;
  }
  // --match and --script together already failed above, so at most one of them is set here and the
  // message names that one.
  if (!options.replayFile.empty() && (options.match || !options.scriptFile.empty())) {
    error = std::string("--replay and ") + (options.match ? "--match" : "--script") +
            " exclude each other";
    return false;
  }
  // Checked only with --replay. Either name alone is enough to fail.
  if (!options.replayFile.empty() && (!options.leftName.empty() || !options.rightName.empty())) {
    error = "--replay takes the team names from the game log; --left and --right do not go with it";
    return false;
  }
  return true;
}

// Returns a string literal, so the pointer stays valid for the whole run and needs no freeing.
const char* simHelpText() {
  // The HELP delimiter lets the text hold quotes and ")" freely, and the text ends with the line
  // end before )HELP. The defaults and ranges it quotes are written separately from SimOptions and
  // intOptions, so they must change together.
  return R"HELP(Usage: touchliner-sim [options]
A stand-in for the soccer simulation server on 127.0.0.1. It plays a script of server messages
or a generated match to online coaches and a trainer, answers their commands and logs them.

Ports and clients (each client is answered from a UDP socket of its own):
  --port N             well-known coach port (default 6002). "(init NAME (version 7.00))" is
                       answered "(init l ok)" for the first team name, "(init r ok)" for a
                       second, then "(server_param ...)", "(player_param ...)" and
                       "(player_type ...)" for ids 0 to 6. A third team gets
                       "(error no_more_team_or_player_or_goalie)".
  --trainer-port N     well-known trainer port (default 6001); no init, any first command
                       connects the trainer.
  --free-ports         bind both well-known ports to free ports the system picks instead
  --ports-file FILE    once both ports are bound, write "COACH_PORT TRAINER_PORT" and a line
                       end to FILE (it appears whole: written aside, then renamed)
  --left NAME          reserve the left side for team NAME (a coach of another name goes right)
  --right NAME         reserve the right side for team NAME
  --clients N          the game begins once N clients have switched their eye on (default 1)
  --client-timeout S   give up when the game has not begun S seconds after the start: say so
                       on standard error and exit with status 3 (default 60, time enough to
                       start a coach by hand; 0 waits for ever)
  Commands: "(eye on|off)" -> "(ok eye on|off)", "(ear on|off)" -> "(ok ear on|off)",
  "(start)" (trainer) -> "(ok start)", "(say MSG)" -> "(ok say)" or an "(error ...)" verdict,
  anything else -> "(error unknown_command)".

Script mode:
  --script FILE        server messages one per line (blank and # lines skipped), sent in order
                       to every client with eye on; each view ("(see_global" or "(see ") ends a
                       cycle, the lines before it go out in the same cycle
  --cycle-ms N         wall-clock milliseconds per cycle (default 100; 0 = as fast as possible)
  --views-per-second N cycles a second instead (1 to 1000000; 0, the default, paces by
                       --cycle-ms), on a fixed timetable: cycle k is due k/N seconds after the
                       first, and one that goes out late is made up by the next (at most one
                       cycle's time), so the rate holds on average
  --linger-ms N        stay up this long after the last message (default 500), then exit 0

Handshake shaping (for tests):
  --advice-interval N  value 63 of the server parameters (default 300)
  --init-reply TEXT    answer the init with TEXT instead of "(init l ok)" / "(init r ok)"
  --no-init-reply      answer the init with nothing (parameters still follow unless --no-params)
  --no-params          send no parameter messages after the init reply
  --before-init TEXT   send TEXT to a new coach before its init reply (repeatable)
  --after-init TEXT    send TEXT to a new coach after its parameter messages (repeatable)
  --script-at-init     begin the game at the first init (or first trainer command) instead of
                       waiting for eye on, and send it to every client, eye on or not; with a
                       small --cycle-ms the first views wait in the coach's socket together
                       with the handshake

Match mode:
  --match              generate a match between the two sides instead of playing a script;
                       team names come from the coaches (or --left/--right, else "left" and
                       "right")
  --seed N             seed of the deterministic generator (default 1)
  --cycles N           cycles of regular time (default 6000)
  --half-time N        cycle of half time (default 3000; 0 = no half time)
  --pause-cycles N     cycles the game waits at half time before it restarts by itself when
                       no trainer is connected (default 100); a trainer restarts it by "(start)"
  --extra-time         with a level score at the end play --extra-cycles more (default 600)
  --truth FILE         write the teams' habits (home spots by possession, set-play spots)
  --record FILE        write the parameter messages and every view and hear message sent, one
                       per line: a script that --script replays to a coach of the same name
  The match: 105 x 68 m, ball decay 0.94 per cycle, ball speed at most 3, players at most 1 m
  per cycle; passes, dribbles, shots from within 20 m, clearances; goalkeepers (number 1,
  flagged goalie) catch shots ("goalie_catch_ball_l", then "free_kick_l"); kick-ins, corner
  and goal kicks; "goal_l_N" and the other side's kick-off 50 cycles later; "half_time" and
  "before_kick_off" (the clock stands still before a kick-off); "time_up" and "time_over" at
  the end, or "time_extended" with --extra-time and a level score. Every player has a home spot
  by possession and a fixed spot per kind of set play (with noise below 1 m); --truth writes
  them as "home SIDE own|opp N X Y" and "setplay SIDE MODE N X Y", then
  "restart CYCLE MODE TAKER X Y", "goal CYCLE SIDE N" and "score L R" as the game goes.

Replay mode:
  --replay LOG         play a game log of the league's simulation server (a text game log of
                       version 4, 5 or 6, plain or gzip-compressed) as script mode plays a
                       script, one view per cycle (--cycle-ms): each playmode line becomes
                       "(hear T referee MODE)" (a goal "goal_l_N" / "goal_r_N", N the scoring
                       side's score), sent to every client before the view of its cycle, each
                       show line a "(see_global ...)" of the players on the field with every
                       number as the log writes it. A coach whose team name is the log's left
                       team gets "(init l ok)", the right team "(init r ok)", any other name
                       "(error no_more_team_or_player_or_goalie)" as a third team does (--left
                       and --right do not go with --replay). Damaged lines are skipped with a
                       warning on standard error; a log that cannot be used (missing, not a text
                       game log, a gzip stream cut short, no readable show line) is named there
                       and the sim exits with status 1 before it listens.

Logs:
  --log FILE           every datagram received, one per line: "CYCLE WHERE TEXT", WHERE being
                       coach-port or trainer-port (arrived at a well-known port), l or r (a
                       coach's own socket) or trainer (the trainer's own socket); line ends in
                       TEXT are written as \n
  --advice-log FILE    every say of a coach: "CYCLE SIDE VERDICT KIND RULES MESSAGE", VERDICT
                       ok, illegal ("(error illegal_command_form)") or quota
                       ("(error said_too_many_KIND_messages)")
  --game-log FILE      write what is played (a match, a script or a replay) as a game log of
                       version 5 that the league's monitor and log players open, gzip-compressed
                       when FILE ends in ".gz": "ULG5", the parameters by name (server_param,
                       player_param, a player_type line per type), a team line with names and
                       score before the first view and after each goal, a playmode line for each
                       referee announcement (a goal "goal_l" / "goal_r", its count in the team
                       line), a show line for each global view with its number texts (type 0,
                       flags 0x1, 0x9 for a goalie; players the view does not list get flags 0),
                       and at the end "(msg T 1 "(result DATE LEFT_N-vs-RIGHT_M)")". DATE is
                       that of the replayed log's result, else 200001010000, so that the same
                       game gives the same file. --replay of the file gives a coach the same
                       views and referee messages. Other messages (a script's "(see ...)", other
                       hears, parameter messages) are not logged, nor is a view that cannot be
                       read.
  --clang-window N     during play_on a coach may send one info, advice, define and meta
                       message per window of N cycles (default 300)
  --show-advice        print every say on standard output as it arrives, in readable form
  --summary            at the end print what the coaches sent and, with --truth, how their
                       opponent-positions and set-play rules compare with the truth

Pacing by the coach's turns (for tests on a busy machine):
  --await-say KIND:C   a coach turns for KIND messages (info, advice, define or meta) at the
                       first view more than --advice-interval cycles after its last turn (at
                       cycle C before the first); after that view the next cycle waits until
                       the coach's say of KIND has come, so the say is logged in the cycle of
                       the view it answers however slow the machine. A say of KIND at another
                       time counts as a turn in the cycle it arrives. Repeatable, one per kind;
                       with an advice interval below 1 no say is awaited.
  --await-ms N         wait at most N ms for a due say (default 10000); then the turn counts as
                       taken without a say, standard error names it and the game goes on

On a terminal (when standard error is one): standard error shows the ports listened on, each
client as it connects, a line with the cycle and the score that is redrawn in place a few times
a second, and at the end the final score and what each coach sent. Nothing of it is written when
standard error is a file or a pipe.
  --quiet              no such report, even on a terminal

  --version            print "touchliner-sim VERSION" and exit
  -h, --help           print this text and exit

Ends after the game and the linger time, or on SIGINT/SIGTERM (exit status 0). Status 1: a port
or file could not be opened, a game log could not be read or written; 2: bad command line; 3:
the game did not begin within --client-timeout.
)HELP";
}
