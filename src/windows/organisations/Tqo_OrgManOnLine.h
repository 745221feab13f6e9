#pragma once
// The organisation's members who are online: name, rank and title, nine to
// a page; a click on a member makes him the whisper target of the chat.
// One global instance, nil while closed; the online-members message's
// handler makes it (registered, hidden) when none is open and calls
// ShowMembers with the message's payload, which focuses it and makes it
// modal.
//
// The payload: entries back to back to its end, each a name length (1
// byte), the name, the rank (1 byte), a title length (1 byte) and the
// title; an entry that runs past the end ends the list, the entries before
// it stay.
//
// Layout: the window at (230, 65), 469 x 370, background "add025s" in the
// simplified setting, else "org031"; in window coordinates previous page
// "org032" at (200, 300) and next page "org033" at (240, 300), 36 x 20, and
// the close box "cls002" at (425, 28). The column heads "姓名", "位阶" and
// "封号" in yellow at (left + 125, top + 85), (left + 220, ...) and
// (left + 315, ...); row j (1..9) of the page at y = top + 85 + 20 j in
// white: the name at left + 60 (144 wide), the rank at left + 236 (16
// wide), the title at left + 270 (80 wide). A name or title wider than its
// column is cut on a character boundary at the column's width (8 pixels a
// byte). The row under the mouse (its rectangle left + 60 .. left + 400,
// y .. y + 16) is drawn again in green on red.
//
// Paging: the previous-page button shows on every page but the first and
// the next-page button on every page but the last; a single page shows
// neither.
//
// A click on a row looks its name up in the players directory: an unknown
// name or the own character changes nothing and the list stays; otherwise,
// when the ship panel shows, the ship panel's talk target, else, when the
// control bar shows, the bar's whisper target becomes that player, and the
// list closes. Closing (the close box, or after the click) empties the
// lists, leaves the modal state and frees the window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tqo_OrgManOnLine : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 65, kWidth = 469, kHeight = 370;
  static constexpr int32_t kPageSize = 9;
  static constexpr int32_t kHeadY = 85, kRowStep = 20, kRowHeight = 16;
  static constexpr int32_t kNameX = 60, kNameWidth = 144;
  static constexpr int32_t kRankX = 236, kRankWidth = 16;
  static constexpr int32_t kTitleX = 270, kTitleWidth = 80;
  static constexpr int32_t kRowRight = 400;
  static constexpr int32_t kPixelsPerByte = 8;

  Tqo_OrgManOnLine();

  // Fills the lists from the payload, shows page 0, focuses the window and
  // makes it modal.
  void ShowMembers(const std::string& payload);
  void PreviousPage();
  void NextPage();
  // Empties the lists, leaves the modal state, takes the window out of the
  // manager and frees it after the running handler; nothing on a window
  // the global does not hold.
  void Close();

  // The member index of the shown row whose rectangle holds the screen
  // point; -1 for none.
  int32_t MemberAt(int32_t x, int32_t y) const;
  // The screen y of row j (1..9) of the page.
  int32_t RowY(int32_t row) const { return Top + kHeadY + kRowStep * row; }
  // The text a column shows: cut on a character boundary to its width.
  static std::string ColumnText(const std::string& text, int32_t width);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  std::vector<std::string> Ranks;  // decimal
  std::vector<std::string> Titles;
  int32_t Page = 0;
  int32_t PageCount = 0;
  int32_t FirstShown = 0;
  int32_t LastShown = -1;
  // Children of the window.
  Tqo_Button* PreviousButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  // First and last shown index of the current page.
  void ShowPageRows();
  // Draws the row of member `index` at row j, plain or hovered.
  void DrawMember(const TPaintContext& ctx, int32_t index, int32_t row, bool hovered) const;
};

extern Tqo_OrgManOnLine* OrgManOnLine;
