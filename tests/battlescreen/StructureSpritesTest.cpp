// The siege structures and their destruction effects on the work picture.
// Each siege layer is written narrow (8 pixels) but with its real frame
// height, one colour per layer and frame row, so the colour left at the
// cell's top-left corner tells which layer and row were drawn, and where.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/Blit16.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"

namespace structure_sprites_test {

constexpr int32_t kPictureWidth = 8;

struct TLayerSpec {
  int32_t slot;
  const char* name;
  int32_t cellHeight;
  int32_t rows;
};
constexpr std::array<TLayerSpec, 9> kLayers = {{
    {kSlotDinosaur, "Dinosaur", 946, 7},
    {kSlotTaco, "Taco", 384, 4},
    {kSlotTaco + 1, "Taco1", 426, 4},
    {kSlotTaco + 2, "Taco2", 709, 4},
    {kSlotTaco + 3, "Taco3", 625, 5},
    {kSlotLizard, "Lizard", 895, 7},
    {kSlotWood, "Wood", 730, 8},
    {kSlotSmoke, "Smoke", 516, 7},
    {kSlotFire, "Fire", 210, 10},
}};

// Red channel the layer's slot less 24 (2..10), blue channel the row + 2
// (never the colour key 0; even values halve exactly).
constexpr uint16_t RowColour(int32_t slot, int32_t row) {
  return static_cast<uint16_t>(((slot - 24) << 11) | (row + 2));
}

class StructureSpritesTest : public battle_screen_test::BattleScreenWorld {
 protected:
  StructureSpritesTest() {
    std::vector<battle_screen_test::TBattlePictureSpec> pictures;
    for (const TLayerSpec& l : kLayers) {
      const int32_t height = l.cellHeight * l.rows;
      std::vector<uint16_t> pixels(static_cast<size_t>(kPictureWidth * height));
      for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < kPictureWidth; ++x)
          pixels[static_cast<size_t>(y * kPictureWidth + x)] = RowColour(l.slot, y / l.cellHeight);
      pictures.push_back({l.name, kPictureWidth, height, 0, pixels});
    }
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightM.mrg", pictures));
  }
  ~StructureSpritesTest() override { FreeBattlePictures(); }

  void Clear() { WorkPicture->Fill(0); }
  uint16_t At(int32_t x, int32_t y) const { return WorkPicture->Pixel(x, y); }

  // A siege battle with two side-A fighters, so side-B slot s is combined
  // entry 2 + s.
  TVH_Fight& Siege() {
    TVH_Fight& f = Enter(8);
    f.countA = 2;
    f.countB = 10;
    return f;
  }
  // Side-B slot `slot` as a structure of `kind` (record and combined entry).
  Human& Structure(TVH_Fight& f, int32_t slot, int32_t kind, uint8_t state, int32_t counter) {
    for (Human* h : {&f.sideB[static_cast<size_t>(slot)], &f.combined[static_cast<size_t>(2 + slot)]}) {
      h->inUse = 1;
      h->characterId = kind;
      h->actionState = state;
      h->effectFrameCounter = counter;
      h->curHp = h->maxHp = 100;
    }
    return f.combined[static_cast<size_t>(2 + slot)];
  }
  static uint16_t Counter(int32_t slot) { return BattlePicture(slot)->frameCounter; }
};

// --- The structure table ---------------------------------------------------------

