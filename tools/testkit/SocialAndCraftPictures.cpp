#include "testkit/SocialAndCraftPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace social_and_craft_pictures {

constexpr uint16_t kPanel = Rgb565(38, 44, 66), kEdge = Rgb565(200, 170, 90), kInner = Rgb565(110, 120, 160),
                   kField = Rgb565(16, 20, 34), kFieldEdge = Rgb565(90, 100, 140), kCaption = Rgb565(235, 220, 160),
                   kArrowFace = Rgb565(70, 80, 110), kArrowPressed = Rgb565(50, 58, 84),
                   kArrowDisabled = Rgb565(90, 90, 90), kArrowMark = Rgb565(240, 230, 190);

// Each GBK byte of a caption takes 8 pixels.
int32_t TextWidth(const std::string& text) { return static_cast<int32_t>(text.size()) * 8; }

UiPicture Panel(const std::string& name, int32_t w, int32_t h) {
  return UiPicture::EdgedPanel(name, w, h, kPanel, kEdge, kInner);
}

void Field(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  p.Fill(x, y, w, h, kField);
  p.Frame(x, y, w, h, kFieldEdge);
}

void Title(UiPicture& p, const TLabelPainter& label, int32_t y, const std::string& text) {
  if (label) label(p, (p.Width - TextWidth(text)) / 2, y, text, kCaption);
}

void Caption(UiPicture& p, const TLabelPainter& label, int32_t x, int32_t y, const std::string& text) {
  if (label) label(p, x, y, text, kCaption);
}

// Adds a picture under both names of a character-set pair.
void AddPair(std::vector<UiPicture>& out, const char* simplified, const char* other, UiPicture p) {
  p.Name = other;
  out.push_back(p);
  p.Name = simplified;
  out.push_back(std::move(p));
}

void AddButtons(std::vector<UiPicture>& out, const TLabelPainter& label, const char* simplified, const char* other,
                int32_t w, int32_t h, const std::string& caption) {
  out.push_back(StablePicturesStrip(label, simplified, w, h, caption));
  if (other) out.push_back(StablePicturesStrip(label, other, w, h, caption));
}

enum class Way { kUp, kDown };

// A small arrow button: three frames of a square with a triangle.
UiPicture Arrow(const std::string& name, int32_t w, int32_t h, Way way) {
  UiPicture p(name, w * 3, h, 0);
  const uint16_t faces[3] = {kArrowFace, kArrowPressed, kArrowDisabled};
  const int32_t half = std::max(1, std::min(w, h) / 2 - 2);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, faces[f]);
    p.Frame(f * w, 0, w, h, kFieldEdge);
    const int32_t cx = f * w + w / 2 + (f == 1), top = (h - half) / 2 + (f == 1);
    for (int32_t i = 0; i < half; ++i) {
      const int32_t row = way == Way::kUp ? top + i : top + half - 1 - i;
      p.Fill(cx - i, row, 2 * i + 1, 1, kArrowMark);
    }
  }
  return p;
}

// --- The flower and sky-lantern windows ------------------------------------

UiPicture FlowerWindow(const TLabelPainter& label) {
  UiPicture p = Panel("lvr001", 613, 237);
  Title(p, label, 14, "送花");
  Field(p, 28, 88, 544, 104);
  Field(p, 571, 88, 17, 88);
  Caption(p, label, 30, 63, "情话");
  return p;
}

UiPicture PhrasePopup() {
  UiPicture p = Panel("lvr007", 452, 95);
  Field(p, 6, 6, 424, 83);
  Field(p, 432, 4, 14, 87);
  return p;
}

UiPicture LanternWindow(const TLabelPainter& label) {
  UiPicture p = Panel("tnd001", 616, 300);
  Title(p, label, 12, "放天灯");
  Caption(p, label, 40, 71, "主题");
  Field(p, 235, 64, 104, 30);
  Field(p, 29, 117, 574, 84);
  Field(p, 600, 122, 15, 88);
  return p;
}

