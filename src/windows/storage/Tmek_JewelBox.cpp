#include "windows/storage/Tmek_JewelBox.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

Tmek_JewelBox* mek_JewelBox = nullptr;

namespace jewel_box {

using W = Tmek_JewelBox;

constexpr uint16_t kFirstGem = 59201, kLastGem = 59300, kFirstStone = 61766, kLastStone = 61810;
constexpr size_t kRecordBytes = 3;
// A grid kind of its own: no other grid's drag lands here.
constexpr uint8_t kGridKind = 7;
constexpr int32_t kMaxCountByte = 255;
constexpr uint16_t kRowColour = 0xFFFF, kHoverColour = 0xFFE0, kHoverOutline = 0xF800;
constexpr TRect kPanelPart = Rect(50, 72, 285, 130);
constexpr int32_t kPanelX = 64, kPanelY = 250, kPictureX = 96, kPictureY = 267;
constexpr int32_t kTitleX = 118, kTitleY = 58;
// The grid's bar to the right of its five columns.
constexpr int32_t kBarX = W::kGridColumns * TDru_Grid::kCellPitch, kBarWidth = 20;
constexpr int32_t kBarHeight = W::kGridRows * TDru_Grid::kCellPitch, kArrow = 16;
constexpr int32_t kGridWidth = kBarX + kBarWidth;
constexpr const char* kCountPrompt = "  请输入数量 1..";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {W::kCloseX, W::kCloseY, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {W::kUpX, W::kUpY, W::kArrowSize, W::kArrowSize},
     .Slot = ChildSlot<&W::UpButton>, .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"},
     .Bounds = {W::kDownX, W::kDownY, W::kArrowSize, W::kArrowSize}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"},
     .Bounds = {W::kThumbX, W::kThumbY, W::kArrowSize, W::kArrowSize}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbDragged>, .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
    {.Bounds = {W::kGridX, W::kGridY, kGridWidth, kBarHeight}, .Slot = ChildSlot<&W::Grid>,
     .Create = NewChild<TDru_Grid>},
};


TJewelBoxEntry EntryOf(uint16_t itemId, int32_t count) {
  const TItemRecord* record = FindItemRecord(itemId);
  return {itemId, static_cast<uint8_t>(count), ItemNameOf(itemId), record ? record->Weight() : 0};
}

void AskCount(const std::string& name, int32_t limit, TNumberAnswer answer, const Tmek_JewelBox* owner) {
  if (!TextInputForm) return;
  TextInputForm->AskNumber("您将存入" + name + kCountPrompt + std::to_string(limit), 0, std::move(answer), owner);
}

}  // namespace jewel_box

Tmek_JewelBox::Tmek_JewelBox() {
  using namespace jewel_box;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("psn001");
  PanelPicture = UiPicture("advskl04");
  BuildChildren(this, kChildren);
  if (Grid) {
    Grid->SetPicture("market03");
    Grid->Setup(kGridRows, kGridColumns, kGridKind, 1);
    Grid->ResetTab(1, 0);
    // The box's items are chosen by a right press; nothing is dragged.
    Grid->NoPickUp = true;
    Grid->Locked = true;
    const Tqo_Role::TBag* bag = Role ? &Role->Bags[kBag] : nullptr;
    const int32_t used = bag ? std::clamp(bag->Length, 0, Tqo_Role::kBagSlots) : 0;
    for (int32_t i = 0; i < used; ++i) {
      const TBagSlot& slot = bag->Slots[static_cast<size_t>(i)];
      if (slot.ItemId == 0 || !IsStorable(slot.ItemId)) continue;
      Grid->AddCell(1, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State);
    }
    Grid->AttachScrollBar({kBarX, 0, kBarWidth, kBarHeight}, {kBarX, 0, kBarWidth, kArrow},
                          {kBarX, kBarHeight - kArrow, kBarWidth, kArrow}, {kBarX, kArrow, kBarWidth, kArrow},
                          kGridRows, kBarHeight - 3 * kArrow);
    if (TDru_ScrollBar* bar = Grid->ScrollBar) {
      bar->SetUpPicture("scr001");
      bar->SetThumbPicture("scr003");
      bar->SetDownPicture("scr002");
    }
    Grid->OnRightClick = [this](const TDru_GridCell& cell, int32_t) {
      if (cell.Occupied && cell.ItemId != 0) OnGridItemClick(cell.ItemId);
    };
  }
  PlaceThumb();
}