struct TTableCase {
  int32_t kind, slot;
  uint8_t state;
  int32_t counter;
  int32_t layer, row, dx, dy;
};
constexpr std::array<TTableCase, 15> kTable = {{
    {50001, 4, 0, 5, kSlotDinosaur, 1, -117, -900},   // idle: (c mod 8) div 4
    {50001, 4, 3, 9, kSlotDinosaur, 6, -117, -900},   // acting: (c div 2) mod 5 + 2
    {50001, 4, 7, 3, kSlotDinosaur, 1, -117, -900},   // otherwise c mod 2
    {50003, 6, 1, 7, kSlotLizard, 2, -740, -750},     // (c mod 9) div 3
    {50003, 6, 6, 2, kSlotLizard, 4, -740, -750},     // (c div 2) mod 4 + 3
    {50003, 6, 8, 4, kSlotLizard, 0, -740, -750},
    {50002, 0, 0, 4, kSlotTaco, 1, -100, -70},
    {50002, 0, 2, 5, kSlotTaco, 3, -100, -70},        // (c div 2) mod 3 + 1
    {50002, 1, 4, 4, kSlotTaco + 1, 3, -100, -415},
    {50002, 1, 9, 1, kSlotTaco + 1, 1, -100, -415},
    {50002, 3, 5, 4, kSlotTaco + 3, 4, -350, -293},   // (c div 2) mod 3 + 2
    {50002, 5, 0, 7, kSlotTaco + 3, 1, -350, -293},
    {50002, 8, 2, 0, kSlotTaco + 3, 2, -350, -293},
    {50002, 2, 3, 6, kSlotTaco + 2, 3, -100, -680},   // (c div 2) mod 4
    {50002, 7, 0, 2, kSlotTaco + 2, 0, -100, -680},
}};

TEST_F(StructureSpritesTest, EachKindAndSlotDrawsItsLayerRowAtItsPlace) {
  for (const TTableCase& c : kTable) {
    SCOPED_TRACE(std::to_string(c.kind) + " slot " + std::to_string(c.slot) + " state " + std::to_string(c.state));
    TVH_Fight& f = Siege();
    Structure(f, c.slot, c.kind, c.state, c.counter);
    Clear();
    // The cell's top-left comes to (100, 100).
    VH->DrawStructureSprite(2 + c.slot, 100 - c.dx, 100 - c.dy, 0, 0);
    EXPECT_EQ(At(100, 100), RowColour(c.layer, c.row));
    EXPECT_EQ(At(100 + kPictureWidth - 1, 100), RowColour(c.layer, c.row));
    EXPECT_EQ(At(99, 100), 0);
    EXPECT_EQ(At(100, 99), 0);
    EXPECT_EQ(BattlePicture(c.layer)->row, c.row);
    // The drawn row is the pose the body's hit cells follow.
    EXPECT_EQ(f.sideB[static_cast<size_t>(c.slot)].pose, c.row);
    VH->LeaveBattle();
  }
}

TEST_F(StructureSpritesTest, OtherKindsSideAEntriesAndPlacedEntriesDrawNothing) {
  TVH_Fight& f = Siege();
  Structure(f, 0, 50004, 0, 0);
  Structure(f, 1, 50005, 0, 0);
  Structure(f, 2, 50002, 0, 0).placement = 1;
  f.combined[1] = f.combined[4];  // a structure entry on side A
  f.combined[1].placement = 0;
  Clear();
  for (int32_t i : {1, 2, 3, 4, -1, 500}) VH->DrawStructureSprite(i, 300, 500, 0, 0);
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, 0), 800 * 600);
}

TEST_F(StructureSpritesTest, LayersAreMadeOnDemandOnce) {
  TVH_Fight& f = Siege();
  Structure(f, 0, 50002, 0, 0);
  ASSERT_EQ(BattlePicture(kSlotTaco), nullptr);
  VH->DrawStructureSprite(2, 200, 200, 0, 0);
  TMyImage* taco = BattlePicture(kSlotTaco);
  ASSERT_NE(taco, nullptr);
  for (int32_t slot = kSlotDinosaur; slot <= kSlotFire; ++slot) EXPECT_NE(BattlePicture(slot), nullptr) << slot;
  VH->DrawStructureSprite(2, 200, 200, 0, 0);
  EXPECT_EQ(BattlePicture(kSlotTaco), taco);
}

// --- Fading ----------------------------------------------------------------------

