#include "windows/sects/TDru_MessageForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"

TDru_MessageForm* Dru_MessageForm = nullptr;

namespace guide_message_form {

using W = TDru_MessageForm;

constexpr int32_t kTextLeft = 17, kTextTop = 20, kTextWrap = 220, kLineHeight = 20;
constexpr uint16_t kDark = 0x0841;

const TChildDecl kGuideMessageChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {100, 198, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
};

}  // namespace guide_message_form

TDru_MessageForm::TDru_MessageForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add002");
  BuildChildren(this, guide_message_form::kGuideMessageChildren);
}

void TDru_MessageForm::ShowText(const std::string& text) {
  Text = text;
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MessageForm::Confirm() {
  WithdrawWindow(this);
  if (Dru_MessageForm == this) FreeGlobalLater(Dru_MessageForm);
  if (CommandForm) CommandForm->ShowMentorOptions();
}

void TDru_MessageForm::Draw(const TPaintContext& ctx) {
  using namespace guide_message_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawText(Left + kTextLeft, Top + kTextTop, 1, ctx.Target, Text, kLineHeight, kTextWrap, 0, kDark, 0);
}
