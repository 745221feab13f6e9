#include "testkit/PetBankDemo.h"

#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace pet_bank_demo {

constexpr uint16_t kPanel = Rgb565(76, 56, 36), kField = Rgb565(40, 28, 18), kLight = Rgb565(200, 170, 110);
constexpr uint16_t kButton = Rgb565(110, 80, 48);
constexpr uint16_t kCaption = 0xFFE0, kGold = Rgb565(230, 190, 40), kGoldDark = Rgb565(140, 100, 10);

// The storage window: the bag grid (5 x 4 cells from (66, 210)) and the
// pet grid (4 x 6 cells from (320, 80)) on dark fields, the pet bar's and
// the bag bar's places, and the line the hint and the load are drawn on.
UiPicture StorageWindow(const TLabelPainter& label) {
  UiPicture p("ivt001", 549, 435, kPanel);
  p.Frame(0, 0, 549, 435, kLight);
  p.Frame(3, 3, 543, 429, kLight);
  p.Fill(64, 208, 204, 164, kField);
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t column = 0; column < 5; ++column) p.Frame(65 + 40 * column, 209 + 40 * row, 38, 38, kLight);
  p.Fill(318, 78, 164, 244, kField);
  for (int32_t row = 0; row < 6; ++row)
    for (int32_t column = 0; column < 4; ++column) p.Frame(319 + 40 * column, 79 + 40 * row, 38, 38, kLight);
  p.Frame(268, 204, 28, 168, kLight);
  p.Frame(479, 65, 22, 264, kLight);
  p.Fill(30, 378, 500, 24, kField);
  if (label) {
    label(p, 60, 14, "宠物背包", kCaption);
    label(p, 66, 187 - 18, "玩家物品", kCaption);
    label(p, 320, 60, "宠物身上", kCaption);
  }
  return p;
}

// A scroll-bar part drawn whole: a framed cell with a sign.
UiPicture BarPart(const char* name, int32_t w, int32_t h, int sign) {
  UiPicture p(name, w, h, kButton);
  p.Frame(0, 0, w, h, kLight);
  const int32_t cx = w / 2;
  for (int i = 0; i < 4; ++i) {
    if (sign < 0) p.Fill(cx - i, h / 2 - 2 + i, 2 * i + 1, 1, kCaption);  // up
    if (sign > 0) p.Fill(cx - i, h / 2 + 2 - i, 2 * i + 1, 1, kCaption);  // down
  }
  if (sign == 0) p.Fill(4, h / 2 - 1, w - 8, 3, kCaption);
  return p;
}

}  // namespace pet_bank_demo

std::vector<UiPicture> PetBankPictures(const TLabelPainter& label) {
  namespace d = pet_bank_demo;
  std::vector<UiPicture> out;
  out.push_back(d::StorageWindow(label));
  // The frame round the pet's figure (drawn at (150, 70)).
  UiPicture portrait("pad023", 150, 140, 0);
  portrait.Fill(2, 2, 146, 136, d::kField);
  portrait.Frame(0, 0, 150, 140, d::kLight);
  portrait.Frame(2, 2, 146, 136, d::kGoldDark);
  out.push_back(portrait);
  // The money icon: a stack of coins.
  UiPicture coins("pad024", 24, 32, 0);
  for (int i = 0; i < 4; ++i) {
    coins.Fill(3, 22 - 6 * i, 18, 6, d::kGold);
    coins.Frame(3, 22 - 6 * i, 18, 6, d::kGoldDark);
  }
  out.push_back(coins);
  // The field the pet's money is written on (its right end at x 538).
  UiPicture field("seaf18", 100, 22, d::kField);
  field.Frame(0, 0, 100, 22, d::kLight);
  out.push_back(field);
  out.push_back(d::BarPart("seaf02", 20, 18, -1));
  out.push_back(d::BarPart("seaf03", 20, 18, 1));
  out.push_back(d::BarPart("seaf04", 20, 20, 0));
  UiPicture track("seaf05", 17, 218, d::kField);
  track.Fill(3, 0, 10, 218, d::kPanel);
  track.Frame(0, 0, 17, 218, d::kLight);
  out.push_back(track);
  // The money window's two boxes: "ash007" empty, "ash008" ticked.
  UiPicture box("ash007", 12, 10, d::kField);
  box.Frame(0, 0, 12, 10, d::kLight);
  out.push_back(box);
  UiPicture ticked = box;
  ticked.Name = "ash008";
  ticked.Fill(3, 3, 6, 4, d::kCaption);
  out.push_back(ticked);
  return out;
}

std::string PetBankDemoItemFile() {
  return ItemFileRecord(kDemoPetBackpack, "宠物背包", 20, 500, 0, kDemoPetBackpackIcon, kDemoPetBackpackWeight);
}

std::vector<RoleItem> PetBankDemoBagItems() { return {{kDemoPetBackpack, 1, 200}}; }

}  // namespace testkit
