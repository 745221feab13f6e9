// The boxes, keys, reward dialogs and token items used from a bag: the keys
// ask to open their box only while the box is carried, the token items
// send their one-line request and leave the bags only when it was queued,
// the reward and treasure dialogs open once, and the packs of use kind 1
// value 4 list their components to choose one from.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/events/TDru_Treasure.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace bag_box_rows_test {

using bag_use_test::BagUseWorld;

// A category of bag 3 without a rule of its own.
constexpr uint8_t kPlain = 26;
constexpr uint16_t kUltimateBox = 37197, kClassicBox = 37156, kMartialArtsBox = 37255, kDoll = 40270;
// A pack of use kind 1 and use value 4 that no table names.
constexpr uint16_t kPack = 29990;
constexpr uint16_t kPackParts[] = {28165, 28201};

std::string Bytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

struct TToken {
  uint16_t Item;
  uint8_t Kind;
};
constexpr TToken kTokens[] = {
    {58011, 0x01}, {48019, 0x08}, {58425, 0x09}, {31161, 0x0A}, {63018, 0x0C},
    {63020, 0x0D}, {63022, 0x0E}, {63021, 0x0F}, {63019, 0x10}, {37268, 0x11},
};

class BagBoxRowsTest : public BagUseWorld {
 protected:
  BagBoxRowsTest() {
    std::vector<bag_use_test::TItemSpec> items = {
        {kUltimateBox, kPlain, 0, 0, 0, "究极宝盒"},
        {kClassicBox, kPlain, 0, 0, 0, "经典秘宝"},
        {kMartialArtsBox, kPlain},
        {kDoll, kPlain, 0, 0, 0, "替身娃娃"},
        {kPack, kPlain, 1, 4, 0, "礼包"},
        {kPackParts[0], kPlain, 0, 0, 0, "金疮药"},
        {kPackParts[1], kPlain, 0, 0, 0, "大还丹"},
    };
    for (uint16_t key : {37158, 37257, 37198, 37199, 37333, 37254, 37509, 37122, 37123, 37124, 58006, 58116, 58136,
                         58100, 58526, 48013, 48014, 58449, 37309, 37310, 37311, 37312, 37313})
      items.push_back({key, kPlain});
    for (const TToken& t : kTokens) items.push_back({t.Item, kPlain});
    LoadItems(items);
    // The pack's components: item words at 472, counts at 502.
    const uint16_t at = ItemIndexOf(kPack);
    uint8_t* record = ItemTable[at].Bytes;
    for (size_t i = 0; i < 2; ++i) {
      record[472 + 2 * i] = static_cast<uint8_t>(kPackParts[i] & 0xFF);
      record[472 + 2 * i + 1] = static_cast<uint8_t>(kPackParts[i] >> 8);
      record[502 + i] = static_cast<uint8_t>(3 + i);
    }
  }

  void Reset() {
    EndBattle();
    Role->ClearBags();
    Role->ChestKeyItem = 0;
    Own().GroupId = 0;
    Own().GroupLeader = 0;
    Commute->WcgMode = 0;
    ItemForm->ExtraBagFlag = 0;
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    TakeRequests();
    TakeNotices();
  }

  // Whether the inventory is to hide; the hide is dropped.
  bool TakeHide() {
    const bool hides = HideQueued();
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    return hides;
  }

  // The item pressed in bag-3 slot 0, the box (when any) carried in slot 5.
  std::vector<std::string> UseWith(uint16_t item, uint16_t carried = 0) {
    Reset();
    if (carried) Put(carried, 5);
    return Use(item, 7, 100);
  }

  const TBagSlot& Slot(int32_t slot) const { return Role->Bags[3].Slots[static_cast<size_t>(slot)]; }
};

