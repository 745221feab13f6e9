#include "windows/headquarters/TSea_Build.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "core/TextUtils.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/StandardDialogHooks.h"
#include "world/map/Tqo_MapCtrl.h"

TSea_Build* Sea_Build = nullptr;

namespace sea_build {

using W = TSea_Build;

constexpr const char* kSeaBuildNames[W::kRows] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
constexpr uint8_t kSeaBuildTypes[W::kRows] = {4, 5, 6, 2, 3};
constexpr uint8_t kGateType = 6;
constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kLineHeight = 12;

const TChildDecl kSeaBuildChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {26, 300, 48, 20},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"org015s", "org015"}, .Bounds = {74, 300, 48, 20},
     .Slot = ChildSlot<&W::AddModeButton>, .Event = Call<&W::AddMode>},
    {.Kind = TChildKind::Button, .Picture = {"bok010s", "bok010"}, .Bounds = {122, 300, 48, 20},
     .Slot = ChildSlot<&W::DemolishModeButton>, .Event = Call<&W::DemolishMode>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {170, 300, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"scr002"}, .Bounds = {205, 240, 18, 20},
     .Slot = ChildSlot<&W::PageDownButton>, .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::Button, .Picture = {"scr001"}, .Bounds = {205, 20, 18, 20},
     .Slot = ChildSlot<&W::PageUpButton>, .Event = Call<&W::PageUp>},
};

uint8_t EditorMode() { return GYT_SeaZoneEdit ? GYT_SeaZoneEdit->Mode : 0; }

void DrawSeaBuildText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t wrap,
                      uint16_t colour, uint16_t second = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, wrap, second, colour, 0);
}

}  // namespace sea_build

TSea_Build::TSea_Build() {
  using namespace sea_build;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  BackPicture = UiPicture("seaedit");
  BuildChildren(this, kSeaBuildChildren);
  ShowPageButtons(false);
  for (int32_t i = 0; i < kRows; ++i) Names[static_cast<size_t>(i)] = kSeaBuildNames[i];
  for (size_t i = 0; i < RowTexts.size(); ++i) RowTexts[i] = Names[i];
}

TSea_Build& SeaBuildWindow() {
  if (!Sea_Build) CreateGlobalWindow(Sea_Build, "Sea_Build", false);
  return *Sea_Build;
}

void TSea_Build::Show() {
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(false, this);
  }
}

void TSea_Build::CloseInstance() {
  if (!Sea_Build) return;
  WithdrawWindow(Sea_Build);
  FreeGlobalLater(Sea_Build);
}

void TSea_Build::ShowPageButtons(bool shown) {
  if (PageDownButton) PageDownButton->SetVisible(shown);
  if (PageUpButton) PageUpButton->SetVisible(shown);
}

uint8_t TSea_Build::TypeOfRow(int32_t row) { return row >= 0 && row < kRows ? sea_build::kSeaBuildTypes[row] : 0; }

int32_t TSea_Build::RowOfType(uint8_t type) {
  for (int32_t i = 0; i < kRows; ++i)
    if (sea_build::kSeaBuildTypes[i] == type) return i;
  return -1;
}

void TSea_Build::SetDeviceCounts(const std::string& text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  for (size_t o = 0; o + 7 <= text.size(); o += 7) {
    const uint16_t id = static_cast<uint16_t>(byte(o) | (byte(o + 1) << 8));
    const uint16_t count = static_cast<uint16_t>(byte(o + 5) | (byte(o + 6) << 8));
    if (id >= kFirstDevice && id < kFirstDevice + kRows) DeviceCounts[id - kFirstDevice] = count;
  }
}

std::string TSea_Build::DeviceRecords() const {
  std::string out;
  for (int32_t i = 0; i < kRows; ++i) {
    const auto id = static_cast<uint16_t>(kFirstDevice + i);
    const auto count = static_cast<uint16_t>(DeviceCounts[static_cast<size_t>(i)]);
    const char rec[7] = {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), 0, 0, static_cast<char>(200),
                         static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
    out.append(rec, 7);
  }
  return out;
}

void TSea_Build::Confirm() {
  if (GYT_SeaZoneEdit) GYT_SeaZoneEdit->Submit(DeviceRecords());
  else if (MsgSender) MsgSender->SendFamilyA6(3, std::string());
  TGYT_SeaZoneEdit::CloseEditor();
  CloseInstance();
}

void TSea_Build::Cancel() {
  if (MsgSender) MsgSender->SendFamilyA6(3, std::string());
  TGYT_SeaZoneEdit::CloseEditor();
  CloseInstance();
}

void TSea_Build::AddMode() {
  if (!GYT_SeaZoneEdit || GYT_SeaZoneEdit->Mode != 1) return;
  GYT_SeaZoneEdit->Mode = 0;
  ShowPageButtons(true);
}

void TSea_Build::DemolishMode() {
  ShowPageButtons(false);
  SelectedRow = -1;
  if (!GYT_SeaZoneEdit) return;
  GYT_SeaZoneEdit->Mode = 1;
  GYT_SeaZoneEdit->Placing = 0;
  GYT_SeaZoneEdit->SelectedType = 0;
}

void TSea_Build::PageDown() {
  if (Page == 1) return;
  ++Page;
  for (size_t i = 0; i < RowTexts.size(); ++i) RowTexts[i] = Names[static_cast<size_t>(Page) * 10 + i];
}

void TSea_Build::PageUp() {
  if (Page == 0) return;
  --Page;
  for (size_t i = 0; i < RowTexts.size(); ++i) RowTexts[i] = Names[static_cast<size_t>(Page) * 10 + i];
}

