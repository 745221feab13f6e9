#include "testkit/PanelListPictures.h"

#include <algorithm>
#include <cstdint>

namespace testkit {

namespace panel_list_pictures {

std::string ShortString(const std::string& text, size_t room) {
  const size_t length = std::min(text.size(), room);
  std::string field(1, static_cast<char>(length));
  field += text.substr(0, length);
  field.resize(room + 1, '\0');
  return field;
}

// A parchment list window with a darker frame and a title band.
UiPicture ListWindow(const char* name, int32_t width, int32_t height) {
  UiPicture p(name, width, height, Rgb565(236, 224, 188));
  p.Frame(0, 0, width, height, Rgb565(120, 90, 50));
  p.Frame(3, 3, width - 6, height - 6, Rgb565(170, 130, 80));
  p.Fill(6, 20, width - 12, 26, Rgb565(214, 196, 150));
  return p;
}

}  // namespace panel_list_pictures

std::string EncodeTipsFile(const std::vector<TipSpec>& tips) {
  using panel_list_pictures::ShortString;
  std::string file(4, '\0');
  file[2] = static_cast<char>(tips.size() & 0xFF);
  file[3] = static_cast<char>(tips.size() >> 8 & 0xFF);
  for (const TipSpec& tip : tips) {
    std::string record = ShortString(tip.number, 5) + ShortString(tip.title, 40) + ShortString(tip.text, 255);
    record.resize(559, '\0');
    file += record;
  }
  return file;
}

const std::vector<TipSpec>& SampleTips() {
  static const std::vector<TipSpec> tips = {
      {"1", "行走", "在地面上按一下滑鼠左键，人物就会走到那里。按住右键可以连续行走。"},
      {"2", "物品", "按下方的物品按钮打开背包；在物品上按右键就可以使用它。"},
      {"3", "武功", "按武功按钮可以选择每一类武功中要使用的一招；再按一次已选的武功就取消选择。"},
  };
  return tips;
}

std::vector<UiPicture> PanelListPictures() {
  using panel_list_pictures::ListWindow;
  // The shared list window's frames, each of its kind's size; "amuse21"
  // frames both the tips (217 x 353) and the feature lists' first placement
  // (353 x 217), so it covers both.
  return {ListWindow("amuse21", 353, 353), ListWindow("add010", 300, 290), ListWindow("add011", 300, 290),
          ListWindow("lote02", 263, 312),  ListWindow("get003", 411, 368), ListWindow("sghost01", 500, 379),
          ListWindow("lote06", 570, 449),  ListWindow("lote04", 317, 449), ListWindow("seaf06", 436, 335),
          ListWindow("cwugon7", 264, 180), ListWindow("Child02", 290, 340), ListWindow("cwugon2", 295, 326),
          ListWindow("add003", 238, 200),  ListWindow("ash005", 500, 400), ListWindow("maze", 464, 325)};
}

}  // namespace testkit