TEST_F(StructureSpritesTest, FallenStructureIsBlendedAtItsFadeLevel) {
  TVH_Fight& f = Siege();
  Human& e = Structure(f, 2, 50002, 0, 0);  // Taco2 row 0
  e.fallen = f.sideB[2].fallen = 1;
  e.fadeLevel = f.sideB[2].fadeLevel = 128;
  Clear();
  WorkPicture->FillRect(TRect{0, 0, 800, 600}, 0x0020);
  VH->DrawStructureSprite(4, 200, 780, 0, 0);
  const uint16_t row0 = RowColour(kSlotTaco + 2, 0);
  EXPECT_EQ(At(100, 100), Blend565(row0, 0x0020, 128));
  EXPECT_NE(At(100, 100), row0);
  EXPECT_EQ(At(99, 100), 0x0020);
}

TEST_F(StructureSpritesTest, FallenStructureFadesByFiveAFrameFrom250) {
  TVH_Fight& f = Siege();
  Human& e = Structure(f, 2, 50002, 0, 0);
  e.fallen = f.sideB[2].fallen = 1;
  e.fadeLevel = f.sideB[2].fadeLevel = 250;
  const uint16_t row0 = RowColour(kSlotTaco + 2, 0);
  int32_t expected = 250;
  for (int32_t frame = 0; frame < 60; ++frame) {
    Clear();
    VH->DrawStructureSprite(4, 200, 780, 0, 0);
    // Drawn at the level it had, then lowered while above 5.
    EXPECT_EQ(At(100, 100), Blend565(row0, 0, static_cast<uint16_t>(expected))) << frame;
    if (expected > 5) expected -= 5;
    EXPECT_EQ(f.sideB[2].fadeLevel, expected) << frame;
    EXPECT_EQ(e.fadeLevel, expected) << frame;
  }
  EXPECT_EQ(expected, 5);
}

TEST_F(StructureSpritesTest, StandingStructureKeepsItsFadeLevel) {
  TVH_Fight& f = Siege();
  Human& e = Structure(f, 2, 50002, 0, 0);
  e.fadeLevel = f.sideB[2].fadeLevel = 250;
  VH->DrawStructureSprite(4, 200, 780, 0, 0);
  EXPECT_EQ(f.sideB[2].fadeLevel, 250);
  EXPECT_EQ(At(100, 100), RowColour(kSlotTaco + 2, 0));
}

// --- The frame rows kept for the destruction effects -------------------------------

TEST_F(StructureSpritesTest, Kind50002KeepsItsFrameRowAndSlotZeroItsPlace) {
  TVH_Fight& f = Siege();
  Structure(f, 0, 50002, 2, 5);  // row 3
  Structure(f, 2, 50002, 3, 6);  // row 3 of Taco2
  f.sideBMoved = 0;
  VH->DrawStructureSprite(2, 300, 400, 0, 0);
  EXPECT_EQ(f.sideB[0].structureFrame, 3);
  EXPECT_EQ(f.sideBMoved, 1);
  EXPECT_EQ(f.firstStructureFrame, 3);
  EXPECT_EQ(f.firstStructureX, 300);
  EXPECT_EQ(f.firstStructureY, 400);
  // The same row again changes nothing.
  f.sideBMoved = 0;
  VH->DrawStructureSprite(2, 300, 400, 0, 0);
  EXPECT_EQ(f.sideBMoved, 0);
  // Another slot keeps its own row and leaves the first structure's.
  f.combined[4].effectFrameCounter = f.sideB[2].effectFrameCounter = 2;  // row 1
  VH->DrawStructureSprite(4, 500, 700, 0, 0);
  EXPECT_EQ(f.sideB[2].structureFrame, 1);
  EXPECT_EQ(f.sideBMoved, 1);
  EXPECT_EQ(f.firstStructureX, 300);
  EXPECT_EQ(f.firstStructureFrame, 3);
}

// --- The destruction effects -------------------------------------------------------

