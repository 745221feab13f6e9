// The item-use choices: the profession and tool lists, the feed quantity,
// the guardian deities, the ancient weapon's attributes, the item pick
// list, the restore doll from a shortcut slot, the pending item hint, and
// the inventory cell's reading of its bag slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

class ItemUseChoicesTest : public CommandWorld {
 protected:
  ItemUseChoicesTest() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {40788, 37114, 18120}) file += testkit::ItemFileRecord(id, "item", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    CreateGlobalWindow(ItemForm, "ItemForm", false);
    TakeRequests();
    TakeNotices();
  }
  static std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
  }
};

TEST_F(ItemUseChoicesTest, ProfessionFiveOffersItsOvenWhichDoesNothing) {
  Dru_Form->RememberedSlot = 0;
  ProfessionChoice(5);
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"1.烤炉"});
  EXPECT_EQ(Dru_Form->Title, "工具种类");
  TakeRequests();
  Dru_Form->OnLineClick(1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // Profession 11 has two tools that send their work request.
  Dru_Form->Close();
  ProfessionChoice(11);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"1.锅子", "2.蒸笼"}));
  TakeRequests();
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[5F] + uint16 45004 + uint16 0 + uint8 60")});
  EXPECT_EQ(Role->WorkToolId, 45004);
}

TEST_F(ItemUseChoicesTest, FeedingIsHeldToTheCountInTheBagsAndTo250) {
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(Role->AddItem(40788, 3, 0, 9));
  CommandPanelState->UsedItemNumber = 40788;
  CommandPanelState->UsedItemValue = 3;
  CommandPanelState->UsedItemQuality = 9;
  struct {
    bool ok;
    int32_t number;
    bool sent;
  } const rows[] = {{true, 251, false}, {true, 0, false}, {true, -1, false}, {false, 5, false}, {true, 250, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.number);
    FeedQuantityEntered(row.ok, row.number);
    const std::vector<std::string> requests = TakeRequests();
    const std::vector<std::string> notices = TakeNotices();
    if (row.sent) {
      EXPECT_EQ(requests, std::vector<std::string>{Bytes({0x9B, 0x40, 0x54, 0x9F, 250, 0})});
      EXPECT_TRUE(notices.empty());
    } else {
      EXPECT_TRUE(requests.empty());
      EXPECT_EQ(notices, row.ok ? std::vector<std::string>{"请输入正确数字"} : std::vector<std::string>{});
    }
  }
  // More than the bags hold with that extra value and key.
  CommandPanelState->UsedItemQuality = 8;
  FeedQuantityEntered(true, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数字"});
}

TEST_F(ItemUseChoicesTest, AGuardianAtLevelTenRefusesTheLevelItemAndOneAtNineSendsIt) {
  Session->Guardians[1] = {};
  Session->Guardians[2] = {};
  Session->Guardians[2].Kind = 3;
  Session->Guardians[2].Level = 10;
  GuardianLevelList();
  ASSERT_EQ(Dru_Form->Lines, std::vector<std::string>{"哪  咤    10/10"});
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"守护神等级已达上限"});
  EXPECT_TRUE(TakeRequests().empty());
  Session->Guardians[2].Level = 9;
  GuardianLevelChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xAC, 0xDA, 0x91, 2})});
  // The devotion list names the same deity; a line not listed does nothing.
  Dru_Form->Close();
  Session->Guardians[2].Devotion = 40;
  GuardianDevotionList();
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"哪  咤    40/100"});
  GuardianDevotionChoice(2);
  EXPECT_TRUE(TakeRequests().empty());
  GuardianDevotionChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xAC, 0xA4, 0x91, 2})});
}

TEST_F(ItemUseChoicesTest, TheAncientWeaponAttributes) {
  Role->Equipment[6].ItemId = 18120;
  Role->Equipment[6].Extra = 0x0203;
  const std::string head = Bytes({0x31, 0x72, 0x03, 0x02, 0x41, 0xAC});
  // No record of the worn serial: the request goes without its attribute.
  AncientWeaponAttributeChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{head});
  Session->AncientWeapons[40] = {18120, 0x0203, 5, 10, 0, 0};
  AncientWeaponAttributeChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该属性等级已达上限"});
  AncientWeaponAttributeChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"尚未设定武器属性"});
  EXPECT_TRUE(TakeRequests().empty());
  Session->AncientWeapons[40].Attribute1Level = 9;
  AncientWeaponAttributeChoice(3);
  EXPECT_TRUE(TakeRequests().empty());
  AncientWeaponAttributeChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{head + Bytes({5})});
  // The list shows the record's two attribute lines.
  Session->AncientWeapons[40].Attribute2Kind = 2;
  Session->AncientWeapons[40].Attribute2Level = 3;
  Dru_Form->Close();
  ShowAncientWeaponAttributes();
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"尚未设定武器属性", "属性:隐 +3"}));
  Session->AncientWeapons[40] = {};
}

