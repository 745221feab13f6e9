#pragma once
// The goods window: items of the own character's bags on four pages of a
// 5 x 4 grid (world/items/GoodsPages.h lists which), of which the player picks
// some to hand over. The kind is fixed at creation:
//   1 donate building materials to the organisation headquarters (opcode
//     180 sub-code 4; the headquarters' four material totals and the value
//     of the donation are shown);
//   2 combine a weapon or hidden weapon with a poison (item 45016);
//   3 store medicinal materials in the medicine box (list 255/102);
//   4 deposit goods in the sect store (list 255/106).
// One global instance (Dru_ItemForm), made by an opener when none exists,
// focused but not modal; the close box (and, for kind 2, a sent
// combination) frees it. Pages are filled once at opening; entries handed
// over stay hidden until the window is opened again.
//
// Placing (a left release on a cell, or a cell dragged onto a slot):
// kinds 1 and 3 put the entry into the slot dropped on (whose item goes
// back first) or into the first empty slot, row by row; kind 2 puts pages
// 1 and 3 into slot 1 and pages 2 and 4 into slot 2, page 1 pairing with
// page 2 and page 3 with page 4; kind 4 places nothing ("按右键可输入数量").
// Kind 1 takes only page-4 materials (DonatableMaterials), kinds 1 and 3
// only page 4; kinds 1-3 refuse what may not be handed over (transfer
// classes 4, 5, 8, 9 and 12): "此物品不能捐". Each placed kind-1 item adds
// its unit value to its material's donation total. A click on a filled
// slot, and the cancel button for every slot, gives the item back.
//
// Confirm (more than 999 ms after the creation or the last send): kind 1
// sends [93 02] + every filled slot (item, value, variant) in row-major
// order; kind 2 with both slots filled sends [98 02] + both and closes;
// kind 3 sends [98 97] while the medicine box's list has not come, then
// [98 98] + per item id of the slots (in order of first appearance) the id
// and its number of slots. Kinds 1 and 3 mark the slots' entries handed
// over and empty the slots.
//
// The right button on a cell asks a quantity: kind 1 "请输入要捐「name」的
// 数量" (refused as above, but transfer class 9 is taken), answered with
// [93 0E] + item, value, variant + count byte; kind 3 "请输入要存放「name」
// 的数量(1..n)" with [98 97] when needed and [98 98] + item + count byte;
// kind 4 the same question, refusing "此物品不可储存" and skipping
// activated items, answered cut to the n equal entries with [A1 11] + item,
// value, variant + 16-bit count. Kinds 1 and 3 refuse 256 or more with
// "数量过多"; an answer of 0 or a non-number marks and sends nothing. Up
// to the answer's number of available equal entries are marked handed
// over; the count sent is the number marked.
//
// Layout (window coordinates; names ending in "s" with the simplified set):
//   kinds 1, 3: (130, 40) 549 x 435 "ivt001"; cells (66 + 40c, 210 + 40r);
//     one tab "tab004(s)" at (216, 187); 24 slots (318 + 40c, 79 + 40r);
//     bar (269, 205); close box (484, 40); confirm "saf001" (333, 342),
//     cancel "saf002" (405, 342).
//   kind 2: (230, 30) 362 x 482 "psn001" with "psn002(s)" at (90, 43);
//     cells (69 + 40c, 134 + 40r); tab t (16 + 50t, 112) "psn004", "psn005",
//     "psn003", "psn006" (each with "s"); slots (113, 326) and (208, 326);
//     bar (269, 130); close box (320, 35); confirm (102, 384), cancel
//     (199, 384).
//   kind 4: (256, 40) 373 x 435, columns 0..305 and 484..549 of "ivt001"
//     side by side; cells as kind 1; tab t (16 + 50t, 187) "tab00t(s)"; bar
//     (269, 205); close box (307, 40); no slots and no buttons.
// Cells and slots 36 x 36, tabs 56 x 20, buttons 56 x 30, the bar 26 x 166
// ("scr001", "scr002", thumb "scr003").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/items/GoodsPages.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_GrBasic;
class Tqo_ScrollBar;
class Tqo_TabButton;
class TDru_ItemImage;
class TDru_PutOnImage;

