#include "testkit/HomeWindowPictures.h"

#include <string>
#include <tuple>

#include "testkit/StablePictures.h"

namespace testkit {

std::vector<UiPicture> HomeWindowPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  const std::tuple<const char*, int, const char*> buttons[] = {
      {"home01", 64, "出租"}, {"home02", 64, "卖屋"}, {"home04", 68, "取消授权"},
      {"home06", 48, "贷款"}, {"home08", 64, "招牌"}, {"home09", 64, "关门"}, {"Mek002", 57, "确定"},
      {"Mek003", 57, "还原"}, {"Mek004", 57, "删除"}, {"Mek005", 57, "搬移"}, {"Mek006", 130, "显示障碍"}};
  for (const auto& [name, width, caption] : buttons) {
    out.push_back(StablePicturesStrip(label, name, width, 20, caption));
    out.push_back(StablePicturesStrip(label, std::string(name) + "s", width, 20, caption));
  }
  out.push_back(StablePicturesStrip(label, "Market14", 64, 20, "开门"));
  out.push_back(StablePicturesStrip(label, "Market15", 64, 20, "开门"));
  // The house stalls: the purchase stall "home10", the vending stall's
  // owner window "home11" and buyer window "home12" with its picked-goods
  // panel "home19", the goods heading "home20", the quantity input "home13".
  constexpr uint16_t kPanel = Rgb565(70, 60, 50), kEdge = Rgb565(200, 170, 90), kInner = Rgb565(130, 110, 80);
  const std::tuple<const char*, int, int> panels[] = {{"home10", 571, 418}, {"home11", 625, 414}, {"home12", 629, 417},
                                                      {"home19", 100, 260}, {"home20", 60, 280}, {"home13", 192, 192},
                                                      {"home13s", 192, 192}};
  for (const auto& [name, width, height] : panels) out.push_back(UiPicture::EdgedPanel(name, width, height, kPanel, kEdge, kInner));
  return out;
}

}  // namespace testkit
