#include "windows/pets/Trov_PetBankForm.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Trov_InputEditForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/pets/PetStorageHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Trov_PetBankForm* PetBankForm = nullptr;

namespace pet_bank {

using W = Trov_PetBankForm;

constexpr uint16_t kYellow = 0xFFE0, kLoadColour = 0xFD55;
constexpr int32_t kMoneyIconLeft = 417, kMoneyIconRight = 441, kMoneyIconTop = 72, kMoneyIconBottom = 104;

#define QO_PET_BANK_TAB(n)                                                                                      \
  {.Kind = TChildKind::TabButton, .Picture = {"tab00" #n "s", "tab00" #n}, .Bounds = {16 + 50 * (n), 187, 56, 20}, \
   .Tag = (n), .Slot = ChildSlotAt<&W::Tabs, (n) - 1>, .Event = Call<&W::ShowTab>}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {484, 38, 16, 20}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseBoxPressed>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {333, 342, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {405, 342, 56, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::CancelPressed>},
    QO_PET_BANK_TAB(1),
    QO_PET_BANK_TAB(2),
    QO_PET_BANK_TAB(3),
    QO_PET_BANK_TAB(4),
};
#undef QO_PET_BANK_TAB

// Deposits refused outright, and the manuals that belong in the bookcase.
bool NotStorable(uint16_t item) {
  if (IsFixedUnstorableItem(item)) return true;
  const TItemRecord* record = FindItemRecord(item);
  return record && record->TransferClass() == 10;
}

bool IsManual(uint16_t item) {
  return (item >= 33553 && item <= 33557) || (item >= 33624 && item <= 33635) || (item >= 56001 && item <= 56999) ||
         (item >= 57001 && item <= 57699) || (item >= 57701 && item <= 57999);
}

void Notice(const char* text, int colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

Tux_Pet* OwnPetObject() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}

void AppendItem(std::string& text, const Rux_ItemType& e) {
  text += static_cast<char>(e.ItemNumber & 0xFF);
  text += static_cast<char>(e.ItemNumber >> 8);
  text += static_cast<char>(e.Extra & 0xFF);
  text += static_cast<char>(e.Extra >> 8);
  text += static_cast<char>(e.Key);
}

void DrawText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t lineHeight, int32_t width,
              uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, lineHeight, width, 0, colour, 0);
}

constexpr TPetLookOffset kFigureOffsets[] = {
    {20500, 35, -13}, {20501, 35, -24}, {20502, 35, -8},  {20503, 28, -10}, {20504, 27, -8},
    {20505, 33, -12}, {20506, 34, -20}, {20507, 35, -20}, {20508, 40, -40}, {20509, 35, -3},
    {20510, 40, 1},   {20511, 32, 18},  {20512, 38, -30}, {20513, 33, -40}, {20514, 34, -15},
    {20515, 35, 15},  {20516, 42, -42}, {20517, 35, -2},  {20518, 35, 10},
};

}  // namespace pet_bank

Trov_PetBankForm::Trov_PetBankForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ivt001");
  BuildChildren(this, pet_bank::kChildren);
  if (Tabs[0]) Tabs[0]->SetSelected(true);
  Tag = 1;
  for (int32_t row = 0; row < kBagRows; ++row)
    for (int32_t column = 0; column < kBagColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 3, column, row);
      slot->SetBounds(66 + 40 * column, 210 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->Tag = 0;  // group 0
      slot->SetVisible(true);
      slot->OnRelease = [this, slot](Tqo_Image*, Tqo_GrBasic*) { DropHandler(*slot); };
      BagSlots[static_cast<size_t>(row * kBagColumns + column)] = slot;
    }
  for (int32_t row = 0; row < kPetVisibleRows; ++row)
    for (int32_t column = 0; column < kPetColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 5, column, row);
      slot->SetBounds(320 + 40 * column, 80 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->Tag = 1;  // group 1
      slot->SetVisible(true);
      slot->OnRelease = [this, slot](Tqo_Image*, Tqo_GrBasic*) { DropHandler(*slot); };
      PetSlots[static_cast<size_t>(row * kPetColumns + column)] = slot;
    }
  const auto makeBar = [this](int32_t left, int32_t top, int32_t width, int32_t height, const char* up, const char* down,
                              const char* thumb) {
    auto* bar = new Tqo_ScrollBar(this);
    bar->SetBounds(left, top, width, height);
    bar->SetUpPicture(up);
    bar->SetDownPicture(down);
    bar->SetThumbPicture(thumb);
    bar->ArrowSize = 20;
    bar->ThumbSize = 20;
    bar->ArrowStep = 1;
    bar->PageStep = 4;
    bar->SetVisible(true);
    return bar;
  };
  BagScroll = makeBar(269, 205, 26, 166, "scr001", "scr002", "scr003");
  BagScroll->OnChange = [this](int32_t) { BagScrollChanged(); };
  PetScroll = makeBar(480, 66, 20, 262, "seaf02", "seaf03", "seaf04");
  PetScroll->OnChange = [this](int32_t) { PetScrollChanged(); };
  PortraitPicture = UiPicture("pad023");
  TrackPicture = UiPicture("seaf05");
  MoneyIconPicture = UiPicture("pad024");
  MoneyMarkPicture = UiPicture("seaf18");
  RefreshBagRanges();
  ResetPetScroll();
  PlayerLoad = Role ? static_cast<int32_t>(Role->CurrentLoad()) : 0;
  Show();
}

