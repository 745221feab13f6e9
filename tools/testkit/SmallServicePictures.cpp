#include "testkit/SmallServicePictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace testkit {

namespace small_service_pictures {

constexpr uint16_t kPanel = Rgb565(36, 44, 60), kEdge = Rgb565(212, 180, 100), kInner = Rgb565(96, 112, 150);
constexpr uint16_t kWell = Rgb565(16, 20, 30), kWellEdge = Rgb565(140, 150, 180), kText = Rgb565(248, 232, 176);
constexpr uint16_t kFrames[3] = {Rgb565(70, 84, 120), Rgb565(150, 60, 40), Rgb565(64, 64, 64)};
constexpr uint16_t kBall = Rgb565(200, 60, 40), kBallLit = Rgb565(250, 200, 60);

void Caption(const TLabelPainter& label, UiPicture& p, int32_t x, int32_t y, const std::string& text,
             uint16_t colour = kText) {
  if (label) label(p, x, y, text, colour);
}

// A dark place the window draws into (a list, a cell, a field).
void Well(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  p.Fill(x, y, w, h, kWell);
  p.Frame(x, y, w, h, kWellEdge);
}

UiPicture Panel(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& title,
                int32_t titleX, int32_t titleY) {
  UiPicture p = UiPicture::EdgedPanel(name, w, h, kPanel, kEdge, kInner);
  Caption(label, p, titleX, titleY, title, kEdge);
  return p;
}

// Three frames of w x h with the caption centred: normal, pressed, disabled.
UiPicture Strip(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& caption) {
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kEdge);
    const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8 * 2 / 3;  // GBK: two bytes a character
    Caption(label, p, f * w + std::max(1, (w - textWidth) / 2) + (f == 1), std::max(0, (h - 15) / 2) + (f == 1),
            caption);
  }
  return p;
}

// A scroll arrow: three 16 x 20 frames with a triangle up or down.
UiPicture Arrow(const std::string& name, bool up) {
  constexpr int32_t w = 16, h = 20;
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kEdge);
    for (int32_t i = 0; i < 5; ++i) p.Fill(f * w + 8 - i, up ? 7 + i : 12 - i, 2 * i + 1, 1, kText);
  }
  return p;
}

std::vector<UiPicture> SkillRemoval(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  UiPicture form = Panel(label, "skl001s", 400, 345, "删除技能", 168, 18);
  Well(form, 39, 116, 323 + 16, 186);
  // The heading row over the list's names and levels.
  form.Frame(38, 84, 325 + 16, 26, kInner);
  Caption(label, form, 70, 89, "技能名称", kEdge);
  Caption(label, form, 306, 89, "等级", kEdge);
  out.push_back(std::move(form));
  out.push_back(Strip(label, "skl002s", 64, 24, "生活"));
  out.push_back(Strip(label, "Skl003s", 64, 24, "武功"));
  out.push_back(Strip(label, "Skl004s", 48, 20, "删除"));
  out.push_back(Arrow("bok003", true));
  out.push_back(Arrow("bok004", false));
  return out;
}

UiPicture LotteryEntry(const TLabelPainter& label) {
  UiPicture p = Panel(label, "flw001", 200, 100, "彩票号码", 68, 10);
  for (int32_t x : {33, 78, 122}) Well(p, x - 1, 31, 32, 22);
  return p;
}

std::vector<UiPicture> ZodiacBand(const TLabelPainter& label) {
  static const char* const kAnimals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  std::vector<UiPicture> out;
  UiPicture band("Band", 800, 101, 0);
  band.Fill(0, 20, 800, 61, kPanel);
  band.Frame(0, 20, 800, 61, kEdge);
  band.Frame(0, 22, 800, 57, kInner);
  Caption(label, band, 40, 42, "生肖彩球", kEdge);
  out.push_back(std::move(band));
  for (const auto& [name, lit] : {std::pair{"Ball_Luc", false}, std::pair{"Ball_Bac", true}}) {
    // An ellipse of 256 x 170; the animal sits in its middle (108, 65).
    UiPicture ball(name, 256, 170, 0);
    for (int32_t y = 0; y < 170; ++y) {
      const double dy = (y - 84.5) / 85.0;
      const int32_t span = static_cast<int32_t>(128.0 * std::sqrt(std::max(0.0, 1.0 - dy * dy)));
      if (span > 0) ball.Fill(128 - span, y, 2 * span, 1, lit ? kBallLit : kBall);
    }
    if (!lit) Caption(label, ball, 112, 76, "?");
    out.push_back(std::move(ball));
  }
  for (int32_t n = 1; n <= 12; ++n) {
    UiPicture animal("Year_" + std::to_string(n), 40, 40, kWell);
    animal.Frame(0, 0, 40, 40, kEdge);
    Caption(label, animal, 12, 12, kAnimals[n - 1]);
    out.push_back(std::move(animal));
  }
  return out;
}

