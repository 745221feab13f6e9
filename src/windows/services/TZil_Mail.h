#pragma once
// The mail records. Two mail lists live as globals, each made by its
// message's handler on first use: the mailbox headers (MailList, entries
// with a read flag), freed when the mail list window closes, and the mail
// being read (MailLetter, entries with a body), freed when the reading
// window closes. Each message replaces its list (Clear, then one record
// after another off the payload).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TPayloadReader;
class TZil_EditMailForm;

struct TMailEntry {
  std::string Sender;
  std::string Title;   // the 30-byte field as received, cut at its first zero byte
  uint8_t Status = 0;  // headers: 0 unread, any other value read
  std::string Text;    // mails read: the body
};

class TZil_Mail {
 public:
  static constexpr size_t kTitleBytes = 30;
  void Clear() { Entries.clear(); }
  size_t Count() const { return Entries.size(); }
  // One header record [m][name][read flag][30-byte title] off the reader:
  // it becomes an entry with the fields present (a record cut short keeps
  // what was read) and the reader moves past the m + 32 bytes it claims.
  // An unread header (flag 0) clears the mail bird's all-read flag.
  void AddHeader(TPayloadReader& in);
  // One mail record [m][name][t][30-byte title][t - 30 bytes of body] off
  // the reader. TProtocolError when it is cut short or t is below 30 (the
  // title would overlap the next record); the entries read before stay.
  // While the reading window is open it shows the new entry's sender and
  // title.
  void AddMail(TPayloadReader& in);
  // Removes the entry at the 0-based index; false, nothing changed, when
  // there is none.
  bool Delete(size_t index);

  std::vector<TMailEntry> Entries;
};

// The scrambling of the mail bodies kept in the local archive: each byte is
// XORed with (7 p + 3) mod 13, p its 1-based position. Applied twice it
// gives the text back.
std::string ScrambleMailBody(const std::string& text);

// The compose window opened to answer a mail: its body emptied, the
// customer-service flag set when the sender's name holds "客服中心", the
// recipient the sender, the title "Re:" + the title's first 27 bytes (cut
// on a character boundary). The caller focuses it.
TZil_EditMailForm& OpenMailReply(const std::string& sender, const std::string& title);

// The compose window opened for a new mail: body, recipient and title
// emptied. The caller focuses it.
TZil_EditMailForm& OpenNewMail();

extern TZil_Mail* MailList;
extern TZil_Mail* MailLetter;
