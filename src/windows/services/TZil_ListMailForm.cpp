#include "windows/services/TZil_ListMailForm.h"

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/TZil_ListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/TDru_ScrollForm.h"

TZil_ListMailForm* Zil_ListMailForm = nullptr;

namespace list_mail_form {

using W = TZil_ListMailForm;

constexpr int32_t kThumbMin = 60, kThumbMax = 132;
constexpr uint16_t kCountColour = 0xF800;
const TTextStyle kCountStyle{.TextColour = kCountColour};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {302, 6, 0, 0}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"bok009s", "bok009"}, .Bounds = {40, 162, 48, 20},
     .Slot = ChildSlot<&W::ReplyButton>, .Event = Call<&W::Reply>},
    {.Kind = TChildKind::Button, .Picture = {"bok010s", "bok010"}, .Bounds = {137, 162, 48, 20},
     .Slot = ChildSlot<&W::DeleteButton>, .Event = Call<&W::DeleteChecked>},
    {.Kind = TChildKind::Button, .Picture = {"bok011s", "bok011"}, .Bounds = {234, 162, 48, 20},
     .Slot = ChildSlot<&W::NewButton>, .Event = Call<&W::NewMail>},
    {.Kind = TChildKind::Button, .Picture = {"bok003"}, .Bounds = {290, 46, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"bok004"}, .Bounds = {290, 146, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"bok005"}, .Bounds = {291, kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::SyncThumb>,
     .ThumbMin = kThumbMin, .ThumbMax = kThumbMax, .Vertical = true},
    {.Kind = TChildKind::Label, .Bounds = {90, 28, 0, 0}, .Slot = ChildSlot<&W::TotalLabel>, .Style = &kCountStyle},
    {.Kind = TChildKind::Label, .Bounds = {230, 28, 0, 0}, .Slot = ChildSlot<&W::UnreadLabel>, .Style = &kCountStyle},
    {.Kind = TChildKind::Widget, .Bounds = {20, 46, 262, 112}, .Slot = ChildSlot<&W::ListBox>,
     .Create = NewChild<TZil_ListBox>},
};

Tqo_BirdButton* Bird() { return ControlForm ? ControlForm->MailBird : nullptr; }

}  // namespace list_mail_form

TZil_ListMailForm::TZil_ListMailForm() {
  using namespace list_mail_form;
  SetBounds(300, 60, 323, 186);
  PictureId = LayoutPicture({"bok015s", "bok015"});
  BuildChildren(this, kChildren);
  ListBox->VisibleRows = kRows;
  ListBox->RowHeight = 14;
  ListBox->OnReadRow = [](int32_t row) {
    const int32_t rows[] = {row};
    if (MsgSender) MsgSender->SendReadMail(rows);
  };
  Fill();
}

void TZil_ListMailForm::Fill() {
  using namespace list_mail_form;
  ListBox->Clear();
  Tqo_BirdButton* bird = Bird();
  if (bird) bird->LetterFlag = 1;
  UnreadCount = 0;
  const size_t count = MailList ? MailList->Count() : 0;
  for (size_t i = 0; i < count; ++i) {
    const TMailEntry& e = MailList->Entries[i];
    const bool read = e.Status != 0;
    if (!read) {
      ++UnreadCount;
      if (bird) bird->LetterFlag = 0;
    }
    ListBox->AddLine(std::string(" ") + (read ? "已读" : "未读") + " " + CutText(e.Title, kTitleBytes) + "   " +
                     CutText(e.Sender, kSenderBytes));
  }
  ListBox->FirstRow = std::min(ListBox->FirstRow, ListBox->MaxFirstRow());
  TotalLabel->SetCaption(std::to_string(count));
  UnreadLabel->SetCaption(std::to_string(UnreadCount));
  SyncThumb();
}

void TZil_ListMailForm::DeleteChecked() {
  std::vector<int32_t> marked;
  for (int32_t row = 0; row < ListBox->LineCount(); ++row)
    if (ListBox->Marked(row)) marked.push_back(row);
  if (MsgSender) MsgSender->SendDeleteMails(marked);
  // Rows the header list no longer holds (it was rebuilt behind the rows)
  // remove nothing.
  for (auto row = marked.rbegin(); row != marked.rend(); ++row) {
    ListBox->Marks[static_cast<size_t>(*row)] = TZil_ListBox::kUnmarked;
    if (MailList) MailList->Delete(static_cast<size_t>(*row));
  }
  Fill();
}

void TZil_ListMailForm::Reply() {
  const int32_t row = ListBox->Selected;
  if (row < 0 || !MailList || static_cast<size_t>(row) >= MailList->Count()) return;
  const TMailEntry e = MailList->Entries[static_cast<size_t>(row)];
  TZil_EditMailForm& form = OpenMailReply(e.Sender, e.Title);
  if (MenuHandler) MenuHandler->SetFocus(form.RecipientEditor);
}

void TZil_ListMailForm::NewMail() {
  TZil_EditMailForm& form = OpenNewMail();
  if (MenuHandler) MenuHandler->SetFocus(form.RecipientEditor);
}

void TZil_ListMailForm::Close() {
  WithdrawWindow(this);
  if (Zil_ListMailForm == this) FreeGlobalLater(Zil_ListMailForm);
  FreeGlobal(&MailList);
  if (Tqo_BirdButton* bird = list_mail_form::Bird()) bird->MailWindowState = 0;
}

void TZil_ListMailForm::ScrollUp() {
  if (ListBox->FirstRow >= 1) --ListBox->FirstRow;
  SyncThumb();
}

void TZil_ListMailForm::ScrollDown() {
  if (ListBox->FirstRow < ListBox->LineCount() - kRows) ++ListBox->FirstRow;
  SyncThumb();
}

void TZil_ListMailForm::ThumbMoved() {
  ListBox->FirstRow =
      ScrollTopRowAt(Thumb->Position(), Thumb->MinPos, Thumb->MaxPos, ListBox->LineCount(), kRows, ListBox->FirstRow);
}

void TZil_ListMailForm::SyncThumb() {
  Thumb->SetPosition(ScrollThumbTopFor(ListBox->FirstRow, Thumb->MinPos, Thumb->MaxPos, ListBox->LineCount(), kRows));
}

void TZil_ListMailForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TZil_ListMailForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
