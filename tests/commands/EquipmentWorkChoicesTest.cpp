// The equipment work choices: the equipment choice by kind, the upgrade,
// hole, replacement and doubling lists with their handlers and the hole
// count beside the list, and the socketing menu of the command panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/EquipmentWorkChoices.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

using testing_support::Bytes;

constexpr uint16_t kSword = 12001;       // hole class, limit 2
constexpr uint16_t kGraded = 34481;      // grade 1, graded hole limit 1
constexpr uint16_t kMaterial = 50001;    // a doubling material (kind 34)
constexpr uint16_t kMaterial2 = 50002;

class EquipmentWorkChoicesTest : public CommandWorld {
 protected:
  EquipmentWorkChoicesTest() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(26103, "升级甲", 1);
    file += testkit::ItemFileRecord(25086, "升级刀", 1);
    file += testkit::ItemFileRecord(kSword, "长剑", 1);
    file += testkit::ItemFileRecord(kGraded, "等级刀", 1);
    file += testkit::ItemFileRecord(kMaterial, "金粉", 34);
    file += testkit::ItemFileRecord(kMaterial2, "银粉", 34);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    TItemRecord& sword = Record(kSword);
    sword.Bytes[TItemRecord::kTransferClass] = 11;
    const int32_t limit = 2;
    std::memcpy(sword.Bytes + TItemRecord::kPoisonGrade, &limit, 4);
    TItemRecord& graded = Record(kGraded);
    graded.Bytes[TItemRecord::kMaxDurability] = 50;
    const int32_t effect = 2205;
    std::memcpy(graded.Bytes + TItemRecord::kEffect1Type + 8, &effect, 4);
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    Role->ClearBags();
    TakeRequests();
    TakeNotices();
  }
  ~EquipmentWorkChoicesTest() override {
    if (Fal_Inlay) FreeGlobal(&Fal_Inlay);
  }
  static TItemRecord& Record(uint16_t id) { return ItemTable[ItemIndexOf(id)]; }
  static void Add(uint16_t id, int16_t extra, uint8_t key) { ASSERT_TRUE(Role->AddItem(id, extra, 0, key)) << id; }
  static void Open(int32_t kind) {
    Dru_Form->Close();
    Dru_Form->ShowWeaponChoice(kind);
  }
};

TEST_F(EquipmentWorkChoicesTest, KindOneAndTheFlaggedItemsOpenTheTitledDialogWithoutLines) {
  Add(26103, 1, 9);
  for (int32_t kind : {1, 37407, 37414, 37417, 37419}) {
    SCOPED_TRACE(kind);
    Open(kind);
    EXPECT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Title, "请选择武器装备");
    EXPECT_TRUE(Dru_Form->Lines.empty());
    EXPECT_EQ(Dru_Form->UserValue2, kind);
  }
  // Any other kind shows nothing.
  Open(37418);
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(EquipmentWorkChoicesTest, TheUpgradeItemListsOnlyItsLevelFromAllFourBagsAndRefusesTheLimit) {
  Add(25086, 1, 9);
  Add(26103, 4, 7);
  // Pieces in the other bags, the one in bag 4 at the limit.
  for (int32_t b = 2; b <= 4; ++b) {
    Role->Bags[b].Slots[0] = {26103, static_cast<int16_t>(b == 4 ? 18 : b), 3, 1, 0, 0};
    Role->Bags[b].Length = std::max(Role->Bags[b].Length, 1);
  }
  Open(37513);
  ASSERT_EQ(Dru_Form->Lines, (std::vector<std::string>(4, "升级甲")));
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>(4, 26103)));
  EXPECT_EQ(Dru_Form->Tags2, (std::vector<int32_t>{4, 2, 3, 18}));
  EXPECT_EQ(Dru_Form->LineData, (std::vector<std::string>(4, "升级甲")));
  Dru_Form->OnLineClick(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达上限"});
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xBF, 0x89, 0x92, 0xF7, 0x65, 4, 0, 7})});
  Dru_Form->OnLineClick(5);  // not listed
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EquipmentWorkChoicesTest, MoreThanFiveHundredAcceptedSlotsListTheFirstFiveHundred) {
  for (int32_t b = 1; b <= 2; ++b) {
    for (int32_t i = 0; i < 300; ++i) Role->Bags[b].Slots[i] = {26103, static_cast<int16_t>(i), 1, 1, 0, 0};
    Role->Bags[b].Length = 300;
  }
  Open(37513);
  EXPECT_EQ(Dru_Form->Lines.size(), 500u);
  EXPECT_EQ(Dru_Form->ChoiceRecords[499].Value, 199);
  EXPECT_EQ(Dru_Form->Tags1.size(), 500u);
}

