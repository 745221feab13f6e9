#pragma once
// The sundries cabinet's window (not modal): the own bags on the left (the
// bag grid: four tabs, 5 x 4 cells, a scroll bar) and the cabinet's places
// on the right (5 x 4 cells over the cabinet's rows, its own scroll bar).
// Pressing a filled cell and releasing the button anywhere moves the item
// across by a request; the server's answers keep the contents.
//
// Storing (a bag cell's drop), in this order: an item the transfer rules
// do not let go to another player, and in bag 3 the items 48012, 48013 and
// 48015: "此物品不可存放"; the belt bag 40943 while it holds something:
// "请先卸下霹雳腰包上的东西"; a manual: "秘笈手札只能存放于书柜"; an
// activated item (the rule tells the player itself); a cabinet holding 40
// or more: silently nothing; otherwise the cabinet handle stores it.
// Taking (a cabinet cell's drop): with items in the cabinet, [9D 08] for
// the place the cell shows, which is free at once (the count follows the
// server's answer).
//
// The cabinet's kind (SetCabinetKind) chooses its reachable rows: kind 1
// rows 0-3 (20 places shown), kind 2 all eight (the bar's maximum 4).
//
// Layout (window coordinates): 619 x 418 at (100, 30) on "home15"; "杂 物 柜"
// in the large font at (270, 50), "请点选欲存放或提领的物品" at (58, 366);
// bag tabs "tab001".."tab004" ("s" pictures under the simplified set) at
// (56 + 50 i, 80); bag cells at (58 + 40 c, 104 + 40 r), the bag bar at
// (260, 100); cabinet cells at (330 + 40 c, 104 + 40 r), its bar at (532,
// 100); "pad020" at (420, 360) and "pad021" at (500, 360), 56 x 30, both
// closing; the close box "cls002" at (590, 14).
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"

class ROV_PlayerBoxItemImage;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;

class ROV_PlayerBoxItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 30, kWidth = 619, kHeight = 418;
  static constexpr int32_t kCabinetX = 330, kCabinetY = 104;
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kCells = kColumns * kRows;
  // Bag 3 items the cabinet never takes.
  static constexpr std::array<uint16_t, 3> kRefusedSundries = {48012, 48013, 48015};
  static constexpr uint16_t kBeltBag = 40943;

  ROV_PlayerBoxItemForm();

  static bool IsManual(uint16_t itemId);

  // Kind 1: the cabinet's first row 0, its bar's maximum 0; kind 2: the
  // maximum 4; another kind only resets the first row.
  void SetCabinetKind(int32_t kind);
  // A tab press (it wrote its tag into the window's Tag).
  void SelectTab();
  // The bag ranges from the bags' slots in use; the bag bar follows.
  void UpdateScrollRanges();
  void OnCabinetScroll();
  // The drop event of every cell (see the top of this file).
  void OnCellDropped(ROV_PlayerBoxItemImage& cell);
  // Storing the bag slot's item by the cabinet's rules.
  void StoreSlot(int32_t bag, uint16_t itemId, uint16_t extra, uint8_t key);
  // Taking the place [column][cabinet first row + row].
  void TakeItem(int32_t column, int32_t row);
  // Both buttons and the close box: the cabinet handle closes.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TBagGridPanel Bag;
  std::array<ROV_PlayerBoxItemImage*, kCells> CabinetCells{};  // row by row
  Tqo_ScrollBar* CabinetBar = nullptr;
  int32_t CabinetFirstRow = 0;
  int32_t CabinetMaxRow = 0;
  Tqo_Button* FirstButton = nullptr;   // "pad020"
  Tqo_Button* SecondButton = nullptr;  // "pad021"
  Tqo_CloseButton* CloseBox = nullptr;
};

extern ROV_PlayerBoxItemForm* PlayerBoxItemForm;
