#include "world/children/ShopCatalogue.h"

#include <algorithm>
#include <iterator>

#include "world/items/ItemTable.h"

namespace shop_catalogue {

struct TNumberRange {
  uint16_t First, Last;
};
constexpr TNumberRange kCatalogue[] = {
    {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035}, {12041, 12041}, {13015, 13016},
    {14003, 14004}, {15012, 15015}, {16001, 16004}, {16006, 16006}, {16024, 16024}, {18001, 18004}, {22002, 22004},
    {22008, 22009}, {22016, 22016}, {22020, 22020}, {23001, 23001}, {23022, 23022}, {24001, 24001}, {25001, 25001},
    {25007, 25007}, {25012, 25012}, {25017, 25019}, {26001, 26005}, {27001, 27001}, {27007, 27007}, {27010, 27010},
    {27024, 27024}, {27036, 27036}, {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024},
    {28026, 28027}, {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004}, {31001, 31003}, {31007, 31010},
    {31031, 31031}, {31061, 31061}, {31063, 31063}, {31070, 31072}, {32001, 32011}, {33001, 33002}, {34001, 34003},
    {37001, 37012}, {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007}, {44013, 44014}, {44020, 44021},
    {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209}, {44211, 44212}, {44218, 44220}, {44226, 44226},
    {44228, 44228}, {44231, 44231}, {44252, 44267}, {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328},
    {44330, 44330}, {45001, 45007}, {45009, 45017}, {45295, 45295}, {54001, 54010}, {54012, 54017}, {55001, 55003},
    {55028, 55048},
};

constexpr int32_t Count() {
  int32_t n = 0;
  for (const TNumberRange& r : kCatalogue) n += r.Last - r.First + 1;
  return n;
}
static_assert(Count() == 243);

constexpr bool Ascending() {
  for (size_t i = 1; i < std::size(kCatalogue); ++i)
    if (kCatalogue[i].First <= kCatalogue[i - 1].Last) return false;
  return true;
}
static_assert(Ascending());

}  // namespace shop_catalogue

bool IsShopCatalogueNumber(uint16_t id) {
  // The ranges ascend: the last one starting at or below the id decides.
  const auto* end = std::end(shop_catalogue::kCatalogue);
  const auto* after = std::upper_bound(std::begin(shop_catalogue::kCatalogue), end, id,
                                       [](uint16_t v, const shop_catalogue::TNumberRange& r) { return v < r.First; });
  return after != std::begin(shop_catalogue::kCatalogue) && id <= (after - 1)->Last;
}

void ListShopCatalogueItems(std::vector<uint16_t>& list) {
  if (!ItemTable) return;
  for (uint32_t i = 1; i <= ItemCount; ++i) {
    const TItemRecord& record = ItemTable[i];
    const uint16_t id = record.Id();
    const uint8_t transferClass = record.TransferClass();
    if (id != 0 && (transferClass == 1 || transferClass == 2) && IsShopCatalogueNumber(id)) list.push_back(id);
  }
}
