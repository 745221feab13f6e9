// The battle picture layers: where a layer's picture comes from, the
// on-demand slots of sea battles, the cell geometry and the drawing modes,
// and the battle screen's styled text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleArchives.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "scene/TElmHandle.h"
#include "testkit/BattlePictureSamples.h"
#include "world/arts/LBW_KFManager.h"
#include "world/objects/WorldObjectArchives.h"

namespace battle_layers_test {

using battle_screen_test::TBattlePictureSpec;

constexpr uint16_t kBackground = 0x0841;  // r 1, g 2, b 1
constexpr uint16_t kSource = 0xC618;      // r 24, g 48, b 24

class BattleLayersTest : public battle_screen_test::BattleScreenWorld {
 protected:
  ~BattleLayersTest() override {
    FreeBattlePictures();
    CloseBattleArchives();
    CloseWorldObjectArchives();
  }

  // A layer named "Cell" whose every pixel is `colour`, read from the
  // first battle archive.
  std::unique_ptr<TMyImage> SolidLayer(uint16_t colour, int32_t w = 96, int32_t h = 33) {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightP2.mrg", {{"Cell", w, h, colour, {}}}));
    OpenBattleArchives();
    auto layer = std::make_unique<TMyImage>("Cell");
    CloseBattleArchives();
    return layer;
  }

  int32_t CountOnScreen(uint16_t colour) const {
    const platform::Surface16 s = platform::host().BackBuffer();
    int32_t n = 0;
    for (int32_t y = 0; y < s.height; ++y)
      for (int32_t x = 0; x < s.width; ++x) n += s.pixels[y * s.pitch + x] == colour ? 1 : 0;
    return n;
  }

  std::vector<uint16_t> WorkPixels() const {
    std::vector<uint16_t> out;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) out.push_back(WorkPicture->Pixel(x, y));
    return out;
  }
};

// --- Where a layer's picture comes from -------------------------------------------

TEST_F(BattleLayersTest, ALayerTakesTheFirstArchiveOfTheSearchOrderThatHasItsName) {
  // "FightPic\FightP2.mrg" comes first, "FightPic\FightPic.mrg" last.
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"Both", 4, 4, 0x001F, {}}, {"Last", 6, 5, 0x07E0, {}}}));
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightP2.mrg", {{"Both", 3, 3, 0xF800, {}}}));
  ASSERT_TRUE(WriteBattleArchive("Pic\\FightO.mrg", {{"Last", 7, 2, 0xFFE0, {}}}));
  OpenBattleArchives();
  TMyImage both("Both"), last("Last");
  CloseBattleArchives();
  ASSERT_NE(both.picture, nullptr);
  EXPECT_EQ(both.picture->Width(), 3);
  EXPECT_EQ(both.picture->Pixel(0, 0), 0xF800);
  ASSERT_NE(last.picture, nullptr);
  EXPECT_EQ(last.picture->Width(), 7);  // "Pic\FightO.mrg" before "FightPic\FightPic.mrg"
}

TEST_F(BattleLayersTest, TheSkillCataloguesArchivesAreSearchedInTheirPlaces) {
  // "pic\KongFu.mrg" comes before "Pic\FightO.mrg", "pic\KongFu3.mrg"
  // before "FightPic\FightPic.mrg"; both are the skill catalogue's, open
  // while the battle pictures load.
  ASSERT_TRUE(WriteBattleArchive("pic\\KongFu.mrg", {{"Art", 5, 2, 0x07E0, {}}, {"First", 4, 2, 0xF800, {}}}));
  ASSERT_TRUE(WriteBattleArchive("pic\\KongFu3.mrg", {{"Third", 3, 2, 0x001F, {}}}));
  ASSERT_TRUE(WriteBattleArchive("Pic\\FightO.mrg", {{"First", 9, 9, 0xFFE0, {}}}));
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"Third", 8, 8, 0xFFE0, {}}}));
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->OpenEffectArchives();
  OpenBattleArchives();
  TMyImage art("Art"), first("First"), third("Third");
  CloseBattleArchives();
  FreeGlobal(&KFManager);
  ASSERT_NE(art.picture, nullptr);
  EXPECT_EQ(art.picture->Width(), 5);
  EXPECT_EQ(art.picture->Pixel(0, 0), 0x07E0);
  ASSERT_NE(first.picture, nullptr);
  EXPECT_EQ(first.picture->Width(), 4);
  ASSERT_NE(third.picture, nullptr);
  EXPECT_EQ(third.picture->Width(), 3);
  EXPECT_EQ(third.picture->Pixel(0, 0), 0x001F);
}

