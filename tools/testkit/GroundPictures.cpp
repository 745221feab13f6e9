#include "testkit/GroundPictures.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Files.h"
#include "testkit/GroundScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/PetBankDemo.h"
#include "testkit/MrgWriter.h"
#include "testkit/SlotDemoItems.h"
#include "testkit/PetTables.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace {

constexpr int kIconSide = 36;

uint16_t GroundPicturesRgb(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); }

// A round icon of the colour with a darker rim, on the colour key 0.
std::vector<uint16_t> RoundIcon(uint16_t fill, uint16_t rim) {
  std::vector<uint16_t> pixels(kIconSide * kIconSide, 0);
  const int c = kIconSide / 2;
  for (int y = 0; y < kIconSide; ++y)
    for (int x = 0; x < kIconSide; ++x) {
      const int d = (x - c) * (x - c) + (y - c) * (y - c);
      if (d < 14 * 14) pixels[static_cast<size_t>(y * kIconSide + x)] = fill;
      else if (d < 16 * 16) pixels[static_cast<size_t>(y * kIconSide + x)] = rim;
    }
  return pixels;
}

// Four heaps of bones side by side, each frame a pale ellipse with darker
// bars; the frames differ by the bars' slant.
std::vector<uint16_t> BoneHeaps(int frameWidth, int height) {
  std::vector<uint16_t> pixels(static_cast<size_t>(4 * frameWidth * height), 0);
  const uint16_t bone = GroundPicturesRgb(225, 220, 200), shade = GroundPicturesRgb(150, 140, 120);
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < frameWidth; ++x) {
        const double dx = (x - frameWidth / 2.0) / (frameWidth * 0.42), dy = (y - height / 2.0) / (height * 0.38);
        if (dx * dx + dy * dy >= 1.0) continue;
        const bool bar = ((x + y * (f + 1)) / 6) % 3 == 0;
        pixels[static_cast<size_t>(y * 4 * frameWidth + f * frameWidth + x)] = bar ? shade : bone;
      }
  return pixels;
}

std::string IconName(uint16_t icon) {
  char name[16];
  std::snprintf(name, sizeof name, "jg%05u", static_cast<unsigned>(icon));
  return name;
}

}  // namespace

bool WriteGroundPictures(const std::string& dataFolder, std::string& error) {
  const uint16_t colours[][2] = {{GroundPicturesRgb(60, 190, 60), GroundPicturesRgb(20, 90, 20)},
                                 {GroundPicturesRgb(230, 190, 40), GroundPicturesRgb(140, 100, 10)},
                                 {GroundPicturesRgb(150, 150, 150), GroundPicturesRgb(70, 70, 70)},
                                 {GroundPicturesRgb(235, 235, 225), GroundPicturesRgb(120, 110, 100)}};
  MrgWriter items;
  size_t i = 0;
  for (const auto* list : {&GroundDemoItems(), &ShortcutDemoItems(), &PetDemoItems()})
    for (const GroundDemoItem& item : *list) {
      const auto& c = colours[i++ % 4];
      items.Add(IconName(item.icon), EncodePlainPic(kIconSide, kIconSide, RoundIcon(c[0], c[1])));
    }
  for (uint16_t icon : kDemoUseIcons) {
    const auto& c = colours[i++ % 4];
    items.Add(IconName(icon), EncodePlainPic(kIconSide, kIconSide, RoundIcon(c[0], c[1])));
  }
  for (uint16_t icon : kSlotDemoIcons) {
    const auto& c = colours[i++ % 4];
    items.Add(IconName(icon), EncodePlainPic(kIconSide, kIconSide, RoundIcon(c[0], c[1])));
  }
  for (uint16_t icon : kDemoFamilyIcons) {
    const auto& c = colours[i++ % 4];
    items.Add(IconName(icon), EncodePlainPic(kIconSide, kIconSide, RoundIcon(c[0], c[1])));
  }
  items.Add(IconName(kDemoPetBackpackIcon), EncodePlainPic(kIconSide, kIconSide, RoundIcon(colours[1][0], colours[1][1])));
  const std::string itemsPath = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\items.mrg"));
  if (!items.Write(itemsPath)) {
    error = "cannot write " + itemsPath;
    return false;
  }
  MrgWriter fight;
  fight.Add("bone", EncodePlainPic(4 * 120, 54, BoneHeaps(120, 54)) +
                        EncodeMem8bit(4 * 160, 72, 0, 0, BoneHeaps(160, 72)));
  fight.Add("chip2", LightPreviewGauge());  // the light preview's gauges
  const std::string fightPath = platform::JoinPath(dataFolder, platform::NormalizePath("FightPic\\FightPic.mrg"));
  if (!fight.Write(fightPath)) {
    error = "cannot write " + fightPath;
    return false;
  }
  return true;
}

}  // namespace testkit
