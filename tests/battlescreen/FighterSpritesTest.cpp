// The fighter slots and the sprites of players, NPCs and companions, read
// through a recording draw sink: which figure, where, with which action,
// colour effect and selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "core/Lifetime.h"
#include "media/Tqo_Mem8bit.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"

namespace fighter_sprites_test {

using character_test::kOwnId;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kNpcFighter = 100000001;
constexpr int32_t kOtherId = 6000;


class FighterSpritesTest : public battle_screen_test::BattleScreenWorld {
 protected:
  FighterSpritesTest() {
    // The NPC kinds of the tests and their looks.
    WriteNpcKinds({{700, 10700}, {60443, 10443}, {44009, 10449}, {38520, 10520}, {901, 10901}});
  }
  // The structures make their layers on demand; later tests make their own.
  ~FighterSpritesTest() override { FreeBattlePictures(); }

  // A battle with `a` side-A and `b` side-B fighters in use; the own
  // character is side-A slot 0.
  TVH_Fight& Battle(uint8_t warKind, int32_t a, int32_t b) {
    TVH_Fight& f = Enter(warKind);
    f.countA = static_cast<uint8_t>(a);
    f.countB = static_cast<uint8_t>(b);
    f.sideA[0].fighterId = kOwnId;
    f.sideA[0].characterId = kOwnId;
    return f;
  }
  // A player in side-A slot `slot` (record and combined entry alike).
  Human& PlayerAt(TVH_Fight& f, int32_t slot, int32_t id, int16_t look1 = 3) {
    for (Human* h : {&f.sideA[static_cast<size_t>(slot)], &f.combined[static_cast<size_t>(slot)]}) {
      h->inUse = 1;
      h->characterId = id;
      h->fighterId = id;
      h->look1 = look1;
    }
    f.combined[static_cast<size_t>(slot)].combinedSide = 1;
    return f.combined[static_cast<size_t>(slot)];
  }
  // An NPC of `kind` at combined entry i (side-B slot i - countA).
  Human& NpcAt(TVH_Fight& f, int32_t i, uint16_t kind) {
    for (Human* h : {&f.sideB[static_cast<size_t>(i - f.countA)], &f.combined[static_cast<size_t>(i)]}) {
      h->inUse = 1;
      h->characterId = kind;
      h->fighterId = kNpcFighter + i;
      h->npcIndex = NpcIndexOf(kind);
    }
    f.combined[static_cast<size_t>(i)].combinedSide = 2;
    return f.combined[static_cast<size_t>(i)];
  }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(FighterSpritesTest, AJumpingNpcDrawsItsGroundCopyAndItsLiftedFigure) {
  TVH_Fight& f = Battle(1, 1, 1);
  Human& npc = NpcAt(f, 1, 700);
  npc.runKind = 1;
  npc.runHeight = 40;
  VH->DrawFighterSprite(1, 1, 300, 400, 2, 4);
  const std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].Look, 10700);
  EXPECT_EQ(figures[0].Y, 410);
  EXPECT_TRUE(figures[0].Style.Shadow);
  EXPECT_EQ(figures[1].Y, 360);
  EXPECT_FALSE(figures[1].Style.HitTest);
}

TEST_F(FighterSpritesTest, WarKindFiveCommandersAreFiguresWithTwoActions) {
  TVH_Fight& f = Battle(5, 2, 0);
  Man(kOtherId);
  Human& commander = PlayerAt(f, 1, kOtherId);
  commander.warRole = 1;
  struct TCase {
    uint8_t actionState;
    int32_t proposed, action;
  };
  for (const TCase& c : {TCase{2, 5, 1}, TCase{4, 4, 3}, TCase{1, 1, 1}}) {
    EXPECT_EQ(VH->ActionCode(c.proposed, 1), c.action) << c.proposed;
    sink.Clear();
    commander.actionState = c.actionState;
    VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
    const std::vector<TDrawCall> figures = sink.Of("figure");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Look, 42015);
    EXPECT_EQ(figures[0].Pose, c.action) << int(c.actionState);
  }
  Human& own = PlayerAt(f, 0, kOwnId);
  own.warRole = 2;
  sink.Clear();
  VH->DrawFighterSprite(0, 0, 100, 200, 0, 4);
  ASSERT_EQ(sink.Of("figure").size(), 1u);
  EXPECT_EQ(sink.Of("figure")[0].Look, 42016);
  EXPECT_TRUE(sink.Of("player").empty());
}

