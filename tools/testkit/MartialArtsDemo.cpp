#include "testkit/MartialArtsDemo.h"

#include <algorithm>
#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace martial_arts_demo {

constexpr uint16_t kPanel = Rgb565(64, 44, 28);
constexpr uint16_t kField = Rgb565(226, 206, 160);  // parchment under the dark row text
constexpr uint16_t kEdge = Rgb565(200, 170, 110);
constexpr uint16_t kCaption = 0xFFE0;
constexpr int32_t kWidth = 450, kHeight = 400;
constexpr int32_t kPanelLeft = 70, kPanelTop = 60;

struct Category {
  const char* background;
  const char* card;  // empty: no card of its own
  const char* name;
  uint16_t colour;
};

constexpr Category kCategories[] = {
    {"wug001", "wug021", "刀法", Rgb565(160, 60, 40)},      {"wug002", "wug022", "枪法", Rgb565(150, 90, 30)},
    {"wug003", "wug023", "剑法", Rgb565(60, 110, 170)},     {"wug004", "wug024", "鞭法", Rgb565(120, 70, 140)},
    {"wug005", "wug025", "棍法", Rgb565(110, 110, 40)},     {"wug006", "wug026", "搏击格斗", Rgb565(170, 40, 40)},
    {"wug007", "wug027", "闪躲纵跃", Rgb565(40, 140, 120)}, {"wug008", "wug028", "拆招卸力", Rgb565(90, 90, 150)},
    {"wug009", "wug029", "内功", Rgb565(40, 120, 60)},      {"wug010", "wug030", "刺术", Rgb565(130, 50, 90)},
    {"wug011", "wug031", "轻功", Rgb565(70, 150, 170)},     {"wug012", "wug032", "毒术", Rgb565(80, 130, 30)},
    {"wug013", "wug033", "医术", Rgb565(170, 120, 60)},     {"wug014", "wug034", "暗器", Rgb565(90, 90, 90)},
    {"wug015", "wug035", "阵法", Rgb565(50, 80, 130)},      {"wug036", "wuonly", "绝学", Rgb565(180, 150, 30)},
};

// The window picture: the panel (transparent above and left of it) with the
// card column's field, the rows' parchment and the title.
UiPicture Window(const std::string& name, const std::string& title, const TLabelPainter& label) {
  UiPicture p(name, kWidth, kHeight, 0);
  p.Fill(kPanelLeft, kPanelTop, kWidth - kPanelLeft, kHeight - kPanelTop, kPanel);
  p.Frame(kPanelLeft, kPanelTop, kWidth - kPanelLeft, kHeight - kPanelTop, kEdge);
  p.Fill(90, 115, 28, 276, kField);
  p.Fill(284, 140, 150, 210, kField);
  if (label && !title.empty()) label(p, 200, 102, title, kCaption);
  return p;
}

// Three 24 x 24 frames (normal, pressed, disabled) in the category's colour.
UiPicture Card(const std::string& name, uint16_t colour, const std::string& caption, const TLabelPainter& label) {
  UiPicture p(name, 72, 24, 0);
  const uint16_t frames[] = {colour, kCaption, kEdge};
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(24 * f, 0, 24, 24, frames[f]);
    p.Frame(24 * f, 0, 24, 24, kPanel);
    if (label && !caption.empty()) label(p, 24 * f + 4, 4, caption.substr(0, 2), f == 1 ? kPanel : kCaption);
  }
  return p;
}

// An arrow strip of three frames with a triangle pointing up or down.
UiPicture Arrow(const std::string& name, int32_t w, int32_t h, bool up) {
  UiPicture p(name, 3 * w, h, 0);
  const uint16_t frames[] = {kEdge, kCaption, kPanel};
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(w * f, 0, w, h, kPanel);
    for (int32_t y = 2; y < h - 2; ++y) {
      const int32_t row = up ? y - 2 : h - 3 - y;
      const int32_t half = row * (w - 4) / (2 * std::max(1, h - 4));
      p.Fill(w * f + w / 2 - half, y, 2 * half + 1, 1, frames[f]);
    }
  }
  return p;
}

}  // namespace martial_arts_demo

std::vector<UiPicture> MartialArtsPictures(const TLabelPainter& label) {
  using namespace martial_arts_demo;
  std::vector<UiPicture> out;
  for (const Category& c : kCategories) {
    out.push_back(Window(c.background, c.name, label));
    const std::string card = c.card;
    out.push_back(Card(card, c.colour, c.name, label));
    if (card != "wuonly") out.push_back(Card(card + "s", c.colour, c.name, label));
  }
  out.push_back(Card("wuspec", Rgb565(200, 200, 200), "特殊", label));
  out.push_back(Window("frm002", "武功", label));
  out.push_back(Window("frm002s", "武功", label));
  UiPicture marker("wug041", 10, 10, 0);
  marker.Fill(1, 1, 8, 8, Rgb565(248, 0, 0));
  out.push_back(marker);
  out.push_back(Arrow("arr003", 24, 16, true));
  out.push_back(Arrow("arr004", 24, 16, false));
  out.push_back(Arrow("arr005", 12, 12, true));
  out.push_back(Arrow("arr006", 12, 12, false));
  return out;
}

std::vector<std::pair<uint16_t, uint16_t>> DemoRoleArts() { return {{1201, 30}, {1202, 12}, {1001, 20}, {1501, 15}}; }

std::array<uint16_t, 15> DemoRoleActiveArts() {
  std::array<uint16_t, 15> slots{};
  slots[0] = 1001;
  slots[2] = 1201;
  return slots;
}

bool MartialArtsScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kSelectSkill || r.size() != 4) return false;
  const uint8_t slot = static_cast<uint8_t>(r[1]);
  const uint16_t skill = static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8);
  Choices.push_back({slot, skill});
  server.SendFrame(kSkillSwitched, std::string(1, static_cast<char>(slot)) + Le16(skill));
  return true;
}

}  // namespace testkit
