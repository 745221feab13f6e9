// The equipment upgrade and weapon rows of the bag press: the socket-level
// list by the level field of each item, the ancient and attribute weapons'
// items, the raised-weapon item, the ancient weapon's attribute list, the
// jades, the timed request across the game clock's wrap, the family
// request, the repair boxes, the doubling and pick lists, the feature
// lists and the row table itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/lifeskills/Trov_RepairBox.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace bag_equipment_work_rows_test {

using bag_use_test::BagUseWorld;
using bag_use_test::TItemSpec;

constexpr uint8_t kPlain = 26;     // bag 3, nothing at the category stage
constexpr uint8_t kMaterial = 34;  // bag 4
constexpr uint8_t kArmour = 5;     // bag 1
constexpr uint8_t kWeapon = 12;    // bag 2
constexpr uint16_t kSocketable = 11001, kNotSocketable = 11002;
constexpr uint16_t kFirstMaterial = 46000;
constexpr int32_t kMaterials = 210;

std::string Instance(uint16_t item, uint16_t second, uint8_t third) {
  return Int16ToBytes(item) + Int16ToBytes(second) + std::string(1, static_cast<char>(third));
}

class BagEquipmentWorkRows : public BagUseWorld {
 protected:
  BagEquipmentWorkRows() {
    std::vector<TItemSpec> items = {
        {37159, kPlain}, {37160, kPlain}, {37161, kPlain}, {37111, kPlain}, {37114, kPlain}, {37116, kPlain},
        {37136, kPlain}, {37137, kPlain}, {37180, kPlain}, {37300, kPlain, 0, 0, 0, "挑选之物"},
        {37395, kPlain}, {37402, kPlain}, {37407, kPlain}, {40386, kPlain}, {41014, kPlain},
        {44048, kMaterial}, {44069, kMaterial}, {44087, kMaterial}, {44097, kMaterial},
        {48030, kPlain}, {48034, kPlain}, {48037, kPlain}, {58513, kPlain}, {58535, kPlain},
        {58537, kPlain}, {58636, kPlain}, {63011, kPlain}, {63064, kPlain},
        {34362, kArmour, 0, 0, 0, "甲一"}, {34363, kArmour, 0, 0, 0, "甲二"}, {34364, kArmour, 0, 0, 0, "甲三"},
        {34482, kWeapon, 0, 0, 0, "刃一"}, {34489, kWeapon, 0, 0, 0, "刃二"}, {34888, kWeapon, 0, 0, 0, "刃三"},
        {kSocketable, kArmour, 0, 0, 0, "孔甲"}, {kNotSocketable, kArmour, 0, 0, 0, "实甲"},
        {11186, kArmour, 0, 0, 0, "奇物"}, {11187, kArmour, 0, 0, 0, "凡物"},
    };
    for (int32_t n = 0; n < kMaterials; ++n)
      items.push_back({static_cast<uint16_t>(kFirstMaterial + n), kMaterial, 0, 0, 0, "料"});
    items.push_back({kFirstMaterial + kMaterials, kPlain, 0, 0, 0, "非料"});
    LoadItems(items);
    uint8_t* socketable = ItemTable[ItemIndexOf(kSocketable)].Bytes;
    socketable[TItemRecord::kTransferClass] = 11;
    socketable[TItemRecord::kPoisonGrade] = 3;
    ItemTable[ItemIndexOf(kNotSocketable)].Bytes[TItemRecord::kTransferClass] = 11;
    Reset();
  }
  ~BagEquipmentWorkRows() override { Reset(); }

  void Reset() {
    EndBattle();
    Role->ClearBags();
    Role->Equipment = {};
    Session->AncientWeapons = {};
    Session->RaisedWeapons = {};
    Session->JadeEffect = 0;
    FreeGlobal(&rov_RepairBox);
    if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
    if (OKCancelForm && OKCancelForm->Visible) OKCancelForm->Visible = false;
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    TakeRequests();
    TakeNotices();
  }

