#include "windows/dialogs/TDru_OKCancelForm.h"

#include "core/GameTickMs.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TDru_OKCancelForm* Dru_OKCancelForm = nullptr;

namespace {

constexpr TBounds kOkPlace{25, 85, 48, 20};
constexpr TBounds kCancelPlace{107, 85, 48, 20};
constexpr int32_t kSecondsLineHeight = 18;
constexpr int32_t kSecondsWrap = 100;

const TChildDecl kDruOKCancelFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = kOkPlace,
     .Slot = ChildSlot<&TDru_OKCancelForm::OkButton>, .Event = Call<&TDru_OKCancelForm::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = kCancelPlace,
     .Slot = ChildSlot<&TDru_OKCancelForm::CancelButton>, .Event = Call<&TDru_OKCancelForm::Cancel>},
};

uint32_t Now() { return static_cast<uint32_t>(GameTickMs()); }

}  // namespace

TDru_OKCancelForm::TDru_OKCancelForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  PictureId = UiPicture("add009");
  BuildChildren(this, kDruOKCancelFormChildren);
}

void TDru_OKCancelForm::AskWithCountdown(int32_t tag, const std::string& prompt, int32_t seconds,
                                         TYesNoAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  OkButton->SetBounds(kOkPlace.Left, kOkPlace.Top, kOkPlace.Width, kOkPlace.Height);
  CancelButton->SetBounds(kCancelPlace.Left, kCancelPlace.Top, kCancelPlace.Width, kCancelPlace.Height);
  OkButton->SetVisible(true);
  CancelButton->SetVisible(true);
  TagKind = Tqo_OKCancelForm::kIntTag;
  IntTag = tag;
  if (MenuHandler) {
    MenuHandler->SetFocus(OkButton);  // shows the dialog (and both buttons) in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  ClearCallbacks();
  AnswerCallback = std::move(callback);
  Owner = owner;
  RemainingSeconds = seconds;
  InitialSeconds = seconds;
  StartTime = Now();
  StepsDone = 0;
}

void TDru_OKCancelForm::ClearCallbacks() { AnswerCallback = nullptr; }

void TDru_OKCancelForm::Answer(bool ok) {
  const int32_t tag = IntTag;
  TYesNoAnswer onAnswer = std::move(AnswerCallback);
  ClearCallbacks();
  Owner = {};
  if (onAnswer) onAnswer(ok, tag);
}

void TDru_OKCancelForm::Confirm() {
  EndModal();
  Answer(YesAnswerAllowed());
}

void TDru_OKCancelForm::Cancel() {
  EndModal();
  Answer(false);
}

void TDru_OKCancelForm::CountDown() {
  if (RemainingSeconds == 0) return;
  const uint32_t elapsed = Now() - StartTime;
  if (static_cast<int64_t>(StepsDone) * 1000 < static_cast<int64_t>(elapsed) && RemainingSeconds > 0) {
    const int64_t left = static_cast<int64_t>(InitialSeconds) - elapsed / 1000;
    RemainingSeconds = left < 0 ? 0 : static_cast<int32_t>(left);
    ++StepsDone;
  }
  if (RemainingSeconds == 0) {
    Counting = 0;
    CancelButton->MouseDown(platform::mbLeft, 0, 0, 0);
  }
}

void TDru_OKCancelForm::Draw(const TPaintContext& ctx) {
  TQuestionForm::Draw(ctx);
  if (Counting && ChineseText)
    ChineseText->DrawText(Left + kSecondsLeft, Top + kSecondsTop, 1, ctx.Target, std::to_string(RemainingSeconds),
                          kSecondsLineHeight, kSecondsWrap, 0, kSecondsColour, 0);
}

void TDru_OKCancelForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  CountDown();
  PaintWindow(ctx);
}
