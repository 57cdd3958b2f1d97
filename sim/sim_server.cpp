// Event loop of the stand-in server.
#include "sim/sim_server.h"

#include <poll.h>
#include <sys/prctl.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <utility>

#include "sim/match/match_truth.h"
#include "sim/protocol/param_messages.h"
#include "sim/protocol/ports_file.h"
#include "sim/report/advice_summary.h"

namespace {

// Written only by the signal handler and read by the event loop; volatile sig_atomic_t is the type
// a handler may write.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
  stopRequested = 1;
}

// Installs SIGINT and SIGTERM handlers without SA_RESTART, so that a waiting poll returns.
void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Drops the zero bytes and line ends some clients put after their command.
std::string trimmed(std::string text) {
  // Only trailing bytes are dropped, so "(eye on)\n\0" compares equal to "(eye on)".
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  return text;
}

// Reads the team name of "(init NAME (version V))"; false when the text is no such init.
bool readInitName(const std::string& text, std::string& name) {
  // The name runs from offset 6 to the next blank, which must begin " (version". "(init Foxes
  // (version 18))" gives Foxes, and "(init  (version 18))" gives an empty name.
  if (text.rfind("(init ", 0) != 0) return false;
  size_t end = text.find(' ', 6);
  if (end == std::string::npos || text.compare(end, 9, " (version") != 0) return false;
  name = text.substr(6, end - 6);
  return true;
}

}  // namespace

SimServer::SimServer(const SimOptions& options, std::unique_ptr<GameSource> game)
    : options_(options),
      game_(std::move(game)),
      pacer_(options.awaitedSays, options.adviceInterval),
      schedule_(options.cycleMs, options.viewsPerSecond) {
  // The sides start with their reserved names, from the options or a replayed log's teams;
  // chooseSide matches joining coaches against these.
  sideNames_[0] = options.leftName;
  sideNames_[1] = options.rightName;
}

bool SimServer::open(std::string& error) {
  // With freePorts, both ports are chosen by the kernel and published through the ports file
  // below.
  if (!coachPort_.open(options_.freePorts ? 0 : options_.coachPort)) {
    error = options_.freePorts ? std::string("cannot bind a free coach port")
                               : "cannot bind the coach port " + std::to_string(options_.coachPort);
    return false;
  }
  if (!trainerPort_.open(options_.freePorts ? 0 : options_.trainerPort)) {
    error = options_.freePorts
                ? std::string("cannot bind a free trainer port")
                : "cannot bind the trainer port " + std::to_string(options_.trainerPort);
    return false;
  }
  if (!options_.logFile.empty() && !log_.open(options_.logFile)) {
    error = "cannot create the log file " + options_.logFile;
    return false;
  }
  // Unless noParams is set, the record starts with the same parameter messages a joining coach is
  // sent.
  if (!options_.recordFile.empty()) {
    if (!record_.open(options_.recordFile)) {
      error = "cannot create the record file " + options_.recordFile;
      return false;
    }
    if (!options_.noParams) {
      record_.writeLine(serverParamMessage(options_.adviceInterval));
      record_.writeLine(playerParamMessage());
      for (int id = 0; id < playerTypeCount; ++id) record_.writeLine(playerTypeMessage(id));
    }
  }
  if (!options_.gameLogFile.empty() && !gameLog_.open(options_.gameLogFile, options_)) {
    error = "cannot create the game log " + options_.gameLogFile;
    return false;
  }
  if (!sayChecker_.open(options_.adviceLogFile, options_.clangWindow, options_.showAdvice)) {
    error = "cannot create the advice log " + options_.adviceLogFile;
    return false;
  }
  // Last, so that whoever waits for the file finds the server ready.
  if (!options_.portsFile.empty() &&
      !writePortsFile(options_.portsFile, coachPort_.localPort(), trainerPort_.localPort())) {
    error = "cannot write the ports file " + options_.portsFile;
    return false;
  }
  return true;
}