TEST_F(FighterSpritesTest, AHiddenPlayerOfWarKind28ShowsForThreeFramesAfterAnAction) {
  TVH_Fight& f = Battle(28, 2, 0);
  Man(kOtherId);
  Human& hidden = PlayerAt(f, 1, kOtherId);
  hidden.warByte1 = 1;
  f.sideA[1].warByte2 = 1;  // an action was just seen
  std::vector<size_t> drawn;
  for (int frame = 0; frame < 5; ++frame) {
    sink.Clear();
    VH->DrawFighterSprite(0, 1, 100, 200, frame, 4);
    drawn.push_back(sink.Of("player").size());
  }
  EXPECT_EQ(drawn, (std::vector<size_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(f.sideA[1].warByte2, 0);
  // Seen by a local fighter that sees the hidden, it stays.
  f.sideA[0].seesHiddenLabels = 1;
  sink.Clear();
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  EXPECT_EQ(sink.Of("player").size(), 1u);
  // warByte1 2 shows the blank-look player.
  f.sideA[0].seesHiddenLabels = 0;
  hidden.warByte1 = 2;
  sink.Clear();
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  ASSERT_EQ(sink.Of("player").size(), 1u);
  EXPECT_EQ(sink.Of("player")[0].Pieces, (std::array<int32_t, 3>{-2, 0, 0}));
  EXPECT_FALSE(sink.Of("player")[0].Style.Equipment);
}

TEST_F(FighterSpritesTest, WarKind19ActionCodesFollowTheActionState) {
  TVH_Fight& f = Battle(19, 1, 0);
  Human& h = PlayerAt(f, 0, kOwnId);
  for (int32_t state = 0; state < 256; ++state) {
    h.actionState = static_cast<uint8_t>(state);
    const bool attacks = (state >= 2 && state <= 6) || state == 17 || state == 19 || state == 20 ||
                         (state >= 171 && state <= 176);
    const int32_t expected = state == 1 ? 1 : attacks ? 3 : 2;
    EXPECT_EQ(VH->ActionCode(7, 0), expected) << state;
  }
  h.actionSubState = 8;
  EXPECT_EQ(VH->ActionCode(7, 0), 1);
}

TEST_F(FighterSpritesTest, Kind60443DrawsItsFigureAndTheStripColumnOfTheCounter) {
  TVH_Fight& f = Battle(1, 1, 1);
  NpcAt(f, 1, 60443);
    // A strip of twenty 250 x 390 cells in a row.
  const std::string bytes =
      testkit::EncodeMem8bit(250 * 20, 390, 0, 0, std::vector<uint16_t>(static_cast<size_t>(250 * 20 * 390), 0x1234));
  auto strip = std::make_shared<Tqo_Mem8bit>();
  size_t used = 0;
  ASSERT_TRUE(strip->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used));
  VH->extraPicture = strip;
  struct TCase {
    int32_t counter;
    int32_t look;
    size_t strips;
    int32_t left;
  };
  for (const TCase& c : {TCase{0, 10443, 0, 0}, TCase{20, 10694, 0, 0}, TCase{21, 10694, 1, 0},
                         TCase{39, 10694, 1, 250 * 18}}) {
    sink.Clear();
    VH->screenState[TVH::kEntryWarKind21Counter] = c.counter;
    VH->DrawFighterSprite(1, 1, 300, 400, 0, 4);
    ASSERT_EQ(sink.Of("figure").size(), 1u) << c.counter;
    EXPECT_EQ(sink.Of("figure")[0].Look, c.look) << c.counter;
    const std::vector<TDrawCall> strips = sink.Of("additive");
    ASSERT_EQ(strips.size(), c.strips) << c.counter;
    if (c.strips) {
      EXPECT_EQ(strips[0].Source.Left, c.left);
      EXPECT_EQ(strips[0].X, 170);
      EXPECT_EQ(strips[0].Y, 70);
    }
  }
}

TEST_F(FighterSpritesTest, CampColoursDependOnTheLocalCamp) {
  TVH_Fight& f = Battle(1, 1, 0);
  struct TCase {
    uint8_t localCamp;
    int32_t camp;
    uint16_t colour;
  };
  for (const TCase& c : {TCase{3, 3, 0x07FF}, TCase{1, 3, 0x001F}, TCase{1, 0, 0x07FF}, TCase{1, 1, 0xFFE0},
                         TCase{1, 2, 0xFC00}, TCase{4, 4, 0x07FF}, TCase{4, 7, 0x001F}}) {
    f.sideA[0].camp = c.localCamp;
    EXPECT_EQ(VH->CampColour(c.camp), c.colour) << int(c.localCamp) << " " << c.camp;
  }
  f.warKind = 5;
  const uint16_t blink[] = {0xF800, 0xF800, 0xFC00, 0xFC00};
  const uint16_t label[] = {0xF800, 0xFFFF, 0xFFE0, 0xFFFF};
  for (int32_t n = 0; n < 8; ++n) {
    f.animCounter = n;
    EXPECT_EQ(VH->CampColour(2), blink[n % 4]) << n;
    EXPECT_EQ(VH->LabelBlinkColour(), label[n % 4]) << n;
  }
}

TEST_F(FighterSpritesTest, ColourEffectsFollowTheStatusOrderAndTheWarModeEffects) {
  TVH_Fight& f = Battle(1, 1, 1);
  Human& npc = NpcAt(f, 1, 700);
  EXPECT_EQ(VH->ColourEffect(0, 1), 0);
  npc.status[2] = 1;
  EXPECT_EQ(VH->ColourEffect(0, 1), 6);
  npc.status[21] = 1;
  EXPECT_EQ(VH->ColourEffect(0, 1), 28);
  npc.warModeEffects[15] = 1;
  EXPECT_EQ(VH->ColourEffect(0, 1), 28);  // war-mode effects count in war kind 19 only
  f.warKind = 19;
  EXPECT_EQ(VH->ColourEffect(0, 1), 7);
  EXPECT_EQ(VH->ColourEffect(1, 1), 0);
  npc.underCursor = 1;
  EXPECT_EQ(VH->ColourEffect(1, 1), 8);
  npc.actionSubState = 8;
  EXPECT_EQ(VH->ColourEffect(0, 1), 10);
  EXPECT_EQ(VH->ColourEffect(1, 1), 8);
  // A bad index is plain.
  EXPECT_EQ(VH->ColourEffect(0, 600), 0);
}

TEST_F(FighterSpritesTest, FightersWithoutALookSourceDrawNothing) {
  TVH_Fight& f = Battle(11, 2, 1);
  Man(kOtherId);
  Human& npc = NpcAt(f, 2, 700);
  npc.npcIndex = 10000;
  VH->DrawFighterSprite(1, 2, 100, 200, 0, 4);
  npc.npcIndex = -1;
  VH->DrawFighterSprite(1, 2, 100, 200, 0, 4);
  Human& hero = PlayerAt(f, 1, kOtherId);
  hero.classIndex = 37;  // past the 36 hero looks
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  f.warKind = 13;
  hero.classIndex = 24;  // past the 23 role records
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  f.warKind = 1;
  PlayerAt(f, 1, kOtherId + 1);  // no map character
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  EXPECT_EQ(sink.Drawn(), 0u);
  // In range the same fighters draw.
  f.warKind = 11;
  PlayerAt(f, 1, kOtherId).classIndex = 36;
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  ASSERT_EQ(sink.Of("figure").size(), 1u);
  EXPECT_EQ(sink.Of("figure")[0].Look, 10358);
}

TEST_F(FighterSpritesTest, ThePlayerFigureCarriesTheMapCharactersWeaponIntoItsRecord) {
  TVH_Fight& f = Battle(1, 1, 0);
  Own().Pieces[2].ItemId = 1234;
  PlayerAt(f, 0, kOwnId, 4);
  VH->DrawFighterSprite(0, 0, 100, 200, 0, 4);
  ASSERT_EQ(sink.Of("player").size(), 1u);
  EXPECT_EQ(sink.Of("player")[0].Look, 4);
  EXPECT_EQ(sink.Of("player")[0].Pieces[2], 1234);
  EXPECT_EQ(sink.Of("player")[0].Pose, 7);
  EXPECT_EQ(f.sideA[0].weaponItem, 1234);
  EXPECT_EQ(f.buttonsChanged, 1);
}

TEST_F(FighterSpritesTest, EachListSlotDrawsItsFighterAtItsFootPoint) {
  TVH_Fight& f = Battle(1, 2, 3);
  f.viewX = -10;
  f.viewY = -20;
  Human& own = PlayerAt(f, 0, kOwnId);
  own.drawX = 100;
  own.drawY = 200;
  Man(kOtherId);
  PlayerAt(f, 1, kOtherId);
  f.sideA[1].inUse = 0;  // its side record is gone: not drawn
  Human& npc = NpcAt(f, 2, 700);
  npc.drawX = 300;
  npc.drawY = 50;
  Human& companion = NpcAt(f, 3, 38520);
  companion.ownerId = kOwnId;
  companion.ownerSlot = 0;
  NpcAt(f, 4, 901).fallen = 1;  // fallen and no structure: no sprite
  // Slot numbers differ from the entry indexes: a slot draws the entry it holds.
  for (int32_t i = 0; i < 5; ++i) {
    f.drawSlots[static_cast<size_t>(20 - i)] = {0, i};
    VH->DrawListEntry(20 - i);
  }
  ASSERT_EQ(sink.Of("player").size(), 2u);
  EXPECT_EQ(sink.Of("player")[0].X, 220);
  EXPECT_EQ(sink.Of("player")[0].Y, 280);
  EXPECT_EQ(sink.Of("player")[1].Style.Effect, 7);  // the companion without a jump
  ASSERT_EQ(sink.Of("figure").size(), 1u);
  EXPECT_EQ(sink.Of("figure")[0].X, 420);
  EXPECT_EQ(sink.Of("figure")[0].Y, 130);
}

TEST_F(FighterSpritesTest, TheEntryStepsThePictureEffectsOnlyAfterMoreThan100Ms) {
  TVH_Fight& f = Battle(1, 1, 0);
  PlayerAt(f, 0, kOwnId);
  f.drawSlots[0] = {0, 0};
  f.sideA[0].effectA = 1;
  f.sideA[0].effectAFrame = 21;
  VH->DrawListEntry(0);
  const int16_t first = f.sideA[0].effectAFrame;
  EXPECT_EQ(first, 22);
  Advance(100);
  VH->DrawListEntry(0);
  EXPECT_EQ(f.sideA[0].effectAFrame, first);
  Advance(1);
  VH->DrawListEntry(0);
  EXPECT_EQ(f.sideA[0].effectAFrame, first + 1);
  // The sprite ends it once its frame reaches 30.
  for (int n = 0; n < 12; ++n) {
    Advance(101);
    VH->DrawListEntry(0);
  }
  EXPECT_EQ(f.sideA[0].effectA, 0);
}

TEST_F(FighterSpritesTest, AFallenStructureStartsFadingAt250AndIsNotDrawnBelow11) {
  TVH_Fight& f = Battle(8, 1, 1);
  Human& s = NpcAt(f, 1, 50001);
  s.fallen = 1;
  f.sideB[0].fallen = 1;
  f.drawSlots[3] = {0, 1};
  VH->DrawListEntry(3);
  EXPECT_GE(f.sideB[0].fadeLevel, 245);
  EXPECT_LT(f.sideB[0].fadeLevel, 250);  // drawn once, lowered by its sprite
  f.sideB[0].fadeLevel = 10;
  VH->DrawListEntry(3);
  EXPECT_EQ(f.sideB[0].fadeLevel, 10);  // no longer drawn, so no longer lowered
}

TEST_F(FighterSpritesTest, TheOwnJumpCarriesTheNameOfTheTickedLightFootSkill) {
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->LoadNameTable(testkit::EncodeSkillNames({{1005, "凌波微步"}}));
  TVH_Fight& f = Battle(1, 1, 0);
  Human& own = PlayerAt(f, 0, kOwnId);
  own.runKind = 2;
  own.runHeight = 20;
  battle_screen_test::StyledTextRecorder texts;
  VH->DrawFighterSprite(0, 0, 100, 200, 0, 4);
  EXPECT_NE(texts.Find("轻功跳跃"), nullptr);  // no skill ticked
  texts.Clear();
  Role->EquippedArts[7] = 1005;
  VH->DrawFighterSprite(0, 0, 100, 200, 0, 4);
  const battle_screen_test::TStyledTextCall* label = texts.Find("凌波微步");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, 70);
  EXPECT_EQ(label->y, 120);
  EXPECT_EQ(texts.Find("轻功跳跃"), nullptr);
  FreeGlobal(&KFManager);
}