TEST_F(BattleLayersTest, ANameNoArchiveHoldsTakesTheFirstEntryOfTheScenePictures) {
  ASSERT_TRUE(WriteBattleArchive("pic\\ScenePic.mrg", {{"Zed", 9, 9, 0x07E0, {}}, {"Alpha", 5, 4, 0x001F, {}}}));
  OpenScenePicArchive();
  ASSERT_NE(ScenePicArchive, nullptr);
  LoadBattlePictures();
  TMyImage* chip = BattlePicture(kSlotChip2);
  ASSERT_NE(chip, nullptr);
  ASSERT_NE(chip->picture, nullptr);
  // Entries are kept in name order: "Alpha" is entry 0.
  EXPECT_EQ(chip->picture->Width(), 5);
  EXPECT_EQ(chip->picture->Height(), 4);
  EXPECT_EQ(chip->picture->Pixel(0, 0), 0x001F);
  FreeGlobal(&ScenePicArchive);
}

TEST_F(BattleLayersTest, WithoutTheScenePicturesAMissingNameHasNoPictureAndDrawsNothing) {
  ASSERT_EQ(ScenePicArchive, nullptr);
  TMyImage layer("Nowhere");
  EXPECT_EQ(layer.picture, nullptr);
  WorkPicture->Fill(kBackground);
  for (int32_t mode : {0, 1, 11}) layer.DrawCell(0, 0, 0, 0, 96, 33, 10, 10, 0, mode);
  layer.DrawCellBlend(0, 0, 0, 0, 96, 33, 10, 10, 256);
  layer.DrawCellAdditive(0, 0, 0, 0, 96, 33, 10, 10);
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, kBackground), 800 * 600);
}

TEST_F(BattleLayersTest, TheCacheIdIsTheUiPictureOfTheSameNameOrMinusOne) {
  MakeUiCache({{"Table2", 10, 10, 0x1234, {}}});
  TMyImage known("Table2"), unknown("NoSuchPicture");
  EXPECT_GE(known.cacheId, 0);
  EXPECT_EQ(unknown.cacheId, -1);
}

TEST_F(BattleLayersTest, WithoutAUiCacheTheCacheIdIsMinusOne) {
  TMyImage layer("Table2");
  EXPECT_EQ(layer.cacheId, -1);
}

TEST_F(BattleLayersTest, TheBattleArchivesAreOpenOnlyWhileThePicturesLoad) {
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightM.mrg", {{"Dinosaur", 8, 8, 0xF800, {}}}));
  LoadBattlePictures();
  for (int32_t i = 0; i < kBattleArchiveCount; ++i) EXPECT_EQ(OpenedBattleArchive(BattleArchivePath(i)), nullptr) << i;
  LoadSideEffectPictures();
  EXPECT_EQ(OpenedBattleArchive("FightPic\\FightM.mrg"), nullptr);
  ASSERT_NE(BattlePicture(kSlotDinosaur), nullptr);
  ASSERT_NE(BattlePicture(kSlotDinosaur)->picture, nullptr);  // read while the sea archive was open
  EXPECT_EQ(BattlePicture(kSlotDinosaur)->picture->Width(), 8);
}

// --- The slots ------------------------------------------------------------------------