TEST_F(BagBoxRowsTest, EveryNumberOfTheTableFindsItsRowAtItsStage) {
  ASSERT_TRUE(BagRowTablesSound());
  const std::span<const TBagRow> rows = BoxBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    ASSERT_LE(row.First, row.Last);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
      for (uint8_t stage = 4; stage <= 7; ++stage)
        if (stage != row.Stage) {
          EXPECT_EQ(FindBagRow(stage, static_cast<uint16_t>(item)), nullptr) << item;
        }
    }
  }
  for (uint16_t item : {37158, 37257, 37198, 37199, 37333, 37254, 37509}) EXPECT_NE(FindBagRow(4, item), nullptr) << item;
  for (uint16_t item : {37122, 37123, 37124, 58006, 58116, 58136, 58100, 58526, 48013, 48014, 58449, 37309, 37313})
    EXPECT_NE(FindBagRow(7, item), nullptr) << item;
  for (const TToken& t : kTokens) EXPECT_NE(FindBagRow(7, t.Item), nullptr) << t.Item;
  // The exchange list is stage 9's: the pack has no row.
  for (uint8_t stage = 4; stage <= 7; ++stage) EXPECT_EQ(FindBagRow(stage, kPack), nullptr);
}

// --- Keys --------------------------------------------------------------------------------------

TEST_F(BagBoxRowsTest, KeysWithoutTheirBoxTellWhatIsMissingAndHide) {
  const std::pair<uint16_t, const char*> cases[] = {
      {37199, "需有「究极宝盒」才能开启"}, {37198, "需有「究极宝盒」才能开启"}, {37333, "需有「究极宝盒」才能开启"},
      {37158, "需有「经典秘宝」才能开启"}, {37257, "需有「经典秘宝」才能开启"}, {37254, "需有「武学宝盒」才能开启"},
  };
  for (const auto& [key, notice] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(UseWith(key), std::vector<std::string>{notice});
    EXPECT_TRUE(TakeHide());
    EXPECT_FALSE(OKCancelForm->Visible);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Slot(0).ItemId, key) << "the key stays";
  }
  // The classic box does not open the ultimate keys, nor the other way round.
  EXPECT_EQ(UseWith(37199, kClassicBox), std::vector<std::string>{"需有「究极宝盒」才能开启"});
  EXPECT_EQ(UseWith(37158, kUltimateBox), std::vector<std::string>{"需有「经典秘宝」才能开启"});
}

