#include "windows/lifeskills/Trov_RepairBox.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

Trov_RepairBox* rov_RepairBox = nullptr;

namespace repair_box {

using R = Trov_RepairBox;

struct TBoxKind {
  uint16_t Box;
  int32_t ClassCode;
  const char* Title;
  uint16_t Colour;
};
constexpr TBoxKind kBoxes[] = {
    {48030, 2101, "日 光 宝 盒", 0xFC00},    {48031, 2201, "月 光 宝 盒", 0xFFFF},
    {48032, 2301, "星 光 宝 盒", 0xFF00},    {48041, 2501, "冰 系 修 复 盒", 0xFFFF},
    {58536, 2101, "日 光 修 复 包", 0xFC00}, {58537, 2201, "月 影 修 复 包", 0xFFFF},
    {58538, 2301, "星 河 修 复 包", 0xFF00},
};
constexpr int32_t kWideTitleX = 250, kTitleX = 210, kTitleY = 40;
constexpr int32_t kTitleLineHeight = 24, kTitleWrap = 400;
constexpr int32_t kLineHeight = 12, kWrapWidth = 200;
constexpr uint16_t kHeaderColour = 0xF800, kUsesColour = 2016, kWhite = 0xFFFF;
constexpr int32_t kHeaderY = 80;
struct THeader {
  const char* Text;
  int32_t X;
};
constexpr THeader kHeaders[] = {{"↓点选", 95}, {"物品", 165}, {"良率", 288}, {"状况", 345}};
constexpr int32_t kUsesX = 400, kUsesY = 50;
constexpr int32_t kFrameX = 100, kFrameY = 100;
// The class codes the box fills from: the box series' codes of bag 1, and
// the same plus 1 (bag 2).
constexpr int32_t kFillCodes[] = {2101, 2201, 2301, 2501, 2102, 2202, 2302, 2502};
constexpr uint16_t kOneUseFirst = 58536, kOneUseLast = 58538;
constexpr uint16_t kWideTitleFirst = 48030, kWideTitleLast = 48032;

const TBoxKind* KindOf(uint16_t box) {
  for (const TBoxKind& k : kBoxes)
    if (k.Box == box) return &k;
  return nullptr;
}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"pad018"}, .Bounds = {400, 105, 17, 20},
     .Slot = ChildSlot<&R::PreviousButton>, .Event = Call<&R::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"pad019"}, .Bounds = {400, 352, 17, 20},
     .Slot = ChildSlot<&R::NextButton>, .Event = Call<&R::NextPage>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {475, 350, 56, 30},
     .Slot = ChildSlot<&R::RepairButton>, .Event = Call<&R::SendRepair>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {600, 20, 16, 16},
     .Slot = ChildSlot<&R::CloseBox>, .Event = Call<&R::CloseWindow>},
};

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kWrapWidth, 0, colour, 0);
}

}  // namespace repair_box

Trov_RepairBox::Trov_RepairBox() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  backPicture_ = UiPicture("market02");
  framePicture_ = UiPicture("market04");
  tickPicture_ = UiPicture("seaf75");
  BuildChildren(this, repair_box::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

// --- The boxes and the quality -------------------------------------------------------------

int32_t Trov_RepairBox::ClassCodeOf(uint16_t box) {
  const repair_box::TBoxKind* kind = repair_box::KindOf(box);
  return kind ? kind->ClassCode : 0;
}

std::string Trov_RepairBox::TitleOf(uint16_t box) {
  const repair_box::TBoxKind* kind = repair_box::KindOf(box);
  return kind ? kind->Title : "";
}

int32_t Trov_RepairBox::TitleXOf(uint16_t box) {
  using namespace repair_box;
  return box >= kWideTitleFirst && box <= kWideTitleLast ? kWideTitleX : kTitleX;
}

uint16_t Trov_RepairBox::TitleColourOf(uint16_t box) {
  const repair_box::TBoxKind* kind = repair_box::KindOf(box);
  return kind ? kind->Colour : repair_box::kWhite;
}

// An item kind without a full quality does not wear: it counts as whole
// rather than dividing by zero.
int32_t Trov_RepairBox::QualityPercent(int32_t key, int32_t full) { return full > 0 ? key * 100 / full : 100; }

std::string Trov_RepairBox::RatingText(int32_t key, int32_t full) {
  const int32_t q = 5 * key;
  if (key == full) return "极佳";
  if (q >= 4 * full) return "佳";
  if (q >= 3 * full) return "良好";
  if (q >= 2 * full) return "普通";
  if (q < full) return "快坏了";
  return "不佳";
}

uint16_t Trov_RepairBox::RatingColour(int32_t key, int32_t full) {
  const int32_t q = 5 * key;
  if (key == full || q >= 4 * full) return 2047;
  if (q >= 3 * full) return 2016;
  if (q >= 2 * full) return 0xFFFF;
  if (q < full) return 0xF800;
  return 0xFFE0;
}

// --- Filling and pages ---------------------------------------------------------------------

void Trov_RepairBox::SetBox(uint16_t box, int32_t uses) {
  using namespace repair_box;
  Box = box;
  Uses = box >= kOneUseFirst && box <= kOneUseLast ? 1 : uses;
  ClassCode = ClassCodeOf(box);
  SetVisible(true);
  if (!MenuHandler) return;
  if (MenuHandler->FocusWidget != this) MenuHandler->SetFocus(this);
  if (MenuHandler->ModalWindow != this) MenuHandler->SetModal(true, this);
}

void Trov_RepairBox::AddBagItems(int32_t bag, int32_t classCode) {
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i) {
    const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
    const TItemRecord* record = slot.ItemId != 0 ? FindItemRecord(slot.ItemId) : nullptr;
    if (!record || record->EffectType(3) != classCode) continue;
    RepairBoxEntry entry;
    entry.ItemId = slot.ItemId;
    entry.Extra = static_cast<uint16_t>(slot.Extra);
    entry.Key = slot.Key;
    entry.Name = CutTextAt(record->Name(), kMostTextBytes);
    entry.Quality = CutTextAt(std::to_string(QualityPercent(slot.Key, record->MaxDurability())) + "％", kMostTextBytes);
    Entries.push_back(std::move(entry));
  }
}

