#include "windows/organisations/TDru_ItemForm.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/SmallHelpers.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/TDru_ItemImage.h"
#include "windows/organisations/TDru_PutOnImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

TDru_ItemForm* Dru_ItemForm = nullptr;

namespace item_form {

struct TPlace {
  int32_t X = 0, Y = 0;
};

// One kind's places (window coordinates).
struct TGoodsLayout {
  TPlace Window;
  int32_t Width, Height;
  TPlace Cell;      // cell (0, 0); a cell is 40 pixels from the next
  TPlace Bar;
  TPlace CloseBox;
  bool Buttons;
  TPlace Confirm, Cancel;
  int32_t SlotCount;
  TPlace Slot;      // slot (0, 0) of the 6 x 4 block
  TPlace Slot2;     // kind 2's second slot
  int32_t TabY;     // tabs t at (16 + 50t, TabY); kinds 1 and 3 one tab
};

constexpr TGoodsLayout kLayouts[5] = {
    {},
    {{130, 40}, 549, 435, {66, 210}, {269, 205}, {484, 40}, true, {333, 342}, {405, 342}, 24, {318, 79}, {}, 187},
    {{230, 30}, 362, 482, {69, 134}, {269, 130}, {320, 35}, true, {102, 384}, {199, 384}, 2, {113, 326}, {208, 326}, 112},
    {{130, 40}, 549, 435, {66, 210}, {269, 205}, {484, 40}, true, {333, 342}, {405, 342}, 24, {318, 79}, {}, 187},
    {{256, 40}, 373, 435, {66, 210}, {269, 205}, {307, 40}, false, {}, {}, 0, {}, {}, 187},
};

constexpr int32_t kCellStep = 40;
constexpr int32_t kButtonWidth = 56, kButtonHeight = 30, kTabWidth = 56, kTabHeight = 20;
constexpr int32_t kBarWidth = 26, kBarHeight = 166;
constexpr TPlace kSingleTab = {216, 187};
constexpr TPlace kOverlay = {90, 43};
// Kind 4 shows these columns of "ivt001" side by side.
constexpr int32_t kLeftPartWidth = 306, kRightPartLeft = 484, kRightPartRight = 549;
// Page 3 of the poison combination never draws these hidden weapons.
constexpr uint16_t kFirstUndrawnOnPage3 = 47037, kLastUndrawnOnPage3 = 47072;
constexpr uint8_t kStateBits = 0x7F, kFirstUnshownFlag = 16;

constexpr uint8_t kDonate = 2, kDonateCount = 14;  // [93 ..]
constexpr int32_t kCombine = 2, kAskMedicineList = 151, kStoreMedicine = 152;  // [98 ..]
constexpr int32_t kStoreSectGoods = 17;  // [A1 ..]

constexpr uint16_t kTitleColour = 0x07FF, kHeadColour = 0xFFE0, kValueColour = 0xFFFF, kHintColour = 0xFE04;
const auto& kMaterialNames = MaterialNames;
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(MaterialNames)>> == kGoodsMaterials);

const char kRefused[] = "此物品不能捐";
const char kTooMany[] = "数量过多";

const TGoodsLayout& LayoutOf(int32_t kind) { return kLayouts[kind >= 1 && kind <= 4 ? kind : 1]; }

// A picture name, with "s" appended for the simplified set.
int32_t CharsetPicture(const std::string& base) {
  const std::string simplified = base + "s";
  return LayoutPicture(TPictureNames{simplified.c_str(), base.c_str()});
}

std::string ItemTriple(uint16_t item, uint16_t value, uint8_t variant) {
  return Int16ToBytes(item) + Int16ToBytes(value) + std::string(1, static_cast<char>(variant));
}