std::vector<UiPicture> AreaMap(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  // The frame is drawn over the area: open inside a border.
  UiPicture frame("SMap001", 800, 600, 0);
  for (int32_t i = 0; i < 6; ++i) frame.Frame(i, i, 800 - 2 * i, 600 - 2 * i, i < 2 ? kEdge : kInner);
  out.push_back(std::move(frame));
  const std::tuple<const char*, int32_t, int32_t, const char*> areas[] = {{"SMap002", 1374, 600, "东部地区"},
                                                                          {"SMap003", 820, 600, "南部地区"},
                                                                          {"SMap004", 1100, 650, "西部地区"},
                                                                          {"SMap005", 1374, 600, "北部地区"}};
  int32_t shade = 0;
  for (const auto& [name, w, h, title] : areas) {
    UiPicture area(name, w, h, Rgb565(40 + 12 * shade, 70 + 10 * shade, 44));
    // A grid of 100 pixels, so the scrolling shows.
    for (int32_t x = 0; x < w; x += 100) area.Fill(x, 0, 1, h, Rgb565(80, 110, 80));
    for (int32_t y = 0; y < h; y += 100) area.Fill(0, y, w, 1, Rgb565(80, 110, 80));
    for (int32_t x = 40; x < w; x += 400)
      for (int32_t y = 40; y < h; y += 300) Caption(label, area, x, y, title);
    out.push_back(std::move(area));
    ++shade;
  }
  return out;
}

std::vector<UiPicture> ServiceForms(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  out.push_back(Panel(label, "Back001", 401, 260, "内丹", 184, 14));
  UiPicture details = Panel(label, "Back002", 450, 300, "内丹详情", 193, 14);
  Well(details, 58, 98, 38, 38);  // the pill's cell
  out.push_back(std::move(details));
  const std::pair<const char*, const char*> actions[] = {{"Btn201", "修炼"}, {"Btn202", "存蓄"}, {"Btn203", "聚集"},
                                                         {"Btn204", "卸除"}, {"Btn209", "定性珠"}, {"Btn210", "菩提珠"}};
  for (const auto& [name, caption] : actions) out.push_back(Strip(label, name, 84, 32, caption));
  // The top bar's two money buttons.
  out.push_back(Strip(label, "Btn211", 44, 44, "商城"));
  out.push_back(Strip(label, "Btn212", 44, 44, "钱庄"));
  UiPicture pips("Suit002", 40, 20, 0);
  for (int32_t f = 0; f < 2; ++f) {
    pips.Fill(20 * f + 2, 2, 16, 16, f == 0 ? kFrames[2] : kBallLit);
    pips.Frame(20 * f + 2, 2, 16, 16, kEdge);
  }
  out.push_back(std::move(pips));
  UiPicture stone = Panel(label, "Suit001", 402, 500, "", 0, 0);
  Well(stone, 84, 109, 5 * 40 + 34, 22 + 4 * 40 + 2);  // the bag view
  Well(stone, 126, 349, 40, 40);                       // the equipment
  Well(stone, 231, 349, 40, 40);                       // the stone
  out.push_back(std::move(stone));
  return out;
}

std::vector<UiPicture> TeachingPages(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  UiPicture page = Panel(label, "teach01", 750, 408, "", 0, 0);
  Well(page, 62, 70, 594, 74);    // the introduction
  Well(page, 62, 196, 282, 190);  // the left list and its bar
  Well(page, 390, 196, 283, 190);  // the right list and its bar
  out.push_back(std::move(page));
  out.push_back(Strip(label, "teach08", 80, 24, "传授武功"));
  out.push_back(Strip(label, "teach03", 80, 24, "学习条件"));
  UiPicture field("seaf19", 130, 26, kWell);
  field.Frame(0, 0, 130, 26, kWellEdge);
  out.push_back(std::move(field));
  return out;
}

}  // namespace small_service_pictures

std::vector<UiPicture> SmallServicePictures(const TLabelPainter& label) {
  using namespace small_service_pictures;
  std::vector<UiPicture> out;
  for (auto* part : {&SkillRemoval, &ZodiacBand, &AreaMap, &ServiceForms, &TeachingPages})
    for (UiPicture& p : (*part)(label)) out.push_back(std::move(p));
  out.push_back(LotteryEntry(label));
  return out;
}

}  // namespace testkit