TEST_F(EquipmentWorkChoicesTest, TwoHolesAtALimitOfTwoAreRefusedOnHoverAndClick) {
  Add(kSword, 2 << 2, 5);
  Add(kSword, 1 << 2, 6);
  Dru_Form->Close();
  ShowAddHoleList(false);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(HoleCountTexts(Dru_Form->ChoiceRecords[0]), std::vector<std::string>{"已经到该物品最大上限无法使用"});
  EXPECT_EQ(HoleCountTexts(Dru_Form->ChoiceRecords[1]),
            (std::vector<std::string>{"目前该装备打洞数: 1", "该装备洞数上限: 2"}));
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经到该物品最大上限无法使用"});
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x51, 0xE1, 0x2E, 4, 0, 6})});
  // The hover draws beside the list while the mouse is on a line.
  const TLineBox box = Dru_Form->LineBoxOf(0);
  MoveTo(box.Left + 2, box.Top + 2);
  Frame();
  EXPECT_GT(LitPixels(Dru_Form->Left + 315, Dru_Form->Top + 30, 168, 32), 0);
}

TEST_F(EquipmentWorkChoicesTest, TheGradedListUsesTheGradedLimitAndLooksAtBagsOneAndTwoOnly) {
  Add(kGraded, 0, 50);
  Add(kGraded, 1 << 2, 50);
  Role->Bags[3].Slots[0] = {kGraded, 0, 50, 1, 0, 0};
  Role->Bags[3].Length = std::max(Role->Bags[3].Length, 1);
  Dru_Form->Close();
  ShowAddHoleList(true);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经到该物品最大上限无法使用"});
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xB8, 0xB1, 0x86, 0, 0, 50})});
}

TEST_F(EquipmentWorkChoicesTest, ADamagedItemIsNotReplacedAndACompleteOneSendsItsEffectGroup) {
  Add(kGraded, 3, 49);
  Add(kGraded, 3, 50);
  Dru_Form->Close();
  ShowAttributeReplaceList(37395);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"完整物品方可置换"});
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xB9, 1, 2, 0xB1, 0x86, 3, 0, 50})});
  // Without an effect of 2100-2399 nothing is sent.
  const int32_t none = 2400;
  std::memcpy(Record(kGraded).Bytes + TItemRecord::kEffect1Type + 8, &none, 4);
  Dru_Form->OnLineClick(2);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(EquipmentWorkChoicesTest, DoublingListsDistinctMaterialsAndCancelSendsNothing) {
  Role->Bags[4].Slots[0] = {kMaterial, 1, 1, 1, 0, 0};
  Role->Bags[4].Slots[1] = {kMaterial, 2, 1, 1, 0, 0};
  Role->Bags[4].Slots[2] = {kMaterial2, 1, 1, 1, 0, 0};
  Role->Bags[4].Length = 3;
  Dru_Form->Close();
  ShowDoublingMaterials();
  ASSERT_EQ(Dru_Form->Lines, (std::vector<std::string>{"金粉", "银粉"}));
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要加倍吗?(银粉)");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->OnLineClick(2);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9E, 0x4F, 0x52, 0xC3})});
}

TEST_F(EquipmentWorkChoicesTest, TheSocketingMenuOpensTheWindowModallyInItsMode) {
  InlayMenuChoice(3);
  EXPECT_EQ(Fal_Inlay, nullptr);
  InlayMenuChoice(1);
  ASSERT_NE(Fal_Inlay, nullptr);
  EXPECT_EQ(Fal_Inlay->Kind, 3);
  InlayMenuChoice(2);
  ASSERT_NE(Fal_Inlay, nullptr);
  EXPECT_EQ(Fal_Inlay->Kind, 4);
  EXPECT_TRUE(MenuHandler->ModalOn);
  EXPECT_EQ(MenuHandler->ModalWindow, Fal_Inlay);
}

}  // namespace
