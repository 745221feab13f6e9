#include "windows/headquarters/TGYT_InquireDepotForm.h"

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TGYT_InquireDepotForm* GYT_InquireDepotForm = nullptr;

namespace inquire_depot {

using W = TGYT_InquireDepotForm;

constexpr const char* kNames[W::kKinds] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
constexpr uint8_t kKindCodes[W::kKinds] = {30, 40, 20, 50, 60};
constexpr int32_t kRecordBytes = 9, kDeviceBytes = 7;

const TTextStyle kHeaderStyle{.TextColour = 0xFFE0, .BackColour = 0};
const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {559, 25, 17, 17}, .Slot = ChildSlot<&W::CloseButton>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {516, 85, 17, 20}, .Slot = ChildSlot<&W::PageUpButton>,
     .Event = Call<&W::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {516, 307, 17, 20}, .Slot = ChildSlot<&W::PageDownButton>,
     .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::Label, .Bounds = {130, 88, 0, 0}, .Caption = "物品名称        全部数量       剩余数量",
     .Slot = ChildSlot<&W::HeaderLabel>, .Style = &kHeaderStyle},
};

uint8_t At(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]); }

}  // namespace inquire_depot

TGYT_InquireDepotForm::TGYT_InquireDepotForm() {
  using namespace inquire_depot;
  // Only the position and picture are given; the size is that of the
  // rows and buttons it holds.
  SetBounds(101, 45, 580, 340);
  PictureId = UiPicture("alf001");
  BuildChildren(this, kChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  for (int32_t i = 0; i < kKinds; ++i) RowTexts[static_cast<size_t>(i)] = kNames[i];
  CountPlaced(CommandPanelState ? CommandPanelState->SeaHqLayout : std::string());
}

void TGYT_InquireDepotForm::Show() {
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TGYT_InquireDepotForm::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (GYT_InquireDepotForm == this) FreeGlobalLater(GYT_InquireDepotForm);
}

int32_t TGYT_InquireDepotForm::RowOfKind(uint8_t kind) {
  for (int32_t i = 0; i < kKinds; ++i)
    if (inquire_depot::kKindCodes[i] == kind) return i;
  return -1;
}

void TGYT_InquireDepotForm::CountPlaced(const std::string& layout) {
  using namespace inquire_depot;
  if (layout.size() < 2) return;
  const size_t claimed = At(layout, 0) | (At(layout, 1) << 8);
  for (size_t i = 0; i < claimed && 2 + (i + 1) * kRecordBytes <= layout.size(); ++i) {
    const int32_t row = RowOfKind(At(layout, 2 + i * kRecordBytes));
    if (row >= 0) ++Stock[static_cast<size_t>(row)].Placed;
  }
}

void TGYT_InquireDepotForm::SetCounts(const std::string& records) {
  using namespace inquire_depot;
  for (size_t o = 0; o + kDeviceBytes <= records.size(); o += kDeviceBytes) {
    const uint16_t id = static_cast<uint16_t>(At(records, o) | (At(records, o + 1) << 8));
    const uint16_t count = static_cast<uint16_t>(At(records, o + 5) | (At(records, o + 6) << 8));
    if (id >= kFirstDevice && id < kFirstDevice + kKinds) Stock[id - kFirstDevice].InDepot = count;
  }
  FormatRows();
}

void TGYT_InquireDepotForm::FormatRows() {
  using namespace inquire_depot;
  for (size_t i = 0; i < kKinds; ++i) {
    TStock& s = Stock[i];
    s.Total = static_cast<uint16_t>(s.Placed + s.InDepot);
    if (s.Total == 0) continue;
    // Rebuilt from the name each time: a second answer shows each number once.
    RowTexts[i] = PadRight(kNames[i], 20) + PadRight(std::to_string(s.Total), 14) + PadRight(std::to_string(s.InDepot), 14);
  }
}

void TGYT_InquireDepotForm::PageDown() {
  if (Page != 1) ++Page;
}

void TGYT_InquireDepotForm::PageUp() {
  if (Page != 0) --Page;
}

void TGYT_InquireDepotForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (int32_t n = 0; n < 10; ++n) {
    const std::string& text = RowTexts[static_cast<size_t>(Page * 10 + n)];
    if (!text.empty()) ChineseText->DrawText(Left + 130, Top + 110 + 22 * n, 1, ctx.Target, text, 15, 320, 0, 0xFFFF, 0);
  }
}
