#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/TEffectTBManager.h"

using testing_support::ScopedExecutableFolder;
using testing_support::TempDir;

namespace {

struct StartupTablesFixture : ::testing::Test {
  StartupTablesFixture() : exe(dir.Path()) {
    testing_support::ResetHeadlessHost();
    CreateForm1();
    EXPECT_TRUE(testkit::WriteStartupTables(dir.Path()));
  }
  ~StartupTablesFixture() override { EndAllLifetimes(); }
  TempDir dir;
  ScopedExecutableFolder exe;
};

}  // namespace

TEST_F(StartupTablesFixture, AllTablesLoadAndIndex) {
  StartupStep step = Form1->LoadStartupTables();
  EXPECT_FALSE(step.stop);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  EXPECT_EQ(ItemCount, 7);  // header, four items, three built-in items
  EXPECT_EQ(ItemRecord(1002).Name(), "布衣");
  EXPECT_EQ(ItemIndexOf(63057), 7);
  EXPECT_EQ(NpcCount, 1);
  EXPECT_EQ(NpcTable[NpcIdIndex[12]].Name(), "店小二");
  ASSERT_NE(EffectTBManager->FindById(1), nullptr);
  EXPECT_EQ(DayLoginItemTBManager->Count(), 1);
}

TEST_F(StartupTablesFixture, MissingEffectTableStopsWithExitCodeOne) {
  platform::RemoveFile(DataPath("dat\\Effect.dat"));
  StartupStep step = Form1->LoadStartupTables();
  EXPECT_TRUE(step.stop);
  EXPECT_EQ(step.exitCode, 1);
  EXPECT_EQ(Form1->StartupStopped, 1);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "do not find <dat\\Effect.dat>");
  EXPECT_EQ(DayLoginItemTBManager, nullptr);  // the start stopped before it
}

TEST_F(StartupTablesFixture, MissingDailyLoginTableIsOnlyANotice) {
  platform::RemoveFile(DataPath("dat\\DayLoginItem.dat"));
  StartupStep step = Form1->LoadStartupTables();
  EXPECT_FALSE(step.stop);
  EXPECT_EQ(Form1->StartupStopped, 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "DayLoginItem.Dat Not Found");
  EXPECT_EQ(DayLoginItemTBManager->Count(), 0);
}

TEST_F(StartupTablesFixture, MissingItemAndNpcFilesDoNotStop) {
  platform::RemoveFile(DataPath("Dat\\Item3.dat"));
  platform::RemoveFile(DataPath("Dat\\Npc3.Dat"));
  platform::RemoveFile(DataPath("Dat\\Npc4.Dat"));
  EXPECT_FALSE(Form1->LoadStartupTables().stop);
  EXPECT_EQ(ItemCount, 3);  // the built-in items only
  EXPECT_EQ(NpcCount, 0);
  // Each missing NPC file names itself.
  const auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Npc3.Dat档不存在");
  EXPECT_EQ(boxes[1].text, "Npc4.Dat档不存在");
}
