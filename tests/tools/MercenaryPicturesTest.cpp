// The mercenary window's sample pictures: the house sheet holds a distinct
// cell for each of the twenty styles where the window cuts it; the
// action-mode list has its parchment.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testkit/MercenaryPictures.h"

namespace {

const testkit::UiPicture* Find(const std::vector<testkit::UiPicture>& pictures, const std::string& name) {
  for (const testkit::UiPicture& p : pictures)
    if (p.Name == name) return &p;
  return nullptr;
}

TEST(MercenaryPictures, EveryHouseStyleHasItsOwnCell) {
  const std::vector<testkit::UiPicture> pictures = testkit::MercenaryPictures();
  const testkit::UiPicture* sheet = Find(pictures, "home07");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Width, 7 * 170);
  EXPECT_EQ(sheet->Height, 3 * 113);
  std::set<std::vector<uint16_t>> cells;
  for (int32_t style = 1; style <= 20; ++style) {
    const int32_t column = style <= 7 ? style - 1 : style <= 14 ? style - 8 : style - 15;
    const int32_t row = style <= 7 ? 0 : style <= 14 ? 1 : 2;
    std::vector<uint16_t> cell;
    for (int32_t y = 0; y < 113; ++y)
      for (int32_t x = 0; x < 170; ++x) cell.push_back(sheet->At(170 * column + x, 113 * row + y));
    cells.insert(cell);
  }
  EXPECT_EQ(cells.size(), 20u);
}

TEST(MercenaryPictures, TheListHasItsParchment) {
  const std::vector<testkit::UiPicture> pictures = testkit::MercenaryPictures();
  const testkit::UiPicture* list = Find(pictures, "add006");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Width, 238);
  EXPECT_EQ(list->Height, 150);
}

}  // namespace
