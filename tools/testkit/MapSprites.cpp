#include "testkit/MapSprites.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>

#include "platform/Files.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/CoachSamples.h"
#include "testkit/GhostPetPictures.h"
#include "testkit/ShipPictures.h"
#include "testkit/GuardianPictures.h"
#include "testkit/HolyBeastDemo.h"
#include "testkit/ChildVisitPictures.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillEffectSamples.h"
#include "testkit/WorldObjectPictures.h"
#include "testkit/SpriteWriter.h"

namespace testkit {

namespace {

constexpr int kMapSpritesWidth = 48, kMapSpritesHeight = 96, kMapSpritesFrames = 8;
constexpr int kOriginX = kMapSpritesWidth / 2, kOriginY = kMapSpritesHeight - 4;

// Palette indexes of the figures.
enum : uint8_t { kClear = 0, kSkin = 1, kHair = 2, kCloth = 3, kLegs = 4, kMapSpritesEdge = 5, kShoes = 6 };

struct TBodyColours {
  uint16_t cloth, legs, hair;
};

std::vector<uint16_t> Palette(const TBodyColours& c) {
  std::vector<uint16_t> p(8, 0);
  p[kSkin] = Rgb565(236, 196, 160);
  p[kHair] = c.hair;
  p[kCloth] = c.cloth;
  p[kLegs] = c.legs;
  p[kMapSpritesEdge] = Rgb565(24, 20, 16);
  p[kShoes] = Rgb565(40, 32, 24);
  p[7] = Rgb565(220, 220, 230);
  return p;
}

struct TCanvas {
  std::vector<uint8_t> px = std::vector<uint8_t>(kMapSpritesWidth * kMapSpritesHeight, kClear);
  void Put(int x, int y, uint8_t i) {
    if (x >= 0 && y >= 0 && x < kMapSpritesWidth && y < kMapSpritesHeight) px[static_cast<size_t>(y * kMapSpritesWidth + x)] = i;
  }
  void Rect(int x, int y, int w, int h, uint8_t i) {
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) Put(xx, yy, i);
  }
  void Disc(int cx, int cy, int r, uint8_t i) {
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Put(x, y, i);
  }
  // A dark edge around every drawn pixel, so figures read on any ground.
  void Outline() {
    std::vector<uint8_t> out = px;
    for (int y = 0; y < kMapSpritesHeight; ++y)
      for (int x = 0; x < kMapSpritesWidth; ++x) {
        if (px[static_cast<size_t>(y * kMapSpritesWidth + x)] != kClear) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            const int nx = x + dx, ny = y + dy;
            near = nx >= 0 && ny >= 0 && nx < kMapSpritesWidth && ny < kMapSpritesHeight &&
                   px[static_cast<size_t>(ny * kMapSpritesWidth + nx)] != kClear &&
                   px[static_cast<size_t>(ny * kMapSpritesWidth + nx)] != kMapSpritesEdge;
          }
        if (near) out[static_cast<size_t>(y * kMapSpritesWidth + x)] = kMapSpritesEdge;
      }
    px = out;
  }
};

// The stride of the legs in frame f of a walk (0 standing).
int Stride(int f, bool walking) { return walking ? static_cast<int>(std::lround(5 * std::sin(f * 3.14159 / 4))) : 0; }

