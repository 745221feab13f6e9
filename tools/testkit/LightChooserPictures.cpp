#include "testkit/LightChooserPictures.h"

#include <cmath>
#include <cstdio>

#include "platform/Files.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace light_chooser_pictures {

constexpr int32_t kSide = 80, kFrames = 6;
constexpr uint16_t kSky = Rgb565(24, 20, 48), kFloor = Rgb565(40, 32, 60), kSlot = Rgb565(90, 80, 140),
                   kSlotInside = Rgb565(16, 12, 30), kShelf = Rgb565(60, 50, 90), kCaption = Rgb565(240, 220, 150),
                   kPanel = Rgb565(70, 40, 30), kPanelEdge = Rgb565(200, 160, 80), kFrame = Rgb565(255, 230, 60);

std::string Encode(const UiPicture& p) { return EncodeMem8bit(p.Width, p.Height, 0, 0, p.Pixels); }

UiPicture Scene(const TLabelPainter& label) {
  UiPicture p("cwugon", 800, 600, kSky);
  p.Fill(0, 190, 800, 410, kFloor);
  for (int32_t i = 1; i <= 4; ++i) {
    p.Fill(160 * i - 42, 96, 84, 84, kSlot);
    p.Fill(160 * i - 40, 98, 80, 80, kSlotInside);
  }
  p.Fill(40, 198, 700, 176, kShelf);
  p.Frame(40, 198, 700, 176, kSlot);
  p.Fill(742, 230, 26, 116, kShelf);
  if (label)
    for (int32_t i = 1; i <= 4; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", i);
      label(p, 160 * i - 4, 182, text, kCaption);
    }
  return p;
}

UiPicture TitlePicture(const TLabelPainter& label) {
  UiPicture p("cwtitle", 294, 120, kPanel);
  p.Frame(0, 0, 294, 60, kPanelEdge);
  p.Frame(0, 60, 294, 60, kPanelEdge);
  if (label) {
    label(p, 90, 22, "自创武功光影", kCaption);
    label(p, 90, 82, "自创武功光影", kCaption);
  }
  return p;
}

UiPicture Light(int32_t light) {
  char name[16];
  std::snprintf(name, sizeof name, "L%.2d", light);
  UiPicture p(name, kSide, kSide * kFrames, 0);
  for (int32_t f = 1; f <= kFrames; ++f) {
    const double radius = 8 + 5.0 * f;
    const uint16_t colour = LightFrameColour(light, f);
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) {
        const double d = std::abs(std::hypot(x - kSide / 2.0 + 0.5, y - kSide / 2.0 + 0.5) - radius);
        if (d <= 4) p.Pixels[static_cast<size_t>(((f - 1) * kSide + y) * kSide + x)] = colour;
      }
    // The frame's centre stays lit, so every frame shows at the middle.
    p.Fill(kSide / 2 - 3, (f - 1) * kSide + kSide / 2 - 3, 6, 6, colour);
  }
  return p;
}

UiPicture Button(const std::string& name, int32_t w, int32_t h, const std::string& caption, const TLabelPainter& label) {
  static constexpr uint16_t kStates[3] = {Rgb565(120, 70, 40), Rgb565(160, 100, 50), Rgb565(90, 50, 30)};
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kStates[f]);
    p.Frame(f * w, 0, w, h, kPanelEdge);
    if (label && !caption.empty())
      label(p, f * w + std::max(1, (w - static_cast<int32_t>(caption.size()) * 8) / 2), std::max(0, (h - 15) / 2), caption,
            kCaption);
  }
  return p;
}

}  // namespace light_chooser_pictures

uint16_t LightFrameColour(int32_t light, int32_t frame) {
  return static_cast<uint16_t>(((light % 32) << 11) | ((frame * 8 % 64) << 5) | 0x10);
}

MrgWriter LightChooserArchive(const std::vector<int32_t>& lights, const TLabelPainter& label) {
  using namespace light_chooser_pictures;
  MrgWriter a;
  a.Add("cwugon", Encode(Scene(label)));
  a.Add("cwtitle", Encode(TitlePicture(label)));
  for (const int32_t light : lights) {
    const UiPicture p = Light(light);
    a.Add(p.Name, Encode(p));
  }
  return a;
}

bool WriteLightChooserArchive(const std::string& dataFolder, const TLabelPainter& label, std::string& error) {
  std::vector<int32_t> lights;
  for (int32_t n = 1; n <= 24; ++n) lights.push_back(n);
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\DruGame4.mrg"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (LightChooserArchive(lights, label).Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

std::vector<UiPicture> LightChooserPictures(const TLabelPainter& label) {
  using namespace light_chooser_pictures;
  std::vector<UiPicture> out;
  out.push_back(Button("cwugon8", 21, 31, "^", label));
  out.push_back(Button("cwugon9", 21, 31, "v", label));
  out.push_back(Button("cwugon17", 90, 25, "播放音效", label));
  out.push_back(Button("cwugon18", 90, 25, "播放音效", label));
  out.push_back(Button("cwugon13", 90, 25, "预览", label));
  out.push_back(Button("cwugon14", 90, 25, "预览", label));
  // The sound box "cwugon26" is the wizard's choice box (ArtWizardPictures).
  UiPicture frame("cwugon28", 82, 82, 0);
  frame.Frame(0, 0, 82, 82, kFrame);
  frame.Frame(1, 1, 80, 80, kFrame);
  out.push_back(std::move(frame));
  return out;
}

}  // namespace testkit
