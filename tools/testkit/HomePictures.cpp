#include "testkit/HomePictures.h"

#include <cstdio>
#include <vector>

#include "platform/Files.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"

namespace testkit {
namespace {

// Colour 0 is the colour key: every picture starts with a clear pixel so
// that the palette gives it index 0.
std::string HomePicturesEncode(const UiPicture& p) { return EncodeMem8bit(p.Width, p.Height, 0, 0, p.Pixels); }

// A standing part: a box with a darker edge standing on a diamond's
// bottom corner.
UiPicture HomePicturesBox(int32_t w, int32_t h, uint16_t fill, uint16_t edge) {
  UiPicture p("", w, h, 0);
  p.Fill(4, 4, w - 8, h - 8, fill);
  p.Frame(4, 4, w - 8, h - 8, edge);
  return p;
}

// A floor part: a flat diamond filling the picture.
UiPicture HomePicturesDiamond(int32_t w, int32_t h, uint16_t fill) {
  UiPicture p("", w, h, 0);
  for (int32_t y = 1; y < h; ++y) {
    const int32_t dy = y < h / 2 ? y : h - y;
    const int32_t half = dy * w / h;
    p.Fill(w / 2 - half, y, 2 * half, 1, fill);
  }
  return p;
}

// Mark12: 96 x 132; rows 33..65 the blocked-cell mark (a red diamond),
// 66..98 the delete cursor (a cross), 99..131 the move cursor (arrows).
UiPicture HomePicturesMark() {
  UiPicture p("Mark12", 96, 132, 0);
  const UiPicture blocked = HomePicturesDiamond(96, 33, Rgb565(220, 40, 40));
  for (int32_t y = 0; y < 33; ++y)
    for (int32_t x = 0; x < 96; ++x) p.Pixels[static_cast<size_t>(33 + y) * 96 + x] = blocked.At(x, y);
  for (int32_t i = 0; i < 29; ++i) {
    p.Fill(34 + i, 68 + i, 3, 1, Rgb565(240, 60, 60));
    p.Fill(62 - i, 68 + i, 3, 1, Rgb565(240, 60, 60));
  }
  p.Fill(46, 101, 4, 29, Rgb565(60, 200, 240));
  p.Fill(34, 113, 28, 4, Rgb565(60, 200, 240));
  return p;
}

}  // namespace

std::string HomePartPictureName(uint16_t id) {
  char name[8];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(id));
  return name;
}

bool WriteHomePictures(const std::string& dataFolder, std::string& error) {
  MrgWriter parts;
  const uint16_t wood = Rgb565(140, 90, 50), woodEdge = Rgb565(80, 50, 20);
  for (uint16_t id : kHomeWardrobeParts)
    parts.Add(HomePartPictureName(id), HomePicturesEncode(HomePicturesBox(96, 160, wood, woodEdge)));
  parts.Add(HomePartPictureName(kHomeBedPart),
            HomePicturesEncode(HomePicturesBox(192, 96, Rgb565(200, 60, 70), woodEdge)));
  parts.Add(HomePartPictureName(kHomeRugPart), HomePicturesEncode(HomePicturesDiamond(192, 64, Rgb565(120, 80, 160))));
  UiPicture board = HomePicturesBox(96, 64, Rgb565(210, 180, 110), woodEdge);
  for (int32_t i = 12; i < 52; i += 8) board.Fill(12, i, 72, 1, woodEdge);
  parts.Add(HomePartPictureName(kHomeGoBoardPart), HomePicturesEncode(board));
  for (int32_t f = 0; f < kHomeLanternFrames; ++f) {
    const int glow = 160 + 40 * f;
    parts.Add(HomePartPictureName(static_cast<uint16_t>(kHomeLanternPart + f)),
              HomePicturesEncode(HomePicturesBox(48, 96, Rgb565(glow, glow / 2, 30), Rgb565(250, 210, 90))));
  }
  parts.Add("Mark12", HomePicturesEncode(HomePicturesMark()));

  MrgWriter stairs;
  for (const char* name : {"210902", "210903", "210904", "210906"}) {
    UiPicture p(name, 160, 200, 0);
    for (int32_t step = 0; step < 8; ++step)
      p.Fill(8 + step * 16, 176 - step * 22, 144 - step * 16, 20, Rgb565(150 - step * 8, 110, 70));
    stairs.Add(name, HomePicturesEncode(p));
  }
  for (const auto& [archive, name] : {std::pair<const MrgWriter*, const char*>{&parts, "pic\\HomeObj.mrg"},
                                      std::pair<const MrgWriter*, const char*>{&stairs, "pic\\Scene6.mrg"}})
  {
    const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    if (!archive->Write(path)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

bool WriteHomeCatalogues(const std::string& dataFolder, std::string& error) {
  std::vector<TPartPicture> pictures;
  auto picture = [&](uint16_t id, uint8_t alignment, uint8_t frames, uint8_t depth) {
    TPartPicture p;
    p.Id = id;
    p.Alignment = alignment;
    p.FrameCount = frames;
    p.DepthOffset = depth;
    pictures.push_back(p);
  };
  picture(0, 0, 0, 0);
  for (uint16_t id : kHomeWardrobeParts) picture(id, 0, 0, 0);
  picture(kHomeBedPart, 1, 0, 8);
  picture(kHomeRugPart, 0, 0, 0);
  picture(kHomeGoBoardPart, 0, 0, 0);
  picture(kHomeLanternPart, 0, static_cast<uint8_t>(kHomeLanternFrames), 0);
  std::vector<TKindRecordParts> kinds(kHomeGoBoardKind + 1);
  auto kind = [&](uint16_t k, uint8_t eu, uint8_t ev, std::vector<TKindPart> parts) {
    kinds[k].Class = 1;
    kinds[k].ExtentU = eu;
    kinds[k].ExtentV = ev;
    kinds[k].Parts = std::move(parts);
  };
  kind(kHomeWardrobeKind, 2, 1, {{kHomeWardrobeParts[0], 0, 0, 0}, {kHomeWardrobeParts[1], -1, 0, 0}});
  kind(kHomeBedKind, 2, 2, {{kHomeBedPart, 0, 0, 0}});
  kind(kHomeRugKind, 2, 2, {{kHomeRugPart, 0, 0, 0}});
  kind(kHomeLanternKind, 1, 1, {{kHomeLanternPart, 0, 0, 0}});
  kind(kHomeGoBoardKind, 1, 1, {{kHomeGoBoardPart, 0, 0, 0}});
  kind(kHomeChestKind, 1, 1, {{kHomeWardrobeParts[0], 0, 0, 0}});
  kind(kHomeBuyingStallKind, 1, 1, {{kHomeGoBoardPart, 0, 0, 0}});
  return WriteFurnishingCatalogue(dataFolder, TCatalogueConfig::Home, pictures, kinds, error);
}

}  // namespace testkit