TEST_F(ItemUseChoicesTest, OnlyLinesOneTo300OfTheItemPickListSend) {
  for (size_t n = 500; n < 800; ++n) Dru_Form->LineItems[n] = {static_cast<uint16_t>(n), 1, 2};
  Dru_Form->LineItems[501].Value = 1000;
  for (int32_t line : {0, 301, -5, 2}) ItemPickChoice(line);
  EXPECT_TRUE(TakeRequests().empty()) << "line 2 is not chosen (1000)";
  ItemPickChoice(300);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9F, '6', 0x1F, 0x03, 1, 0, 2})});
  ItemPickChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9F, '6', 0xF4, 0x01, 1, 0, 2})});
}

TEST_F(ItemUseChoicesTest, MovingBetweenLinesWhileAHintIsPendingKeepsTheFirstLine) {
  Dru_Form->HintSlot = -1;
  Dru_Form->HintPending = false;
  DelayedItemHintHover(-1);
  EXPECT_FALSE(Dru_Form->HintPending);
  DelayedItemHintHover(3);
  EXPECT_TRUE(Dru_Form->HintPending);
  Wait(100);
  DelayedItemHintHover(4);
  EXPECT_EQ(Dru_Form->HintSlot, 3);
  Dru_Form->HintPending = false;
  DelayedItemHintHover(3);
  EXPECT_FALSE(Dru_Form->HintPending) << "the line already hinted";
  DelayedItemHintHover(4);
  EXPECT_EQ(Dru_Form->HintSlot, 4);
}

TEST_F(ItemUseChoicesTest, TheRestoreDollFromAShortcutIsUsedOrItsSlotEmptied) {
  ASSERT_TRUE(Role->AddItem(37114, 0, 0, 200));
  const int32_t bag = Tqo_Role::BagOfItem(37114);
  int32_t slot = -1;
  for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
    if (Role->Bags[bag].Slots[i].ItemId == 37114) slot = i;
  ASSERT_GE(slot, 0);
  Role->PlaceShortcut(2, bag, slot);
  RestoreDollShortcutConfirmed(false, 2);
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 37114);
  RestoreDollShortcutConfirmed(true, 8);
  RestoreDollShortcutConfirmed(true, -1);
  EXPECT_TRUE(TakeRequests().empty());
  RestoreDollShortcutConfirmed(true, 2);
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 0);
  EXPECT_EQ(TakeRequests().size(), 1u) << "the doll is used";
  // Gone from the bags: the slot's record is emptied, nothing is sent.
  Role->ClearBags();
  Role->Shortcuts[3] = {37114, 0, 200, 1, 7, 1, 1};
  RestoreDollShortcutConfirmed(true, 3);
  EXPECT_EQ(Role->Shortcuts[3], (TShortcut{0, 0, 0, 0, 7, 1, 1}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ItemUseChoicesTest, TheInventoryCellReadsItsBagSlotAndNothingBeyondTheBag) {
  Role->Bags[2].Slots[514] = {0x1234, 0x5678, 9, 1, 20, 0};
  Tqo_ItemImage cell;
  EXPECT_EQ(Tqo_ItemImage::ReadSlotItem(cell), (std::array<uint8_t, 6>{})) << "no owner";
  cell.Owner = ItemForm;
  cell.SlotIndex = 4;
  ItemForm->CurrentTab = 2;
  ItemForm->FirstRow[2] = 102;
  EXPECT_EQ(Tqo_ItemImage::ReadSlotItem(cell), (std::array<uint8_t, 6>{0x34, 0x12, 0x78, 0x56, 9, 20}));
  ItemForm->FirstRow[2] = 103;
  EXPECT_EQ(Tqo_ItemImage::ReadSlotItem(cell), (std::array<uint8_t, 6>{}));
  ItemForm->FirstRow[2] = 0;
}

}  // namespace
