// The item card: placement, price, attribute lines, the rows of the item
// numbers and categories, the classes, the usage conditions, the two
// unique-weapon cards and the card's texts outside their lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/GameTickMs.h"
#include "core/SmallHelpers.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/shops/TFal_store.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemCardTables.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

using testkit::CardItem;
using L = Tqo_ItemInfoForm;

CardItem Item(uint16_t id, const std::string& name, uint8_t kind, uint8_t maximum = 0, int32_t price = 0) {
  CardItem c;
  c.id = id;
  c.name = name;
  c.kind = kind;
  c.maximum = maximum;
  c.price = price;
  c.weight = 3;
  c.description = "说明";
  return c;
}

CardItem WithEffect(CardItem c, int32_t code, int32_t value, int n = 0) {
  c.effects[n][0] = code;
  c.effects[n][1] = value;
  return c;
}

std::vector<CardItem> TableItems() {
  std::vector<CardItem> v = {
      Item(1001, "砂石", 20),
      Item(2001, "毒粉", 32, 0, 40),
      Item(2002, "迷烟", 33),
      Item(2003, "毒液", 36),
      Item(2004, "货物", 51, 100, 1000),
      WithEffect(Item(3001, "臂力丹", 20), 30, -5),
      WithEffect(Item(3002, "大力丹", 20), 30, 5),
      WithEffect(Item(3003, "毒丸", 20), 6205, 0),
      WithEffect(Item(3004, "解丸", 20), 6205, 1),
      WithEffect(Item(3005, "怪丸", 20), 9999, 3),
      Item(14901, "火枪", 9, 20),
      Item(23045, "召唤符", 20),
      Item(38001, "马车票", 28),
      Item(38004, "船票", 28),
      Item(38050, "怪票", 28),
      Item(40322, "字花票", 20),
      Item(40840, "房契", 20),
      Item(40916, "赛票", 20),
      Item(11186, "修炼刀", 3, 100),
      Item(20029, "悟性石", 20, 100),
      Item(15904, "属性剑", 3, 100),
      Item(18120, "上古杖", 3, 100),
      Item(37148, "计时符", 20),
      Item(37187, "托管券", 20),
      Item(63026, "伤符", 20),
      Item(58514, "海洋之心", 20, 5),
      Item(5001, "布衣", 2, 100),
      Item(2005, "无数货物", 51, 0, 1000),
      Item(61811, "套装石", 20),
      Item(11178, "镶嵌刀", 3, 90),
      WithEffect(Item(7003, "淬毒剑", 3), 30, 1),
  };
  v.back().poisonLevel = 5;
  CardItem beast = Item(62011, "圣兽护腕", 5, 100);
  beast.transferClass = 11;
  v.push_back(beast);
  CardItem book = Item(6001, "识字书", 20);
  book.requirementCode = 170, book.requirementValue = 30;
  v.push_back(book);
  CardItem gown = Item(6002, "女装", 2);
  gown.requiredSex = 2;
  v.push_back(gown);
  v.push_back(WithEffect(Item(6003, "月饲料", 20), 8002, 4));
  CardItem odd = Item(6004, "怪书", 20);
  odd.requirementCode = 25, odd.requirementValue = 9;  // unit digit 5
  v.push_back(odd);
  CardItem antidote = Item(6005, "解药", 18);
  antidote.poisonLevel = 2, antidote.antidote = 9;
  v.push_back(antidote);
  return v;
}

class ItemCard : public window_test::CharacterWindowWorld {
 protected:
  ItemCard() {
    character_test::MakeSession();
    std::string file = testkit::ItemFileHeader();
    for (const CardItem& c : TableItems()) file += testkit::CardItemRecord(c);
    dir.Write("Dat\\Item3.dat", file);
    // A suit stone of three levels (kind 3: a percentage) for item 61811.
    std::string stone(kSuitStoneRecordSize, '\0');
    stone[0] = static_cast<char>(61811 & 0xFF), stone[1] = static_cast<char>(61811 >> 8);
    stone[2] = 3, stone[3] = 3, stone[4] = 5, stone[8] = 10, stone[12] = 15;
    dir.Write("Dat\\SuitStone.dat", stone + std::string(kSuitStoneRecordSize, '\0'));
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  }