void DrawNumberRight(const TPaintContext& ctx, int32_t right, int32_t y, int64_t value) {
  if (!ChineseText) return;
  const std::string text = std::to_string(value);
  ChineseText->DrawText(right - 8 * static_cast<int32_t>(text.size()), y, 1, ctx.Target, text, 16, 4096, 0,
                        kValueColour, 0);
}

}  // namespace item_form

TDru_ItemForm::TDru_ItemForm(int32_t kind) : Kind(kind >= 1 && kind <= 4 ? kind : 1) {
  using namespace item_form;
  const TGoodsLayout& l = LayoutOf(Kind);
  SetBounds(l.Window.X, l.Window.Y, l.Width, l.Height);
  PictureId = UiPicture(Kind == 2 ? "psn001" : "ivt001");
  if (Kind == 2) OverlayPicture = CharsetPicture("psn002");
  Page = Kind == 2 || Kind == 4 ? 1 : 4;

  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(l.CloseBox.X, l.CloseBox.Y, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
  CloseBox->SetVisible(true);

  if (Kind == 1 || Kind == 3) {
    auto* tab = new Tqo_TabButton(this);
    tab->SetBounds(kSingleTab.X, kSingleTab.Y, kTabWidth, kTabHeight);
    tab->PictureId = CharsetPicture("tab004");
    tab->Tag = 4;
    tab->SetSelected(true);
    tab->SetVisible(true);
    Tabs[3] = tab;
  } else {
    static const char* const kPoisonTabs[kPages] = {"psn004", "psn005", "psn003", "psn006"};
    for (int32_t t = 1; t <= kPages; ++t) {
      auto* tab = new Tqo_TabButton(this);
      tab->SetBounds(16 + 50 * t, l.TabY, kTabWidth, kTabHeight);
      tab->PictureId = CharsetPicture(Kind == 2 ? kPoisonTabs[t - 1] : "tab00" + std::to_string(t));
      tab->Tag = t;
      tab->SetSelected(t == Page);
      tab->OnClick = [this, t](Tqo_GrBasic*) { SelectPage(t); };
      tab->SetVisible(true);
      Tabs[static_cast<size_t>(t - 1)] = tab;
    }
  }

  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      auto* cell = new TDru_ItemImage(this, column, row);
      cell->SetBounds(l.Cell.X + kCellStep * column, l.Cell.Y + kCellStep * row, TDru_ItemImage::kSize,
                      TDru_ItemImage::kSize);
      cell->SetVisible(true);
      cell->OnRelease = [this, cell](Tqo_Image*, Tqo_GrBasic* target) { CellReleased(*cell, target); };
      Cells[static_cast<size_t>(row * kColumns + column)] = cell;
    }

  for (int32_t i = 0; i < l.SlotCount; ++i) {
    const int32_t column = Kind == 2 ? i : i % kSlotColumns;
    const int32_t row = Kind == 2 ? 0 : i / kSlotColumns;
    auto* slot = new TDru_PutOnImage(this, i, column, row);
    const TPlace at = Kind == 2 ? (i == 0 ? l.Slot : l.Slot2)
                                : TPlace{l.Slot.X + kCellStep * column, l.Slot.Y + kCellStep * row};
    slot->SetBounds(at.X, at.Y, TDru_PutOnImage::kSize, TDru_PutOnImage::kSize);
    slot->SetVisible(true);
    Slots.push_back(slot);
  }

  ScrollBar = new Tqo_ScrollBar(this);
  ScrollBar->SetBounds(l.Bar.X, l.Bar.Y, kBarWidth, kBarHeight);
  ScrollBar->SetUpPicture("scr001");
  ScrollBar->SetDownPicture("scr002");
  ScrollBar->SetThumbPicture("scr003");
  ScrollBar->ArrowSize = 20;
  ScrollBar->ThumbSize = 20;
  ScrollBar->ArrowStep = 1;
  ScrollBar->PageStep = kRows;
  ScrollBar->OnChange = [this](int32_t) { ScrollChanged(); };
  ScrollBar->SetVisible(true);

  if (l.Buttons) {
    ConfirmButton = new Tqo_Button(this);
    ConfirmButton->SetBounds(l.Confirm.X, l.Confirm.Y, kButtonWidth, kButtonHeight);
    ConfirmButton->PictureId = UiPicture("saf001");
    ConfirmButton->OnClick = [this](Tqo_GrBasic*) { Confirm(); };
    ConfirmButton->SetVisible(true);
    CancelButton = new Tqo_Button(this);
    CancelButton->SetBounds(l.Cancel.X, l.Cancel.Y, kButtonWidth, kButtonHeight);
    CancelButton->PictureId = UiPicture("saf002");
    CancelButton->OnClick = [this](Tqo_GrBasic*) { ReturnAll(); };
    CancelButton->SetVisible(true);
  }
  LastSendTime = GameClockMs();
}

