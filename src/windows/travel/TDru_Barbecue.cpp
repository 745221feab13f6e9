#include "windows/travel/TDru_Barbecue.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Blit16.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_Mem8bit.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectHooks.h"

TDru_Barbecue* Dru_Barbecue = nullptr;

namespace barbecue {

using W = TDru_Barbecue;

constexpr int32_t kTakeBackRequest = 21, kCloseRequest = 19;
constexpr int32_t kScrollLeft = 501, kScrollTop = 128, kScrollWidth = 26, kScrollHeight = 166;
constexpr int32_t kCloseLeft = 555, kCloseTop = 28;
// The grid's backdrop: a part of "merc08" behind the cells; the scroll
// bar's frame.
constexpr TRect kGridBackdrop{188, 32, 392, 200};
constexpr TPoint kGridBackdropAt{297, 127}, kScrollFrameAt{500, 127};
// The grid area (relative to the window) inside which a pop-up is the
// cells' own and stays.
constexpr int32_t kGridLeft = 297, kGridTop = 127, kGridRight = 501, kGridBottom = 295;
// The screen rectangle in the middle of the grill ring that also takes a
// drop (the window at its own place).
constexpr TRect kRingMiddle{241, 186, 347, 329};
// The fire's and the grill's frames on the screen.
constexpr int32_t kFireLeft = 250, kBigFireTop = 210, kFireTop = 258;
constexpr int32_t kGrillLeft = 230, kGrillTop = 180;
// The grill items' icons inside their places; their tooltips open above
// and left of the place.
constexpr int32_t kIconInset = 3, kTooltipAbove = 144, kTooltipLeft = 10;
constexpr uint8_t kGrillTooltipFlags = 200;
// A cell shows an entry whose state's low seven bits are below this.
constexpr uint8_t kShownStates = 16;

constexpr std::array<TPoint, W::kGrillPlaces> kPlacePoints{{{132, 92},
                                                            {192, 92},
                                                            {237, 136},
                                                            {253, 186},
                                                            {237, 235},
                                                            {192, 280},
                                                            {132, 280},
                                                            {87, 235},
                                                            {70, 186},
                                                            {87, 136}}};

template <size_t I>
constexpr TChildDecl CellRow() {
  constexpr auto i = static_cast<int32_t>(I);
  return {.Bounds = {W::kCellLeft + W::kCellPitch * (i % W::kColumns), W::kCellTop + W::kCellPitch * (i / W::kColumns),
                     W::kCellSize, W::kCellSize},
          .Tag = i,
          .Slot = ChildSlotAt<&W::cells, I>,
          .Create = NewChild<TDru_BarbeImage>};
}

template <size_t... I>
constexpr std::array<TChildDecl, sizeof...(I) + 2> Rows(std::index_sequence<I...>) {
  return {CellRow<I>()...,
          TChildDecl{.Bounds = {kScrollLeft, kScrollTop, kScrollWidth, kScrollHeight},
                     .Slot = ChildSlot<&W::scrollBar>,
                     .Create = NewChild<Tqo_ScrollBar>},
          TChildDecl{.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {kCloseLeft, kCloseTop, 16, 16},
                     .Slot = ChildSlot<&W::closeButton>, .Event = Call<&W::Close>}};
}

const auto kBarbecueChildren = Rows(std::make_index_sequence<W::kCells>());

bool PointIn(int32_t x, int32_t y, int32_t left, int32_t top, int32_t size) {
  return x >= left && y >= top && static_cast<int64_t>(x) < static_cast<int64_t>(left) + size &&
         static_cast<int64_t>(y) < static_cast<int64_t>(top) + size;
}

// The item numbers of a payload: whole 16-bit numbers only (an odd last
// byte is no number).
std::vector<uint16_t> ItemNumbers(const std::string& payload) {
  std::vector<uint16_t> items;
  for (size_t at = 0; at + 2 <= payload.size(); at += 2)
    items.push_back(static_cast<uint16_t>(BytesToIntLE(payload.substr(at, 2))));
  return items;
}

const Tqo_Mem8bit* FirePicture(const TDru_ItemNpcManager& table, uint8_t size) {
  return size < table.firePictures.size() ? table.firePictures[size].get() : nullptr;
}
const Tqo_Mem8bit* GrillPicture(const TDru_ItemNpcManager& table, uint8_t content) {
  return content >= 1 && content <= table.grillPictures.size() ? table.grillPictures[content - 1u].get() : nullptr;
}

void CopyFrame(const Tqo_Mem8bit* picture, const TPaintContext& ctx, const TRect& frame, int32_t x, int32_t y) {
  if (picture && !picture->Empty()) CopyRect16Keyed(picture->View(), ctx.Target, frame, x, y, 0);
}

}  // namespace barbecue

// --- The grid cell ------------------------------------------------------------------

