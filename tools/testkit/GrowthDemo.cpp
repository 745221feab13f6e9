#include "testkit/GrowthDemo.h"

#include "testkit/InventoryDemo.h"
#include "testkit/StablePictures.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {
constexpr uint8_t kGrowthDemoBag3Kind = 20;
// The icon of the study manual "记忆天书(空)", the same kind of book.
constexpr uint16_t kGrowthDemoPointItemIcon = kDemoUseIcons[3];
}  // namespace

std::string GrowthDemoItemFile() {
  return ItemFileRecord(kDemoPointItem, "武技天书(满)", kGrowthDemoBag3Kind, 500, 0, kGrowthDemoPointItemIcon, 1);
}

std::vector<RoleItem> GrowthDemoBagItems() { return {{kDemoPointItem, 1, 200}}; }

std::vector<std::pair<uint16_t, uint16_t>> GrowthDemoRebirthArts() { return {{5500, 360}, {4023, 150}, {3827, 280}}; }

std::vector<UiPicture> GrowthPictures(const TLabelPainter& label) {
  return {StablePicturesStrip(label, "famark24", 70, 30, "确定")};
}

}  // namespace testkit