int SimServer::run() {
  installStopHandlers();
  // Paced by views a second, waits of some tens of microseconds must end on time; the kernel's
  // default timer slack (50 us) would be half a cycle at 10,000 views a second.
  if (options_.viewsPerSecond > 0) prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  if (report_) report_->listening(coachPort_.localPort(), trainerPort_.localPort());
  // The deadline applies only until the game has begun; missing it exits with 3, apart from the 1
  // of setup failures.
  const bool clientDeadlineSet = options_.clientTimeout > 0;
  const Clock::time_point clientDeadline =
      Clock::now() + std::chrono::seconds(options_.clientTimeout);
  bool lingering = false;
  Clock::time_point lingerEnd;
  while (!stopRequested) {
    if (!begun_ && clientDeadlineSet && Clock::now() >= clientDeadline) {
      std::cerr << "touchliner-sim: " << clientTimeoutText() << std::endl;
      return 3;
    }
    // Releasing a satisfied or expired hold first lets a cycle that is due be stepped in this same
    // round.
    checkHold();
    // Each step sends the cycle, updates the progress line, tells the schedule when it was sent,
    // and may start a hold for says now due.
    if (begun_ && !lingering && !holding_ && Clock::now() >= schedule_.due()) {
      game_->step(*this);
      if (report_) report_->progress(game_->cycle(), game_->scoreText(), Clock::now());
      schedule_.sent(Clock::now());
      awaitDueSays();
    }
    // The linger begins once the last cycle's due says have come.
    if (begun_ && !lingering && !holding_ && game_->finished()) {
      lingering = true;
      lingerEnd = Clock::now() + std::chrono::milliseconds(options_.lingerMs);
    }
    // The linger gives late datagrams time to be read and answered before the game log and
    // summaries are written.
    if (lingering && Clock::now() >= lingerEnd) break;

    std::vector<pollfd> fds;
    fds.push_back({coachPort_.descriptor(), POLLIN, 0});
    fds.push_back({trainerPort_.descriptor(), POLLIN, 0});
    for (const auto& client : clients_) fds.push_back({client->socket->descriptor(), POLLIN, 0});
    // The default one-second wait shrinks to the nearest deadline that applies. In order of
    // priority these are the linger end, the hold end, the schedule's sleep and the client
    // deadline. A deadline already past becomes a zero wait.
    timespec timeout{1, 0};
    if (lingering || begun_ || clientDeadlineSet) {
      const Clock::time_point now = Clock::now();
      const Clock::duration left = lingering  ? lingerEnd - now
                                   : holding_ ? holdEnd_ - now
                                   : begun_   ? schedule_.sleepAt(now)
                                              : clientDeadline - now;
      auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(left);
      if (wait.count() < 0) wait = std::chrono::nanoseconds(0);
      if (wait < std::chrono::seconds(1)) {
        timeout.tv_sec = 0;
        timeout.tv_nsec = static_cast<long>(wait.count());
      }
    }
    int ready = ppoll(fds.data(), fds.size(), &timeout, nullptr);
    // A timeout, or a signal interrupting ppoll, goes straight back to the loop test, where
    // stopRequested ends the loop.
    if (ready <= 0) continue;
    if (fds[0].revents & POLLIN) readSocket(coachPort_, "coach-port");
    if (fds[1].revents & POLLIN) readSocket(trainerPort_, "trainer-port");
    // Commands may add clients; only the sockets polled this round are read.
    for (size_t i = 2; i < fds.size(); ++i) {
      // Clients are only ever appended here, so index i - 2 still names the client whose
      // descriptor was polled.
      if (fds[i].revents & POLLIN) readSocket(*clients_[i - 2]->socket, nullptr);
    }
  }
  // Whatever arrived before a stop request is still logged and answered.
  if (stopRequested) readAllSockets();
  // With --summary, the coach lines are printed with the truth on standard output, so the terminal
  // report is given no records and does not repeat them.
  if (report_ && begun_) {
    report_->finish(game_->cycle(), game_->scoreText(), stopRequested != 0,
                    options_.summary ? nullptr : &sayChecker_.records());
  }
  if (options_.summary) {
    MatchTruth truth;
    bool haveTruth = !options_.truthFile.empty() && readMatchTruth(options_.truthFile, truth);
    printAdviceSummary(std::cout, sayChecker_.records(), haveTruth ? &truth : nullptr);
  }
  if (gameLog_.isOpen()) {
    const std::string date = game_->resultDate();
    // A game source without a result date gets DEFAULT_RESULT_DATE. A failed game-log write is the
    // only failure after the game and gives exit code 1.
    if (!gameLog_.finish(date.empty() ? DEFAULT_RESULT_DATE : date)) {
      std::cerr << "touchliner-sim: cannot write the game log " << options_.gameLogFile
                << std::endl;
      return 1;
    }
  }
  return 0;
}

void SimServer::readAllSockets() {
  readSocket(coachPort_, "coach-port");
  readSocket(trainerPort_, "trainer-port");
  // Commands may add clients, whose sockets hold nothing yet.
  for (size_t i = 0, count = clients_.size(); i < count; ++i)
    readSocket(*clients_[i]->socket, nullptr);
}

// Drains the socket: receive() returns 0 on an empty queue and -1 on an error, and either ends the
// loop.
void SimServer::readSocket(const UdpSocket& socket, const char* portName) {
  std::string text;
  sockaddr_in from{};
  while (socket.receive(text, from) == 1) handleDatagram(socket, portName, text, from);
}

