// The house services of the land-and-house family: the fee questions and
// their answers, the owner's price results, the overnight rest with its
// waiting cursor, the game board paid for, and the porter's deliveries
// placed onto the shortcut slots (PlaceItemOnShortcuts).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_service_messages_test {
namespace {

using Lines = std::vector<std::string>;
constexpr uint16_t kPorterGoods = 28007, kTool = 45010, kOther = 12345;
constexpr uint8_t kSundryKind = 20;  // bag 3

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Land(int sub, const std::string& fields) { return U8(sub) + fields; }

class HouseServiceMessages : public command_test::CommandWorld {
 protected:
  HouseServiceMessages() {
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kPorterGoods, "铁锤", kSundryKind) +
                                       testkit::ItemFileRecord(kTool, "斧头", kSundryKind) +
                                       testkit::ItemFileRecord(kOther, "杂物", kSundryKind));
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->Money = 500;
    Resting = RestRecovering = 0;
    TakeRequests();
    TakeNotices();
  }
  ~HouseServiceMessages() override { Resting = RestRecovering = 0; }
  static int32_t OnShortcuts(uint16_t id) {
    int32_t n = 0;
    for (const TShortcut& s : Role->Shortcuts) n += s.ItemId == id ? 1 : 0;
    return n;
  }
  static int32_t PlacedSlots(uint16_t id) {
    int32_t n = 0;
    const Tqo_Role::TBag& b = Role->Bags[3];
    for (int32_t i = 0; i < b.Length; ++i)
      n += b.Slots[static_cast<size_t>(i)].ItemId == id && b.Slots[static_cast<size_t>(i)].State == Tqo_Role::kOnShortcut;
    return n;
  }
};

TEST_F(HouseServiceMessages, TheFeeQuestionsSendTheirAcceptanceOnOKOnly) {
  OnLandAndHouse(Land(38, I32(0)));
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "小游戏,需要要花银两 0 两是否要使用？");
  EXPECT_EQ(OKCancelForm->IntTag, 0);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 24]")});
  OnLandAndHouse(Land(39, I32(300)));
  EXPECT_EQ(OKCancelForm->Prompt, "休息要花银两 300 两是否要休息？");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 23]")});
  OnLandAndHouse(Land(39, I32(300)));
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
}

TEST_F(HouseServiceMessages, PriceResultsAndNegativeAmounts) {
  OnLandAndHouse(Land(40, I32(25) + U8(1)));
  OnLandAndHouse(Land(41, I32(70) + U8(1)));
  OnLandAndHouse(Land(40, I32(25) + U8(2)));
  OnLandAndHouse(Land(41, I32(70) + U8(2)));
  OnLandAndHouse(Land(41, I32(70) + U8(3)));
  EXPECT_EQ(TakeNotices(), (Lines{"设定棋盘价格成功 一次25 两", "设定床的价格成功 一次70 两", "设定棋盘价格失败",
                                  "设定床的价格失败", ""}));
  const Lines negative = {Land(38, I32(-1)), Land(39, I32(-5)), Land(40, I32(-1) + U8(1)),
                          Land(41, I32(-1) + U8(1)), Land(42, U8(1) + I32(-1)), Land(43, U8(1) + I32(-1))};
  for (const std::string& m : negative) EXPECT_THROW(OnLandAndHouse(m), TProtocolError) << static_cast<int>(m[0]);
  EXPECT_EQ(TakeNotices(), Lines{});
  EXPECT_EQ(Role->Money, 500u);
  EXPECT_EQ(Resting, 0);
}

TEST_F(HouseServiceMessages, TheRestStartsWithTheWaitingCursorOrFailsForMoney) {
  OnLandAndHouse(Land(42, U8(2) + I32(120)));
  EXPECT_EQ(Role->Money, 120u);
  EXPECT_EQ(TakeNotices(), Lines{"钱不够休息失败"});
  EXPECT_EQ(Resting, 0);
  EXPECT_EQ(RestRecovering, 0);
  EXPECT_EQ(Cursor->Kind, 0) << "the cursor is kept";
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});

  Wait(1234);
  OnLandAndHouse(Land(42, U8(1) + I32(80)));
  EXPECT_EQ(Role->Money, 80u);
  EXPECT_EQ(TakeNotices(), Lines{"过夜休息..."});
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x57\x04", 2));
  EXPECT_EQ(SceneCtrl->RestStartTime, GameClockMs());
  EXPECT_EQ(Resting, 1);
  EXPECT_EQ(RestRecovering, 1);
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(Cursor->ActionMode);
  EXPECT_EQ(MenuHandler->FocusWidget, ControlForm->ChatEditor);

  Resting = RestRecovering = 0;
  OnLandAndHouse(Land(42, U8(3) + I32(10)));
  EXPECT_EQ(Role->Money, 80u) << "another result changes nothing";
  EXPECT_EQ(Resting, 0);
}

