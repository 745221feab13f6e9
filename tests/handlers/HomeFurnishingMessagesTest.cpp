// The home-furnishing message (opcode 187): the layout (3) into the own
// map's slot with the instalments left, the start of editing (1, byte 1)
// with its stock pairs and holding triples (a bad one drops it), another
// player arranging and the refusal, the layout's result (2), a storage's
// contents (4, the own map only) and a furnishing's permit list (9, shown
// only for kinds 1..24); a cut message changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "handlers/FeatureMessages.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageStorage.h"
#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"
#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/TROV_ListBox6.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"

namespace home_furnishing_messages_test {
namespace {

using Lines = std::vector<std::string>;
constexpr int32_t kHome = 23011, kSlot = 22;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Triple(int a, int b, int c) { return U8(a) + U8(b) + U8(c); }

class HomeFurnishingMessages : public command_test::CommandWorld {
 protected:
  HomeFurnishingMessages() {
    InstallHousingWindowHooks();
    SceneCtrl->MapNumber = kHome;
    Own().SetMapNo(kHome);
    SceneCtrl->SceneMode = kHomeViewMode;
    StageStorage = {};
    TakeRequests();
    TakeNotices();
  }
  ~HomeFurnishingMessages() override { StageStorage = {}; }
  // The loaded item table: these items with their names.
  void NameItems(const std::vector<std::pair<uint16_t, std::string>>& items) {
    std::string file = testkit::ItemFileHeader();
    for (const auto& [id, name] : items) file += testkit::ItemFileRecord(id, name, 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  // A home of the furniture kinds at positions 1, 2, ...
  static void Furnish(const std::vector<int>& kinds) {
    std::string m = U8(3) + U8(1) + U8(0);
    for (size_t i = 0; i < kinds.size(); ++i) m += Triple(kinds[i], 19 + 2 * static_cast<int>(i), 19);
    OnHouseFurniture(m);
  }
  static TROV_KBuildingNPC& S() { return *ROV_KBuildingNPC; }
  static std::vector<int> Kinds(const TROV_KBuildingNPC::TSlot& records) {
    std::vector<int> out;
    for (const TFurnishingRecord& r : records) out.push_back(r.Kind);
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }
};

TEST_F(HomeFurnishingMessages, TheLayoutFillsTheOwnSlotAndKeepsTheInstalments) {
  OnHouseFurniture(U8(3) + U8(1) + U8(7) + Triple(1, 19, 19) + Triple(73, 20, 23) + Triple(26, 22, 20) + U8(5));
  EXPECT_EQ(mek_homeHandle->InstalmentsLeft, 7);
  EXPECT_EQ(S().CurrentSlot, kSlot);
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{1, 73, 26})) << "a trailing part of a triple is not one";
  EXPECT_TRUE(S().Modules[0].Enabled);
  EXPECT_FALSE(S().Modules[1].Enabled);
}

TEST_F(HomeFurnishingMessages, TheStartOfEditingCountsTheStockAndTheFurnitureHoldingItems) {
  OnHouseFurniture(U8(3) + U8(1) + U8(0) + Triple(5, 19, 19));
  OnHouseFurniture(U8(1) + U16(kHome) + U8(1) + U8(1) + U8(2) + U16(4) + Triple(1, 19, 19));
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeEditorMode);
  ASSERT_NE(ROV_HomeWorkForm, nullptr);
  int total = 0;
  for (const TRovCategory& c : ROV_KDraw->Categories) total += c.Stock;
  EXPECT_EQ(ROV_KDraw->Categories[1].Stock, 4) << "the pair's; the stored chest took its own unit back";
  EXPECT_EQ(total, 4);
  EXPECT_EQ(S().CountListed(), 1);
  ASSERT_EQ(ROV_KDraw->Work.Holding.size(), 1u);
  EXPECT_EQ(ROV_KDraw->Work.Holding[0].Kind, 5);
  EXPECT_EQ(TakeNotices(), Lines{"警告!重新布置或搬移,家俱授权使用名单需重新设定"});
}

TEST_F(HomeFurnishingMessages, AnotherPlayerArrangingAndTheRefusal) {
  AddMan(9001, 100, 100, "Lee");
  SceneCtrl->SceneMode = kHomeEditorMode;
  OnHouseFurniture(U8(1) + U16(kHome) + U8(2) + I32(9001));
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
  OnHouseFurniture(U8(1) + U16(kHome) + U8(3));
  const Lines notices = TakeNotices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_NE(notices[0].find("正在布置家"), std::string::npos);
  EXPECT_EQ(notices[1], "您并非屋主及租主,无权布置");
  // Another map's answer is passed over.
  OnHouseFurniture(U8(1) + U16(kHome + 1) + U8(3));
  EXPECT_EQ(TakeNotices(), Lines{});
}

TEST_F(HomeFurnishingMessages, TheResultAcceptsTheEditedList) {
  OnHouseFurniture(U8(3) + U8(1) + U8(0) + Triple(1, 19, 19));
  S().List[0] = {};
  S().List[2] = {26, 22, 20, 1, 0, 2, 2};
  OnHouseFurniture(U8(2) + U8(2));
  EXPECT_EQ(TakeNotices(), Lines{"布置玩家的家失败"});
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{1}));
  OnHouseFurniture(U8(2) + U8(1));
  EXPECT_EQ(TakeNotices(), Lines{"布置玩家的家成功"});
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{0, 0, 26}));
  EXPECT_EQ(S().SlotCounts[kSlot], 1);
}

