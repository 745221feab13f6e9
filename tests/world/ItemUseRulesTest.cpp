// The rules both item-use paths ask before a request is built: the item
// record's requirements, the limits of particular items, the room a pack
// needs and whether an item may go onto the shortcut bar.
#include <gtest/gtest.h>

#include <cstring>

#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "world/items/ItemUseLimits.h"

namespace {

class ItemUseRules : public bag_test::BagWorld {
 protected:
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  // An item with the given record fields.
  TItemRecord& Record(uint16_t id, uint8_t kind = 30) { return Item({.id = id, .kind = kind}); }
  static void Put32(TItemRecord& r, size_t at, int32_t v) { std::memcpy(r.Bytes + at, &v, 4); }
  static void Put16(TItemRecord& r, size_t at, uint16_t v) { std::memcpy(r.Bytes + at, &v, 2); }
  void Learn(uint16_t skill, uint16_t level) {
    R().Arts[R().ArtCount] = {0, level, 0, skill};
    ++R().ArtCount;
  }
  size_t seen_ = 0;
};

TEST_F(ItemUseRules, FoodIsRefusedWhenTheSatietyWouldPassOneHundred) {
  TItemRecord& food = Record(31000);
  Put32(food, TItemRecord::kEffect1Type, 40);
  Put32(food, TItemRecord::kEffect1Type + 8, 52);
  Put32(food, TItemRecord::kEffect1Type + 12, 20);
  R().Satiety = 80;
  EXPECT_TRUE(CanUseItem(31000)) << "exactly 100";
  R().Satiety = 81;
  EXPECT_FALSE(CanUseItem(31000));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"饱食度太高，无法食用"});
}

TEST_F(ItemUseRules, TheRequiredSkillIsMetByItsLevelAndMissingSkillsPass) {
  TItemRecord& r = Record(18900, 12);
  Put16(r, TItemRecord::kRequiredArt, 3607);
  Put16(r, TItemRecord::kRequiredArtLevel, 60);
  EXPECT_TRUE(CanUseItem(18900)) << "without the skill at all";
  Learn(3607, 59);
  EXPECT_FALSE(CanUseItem(18900));
  Learn(3616, 60);
  EXPECT_TRUE(CanUseItem(18900)) << "3616 at 60 stands in for 3607";
  R().Arts = {};
  R().ArtCount = 0;
  Learn(3616, 60);
  EXPECT_TRUE(CanUseItem(18900));
  Put16(r, TItemRecord::kRequiredArt, 3608);
  Learn(3608, 10);
  EXPECT_FALSE(CanUseItem(18900)) << "no stand-in for other skills";
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemUseRules, RequirementCodesAndGender) {
  struct Case {
    int32_t code;
    uint16_t value;
    bool met;
  } cases[] = {
      {170, 30, false}, {170, 20, true},     // literacy 20
      {172, 6, false},  {172, 5, true},      // trade 5
      {31, 50, true},   {31, 51, false},     // basic skill 3 level 50
      {32, 700, true},  {32, 701, false},    // basic skill 3 experience 700
      {33, 9999, true}, {1503, 9999, true},  // other kinds pass, whatever skill they name
  };
  R().LiteracyLevel = 20;
  R().TradeLevel = 5;
  R().BasicSkills[3] = {50, 700};
  for (const Case& c : cases) {
    Item({.id = 18901, .kind = 12, .requirementCode = c.code, .requirementValue = c.value});
    EXPECT_EQ(CanUseItem(18901), c.met) << c.code << " " << c.value;
  }
  Item({.id = 18901, .kind = 12, .sex = 2});
  R().Sex = 1;
  EXPECT_FALSE(CanUseItem(18901));
  R().Sex = 2;
  EXPECT_TRUE(CanUseItem(18901));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemUseRules, ABasicSkillIndexBeyondTheFifteenSkillsIsRefusedWithoutReadingPastThem) {
  for (int32_t code : {151, 152, 991, 1501}) {
    Item({.id = 18902, .kind = 12, .requirementCode = code, .requirementValue = 0});
    EXPECT_FALSE(CanUseItem(18902)) << code;
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemUseRules, PackLimitsHammersAndPackLoads) {
  R().CombatExp = 4999999;
  EXPECT_FALSE(CheckItemUseLimits(28316, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"未达使用之实战上限"});
  R().CombatExp = 20000001;
  EXPECT_FALSE(CheckItemUseLimits(28316, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已超过使用之实战上限"});
  EXPECT_TRUE(CheckItemUseLimits(37299, 0, 0));
  EXPECT_FALSE(CheckItemUseLimits(37299, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"天命锤效果仍在"});

  Item({.id = 58182, .kind = 30, .weight = 2});
  Item({.id = 40270, .kind = 30, .weight = 5});
  const TPackLoad load = PackLoadOfList(PackContentsOf(28315));
  EXPECT_EQ(load.Weight, 2 * 10 + 5 * 3);
  EXPECT_EQ(load.Slots, 10 + 3 + 5 + 1 - 1);
  const TPackEntry negative[] = {{58182, -20}};
  EXPECT_EQ(PackLoadOfList(negative).Weight, 0);
  EXPECT_EQ(PackLoadOfList(negative).Slots, 0);
  EXPECT_TRUE(PackContentsOf(12345).empty());
}

TEST_F(ItemUseRules, TheShortcutBarRefusesSlotMachinesExchangesAndListedItems) {
  Record(30900, 44);
  TItemRecord& exchange = Record(30901);
  exchange.Bytes[TItemRecord::kUseClass] = 1;
  Put32(exchange, TItemRecord::kUseValue, 4);
  struct Case {
    uint16_t item;
    bool allowed;
    const char* notice;
  } cases[] = {{30900, false, "此物品不能放置快捷列上"}, {30901, false, "此物品不能放置快捷列上"},
               {23045, false, nullptr},                 {23046, false, nullptr},
               {28290, false, "此物品不能放置快捷列上"}, {37368, false, "此物品不能放置快捷列上"},
               {30800, true, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(CanPutItemOnShortcut(c.item), c.allowed) << c.item;
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.item;
  }
}

}  // namespace
