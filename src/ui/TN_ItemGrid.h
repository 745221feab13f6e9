#pragma once
// A grid of item icons over cells the owner places. SetLayout(columns,
// rows) makes columns x rows cell places (CellRects, relative to the
// parent's client origin, all empty until the owner fills them) and shows
// from the first row; the records (item id, extra, key: five bytes each)
// from FirstRow x columns on go into the cells in order. The mouse over a
// filled cell makes the grid the hovered widget; after 2000 ms there the
// item tooltip opens (ItemTooltipHook, once per stay), and leaving the cell
// closes it. A right press fires OnRightClick with the hovered record's
// index.
// Least version: no window installs the grid's item tooltip (SetItemTooltipHook) yet, so hovering an item shows none
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/TBounds.h"
#include "ui/Tqo_GrBasic.h"

struct TN_ItemRecord {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

// Opens the item tooltip for an item at a screen point; the item windows
// install it.
using TItemTooltipHook = std::function<void(uint16_t itemId, uint16_t extra, uint8_t key, int32_t x, int32_t y)>;
void SetItemTooltipHook(TItemTooltipHook hook);

class TN_ItemGrid : public Tqo_GrBasic {
 public:
  static constexpr uint32_t kTooltipMs = 2000;

  explicit TN_ItemGrid(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }

  void SetLayout(int32_t columns, int32_t rows);
  void Add(const TN_ItemRecord& record) { Records.push_back(record); }
  void Clear() { Records.clear(); }
  void Delete(int32_t index);
  // All zero out of range.
  TN_ItemRecord ItemAt(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(Records.size()); }
  // The record index in the cell under the screen point, -1 when none.
  int32_t IndexAt(int32_t x, int32_t y) const;

  void Paint(const TPaintContext& ctx) override;
  void Draw(const TPaintContext& ctx) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseLeave() override;

  int32_t Columns = 0;
  int32_t Rows = 0;
  int32_t FirstRow = 0;
  std::vector<TBounds> CellRects;
  std::vector<TN_ItemRecord> Records;
  int32_t HoverIndex = -1;
  uint32_t HoverStart = 0;
  bool TooltipShown = false;
  std::function<void(int32_t index)> OnRightClick;

 private:
  void EndHover();
};