int32_t Trov_PetBankForm::CurrentTab() const { return Tag >= 1 && Tag <= kTabs ? Tag : 1; }

void Trov_PetBankForm::Show() {
  PetGrid = {};
  GiveList.clear();
  TakeList.clear();
  PetItemCount = 0;
  FigureDirection = 5;
  FigureFrame = 0;
  FigureIntervalMs = 150;
  FigureTime = GameClockMs();
  FigureLook = 0;
  PetLoad = 0;
  LoadPetGrid();
  MoneyWithdraw = 0;
  MoneyDeposit = 1;
  ShowPetWindowModal(this);
}

void Trov_PetBankForm::LoadPetGrid() {
  if (!Session) return;
  for (size_t i = 0; i < PetGrid.size() && i < Session->PetStorage.size(); ++i) {
    const Rux_ItemType& from = Session->PetStorage[i];
    Rux_ItemType& to = PetGrid[i];
    to.ItemNumber = from.ItemNumber;
    to.Extra = from.Extra;
    to.Key = from.Key;
    to.Tail = from.Tail;
    if (to.Empty()) continue;
    ++PetItemCount;
    PetLoad += ItemWeight(to.ItemNumber);
  }
}

void Trov_PetBankForm::RefreshBagRanges() {
  for (int32_t bag = 1; bag <= kTabs; ++bag) {
    // The slots in use run up to the bag's length, gaps included, so every
    // held item can be scrolled to (the item count alone would hide the
    // last items of a bag with gaps).
    const int32_t used = Role ? std::clamp(Role->Bags[static_cast<size_t>(bag)].Length, 0, Tqo_Role::kBagSlots) : 0;
    BagMaxRow[static_cast<size_t>(bag)] = std::max(0, (used + 4) / kBagColumns - 1);
    BagTopRow[static_cast<size_t>(bag)] =
        std::clamp(BagTopRow[static_cast<size_t>(bag)], 0, BagMaxRow[static_cast<size_t>(bag)]);
  }
  if (BagScroll) {
    BagScroll->SetMax(BagMaxRow[static_cast<size_t>(CurrentTab())]);
    BagScroll->SetPosition(BagTopRow[static_cast<size_t>(CurrentTab())]);
  }
}

void Trov_PetBankForm::ResetPetScroll() {
  PetTopRow = 0;
  if (PetScroll) PetScroll->SetRange(0, kPetRows - kPetVisibleRows, 0);
}

void Trov_PetBankForm::BagScrollChanged() {
  if (!BagScroll) return;
  const auto tab = static_cast<size_t>(CurrentTab());
  BagTopRow[tab] = std::clamp(BagScroll->Position(), 0, BagMaxRow[tab]);
}

void Trov_PetBankForm::PetScrollChanged() {
  if (PetScroll) PetTopRow = std::clamp(PetScroll->Position(), 0, kPetRows - kPetVisibleRows);
}

void Trov_PetBankForm::ShowTab() {
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetSelected(tab->Tag == CurrentTab());
  RefreshBagRanges();
  ResetPetScroll();
  const auto tab = static_cast<size_t>(CurrentTab());
  if (BagScroll) BagScroll->SetRange(0, BagMaxRow[tab], BagTopRow[tab]);
}

void Trov_PetBankForm::DropHandler(Tux_PetItemImage& slot) {
  if (closing_) return;
  if (slot.Tag == 0) {
    const int32_t tab = CurrentTab();
    Deposit(tab, (BagTopRow[static_cast<size_t>(tab)] + slot.Row) * kBagColumns + slot.Column);
  } else {
    Withdraw(slot.Column, PetTopRow + slot.Row);
  }
}

