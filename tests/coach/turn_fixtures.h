// Building blocks for the turn tests: the analysis tests' fixture extended by
// the turns' own records, and a loopback UDP peer standing in for the server
// when a turn sends.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "coach/advice_records.h"
#include "net/communication.h"
#include "tests/coach/analysis/analysis_fixtures.h"
#include "tests/support/udp_peer.h"

namespace advice_test {

// AnalysisTest whose turn records (timers, gathered rules, lock) start from
// their initial values too.
class TurnTest : public AnalysisTest {
 protected:
  void SetUp() override {
    resetCoach();
    startGame();
  }
  void TearDown() override { resetCoach(); }
};

// A UDP socket on 127.0.0.1 playing the server: serverLink points at it for
// the lifetime of the object.
class LoopbackServer {
 public:
  LoopbackServer() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    serverLink.socket = fd;
    serverLink.serverAddress = sockaddr_in{};
    serverLink.serverAddress.sin_family = AF_INET;
    serverLink.serverAddress.sin_port = htons(static_cast<uint16_t>(peer.port()));
    serverLink.serverAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  ~LoopbackServer() {
    if (serverLink.socket >= 0) close(serverLink.socket);
    serverLink = ServerLink{};
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return peer.ok() && serverLink.socket >= 0; }

  // The next datagram the coach sent, or "" when none came within 200 ms.
  std::string next() {
    std::string text;
    if (!peer.receive(text, std::chrono::milliseconds(200))) return "";
    return text;
  }

 private:
  test_support::UdpPeer peer;
};

}  // namespace advice_test
