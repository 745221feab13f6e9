#pragma once
// The wedding lottery-gift window: the own four bag pages as a grid of item
// icons and three gift slots; the host drags (or clicks) up to three items
// into the slots as the prizes the guests with an invitation may draw.
// Kind 1 is the first choice, opened right after a booking succeeded; kind
// 2 changes the gifts already set, opened with them. The items stay in the
// bags on the client; the server moves them.
//
// Layout (window coordinates): "mag001" ("mag001s" with the simplified
// set) 567 x 448 at (210, 25); tabs 1..4 at (18 + 50 i, 160), 56 x 20;
// grid cell (c, r) of 5 x 4 at (70 + 40 c, 184 + 40 r), 36 x 36; gift slots
// at (94, 103), (162, 103), (230, 103); the scroll bar (271, 180), 26 x
// 166; OK (112, 363) and cancel (208, 363), 48 x 20.
//
// Pages are copies of the bag lists taken at opening (310 cells a page;
// bag entries beyond are left out). A cell is shown while it holds an item
// that is offerable (selection 1: the bag entry's flag byte 0 or 128), its
// flag byte without bit 7 is below 16 and, on page 3, it is no festival
// item 47037..47072. A placed cell (selection 2) leaves the grid until its
// slot gives it back.
//
// Requests: [8A 03] + the three slots (set) or [8A 08] + the three slots
// (change), each slot a 5-byte gift entry (item id, count, extra flags;
// five zero bytes when empty).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/items/Tqo_ItemImage.h"

class Tqo_Button;
class Tqo_ScrollBar;
class Tqo_TabButton;
class TDru_WedGift;

// One 5-byte gift entry.
struct TWedGiftEntry {
  uint16_t ItemId = 0;
  uint16_t Count = 0;
  uint8_t ExtraFlags = 0;
  bool operator==(const TWedGiftEntry&) const = default;
};

// A grid cell: it shows cell (scroll position + Row) x 5 + Column of the
// current page.
class TDru_WedImage : public Tqo_ItemSlotImage {
 public:
  TDru_WedImage(TDru_WedGift* owner, int32_t column, int32_t row);

  // The page cell shown; -1 when the cell lies outside the page.
  int32_t CellIndex() const;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // Ends the drag (the drop callback notes a gift slot under the mouse),
  // then a shown item goes into the gift slot it was dropped on, or into
  // the first free slot when it was dropped anywhere else (a plain click).
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TDru_WedGift* Owner = nullptr;
  int32_t Column = 0;
  int32_t Row = 0;
};

// A gift slot 1..3 with the item placed in it and the page it came from.
class TDru_WedGiftImage : public Tqo_ItemSlotImage {
 public:
  TDru_WedGiftImage(TDru_WedGift* owner, int32_t slot);

  bool HoldsItem() const { return Gift.ItemId != 0; }

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // Ends the drag wherever it was dropped; a filled slot gives its item
  // back to its page and is emptied.
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TDru_WedGift* Owner = nullptr;
  int32_t SlotNumber = 1;
  TWedGiftEntry Gift;
  int32_t SourcePage = 0;
};

class TDru_WedGift : public Tqo_Form {
 public:
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kPageCells = 310;
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kSlots = 3;
  static constexpr size_t kEntryBytes = 5;
  static constexpr uint8_t kNoDropTarget = 255;
  static constexpr uint16_t kInvitationCard = 40386;

  enum TSelection : uint8_t { kUnused = 0, kOfferable = 1, kPlaced = 2, kNotOfferable = 3 };

  // A page cell: a copy of a bag entry and its selection.
  struct TCell {
    uint16_t ItemId = 0;
    uint16_t Count = 0;
    uint8_t ExtraFlags = 0;
    uint8_t FlagByte = 0;
    uint8_t Selection = kUnused;
  };
  using TPage = std::array<TCell, kPageCells>;

  TDru_WedGift();

  // Kind 1 (first choice) or 2 (change, `payload` the gifts set now: 5-byte
  // entries, the first three used, a cut one ignored). Fills the pages from
  // the own bags, puts the old gifts into their pages and slots (the same
  // refusals as a placing; a refused one stays out of sight), sets the
  // scroll maxima and focuses the window (not modal).
  void Open(int32_t kind, const std::string& payload);

  // The tab of page 1..4 was clicked.
  void SelectPage(int32_t page);
  // Puts cell `cell` of page 1..4 into gift slot 0..2: nothing when the
  // slot is filled (or the cell is empty or already placed); a refused item
  // is the notice "此物品不能当奖品" and changes nothing.
  void PlaceGift(int32_t slot, int32_t page, int32_t cell);
  // The first placed cell of the page equal to the gift becomes offerable
  // again.
  void ReturnGift(const TWedGiftEntry& gift, int32_t page);
  // Whether the item may be a prize from page 1..4.
  static bool IsOfferable(uint16_t itemId, int32_t page);
  // The drop callback of the grid: a gift slot under the mouse becomes the
  // drop target.
  void OnGridDrop(Tqo_GrBasic* widget);
  // A grid cell was released: into the drop target, else the first free
  // slot; the drop target is reset.
  void GridReleased(int32_t cell);

  void ConfirmButton();
  void CancelButton();
  void OnNoGiftAnswer(bool ok);
  // Kind 1 first notices the 50 invitations; then the modal state is
  // cleared, the window leaves the window manager and is freed after the
  // running handler, and the global is cleared.
  void Close();

  bool AllSlotsEmpty() const;
  // The three slots as sent: 15 bytes.
  std::string SlotEntries() const;

  const TPage& Page(int32_t page) const { return Pages[static_cast<size_t>(page - 1)]; }
  // The cell's record; nil outside the page's cells.
  TCell* CellAt(int32_t page, int32_t cell);
  const TCell* CellAt(int32_t page, int32_t cell) const;
  // Whether a grid cell shows the cell of the current page.
  bool ShowsCell(int32_t cell) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Kind = 1;
  int32_t CurrentPage = 1;
  std::array<TPage, kPages> Pages{};
  std::array<int16_t, kPages> PageCellCount{};
  std::array<int32_t, kPages> ScrollPosition{};
  std::array<int32_t, kPages> ScrollMaximum{};
  std::array<TWedGiftEntry, kSlots> OldGifts{};
  uint8_t DropTarget = kNoDropTarget;

  std::array<Tqo_TabButton*, kPages> Tabs{};
  std::array<TDru_WedImage*, kColumns * kRows> Grid{};
  std::array<TDru_WedGiftImage*, kSlots> GiftSlots{};
  Tqo_ScrollBar* ScrollBar = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelBox = nullptr;

 private:
  void SendAndClose(uint8_t sub, const std::string& entries);
  void AskNoGifts();
  void SetScrollBar();
};

extern TDru_WedGift* Dru_WedGift;