void SimServer::handleDatagram(const UdpSocket& socket, const char* portName, std::string text,
                               const sockaddr_in& from) {
  text = trimmed(std::move(text));
  // Senders are recognised by address before port, so a known coach writing to the coach port is
  // handled as a command, not a second init.
  Client* client = findClient(from);
  // The log line is "CYCLE WHERE TEXT", with the fixed port's name or the client's log name. An
  // unknown sender on a client socket is logged as "?" and otherwise ignored.
  std::string where = portName != nullptr ? portName : client != nullptr ? client->logName() : "?";
  log_.writeLine(std::to_string(game_->cycle()) + ' ' + where + ' ' + text);
  if (client != nullptr) {
    handleCommand(*client, text);
  } else if (&socket == &coachPort_) {
    handleInit(text, from, socket);
  } else if (&socket == &trainerPort_) {
    // Any unknown sender on the trainer port becomes a trainer with its own socket on a
    // kernel-chosen port, and its first datagram is handled as a command. If that socket cannot be
    // opened, the datagram goes unanswered.
    auto trainer = std::make_unique<Client>();
    trainer->kind = Client::Kind::Trainer;
    trainer->address = from;
    trainer->socket = std::make_unique<UdpSocket>();
    if (!trainer->socket->open(0)) return;
    clients_.push_back(std::move(trainer));
    if (options_.scriptAtInit) beginAtInit_ = true;
    if (report_) report_->clientConnected("trainer connected");
    handleCommand(*clients_.back(), text);
    maybeBegin();
  }
}

void SimServer::handleInit(const std::string& text, const sockaddr_in& from,
                           const UdpSocket& socket) {
  std::string name;
  if (!readInitName(text, name)) {
    // Errors are answered from the coach port itself, since no client socket exists yet.
    socket.sendTo(from, "(error unknown_command)");
    return;
  }
  char side = chooseSide(name);
  if (side == 0) {
    socket.sendTo(from, "(error no_more_team_or_player_or_goalie)");
    return;
  }
  auto coach = std::make_unique<Client>();
  coach->address = from;
  coach->teamName = name;
  coach->side = side;
  coach->socket = std::make_unique<UdpSocket>();
  if (!coach->socket->open(0)) return;
  int index = side == 'l' ? 0 : 1;
  sideNames_[index] = name;
  sideTaken_[index] = true;
  clients_.push_back(std::move(coach));
  const Client& joined = *clients_.back();
  pacer_.coachJoined(side);
  if (report_) {
    report_->clientConnected("coach of " +
                             (name.empty() ? std::string("a team without name") : name) +
                             " connected, " + (side == 'l' ? "left" : "right") + " side");
  }
  // The coach receives, in order: the beforeInit lines, then the init reply (custom text or "(init
  // l ok)" / "(init r ok)"). Then come the parameter messages unless noParams, and last the
  // afterInit lines.
  for (const std::string& line : options_.beforeInit) send(joined, line);
  if (!options_.noInitReply) {
    send(joined,
         !options_.initReply.empty() ? options_.initReply : std::string("(init ") + side + " ok)");
  }
  if (!options_.noParams) {
    send(joined, serverParamMessage(options_.adviceInterval));
    send(joined, playerParamMessage());
    for (int id = 0; id < playerTypeCount; ++id) send(joined, playerTypeMessage(id));
  }
  for (const std::string& line : options_.afterInit) send(joined, line);
  if (options_.scriptAtInit) beginAtInit_ = true;
  maybeBegin();
}

void SimServer::handleCommand(Client& client, const std::string& text) {
  // Every datagram from a client gets exactly one answer. Anything unrecognised, including
  // "(start)" from a coach, is answered "(error unknown_command)".
  std::string answer = "(error unknown_command)";
  if (text == "(eye on)" || text == "(eye off)") {
    client.eyeOn = text == "(eye on)";
    answer = client.eyeOn ? "(ok eye on)" : "(ok eye off)";
  } else if (text == "(ear on)" || text == "(ear off)") {
    client.earOn = text == "(ear on)";
    answer = client.earOn ? "(ok ear on)" : "(ok ear off)";
  } else if (text == "(start)" && client.kind == Client::Kind::Trainer) {
    answer = "(ok start)";
    // A "(start)" before the game has begun is acknowledged but has no effect.
    if (begun_) game_->trainerStart();
  } else if (text.rfind("(say ", 0) == 0) {
    answer = "(ok say)";
    // A trainer's say is acknowledged without checking. A coach's say is checked and recorded,
    // then passed to the pacer with the kind of the newest record at the current cycle.
    if (client.kind == Client::Kind::Coach) {
      // Shown advice starts on a line of its own, not behind the progress line.
      if (report_ && options_.showAdvice) report_->clearLine();
      answer = sayChecker_.answer(text, game_->cycle(), game_->playOn(), client.side);
      pacer_.sayArrived(client.side, sayChecker_.records().back()->kind, game_->cycle());
    }
  }
  send(client, answer);
  // An eye command may complete the number of clients the game waits for.
  maybeBegin();
}

