#include "windows/services/TZil_ReadMailForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ConfessionRecords.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/dialogs/TDru_ScrollForm.h"
#include "world/NameCharRules.h"

TZil_ReadMailForm* Zil_ReadMailForm = nullptr;

namespace read_mail_form {

using W = TZil_ReadMailForm;

constexpr int32_t kThumbMin = 115, kThumbMax = 228;
constexpr int32_t kStampX = 180, kStampY = 20;
constexpr uint16_t kStampColour = 31;
const char kConfessionTitle[] = "情人节告白信";
const TTextStyle kSenderStyle{.TextColour = 0xFFFF, .BackColour = kStampColour};
const TTextStyle kTitleStyle{.TextColour = kStampColour};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"bok001s", "bok001"}, .Bounds = {60, 275, 48, 20},
     .Slot = ChildSlot<&W::ReplyButton>, .Event = Call<&W::Reply>},
    {.Kind = TChildKind::Button, .Picture = {"bok002s", "bok002"}, .Bounds = {160, 275, 48, 20},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"bok003"}, .Bounds = {240, 101, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"bok004"}, .Bounds = {240, 242, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {241, kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::SyncThumb>,
     .ThumbMin = kThumbMin, .ThumbMax = kThumbMax, .Vertical = true},
    {.Kind = TChildKind::Label, .Bounds = {70, 40, 0, 0}, .Slot = ChildSlot<&W::SenderLabel>, .Style = &kSenderStyle},
    {.Kind = TChildKind::Label, .Bounds = {70, 66, 0, 0}, .Slot = ChildSlot<&W::TitleLabel>, .Style = &kTitleStyle},
    {.Kind = TChildKind::Widget, .Bounds = {32, 101, 201, 153}, .Slot = ChildSlot<&W::BodyMemo>,
     .Create = NewChild<TZil_Memo>},
};

// The compose window of a confession letter's answer: the sender and the
// reply title, both locked.
TZil_EditMailForm& OpenConfessionReply(const std::string& sender, const std::string& title) {
  TZil_EditMailForm& form = ComposeWindow(TZil_EditMailForm::kConfession);
  form.RecipientEditor->SetText(sender);
  form.RecipientEditor->Relayout();
  form.RecipientEditor->Editable = false;
  form.TitleEditor->SetText("Re:" + CutText(title, W::kReplyTitleBytes));
  form.TitleEditor->Editable = false;
  form.TitleEditor->Relayout();
  return form;
}

}  // namespace read_mail_form

TZil_ReadMailForm::TZil_ReadMailForm() {
  using namespace read_mail_form;
  SetBounds(200, 60, 274, 315);
  PictureId = LayoutPicture({"bok006s", "bok006"});
  StampPicture = LayoutPicture({"bok008s", "bok008"});
  BuildChildren(this, kChildren);
  SenderLabel->Transparent = false;
  BodyMemo->ReadOnly = true;
  BodyMemo->SetVisibleLines(kBodyLines);
  if (MailLetter && MailLetter->Count() > 0) ShowHeader(MailLetter->Entries.front().Sender, MailLetter->Entries.front().Title);
}

void TZil_ReadMailForm::ShowHeader(const std::string& sender, const std::string& title) {
  SenderLabel->SetCaption(MarkBlankEnds(sender));
  TitleLabel->SetCaption(title);
}

void TZil_ReadMailForm::SetBody(const std::string& text) {
  BodyMemo->SetText(text);
  SyncThumb();
}

void TZil_ReadMailForm::Reply() {
  using namespace read_mail_form;
  if (!MailLetter || MailLetter->Count() == 0) return;
  const TMailEntry mail = MailLetter->Entries.front();
  TZil_EditMailForm* form = nullptr;
  if (mail.Title.compare(0, sizeof kConfessionTitle - 1, kConfessionTitle) == 0) {
    ConfessionRecords.Ranking = {};
    ConfessionRecords.RankingCount = 0;
    if (MsgSender) MsgSender->SendServiceRequest(1);
    form = &OpenConfessionReply(mail.Sender, mail.Title);
  } else {
    form = &OpenMailReply(mail.Sender, mail.Title);
  }
  Close();
  if (MenuHandler) MenuHandler->SetFocus(form->BodyMemo);
}

void TZil_ReadMailForm::Close() {
  WithdrawWindow(this);
  if (Zil_ReadMailForm == this) FreeGlobalLater(Zil_ReadMailForm);
  FreeGlobal(&MailLetter);
}

void TZil_ReadMailForm::ScrollUp() {
  BodyMemo->ScrollTo(std::max(0, BodyMemo->FirstLine - 1));
  SyncThumb();
}

void TZil_ReadMailForm::ScrollDown() {
  if (BodyMemo->FirstLine < BodyMemo->LineCount() - BodyMemo->VisibleLines) BodyMemo->ScrollTo(BodyMemo->FirstLine + 1);
  SyncThumb();
}

void TZil_ReadMailForm::ThumbMoved() {
  const int32_t lines = BodyMemo->LineCount();
  BodyMemo->ScrollTo(lines <= BodyMemo->VisibleLines
                         ? 0
                         : ScrollTopRowAt(Thumb->Position(), Thumb->MinPos, Thumb->MaxPos, lines,
                                          BodyMemo->VisibleLines, BodyMemo->FirstLine));
}

void TZil_ReadMailForm::SyncThumb() {
  LineCount = BodyMemo->LineCount();
  Thumb->SetPosition(
      ScrollThumbTopFor(BodyMemo->FirstLine, Thumb->MinPos, Thumb->MaxPos, LineCount, BodyMemo->VisibleLines));
}

void TZil_ReadMailForm::Activated() {
  Tqo_Form::Activated();
  SyncThumb();
}

bool TZil_ReadMailForm::IsBlankChar(uint8_t kind, uint8_t first, uint8_t second) {
  return IsRefusedNameChar(kind, first, second);
}

std::string TZil_ReadMailForm::MarkBlankEnds(const std::string& name) {
  std::string out = name;
  const size_t n = name.size();
  for (size_t i = 0; i < n;) {
    const auto first = static_cast<uint8_t>(name[i]);
    if (first >= 0x80) {
      if (i + 1 >= n) {
        // Half a character at the end: nothing to show for it.
        out.resize(i);
        break;
      }
      const auto second = static_cast<uint8_t>(name[i + 1]);
      if ((i == 0 || i + 1 == n - 1) && IsBlankChar(2, first, second)) {
        out[i] = static_cast<char>(0xA1);
        out[i + 1] = static_cast<char>(0xB7);
      }
      i += 2;
    } else {
      if ((i == 0 || i == n - 1) && IsBlankChar(1, first, 0)) out[i] = '\n';
      ++i;
    }
  }
  return out;
}

void TZil_ReadMailForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(StampPicture, ctx.Target, Left + read_mail_form::kStampX, Top + read_mail_form::kStampY, 1);
}

void TZil_ReadMailForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
