#include "testkit/DecorationPictures.h"

#include <cmath>
#include <cstdlib>

#include "platform/Files.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/FlashPicWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldObjectPictures.h"

namespace testkit {
namespace {

using Pixels = std::vector<uint16_t>;

// A picture of w x h pixels where `paint` chooses each pixel (0 = clear).
template <typename F>
std::string DecorationPicturesPaletted(int w, int h, int originX, int originY, F paint) {
  Pixels px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = paint(x, y);
  return EncodeMem8bit(w, h, originX, originY, px);
}

// A round flake of radius r.
std::string Flake(int r, uint16_t colour) {
  const int d = 2 * r + 1;
  return DecorationPicturesPaletted(d, d, 0, 0, [&](int x, int y) {
    const int dx = x - r, dy = y - r;
    return static_cast<uint16_t>(dx * dx + dy * dy <= r * r ? colour : 0);
  });
}

// A slanted rain streak.
std::string Streak(int length, uint16_t colour) {
  return DecorationPicturesPaletted(length / 3 + 1, length, 0, 0,
                  [&](int x, int y) { return static_cast<uint16_t>(x == (length - 1 - y) / 3 ? colour : 0); });
}

// A soft blob of fog (a dither that thins out towards the edge).
std::string Fog(int w, int h) {
  return DecorationPicturesPaletted(w, h, 0, 0, [&](int x, int y) {
    const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
    const double d = dx * dx + dy * dy;
    return static_cast<uint16_t>(d < 1.0 && ((x + y) % 2 == 0 || d < 0.3) ? Rgb565(200, 200, 210) : 0);
  });
}

bool DecorationPicturesWrite(const MrgWriter& archive, const std::string& folder, const std::string& name, std::string& error) {
  const std::string path = platform::JoinPath(folder, platform::NormalizePath(name));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

std::vector<UiPicture> LanternPictures() {
  std::vector<UiPicture> out;
  for (const char* name : {"glt001", "glt002"}) {
    const bool red = name[5] == '1';
    UiPicture p(name, 95, 204 * 5, 0);
    for (int f = 0; f < 5; ++f) {
      const int top = f * 204;
      p.Fill(46, top, 3, 40, Rgb565(90, 60, 30));  // the string
      const int glow = 150 + f * 20;
      p.Fill(17, top + 40, 61, 100, red ? Rgb565(glow, 40, 30) : Rgb565(glow, glow, 60));
      p.Frame(17, top + 40, 61, 100, Rgb565(250, 210, 90));
      p.Fill(37, top + 140, 21, 30, Rgb565(230, 180, 60));  // the tassel
    }
    out.push_back(p);
  }
  return out;
}

bool WriteDecorationData(const std::string& data, std::string& error) {
  // Snow: rows 1-5, frames 1-4 (the landing frames melt away).
  MrgWriter snow;
  for (int r = 1; r <= 5; ++r)
    for (int f = 1; f <= 4; ++f)
      snow.Add("snow" + std::to_string(r) + "_" + std::to_string(f),
               Flake(std::max(0, 1 + r / 2 - (f - 1) / 2), Rgb565(250 - 20 * (f - 1), 250 - 20 * (f - 1), 255)));
  AddHeartSheets(snow);
  AddWorldObjectPictures(snow);
  if (!DecorationPicturesWrite(snow, data, "pic\\ItemNpc1.mrg", error)) return false;

  // Rain, its splashes and the battle fog.
  MrgWriter rain;
  for (int r = 1; r <= 5; ++r) rain.Add("rain" + std::to_string(r), Streak(10 + 2 * r, Rgb565(170, 190, 240)));
  for (int f = 1; f <= 3; ++f) rain.Add("rain" + std::to_string(10 + f), Flake(f, Rgb565(170, 190, 240)));
  rain.Add("BFog1", Fog(400, 200));
  rain.Add("BFog2", Fog(360, 180));
  rain.Add("SFog1", Fog(240, 120));
  rain.Add("SFog2", Fog(200, 100));
  if (!DecorationPicturesWrite(rain, data, "pic\\ItemNpc3.mrg", error)) return false;

  // Arrows and the traps (four frames one under another, 38 wide).
  MrgWriter npc5;
  for (const char* name : {"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"})
    npc5.Add(name, DecorationPicturesPaletted(30, 6, 0, 0, [](int x, int y) {
               return static_cast<uint16_t>(y == 3 || (x > 24 && std::abs(y - 3) <= 30 - x) ? Rgb565(120, 80, 40) : 0);
             }));
  static constexpr const char* kTraps[10] = {"jiguan11", "jiguan1", "jiguan22", "jiguan2", "jiguan33",
                                             "jiguan3",  "jiguan44", "jiguan4", "jiguan55", "jiguan5"};
  for (int k = 1; k <= 10; ++k) {
    const int h = k == 5 || k == 6 ? 46 : 50;
    npc5.Add(kTraps[k - 1], DecorationPicturesPaletted(38, 4 * h, 0, 0, [h](int x, int y) {
               const int frame = y / h, row = y % h;
               return static_cast<uint16_t>(row > h - 10 * (frame + 1) && (x + row) % 5 != 0 ? Rgb565(140, 140, 150) : 0);
             }));
  }
  if (!DecorationPicturesWrite(npc5, data, "pic\\ItemNpc5.mrg", error)) return false;

  // The light masks: four kinds of two frames (raw 16-bit pictures), round
  // glows of two strengths.
  MrgWriter masks;
  for (int i = 0; i < 8; ++i) {
    const int r = 60;
    Pixels px(static_cast<size_t>(4 * r * r));
    for (int y = 0; y < 2 * r; ++y)
      for (int x = 0; x < 2 * r; ++x) {
        const double d = std::sqrt((x - r) * (x - r) + (y - r) * (y - r)) / r;
        const int level = d >= 1.0 ? 0 : static_cast<int>((1.0 - d) * (i % 2 == 0 ? 60 : 90));
        px[static_cast<size_t>(y * 2 * r + x)] = Rgb565(level * 2, level * 2, level);
      }
    masks.Add("mask" + std::to_string(i), EncodePlainPic(2 * r, 2 * r, px));
  }
  if (!DecorationPicturesWrite(masks, data, "pic\\mask.mrg", error)) return false;

  // Two flashing lights: a ring of eight frames side by side, and a column
  // of six frames one under another, both centred on the character.
  MrgWriter lights;
  lights.Add("ring", DecorationPicturesPaletted(8 * 80, 80, 80, 80, [](int x, int y) {
               const int f = x / 80, cx = x % 80 - 40, cy = y - 40;
               const double d = std::sqrt(cx * cx + cy * cy);
               const bool on = std::abs(d - (12 + 3 * f)) < 4.0;
               return static_cast<uint16_t>(on ? Rgb565(250, 170 + 10 * f, 60) : 0);
             }));
  lights.Add("column", DecorationPicturesPaletted(60, 6 * 120, 60, 120, [](int x, int y) {
               const int f = y / 120, row = y % 120;
               const bool on = std::abs(x - 30) < 6 + f && (row + 20 * f) % 40 < 20;
               return static_cast<uint16_t>(on ? Rgb565(90, 200, 250) : 0);
             }));
  if (!DecorationPicturesWrite(lights, data, "pic\\FlashLight.mrg", error)) return false;
  FlashPicDefinition ring;
  ring.Id = 1;
  ring.Archive = "pic\\FlashLight.mrg";
  ring.PictureName = "ring";
  ring.SizeSource = 0;
  ring.AnchorMode = 2;
  ring.AnchorY = -40;
  ring.Name = "金光环";
  FlashPicDefinition column = ring;
  column.Id = 2;
  column.PictureName = "column";
  column.FirstFrame = 1;
  column.Interval = 150;
  column.AnchorY = -60;
  column.Name = "青云柱";
  const std::string path = platform::JoinPath(data, platform::NormalizePath("dat\\SingleFlashPic.dat"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (!platform::WriteFileAtomic(path, EncodeFlashPicDefinitions({ring, column}))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace testkit
