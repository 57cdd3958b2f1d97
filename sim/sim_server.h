// The stand-in server's event loop: its two well-known ports, a socket per client, the
// handshake, the client commands and the pacing of the game it plays.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "sim/protocol/client.h"
#include "sim/protocol/cycle_schedule.h"
#include "sim/protocol/game_log_recorder.h"
#include "sim/protocol/game_source.h"
#include "sim/protocol/line_file.h"
#include "sim/protocol/say_check.h"
#include "sim/protocol/sim_options.h"
#include "sim/protocol/turn_pacer.h"
#include "sim/protocol/udp_socket.h"
#include "sim/report/terminal_report.h"

class SimServer : public GameOutput {
 public:
  // Borrows options, which must outlive the server; owns the game.
  SimServer(const SimOptions& options, std::unique_ptr<GameSource> game);

  // Reports clients, progress and the end of the game through report (owned from now on);
  // without one, nothing of that is written.
  void reportTo(std::unique_ptr<TerminalReport> report) { report_ = std::move(report); }
  // Binds the well-known ports (--free-ports: ports the system picks), creates the output
  // files and, last, writes the ports file. False with a reason in error.
  bool open(std::string& error);
  // Serves until the game has finished and the linger time has passed, or until SIGINT or
  // SIGTERM (what has arrived by then is still read): status 0, or 1 when the game log could
  // not be written whole (said on standard error). When the game has not begun within the
  // client timeout, says so on standard error and returns 3.
  int run();

  void sendView(const std::string& text) override;
  void sendHear(const std::string& text) override;
  bool trainerConnected() const override;

 private:
  using Clock = CycleSchedule::Clock;

  void readSocket(const UdpSocket& socket, const char* portName);
  // Reads every socket once, without waiting.
  void readAllSockets();
  void handleDatagram(const UdpSocket& socket, const char* portName, std::string text,
                      const sockaddr_in& from);
  void handleInit(const std::string& text, const sockaddr_in& from, const UdpSocket& socket);
  void handleCommand(Client& client, const std::string& text);
  Client* findClient(const sockaddr_in& from);
  // The side a coach with this team name joins: 'l', 'r', or 0 when none is free.
  char chooseSide(const std::string& teamName) const;
  void send(const Client& client, const std::string& text);
  void sendToAll(const std::string& text, bool onlyEyeOn);
  void maybeBegin();
  // After a cycle: notes the view each coach got and starts holding when a say is due.
  void awaitDueSays();
  // Ends the hold once the due says have come or the wait has run out.
  void checkHold();
  // The line on standard error when the client timeout has passed before the game began.
  std::string clientTimeoutText() const;

  const SimOptions& options_;
  std::unique_ptr<GameSource> game_;
  UdpSocket coachPort_;
  UdpSocket trainerPort_;
  std::vector<std::unique_ptr<Client>> clients_;
  std::string sideNames_[2];  // team names of the left and the right side, once known
  bool sideTaken_[2] = {false, false};
  LineFile log_;
  LineFile record_;
  GameLogRecorder gameLog_;
  SayChecker sayChecker_;
  TurnPacer pacer_;
  bool holding_ = false;  // the next cycle waits for due says
  Clock::time_point holdEnd_;
  std::unique_ptr<TerminalReport> report_;  // empty when nobody watches at a terminal
  bool begun_ = false;
  bool beginAtInit_ = false;
  CycleSchedule schedule_;
};
