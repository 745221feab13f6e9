// The land-and-house family (opcode 188) through its one table: empty rows
// and the check answer, the street view of sub-codes 16 and 34 (cells,
// elements, the door rule), the owned-plot changes of 34 and the dealings'
// results with the money totals they take over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/housing/StreetView.h"
#include "net/RequestChecks.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/WorldTableWriters.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace land_and_house_family_test {
namespace {

using command_test::kOwnId;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }

struct TPlot {
  int32_t owner = 42;
  int plot = 1, style = 0, ground = 1, upper = 1, sign = 0;
  std::string name = "ab";
};
std::string Record(const TPlot& p) {
  std::string e = I32(p.owner) + I32(0) + U8(p.plot) + U8(p.style) + U8(p.ground) + U8(p.upper) + U8(p.sign);
  e += U8(static_cast<int>(p.name.size())) + p.name;
  e.resize(30, '\0');
  return e;
}

class LandAndHouseFamily : public command_test::CommandWorld {
 protected:
  LandAndHouseFamily() {
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    HousingWindowHooks.ShowOffer.Set([this](uint16_t, int32_t, uint8_t, int32_t) { ++offers; });
    HousingWindowHooks.CloseAttributeWindow.Set([this] { ++closed; });
    SceneCtrl->SceneMode = 1;
    StreetViewCells.clear();
    TakeRequests();
    TakeNotices();
  }
  ~LandAndHouseFamily() override {
    HousingWindowHooks.Clear();
    StreetViewCells.clear();
  }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  static TElmHandle& Slot(int i) { return *SceneHandle->Element(3, i); }

  int offers = 0, closed = 0;
};

TEST_F(LandAndHouseFamily, EmptyRowsChangeAndSendNothingAndTheCheckIsAnswered) {
  OnLandAndHouse(U8(16) + U16(21003) + Record({}));
  Role->Money = 77;
  TakeNotices();
  for (int sub : {0, 33, 69, 100, 150, 255}) {
    OnLandAndHouse(U8(sub) + U16(21003) + Record({.owner = 0}) + I32(5));
    EXPECT_TRUE(TakeRequests().empty()) << sub;
    EXPECT_TRUE(TakeNotices().empty()) << sub;
    EXPECT_EQ(H().StreetList.size(), 1u) << sub;
    EXPECT_EQ(Role->Money, 77) << sub;
  }
  // [25] and the four bytes of the value, least significant first.
  static_assert(kLandHouseCheckAnswer == 0x48444C51u);
  for (const std::string& rest : {std::string(), std::string("xyz")}) {
    OnLandAndHouse(U8(97) + rest);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[25] + uint32 1212435537")});
  }
}

TEST_F(LandAndHouseFamily, AnEmptyListResetsEveryCellToItsBase) {
  OnLandAndHouse(U8(16) + U16(21003) + Record({.style = 4}));
  OnLandAndHouse(U8(16) + U16(21003));
  EXPECT_TRUE(H().StreetList.empty());
  ASSERT_EQ(StreetViewCells.size(), 100u);
  EXPECT_EQ(StreetViewCells, StreetBaseCells(1));
  EXPECT_EQ(StreetViewCells[2], 2u);
  EXPECT_EQ(StreetViewCells[0], 5u);
  EXPECT_EQ(Slot(2).State, TElmHandle::kSwitchedOn);
  EXPECT_EQ(Slot(0).State, TElmHandle::kSwitchedOff);
  OnLandAndHouse(U8(16) + U16(22001));
  ASSERT_EQ(StreetViewCells.size(), 87u);
  EXPECT_EQ(StreetViewCells[5], 2u);
  EXPECT_EQ(StreetViewCells[6], 5u);
}

