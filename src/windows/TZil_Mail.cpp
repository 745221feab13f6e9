#include "windows/TZil_Mail.h"

#include <algorithm>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_BirdButton.h"
#include "windows/Tqo_ControlForm.h"

TZil_Mail* MailList = nullptr;
TZil_Mail* MailLetter = nullptr;
TZil_ListMailForm* Zil_ListMailForm = nullptr;
TZil_ReadMailForm* Zil_ReadMailForm = nullptr;

namespace {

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

}  // namespace

void TZil_Mail::ReadListRecord(TPayloadReader& in) {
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

void TZil_Mail::ReadLetterRecord(TPayloadReader& in) {
  const uint8_t n = in.ReadByte();
  TMailEntry e;
  e.Sender = in.ReadBytes(n);
  const uint8_t m = in.ReadByte();
  if (m < kTitleBytes) throw TProtocolError("mail letter: title and text length below 30");
  e.Title = CutAtZero(in.ReadBytes(kTitleBytes));
  e.Text = in.ReadBytes(m - kTitleBytes);
  if (Zil_ReadMailForm) Zil_ReadMailForm->TitleLine = e.Title;
  Entries.push_back(std::move(e));
}

void TZil_ListMailForm::Fill() {
  Record("Fill");
  Rows.clear();
  Tqo_BirdButton* bird = Bird();
  if (bird) bird->LetterFlag = 1;
  if (!MailList) return;
  for (const TMailEntry& e : MailList->Entries) {
    Rows.push_back(std::string(e.Status != 0 ? "已读" : "未读") + " " + e.Title);
    if (e.Status == 0 && bird) bird->LetterFlag = 0;
  }
  ShowServiceLines("信箱", Rows);
}

TZil_ReadMailForm::TZil_ReadMailForm() {
  if (MailLetter && !MailLetter->Entries.empty()) {
    SenderLine = MailLetter->Entries.front().Sender;
    TitleLine = MailLetter->Entries.front().Title;
  }
}

void TZil_ReadMailForm::SetText(const std::string& text) {
  TextLines.clear();
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      TextLines.push_back(line);
      line.clear();
    } else if (c != '\n') {
      line += c;
    }
  }
  if (!line.empty()) TextLines.push_back(line);
  std::vector<std::string> shown{"寄信人: " + SenderLine, "标题: " + TitleLine};
  shown.insert(shown.end(), TextLines.begin(), TextLines.end());
  ShowServiceLines("读信", shown);
}
