#pragma once
// The mail reading window: the first mail of MailLetter with its sender
// (blank-looking ends marked, see MarkBlankEnds) and title, its body in a
// read-only memo of 9 lines of 24 bytes (the text as it comes), a stamp.
//
// Reply answers the mail: a title starting with "情人节告白信" (a
// confession letter) clears the confession board's answer list, asks for
// it again ([31 AA 01]) and opens the compose window with the sender and
// "Re:" + the title's first 27 bytes, both locked; any other mail opens the
// compose window as the mail list's Reply does. Either closes the reading
// window and focuses the compose window's body. Close frees the window and
// MailLetter; the mail bird's state stays.
//
// One global instance (Zil_ReadMailForm), made by the mail message's
// handler.
//
// Layout (window coordinates): (200, 60) 274 x 315, "bok006"/"bok006s";
// sender (70, 40), white on colour 31; title (70, 66), colour 31; stamp
// "bok008"/"bok008s" (180, 20) 80 x 52; body (32, 101) 201 x 153; up (240,
// 101), down (240, 242), thumb (241, 115 .. 228); Reply (60, 275), Close
// (160, 275), 48 x 20.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Label;
class Tqo_ScrollButton;
class TZil_Memo;

class TZil_ReadMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kBodyLines = 9;
  static constexpr size_t kReplyTitleBytes = 27;

  // Shows the sender and title of MailLetter's first entry, when it has one.
  TZil_ReadMailForm();

  // The sender label (marked) and the title label.
  void ShowHeader(const std::string& sender, const std::string& title);
  // The body memo's text, from its first line.
  void SetBody(const std::string& text);
  void Reply();
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  // The sender's name with a blank-looking first or last character made
  // visible: a single byte 0 or blank becomes a line feed (0x0A), a
  // blank-looking double-byte character becomes A1 B7. Characters between
  // the ends stay; a lead byte cut off by the end of the name is dropped.
  static std::string MarkBlankEnds(const std::string& name);
  // Kind 1: the byte is 0 or a blank; kind 2: the double-byte code is one
  // of the 60 blank-looking codes refused in names.
  static bool IsBlankChar(uint8_t kind, uint8_t first, uint8_t second);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void Activated() override;

  Tqo_Label* SenderLabel = nullptr;
  Tqo_Label* TitleLabel = nullptr;
  Tqo_Button* ReplyButton = nullptr;
  Tqo_Button* CloseButton = nullptr;
  TZil_Memo* BodyMemo = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  int32_t StampPicture = -1;
  int32_t LineCount = 0;
};

extern TZil_ReadMailForm* Zil_ReadMailForm;
