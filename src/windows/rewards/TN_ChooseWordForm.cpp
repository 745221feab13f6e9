#include "windows/rewards/TN_ChooseWordForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TN_ComboBox.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/WidgetRoutines.h"
#include "windows/rewards/LotteryLetterTables.h"
#include "windows/rewards/TN_ChangeGiftForm.h"

TN_ChooseWordForm* ChooseWordForm = nullptr;

namespace choose_word {

using W = TN_ChooseWordForm;

const TTextStyle kTitleStyle{.TextColour = 31, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Label, .Bounds = {50, 25, 180, 20}, .Caption = "《请选择所要的字》",
     .Slot = ChildSlot<&W::Title>, .Style = &kTitleStyle},
    // Placed at the corner and moved by (50, 70) below; 150 x 20 as the other combo boxes.
    {.Bounds = {0, 0, 150, 20}, .Slot = ChildSlot<&W::Letters>, .Create = NewChild<TN_ComboBox>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {50, 149, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {150, 149, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CancelClick>},
};

}  // namespace choose_word

TN_ChooseWordForm::TN_ChooseWordForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("ash002");
  BuildChildren(this, choose_word::kChildren);
  if (Letters) {
    Letters->SetPosition(50, 70);
    for (int32_t n = 1; n <= kChoices; ++n) Letters->AddItem(lottery_letters::Letter(n));
  }
}

void TN_ChooseWordForm::OkClick() {
  const int32_t letter = Letters ? lottery_letters::LetterNumber(Letters->GetText()) : 0;
  if (letter == 0) return Notice("请选择所要的字");
  if (MsgSender) MsgSender->SendChooseWord(letter);
  if (ChangeGiftForm) ChangeGiftForm->UseCard(kKingCardRow);
  Close();
}

void TN_ChooseWordForm::CancelClick() { Close(); }

void TN_ChooseWordForm::Close() {
  WithdrawWindow(this);
  if (ChooseWordForm == this) FreeGlobalLater(ChooseWordForm);
}

void TN_ChooseWordForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
}

void TN_ChooseWordForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void OpenChooseWordForm() {
  if (ChooseWordForm) return;
  ShowModalWindow(CreateGlobalWindow(ChooseWordForm, "ChooseWordForm", false));
}
