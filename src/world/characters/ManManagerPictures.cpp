// The character registry's shared pictures: status picture ids, crowns,
// ranked marks, God sheets, flash and glow sheets, fighter sheets, the badge
// effects, and the mark sheets loaded on first use. Every paletted picture
// exists from the start; an archive entry that is missing leaves it empty
// (a flash sheet that neither flash archive has stays nil), and nothing is
// drawn for an empty picture.
#include <string>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr uint8_t kManManagerPicturesKeyed = 1;
constexpr uint16_t kRangeMarkerColour = 520;
constexpr int kRangeMarkerSize = 16;

std::unique_ptr<Tqo_Mem8bit> Empty() { return std::make_unique<Tqo_Mem8bit>(); }

// The picture takes the entry when the archive has it; else it stays as it
// is.
void LoadEntry(Tqo_MrgFile& archive, const std::string& name, std::unique_ptr<Tqo_Mem8bit>& picture,
               bool keyed = false) {
  auto loaded = Tqo_Mem8bit::FromMrg(archive, name);
  if (!loaded) return;
  if (keyed) loaded->SetColorKeyEnabled(kManManagerPicturesKeyed);
  picture = std::move(loaded);
}

int32_t ManManagerPicturesFindUiPicture(const char* name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

struct TFlashShape {
  uint8_t FrameCount;
  uint8_t Layout;
  int32_t FrameWidth;
  int32_t FrameHeight;
  int32_t FrameTime;
};

constexpr TFlashShape kGenFlashShapes[8] = {
    {},
    {24, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},
    {13, 2, 150, 150, 100},
};

}  // namespace

void Tqo_ManManager::LoadSharedPictures() {
  static constexpr std::pair<int, const char*> kStatus[] = {{2, "fgt001"}, {3, "anm001"},  {4, "anm014"},
                                                            {5, "anm008"}, {6, "anm012"},  {11, "anm021"},
                                                            {12, "seaf68"}, {13, "anm022"}};
  for (const auto& [slot, name] : kStatus) StatusPictures[static_cast<size_t>(slot)] = ManManagerPicturesFindUiPicture(name);

  KingSheet = Empty();
  KingsSheet = Empty();
  {
    Tqo_MrgFile king("pic\\king.mrg");
    LoadEntry(king, "king", KingSheet);
    LoadEntry(king, "kings", KingsSheet);
  }
  for (auto& sheet : RankSheets) sheet = Empty();
  {
    Tqo_MrgFile tenth("pic\\Tenth.mrg");
    static constexpr std::pair<const char*, int> kRanks[] = {{"3", 1}, {"6", 4}, {"2", 2}, {"5", 5}, {"1", 3}, {"4", 6}};
    for (const auto& [name, slot] : kRanks) LoadEntry(tenth, name, RankSheets[static_cast<size_t>(slot)]);
  }
  {
    // One opening for the six sheets: each opening resolves the path anew.
    Tqo_MrgFile god("pic\\EP15.mrg");
    for (size_t n = 1; n <= 6; ++n) {
      GodSheets[n] = Empty();
      LoadEntry(god, "God_bmp" + std::to_string(n), GodSheets[n], true);
    }
  }
  for (auto& sheet : PieceGlowSheets) sheet = Empty();
  for (auto& sheet : FighterSheets) sheet = Empty();
  for (size_t n = 15; n <= 24; ++n) FlashSheets[n] = Empty();
  {
    Tqo_MrgFile first("pic\\FlashPic01.mrg");
    Tqo_MrgFile second("pic\\FlashPic02.mrg");
    for (size_t n = 1; n <= 14; ++n) {
      const std::string name = std::to_string(609 + n);
      LoadEntry(first.Contains(name) ? first : second, name, FlashSheets[n], true);
    }
  }
  {
    Tqo_MrgFile kongFu("pic\\KongFu.mrg");
    LoadEntry(kongFu, "076", PieceGlowSheets[1]);
  }
  for (auto& sheet : MarkSheets) sheet = Empty();
  {
    Tqo_MrgFile kongFu3("pic\\KongFu3.mrg");
    LoadEntry(kongFu3, "217", PieceGlowSheets[2]);
    static constexpr const char* kFlash[] = {"187", "195", "185", "169", "176", "184", "207"};
    for (size_t i = 0; i < 7; ++i) LoadEntry(kongFu3, kFlash[i], FlashSheets[18 + i]);
    static constexpr const char* kFighters[] = {"238", "217", "218"};
    for (size_t i = 0; i < 3; ++i) LoadEntry(kongFu3, kFighters[i], FighterSheets[1 + i]);
    LoadEntry(kongFu3, "184", MarkSheets[0]);
  }
  RangeMarker = std::make_unique<Tqo_PlainPic>(kRangeMarkerSize, kRangeMarkerSize);
  RangeMarker->Fill(kRangeMarkerColour);
  OrgFirstPicture = ManManagerPicturesFindUiPicture("org1st");
  {
    Tqo_MrgFile flashes("pic\\GenFlash01.mrg");
    for (size_t n = 1; n <= 7; ++n) {
      TGenFlash& flash = GenFlash[n];
      flash.Sheet = Empty();
      const std::string name = "Flash0" + std::to_string(n);
      if (!flashes.Contains(name)) continue;
      LoadEntry(flashes, name, flash.Sheet, true);
      const TFlashShape& shape = kGenFlashShapes[n];
      flash.FrameCount = shape.FrameCount;
      flash.Layout = shape.Layout;
      flash.FrameWidth = shape.FrameWidth;
      flash.FrameHeight = shape.FrameHeight;
      flash.FrameTime = shape.FrameTime;
    }
  }
  HeartSheet1 = Empty();
  HeartSheet2 = Empty();
  GlowSheet = Empty();
}

void Tqo_ManManager::ForgetSheetsLoadedOnUse() {
  GlowSheet = Empty();
  glowLoaded_ = false;
  for (size_t n = 1; n < MarkSheets.size(); ++n) MarkSheets[n] = Empty();
  kongFuMarksLoaded_ = false;
  itemNpcMarksLoaded_ = false;
}

void Tqo_ManManager::LoadGlowSheet() {
  if (glowLoaded_) return;
  glowLoaded_ = true;
  Tqo_MrgFile kongFu3("pic\\KongFu3.mrg");
  LoadEntry(kongFu3, "199", GlowSheet);
}

void Tqo_ManManager::LoadHitMarkSheets(bool kongFu) {
  if (kongFu) {
    if (kongFuMarksLoaded_) return;
    kongFuMarksLoaded_ = true;
    Tqo_MrgFile first("pic\\KongFu.mrg");
    LoadEntry(first, "029", MarkSheets[1]);
    LoadEntry(first, "076", MarkSheets[2]);
    LoadEntry(first, "086", MarkSheets[3]);
    Tqo_MrgFile third("pic\\KongFu3.mrg");
    LoadEntry(third, "187", MarkSheets[4]);
    return;
  }
  if (itemNpcMarksLoaded_) return;
  itemNpcMarksLoaded_ = true;
  Tqo_MrgFile itemNpc("pic\\ItemNpc1.mrg");
  LoadEntry(itemNpc, "year9201", MarkSheets[5]);
  LoadEntry(itemNpc, "year9202", MarkSheets[6]);
}