// --- Opening and closing ------------------------------------------------------------------

void TDru_ItemForm::Open(const std::string& payload) {
  if (Role && Kind != 2) Role->CompactBags();
  SetTotals(payload);
  if (Role) FillGoodsPages(Kind, *Role, Pages);
  RefreshBar();
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TDru_ItemForm::SetTotals(const std::string& payload) {
  const TPayloadReader r(payload);
  for (size_t m = 0; m < Totals.size(); ++m) {
    const size_t at = 4 * m;
    // A short payload leaves the later totals 0.
    Totals[m] = at + 4 <= r.Size() ? static_cast<int64_t>(r.Int32(at)) : 0;
  }
}

void TDru_ItemForm::Close() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    if (MenuHandler->Popup) MenuHandler->SetPopup(nullptr);
  }
  WithdrawWindow(this);
  if (Dru_ItemForm == this) FreeGlobalLater(Dru_ItemForm);
}

TDru_ItemForm* OpenGoodsWindow(int32_t kind, const std::string& payload) {
  if (Dru_ItemForm) return nullptr;
  CreateGlobalWindow(Dru_ItemForm, "Dru_ItemForm", false, kind);
  Dru_ItemForm->Open(payload);
  return Dru_ItemForm;
}

// --- Pages and cells ------------------------------------------------------------------------

void TDru_ItemForm::RefreshBar() {
  if (!ScrollBar) return;
  const TGoodsPage& p = PageOf(Page);
  settingBar_ = true;
  ScrollBar->SetRange(0, p.ScrollMax, p.ScrollPosition);
  settingBar_ = false;
}

void TDru_ItemForm::SelectPage(int32_t page) {
  if (page < 1 || page > kPages) return;
  if (Kind == 1 || Kind == 3) page = 4;
  Page = page;
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetSelected(tab->Tag == Page);
  RefreshBar();
}

void TDru_ItemForm::ScrollChanged() {
  if (settingBar_ || !ScrollBar) return;
  TGoodsPage& p = PageOf(Page);
  p.ScrollPosition = std::clamp(ScrollBar->Position(), 0, p.ScrollMax);
}

int32_t TDru_ItemForm::CellEntryIndex(const TDru_ItemImage& cell) const {
  const TGoodsPage& p = Pages[static_cast<size_t>(Page)];
  return (p.ScrollPosition + cell.Row) * kColumns + cell.Column;
}

bool TDru_ItemForm::ShowsEntry(const GoodsPageEntry& entry, int32_t page) {
  using namespace item_form;
  if (entry.ItemId == 0 || entry.State != GoodsPageEntry::kAvailable) return false;
  if ((entry.BagFlag & kStateBits) >= kFirstUnshownFlag) return false;
  return !(page == 3 && entry.ItemId >= kFirstUndrawnOnPage3 && entry.ItemId <= kLastUndrawnOnPage3);
}

