#include "windows/services/TZil_EditMailForm.h"

#include <array>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ConfessionRecords.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "text/SystemLocale.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/TZil_Editor.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/MailArchive.h"
#include "windows/services/Tmek_FriListForm.h"
#include "windows/services/Tmek_MailListForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/TDru_ScrollForm.h"
#include "world/role/Tqo_Role.h"

TZil_EditMailForm* Zil_EditMailForm = nullptr;
TZil_EditMailForm* OrgMailComposeForm = nullptr;
TZil_EditMailForm* SectMailComposeForm = nullptr;
TZil_EditMailForm* ConfessionComposeForm = nullptr;
std::string PickedRecipients;
std::string SavedMailBody;

namespace edit_mail_form {

using F = TZil_EditMailForm;

constexpr uint8_t kComposing = 3;
constexpr uint8_t kWholeGroupMail = 3;
constexpr uint8_t kNewConfession = 1, kConfessionReply = 2;
constexpr uint8_t kSectMailSub = 0x0E;
constexpr const char* kNoTitle = "无标题";
constexpr const char* kConfessionTitle = "情人节告白信";
constexpr const char* kRefused = "您的条件不符合，请参考月老的刊登告白教学。";
constexpr int32_t kCaptionX = 18, kCaptionY = 255;

const TTextStyle kRecipientStyle{.MaxBytes = F::kRecipientBytes};
const TTextStyle kTitleStyle{.MaxBytes = F::kTitleBytes};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {70, 42, 128, 20}, .Slot = ChildSlot<&F::RecipientEditor>,
     .Event = Call<&F::FocusTitle>, .Next = 1, .Style = &kRecipientStyle, .Create = NewChild<TZil_Editor>},
    {.Kind = TChildKind::Editor, .Bounds = {70, 70, 155, 20}, .Slot = ChildSlot<&F::TitleEditor>,
     .Event = Call<&F::FocusBody>, .Next = 0, .Style = &kTitleStyle, .Create = NewChild<TZil_Editor>},
    {.Kind = TChildKind::Button, .Picture = {"scr003"}, .Bounds = {202, 42, 20, 20},
     .Slot = ChildSlot<&F::FriendButton>, .Event = Call<&F::PickFriends>},
    {.Bounds = {32, 101, 201, 153}, .Slot = ChildSlot<&F::BodyMemo>, .Create = NewChild<TZil_Memo>},
    {.Kind = TChildKind::Button, .Picture = {"bok003"}, .Bounds = {236, 101, 13, 13},
     .Slot = ChildSlot<&F::UpButton>, .Event = Call<&F::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"bok004"}, .Bounds = {236, 241, 13, 13},
     .Slot = ChildSlot<&F::DownButton>, .Event = Call<&F::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"bok005"}, .Bounds = {237, F::kThumbMin, 10, 10},
     .Slot = ChildSlot<&F::Thumb>, .Event = Call<&F::ThumbMoved>, .ThumbMin = F::kThumbMin,
     .ThumbMax = F::kThumbMax, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"bok007s", "bok007"}, .Bounds = {40, 280, 48, 20},
     .Slot = ChildSlot<&F::SendButton>, .Event = Call<&F::Send>},
    {.Kind = TChildKind::Button, .Picture = {"bok002s", "bok002"}, .Bounds = {113, 280, 48, 20},
     .Slot = ChildSlot<&F::CancelButton>, .Event = Call<&F::Close>},
    {.Kind = TChildKind::Button, .Picture = {"rea001s", "rea001"}, .Bounds = {186, 280, 48, 20},
     .Slot = ChildSlot<&F::ArchiveButton>, .Event = Call<&F::OpenArchive>},
};

Tqo_BirdButton* Bird() { return ControlForm ? ControlForm->MailBird : nullptr; }

// The comma-ended pieces of a name list, without their commas.
std::vector<std::string> CommaEndedNames(const std::string& line) {
  std::vector<std::string> names;
  size_t from = 0;
  for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', from)) {
    names.push_back(line.substr(from, comma - from));
    from = comma + 1;
  }
  return names;
}

// Whether the confession board holds a post of `poster` to the own
// character that was answered.
bool AnsweredPostOf(const std::string& poster) {
  const std::string own = Role ? Role->Name() : std::string();
  for (const TConfessionRank& post : ConfessionRecords.Ranking)
    if (post.Confessor == poster && post.Target == own && !post.Reply.empty()) return true;
  return false;
}