// A person seen from direction d (0 up, 4 down; 2 and 6 side views).
TCanvas Body(int d, int f, bool walking, bool female) {
  TCanvas c;
  const int s = Stride(f, walking);
  const bool side = d == 2 || d == 6;
  // Legs.
  c.Rect(18 + (side ? s : 0), 62, 5, 26 - (side ? 0 : std::abs(s) / 2), kLegs);
  c.Rect(25 - (side ? s : 0), 62, 5, 26 - (side ? 0 : std::abs(s) / 2), kLegs);
  c.Rect(17 + (side ? s : 0), 86, 7, 4, kShoes);
  c.Rect(24 - (side ? s : 0), 86, 7, 4, kShoes);
  // Body and arms.
  c.Rect(15, 32, 18, female ? 34 : 31, kCloth);
  if (female) c.Rect(13, 56, 22, 10, kCloth);
  c.Rect(side ? 21 : 10, 34 + (side ? 0 : s / 2), 5, 24, kCloth);
  if (!side) c.Rect(33, 34 - s / 2, 5, 24, kCloth);
  c.Rect(side ? 21 : 10, 57, 5, 5, kSkin);
  if (!side) c.Rect(33, 57, 5, 5, kSkin);
  // Head: the face shows unless turned away.
  c.Disc(24, 20, 10, kSkin);
  if (d == 0 || d == 1 || d == 7) c.Disc(24, 19, 10, kHair);
  c.Rect(14, 8, 20, 6, kHair);
  if (female) c.Rect(13, 12, 4, 22, kHair), c.Rect(31, 12, 4, 22, kHair);
  c.Outline();
  return c;
}

// A four-legged beast seen from direction d: a horse (tall, with a mane),
// or a low beast (a wolf, a boar). The side views face right for d 1-3 and
// left for 5-7; 0 and 4 show it end on.
TCanvas Beast(int d, int f, bool walking, bool horse) {
  TCanvas c;
  const int s = Stride(f, walking);
  const int legTop = horse ? 62 : 74, bodyTop = horse ? 44 : 60, bodyH = horse ? 20 : 16;
  if (d == 0 || d == 4) {
    c.Rect(17, legTop, 5, 88 - legTop - std::abs(s) / 2, kLegs);
    c.Rect(26, legTop, 5, 88 - legTop - std::abs(s) / 2, kLegs);
    c.Rect(14, bodyTop, 20, bodyH + 4, kCloth);
    c.Disc(24, bodyTop - (horse ? 10 : 2), horse ? 8 : 7, d == 4 ? kCloth : kHair);
    if (horse) c.Rect(21, bodyTop - 22, 6, 12, kHair);
  } else {
    const int dir = d < 4 ? 1 : -1;  // +1 facing right
    auto x = [dir](int fromCentre) { return 24 + dir * fromCentre; };
    for (int leg : {-14, -9, 7, 12}) {
      const int swing = (leg < 0 ? s : -s) * ((leg == -14 || leg == 7) ? 1 : -1);
      c.Rect(x(leg) + swing - 2, legTop, 4, 88 - legTop, kLegs);
    }
    c.Rect(4, bodyTop, 40, bodyH, kCloth);
    // Head and neck at the front, tail behind.
    if (horse) {
      c.Rect(std::min(x(14), x(20)), bodyTop - 18, 7, 22, kCloth);
      c.Rect(std::min(x(16), x(26)), bodyTop - 22, 11, 8, kCloth);
      c.Rect(std::min(x(12), x(15)), bodyTop - 20, 4, 22, kHair);  // mane
      c.Rect(std::min(x(-22), x(-19)), bodyTop + 2, 4, 20, kHair);  // tail
    } else {
      c.Disc(x(18), bodyTop + 2, 8, kCloth);
      c.Rect(std::min(x(22), x(25)), bodyTop + 4, 4, 4, kHair);   // snout
      c.Rect(std::min(x(-22), x(-17)), bodyTop - 2, 6, 4, kHair);  // tail
    }
  }
  c.Outline();
  return c;
}

// A two-wheeled cart or a carriage seen from direction d, its wheels'
// spokes turning while it rolls.
TCanvas Cart(int d, int f, bool walking, bool covered) {
  TCanvas c;
  const bool side = d != 0 && d != 4;
  const int turn = walking ? f % 2 : 0;
  c.Rect(4, covered ? 40 : 56, 40, covered ? 34 : 18, kCloth);
  if (covered) c.Rect(2, 34, 44, 8, kHair);  // the roof
  else c.Rect(6, 50, 36, 8, kHair);           // the load
  if (side) {
    c.Disc(12, 80, 9, kLegs), c.Disc(36, 80, 9, kLegs);
    c.Rect(turn ? 11 : 7, turn ? 73 : 79, turn ? 2 : 10, turn ? 14 : 2, kShoes);
    c.Rect(turn ? 35 : 31, turn ? 73 : 79, turn ? 2 : 10, turn ? 14 : 2, kShoes);
  } else {
    c.Rect(6, 72, 6, 16, kLegs), c.Rect(36, 72, 6, 16, kLegs);
  }
  c.Outline();
  return c;
}