GoodsPageEntry* TDru_ItemForm::CellEntry(const TDru_ItemImage& cell) {
  TGoodsPage& p = PageOf(Page);
  const int32_t index = CellEntryIndex(cell);
  if (index < 0 || index >= p.Count) return nullptr;
  GoodsPageEntry& e = p.Entries[static_cast<size_t>(index)];
  return ShowsEntry(e, Page) ? &e : nullptr;
}

// --- Placing and returning ------------------------------------------------------------------

void TDru_ItemForm::CellReleased(TDru_ItemImage& cell, Tqo_GrBasic* target) {
  int32_t slot = -1;
  if (target != &cell) {
    auto it = std::find(Slots.begin(), Slots.end(), target);
    if (it == Slots.end()) return;  // released elsewhere: nothing placed
    slot = static_cast<int32_t>(it - Slots.begin());
  }
  if (!CellEntry(cell)) return;
  PlaceEntry(Page, CellEntryIndex(cell), slot);
}

bool TDru_ItemForm::PlaceEntry(int32_t page, int32_t entryIndex, int32_t target) {
  if (page < 1 || page > kPages) return false;
  if (Kind == 4) {
    Notice("按右键可输入数量");
    return false;
  }
  const int32_t slotCount = static_cast<int32_t>(Slots.size());
  if (target >= slotCount) target = -1;
  if (Kind == 2) {
    const int32_t own = page == 1 || page == 3 ? 0 : 1;
    const int32_t partnerPage = page == 1 ? 2 : page == 2 ? 1 : page == 3 ? 4 : 3;
    if (target >= 0 && target != own) return false;  // the wrong slot takes no drop
    const TDru_PutOnImage& other = *Slots[static_cast<size_t>(1 - own)];
    if (other.Filled() && other.SourcePage != partnerPage) return false;
    if (target >= 0) ReturnSlot(target);
    if (Slots[static_cast<size_t>(own)]->Filled()) return false;
    return PlaceInSlot(own, page, entryIndex);
  }
  if (target >= 0) {
    TargetRow = static_cast<uint8_t>(target / kSlotColumns);
    TargetColumn = static_cast<uint8_t>(target % kSlotColumns);
    ReturnSlot(target);
    const bool placed = PlaceInSlot(target, page, entryIndex);
    TargetRow = TargetColumn = kNoTarget;
    return placed;
  }
  for (int32_t i = 0; i < slotCount; ++i)
    if (!Slots[static_cast<size_t>(i)]->Filled()) return PlaceInSlot(i, page, entryIndex);
  return false;  // every slot is full
}

bool TDru_ItemForm::PlaceInSlot(int32_t slot, int32_t page, int32_t entryIndex) {
  if (slot < 0 || slot >= static_cast<int32_t>(Slots.size())) return false;
  TGoodsPage& p = PageOf(page);
  if (page < 1 || entryIndex < 0 || entryIndex >= p.Count) return false;
  GoodsPageEntry& e = p.Entries[static_cast<size_t>(entryIndex)];
  if (e.State != GoodsPageEntry::kAvailable) return false;
  if ((Kind == 1 && (page != 4 || !IsDonatableMaterial(e.ItemId))) || (Kind == 3 && page != 4) ||
      !IsItemTransferable(e.ItemId, 0)) {
    Notice(item_form::kRefused);
    return false;
  }
  TDru_PutOnImage& s = *Slots[static_cast<size_t>(slot)];
  s.ItemId = e.ItemId;
  s.Value = e.Value;
  s.Variant = e.Variant;
  s.SourcePage = page;
  e.State = GoodsPageEntry::kPlaced;
  if (Kind == 1) AddDonation(e.ItemId, 1);
  return true;
}

void TDru_ItemForm::AddDonation(uint16_t item, int32_t sign) {
  TGoodsMaterial material = TGoodsMaterial::None;
  const int32_t unit = MaterialUnitValue(item, &material);
  if (material == TGoodsMaterial::None) return;
  Donations[static_cast<size_t>(material)] += sign * static_cast<int64_t>(unit);
}