TEST_F(StructureSpritesTest, WoodStartsOnFrame3DrawsThirteenFramesThenClears) {
  TVH_Fight& f = Siege();
  Clear();
  VH->DrawWoodEffect(2, 100, 100);
  EXPECT_EQ(Counter(kSlotWood), 0);
  EXPECT_EQ(f.destructionShown, 0);
  EXPECT_EQ(At(100, 100), 0);

  std::vector<int32_t> rows;
  for (int32_t call = 0; call < 20; ++call) {
    Clear();
    VH->DrawWoodEffect(call == 0 ? 3 : 0, 100, 100);
    if (At(100, 100) == 0) break;
    rows.push_back(BattlePicture(kSlotWood)->row);
    EXPECT_EQ(At(100, 100), RowColour(kSlotWood, rows.back()));
    EXPECT_EQ(f.destructionShown, Counter(kSlotWood) == 0 ? 0 : 1) << call;
  }
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
  EXPECT_EQ(Counter(kSlotWood), 0);
  EXPECT_EQ(f.destructionShown, 0);
  // A finished effect waits for the start frame again.
  VH->DrawWoodEffect(2, 100, 100);
  EXPECT_EQ(Counter(kSlotWood), 0);
  VH->DrawWoodEffect(3, 100, 100);
  EXPECT_EQ(Counter(kSlotWood), 2);
  EXPECT_EQ(f.destructionShown, 1);
}

struct TEffectCase {
  const char* name;
  int32_t slot;
  int32_t blend;  // smoke only
  std::vector<int32_t> rows;
};