TDru_BarbeImage::TDru_BarbeImage(Tqo_GrBasic* parent) : Tqo_Image(parent) { SetEmpty(true); }

TDru_Barbecue* TDru_BarbeImage::Window() const { return dynamic_cast<TDru_Barbecue*>(Parent); }

int32_t TDru_BarbeImage::EntryIndex() const {
  const TDru_Barbecue* w = Window();
  const int64_t e = (static_cast<int64_t>(w ? w->scrollRow : 0) + row) * TDru_Barbecue::kColumns + column;
  return e >= 0 && e < TDru_Barbecue::kMaxEntries ? static_cast<int32_t>(e) : -1;
}

namespace barbecue {

// The entry a cell shows now; nullptr when it shows none.
const W::TEntry* ShownEntry(const TDru_BarbeImage& cell, const W* w) {
  const int32_t e = cell.EntryIndex();
  if (!w || e < 0 || e >= w->entryCount) return nullptr;
  const W::TEntry& entry = w->entries[static_cast<size_t>(e)];
  if (entry.item == 0 || entry.show != W::kShown || (entry.state & 0x7F) >= kShownStates) return nullptr;
  return &entry;
}

}  // namespace barbecue

void TDru_BarbeImage::Draw(const TPaintContext&) {
  SyncDrag();
  const TDru_Barbecue* w = Window();
  const TDru_Barbecue::TEntry* entry = barbecue::ShownEntry(*this, w);
  SetEmpty(entry == nullptr);
  if (!entry) return;
  Tag = entry->item;
  const TPoint at = ScreenPos();
  if (!Dragging && ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, entry->extra, entry->item);
  if (hovered && GameClockMs() - hoverStart > kHoverDelayMs) {
    hovered = 0;
    if (ItemInfoForm) ItemInfoForm->ShowItemInfo(entry->item, entry->extra, -1, at.Y, at.X, entry->key);
  }
}

void TDru_BarbeImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (hovered) return;
  hoverStart = GameClockMs();
  hovered = 1;
}

void TDru_BarbeImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  hovered = 0;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TDru_BarbeImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  // The press goes by what the cell shows now, not at the last frame.
  const TDru_Barbecue::TEntry* entry = barbecue::ShownEntry(*this, Window());
  SetEmpty(entry == nullptr);
  Tqo_Image::MouseDown(button, shift, x, y);
  hovered = 0;
  if (Dragging && entry && ItemPictureDB) ItemPictureDB->SetDragIcon(entry->item, entry->extra);
}

void TDru_BarbeImage::MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  const bool wasDragging = Dragging;
  Tqo_Image::MouseUp(button, shift, x, y);
  // Only the end of this cell's own drag is a drop.
  if (!wasDragging || Empty) return;
  TDru_Barbecue* w = Window();
  if (!w || !barbecue::ShownEntry(*this, w)) return;
  if (w->GrillPlaceAt(x, y) != -1 || barbecue::kRingMiddle.Contains(x, y)) w->PutOnGrill(EntryIndex());
}

// --- The window ---------------------------------------------------------------------

TDru_Barbecue::TDru_Barbecue() {
  using namespace barbecue;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  backgroundPicture = UiPicture("merc02");
  gridPicture = UiPicture("merc08");
  scrollPicture = UiPicture("itmscrl");
  placePicture = UiPicture("itmcell");
  BuildChildren(this, kBarbecueChildren.data(), kBarbecueChildren.size());
  for (int32_t i = 0; i < kCells; ++i)
    if (TDru_BarbeImage* cell = cells[static_cast<size_t>(i)]) {
      cell->column = i % kColumns;
      cell->row = i / kColumns;
    }
  if (scrollBar) {
    scrollBar->SetUpPicture("scr001");
    scrollBar->SetDownPicture("scr002");
    scrollBar->SetThumbPicture("scr003");
    scrollBar->ArrowStep = 1;
    scrollBar->PageStep = 1;
    scrollBar->OnChange = [this](int32_t) { ScrollChanged(); };
  }
  // The window closes itself; the box need not hide it afterwards.
  if (closeButton) closeButton->HidesOwner = false;
  grillPlaces = kPlacePoints;
  tooltipEntry = -1;
}

TDru_Barbecue::~TDru_Barbecue() = default;