TEST_F(BattleLayersTest, LoadingTheBattlePicturesLeavesTheOnDemandSlotsEmpty) {
  LoadBattlePictures();
  for (int32_t slot = 1; slot <= kBattleSlots; ++slot) {
    const bool onDemand = slot >= kSlotDinosaur && slot <= kSlotFire;
    EXPECT_EQ(BattlePicture(slot) == nullptr, onDemand) << slot;
    if (BattlePicture(slot)) {
      EXPECT_EQ(BattlePicture(slot)->name, BattleSlotName(slot));
    }
  }
  EXPECT_EQ(BattlePicture(0), nullptr);
  EXPECT_EQ(BattlePicture(kBattleSlots + 1), nullptr);
}

TEST_F(BattleLayersTest, SideEffectPicturesAreMadeOnceAndAgainAfterTheFree) {
  LoadBattlePictures();
  LoadSideEffectPictures();
  std::vector<TMyImage*> first;
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot) {
    ASSERT_NE(BattlePicture(slot), nullptr) << slot;
    first.push_back(BattlePicture(slot));
  }
  TMyImage* chip = BattlePicture(kSlotChip2);
  LoadSideEffectPictures();
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot)
    EXPECT_EQ(BattlePicture(slot), first[static_cast<size_t>(slot - kSlotDinosaur)]) << slot;
  EXPECT_EQ(BattlePicture(kSlotChip2), chip);

  // The free passes over "Dinosaur" twice: it is freed once and its slot
  // emptied (a double free would trip the sanitizer build).
  FreeBattlePictures();
  for (int32_t slot = 1; slot <= kBattleSlots; ++slot) EXPECT_EQ(BattlePicture(slot), nullptr) << slot;

  LoadSideEffectPictures();
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot) {
    ASSERT_NE(BattlePicture(slot), nullptr) << slot;
    EXPECT_EQ(BattlePicture(slot)->name, BattleSlotName(slot));
  }
  EXPECT_EQ(BattlePicture(kSlotChip2), nullptr);  // only the on-demand set
}

// --- Cell geometry and drawing -----------------------------------------------------------