Client* SimServer::findClient(const sockaddr_in& from) {
  for (const auto& client : clients_) {
    if (sameAddress(client->address, from)) return client.get();
  }
  return nullptr;
}

char SimServer::chooseSide(const std::string& teamName) const {
  for (int index = 0; index < 2; ++index) {
    // First a free side reserved for this very name; an empty name never claims a side this way.
    // Then the first free side with no reserved name. With leftName Foxes and no rightName, "Owls"
    // gets 'r', a second "Owls" gets 0, and "Foxes" gets 'l'.
    if (!sideTaken_[index] && sideNames_[index] == teamName && !teamName.empty()) {
      return "lr"[index];
    }
  }
  for (int index = 0; index < 2; ++index) {
    bool reserved = index == 0 ? !options_.leftName.empty() : !options_.rightName.empty();
    if (!sideTaken_[index] && !reserved) return "lr"[index];
  }
  return 0;
}

void SimServer::send(const Client& client, const std::string& text) {
  client.socket->sendTo(client.address, text);
}

void SimServer::sendToAll(const std::string& text, bool onlyEyeOn) {
  for (const auto& client : clients_) {
    if (!onlyEyeOn || client->eyeOn) send(*client, text);
  }
  // The record and the game log get every message sent to all, whether or not any client received
  // it.
  record_.writeLine(text);
  gameLog_.sent(text);
}

// With --script-at-init the game reaches a coach before it has asked for views.
void SimServer::sendView(const std::string& text) {
  sendToAll(text, !options_.scriptAtInit);
}

void SimServer::sendHear(const std::string& text) {
  sendToAll(text, false);
}

bool SimServer::trainerConnected() const {
  for (const auto& client : clients_) {
    if (client->kind == Client::Kind::Trainer) return true;
  }
  return false;
}

void SimServer::awaitDueSays() {
  for (const auto& client : clients_) {
    // Views reach a coach with its eye on, or every coach with --script-at-init.
    bool sawView = client->eyeOn || options_.scriptAtInit;
    if (client->kind == Client::Kind::Coach && sawView)
      pacer_.viewSent(client->side, game_->cycle());
  }
  // With no say due, the next cycle follows the schedule; otherwise the loop holds for up to
  // awaitMs.
  if (!pacer_.waiting()) return;
  holding_ = true;
  holdEnd_ = Clock::now() + std::chrono::milliseconds(options_.awaitMs);
}

void SimServer::checkHold() {
  if (!holding_) return;
  if (pacer_.waiting()) {
    if (Clock::now() < holdEnd_) return;
    if (report_) report_->clearLine();
    // Time is up: each say given up is reported on standard error, after the progress line has
    // been blanked.
    for (const std::string& line : pacer_.giveUp(game_->cycle())) {
      std::cerr << "touchliner-sim: " << line << " within " << options_.awaitMs << " ms"
                << std::endl;
    }
  }
  // Reached both when every due say has come and when the says were given up.
  holding_ = false;
  // The coach has had its time; the next view still comes at least half a cycle later.
  schedule_.heldUntil(Clock::now());
}

std::string SimServer::clientTimeoutText() const {
  std::string text =
      "no game after " + std::to_string(options_.clientTimeout) + " s (--client-timeout): ";
  if (clients_.empty()) return text + "no client connected";
  int eyes = 0;
  for (const auto& client : clients_) eyes += client->eyeOn ? 1 : 0;
  // Example: "2 clients connected, 1 of the 2 needed with eye on".
  return text + std::to_string(clients_.size()) +
         (clients_.size() == 1 ? " client connected, " : " clients connected, ") +
         std::to_string(eyes) + " of the " + std::to_string(options_.clients) +
         " needed with eye on";
}

void SimServer::maybeBegin() {
  if (begun_) return;
  int eyes = 0;
  for (const auto& client : clients_) eyes += client->eyeOn ? 1 : 0;
  // The game begins once at least options_.clients clients have their eye on. With scriptAtInit,
  // it begins as soon as a coach or trainer has joined.
  if (!beginAtInit_ && eyes < options_.clients) return;
  begun_ = true;
  // A side keeps the name its coach gave (even an empty one), else its reserved name, else a
  // default.
  auto nameOf = [this](int index) {
    bool named = sideTaken_[index] || !sideNames_[index].empty();
    return named ? sideNames_[index] : std::string(index == 0 ? "left" : "right");
  };
  // The game source and the game log get the same side names, and the schedule starts from this
  // moment.
  game_->begin(nameOf(0), nameOf(1));
  gameLog_.begin(nameOf(0), nameOf(1));
  schedule_.start(Clock::now());
}
