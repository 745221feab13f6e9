// War kind 19's hero figures (item auras, stand-in figures, hiding, the
// hero picture and the three counter overlays) read through a recording
// draw sink, and the drawing lookups: the growing width, the drawing keys
// and the levelled siege structures' offsets.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TGameSession.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/PictureEncoders.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"

namespace hero_figure_test {

using character_test::kOwnId;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kOtherId = 6000;
constexpr int32_t kX = 300, kY = 400;
constexpr int32_t kFrame = 3, kDirection = 5, kAction = 2;
constexpr int16_t kHeroLook = 10321;
constexpr uint8_t kHero = 4;

// War effect picture slots: "twelve31".."twelve62", then "twelve_1".."twelve_9".
constexpr size_t Twelve(int32_t n) { return static_cast<size_t>(n - 31); }
constexpr size_t TwelveStrip(int32_t n) { return static_cast<size_t>(TVH::kFirstTwelveStrip + n - 1); }

using battle_screen_test::PlainPicture;

class HeroFigureTest : public battle_screen_test::BattleScreenWorld {
 protected:
  HeroFigureTest() {
    WarModeHeroState() = TWarModeHeroState{};
    // Six aura frames, three frames of each overlay, the hero picture whole.
    for (int32_t n : {51, 52, 53}) VH->warEffectPictures[Twelve(n)] = PlainPicture(6 * 290, 290, 0x0100 + n);
    VH->warEffectPictures[Twelve(62)] = PlainPicture(3 * 500, 400, 0x0262);
    VH->warEffectPictures[TwelveStrip(8)] = PlainPicture(3 * 640, 480, 0x0308);
    VH->warEffectPictures[TwelveStrip(9)] = PlainPicture(3 * 250, 390, 0x0309);
    VH->warEffectPictures[Twelve(31)] = PlainPicture(324, 260, 0x0131);
    Enter(19).countA = 2;
    Hero(0, kOwnId);
    Hero(1, kOtherId);
    Own().SetMapNo(17128);
  }
  ~HeroFigureTest() override { WarModeHeroState() = TWarModeHeroState{}; }

  // A player of war kind 19 with hero kHero at side-A slot (and combined
  // entry) `slot`.
  Human& Hero(int32_t slot, int32_t id) {
    for (Human* h : {&VH_Fight->sideA[static_cast<size_t>(slot)], &VH_Fight->combined[static_cast<size_t>(slot)]}) {
      h->inUse = 1;
      h->characterId = id;
      h->fighterId = id;
      h->look1 = kHeroLook;
      h->warModeHero = kHero;
      h->drawFrame = 6;
    }
    VH_Fight->combined[static_cast<size_t>(slot)].combinedSide = 1;
    return VH_Fight->combined[static_cast<size_t>(slot)];
  }
  // The hero's item slots, in order; a slot without its present byte holds
  // an item that does not count.
  void Carry(const std::vector<uint16_t>& items, uint8_t flag = 1) {
    auto& skills = WarModeHeroState().Heroes[kHero].Skills;
    skills = {};
    for (size_t i = 0; i < items.size(); ++i) skills[i] = {flag, items[i]};
  }
  void Draw(int32_t index) {
    sink.Clear();
    texts.Clear();
    VH->DrawHeroFigure(kX, kY, kFrame, kDirection, kAction, index);
  }
  const void* Sheet(size_t slot) const { return VH->warEffectPictures[slot].get(); }
  std::vector<TDrawCall> DrawsOf(const std::string& routine, size_t slot) const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.Of(routine))
      if (c.Sheet == Sheet(slot)) out.push_back(c);
    return out;
  }
  std::vector<int32_t> FigureLooks() const {
    std::vector<int32_t> out;
    for (const TDrawCall& c : sink.Of("figure")) out.push_back(c.Look);
    return out;
  }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
  battle_screen_test::StyledTextRecorder texts;
};

