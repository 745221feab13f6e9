#pragma once
// A scrolling two-dimensional window of cached tiles over an unbounded plane
// of cells: window cell (i, j) shows plane cell (OriginX + i, OriginY + j).
// Each window cell holds a state byte (0: must be loaded again; any other
// value is the user's) and a picture the user owns. The user fills every
// cell with a picture once after SetSize; scrolling then moves the records
// of the cells that stay visible and hands the pictures that left the
// window to the cells that became visible, with state 0, so nothing is
// created, freed or allocated while the window follows the view.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The base of a cached tile picture.
class Tqo_CahPic {
 public:
  virtual ~Tqo_CahPic() = default;

  int32_t Key = 0;  // what the picture holds now; 0 = nothing loaded
  std::array<uint8_t, 3> LayerFlags{};  // one flag per layer picture of the subclass
};

// Sets all three layer flags of the picture.
void SetCahPicFlags(Tqo_CahPic& picture, uint8_t value);

struct TCacheCell {
  uint8_t State = 0;
  Tqo_CahPic* Picture = nullptr;  // owned by the user
};

class Tqo_CacheArray {
 public:
  // Both dimensions at least 3, else std::invalid_argument "invalid row,
  // col" (the size stays). Every cell starts empty with state 0.
  void SetSize(int32_t columns, int32_t rows);

  // Cell access: x in 0..Columns - 1 and y in 0..Rows - 1, else
  // std::out_of_range "invalid index".
  void SetCellObject(int32_t x, int32_t y, Tqo_CahPic* picture);
  void SetCellState(int32_t x, int32_t y, uint8_t state);
  const TCacheCell& GetCell(int32_t x, int32_t y) const;

  // Origin := (x, y) and every state 0.
  void Reset(int32_t x, int32_t y);
  // As Reset, and every picture's key and layer flags 0.
  void ResetKeep(int32_t x, int32_t y);
  // Moves the origin to (x, y): the cells still visible keep their records
  // at their new window positions, the positions that became visible get the
  // records that left, with state 0. Nothing stays visible (a move of a
  // whole window or more): Reset.
  void ScrollTo(int32_t x, int32_t y);
  // As ScrollTo, and the pictures of the positions that became visible are
  // emptied as by ResetKeep (ResetKeep itself when nothing stays visible).
  void ScrollToReload(int32_t x, int32_t y);

  int32_t OriginX = 0;
  int32_t OriginY = 0;
  int32_t Columns = 0;  // x
  int32_t Rows = 0;     // y

 private:
  void Scroll(int32_t x, int32_t y, bool reload);
  size_t At(int32_t x, int32_t y) const;
  std::vector<TCacheCell> cells_;  // column by column: [x * Rows + y]
};