class TDru_ItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kColumns = 5, kRows = 4, kCells = kColumns * kRows;
  static constexpr int32_t kSlotColumns = 4, kSlotRows = 6;
  static constexpr uint32_t kConfirmGapMs = 999;
  static constexpr int32_t kMostCount = 255;  // a larger quantity is "数量过多"
  static constexpr uint8_t kNoTarget = 255;
  // The kind-1 total rows: wood, stone, steel, charcoal.
  static constexpr int32_t kTotalsTop = 90, kTotalsStep = 20, kTotalsNameX = 66;
  static constexpr int32_t kTotalsCurrentRight = 206, kTotalsDonationRight = 290;

  explicit TDru_ItemForm(int32_t kind = 1);

  // Kinds 1, 3 and 4 compact the bags first; up to four 32-bit totals are
  // taken from the payload (kind 1: wood, stone, steel, charcoal; a shorter
  // payload leaves the rest 0); the pages are filled, the bar set for the
  // first page shown, the window focused (not modal).
  void Open(const std::string& payload = std::string());
  // The four totals only.
  void SetTotals(const std::string& payload);
  // Frees the window and clears the global (after the running handler).
  void Close();

  // A tab (1..4) selects its page and restores the page's scroll position.
  void SelectPage(int32_t page);
  void ScrollChanged();
  // The page entry a cell shows, nullptr when it shows none.
  GoodsPageEntry* CellEntry(const TDru_ItemImage& cell);
  // The entry index on the current page of a cell (may lie past the count).
  int32_t CellEntryIndex(const TDru_ItemImage& cell) const;
  // Whether the grid draws the entry of the page.
  static bool ShowsEntry(const GoodsPageEntry& entry, int32_t page);

  // A left release on a cell; `target` is the widget it was released on
  // (the cell itself, a slot, or anything else, which places nothing).
  void CellReleased(TDru_ItemImage& cell, Tqo_GrBasic* target);
  // Places the cell's entry by the rules of the kind; `target` a slot
  // index or -1 for none. False when nothing was placed.
  bool PlaceEntry(int32_t page, int32_t entryIndex, int32_t target);
  // Checks the entry for the slot and fills it; false (and the notice)
  // when refused.
  bool PlaceInSlot(int32_t slot, int32_t page, int32_t entryIndex);
  // Gives a filled slot's item back to its page and empties the slot.
  void ReturnSlot(int32_t slot);
  // The cancel button: every filled slot given back.
  void ReturnAll();
  void Confirm();
  // The right button on a cell.
  void CellRightPressed(TDru_ItemImage& cell);
  // The quantity answers (ok, the number; -1 for a non-number).
  void AnswerDonateCount(bool ok, int32_t number);
  void AnswerStoreCount(bool ok, int32_t number);
  void AnswerSectStoreCount(bool ok, int32_t number);

  // The available entries of a page equal to the current item.
  int32_t AvailableLikeCurrent(int32_t page) const;
  int32_t FilledSlots() const;
  int32_t CurrentPage() const { return Page; }
  TGoodsPage& PageOf(int32_t page) { return Pages[static_cast<size_t>(page >= 1 && page <= kPages ? page : 0)]; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Kind = 1;
  int32_t Page = 4;
  TGoodsPages Pages{};
  // The item the last right press took (id, value, variant).
  uint16_t CurrentItem = 0;
  uint16_t CurrentValue = 0;
  uint8_t CurrentVariant = 0;
  // Kind 1: the headquarters' totals and this donation's, by material.
  std::array<int64_t, kGoodsMaterials> Totals{};
  std::array<int64_t, kGoodsMaterials> Donations{};
  uint32_t LastSendTime = 0;  // game clock of the creation or the last send
  // The slot a drop named for the next placement (255: none).
  uint8_t TargetRow = kNoTarget;
  uint8_t TargetColumn = kNoTarget;

  std::array<TDru_ItemImage*, kCells> Cells{};
  std::vector<TDru_PutOnImage*> Slots;
  std::array<Tqo_TabButton*, kPages> Tabs{};
  Tqo_ScrollBar* ScrollBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t OverlayPicture = -1;  // kind 2's "psn002"

 private:
  void MarkHandedOver(int32_t page, uint16_t item, uint16_t value, uint8_t variant);
  // Marks up to `wanted` available entries of the page equal to the current
  // item handed over (kind 1 adding their unit values); the number marked.
  int32_t MarkCurrent(int32_t page, int32_t wanted);
  void AddDonation(uint16_t item, int32_t sign);
  void SendMedicineStore(const std::string& payload);
  void RefreshBar();
  bool settingBar_ = false;
};

extern TDru_ItemForm* Dru_ItemForm;

// Makes the goods window of the kind when none exists and opens it with
// the payload; an existing window is left as it is. The opened window, or
// nullptr when one existed.
TDru_ItemForm* OpenGoodsWindow(int32_t kind, const std::string& payload = std::string());
