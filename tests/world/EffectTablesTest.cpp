#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/TEffectTBManager.h"

using testing_support::TempDir;

TEST(EffectTable, LoadParsesTheConditionTexts) {
  TempDir dir;
  dir.Write("Effect.dat", testkit::EffectFile({
                              {7, 100, "双倍经验", "CheckPlayTime:10;CheckPlayTimeLowTo:200", "Unknown:5",
                               "AddMaxLife:x", "a:1;b:2;c:3;d:4;e:5;f:6;g:7;h:8;i:9", ""},
                              {8, 101, "second", "", "", "", "", ""},
                              {7, 102, "duplicate", "", "", "", "", ""},
                          }));
  TEffectTBManager table;
  EXPECT_TRUE(table.Load(dir.File("Effect.dat")));
  EXPECT_EQ(table.Count(), 3u);
  const TEffectRecord* r = table.FindById(7);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->EffectType(), 100);  // the first record of an id
  EXPECT_EQ(r->EffectName(), "双倍经验");
  EXPECT_EQ(r->ListCount(0), 2);
  EXPECT_EQ(r->ListKind(0, 0), 27);
  EXPECT_EQ(r->ListValue(0, 0), 10);
  EXPECT_EQ(r->ListKind(0, 1), 28);
  EXPECT_EQ(r->ListValue(0, 1), 200);
  EXPECT_EQ(r->ListCount(1), 1);
  EXPECT_EQ(r->ListKind(1, 0), 0);  // a name not in the list
  EXPECT_EQ(r->ListValue(1, 0), 5);
  EXPECT_EQ(r->ListKind(2, 0), 5);
  EXPECT_EQ(r->ListValue(2, 0), 0);  // a value that is no number
  EXPECT_EQ(r->ListCount(3), 8);     // at most 8 entries
  EXPECT_EQ(table.FindById(8)->ListCount(0), 0);
  EXPECT_EQ(table.FindById(9), nullptr);
  EXPECT_EQ(TEffectTBManager::KindOfName("nil"), 0);
  EXPECT_EQ(TEffectTBManager::KindOfName("Wugon_HuaneiRate"), 25);
  EXPECT_EQ(TEffectTBManager::KindOfName("checkplaytime"), 0);
}

TEST(EffectTable, MissingFileIsFalseAndAShortFileKeepsItsWholeRecords) {
  TempDir dir;
  TEffectTBManager table;
  EXPECT_FALSE(table.Load(dir.File("Effect.dat")));
  std::string file = testkit::EffectFile({{1, 0, "a", "", "", "", "", ""}, {2, 0, "b", "", "", "", "", ""}}, 5);
  dir.Write("Effect.dat", file.substr(0, file.size() - 10));
  EXPECT_TRUE(table.Load(dir.File("Effect.dat")));
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_NE(table.FindById(1), nullptr);
  dir.Write("Effect.dat", "\x01");
  EXPECT_TRUE(table.Load(dir.File("Effect.dat")));
  EXPECT_EQ(table.Count(), 0u);
}

TEST(DayLoginTable, CountIsTheLargestDay) {
  TempDir dir;
  testing_support::ResetHeadlessHost();
  dir.Write("DayLoginItem.dat", testkit::DayLoginItemFile({{1, 100, 1, 0, 0, 0, 0},
                                                           {7, 300, 3, 301, 1, 0, 0},
                                                           {2, 200, 2, 0, 0, 0, 0},
                                                           {7, 999, 9, 0, 0, 0, 0}}));
  TDayLoginItemTBManager table;
  EXPECT_TRUE(table.Load(dir.File("DayLoginItem.dat")));
  EXPECT_EQ(table.Count(), 7);
  ASSERT_NE(table.FindByKey(7), nullptr);
  EXPECT_EQ(table.FindByKey(7)->Item1, 300);
  EXPECT_EQ(table.FindByKey(7)->Count2, 1);
  EXPECT_EQ(table.FindByKey(0), nullptr);
  EXPECT_EQ(table.FindByKey(3), nullptr);

  EXPECT_TRUE(table.Load(dir.File("none.dat")));
  EXPECT_EQ(table.Count(), 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "DayLoginItem.Dat Not Found");
}