  L& Card() { return *ItemInfoForm; }
  void Show(uint16_t item, uint16_t value = 0, uint8_t condition = 0, int32_t price = -1, int32_t x = 400,
            int32_t y = 300) {
    Card().ShowItemInfo(item, value, price, y, x, condition);
  }
  std::string Text(L::TLine line) { return Card().Line(line)->Caption; }
  uint16_t Colour(L::TLine line) { return Card().Line(line)->TextColor; }
  // Every caption of the card, for "no line left" checks.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (size_t i = 0; i < L::kLineCount; ++i)
      if (!Card().Labels[i]->Caption.empty()) out.push_back(Card().Labels[i]->Caption);
    return out;
  }
};

TEST_F(ItemCard, PlacementStaysOnTheScreenAndTheHeightIs288) {
  struct Case {
    int32_t x, y, left, top;
  } cases[] = {
      {0, 0, 20, 20},          {800, 600, 464, 292},        {400, 300, 242, 156},
      {INT32_MIN, INT32_MAX, 20, 292}, {INT32_MAX, INT32_MIN, 464, 20},
  };
  for (const Case& c : cases) {
    Show(3002, 0, 0, -1, c.x, c.y);
    MenuHandler->ProcessDeferred();  // the pop-up opens after the event
    EXPECT_EQ(Card().Left, c.left) << c.x;
    EXPECT_EQ(Card().Top, c.top) << c.y;
    EXPECT_EQ(Card().Height, 288);
    EXPECT_EQ(Card().Width, 316);
    EXPECT_TRUE(Card().Visible);
    EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  }
}

TEST_F(ItemCard, ASecondShowKeepsNoLineOfTheFirst) {
  Show(14901, (3 << 10) + (5 << 2), 10);
  EXPECT_EQ(Text(L::kLine2), "已装填:5发");
  Show(1001);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"砂石", "重量 3"}));
  EXPECT_EQ(Card().Description, "说明");
}

TEST_F(ItemCard, PriceLine) {
  struct Case {
    uint16_t item;
    int32_t price;
    uint8_t condition;
    const char* text;
  } cases[] = {
      {1001, 0, 0, "价格 0 两"},       {2001, -1, 0, "用毒物"},        {2002, -1, 0, "施毒物"},
      {2003, -1, 0, "抹毒物"},         {2004, -1, 0, "价格 1000 两"},  {2004, -1, 50, "卖价 350 两"},
      {2004, -1, 100, "价格 1000 两"}, {2004, -1, 199, "卖价 700 两"}, {1001, -1, 0, ""},
  };
  for (const Case& c : cases) {
    Show(c.item, 0, c.condition, c.price);
    EXPECT_EQ(Text(L::kPrice), c.text) << c.item << " " << c.price << " " << int{c.condition};
  }
}

TEST_F(ItemCard, AttributeLines) {
  struct Case {
    uint16_t item;
    const char* text;
    uint16_t colour;
  } cases[] = {
      {3001, "臂力  -5", 0x07E0}, {3002, "臂力 +5", 0xFFE0}, {3003, "中毒 0", 0xFFE0},
      {3004, "解毒 1", 0xFFE0},   {3005, "", 0xFFE0},
  };
  for (const Case& c : cases) {
    Show(c.item);
    EXPECT_EQ(Text(L::kLine1), c.text) << c.item;
    if (*c.text) {
      EXPECT_EQ(Colour(L::kLine1), c.colour) << c.item;
    }
  }
  EXPECT_EQ(L::AttributeName(6216), "赤炼毒 ");
  EXPECT_EQ(L::AttributeName(6205), "");
}

