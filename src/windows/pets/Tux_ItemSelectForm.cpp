#include "windows/pets/Tux_ItemSelectForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

Tux_ItemSelectForm* ItemSelectForm = nullptr;

namespace item_select {

using W = Tux_ItemSelectForm;

// The state of a bag slot whose item is chosen for the trade.
constexpr uint8_t kHeld = Tqo_Role::kAuction;
constexpr uint8_t kValueBit = 0x80;
// Every chosen entry ends with this byte in the request.
constexpr char kEntryEnd = 0x01;
constexpr int32_t kItemsAction = 1;

#define QO_ITEM_SELECT_TAB(n)                                                                                    \
  {.Kind = TChildKind::TabButton, .Picture = {"tab00" #n "s", "tab00" #n}, .Bounds = {16 + 50 * (n), 187, 56, 20}, \
   .Tag = (n), .Slot = ChildSlotAt<&W::Tabs, (n) - 1>, .Event = Call<&W::ShowTab>}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {484, 38, 16, 20}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseBoxPressed>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {333, 342, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {405, 342, 56, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Cancel>},
    QO_ITEM_SELECT_TAB(1),
    QO_ITEM_SELECT_TAB(2),
    QO_ITEM_SELECT_TAB(3),
    QO_ITEM_SELECT_TAB(4),
};
#undef QO_ITEM_SELECT_TAB

void Notice(const char* text, int colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

void AppendWord(std::string& text, uint16_t value) {
  text += static_cast<char>(value & 0xFF);
  text += static_cast<char>(value >> 8);
}

// The hold of a chosen item given back by the trade window's release; with
// no trade window (the stage is ending) the same bag rule of the role, so a
// hold never outlives the choice.
void GiveHoldBack(const W::TEntry& e) {
  if (PetTradeForm) PetTradeForm->ReleaseHold(e.ItemNumber, e.Extra, e.Key);
  else ReleaseAuctionHold(e.ItemNumber, e.Extra, e.Key);
}

}  // namespace item_select

Tux_ItemSelectForm::Tux_ItemSelectForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ivt001");
  BuildChildren(this, item_select::kChildren);
  Tag = 1;
  if (Tabs[0]) Tabs[0]->SetSelected(true);
  for (int32_t row = 0; row < kBagRows; ++row)
    for (int32_t column = 0; column < kBagColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 3, column, row);
      slot->SetBounds(66 + 40 * column, 210 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->Tag = kBagGroup;
      slot->SetVisible(true);
      slot->OnRelease = [this, slot](Tqo_Image*, Tqo_GrBasic*) { DropHandler(*slot); };
      BagSlots[static_cast<size_t>(row * kBagColumns + column)] = slot;
    }
  for (int32_t row = 0; row < kChosenRows; ++row)
    for (int32_t column = 0; column < kChosenColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 4, column, row);
      slot->SetBounds(320 + 40 * column, 80 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->Tag = kChosenGroup;
      slot->SetVisible(true);
      slot->OnRelease = [this, slot](Tqo_Image*, Tqo_GrBasic*) { DropHandler(*slot); };
      ChosenSlots[static_cast<size_t>(row * kChosenColumns + column)] = slot;
    }
  BagScroll = new Tqo_ScrollBar(this);
  BagScroll->SetBounds(269, 205, 26, 166);
  BagScroll->SetUpPicture("scr001");
  BagScroll->SetDownPicture("scr002");
  BagScroll->SetThumbPicture("scr003");
  BagScroll->ArrowSize = 20;
  BagScroll->ThumbSize = 20;
  BagScroll->ArrowStep = 1;
  BagScroll->PageStep = kBagRows;
  BagScroll->SetVisible(true);
  BagScroll->OnChange = [this](int32_t) { ScrollChanged(); };
  RefreshRanges();
  ClearSelection();
}

int32_t Tux_ItemSelectForm::CurrentTab() const { return Tag >= 1 && Tag <= kTabs ? Tag : 1; }

Tux_ItemSelectForm::TEntry* Tux_ItemSelectForm::Entry(int32_t column, int32_t row) {
  if (column < 0 || column >= kChosenColumns || row < 0 || row >= kChosenRows) return nullptr;
  return &Entries[static_cast<size_t>(row * kChosenColumns + column)];
}

const Tux_ItemSelectForm::TEntry* Tux_ItemSelectForm::Entry(int32_t column, int32_t row) const {
  return const_cast<Tux_ItemSelectForm*>(this)->Entry(column, row);
}

int32_t Tux_ItemSelectForm::ChosenCount() const {
  return static_cast<int32_t>(std::count_if(Entries.begin(), Entries.end(), [](const TEntry& e) { return !e.Free(); }));
}

void Tux_ItemSelectForm::Show(int32_t /*mode*/) {
  ClearSelection();
  if (MenuHandler) MenuHandler->CancelHideLater(this);
  ShowPetWindowModal(this);
}

void Tux_ItemSelectForm::ClearSelection() { Entries.fill(TEntry{}); }

void Tux_ItemSelectForm::RefreshRanges() {
  for (int32_t bag = 1; bag <= kTabs; ++bag) {
    const auto t = static_cast<size_t>(bag);
    const int32_t length = Role ? std::clamp(Role->Bags[t].Length, 0, Tqo_Role::kBagSlots) : 0;
    MaxRow[t] = std::max(0, (length + kBagColumns - 1) / kBagColumns - 1);
    // A bag that shrank keeps its top row inside its rows.
    TopRow[t] = std::clamp(TopRow[t], 0, MaxRow[t]);
  }
  if (!BagScroll) return;
  // The bar is moved for the current tab here: its change report must not
  // write the previous tab's position into the new one.
  const auto t = static_cast<size_t>(CurrentTab());
  settingBar_ = true;
  BagScroll->SetMax(MaxRow[t]);
  BagScroll->SetPosition(TopRow[t]);
  settingBar_ = false;
}

void Tux_ItemSelectForm::ShowTab() {
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetSelected(tab->Tag == CurrentTab());
  RefreshRanges();
  if (!BagScroll) return;
  const auto t = static_cast<size_t>(CurrentTab());
  settingBar_ = true;
  BagScroll->SetRange(0, MaxRow[t], TopRow[t]);
  settingBar_ = false;
}

void Tux_ItemSelectForm::ScrollChanged() {
  if (settingBar_ || !BagScroll) return;
  const auto t = static_cast<size_t>(CurrentTab());
  TopRow[t] = std::clamp(BagScroll->Position(), 0, MaxRow[t]);
}

void Tux_ItemSelectForm::DropHandler(Tux_PetItemImage& slot) {
  if (slot.Tag == kBagGroup) {
    const int32_t tab = CurrentTab();
    AddFromBag(tab, (TopRow[static_cast<size_t>(tab)] + slot.Row) * kBagColumns + slot.Column);
    return;
  }
  TEntry* e = Entry(slot.Column, slot.Row);
  if (!e || e->Free()) return;
  ReleaseAuctionHold(e->ItemNumber, e->Extra, e->Key);
  *e = TEntry{};
}

bool Tux_ItemSelectForm::AddFromBag(int32_t tab, int32_t bagSlot) {
  if (!Role || tab < 1 || tab > kTabs || bagSlot < 0 || bagSlot >= Tqo_Role::kBagSlots) return false;
  // Only an item the bag grid shows can be chosen (not one already held).
  if (!Role->SlotUsable(tab, bagSlot)) return false;
  TBagSlot& slot = Role->Bags[static_cast<size_t>(tab)].Slots[static_cast<size_t>(bagSlot)];
  const uint16_t item = slot.ItemId;
  const auto extra = static_cast<uint16_t>(slot.Extra);
  const uint8_t key = slot.Key;
  if (!IsItemTransferable(item, 0)) {
    item_select::Notice("此物品不可拍卖", 0);
    return false;
  }
  const TItemRecord* record = FindItemRecord(item);
  if (record && record->Price() < 0) return false;
  // A 25th choice is refused before the slot is held: a held slot without
  // an entry would vanish from the grid with nothing to give it back.
  if (!AddEntry(item, extra, key)) return false;
  slot.State = static_cast<uint8_t>((slot.State & item_select::kValueBit) | item_select::kHeld);
  return true;
}

bool Tux_ItemSelectForm::AddEntry(uint16_t item, uint16_t extra, uint8_t key) {
  for (int32_t row = 0; row < kChosenRows; ++row)
    for (int32_t column = 0; column < kChosenColumns; ++column) {
      TEntry* e = Entry(column, row);
      if (!e->Free()) continue;
      *e = TEntry{};
      e->ItemNumber = item;
      e->Extra = extra;
      e->Key = key;
      return true;
    }
  return false;
}

void Tux_ItemSelectForm::ReleaseAll() {
  for (TEntry& e : Entries) {
    if (e.Free()) continue;
    item_select::GiveHoldBack(e);
    e = TEntry{};
  }
}

void Tux_ItemSelectForm::Confirm() {
  if (!PetTradeForm) return;
  std::string text;
  for (int32_t row = 0; row < kChosenRows; ++row)
    for (int32_t column = 0; column < kChosenColumns; ++column) {
      const TEntry& e = *Entry(column, row);
      item_select::AppendWord(text, e.ItemNumber);
      item_select::AppendWord(text, e.Extra);
      text += static_cast<char>(e.Key);
      text += item_select::kEntryEnd;
      if (!e.Free()) item_select::GiveHoldBack(e);
    }
  if (MsgSender) MsgSender->SendQPetTradeItems(item_select::kItemsAction, text);
  Close();
}

void Tux_ItemSelectForm::Cancel() {
  ReleaseAll();
  Close();
}

void Tux_ItemSelectForm::CloseBoxPressed() { ReleaseAll(); }

void Tux_ItemSelectForm::Close() {
  if (!MenuHandler) return SetVisible(false);
  if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  MenuHandler->HideLater(this);
}

void Tux_ItemSelectForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_ItemSelectForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  // The current tab last, over its neighbours.
  for (int32_t i = kTabs - 1; i >= 0; --i) {
    Tqo_TabButton* tab = Tabs[static_cast<size_t>(i)];
    if (tab && tab->Tag != CurrentTab()) tab->Paint(ctx);
  }
  if (Tqo_TabButton* current = Tabs[static_cast<size_t>(CurrentTab() - 1)]) current->Paint(ctx);
  for (Tux_PetItemImage* slot : BagSlots)
    if (slot) slot->Paint(ctx);
  for (Tux_PetItemImage* slot : ChosenSlots)
    if (slot) slot->Paint(ctx);
  if (BagScroll) BagScroll->Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
  if (OkButton) OkButton->Paint(ctx);
  if (CancelButton) CancelButton->Paint(ctx);
}

TPetSlotEntry Tux_ItemSelectForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  if (slot.Tag == kBagGroup) {
    if (!Role) return {};
    const int32_t tab = CurrentTab();
    const int32_t index = (TopRow[static_cast<size_t>(tab)] + slot.Row) * kBagColumns + slot.Column;
    if (index < 0 || index >= Tqo_Role::kBagSlots) return {};
    const TBagSlot& s = Role->Bags[static_cast<size_t>(tab)].Slots[static_cast<size_t>(index)];
    return {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, 0, tab, index};
  }
  const TEntry* e = Entry(slot.Column, slot.Row);
  if (!e) return {};
  return {e->ItemNumber, e->Extra, e->Key, e->Value};
}
