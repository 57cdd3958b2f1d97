// Dispatch of received messages by prefix: which handler each text reaches,
// the parameter records it leaves, and the report of unknown texts.
#include "coach/intake/dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "coach/intake/intake_records.h"
#include "coach/intake/server_params.h"
#include "net/communication.h"
#include "settings/settings.h"
#include "state/history.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// Runs dispatch on single texts and captures what it prints, so each test checks output together
// with the records left behind.
class DispatchTest : public ::testing::Test {
 protected:
  // The intake is reset before and after each test so that records one test leaves do not reach
  // another.
  void SetUp() override { resetCoachIntake(); }
  void TearDown() override { resetCoachIntake(); }
  // Dispatches text; returns (stdout, stderr) of the dispatch.
  std::pair<std::string, std::string> feed(std::string_view text) {
    CaptureStdout();
    CaptureStderr();
    dispatch(text);
    // Stdout is taken into a local first, fixing the order of the two Get calls on the captured
    // streams.
    std::string out = GetCapturedStdout();
    return {out, GetCapturedStderr()};
  }
};

TEST_F(DispatchTest, RowsByPrefix) {
  verbose = true;
  // Errors and warnings are dropped silently. "(ok" is matched as a prefix, so "(okay)" counts,
  // while "(Ok)" does not because matching is case-sensitive. "(seeglobal", a bare "(see_" and
  // "(init" reach none of the handlers.
  const struct {
    const char* text;
    const char* out;
    const char* err;
  } cases[] = {
      {"(error unknown_command)", "", ""},
      {"(errors)", "", ""},
      {"(warning message_not_null_terminated)", "", ""},
      {"(ok say)", "Last command was ok.\n", ""},
      {"(okay)", "Last command was ok.\n", ""},
      {"(hear 3 referee play_on)", "New playmode: play_on\n", ""},
      {"(seeglobal 3)", "", "Hm, received something I didn't understand:\n  (seeglobal 3)\n"},
      {"(see_", "", "Hm, received something I didn't understand:\n  (see_\n"},
      {"(init l ok)", "", "Hm, received something I didn't understand:\n  (init l ok)\n"},
      {"(Ok)", "", "Hm, received something I didn't understand:\n  (Ok)\n"},
  };
  for (const auto& c : cases) {
    auto [out, err] = feed(c.text);
    EXPECT_EQ(out, c.out) << c.text;
    EXPECT_EQ(err, c.err) << c.text;
  }
  // Play mode 3 was set by the single hear message, and no parameter record or state was created
  // by the other texts.
  EXPECT_EQ(currentPlayMode, 3);
  EXPECT_EQ(serverParams, nullptr);
  EXPECT_TRUE(stateHistory().empty());
}

TEST_F(DispatchTest, UnknownReportedWithoutVerbose) {
  auto [out, err] = feed("(change_player_type 3 4)");
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "Hm, received something I didn't understand:\n  (change_player_type 3 4)\n");
}

TEST_F(DispatchTest, TextEndsAtItsFirstZeroByte) {
  // The view's explicit length of 26 includes the zero byte and the text after it. The report
  // stops at the zero byte.
  auto [out, err] = feed(std::string_view("(change_player_type\0 3 4)", 26));
  EXPECT_EQ(err, "Hm, received something I didn't understand:\n  (change_player_type\n");
  // The cycle before the zero byte is read, so a state is added with time 17. The ball object lies
  // after the zero byte, leaving the ball at 0.
  feed(std::string_view("(see_global 17\0 ((b) 1 2 0 0))", 31));
  ASSERT_EQ(stateHistory().size(), 1u);
  EXPECT_EQ(currentTime, 17);
  EXPECT_EQ(stateHistory().back()->ball.x, 0) << "the ball after the zero byte is not read";
}

TEST_F(DispatchTest, DispatchMessageHandlesTheReceiveBuffer) {
  // dispatch_message reads the global receive buffer, filled here as a zero-terminated string.
  std::strcpy(receiveBuffer, "(hear 3 referee play_on)");
  dispatch_message();
  EXPECT_EQ(currentPlayMode, 3);
}

// Both the "(see_global" and "(see" forms reach the parser, and each adds one state.
TEST_F(DispatchTest, ViewsOfBothFormsReachTheParser) {
  feed("(see_global 17 ((b) 1 2 0 0))");
  EXPECT_EQ(currentTime, 17);
  ASSERT_EQ(stateHistory().size(), 1u);
  EXPECT_DOUBLE_EQ(stateHistory().back()->ball.x, 1);
  feed("(see 18 ((ball) 3 4 0 0))");
  EXPECT_EQ(stateHistory().size(), 2u);
}