TEST_F(ItemCard, NumberRows) {
  Show(14901, (3 << 10) + (5 << 2), 10);
  EXPECT_EQ(Text(L::kLine2), "已装填:5发");
  EXPECT_EQ(Text(L::kLine3), "还能发射22次");

  Show(23045, 0, 200);
  EXPECT_EQ(Text(L::kLine2), "尚未指定召唤对象");
  EXPECT_EQ(Colour(L::kLine2), 0xF800);
  Show(23045, 0, 2);
  EXPECT_EQ(Text(L::kLine2), "召唤:");
  EXPECT_EQ(Text(L::kLine3), "被召唤人不在线上");
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(65536)), "云中鹤");
  Show(23045, 0, 2);
  EXPECT_EQ(Text(L::kLine3), "  云中鹤");
  EXPECT_EQ(Text(L::kState), "状况：极佳");

  const uint16_t ticket = (10 << 11) | (3 << 8) | (1 << 3);
  Show(38001, ticket);
  EXPECT_EQ(Text(L::kLine1), "起站： 京 城 站");
  EXPECT_EQ(Text(L::kLine2), "讫站： 京 城 站");
  EXPECT_EQ(Text(L::kLine3), "搭乘人数： 3");
  Show(38004, (1 << 11) | (12 << 3));
  EXPECT_EQ(Text(L::kLine1), "起站： 西夏站");
  EXPECT_EQ(Text(L::kLine2), "讫站： 西夏站");
  Show(38004, (2 << 11) | (11 << 3));
  EXPECT_EQ(Text(L::kLine1), "起站： 高昌迷宫站");
  EXPECT_EQ(Text(L::kLine2), "讫站： 雁门马洞站");

  Role->LotteryDrawNumber = 42;
  Show(40322, (5 << 10) + (7 << 5) + 9);
  EXPECT_EQ(Card().Description, "第42戳说明       号码:5 7 9");
  Show(40916, 1203);
  EXPECT_EQ(Card().Description, "说明          场次：12日 寅时");
  Show(40840, 23015, 3);
  EXPECT_EQ(Text(L::kLine2), "百花村8号");
  EXPECT_EQ(Text(L::kLine3), "村庄大房子");
}

TEST_F(ItemCard, HouseAddresses) {
  EXPECT_EQ(item_card::HouseAddressCount(), 384);
  EXPECT_EQ(L::HouseAddressText(23015), "百花村8号");
  EXPECT_EQ(L::HouseAddressText(24101), "京城小镇1号");
  EXPECT_EQ(L::HouseAddressText(23945), "青郎村23号");
  EXPECT_EQ(L::HouseAddressText(24645), "");  // town house 23
  EXPECT_EQ(L::HouseAddressText(23999), "");  // plot 21009, house 50
  EXPECT_EQ(L::HouseAddressText(22000), "");
  EXPECT_EQ(L::UnpackLotteryNumbers((63 << 10) + (31 << 5) + 31), (std::array<int32_t, 3>{63, 31, 31}));
}

TEST_F(ItemCard, Classes) {
  CreateGlobalWindow(Fal_store, "Fal_store", true);
  Show(11186, 300, 50);
  EXPECT_EQ(Text(L::kState), "1000/1000");
  EXPECT_EQ(Colour(L::kState), 0x07FF);
  EXPECT_EQ(Text(L::kPractice), "自修熟练度 +12%");
  Fal_store->SetVisible(false);
  Show(11186, 300, 50);
  EXPECT_EQ(Text(L::kState), "300/1000");
  EXPECT_EQ(Colour(L::kState), 0xFFE0);

  Show(62011, 18396);
  EXPECT_EQ(Text(L::kTier1), "人: 日加15");
  EXPECT_EQ(Text(L::kTier2), "地: 麻痹减50%");
  EXPECT_EQ(Text(L::kTier3), "天: 防加200");

  Role->GmFlag = 1;
  Show(20029, 21005, 0);
  const std::string title = Text(L::kTitle);
  EXPECT_EQ(title.substr(title.size() - std::string("(20029-21005-0)").size()), "(20029-21005-0)");
  EXPECT_EQ(Text(L::kStatBonus), "悟性 +10");
  EXPECT_EQ(Colour(L::kStatBonus), 0xFD55);
  Show(5001, 0, 80);
  EXPECT_EQ(Text(L::kState), "状况：佳(80/200)");
}

