// Tests of the game log reader on bad input: files it refuses with one
// message, gzip streams cut short at every point or damaged, and damaged lines
// skipped with their warnings and the count at the end.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "tests/gamelog/game_log_files.h"
#include "tests/support/process.h"

namespace {

using gamelog_test::gzipped;
using gamelog_test::joined;
using gamelog_test::kGoals;
using gamelog_test::readAll;
using gamelog_test::ReadResult;
using gamelog_test::writeFile;

// Each test writes bytes into a temporary folder and reads them whole. Paths in messages are
// replaced by FILE, so the expected texts do not depend on where the folder is.
class GameLogBadInputTest : public ::testing::Test {
 protected:
  // Reads the file at path whole; the path in warnings and errors becomes FILE.
  ReadResult readPath(const std::string& path) {
    ReadResult result = readAll(path);
    for (std::string& warning : result.warnings) replacePath(warning, path);
    replacePath(result.error, path);
    return result;
  }
  ReadResult read(const std::string& bytes) {
    // Every call overwrites the same file, so the cases in a loop reuse it one after another.
    writeFile(dir.file("bad.rcg"), bytes);
    return readPath(dir.file("bad.rcg"));
  }

  static void replacePath(std::string& text, const std::string& path) {
    // Every occurrence is replaced, because the path can appear more than once in one message.
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path)) {
      text.replace(at, path.size(), "FILE");
    }
  }

  test_support::TempDir dir;
};