TEST_F(HomeFurnishingMessages, AStorageOfTheOwnMapIsListed) {
  OnHouseFurniture(U8(4) + U16(kHome + 1) + U8(5) + U16(3));
  EXPECT_EQ(ROV_HomeStoreForm, nullptr);
  OnHouseFurniture(U8(4) + U16(kHome) + U8(5) + U16(3) + U8(6) + U16(2));
  ASSERT_NE(ROV_HomeStoreForm, nullptr);
  EXPECT_EQ(ROV_HomeStoreForm->List->Lines.size(), 1u) << "kind 6 is no category's first kind";
}

TEST_F(HomeFurnishingMessages, AFurnishingPermitListIsShownOnlyForKindsUpTo24) {
  OnHouseFurniture(U8(3) + U8(1) + U8(0) + Triple(30, 20, 20) + Triple(5, 22, 22));
  OnHouseFurniture(U8(9) + U8(1) + U8(0) + U8(3) + "Lee");
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  EXPECT_EQ(mek_PermitFriListForm->Names, Lines{"Lee"});
  EXPECT_FALSE(mek_PermitFriListForm->Visible);
  OnHouseFurniture(U8(9) + U8(2) + U8(1) + U8(3) + "Ann");
  EXPECT_TRUE(mek_PermitFriListForm->Visible);
  EXPECT_EQ(mek_PermitFriListForm->Names, Lines{"Ann"});
}

TEST_F(HomeFurnishingMessages, CutMessagesChangeNothing) {
  OnHouseFurniture(U8(3) + U8(1) + U8(0) + Triple(1, 19, 19));
  const Lines cut = {U8(1) + U8(1), U8(1) + U16(kHome) + U8(1), U8(1) + U16(kHome) + U8(1) + U8(2) + U8(1),
                     U8(1) + U16(kHome) + U8(2) + U8(1), U8(2), U8(3) + U8(1), U8(4) + U8(1),
                     U8(9) + U8(1) + U8(0) + U8(5) + "ab"};
  for (const std::string& m : cut) EXPECT_ANY_THROW(OnHouseFurniture(m)) << m.size();
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{1}));
  EXPECT_EQ(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(mek_PermitFriListForm, nullptr);
  OnHouseFurniture("");
  OnHouseFurniture(U8(21) + "xyz");
}

