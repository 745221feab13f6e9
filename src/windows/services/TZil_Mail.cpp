#include "windows/services/TZil_Mail.h"

#include <algorithm>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Editor.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"

TZil_Mail* MailList = nullptr;
TZil_Mail* MailLetter = nullptr;

namespace zil_mail {

constexpr size_t kReplyTitleBytes = 27;
const char kServiceName[] = "客服中心";

Tqo_BirdButton* Bird() { return ControlForm ? ControlForm->MailBird : nullptr; }

std::string CutAtZero(std::string s) {
  const size_t zero = s.find('\0');
  if (zero != std::string::npos) s.resize(zero);
  return s;
}

// The bytes the reader still holds from its position, at most `count`.
std::string TakeUpTo(TPayloadReader& in, size_t count) {
  const size_t left = in.Size() - in.Position();
  return in.ReadBytes(std::min(count, left));
}

}  // namespace zil_mail

void TZil_Mail::AddHeader(TPayloadReader& in) {
  using namespace zil_mail;
  const size_t start = in.Position();
  const uint8_t n = in.ReadByte();
  TMailEntry e;
  e.Sender = TakeUpTo(in, n);
  if (in.Position() < in.Size()) e.Status = in.ReadByte();
  e.Title = CutAtZero(TakeUpTo(in, kTitleBytes));
  if (e.Status == 0)
    if (Tqo_BirdButton* bird = Bird()) bird->LetterFlag = 0;
  Entries.push_back(std::move(e));
  // The bytes the record claims go, however many of them came.
  in.Seek(std::min(in.Size(), start + n + 32));
}

void TZil_Mail::AddMail(TPayloadReader& in) {
  const uint8_t n = in.ReadByte();
  TMailEntry e;
  e.Sender = in.ReadBytes(n);
  const uint8_t m = in.ReadByte();
  if (m < kTitleBytes) throw TProtocolError("mail: title and body length below 30");
  e.Title = zil_mail::CutAtZero(in.ReadBytes(kTitleBytes));
  e.Text = in.ReadBytes(m - kTitleBytes);
  if (Zil_ReadMailForm) Zil_ReadMailForm->ShowHeader(e.Sender, e.Title);
  Entries.push_back(std::move(e));
}

bool TZil_Mail::Delete(size_t index) {
  if (index >= Entries.size()) return false;
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::string ScrambleMailBody(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t position = i + 1;
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ static_cast<unsigned char>((7 * position + 3) % 13));
  }
  return out;
}

namespace zil_mail {

TZil_EditMailForm& ComposeWindow() {
  TZil_EditMailForm& form = ::ComposeWindow(TZil_EditMailForm::kOrdinary);
  if (form.BodyMemo) form.BodyMemo->Clear();
  return form;
}

}  // namespace zil_mail

TZil_EditMailForm& OpenNewMail() {
  TZil_EditMailForm& form = zil_mail::ComposeWindow();
  form.RecipientEditor->Clear();
  form.TitleEditor->Clear();
  form.RecipientEditor->Relayout();
  form.TitleEditor->Relayout();
  return form;
}

TZil_EditMailForm& OpenMailReply(const std::string& sender, const std::string& title) {
  using namespace zil_mail;
  TZil_EditMailForm& form = ComposeWindow();
  if (sender.find(kServiceName) != std::string::npos && CommandForm) CommandForm->CustomerServiceMail = true;
  form.RecipientEditor->SetText(sender);
  form.RecipientEditor->Relayout();
  form.TitleEditor->SetText("Re:" + CutText(title, kReplyTitleBytes));
  form.TitleEditor->Relayout();
  return form;
}
