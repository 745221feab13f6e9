#include "windows/family/TDru_WedGift.h"

#include <algorithm>
#include <vector>

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/TPayloadReader.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

TDru_WedGift* Dru_WedGift = nullptr;

namespace wed_gift {

using W = TDru_WedGift;

constexpr int32_t kLeft = 210, kTop = 25, kWidth = 567, kHeight = 448;
constexpr int32_t kCellSize = 36, kCellStep = 40, kGridLeft = 70, kGridTop = 184;
constexpr int32_t kSlotLefts[W::kSlots] = {94, 162, 230};
constexpr int32_t kSlotTop = 103;
constexpr uint8_t kSetGifts = 0x03, kChangeGifts = 0x08;
constexpr int32_t kInvitationsGiven = 50;
constexpr uint8_t kFreeFlag = 0, kValueFlag = 128;
constexpr uint8_t kShownFlagLimit = 16;
constexpr uint16_t kFirstFestivalItem = 47037, kLastFestivalItem = 47072;

bool In(uint16_t id, uint16_t first, uint16_t last) { return id >= first && id <= last; }

// Items no lottery may give away, whatever their class.
bool IsBarredPrize(uint16_t id) {
  return id == 13017 || id == 18070 || id == 18071 || In(id, 18112, 18115) || In(id, 24060, 24070) ||
         In(id, 58404, 58406);
}

// The gift page 1..4 of an item kind; 0 for a kind no page takes.
int32_t GiftPageOfKind(uint8_t kind) {
  if (IsGiftBag1Kind(kind)) return 1;
  if (IsGiftBag2Kind(kind)) return 2;
  if (IsGiftBag3Kind(kind)) return 3;
  if (IsGiftBag4Kind(kind)) return 4;
  return 0;
}

void AppendEntry(std::string& out, const TWedGiftEntry& e) {
  out += static_cast<char>(e.ItemId & 0xFF);
  out += static_cast<char>(e.ItemId >> 8);
  out += static_cast<char>(e.Count & 0xFF);
  out += static_cast<char>(e.Count >> 8);
  out += static_cast<char>(e.ExtraFlags);
}

TPoint ScreenOf(const Tqo_GrBasic& widget) {
  const TPoint origin = widget.Parent ? widget.Parent->GetClientOrigin() : TPoint{0, 0};
  return {origin.X + widget.Left, origin.Y + widget.Top};
}

void DrawGiftIcon(const TWedGiftEntry& gift, const Tqo_GrBasic& widget) {
  const TPoint at = ScreenOf(widget);
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, gift.Count, gift.ItemId);
}

}  // namespace wed_gift

// --- Grid cells --------------------------------------------------------------------------------

TDru_WedImage::TDru_WedImage(TDru_WedGift* owner, int32_t column, int32_t row)
    : Tqo_ItemSlotImage(owner), Owner(owner), Column(column), Row(row) {
  using namespace wed_gift;
  SetBounds(kGridLeft + kCellStep * column, kGridTop + kCellStep * row, kCellSize, kCellSize);
}

int32_t TDru_WedImage::CellIndex() const {
  if (!Owner || Owner->CurrentPage < 1 || Owner->CurrentPage > TDru_WedGift::kPages) return -1;
  const int64_t cell = (static_cast<int64_t>(Owner->ScrollPosition[static_cast<size_t>(Owner->CurrentPage - 1)]) + Row) *
                           TDru_WedGift::kColumns +
                       Column;
  return cell >= 0 && cell < TDru_WedGift::kPageCells ? static_cast<int32_t>(cell) : -1;
}

void TDru_WedImage::Draw(const TPaintContext&) {
  SyncDrag();
  const int32_t cell = CellIndex();
  const TDru_WedGift::TCell* c = Owner && cell >= 0 ? Owner->CellAt(Owner->CurrentPage, cell) : nullptr;
  if (Dragging) {
    if (MenuHandler && c) MenuHandler->DragItemNumber = c->ItemId;
    return;
  }
  SetEmpty(true);
  PictureId = -1;
  if (!c || !Owner->ShowsCell(cell)) return;
  wed_gift::DrawGiftIcon({c->ItemId, c->Count, c->ExtraFlags}, *this);
  SetEmpty(false);
  PictureId = c->ItemId;
  ShowCardWhenDue(c->ItemId, c->Count, c->ExtraFlags);
}

void TDru_WedImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
}

void TDru_WedImage::MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  const bool dragged = Dragging;
  Tqo_Image::MouseUp(button, shift, x, y);
  if (!dragged || Empty || !Owner) return;
  Owner->GridReleased(CellIndex());
}

// --- Gift slots --------------------------------------------------------------------------------