TEST_F(HeroFigureTest, AHeroCarryingTheStandInAndAnAuraShowsBothButNotItsOwnLook) {
  Carry({4110, 4082});
  VH->screenState[TVH::kEntryWarKind19First] = 2;  // the aura frame
  Draw(1);
  EXPECT_EQ(FigureLooks(), std::vector<int32_t>{10686});
  const std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  const TDrawCall& figure = figures[0];
  EXPECT_EQ(figure.X, kX);
  EXPECT_EQ(figure.Y, kY);
  EXPECT_EQ(figure.Frame, kFrame);
  EXPECT_EQ(figure.Direction, kDirection);
  EXPECT_EQ(figure.Pose, kAction);
  const std::vector<TDrawCall> auras = DrawsOf("additive", Twelve(52));
  ASSERT_EQ(auras.size(), 1u);
  EXPECT_EQ(auras[0].Source, (TRect{580, 0, 870, 290}));
  EXPECT_EQ(auras[0].X, kX - 150);
  EXPECT_EQ(auras[0].Y, kY - 190);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(HeroFigureTest, EachAuraItemPlaysItsStripUnderTheHerosOwnLook) {
  struct TCase {
    uint16_t item;
    int32_t picture;
  };
  const std::vector<TCase> cases = {{4082, 52}, {4102, 52}, {4111, 52}, {4213, 52}, {4228, 52},
                                    {4087, 53}, {4104, 53}, {4121, 51}, {4123, 51}};
  VH->screenState[TVH::kEntryWarKind19First] = 5;
  for (const TCase& c : cases) {
    Carry({c.item});
    Draw(1);
    ASSERT_EQ(sink.Of("additive").size(), 1u) << c.item;
    EXPECT_EQ(sink.Of("additive")[0].Sheet, Sheet(Twelve(c.picture))) << c.item;
    EXPECT_EQ(sink.Of("additive")[0].Source, (TRect{1450, 0, 1740, 290})) << c.item;
    EXPECT_EQ(FigureLooks(), std::vector<int32_t>{kHeroLook}) << c.item;
  }
  // An item slot without its present byte, and an aura frame past the strip,
  // show nothing but the hero.
  Carry({4082}, 0);
  Draw(1);
  EXPECT_TRUE(sink.Of("additive").empty());
  Carry({4082});
  VH->screenState[TVH::kEntryWarKind19First] = 6;
  Draw(1);
  EXPECT_TRUE(sink.Of("additive").empty());
  EXPECT_EQ(FigureLooks(), std::vector<int32_t>{kHeroLook});
}

TEST_F(HeroFigureTest, StandInAndHidingItemsReplaceTheHerosFigure) {
  // Whatever puts the hero's own figure off leaves its own player the
  // see-through look with its label.
  struct TCase {
    uint16_t item;
    std::vector<int32_t> others, own;
    bool ownSeeThrough;
  };
  const std::vector<TCase> cases = {{4110, {10686}, {10686, kHeroLook}, true},
                                    {4126, {10681}, {10681, kHeroLook}, true},
                                    {4167, {}, {kHeroLook}, true},
                                    {4222, {}, {kHeroLook}, true},
                                    {4153, {kHeroLook}, {kHeroLook}, false}};
  for (const TCase& c : cases) {
    Carry({c.item});
    Draw(1);
    EXPECT_EQ(FigureLooks(), c.others) << c.item;
    EXPECT_TRUE(texts.calls.empty()) << c.item;
    Draw(0);
    EXPECT_EQ(FigureLooks(), c.own) << c.item;
    EXPECT_EQ(sink.Of("figure").back().Style.Effect, c.ownSeeThrough ? kEffectSeeThrough : kEffectPlain) << c.item;
    EXPECT_EQ(texts.Find("隐身中") != nullptr, c.ownSeeThrough) << c.item;
  }
}

TEST_F(HeroFigureTest, AHiddenHeroShowsOnlyToItsOwnPlayerSeeThroughAndLabelled) {
  for (const uint16_t item : {4167, 4222}) {
    Carry({item});
    Draw(1);
    EXPECT_TRUE(sink.calls.empty()) << item;
    EXPECT_TRUE(texts.calls.empty()) << item;
    Draw(0);
    const std::vector<TDrawCall> figures = sink.Of("figure");
    ASSERT_EQ(figures.size(), 1u) << item;
    EXPECT_EQ(figures[0].Look, kHeroLook);
    EXPECT_EQ(figures[0].Style.Effect, kEffectSeeThrough);
    EXPECT_EQ(figures[0].Frame, kFrame);
    ASSERT_EQ(texts.calls.size(), 1u) << item;
    const battle_screen_test::TStyledTextCall& label = texts.calls[0];
    EXPECT_EQ(label.text, "隐身中");
    EXPECT_EQ(label.style, 1);
    EXPECT_EQ(label.x, kX - 20);
    EXPECT_EQ(label.y, kY - 35);
    EXPECT_EQ(label.lineHeight, 15);
    EXPECT_EQ(label.colour, 0x001F);
  }
}

TEST_F(HeroFigureTest, OverlayItemsAddTheFirstHeroPictureOverAShownHero) {
  for (const uint16_t item : {4153, 4159, 4164, 4171, 4176, 4177, 4192, 4201, 4220, 4221, 4245}) {
    Carry({item});
    Draw(1);
    const std::vector<TDrawCall> overlays = DrawsOf("additive", Twelve(31));
    ASSERT_EQ(overlays.size(), 1u) << item;
    EXPECT_EQ(overlays[0].Source, (TRect{0, 0, 324, 260}));
    EXPECT_EQ(overlays[0].X, kX - 162);
    EXPECT_EQ(overlays[0].Y, kY - 240);
  }
  // A hero hidden by another of its items shows no picture over it.
  Carry({4153, 4167});
  Draw(1);
  EXPECT_TRUE(sink.calls.empty());
  Draw(0);
  EXPECT_TRUE(DrawsOf("additive", Twelve(31)).empty());
}

TEST_F(HeroFigureTest, TheThreeOverlaysFollowTheirCounters) {
  struct TCase {
    int32_t c1, c2, c3;
    int32_t index;
    int32_t c1Left, c2Left, c3Left;  // -1: not drawn
  };
  // c1 = entry 70 (twelve_8), c2 = entry 71 (twelve_9, own hero only),
  // c3 = entry 83 (twelve62); frame n - 1 of each strip.
  const std::vector<TCase> cases = {
      {0, 0, 0, 0, -1, -1, -1},  {1, 0, 0, 1, 0, -1, -1},  {3, 0, 0, 1, 1280, -1, -1},
      {0, 2, 0, 0, -1, 250, -1}, {0, 2, 0, 1, -1, -1, -1}, {0, 0, 2, 1, -1, -1, 500},
      {2, 3, 1, 0, 640, 500, 0}, {4, 4, 4, 0, -1, -1, -1}, {-1, -5, -9, 0, -1, -1, -1},
  };
  for (const TCase& c : cases) {
    VH->screenState[TVH::kEntryWarKind19First + 2] = c.c1;
    VH->screenState[TVH::kEntryWarKind19First + 3] = c.c2;
    VH->screenState[TVH::kEntryWarModeCounter] = c.c3;
    Draw(c.index);
    const std::string name = std::to_string(c.c1) + "," + std::to_string(c.c2) + "," + std::to_string(c.c3);
    const std::vector<TDrawCall> screen = DrawsOf("keyed", TwelveStrip(8));
    const std::vector<TDrawCall> hero = DrawsOf("additive", TwelveStrip(9));
    const std::vector<TDrawCall> centre = DrawsOf("additive", Twelve(62));
    ASSERT_EQ(screen.size(), c.c1Left < 0 ? 0u : 1u) << name;
    ASSERT_EQ(hero.size(), c.c2Left < 0 ? 0u : 1u) << name;
    ASSERT_EQ(centre.size(), c.c3Left < 0 ? 0u : 1u) << name;
    if (c.c1Left >= 0) {
      EXPECT_EQ(screen[0].Source, (TRect{c.c1Left, 0, c.c1Left + 640, 480})) << name;
      EXPECT_EQ(screen[0].X, 0);
      EXPECT_EQ(screen[0].Y, 0);
    }
    if (c.c2Left >= 0) {
      EXPECT_EQ(hero[0].Source, (TRect{c.c2Left, 0, c.c2Left + 250, 390})) << name;
      EXPECT_EQ(hero[0].X, kX - 130);
      EXPECT_EQ(hero[0].Y, kY - 330);
    }
    if (c.c3Left >= 0) {
      EXPECT_EQ(centre[0].Source, (TRect{c.c3Left, 0, c.c3Left + 500, 400})) << name;
      EXPECT_EQ(centre[0].X, 210);
      EXPECT_EQ(centre[0].Y, 50);
    }
  }
}

TEST_F(HeroFigureTest, OnTheArenaMapsTheHeroShowsInItsOwnFrameWithoutTheHeroPictureOrTheHiddenCopy) {
  struct TCase {
    uint16_t map;
    bool arena;
  };
  for (const TCase& c : {TCase{17010, false}, TCase{17011, true}, TCase{17050, true}, TCase{17090, true},
                         TCase{17091, false}}) {
    Own().SetMapNo(c.map);
    Carry({4153, 4082});
    Draw(1);
    ASSERT_EQ(sink.Of("figure").size(), 1u) << c.map;
    EXPECT_EQ(sink.Of("figure")[0].Frame, c.arena ? 6 : kFrame) << c.map;
    EXPECT_EQ(DrawsOf("additive", Twelve(31)).size(), c.arena ? 0u : 1u) << c.map;
    EXPECT_EQ(DrawsOf("additive", Twelve(52)).size(), 1u) << c.map;  // the aura shows everywhere
    Carry({4167});
    Draw(0);
    EXPECT_EQ(sink.Of("figure").size(), c.arena ? 0u : 1u) << c.map;
    EXPECT_EQ(texts.calls.size(), c.arena ? 0u : 1u) << c.map;
  }
}

TEST_F(HeroFigureTest, BadEntriesDrawNothing) {
  Carry({4082, 4110});
  VH->screenState[TVH::kEntryWarKind19First + 2] = 1;
  for (int32_t index : {-1, TVH_Fight::kCombinedSlots, std::numeric_limits<int32_t>::max()}) {
    Draw(index);
    EXPECT_TRUE(sink.calls.empty()) << index;
  }
  // A hero number outside 1..14 carries nothing.
  VH_Fight->combined[1].warModeHero = 15;
  Draw(1);
  EXPECT_EQ(FigureLooks(), std::vector<int32_t>{kHeroLook});
  EXPECT_TRUE(sink.Of("additive").empty());
}

TEST_F(HeroFigureTest, WarKind19PlayersAreDrawnAsHeroFigures) {
  Man(kOtherId);
  Carry({4126});
  sink.Clear();
  VH->DrawFighterSprite(0, 1, kX, kY, kFrame, kDirection);
  EXPECT_TRUE(sink.Of("player").empty());
  EXPECT_EQ(FigureLooks(), std::vector<int32_t>{10681});
}

TEST_F(HeroFigureTest, AGlowingPieceMarksThePlayersLook) {
  VH_Fight->warKind = 1;
  Tqo_Man& other = Man(kOtherId);
  Human& h = VH_Fight->combined[1];
  VH->DrawFighterSprite(0, 1, kX, kY, kFrame, kDirection);
  EXPECT_EQ(h.glowLook, 0);
  other.Pieces[1].ItemId = 14830;
  VH->DrawFighterSprite(0, 1, kX, kY, kFrame, kDirection);
  EXPECT_EQ(h.glowLook, 1);
}

// --- The lookups ------------------------------------------------------------------------

TEST(HeroFigureLookupsTest, GrowWidthGrowsBySevenUpToForty) {
  struct TCase {
    int32_t n, width;
  };
  for (const TCase& c : {TCase{0, 5}, TCase{1, 12}, TCase{4, 33}, TCase{5, 40}, TCase{6, 40}, TCase{100, 40},
                         TCase{-1, -2}, TCase{std::numeric_limits<int32_t>::max(), 40},
                         TCase{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()}})
    EXPECT_EQ(TVH::GrowWidth(c.n), c.width) << c.n;
}

TEST(HeroFigureLookupsTest, AnyOfTheThreeIdsInAnyKeyListIsADrawKey) {
  struct TCase {
    int32_t id1, id2, id3;
    bool key;
  };
  for (const TCase& c : {TCase{12020, 0, 0, true},        // list 1, first
                         TCase{0, 18137, 0, true},        // list 1, last
                         TCase{0, 0, 12170, true},        // list 2
                         TCase{18135, -2, 0, true},       // list 2, last
                         TCase{-2, 12169, 7, true},       // list 3
                         TCase{0, 0, 12847, true},        // list 3, thirtieth
                         TCase{0, 0, 0, false},           // empty entries never match
                         TCase{-2, 12019, 11026, false},  // near misses
                         TCase{12020 + 65536, 0, 0, false}})
    EXPECT_EQ(TVH::HasDrawKey(c.id1, c.id2, c.id3), c.key) << c.id1 << " " << c.id2 << " " << c.id3;
}

class StructureDrawOffsetTest : public battle_screen_test::BattleScreenWorld {};

TEST_F(StructureDrawOffsetTest, TheStructureRecordsLevelMovesItsLook) {
  struct TCase {
    int32_t look;
    size_t record;
    uint8_t level;
    int32_t dx, dy;
  };
  const std::vector<TCase> cases = {
      {44007, 4, 5, 80, 40}, {44007, 4, 3, 50, 60}, {44007, 4, 1, 20, 70}, {44007, 4, 2, 50, 70},
      {44007, 4, 4, 60, 60}, {41393, 8, 5, 80, 40}, {44003, 1, 1, 60, 20}, {44004, 2, 5, 60, 20},
      {44006, 5, 3, 60, 20}, {41391, 6, 2, 60, 20}, {44005, 3, 2, 40, 50}, {44005, 3, 3, 20, 50},
      {41392, 7, 1, 40, 50}, {41392, 7, 5, 20, 50},
      // a level outside 1..5, or the level of another record, moves nothing
      {44007, 4, 0, 0, 0},   {44007, 4, 6, 0, 0},   {44007, 4, 255, 0, 0}, {44007, 5, 5, 0, 0},
      {44006, 4, 3, 0, 0},
      // other looks never move
      {44008, 4, 5, 0, 0},   {41394, 8, 5, 0, 0},   {0, 0, 5, 0, 0},
  };
  for (const TCase& c : cases) {
    Session->SiegeStructureLevels = {};
    Session->SiegeStructureLevels[c.record] = c.level;
    int32_t dx = 100, dy = -7;
    TVH::StructureDrawOffset(c.look, dx, dy);
    EXPECT_EQ(dx, 100 + c.dx) << c.look << " level " << int{c.level} << " in record " << c.record;
    EXPECT_EQ(dy, -7 + c.dy) << c.look << " level " << int{c.level} << " in record " << c.record;
  }
  // A point at the edge of the 32-bit range stays inside it.
  Session->SiegeStructureLevels[4] = 5;
  int32_t dx = std::numeric_limits<int32_t>::max(), dy = std::numeric_limits<int32_t>::max() - 10;
  TVH::StructureDrawOffset(44007, dx, dy);
  EXPECT_EQ(dx, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(dy, std::numeric_limits<int32_t>::max());
}

}  // namespace hero_figure_test
