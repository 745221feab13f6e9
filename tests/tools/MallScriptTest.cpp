// The test server's item mall: the catalogue as the client reads it, the
// bulletin file as the mall reads it, the purchases recorded and answered,
// malformed requests faults.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/MallScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "world/trade/ItemMallData.h"
#include "world/role/TRole_SyncInfo.h"

namespace mall_script_test {

using Script = testkit::MallScript;
using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(MallScriptTest, TheCatalogueReadsBackAsTwoBracketsWithTheirPrices) {
  TRole_SyncInfo sync;
  sync.ReadBrackets(Script::Catalogue());
  ASSERT_EQ(sync.BracketsReady, 1);
  ASSERT_EQ(BracketList.size(), 2u);
  EXPECT_EQ(BracketList[0].BracketName, "热门商品");
  ASSERT_EQ(BracketList[0].Series.size(), 2u);
  EXPECT_EQ(BracketList[0].Series[0].SeriesName, "药品");
  EXPECT_EQ(BracketList[0].Series[0].Entries, (Pairs{{Script::kHerb, Script::kHerbPrice}}));
  EXPECT_EQ(BracketList[0].Series[1].Entries, (Pairs{{Script::kWoodenSword, Script::kWoodenSwordPrice},
                                                     {Script::kGreenSword, Script::kGreenSwordPrice}}));
  EXPECT_EQ(BracketList[1].BracketName, "服饰");
  EXPECT_EQ(BracketList[1].Series[0].Entries, (Pairs{{Script::kCloth, Script::kClothPrice}}));
  BracketList.clear();
  EXPECT_EQ(Script::PriceOf(Script::kGreenSword), Script::kGreenSwordPrice);
  EXPECT_EQ(Script::PriceOf(9999), 0);
}

TEST(MallScriptTest, TheBulletinFileGivesThreeEntriesTheSecondContinued) {
  const std::vector<TFal_Bulletin> list = ParseMallBulletins(Script::BulletinFile());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Title, "商城开张");
  EXPECT_EQ(list[1].Title, "八折优待");
  ASSERT_EQ(list[1].Lines.size(), 3u);
  EXPECT_EQ(list[1].Lines[2], "优待卷每次购买用去一张。");
  EXPECT_EQ(list[2].Title, "购买须知");
}

TEST(MallScriptTest, RequestsAreAnsweredAndRecordedAndMalformedOnesAreFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, "\xC1\x06\x02"));
  EXPECT_EQ(script.CatalogueRequests, 1);
  EXPECT_TRUE(Handle(script, server, "\x31\x77"));
  EXPECT_EQ(script.Openings, 1);
  const std::string pairs = testkit::Le16(Script::kHerb) + testkit::Le16(2) + testkit::Le16(Script::kCloth) +
                            testkit::Le16(1);
  EXPECT_TRUE(Handle(script, server, "\x9F\x33" + pairs));
  ASSERT_EQ(script.Purchases.size(), 1u);
  EXPECT_EQ(script.Purchases[0], (Pairs{{Script::kHerb, 2}, {Script::kCloth, 1}}));
  // An item the catalogue lacks, or no unit, is still recorded (the result
  // is "物品信息有误").
  EXPECT_TRUE(Handle(script, server, "\x9F\x33" + testkit::Le16(9999) + testkit::Le16(1)));
  EXPECT_TRUE(Handle(script, server, "\x9F\x33" + testkit::Le16(Script::kHerb) + testkit::Le16(0)));
  EXPECT_EQ(script.Purchases.size(), 3u);
  EXPECT_TRUE(server.Faults.empty());
  // Other requests are not the mall's.
  EXPECT_FALSE(Handle(script, server, "\xC1\x06\x01"));
  EXPECT_FALSE(Handle(script, server, "\x9F\x32\x00\x00"));
  EXPECT_FALSE(Handle(script, server, "\x31\x78"));
  // Malformed: no pairs, a broken pair, a long catalogue request.
  EXPECT_TRUE(Handle(script, server, "\x9F\x33"));
  EXPECT_TRUE(Handle(script, server, "\x9F\x33" + testkit::Le16(Script::kHerb) + "\x01"));
  EXPECT_TRUE(Handle(script, server, std::string("\xC1\x06\x02\x00", 4)));
  EXPECT_TRUE(Handle(script, server, std::string("\x31\x77\x00", 3)));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_EQ(script.Purchases.size(), 3u);
  EXPECT_EQ(script.CatalogueRequests, 1);
  EXPECT_EQ(script.Openings, 1);
}

}  // namespace mall_script_test
