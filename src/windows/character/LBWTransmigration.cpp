#include "windows/character/LBWTransmigration.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_MessageForm.h"

LBWTransmigration* Transmigration = nullptr;

namespace {

using TransW = LBWTransmigration;

constexpr uint16_t kTransmigrationNumberColour = 2113;
constexpr int32_t kTransmigrationLineHeight = 20, kTransmigrationWrap = 150;
constexpr int32_t kTransmigrationStepSize = 15;

#define QO_TRANSMIGRATION_STEP_ROW(r)                                                                              \
  {.Kind = TChildKind::Button, .Picture = {"new005"},                                                              \
   .Bounds = {TransW::kPlusX, TransW::kRowY + TransW::kRowPitch * (r), kTransmigrationStepSize, kTransmigrationStepSize},   \
   .Tag = (r), .Slot = ChildSlotAt<&TransW::PlusButtons, (r)>, .Event = Call<&TransW::PlusClick>},                       \
  {.Kind = TChildKind::Button, .Picture = {"new006"},                                                              \
   .Bounds = {TransW::kMinusX, TransW::kRowY + TransW::kRowPitch * (r), kTransmigrationStepSize, kTransmigrationStepSize},  \
   .Tag = (r), .Slot = ChildSlotAt<&TransW::MinusButtons, (r)>, .Event = Call<&TransW::MinusClick>}

const TChildDecl kTransmigrationChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Saf001"}, .Bounds = {88, 347, 56, 30},
     .Slot = ChildSlot<&TransW::OkButton>, .Event = Call<&TransW::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"Saf002"}, .Bounds = {185, 347, 56, 30},
     .Slot = ChildSlot<&TransW::ResetButton>, .Event = Call<&TransW::ResetClick>},
    QO_TRANSMIGRATION_STEP_ROW(0),
    QO_TRANSMIGRATION_STEP_ROW(1),
    QO_TRANSMIGRATION_STEP_ROW(2),
    QO_TRANSMIGRATION_STEP_ROW(3),
    QO_TRANSMIGRATION_STEP_ROW(4),
    QO_TRANSMIGRATION_STEP_ROW(5),
    QO_TRANSMIGRATION_STEP_ROW(6),
    {.Kind = TChildKind::Button, .Picture = {"cls002"}, .Bounds = {300, 20, 20, 20},
     .Slot = ChildSlot<&TransW::CloseBox>, .Event = Call<&TransW::Close>},
};

#undef QO_TRANSMIGRATION_STEP_ROW

bool TransmigrationRowValid(int32_t row) { return row >= 0 && row < TransW::kRows; }

// Modes whose steps go through StepUp and StepDown.
bool TransmigrationSteppedMode(uint8_t mode) { return mode == 3 || mode == 4 || mode == 8 || mode == 10 || mode == 11; }
// Modes that only add their one free point: lowering is refused.
bool TransmigrationAddOnlyMode(uint8_t mode) { return mode == 5 || mode == 6 || mode == 7 || mode == 9; }

}  // namespace

bool WithinTransmigrationBand(int32_t base, int32_t value, bool up) {
  const int32_t d = base <= 25 ? base * 2 / 5 : base / 5;
  if (up) return value + 1 <= base + d;
  return base > TransW::kFloor && value > TransW::kFloor && value - 1 >= base - d;
}

LBWTransmigration::LBWTransmigration() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  background_ = UiPicture("bne001");
  BuildChildren(this, kTransmigrationChildren);
}

void LBWTransmigration::Show() { ShowModalWindow(this); }

void LBWTransmigration::Close() {
  WithdrawWindow(this);
  // The close button runs this from the window's own handler: the object
  // goes after it returned.
  if (Transmigration == this) FreeGlobalLater(Transmigration);
}

bool LBWTransmigration::StepAllowed(int32_t row, bool up) const {
  if (!TransmigrationRowValid(row)) return false;
  return WithinTransmigrationBand(StartValues[row], Values[row], up);
}

void LBWTransmigration::PlusClick(int32_t row) {
  if (!TransmigrationRowValid(row)) return;
  if (Mode == 7 && Values[row] >= kMode7Cap) return;
  if (Mode != 11 && !StepAllowed(row, true)) return;
  if (UnassignedPoints <= 0 || Values[row] >= kCap) return;
  if (TransmigrationSteppedMode(Mode)) return StepUp(row);
  --UnassignedPoints;
  ++Values[row];
}

