// Page names and dates of the matches of a batch; the progress line.
#include "tools/batch_names.h"

#include <gtest/gtest.h>

#include "tools/batch_progress.h"

namespace {

// Page names drop the folder and the .rcg.gz, .rcg or .rec ending, and replace spaces and
// parentheses with '_'. A name already taken gets -2, -3 and so on, in file order. index.html is
// never given to a match: index.rcg gets index-2.html.
TEST(BatchNamesTest, PagesAreNamedAfterTheFilesAndNeverTwice) {
  const std::vector<std::string> files = {
      "logs/20180504154012-Alpha_3-vs-Beta_1.rcg.gz",
      "other/20180504154012-Alpha_3-vs-Beta_1.rcg.gz",  // same name in another folder
      "20180504154012-Alpha_3-vs-Beta_1.rcg",           // same stem, not compressed
      "match.rec",
      "index.rcg",  // the index keeps its name
      "odd name (1).rcg.gz",
      "/abs/.hidden",
  };
  const std::vector<std::string> expected = {
      "20180504154012-Alpha_3-vs-Beta_1.html",
      "20180504154012-Alpha_3-vs-Beta_1-2.html",
      "20180504154012-Alpha_3-vs-Beta_1-3.html",
      "match.html",
      "index-2.html",
      "odd_name__1_.html",
      ".hidden.html",
  };
  EXPECT_EQ(batchPageNames(files), expected);
}

// The result's leading digits win over the file name: twelve digits give a date and time, eight
// give a date. Otherwise the file name's leading digits are used. Too few digits, as in 1234 or 7,
// or digits broken by other characters, as in 20x, give "-".
TEST(BatchNamesTest, DateComesFromTheResultThenTheFileName) {
  const struct {
    const char* result;
    const char* file;
    const char* date;
  } cases[] = {
      {"(result 201805041614 A_0-vs-B_1)", "x.rcg.gz", "2018-05-04 16:14"},
      {"(result 201805041614 A_0-vs-B_1)", "20000101-x.rcg", "2018-05-04 16:14"},
      {"(result 20180504 A_0-vs-B_1)", "x.rcg", "2018-05-04"},
      {"(result A_0-vs-B_1)", "dir/20190102-A-vs-B.rcg.gz", "2019-01-02"},
      {"", "dir/201901021530-A-vs-B.rcg.gz", "2019-01-02 15:30"},
      {"", "7-A-vs-B.rcg.gz", "-"},
      {"(result 1234 A)", "20x.rcg", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchDate(c.result, c.file), c.date) << c.result << " " << c.file;
  }
}

// Remaining time is the average time per log times the logs left, rounded up to whole seconds. For
// 37 logs in 2.96 s: 963 × 0.08 = 77.04 s, which becomes 78 s, "1 min 18 s". A finished run shows
// its total, 250.2 s, which becomes 251 s, "4 min 11 s". A count of 1 uses "log", and no estimate
// is given before the first log.
TEST(BatchProgressTest, LineSaysWhatIsDoneAndWhatIsLeft) {
  EXPECT_EQ(progressLine("report", 0, 1000, 0, 3, false), "report: 0 of 1000 logs");
  EXPECT_EQ(progressLine("report", 37, 1000, 2, 37 * 0.08, false),
            "report: 37 of 1000 logs, 2 failed, about 1 min 18 s left");
  EXPECT_EQ(progressLine("score", 1, 1, 0, 0.4, false), "score: 1 of 1 log");
  EXPECT_EQ(progressLine("report", 1000, 1000, 2, 250.2, true),
            "report: 1000 of 1000 logs, 2 failed, in 4 min 11 s");
  EXPECT_EQ(durationText(0), "0 s");
  // 59.5 s rounds up to 60 s, shown as minutes; 7500 s shows hours and minutes only.
  EXPECT_EQ(durationText(59.5), "1 min 0 s");
  EXPECT_EQ(durationText(7500), "2 h 5 min");
}

}  // namespace