void TDru_Barbecue::Open(const std::string& payload) {
  SetGrillList(payload);
  fireId = CommandPanelState ? CommandPanelState->RememberedObjectId : 0;
  fireSlot = Dru_ItemNpcManager ? Dru_ItemNpcManager->FindObject(fireId, TDru_ItemNpc::kCampFire) : -1;
  if (CommandPanelState) CommandPanelState->RememberedObjectId = 0;
  CollectRoastables();
  UpdateScrollRange();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_Barbecue::Close() {
  if (closing_) return;
  closing_ = true;
  if (CommandPanelState) CommandPanelState->UsedItemNumber = 0;
  if (MsgSender) MsgSender->SendFamily98(barbecue::kCloseRequest, std::string());
  grillNames.clear();
  grillItems.clear();
  // An item card the window or a cell opened goes with it.
  if (MenuHandler && ItemInfoForm && MenuHandler->Popup == ItemInfoForm) MenuHandler->SetPopup(nullptr);
  WithdrawWindow(this);
  if (Dru_Barbecue == this) FreeGlobalLater(Dru_Barbecue);
}

void TDru_Barbecue::SetGrillList(const std::string& payload) {
  grillItems.clear();
  grillNames.clear();
  const std::vector<uint16_t> items = barbecue::ItemNumbers(payload);
  if (items.size() > kMaxGrillItems)
    WriteErrorLog("roasting window: a grill list of " + std::to_string(items.size()) + " items, the first " +
                  std::to_string(kMaxGrillItems) + " kept");
  for (size_t i = 0; i < items.size() && i < kMaxGrillItems; ++i) {
    grillItems.push_back(items[i]);
    grillNames.push_back(ItemRecord(items[i]).Name());
  }
}

void TDru_Barbecue::AddGrillItem(uint16_t item) {
  if (grillItems.size() < kMaxGrillItems) {
    grillItems.push_back(item);
    grillNames.push_back(ItemRecord(item).Name());
  } else {
    WriteErrorLog("roasting window: an eleventh grill item " + std::to_string(item) + " dropped");
  }
  CollectRoastables();
  UpdateScrollRange();
}

void TDru_Barbecue::RemoveGrillItem(uint16_t item) {
  const auto at = std::find(grillItems.begin(), grillItems.end(), item);
  if (at == grillItems.end()) return;
  const auto index = at - grillItems.begin();
  grillItems.erase(at);
  if (static_cast<size_t>(index) < grillNames.size()) grillNames.erase(grillNames.begin() + index);
  if (tooltipEntry >= static_cast<int32_t>(grillItems.size())) tooltipEntry = -1;
}

void TDru_Barbecue::CollectRoastables() {
  entries.fill(TEntry{});
  int32_t count = 0;
  if (Role)
    for (int32_t bag = 1; bag <= Tqo_Role::kBags && count < kMaxEntries; ++bag) {
      const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
      const int32_t used = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
      for (int32_t i = 0; i < used && count < kMaxEntries; ++i) {
        const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
        if (slot.ItemId == 0 || !TDru_ItemNpcManager::IsRoastable(slot.ItemId)) continue;
        TEntry& e = entries[static_cast<size_t>(count++)];
        e.item = slot.ItemId;
        e.extra = static_cast<uint16_t>(slot.Extra);
        e.key = slot.Key;
        e.state = slot.State;
        e.show = slot.State == 0 || slot.State == 128 ? kShown : kNotShown;
      }
    }
  entryCount = static_cast<int16_t>(count);
}

void TDru_Barbecue::UpdateScrollRange() {
  const int32_t rows = (entryCount + kColumns - 1) / kColumns;
  maxRow = rows > 0 ? rows - 1 : 0;
  scrollRow = std::clamp(scrollRow, 0, maxRow);
  if (!scrollBar) return;
  scrollBar->SetMax(maxRow);
  scrollBar->SetPosition(scrollRow);
}

void TDru_Barbecue::ScrollChanged() {
  if (scrollBar) scrollRow = std::clamp(scrollBar->Position(), 0, maxRow);
}

int32_t TDru_Barbecue::GrillPlaceAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kGrillPlaces; ++i) {
    const TPoint& p = grillPlaces[static_cast<size_t>(i)];
    if (barbecue::PointIn(x, y, Left + p.X, Top + p.Y, kPlaceSize)) return i + 1;
  }
  return -1;
}

TDru_ItemNpc* TDru_Barbecue::WatchedFire() const {
  TDru_ItemNpc* o = Dru_ItemNpcManager ? Dru_ItemNpcManager->ObjectAt(fireSlot) : nullptr;
  return o && o->kind == TDru_ItemNpc::kCampFire && o->id == fireId ? o : nullptr;
}

void TDru_Barbecue::PutOnGrill(int32_t entry) {
  if (grillItems.size() >= kMaxGrillItems) return;
  if (entry < 0 || entry >= entryCount) return;
  // The slot may hold another object by now; the next tick closes the
  // window then.
  if (!WatchedFire()) return;
  TEntry& e = entries[static_cast<size_t>(entry)];
  e.show = kOnGrill;
  Dru_ItemNpcManager->SendRoastRequest(fireId, e.item, e.key, e.extra);
}

