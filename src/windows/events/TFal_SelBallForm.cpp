#include "windows/events/TFal_SelBallForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TFal_Scroll2.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TFal_SelBallForm* SelBallForm = nullptr;

namespace sel_ball_form {

using W = TFal_SelBallForm;

constexpr int32_t kLargeFont = 2;
constexpr uint16_t kLabelColour = 2047, kRowColour = 31, kChosenColour = 0xF800, kHoverBack = 0xF800;
constexpr int32_t kLabelX = 102, kLabelY = 37, kLabelWidth = 96;
constexpr const char* kLabel = "请选生肖";
// The scroll bar beside the rows.
constexpr int32_t kBarLeft = 250, kBarTop = 85, kBarThumbTop = 97, kBarThumbBottom = 301, kBarDown = 313;

const char* const kAnimalNames[TFal_SelBallForm::kAnimals] = {
    "『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥", "祥『龙』献瑞", "灵『蛇』引财",
    "『马』到成功", "『羊』羊得意", "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {276, 6, 0, 0}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::RequestClose>},
    {.Kind = TChildKind::Button, .Picture = {"org007s", "org007"}, .Bounds = {97, 350, 48, 20},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"org008s", "org008"}, .Bounds = {155, 350, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::RequestClose>},
};

}  // namespace sel_ball_form

TFal_SelBallForm::TFal_SelBallForm() {
  using namespace sel_ball_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  ScrollBar = new TFal_Scroll2(this);
  ScrollBar->SetUpButton(kBarLeft, kBarTop, "scr007");
  ScrollBar->SetDownButton(kBarLeft, kBarDown, "scr008");
  ScrollBar->SetThumb(kBarLeft + 1, kBarThumbTop, kBarThumbBottom, "scr005");
  picture_ = UiPicture("ash004");
  OnClose = [this] { CloseInstance(); };
}

std::string TFal_SelBallForm::AnimalName(int32_t animal) {
  if (animal < 1 || animal > kAnimals) return {};
  return sel_ball_form::kAnimalNames[animal - 1];
}

void TFal_SelBallForm::Open() {
  if (!SelBallForm) CreateGlobalWindow(SelBallForm, "SelBallForm", false);
  SelBallForm->Show();
}

void TFal_SelBallForm::Show() {
  ScrollBar->SetRange(kAnimals, kVisibleRows);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TFal_SelBallForm::Confirm() {
  const bool chosen = ChosenRow >= 0 && ChosenRow < kAnimals;
  if (MsgSender) MsgSender->SendZodiacChoice(static_cast<uint8_t>(chosen ? ChosenRow + 1 : 0));
  RequestClose();
}

void TFal_SelBallForm::CloseInstance() {
  WithdrawWindow(this);
  if (SelBallForm == this) FreeGlobalLater(SelBallForm);
}

int32_t TFal_SelBallForm::RowAt(int32_t x, int32_t y) const {
  if (x < kRowLeft || x > kRowRight || y < kRowTop) return -1;
  const int32_t row = (y - kRowTop) / kRowHeight;
  if (row >= kVisibleRows) return -1;
  const int32_t animal = row + (ScrollBar ? ScrollBar->Position : 0);
  return animal < kAnimals ? animal : -1;
}

void TFal_SelBallForm::Draw(const TPaintContext& ctx) {
  using namespace sel_ball_form;
  const TPoint at = ScreenPos();
  if (CachePicDB && picture_ >= 0) CachePicDB->DrawPicture(picture_, ctx.Target, at.X, at.Y, 1);
  const int32_t labelShift = (kLabelWidth - TextPixelWidth(kLabel, kLargeFont)) / 2;
  DrawWidgetText(ctx.Target, kLargeFont, at.X + kLabelX + std::max(0, labelShift), at.Y + kLabelY, kLabel,
                 kLabelColour, 0, true);
}

void TFal_SelBallForm::Paint(const TPaintContext& ctx) {
  using namespace sel_ball_form;
  if (!Visible) return;
  Draw(ctx);
  const TPoint at = ScreenPos();
  const int32_t hovered = RowAt(ctx.MouseX - at.X, ctx.MouseY - at.Y);
  HoveredRow = -1;
  const int32_t first = ScrollBar ? ScrollBar->Position : 0;
  for (int32_t i = 0; i < kVisibleRows && first + i < kAnimals; ++i) {
    const int32_t animal = first + i;
    const int32_t y = at.Y + kRowTop + kRowHeight * i;
    const std::string name = kAnimalNames[animal];
    if (animal == hovered) {
      HoveredRow = animal;
      DrawWidgetText(ctx.Target, kLargeFont, at.X + kRowLeft, y, name, kRowColour, kHoverBack, false);
    } else {
      DrawWidgetText(ctx.Target, kLargeFont, at.X + kRowLeft, y, name, animal == ChosenRow ? kChosenColour : kRowColour,
                     0, true);
    }
  }
  TFal_CloseForm::Paint(ctx);
}

void TFal_SelBallForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  TFal_CloseForm::MouseDown(button, shift, x, y);
  if (HoveredRow >= 0) ChosenRow = HoveredRow;
}