// The mass mail's window: body and subject emptied, the address fixed.
void OpenGroupMail(uint8_t purpose, const char* address) {
  TZil_EditMailForm& form = ComposeWindow(purpose);
  form.BodyMemo->Clear();
  form.SyncThumb();
  form.RecipientEditor->SetText(address);
  form.RecipientEditor->SetEnabled(false);
  form.TitleEditor->Clear();
  form.TitleEditor->Relayout();
  if (MenuHandler) MenuHandler->SetFocus(form.TitleEditor);
  if (Tqo_BirdButton* bird = Bird()) {
    bird->MailWindowState = kComposing;
    bird->MailMode = kWholeGroupMail;
  }
}

}  // namespace edit_mail_form

TZil_EditMailForm*& ComposeWindowGlobal(uint8_t purpose) {
  switch (purpose) {
    case TZil_EditMailForm::kOrganisation: return OrgMailComposeForm;
    case TZil_EditMailForm::kSect: return SectMailComposeForm;
    case TZil_EditMailForm::kConfession: return ConfessionComposeForm;
    default: return Zil_EditMailForm;
  }
}

TZil_EditMailForm& ComposeWindow(uint8_t purpose) {
  static constexpr std::array<const char*, 5> kNames{"Zil_EditMailForm", "Zil_EditMailForm", "OrgMailComposeForm",
                                                     "SectMailComposeForm", "ConfessionComposeForm"};
  if (purpose < TZil_EditMailForm::kOrdinary || purpose > TZil_EditMailForm::kConfession)
    purpose = TZil_EditMailForm::kOrdinary;
  TZil_EditMailForm*& global = ComposeWindowGlobal(purpose);
  if (!global) CreateGlobalWindow(global, kNames[purpose], false, purpose);
  return *global;
}

bool AnyComposeWindow() {
  return Zil_EditMailForm || OrgMailComposeForm || SectMailComposeForm || ConfessionComposeForm;
}

void OpenSectMassMail() { edit_mail_form::OpenGroupMail(TZil_EditMailForm::kSect, "全门派人员"); }
void OpenOrgMassMail() { edit_mail_form::OpenGroupMail(TZil_EditMailForm::kOrganisation, "全组织人员"); }

TZil_EditMailForm::TZil_EditMailForm(uint8_t purpose) : Purpose(purpose) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"bok006s", "bok006"});
  ArchiveCaption = UiPicture("rea002");
  BuildChildren(this, edit_mail_form::kChildren);
  BodyMemo->SetVisibleLines(kShownLines);
  if (!SavedMailBody.empty()) BodyMemo->SetText(LocalizeText(SavedMailBody));
  SyncThumb();
}

void TZil_EditMailForm::FocusTitle() {
  if (MenuHandler) MenuHandler->SetFocus(TitleEditor);
}

void TZil_EditMailForm::FocusBody() {
  if (MenuHandler) MenuHandler->SetFocus(BodyMemo);
}

std::vector<std::string> TZil_EditMailForm::RecipientNames() const {
  const std::string& line = RecipientEditor->Text;
  if (!SeveralRecipients && !PickerToggle) return {line};
  if (SeveralRecipients && !line.empty()) return edit_mail_form::CommaEndedNames(line);
  return {};
}

void TZil_EditMailForm::Send() {
  using namespace edit_mail_form;
  PickedRecipients.clear();
  SavedMailBody.clear();
  RemoveOldMailArchive();
  const std::string title = PadRight(TitleEditor->Text.empty() ? std::string(kNoTitle) : TitleEditor->Text, kTitleBytes);
  const std::string body = BodyMemo->JoinedLines();
  SavedMailBody = body;
  AppendMailArchive(title, body);
  std::string text = title + body + " ";
  std::vector<std::string> names = RecipientNames();
  if (IsSimplifiedChinese(false)) {
    for (std::string& name : names) name = GbToBig5Text(name, true);
    text = GbToBig5Text(text, true);
  }
  text += "  " + DateTimeToLocalText(NowDateTime()) + " ";
  if (MsgSender) {
    switch (Purpose) {
      case kOrganisation: MsgSender->SendOrgMail(text); break;
      case kSect: MsgSender->SendFamilyA1(kSectMailSub, text); break;
      case kConfession: SendConfession(names, text); break;
      default:
        if (CommandForm && CommandForm->CustomerServiceMail) {
          MsgSender->SendMailText(text);
          CommandForm->CustomerServiceMail = false;
        } else {
          MsgSender->SendMail(names, text);
        }
        break;
    }
  }
  Close();
}

