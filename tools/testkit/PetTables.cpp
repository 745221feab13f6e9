#include "testkit/PetTables.h"

#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr uint8_t kPetKind = 0;
constexpr uint8_t kPetTablesFoodKind = 20;  // the third bag's consumables
constexpr uint16_t kPetTablesPanel = Rgb565(88, 64, 40), kPetTablesPanelLight = Rgb565(200, 170, 110), kPetTablesPaper = Rgb565(236, 222, 188);
constexpr uint16_t kButtonFrames[3] = {Rgb565(120, 84, 48), Rgb565(90, 60, 30), Rgb565(96, 96, 96)};

const char* const kPetNames[19] = {"雪兔", "小狸", "黄狗", "灰猫", "山猪", "白鹤", "猴儿", "乌龟", "狐狸", "松鼠",
                                    "熊猫", "花猫", "野狼", "水獭", "刺猬", "孔雀", "小牛", "黑羊", "小鹿"};

// A window: a frame of light edges round a panel, a paper inset for the
// values where given.
UiPicture PetTablesWindow(const char* name, int32_t w, int32_t h, bool paper) {
  UiPicture p(name, w, h, kPetTablesPanel);
  p.Frame(2, 2, w - 4, h - 4, kPetTablesPanelLight);
  if (paper) p.Fill(12, 12, w - 24, h - 24, kPetTablesPaper);
  return p;
}

// A button strip of three frames (normal, pressed, disabled).
UiPicture PetTablesStrip(const std::string& name, int32_t w, int32_t h, const std::string& caption, const TLabelPainter& label) {
  UiPicture p(name, w * 3, h, 0);
  for (int f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kButtonFrames[f]);
    p.Frame(f * w, 0, w, h, kPetTablesPanelLight);
    if (label && !caption.empty()) {
      const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
      label(p, f * w + (w - textWidth > 2 ? (w - textWidth) / 2 : 1) + (f == 1), (h > 15 ? (h - 15) / 2 : 0) + (f == 1),
            caption, Rgb565(250, 240, 210));
    }
  }
  return p;
}

}  // namespace

const std::vector<GroundDemoItem>& PetDemoItems() {
  static const std::vector<GroundDemoItem> items = [] {
    std::vector<GroundDemoItem> out;
    for (uint16_t i = 0; i < 19; ++i)
      out.push_back({static_cast<uint16_t>(52001 + i), kPetNames[i], kPetKind, static_cast<uint16_t>(12001 + i), 1});
    static const char* const kFoodNames[17] = {"综合饲料", "鲜鱼饲料", "谷物饲料", "肉干饲料", "嫩草饲料", "坚果饲料",
                                               "水果饲料", "萝卜饲料", "成长果",   "忘忧草",   "Q宝点心", "竹叶饲料",
                                               "营养饲料", "虫草饲料", "牧草饲料", "花蜜饲料", "海藻饲料"};
    for (uint16_t i = 0; i < 17; ++i)
      out.push_back({static_cast<uint16_t>(54001 + i), kFoodNames[i], kPetTablesFoodKind, static_cast<uint16_t>(14001 + i), 1});
    return out;
  }();
  return items;
}

int32_t PetDemoPrice(uint16_t item) { return item >= 52001 && item <= 52019 ? 200 + 20 * (item - 52001) : 0; }

std::string PetDemoItemFile() {
  std::string file;
  for (const GroundDemoItem& item : PetDemoItems())
    file += ItemFileRecord(item.id, item.name, item.kind, PetDemoPrice(item.id), 0, item.icon, item.weight);
  return file;
}

std::vector<UiPicture> PetWindowPictures(const TLabelPainter& label) {
  // The boarding list shares the stable's frame and page arrows
  // ("alf001", "map011", "map012" of testkit/StablePictures.h).
  std::vector<UiPicture> out;
  out.push_back(PetTablesWindow("pad017", 536, 425, true));
  out.push_back(PetTablesWindow("pad001", 535, 421, true));
  out.push_back(PetTablesWindow("ash002", 254, 240, true));
  out.push_back(PetTablesStrip("pad002", 16, 20, "^", label));
  out.push_back(PetTablesStrip("pad003", 16, 20, "v", label));
  out.push_back(PetTablesStrip("pad004", 21, 18, "<", label));
  out.push_back(PetTablesStrip("pad005", 21, 18, ">", label));
  out.push_back(PetTablesStrip("pad018", 17, 20, "^", label));
  out.push_back(PetTablesStrip("pad019", 17, 20, "v", label));
  out.push_back(PetTablesStrip("pad020", 74, 30, "购买", label));
  out.push_back(PetTablesStrip("pad021", 74, 30, "取消", label));
  struct TButton {
    const char* name;
    const char* caption;
  };
  const TButton buttons[] = {{"pad006", "责骂"}, {"pad007", "处罚"}, {"pad008", "抛弃"}, {"pad010", "技能"},
                             {"pad011", "成长"}, {"pad022", "改名"}, {"pet002", "背包"}, {"pet003", "出游"}};
  for (const TButton& b : buttons) {
    out.push_back(PetTablesStrip(std::string(b.name) + "s", 48, 20, b.caption, label));
    out.push_back(PetTablesStrip(b.name, 48, 20, b.caption, label));
  }
  return out;
}

}  // namespace testkit
