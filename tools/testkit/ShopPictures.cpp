#include "testkit/ShopPictures.h"

#include "testkit/StablePictures.h"

namespace testkit {

namespace shop_pictures {

constexpr uint16_t kPanel = Rgb565(56, 44, 32), kEdge = Rgb565(200, 168, 96), kCell = Rgb565(28, 22, 16),
                   kCellEdge = Rgb565(120, 96, 60);
constexpr int32_t kCellPitch = 40, kCellSize = 36;

void Pane(UiPicture& p, int32_t x, int32_t y, int32_t columns, int32_t rows) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      p.Fill(x + kCellPitch * c, y + kCellPitch * r, kCellSize, kCellSize, kCell);
      p.Frame(x + kCellPitch * c - 1, y + kCellPitch * r - 1, kCellSize + 2, kCellSize + 2, kCellEdge);
    }
}

UiPicture Frame(const char* name, const TLabelPainter& label) {
  UiPicture p = UiPicture::EdgedPanel(name, 737, 408, kPanel, kEdge, kCellEdge);
  Pane(p, 72, 128, 5, 4);   // the bag
  Pane(p, 320, 128, 5, 4);  // the goods
  Pane(p, 572, 71, 2, 6);   // the buy or sell list
  if (label) {
    label(p, 120, 104, "身上物品", kEdge);
    label(p, 380, 104, "商店物品", kEdge);
  }
  return p;
}

}  // namespace shop_pictures

std::vector<UiPicture> ShopPictures(const TLabelPainter& label) {
  namespace s = shop_pictures;
  std::vector<UiPicture> out;
  out.push_back(s::Frame("buy001", label));
  out.push_back(s::Frame("buy001s", label));
  out.push_back(StablePicturesStrip(label, "Buy004", 70, 24, "买入"));
  out.push_back(StablePicturesStrip(label, "Buy004s", 70, 24, "买入"));
  out.push_back(StablePicturesStrip(label, "Buy005", 70, 24, "卖出"));
  out.push_back(StablePicturesStrip(label, "Buy005s", 70, 24, "卖出"));
  return out;
}

}  // namespace testkit