TDru_WedGiftImage::TDru_WedGiftImage(TDru_WedGift* owner, int32_t slot)
    : Tqo_ItemSlotImage(owner), Owner(owner), SlotNumber(slot) {
  using namespace wed_gift;
  SetBounds(kSlotLefts[std::clamp(slot - 1, 0, W::kSlots - 1)], kSlotTop, kCellSize, kCellSize);
}

void TDru_WedGiftImage::Draw(const TPaintContext&) {
  SyncDrag();
  if (Dragging) {
    if (MenuHandler) MenuHandler->DragItemNumber = Gift.ItemId;
    return;
  }
  SetEmpty(!HoldsItem());
  PictureId = HoldsItem() ? Gift.ItemId : -1;
  if (!HoldsItem()) return;
  wed_gift::DrawGiftIcon(Gift, *this);
  ShowCardWhenDue(Gift.ItemId, Gift.Count, Gift.ExtraFlags);
}

void TDru_WedGiftImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
}

void TDru_WedGiftImage::MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  const bool dragged = Dragging;
  Tqo_Image::MouseUp(button, shift, x, y);
  if (!dragged || !HoldsItem()) return;
  const TWedGiftEntry gift = Gift;
  Gift = {};
  if (Owner) Owner->ReturnGift(gift, SourcePage);
}

// --- The window --------------------------------------------------------------------------------

TDru_WedGift::TDru_WedGift() {
  using namespace wed_gift;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  const bool simplified = IsSimplifiedChinese(false);
  PictureId = UiPicture(simplified ? "mag001s" : "mag001");
  for (int32_t i = 0; i < kPages; ++i) {
    auto* tab = new Tqo_TabButton(this);
    tab->SetBounds(18 + 50 * i, 160, 56, 20);
    const std::string name = "tab00" + std::to_string(i + 1) + (simplified ? "s" : "");
    tab->PictureId = UiPicture(name);
    tab->Tag = i + 1;
    tab->OnClick = [this, page = i + 1](Tqo_GrBasic*) { SelectPage(page); };
    tab->SetSelected(i == 0);
    Tabs[static_cast<size_t>(i)] = tab;
  }
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* image = new TDru_WedImage(this, c, r);
      image->OnDrop = [this](Tqo_Image*, Tqo_GrBasic* target) { OnGridDrop(target); };
      Grid[static_cast<size_t>(r * kColumns + c)] = image;
    }
  for (int32_t s = 0; s < kSlots; ++s) GiftSlots[static_cast<size_t>(s)] = new TDru_WedGiftImage(this, s + 1);
  ScrollBar = new Tqo_ScrollBar(this);
  ScrollBar->SetBounds(271, 180, 26, 166);
  ScrollBar->SetUpPicture("scr001");
  ScrollBar->SetDownPicture("scr002");
  ScrollBar->SetThumbPicture("scr003");
  ScrollBar->OnChange = [this](int32_t position) {
    if (CurrentPage >= 1 && CurrentPage <= kPages) ScrollPosition[static_cast<size_t>(CurrentPage - 1)] = position;
  };
  OkButton = new Tqo_Button(this);
  OkButton->SetBounds(112, 363, 48, 20);
  OkButton->PictureId = UiPicture("yes001");
  OkButton->OnClick = [this](Tqo_GrBasic*) { ConfirmButton(); };
  CancelBox = new Tqo_Button(this);
  CancelBox->SetBounds(208, 363, 48, 20);
  CancelBox->PictureId = UiPicture("yes002");
  CancelBox->OnClick = [this](Tqo_GrBasic*) { CancelButton(); };
}

TDru_WedGift::TCell* TDru_WedGift::CellAt(int32_t page, int32_t cell) {
  if (page < 1 || page > kPages || cell < 0 || cell >= PageCellCount[static_cast<size_t>(page - 1)]) return nullptr;
  return &Pages[static_cast<size_t>(page - 1)][static_cast<size_t>(cell)];
}

const TDru_WedGift::TCell* TDru_WedGift::CellAt(int32_t page, int32_t cell) const {
  return const_cast<TDru_WedGift*>(this)->CellAt(page, cell);
}

bool TDru_WedGift::ShowsCell(int32_t cell) const {
  using namespace wed_gift;
  const TCell* c = CellAt(CurrentPage, cell);
  if (!c || c->ItemId == 0 || c->Selection != kOfferable) return false;
  if ((c->FlagByte & 0x7F) >= kShownFlagLimit) return false;
  return !(CurrentPage == 3 && In(c->ItemId, kFirstFestivalItem, kLastFestivalItem));
}

