// The server link against a loopback peer: texts sent, the port switch,
// foreign and oversized datagrams, buffer limits, the handshake wait.
#include "net/communication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "coach_language/cm_message.h"
#include "tests/net/link_fixture.h"

namespace {

using namespace std::chrono_literals;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// A coach-language message whose printed form is exactly the text it was given, so each test
// decides byte for byte what goes inside "(say ...)". Its type is INFO whatever the text.
class FixedMessage : public CM_Message {
 public:
  explicit FixedMessage(std::string text) : text_(std::move(text)) {}
  std::ostream& print(std::ostream& out) const override { return out << text_; }
  void printPretty(std::ostream& out, std::string header) const override {
    out << header << text_ << "\n";
  }
  Kind getType() const override { return INFO; }

 private:
  std::string text_;
};

// The "init empty" case shows the name is placed between two fixed blanks, so an empty name leaves
// a double blank before "(version". send_init and send_cm_message report success as a bool, while
// send_eye and send_ear report it as 0.
TEST_F(LinkTest, CommandTexts) {
  const struct {
    const char* name;
    bool (*send)();
    const char* text;
  } cases[] = {
      {"init empty", [] { return send_init(""); }, "(init  (version 7.00))"},
      {"init named", [] { return send_init("Foo"); }, "(init Foo (version 7.00))"},
      {"eye on", [] { return send_eye(true) == 0; }, "(eye on)"},
      {"eye off", [] { return send_eye(false) == 0; }, "(eye off)"},
      {"ear on", [] { return send_ear(true) == 0; }, "(ear on)"},
      {"ear off", [] { return send_ear(false) == 0; }, "(ear off)"},
      {"say", [] { return send_cm_message(FixedMessage("(info (1 x))")); }, "(say (info (1 x)))"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.send()) << c.name;
    std::string text;
    // Receiving right after each send pairs every case with its own datagram, and the 2 s bound
    // turns a lost datagram into a failure that names the case instead of a hang.
    ASSERT_TRUE(server.receive(text, 2s)) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

// With verbose on, each command is echoed to stdout as "Sending: " and its text. The say path then
// adds "CMMessage sent." with no newline, so the later "next" lands on the same line.
TEST_F(LinkTest, VerboseTrace) {
  verbose = true;
  CaptureStdout();
  send_eye(true);
  send_cm_message(FixedMessage("(advice)"));
  std::cout << "next" << std::endl;
  EXPECT_EQ(GetCapturedStdout(),
            "Sending: (eye on)\nSending: (say (advice))\nCMMessage sent.next\n");
}

TEST_F(LinkTest, SendFailures) {
  serverLink.serverAddress.sin_port = 0;  // port 0 cannot be sent to
  CaptureStderr();
  // The three senders fail in different ways: false for say and init, -1 for eye. Only the say
  // path writes to stderr, and its line ends without a newline.
  EXPECT_FALSE(send_cm_message(FixedMessage("(info)")));
  EXPECT_FALSE(send_init("x"));
  EXPECT_EQ(send_eye(true), -1);
  EXPECT_EQ(GetCapturedStderr(), "CMMessage NOT sent.");
}

TEST_F(LinkTest, DatagramSenderTakesEveryDatagramUntilTheSocketIsGivenBack) {
  std::vector<std::string> taken;
  bool accept = true;
  set_datagram_sender([&](std::string_view text) {
    taken.emplace_back(text);
    return accept;
  });
  verbose = true;
  CaptureStdout();
  // While a sender is set, its return value alone decides the result. True gives 0 here, and false
  // below makes send_cm_message fail with the usual stderr line.
  EXPECT_EQ(send_eye(true), 0);
  accept = false;
  CaptureStderr();
  EXPECT_FALSE(send_cm_message(FixedMessage("(info)")));
  EXPECT_EQ(GetCapturedStderr(), "CMMessage NOT sent.");
  EXPECT_EQ(GetCapturedStdout(), "Sending: (eye on)\nSending: (say (info))\n")
      << "the verbose line is written as before";
  EXPECT_EQ(taken, (std::vector<std::string>{"(eye on)", "(say (info))"}));
  std::string text;
  EXPECT_FALSE(server.receive(text, 50ms)) << "nothing went over the socket";

  // Passing nullptr gives the socket back. The following eye command reaches the peer, and the old
  // sender is no longer called, as the count of two shows.
  set_datagram_sender(nullptr);
  EXPECT_EQ(send_eye(false), 0);
  ASSERT_TRUE(server.receive(text, 2s));
  EXPECT_EQ(text, "(eye off)");
  EXPECT_EQ(taken.size(), 2u);
}

TEST_F(LinkTest, SendBufferLimit) {
  // The warning below shows the buffer is 5120, so fits holds 5119 'a's, the longest text that
  // goes out; one more character is refused with -1.
  std::string fits(SEND_BUFFER_SIZE - 1, 'a');
  EXPECT_EQ(send_message(fits), 0);
  std::string text;
  ASSERT_TRUE(server.receive(text, 2s));
  EXPECT_EQ(text.size(), fits.size());

  CaptureStderr();
  EXPECT_EQ(send_message(fits + "b"), -1);
  EXPECT_FALSE(send_cm_message(FixedMessage(std::string(5114, 'c'))));  // "(say " + ")" = 5120
  EXPECT_EQ(GetCapturedStderr(),
            "Warning, message of 5120 characters does not fit the send buffer.\n"
            "Warning, message of 5120 characters does not fit the send buffer.\n"
            "CMMessage NOT sent.");
  EXPECT_FALSE(server.receive(text, 50ms)) << "nothing oversized went out";
}

TEST_F(LinkTest, ReceiveNothingEmptyAndPortSwitch) {
  std::strcpy(receiveBuffer, "old");
  // Before anything arrives, receive_message returns 0 and still clears receiveBuffer, which the
  // "old" text proves.
  EXPECT_EQ(receive_message(), 0);
  EXPECT_STREQ(receiveBuffer, "");

  test_support::UdpPeer other;  // the server answering from a port of its own
  ASSERT_TRUE(other.sendTo(coachPort, ""));
  ASSERT_TRUE(arrived());
  EXPECT_EQ(receive_message(), 0) << "empty datagram";
  // The port in serverAddress follows the sender of each datagram from the server's address, even
  // an empty one that returns 0. The next datagram from the first peer switches it back.
  EXPECT_EQ(serverPort(), other.port()) << "an empty datagram still switches the port";

  ASSERT_TRUE(server.sendTo(coachPort, "(ok eye on)"));
  ASSERT_TRUE(arrived());
  EXPECT_EQ(receive_message(), 1);
  EXPECT_STREQ(receiveBuffer, "(ok eye on)");
  EXPECT_EQ(serverPort(), server.port());

  ASSERT_TRUE(other.sendTo(coachPort, "(init l ok)"));
  ASSERT_TRUE(arrived());
  EXPECT_EQ(receive_message(), 1);
  send_eye(true);
  std::string text;
  EXPECT_TRUE(other.receive(text, 2s)) << "the next command goes to the new port";
  EXPECT_EQ(text, "(eye on)");
  EXPECT_FALSE(server.receive(text, 50ms));
}

// A single receive_message call reads past the datagram from the foreign address and the one of
// RECEIVE_BUFFER_SIZE bytes, warning about each, and returns the third. The 5096 in the warning is
// that size, so 5095 bytes is the largest text accepted.
TEST_F(LinkTest, ForeignAndOversizedDatagramsSkipped) {
  test_support::UdpPeer foreign(0, "127.0.0.2");
  ASSERT_TRUE(foreign.ok());
  ASSERT_TRUE(foreign.sendTo(coachPort, "(see_global 1)"));
  ASSERT_TRUE(server.sendTo(coachPort, std::string(RECEIVE_BUFFER_SIZE, 'x')));
  ASSERT_TRUE(server.sendTo(coachPort, std::string(RECEIVE_BUFFER_SIZE - 1, 'y')));
  test_support::UdpPeer other;
  ASSERT_TRUE(other.sendTo(coachPort, "(hear 1 referee play_on)"));
  ASSERT_TRUE(arrived());
  std::this_thread::sleep_for(50ms);  // loopback delivers at once; a margin for the rest

  CaptureStderr();
  EXPECT_EQ(receive_message(), 1);
  EXPECT_EQ(std::string(receiveBuffer), std::string(RECEIVE_BUFFER_SIZE - 1, 'y'));
  EXPECT_EQ(serverPort(), server.port()) << "the foreign datagram switched nothing";
  EXPECT_EQ(receive_message(), 1);
  EXPECT_STREQ(receiveBuffer, "(hear 1 referee play_on)");
  EXPECT_EQ(serverPort(), other.port());
  // Four datagrams were sent and two were skipped, so after two reads nothing is left.
  EXPECT_EQ(receive_message(), 0);
  EXPECT_EQ(GetCapturedStderr(),
            "Warning, ignored a datagram from 127.0.0.2.\n"
            "Warning, discarded an oversized datagram of 5096 bytes.\n");
}

TEST_F(LinkTest, WaitReturnsAtTheFirstOfSeveral) {
  for (const char* text : {"(init r ok)", "(server_param 1)", "(player_param 2)"}) {
    ASSERT_TRUE(server.sendTo(coachPort, text));
  }
  ASSERT_TRUE(arrived());
  std::this_thread::sleep_for(50ms);
  // wait_for_message stops at the first datagram and leaves it in receiveBuffer. The others stay
  // queued, in order, for receive_message.
  EXPECT_TRUE(wait_for_message());
  EXPECT_STREQ(receiveBuffer, "(init r ok)");
  EXPECT_EQ(receive_message(), 1);
  EXPECT_STREQ(receiveBuffer, "(server_param 1)");
  EXPECT_EQ(receive_message(), 1);
  EXPECT_STREQ(receiveBuffer, "(player_param 2)");
}

TEST_F(LinkTest, WaitGivesUpAfterAboutFourSeconds) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(wait_for_message());
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 3900ms);
  EXPECT_LT(waited, 8000ms);
}

// The most the system grants a socket's receive buffer (net.core.rmem_max); 0 when unknown.
long receiveBufferLimit() {
  std::ifstream limit("/proc/sys/net/core/rmem_max");
  long bytes = 0;
  limit >> bytes;
  return bytes;
}

TEST_F(LinkTest, ABurstOfViewsWaitsWholeInTheSocket) {
  // The kernel grants the size asked up to the system's limit, doubled.
  int granted = 0;
  socklen_t length = sizeof granted;
  // This is read from the coach's own socket after open_server_link. For example, with a limit of
  // 212992 and a larger request, granted must reach at least 425984.
  ASSERT_EQ(getsockopt(serverLink.socket, SOL_SOCKET, SO_RCVBUF, &granted, &length), 0);
  const long limit = receiveBufferLimit();
  ASSERT_GT(limit, 0);
  EXPECT_GE(granted, 2 * std::min<long>(SOCKET_RECEIVE_BUFFER_BYTES, limit));

  // 1000 views of a match's size sent before the coach reads any (the default buffer holds
  // about 90) all wait, and come out whole and in order.
  constexpr int views = 1000;
  // The burst is only tried when the system allows at least 1572864 bytes; a lower limit skips the
  // test rather than failing it.
  if (limit < 3 * 1024 * 1024 / 2) GTEST_SKIP() << "net.core.rmem_max is only " << limit;
  const std::string filler(1400, 'x');
  for (int i = 0; i < views; ++i) {
    // Each view is "(see_global i " plus 1400 'x's and ")", 1415 to 1417 characters, well under
    // the receive limit. All of them are sent before the first read.
    ASSERT_TRUE(server.sendTo(coachPort, "(see_global " + std::to_string(i) + " " + filler + ")"));
  }
  for (int i = 0; i < views; ++i) {
    // ASSERT stops at the first missing or out-of-order view, so a loss reports its index once
    // instead of producing a thousand failures.
    ASSERT_EQ(receive_message(), 1) << "view " << i;
    ASSERT_EQ(std::string(receiveBuffer), "(see_global " + std::to_string(i) + " " + filler + ")");
  }
  EXPECT_EQ(receive_message(), 0);
}

TEST(OpenServerLink, UnresolvableHostExits255) {
  // EXPECT_EXIT runs the call in a child process. A name under the reserved .invalid domain never
  // resolves, and "^$" matches only an empty stderr, so the exit with status 255 comes with no
  // message.
  EXPECT_EXIT(open_server_link("no-such-host.invalid", 6002), ::testing::ExitedWithCode(255), "^$");
}

TEST(OpenServerLink, DottedAddressAndLow16BitsOfPort) {
  ServerLink link = open_server_link("127.0.0.1", 65536 + 6002);
  ASSERT_GE(link.socket, 0);
  EXPECT_EQ(ntohs(link.serverAddress.sin_port), 6002);
  EXPECT_EQ(ntohl(link.serverAddress.sin_addr.s_addr), 0x7f000001u);
  close_server_link(link.socket);
}

}  // namespace