TEST_F(ItemCard, ConditionLines) {
  struct Case {
    uint8_t condition;
    const char* text;
  } cases[] = {{100, "状况：极佳"}, {80, "状况：佳"},     {79, "状况：良好"},    {40, "状况：普通"},
               {20, "状况：不佳"},  {19, "状况：快坏了"}, {0, ""}};
  for (const Case& c : cases) {
    Show(5001, 0, c.condition);
    EXPECT_EQ(Text(L::kState), c.text) << int{c.condition};
  }
  Show(58514, 0, 3);
  EXPECT_EQ(Text(L::kState), "可使用次数 3");
  Show(58514, 0, 3, 20);
  EXPECT_EQ(Text(L::kState), "可使用次数 5") << "a shop shows the whole";
}

TEST_F(ItemCard, UsageConditions) {
  Role->LiteracyLevel = 29;
  Show(6001);
  EXPECT_EQ(Text(L::kCondition2), "使用条件 读书识字 30 级");
  EXPECT_EQ(Text(L::kWarning1), "无法使用此道具");
  Role->LiteracyLevel = 30;
  Show(6001);
  EXPECT_EQ(Text(L::kWarning1), "");

  Role->Sex = 1;
  Show(6002);
  EXPECT_EQ(Text(L::kWarning1), "无法使用此道具");
  Role->Sex = 2;
  Show(6002);
  EXPECT_EQ(Text(L::kWarning1), "");

  Show(6003);
  EXPECT_EQ(Text(L::kWarning1), "『月系』圣兽专用");
  EXPECT_EQ(Text(L::kLine1), "喂养单位值:  +4");

  Show(6004);  // a unit digit other than 1 and 2: no line, met
  EXPECT_EQ(Text(L::kCondition2), "");
  EXPECT_EQ(Text(L::kWarning1), "");

  Show(37187);
  EXPECT_EQ(Text(L::kWarning1), "");
  Session->BoardingRecords[1] = {2, 46000.5};
  Show(37187);
  EXPECT_EQ(Text(L::kWarning1).rfind("托管结束时间", 0), 0u);
  EXPECT_GT(Text(L::kWarning1).size(), std::string("托管结束时间").size());
}

TEST_F(ItemCard, TimerAndWoundLines) {
  ControlBarState->ItemTimers[0] = {GameClockMs(), 7200, 0};
  ControlBarState->ItemTimers[1] = {GameClockMs(), 60, 1};
  Advance(3'600'000);
  Show(37148);
  EXPECT_EQ(Text(L::kLine1), "剩余时间:");
  EXPECT_EQ(Text(L::kLine2), SecondsToDayHourMinute(3600));
  MenuHandler->MouseX = 600;
  MenuHandler->MouseY = 200;
  Show(37148);
  EXPECT_EQ(Text(L::kLine1), "剩余时间:(冻结)");
  EXPECT_EQ(Text(L::kLine2), SecondsToDayHourMinute(60));
  MenuHandler->MouseX = 0;
  Advance(7'200'000);
  Show(37148);
  EXPECT_EQ(Text(L::kLine2), SecondsToDayHourMinute(0)) << "a run-out timer shows 0";

  ControlBarState->Wound = {12, 40, 7, 3};
  Show(63026);
  EXPECT_EQ(Text(L::kExtra4), "受创值:    12/40");
  EXPECT_EQ(Text(L::kExtra5), "属性值:    7");
  EXPECT_EQ(Text(L::kExtra6), "附加状态:  内伤");
  ControlBarState->Wound.State = 200;
  Show(63026);
  EXPECT_EQ(Text(L::kExtra6), "附加状态:  ");
}

