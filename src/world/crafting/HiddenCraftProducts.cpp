#include "world/crafting/HiddenCraftProducts.h"

#include "session/TProgramSettings.h"
#include "world/items/ItemTable.h"

namespace hidden_craft_products {
struct TSpan {
  int32_t first, last;
};
// The weapon ranges a special server offers.
constexpr TSpan kSpecialServerShown[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                         {15119, 15123}, {15901, 15906}, {18120, 18124}};
constexpr TSpan kHidden[] = {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099}, {15118, 15123},
                             {15901, 15906}, {18119, 18124}, {23054, 23063}, {33550, 33552}, {33618, 33622},
                             {33782, 33784}, {37122, 37124}, {37199, 37199}, {37254, 37255}, {41051, 41232},
                             {48027, 48027}, {57501, 57523}, {57901, 57947}, {58463, 58463}, {58494, 58495},
                             {58593, 58593}, {58679, 58900}, {63182, 63511}, {63533, 63533}, {63553, 63554},
                             {63575, 63576}, {63601, 64000}};
template <size_t N>
bool In(const TSpan (&spans)[N], int32_t item) {
  for (const TSpan& s : spans)
    if (item >= s.first && item <= s.last) return true;
  return false;
}
}  // namespace hidden_craft_products

bool IsHiddenCraftProduct(int32_t item) {
  namespace h = hidden_craft_products;
  if (ProgramSettings && ProgramSettings->SpecialServer != 0 && h::In(h::kSpecialServerShown, item)) return false;
  if (h::In(h::kHidden, item)) return true;
  return item >= 0 && item <= 0xFFFF && SpecialItemClass(static_cast<uint16_t>(item)) == 2;
}