void TDru_WedGift::Open(int32_t kind, const std::string& payload) {
  using namespace wed_gift;
  Kind = static_cast<uint8_t>(kind);
  OldGifts = {};
  if (Kind == 2) {
    TPayloadReader r(payload);
    for (size_t m = 0; m < kSlots && (m + 1) * kEntryBytes <= payload.size(); ++m) {
      const size_t at = m * kEntryBytes;
      OldGifts[m] = {r.Word(at), r.Word(at + 2), r.Byte(at + 4)};
    }
  }
  std::array<int32_t, kPages> oldOnPage{};
  std::array<int32_t, kSlots> oldPage{};
  for (size_t m = 0; m < kSlots; ++m) {
    if (OldGifts[m].ItemId == 0) continue;
    const TItemRecord* record = FindItemRecord(OldGifts[m].ItemId);
    oldPage[m] = record ? GiftPageOfKind(record->Kind()) : 0;
    if (oldPage[m] > 0) ++oldOnPage[static_cast<size_t>(oldPage[m] - 1)];
  }
  for (int32_t p = 0; p < kPages; ++p) {
    const size_t pi = static_cast<size_t>(p);
    Pages[pi] = {};
    const int32_t length = Role ? std::clamp(Role->Bags[pi + 1].Length, 0, Tqo_Role::kBagSlots) : 0;
    PageCellCount[pi] = static_cast<int16_t>(std::min(length + oldOnPage[pi], kPageCells));
    const int32_t copied = std::min(length, kPageCells);
    for (int32_t i = 0; i < copied; ++i) {
      const TBagSlot& slot = Role->Bags[pi + 1].Slots[static_cast<size_t>(i)];
      if (slot.ItemId == 0) continue;
      TCell& cell = Pages[pi][static_cast<size_t>(i)];
      cell.ItemId = slot.ItemId;
      cell.Count = static_cast<uint16_t>(slot.Extra);
      cell.ExtraFlags = slot.Key;
      cell.FlagByte = slot.State;
      cell.Selection = slot.State == kFreeFlag || slot.State == kValueFlag ? kOfferable : kNotOfferable;
    }
  }
  for (auto* slot : GiftSlots) {
    slot->Gift = {};
    slot->SourcePage = 0;
  }
  for (size_t m = 0; m < kSlots; ++m) {
    if (OldGifts[m].ItemId == 0 || oldPage[m] == 0) continue;
    const int32_t page = oldPage[m];
    const size_t pi = static_cast<size_t>(page - 1);
    // A page that is full keeps the gift out of the window.
    const int32_t count = PageCellCount[pi];
    int32_t free = -1;
    for (int32_t i = 0; i < count && free < 0; ++i)
      if (Pages[pi][static_cast<size_t>(i)].ItemId == 0) free = i;
    if (free < 0) continue;
    Pages[pi][static_cast<size_t>(free)] = {OldGifts[m].ItemId, OldGifts[m].Count, OldGifts[m].ExtraFlags, 0, kUnused};
    PlaceGift(static_cast<int32_t>(m), page, free);
  }
  for (int32_t p = 0; p < kPages; ++p) {
    const int32_t rows = (PageCellCount[static_cast<size_t>(p)] + kColumns - 1) / kColumns;
    ScrollMaximum[static_cast<size_t>(p)] = std::max(rows - 1, 0);
    ScrollPosition[static_cast<size_t>(p)] = 0;
  }
  SetScrollBar();
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TDru_WedGift::SetScrollBar() {
  if (!ScrollBar || CurrentPage < 1 || CurrentPage > kPages) return;
  const size_t pi = static_cast<size_t>(CurrentPage - 1);
  ScrollBar->SetRange(0, ScrollMaximum[pi], ScrollPosition[pi]);
}

void TDru_WedGift::SelectPage(int32_t page) {
  if (page < 1 || page > kPages) return;
  CurrentPage = page;
  for (int32_t i = 0; i < kPages; ++i) Tabs[static_cast<size_t>(i)]->SetSelected(i + 1 == page);
  for (int32_t p = 0; p < kPages; ++p) {
    const int32_t rows = (PageCellCount[static_cast<size_t>(p)] + kColumns - 1) / kColumns;
    ScrollMaximum[static_cast<size_t>(p)] = std::max(rows - 1, 0);
  }
  SetScrollBar();
}

bool TDru_WedGift::IsOfferable(uint16_t itemId, int32_t page) {
  using namespace wed_gift;
  const TItemRecord* record = FindItemRecord(itemId);
  const uint8_t transfer = record ? record->TransferClass() : 0;
  if (transfer == 4 || transfer == 5 || transfer == 8 || transfer == 9 || transfer == 12) return false;
  if (page == 3 && itemId == kInvitationCard) return false;
  if (IsGlowPieceItem(itemId)) return false;  // the headquarters equipment
  return !IsBarredPrize(itemId);
}

void TDru_WedGift::PlaceGift(int32_t slot, int32_t page, int32_t cell) {
  if (slot < 0 || slot >= kSlots) return;
  TDru_WedGiftImage& target = *GiftSlots[static_cast<size_t>(slot)];
  if (target.HoldsItem()) return;
  TCell* c = CellAt(page, cell);
  if (!c || c->ItemId == 0 || c->Selection == kPlaced) return;
  target.SourcePage = page;
  if (!IsOfferable(c->ItemId, page)) return Notice("此物品不能当奖品");
  target.Gift = {c->ItemId, c->Count, c->ExtraFlags};
  c->Selection = kPlaced;
}

void TDru_WedGift::ReturnGift(const TWedGiftEntry& gift, int32_t page) {
  if (page < 1 || page > kPages) return;
  for (int32_t i = 0; i < PageCellCount[static_cast<size_t>(page - 1)]; ++i) {
    TCell& c = Pages[static_cast<size_t>(page - 1)][static_cast<size_t>(i)];
    if (c.Selection == kPlaced && c.ItemId == gift.ItemId && c.Count == gift.Count && c.ExtraFlags == gift.ExtraFlags) {
      c.Selection = kOfferable;
      return;
    }
  }
}

void TDru_WedGift::OnGridDrop(Tqo_GrBasic* widget) {
  for (const TDru_WedGiftImage* slot : GiftSlots)
    if (widget == slot) DropTarget = static_cast<uint8_t>(slot->SlotNumber - 1);
}

void TDru_WedGift::GridReleased(int32_t cell) {
  if (DropTarget != kNoDropTarget) {
    const int32_t slot = DropTarget;
    DropTarget = kNoDropTarget;
    return PlaceGift(slot, CurrentPage, cell);
  }
  for (int32_t s = 0; s < kSlots; ++s)
    if (!GiftSlots[static_cast<size_t>(s)]->HoldsItem()) return PlaceGift(s, CurrentPage, cell);
}

bool TDru_WedGift::AllSlotsEmpty() const {
  return std::none_of(GiftSlots.begin(), GiftSlots.end(), [](const TDru_WedGiftImage* s) { return s->HoldsItem(); });
}

std::string TDru_WedGift::SlotEntries() const {
  std::string out;
  for (const TDru_WedGiftImage* slot : GiftSlots) wed_gift::AppendEntry(out, slot->Gift);
  return out;
}

void TDru_WedGift::SendAndClose(uint8_t sub, const std::string& entries) {
  if (MsgSender) MsgSender->SendMarriage(std::string(1, static_cast<char>(sub)) + entries);
  Close();
}

void TDru_WedGift::AskNoGifts() {
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(0, "确定结婚当天不送任何礼品给来宾？", [](bool ok, int32_t) {
    if (Dru_WedGift) Dru_WedGift->OnNoGiftAnswer(ok);
  }, this);
}

void TDru_WedGift::OnNoGiftAnswer(bool ok) {
  if (ok) return SendAndClose(wed_gift::kSetGifts, std::string(kSlots * kEntryBytes, '\0'));
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_WedGift::ConfirmButton() {
  using namespace wed_gift;
  if (AllSlotsEmpty()) return AskNoGifts();
  if (Kind != 2) return SendAndClose(kSetGifts, SlotEntries());
  std::vector<std::string> old;
  for (const TWedGiftEntry& gift : OldGifts) old.push_back(std::to_string(gift.ItemId));
  for (const TDru_WedGiftImage* slot : GiftSlots) {
    const auto found = std::find(old.begin(), old.end(), std::to_string(slot->Gift.ItemId));
    if (found != old.end()) old.erase(found);
  }
  if (!old.empty()) return SendAndClose(kChangeGifts, SlotEntries());
  Close();
}

void TDru_WedGift::CancelButton() {
  if (Kind == 1 && AllSlotsEmpty()) return AskNoGifts();
  Close();
}

// Runs inside the window's own buttons and the dialog's answer: the window
// leaves the manager at once and is freed after the handler.
void TDru_WedGift::Close() {
  if (Kind == 1) Notice("收到" + std::to_string(wed_gift::kInvitationsGiven) + "封喜帖，可以利用「寄喜帖」指令发给亲朋好友");
  if (MenuHandler && MenuHandler->Popup) MenuHandler->SetPopup(nullptr);
  WithdrawWindow(this);
  if (Dru_WedGift == this) FreeGlobalLater(Dru_WedGift);
}

void TDru_WedGift::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TDru_WedGift::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  for (Tqo_TabButton* tab : Tabs)
    if (!tab->Selected) tab->Paint(ctx);
  for (Tqo_TabButton* tab : Tabs)
    if (tab->Selected) tab->Paint(ctx);
  for (TDru_WedImage* image : Grid) image->Paint(ctx);
  for (TDru_WedGiftImage* slot : GiftSlots) slot->Paint(ctx);
  ScrollBar->Paint(ctx);
  OkButton->Paint(ctx);
  CancelBox->Paint(ctx);
}