UiPicture LanternOverlay(const char* name, int32_t w, int32_t h, const std::string& text, const TLabelPainter& label) {
  UiPicture p(name, w, h, kPanel);
  p.Frame(0, 0, w, h, kEdge);
  if (label) label(p, (w - TextWidth(text)) / 2, std::max(0, (h - 15) / 2), text, kCaption);
  return p;
}

UiPicture LanternList(const char* name, int32_t w, int32_t h) {
  UiPicture p = Panel(name, w, h);
  p.Fill(5, 5, w - 10, h - 10, kField);
  return p;
}

// --- The colour chooser -----------------------------------------------------

uint16_t Hue(double h, double light) {
  const double r = 0.5 + 0.5 * std::cos(h), g = 0.5 + 0.5 * std::cos(h - 2.0944), b = 0.5 + 0.5 * std::cos(h + 2.0944);
  auto mix = [light](double c) {
    const double v = light < 0.5 ? c * light * 2 : c + (1 - c) * (light - 0.5) * 2;
    return std::clamp(static_cast<int>(v * 255), 8, 255);
  };
  return Rgb565(mix(r), mix(g), mix(b));
}

UiPicture ColourChooser(const TLabelPainter& label) {
  UiPicture p = Panel("clr001", 577, 412);
  Title(p, label, 16, "选择颜色");
  // The palette: hue across, light down.
  constexpr int32_t x0 = 75, y0 = 71, w = 203, h = 160;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) p.Fill(x0 + i, y0 + j, 1, 1, Hue(6.28318 * i / w, 1.0 - (j + 0.5) / h));
  p.Frame(x0 - 1, y0 - 1, w + 2, h + 2, kFieldEdge);
  // The swatches: 5 columns of 6 rows.
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      const int32_t n = r * 5 + c;
      const uint16_t colour = n < 25 ? Hue(6.28318 * n / 25, 0.5) : Rgb565(8 + 49 * (n - 25), 8 + 49 * (n - 25), 8 + 49 * (n - 25));
      p.Fill(310 + 40 * c, 70 + 40 * r, 33, 33, colour);
      p.Frame(309 + 40 * c, 69 + 40 * r, 35, 35, kFieldEdge);
    }
  const char* parts[3] = {"红", "绿", "蓝"};
  const int32_t tops[3] = {251, 275, 300};
  for (int i = 0; i < 3; ++i) {
    Caption(p, label, 195, tops[i] + 1, parts[i]);
    Field(p, 224, tops[i] - 1, 67, 20);
  }
  return p;
}

// --- The furnaces and the item windows --------------------------------------

UiPicture Furnace() {
  constexpr int32_t w = 214, h = 172;
  UiPicture p("gstove", w, h, Rgb565(26, 22, 30));
  p.Frame(0, 0, w, h, kInner);
  // The cauldron: a bowl on three legs over a fire.
  for (int32_t y = 0; y < 70; ++y) {
    const int32_t half = static_cast<int32_t>(std::sqrt(std::max(0.0, 70.0 * 70.0 - y * y)));
    p.Fill(w / 2 - half, 50 + y, 2 * half, 1, Rgb565(150 - y, 110 - y, 60));
  }
  p.Fill(w / 2 - 76, 44, 152, 8, Rgb565(190, 150, 80));
  for (int32_t x : {w / 2 - 50, w / 2 - 4, w / 2 + 42}) p.Fill(x, 118, 8, 40, Rgb565(110, 80, 40));
  for (int32_t i = 0; i < 5; ++i) p.Fill(w / 2 - 40 + 18 * i, 150 - 4 * (i % 2), 8, 16 + 4 * (i % 2), Rgb565(250, 120 + 20 * i, 30));
  // Its smoke.
  for (int32_t i = 0; i < 4; ++i) p.Fill(w / 2 - 20 + 10 * i, 12 + 6 * (i % 2), 6, 24, Rgb565(120, 120, 130));
  return p;
}

