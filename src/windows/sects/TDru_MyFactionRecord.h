#pragma once
// The sect records window ("门派记事"): the own self-founded sect's fifteen
// record notes, each a title of up to 16 bytes and a content of up to 100.
// Every member selects and reads them; the leader also writes, replaces
// and clears them, and the records changed go to the server once, when the
// leader closes the window. One global instance (Dru_MyFactionRecord), nil
// while closed, made by the sect handler for the records answer; modal
// while it is shown (the content editor and the questions take the modal
// state while they are up and give it back).
//
// Payload: fifteen 117-byte records, each a short string (a length byte,
// at most 116 bytes of text): the text's first 16 bytes are the title
// padded with blanks, the rest the content. A record whose title part is
// blank (or missing: a short payload) is empty and listed as "新记事".
//
// Layout (window coordinates): "merc02" 599 x 422 at (125, 80), the panel
// "teach04" at (350, 80); the title "门派记事" in the large font at
// (236, 50); "标题_" (85, 100) with the shown title at (133, 100); "内容_"
// (85, 120) and the four content lines at (85, 140 + 20 i); "记事标题"
// (404, 90) over the titles, drawn at x 365 from y 110 in 20-pixel rows;
// the scroll bar (516, 88) 25 x 240; the close box "cls002" at (560, 27).
// The leader's buttons (faces "myteam06": normal x 0..88, hovered
// x 89..177, 24 high): "掌门编辑" face (351, 350) label (363, 355), hit
// 363..427 x 355..371; "删除记事" face (445, 350) label (457, 355), hit
// 457..521 x 355..371.
//
// A record cleared by the leader goes to the server as its number and an
// empty text, so that a deletion shown as done is not kept there.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_EditMemo;
class TDru_ScrollBar;
class Tqo_CloseButton;

class TDru_MyFactionRecord : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 125, kTop = 80, kWidth = 599, kHeight = 422;
  static constexpr int32_t kRecordCount = 15, kShownLines = 4;
  static constexpr size_t kRecordBytes = 117, kTextBytes = 116, kTitleBytes = 16, kContentBytes = 100;
  static constexpr size_t kPayloadBytes = kRecordCount * kRecordBytes;
  static constexpr const char* kPlaceholderTitle = "新记事";
  static constexpr int32_t kListX = 365, kListY = 110, kRowHeight = 20, kRowHitHeight = 16;
  static constexpr int32_t kEditLeft = 363, kDeleteLeft = 457, kButtonTop = 355, kButtonWidth = 64,
                           kButtonHeight = 16;

  TDru_MyFactionRecord();
  ~TDru_MyFactionRecord() override;

  // Editable when the own player leads the own sect; the records loaded;
  // the title list's count 15; focused and modal.
  void Fill(const std::string& data);
  // The payload (its first 1755 bytes) kept as the reference, the titles
  // and contents read from it, record 0 shown.
  void LoadRecords(const std::string& data);
  // Shows the selected record's title and content lines.
  void ShowSelected();
  // A content in the lines shown: under 33 bytes one line; otherwise each
  // line ends at the first character boundary at or after byte 31 while
  // more than 31 bytes remain, the rest the last line; at most four lines.
  static std::vector<std::string> ContentLines(const std::string& content);

  // The leader's buttons.
  void EditPressed();
  void DeletePressed();
  // The editor on the selected record's content (made on first use).
  void EditContent();
  // The changed records as [number, text] pairs: each record whose title is
  // not the placeholder, as its title padded to 16 bytes and its content,
  // when that differs from the record received; a record received with a
  // title and now empty as an empty text.
  std::vector<std::pair<int32_t, std::string>> ChangedRecords() const;
  // Close box: the leader's changed records [A1 19] (when there are any),
  // the editor freed, the modal state cleared, the window out of the window
  // manager and freed after the running handler, the global cleared.
  void CloseWindow();

  bool IsEmpty(int32_t record) const;
  // The received record's text (0..14), as far as the payload holds it.
  std::string ReceivedText(int32_t record) const;
  // The visible title row (0..) under the window point, -1 none.
  int32_t TitleRowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  bool Editable = false;
  std::string Reference;
  std::array<std::string, kRecordCount> Titles{};
  std::array<std::string, kRecordCount> Contents{};
  int32_t Selected = 0;
  std::string ShownTitle;
  std::array<std::string, kShownLines> ShownLines{};
  std::unique_ptr<TDru_EditMemo> Editor;
  TDru_ScrollBar* ScrollBar = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;

 private:
  void TitleAnswered(bool ok, const std::string& text);
  void DeleteAnswered(bool yes);
  void ContentEdited(bool ok, const std::string& text);
  void MakeModal();
  bool closing_ = false;
  int32_t panelPicture_ = -1;
  int32_t facePicture_ = -1;
};

extern TDru_MyFactionRecord* Dru_MyFactionRecord;