TEST_F(BagBoxRowsTest, KeysWithTheirBoxAskToOpenIt) {
  struct TCase {
    uint16_t Key, Box;
    int32_t Tag;
    const char* Question;
  };
  const TCase cases[] = {
      {37199, kUltimateBox, 0, "确定使用「究极银钥」开启宝箱吗？"},
      {37198, kUltimateBox, 0, "确定使用「究极金钥」开启宝箱吗？"},
      {37333, kUltimateBox, 0, "确定使用「黄金钥匙」开启宝箱吗？"},
      {37158, kClassicBox, 0, "确定使用「经典秘钥」开启宝箱吗？"},
      {37257, kClassicBox, 1, "确定使用「经典金钥」开启宝箱吗？"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    EXPECT_TRUE(UseWith(c.Key, c.Box).empty());
    EXPECT_TRUE(TakeHide());
    ASSERT_TRUE(OKCancelForm->Visible);
    EXPECT_EQ(OKCancelForm->Prompt, c.Question);
    EXPECT_EQ(OKCancelForm->IntTag, c.Tag);
    OKCancelForm->Cancel();
  }
}

TEST_F(BagBoxRowsTest, TheAnswersOpenTheBoxInTheKeysPictureMode) {
  // The golden classic key (tag 1) shows picture mode 2, the golden key mode 3
  // and keeps its number for the box window.
  EXPECT_TRUE(UseWith(37257, kClassicBox).empty());
  OKCancelForm->Confirm();
  ASSERT_NE(Rov_ShowBmp, nullptr);
  EXPECT_EQ(Rov_ShowBmp->Mode, 2);
  // The picture closes itself after its time; then the next key can be used.
  const auto closeShownPicture = [this] {
    Wait(TRov_ShowBmp::kOpenMs + 100);
    Frame();
    Frame();
    ASSERT_EQ(Rov_ShowBmp, nullptr);
  };
  closeShownPicture();
  EXPECT_TRUE(UseWith(37333, kUltimateBox).empty());
  OKCancelForm->Confirm();
  ASSERT_NE(Rov_ShowBmp, nullptr);
  EXPECT_EQ(Rov_ShowBmp->Mode, 3);
  EXPECT_EQ(Role->ChestKeyItem, 37333);
  closeShownPicture();
  // A declined question opens nothing.
  EXPECT_TRUE(UseWith(37158, kClassicBox).empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Cancel();
  EXPECT_EQ(Rov_ShowBmp, nullptr);
}

TEST_F(BagBoxRowsTest, TheUltimateGoldenKeyOpensTheUltimateBox) {
  EXPECT_TRUE(UseWith(37198, kUltimateBox).empty());
  EXPECT_TRUE(TakeHide());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定使用「究极金钥」开启宝箱吗？");
  OKCancelForm->Confirm();
  ASSERT_NE(Rov_ShowBmp, nullptr);
  EXPECT_TRUE(Rov_ShowBmp->Visible);
  EXPECT_EQ(Rov_ShowBmp->Mode, 1);
}

TEST_F(BagBoxRowsTest, TheMartialArtsKeyIsUsedWhileItsBoxIsCarried) {
  EXPECT_TRUE(UseWith(37254, kMartialArtsBox).empty());
  const std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind(ItemBytes(37254), 0), 0u) << "the use request of the key's slot";
  EXPECT_TRUE(TakeHide());
}

TEST_F(BagBoxRowsTest, TheKeyBoxItemSetsTheBoxWordAndListsItsKeyBox) {
  EXPECT_TRUE(UseWith(37509).empty());
  EXPECT_EQ(Role->ChestKeyItem, 37509);
  // The lucky draw: the key box's cells handed to the activity message.
  const auto drawn = [] {
    uint8_t opcode = 0;
    std::string cells;
    const bool taken = Commute->TakeReceived(opcode, cells);
    return taken && opcode == 50 && cells.size() == 73 && cells[0] == 's' && !Commute->TakeReceived(opcode, cells);
  };
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(TakeHide());
  // With the key box open it keeps the item's slot.
  Reset();
  CreateGlobalWindow(ZUB_Laba, "ZUB_Laba", false);
  Put(37509, 12);
  Press(3, 12);
  EXPECT_EQ(ZUB_Laba->PendingSlot, 12);
  EXPECT_TRUE(drawn());
}

// --- Tokens ------------------------------------------------------------------------------------

TEST_F(BagBoxRowsTest, TokensSendTheirKindAndLeaveTheBagsAtOnce) {
  for (const TToken& t : kTokens) {
    SCOPED_TRACE(t.Item);
    Reset();
    Put(t.Item, 3, 9, 42);
    Press(3, 3);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x98, 0x96, t.Kind, 0x00, 42})});
    EXPECT_EQ(Slot(3).ItemId, 0) << "the slot is emptied at once";
    EXPECT_TRUE(TakeHide());
  }
}

TEST_F(BagBoxRowsTest, TheFirstTokenSendsItsThirdByte) {
  EXPECT_TRUE(UseWith(58011).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x98, 0x96, 0x01, 0x00, 100})});
  EXPECT_EQ(Slot(0).ItemId, 0);
  EXPECT_EQ(Role->Bags[3].ItemCount, 0);
}

TEST_F(BagBoxRowsTest, ARefusedTokenRequestKeepsTheToken) {
  Reset();
  Put(58011, 0, 7, 100);
  Tqo_Commute* connection = Commute;
  Commute = nullptr;  // the request cannot be queued
  Press(3, 0);
  Commute = connection;
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Slot(0).ItemId, 58011) << "nothing was sent, so nothing is taken";
  EXPECT_EQ(Slot(0).State, 0);
  // Without the message sender neither.
  Reset();
  Put(63020, 0, 7, 5);
  Tqo_MsgSender* sender = MsgSender;
  MsgSender = nullptr;
  Press(3, 0);
  MsgSender = sender;
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Slot(0).ItemId, 63020);
}