UiPicture ProgressFrame() {
  UiPicture p("life05", 302, 26, kField);
  p.Frame(0, 0, 302, 26, kEdge);
  p.Frame(1, 1, 300, 24, kInner);
  // The parts the window joins: the left 230 and the right end 292..301.
  p.Fill(292, 0, 10, 26, kField);
  p.Fill(300, 0, 2, 26, kEdge);
  p.Fill(292, 0, 10, 2, kEdge);
  p.Fill(292, 24, 10, 2, kEdge);
  return p;
}

UiPicture ProgressBar() {
  UiPicture p("life06", 220, 14, Rgb565(240, 150, 40));
  p.Fill(0, 0, 220, 3, Rgb565(255, 210, 120));
  p.Fill(0, 11, 220, 3, Rgb565(180, 90, 20));
  return p;
}

UiPicture CrystalFurnace(const TLabelPainter& label) {
  UiPicture p = Panel("MDan1", 516, 326);
  Title(p, label, 14, "晶炼");
  const char* slots[3] = {"材料一", "材料二", "材料三"};
  const int32_t xs[3] = {281, 354, 429};
  for (int i = 0; i < 3; ++i) {
    Field(p, xs[i] - 2, 133, 48, 48);
    Caption(p, label, xs[i] + 22 - TextWidth(slots[i]) / 2, 112, slots[i]);
  }
  return p;
}

// A bag grid: 5 columns of 4 rows at the grid pitch and a scroll trough.
UiPicture BagGrid() {
  UiPicture p("market03", 232, 168, kField);
  p.Frame(0, 0, 232, 168, kFieldEdge);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) p.Frame(2 + 40 * c, 2 + 40 * r, 38, 38, kInner);
  p.Fill(203, 2, 27, 164, kPanel);
  p.Frame(203, 2, 27, 164, kFieldEdge);
  return p;
}

UiPicture Cell(const char* name, int32_t w, int32_t h, int32_t columns, int32_t rows) {
  UiPicture p(name, w, h, kField);
  p.Frame(0, 0, w, h, kEdge);
  const int32_t cw = (w - 2) / columns, ch = (h - 2) / rows;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) p.Frame(1 + cw * c, 1 + ch * r, cw, ch, kInner);
  return p;
}

UiPicture ScrollStrip() {
  UiPicture p("itmscrl", 16, 168, kPanel);
  p.Frame(0, 0, 16, 168, kFieldEdge);
  p.Fill(6, 16, 4, 136, kField);
  return p;
}

UiPicture HintPanel() {
  UiPicture p("advskl04", 150, 190, kField);
  p.Frame(0, 0, 150, 190, kEdge);
  p.Frame(2, 2, 146, 186, kInner);
  return p;
}

UiPicture GunPlate() {
  UiPicture p("bullet05", 260, 140, kField);
  p.Frame(0, 0, 260, 140, kEdge);
  // A gun's side view: barrel, body, grip.
  const uint16_t metal = Rgb565(150, 150, 160);
  p.Fill(40, 50, 180, 12, metal);
  p.Fill(60, 62, 90, 20, metal);
  p.Fill(70, 82, 24, 40, Rgb565(120, 80, 40));
  p.Fill(150, 66, 14, 10, metal);
  return p;
}

// A corner ornament: three nested gold angles, turned to its corner.
UiPicture Corner(const char* name, bool right, bool bottom) {
  constexpr int32_t s = 30;
  UiPicture p(name, s, s, 0);
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t at = i * 5, length = s - i * 5;
    const int32_t x = right ? s - at - length : at, y = bottom ? s - at - 2 : at;
    p.Fill(x, y, length, 2, kEdge);
    const int32_t vx = right ? s - at - 2 : at, vy = bottom ? s - at - length : at;
    p.Fill(vx, vy, 2, length, kEdge);
  }
  return p;
}

// --- The repair box and the greeting card -----------------------------------

UiPicture RepairBox() {
  UiPicture p = Panel("market02", 640, 414);
  p.Fill(90, 74, 310, 24, kField);
  return p;
}

UiPicture RepairList() {
  UiPicture p("market04", 296, 272, kField);
  p.Frame(0, 0, 296, 272, kEdge);
  for (int32_t i = 1; i < 10; ++i) p.Fill(2, 27 * i, 292, 1, kInner);
  p.Fill(30, 2, 1, 268, kInner);
  return p;
}