TEST_F(HomeFurnishingMessages, TheLayoutChoosesTheBaseMapByTheSizeKindAndTheFloor) {
  struct Case {
    int map, sizeKind, style, baseMap;
  } const cases[] = {
      {23005, 9, 4, 23006}, {23006, 9, 4, 23038}, {23005, 1, 1, 23001}, {23004, 3, 4, 23002},
      {23011, 7, 1, 23037}, {24007, 12, 5, 24001}, {24007, 14, 7, 24003}, {24008, 16, 7, 24002},
      {24009, 17, 5, 24025}, {24009, 20, 7, 24007}, {24010, 19, 7, 24026},
  };
  for (const Case& c : cases) {
    SceneCtrl->MapNumber = c.map;
    OnHouseFurniture(U8(3) + U8(c.sizeKind) + U8(0));
    EXPECT_EQ(StageStorage.HomeBaseMap, c.baseMap) << c.map << " kind " << c.sizeKind;
    EXPECT_EQ(ROV_KDraw->SizeClass, c.style) << c.map << " kind " << c.sizeKind;
    if (Zil_objArray) EXPECT_EQ(Zil_objArray->LoadedMap, c.baseMap);
  }
  // No rule for size kind 0: the base map stays, the style is 0.
  OnHouseFurniture(U8(3) + U8(0) + U8(0));
  EXPECT_EQ(StageStorage.HomeBaseMap, 24026);
  EXPECT_EQ(ROV_KDraw->SizeClass, 0);
  SceneCtrl->MapNumber = 24007;
  OnHouseFurniture(U8(3) + U8(1) + U8(0));
  EXPECT_EQ(S().CurrentSlot, 15);
  SceneCtrl->MapNumber = 23007;
  OnHouseFurniture(U8(3) + U8(1) + U8(0));
  EXPECT_EQ(S().CurrentSlot, 14);
}

TEST_F(HomeFurnishingMessages, TheDecorationModeOfAnotherMapChangesNothing) {
  Furnish({1});
  OnHouseFurniture(U8(1) + U16(kHome + 2) + U8(1) + U8(1) + U8(1) + U16(4) + Triple(1, 19, 19));
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
  EXPECT_EQ(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(TakeNotices(), Lines{});
}

TEST_F(HomeFurnishingMessages, BadPositionsCategoriesAndKindsDropTheMessage) {
  Furnish({1, 9});
  const Lines bad = {
      U8(1) + U16(kHome) + U8(1) + U8(1) + U8(23) + U16(1),                // category 23
      U8(1) + U16(kHome) + U8(1) + U8(1) + U8(0) + U16(1),                 // category 0
      U8(1) + U16(kHome) + U8(1) + U8(0) + Triple(121, 1, 1),              // position 121
      U8(1) + U16(kHome) + U8(1) + U8(0) + Triple(0, 1, 1),                // position 0
      U8(5) + U8(0) + U8(1), U8(5) + U8(121) + U8(1), U8(6) + U8(0), U8(7) + U8(121),
      U8(8) + U8(0) + U16(1) + U16(1) + U8(1), U8(9) + U8(121) + U8(0), U8(10) + U8(0) + U8(0),
  };
  for (const std::string& m : bad) EXPECT_ANY_THROW(OnHouseFurniture(m)) << static_cast<int>(m[0]);
  EXPECT_EQ(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
  EXPECT_EQ(PlayerBoxHandle, nullptr);
  EXPECT_EQ(TakeNotices(), Lines{});
}

TEST_F(HomeFurnishingMessages, OpeningAFurnitureReplacesOnlyItsOwnHandle) {
  Furnish({1, 9, 30});
  OnHouseFurniture(U8(5) + U8(1) + U8(1));
  ASSERT_NE(PlayerBoxHandle, nullptr);
  EXPECT_EQ(StageStorage.CurrentFurnishing, 1);
  OnHouseFurniture(U8(5) + U8(2) + U8(1));
  ROV_PlayerBoxHandle* const cabinet = PlayerBoxHandle;
  ASSERT_NE(PlayerBookHandle, nullptr);
  PlayerBookHandle->ItemCount = 7;
  OnHouseFurniture(U8(5) + U8(2) + U8(1));
  ASSERT_NE(PlayerBookHandle, nullptr);
  EXPECT_EQ(PlayerBookHandle->ItemCount, 0) << "a fresh bookcase handle";
  EXPECT_EQ(PlayerBoxHandle, cabinet) << "the cabinet handle is untouched";
  EXPECT_EQ(StageStorage.CurrentFurnishing, 2);
  OnHouseFurniture(U8(5) + U8(3) + U8(1));
  EXPECT_EQ(StageStorage.CurrentFurnishing, 3) << "other kinds only keep the position";
  AddMan(9001, 100, 100, "Lee");
  OnHouseFurniture(U8(5) + U8(1) + U8(2) + I32(9001));
  OnHouseFurniture(U8(5) + U8(1) + U8(2) + I32(9555));
  OnHouseFurniture(U8(5) + U8(1) + U8(3));
  EXPECT_EQ(TakeNotices(), (Lines{"Lee正在使用此家俱", "正在使用此家俱", "您无权使用此柜"}));
}

TEST_F(HomeFurnishingMessages, ContentsSizeTheStorageAndFillItsPlacesInOrder) {
  Furnish({6, 2, 13});
  OnHouseFurniture(U8(5) + U8(1) + U8(1));
  ASSERT_NE(PlayerBoxHandle, nullptr);
  std::string seven;
  for (int i = 1; i <= 7; ++i) seven += U16(12000 + i) + U16(i) + U8(50 + i);
  OnHouseFurniture(U8(6) + U8(1) + seven);
  EXPECT_EQ(PlayerBoxItemForm->CabinetMaxRow, 0) << "a small cabinet: size 1";
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 7);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(PlayerBoxHandle->Places[k][0].ItemId, 12001 + k) << k;
  EXPECT_EQ(PlayerBoxHandle->Places[0][1].ItemId, 12006);
  EXPECT_EQ(PlayerBoxHandle->Places[1][1].Extra, 7);
  EXPECT_EQ(PlayerBoxHandle->Places[1][1].Key, 57);
  EXPECT_EQ(PlayerBoxHandle->Places[1][1].Fourth, 0);
  // A large cabinet: size 2; beyond 40 records nothing is written.
  OnHouseFurniture(U8(5) + U8(2) + U8(1));
  std::string many;
  for (int i = 1; i <= 41; ++i) many += U16(i) + U16(0) + U8(0);
  OnHouseFurniture(U8(6) + U8(2) + many);
  EXPECT_EQ(PlayerBoxItemForm->CabinetMaxRow, 4);
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 40);
  EXPECT_EQ(PlayerBoxHandle->Places[4][7].ItemId, 40);
  // A small bookcase.
  OnHouseFurniture(U8(5) + U8(3) + U8(1));
  ASSERT_NE(PlayerBookHandle, nullptr);
  OnHouseFurniture(U8(6) + U8(3) + U16(57001) + U16(2) + U8(3));
  EXPECT_EQ(PlayerBookItemForm->MaxRow, 0);
  EXPECT_EQ(PlayerBookHandle->Places[0][0].ItemId, 57001);
  EXPECT_EQ(PlayerBookHandle->ItemCount, 1);
}

