#pragma once
// The camp-fire roasting window: the fire and its grill as they burn on the
// map, a ring of ten grill places with the items roasting there, and a grid
// of the roastable items of the own bags (5 columns by 4 rows of
// TDru_BarbeImage cells with a scroll bar). Dragging a cell onto a grill
// place (or the ring's middle) asks the server to roast the item; a click on
// a grill place asks for the item back.
//
// One instance at a time (Dru_Barbecue, nil while closed), modal. The
// server's answer to the roasting request opens it (OpenBarbecueWindow);
// the close button and the world-object table's tick, when the watched
// fire went, close it (Close), which tells the server.
//
// Layout: 599 x 422 at (110, 50), background "merc02"; the grid's backdrop
// the part (188, 32)-(392, 200) of "merc08" at (297, 127), the scroll bar's
// frame "itmscrl" at (500, 127), each grill place "itmcell"; the scroll bar
// at (501, 128), 26 x 166 ("scr001" up, "scr002" down, "scr003" thumb); the
// close button "cls002" at (555, 28).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_Image.h"

class TDru_Barbecue;
class Tqo_CloseButton;
class Tqo_ScrollBar;
class TDru_ItemNpc;

// One cell of the roasting window's grid. It shows entry
// (scrollRow + row) * 5 + column of its window while that entry is shown
// (show flag 1) and its state's low seven bits are below 16; the item's
// tooltip comes once per hover, after the mouse rested more than 400 ms.
class TDru_BarbeImage : public Tqo_Image {
 public:
  static constexpr uint32_t kHoverDelayMs = 400;

  explicit TDru_BarbeImage(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The drag's end; a drop of a shown item on a grill place or inside the
  // screen rectangle (241, 186)-(347, 329) puts the entry on the grill.
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The entry the cell shows now, from its window's scrollRow.
  int32_t EntryIndex() const;

  uint8_t hovered = 0;
  uint32_t hoverStart = 0;  // game clock
  int32_t column = 0;       // 0..4
  int32_t row = 0;          // 0..3

 private:
  TDru_Barbecue* Window() const;
};

class TDru_Barbecue : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 110, kTop = 50, kWidth = 599, kHeight = 422;
  static constexpr int32_t kColumns = 5, kRows = 4, kCells = kColumns * kRows;
  static constexpr int32_t kCellLeft = 300, kCellTop = 130, kCellPitch = 40, kCellSize = 36;
  static constexpr int32_t kGrillPlaces = 10, kPlaceSize = 44;
  static constexpr size_t kMaxGrillItems = 10;
  static constexpr int32_t kMaxEntries = 310;
  // The show flags of an entry.
  static constexpr uint8_t kShown = 1, kOnGrill = 2, kNotShown = 3;

  // One roastable item of the own bags.
  struct TEntry {
    uint16_t item = 0;
    uint16_t extra = 0;
    uint8_t key = 0;
    uint8_t state = 0;
    uint8_t show = 0;
  };

  // Create: the 20 cells, the scroll bar, the close button, the grill
  // places, empty grill lists, no tooltip.
  TDru_Barbecue();
  ~TDru_Barbecue() override;

  // The grill list of the payload (16-bit item numbers); the fire is the
  // command panel's remembered object (then forgotten) and its slot in the
  // world-object table; the bag entries collected; focused and modal.
  void Open(const std::string& payload);
  // Forgets the last roasted item, sends [98 13], releases the modal
  // state, leaves the window manager and frees the window (after the
  // running handler), clearing Dru_Barbecue.
  void Close();
  // Both lists replaced by the payload's item numbers (whole 16-bit numbers
  // only; the first ten are kept).
  void SetGrillList(const std::string& payload);
  void AddGrillItem(uint16_t item);
  // The first occurrence and its name go; an item not on the grill changes
  // nothing.
  void RemoveGrillItem(uint16_t item);
  // The roastable items of the own bags, in slot order, at most 310.
  void CollectRoastables();
  void UpdateScrollRange();
  void ScrollChanged();
  // The first grill place 1..10 whose square holds the screen point; -1.
  int32_t GrillPlaceAt(int32_t x, int32_t y) const;
  // Marks the entry put on the grill and asks to roast it at the watched
  // fire; nothing with ten items on the grill, a bad entry, or when the
  // watched slot no longer holds the fire.
  void PutOnGrill(int32_t entry);

  // The watched camp fire: the object in fireSlot while it is a camp fire
  // of id fireId; nullptr otherwise.
  TDru_ItemNpc* WatchedFire() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // A press on a grill place asks for its item back (bag-3 kinds only),
  // when the own character can carry it.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t clickedEntry = -1;
  Tqo_CloseButton* closeButton = nullptr;
  std::vector<std::string> grillNames;
  std::vector<uint16_t> grillItems;
  int32_t tooltipEntry = -1;
  int32_t fireId = 0;
  std::array<TDru_BarbeImage*, kCells> cells{};
  std::array<TEntry, kMaxEntries> entries{};
  int16_t entryCount = 0;
  Tqo_ScrollBar* scrollBar = nullptr;
  int32_t maxRow = 0;
  int32_t scrollRow = 0;
  int32_t backgroundPicture = -1;  // "merc02"
  int32_t gridPicture = -1;        // "merc08"
  int32_t scrollPicture = -1;      // "itmscrl"
  int32_t placePicture = -1;       // "itmcell"
  int32_t fireSlot = -1;
  std::array<TPoint, kGrillPlaces> grillPlaces{};

 private:
  bool closing_ = false;
};

extern TDru_Barbecue* Dru_Barbecue;

// The answer to the roasting request: makes the window when none is open,
// registers it and opens it with the grill list; an open window takes the
// list.
void OpenBarbecueWindow(const std::string& payload);

// Sets the world-object table's steps into the roasting window for the
// game stage (cleared with it).
void InstallBarbecueHooks();
