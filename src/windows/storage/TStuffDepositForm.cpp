#include "windows/storage/TStuffDepositForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/Tmek_ItemImageForStrongBox.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

uint8_t StoreSingleItem = 0;

namespace stuff_deposit_form {

using W = TStuffDepositForm;

constexpr uint16_t kWaistBag = 40943;
constexpr uint8_t kUnstorableClass = 10;
constexpr int32_t kTransferMode = 1;
constexpr uint8_t kStateMask = 0x7F;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {440, 65, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseForm>},
};

}  // namespace stuff_deposit_form

TStuffDepositForm::TStuffDepositForm() {
  using namespace stuff_deposit_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("frm004");
  BuildChildren(this, kChildren);
  // The close box frees the window itself.
  if (CloseBox) CloseBox->HidesOwner = false;
  Bag.Build(this, {.TabLeft = 76, .TabTop = 139, .CellLeft = 79, .CellTop = 162, .Bar = {280, 159, 26, 160}},
            [](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              return new Tmek_ItemImageForStrongBox(owner, column, row);
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { SelectBag(); };
}

void TStuffDepositForm::SelectBag() { Bag.TabChanged(); }

void TStuffDepositForm::UpdateRanges() { Bag.UpdateScrollRange(); }

int32_t TStuffDepositForm::CollectStacks(uint16_t itemId, int32_t bag) {
  Records.clear();
  QueryByte = kHighestQueryByte;
  if (!Role || bag < 1 || bag > TBagGridPanel::kTabs || itemId == 0) return 0;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
  int32_t total = 0;
  for (int32_t i = 0; i < length; ++i) {
    const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
    if (slot.ItemId != itemId) continue;
    QueryByte = std::min(QueryByte, slot.Key);
    auto record = std::find_if(Records.begin(), Records.end(),
                               [&](const Rmek_SavingStuff& r) { return r.ItemId == 0 || r.Key == slot.Key; });
    if (record == Records.end()) {
      if (Records.size() >= kRecords) continue;
      record = Records.insert(Records.end(), Rmek_SavingStuff{});
    }
    record->ItemId = slot.ItemId;
    record->Extra = static_cast<uint16_t>(slot.Extra);
    record->Key = slot.Key;
    ++record->Count;
    ++total;
  }
  return total;
}

std::vector<TStuffDepositForm::TElement> TStuffDepositForm::ElementsOf(int32_t pieces, int32_t largest) const {
  std::vector<TElement> elements;
  int32_t remaining = pieces;
  for (const Rmek_SavingStuff& r : Records) {
    if (remaining <= 0) break;
    if (r.ItemId == 0) continue;
    int32_t taken = std::min<int32_t>(r.Count, remaining);
    remaining -= taken;
    while (taken > 0) {
      const int32_t part = largest > 0 ? std::min(taken, largest) : taken;
      elements.push_back({r.ItemId, r.Extra, r.Key, part});
      taken -= part;
    }
  }
  return elements;
}

const TBagSlot* TStuffDepositForm::ShownSlot(int32_t column, int32_t row) const { return Bag.ShownSlot(column, row); }

bool TStuffDepositForm::MayStore(uint16_t itemId) {
  using namespace stuff_deposit_form;
  // The waist bag first: the slot test refuses it too, with its own notice.
  if (itemId == kWaistBag && Role && Role->HasBoxItem()) {
    Notice("请先卸下霹雳腰包上的东西");
    return false;
  }
  if (IsItemUsableInSlot(0, itemId)) {
    Notice("此物品不可储存");
    return false;
  }
  if (ItemRecord(itemId).TransferClass() == kUnstorableClass || !IsItemTransferable(itemId, kTransferMode)) {
    Notice("此物品不可储存");
    return false;
  }
  return true;
}

const TBagSlot* TStuffDepositForm::PressedSlot(int32_t column, int32_t row, bool activation) const {
  const TBagSlot* slot = ShownSlot(column, row);
  if (!slot) return nullptr;
  if ((slot->State & stuff_deposit_form::kStateMask) == Tqo_Role::kOnShortcut) return nullptr;
  if (activation && IsItemActivated(slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key)) return nullptr;
  return slot;
}

void TStuffDepositForm::ShowFocused() {
  UpdateRanges();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TStuffDepositForm::ModalAgain() {
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void TStuffDepositForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

// The background, the tabs (the current one last), the cells, the bar and
// the close box.
void TStuffDepositForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
}