void TZil_EditMailForm::SendConfession(const std::vector<std::string>& names, const std::string& text) {
  using namespace edit_mail_form;
  const std::string replyHead = std::string("Re:") + kConfessionTitle;
  if (TitleEditor->Text.compare(0, replyHead.size(), replyHead) == 0) {
    if (!AnsweredPostOf(names.empty() ? std::string() : names.front())) MsgSender->SendMailFee(kConfessionReply);
    MsgSender->SendMail(names, text);
    return;
  }
  if (!Role || !Role->CheckItemCount(kConfessionItem, 0, 1) || Role->Money < kConfessionMoney) {
    Notice(kRefused);
    return;
  }
  MsgSender->SendMailFee(kNewConfession);
  MsgSender->SendMail(names, text);
}

void TZil_EditMailForm::Close() {
  using namespace edit_mail_form;
  if (Purpose == kOrdinary) {
    PickedRecipients.clear();
    if (CommandForm) CommandForm->CustomerServiceMail = false;
  }
  SavedMailBody.clear();
  RecipientEditor->Clear();
  BodyMemo->Clear();
  // Run from the window's own buttons: it leaves at once and is freed
  // after the handler.
  WithdrawWindow(this);
  TZil_EditMailForm*& global = ComposeWindowGlobal(Purpose);
  if (global == this) FreeGlobalLater(global);
  if (AnyComposeWindow()) return;
  if (Tqo_BirdButton* bird = Bird()) {
    if (bird->MailWindowState == kComposing) bird->MailWindowState = 0;
    if (bird->MailMode == kWholeGroupMail) bird->MailMode = 0;
  }
}

void TZil_EditMailForm::ScrollUp() {
  if (BodyMemo->FirstLine > 0) BodyMemo->ScrollTo(BodyMemo->FirstLine - 1);
  SyncThumb();
}

void TZil_EditMailForm::ScrollDown() {
  if (BodyMemo->FirstLine < BodyMemo->LineCount() - kShownLines) BodyMemo->ScrollTo(BodyMemo->FirstLine + 1);
  SyncThumb();
}

void TZil_EditMailForm::SyncThumb() {
  LineCount = BodyMemo->LineCount();
  Thumb->SetPosition(ScrollThumbTopFor(BodyMemo->FirstLine, kThumbMin, kThumbMax, LineCount, kShownLines));
}

void TZil_EditMailForm::ThumbMoved() {
  LineCount = BodyMemo->LineCount();
  BodyMemo->ScrollTo(ScrollTopRowAt(Thumb->Position(), kThumbMin, kThumbMax, LineCount, kShownLines, 0));
}

void TZil_EditMailForm::PickFriends() {
  if (OrgMailComposeForm || SectMailComposeForm || ConfessionComposeForm) return;
  RecipientEditor->Editable = false;
  SeveralRecipients = 1;
  PickerToggle ^= 1;
  CreateGlobalWindow(FriendPickerWindow, "FriendPickerWindow", false);
  FriendPickerWindow->Open();
}

void TZil_EditMailForm::OpenArchive() {
  ArchiveShown ^= 1;
  std::vector<TMailArchiveEntry> entries;
  if (LoadMailArchive(entries)) {
    ArchiveCount = static_cast<uint16_t>(entries.size());
    ArchiveTitles.clear();
    ArchiveBodies.clear();
    for (TMailArchiveEntry& e : entries) {
      ArchiveTitles.push_back(std::move(e.Title));
      ArchiveBodies.push_back(std::move(e.Body));
    }
  }
  if (ArchivePickerWindow) return;
  CreateGlobalWindow(ArchivePickerWindow, "ArchivePickerWindow", false);
  ArchivePickerWindow->Open(Purpose);
}

void TZil_EditMailForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(ArchiveCaption, ctx.Target, Left + edit_mail_form::kCaptionX, Top + edit_mail_form::kCaptionY, 1);
}

void TZil_EditMailForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void TZil_EditMailForm::Activated() { SyncThumb(); }
