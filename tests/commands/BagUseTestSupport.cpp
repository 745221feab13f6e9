#include "BagUseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "core/NetCommon.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "support/ScreenInput.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace bag_use_test {

namespace {

void PutRecordInt32(uint8_t* at, int32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

BagUseWorld::BagUseWorld() {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  CreateGlobalWindow(ItemForm, "ItemForm", false);
  if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  TakeRequests();
  TakeNotices();
}

BagUseWorld::~BagUseWorld() = default;

void BagUseWorld::LoadItems(std::initializer_list<TItemSpec> items) { LoadItems(std::vector<TItemSpec>(items)); }

void BagUseWorld::LoadItems(const std::vector<TItemSpec>& items) {
  std::string file = testkit::ItemFileHeader();
  for (const TItemSpec& item : items)
    file += testkit::ItemFileRecord(item.Id, item.Name, item.Category, 0, item.EquipPlace);
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  for (const TItemSpec& item : items) {
    const uint16_t at = ItemIndexOf(item.Id);
    ASSERT_NE(at, 0) << item.Id;
    ItemTable[at].Bytes[TItemRecord::kUseClass] = item.UseKind;
    PutRecordInt32(ItemTable[at].Bytes + TItemRecord::kUseValue, item.UseValue);
  }
}

int32_t BagUseWorld::Put(uint16_t item, int32_t slot, uint16_t second, uint8_t third, uint8_t state, int32_t bag) {
  if (bag == 0) bag = Tqo_Role::BagOfItem(item);
  EXPECT_GE(bag, 1) << item << " has no bag";
  if (bag < 1 || bag > 4 || slot < 0 || slot >= Tqo_Role::kBagSlots) return 0;
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  TBagSlot& s = b.Slots[static_cast<size_t>(slot)];
  if (s.ItemId == 0) ++b.ItemCount;
  s = {};
  s.ItemId = item;
  s.Extra = static_cast<int16_t>(second);
  s.Key = third;
  s.Count = 1;
  s.State = state;
  b.Length = std::max(b.Length, slot + 1);
  return bag;
}

void BagUseWorld::Press(int32_t bag, int32_t slot) {
  ItemForm->CurrentTab = static_cast<uint8_t>(bag);
  ItemForm->FirstRow[static_cast<size_t>(bag)] = slot / Tqo_ItemForm::kSlotsPerRow;
  Frame();
  if (!ItemForm->Visible) ItemForm->SetVisible(true);
  const Tqo_ItemImage& cell = *ItemForm->Slots[static_cast<size_t>(slot % Tqo_ItemForm::kSlotsPerRow)];
  testing_support::PressCentreOf(cell, platform::mbRight);
}

void BagUseWorld::ClickOn(const Tqo_GrBasic& control) {
  Frame();
  testing_support::ClickCentreOf(control);
  Frame();
}

void BagUseWorld::ClickOn(const Tqo_GrBasic& control, int32_t x, int32_t y) {
  Frame();
  testing_support::ClickIn(control, x, y);
  Frame();
}

void BagUseWorld::ClickModalButton(const Tqo_GrBasic& button) {
  ClickOn(button);
  Wait(Tqo_Button::kPressedMs + 1);
  Frame();
}

std::vector<std::string> BagUseWorld::Use(uint16_t item, uint16_t second, uint8_t third, uint8_t state) {
  const int32_t bag = Put(item, 0, second, third, state);
  Press(bag, 0);
  return TakeNotices();
}

std::string BagUseWorld::ItemBytes(uint16_t item, uint16_t second, uint8_t third) {
  return std::string(1, '\x0B') + Int16ToBytes(item) + Int16ToBytes(second) + std::string(1, static_cast<char>(third));
}

void BagUseWorld::StartBattle(uint8_t warKind) {
  if (!VH_Fight) CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  VH_Fight->warKind = warKind;
  VH_Fight->sideA[0].actionGauge = 35;  // the own fighter may act
}

void BagUseWorld::EndBattle() {
  if (VH_Fight) FreeGlobal(&VH_Fight);
}

bool BagUseWorld::HideQueued() const { return MenuHandler && ItemForm && MenuHandler->HidesLater(ItemForm); }

}  // namespace bag_use_test
