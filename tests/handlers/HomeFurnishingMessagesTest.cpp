// The home-furnishing message (opcode 187): the layout (3) into the own
// map's slot with the instalments left, the start of editing (1, byte 1)
// with its stock pairs and holding triples (bad ones skipped), another
// player arranging and the refusal, the layout's result (2), a storage's
// contents (4, the own map only) and a furnishing's permit list (9, shown
// only for kinds 1..24); a cut message changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "handlers/FeatureMessages.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/TROV_ListBox6.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/Tmek_homeHandle.h"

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
    TakeRequests();
    TakeNotices();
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

TEST_F(HomeFurnishingMessages, TheStartOfEditingSkipsBadPairsAndHoldingNumbers) {
  OnHouseFurniture(U8(3) + U8(1) + U8(0) + Triple(5, 19, 19));
  OnHouseFurniture(U8(1) + U16(kHome) + U8(1) + U8(3) + U8(0) + U16(9) + U8(23) + U16(9) + U8(2) + U16(4) +
                   Triple(0, 1, 1) + Triple(121, 1, 1) + Triple(1, 19, 19));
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
  OnHouseFurniture(U8(7) + "xyz");
}

}  // namespace
}  // namespace home_furnishing_messages_test