UiPicture Tick() {
  UiPicture p("seaf75", 16, 16, 0);
  const uint16_t green = Rgb565(90, 230, 90);
  for (int32_t i = 0; i < 4; ++i) p.Fill(2 + i, 8 + i, 2, 2, green);
  for (int32_t i = 0; i < 9; ++i) p.Fill(6 + i, 11 - i, 2, 2, green);
  return p;
}

UiPicture GreetingCard() {
  UiPicture p("Beatify", 376, 251, Rgb565(120, 20, 30));
  p.Frame(0, 0, 376, 251, Rgb565(250, 210, 90));
  p.Frame(3, 3, 370, 245, Rgb565(250, 210, 90));
  p.Fill(40, 12, 300, 222, Rgb565(150, 34, 40));
  p.Frame(40, 12, 300, 222, Rgb565(220, 170, 70));
  for (int32_t i = 0; i < 5; ++i) p.Fill(12 + 4 * (i % 2), 30 + 44 * i, 12, 12, Rgb565(250, 210, 90));
  return p;
}

// --- The organisation windows -----------------------------------------------

UiPicture OrgBoard(const char* name, const TLabelPainter& label, const std::string& title) {
  UiPicture p = Panel(name, 692, 500);
  Title(p, label, 14, title);
  Field(p, 262, 37, 152, 24);
  Field(p, 40, 70, 612, 342);
  return p;
}

UiPicture RankDialog(const char* name, const TLabelPainter& label, const std::string& title, const std::string& second) {
  UiPicture p = Panel(name, 352, 160);
  Title(p, label, 14, title);
  Caption(p, label, 39, 60, "名称");
  Caption(p, label, 226, 60, second);
  Field(p, 37, 79, 151, 21);
  Field(p, 224, 79, 91, 21);
  return p;
}

UiPicture RuleEditor(const TLabelPainter& label) {
  UiPicture p = Panel("org016", 353, 217);
  Title(p, label, 14, "编辑规章");
  Field(p, 47, 55, 256, 104);
  return p;
}

UiPicture SectMark(const char* name) {
  UiPicture p(name, 62, 40, Rgb565(140, 30, 30));
  p.Frame(0, 0, 62, 40, kEdge);
  p.Frame(3, 3, 56, 34, kEdge);
  return p;
}

UiPicture Invitation(const TLabelPainter& label) {
  UiPicture p = Panel("org017", 610, 450);
  Title(p, label, 12, "组织邀请");
  Field(p, 233, 35, 152, 26);
  Field(p, 110, 88, 452, 172);
  Field(p, 50, 280, 500, 56);
  return p;
}

UiPicture OnlineMembers(const TLabelPainter& label) {
  UiPicture p = Panel("org031", 469, 370);
  Title(p, label, 30, "在线成员");
  Field(p, 50, 80, 369, 212);
  p.Fill(52, 104, 365, 1, kInner);
  return p;
}

}  // namespace social_and_craft_pictures

