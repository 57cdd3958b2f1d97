// The reader of the protocol form: every form the coach writes reads back into
// objects that print the same text, and malformed texts are refused with a reason.
#include "coach_language/clang_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "coach_language/cm_act_mark.h"
#include "coach_language/cm_cond_ball_owner.h"
#include "coach_language/cm_dir_command.h"
#include "coach_language/cm_info_message.h"
#include "coach_language/cm_tok_rule.h"
#include "coach_language/reg_point_simple.h"
#include "coach_language/reg_quad.h"

namespace {

// Prints any object that has print(ostream&) into a string, so tests can compare the exact text.
template <class T>
std::string printed(const T& object) {
  std::ostringstream text;
  object.print(text);
  return text.str();
}

// Round trip: each text is read and printed again and must give the same characters, including
// number forms such as -4.93598 and player sets such as {3 7}.
TEST(ClangReaderTest, MessagesReadBackIntoObjectsThatPrintTheSameText) {
  const char* const texts[] = {
      "(info)",
      "(advice (300 (bowner opp {0}) (do our {0} (oline (quad (pt -4.93598 -34) (pt -4.93598 -34) "
      "(pt -4.93598 34) (pt -4.93598 34))))))",
      "(advice (300 (bowner opp {0}) (do our {2} (mark {1})) (do our {4} (mark {2}))))",
      "(info (300 (bowner opp {0}) (do opp {1} (pos (quad (pt 42.9545 -4.85714) (pt 52.5 "
      "-4.85714) (pt 52.5 4.85714) (pt 42.9545 4.85714))))))",
      "(info (1800 (and (playm fk_opp) (bowner opp {1})) (do opp {5} (pos (quad (pt 1 2) (pt 3 2) "
      "(pt 3 4) (pt 1 4))))) (1800 (playm ck_our) (dont our {3 7} (pos (pt 0 0)))))",
      "(advice (10 (or (ppos our {2} 1 1 (arc (pt 1 2) 0 5 0 90)) (bowner our {})) (do our {1} "
      "(pos (reg (pt 1 2 (pt 3 4)) (quad (pt 0 0) (pt 1 0) (pt 1 1) (pt 0 1)))))))",
  };
  for (const char* text : texts) {
    // error starts non-empty so that the check at the end proves a successful read clears it.
    std::string error = "stale";
    std::unique_ptr<CM_Message> message = readClangMessage(text, error);
    ASSERT_NE(message, nullptr) << text << ": " << error;
    EXPECT_EQ(printed(*message), text);
    EXPECT_EQ(error, "");
  }
}

// A dynamic_cast to a reference throws std::bad_cast if the reader built some other class, and
// gtest reports that as a failure, so each cast also checks the type.
TEST(ClangReaderTest, RulesCarryTheirConditionDirectivesAndRegions) {
  std::string error;
  // The text mixes a line break, a tab, double blanks and "{2 }" to show that blanks between
  // tokens are skipped; "4e1" shows that exponent notation is accepted.
  std::unique_ptr<CM_Message> message = readClangMessage(
      "(info\n (300 (bowner our {0})\t(do our {2 } (mark {9}))  (do opp {1} (pos (quad (pt -1.5 "
      "2) (pt 3 2) (pt 3 4e1) (pt -1.5 40))))))",
      error);
  ASSERT_NE(message, nullptr) << error;
  const auto& info = dynamic_cast<const CM_InfoMessage&>(*message);
  ASSERT_EQ(info.getTokens().size(), 1u);
  const auto& rule = dynamic_cast<const CM_TokRule&>(*info.getTokens()[0]);
  EXPECT_EQ(rule.getTtl(), 300);
  const auto& owner = dynamic_cast<const CM_CondBallOwner&>(*rule.getCondition());
  EXPECT_TRUE(owner.isOurSide());
  EXPECT_TRUE(owner.getPlayers().contains(0));
  ASSERT_EQ(rule.getDirectives().size(), 2u);
  const auto& mark = dynamic_cast<const CM_DirCommand&>(*rule.getDirectives()[0]);
  EXPECT_TRUE(mark.isOurSide());
  EXPECT_TRUE(mark.getPlayers().contains(2));
  EXPECT_TRUE(dynamic_cast<const CM_ActMark&>(*mark.getAction()).getPlayers().contains(9));
  const auto& position = dynamic_cast<const CM_DirCommand&>(*rule.getDirectives()[1]);
  EXPECT_FALSE(position.isOurSide());
  // Numbers print in plain form, so the 4e1 read above comes back as 40.
  EXPECT_EQ(printed(*position.getAction()),
            "(pos (quad (pt -1.5 2) (pt 3 2) (pt 3 40) (pt -1.5 40)))");
}

// Only the start of each reason is fixed, so the reader may add detail after it.
TEST(ClangReaderTest, MalformedTextsAreRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;  // the start of the reason
  } cases[] = {
      {"", "expected '('"},
      {"(define (definec \"A\" (true)))", "expected info or advice"},
      {"(info (300 (bowner opp {0}) (do opp {1} (pos (quad (pt 1 2))))))", "expected '('"},
      {"(info (300 (bowner them {0})))", "expected our or opp"},
      {"(info (300 (bowner opp {12})))", "player number out of range"},
      {"(info (300 (bowner opp {1)))", "expected a number"},
      {"(info (3x0 (bowner opp {0})))", "expected a number"},
      {"(info (300 (playm halftime)))", "unknown play mode"},
      {"(info (300 (true)))", "unknown condition"},
      {"(info (300 (bowner opp {0}) (do opp {1} (kick))))", "unknown action"},
      {"(info (300 (bowner opp {0}) (maybe opp {1} (mark {2}))))", "expected do or dont"},
      {"(info (300 (bowner opp {0}) (do opp {1} (pos (circle)))))", "unknown region"},
      {"(info (300 (bowner opp {0}))", "expected '('"},
      {"(info) (info)", "text after the end"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(readClangMessage(c.text, error), nullptr) << c.text;
    // rfind(reason, 0) returns 0 only when error begins with reason.
    EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.text << " gave: " << error;
  }
}

// A condition or a region can also be read alone. Text after the region, or a playm with no mode,
// makes the read return null.
TEST(ClangReaderTest, ConditionsAndRegionsReadOnTheirOwn) {
  std::string error;
  std::unique_ptr<CM_Condition> condition =
      readClangCondition("(and (playm bko) (bowner opp {1 11}))", error);
  ASSERT_NE(condition, nullptr) << error;
  EXPECT_EQ(printed(*condition), "(and (playm bko) (bowner opp {1 11}))");
  std::unique_ptr<Region> region =
      readClangRegion("(quad (pt 1 2) (pt 3 2) (pt 3 4) (pt 1 4))", error);
  ASSERT_NE(region, nullptr) << error;
  const auto& quad = dynamic_cast<const RegQuad&>(*region);
  // getPoint(2) is the third corner, (pt 3 4), whose x is 3.
  EXPECT_EQ(dynamic_cast<const RegPointSimple&>(*quad.getPoint(2)).getX(), 3.0f);
  EXPECT_EQ(readClangRegion("(pt 1 2) x", error), nullptr);
  EXPECT_EQ(readClangCondition("(playm)", error), nullptr);
}

}  // namespace