void TDru_ItemForm::ReturnSlot(int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(Slots.size())) return;
  TDru_PutOnImage& s = *Slots[static_cast<size_t>(slot)];
  if (!s.Filled()) return;
  TGoodsPage& p = PageOf(s.SourcePage);
  for (int32_t i = 0; i < p.Count; ++i) {
    GoodsPageEntry& e = p.Entries[static_cast<size_t>(i)];
    if (e.State != GoodsPageEntry::kPlaced || !e.Same(s.ItemId, s.Value, s.Variant)) continue;
    e.State = GoodsPageEntry::kAvailable;
    break;
  }
  if (Kind == 1) AddDonation(s.ItemId, -1);
  s.Clear();
}

void TDru_ItemForm::ReturnAll() {
  for (int32_t i = 0; i < static_cast<int32_t>(Slots.size()); ++i) ReturnSlot(i);
}

int32_t TDru_ItemForm::FilledSlots() const {
  return static_cast<int32_t>(std::count_if(Slots.begin(), Slots.end(), [](const TDru_PutOnImage* s) { return s->Filled(); }));
}

void TDru_ItemForm::MarkHandedOver(int32_t page, uint16_t item, uint16_t value, uint8_t variant) {
  TGoodsPage& p = PageOf(page);
  for (int32_t i = 0; i < p.Count; ++i) {
    GoodsPageEntry& e = p.Entries[static_cast<size_t>(i)];
    if (e.State != GoodsPageEntry::kPlaced || !e.Same(item, value, variant)) continue;
    e.State = GoodsPageEntry::kHandedOver;
    return;
  }
}

// --- Confirm --------------------------------------------------------------------------------

void TDru_ItemForm::SendMedicineStore(const std::string& payload) {
  if (!MsgSender) return;
  if (!Role || !Role->MedicineBoxListed) MsgSender->SendFamily98(item_form::kAskMedicineList, std::string());
  MsgSender->SendFamily98(item_form::kStoreMedicine, payload);
}

void TDru_ItemForm::Confirm() {
  using namespace item_form;
  const uint32_t now = GameClockMs();
  if (now - LastSendTime <= kConfirmGapMs) return;
  if (Kind == 2) {
    if (FilledSlots() < 2) return;
    std::string payload;
    for (const TDru_PutOnImage* s : Slots) payload += ItemTriple(s->ItemId, s->Value, s->Variant);
    LastSendTime = now;
    if (MsgSender) MsgSender->SendFamily98(kCombine, payload);
    Close();
    return;
  }
  // With no slot filled there is nothing to hand over: no donation and no
  // store request of no items.
  if ((Kind != 1 && Kind != 3) || FilledSlots() == 0) return;
  std::string payload;
  std::vector<std::pair<uint16_t, uint16_t>> counts;  // kind 3: item id, slots holding it
  for (TDru_PutOnImage* s : Slots) {
    if (!s->Filled()) continue;
    MarkHandedOver(s->SourcePage, s->ItemId, s->Value, s->Variant);
    if (Kind == 1) {
      payload += ItemTriple(s->ItemId, s->Value, s->Variant);
    } else {
      auto it = std::find_if(counts.begin(), counts.end(), [s](const auto& c) { return c.first == s->ItemId; });
      if (it == counts.end()) counts.emplace_back(s->ItemId, 1);
      else ++it->second;
    }
    s->Clear();
  }
  LastSendTime = now;
  if (Kind == 1) {
    if (MsgSender) MsgSender->SendItemOperation(kDonate, 0, payload);
    return;
  }
  for (const auto& [item, slots] : counts) payload += Int16ToBytes(item) + Int16ToBytes(slots);
  SendMedicineStore(payload);
}

// --- Quantities -----------------------------------------------------------------------------