TEST_F(GameLogBadInputTest, FilesThatAreNoTextLogAreRefusedAtOpen) {
  // The first four bytes are "ULG" and a version byte of 3, and the error names that version. The
  // bytes after them show that a binary log is refused from its header alone.
  const std::string binary = std::string("ULG\x03", 4) + std::string("\0\x01\x02\xff\n\x10", 6);
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"empty", "", "FILE is not a text game log: it is empty."},
      {"empty gzip", gzipped(""), "FILE is not a text game log: it is empty."},
      {"binary version 3", binary,
       "FILE is a binary game log (version 3): binary game logs are not supported."},
      {"binary version 1 gzipped", gzipped(std::string("ULG\x01\x00\x00", 6)),
       "FILE is a binary game log (version 1): binary game logs are not supported."},
      {"binary version 2 alone", std::string("ULG\x02", 4),
       "FILE is a binary game log (version 2): binary game logs are not supported."},
      {"text version 7", "ULG7\n(show 1 ((b) 0 0 0 0))\n",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
      {"text version 3", "ULG3\n",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
      {"blank after the version", "ULG5 \n(show 1 ((b) 0 0 0 0))\n",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
      {"a recording of our own", "(see_global 1 ((b) 0 0 0 0))\n",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
      {"one gzip byte", "\x1f",
       "FILE is not a text game log: its first line is not ULG4, ULG5 or ULG6."},
  };
  // A file refused at open yields no records and no warnings.
  for (const Case& c : cases) {
    const ReadResult result = read(c.bytes);
    EXPECT_FALSE(result.opened) << c.name;
    EXPECT_EQ(result.error, c.error) << c.name;
    EXPECT_TRUE(result.records.empty()) << c.name;
    EXPECT_TRUE(result.warnings.empty()) << c.name;
  }
}

// A missing file's error carries the system's text for the failure; a folder gets a message of its
// own.
TEST_F(GameLogBadInputTest, MissingFileAndFolderAreRefusedAtOpen) {
  ReadResult missing = readPath(dir.file("missing.rcg.gz"));
  EXPECT_FALSE(missing.opened);
  EXPECT_EQ(missing.error, "Cannot read game log FILE: No such file or directory.");
  ReadResult folder = readPath(dir.path());
  EXPECT_FALSE(folder.opened);
  EXPECT_EQ(folder.error, "Cannot read game log FILE: it is a folder.");
}

// These files do open, even "ULG6" with no line break, and they fail only once reading ends
// without one usable show line.
TEST_F(GameLogBadInputTest, LogWithoutReadableShowLineFailsAtTheEnd) {
  for (const std::string& bytes : {std::string("ULG5\n"), std::string("ULG6"),
                                   joined({"ULG5", "(team 1 A B 0 0)", "(show 1 ((b) 0 0))"})}) {
    const ReadResult result = read(bytes);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.error, "FILE holds no readable show line.");
  }
  const ReadResult damaged = read(joined({"ULG5", "(team 1 A B 0 0)", "(show 1 ((b) 0 0))"}));
  // A damaged show line is skipped, but the team line before it still gives its record, with the
  // score written as 0:0.
  EXPECT_EQ(damaged.records, std::vector<std::string>{"team 1 A B 0:0"});
  const std::vector<std::string> warnings = {"Warning, FILE:3: skipped a damaged show line.",
                                             "Warning, FILE: skipped 1 damaged line in all."};
  EXPECT_EQ(damaged.warnings, warnings);
}

// What inflate makes of a cut gzip stream: the content up to where it stops.
std::string inflatedPrefix(const std::string& bytes) {
  // Window bits 15 + 16 make zlib expect a gzip wrapper; Z_SYNC_FLUSH gives out everything the
  // bytes so far can decode without needing the stream's end. The 64 KiB buffer holds far more
  // than this short log.
  z_stream stream{};
  inflateInit2(&stream, 15 + 16);
  std::string out(1 << 16, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  inflate(&stream, Z_SYNC_FLUSH);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

// Every prefix of the compressed log, from two bytes up to one byte short of the whole, is read
// and compared with what zlib itself gets out of it.
TEST_F(GameLogBadInputTest, GzipCutShortAtAnyPointFailsNamingTheLine) {
  const std::vector<std::string> lines = {
      "ULG5",
      "(team 1 Alpha Beta 0 0)",
      "(playmode 1 kick_off_l)",
      "(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h 180)) ((r 1) 0 0x9 49 0 0 0 180 0))",
      "(show 2 ((b) 0.5 0 0.4 0) ((l 1) 0 0x9 -49 0 0 0 0 0 (v h 180)) ((r 1) 0 0x9 49 0 0 0 180 "
      "0))",
      "(msg 6000 1 \"(result 201805041614 Alpha_0-vs-Beta_0)\")",
  };
  const std::string log = joined(lines);
  const ReadResult whole = read(gzipped(log));
  ASSERT_EQ(whole.error, "");
  // Six lines give five records, because the version line gives none.
  ASSERT_EQ(whole.records.size(), 5u);

  const std::string compressed = gzipped(log);
  for (std::size_t cut = 2; cut < compressed.size(); ++cut) {
    const std::string prefix = compressed.substr(0, cut);
    const ReadResult result = read(prefix);
    // Every complete line inflate gets out of the prefix is read; the failure
    // names the line after them.
    const std::string content = inflatedPrefix(prefix);
    const int completeLines = static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    EXPECT_EQ(result.error, "Cannot read game log FILE:" + std::to_string(completeLines + 1) +
                                ": the gzip stream is cut short.")
        << "cut at " << cut;
    // The file counts as opened only once the version line has come out whole.
    EXPECT_EQ(result.opened, completeLines >= 1) << "cut at " << cut;
    const std::size_t records = completeLines >= 2 ? completeLines - 1 : 0;
    ASSERT_EQ(result.records.size(), records) << "cut at " << cut;
    // The records read from the prefix must be the first records of the whole read, in the same
    // order.
    EXPECT_TRUE(std::equal(result.records.begin(), result.records.end(), whole.records.begin()))
        << "cut at " << cut;
  }
}

TEST_F(GameLogBadInputTest, DamagedGzipDataFails) {
  const std::string log = joined({"ULG5", "(team 1 A B 0 0)", "(show 1 ((b) 0 0 0 0))"});
  std::string badCheck = gzipped(log);
  badCheck[badCheck.size() - 8] ^= 0x55;  // the CRC of the content
  const ReadResult result = read(badCheck);
  EXPECT_EQ(result.records.size(), 2u) << "the content came out before the check failed";
  EXPECT_EQ(result.error, "Cannot read game log FILE:4: the gzip data is damaged.");

  std::string badBlock = gzipped(log);
  // The plain gzip header is 10 bytes, so byte 10 starts the deflate data. 0xff sets the block
  // type bits to the reserved value 3, so reading fails before even the version line comes out.
  badBlock[10] = '\xff';  // a reserved block type right after the header
  const ReadResult early = read(badBlock);
  EXPECT_FALSE(early.opened);
  EXPECT_EQ(early.error, "Cannot read game log FILE:1: the gzip data is damaged.");
}

TEST_F(GameLogBadInputTest, DamagedLinesAreSkippedWithTheirKind) {
  struct Case {
    std::string line;
    std::string kind;  // in the warning; empty for a line without a readable kind
  } cases[] = {
      {"(show 2 ((l 1) 0 0x1 1 2 3 4 5 6))", "show"},  // no ball
      {"(show 2 ((b) 0 0 0 0) ((b) 0 0 0 0))", "show"},
      {"(show 2 ((b) 0 0 x 0))", "show"},
      {"(show 2 ((b) nan 0 0 0))", "show"},
      {"(show 2 ((b) 0 0 0 1e999))", "show"},
      {"(show x ((b) 0 0 0 0))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 12) 0 0x1 1 2 3 4 5 6))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((r 0) 0 0x1 1 2 3 4 5 6))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l x) 0 0x1 1 2 3 4 5 6))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6) ((l 1) 0 0 1 2 3 4 5 6))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 1) 0 0xZ 1 2 3 4 5 6))", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6)", "show"},
      {"(show 2 ((b) 0 0 0 0) ((l 1) 0 0x1 1 2 3 4 5 6 (v \"h)))", "show"},
      {"(show 2 ((b) 0 0 0 0)) x", "show"},
      {"(show 2 ((b) 0 0 0 0) stray)", "show"},
      {"(playmode 3)", "playmode"},
      {"(playmode x play_on)", "playmode"},
      {"(playmode 3 play_on", "playmode"},
      {"(team 3 A B 1)", "team"},
      {"(team 3 A B 1 x)", "team"},
      {"(msg 3 1 \"open)", "msg"},
      {"(msg 3 1 unquoted)", "msg"},
      {"(msg 3 \"text\")", "msg"},
      {"(future 1 (2)", "future"},
      {"garbage", ""},
      {"(", ""},
      {"((show 1))", ""},
      {std::string("(\x01\x02 binary)", 10), ""},
      {"(" + std::string(40, 'k') + " 1)", ""},
  };
  const std::string good = "(show 1 ((b) 0 0 0 0))";
  for (const Case& c : cases) {
    const ReadResult result = read(joined({"ULG5", good, c.line, "(playmode 4 play_on)"}));
    // The good show line becomes a see_global record with kGoals before the ball, and the playmode
    // line becomes what the referee says.
    const std::vector<std::string> records = {"(see_global 1 " + kGoals + " ((b) 0 0 0 0))",
                                              "(hear 4 referee play_on)"};
    EXPECT_EQ(result.records, records) << c.line;
    const std::string what = c.kind.empty() ? "line" : c.kind + " line";
    const std::vector<std::string> warnings = {"Warning, FILE:3: skipped a damaged " + what + ".",
                                               "Warning, FILE: skipped 1 damaged line in all."};
    EXPECT_EQ(result.warnings, warnings) << c.line;
    EXPECT_EQ(result.damaged, 1) << c.line;
    EXPECT_EQ(result.error, "") << c.line;
  }
}

TEST_F(GameLogBadInputTest, TenDamagedLinesAreWarnedThenOnlyCounted) {
  std::vector<std::string> lines = {"ULG5", "(show 1 ((b) 0 0 0 0))"};
  for (int i = 0; i < 12; ++i) lines.push_back("(team " + std::to_string(i) + ")");
  lines.push_back("(show 2 ((b) 0 0 0 0))");
  const ReadResult result = read(joined(lines));
  std::vector<std::string> warnings;
  for (int line = 3; line <= 12; ++line) {
    warnings.push_back("Warning, FILE:" + std::to_string(line) + ": skipped a damaged team line.");
  }
  warnings.push_back("Warning, FILE: skipped 12 damaged lines in all.");
  EXPECT_EQ(result.warnings, warnings);
  EXPECT_EQ(result.damaged, 12);
  // The two records are the two show lines around the damaged ones.
  EXPECT_EQ(result.records.size(), 2u);
  EXPECT_EQ(result.error, "");
}

// With no collector, the reader writes its warnings to standard error. The inner block ends the
// reader's life before the capture is taken, so whatever it writes when reading ends is caught
// too.
TEST_F(GameLogBadInputTest, WarningsGoToStandardErrorByDefault) {
  writeFile(dir.file("w.rcg"), joined({"ULG5", "(show 1 ((b) 0 0 0 0))", "(team 1)"}));
  testing::internal::CaptureStderr();
  {
    GameLogReader reader;
    ASSERT_TRUE(reader.open(dir.file("w.rcg")));
    GameLogRecord record;
    while (reader.next(record)) {
    }
  }
  const std::string path = dir.file("w.rcg");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning, " + path + ":3: skipped a damaged team line.\nWarning, " + path +
                ": skipped 1 damaged line in all.\n");
}

}  // namespace
