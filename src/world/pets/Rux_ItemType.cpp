#include "world/pets/Rux_ItemType.h"

int32_t FirstEmptyGridPlace(std::span<const Rux_ItemType> grid, int32_t columns, int32_t rows) {
  if (columns <= 0 || rows <= 0 || grid.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows)) return -1;
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t column = 0; column < columns; ++column) {
      const int32_t place = GridPlace(column, row, rows);
      if (grid[static_cast<size_t>(place)].Empty()) return place;
    }
  return -1;
}