void TDru_ItemForm::CellRightPressed(TDru_ItemImage& cell) {
  using namespace item_form;
  const int32_t index = CellEntryIndex(cell);
  const TGoodsPage& p = PageOf(Page);
  if (index < 0 || index >= p.Count) return;
  const GoodsPageEntry& e = p.Entries[static_cast<size_t>(index)];
  if (e.ItemId == 0) return;
  CurrentItem = e.ItemId;
  CurrentValue = e.Value;
  CurrentVariant = e.Variant;
  const std::string name = ItemNameOf(e.ItemId);
  if (Kind == 1) {
    if (!IsDonatableMaterial(e.ItemId) || !IsItemTransferable(e.ItemId, 1)) return Notice(kRefused);
    if (TextInputForm)
      TextInputForm->AskNumber("请输入要捐「" + name + "」的数量", 0,
                               [](bool ok, int32_t n) { if (Dru_ItemForm) Dru_ItemForm->AnswerDonateCount(ok, n); },
                               this);
    return;
  }
  if (Kind == 3 || Kind == 4) {
    if (Kind == 3 && !IsItemTransferable(e.ItemId, 1)) return Notice(kRefused);
    if (Kind == 4 && IsItemUsableInSlot(1, e.ItemId)) return Notice("此物品不可储存");
    if (Kind == 4 && IsItemActivated(e.ItemId, e.Value, e.Variant)) return;
    const int32_t n = AvailableLikeCurrent(Kind == 3 ? 4 : Page);
    const std::string prompt = "请输入要存放「" + name + "」的数量" + "(1.." + std::to_string(n) + ")";
    if (!TextInputForm) return;
    if (Kind == 3)
      TextInputForm->AskNumber(prompt, 0,
                               [](bool ok, int32_t v) { if (Dru_ItemForm) Dru_ItemForm->AnswerStoreCount(ok, v); }, this);
    else
      TextInputForm->AskNumber(
          prompt, 0, [](bool ok, int32_t v) { if (Dru_ItemForm) Dru_ItemForm->AnswerSectStoreCount(ok, v); }, this);
  }
}

int32_t TDru_ItemForm::AvailableLikeCurrent(int32_t page) const {
  const TGoodsPage& p = Pages[static_cast<size_t>(page >= 1 && page <= kPages ? page : 0)];
  int32_t n = 0;
  for (int32_t i = 0; i < p.Count; ++i) {
    const GoodsPageEntry& e = p.Entries[static_cast<size_t>(i)];
    if (e.State == GoodsPageEntry::kAvailable && e.Same(CurrentItem, CurrentValue, CurrentVariant)) ++n;
  }
  return n;
}

int32_t TDru_ItemForm::MarkCurrent(int32_t page, int32_t wanted) {
  TGoodsPage& p = PageOf(page);
  int32_t marked = 0;
  for (int32_t i = 0; i < p.Count && marked < wanted; ++i) {
    GoodsPageEntry& e = p.Entries[static_cast<size_t>(i)];
    if (e.State != GoodsPageEntry::kAvailable || !e.Same(CurrentItem, CurrentValue, CurrentVariant)) continue;
    e.State = GoodsPageEntry::kHandedOver;
    if (Kind == 1) AddDonation(e.ItemId, 1);
    ++marked;
  }
  return marked;
}

void TDru_ItemForm::AnswerDonateCount(bool ok, int32_t number) {
  using namespace item_form;
  if (!ok || number < 0 || CurrentItem == 0) return;
  if (number > kMostCount) return Notice(kTooMany);
  // An answer of 0 marks and sends nothing.
  const int32_t marked = MarkCurrent(4, number);
  if (marked == 0 || !MsgSender) return;
  MsgSender->SendItemOperation(kDonateCount, 0,
                               ItemTriple(CurrentItem, CurrentValue, CurrentVariant) +
                                   std::string(1, static_cast<char>(marked)));
}

