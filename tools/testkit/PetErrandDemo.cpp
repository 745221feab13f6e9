#include "testkit/PetErrandDemo.h"

#include <cstdint>

#include "session/ContactFiles.h"
#include "testkit/PetErrandScript.h"

namespace testkit {

namespace pet_errand_demo {

constexpr uint16_t kPanel = Rgb565(70, 58, 40), kField = Rgb565(36, 30, 20), kLight = Rgb565(200, 170, 110);
constexpr uint16_t kButton = Rgb565(110, 80, 48), kPressed = Rgb565(150, 110, 60), kDisabled = Rgb565(96, 96, 96);
constexpr uint16_t kCaption = 0xFFE0, kPaper = Rgb565(236, 222, 188);
constexpr int32_t kSlot = 40, kCell = 22;

// A field of 3 x 6 slot frames whose first slot lies at (x, y).
void SlotField(UiPicture& p, int32_t x, int32_t y) {
  p.Fill(x - 2, y - 2, 3 * kSlot + 2, 6 * kSlot + 2, kField);
  for (int32_t row = 0; row < 6; ++row)
    for (int32_t column = 0; column < 3; ++column) p.Frame(x - 1 + kSlot * column, y - 1 + kSlot * row, 38, 38, kLight);
}

// The errands window: the two lists with their scroll-bar places, the
// name field, the icon cell, the line of the pet and the errand.
UiPicture ErrandsWindow(const TLabelPainter& label) {
  UiPicture p("pad027", 469, 465, kPanel);
  p.Frame(0, 0, 469, 465, kLight);
  p.Frame(3, 3, 463, 459, kLight);
  SlotField(p, 68, 106);
  SlotField(p, 276, 106);
  p.Frame(195, 101, 26, 237, kLight);
  p.Frame(400, 101, 26, 237, kLight);
  p.Fill(280, 61, 130, 26, kField);
  p.Frame(232, 108, 26, 26, kLight);
  p.Fill(100, 358, 330, 26, kField);
  if (label) {
    label(p, 24, 14, "宠物差事", kCaption);
    label(p, 68, 84, "可选物品", kCaption);
    label(p, 276, 84, "已选物品", kCaption);
  }
  return p;
}

// Six cells a row: sell, buy, deposit, repair, give, find; the top row
// for the traditional set, the bottom one for the simplified set.
UiPicture ErrandIcons(const TLabelPainter& label) {
  static const char* const kSigns[] = {"卖", "买", "存", "修", "送", "寻"};
  UiPicture p("pad026", 6 * kCell, 2 * kCell, kField);
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t i = 0; i < 6; ++i) {
      p.Fill(i * kCell + 1, row * kCell + 1, kCell - 2, kCell - 2, row ? kButton : kPressed);
      p.Frame(i * kCell, row * kCell, kCell, kCell, kLight);
      if (label) label(p, i * kCell + 3, row * kCell + 3, kSigns[i], kCaption);
    }
  return p;
}

// Three frames: normal, pressed, disabled, each with a downward arrow.
UiPicture ListButton() {
  constexpr int32_t w = 17, h = 20;
  UiPicture p("ivt005", 3 * w, h, 0);
  const uint16_t colours[] = {kButton, kPressed, kDisabled};
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, colours[f]);
    p.Frame(f * w, 0, w, h, kLight);
    for (int32_t i = 0; i < 4; ++i) p.Fill(f * w + w / 2 - 3 + i, 8 + i, 7 - 2 * i, 1, kCaption);
  }
  return p;
}

// The friend pop-up: a title bar over a paper list, the track's place on
// the right.
UiPicture FriendPopup(const TLabelPainter& label) {
  UiPicture p("mek001", 140, 199, kPanel);
  p.Frame(0, 0, 140, 199, kLight);
  p.Fill(3, 20, 120, 176, kPaper);
  if (label) label(p, 8, 3, "好友名单", kCaption);
  return p;
}

// The pop-up's track; its last 10 rows are the bottom end.
UiPicture FriendTrack() {
  UiPicture p("ash011", 10, 296, kField);
  p.Frame(0, 0, 10, 286, kLight);
  p.Fill(0, 286, 10, 10, kButton);
  p.Frame(0, 286, 10, 10, kLight);
  return p;
}

}  // namespace pet_errand_demo

std::vector<UiPicture> PetErrandPictures(const TLabelPainter& label) {
  namespace d = pet_errand_demo;
  std::vector<UiPicture> out;
  out.push_back(d::ErrandsWindow(label));
  out.push_back(d::ErrandIcons(label));
  out.push_back(d::ListButton());
  out.push_back(d::FriendPopup(label));
  out.push_back(d::FriendTrack());
  return out;
}

std::string PetErrandFriendFile() {
  TFriendRecord record;
  record.Tag = "__";
  record.Name = PetErrandScript::kFriendName;
  record.NameLength = static_cast<uint8_t>(record.Name.size());
  record.Id = static_cast<int32_t>(PetErrandScript::kFriendId);
  return EncodeFriendFile({record});
}

}  // namespace testkit