TEST_F(BagBoxRowsTest, ATokenLeavesOnlyItsOwnInstance) {
  Reset();
  Put(63020, 0, 7, 5);
  Put(63020, 1, 7, 6);
  Press(3, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x98, 0x96, 0x0D, 0x00, 6})});
  EXPECT_EQ(Slot(0).ItemId, 63020) << "the other key byte stays";
  EXPECT_EQ(Slot(1).ItemId, 0);
}

// --- Lists, dialogs and requests ---------------------------------------------------------------

TEST_F(BagBoxRowsTest, TheListItemsNameThemselvesOutsideABattle) {
  EXPECT_TRUE(UseWith(37123).empty());
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "大型置物箱");
  EXPECT_EQ(Dru_Form->UserValue1, 1);
  EXPECT_TRUE(TakeHide());
  Dru_Form->Close();
  Reset();
  StartBattle();
  EXPECT_EQ(Use(37122), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_FALSE(TakeHide());
}

TEST_F(BagBoxRowsTest, RewardItemsOpenTheRewardDialogOnce) {
  ASSERT_EQ(Dru_Bonus, nullptr);
  EXPECT_TRUE(UseWith(58006).empty());
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_EQ(Dru_Bonus->Mode, 5);
  EXPECT_TRUE(TakeHide());
  // While the dialog is open it takes every press: another reward item is not used.
  EXPECT_TRUE(UseWith(58116).empty());
  EXPECT_EQ(Dru_Bonus->Mode, 5);
  EXPECT_FALSE(TakeHide());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBoxRowsTest, EachRewardItemHasItsMode) {
  const std::pair<uint16_t, uint8_t> cases[] = {{58116, 6}, {58136, 7}};
  for (const auto& [item, mode] : cases) {
    FreeGlobal(&Dru_Bonus);
    EXPECT_TRUE(UseWith(item).empty());
    ASSERT_NE(Dru_Bonus, nullptr);
    EXPECT_EQ(Dru_Bonus->Mode, mode);
  }
}

TEST_F(BagBoxRowsTest, TheTreasureMapOpensItsDialogAtTheFixedPlaceOnce) {
  Reset();
  Put(58100, 8);
  Press(3, 8);
  ASSERT_NE(Dru_Treasure, nullptr);
  EXPECT_EQ(Dru_Treasure->Mode, 1);
  EXPECT_EQ(Dru_Treasure->Area, 6);
  EXPECT_EQ(Dru_Treasure->X, 8736);
  EXPECT_EQ(Dru_Treasure->Y, 2304);
  EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 8);
  EXPECT_TRUE(TakeHide());
  // While the dialog is open it takes every press: the next map is not used
  // and the slot stays.
  TDru_Treasure* const first = Dru_Treasure;
  Put(58100, 9);
  Press(3, 9);
  EXPECT_EQ(Dru_Treasure, first);
  EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 8);
  EXPECT_FALSE(TakeHide());
}

TEST_F(BagBoxRowsTest, TheDollCartNeedsTwentyDolls) {
  Reset();
  for (int32_t slot = 1; slot <= 19; ++slot) Put(kDoll, slot);
  EXPECT_EQ(Use(58526), std::vector<std::string>{"身上需有20只替身娃娃"});
  EXPECT_TRUE(TakeHide());
  EXPECT_FALSE(OKCancelForm->Visible);
  // The twentieth doll: the question, whose yes joins the dolls with the
  // item remembered in the panel.
  Put(kDoll, 20);
  Put(58526, 0, 0x1234, 9);
  Press(3, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeHide());
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 58526);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要将替身娃娃集合为娃娃车吗?");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes({0x9E, 0x52}) + Int16ToBytes(58526) + Int16ToBytes(0x1234) + Bytes({9})});
}