  void Wear(uint16_t item, uint16_t serial) { Role->Equipment[6] = {item, serial, 0, 0}; }

  // Uses the item and answers whether the inventory is to hide (dropped).
  bool UseHides(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
    Seen = Use(item, second, third);
    const bool hides = HideQueued();
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    return hides;
  }

  // The notices of the last use.
  std::vector<std::string> Seen;

  // Uses the item and answers the notices it showed.
  std::vector<std::string> Pressed(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
    Seen = Use(item, second, third);
    return Seen;
  }

  // Whether the requests are one, starting with the bytes.
  static bool OneRequestStarting(const std::vector<std::string>& requests, const std::string& start) {
    return requests.size() == 1 && requests[0].rfind(start, 0) == 0;
  }

  std::vector<uint16_t> ListedItems(size_t from = 0) const {
    std::vector<uint16_t> items;
    for (size_t n = 0; n < Dru_Form->Lines.size(); ++n) items.push_back(Dru_Form->LineItems[from + n].Item);
    return items;
  }
};

TEST_F(BagEquipmentWorkRows, TheTableIsSoundAndEveryNumberFindsItsRow) {
  EXPECT_TRUE(BagRowTablesSound());
  const auto rows = EquipmentWorkBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    EXPECT_GE(row.Stage, 4);
    EXPECT_LE(row.Stage, 7);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
    }
  }
  // Every number of the family, at its stage.
  struct TStageRange {
    uint8_t Stage;
    uint16_t First, Last;
  } named[] = {
      {7, 37159, 37161}, {7, 37395, 37402}, {7, 58513, 58513}, {7, 58535, 58535}, {7, 37111, 37112},
      {7, 37114, 37116}, {7, 37407, 37417}, {7, 37419, 37419}, {7, 37512, 37515}, {7, 44048, 44050},
      {7, 44087, 44087}, {5, 44069, 44069}, {7, 44097, 44097}, {5, 37300, 37300}, {4, 37136, 37137},
      {7, 63011, 63011}, {7, 40386, 40386}, {7, 37180, 37180}, {7, 41014, 41014}, {7, 48030, 48032},
      {7, 48041, 48041}, {7, 58536, 58538}, {7, 48034, 48034}, {7, 48037, 48037}, {7, 58636, 58636},
      {7, 63064, 63064},
  };
  for (const TStageRange& r : named)
    for (uint32_t item = r.First; item <= r.Last; ++item)
      EXPECT_NE(FindBagRow(r.Stage, static_cast<uint16_t>(item)), nullptr) << item;
  EXPECT_EQ(FindBagRow(7, 44069), nullptr) << "44069 is a stage-5 row only";
  EXPECT_EQ(FindBagRow(7, 37418), nullptr);
}

TEST_F(BagEquipmentWorkRows, SocketListsTakeTheLevelFieldOfTheirItem) {
  struct TCase {
    const char* Name;
    uint16_t Item;
    std::vector<uint16_t> Listed;
  } cases[] = {
      {"37159 reads bits 4-7", 37159, {34363}},
      {"37160 reads bits 8-11", 37160, {34362, kSocketable, 34482}},
      {"37161 reads bits 12-15", 37161, {34888}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    Put(34362, 0, 0x0100, 1);
    Put(34363, 1, 0x00F0, 2);
    Put(34364, 2, 0x0100, 3);  // not a socket piece: the group has three
    Put(kSocketable, 3, 0x0300, 4);
    Put(kNotSocketable, 4, 0x0300, 5);  // class 11 without a hole limit
    Put(34482, 0, 0x0200, 6);
    Put(34489, 1, 0x0F00, 7);  // beside the group of eight
    Put(34888, 2, 0x3000, 8);
    EXPECT_TRUE(UseHides(c.Item));
    EXPECT_TRUE(Seen.empty());
    EXPECT_TRUE(TakeRequests().empty());
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Mode, 2);
    EXPECT_EQ(Dru_Form->Title, "请选择武器装备");
    EXPECT_EQ(Dru_Form->BackPicture, "child02");
    EXPECT_EQ(Dru_Form->UserValue1, c.Item);
    EXPECT_EQ(ListedItems(), c.Listed);
    if (c.Item == 37160) {
      EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"甲一", "孔甲", "刃一"}));
      EXPECT_EQ(Dru_Form->LineItems[1].Value, 0x0300);
      EXPECT_EQ(Dru_Form->LineItems[1].Flags, 4);
    }
  }
}

