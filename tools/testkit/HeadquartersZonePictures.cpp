#include "testkit/HeadquartersZonePictures.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"

namespace testkit {
namespace {

std::string ZoneEncode(const UiPicture& p) { return EncodeMem8bit(p.Width, p.Height, 0, 0, p.Pixels); }

std::string ZonePictureName(uint16_t id) {
  char name[8];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(id));
  return name;
}

// A standing block with a darker edge (colour 0 stays the key).
UiPicture ZoneBox(int32_t w, int32_t h, uint16_t fill, uint16_t edge) {
  UiPicture p("", w, h, 0);
  p.Fill(4, 4, w - 8, h - 8, fill);
  p.Frame(4, 4, w - 8, h - 8, edge);
  return p;
}

bool WriteArchive(const std::string& dataFolder, const char* name, const MrgWriter& archive, std::string& error) {
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

bool WriteHeadquartersZoneData(const std::string& dataFolder, std::string& error) {
  const uint16_t stone = Rgb565(150, 150, 150), wood = Rgb565(140, 90, 50), edge = Rgb565(60, 40, 20);
  MrgWriter pictures;
  // The walls: the pieces 1..6, the joined runs and tops 7..17.
  for (uint16_t p = 1; p <= 17; ++p)
    pictures.Add(ZonePictureName(p), ZoneEncode(ZoneBox(96, p >= 8 && p <= 10 ? 64 : 96, p <= 3 || (p >= 7 && p <= 10)
                                                                                     ? stone
                                                                                     : wood,
                                                       edge)));
  pictures.Add(ZonePictureName(916), ZoneEncode(ZoneBox(96, 48, Rgb565(90, 80, 70), edge)));
  pictures.Add(ZonePictureName(kZoneTowerParts[0]), ZoneEncode(ZoneBox(96, 256, wood, edge)));
  pictures.Add(ZonePictureName(kZoneTowerParts[1]), ZoneEncode(ZoneBox(96, 320, stone, edge)));
  pictures.Add(ZonePictureName(kZoneGatePart), ZoneEncode(ZoneBox(192, 320, stone, edge)));
  pictures.Add(ZonePictureName(kZoneBedPart), ZoneEncode(ZoneBox(192, 96, Rgb565(200, 60, 70), edge)));
  pictures.Add(ZonePictureName(kZoneLockedCabinetPart), ZoneEncode(ZoneBox(96, 128, Rgb565(120, 60, 30), edge)));
  pictures.Add(ZonePictureName(kZoneCabinetPart), ZoneEncode(ZoneBox(96, 128, wood, edge)));
  pictures.Add(ZonePictureName(kZoneBannerPart), ZoneEncode(ZoneBox(32, 160, Rgb565(200, 40, 40), edge)));
  pictures.Add(ZonePictureName(kZoneBuildingPart), ZoneEncode(ZoneBox(384, 320, Rgb565(170, 120, 80), edge)));
  UiPicture mark("Mark12", 96, 132, 0);
  mark.Fill(24, 41, 48, 16, Rgb565(220, 40, 40));
  mark.Fill(24, 74, 48, 16, Rgb565(240, 60, 60));
  mark.Fill(24, 107, 48, 16, Rgb565(60, 200, 240));
  pictures.Add("Mark12", ZoneEncode(mark));
  if (!WriteArchive(dataFolder, "pic\\KComMrg.Mrg", pictures, error)) return false;

  MrgWriter effects;
  for (int32_t e = 7; e <= 12; ++e)
    effects.Add(std::to_string(e), ZoneEncode(ZoneBox(64, 64, Rgb565(250, 120 + e * 5, 40), Rgb565(250, 220, 90))));
  if (!WriteArchive(dataFolder, "pic\\Tenth.mrg", effects, error)) return false;

  std::vector<TPartPicture> parts;
  auto part = [&parts](uint16_t id, uint8_t alignment, uint8_t depth) {
    TPartPicture p;
    p.Id = id;
    p.Alignment = alignment;
    p.DepthOffset = depth;
    parts.push_back(p);
  };
  part(0, 1, 0);
  for (uint16_t p = 1; p <= 17; ++p) part(p, 1, 0);
  part(916, 1, 0);
  for (uint16_t p = kZoneTowerParts[0]; p <= kZoneBuildingPart; ++p) part(p, 1, 0);
  std::vector<TKindRecordParts> kinds(163);
  auto kind = [&kinds](uint16_t k, uint8_t cls, uint8_t eu, uint8_t ev, std::vector<TKindPart> ps) {
    kinds[k].Class = cls;
    kinds[k].ExtentU = eu;
    kinds[k].ExtentV = ev;
    kinds[k].Parts = std::move(ps);
  };
  kind(1, 1, 1, 1, {});
  kind(2, 1, 1, 1, {});
  kind(12, 1, 2, 2, {{kZoneTowerParts[0], 0, 0, 0}});
  kind(13, 1, 2, 2, {{kZoneTowerParts[1], 0, 0, 0}});
  kind(78, 1, 4, 1, {{kZoneGatePart, 0, 0, 0}});
  kind(3, 1, 2, 2, {{kZoneBedPart, 0, 0, 0}});
  kind(72, 1, 1, 1, {{kZoneLockedCabinetPart, 0, 0, 0}});
  kind(73, 1, 1, 1, {{kZoneCabinetPart, 0, 0, 0}});
  kind(42, 1, 1, 1, {{kZoneBannerPart, 0, 0, 0}});
  kind(93, 1, 3, 2, {{1001, 0, 0, 0}});
  kind(126, 1, 8, 7, {{kZoneBuildingPart, 0, 0, 0}});
  return WriteFurnishingCatalogue(dataFolder, TCatalogueConfig::Headquarters, parts, kinds, error);
}

}  // namespace testkit
