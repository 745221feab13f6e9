#include "testkit/StagePictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/CommandTables.h"

namespace testkit {

namespace {

constexpr uint16_t kStagePicturesPanel = Rgb565(96, 64, 40);
constexpr uint16_t kStagePicturesPanelLight = Rgb565(200, 160, 96);
constexpr uint16_t kStagePicturesField = Rgb565(16, 16, 24);
constexpr uint16_t kStagePicturesLabel = Rgb565(248, 232, 176);
constexpr uint16_t kStagePicturesButton = Rgb565(150, 40, 30);
constexpr uint16_t kButtonPressed = Rgb565(90, 20, 16);
constexpr uint16_t kButtonDisabled = Rgb565(110, 110, 110);
constexpr uint16_t kStagePicturesParchment = Rgb565(232, 216, 168);
constexpr uint16_t kStagePicturesInk = Rgb565(40, 32, 24);
constexpr uint16_t kError = Rgb565(160, 24, 24);
constexpr uint16_t kLand = Rgb565(112, 152, 88);
constexpr uint16_t kSea = Rgb565(56, 96, 160);
constexpr uint16_t kMark = Rgb565(248, 216, 64);
constexpr int32_t kCorner = 6;
// The frames of a button strip: normal, pressed, disabled.
constexpr uint16_t kStripFrames[3] = {kStagePicturesButton, kButtonPressed, kButtonDisabled};

class Builder {
 public:
  explicit Builder(const TLabelPainter& label) : label_(label) {}

  void Label(UiPicture& p, int32_t x, int32_t y, const std::string& text, uint16_t colour = kStagePicturesLabel) const {
    if (label_) label_(p, x, y, text, colour);
  }

  // A window: panel, a frame two pixels inside its edge and, when given, an
  // outline on the edge itself. Each corner is cut along the diagonal
  // (transparent outside it); frame and outline follow the cut, so both
  // run round the window without a gap.
  UiPicture Window(const std::string& name, int32_t w, int32_t h, uint16_t colour = kStagePicturesPanel,
                   uint16_t frame = kStagePicturesPanelLight, std::optional<uint16_t> outline = std::nullopt) const {
    UiPicture p(name, w, h, colour);
    p.Frame(2, 2, w - 4, h - 4, frame);
    if (outline) p.Frame(0, 0, w, h, *outline);
    constexpr int32_t box = kCorner + 2;
    for (int32_t i = 0; i < box; ++i)
      for (int32_t j = 0; j < box; ++j) {
        // i and j count from the corner along the two edges.
        const int32_t d = i + j;
        uint16_t pixel;
        if (d < kCorner) pixel = 0;
        else if (d < box) pixel = outline && (d == kCorner || i == 0 || j == 0) ? *outline : colour;
        else if (d == box && i >= 2 && j >= 2) pixel = frame;
        else continue;
        for (const auto& [x, y] : {std::pair{i, j}, std::pair{w - 1 - i, j}, std::pair{i, h - 1 - j},
                                  std::pair{w - 1 - i, h - 1 - j}})
          p.Fill(x, y, 1, 1, pixel);
      }
    return p;
  }

  // A field where an editor lies: dark, framed.
  void Field(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h) const {
    p.Fill(x - 2, y - 2, w + 4, h + 4, kStagePicturesPanelLight);
    p.Fill(x, y, w, h, kStagePicturesField);
  }

  // Three frames: normal, pressed, disabled.
  UiPicture Strip(const std::string& name, int32_t w, int32_t h, const std::string& caption) const {
    UiPicture p(name, w * 3, h, 0);
    for (int f = 0; f < 3; ++f) {
      p.Fill(f * w, 0, w, h, kStripFrames[f]);
      p.Frame(f * w, 0, w, h, kStagePicturesPanelLight);
      const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
      Label(p, f * w + std::max(1, (w - textWidth) / 2) + (f == 1), std::max(0, (h - 15) / 2) + (f == 1), caption);
    }
    return p;
  }