TEST_F(DispatchTest, ParameterRecordsReplacedAndStoredById) {
  std::string server = "(server_param";
  // 97 values, the 63rd of which is the advice interval, read back as 40.
  for (int p = 1; p <= 97; ++p) server += p == 63 ? " 40" : " 1";
  feed(server + ")");
  ASSERT_NE(serverParams, nullptr);
  EXPECT_EQ(serverParams->adviceInterval, 40);
  // This replacement to 90 is never checked, because the "(server_paramX)" message that follows
  // replaces the record again.
  server.replace(server.find(" 40"), 3, " 90");
  feed(server + "_extra)");  // a longer word still matches the first 13 characters
  // No values can be read here, so the new record's advice interval is 0.
  feed("(server_paramX)");
  EXPECT_EQ(serverParams->adviceInterval, 0) << "the newest message replaces the record";

  feed("(player_param 1 2 3 4.5)");
  ASSERT_NE(playerParams, nullptr);
  // value(n) is the n-th value counted from 1, so value(4) is 4.5.
  EXPECT_DOUBLE_EQ(playerParams->value(4), 4.5);

  // For player types, value 1 is the id, so "(player_type 2 3.5)" replaces id 2 and has 3.5 as
  // value(2). The stored ids end up as 2, 0 (from "(player_types") and 100000, three in all.
  feed("(player_type 2 1.5)");
  feed("(player_types 5 2.5)");
  feed("(player_type 2 3.5)");
  feed("(player_type 100000 1)");
  EXPECT_EQ(playerTypes.size(), 3u);
  ASSERT_TRUE(playerTypes.count(2) && playerTypes.count(100000));
  EXPECT_DOUBLE_EQ(playerTypes[2]->value(2), 3.5);
  EXPECT_EQ(playerTypes.count(0), 1u) << "\"(player_types\" scans no id: stored under 0";
}

TEST_F(DispatchTest, NegativePlayerTypeIgnored) {
  // A negative id is reported and not stored.
  auto [out, err] = feed("(player_type -3 1 2)");
  EXPECT_EQ(err, "Warning, player type id -3 ignored.\n");
  EXPECT_TRUE(playerTypes.empty());
}

TEST_F(DispatchTest, ShortAndDamagedParametersKeepWhatWasRead) {
  // Each record keeps the values up to the first that cannot be read and zero
  // after it; only a player type without a usable id and an advice interval
  // below 1 are reported.
  verbose = true;
  // Only 63 values, ending exactly at the advice interval.
  std::string cutAfter63 = "(server_param";
  for (int p = 1; p <= 63; ++p) cutAfter63 += p == 63 ? " 40" : " 1";
  const struct {
    const char* name;
    std::string text;
    const char* out;
    const char* err;
    double (*read)();
    double value;
  } cases[] = {
      {"server_param cut after value 63", cutAfter63, "Serverparam created.\n", "",
       [] { return static_cast<double>(serverParams->adviceInterval); }, 40},
      {"server_param damaged at value 5", "(server_param 1 2 3 4 x 6 7)", "Serverparam created.\n",
       "Warning, advice interval 0 is not positive; no advice until the server sends a positive "
       "one.\n",
       [] { return serverParams->value(4) + serverParams->value(5) + serverParams->value(6); }, 4},
      {"player_param cut after value 2", "(player_param 1 2", "Playerparam created.\n", "",
       [] { return playerParams->value(2) + playerParams->value(3); }, 2},
      {"player_type damaged at value 3", "(player_type 4 1.5 x 2)", "4. Playertype created.\n", "",
       [] { return playerTypes.at(4)->value(2) + playerTypes.at(4)->value(3); }, 1.5},
      {"player_type without id", "(player_type x)", "0. Playertype created.\n", "",
       [] { return static_cast<double>(playerTypes.count(0)); }, 1},
      {"player_type with negative id", "(player_type -3 1 2)", "-3. Playertype created.\n",
       "Warning, player type id -3 ignored.\n",
       [] { return static_cast<double>(playerTypes.size()); }, 0},
  };
  for (const auto& c : cases) {
    // Records are cleared per case so that an earlier case cannot satisfy a later case's read.
    resetIntakeRecords();
    auto [out, err] = feed(c.text);
    EXPECT_EQ(out, c.out) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
    // The reads are captureless lambdas stored as plain function pointers, each evaluated after
    // its own feed.
    EXPECT_EQ(c.read(), c.value) << c.name;
  }
}

TEST_F(DispatchTest, VerboseParameterLines) {
  verbose = true;
  EXPECT_EQ(feed("(server_param 1 2)").first, "Serverparam created.\n");
  EXPECT_EQ(feed("(player_param 1 2)").first, "Playerparam created.\n");
  EXPECT_EQ(feed("(player_type 2 1)").first, "2. Playertype created.\n");
}

}  // namespace