uint8_t TSea_Build::SelectRow(int32_t row) {
  if (row < 0 || row >= kRows) return 0;
  if (DeviceCounts[static_cast<size_t>(row)] <= 0) {
    Notice("装置不足");
    return 0;
  }
  return TypeOfRow(row);
}

std::string TSea_Build::RowLine(int32_t i) const {
  const std::string& name = RowTexts[static_cast<size_t>(i)];
  return PadRight(name, 16) + PadLeft(std::to_string(DeviceCounts[static_cast<size_t>(Page * 10 + i)]), 4);
}

std::string TSea_Build::CoordinatesText() const {
  const int32_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  const int32_t mx = GYT_SeaZoneEdit ? GYT_SeaZoneEdit->MouseX : 0, my = GYT_SeaZoneEdit ? GYT_SeaZoneEdit->MouseY : 0;
  return "座标：" + std::to_string(vx + mx) + " " + std::to_string(vy + my);
}

int32_t TSea_Build::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t top = Top + 45 + 25 * i;
    if (x >= Left + 40 && x < Left + 40 + Width && y >= top && y < top + 25) return i;
  }
  return -1;
}

void TSea_Build::Draw(const TPaintContext& ctx) {
  using namespace sea_build;
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  ShowPageButtons(false);
  DrawSeaBuildText(ctx, Left + 40, Top + 280, CoordinatesText(), 200, 21);
  if (EditorMode() == 1) {
    DrawSeaBuildText(ctx, Left + 136, Top + 25, "拆除模式", 64, kYellow);
    DrawSeaBuildText(ctx, Left + 72, Top + 45, "请点选设施来拆除", 128, kYellow);
    return;
  }
  ShowPageButtons(true);
  DrawSeaBuildText(ctx, Left + 136, Top + 25, "新增模式", 64, kYellow);
  for (int32_t i = 0; i < 10; ++i)
    if (!RowTexts[static_cast<size_t>(i)].empty())
      DrawSeaBuildText(ctx, Left + 40, Top + 45 + 25 * i, RowLine(i), 200, kWhite);
}

void TSea_Build::Paint(const TPaintContext& ctx) {
  using namespace sea_build;
  if (!Visible) return;
  Draw(ctx);
  if (EditorMode() == 0) {
    const int32_t hover = RowAt(ctx.MouseX, ctx.MouseY);
    for (int32_t i = 0; i < 10; ++i) {
      const std::string& name = RowTexts[static_cast<size_t>(i)];
      if (name.empty()) continue;
      DrawSeaBuildText(ctx, Left + 40, Top + 45 + 25 * i, name, 150, i == hover ? kRed : kWhite);
    }
    if (SelectedRow >= 0 && SelectedRow < 10 && !RowTexts[static_cast<size_t>(SelectedRow)].empty())
      DrawSeaBuildText(ctx, Left + 40, Top + 45 + 25 * SelectedRow, RowTexts[static_cast<size_t>(SelectedRow)], 130,
                       kWhite, 31);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TSea_Build::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  using namespace sea_build;
  if (!GYT_SeaZoneEdit || GYT_SeaZoneEdit->Mode != 0) return;
  const int32_t row = RowAt(x, y);
  if (row >= 0) SelectedRow = row;
  if (SelectedRow == -1 || Page * 10 + SelectedRow >= kRows) return;
  const uint8_t type = SelectRow(Page * 10 + SelectedRow);
  if (type == 0) {
    SelectedRow = -1;
    GYT_SeaZoneEdit->Placing = 0;
    Show();
    return;
  }
  GYT_SeaZoneEdit->SelectedType = type;
  GYT_SeaZoneEdit->Placing = 1;
  SetVisible(false);
  if (type == kGateType) {
    StandardDialogHooks.AskYesNo(
        0, "要新增或修复水闸门吗",
        [](bool ok, int32_t) {
          if (GYT_SeaZoneEdit) GYT_SeaZoneEdit->GateAnswer(ok);
        },
        this);
    return;
  }
  GYT_SeaZoneEdit->DrawGhostAt(x, y);
}

void TSea_Build::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (GYT_SeaZoneEdit) {
    if (GYT_SeaZoneEdit->SelectedType == sea_build::kGateType) return;  // the gate question is open
    GYT_SeaZoneEdit->SelectedType = 0;
    GYT_SeaZoneEdit->Placing = 0;
  }
  SelectedRow = -1;
  Show();
  ShowPageButtons(false);
}

void InstallSeaEditorHooks() {
  SeaEditorHooks.ChangeDevice.Set([](uint8_t type, int32_t delta) {
    const int32_t row = TSea_Build::RowOfType(type);
    if (Sea_Build && row >= 0) Sea_Build->DeviceCounts[static_cast<size_t>(row)] += delta;
  });
  SeaEditorHooks.ShowWindow.Set([] {
    if (Sea_Build) Sea_Build->Show();
  });
  SeaEditorHooks.ClearSelectedRow.Set([] {
    if (Sea_Build) Sea_Build->SelectedRow = -1;
  });
  SeaEditorHooks.WindowExists.Set([] { return Sea_Build != nullptr; });
  SeaEditorHooks.CloseWindow.Set([] { TSea_Build::CloseInstance(); });
  SeaEditorHooks.RightMouseDown.Set([] {
    if (Sea_Build) Sea_Build->RightMouseDown(1, 0, 0, 0);
  });
  StageLifetime().Record("SeaEditorHooks", &SeaEditorHooks,
                         [](void* hooks) { static_cast<TSeaEditorHooks*>(hooks)->Clear(); });
}