TEST_F(ItemCard, NamedWeapons) {
  TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[2];
  w.Serial = 77;
  w.NameIndex = 4;
  w.Flags = 2;
  w.Attribute1Kind = 15, w.Attribute1Level = 4;
  w.Attribute2Kind = 9, w.Attribute2Level = 3;
  w.Durability = 1500, w.MaxDurability = 2000;
  w.BaseStrength = 300;
  Show(15904, 77, 0, 100);
  EXPECT_EQ(Text(L::kTitle), "天澄剑");
  EXPECT_EQ(Text(L::kExtra4), "武器强度   +500");
  EXPECT_EQ(Text(L::kExtra6), "");
  EXPECT_EQ(Text(L::kExtra1), "耐久度：    /");
  EXPECT_EQ(Card().Line(L::kExtra1)->Top, 168);
  EXPECT_EQ(Text(L::kExtra2), "1500");
  EXPECT_EQ(Card().Line(L::kExtra2)->Left, 215);
  EXPECT_EQ(Text(L::kExtra3), "2000");
  EXPECT_EQ(Text(L::kExtra5), "重量 3");
  EXPECT_EQ(Card().Line(L::kExtra5)->Top, 149);
  EXPECT_EQ(Text(L::kExtra7), "已使用过还原粉");
  EXPECT_EQ(Text(L::kWarning1), "属性:攻 +4");
  EXPECT_EQ(Text(L::kWarning2), "尚未设定武器属性");

  w.NameIndex = 9;  // outside the name list: the item's own name
  w.Attribute2Kind = 16, w.Attribute2Level = 2;
  Show(15904, 77);
  EXPECT_EQ(Text(L::kTitle), "属性剑");
  EXPECT_EQ(Text(L::kExtra6), "防具强度   +100");
  EXPECT_EQ(Card().Line(L::kExtra1)->Top, 187);

  Show(15904, 78, 0, 100);  // no record
  EXPECT_EQ(Shown(), (std::vector<std::string>{"属性剑", "价格 100 两"}));
  EXPECT_EQ(Card().Description, "说明");
}

TEST_F(ItemCard, AncientWeapons) {
  TGameSession::TAncientWeapon& w = Session->AncientWeapons[30];
  w.ItemId = 18120;
  w.Serial = 9;
  w.Flags = 1;
  w.BaseStrength = 250;
  w.Durability = 80, w.MaxDurability = 100;
  Show(18120, 9);
  EXPECT_EQ(Text(L::kTitle), "上古杖");
  EXPECT_EQ(Text(L::kExtra4), "武器强度   +250");
  EXPECT_EQ(Text(L::kExtra7), "无毁水晶效果存在");
  EXPECT_EQ(Text(L::kWarning1), "尚未设定武器属性");
  CreateGlobalWindow(RD_Online_Laba, "RD_Online_Laba", false);
  Show(18120, 9);
  EXPECT_EQ(Text(L::kExtra4), "武器强度   +610");
  EXPECT_EQ(Text(L::kExtra2), "1000");
  EXPECT_EQ(Text(L::kExtra3), "1000");
  Show(18120, 10);  // no record
  EXPECT_EQ(Text(L::kExtra4), "武器强度   +610");
  EXPECT_EQ(Text(L::kExtra2), "1000");
}

TEST_F(ItemCard, AnItemNumberMissingFromTheTableReadsTheEmptyRecord) {
  Show(50000, 7, 0);
  EXPECT_EQ(Text(L::kTitle), "");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"重量 0"}));
  Show(14905, (2 << 10) + (1 << 2));  // a number row on the empty record
  EXPECT_EQ(Text(L::kLine2), "已装填:1发");
  EXPECT_EQ(Text(L::kLine3), "还能发射-1次");
}

