#pragma once
// The mail data objects and the two mail windows that show them. Two mail
// objects live as globals, each made on first use and kept: the mailbox
// list (MailList, entries with a read status) and the letter being read
// (MailLetter, entries with a text).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

class TPayloadReader;

struct TMailEntry {
  std::string Sender;
  std::string Title;  // the fixed 30-byte field, cut at its first zero byte
  uint8_t Status = 0;  // list entries: 0 unread, any other value read
  std::string Text;    // letters read
};

class TZil_Mail {
 public:
  static constexpr size_t kTitleBytes = 30;
  void Clear() { Entries.clear(); }
  // One list record [n][name][status][30-byte title] from the reader's
  // position: it becomes an entry with the fields present (a record cut
  // short still does) and the reader moves past the n + 32 bytes it claims.
  // An unread record clears the mail bird's all-read flag.
  void ReadListRecord(TPayloadReader& in);
  // One letter record [n][name][m][30-byte title][m - 30 bytes of text].
  // TProtocolError when it is cut short or m is below 30 (its text would
  // have a negative length); the entries read before stay. The reading
  // window's title line, when the window exists, takes the record's title.
  void ReadLetterRecord(TPayloadReader& in);

  std::vector<TMailEntry> Entries;
};

// Least version: the mailbox list shows its rows as lines of the list dialog; no drawing, paging or deletion of its own
class TZil_ListMailForm : public TServiceWindow {
 public:
  // One row per entry, "已读" or "未读" and the title; the all-read flag is
  // set, and cleared again for an unread row.
  void Fill();
  std::vector<std::string> Rows;
};

// Least version: the letter shows its sender, title and text lines in the list dialog; no drawing, reply or deletion of its own
class TZil_ReadMailForm : public TServiceWindow {
 public:
  // Shows the first letter entry's sender and title.
  TZil_ReadMailForm();
  // The text area: the text broken into lines at CR (LF dropped).
  void SetText(const std::string& text);
  std::string SenderLine;
  std::string TitleLine;
  std::vector<std::string> TextLines;
};

extern TZil_Mail* MailList;
extern TZil_Mail* MailLetter;
extern TZil_ListMailForm* Zil_ListMailForm;
extern TZil_ReadMailForm* Zil_ReadMailForm;