TEST_F(HouseServiceMessages, TheGameBoardOpensOncePaid) {
  OnLandAndHouse(Land(43, U8(2) + I32(40)));
  EXPECT_EQ(Role->Money, 40u);
  EXPECT_EQ(TakeNotices(), Lines{"钱不够,不能使用"});
  EXPECT_EQ(Game_BoardForm, nullptr);
  OnLandAndHouse(Land(43, U8(1) + I32(30)));
  ASSERT_NE(Game_BoardForm, nullptr);
  EXPECT_TRUE(Game_BoardForm->Visible);
  EXPECT_EQ(mek_homeHandle->GameBoardInUse, 1);
  EXPECT_EQ(Role->Money, 30u);
  Tmek_Game_BoardForm* const board = Game_BoardForm;
  OnLandAndHouse(Land(43, U8(1) + I32(30)));
  EXPECT_EQ(Game_BoardForm, board) << "an existing board is shown again";
  OnLandAndHouse(Land(44, ""));
  EXPECT_EQ(mek_HighLevelSkill->HasStrongBox, 1);
}

TEST_F(HouseServiceMessages, ThePorterDeliversByItem) {
  OnLandAndHouse(Land(45, U16(kTool)));
  EXPECT_EQ(Role->SlotCountOfItem(kTool), 3);
  OnLandAndHouse(Land(45, U16(kOther)));
  EXPECT_EQ(Role->SlotCountOfItem(kOther), 0);
  EXPECT_EQ(TakeNotices(), (Lines{"脚夫帮你送来3个斧头", "脚夫帮你送来0个杂物"}));
  EXPECT_EQ(OnShortcuts(kTool), 0) << "only the porter's goods go onto the shortcuts";
}

TEST_F(HouseServiceMessages, ThePorterGoodsGoOntoTheShortcutsAndThePageStays) {
  GameSet->ShortcutPage = 3;
  Tqo_Role::ReloadShortcutPage();
  OnLandAndHouse(Land(45, U16(kPorterGoods)));
  EXPECT_EQ(TakeNotices(), Lines{"脚夫帮你送来5个铁锤"});
  EXPECT_EQ(Role->SlotCountOfItem(kPorterGoods), 5);
  EXPECT_EQ(PlacedSlots(kPorterGoods), 5);
  EXPECT_EQ(OnShortcuts(kPorterGoods), PlacedSlots(kPorterGoods));
  EXPECT_EQ(GameSet->ShortcutPage, 3) << "the page shown before";
}

TEST_F(HouseServiceMessages, PlacingTakesTheFirstUnplacedSlotsUpToN) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Role->AddItem(kOther, static_cast<int16_t>(i + 1), Tqo_Role::kNormal, 1));
  const Tqo_Role::TBag& b = Role->Bags[3];
  Role->PlaceItemOnShortcuts(kOther, 2);
  EXPECT_EQ(b.Slots[0].State, Tqo_Role::kOnShortcut);
  EXPECT_EQ(b.Slots[1].State, Tqo_Role::kOnShortcut);
  EXPECT_EQ(b.Slots[2].State, Tqo_Role::kNormal);
  EXPECT_EQ(OnShortcuts(kOther), 2);
  // Nothing held: no slot changes, the page is saved and loaded again.
  GameSet->ShortcutPage = 2;
  const std::array<TShortcut, Tqo_Role::kShortcuts> before = Role->Shortcuts;
  Role->PlaceItemOnShortcuts(kTool, 5);
  EXPECT_EQ(Role->Shortcuts, before);
  EXPECT_EQ(GameSet->ShortcutPage, 2);
  Role->PlaceItemOnShortcuts(kOther, 0);
  EXPECT_EQ(b.Slots[2].State, Tqo_Role::kNormal) << "n below 1 places nothing";
}

}  // namespace
}  // namespace house_service_messages_test