int32_t Trov_PetBankForm::ItemWeight(uint16_t item) {
  const TItemRecord* record = FindItemRecord(item);
  return record ? record->Weight() : 0;
}

bool Trov_PetBankForm::GridHasBackpack() const {
  return std::any_of(PetGrid.begin(), PetGrid.end(),
                     [](const Rux_ItemType& e) { return e.ItemNumber == kPetBackpackItem; });
}

Rux_ItemType* Trov_PetBankForm::GridEntry(int32_t column, int32_t row) {
  if (column < 0 || column >= kPetColumns || row < 0 || row >= kPetRows) return nullptr;
  return &PetGrid[static_cast<size_t>(GridPlace(column, row, kPetRows))];
}

bool Trov_PetBankForm::Deposit(int32_t tab, int32_t bagSlot) {
  using pet_bank::Notice;
  if (!Role || tab < 1 || tab > kTabs || bagSlot < 0 || bagSlot >= Tqo_Role::kBagSlots) return false;
  const TBagSlot& slot = Role->Bags[static_cast<size_t>(tab)].Slots[static_cast<size_t>(bagSlot)];
  const uint16_t item = slot.ItemId;
  const auto extra = static_cast<uint16_t>(slot.Extra);
  const uint8_t key = slot.Key;
  // Only an item the removal below can take out of the bags moves: a slot
  // in another state would stay in the bags and be on the pet as well.
  if (item == 0 || (slot.State & 0x7F) != 0) return false;
  const int32_t capacity = Role->PetCarryCapacity();
  if (capacity <= PetLoad) return Notice("宠物无足够负重！", 2), false;
  if (Role->PetSick() == 1) return Notice("宠物生病了无法帮你背负物品！", 2), false;
  if (Role->PetFatigue() > 200) return Notice("宠物太累了无法帮你背负物品！", 2), false;
  if (Role->PetMood() == 4) return Notice("宠物难过中无法帮你背负物品！", 2), false;
  if (tab == 3 && item == kPetBackpackItem && PetItemCount > 0)
    return Notice("放入宠物背包失败,请先清空宠物身上其他物品", 0), false;
  if (tab == 3 && (item == 48012 || item == 48013 || item == 48015)) return Notice("此物品不可存放", 0), false;
  if (tab == 3 && item == 40943 && Role->HasBoxItem()) return Notice("请先卸下霹雳腰包上的东西", 0), false;
  if (!IsItemTransferable(item, 0)) return Notice("此物品不可存放", 0), false;
  if (pet_bank::NotStorable(item)) return Notice("此物品不可储存", 0), false;
  if (PetItemCount >= kMaxPetItems) return false;
  if (pet_bank::IsManual(item)) return Notice("秘笈手札只能存放于书柜", 0), false;
  if (capacity < PetLoad + ItemWeight(item)) return Notice("宠物负重量不足", 2), false;
  if (tab == 3 && item == kPetBackpackItem && PetBankHasBackpack()) return Notice("宠物身上已背背包", 2), false;
  if (IsItemActivated(item, extra, key)) return false;
  if (!Role->RemoveItem(item, static_cast<int16_t>(extra), 0, key)) return false;
  AddToPet(item, extra, key, 0);
  return true;
}

void Trov_PetBankForm::AddToPet(uint16_t item, uint16_t extra, uint8_t key, uint8_t tail) {
  const int32_t place = FirstEmptyGridPlace(PetGrid, kPetColumns, kPetRows);
  if (place < 0) return;  // a full grid takes nothing (Deposit stops at 100 items)
  Rux_ItemType entry;
  entry.ItemNumber = item;
  entry.Extra = extra;
  entry.Key = key;
  entry.Tail = tail;
  GiveList.push_back(entry);
  PetGrid[static_cast<size_t>(place)] = entry;
  const int32_t weight = ItemWeight(item);
  PetLoad += weight;
  PlayerLoad -= weight;
  ++PetItemCount;
}

