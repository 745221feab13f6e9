#include <gtest/gtest.h>

#include "battle/model/TVH.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

std::string Rows(int rows) {
  std::string bytes;
  for (int i = 0; i < rows * 256; ++i) bytes.push_back(static_cast<char>(i * 7 + i / 256));
  return bytes;
}

struct RandomTable : ::testing::Test {
  RandomTable() {
    testing_support::ResetHeadlessHost();
    vh.dataFolder = dir.Path();
  }
  TempDir dir;
  TVH vh;
};

}  // namespace

TEST_F(RandomTable, AMissingFileLeavesTheTableAndSaysNothing) {
  vh.LoadRandomTable();
  EXPECT_EQ(vh.randomTable[0], 0);
  EXPECT_EQ(vh.randomTable[65535], 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(RandomTable, RowsAreReadInOrderAndAFileLongerThanTheTableIsCut) {
  std::string bytes = Rows(257);
  dir.Write("fightdat/RANDOMTAB.DAT", bytes);
  vh.LoadRandomTable();
  EXPECT_EQ(std::string(vh.randomTable.begin(), vh.randomTable.end()), bytes.substr(0, 65536));
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(RandomTable, AFileEndingInsideARowKeepsTheWholeRowsAndSaysSo) {
  dir.Write("FightDat/RandomTab.Dat", Rows(2) + "tail");
  vh.LoadRandomTable();
  EXPECT_EQ(std::string(vh.randomTable.begin(), vh.randomTable.begin() + 512), Rows(2));
  EXPECT_EQ(vh.randomTable[512], 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "RandomTab.Dat Error");
}