TEST_F(ItemCard, ValuesOutsideTheirListsGiveEmptyTexts) {
  Show(38001, (0 << 11) | (11 << 3));
  EXPECT_EQ(Text(L::kLine1), "起站： ");
  EXPECT_EQ(Text(L::kLine2), "讫站： ");
  Show(38050, 0xFFFF);  // another kind-28 number: no line
  EXPECT_EQ(Text(L::kLine1), "");
  Show(40916, 1213);
  EXPECT_EQ(Card().Description, "说明          场次：12日 时");
  Show(40916, 1200);
  EXPECT_EQ(Card().Description, "说明          场次：12日 时");
  Show(6005);
  EXPECT_EQ(Text(L::kLine2), "解药等级：2");
  EXPECT_EQ(Text(L::kLine3), "解毒：");
  EXPECT_EQ(item_card::PoisonName(0), std::string());
  EXPECT_EQ(item_card::PoisonName(9), std::string());
  EXPECT_EQ(item_card::InlayBonusName(8), std::string());
  EXPECT_EQ(item_card::TicketStation(38004, 12), std::string("西夏站"));
  EXPECT_EQ(item_card::TicketStation(38004, 13), std::string());
  EXPECT_EQ(item_card::HolyBeastTierText(3, 16), std::string());
  EXPECT_EQ(item_card::WoundStateName(7), std::string());
  EXPECT_EQ(item_card::AntidoteText(0), std::string());
}

TEST_F(ItemCard, InlaysSuitStonesAndPoisonCoats) {
  Show(11178, (3 << 12) | (2 << 9) | (9 << 5) | (1 << 2) | 3, 232);
  EXPECT_EQ(Text(L::kTier1), "悟性:+2");
  EXPECT_EQ(Text(L::kTier2), "+1") << "bonus name 9 is outside the list";
  EXPECT_EQ(Text(L::kTier3), "效果未启用");
  EXPECT_EQ(Text(L::kState), "状况：极佳") << "an inlaid item shows its maximum";

  Show(61811, 2);
  EXPECT_EQ(Text(L::kTier1), "等级:」」「");
  EXPECT_EQ(Text(L::kTier2), "效果:闪避加10%");
  Show(61811, 5);
  EXPECT_EQ(Text(L::kTier1), "等级:」」」");
  EXPECT_EQ(Text(L::kTier2), "效果:") << "a value above the stone's levels";

  const uint16_t coat = (1 << 12) | (3 << 8) | (9 << 2);
  Show(7003, coat);
  EXPECT_EQ(Text(L::kPoison1), "") << "neither poison nor medicine reaches level 50";
  Role->BasicSkills[9].Level = 50;
  Show(7003, coat);
  EXPECT_EQ(Text(L::kPoison1), "抹了物品毒");
  EXPECT_EQ(Text(L::kPoison2), "剩余毒 3 次");
  EXPECT_EQ(Text(L::kPoison3), "毒等级 9");
  Show(7003, (12 << 12) | (1 << 8));
  EXPECT_EQ(Text(L::kPoison1), "抹了") << "poison name 12 is outside the list";
  EXPECT_EQ(Text(L::kPoison3), "");
}

TEST_F(ItemCard, GoodsWithoutAMaximumKeepTheirPrice) {
  Show(2005, 0, 50);
  EXPECT_EQ(Text(L::kPrice), "价格 1000 两");
  Show(2005, 0, 199);
  EXPECT_EQ(Text(L::kPrice), "卖价 700 两");
}

TEST_F(ItemCard, TheUsesListIsSortedRanges) {
  for (uint16_t item : {28032, 33553, 33557, 48043, 56001, 57966, 57999, 63537})
    EXPECT_TRUE(item_card::IsUsesItem(item)) << item;
  for (uint16_t item : {0, 28031, 33558, 48044, 57967, 58000, 63538, 65535})
    EXPECT_FALSE(item_card::IsUsesItem(item)) << item;
  EXPECT_TRUE(item_card::ShowsConditionOne(56999));
  EXPECT_FALSE(item_card::ShowsConditionOne(57000));
}

}  // namespace
