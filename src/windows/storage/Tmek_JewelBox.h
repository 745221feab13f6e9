#pragma once
// The treasure box ("聚宝盒"): a storage the server keeps for precious items
// of the ids 59201..59300 and 61766..61810, at most five pieces of a kind
// and at most 30 kinds. The box message (opcode 188, sub-code 79) makes the
// window and opens it with the box's contents; the window shows the
// storable items of bag 4 in an item grid and the stored kinds in a list
// of at most six rows below it. One global instance (mek_JewelBox), modal
// while open, freed by its close box or by the server's store and take
// answers.
//
// Depositing: a right press on an item of the grid finds its entry (the
// first entry holding the kind, or the first free one, which the kind then
// claims with count 0 until the next opening; none of both: "聚宝盒空间已满")
// and asks "您将存入" + name + "  请输入数量 1.." + (5 - stored); five stored:
// "已超过存放上限". The answer goes out as [9E 41] + item + count byte when
// the bags hold that many pieces of the kind, else "输入数量不符". The upper
// limit the prompt names is the server's to hold: the client only compares
// with the pieces held. A number that cannot be a count byte (above 255) is
// refused with the same notice.
//
// Taking out: a press on a list row asks the number (the prompt reads as
// the deposit's, with the stored count); a number above the stored count:
// "输入数量不符"; when all the entry's stored pieces (whatever the number)
// with the current load pass the carrying capacity: "负重不足"; otherwise
// [9E 42] + item + count byte.
//
// The list scrolls by one row with the arrows "scr007" / "scr008"; the
// thumb "scr005" travels 280..412 and follows the top entry (280 + 132 x
// top div (entries - 6)); dragging it sets the top entry back from its
// place. Cancel, 0 and a non-number end a prompt silently.
//
// Layout (window coordinates): 383 x 460 at (277, 24) on "psn001", its part
// (50, 72)-(285, 130) again at (64, 250), "advskl04" at (96, 267), the
// title "使用聚宝盒" in the large font at (118, 58) in 0xFE04; the grid
// "market03" at (64, 88), 4 rows x 5 columns of 36 x 36 cells 40 pixels
// apart, its bar "scr001" / "scr003" / "scr002" on its right; list row i at
// (110, 292 + 21 i), 184 x 16, the name, a blank and the count, in white,
// the row under the mouse yellow ringed in red; the arrows at (256, 267)
// and (256, 425), the thumb at (257, 278), the close box "cls002" at (320,
// 30).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
struct TDru_GridCell;

// One kind kept in the box as the window last received it (item id 0: a
// free entry).
struct TJewelBoxEntry {
  uint16_t ItemId = 0;
  uint8_t Count = 0;
  std::string Name;        // from the item table
  int32_t UnitWeight = 0;  // the item record's weight byte
};

class Tmek_JewelBox : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 277, kTop = 24, kWidth = 383, kHeight = 460;
  static constexpr int32_t kEntries = 30;
  static constexpr int32_t kMaxPieces = 5;
  static constexpr int32_t kRows = 6;
  static constexpr int32_t kGridX = 64, kGridY = 88, kGridRows = 4, kGridColumns = 5;
  static constexpr int32_t kRowX = 110, kRowY = 292, kRowPitch = 21, kRowWidth = 184, kRowHeight = 16;
  static constexpr int32_t kUpX = 256, kUpY = 267, kDownX = 256, kDownY = 425, kArrowSize = 16;
  static constexpr int32_t kThumbX = 257, kThumbY = 278, kThumbMin = 280, kThumbMax = 412;
  static constexpr int32_t kThumbTravel = kThumbMax - kThumbMin;
  static constexpr int32_t kCloseX = 320, kCloseY = 30;
  static constexpr uint16_t kTitleColour = 0xFE04;
  static constexpr int32_t kBag = 4;

  Tmek_JewelBox();

  // Whether the treasure box takes items of that id.
  static bool IsStorable(uint16_t itemId);

  // The box's contents (consecutive 3-byte records: item id, count) into
  // the entries; the rows shown; the window focused and modal.
  void Open(const std::string& payload);
  // All entries emptied, then filled from the records in order (name and
  // unit weight from the item table), at most 30; a short record at the
  // end is dropped. The number of entries filled.
  int32_t LoadContents(const std::string& payload);

  // The grid's right press on an item (see the top of this file).
  void OnGridItemClick(uint16_t itemId);
  void OnDepositCount(bool ok, int32_t n);
  // A press on list row `row` (0..rows shown - 1).
  void ChooseRow(int32_t row);
  void OnWithdrawCount(bool ok, int32_t n);

  void ScrollUp();
  void ScrollDown();
  // The thumb was dragged: the top entry from its place (more than six
  // entries only).
  void ThumbDragged();
  // The thumb's place from the top entry.
  void PlaceThumb();
  // The close box: the modal state released, out of the window manager,
  // freed after the running handler.
  void Close();

  // Entry 0..29; nullptr for another index.
  const TJewelBoxEntry* EntryAt(int32_t index) const;
  // The list row under the screen point; -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t EntryCount = 0;    // entries the last opening received
  int32_t VisibleRows = 0;   // list rows shown, at most 6
  int32_t TopEntry = 0;      // the entry the first row shows
  int32_t ChosenEntry = -1;  // the entry last pressed in the list
  int32_t CurrentCount = 0;  // the stored count of the entry a prompt is about
  int32_t CurrentIndex = -1; // that entry
  TDru_Grid* Grid = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t PanelPicture = -1;  // "advskl04"
  // The box's kinds; they live as long as the window, since nothing else
  // reads them and each opening rebuilds them from the server's contents.
  std::array<TJewelBoxEntry, kEntries> JewelBoxEntries{};

 private:
  void ModalAgain();
  bool closing_ = false;
};

extern Tmek_JewelBox* mek_JewelBox;