TEST_F(BattleLayersTest, TheSourceRectangleFollowsTheCellGeometry) {
  TMyImage layer("Any");
  layer.SetCell(2, 3, 5, 7, 96, 33);
  EXPECT_EQ(layer.sourceRect.Left, 3 * 96 + 5);
  EXPECT_EQ(layer.sourceRect.Top, 2 * 33 + 7);
  EXPECT_EQ(layer.sourceRect.Right, 3 * 96 + 5 + 96);
  EXPECT_EQ(layer.sourceRect.Bottom, 2 * 33 + 7 + 33);
  EXPECT_EQ(layer.row, 2);
  EXPECT_EQ(layer.column, 3);
  // Absurd numbers wrap instead of overflowing.
  layer.SetCell(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
  WorkPicture->Fill(kBackground);
  layer.DrawCell(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, 0, 0);
}

struct TModeCase {
  int32_t mode;
  uint16_t expected;  // the pixel over kBackground with the source kSource
};

// Each tint adds per channel and saturates at the channel's top.
const TModeCase kModeCases[] = {
    {0, 0xC618},   // copy
    {1, 0xFE18},   // + 0x5000: red 24 + 10 held at 31
    {8, 0xFE18},   // as mode 1
    {2, 0xC7F8},   // + 0x0640: green 48 + 50 held at 63
    {3, 0xC61F},   // + 0x0014: blue 24 + 20 held at 31
    {4, 0xFFF8},   // + 0x5640
    {5, 0xFE1F},   // + 0x5014
    {6, 0xDF5F},   // + 0x194A: red 27, green 58, blue held
    {7, 0xFFFF},   // + 0x5294
    {9, 0xCFF8},   // + 0x0C80: red 25, green held
    {11, 0xCE59},  // additive onto the background: 25, 50, 25
    {10, kBackground},
    {12, kBackground},
    {-1, kBackground},
    {255, kBackground},
};

TEST_F(BattleLayersTest, EachDrawModeGivesItsPixel) {
  auto layer = SolidLayer(kSource);
  ASSERT_NE(layer->picture, nullptr);
  for (const TModeCase& c : kModeCases) {
    WorkPicture->Fill(kBackground);
    layer->DrawCell(0, 0, 0, 0, 96, 33, 100, 200, 0, c.mode);
    EXPECT_EQ(WorkPicture->Pixel(100, 200), c.expected) << "mode " << c.mode;
    EXPECT_EQ(WorkPicture->Pixel(195, 232), c.expected) << "mode " << c.mode;
    EXPECT_EQ(WorkPicture->Pixel(99, 200), kBackground) << "mode " << c.mode;
    EXPECT_EQ(WorkPicture->Pixel(196, 200), kBackground) << "mode " << c.mode;
  }
}

TEST_F(BattleLayersTest, ModesOneAndEightGiveTheSamePixels) {
  std::vector<uint16_t> pixels;
  // A few colours (a paletted picture), some of them saturating.
  const uint16_t colours[] = {0x0000, 0x1082, 0x8410, 0xC618, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0x7BEF, 0xA145};
  for (int32_t i = 0; i < 40 * 20; ++i) pixels.push_back(colours[(i * 7 + i / 40) % 10]);
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightP2.mrg", {{"Mixed", 40, 20, 0, pixels}}));
  OpenBattleArchives();
  TMyImage layer("Mixed");
  CloseBattleArchives();
  ASSERT_NE(layer.picture, nullptr);
  ASSERT_EQ(layer.picture->Width(), 40);
  WorkPicture->Fill(kBackground);
  layer.DrawCell(0, 0, 0, 0, 40, 20, 5, 5, 0, 1);
  const std::vector<uint16_t> one = WorkPixels();
  WorkPicture->Fill(kBackground);
  layer.DrawCell(0, 0, 0, 0, 40, 20, 5, 5, 0, 8);
  EXPECT_EQ(WorkPixels(), one);
  EXPECT_LT(CountOnWork(0, 0, 800, 600, kBackground), 800 * 600);
}

TEST_F(BattleLayersTest, CopyLeavesOutTheBlackKeyOnlyWithAKeyFlag) {
  std::vector<uint16_t> pixels(20 * 10, kSource);
  for (int32_t x = 0; x < 10; ++x) pixels[static_cast<size_t>(x)] = 0;  // first row, left half: key colour
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightP2.mrg", {{"Keyed", 20, 10, 0, pixels}}));
  OpenBattleArchives();
  TMyImage layer("Keyed");
  CloseBattleArchives();
  ASSERT_NE(layer.picture, nullptr);
  WorkPicture->Fill(kBackground);
  layer.DrawCell(0, 0, 0, 0, 20, 10, 0, 0, 1, 0);
  EXPECT_EQ(WorkPicture->Pixel(0, 0), kBackground);
  EXPECT_EQ(WorkPicture->Pixel(10, 0), kSource);
  layer.DrawCell(0, 0, 0, 0, 20, 10, 0, 0, 0, 0);
  EXPECT_EQ(WorkPicture->Pixel(0, 0), 0);
  EXPECT_EQ(layer.picture->ColorKey(), 0);
}

TEST_F(BattleLayersTest, AnotherCellOfThePictureIsDrawn) {
  // Two cells side by side: the second is read from x 96.
  std::vector<uint16_t> pixels(192 * 33, 0x001F);
  for (int32_t y = 0; y < 33; ++y)
    for (int32_t x = 96; x < 192; ++x) pixels[static_cast<size_t>(y * 192 + x)] = 0xF800;
  ASSERT_TRUE(WriteBattleArchive("FightPic\\FightP2.mrg", {{"Two", 192, 33, 0, pixels}}));
  OpenBattleArchives();
  TMyImage layer("Two");
  CloseBattleArchives();
  WorkPicture->Fill(kBackground);
  layer.DrawCell(0, 1, 0, 0, 96, 33, 0, 0, 0, 0);
  EXPECT_EQ(CountOnWork(0, 0, 96, 33, 0xF800), 96 * 33);
  EXPECT_EQ(CountOnWork(96, 0, 800, 600, kBackground), 704 * 600);
  EXPECT_EQ(CountOnWork(0, 33, 96, 600, kBackground), 96 * 567);
}

TEST_F(BattleLayersTest, InWarKindTwentyEightColumnNineIsNeverDrawn) {
  auto layer = SolidLayer(kSource, 960, 33);
  struct {
    uint8_t warKind;
    int32_t column;
    bool drawn;
  } const cases[] = {{28, 9, false}, {28, 8, true}, {27, 9, true}};
  for (const auto& c : cases) {
    Enter(c.warKind);
    for (int32_t mode : {0, 1, 11}) {
      WorkPicture->Fill(kBackground);
      layer->DrawCell(0, c.column, 0, 0, 96, 33, 50, 50, 0, mode);
      EXPECT_EQ(WorkPicture->Pixel(60, 60) != kBackground, c.drawn)
          << "war kind " << int(c.warKind) << " column " << c.column << " mode " << mode;
    }
    VH->LeaveBattle();
  }
  // Outside a battle the column is drawn.
  WorkPicture->Fill(kBackground);
  layer->DrawCell(0, 9, 0, 0, 96, 33, 50, 50, 0, 0);
  EXPECT_EQ(WorkPicture->Pixel(60, 60), kSource);
}

TEST_F(BattleLayersTest, BlendHoldsTheOpacityToItsRange) {
  auto layer = SolidLayer(0xF800);
  struct {
    int32_t opacity;
    uint16_t expected;  // over black
  } const cases[] = {{256, 0xF800}, {300, 0xF800}, {0, 0}, {-40, 0}, {128, 0x7800}};
  for (const auto& c : cases) {
    WorkPicture->Fill(0);
    layer->DrawCellBlend(0, 0, 0, 0, 96, 33, 10, 10, c.opacity);
    EXPECT_EQ(WorkPicture->Pixel(20, 20), c.expected) << c.opacity;
  }
}

TEST_F(BattleLayersTest, AdditiveAddsTheCellOntoTheWorkPicture) {
  auto layer = SolidLayer(kSource);
  WorkPicture->Fill(kBackground);
  layer->DrawCellAdditive(0, 0, 0, 0, 96, 33, 10, 10);
  EXPECT_EQ(WorkPicture->Pixel(10, 10), 0xCE59);
  EXPECT_EQ(WorkPicture->Pixel(9, 10), kBackground);
}

// --- Styled text -------------------------------------------------------------------------

struct TStyleCase {
  int32_t style;
  bool onWork, onScreen;
  uint16_t shown;  // the colour the text shows in
};

TEST_F(BattleLayersTest, EachTextStyleDrawsOntoItsTarget) {
  const uint16_t colour = 0x07E0;
  const TStyleCase cases[] = {{1, true, false, colour},  {2, false, true, colour}, {3, false, true, colour},
                              {4, true, false, 0xFFFF}, {5, true, false, colour}, {6, false, false, colour},
                              {0, false, false, colour}};
  for (const TStyleCase& c : cases) {
    WorkPicture->Fill(kBackground);
    platform::host().FillBackBuffer(kBackground);
    VH->DrawStyledText(c.style, 20, 20, "AB", 15, colour);
    EXPECT_EQ(CountOnWork(0, 0, 800, 600, c.shown) > 0, c.onWork) << "style " << c.style;
    EXPECT_EQ(CountOnScreen(c.shown) > 0, c.onScreen) << "style " << c.style;
    if (!c.onWork) {
      EXPECT_EQ(CountOnWork(0, 0, 800, 600, kBackground), 800 * 600) << "style " << c.style;
    }
    if (!c.onScreen) {
      EXPECT_EQ(CountOnScreen(kBackground), 800 * 600) << "style " << c.style;
    }
  }
}

TEST_F(BattleLayersTest, StyleFourIgnoresTheColour) {
  WorkPicture->Fill(kBackground);
  VH->DrawStyledText(4, 20, 20, "AB", 15, 0x001F);
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, 0x001F), 0);
  EXPECT_GT(CountOnWork(0, 0, 800, 600, 0xFFFF), 0);
}

