// The ports file of the stand-in server: its text, written whole, and a place that cannot
// take it.
#include "sim/protocol/ports_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/process.h"

namespace {

TEST(PortsFileTest, HoldsBothPortsAndNothingIsLeftAside) {
  test_support::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(test_support::writeFile(dir.file("ports"), "an old file, replaced whole\n"));
  ASSERT_TRUE(writePortsFile(dir.file("ports"), 40123, 6001));
  EXPECT_EQ(test_support::readFile(dir.file("ports")), "40123 6001\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "only the ports file";
}

TEST(PortsFileTest, APlaceThatCannotTakeItIsRefused) {
  test_support::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  EXPECT_FALSE(writePortsFile(dir.file("missing/ports"), 1, 2));
  EXPECT_FALSE(writePortsFile(dir.path(), 1, 2)) << "a folder is no file";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