void Trov_RepairBox::FillItems() {
  using namespace repair_box;
  Entries.clear();
  if (Role && std::find(std::begin(kFillCodes), std::end(kFillCodes), ClassCode) != std::end(kFillCodes)) {
    AddBagItems(1, ClassCode);
    AddBagItems(2, ClassCode + 1);
  }
  const int32_t count = static_cast<int32_t>(Entries.size());
  PageCount = std::max(1, (count + kPageRows - 1) / kPageRows);
  // A list that shrank keeps the page inside it.
  Page = std::clamp(Page, 1, PageCount);
  BuildPage();
}

void Trov_RepairBox::BuildPage() {
  Rows.fill(0);
  const int32_t count = static_cast<int32_t>(Entries.size());
  const int32_t first = (Page - 1) * kPageRows;
  for (int32_t i = 0; i < kPageRows && first + i < count; ++i) Rows[static_cast<size_t>(i)] = first + i + 1;
  SelectedCount = static_cast<int32_t>(
      std::count_if(Entries.begin(), Entries.end(), [](const RepairBoxEntry& e) { return e.Selected; }));
}

void Trov_RepairBox::PreviousPage() {
  Page = std::max(1, Page - 1);
  BuildPage();
}

void Trov_RepairBox::NextPage() {
  Page = std::min(PageCount, Page + 1);
  BuildPage();
}

// --- Ticks and the request -----------------------------------------------------------------

void Trov_RepairBox::ClickRow(int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kRowLeft || rx > kRowRight || ry < kRowTop) return;
  const int32_t row = (ry - kRowTop) / kRowPitch;
  if (row >= kPageRows) return;
  const int32_t number = Rows[static_cast<size_t>(row)];
  if (number < 1 || static_cast<size_t>(number) > Entries.size()) return;
  RepairBoxEntry& entry = Entries[static_cast<size_t>(number - 1)];
  if (!entry.Selected) {
    if (SelectedCount + 1 > Uses) return Notice("修复数量已达上限");
    const TItemRecord* record = FindItemRecord(entry.ItemId);
    if (QualityPercent(entry.Key, record ? record->MaxDurability() : 0) >= 100)
      return Notice("此物品良率完整,无须修复");
  }
  entry.Selected = !entry.Selected;
  BuildPage();
}

void Trov_RepairBox::SendRepair() {
  std::vector<TItemInstance> ticked;
  for (const RepairBoxEntry& e : Entries)
    if (e.Selected) ticked.push_back({e.ItemId, e.Extra, e.Key});
  if (ticked.empty()) return;
  if (MsgSender) MsgSender->SendRepairBox(Box, Uses, ticked);
  CloseWindow();
}

// Runs inside the window's own buttons' handlers: it leaves the manager at
// once and is freed after the handler.
void Trov_RepairBox::CloseWindow() {
  WithdrawWindow(this);
  if (rov_RepairBox == this) FreeGlobalLater(rov_RepairBox);
}

void Trov_RepairBox::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  ClickRow(x, y);
}

// --- Drawing -------------------------------------------------------------------------------

void Trov_RepairBox::Draw(const TPaintContext& ctx) {
  using namespace repair_box;
  if (CachePicDB) {
    CachePicDB->DrawPicture(backPicture_, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(framePicture_, ctx.Target, Left + kFrameX, Top + kFrameY, 1);
  }
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + TitleXOf(Box), Top + kTitleY, 1, ctx.Target, TitleOf(Box), kTitleLineHeight,
                             kTitleWrap, 0, TitleColourOf(Box), 0);
  for (const THeader& h : kHeaders) Text(ctx, Left + h.X, Top + kHeaderY, h.Text, kHeaderColour);
  Text(ctx, Left + kUsesX, Top + kUsesY, "剩余使用次数:" + std::to_string(Uses), kUsesColour);
  if (Entries.empty()) return;
  for (int32_t i = 0; i < kPageRows; ++i) {
    const int32_t number = Rows[static_cast<size_t>(i)];
    if (number < 1 || static_cast<size_t>(number) > Entries.size()) continue;
    const RepairBoxEntry& e = Entries[static_cast<size_t>(number - 1)];
    const int32_t y = Top + kTextTop + kRowPitch * i;
    if (e.Selected && CachePicDB) CachePicDB->DrawPicture(tickPicture_, ctx.Target, Left + kTickX, y, 1);
    Text(ctx, Left + kNameX, y, e.Name, kWhite);
    Text(ctx, Left + kQualityX, y, e.Quality, kWhite);
    const TItemRecord* record = FindItemRecord(e.ItemId);
    const int32_t full = record ? record->MaxDurability() : 0;
    Text(ctx, Left + kRatingX, y, RatingText(e.Key, full), RatingColour(e.Key, full));
  }
}

void Trov_RepairBox::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  SetBox(Box, Uses);
  PaintWindow(ctx);
}