TEST_F(BagEquipmentWorkRows, TheTimedRequestIsSpacedFiveSecondsAcrossTheClocksWrap) {
  const std::string request = Request("[8A 0A] + uint16 40386 + uint16 7 + uint8 100");
  EXPECT_TRUE(UseHides(40386));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{request});
  Wait(4999);
  EXPECT_FALSE(UseHides(40386));
  EXPECT_TRUE(TakeRequests().empty()) << "twice within 5 s sends one request";
  Wait(1);
  UseHides(40386);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{request}) << "again after 5 s";

  // Two seconds before the clock's 32-bit wrap, and three seconds later
  // (the clock then reads 1000).
  Wait(static_cast<int64_t>(0x100000000ULL - GameClockMs() - 2000));
  ASSERT_EQ(GameClockMs(), 0xFFFFFFFFu - 1999);
  UseHides(40386);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{request});
  Wait(3000);
  ASSERT_LT(GameClockMs(), 5000u);
  UseHides(40386);
  EXPECT_TRUE(TakeRequests().empty()) << "3 s across the wrap";
  Wait(2000);
  UseHides(40386);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{request}) << "5 s across the wrap";
}

TEST_F(BagEquipmentWorkRows, TheRaisedWeaponItemNeedsARaisedWeapon) {
  EXPECT_FALSE(UseHides(44069));
  EXPECT_EQ(Seen, std::vector<std::string>{"需装备养成武器"});
  EXPECT_TRUE(TakeRequests().empty());
  Wear(11180, 9);
  EXPECT_FALSE(UseHides(44069));
  EXPECT_EQ(Seen, std::vector<std::string>{"需装备养成武器"});
  Wear(15903, 9);
  EXPECT_TRUE(UseHides(44069));
  EXPECT_TRUE(Seen.empty());
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(BagEquipmentWorkRows, AncientAttributesNeedAnAncientWeaponAndFindAnyEntry) {
  Pressed(44097);
  EXPECT_EQ(Seen, std::vector<std::string>{"尚未装备上古武器"});
  EXPECT_FALSE(Dru_Form->Shown);
  Wear(15903, 9);
  Pressed(44097);
  EXPECT_EQ(Seen, std::vector<std::string>{"尚未装备上古武器"});

  // The weapon of entry 25 (another's record): 44097 finds it by its
  // number, 37111 does not.
  Wear(11181, 9);
  Session->AncientWeapons[25] = {.ItemId = 11181, .Serial = 9};
  Pressed(44097);
  EXPECT_TRUE(Seen.empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "上古武器属性");
  EXPECT_EQ(Dru_Form->Mode, 1);
  EXPECT_EQ(Dru_Form->Lines.size(), 2u);
  Dru_Form->Close();
  Pressed(37111);
  EXPECT_EQ(Seen, std::vector<std::string>{"请先装备上古武器"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagEquipmentWorkRows, AncientWeaponItemsNeedTheOwnWornAncientWeapon) {
  Wear(11181, 9);
  Session->AncientWeapons[3] = {.ItemId = 11181, .Serial = 8};
  Pressed(37111);
  EXPECT_EQ(Seen, std::vector<std::string>{"请先装备上古武器"}) << "another serial";
  Session->AncientWeapons[3].Serial = 9;
  Pressed(37111, 5, 6);
  EXPECT_TRUE(Seen.empty());
  EXPECT_TRUE(OneRequestStarting(TakeRequests(), ItemBytes(37111, 5, 6)));

  Pressed(37116);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要遗忘的属性");
  Dru_Form->Close();

  Pressed(37114);
  EXPECT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Visible = false;

  StartBattle();
  EXPECT_TRUE(Pressed(37116).empty()) << "in a battle nothing";
  EXPECT_TRUE(Pressed(37111).empty()) << "in a battle nothing";
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(BagEquipmentWorkRows, AttributeWeaponItemsMatchTheOwnTwoRecords) {
  Wear(15902, 21);
  Session->RaisedWeapons[3].Serial = 21;  // another's record
  Pressed(44048);
  EXPECT_EQ(Seen, std::vector<std::string>{"请先装备属性武器"});
  Session->RaisedWeapons[2].Serial = 21;
  Pressed(44048);
  EXPECT_TRUE(Seen.empty());
  EXPECT_EQ(TakeRequests().size(), 1u);
  StartBattle();
  Pressed(44048);
  EXPECT_TRUE(Seen.empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagEquipmentWorkRows, JadesAreRefusedWhileAJadeWorks) {
  struct TCase {
    uint16_t Item;
    const char* Refusal;
    const char* Notice;
  } cases[] = {
      {48034, "七彩玄玉效用仍在", "使用七彩玄玉"},
      {48037, "七彩玄玉效用仍在", "使用小七彩玄玉"},
      {58636, "七彩玄玉效用仍在", "使用玄玉"},
      {63064, "精致玄玉效用仍在", "使用精致玄玉"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Item);
    Reset();
    Session->JadeEffect = 1;
    EXPECT_FALSE(UseHides(c.Item));
    EXPECT_EQ(Seen, std::vector<std::string>{c.Refusal});
    EXPECT_TRUE(TakeRequests().empty());
    Session->JadeEffect = 0;
    EXPECT_TRUE(UseHides(c.Item));
    EXPECT_EQ(Seen, std::vector<std::string>{c.Notice});
    EXPECT_TRUE(OneRequestStarting(TakeRequests(), ItemBytes(c.Item)));
  }
}

TEST_F(BagEquipmentWorkRows, FamilyRequestSendsTheInstanceAndRemembersIt) {
  for (uint16_t item : {37180, 41014}) {
    EXPECT_TRUE(UseHides(item, 0x1234, 9));
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 08]") + Instance(item, 0x1234, 9)});
    EXPECT_EQ(CommandPanelState->UsedItemNumber, item);
    EXPECT_EQ(CommandPanelState->UsedItemValue, 0x1234);
    EXPECT_EQ(CommandPanelState->UsedItemQuality, 9);
  }
}

TEST_F(BagEquipmentWorkRows, RepairBoxesOpenOutsideABattleOnly) {
  StartBattle();
  EXPECT_TRUE(UseHides(48030, 7, 4));
  EXPECT_EQ(rov_RepairBox, nullptr);
  EndBattle();
  EXPECT_TRUE(UseHides(58537, 7, 9));
  ASSERT_NE(rov_RepairBox, nullptr);
  EXPECT_EQ(rov_RepairBox->Box, 58537);
  EXPECT_EQ(rov_RepairBox->Uses, 1) << "whatever the third byte";
  EXPECT_TRUE(rov_RepairBox->Visible);
  // An open box takes every press: the next box is not used.
  EXPECT_FALSE(UseHides(48030, 7, 4));
  EXPECT_EQ(rov_RepairBox->Box, 58537);
  ClickOn(*rov_RepairBox->CloseBox);
  ASSERT_EQ(rov_RepairBox, nullptr);
  UseHides(48030, 7, 4);
  ASSERT_NE(rov_RepairBox, nullptr);
  EXPECT_EQ(rov_RepairBox->Uses, 4);
}

TEST_F(BagEquipmentWorkRows, ARepairBoxIsSetAndListsWhatItRepairs) {
  // 34362 is a sun item of bag 1 (class code 2101), 34482 one of bag 2
  // (2102); 34363 belongs to the moon series.
  const auto classCode = [](uint16_t item, int32_t code) {
    uint8_t* r = ItemTable[ItemIndexOf(item)].Bytes;
    for (size_t i = 0; i < 4; ++i) r[TItemRecord::kEffect1Type + 16 + i] = static_cast<uint8_t>(code >> (8 * i));
    r[TItemRecord::kMaxDurability] = 100;
  };
  classCode(34362, 2101);
  classCode(34482, 2102);
  classCode(34363, 2201);
  Put(34362, 1, 0, 40);
  Put(34363, 2, 0, 40);
  Put(34482, 0, 3, 70);
  EXPECT_TRUE(UseHides(48030, 7, 2));
  ASSERT_NE(rov_RepairBox, nullptr);
  EXPECT_EQ(rov_RepairBox->ClassCode, 2101);
  ASSERT_EQ(rov_RepairBox->Entries.size(), 2u);
  EXPECT_EQ(rov_RepairBox->Entries[0].ItemId, 34362);
  EXPECT_EQ(rov_RepairBox->Entries[0].Quality, "40％");
  EXPECT_EQ(rov_RepairBox->Entries[1].ItemId, 34482);
  EXPECT_EQ(rov_RepairBox->Entries[1].Extra, 3);
  EXPECT_EQ(MenuHandler->ModalWindow, rov_RepairBox);
}

TEST_F(BagEquipmentWorkRows, DoublingListsDistinctMaterialsUpTo200) {
  StartBattle();
  Pressed(58535);
  EXPECT_EQ(Seen, std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(Dru_Form->Shown);
  EndBattle();
  Put(kFirstMaterial, 0);
  Put(kFirstMaterial, 1);  // the same material again: one line
  for (int32_t n = 1; n < kMaterials; ++n) Put(static_cast<uint16_t>(kFirstMaterial + n), n + 1);
  EXPECT_TRUE(UseHides(58535));
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择加倍原料");
  EXPECT_EQ(Dru_Form->Lines.size(), 200u);
  EXPECT_EQ(Dru_Form->ItemIds[0], kFirstMaterial);
  EXPECT_EQ(Dru_Form->ItemIds[1], kFirstMaterial + 1);
  EXPECT_EQ(Dru_Form->ItemIds[199], kFirstMaterial + 199);
  EXPECT_EQ(Dru_Form->ItemIds[200], 0);
}

TEST_F(BagEquipmentWorkRows, ThePickListDescribesSpecialItemsFromEntry500) {
  Put(11187, 0);
  Put(11186, 1, 0x55, 3);
  Pressed(37300);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "挑选之物");
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"奇物"});
  const TLineItem& entry = Dru_Form->LineItems[TDru_Form::kHintItemsFrom];
  EXPECT_EQ(entry.Item, 11186);
  EXPECT_EQ(entry.Value, 0x55);
  EXPECT_EQ(entry.Flags, 3);
  EXPECT_EQ(Dru_Form->LineItems[TDru_Form::kHintItemsFrom + 1].Item, 0);
  Dru_Form->Close();
  StartBattle();
  Pressed(37300);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_TRUE(Seen.empty());
}

TEST_F(BagEquipmentWorkRows, FeatureListsAndWeaponChoices) {
  EXPECT_TRUE(UseHides(37137));
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要敲打的水晶");
  EXPECT_EQ(Dru_Form->UserValue1, 0) << "the hammer's slot";
  Dru_Form->Close();
  EXPECT_TRUE(UseHides(63011));
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要晶化的武器");
  Dru_Form->Close();
  EXPECT_TRUE(UseHides(37407));
  EXPECT_EQ(Dru_Form->UserValue2, 37407);
  Dru_Form->Close();
  Put(34363, 0);
  EXPECT_TRUE(UseHides(37402));
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要加洞装备");
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"甲二"});
  Dru_Form->Close();
  Put(kSocketable, 1);
  EXPECT_TRUE(UseHides(58513));
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"孔甲"});
  Dru_Form->Close();
  EXPECT_TRUE(UseHides(37395));  // grade 1: 34363 is of grade 8
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_TRUE(Dru_Form->Lines.empty());
}

}  // namespace bag_equipment_work_rows_test