std::vector<UiPicture> SocialAndCraftPictures(const TLabelPainter& label) {
  using namespace social_and_craft_pictures;
  std::vector<UiPicture> out;
  // The flower window and its phrase pop-up.
  AddPair(out, "lvr001s", "lvr001", FlowerWindow(label));
  AddButtons(out, label, "lvr002s", "lvr002", 90, 25, "点选玩家");
  AddButtons(out, label, "lvr003s", "lvr003", 90, 25, "输入名字");
  out.push_back(Arrow("lvr004", 13, 13, Way::kUp));
  out.push_back(Arrow("lvr005", 13, 13, Way::kDown));
  out.push_back(Arrow("lvr006", 16, 20, Way::kDown));
  out.push_back(PhrasePopup());
  out.push_back(Arrow("lvr008", 12, 12, Way::kUp));
  out.push_back(Arrow("lvr009", 12, 12, Way::kDown));
  // The sky-lantern window and its lists.
  AddPair(out, "tnd001s", "tnd001", LanternWindow(label));
  out.push_back(LanternOverlay("tnd001s1", 140, 30, "天灯主题", label));
  out.push_back(LanternOverlay("tnd001s2", 90, 22, "主题", label));
  out.push_back(Arrow("tnd002", 13, 12, Way::kUp));
  out.push_back(Arrow("tnd003", 13, 12, Way::kDown));
  out.push_back(Arrow("tnd004", 16, 18, Way::kDown));
  out.push_back(LanternList("tnd005", 86, 107));
  out.push_back(LanternList("tnd006", 474, 107));
  // The colour chooser.
  out.push_back(ColourChooser(label));
  AddButtons(out, label, "clr002", nullptr, 97, 30, "确定");
  AddButtons(out, label, "clr003", nullptr, 97, 30, "取消");
  // The alchemy furnace.
  out.push_back(Furnace());
  AddButtons(out, label, "gstove4s", "gstove4", 90, 40, "合成");
  out.push_back(ProgressFrame());
  out.push_back(ProgressBar());
  // The crystal furnace, the advanced repair and the gun loading window.
  out.push_back(CrystalFurnace(label));
  AddButtons(out, label, "MDanB_s", "MDanB", 112, 36, "晶炼");
  out.push_back(BagGrid());
  out.push_back(Cell("itmcell", 44, 44, 1, 1));
  out.push_back(ScrollStrip());
  out.push_back(Cell("advskl02", 84, 162, 2, 4));
  out.push_back(Cell("advskl03", 126, 168, 3, 4));
  out.push_back(HintPanel());
  AddButtons(out, label, "seaf46", nullptr, 35, 17, "金钱");
  out.push_back(GunPlate());
  out.push_back(Corner("bullet01", false, false));
  out.push_back(Corner("bullet02", true, false));
  out.push_back(Corner("bullet03", false, true));
  out.push_back(Corner("bullet04", true, true));
  // The repair box and the greeting card.
  out.push_back(RepairBox());
  out.push_back(RepairList());
  out.push_back(Tick());
  out.push_back(GreetingCard());
  // The organisation windows.
  AddPair(out, "org001s", "org001", OrgBoard("org001", label, "组织规章"));
  AddPair(out, "org004s", "org004", OrgBoard("org004", label, "组织位阶"));
  AddButtons(out, label, "org002s", "org002", 148, 28, "查看位阶");
  AddButtons(out, label, "org003s", "org003", 148, 28, "编辑规章");
  AddButtons(out, label, "org005s", "org005", 148, 28, "查看规章");
  AddButtons(out, label, "org006s", "org006", 148, 28, "变更位阶");
  AddButtons(out, label, "org014", nullptr, 48, 20, "修改");
  AddButtons(out, label, "org015", nullptr, 48, 20, "新增");
  AddPair(out, "org012s", "org012", RankDialog("org012", label, "设定位阶", "位阶"));
  AddPair(out, "org013s", "org013", RankDialog("org013", label, "授予称号", "称号"));
  AddButtons(out, label, "org007s", "org007", 48, 20, "确定");
  AddButtons(out, label, "org008s", "org008", 48, 20, "取消");
  out.push_back(Arrow("org010", 16, 20, Way::kDown));
  AddPair(out, "org016s", "org016", RuleEditor(label));
  out.push_back(SectMark("myteam08"));
  out.push_back(SectMark("myteam07"));
  AddPair(out, "org017s", "org017", Invitation(label));
  AddButtons(out, label, "org018s", "org018", 59, 28, "接受");
  AddButtons(out, label, "org019s", "org019", 59, 28, "拒绝");
  out.push_back(Arrow("org020", 12, 12, Way::kUp));
  out.push_back(Arrow("org021", 12, 12, Way::kDown));
  AddPair(out, "add025s", "org031", OnlineMembers(label));
  AddButtons(out, label, "org032", nullptr, 36, 20, "上页");
  AddButtons(out, label, "org033", nullptr, 36, 20, "下页");
  return out;
}

}  // namespace testkit