bool Trov_PetBankForm::Withdraw(int32_t column, int32_t row) {
  using pet_bank::Notice;
  Rux_ItemType* entry = GridEntry(column, row);
  if (!Role || !entry || entry->Empty()) return false;
  if (PetItemCount > 1 && entry->ItemNumber == kPetBackpackItem) {
    Notice("取下宠物背包失败,请先清空宠物身上其他物品", 2);
    CancelPressed();
    return false;
  }
  if (Role->AllBagsItemCount() >= kMaxHeldItems) return Notice("空间不足", 2), false;
  const int32_t weight = ItemWeight(entry->ItemNumber);
  if (static_cast<int32_t>(Role->MaxLoad()) < PlayerLoad + weight) return Notice("玩家负重量不足", 2), false;
  if (PetItemCount - 1 < 0) {
    PetItemCount = 0;
    return false;
  }
  // An item the bags cannot take stays on the pet (it would vanish).
  if (!Role->AddItem(entry->ItemNumber, static_cast<int16_t>(entry->Extra), 0, entry->Key))
    return Notice("空间不足", 2), false;
  --PetItemCount;
  PetLoad -= weight;
  PlayerLoad += weight;
  Rux_ItemType taken;
  taken.ItemNumber = entry->ItemNumber;
  taken.Extra = entry->Extra;
  taken.Key = entry->Key;
  taken.Tail = entry->Tail;
  TakeList.push_back(taken);
  entry->Clear();
  return true;
}

void Trov_PetBankForm::PairMoves() {
  for (Rux_ItemType& take : TakeList) {
    if (take.Empty()) continue;
    for (Rux_ItemType& give : GiveList) {
      if (give.Empty() || !give.SameInstance(take)) continue;
      give.Clear();
      take.Clear();
      break;
    }
  }
}

void Trov_PetBankForm::Confirm() {
  if (closing_ || PetBankForm != this) return;
  if (GiveList.empty() && TakeList.empty()) return Close();
  PairMoves();
  Tux_Pet* pet = pet_bank::OwnPetObject();
  std::string takeText, giveText;
  for (const Rux_ItemType& e : TakeList) {
    if (e.Empty()) continue;
    pet_bank::AppendItem(takeText, e);
    if (e.ItemNumber == kPetBackpackItem && pet) pet->Backpack = 0;
  }
  for (const Rux_ItemType& e : GiveList) {
    if (e.Empty()) continue;
    pet_bank::AppendItem(giveText, e);
    if (e.ItemNumber == kPetBackpackItem && pet) pet->Backpack = 1;
  }
  if (!takeText.empty()) RequestPetBank(Tqo_MsgSender::kPetBankTake, takeText, 0);
  if (!giveText.empty()) RequestPetBank(Tqo_MsgSender::kPetBankPut, giveText, 0);
  Close();
}

void Trov_PetBankForm::RevertMoves() {
  if (GiveList.empty() && TakeList.empty()) return;
  PairMoves();
  if (!Role) return;
  // Both lists are undone, the withdrawals first (their room lets the
  // deposits back in), so the bags are as they were before the window.
  for (const Rux_ItemType& e : TakeList)
    if (!e.Empty()) Role->RemoveItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
  for (const Rux_ItemType& e : GiveList)
    if (!e.Empty()) Role->AddItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
}

void Trov_PetBankForm::CancelPressed() {
  if (closing_) return;
  RevertMoves();
  Close();
}

void Trov_PetBankForm::CloseBoxPressed() { CancelPressed(); }

void Trov_PetBankForm::Close() {
  if (closing_) return;
  closing_ = true;
  GiveList.clear();
  TakeList.clear();
  PetItemCount = 0;
  if (PetInputEditForm) PetInputEditForm->Close();
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  } else {
    SetVisible(false);
  }
  if (PetBankForm == this) FreeGlobalLater(PetBankForm);
}

void Trov_PetBankForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (x >= pet_bank::kMoneyIconLeft && x <= pet_bank::kMoneyIconRight && y >= pet_bank::kMoneyIconTop &&
      y <= pet_bank::kMoneyIconBottom) {
    if (!PetInputEditForm) {
      CreateGlobalWindow(PetInputEditForm, "PetInputEditForm", true);
      PetInputEditForm->Show();
    }
  } else if (!PetInputEditForm) {
    // While the money window is open it keeps the modal state.
    ShowPetWindowModal(this);
  }
  Tqo_Form::MouseDown(button, shift, x, y);
}

void Trov_PetBankForm::RefreshPetInfo() {
  if (const Tux_Pet* pet = pet_bank::OwnPetObject()) FigureLook = pet->Figure;
  if (Role) {
    PetMood = Role->PetMood();
    PetSick = Role->PetSick();
  }
}

