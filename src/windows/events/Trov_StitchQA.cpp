#include "windows/events/Trov_StitchQA.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/Tqo_Role.h"

Trov_StitchQA* Rov_StitchQA = nullptr;

namespace stitch_qa {

using W = Trov_StitchQA;

constexpr const char* kGoesOn = "「智力大挑战活动尚未结束」";
constexpr const char* kLeaves = "结束「智力大挑战活动」";
constexpr const char* kWarning = "若点选 「 X 」,即视同放弃比赛！";
constexpr uint16_t kTextColour = 0x0841, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kAnswerX = 76, kMarkX = 38, kRowRight = 550, kRowTop = 150, kRowPitch = 35, kRowBottom = 182;
constexpr int32_t kAnswerY[4] = {150, 185, 220, 258};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {110, 315, 56, 30},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {300, 315, 56, 30},
     .Slot = ChildSlot<&W::NotOverButton>, .Event = Call<&W::NotYetOver>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {460, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::GiveUp>},
};

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}

}  // namespace stitch_qa

Trov_StitchQA::Trov_StitchQA() {
  BuildChildren(this, stitch_qa::kChildren);
  // The close box closes the window itself; it need not hide it after.
  if (CloseBox) CloseBox->HidesOwner = false;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet3();
  BackPicture = UiPicture("ash006");
  MarkPicture = UiPicture("ash009");
  SelectedMarkPicture = UiPicture("ash010");
}

bool Trov_StitchQA::WarningAreaHolds(int32_t x, int32_t y) const {
  return x >= Left + 370 && x < Left + 570 && y >= Top - 30 && y < Top + 80;
}

int32_t Trov_StitchQA::AnswerRowAt(int32_t x, int32_t y) const {
  using namespace stitch_qa;
  for (int32_t i = 0; i < 4; ++i)
    if (x >= Left + kMarkX && x < Left + kRowRight && y >= Top + kRowTop + kRowPitch * i &&
        y < Top + kRowBottom + kRowPitch * i)
      return i;
  return -1;
}

void Trov_StitchQA::Draw(const TPaintContext& ctx) {
  using namespace stitch_qa;
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 25, Top + 40, 1, ctx.Target, Question, 32, 476, 0, kTextColour, 0);
    for (size_t i = 0; i < Answers.size(); ++i)
      ChineseText->DrawTextLarge(Left + kAnswerX, Top + kAnswerY[i], 1, ctx.Target, Answers[i], 18, 476, 0,
                                 kTextColour, 0);
    if (WarningAreaHolds(ctx.MouseX, ctx.MouseY))
      ChineseText->DrawText(Left + 360, Top + 33, 0, ctx.Target, kWarning, 18, 250, kRed, kWhite, 0);
  }
  if (Finished || !CachePicDB) return;
  for (int32_t i = 0; i < 4; ++i)
    CachePicDB->DrawPicture(i == SelectedAnswer ? SelectedMarkPicture : MarkPicture, ctx.Target, Left + kMarkX,
                            Top + 155 + kRowPitch * i, 1);
}

void Trov_StitchQA::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  KeepModal();
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_StitchQA::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = AnswerRowAt(x, y);
  if (row >= 0) SelectedAnswer = static_cast<int8_t>(row);
}

void Trov_StitchQA::KeepModal() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(OkButton ? static_cast<Tqo_GrBasic*>(OkButton) : this);
  MenuHandler->SetModal(true, this);
}

void Trov_StitchQA::ShowQuestion() {
  if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
}

void Trov_StitchQA::Confirm() {
  if (Finished) return Close();
  const uint8_t answer =
      SelectedAnswer >= 0 && SelectedAnswer <= 3 ? static_cast<uint8_t>(SelectedAnswer + 1) : kNoAnswerByte;
  stitch_qa::Send(std::string{'\x31', '\x09', static_cast<char>(answer)});
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
}

void Trov_StitchQA::NotYetOver() { Notice(stitch_qa::kGoesOn); }

void Trov_StitchQA::GiveUp() {
  stitch_qa::Send(std::string{'\x31', '\x20'});
  Notice(stitch_qa::kLeaves);
  if (Role) Role->QuizRunning = 0;
  Close();
}

void Trov_StitchQA::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Rov_StitchQA == this) FreeGlobalLater(Rov_StitchQA);
}

Trov_StitchQA& StitchQAWindow() {
  if (!Rov_StitchQA) CreateGlobalWindow(Rov_StitchQA, "Rov_StitchQA", false);
  return *Rov_StitchQA;
}
