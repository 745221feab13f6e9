#include "windows/family/TDru_AskMarry.h"

#include "core/GameTickMs.h"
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
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

TDru_AskMarry* Dru_AskMarry = nullptr;

namespace ask_marry {

constexpr uint16_t kQuestionColour = 0xFFE0;

// The sects whose members marry under a rule, and the one item of each
// that the rule asks for.
constexpr uint16_t kLaySect = 10, kLayToken = 50060;
constexpr uint16_t kFirstDefectSect = 19, kFirstDefectToken = 50521;
constexpr uint16_t kSecondDefectSect = 23, kSecondDefectToken = 50606;
constexpr uint8_t kExactly = 2;

const TChildDecl kAskMarryChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {83, 182, 56, 30},
     .Slot = ChildSlot<&TDru_AskMarry::AcceptButton>, .Event = Call<&TDru_AskMarry::Accept>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {217, 182, 56, 30},
     .Slot = ChildSlot<&TDru_AskMarry::RefuseButton>, .Event = Call<&TDru_AskMarry::Refuse>},
};

bool HoldsExactlyOne(uint16_t item) { return Role->CheckItemCount(item, kExactly, 1); }

}  // namespace ask_marry

TDru_AskMarry::TDru_AskMarry() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("mag008");
  BuildChildren(this, ask_marry::kAskMarryChildren);
}

void TDru_AskMarry::Show(const std::string& question) {
  Text = question;
  OpenedAt = GameClockMs();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_AskMarry::Accept() {
  using namespace ask_marry;
  if (Closed) return;
  if (!Role) return;
  if (Role->SpouseId != 0 || !TrimText(Role->SpouseName).empty()) {
    Notice("你已婚");
    return Close();
  }
  const uint16_t sect = Role->Profession();
  if (sect == kLaySect && !HoldsExactlyOne(kLayToken)) {
    Notice("俗家弟子才能结婚");
    return Close();
  }
  const bool defects = (sect == kFirstDefectSect && !HoldsExactlyOne(kFirstDefectToken)) ||
                       (sect == kSecondDefectSect && !HoldsExactlyOne(kSecondDefectToken));
  if (defects) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "贵门派结婚会触发叛派，确定要结婚吗？",
                             [this](bool ok, int32_t) { OnDefectAnswer(ok); }, this);
    return;
  }
  SendAnswer(kAcceptAnswer);
}

void TDru_AskMarry::Refuse() {
  if (!Closed) SendAnswer(kRefuseAnswer);
}

void TDru_AskMarry::OnDefectAnswer(bool ok) {
  if (Closed) return;
  if (ok) SendAnswer(kAcceptAnswer);
  else Refuse();
}

void TDru_AskMarry::SendAnswer(int32_t answer) {
  if (MsgSender) MsgSender->SendMarriageAnswer(ProposerId, answer);
  Close();
}

// Runs inside the window's own handlers (its buttons, its Paint, the sect
// question's answer): the window leaves the manager at once and is freed
// after the handler.
void TDru_AskMarry::Close() {
  Closed = true;
  WithdrawWindow(this);
  if (Dru_AskMarry == this) FreeGlobalLater(Dru_AskMarry);
}

void TDru_AskMarry::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText && !Text.empty())
    ChineseText->DrawText(Left + kQuestionX, Top + kQuestionY, 1, ctx.Target, Text, kLineHeight, kWrapWidth, 0,
                          ask_marry::kQuestionColour, 0);
}

void TDru_AskMarry::Paint(const TPaintContext& ctx) {
  if (!Visible || Closed) return;
  if (GameClockMs() - OpenedAt > kAnswerTimeMs) return Refuse();
  PaintWindow(ctx);
}
