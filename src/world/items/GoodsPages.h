#pragma once
// The pages of the goods window: which of the own character's bag entries
// each window kind lists on its four pages, the entry's hand-over state,
// and the material tables of the headquarters donation.
//
// Window kinds: 1 the building materials donated to the organisation
// headquarters, 2 a weapon or hidden weapon combined with a poison, 3 the
// medicinal materials stored in the medicine box, 4 the goods deposited in
// the sect store.
//
//   kind  page 1                 page 2                 page 3                 page 4
//   1     -                      -                      -                      bag 4, every entry
//   2     bags 1, 2: 11001..     bag 3: 46001..46999    bag 3: 31001..34999    bag 3: 43001..43999
//         19999, poison class 1  up to the poison level poison class 2         up to the poison level
//   3     -                      -                      -                      bags 3, 4: MedicineBoxItems
//   4     bag 1                  bag 2                  bag 3                  bag 4
//
// The poison class is the item record's byte 132, the required poison level
// its 16-bit field at 170. A page holds at most 310 entries: bag entries
// beyond are not listed.
#include <array>
#include <cstdint>

class Tqo_Role;

// One listed bag entry (7 bytes in the window's records).
struct GoodsPageEntry {
  enum TState : uint8_t { kAvailable = 1, kPlaced = 2, kLocked = 3, kHandedOver = 4 };

  uint16_t ItemId = 0;  // 0: empty
  uint16_t Value = 0;   // the bag entry's second field, kept and sent unchanged
  uint8_t Variant = 0;  // the bag entry's key byte
  uint8_t BagFlag = 0;  // the bag entry's state byte
  uint8_t State = 0;

  bool Same(uint16_t item, uint16_t value, uint8_t variant) const {
    return ItemId == item && Value == value && Variant == variant;
  }
};

struct TGoodsPage {
  static constexpr int32_t kEntries = 310;
  std::array<GoodsPageEntry, kEntries> Entries{};
  int32_t Count = 0;
  int32_t ScrollPosition = 0;  // the top row shown
  int32_t ScrollMax = 0;       // rows - 1, at least 0
};

// Pages 1..4 (index 0 unused).
using TGoodsPages = std::array<TGoodsPage, 5>;

// The four materials of the headquarters, in the order of their totals.
enum class TGoodsMaterial : int32_t { Wood = 0, Stone = 1, Steel = 2, Charcoal = 3, None = -1 };
constexpr int32_t kGoodsMaterials = 4;

// MaterialUnitValues: what one item of a material adds to that material's
// donation total; 0 (and material None) for an item that is no material.
//   wood      44151..44156: 60, 30, 15, 8, 4, 1
//   stone     44001..44007: 60, 30, 16, 8, 4, 2, 1
//   steel     44008..44021: 60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4
//   charcoal  44157..44161: 10, 40, 80, 150, 300; 44168: 300
int32_t MaterialUnitValue(uint16_t item, TGoodsMaterial* material = nullptr);
// DonatableMaterials: exactly the ids of MaterialUnitValues.
bool IsDonatableMaterial(uint16_t item);
// MedicineBoxItems: the medicinal materials the medicine box takes, item
// ids 47001..47999.
bool IsMedicineBoxItem(uint16_t item);

// Lists the role's bag entries on the pages of the kind (1..4; any other
// kind lists nothing): entries start available, or locked when their bag
// flag is neither 0 nor 128; the scroll positions go back to 0 and the
// scroll maximums follow the counts.
void FillGoodsPages(int32_t kind, const Tqo_Role& role, TGoodsPages& pages);
// The scroll rows of a page of `count` entries: (count + 4) div 5.
int32_t GoodsPageRows(int32_t count);
