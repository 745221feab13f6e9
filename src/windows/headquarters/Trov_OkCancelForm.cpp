#include "windows/headquarters/Trov_OkCancelForm.h"

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/character/SheetCommon.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/controlbar/Tqo_ControlForm.h"

Trov_OkCancelForm* rov_OkCancelForm = nullptr;

namespace ok_cancel_form {

using F = Trov_OkCancelForm;

constexpr const char* kExchangeCursorFile = "cursor\\cur29_02.ani";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002"}, .Bounds = {F::kOkX, F::kButtonsY, F::kButtonWidth, F::kButtonHeight},
     .Slot = ChildSlot<&F::OkButton>, .Event = Call<&F::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003"},
     .Bounds = {F::kCancelX, F::kButtonsY, F::kButtonWidth, F::kButtonHeight}, .Slot = ChildSlot<&F::CancelButton>,
     .Event = Call<&F::Cancel>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {214, 8, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Cancel>},
};

uint8_t Flipped(uint8_t value) { return value != 0 ? 0 : 1; }

}  // namespace ok_cancel_form

Trov_OkCancelForm::Trov_OkCancelForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackgroundPicture = UiPicture("ash002");
  BuildChildren(this, ok_cancel_form::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void Trov_OkCancelForm::ShowModeChoice(int32_t mode, int32_t style, int32_t value) {
  Mode = static_cast<uint8_t>(mode);
  Style = static_cast<uint8_t>(style);
  Value = value;
  const int32_t buttonsY = Style == kFullStyle ? kFullStyleButtonsY : kButtonsY;
  for (Tqo_Button* button : {OkButton, CancelButton})
    if (button && button->Top != buttonsY) button->SetTop(buttonsY);
  if (Mode == kDoubleMode && Rov_Laba) Rov_Laba->Active = 0;
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_OkCancelForm::Confirm() {
  switch (Mode) {
    case kUniquePointMode:
      if (MsgSender) MsgSender->SendUniquePointAdd(Value);
      ArmTimedActionCursor(kExchangeCursor, ok_cancel_form::kExchangeCursorFile);
      break;
    case kCompanionMode:
      if (MsgSender && ControlForm) MsgSender->SendCompanionFightMode(ControlForm->PetModeBytes[0], ControlForm->PetModeBytes[1]);
      break;
    case kDoubleMode:
      if (MsgSender) MsgSender->SendSlotMachineChoice(Value);
      break;
    default:
      break;
  }
  Cancel();
}

// Runs inside its own buttons' handlers: the window leaves the manager at
// once and is freed after the handler.
void Trov_OkCancelForm::Cancel() {
  if (Mode == kCompanionMode && ControlForm) ControlForm->PetModeBytes = ModeBytes;
  if (Mode == kDoubleMode && Rov_Laba) Rov_Laba->Active = 1;
  WithdrawWindow(this);
  if (rov_OkCancelForm == this) FreeGlobalLater(rov_OkCancelForm);
}

std::string Trov_OkCancelForm::RowText(int32_t row) const {
  switch (Mode) {
    case kUniquePointMode:
      if (row != 1) return {};
      return std::string("确定增加「") + info_sheet::UniqueAttributeName(Value) + "」" + "属性" + "的点数" + "？";
    case kCompanionMode: {
      const bool reinforced = ControlForm && ControlForm->PetModeBytes[0] != 0;
      const bool active = ControlForm && ControlForm->PetModeBytes[1] != 0;
      if (row == 1) return reinforced ? "战斗中(增援)" : "战斗中(不增援)";
      if (row == 2) return active ? "行动状态(主动)" : "行动状态(被动)";
      return {};
    }
    case kDoubleMode:
      return row == 1 ? "赌大小输了将没收奖励！是否愿意「赌大小」？" : "";
    default:
      return {};
  }
}

int32_t Trov_OkCancelForm::RowAt(int32_t x, int32_t y) const {
  if (Mode != kCompanionMode) return 0;
  for (int32_t row = 1; row <= 2; ++row) {
    const int32_t top = Top + kTextY + kRowPitch * (row - 1);
    if (x >= Left + kTextX && x < Left + kRowRight && y >= top && y < top + kRowHeight) return row;
  }
  return 0;
}

void Trov_OkCancelForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = RowAt(x, y);
  if (row == 0 || !ControlForm) return;
  uint8_t& value = ControlForm->PetModeBytes[static_cast<size_t>(row) - 1];
  value = ok_cancel_form::Flipped(value);
}

void Trov_OkCancelForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    if (Style == kFullStyle) {
      CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
    } else {
      CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top, TRect{0, 0, Width, kCompactTopRows}, 1);
      CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top + kCompactTopRows,
                                  TRect{0, Height - kCompactBottomRows, Width, Height}, 1);
    }
  }
  if (!ChineseText) return;
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t row = 1; row <= 2; ++row) {
    const std::string text = RowText(row);
    if (text.empty()) continue;
    const int32_t x = Left + kTextX, y = Top + kTextY + kRowPitch * (row - 1);
    if (row == hovered)
      ChineseText->DrawText(x, y, 0, ctx.Target, text, kRowPitch, kWrapWidth, kHighlightBack, kHighlightColour, 0);
    else
      ChineseText->DrawText(x, y, 1, ctx.Target, text, kRowPitch, kWrapWidth, 0, kTextColour, 0);
  }
}

void Trov_OkCancelForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  ShowModeChoice(Mode, Style, Value);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

bool OpenModeConfirmation(int32_t mode, int32_t value) {
  if (rov_OkCancelForm) return false;
  Trov_OkCancelForm& form = *CreateGlobalWindow(rov_OkCancelForm, "rov_OkCancelForm", false);
  if (mode == Trov_OkCancelForm::kCompanionMode && ControlForm) form.ModeBytes = ControlForm->PetModeBytes;
  form.ShowModeChoice(mode, Trov_OkCancelForm::kCompactStyle, value);
  return true;
}
