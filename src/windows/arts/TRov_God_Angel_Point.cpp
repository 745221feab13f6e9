#include "windows/arts/TRov_God_Angel_Point.h"

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/GuardianGods.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TRov_God_Angel.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

TRov_God_Angel_Point* Rov_God_Angel_Point = nullptr;

namespace god_angel_point {

using W = TRov_God_Angel_Point;

constexpr uint16_t kGodPointGreen = 0x07E0, kGodPointRed = 0xF800, kGodPointWhite = 0xFFFF, kGodPointBlack = 0x0000;
constexpr int32_t kLineHeight = 16, kOneLine = 4096, kShadowed = 2;
constexpr int32_t kTextX = 350, kPointsX = 480, kAddedX = 521, kRowsTop = 140, kRowStep = 24;
// The background's 98 columns from 150 (up to 248) fill the window's right
// part again, from x 200 to its edge at 298.
constexpr int32_t kRepeatFrom = 150, kRepeatTo = 248, kRepeatAt = 200;
constexpr size_t kRequestBytes = 1 + TRov_God_Angel_Point::kRows;

template <size_t I>
constexpr TChildDecl PlusButton() {
  return {.Kind = TChildKind::Button,
          .Picture = {"lottery2"},
          .Bounds = {198, 74 + 24 * static_cast<int32_t>(I + 1), 11, 11},
          .Tag = static_cast<int32_t>(I + 1),
          .Slot = ChildSlotAt<&W::PlusButtons, I>,
          .Event = Call<&W::Plus>};
}
template <size_t I>
constexpr TChildDecl MinusButton() {
  return {.Kind = TChildKind::Button,
          .Picture = {"lottery3"},
          .Bounds = {236, 74 + 24 * static_cast<int32_t>(I + 1), 11, 11},
          .Tag = static_cast<int32_t>(I + 1),
          .Slot = ChildSlotAt<&W::MinusButtons, I>,
          .Event = Call<&W::Minus>};
}

const TChildDecl kGodAngelPointChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {260, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {110, 277, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    PlusButton<0>(),  MinusButton<0>(), PlusButton<1>(),  MinusButton<1>(), PlusButton<2>(),  MinusButton<2>(),
    PlusButton<3>(),  MinusButton<3>(), PlusButton<4>(),  MinusButton<4>(), PlusButton<5>(),  MinusButton<5>(),
};

bool ValidRow(int32_t row) { return row >= 1 && row <= TRov_God_Angel_Point::kRows; }

void Plain(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t style = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kOneLine, 0, colour, style);
}

}  // namespace god_angel_point

TRov_God_Angel_Point::TRov_God_Angel_Point() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  WindowPicture = UiPicture("m9_022");
  BarPicture = UiPicture("Life07");
  BuildChildren(this, god_angel_point::kGodAngelPointChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  Available = god ? god->AvailablePoints : 0;
}

void TRov_God_Angel_Point::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_God_Angel_Point::Plus(int32_t row) {
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  if (!god || !god_angel_point::ValidRow(row)) return;
  const auto r = static_cast<size_t>(row - 1);
  if (god->Points[r] + Added[r] >= kRowCap) return Notice("已达投点上限..");
  if (Available <= 0) return;
  ++Added[r];
  --Available;
}

void TRov_God_Angel_Point::Minus(int32_t row) {
  if (!god_angel_point::ValidRow(row)) return;
  const auto r = static_cast<size_t>(row - 1);
  if (Added[r] < 1) return;
  --Added[r];
  ++Available;
}

int32_t TRov_God_Angel_Point::AddedTotal() const {
  int32_t total = 0;
  for (int32_t points : Added) total += points;
  return total;
}

std::string TRov_God_Angel_Point::RequestBytes() const {
  std::string bytes(1, static_cast<char>(Session ? Session->CurrentGuardian : 0));
  for (int32_t points : Added) bytes += static_cast<char>(points);
  return bytes;
}

void TRov_God_Angel_Point::Confirm() {
  if (AddedTotal() == 0 || !OKCancelForm) return Close();
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  OKCancelForm->AskYesNoText(
      RequestBytes(), "确定点数分配？", [this](bool yes, const std::string& tag) { AnswerConfirmation(yes, tag); },
      this);
}

void TRov_God_Angel_Point::AnswerConfirmation(bool yes, const std::string& tag) {
  SetVisible(true);
  if (MenuHandler) MenuHandler->SetFocus(this);
  if (!yes) return;
  if (tag.size() == god_angel_point::kRequestBytes && MsgSender) {
    const auto byte = [&tag](size_t i) { return static_cast<int32_t>(static_cast<uint8_t>(tag[i])); };
    const std::array<int32_t, kRows> added = {byte(1), byte(2), byte(3), byte(4), byte(5), byte(6)};
    MsgSender->SendGuardianPoints(byte(0), added);
  }
  Close();
}

void TRov_God_Angel_Point::Close() {
  WithdrawWindow(this);
  if (Rov_God_Angel_Point == this) FreeGlobalLater(Rov_God_Angel_Point);
}

void TRov_God_Angel_Point::Draw(const TPaintContext& ctx) {
  using namespace god_angel_point;
  if (CachePicDB) {
    CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(WindowPicture, ctx.Target, Left + kRepeatAt, Top,
                                Rect(kRepeatFrom, 0, kRepeatTo, Height), 1);
    CachePicDB->DrawPictureRect(BarPicture, ctx.Target, 350, 308, Rect(0, 0, 200, 3), 1);
  }
  Plain(ctx, kTextX, 120, "效果", kGodPointGreen);
  Plain(ctx, 488, 120, "配点", kGodPointGreen);
  const TGameSession::TGuardianEntry* god = SelectedGuardian();
  for (int32_t row = 1; row <= kRows; ++row) {
    const int32_t y = kRowsTop + kRowStep * row;
    const auto r = static_cast<size_t>(row - 1);
    DrawOutlinedText(ctx.Target, kTextX, y, GuardianEffectName(row), kGodPointWhite, kGodPointRed);
    DrawOutlinedText(ctx.Target, kPointsX, y, std::to_string(god ? god->Points[r] : 0), kGodPointWhite, kGodPointRed);
    DrawOutlinedText(ctx.Target, kAddedX, y, std::to_string(Added[r]), kGodPointBlack, kGodPointWhite);
  }
  Plain(ctx, kTextX, 318, "可分配点数", kGodPointWhite, kShadowed);
  Plain(ctx, 520, 318, std::to_string(Available), kGodPointWhite, kShadowed);
}

void TRov_God_Angel_Point::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  Show();
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