TEST_F(StructureSpritesTest, FireAndSmokeRunTheirRowsOnlyWhileTheWoodIsIdle) {
  const std::vector<TEffectCase> cases = {
      {"fire", kSlotFire, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7}},
      {"smoke additive", kSlotSmoke, 0, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
      {"smoke blended", kSlotSmoke, 1, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
  };
  for (const TEffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Siege();
    const auto draw = [&](int32_t frame) {
      if (c.slot == kSlotFire) VH->DrawFireEffect(frame, 100, 100);
      else VH->DrawSmokeEffect(c.blend, frame, 100, 100);
    };
    // Not while the wood plays.
    VH->DrawWoodEffect(3, 400, 300);
    draw(3);
    EXPECT_EQ(Counter(c.slot), 0);
    BattlePicture(kSlotWood)->frameCounter = 0;
    draw(2);
    EXPECT_EQ(Counter(c.slot), 0);

    std::vector<int32_t> rows;
    for (int32_t call = 0; call < 30; ++call) {
      Clear();
      WorkPicture->FillRect(TRect{0, 0, 800, 600}, 0x0020);
      draw(call == 0 ? 3 : 0);
      if (At(100, 100) == 0x0020) break;
      const int32_t row = BattlePicture(c.slot)->row;
      rows.push_back(row);
      const uint16_t colour = RowColour(c.slot, row);
      const uint16_t expected = c.blend ? Blend565(colour, 0x0020, 200) : static_cast<uint16_t>(colour + 0x0020);
      EXPECT_EQ(At(100, 100), expected) << call;
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(Counter(c.slot), 0);
    FreeBattlePictures();
  }
}

TEST_F(StructureSpritesTest, Kind50001And50003AskTheirEffectsWithTheirRowAtTheirPlaces) {
  struct TCase {
    int32_t kind;
    int32_t smokeDx, smokeDy;
    bool fire;
    int32_t woodDx, woodDy;
  };
  for (const TCase& c : {TCase{50001, 319, -561, true, 150, -814}, TCase{50003, 169, -597, false, 0, -850}}) {
    SCOPED_TRACE(c.kind);
    TVH_Fight& f = Siege();
    // Acting with row 3: (2 div 2) mod 5 + 2 for 50001, (0 div 2) mod 4 + 3 for 50003.
    Structure(f, 4, c.kind, 3, c.kind == 50001 ? 2 : 0);
    const int32_t x = 100, y = 900;
    VH->DrawStructureSprite(6, x, y, 0, 0);
    // The smoke and wood started (the wood was idle when the smoke was asked).
    EXPECT_EQ(Counter(kSlotSmoke), 2);
    EXPECT_EQ(Counter(kSlotWood), 2);
    EXPECT_EQ(Counter(kSlotFire), c.fire ? 2 : 0);
    EXPECT_EQ(f.destructionShown, 1);
    // Each effect's first row at its place (the wood is drawn last, over them).
    Clear();
    BattlePicture(kSlotSmoke)->frameCounter = 0;
    BattlePicture(kSlotWood)->frameCounter = 0;
    BattlePicture(kSlotFire)->frameCounter = 0;
    VH->DrawStructureSprite(6, x, y, 0, 0);
    EXPECT_EQ(At(x + c.woodDx, y + c.woodDy), RowColour(kSlotWood, 0));
    EXPECT_EQ(At(x + c.smokeDx, y + c.smokeDy), RowColour(kSlotSmoke, 0));
    EXPECT_EQ(At(x + c.smokeDx - 1, y + c.smokeDy), 0);
    if (c.fire) {
      EXPECT_EQ(At(x + 456, y - 384), RowColour(kSlotFire, 1));
    }
    FreeBattlePictures();
  }
}

TEST_F(StructureSpritesTest, DestructionEffectsStandOffTheFirstStructure) {
  TVH_Fight& f = Siege();
  Structure(f, 0, 50002, 2, 5);  // row 3
  VH->DrawStructureSprite(2, 600, 450, 0, 0);
  ASSERT_EQ(f.firstStructureFrame, 3);
  Clear();
  WorkPicture->FillRect(TRect{0, 0, 800, 600}, 0x0020);
  VH->DrawDestructionEffects();
  EXPECT_EQ(Counter(kSlotSmoke), 2);
  EXPECT_EQ(Counter(kSlotWood), 2);
  // Smoke blended at (X - 397, Y - 53), wood colour-keyed at (X - 500, Y - 350).
  EXPECT_EQ(At(600 - 397, 450 - 53), Blend565(RowColour(kSlotSmoke, 0), 0x0020, 200));
  EXPECT_EQ(At(600 - 398, 450 - 53), 0x0020);
  EXPECT_EQ(At(600 - 500, 450 - 350), RowColour(kSlotWood, 0));
  EXPECT_EQ(At(600 - 501, 450 - 350), 0x0020);
}

TEST_F(StructureSpritesTest, DestructionEffectsNeedWarKind8AndAStandingTacoInSlotZero) {
  struct TCase {
    const char* name;
    uint8_t warKind;
    int32_t kind;
    uint8_t inUse, fallen;
  };
  for (const TCase& c : {TCase{"war kind 7", 7, 50002, 1, 0}, TCase{"other kind", 8, 50001, 1, 0},
                         TCase{"slot empty", 8, 50002, 0, 0}, TCase{"fallen", 8, 50002, 1, 1}}) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Siege();
    f.warKind = c.warKind;
    f.sideB[0].characterId = c.kind;
    f.sideB[0].inUse = c.inUse;
    f.sideB[0].fallen = c.fallen;
    f.firstStructureFrame = 3;
    f.firstStructureX = 600;
    f.firstStructureY = 450;
    LoadSideEffectPictures();
    Clear();
    VH->DrawDestructionEffects();
    EXPECT_EQ(Counter(kSlotSmoke), 0);
    EXPECT_EQ(Counter(kSlotWood), 0);
    EXPECT_EQ(CountOnWork(0, 0, 800, 600, 0), 800 * 600);
    FreeBattlePictures();
  }
}

TEST_F(StructureSpritesTest, NothingWithoutABattle) {
  VH->DrawStructureSprite(0, 100, 100, 0, 0);
  VH->DrawDestructionEffects();
  VH->DrawWoodEffect(3, 100, 100);  // the effect itself needs no battle
  EXPECT_EQ(Counter(kSlotWood), 2);
}

}  // namespace structure_sprites_test