  // The small plus or minus strip: a sign on a square, transparent margin.
  UiPicture Sign(const std::string& name, bool plus) const {
    constexpr int32_t s = 15;
    UiPicture p(name, s * 3, s, 0);
    for (int f = 0; f < 3; ++f) {
      p.Fill(f * s + 2, 2, s - 4, s - 4, kStripFrames[f]);
      p.Fill(f * s + 4, 7, 7, 1, kStagePicturesLabel);
      if (plus) p.Fill(f * s + 7, 4, 1, 7, kStagePicturesLabel);
    }
    return p;
  }

  std::vector<UiPicture> Pairs(const char* simplified, const char* other, const UiPicture& picture) const {
    UiPicture a = picture, b = picture;
    a.Name = simplified;
    b.Name = other;
    return {a, b};
  }

  const TLabelPainter& label_;
};

// Sets the pixels whose distance from (cx, cy) `near` accepts.
template <class Near>
void PaintAround(UiPicture& p, int32_t cx, int32_t cy, uint16_t colour, Near near) {
  for (int32_t y = 0; y < p.Height; ++y)
    for (int32_t x = 0; x < p.Width; ++x)
      if (near(std::hypot(x - cx, y - cy))) p.Pixels[static_cast<size_t>(y) * p.Width + x] = colour;
}

void Ring(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t colour, double width) {
  PaintAround(p, cx, cy, colour, [&](double d) { return std::abs(d - r) < width; });
}

void StagePicturesDisc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t colour) {
  PaintAround(p, cx, cy, colour, [&](double d) { return d < r; });
}

void Add(std::vector<UiPicture>& out, std::vector<UiPicture> more) {
  for (UiPicture& p : more) out.push_back(std::move(p));
}

}  // namespace

UiPicture::UiPicture(std::string name, int32_t width, int32_t height, uint16_t colour)
    : Name(std::move(name)), Width(width), Height(height),
      Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), colour) {}

void UiPicture::Fill(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour) {
  for (int32_t row = std::max(y, 0); row < std::min(y + height, Height); ++row)
    for (int32_t col = std::max(x, 0); col < std::min(x + width, Width); ++col)
      Pixels[static_cast<size_t>(row) * Width + col] = colour;
}

void UiPicture::Frame(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour) {
  Fill(x, y, width, 1, colour);
  Fill(x, y + height - 1, width, 1, colour);
  Fill(x, y, 1, height, colour);
  Fill(x + width - 1, y, 1, height, colour);
}

UiPicture UiPicture::EdgedPanel(std::string name, int32_t width, int32_t height, uint16_t fill, uint16_t edge,
                                uint16_t inner) {
  UiPicture p(std::move(name), width, height, fill);
  p.Frame(0, 0, width, height, edge);
  p.Frame(1, 1, width - 2, height - 2, edge);
  p.Frame(4, 4, width - 8, height - 8, inner);
  return p;
}