SpriteSheet CanvasSheet(const TBodyColours& colours, const std::function<TCanvas(int d, int f)>& draw) {
  SpriteSheet sheet;
  sheet.framesPerDirection = kMapSpritesFrames;
  sheet.palettes.push_back(Palette(colours));
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < kMapSpritesFrames; ++f) {
      SpriteFrame frame;
      frame.width = kMapSpritesWidth;
      frame.height = kMapSpritesHeight;
      frame.originX = kOriginX;
      frame.originY = kOriginY;
      frame.indexes = draw(d, f).px;
      sheet.frames.push_back(frame);
    }
  return sheet;
}

SpriteSheet BodySheet(const TBodyColours& colours, bool walking, bool female) {
  return CanvasSheet(colours, [&](int d, int f) { return Body(d, f, walking, female); });
}

// A worn piece's layer: the robe's long skirt, or the sword at the side.
SpriteSheet PieceSheet(int16_t item) {
  SpriteSheet sheet;
  sheet.framesPerDirection = 1;
  std::vector<uint16_t> palette(4, 0);
  palette[1] = item == kSampleRobe ? Rgb565(150, 40, 40) : Rgb565(210, 210, 220);
  palette[2] = Rgb565(230, 190, 60);
  palette[3] = Rgb565(24, 20, 16);
  sheet.palettes.push_back(palette);
  for (int d = 0; d < 8; ++d) {
    TCanvas c;
    if (item == kSampleRobe) {
      c.Rect(14, 50, 20, 26, 1);
      c.Rect(14, 50, 20, 3, 2);
    } else {
      c.Rect(d >= 4 ? 38 : 6, 30, 3, 34, 1);
      c.Rect(d >= 4 ? 36 : 4, 58, 7, 3, 2);
    }
    SpriteFrame frame;
    frame.width = kMapSpritesWidth;
    frame.height = kMapSpritesHeight;
    frame.originX = kOriginX;
    frame.originY = kOriginY;
    frame.indexes = c.px;
    sheet.frames.push_back(frame);
  }
  return sheet;
}

// A paletted sheet of `frames` square frames stacked: a glowing ring whose
// size breathes with the frame.
std::string RingSheet(int width, int height, int frames, uint16_t colour) {
  std::vector<uint16_t> px(static_cast<size_t>(width * height * frames), 0);
  for (int f = 0; f < frames; ++f) {
    const double r = std::min(width, height) * (0.32 + 0.08 * std::sin(f * 6.28318 / frames));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const double dx = x - width / 2.0, dy = (y - height / 2.0) * 1.6;
        const double d = std::abs(std::sqrt(dx * dx + dy * dy) - r);
        if (d < 3) px[static_cast<size_t>((f * height + y) * width + x)] = d < 1.5 ? colour : (colour >> 1) & 0x7BEF;
      }
  }
  return EncodeMem8bit(width, height * frames, 0, 0, px);
}

// A crown: a gold zig-zag band over the head, twinkling.
std::string CrownSheet(int width, int height) {
  std::vector<uint16_t> px(static_cast<size_t>(width * height * 6), 0);
  for (int f = 0; f < 6; ++f)
    for (int x = width / 2 - 18; x < width / 2 + 18; ++x) {
      const int peak = 8 - std::abs((x - width / 2 + 18) % 12 - 6);
      for (int y = height / 5 - peak; y < height / 5 + 8; ++y)
        px[static_cast<size_t>((f * height + y) * width + x)] =
            (x + f * 3) % 12 == 0 ? Rgb565(255, 255, 200) : Rgb565(200, 150, 20);
    }
  return EncodeMem8bit(width, height * 6, 0, 0, px);
}