void LBWTransmigration::StepUp(int32_t row) {
  int32_t& value = Values[row];
  switch (Mode) {
    case 3:
      if (value < kMode3Cap && UnassignedPoints == 1) {
        ++value;
        UnassignedPoints = 0;
        SetStepButtonsVisible(false);
      }
      return;
    case 4:
    case 8:
    case 10:
      if (UnassignedPoints > 0) {
        ++value;
        --UnassignedPoints;
      }
      return;
    case 11:
      if (value >= kFloor && value < kMode11Top) {
        ++value;
        --UnassignedPoints;
      }
      return;
    default:
      return;
  }
}

void LBWTransmigration::MinusClick(int32_t row) {
  if (!TransmigrationRowValid(row)) return;
  if (Mode != 11 && !StepAllowed(row, false)) return;
  if (TransmigrationAddOnlyMode(Mode)) return Notice("无法使用");
  if (TransmigrationSteppedMode(Mode)) return StepDown(row);
  if (Mode == 1 || Mode == 2 || Mode == 12) {
    --Values[row];
    ++UnassignedPoints;
  }
}

void LBWTransmigration::StepDown(int32_t row) {
  int32_t& value = Values[row];
  switch (Mode) {
    case 3:
      if (value > kFloor && UnassignedPoints == 0) {
        --value;
        UnassignedPoints = 1;
      }
      return;
    case 4:
    case 8:
    case 10:
      if (value > kFloor) {
        --value;
        ++UnassignedPoints;
      }
      return;
    case 11:
      if (value > kFloor && value <= kMode11Top) {
        --value;
        ++UnassignedPoints;
      }
      return;
    default:
      return;
  }
}

void LBWTransmigration::ResetClick() {
  for (int32_t i = 0; i < kRows; ++i) Values[i] = StartValues[i];
  UnassignedPoints = 0;
  // Mode 10 shares the step rules of modes 4 and 8 and opens without a free
  // point: it resets to none as they do.
  if (TransmigrationAddOnlyMode(Mode)) UnassignedPoints = 1;
  if (Mode == 3) SetStepButtonsVisible(true);
}

void LBWTransmigration::OkClick() {
  if (UnassignedPoints > 0) {
    // The box takes the modal state while it is shown; the window, still
    // waiting for its points, takes it back when the box closes.
    if (MessageForm)
      MessageForm->ShowMessageThen(
          "属性点未分配完毕", [] { if (Transmigration) Transmigration->Show(); }, this);
    return;
  }
  RequestReincarnation(Mode);
}

void LBWTransmigration::SetStepButtonsVisible(bool visible) {
  for (Tqo_Button* b : PlusButtons)
    if (b) b->SetVisible(visible);
  for (Tqo_Button* b : MinusButtons)
    if (b) b->SetVisible(visible);
}

void LBWTransmigration::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(background_, ctx.Target, Left, Top, 1);
  Tqo_Form::Draw(ctx);
}

void LBWTransmigration::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    for (int32_t row = 0; row <= kRows; ++row) {
      const int32_t number = row < kRows ? Values[row] : UnassignedPoints;
      ChineseText->DrawText(Left + kNumberX, Top + kRowY + kRowPitch * row, 1, ctx.Target, std::to_string(number),
                            kTransmigrationLineHeight, kTransmigrationWrap, 0, kTransmigrationNumberColour, 0);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenTransmigration(uint8_t mode, int32_t points, const int32_t (&values)[LBWTransmigration::kRows]) {
  // A window still open from an earlier message is unregistered and freed
  // before the new one takes the global.
  LBWTransmigration& window = *CreateGlobalWindow(Transmigration, "Transmigration", false);
  window.Show();
  for (int32_t i = 0; i < LBWTransmigration::kRows; ++i) {
    window.Values[i] = values[i];
    window.StartValues[i] = values[i];
  }
  window.Mode = mode;
  window.UnassignedPoints = points;
}

void CloseTransmigration() {
  if (Transmigration) Transmigration->Close();
}

void RequestReincarnation(int32_t kind) {
  if (Transmigration && MsgSender) MsgSender->SendReincarnation(Transmigration->Values, kind);
}