TEST_F(HomeFurnishingMessages, StoredAndTakenItemsCountAndNameTheItem) {
  Furnish({1, 9});
  NameItems({{12001, "布衣"}});
  OnHouseFurniture(U8(5) + U8(1) + U8(1));
  OnHouseFurniture(U8(5) + U8(2) + U8(1));
  PlayerBoxHandle->ItemCount = 1;
  PlayerBookHandle->ItemCount = 1;
  PlayerBookHandle->SecondCount = 3;
  OnHouseFurniture(U8(7) + U8(1));
  EXPECT_EQ(TakeNotices(), Lines{}) << "only the position came";
  OnHouseFurniture(U8(7) + U8(1) + U16(12001) + U16(0));
  EXPECT_EQ(PlayerBookHandle->SecondCount, 2);
  OnHouseFurniture(U8(8) + U8(1) + U16(12001) + U16(0) + U8(9));
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 0);
  OnHouseFurniture(U8(8) + U8(1) + U16(12001) + U16(0) + U8(9));
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 0) << "never below 0";
  OnHouseFurniture(U8(8) + U8(2) + U16(57001) + U16(4) + U8(9));
  EXPECT_EQ(PlayerBookHandle->ItemCount, 0);
  bool recorded = false;
  for (const auto& column : PlayerBookHandle->Manuals)
    for (const TManualPlace& m : column) recorded |= m.ItemId == 57001 && m.Extra == 4 && m.Key == 9 && m.State == 0;
  EXPECT_TRUE(recorded) << "the taken manual is listed";
  const Lines notices = TakeNotices();
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(notices[0], "您已经成功存入布衣");
  EXPECT_EQ(notices[1], "您已经成功提出布衣");
  // A long name is cut on a whole character within 78 bytes.
  std::string longName;
  while (longName.size() < 63) longName += "a";
  longName += "布";  // a double-byte character over the 78th byte
  NameItems({{12001, "布衣"}, {12002, longName}});
  OnHouseFurniture(U8(7) + U8(1) + U16(12002) + U16(0));
  const Lines cut = TakeNotices();
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].size(), 77u) << "the character over the 78th byte is left out whole";
  EXPECT_EQ(cut[0].back(), 'a');
}