std::vector<UiPicture> StageWindowPictures(const TLabelPainter& label) {
  Builder b(label);
  std::vector<UiPicture> out;

  // --- Login window -------------------------------------------------------------
  UiPicture login = b.Window("", 591, 284);
  b.Label(login, 230, 30, "登入游戏");
  b.Field(login, 274, 92, 130, 26);
  b.Label(login, 214, 97, "账号");
  b.Field(login, 274, 152, 130, 26);
  b.Label(login, 214, 157, "密码");
  Add(out, b.Pairs("log010s", "log010", login));
  Add(out, b.Pairs("log011s", "log011", b.Strip("", 48, 20, "确定")));
  Add(out, b.Pairs("log012s", "log012", b.Strip("", 48, 20, "清除")));
  Add(out, b.Pairs("log013s", "log013", b.Strip("", 48, 20, "离开")));
  out.emplace_back("crt007", 2, 22, kStagePicturesLabel);

  // --- Password-setting window and its error pictures -----------------------------
  UiPicture passwords = b.Window("", 591, 588);
  b.Label(passwords, 230, 40, "设定新密码");
  const char* fields[4] = {"新密码", "再输入一次", "二级密码", "再输入一次"};
  for (int i = 0; i < 4; ++i) {
    b.Field(passwords, 260, 95 + 60 * i, 146, 26);
    b.Label(passwords, 160, 100 + 60 * i, fields[i]);
  }
  Add(out, b.Pairs("xchgpss", "xchgps", passwords));
  const char* errors[4][3] = {{"pserrs", "pserr", "两次输入的新密码不同"},
                              {"dpserrs", "dpserr", "两次输入的二级密码不同"},
                              {"psscopes", "psscope", "新密码须为6到10个字,不可有空白"},
                              {"dpsscops", "dpsscope", "二级密码须为6到10个字,不可有空白"}};
  for (const auto& e : errors) {
    UiPicture p("", 400, 110, 0);
    p.Fill(10, 10, 380, 90, kError);
    p.Frame(12, 12, 376, 86, kStagePicturesLabel);
    b.Label(p, 30, 47, e[2]);
    Add(out, b.Pairs(e[0], e[1], p));
  }

  // --- Birthplace map -------------------------------------------------------------
  struct Place {
    int32_t x, y, r;
    const char* picture;
    int32_t px, py, pw, ph;
    const char* name;
  };
  const Place places[4] = {{125, 121, 30, "map008", 94, 100, 62, 42, "1305"},
                           {120, 522, 30, "map009", 86, 502, 68, 40, "3304"},
                           {742, 87, 50, "map007", 679, 44, 121, 86, "2802"},
                           {747, 457, 50, "home18", 685, 428, 115, 58, "8105"}};
  UiPicture map("", 800, 600, kSea);
  StagePicturesDisc(map, 400, 300, 380, kLand);
  for (const Place& p : places) {
    StagePicturesDisc(map, p.x, p.y, p.r, kLand);
    Ring(map, p.x, p.y, p.r - 2, kMark, 1.0);
  }
  UiPicture highlighted = map;
  for (const Place& p : places) {
    StagePicturesDisc(highlighted, p.x, p.y, p.r - 2, kMark);
    b.Label(highlighted, p.x - 16, p.y - 7, p.name, kStagePicturesInk);
  }
  b.Label(map, 330, 280, "请选择出生地", kStagePicturesInk);
  for (const Place& p : places) {
    UiPicture h(p.picture, p.pw, p.ph);
    for (int32_t y = 0; y < p.ph; ++y)
      for (int32_t x = 0; x < p.pw; ++x) h.Pixels[static_cast<size_t>(y) * p.pw + x] = highlighted.At(p.px + x, p.py + y);
    out.push_back(std::move(h));
  }
  Add(out, b.Pairs("map006s", "map006", map));

  // --- Character-creation window ------------------------------------------------------
  UiPicture role = b.Window("", 707, 579, kStagePicturesParchment);
  b.Label(role, 300, 30, "创造新角色", kStagePicturesInk);
  b.Field(role, 177, 85, 150, 20);
  b.Label(role, 130, 88, "姓名", kStagePicturesInk);
  b.Field(role, 177, 119, 150, 20);
  b.Label(role, 130, 122, "外号", kStagePicturesInk);
  b.Label(role, 110, 158, "生日", kStagePicturesInk);
  b.Label(role, 215, 158, "月", kStagePicturesInk);
  b.Label(role, 334, 158, "日", kStagePicturesInk);
  const char* attributes[7] = {"属性一", "属性二", "属性三", "属性四", "属性五", "属性六", "属性七"};
  for (int i = 0; i < 7; ++i) b.Label(role, 130, 190 + 34 * i, attributes[i], kStagePicturesInk);
  b.Label(role, 110, 428, "剩余点数", kStagePicturesInk);
  b.Label(role, 349, 178, "头像", kStagePicturesInk);
  b.Label(role, 520, 350, "造型", kStagePicturesInk);
  role.Frame(313, 196, 104, 134, kStagePicturesInk);
  Add(out, b.Pairs("frm016s", "frm016", role));
  out.push_back(b.Strip("new010", 18, 20, "v"));
  out.push_back(b.Sign("new005", true));
  out.push_back(b.Sign("new006", false));
  out.push_back(b.Strip("new007", 20, 18, "<"));
  out.push_back(b.Strip("new008", 20, 18, ">"));
  UiPicture thumb("new009", 24, 20, kStagePicturesButton);
  thumb.Frame(0, 0, 24, 20, kStagePicturesPanelLight);
  out.push_back(thumb);
  Add(out, b.Pairs("new001s", "add021", b.Strip("", 40, 40, "男")));
  Add(out, b.Pairs("new002s", "add022", b.Strip("", 40, 40, "女")));
  Add(out, b.Pairs("new003s", "add023", b.Strip("", 52, 28, "重选")));
  Add(out, b.Pairs("new004s", "add024", b.Strip("", 80, 28, "创建角色")));
  // Portraits: "hbd0" + part (body kind 1), "hgd0" + part (body kind 2).
  for (int kind = 0; kind < 2; ++kind)
    for (int part = 1; part <= (kind == 0 ? 4 : 5); ++part) {
      char name[16];
      std::snprintf(name, sizeof name, "%s0%02d", kind == 0 ? "hbd" : "hgd", part);
      UiPicture face(name, 100, 130, Rgb565(60 + 30 * part, 90, kind == 0 ? 160 : 60));
      face.Frame(0, 0, 100, 130, kStagePicturesLabel);
      StagePicturesDisc(face, 50, 55, 30, Rgb565(240, 200, 160));
      b.Label(face, 42, 100, std::to_string(part), kStagePicturesLabel);
      out.push_back(std::move(face));
    }

  // --- Month and day pop-ups, message box -------------------------------------------------
  UiPicture months("new011", 40, 220, kStagePicturesParchment);
  months.Frame(0, 0, 40, 220, kStagePicturesInk);
  out.push_back(months);
  UiPicture days("new012", 130, 150, kStagePicturesParchment);
  days.Frame(0, 0, 130, 150, kStagePicturesInk);
  out.push_back(days);
  // The message box: dark text (the client draws it in near-black) on
  // parchment, well apart from the brown windows it opens over.
  out.push_back(b.Window("add004", 196, 144, kStagePicturesParchment, kStagePicturesInk, kStagePicturesInk));
  out.push_back(b.Strip("yes001", 48, 20, "确定"));
  return out;
}