TEST_F(BagBoxRowsTest, PartyItemsAreForTheLeaderOutsideABattle) {
  // A member who is not the leader is refused at the gate.
  Reset();
  Own().GroupId = command_test::kOwnId + 1;
  EXPECT_EQ(Use(48013), std::vector<std::string>{"队员无法使用此物品"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(TakeHide());
  // The leader sends the item's request.
  Reset();
  Own().GroupId = command_test::kOwnId;
  Own().GroupLeader = 1;
  EXPECT_TRUE(Use(48013).empty());
  std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind(Bytes({0x57, 0x05}), 0), 0u);
  EXPECT_TRUE(TakeHide());
  // Without a team 48014 sends its own.
  Reset();
  EXPECT_TRUE(Use(48014).empty());
  requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind(Bytes({0x57, 0x06}), 0), 0u);
  // In a battle nothing happens.
  Reset();
  StartBattle();
  TakeRequests();
  EXPECT_TRUE(Use(48013).empty());
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(TakeHide());
}

TEST_F(BagBoxRowsTest, Item58449SendsItsRequest) {
  EXPECT_TRUE(UseWith(58449).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x40})});
  EXPECT_TRUE(TakeHide());
}

TEST_F(BagBoxRowsTest, TheFiveElementCoresOpenTheirWindowByTheExtraBag) {
  EXPECT_TRUE(UseWith(37311).empty());
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, 3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xAF, 0x02})});
  EXPECT_TRUE(TakeHide());
  // With the extra bag a new window of kind 4 replaces the closed one.
  ClickOn(*Fal_NormalForm->CloseBox);
  Reset();
  ItemForm->ExtraBagFlag = 1;
  EXPECT_TRUE(Use(37309).empty());
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, 4);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xAF, 0x02})});
  // Not on the cross server.
  TFal_NormalForm::CloseInstance();
  Reset();
  Commute->WcgMode = 1;
  EXPECT_TRUE(Use(37313).empty());
  EXPECT_EQ(Fal_NormalForm, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(TakeHide());
}

// --- The exchange list -------------------------------------------------------------------------

TEST_F(BagBoxRowsTest, APackOfUseValueFourListsItsPartsToChooseFrom) {
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_TRUE(UseWith(kPack).empty());
  TDru_Form& d = *Dru_Form;
  EXPECT_TRUE(d.Shown);
  EXPECT_EQ(d.Mode, 2);
  EXPECT_EQ(d.BackPicture, "lote02");
  EXPECT_EQ(d.Left, 250);
  EXPECT_EQ(d.Top, 80);
  EXPECT_EQ(d.Width, 263);
  EXPECT_EQ(d.Height, 312);
  EXPECT_EQ(d.Title, "请选择兑换物品");
  EXPECT_EQ(d.LineColor, 2113);
  EXPECT_EQ(d.LineHeight, 21);
  EXPECT_EQ(d.Lines, (std::vector<std::string>{"金疮药x3", "大还丹x4"}));
  EXPECT_TRUE(TakeRequests().empty());
  // The second line is chosen.
  ASSERT_TRUE(d.OnLineClick);
  d.OnLineClick(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA2, 0x33}) + Int16ToBytes(kPack) + Bytes({2})});
  // A line the list does not hold sends nothing.
  d.OnLineClick(3);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBoxRowsTest, TheExchangeListReplacesTheEarlierLines) {
  ASSERT_NE(Dru_Form, nullptr);
  TDru_Form& d = *Dru_Form;
  d.SetBounds(10, 10, 100, 100);
  d.AddLine("old");
  d.ShowList(2);
  ASSERT_TRUE(d.Shown);
  // The list is modal: the player closes it before pressing the pack.
  ClickOn(*d.CloseBox);
  ASSERT_FALSE(d.Shown);
  EXPECT_TRUE(UseWith(kPack).empty());
  EXPECT_EQ(d.Lines.size(), 2u) << "the earlier lines are gone";
  EXPECT_EQ(d.Left, 250);
}

}  // namespace bag_box_rows_test