TEST_F(HomeFurnishingMessages, PermissionResultsNameThePlayersOrTheOrganisation) {
  Furnish({1});
  OnHouseFurniture(U8(10) + U8(1) + U8(0));
  OnHouseFurniture(U8(10) + U8(1) + U8(0) + U8(3) + "Ann" + U8(3) + "Bob");
  OnHouseFurniture(U8(11) + U8(1) + U8(0));
  OnHouseFurniture(U8(11) + U8(1) + U8(0) + U8(3) + "Ann");
  OnHouseFurniture(U8(12) + U8(0) + U8(1));
  OnHouseFurniture(U8(12) + U8(0) + U8(2));
  OnHouseFurniture(U8(12) + U8(0) + U8(3));
  OnHouseFurniture(U8(13) + U8(0));
  EXPECT_EQ(TakeNotices(), (Lines{"授权给成功", "授权给AnnBob成功", "取消授权给成功", "取消授权给Ann成功",
                                  "授权给组织使用此家俱成功", "授权给组织使用此家俱失败",
                                  "取消授权给组织使用此家俱成功"}));
  EXPECT_ANY_THROW(OnHouseFurniture(U8(10) + U8(1) + U8(0) + U8(4) + "Ann"));
}

TEST_F(HomeFurnishingMessages, TaxNoticesNameThePlaceAndPlot) {
  OnHouseFurniture(U8(14) + U16(21002) + U8(7) + U8(3));
  OnHouseFurniture(U8(15) + U16(22004) + U8(2) + U8(10));
  OnHouseFurniture(U8(16) + U16(22006) + U8(12) + U8(0));
  OnHouseFurniture(U8(17) + U16(21009) + U8(1));
  OnHouseFurniture(U8(18) + U16(21000) + U8(5));
  OnHouseFurniture(U8(19) + U16(23001) + U8(5));
  EXPECT_EQ(TakeNotices(), (Lines{"绿柳村7 号  此地请赶快缴交地税, 还剩3 天到期",
                                  "艋□小镇2 号  此屋请赶快缴交房税, 还剩10 天到期",
                                  "莞香镇12 号  此屋请赶快缴交房贷, 还剩0 天到期",
                                  "青郎村1 号  因为地税没缴,地被没收", "百花村5  因为房税没缴,地和房子被没收",
                                  "5  因为房贷没缴,地和房子被没收"}));
  EXPECT_ANY_THROW(OnHouseFurniture(U8(14) + U16(21002) + U8(7)));
}

TEST_F(HomeFurnishingMessages, TheCheckIsAnsweredAtOnce) {
  OnHouseFurniture(U8(20));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[1C 01 01] + uint32 1179144017")});
  OnHouseFurniture(U8(21));
  OnHouseFurniture(U8(0));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
}

TEST_F(HomeFurnishingMessages, TheStoreWindowIsFilledOnceAndThenOnlyRefreshed) {
  OnHouseFurniture(U8(4) + U16(kHome) + U8(1) + U16(3));
  ASSERT_NE(ROV_HomeStoreForm, nullptr);
  const size_t lines = ROV_HomeStoreForm->List->Lines.size();
  OnHouseFurniture(U8(4) + U16(kHome) + U8(9) + U16(3) + U8(13) + U16(1));
  EXPECT_EQ(ROV_HomeStoreForm->List->Lines.size(), lines) << "an open store is only refreshed";
}

}  // namespace
}  // namespace home_furnishing_messages_test
