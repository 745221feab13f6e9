#pragma once
// The item entry of the pet windows and of the session's two copies of the
// pet's items: an item instance (number, extra word, key byte) with the
// price and name the errands window shows, a spare byte cleared with the
// entry and a tail byte carried along with it.
//
// The pet's grids are stored column by column (column 0 rows 0..n-1, then
// column 1, ...), while new items fill them in reading order (row 0 from
// the left, then row 1, ...).
#include <cstdint>
#include <span>
#include <string>

struct Rux_ItemType {
  uint16_t ItemNumber = 0;  // 0 = empty entry
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Price = 0;
  std::string Name;
  uint8_t Spare = 0;
  uint8_t Tail = 0;

  bool Empty() const { return ItemNumber == 0; }
  // Every field zero, the name emptied.
  void Clear() { *this = Rux_ItemType{}; }
  // The same item instance: number, extra word and key byte.
  bool SameInstance(const Rux_ItemType& other) const {
    return ItemNumber == other.ItemNumber && Extra == other.Extra && Key == other.Key;
  }
};

// The place of (column, row) in a grid of `rows` rows stored column by column.
constexpr int32_t GridPlace(int32_t column, int32_t row, int32_t rows) { return column * rows + row; }

// The first empty place of a column-by-column grid in reading order; -1 when
// the grid is full or its size is not columns x rows.
int32_t FirstEmptyGridPlace(std::span<const Rux_ItemType> grid, int32_t columns, int32_t rows);