UiPicture MapSpritesStrip(const std::string& name, int frameWidth, int frameHeight, int frames, uint16_t colour,
                uint16_t mark) {
  UiPicture p(name, frameWidth * frames, frameHeight, 0);
  for (int f = 0; f < frames; ++f) {
    const int x = f * frameWidth;
    p.Fill(x + 4, 4, frameWidth - 8, frameHeight - 8, colour);
    p.Frame(x + 4, 4, frameWidth - 8, frameHeight - 8, Rgb565(24, 20, 16));
    // A mark that moves from frame to frame.
    p.Fill(x + 8 + f * (frameWidth - 24) / (frames > 1 ? frames - 1 : 1), frameHeight / 2 - 4, 8, 8, mark);
  }
  return p;
}

bool MapSpritesWrite(MrgWriter& archive, const std::string& folder, const std::string& name, std::string& error) {
  const std::string path = platform::JoinPath(folder, platform::NormalizePath(name));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

std::vector<UiPicture> MapOverlayPictures() {
  std::vector<UiPicture> out;
  out.push_back(MapSpritesStrip("fgt001", 80, 60, 6, Rgb565(200, 60, 40), Rgb565(250, 230, 120)));
  static constexpr const char* kThree[] = {"anm001", "anm014", "anm008", "anm012", "anm021", "anm022"};
  for (const char* name : kThree) out.push_back(MapSpritesStrip(name, 64, 64, 3, Rgb565(60, 120, 200), Rgb565(250, 250, 250)));
  out.push_back(MapSpritesStrip("seaf68", 64, 64, 2, Rgb565(40, 160, 200), Rgb565(250, 250, 250)));
  out.push_back(MapSpritesStrip("ptface1", 88, 88, 4, Rgb565(240, 210, 80), Rgb565(40, 30, 20)));
  UiPicture first("org1st", 80, 18, Rgb565(120, 20, 20));
  first.Frame(0, 0, 80, 18, Rgb565(240, 200, 80));
  first.Fill(6, 7, 68, 4, Rgb565(240, 200, 80));
  out.push_back(first);
  for (const char* name : {"vendor03", "vendor04"}) {
    UiPicture board(name, 150, 80, Rgb565(120, 80, 40));
    board.Frame(0, 0, 150, 80, Rgb565(60, 36, 16));
    board.Frame(3, 3, 144, 74, Rgb565(200, 160, 90));
    out.push_back(board);
  }
  static constexpr const char* kMarks[] = {"god004", "god003", "god002", "god005", "god001",
                                           "xztg001", "xztd001", "xztw001", "god006"};
  int i = 0;
  for (const char* name : kMarks) {
    UiPicture mark(name, 20, 20, Rgb565(40 + 20 * i, 60, 200 - 15 * i));
    mark.Frame(0, 0, 20, 20, Rgb565(250, 220, 120));
    out.push_back(mark);
    ++i;
  }
  return out;
}

bool WriteMapSprites(const std::string& data, std::string& error) {
  struct TKind {
    int kind;
    TBodyColours colours;
  };
  const TKind kinds[] = {
      {1, {Rgb565(50, 90, 170), Rgb565(60, 50, 40), Rgb565(30, 24, 20)}},
      {129, {Rgb565(200, 90, 150), Rgb565(230, 220, 230), Rgb565(30, 24, 20)}},
      {130, {Rgb565(90, 160, 90), Rgb565(60, 80, 60), Rgb565(70, 40, 20)}},
      {131, {Rgb565(160, 120, 200), Rgb565(80, 60, 90), Rgb565(20, 20, 30)}},
  };
  MrgWriter body;
  for (const TKind& k : kinds) {
    const bool female = (k.kind & 0x80) != 0;
    // Walking and riding show the stride; the other poses stand.
    for (int pose : {1, 2, 3, 4, 5, 7, 8, 9}) {
      const bool walking = pose == 1 || pose == 8;
      body.Add("b" + std::to_string(k.kind) + "_" + std::to_string(pose),
               EncodeSpriteSheet(BodySheet(k.colours, walking, female)));
    }
  }
  MrgWriter equipment;
  for (int16_t item : {kSampleRobe, kSampleSword})
    for (int sex : {0, 1})
      for (int pose : {1, 2, 3, 4, 5, 7, 8, 9})
        equipment.Add("e" + std::to_string(item) + "_" + std::to_string(sex) + "_" + std::to_string(pose),
                      EncodeSpriteSheet(PieceSheet(item)));
  MrgWriter figures;
  figures.Add("lookmap", std::string(4, '\0'));  // no mapped looks
  const TBodyColours npcColours[] = {
      {Rgb565(110, 70, 40), Rgb565(50, 40, 30), Rgb565(30, 24, 20)},
      {Rgb565(150, 150, 160), Rgb565(60, 60, 80), Rgb565(30, 24, 20)},
      {Rgb565(240, 160, 60), Rgb565(200, 80, 80), Rgb565(40, 20, 10)},
  };
  for (size_t i = 0; i < std::size(kSampleNpcLooks); ++i)
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(kSampleNpcLooks[i]) + "_" + std::to_string(action),
                  EncodeSpriteSheet(BodySheet(npcColours[i], action == 1, i == 2)));
  // The followers' and monsters' figures: the horses of the six kinds, the
  // escort cart and convoy, a carriage, the first bodyguard and two beasts.
  const TBodyColours horseColours[] = {
      {Rgb565(150, 60, 40), Rgb565(110, 40, 30), Rgb565(40, 20, 10)},
      {Rgb565(230, 230, 225), Rgb565(200, 200, 195), Rgb565(150, 150, 150)},
      {Rgb565(60, 50, 45), Rgb565(40, 35, 30), Rgb565(20, 20, 20)},
      {Rgb565(180, 140, 80), Rgb565(150, 110, 60), Rgb565(80, 50, 20)},
      {Rgb565(120, 120, 140), Rgb565(90, 90, 110), Rgb565(230, 230, 240)},
      {Rgb565(200, 90, 40), Rgb565(170, 70, 30), Rgb565(250, 220, 120)},
  };
  // The second looks (the kind's look + 6, shown for some player states)
  // wear the first look's colours with a mane of the coat's colour.
  for (int i = 0; i < 2 * kSampleHorseLooks; ++i) {
    TBodyColours colours = horseColours[i % kSampleHorseLooks];
    if (i >= kSampleHorseLooks) colours.hair = colours.cloth;
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(kFirstHorseLook + i) + "_" + std::to_string(action),
                  EncodeSpriteSheet(CanvasSheet(colours, [&](int d, int f) {
                    return Beast(d, f, action == 1, true);
                  })));
  }
  struct TFollower {
    int32_t look;
    TBodyColours colours;
    std::function<TCanvas(int d, int f, bool walking)> draw;
  };
  const TFollower followers[] = {
      {kSampleCartLooks[0], {Rgb565(140, 100, 60), Rgb565(70, 50, 30), Rgb565(190, 60, 50)},
       [](int d, int f, bool w) { return Cart(d, f, w, false); }},
      {kSampleCartLooks[1], {Rgb565(120, 80, 50), Rgb565(60, 40, 25), Rgb565(200, 170, 60)},
       [](int d, int f, bool w) { return Cart(d, f, w, false); }},
      {kSampleCarriageLook, {Rgb565(150, 40, 40), Rgb565(70, 50, 30), Rgb565(60, 40, 90)},
       [](int d, int f, bool w) { return Cart(d, f, w, true); }},
      {kSampleBodyguardLook, {Rgb565(70, 70, 80), Rgb565(40, 40, 50), Rgb565(20, 20, 20)},
       [](int d, int f, bool w) { return Body(d, f, w, false); }},
      {kSampleMonsterLooks[0], {Rgb565(120, 120, 120), Rgb565(90, 90, 90), Rgb565(60, 60, 60)},
       [](int d, int f, bool w) { return Beast(d, f, w, false); }},
      {kSampleMonsterLooks[1], {Rgb565(110, 70, 40), Rgb565(80, 50, 30), Rgb565(240, 230, 210)},
       [](int d, int f, bool w) { return Beast(d, f, w, false); }},
      {kSamplePetLooks[0], {Rgb565(240, 240, 235), Rgb565(200, 200, 200), Rgb565(230, 150, 160)},
       [](int d, int f, bool w) { return Beast(d, f, w, false); }},
      {kSamplePetLooks[1], {Rgb565(190, 130, 60), Rgb565(150, 100, 40), Rgb565(60, 40, 20)},
       [](int d, int f, bool w) { return Beast(d, f, w, false); }},
      {kSamplePetLooks[2], {Rgb565(150, 130, 100), Rgb565(110, 90, 70), Rgb565(250, 210, 80)},
       [](int d, int f, bool w) { return Beast(d, f, w, false); }},
      {kSampleCostumeLooks[0], {Rgb565(60, 110, 170), Rgb565(40, 40, 60), Rgb565(30, 24, 20)},
       [](int d, int f, bool w) { return Body(d, f, w, false); }},
      {kSampleCostumeLooks[1], {Rgb565(200, 190, 150), Rgb565(120, 100, 70), Rgb565(220, 220, 220)},
       [](int d, int f, bool w) { return Body(d, f, w, false); }},
  };
  // The line coaches, carriages and boats.
  const TBodyColours coachColours[] = {{Rgb565(130, 40, 30), Rgb565(90, 60, 30), Rgb565(220, 180, 60)},
                                       {Rgb565(40, 70, 130), Rgb565(70, 50, 30), Rgb565(220, 220, 200)},
                                       {Rgb565(150, 110, 60), Rgb565(100, 70, 40), Rgb565(240, 240, 230)}};
  for (size_t i = 0; i < std::size(kCoachLineLooks); ++i)
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(kCoachLineLooks[i]) + "_" + std::to_string(action),
                  EncodeSpriteSheet(CanvasSheet(coachColours[i], [&](int d, int f) { return Cart(d, f, action == 1, true); })));
  for (const TFollower& t : followers)
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(t.look) + "_" + std::to_string(action),
                  EncodeSpriteSheet(CanvasSheet(t.colours, [&](int d, int f) { return t.draw(d, f, action == 1); })));
  for (int32_t look = kFirstPetLook; look <= kLastPetLook; ++look) {
    if (look == kSamplePetLooks[0] || look == kSamplePetLooks[1] || look == kSamplePetLooks[2]) continue;
    const int n = look - kFirstPetLook;
    const TBodyColours colours{Rgb565(90 + 8 * n, 200 - 6 * n, 120 + 5 * n), Rgb565(60 + 6 * n, 140 - 4 * n, 90),
                               Rgb565(240, 200 - 5 * n, 80 + 8 * n)};
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(look) + "_" + std::to_string(action),
                  EncodeSpriteSheet(CanvasSheet(colours, [&](int d, int f) { return Beast(d, f, action == 1, false); })));
  }
  MrgWriter king;
  king.Add("king", CrownSheet(160, 180));
  king.Add("kings", CrownSheet(120, 135));
  MrgWriter kongFu;
  kongFu.Add("076", RingSheet(150, 150, 12, Rgb565(120, 180, 255)));
  MrgWriter kongFu3;
  kongFu3.Add("217", RingSheet(200, 200, 30, Rgb565(255, 200, 80)));
  AddCelebrationSprites(figures, kongFu, kongFu3);
  AddGuardianFigures(figures);
  AddGhostPetFigures(figures);
  AddShipFigures(figures);
  AddLightPreviewTargets(figures);
  AddHolyBeastSprites(figures);
  AddChildVisitFigures(figures);
  AddSampleEffectPictures(kongFu);
  AddSandcastleEffects(kongFu);
  return MapSpritesWrite(body, data, "rol\\body.mrg", error) && MapSpritesWrite(equipment, data, "rol\\equip.mrg", error) &&
         MapSpritesWrite(figures, data, "rol\\figure.mrg", error) && MapSpritesWrite(king, data, "pic\\king.mrg", error) &&
         MapSpritesWrite(kongFu, data, "pic\\KongFu.mrg", error) && MapSpritesWrite(kongFu3, data, "pic\\KongFu3.mrg", error);
}

}  // namespace testkit