TEST_F(LandAndHouseFamily, StreetCellsOfAPlot) {
  const struct {
    int street;
    TPlot plot;
    std::vector<std::pair<int, uint32_t>> cells;
  } cases[] = {
      {21003, {.plot = 1, .style = 7, .ground = 2, .sign = 3}, {{0, 2100207}, {3, 2100607}, {8, 21033}, {2, 2}, {5, 2}, {9, 2}, {1, 5}}},
      {21003, {.plot = 1, .style = 0, .ground = 2, .sign = 3}, {{0, 5100200}, {3, 5100600}, {8, 21033}}},
      {21000, {.plot = 23, .style = 2, .ground = 1}, {{54, 2100302}, {55, 5}, {52, 5}}},
      {21000, {.plot = 9, .style = 20, .ground = 2, .sign = 6}, {{50, 2100020}, {51, 2100620}, {49, 21036}}},
      {22001, {.plot = 2, .style = 12, .ground = 1}, {{7, 2200001}, {10, 5}, {13, 5}}},
      {22001, {.plot = 15, .style = 12, .ground = 2, .sign = 1}, {{15, 2200701}, {17, 2200601}, {16, 21031}}},
      {22001, {.plot = 13, .style = 3, .ground = 2, .sign = 2}, {{1, 2200806}, {4, 2200606}, {2, 21032}}},
      {22001, {.plot = 13, .style = 0, .ground = 1}, {{1, 5200806}, {4, 5200606}, {2, 5}}},
      {22001, {.plot = 23, .style = 3, .ground = 2}, {}},  // no plot 23 on a town street
  };
  for (const auto& c : cases) {
    OnLandAndHouse(U8(16) + U16(c.street) + Record(c.plot));
    std::vector<uint32_t> expected = StreetBaseCells(StreetKindOf(c.street));
    for (const auto& [cell, value] : c.cells) {
      ASSERT_LT(static_cast<size_t>(cell), StreetViewCells.size());
      EXPECT_EQ(StreetViewCells[static_cast<size_t>(cell)], value) << c.street << " plot " << c.plot.plot << " cell " << cell;
      expected[static_cast<size_t>(cell)] = value;
    }
    if (c.plot.style != 0 || c.plot.plot > 22) EXPECT_EQ(StreetViewCells, expected) << "nothing else changes";
  }
  // A picture value shows its slot with that picture's name.
  OnLandAndHouse(U8(16) + U16(21003) + Record({.plot = 1, .style = 7, .ground = 2, .sign = 3}));
  EXPECT_EQ(Slot(0).State, TElmHandle::kSwitchedOn);
  EXPECT_EQ(Slot(0).PicName, "2100207");
  EXPECT_EQ(Slot(8).PicName, "21033");
}

TEST_F(LandAndHouseFamily, NoStreetAndOtherModesChangeNoElement) {
  Slot(0).State = TElmHandle::kSwitchedOn;
  Slot(0).PicName = "keep";
  StreetViewCells = StreetBaseCells(1);
  for (int street : {21010, 100, 20999, 22007}) {
    OnLandAndHouse(U8(16) + U16(street) + Record({.style = 3}));
    EXPECT_EQ(Slot(0).State, TElmHandle::kSwitchedOn) << street;
    EXPECT_EQ(Slot(0).PicName, "keep") << street;
    EXPECT_EQ(H().StreetList.size(), 1u) << "the list still changes";
  }
  EXPECT_EQ(StreetViewCells, StreetBaseCells(1));
  SceneCtrl->SceneMode = 8;
  OnLandAndHouse(U8(16) + U16(21003) + Record({.style = 3}));
  OnLandAndHouse(U8(34) + U16(21003) + Record({.style = 3}));
  EXPECT_EQ(Slot(0).PicName, "keep");
}

TEST_F(LandAndHouseFamily, OnePlotChangesTheStreet) {
  OnLandAndHouse(U8(16) + U16(21003) + Record({.owner = 1, .plot = 1, .style = 7}) + Record({.owner = 2, .plot = 2}) +
                 Record({.owner = 3, .plot = 3}));
  // Owner 0 for plot 2: its entry goes and plot 3 moves down.
  OnLandAndHouse(U8(34) + U16(21003) + Record({.owner = 0, .plot = 2}));
  ASSERT_EQ(H().StreetList.size(), 2u);
  EXPECT_EQ(H().StreetList[1].plotNumber, 3);
  // Owner 0 for a plot without an entry changes nothing.
  OnLandAndHouse(U8(34) + U16(21003) + Record({.owner = 0, .plot = 9}));
  EXPECT_EQ(H().StreetList.size(), 2u);
  // An update keeps the name whole, a new entry loses its first byte.
  OnLandAndHouse(U8(34) + U16(21003) + Record({.owner = 3, .plot = 3, .style = 5, .name = "xyz"}));
  EXPECT_EQ(H().StreetList[1].ownerName, "xyz");
  EXPECT_EQ(H().StreetList[1].houseStyle, 5);
  OnLandAndHouse(U8(34) + U16(21003) + Record({.owner = 4, .plot = 4, .name = "xyz"}));
  ASSERT_EQ(H().StreetList.size(), 3u);
  EXPECT_EQ(H().StreetList[2].ownerName, "yz");
  // The cells follow: plot 4 (cells 13, 14, 19) shows the empty plot, and
  // the slot of a hidden cell is switched off.
  EXPECT_EQ(StreetViewCells[13], 3000000u + 2100000u);
  EXPECT_EQ(Slot(13).State, TElmHandle::kSwitchedOff);
  EXPECT_EQ(Slot(0).PicName, "2100207");
  // An empty list takes the record whatever its owner.
  OnLandAndHouse(U8(16) + U16(21003));
  OnLandAndHouse(U8(34) + U16(21003) + Record({.owner = 0, .plot = 6, .name = "xyz"}));
  ASSERT_EQ(H().StreetList.size(), 1u);
  EXPECT_EQ(H().StreetList[0].ownerId, 0);
  EXPECT_EQ(H().StreetList[0].ownerName, "yz");
}

