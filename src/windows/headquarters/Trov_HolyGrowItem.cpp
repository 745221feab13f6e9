#include "windows/headquarters/Trov_HolyGrowItem.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/HolyBeastRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

Trov_HolyGrowItem* rov_HolyGrowItem = nullptr;

namespace holy_grow_item {

using W = Trov_HolyGrowItem;

constexpr int32_t kFeedBag = 4;
constexpr int32_t kOtherTabs = 3;
constexpr uint8_t kStateBits = 0x7F;
constexpr uint16_t kTitleColour = 65028;
constexpr int32_t kTitleX = 132, kTitleY = 58;
constexpr int32_t kPartX = 374, kPartY = 344;
constexpr TRect kBackgroundPart = Rect(100, 34, 260, 130);

Tqo_GrBasic* MakeGrid(Tqo_GrBasic* parent) { return new TDru_Grid(parent); }

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"advskl01"}, .Bounds = {200, 385, 70, 30}, .Slot = ChildSlot<&W::CloseButton>,
     .Event = Call<&W::Close>},
    {.Bounds = {W::kGridLeft, W::kGridTop, W::kGridWidth, W::kGridHeight}, .Slot = ChildSlot<&W::Grid>,
     .Create = MakeGrid},
};

const Tqo_Role::TBag* FeedBag() { return Role ? &Role->Bags[kFeedBag] : nullptr; }

// The slots of bag 4 that may hold items, held to the bag's size.
int32_t FeedBagSlots(const Tqo_Role::TBag& bag) { return std::clamp(bag.Length, 0, Tqo_Role::kBagSlots); }

}  // namespace holy_grow_item

Trov_HolyGrowItem::Trov_HolyGrowItem() {
  using namespace holy_grow_item;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("psn001");
  BuildChildren(this, kChildren);
  if (Grid) {
    Grid->Setup(0, 0, 0, 0);
    Grid->NoPickUp = true;
    Grid->SelectTab(kFeedTab - 1);
    Grid->OnCellClick = [this](const TDru_GridCell& cell, int32_t) { PickItem(cell); };
  }
}

void Trov_HolyGrowItem::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_HolyGrowItem::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (rov_HolyGrowItem == this) FreeGlobalLater(rov_HolyGrowItem);
}

bool Trov_HolyGrowItem::IsFeedable(uint16_t item, int32_t line) {
  const TItemRecord* record = FindItemRecord(item);
  if (!record) return false;
  const int32_t use = record->UseValue();
  return use == kLineFoodBase + line || use == kEveryLineFood;
}

int32_t Trov_HolyGrowItem::SlotsHolding(uint16_t item, uint16_t extra) {
  const Tqo_Role::TBag* bag = holy_grow_item::FeedBag();
  if (!bag || item == 0) return 0;
  const auto slots = static_cast<size_t>(holy_grow_item::FeedBagSlots(*bag));
  return static_cast<int32_t>(std::count_if(bag->Slots.begin(), bag->Slots.begin() + static_cast<ptrdiff_t>(slots),
                                            [&](const TBagSlot& s) {
                                              return s.ItemId == item && static_cast<uint16_t>(s.Extra) == extra;
                                            }));
}

void Trov_HolyGrowItem::RebuildGrid() {
  using namespace holy_grow_item;
  const int32_t headquarters = OwnHeadquartersIndex();
  const Tqo_Role::TBag* bag = FeedBag();
  if (headquarters == 0 || !Grid || !bag) return;
  const int32_t line = Session ? Session->HeadquartersRecords[static_cast<size_t>(headquarters)].BeastLine : 0;
  for (int32_t tab = 1; tab <= kOtherTabs; ++tab) Grid->ResetTab(tab, 1);
  const int32_t slots = FeedBagSlots(*bag);
  Grid->ResetTab(kFeedTab, slots);
  for (int32_t i = 0; i < slots; ++i) {
    const TBagSlot& slot = bag->Slots[static_cast<size_t>(i)];
    if (slot.ItemId == 0 || !IsFeedable(slot.ItemId, line)) continue;
    Grid->AddCell(kFeedTab, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key,
                  static_cast<uint8_t>(slot.State & kStateBits));
  }
}

void Trov_HolyGrowItem::PickItem(const TDru_GridCell& cell) {
  if (!TextInputForm || Prompting || closing_) return;
  ItemId = cell.ItemId;
  ItemSlots = SlotsHolding(cell.ItemId, cell.Extra);
  if (TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(kCountDigits);
  Prompting = true;
  TextInputForm->AskNumber("请输入要喂养「" + ItemNameOf(ItemId) + "」" + "物品的数量" + "(1.." +
                               std::to_string(ItemSlots) + ")",
                           0, [this](bool ok, int32_t count) { AnswerCount(ok, count); }, this);
}

void Trov_HolyGrowItem::AnswerCount(bool ok, int32_t count) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  Prompting = false;
  if (count < 1 || count > ItemSlots) return Notice("请输入正确数量");
  if (!ok) return;
  if (MsgSender) MsgSender->SendHolyBeastItemFeed(ItemId, count);
  Close();
}

bool Trov_HolyGrowItem::PromptOpen() {
  // A question another asker put in the dialog's place leaves no answer
  // behind: once the dialog is gone the window paints again.
  if (Prompting && !(TextInputForm && TextInputForm->Visible)) Prompting = false;
  return Prompting;
}

void Trov_HolyGrowItem::Draw(const TPaintContext& ctx) {
  using namespace holy_grow_item;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, kPartX, kPartY, kBackgroundPart, 1);
  }
  if (ChineseText) ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "圣兽喂养", 24, 400, 0, kTitleColour, 0);
}

void Trov_HolyGrowItem::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_ || PromptOpen()) return;
  RebuildGrid();
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (MenuHandler) MenuHandler->SetModal(true, this);
}
