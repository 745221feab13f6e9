#pragma once
// The mail list window: one row per mailbox header (MailList), 8 rows at a
// time, each " 已读 " or " 未读 " + the title's first 22 bytes + three
// blanks + the sender's first 20 bytes (cut on character boundaries), with
// a mark box; the total and unread counts in red above the rows.
//
// A press on a row's box marks it; on its text it asks for that mail
// ([3A] + row; the reading window opens on the answer). Delete sends [42] +
// the marked rows (ascending) and removes them at once; Reply (with a row
// selected that the list still holds) and New open the compose window; the
// close box frees the window and the header list and puts the mail bird
// back to its idle state (0). The arrows and the thumb move the first row
// shown within 0 .. rows - 8.
//
// One global instance (Zil_ListMailForm), made by the mail-list message's
// handler while no mail is read or written (bird state 1).
//
// Layout (window coordinates): (300, 60) 323 x 186, "bok015"/"bok015s";
// counts (90, 28) and (230, 28); rows (20, 46) 262 x 112 (8 rows of 14);
// up (290, 46), down (290, 146), thumb (291, 60 .. 132); Reply (40, 162),
// Delete (137, 162), New (234, 162), 48 x 20; close box (302, 6).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class Tqo_ScrollButton;
class TZil_ListBox;

class TZil_ListMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 8;
  static constexpr size_t kTitleBytes = 22;
  static constexpr size_t kSenderBytes = 20;

  TZil_ListMailForm();

  // Rebuilds the rows from MailList; the bird's all-read flag is set, and
  // cleared by any unread header; the counts follow.
  void Fill();
  void DeleteChecked();
  void Reply();
  void NewMail();
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Label* TotalLabel = nullptr;
  Tqo_Label* UnreadLabel = nullptr;
  Tqo_Button* DeleteButton = nullptr;
  Tqo_Button* ReplyButton = nullptr;
  Tqo_Button* NewButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  TZil_ListBox* ListBox = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  int32_t UnreadCount = 0;
};

extern TZil_ListMailForm* Zil_ListMailForm;