TEST_F(LandAndHouseFamily, TheDoorRuleOfTheOwnMap) {
  CreateGlobal(StageLifetime(), ROV_KDraw, "ROV_KDraw");
  SceneCtrl->SceneMode = 8;
  const struct {
    uint16_t map;
    int plot;
    uint8_t expected;
  } cases[] = {
      {23005, 3, 2},  // (05 + 1) div 2 = 3
      {23005, 2, 9},  // another plot
      {23012, 6, 2},  // (12 + 1) div 2 = 6
      {2300, 1, 9},   // fewer than five digits: no door
      {100, 1, 9},
  };
  for (const auto& c : cases) {
    ROV_KDraw->DoorState = 9;
    Own().SetMapNo(c.map);
    OnLandAndHouse(U8(34) + U16(21000) + Record({.plot = c.plot, .upper = 2}));
    EXPECT_EQ(ROV_KDraw->DoorState, c.expected) << c.map << " plot " << c.plot;
  }
  EXPECT_EQ(DoorNumberOfMap(23005), 3);
  EXPECT_EQ(DoorNumberOfMap(9999), 0);
}

TEST_F(LandAndHouseFamily, DealingsResultsAndMoney) {
  Role->Money = 1000;
  const struct {
    std::string message;
    std::string notice;
    int32_t money;
  } cases[] = {
      {U8(1) + U16(21000) + U8(3) + U8(1) + I32(400), "此空地已经被你买起来了", 400},
      {U8(1) + U16(21000) + U8(3) + U8(0) + I32(300), "买地失败", 400},
      {U8(2) + U16(0) + U8(0) + U8(0) + U8(0) + I32(350), "此空地已经被你建造房屋了", 350},
      {U8(2) + U16(0) + U8(0) + U8(0) + U8(3) + I32(1), "你的金钱不足, 购买失败", 350},
      {U8(2) + U16(0) + U8(0) + U8(0) + U8(5) + I32(1), "", 350},
      {U8(3) + U16(0) + U8(1), "你不是屋主 交易失败", 350},
      {U8(3) + U16(0) + U8(2), "此屋出租中...... 交易失败", 350},
      {U8(3) + U16(0) + U8(0) + I32(500) + I32(1500) + I32(9000),
       "你的房屋已成功卖给系统  500两加到你身上1500两加到钱庄", 9000},
      {U8(32) + U16(0) + U8(0) + U8(1) + I32(8000) + I32(20) + I32(30), "你的空地已成功卖给系统  20两加到你身上30两加到钱庄",
       8000},
      {U8(32) + U16(0) + U8(0) + U8(2), "你的空地卖给系统失败", 8000},
      {U8(4) + U16(0) + U8(1) + "li", "授权给li成功", 8000},
      {U8(4) + U16(0) + U8(2) + "li", "授权给li失败(满额)", 8000},
      {U8(5) + U16(0) + U8(2) + "li", "取消授权给li失败(此人未被授权)", 8000},
      {U8(5) + U16(0) + U8(3), "查无此人或此人不在线上", 8000},
      {U8(6) + U16(0), "你已经取消授权给所有人", 8000},
      {U8(8) + U16(0) + U8(2), "取消授权给组织成功", 8000},
      {U8(9) + U16(0) + U8(0), "你的家目前没有放置招牌", 8000},
      {U8(9) + U16(0) + U8(5) + "zz", "招牌放置成功, 目前的招牌是木工所招牌", 8000},
      {U8(9) + U16(0) + U8(7), "", 8000},
      {U8(12) + I32(0) + I32(2000) + U8(1), "租贷人已同意 此房屋已租贷成功", 10000},
      {U8(12) + I32(0) + I32(2000) + U8(0), "租贷人已拒绝 此房屋已租贷失败", 10000},
      {U8(13) + U16(0) + U8(3), "屋主尚未清空家俱 无法出租此屋", 10000},
      {U8(15) + U16(0) + U8(4), "房贷尚未缴完前 不用缴税", 10000},
      {U8(15) + U16(0) + U8(2), "你的金钱不足, 缴贷失败", 10000},
      {U8(36) + I32(777) + I32(12000) + U8(1), "已同意 此空地已成功卖出", 12000},
      {U8(36) + I32(777) + I32(1) + U8(0), "对方已拒绝 此空地卖出失败", 12000},
      {U8(37) + U16(0) + U8(0) + U8(2), "你的金钱不足 缴纳地税失败", 12000},
      {U8(37) + U16(0) + U8(0) + U8(3), "无法提前预缴", 12000},
  };
  for (const auto& c : cases) {
    OnLandAndHouse(c.message);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << +static_cast<uint8_t>(c.message[0]);
    EXPECT_EQ(Role->Money, c.money) << +static_cast<uint8_t>(c.message[0]);
  }
  EXPECT_EQ(closed, 1) << "only the house sale closes the attribute window";
}

