#pragma once
// The home storage window's list: the header "物品名称        全部数量       剩余数量"
// above ten lines a page from the window's page x 10. Lines are not chosen.
#include <cstdint>

#include "ui/Tqo_ListBox.h"

class TROV_ListBox6 : public Tqo_ListBox {
 public:
  static constexpr int32_t kLinesPerPage = 10;
  static const char* const kHeader;

  explicit TROV_ListBox6(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t, uint8_t, int32_t, int32_t) override {}

  int32_t Page = 0;
  uint16_t HeaderColour = 0xFFE0;
};