bool Tmek_JewelBox::IsStorable(uint16_t itemId) {
  using namespace jewel_box;
  return (itemId >= kFirstGem && itemId <= kLastGem) || (itemId >= kFirstStone && itemId <= kLastStone);
}

int32_t Tmek_JewelBox::LoadContents(const std::string& payload) {
  using namespace jewel_box;
  JewelBoxEntries = {};
  const size_t records = payload.size() / kRecordBytes;
  if (payload.size() % kRecordBytes != 0) WriteErrorLog("treasure box: a short record at the end of the contents dropped");
  if (records > static_cast<size_t>(kEntries)) WriteErrorLog("treasure box: contents beyond 30 kinds dropped");
  const int32_t n = static_cast<int32_t>(std::min(records, static_cast<size_t>(kEntries)));
  for (int32_t i = 0; i < n; ++i) {
    const size_t at = static_cast<size_t>(i) * kRecordBytes;
    const auto id = static_cast<uint16_t>(static_cast<uint8_t>(payload[at]) | static_cast<uint8_t>(payload[at + 1]) << 8);
    JewelBoxEntries[static_cast<size_t>(i)] = EntryOf(id, static_cast<uint8_t>(payload[at + 2]));
  }
  return n;
}

void Tmek_JewelBox::Open(const std::string& payload) {
  EntryCount = LoadContents(payload);
  VisibleRows = std::min(EntryCount, kRows);
  TopEntry = 0;
  ChosenEntry = -1;
  PlaceThumb();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_JewelBox::ModalAgain() {
  if (MenuHandler && !closing_) MenuHandler->SetModal(true, this);
}

void Tmek_JewelBox::OnGridItemClick(uint16_t itemId) {
  using namespace jewel_box;
  if (itemId == 0 || closing_) return;
  int32_t index = -1;
  for (int32_t i = 0; i < kEntries; ++i) {
    TJewelBoxEntry& e = JewelBoxEntries[static_cast<size_t>(i)];
    if (e.ItemId == 0) {
      e = EntryOf(itemId, 0);
      index = i;
      break;
    }
    if (e.ItemId == itemId) {
      index = i;
      break;
    }
  }
  if (index < 0) return Notice("聚宝盒空间已满");
  const TJewelBoxEntry& e = JewelBoxEntries[static_cast<size_t>(index)];
  CurrentIndex = index;
  CurrentCount = e.Count;
  if (CurrentCount >= kMaxPieces) return Notice("已超过存放上限");
  AskCount(e.Name, kMaxPieces - CurrentCount, [](bool ok, int32_t n) {
    if (mek_JewelBox) mek_JewelBox->OnDepositCount(ok, n);
  }, this);
}

void Tmek_JewelBox::OnDepositCount(bool ok, int32_t n) {
  using namespace jewel_box;
  ModalAgain();
  const TJewelBoxEntry* e = EntryAt(CurrentIndex);
  if (!ok || n <= 0 || !e || e->ItemId == 0) return;
  if (n > kMaxCountByte || !Role || Role->SlotCountOfItem(e->ItemId) < n) return Notice("输入数量不符");
  if (MsgSender) MsgSender->SendJewelBoxPut(Int16ToBytes(e->ItemId) + static_cast<char>(n));
}

void Tmek_JewelBox::ChooseRow(int32_t row) {
  using namespace jewel_box;
  if (row < 0 || row >= VisibleRows || closing_) return;
  const int32_t index = TopEntry + row;
  const TJewelBoxEntry* e = EntryAt(index);
  if (!e || e->ItemId == 0) return;
  ChosenEntry = index;
  CurrentIndex = index;
  CurrentCount = e->Count;
  AskCount(e->Name, e->Count, [](bool ok, int32_t n) {
    if (mek_JewelBox) mek_JewelBox->OnWithdrawCount(ok, n);
  }, this);
}

void Tmek_JewelBox::OnWithdrawCount(bool ok, int32_t n) {
  ModalAgain();
  const TJewelBoxEntry* e = EntryAt(CurrentIndex);
  if (!ok || n <= 0 || !e || e->ItemId == 0) return;
  if (n > e->Count) return Notice("输入数量不符");
  if (!Role) return;
  // All the entry's stored pieces are weighed, whatever the number taken.
  const int64_t load = static_cast<int64_t>(e->Count) * e->UnitWeight + static_cast<int64_t>(Role->CurrentLoad());
  if (static_cast<int64_t>(Role->MaxLoad()) < load) return Notice("负重不足");
  if (MsgSender) MsgSender->SendJewelBoxTake(Int16ToBytes(e->ItemId) + static_cast<char>(n));
}

void Tmek_JewelBox::ScrollUp() {
  if (TopEntry > 0) --TopEntry;
  PlaceThumb();
}

void Tmek_JewelBox::ScrollDown() {
  if (TopEntry < EntryCount - kRows) ++TopEntry;
  PlaceThumb();
}

void Tmek_JewelBox::PlaceThumb() {
  if (!Thumb) return;
  if (EntryCount <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + kThumbTravel * TopEntry / (EntryCount - kRows));
}

void Tmek_JewelBox::ThumbDragged() {
  if (!Thumb || EntryCount <= kRows) return;
  const int32_t last = EntryCount - kRows;
  TopEntry = std::clamp(last * (Thumb->Position() - kThumbMin) / kThumbTravel, 0, last);
}

void Tmek_JewelBox::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (mek_JewelBox == this) FreeGlobalLater(mek_JewelBox);
}

