#include "testkit/GoodsPictures.h"

#include "testkit/StablePictures.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace goods_pictures {

constexpr uint16_t kTitleBack = Rgb565(60, 30, 40), kTitleEdge = Rgb565(200, 160, 90), kCaption = Rgb565(235, 220, 160);
// The kind byte of the fourth bag's items.
constexpr uint8_t kMaterialKind = 34;
constexpr uint8_t kMaterialWeight = 2;

void AddPair(std::vector<UiPicture>& out, const TLabelPainter& label, const std::string& name, int32_t w, int32_t h,
             const std::string& caption) {
  out.push_back(StablePicturesStrip(label, name, w, h, caption));
  out.push_back(StablePicturesStrip(label, name + "s", w, h, caption));
}

}  // namespace goods_pictures

std::vector<UiPicture> GoodsPictures(const TLabelPainter& label) {
  namespace g = goods_pictures;
  std::vector<UiPicture> out;
  for (const char* name : {"psn002", "psn002s"}) {
    UiPicture title(name, 180, 30, g::kTitleBack);
    title.Frame(0, 0, 180, 30, g::kTitleEdge);
    if (label) label(title, 58, 7, "抹毒", g::kCaption);
    out.push_back(std::move(title));
  }
  g::AddPair(out, label, "psn004", 56, 20, "兵器");
  g::AddPair(out, label, "psn005", 56, 20, "兵毒");
  g::AddPair(out, label, "psn003", 56, 20, "暗器");
  g::AddPair(out, label, "psn006", 56, 20, "暗毒");
  return out;
}

std::string GoodsDemoItemFile() {
  namespace g = goods_pictures;
  return ItemFileRecord(kDemoWood, "松木", g::kMaterialKind, 30, 0, 0, g::kMaterialWeight) +
         ItemFileRecord(kDemoStone, "青石", g::kMaterialKind, 20, 0, 0, g::kMaterialWeight) +
         ItemFileRecord(kDemoCharcoal, "木炭", g::kMaterialKind, 10, 0, 0, g::kMaterialWeight);
}

std::vector<RoleItem> GoodsDemoBagItems() {
  return {{kDemoWood, 1, 200}, {kDemoWood, 1, 200}, {kDemoWood, 1, 200}, {kDemoStone, 1, 200}, {kDemoCharcoal, 1, 200}};
}

}  // namespace testkit
