#pragma once
// The fonts, item icons and window world of the window benchmarks: fonts
// of random dots (two in five lit) loaded as the small and large font; an
// item archive "pic\items.mrg" of `icons` plain 36 x 36 icons ("jg00001"..,
// icon i of colour 0x1111 x i, a diagonal of keyed pixels); and the
// globals a window with item cells draws with.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "windows/dialogs/StandardDialogs.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

inline void WriteBenchFonts(const testing_support::TempDir& dir) {
  testkit::BitmapFontWriter fonts;
  std::mt19937 rng(7);
  fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
  fonts.Write(dir.File("s.fnt"), dir.File("l.fnt"));
  LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
}

inline void WriteBenchIcons(const testing_support::TempDir& dir, int32_t icons) {
  testkit::MrgWriter archive;
  for (int32_t i = 1; i <= icons; ++i) {
    std::vector<uint16_t> pixels(36 * 36, static_cast<uint16_t>(0x1111 * i));
    for (int32_t y = 0; y < 36; y += 5) pixels[static_cast<size_t>(y * 36 + y)] = 0;  // some keyed pixels
    char name[16];
    std::snprintf(name, sizeof name, "jg%05d", i);
    archive.Add(name, testkit::EncodePlainPic(36, 36, pixels));
  }
  archive.Write(dir.File("pic/items.mrg"));
}

// The picture cache of "pic\menu.mrg", the fonts' text drawer, the item
// icons (item id i shows icon i mod `icons` + 1), the standard dialogs, the
// game settings and the scene's world with the own character.
inline void CreateBenchWindowWorld(int32_t icons) {
  static int32_t iconCount = 1;
  iconCount = icons > 0 ? icons : 1;
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
  CreateGlobal(SurfaceLifetime(), ItemPictureDB, "ItemPictureDB", 80, 200, true);
  ItemPictureDB->OpenArchives();
  SetItemPictureResolver([](int32_t itemId) -> int32_t { return itemId % iconCount + 1; });
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
}