void TDru_Barbecue::Draw(const TPaintContext& ctx) {
  using namespace barbecue;
  if (CachePicDB) CachePicDB->DrawPicture(backgroundPicture, ctx.Target, Left, Top, 1);
  if (const TDru_ItemNpc* fire = WatchedFire()) {
    const TDru_ItemNpcManager& table = *Dru_ItemNpcManager;
    if (fire->state != TDru_ItemNpc::kNoFire)
      CopyFrame(FirePicture(table, fire->state), ctx, fire->frameRectA, kFireLeft,
                fire->state == 0 ? kBigFireTop : kFireTop);
    if (fire->variety != TDru_ItemNpc::kNoGrill)
      CopyFrame(GrillPicture(table, fire->variety), ctx, fire->frameRectB, kGrillLeft, kGrillTop);
  }
  if (!CachePicDB) return;
  CachePicDB->DrawPictureRect(gridPicture, ctx.Target, Left + kGridBackdropAt.X, Top + kGridBackdropAt.Y, kGridBackdrop,
                              1);
  CachePicDB->DrawPicture(scrollPicture, ctx.Target, Left + kScrollFrameAt.X, Top + kScrollFrameAt.Y, 1);
  for (const TPoint& p : grillPlaces) CachePicDB->DrawPicture(placePicture, ctx.Target, Left + p.X, Top + p.Y, 1);
}

void TDru_Barbecue::Paint(const TPaintContext& ctx) {
  using namespace barbecue;
  if (!Visible || closing_) return;
  Draw(ctx);
  bool overGrillItem = false;
  for (size_t i = 0; i < grillItems.size() && i < grillPlaces.size(); ++i) {
    const int32_t left = Left + grillPlaces[i].X, top = Top + grillPlaces[i].Y;
    if (PointIn(ctx.MouseX, ctx.MouseY, left, top, kPlaceSize)) {
      overGrillItem = true;
      if (static_cast<int32_t>(i) != tooltipEntry) {
        if (ItemInfoForm)
          ItemInfoForm->ShowItemInfo(grillItems[i], 0, -1, top - kTooltipAbove, left - kTooltipLeft,
                                     kGrillTooltipFlags);
        tooltipEntry = static_cast<int32_t>(i);
      }
    }
    if (ItemPictureDB) ItemPictureDB->DrawIcon(left + kIconInset, top + kIconInset, 1, 0, grillItems[i]);
  }
  const bool inGrid = ctx.MouseIn(Left + kGridLeft, Top + kGridTop, kGridRight - kGridLeft, kGridBottom - kGridTop);
  if (!overGrillItem && MenuHandler && MenuHandler->PopupShown() && !inGrid) {
    tooltipEntry = -1;
    MenuHandler->SetPopup(nullptr);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_Barbecue::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  clickedEntry = -1;
  for (size_t i = 0; i < grillItems.size() && i < grillPlaces.size(); ++i)
    if (barbecue::PointIn(x, y, Left + grillPlaces[i].X, Top + grillPlaces[i].Y, kPlaceSize)) {
      clickedEntry = static_cast<int32_t>(i);
      break;
    }
  if (clickedEntry < 0) return;
  tooltipEntry = -1;
  const uint16_t item = grillItems[static_cast<size_t>(clickedEntry)];
  // An item the table does not know has no kind or weight to go by.
  const TItemRecord* record = FindItemRecord(item);
  if (!record || !Role) return;
  if (static_cast<uint64_t>(Role->CurrentLoad()) + record->Weight() > Role->MaxLoad()) return Notice("负重不足");
  if (!IsBag3Kind(record->Kind())) return;
  if (MsgSender)
    MsgSender->SendFamily98(barbecue::kTakeBackRequest, Int32ToBytes(static_cast<uint32_t>(fireId)) + Int16ToBytes(item));
}

void OpenBarbecueWindow(const std::string& payload) {
  if (Dru_Barbecue) return Dru_Barbecue->SetGrillList(payload);
  CreateGlobalWindow(Dru_Barbecue, "Dru_Barbecue", false)->Open(payload);
}

void InstallBarbecueHooks() {
  WorldObjectHooks.RoastingWindowOpen.Set([] { return Dru_Barbecue != nullptr; });
  WorldObjectHooks.RoastingFireSlot.Set([] { return Dru_Barbecue ? Dru_Barbecue->fireSlot : -1; });
  WorldObjectHooks.RoastingFireId.Set([] { return Dru_Barbecue ? Dru_Barbecue->fireId : 0; });
  WorldObjectHooks.CloseRoastingWindow.Set([] {
    if (Dru_Barbecue) Dru_Barbecue->Close();
  });
  StageLifetime().Record("roasting window hooks", nullptr, [](void*) {
    WorldObjectHooks.RoastingWindowOpen.Clear();
    WorldObjectHooks.RoastingFireSlot.Clear();
    WorldObjectHooks.RoastingFireId.Clear();
    WorldObjectHooks.CloseRoastingWindow.Clear();
  });
}