const TJewelBoxEntry* Tmek_JewelBox::EntryAt(int32_t index) const {
  if (index < 0 || index >= kEntries) return nullptr;
  return &JewelBoxEntries[static_cast<size_t>(index)];
}

int32_t Tmek_JewelBox::RowAt(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  if (wx < kRowX || wx >= kRowX + kRowWidth || wy < kRowY) return -1;
  const int32_t row = (wy - kRowY) / kRowPitch;
  if (row >= VisibleRows || wy >= kRowY + row * kRowPitch + kRowHeight) return -1;
  return row;
}

void Tmek_JewelBox::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = RowAt(x, y);
  if (row >= 0) ChooseRow(row);
}

void Tmek_JewelBox::Draw(const TPaintContext& ctx) {
  using namespace jewel_box;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left + kPanelX, Top + kPanelY, kPanelPart, 1);
    CachePicDB->DrawPicture(PanelPicture, ctx.Target, Left + kPictureX, Top + kPictureY, 1);
  }
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "使用聚宝盒", 24, 400, 0, kTitleColour, 0);
}

void Tmek_JewelBox::Paint(const TPaintContext& ctx) {
  using namespace jewel_box;
  if (!Visible || closing_) return;
  Draw(ctx);
  const int32_t hover = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const TJewelBoxEntry* e = EntryAt(TopEntry + row);
    if (!e) break;
    const std::string text = e->Name + " " + std::to_string(e->Count);
    const int32_t x = Left + kRowX, y = Top + kRowY + kRowPitch * row;
    if (row == hover) DrawOutlinedText(ctx.Target, x, y, text, kHoverColour, kHoverOutline);
    else DrawWidgetText(ctx.Target, 0, x, y, text, kRowColour, 0, true);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