std::vector<UiPicture> GameWindowPictures(const TLabelPainter& label) {
  Builder b(label);
  std::vector<UiPicture> out;

  // --- The chat log: its background, scroll track, thumb and small buttons ------
  UiPicture log("add015", 280, 368, Rgb565(20, 24, 36));
  log.Frame(0, 0, 280, 368, kStagePicturesPanelLight);
  log.Frame(2, 2, 276, 364, kStagePicturesPanel);
  log.Fill(16, 6, 252, 19, Rgb565(36, 32, 48));  // the notice line
  out.push_back(log);
  UiPicture track("scr004", 10, 296, kStagePicturesField);
  track.Fill(0, 0, 1, 296, kStagePicturesPanelLight);
  track.Fill(9, 0, 1, 296, kStagePicturesPanelLight);
  track.Fill(0, 288, 10, 8, kStagePicturesPanel);
  out.push_back(track);
  UiPicture thumb("scr005", 10, 10, kStagePicturesPanelLight);
  thumb.Frame(0, 0, 10, 10, kStagePicturesPanel);
  out.push_back(thumb);
  for (const char* name : {"scr007", "scr008", "scr009"}) {
    const std::string n = name;
    UiPicture strip(n, 36, 12, 0);
    for (int f = 0; f < 3; ++f) {
      strip.Fill(f * 12, 0, 12, 12, kStripFrames[f]);
      strip.Frame(f * 12, 0, 12, 12, kStagePicturesPanelLight);
      if (n == "scr007") for (int i = 0; i < 4; ++i) strip.Fill(f * 12 + 5 - i, 4 + i, 2 + 2 * i, 1, kStagePicturesLabel);
      if (n == "scr008") for (int i = 0; i < 4; ++i) strip.Fill(f * 12 + 5 - i, 7 - i, 2 + 2 * i, 1, kStagePicturesLabel);
      if (n == "scr009") strip.Fill(f * 12 + 4, 4, 4, 4, kStagePicturesLabel);
    }
    out.push_back(strip);
  }

  // --- The sender pop-up -----------------------------------------------------------
  UiPicture pop("org009", 105, 109, kStagePicturesParchment);
  pop.Frame(0, 0, 105, 109, kStagePicturesInk);
  out.push_back(pop);

  // --- The standard dialogs: text input, yes/no, Cancel, the editor's field -------
  UiPicture input = b.Window("add001", 194, 195);
  b.Field(input, 30, 117, 138, 30);
  out.push_back(input);
  out.push_back(b.Window("add009", 194, 133));
  out.push_back(b.Strip("yes002", 48, 20, "取消"));
  UiPicture field("yes003", 140, 32, kStagePicturesField);
  field.Frame(0, 0, 140, 32, kStagePicturesPanelLight);
  out.push_back(field);
  return out;
}

