#pragma once
// The recipe window's product list: Lines holds every row of the list, of
// which the page's 14 are shown (18 pixels a row). Selected is the shown
// row (-1 none). A press on a shown row selects it and OnRowSelected hears
// its list position (page x 14 + row); the mouse resting on a shown row
// tells OnRowHovered that position once per row it enters.
#include <cstdint>
#include <functional>

#include "ui/Tqo_ListBox.h"

class TZil_ListBox3 : public Tqo_ListBox {
 public:
  static constexpr int32_t kRowsPerPage = 14;

  explicit TZil_ListBox3(Tqo_GrBasic* parent = nullptr);

  void Clear() override;
  // The shown row under the screen point, -1 when none.
  int32_t ShownRowAt(int32_t x, int32_t y) const;
  int32_t FirstShown() const { return Page * kRowsPerPage; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Page = 0;
  int32_t HoveredPosition = -1;
  std::function<void(int32_t position)> OnRowSelected;
  std::function<void(int32_t position)> OnRowHovered;
};
