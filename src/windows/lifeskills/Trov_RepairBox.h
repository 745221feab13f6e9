#pragma once
// The repair box window: a repair box item (48030-48032, 48041,
// 58536-58538) restores the quality of the advanced equipment of one
// series without a repairer. The window lists the matching equipment the
// own character carries, the player ticks up to as many items as the box
// has uses left and sends one repair request. One global instance
// (rov_RepairBox), nil while it is closed; using a box outside a battle
// makes it when it is not open, calls SetBox and FillItems
// (windows/items/BagEquipmentWorkRows.cpp). The Repair button (after sending)
// and the close box free it. Its Paint calls SetBox with the stored values
// every frame, so it stays focused and modal.
//
// Boxes: class code, title (large font at y 40, x 250 for 48030-48032, 210
// for the others) and its colour:
//   48030 2101 "日 光 宝 盒" 0xFC00   48031 2201 "月 光 宝 盒" 0xFFFF
//   48032 2301 "星 光 宝 盒" 0xFF00   48041 2501 "冰 系 修 复 盒" 0xFFFF
//   58536 2101 "日 光 修 复 包" 0xFC00 58537 2201 "月 影 修 复 包" 0xFFFF
//   58538 2301 "星 河 修 复 包" 0xFF00
// (box id x 100 - 4800899 for 48030-48032, - 5851499 for 58536-58538). The
// uses left are the box item's key byte; the boxes 58536-58538 have one.
//
// The list: every item of own bag 1 whose record's class code (the 32-bit
// value at offset 150) is the box's, then every item of own bag 2 whose
// code is the box's + 1; each entry keeps the item (id, extra, key = its
// quality now), its name and its quality text (both at most 20 bytes), and
// a tick. Quality: percent = key x 100 / the record's full-quality byte
// (offset 173), then "％"; an item whose record has no full quality counts
// as whole. Rating, with q = 5 x key and m the full-quality byte: key = m
// "极佳" (2047); q >= 4m "佳" (2047); q >= 3m "良好" (2016); q >= 2m "普通"
// (0xFFFF); q < m "快坏了" (0xF800); otherwise "不佳" (0xFFE0).
//
// Layout: "market02" 640 x 414 at (90, 60); the list frame "market04"
// (100, 100); the headers "↓点选" (95, 80), "物品" (165, 80), "良率"
// (288, 80), "状况" (345, 80) in 0xF800; "剩余使用次数:" + uses (400, 50) in
// 2016; the page buttons "pad018" (400, 105) and "pad019" (400, 352), 17 x
// 20; the Repair button "saf001" (475, 350), 56 x 30; the close box
// "cls002" (600, 20). Row i = 1..10 at y 108 + 27 (i - 1): the tick
// "seaf75" at x 105 when ticked, the name (135) and the quality text (288)
// in white, the rating (332) in its colour; small font, 12-pixel lines
// wrapped at 200. Pages of 10 rows.
//
// A press on row i (x 100..390, y 100 + 27 (i - 1) .. 127 + 27 (i - 1))
// holding an entry ticks or unticks it. A tick beyond the uses left shows
// "修复数量已达上限", one on an item at full quality "此物品良率完整,无须修复";
// unticking always works. Repair with a tick sends [9B 1D] (box, 0, uses,
// the ticked items in list order) and closes the window; without one it
// does nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

// One listed item.
struct RepairBoxEntry {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;  // the item's quality now
  std::string Name;
  std::string Quality;  // the percent and "％"
  bool Selected = false;
};

class Trov_RepairBox : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 90, kTop = 60, kWidth = 640, kHeight = 414;
  static constexpr int32_t kPageRows = 10;
  static constexpr int32_t kRowLeft = 100, kRowRight = 390, kRowTop = 100, kRowPitch = 27;
  static constexpr int32_t kTickX = 105, kNameX = 135, kQualityX = 288, kRatingX = 332, kTextTop = 108;
  static constexpr size_t kMostTextBytes = 20;

  Trov_RepairBox();

  // Sets the box (its class code and uses: one for 58536-58538), then
  // focuses the window and makes it modal.
  void SetBox(uint16_t box, int32_t uses);
  // Lists the carried items the box repairs (nothing for a box of another
  // class code) and builds the current page.
  void FillItems();
  // The ten rows of the current page and the count of ticked entries.
  void BuildPage();
  void PreviousPage();
  void NextPage();
  // A press at the screen point.
  void ClickRow(int32_t x, int32_t y);
  void SendRepair();
  void CloseWindow();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The class code of a box item (0 for another item), its title, the
  // title's x and colour.
  static int32_t ClassCodeOf(uint16_t box);
  static std::string TitleOf(uint16_t box);
  static int32_t TitleXOf(uint16_t box);
  static uint16_t TitleColourOf(uint16_t box);
  // The quality percent of key against the full-quality byte (100 when the
  // item has none), and the rating's text and colour.
  static int32_t QualityPercent(int32_t key, int32_t full);
  static std::string RatingText(int32_t key, int32_t full);
  static uint16_t RatingColour(int32_t key, int32_t full);

  uint16_t Box = 0;
  int32_t Uses = 0;
  int32_t ClassCode = 0;
  std::vector<RepairBoxEntry> Entries;  // entry n (1-based) is Entries[n - 1]
  int32_t Page = 1;
  int32_t PageCount = 1;
  // The entry number (1-based) shown in each row, 0 for an empty row.
  std::array<int32_t, kPageRows> Rows{};
  int32_t SelectedCount = 0;
  Tqo_Button* PreviousButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_Button* RepairButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void AddBagItems(int32_t bag, int32_t classCode);
  int32_t backPicture_ = -1;
  int32_t framePicture_ = -1;
  int32_t tickPicture_ = -1;
};

extern Trov_RepairBox* rov_RepairBox;
