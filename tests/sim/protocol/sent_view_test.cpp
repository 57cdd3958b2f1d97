// Global views read back into their parts: the texts of every number, players in their order,
// and the views refused as damaged.
#include "sim/protocol/sent_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goal objects carry no ball. The first test places them before the ball, and a view with them and
// a player but no ball is among the refused.
const std::string kGoals = "((g l) -52.5 0) ((g r) 52.5 0)";

TEST(SentViewTest, KeepsEveryNumberTextAndThePlayersInTheirOrder) {
  // The time has leading zeros and the ball numbers are written as -0, 1e-05 and +3.25. A flag
  // sits between the two players and leaves only the players in the list.
  const std::string text = "(see_global 0012 " + kGoals +
                           " ((b) -0 1e-05 +3.25 163.655) ((p \"Hounds\" 11) 10.5 -3.25 0.1 -0.2 "
                           "45 -90) ((f c) 0 0) ((p \"Foxes\" 1 goalie) -50 0 0 0 0 0))";
  SentView view;
  ASSERT_TRUE(readSentView(text, view));
  EXPECT_EQ(view.time, 12);
  EXPECT_EQ(view.timeText, "0012");
  // The texts are kept as sent, so -0 and +3.25 keep their signs and 1e-05 keeps its exponent.
  EXPECT_EQ(view.ballText, (std::array<std::string_view, 4>{"-0", "1e-05", "+3.25", "163.655"}));
  ASSERT_EQ(view.players.size(), 2u);
  EXPECT_EQ(view.players[0].team, "Hounds");
  EXPECT_EQ(view.players[0].unum, 11);
  EXPECT_FALSE(view.players[0].goalie);
  EXPECT_EQ(view.players[0].text,
            (std::array<std::string_view, 6>{"10.5", "-3.25", "0.1", "-0.2", "45", "-90"}));
  EXPECT_EQ(view.players[1].team, "Foxes");
  EXPECT_EQ(view.players[1].unumText, "1");
  EXPECT_TRUE(view.players[1].goalie);

  // A view read before leaves nothing behind.
  ASSERT_TRUE(readSentView("(see_global 3 ((b) 0 0 0 0))", view));
  EXPECT_TRUE(view.players.empty());
  EXPECT_EQ(view.time, 3);
}

TEST(SentViewTest, DamagedViewsAreRefused) {
  const std::string player = " ((p \"A\" 2) 1 2 3 4 5 6)";
  // Refused in turn: a head other than see_global, no time, a time that is no number, no ball, two
  // balls, a ball number that is no number or is inf, uniform numbers 12 and 0, five or seven
  // player numbers, an unclosed quote, an unquoted team, a word other than goalie, a missing
  // closing bracket and text after it.
  const std::vector<std::string> damaged = {
      "(see 1 ((b) 0 0 0 0))",
      "(see_global)",
      "(see_global x ((b) 0 0 0 0))",
      "(see_global 1)",
      "(see_global 1 " + kGoals + player + ")",
      "(see_global 1 ((b) 0 0 0 0) ((b) 0 0 0 0))",
      "(see_global 1 ((b) 0 0 x 0))",
      "(see_global 1 ((b) 0 0 0 inf))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A\" 12) 1 2 3 4 5 6))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A\" 0) 1 2 3 4 5 6))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A\" 2) 1 2 3 4 5))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A\" 2) 1 2 3 4 5 6 7))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A 2) 1 2 3 4 5 6))",
      "(see_global 1 ((b) 0 0 0 0) ((p A 2) 1 2 3 4 5 6))",
      "(see_global 1 ((b) 0 0 0 0) ((p \"A\" 2 keeper) 1 2 3 4 5 6))",
      "(see_global 1 ((b) 0 0 0 0)" + player,
      "(see_global 1 ((b) 0 0 0 0)" + player + ") x",
  };
  for (const std::string& text : damaged) {
    SentView view;
    EXPECT_FALSE(readSentView(text, view)) << text;
  }
  SentView view;
  // Blanks after the closing bracket are accepted, unlike other text.
  EXPECT_TRUE(readSentView("(see_global 1 ((b) 0 0 0 0)" + player + ")  ", view));
}

}  // namespace