void TDru_ItemForm::AnswerStoreCount(bool ok, int32_t number) {
  using namespace item_form;
  if (MenuHandler) MenuHandler->SetModal(true, this);
  if (!ok || number < 0 || CurrentItem == 0) return;
  if (number > kMostCount) return Notice(kTooMany);
  const int32_t marked = MarkCurrent(4, number);
  if (marked == 0) return;
  SendMedicineStore(Int16ToBytes(CurrentItem) + std::string(1, static_cast<char>(marked)));
}

void TDru_ItemForm::AnswerSectStoreCount(bool ok, int32_t number) {
  using namespace item_form;
  if (MenuHandler) MenuHandler->SetModal(true, this);
  if (!ok || number < 0 || CurrentItem == 0) return;
  const int32_t marked = MarkCurrent(Page, std::min(number, AvailableLikeCurrent(Page)));
  if (marked == 0 || !MsgSender) return;
  MsgSender->SendFamilyA1(kStoreSectGoods,
                          ItemTriple(CurrentItem, CurrentValue, CurrentVariant) + Int16ToBytes(static_cast<uint32_t>(marked)));
}

// --- Drawing --------------------------------------------------------------------------------

void TDru_ItemForm::Draw(const TPaintContext& ctx) {
  using namespace item_form;
  if (CachePicDB) {
    if (Kind == 4) {
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, TRect{0, 0, kLeftPartWidth, Height}, 1);
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left + kLeftPartWidth, Top,
                                  TRect{kRightPartLeft, 0, kRightPartRight, Height}, 1);
    } else {
      CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    }
    if (OverlayPicture >= 0) CachePicDB->DrawPicture(OverlayPicture, ctx.Target, Left + kOverlay.X, Top + kOverlay.Y, 1);
  }
  if (!ChineseText) return;
  if (Kind == 1) {
    ChineseText->DrawText(Left + 100, Top + 45, 1, ctx.Target, "目前组织总坛物资总量", 16, 4096, 0, kTitleColour, 0);
    ChineseText->DrawTextLarge(Left + 348, Top + 45, 1, ctx.Target, "捐献物资", 16, 4096, 0, kTitleColour, 0);
    ChineseText->DrawText(Left + 66, Top + 70, 1, ctx.Target, " 种类       数量       捐量", 16, 4096, 0, kHeadColour, 0);
    for (int32_t m = 0; m < kGoodsMaterials; ++m) {
      const int32_t y = Top + kTotalsTop + kTotalsStep * m;
      ChineseText->DrawText(Left + kTotalsNameX, y, 1, ctx.Target, kMaterialNames[m], 16, 4096, 0, kHeadColour, 0);
      DrawNumberRight(ctx, Left + kTotalsCurrentRight, y, Totals[static_cast<size_t>(m)]);
      DrawNumberRight(ctx, Left + kTotalsDonationRight, y, Donations[static_cast<size_t>(m)]);
    }
  } else if (Kind == 4) {
    ChineseText->DrawTextLarge(Left + 132, Top + 40, 1, ctx.Target, "门派物品", 16, 4096, 0, kTitleColour, 0);
    ChineseText->DrawText(Left + 65, Top + 379, 1, ctx.Target, "按右键可输入数量", 16, 4096, 0, kHintColour, 0);
  }
}

void TDru_ItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  for (Tqo_TabButton* tab : Tabs)
    if (tab && tab->Tag != Page) tab->Paint(ctx);
  for (Tqo_TabButton* tab : Tabs)
    if (tab && tab->Tag == Page) tab->Paint(ctx);
  for (TDru_ItemImage* cell : Cells) cell->Paint(ctx);
  for (TDru_PutOnImage* slot : Slots) slot->Paint(ctx);
  ScrollBar->Paint(ctx);
  CloseBox->Paint(ctx);
  if (ConfirmButton) ConfirmButton->Paint(ctx);
  if (CancelButton) CancelButton->Paint(ctx);
}