// --- The fighters' picture holder -----------------------------------------------------------

TEST_F(BattleLayersTest, AFighterPictureComesFromTheFirstOpenWorldObjectArchive) {
  ASSERT_TRUE(WriteBattleArchive(WorldObjectArchivePath(5), {{"014", 7, 3, 0x07E0, {}}}));
  ASSERT_TRUE(WriteBattleArchive(WorldObjectArchivePath(2), {{"014", 4, 6, 0xF800, {}}}));
  {
    TFImage closed("014");
    EXPECT_EQ(closed.picture, nullptr);  // no archive is open
  }
  OpenWorldObjectArchives();
  Human fighter;
  fighter.picture.Make("014");
  ASSERT_TRUE(fighter.picture);
  ASSERT_NE(fighter.picture->picture, nullptr);
  EXPECT_EQ(fighter.picture->picture->Width(), 4);
  EXPECT_EQ(fighter.picture->picture->Pixel(0, 0), 0xF800);
  for (int32_t v : fighter.picture->stateValues) EXPECT_EQ(v, 0);
  TFImage missing("999");
  EXPECT_EQ(missing.picture, nullptr);
}

// --- The sample pictures ------------------------------------------------------------------

TEST_F(BattleLayersTest, TheSamplePicturesGiveTheLayersTheirCells) {
  std::string error;
  ASSERT_TRUE(testkit::WriteBattlePictures(dir.Path(), error)) << error;
  LoadBattlePictures();
  struct {
    int32_t slot;
    int32_t minWidth, minHeight;
  } const sizes[] = {{kSlotChip2, 960, 82},     {kSlotTable2, 770, 144},  {kSlotTable4, 290, 145},
                     {kSlotTable7, 290, 145},   {kSlotTable8, 290, 145},  {kSlotTable9, 290, 145},
                     {kSlotTable10, 290, 145},  {kSlotTable30s, 176, 144}, {kSlotM9_004, 164, 99},
                     {kSlotTalkWin2, 178, 227}, {kSlotChip2g, 96, 33},    {kSlotStatus9, 960, 60},
                     {kSlotTwelve1, 512, 58},   {kSlotTwelve13, 1440, 120}, {kSlotTwelve12, 96, 30},
                     {kSlotKBut28, 1, 1},       {kSlotCwugon29, 1, 1}};
  for (const auto& s : sizes) {
    TMyImage* layer = BattlePicture(s.slot);
    ASSERT_NE(layer, nullptr) << s.slot;
    ASSERT_NE(layer->picture, nullptr) << BattleSlotName(s.slot);
    EXPECT_GE(layer->picture->Width(), s.minWidth) << BattleSlotName(s.slot);
    EXPECT_GE(layer->picture->Height(), s.minHeight) << BattleSlotName(s.slot);
  }
  for (int32_t n = 0; n < 6; ++n) {
    ASSERT_NE(BattlePicture(kSlotArt1 + n)->picture, nullptr) << n;
    EXPECT_EQ(BattlePicture(kSlotArt1 + n)->picture->Width(), 6 * 96);
  }
  // Every "Chip2" column shows its own colour at the cell's middle.
  const Tqo_Mem8bit& chip = *BattlePicture(kSlotChip2)->picture;
  for (int32_t a = 0; a < 10; ++a)
    for (int32_t b = a + 1; b < 10; ++b)
      if (a != 5 && b != 5) {
        EXPECT_NE(chip.Pixel(a * 96 + 48, 16), chip.Pixel(b * 96 + 48, 16)) << a << " " << b;
      }
  EXPECT_NE(chip.Pixel(4 * 96 + 48, 49 + 1), 0);  // the grid-line rim at the top corner
  // The panel pictures are in the UI archive too.
  std::vector<std::string> ui;
  for (const testkit::UiPicture& p : testkit::BattlePanelUiPictures()) ui.push_back(p.Name);
  for (const char* name : {"Table2", "Table4", "Table7", "Table8", "Table9", "Table10", "KBut28", "cwugon29",
                           "Table30s", "m9_004", "TalkWin2"})
    EXPECT_NE(std::find(ui.begin(), ui.end(), name), ui.end()) << name;
}

}  // namespace battle_layers_test