std::vector<UiPicture> ControlBarPictures(const TLabelPainter& label) {
  Builder b(label);
  std::vector<UiPicture> out;
  const uint16_t kBar = Rgb565(48, 36, 28);
  const uint16_t kGaugeFrame = Rgb565(24, 20, 16);

  // --- The status panel: its two backgrounds, icons, gauge frames and gauges ----
  UiPicture full("yu009", 160, 108, kBar);
  full.Frame(0, 0, 160, 108, kStagePicturesPanelLight);
  out.push_back(full);
  UiPicture top("yu010", 160, 66, kBar);
  top.Frame(0, 0, 160, 66, kStagePicturesPanelLight);
  b.Label(top, 8, 8, "状态", kStagePicturesLabel);
  out.push_back(top);
  const char* const kIconLabels[7] = {"食", "水", "钱", "状", "善", "学", "战"};
  for (int i = 0; i < 7; ++i) {
    UiPicture icon("yu0" + std::to_string(41 + i), 18, 18, Rgb565(80 + 20 * i, 60, 40));
    icon.Frame(0, 0, 18, 18, kStagePicturesPanelLight);
    b.Label(icon, 1, 1, kIconLabels[i]);
    out.push_back(icon);
  }
  UiPicture longFrame("yu022", 146, 21, kGaugeFrame);
  longFrame.Frame(0, 0, 146, 21, kStagePicturesPanelLight);
  out.push_back(longFrame);
  UiPicture shortFrame("yu023", 37, 24, kGaugeFrame);
  shortFrame.Frame(0, 0, 37, 24, kStagePicturesPanelLight);
  out.push_back(shortFrame);
  // 精 green, 气 red, 神 yellow, 内力 blue: long yu016, yu017, yu014, yu015;
  // short yu020, yu021, yu018, yu019.
  const struct {
    const char* longName;
    const char* shortName;
    uint16_t colour;
  } gauges[] = {{"yu016", "yu020", Rgb565(40, 176, 64)},
                {"yu017", "yu021", Rgb565(200, 40, 32)},
                {"yu014", "yu018", Rgb565(216, 184, 48)},
                {"yu015", "yu019", Rgb565(48, 96, 216)}};
  for (const auto& g : gauges) {
    UiPicture l(g.longName, 136, 15, g.colour);
    l.Fill(0, 0, 136, 3, Rgb565(248, 240, 220));
    out.push_back(l);
    UiPicture s(g.shortName, 31, 18, g.colour);
    s.Fill(0, 0, 31, 3, Rgb565(248, 240, 220));
    out.push_back(s);
  }
  // yu048..yu057: the 气 gauge's other colours (grave wound, cold poison).
  for (int i = 1; i <= 10; ++i) {
    out.push_back(UiPicture("yu0" + std::to_string(47 + i), 136, 15, i == 1 ? Rgb565(120, 0, 64) : Rgb565(80, 160, 232)));
  }

  // --- The button rows and the clock ------------------------------------------------
  UiPicture rowsTop("yu002", 380, 31, kBar);
  rowsTop.Frame(0, 0, 380, 31, kStagePicturesPanelLight);
  out.push_back(rowsTop);
  UiPicture rowsMiddle("yu003", 380, 86, kBar);
  rowsMiddle.Fill(0, 0, 1, 86, kStagePicturesPanelLight);
  rowsMiddle.Fill(379, 0, 1, 86, kStagePicturesPanelLight);
  for (int i = 0; i < 8; ++i) {
    rowsMiddle.Frame(27 + 42 * i, 5, 38, 38, kGaugeFrame);
    rowsMiddle.Frame(27 + 42 * i, 45, 38, 38, kGaugeFrame);
  }
  out.push_back(rowsMiddle);
  UiPicture rowsBottom("yu001", 380, 22, kBar);
  rowsBottom.Frame(0, 0, 380, 22, kStagePicturesPanelLight);
  out.push_back(rowsBottom);
  UiPicture clock("yu008", 250, 66, kBar);
  clock.Frame(0, 0, 250, 66, kStagePicturesPanelLight);
  clock.Fill(136, 20, 60, 22, kStagePicturesField);
  out.push_back(clock);

  // --- The bar's small buttons --------------------------------------------------------
  const struct {
    const char* name;
    int32_t w, h;
    const char* caption;
  } buttons[] = {{"yu011", 19, 19, "-"}, {"yu004", 21, 31, "="}, {"yu007", 19, 19, "#"}, {"yu006", 18, 19, "@"},
                 {"yu026", 18, 18, "v"}, {"yu024", 17, 18, "^"}, {"yu025", 17, 18, "v"}, {"yu027", 13, 11, ""},
                 {"yu028", 13, 11, ""}};
  for (const auto& button : buttons) out.push_back(b.Strip(button.name, button.w, button.h, button.caption));

  // --- The command icons of the default pages ------------------------------------------
  const struct {
    const char* name;
    const char* caption;
  } icons[] = {{"btn003", "全"}, {"btn021", "组"}, {"btn022", "招"}, {"btn017", "救"}, {"btn028", "参"},
               {"btn114", "易"}, {"btn168", "死"}, {"btn032", "内"}, {"btn015", "PK"}, {"btn131", "观"}};
  for (const auto& icon : icons) {
    UiPicture p(icon.name, 36 * 3, 36, 0);
    for (int f = 0; f < 3; ++f) {
      p.Fill(f * 36 + 2, 2, 32, 32, kStripFrames[f]);
      p.Frame(f * 36 + 2, 2, 32, 32, kStagePicturesPanelLight);
      b.Label(p, f * 36 + (icon.caption[0] & 0x80 ? 10 : 10) + (f == 1), 10 + (f == 1), icon.caption);
    }
    out.push_back(p);
  }

  // --- The mail bird: flying in (13 frames), away (8) and the player's letter -----
  const uint16_t kBird = Rgb565(240, 240, 248), kWing = Rgb565(168, 184, 216), kLetter = Rgb565(248, 224, 160);
  const auto birdFrame = [&](UiPicture& strip, int frame, int32_t cx, int32_t cy, bool letter) {
    UiPicture f("", 132, 158, 0);
    StagePicturesDisc(f, cx, cy, 12, kBird);
    StagePicturesDisc(f, cx + 12, cy - 6, 6, kBird);
    f.Fill(cx + 17, cy - 7, 5, 2, kLetter);
    const int32_t flap = frame % 2 == 0 ? -12 : 4;
    for (int i = 0; i < 16; ++i) f.Fill(cx - 4 - i, cy + flap * i / 16, 3, 3, kWing);
    if (letter) {
      f.Fill(cx - 8, cy + 10, 18, 12, kLetter);
      f.Frame(cx - 8, cy + 10, 18, 12, kStagePicturesInk);
    }
    for (int32_t y = 0; y < 158; ++y)
      for (int32_t x = 0; x < 132; ++x) strip.Pixels[static_cast<size_t>(y) * strip.Width + frame * 132 + x] = f.At(x, y);
  };
  UiPicture arrive("yu029", 132 * 13, 158, 0);
  for (int n = 0; n < 13; ++n) birdFrame(arrive, n, 120 - 6 * n, 20 + 8 * n, true);
  out.push_back(arrive);
  UiPicture away("yu030", 132 * 8, 158, 0);
  for (int n = 0; n < 8; ++n) birdFrame(away, n, 48 + 10 * n, 116 - 14 * n, false);
  out.push_back(away);
  UiPicture letter("yu058", 132, 158, 0);
  birdFrame(letter, 0, 48, 116, true);
  b.Label(letter, 30, 134, "来信", kLetter);
  out.push_back(letter);

  // --- The channel pop-up, the help and channel windows ---------------------------------
  UiPicture pop("add016", 90, 170, kStagePicturesParchment);
  pop.Frame(0, 0, 90, 170, kStagePicturesInk);
  out.push_back(pop);
  out.push_back(b.Window("add005", 238, 210));
  return out;
}