// The figure moves at the status window's pace.
int32_t Trov_PetBankForm::FigureInterval(uint8_t sick, uint8_t mood) { return Tux_PetForm::AnimationIntervalOf(sick, mood); }

TPoint Trov_PetBankForm::FigureOffset(int32_t look) { return PetLookOffset(pet_bank::kFigureOffsets, look, {0, 0}); }

void Trov_PetBankForm::StepFigure() {
  FigureIntervalMs = FigureInterval(PetSick, PetMood);
  const uint32_t now = GameClockMs();
  if (now - FigureTime <= static_cast<uint32_t>(FigureIntervalMs)) return;
  FigureTime = now;
  if (++FigureFrame > 7) {
    FigureFrame = 0;
    FigureDirection = FigureDirection >= 7 ? 0 : static_cast<uint8_t>(FigureDirection + 1);
  }
}

void Trov_PetBankForm::DrawPetFigure(const TPaintContext& ctx) {
  if (FigureLook <= 0) return;
  StepFigure();
  const TPoint offset = FigureOffset(FigureLook);
  ::DrawPetFigure(ctx, Left + 145 + offset.X, Top + 145 + offset.Y, FigureLook, FigureDirection, FigureFrame);
}

void Trov_PetBankForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(PortraitPicture, ctx.Target, 150, 70, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, 580, 104, TRect{0, 0, 17, 171}, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, 580, 274, TRect{0, 125, 17, 218}, 1);
    CachePicDB->DrawPictureRect(MoneyIconPicture, ctx.Target, 415, 70, TRect{0, 0, 24, 32}, 1);
    CachePicDB->DrawPicture(MoneyMarkPicture, ctx.Target, 445, 76, 1);
  }
  const std::string money = std::to_string(Role ? Role->PetMoney() : 0);
  pet_bank::DrawText(ctx, 538 - 8 * static_cast<int32_t>(money.size()), 80, money, 30, 250, pet_bank::kYellow);
  pet_bank::DrawText(ctx, 142, 413, "请点选左键将装备,及金额 存放于宠物身上", 12, 320, pet_bank::kYellow);
  const int32_t capacity = Role ? Role->PetCarryCapacity() : 0;
  pet_bank::DrawText(ctx, 450, 413, "宠物负重：" + std::to_string(PetLoad) + "/" + std::to_string(capacity), 12, 320,
                     pet_bank::kLoadColour);
}

void Trov_PetBankForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  RefreshPetInfo();
  Draw(ctx);
  DrawPetFigure(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  // The selected tab last, over its neighbours.
  for (int32_t i = kTabs - 1; i >= 0; --i)
    if (Tabs[static_cast<size_t>(i)] && !Tabs[static_cast<size_t>(i)]->Selected) Tabs[static_cast<size_t>(i)]->Paint(ctx);
  for (Tqo_TabButton* tab : Tabs)
    if (tab && tab->Selected) tab->Paint(ctx);
  for (Tux_PetItemImage* slot : BagSlots)
    if (slot) slot->Paint(ctx);
  for (Tux_PetItemImage* slot : PetSlots)
    if (slot) slot->Paint(ctx);
  if (BagScroll) BagScroll->Paint(ctx);
  if (PetScroll) PetScroll->Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
  if (OkButton) OkButton->Paint(ctx);
  if (CancelButton) CancelButton->Paint(ctx);
}

TPetSlotEntry Trov_PetBankForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  if (slot.Tag == 0) {
    if (!Role) return {};
    const int32_t tab = CurrentTab();
    const int32_t index = (BagTopRow[static_cast<size_t>(tab)] + slot.Row) * kBagColumns + slot.Column;
    if (index < 0 || index >= Tqo_Role::kBagSlots) return {};
    const TBagSlot& s = Role->Bags[static_cast<size_t>(tab)].Slots[static_cast<size_t>(index)];
    return {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, 0, tab, index};
  }
  const int32_t row = PetTopRow + slot.Row;
  if (slot.Column < 0 || slot.Column >= kPetColumns || row < 0 || row >= kPetRows) return {};
  const Rux_ItemType& e = PetGrid[static_cast<size_t>(GridPlace(slot.Column, row, kPetRows))];
  return {e.ItemNumber, e.Extra, e.Key, 0};
}

void InstallPetBankHooks() {
  PetStorageWindowHooks.GridHasBackpack.Set([] { return PetBankForm && PetBankForm->GridHasBackpack(); });
  StageLifetime().Record("pet storage window hooks", nullptr, [](void*) { PetStorageWindowHooks.Clear(); });
}
