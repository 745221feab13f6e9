#include "windows/controlbar/Tqo_BirdButton.h"

#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ChatPermission.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"

namespace {

constexpr int32_t kBirdX = 668;
constexpr int32_t kAboveLog = 192;
constexpr int32_t kHiddenLogY = 408;
constexpr int32_t kAreaX = 680;
constexpr int32_t kAreaAboveLog = 75;
constexpr int32_t kHiddenAreaY = 525;
constexpr int32_t kAreaWidth = 42;
constexpr int32_t kAreaHeight = 23;
constexpr int32_t kFlapFirst = 6;
constexpr int32_t kFlapWrap = 10;
const char kMutedText[] = "您已经被禁言了";

}  // namespace

Tqo_BirdButton::Tqo_BirdButton(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  ArrivePicture = UiPicture("yu029");
  AwayPicture = UiPicture("yu030");
  LetterPicture = UiPicture("yu058");
  PictureId = ArrivePicture;
}

void Tqo_BirdButton::SetMailWaiting(bool waiting) {
  MailWaiting = waiting ? 1 : 0;
  if (waiting) {
    ArrivalTime = GameClockMs();
    PictureId = ArrivePicture;
    AnimMode = 1;
    Frame = 0;
  } else {
    PictureId = AwayPicture;
  }
}

void Tqo_BirdButton::Toggle() {
  if (AnimMode == 0 || AnimMode == 2) {
    PictureId = ArrivePicture;
    AnimMode = 1;
    Frame = 0;
  } else if (AnimMode == 1) {
    PictureId = AwayPicture;
    AnimMode = 2;
    Frame = 0;
  }
}

bool Tqo_BirdButton::SmallLogShown() const { return !ControlForm || ControlForm->SmallLogStep == 0; }
int32_t Tqo_BirdButton::SmallLogTop() const { return NoteForm2 ? NoteForm2->Top : 0; }

TPoint Tqo_BirdButton::DrawPoint() const {
  return SmallLogShown() ? TPoint{kBirdX, SmallLogTop() - kAboveLog} : TPoint{kBirdX, kHiddenLogY};
}

void Tqo_BirdButton::Draw(const TPaintContext& ctx) {
  if (AnimMode == 0) return;
  const uint32_t now = GameClockMs();
  if (now - LastStep > kStepMs) {
    LastStep = now;
    ++Frame;
  }
  if (MailWindowState == 1) {
    if (Frame >= kFlapWrap) Frame = kFlapFirst;
  } else if (AnimMode == 1 && Frame > kLastFrame) {
    Frame = kLastFrame;
  } else if (AnimMode == 2 && Frame > kLastAwayFrame) {
    Frame = kLastAwayFrame;
  }
  if (!CachePicDB) return;
  const TPoint at = DrawPoint();
  if (Frame == kLastFrame && !LetterFlag) {
    CachePicDB->DrawPicture(LetterPicture, ctx.Target, at.X, at.Y, 1);
    return;
  }
  const int32_t picture = Frame == kLastFrame ? ArrivePicture : PictureId;
  CachePicDB->DrawPictureRect(picture, ctx.Target, at.X, at.Y,
                              Rect(Frame * kFrameWidth, 0, (Frame + 1) * kFrameWidth, kFrameHeight), 1);
}

void Tqo_BirdButton::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Frame != kLastFrame) return;
  const int32_t y = SmallLogShown() ? SmallLogTop() - kAreaAboveLog : kHiddenAreaY;
  if (ctx.MouseIn(kAreaX, y, kAreaWidth, kAreaHeight)) ctx.Claim(this);
}

void Tqo_BirdButton::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (!ChatAllowed || !PublicChatAllowed) {
    if (NoteLog) NoteLog->AddSystemMessage(kMutedText, 0);
    return;
  }
  if (MailWindowState != 0) return;
  if (MailWaiting) {
    if (MsgSender) MsgSender->SendFetchMail();
    return;
  }
  TZil_EditMailForm& form = OpenNewMail();
  if (MenuHandler) MenuHandler->SetFocus(form.RecipientEditor);
  MailWindowState = 3;
}