std::vector<UiPicture> CommandPanelPictures(const TLabelPainter& label) {
  Builder b(label);
  std::vector<UiPicture> out;
  std::set<std::string> taken;
  for (const UiPicture& p : ControlBarPictures()) taken.insert(p.Name);

  // --- The command panel: window, tabs, every command icon, scroll bar, close box ----
  UiPicture panel = b.Window("frm001", 523, 458);
  b.Label(panel, 220, 120, "指令");
  panel.Fill(85, 177, 318, 160, kStagePicturesField);
  out.push_back(panel);
  const char* const tabCaptions[] = {"频道", "动作", "修练", "表情", "组织", "系统"};
  const char* const tabNames[][2] = {{"tab006s", "tab006"}, {"tab005s", "tab005"}, {"tab007s", "tab007"},
                                     {"tab008s", "tab008"}, {"tab021s", "tab021"}, {"tab009s", "tab009"}};
  for (int t = 0; t < 6; ++t) Add(out, b.Pairs(tabNames[t][0], tabNames[t][1], b.Strip("", 56, 20, tabCaptions[t])));
  for (int32_t tab = 1; tab <= 6; ++tab)
    for (int32_t position = 0; position < CommandPositions(tab); ++position) {
      const std::string name(CommandPictureName(tab, position));
      if (name.empty() || !taken.insert(name).second) continue;
      const std::string caption(CommandName(tab, position).substr(0, 2));  // the first character
      UiPicture icon(name, 36 * 3, 36, 0);
      for (int f = 0; f < 3; ++f) {
        icon.Fill(f * 36 + 2, 2, 32, 32, kStripFrames[f]);
        icon.Frame(f * 36 + 2, 2, 32, 32, kStagePicturesPanelLight);
        b.Label(icon, f * 36 + 10 + (f == 1), 10 + (f == 1), caption);
      }
      out.push_back(icon);
    }
  // The scroll bar draws each of its pictures whole.
  for (const auto& [name, h, caption] : {std::tuple{"scr001", 18, "^"}, std::tuple{"scr002", 18, "v"},
                                         std::tuple{"scr003", 20, "="}}) {
    UiPicture part(name, 26, h, kStagePicturesButton);
    part.Frame(0, 0, 26, h, kStagePicturesPanelLight);
    b.Label(part, 9, (h - 15) / 2, caption);
    out.push_back(part);
  }
  if (taken.insert("cls002").second) out.push_back(b.Strip("cls002", 16, 16, "x"));

  // --- The six system buttons: nine cells each (normal, hovered, pressed, 3..8 the
  //     hover animation), the slide toggle and its tab --------------------------------
  const char* const sysCaptions[] = {"武", "人", "物", "令", "系"};
  for (int tag = 0; tag < 5; ++tag) {
    const int32_t h = tag < 4 ? 61 : 65;
    for (const int first : {31, 36}) {
      UiPicture strip("yu0" + std::to_string(first + tag), 44 * 9, h, 0);
      for (int cell = 0; cell < 9; ++cell) {
        const uint16_t colour = cell == 0 ? kStagePicturesButton : cell == 2 ? kButtonPressed : Rgb565(96, 72, 40 + 16 * (cell % 4));
        strip.Fill(cell * 44 + 2, 2, 40, h - 4, colour);
        strip.Frame(cell * 44 + 2, 2, 40, h - 4, kStagePicturesPanelLight);
        b.Label(strip, cell * 44 + 14, h / 2 - 8, sysCaptions[tag]);
      }
      out.push_back(strip);
    }
  }
  out.push_back(b.Strip("yu013", 24, 24, "^"));
  UiPicture tabBack("yu012", 42, 44, kStagePicturesPanel);
  tabBack.Frame(0, 0, 42, 44, kStagePicturesPanelLight);
  out.push_back(tabBack);

  // --- The system menu and its ten buttons --------------------------------------------
  UiPicture menu = b.Window("sys001", 523, 458);
  b.Label(menu, 230, 70, "系统选单");
  out.push_back(menu);
  const char* const menuNames[][2] = {{"add031s", "sys002"}, {"add037s", "sys008"}, {"add033s", "sys004"},
                                      {"add039s", "sys010"}, {"add035s", "sys006"}, {"add036s", "sys007"},
                                      {"add032s", "sys003"}, {"add040s", "sys011"}, {"add034s", "sys005"},
                                      {"add038s", "sys009"}};
  const char* const menuCaptions[] = {"上线时间", "修改密码", "最新消息", "音乐开关", "聊天频道",
                                      "音效开关", "清除对话", "特殊设定", "对话开关", "离开游戏"};
  for (int t = 0; t < 10; ++t) Add(out, b.Pairs(menuNames[t][0], menuNames[t][1], b.Strip("", 140, 30, menuCaptions[t])));

  // --- The options window and the password change window ------------------------------
  out.push_back(b.Window("ash004", 300, 400));
  UiPicture change = b.Window("add007", 254, 300);
  for (int n = 0; n < 4; ++n) b.Field(change, 48, 32 + 54 * n, 132, 32);
  out.push_back(change);
  return out;
}