TEST_F(LandAndHouseFamily, TheLoanDateAndTheGuards) {
  SceneCtrl->Year = 0;
  SceneCtrl->Month = 2;
  SceneCtrl->Day = 9;
  SceneCtrl->Shichen = 11;
  SceneCtrl->Ke = 3;
  OnLandAndHouse(U8(15) + U16(0) + U8(3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"今天日期: 1年3月10日12时4刻 无法提前付款 交易失败"});

  Role->Money = 2147483000;
  const std::string guarded[] = {
      U8(12) + I32(-1) + I32(5) + U8(1),        // a negative field
      U8(12) + I32(0) + I32(-5) + U8(1),        // a negative rent
      U8(12) + I32(0) + I32(1000) + U8(1),      // past 32 bits
      U8(3) + U16(0) + U8(0) + I32(1) + I32(2),  // a sale without its money
      U8(32) + U16(0) + U8(0) + U8(1) + I32(1),  // a land sale without its amounts
  };
  for (const std::string& m : guarded) {
    EXPECT_THROW(OnLandAndHouse(m), TProtocolError);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(Role->Money, 2147483000);
  }
  EXPECT_EQ(closed, 0);
}

TEST_F(LandAndHouseFamily, OffersAndThePermitList) {
  OnLandAndHouse(U8(11) + U16(23511) + I32(10002) + I32(500));
  EXPECT_EQ(offers, 1);
  OnLandAndHouse(U8(7) + U16(0) + U8(0) + U8(2) + "li");
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  ASSERT_TRUE(mek_PermitFriListForm->Visible);
  OnLandAndHouse(U8(7) + U16(0) + U8(1) + U8(3) + "wen" + U8(1) + "z");
  EXPECT_EQ(mek_PermitFriListForm->Names, (std::vector<std::string>{"li", "wen", "z"})) << "both lists appended";
  EXPECT_EQ(mek_PermitFriListForm->OrganizationAuthorized, 1);
}

TEST_F(LandAndHouseFamily, StallNoticesAndMoney) {
  data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(101, "木剑") +
                                    testkit::ItemFileRecord(102, "布衣"));
  LoadItemTable(0);
  BuildItemIdIndex();
  PlayerManager->AddPlayer(10002);
  SetPlayerName(*PlayerManager->PlayerOfId(10002), "Lin");
  Role->Money = 10;
  OnLandAndHouse(U8(22) + U8(3));
  EXPECT_TRUE(TakeNotices().empty()) << "reason 3 changes nothing";
  EXPECT_EQ(Role->Money, 10);
  const struct {
    std::string message;
    std::string notice;
    int32_t money;
  } cases[] = {
      {U8(20) + I32(10002), "Lin正在使用此摊位, 其他人不能使用", 10},
      {U8(25) + I32(777), "正在使用此摊位, 其他人不能使用", 10},
      {U8(21) + I32(300), "被收购成功 收购总额已付款给你", 300},
      {U8(22) + U8(1), "你的物品数量不足 交易失败", 300},
      {U8(22) + U8(2), "主人身上物品超过负重 交易失败", 300},
      {U8(23) + I32(10002) + U16(101) + U16(4) + I32(80), "你要收购数量4金额80两的木剑已成功向Lin收购", 300},
      {U8(30) + I32(10002) + I32(900) + U16(101) + U16(1) + U8(0) + U16(102) + U16(1) + U8(0),
       "Lin已成功向你买入木剑 布衣 ", 900},
  };
  for (const auto& c : cases) {
    OnLandAndHouse(c.message);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << +static_cast<uint8_t>(c.message[0]);
    EXPECT_EQ(Role->Money, c.money);
  }
  std::string thirteen = U8(30) + I32(10002) + I32(5);
  for (int i = 0; i < 13; ++i) thirteen += U16(101) + U16(1) + U8(0);
  EXPECT_THROW(OnLandAndHouse(thirteen), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Money, 900);
}

}  // namespace
}  // namespace land_and_house_family_test