TEST_F(FighterSpritesTest, JumpingPlayersCarryTheirLabelAndSleepersTheirText) {
  TVH_Fight& f = Battle(1, 2, 1);
  Man(kOtherId);
  Human& jumper = PlayerAt(f, 1, kOtherId);
  jumper.runKind = 1;
  jumper.runHeight = 30;
  f.animCounter = 2;
  battle_screen_test::StyledTextRecorder texts;
  VH->DrawFighterSprite(0, 1, 100, 200, 0, 4);
  const battle_screen_test::TStyledTextCall* label = texts.Find("轻功跳跃");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, 70);
  EXPECT_EQ(label->y, 110);
  EXPECT_EQ(label->colour, 0xFFE0);
  const std::vector<TDrawCall> copies = sink.Of("player");
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].Y, 210);
  EXPECT_EQ(copies[1].Y, 170);

  NpcAt(f, 2, 44009);
  texts.Clear();
  VH->DrawFighterSprite(1, 2, 300, 400, 0, 4);
  EXPECT_EQ(texts.Find("『ZZZzzz…』"), nullptr);
  f.sleepShown = 1;
  VH->DrawFighterSprite(1, 2, 300, 400, 0, 4);
  const battle_screen_test::TStyledTextCall* sleep = texts.Find("『ZZZzzz…』");
  ASSERT_NE(sleep, nullptr);
  EXPECT_EQ(sleep->x, 220);
  EXPECT_EQ(sleep->y, 150);
  EXPECT_EQ(sleep->colour, 0x07E0);
}

}  // namespace fighter_sprites_test