std::vector<UiPicture> ChoiceWindowPictures(const TLabelPainter& label) {
  Builder b(label);
  std::vector<UiPicture> out;
  // The appearance and stall-style windows: the face or carpet in the frame
  // on the left, the figure on the right, the two spinners below.
  UiPicture choice = b.Window("cfc001", 410, 476);
  choice.Frame(60, 138, 110, 130, kStagePicturesPanelLight);
  choice.Frame(220, 120, 130, 150, kStagePicturesPanelLight);
  b.Label(choice, 20, 288, "一", kStagePicturesLabel);
  b.Label(choice, 190, 319, "二", kStagePicturesLabel);
  out.push_back(choice);
  out.push_back(b.Strip("Saf001", 56, 30, "确定"));
  out.push_back(b.Strip("Saf002", 56, 30, "取消"));
  // The carpets: a striped rug each, its number on it.
  for (int n = 1; n <= 10; ++n) {
    UiPicture rug("Venda" + std::to_string(n), 100, 120, Rgb565(120 + 12 * n, 40 + 8 * n, 60));
    for (int y = 10; y < 120; y += 20) rug.Fill(4, y, 92, 6, Rgb565(230, 200, 90));
    rug.Frame(0, 0, 100, 120, kStagePicturesInk);
    b.Label(rug, 42, 52, std::to_string(n), kStagePicturesLabel);
    out.push_back(std::move(rug));
  }
  // The confession pop-up's scroll parts: the track, the arrows and the thumb.
  UiPicture track("cwugon21", 15, 300, kStagePicturesField);
  track.Frame(0, 0, 15, 300, kStagePicturesPanelLight);
  out.push_back(track);
  out.push_back(b.Strip("cwugon22", 15, 15, "^"));
  out.push_back(b.Strip("cwugon23", 15, 15, "v"));
  UiPicture thumb("cwugon24", 13, 13, kStagePicturesButton);
  thumb.Frame(0, 0, 13, 13, kStagePicturesPanelLight);
  out.push_back(thumb);
  return out;
}

bool AddUiPictures(MrgWriter& archive, const std::vector<UiPicture>& pictures) {
  for (const UiPicture& p : pictures)
    if (!archive.Add(p.Name, EncodePlainPic(p.Width, p.Height, p.Pixels))) return false;
  return true;
}

bool WriteUiArchive(const std::string& path, const std::vector<UiPicture>& pictures) {
  MrgWriter archive;
  return AddUiPictures(archive, pictures) && archive.Write(path);
}

}  // namespace testkit
