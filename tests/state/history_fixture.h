// The fixture of the state tests: a hand-made history (test_history's builder)
// on the settings and the history of start-up.
#pragma once

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "state/history.h"
#include "tests/history/history_builder.h"

class HistoryTest : public ::testing::Test, public test_history::HistoryBuilder {
 protected:
  void SetUp() override { resetState(); }
  void TearDown() override { resetState(); }
};
