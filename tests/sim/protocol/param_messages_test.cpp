// Parameter messages: the number of values and their kinds by position, value 63.
#include "sim/protocol/param_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The values between the message's opening word and its closing parenthesis.
std::vector<std::string> valuesOf(const std::string& message, const std::string& word) {
  // The text after "(" + word + " " up to the final ')' is split on spaces; for "(x 1 2)" with
  // word "x", substr(3, 3) gives "1 2".
  EXPECT_EQ(message.rfind("(" + word + " ", 0), 0u) << message;
  EXPECT_EQ(message.back(), ')') << message;
  std::istringstream in(message.substr(word.size() + 2, message.size() - word.size() - 3));
  std::vector<std::string> values;
  std::string value;
  while (in >> value) values.push_back(value);
  return values;
}

// Only digits and minus signs pass, so "1.0" fails while a lone "-" would pass.
bool isInteger(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

// strtod must use up the whole text; the empty check is separate because on "" the end already
// sits at the terminator.
bool isNumber(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Positions count from 1: 21, 55, 58 to 82 and 94 to 97 must be integers, and every position must
// be a number.
TEST(ParamMessagesTest, ServerParamHasItsValuesWithIntegersWhereExpected) {
  std::vector<std::string> values = valuesOf(serverParamMessage(77), "server_param");
  ASSERT_EQ(values.size(), 97u);
  for (int position = 1; position <= 97; ++position) {
    const std::string& value = values[position - 1];
    bool integerPosition =
        position == 21 || position == 55 || (position >= 58 && position <= 82) || position >= 94;
    EXPECT_TRUE(isNumber(value)) << position;
    if (integerPosition) {
      EXPECT_TRUE(isInteger(value)) << position << ": " << value;
    }
  }
  // Index 62 is position 63, which carries the argument passed to serverParamMessage.
  EXPECT_EQ(values[62], "77");
}

TEST(ParamMessagesTest, PlayerParamAndTypes) {
  // 19 values, the first three integers; each player type then has 12 values, led by its id.
  std::vector<std::string> values = valuesOf(playerParamMessage(), "player_param");
  ASSERT_EQ(values.size(), 19u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(isInteger(values[i])) << i;
  for (int id = 0; id < playerTypeCount; ++id) {
    values = valuesOf(playerTypeMessage(id), "player_type");
    ASSERT_EQ(values.size(), 12u) << id;
    EXPECT_EQ(values[0], std::to_string(id));
    for (const auto& value : values) EXPECT_TRUE(isNumber(value)) << id << ": " << value;
  }
}

// The values of a named record, in order.
std::vector<std::string> namedValues(const NamedParams& params) {
  // Names are dropped and the order is kept, so the result compares directly with the positional
  // values.
  std::vector<std::string> values;
  for (const auto& [name, value] : params) values.push_back(value);
  return values;
}

// The named forms must list the same values in the same order as the positional messages.
TEST(ParamMessagesTest, NamedFormsCarryTheValuesOfTheMessages) {
  EXPECT_EQ(namedValues(namedPlayerParams()), valuesOf(playerParamMessage(), "player_param"));
  EXPECT_EQ(namedPlayerParams().front(),
            (std::pair<std::string, std::string>{"player_types", "7"}));
  for (int id = 0; id < playerTypeCount; ++id) {
    EXPECT_EQ(namedValues(namedPlayerType(id)), valuesOf(playerTypeMessage(id), "player_type"));
    EXPECT_EQ(namedPlayerType(id).front().first, "id");
  }

  // Settings that are not the defaults show that the options reach the record: halfTime 1505 must
  // appear as half_time 150.5, one tenth of the setting.
  SimOptions options;
  options.halfTime = 1505;
  options.clangWindow = 250;
  const NamedParams server = namedServerParams(options);
  // Names seen so far; each new name must not be among them.
  std::vector<std::string> names;
  for (const auto& [name, value] : server) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name << " named twice";
    names.push_back(name);
  }
  // Zero-based positions 0, 2, 25 and 26 of the positional message must match the named
  // goal_width, player_size, ball_size and ball_decay.
  const std::vector<std::string> positional = valuesOf(serverParamMessage(300), "server_param");
  const struct {
    const char* name;
    std::string value;
  } expected[] = {
      {"goal_width", positional[0]},  {"ball_size", positional[25]}, {"ball_decay", positional[26]},
      {"player_size", positional[2]}, {"half_time", "150.5"},        {"clang_win_size", "250"},
      {"nr_normal_halfs", "2"},       {"simulator_step", "100"},
  };
  // Each expected entry is found by name, so this check does not depend on the record's order.
  for (const auto& e : expected) {
    auto found = std::find_if(server.begin(), server.end(),
                              [&](const auto& param) { return param.first == e.name; });
    ASSERT_NE(found, server.end()) << e.name;
    EXPECT_EQ(found->second, e.value) << e.name;
  }
}

}  // namespace
