#pragma once
// The mail compose window: a recipient line, a title line and a body of
// several lines. One class serves four purposes, each window in the global
// of its purpose, and the purpose decides what Send sends:
//
//   purpose       global                 opened by
//   ordinary      Zil_EditMailForm       the mail bird (no mail waiting), the
//                                        customer-service command, New and
//                                        Reply of the mail windows
//   organisation  OrgMailComposeForm     the organisation mass-mail answer
//   sect          SectMailComposeForm    yes to the sect mass-mail question
//   confession    ConfessionComposeForm  the confession board's post, Reply
//                                        to a confession letter
//
// A window keeps its purpose for its life: with two compose windows open
// each sends its own request, and Cancel or Send forgets only its own
// global, so the other window stays as it was.
//
// Layout (274 x 315 at (400, 60), background "bok006"/"bok006s"): the
// recipient editor (16 bytes typed) and the friend button "scr003" beside
// it, the title editor (30 bytes typed), the body memo (201 x 153, 225
// bytes, nine lines shown) with its up "bok003" and down "bok004" buttons
// and thumb "bok005" at its right; along the bottom Send "bok007", Cancel
// "bok002" and the archive button "rea001" (48 x 20 each, the simplified
// variants with "s"); the picture "rea002" is drawn at (18, 255). Enter in
// the recipient editor focuses the title, Enter in the title the body.
//
// Send, in order: the picked names and the saved body emptied; the archive
// file of the older name removed; the title ("无标题" when empty) padded
// with blanks to 30 bytes (a longer one is not cut); the body = the memo's
// lines joined without their terminators; the mail joins the local archive
// (windows/services/MailArchive.h); the text = padded title + body + one blank; the
// recipients: the recipient line as one name, or, once the friend picker
// was opened (SeveralRecipients), every comma-ended piece of the line
// without its comma (a last piece without a comma is no name); with the
// simplified character set names and text go to BIG5; the text gains two
// blanks, the date and time and one blank. Then by purpose:
//   organisation [55] + text; sect [A1 0E] + text;
//   ordinary: with the customer-service flag set [C7 03] + text (the flag
//     cleared), else [37 FF] + recipients block + text;
//   confession: a reply (the title starts with "Re:情人节告白信") sends
//     [31 AA 02 02] first unless the confession board holds a post of the
//     first recipient to the own character that was answered, then the
//     mail; a new letter needs item 37280 and 100,000 money, else the notice
//     "您的条件不符合，请参考月老的刊登告白教学。" and nothing is sent, and
//     with them [31 AA 02 01] goes first, then the mail.
// The recipients block: a count byte, then each name as a length byte and
// its bytes. Send always ends with Close.
//
// Close (Cancel, and the end of Send): the body and the recipient line
// emptied, the window withdrawn and freed after the handler, its global
// cleared; the ordinary window also empties the picked names and clears the
// customer-service flag. The mail bird's state 3 (and its mass-mail mode
// 3) go back to 0 once no compose window is left.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ScrollButton;
class TZil_Memo;

class TZil_EditMailForm : public Tqo_Form {
 public:
  // The purposes; their numbers are the archive picker's modes.
  static constexpr uint8_t kOrdinary = 1, kOrganisation = 2, kSect = 3, kConfession = 4;
  static constexpr int32_t kRecipientBytes = 16;
  static constexpr int32_t kTitleBytes = 30;
  static constexpr int32_t kLeft = 400, kTop = 60, kWidth = 274, kHeight = 315;
  static constexpr int32_t kShownLines = 9;
  static constexpr int32_t kThumbMin = 116, kThumbMax = 226;
  static constexpr uint16_t kConfessionItem = 37280;
  static constexpr uint32_t kConfessionMoney = 100000;

  explicit TZil_EditMailForm(uint8_t purpose = kOrdinary);

  void FocusTitle();
  void FocusBody();
  void Send();
  void Close();
  void ScrollUp();
  void ScrollDown();
  // The thumb in step with the memo's first line (also when activated).
  void SyncThumb();
  // The thumb dragged: the memo's first line follows it.
  void ThumbMoved();
  // The friend button: opens the friend picker (windows/services/Tmek_FriListForm.h)
  // for this window, unless an organisation, sect or confession window is
  // open; the recipient line then holds a comma-ended name list and is
  // locked.
  void PickFriends();
  // The archive button: ArchiveShown flips, the archive is loaded into this
  // window when the file exists, and the archive picker
  // (windows/services/Tmek_MailListForm.h) opens for this window unless one is open.
  void OpenArchive();
  // The recipients' names as Send takes them, in the client's text.
  std::vector<std::string> RecipientNames() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void Activated() override;

  uint8_t Purpose = kOrdinary;
  Tqo_Editor* RecipientEditor = nullptr;  // a TZil_Editor
  Tqo_Editor* TitleEditor = nullptr;      // a TZil_Editor
  Tqo_Button* SendButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  TZil_Memo* BodyMemo = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  int32_t LineCount = 0;
  Tqo_Button* FriendButton = nullptr;
  uint8_t PickerToggle = 0;
  uint8_t ArchiveShown = 0;
  uint8_t SeveralRecipients = 0;
  int32_t ArchiveCaption = -1;  // "rea002"
  Tqo_Button* ArchiveButton = nullptr;
  uint16_t ArchiveCount = 0;
  std::vector<std::string> ArchiveTitles;
  std::vector<std::string> ArchiveBodies;  // plain text

 private:
  // The mail of the confession purpose.
  void SendConfession(const std::vector<std::string>& names, const std::string& text);
};

extern TZil_EditMailForm* Zil_EditMailForm;  // ordinary and customer-service mail
extern TZil_EditMailForm* OrgMailComposeForm;
extern TZil_EditMailForm* SectMailComposeForm;
extern TZil_EditMailForm* ConfessionComposeForm;

// The recipient line the friend picker builds: names, each followed by ",".
extern std::string PickedRecipients;
// The body of the mail being sent; empty except while Send runs. A new
// window starts its memo from it.
extern std::string SavedMailBody;

// The global of a purpose (the ordinary one for an unknown purpose).
TZil_EditMailForm*& ComposeWindowGlobal(uint8_t purpose);
// The purpose's window, made hidden and registered when missing.
TZil_EditMailForm& ComposeWindow(uint8_t purpose);
// Whether any compose window is open.
bool AnyComposeWindow();

// The mail editor for the whole own sect: made when missing, addressed to
// "全门派人员" with the address disabled, the body and the subject emptied
// and the subject focused, the mail bird in state 3 and its whole-sect mode.
void OpenSectMassMail();
// The same for the whole organisation, addressed to "全组织人员".
void OpenOrgMassMail();
