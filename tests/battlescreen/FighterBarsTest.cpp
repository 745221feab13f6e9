// The bars and floating numbers over one fighter: the gauge and hit-point
// bars and who shows them, the firearm's reload strip, the popups and when
// they end, the hit and floating texts with their colours, the martial-art
// name and the number stacks.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleClocks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/PictureEncoders.h"
#include "text/StringTables.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_ManManager.h"

namespace fighter_bars_test {

using battle_screen_test::StyledTextRecorder;
using battle_screen_test::TStyledTextCall;
using character_test::kOwnId;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kOther = 7001;
// The fighter's screen position and the anchors the label walk hands over.
constexpr int32_t kX = 400, kY = 300;
constexpr int32_t kMx = kX + 130, kLy = kY + 100, kBase = kY + 100;
constexpr uint16_t kGreen = 0x07E0, kRed = 0xF800, kYellow = 0xFFE0, kWhite = 0xFFFF;

class FighterBarsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  FighterBarsTest() {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg",
                                   {{"Chip2", 840, 20, 0x1111, {}}, {"TalkWin2", 60, 10, 0x2222, {}}}));
    LoadBattlePictures();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    SetOptions(false);
  }
  ~FighterBarsTest() override { FreeBattlePictures(); }

  static void SetOptions(bool pictures) {
    GameSet->OptionSwitches[Tqo_GameSet::kJumpNumbersSwitch - 1] = 1;
    GameSet->OptionSwitches[Tqo_GameSet::kPictureNumbersSwitch - 1] = pictures ? 1 : 0;
  }

  TVH_Fight& Start(uint8_t warKind = 1) {
    TVH_Fight& f = Enter(warKind);
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.characterId = local.fighterId = kOwnId;
    local.camp = 1;
    f.countA = 1;
    f.countB = 0;
    Rebuild();
    return f;
  }
  static Human& Player(int32_t slot, int32_t id) { return AddPlayer(slot, id); }
  static Human& Npc(int32_t slot, int32_t kind) { return AddNpc(slot, kind); }
  int32_t NpcIndex(int32_t slot) const { return VH_Fight->countA + slot; }
  void Rebuild() { VH_Fight->BuildCombinedList(); }
  void Bars(int32_t index) { VH->DrawFighterBars(index, kMx, kLy, kBase, kX, kY); }

  // The keyed draws of the "Chip2" bars of one kind (top 11 the gauge,
  // 15 the hit points).
  std::vector<TDrawCall> BarDraws(int32_t top) const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.Of("keyed"))
      if (c.Sheet == BattlePicture(kSlotChip2)->picture.get() && c.Source.Top == top) out.push_back(c);
    return out;
  }
  std::vector<TDrawCall> Gauges() const { return BarDraws(11); }
  std::vector<TDrawCall> HitPointBars() const { return BarDraws(15); }
  std::vector<TDrawCall> ReloadStrips() const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.Of("keyed"))
      if (c.Sheet == BattlePicture(kSlotTalkWin2)->picture.get()) out.push_back(c);
    return out;
  }
  // The recorded text at the place; nil when none.
  const TStyledTextCall* TextAt(const std::string& text, int32_t x, int32_t y) const {
    for (const TStyledTextCall& c : texts.calls)
      if (c.text == text && c.x == x && c.y == y) return &c;
    return nullptr;
  }
  void Clear() {
    sink.Clear();
    texts.Clear();
  }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
  StyledTextRecorder texts;
};

// --- Bars ---------------------------------------------------------------------------------------

TEST_F(FighterBarsTest, TheHitPointBarIsTheValueOverTheRoundedThirtyFifthOfTheMaximum) {
  const struct {
    int32_t maxHp, hp, length;
  } cases[] = {
      {100, 100, 33},  // 100 / round(100 / 35) = 100 / 3
      {100, 50, 16},
      {17, 17, 17},  // below 18 the divisor is 1
      {17, 40, 35},  // at most 35
      {3500, 3500, 35},
  };
  Start();
  Human& h = Player(1, kOther);
  for (const auto& c : cases) {
    h.maxHp = c.maxHp;
    h.curHp = c.hp;
    Rebuild();
    Clear();
    Bars(1);
    const std::vector<TDrawCall> bars = HitPointBars();
    ASSERT_EQ(bars.size(), 1u) << c.maxHp << " " << c.hp;
    EXPECT_EQ(bars[0].Source, (TRect{799, 15, 799 + c.length, 18})) << c.maxHp << " " << c.hp;
    EXPECT_EQ(bars[0].X, kMx - 18);
    EXPECT_EQ(bars[0].Y, kLy - 112);
  }
}

TEST_F(FighterBarsTest, TheGaugeStandsOverTheLabelPointAndTheGateFightersBesideIt) {
  Start();
  Human& player = Player(1, kOther);
  player.actionGauge = 20;
  Human& gate = Npc(0, 60330);
  gate.actionGauge = 35;
  gate.maxHp = gate.curHp = 35;
  Rebuild();
  Bars(1);
  std::vector<TDrawCall> gauges = Gauges();
  ASSERT_EQ(gauges.size(), 1u);
  EXPECT_EQ(gauges[0].Source, (TRect{799, 11, 819, 14}));
  EXPECT_EQ(gauges[0].X, kMx - 18);
  EXPECT_EQ(gauges[0].Y, kLy - 116);

  Clear();
  Bars(NpcIndex(0));
  gauges = Gauges();
  const std::vector<TDrawCall> bars = HitPointBars();
  ASSERT_EQ(gauges.size(), 1u);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(gauges[0].Source.Right, 799 + 35);
  EXPECT_EQ(gauges[0].X, kMx - 48 - 18);
  EXPECT_EQ(gauges[0].Y, kLy - 20 - 116);
  EXPECT_EQ(bars[0].X, kMx - 48 - 18);
  EXPECT_EQ(bars[0].Y, kLy - 20 - 112);
}

TEST_F(FighterBarsTest, WhoShowsItsGaugeAndHitPoints) {
  struct TCase {
    const char* what;
    std::function<int32_t(TVH_Fight&)> setUp;  // the combined index to draw
    bool gauge, hitPoints;
  };
  const auto player = [this](TVH_Fight&) -> Human& { return Player(1, kOther); };
  const std::vector<TCase> cases = {
      {"a visible player",
       [&](TVH_Fight& f) {
         player(f);
         return 1;
       },
       true, true},
      {"a hidden enemy",
       [&](TVH_Fight& f) {
         player(f).warByte1 = 1;
         return 1;
       },
       false, false},
      {"a hidden enemy before one who sees the hidden",
       [&](TVH_Fight& f) {
         player(f).labelsHidden = 1;
         f.sideA[0].seesHiddenLabels = 1;
         return 1;
       },
       true, true},
      {"the own player hidden",
       [&](TVH_Fight& f) {
         f.sideA[0].warByte1 = 1;
         return 0;
       },
       true, true},
      {"filtered out",
       [&](TVH_Fight& f) {
         player(f);
         f.TargetIdFilter = 12345;
         return 1;
       },
       false, false},
      {"the filtered fighter",
       [&](TVH_Fight& f) {
         Player(1, 12345);
         f.TargetIdFilter = 12345;
         return 1;
       },
       true, true},
      {"a filter waiting for input",
       [&](TVH_Fight& f) {
         player(f);
         f.TargetIdFilter = 1;
         return 1;
       },
       true, true},
      {"excluded",
       [&](TVH_Fight& f) {
         player(f).placement = 1;
         return 1;
       },
       false, false},
      {"NPC kind 42102",
       [&](TVH_Fight&) {
         Npc(0, 42102);
         return NpcIndex(0);
       },
       false, true},
      {"NPC kind 60030",
       [&](TVH_Fight&) {
         Npc(0, 60030);
         return NpcIndex(0);
       },
       false, true},
      {"an NPC keeping its labels private",
       [&](TVH_Fight&) {
         Npc(0, 700).warModeEffects[36] = 1;
         return NpcIndex(0);
       },
       false, false},
      {"a private NPC before one who sees such labels",
       [&](TVH_Fight& f) {
         Npc(0, 700).warModeEffects[36] = 1;
         f.sideA[0].warModeEffects[35] = 1;
         return NpcIndex(0);
       },
       true, true},
  };
  TVH_Fight& f = Start();
  for (const TCase& c : cases) {
    for (size_t slot = 0; slot < 3; ++slot) f.sideA[slot] = f.sideB[slot] = Human{};
    f.countA = f.countB = 0;
    f.TargetIdFilter = 0;
    Player(0, kOwnId).camp = 1;
    const int32_t index = c.setUp(f);
    Human* records[] = {&f.sideA[0], &f.sideA[1], &f.sideB[0]};
    for (Human* r : records) {
      r->actionGauge = 10;
      r->maxHp = r->curHp = 35;
    }
    Rebuild();
    Clear();
    Bars(index);
    EXPECT_EQ(Gauges().size(), c.gauge ? 1u : 0u) << c.what;
    EXPECT_EQ(HitPointBars().size(), c.hitPoints ? 1u : 0u) << c.what;
  }
}

TEST_F(FighterBarsTest, CompanionsMeasureAgainstThePlayerTheyFollow) {
  Start();
  Human& owner = Player(1, kOther);
  owner.curHp = 50;
  owner.maxHp = 100;
  Human& follower = Npc(0, 38179);
  follower.ownerSlot = 1;
  follower.curHp = 5;
  follower.maxHp = 10;
  Human& shared = Npc(1, 38520);
  shared.ownerSlot = 1;
  shared.curHp = 70;
  shared.maxHp = 10;
  Human& orphan = Npc(2, 38520);
  orphan.ownerSlot = 9;  // no such side-A fighter
  orphan.curHp = orphan.maxHp = 10;
  Rebuild();
  const struct {
    int32_t slot, length;
  } cases[] = {{0, 16}, {1, 23}};  // 50 / 3 of the owner; its own 70 / 3
  for (const auto& c : cases) {
    Clear();
    Bars(NpcIndex(c.slot));
    const std::vector<TDrawCall> bars = HitPointBars();
    ASSERT_EQ(bars.size(), 1u) << c.slot;
    EXPECT_EQ(bars[0].Source.Right, 799 + c.length) << c.slot;
  }
  Clear();
  Bars(NpcIndex(2));
  EXPECT_TRUE(HitPointBars().empty());
}

TEST_F(FighterBarsTest, TheReloadStripGrowsWithTheSecondsSinceTheShot) {
  TVH_Fight& f = Start();
  Human& local = f.sideA[0];
  local.weaponItem = 14905;
  local.reloadTimer.Make();
  local.reloadTimer->countdownStart = BattleWallClock();
  const struct {
    int64_t advanceMs;
    int32_t right;
  } steps[] = {{3000, 26}, {2000, 40}, {60000, 40}};  // 3 s: 7 x 3 + 5; from 5 s on 40
  for (const auto& s : steps) {
    Advance(s.advanceMs);
    Rebuild();
    Clear();
    Bars(0);
    const std::vector<TDrawCall> strips = ReloadStrips();
    ASSERT_EQ(strips.size(), 1u) << s.advanceMs;
    EXPECT_EQ(strips[0].Source, (TRect{5, 0, s.right, 4}));
    EXPECT_EQ(strips[0].X, kMx - 18);
    EXPECT_EQ(strips[0].Y, kBase - 108);
  }
  // Not a firearm; another player's firearm.
  local.weaponItem = 14900;
  Human& other = Player(1, kOther);
  other.weaponItem = 14905;
  other.reloadTimer.Make();
  Rebuild();
  Clear();
  Bars(0);
  Bars(1);
  EXPECT_TRUE(ReloadStrips().empty());
}

// --- Popups and texts ---------------------------------------------------------------------------

TEST_F(FighterBarsTest, TheDamagePopupRisesWithItsAgeAndEndsPastTwentyNine) {
  TVH_Fight& f = Start();
  Human& h = Player(1, kOther);
  h.tallyLabelCode = 3;
  h.tallyLabelValue = 1;
  h.tallyLabelTotal = 120;
  for (uint8_t age : {10, 29, 30}) {
    h.tallyLabelFrame = age;
    Rebuild();
    Clear();
    Bars(1);
    const TStyledTextCall* c = TextAt("-120", kX + 126, kY - age + 60);
    ASSERT_NE(c, nullptr) << int(age);
    EXPECT_EQ(c->style, 1);
    EXPECT_EQ(c->colour, kYellow);
    EXPECT_EQ(h.tallyLabelTotal, age > 29 ? 0 : 120) << int(age);
    EXPECT_EQ(f.combined[1].tallyLabelTotal, age > 29 ? 0 : 120) << int(age);
  }
  EXPECT_EQ(h.tallyLabelFrame, 0);
  // Without an attached value nothing shows.
  h.tallyLabelTotal = 120;
  h.tallyLabelValue = 0;
  Rebuild();
  Clear();
  Bars(1);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterBarsTest, TheCounterPopupWritesACounterOrItsValue) {
  Start();
  Human& h = Player(1, kOther);
  h.gainLabelFrame = 5;
  h.gainLabelValue = 0;
  Rebuild();
  Bars(1);
  const TStyledTextCall* counter = TextAt("反击", kX + 120, kY + 55);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->style, 4);
  EXPECT_EQ(counter->colour, kWhite);

  h.gainLabelValue = 55;
  h.gainLabelFrame = 30;
  Rebuild();
  Clear();
  Bars(1);
  const TStyledTextCall* value = TextAt("-55", kX + 120, kY + 30);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->style, 5);
  EXPECT_EQ(value->colour, kGreen);
  EXPECT_EQ(h.gainLabelFrame, 0);
  EXPECT_EQ(h.gainLabelValue, 0);

  // A fallen fighter has no popups.
  h.gainLabelFrame = 5;
  h.fallen = 1;
  Rebuild();
  Clear();
  Bars(1);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterBarsTest, AMissGoesToTheNumberDisplayAndOtherHitTextsAreWhite) {
  TVH_Fight& f = Start();
  f.viewX = 10;
  f.viewY = 20;
  Human& h = Player(1, kOther);
  h.label1Frame = 3;
  h.label1X = 100;
  h.label1Y = 50;
  h.label1Text = "Miss";
  Rebuild();
  Bars(1);
  // Kind 2 in the font: 4 pixels right, colour index 13 (white), 20 up.
  const TStyledTextCall* miss = TextAt("Miss", 114, 50);
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->colour, kWhite);

  h.label1Text = "格挡";
  Rebuild();
  Clear();
  Bars(1);
  const TStyledTextCall* other = TextAt("格挡", 110, 70);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->colour, kWhite);
  EXPECT_EQ(other->style, 1);
}

TEST_F(FighterBarsTest, FloatingTextsTakeTheColourOfTheirCode) {
  // Texts 1..3 and text 4 by code.
  const struct {
    uint8_t code;
    uint16_t first, fourth;
  } cases[] = {
      {1, 0xF800, 0xFC00},  {13, 0xF800, 0xFC00}, {26, 0xF800, 0xFC00}, {3, 0x0000, 0x8410},
      {17, 0x0000, 0x8410}, {27, 0x0000, 0x8410}, {9, 0xFFE0, 0x07FF},  {23, 0xFFE0, 0x07FF},
      {35, 0xFFE0, 0x07FF}, {6, 0xFFFF, 0x07E0},  {20, 0xFFFF, 0x07E0}, {32, 0xFFFF, 0x07E0},
      {36, 0xFFFF, 0x07E0},
  };
  TVH_Fight& f = Start();
  f.viewX = 10;
  f.viewY = 20;
  Human& h = Player(1, kOther);
  h.label2Text = "一";
  h.label3Text = "二";
  h.label4Text = "三";
  h.label5Text = "四";
  h.label2X = h.label3X = h.label4X = h.label5X = 100;
  h.label2Y = h.label3Y = h.label4Y = h.label5Y = 50;
  for (const auto& c : cases) {
    h.label2Frame = h.label3Frame = h.label4Frame = h.label5Frame = c.code;
    Rebuild();
    Clear();
    Bars(1);
    ASSERT_EQ(texts.Texts(), (std::vector<std::string>{"一", "二"})) << int(c.code);
    EXPECT_EQ(texts.calls[0].colour, c.first) << int(c.code);
    EXPECT_EQ(texts.calls[1].colour, c.first) << int(c.code);
    EXPECT_EQ(texts.calls[0].x, 110);
    EXPECT_EQ(texts.calls[0].y, 70);
    const std::vector<TDrawCall> outlined = sink.Of("text");
    ASSERT_EQ(outlined.size(), 2u) << int(c.code);
    EXPECT_EQ(outlined[0].Text, "三");
    EXPECT_EQ(outlined[0].Colour, c.first) << int(c.code);
    EXPECT_EQ(outlined[1].Text, "四");
    EXPECT_EQ(outlined[1].Colour, c.fourth) << int(c.code);
    for (const TDrawCall& o : outlined) {
      EXPECT_EQ(o.X, 80);
      EXPECT_EQ(o.Y, 40);
      EXPECT_EQ(o.Second, kGreen);  // the green outline
      EXPECT_TRUE(o.Bold);          // 9 pixels a half-width character
      EXPECT_EQ(o.LineHeight, 15);
      EXPECT_EQ(o.Wrap, 468);
    }
  }
}

TEST_F(FighterBarsTest, ACodeAboveThirtySixKeepsTheColourOfTheTextBefore) {
  Start();
  Human& h = Player(1, kOther);
  h.label2Text = "一";
  h.label5Text = "四";
  // No text before: the last row of the table.
  h.label2Frame = 40;
  h.label5Frame = 0;
  Rebuild();
  Bars(1);
  ASSERT_EQ(texts.calls.size(), 1u);
  EXPECT_EQ(texts.calls[0].colour, kWhite);

  h.label2Frame = 0;
  h.label5Frame = 40;
  Rebuild();
  Clear();
  Bars(1);
  ASSERT_EQ(sink.Of("text").size(), 1u);
  EXPECT_EQ(sink.Of("text")[0].Colour, kGreen);

  h.label2Frame = 1;  // red
  Rebuild();
  Clear();
  Bars(1);
  ASSERT_EQ(sink.Of("text").size(), 1u);
  EXPECT_EQ(sink.Of("text")[0].Colour, kRed);
}

TEST_F(FighterBarsTest, TheMartialArtNameBlinksExceptForPlainAttacksAndItsQuietKind) {
  TVH_Fight& f = Start();
  f.viewX = 10;
  f.viewY = 20;
  f.animCounter = 2;  // the blink's yellow
  Human& h = Npc(0, 700);
  h.skillLabelFrame = 4;
  h.skillLabel = "降龙十八掌";
  h.skillLabelX = 100;
  h.skillLabelY = 50;
  const struct {
    int32_t kind, code;
    bool shown;
  } cases[] = {{700, 250801, true}, {44008, 250801, false}, {700, 800000, false}, {700, 900000, false},
               {700, 900001, true}};
  for (const auto& c : cases) {
    h.characterId = c.kind;
    h.skillLabelCode = c.code;
    Rebuild();
    Clear();
    Bars(NpcIndex(0));
    const TStyledTextCall* name = TextAt("降龙十八掌", 110, 70);
    EXPECT_EQ(name != nullptr, c.shown) << c.kind << " " << c.code;
    if (name) {
      EXPECT_EQ(name->colour, kYellow);
    }
  }
}

TEST_F(FighterBarsTest, TheArenaMastersShowTheNamesOfTheirList) {
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  StringTables->FamousNpcMartials[15].Skill = "天山六阳掌";  // skill 2901, the list's sixteenth
  TVH_Fight& f = Start();
  SceneCtrl->MapNumber = 1750;
  Human& master = Npc(0, 700);
  Human& player = Player(1, kOther);
  for (Human* h : {&master, &player}) {
    h->skillLabelFrame = 4;
    h->skillLabel = "旧名";
    h->skillLabelCode = 290101;
  }
  Rebuild();
  Bars(NpcIndex(0));
  Bars(1);
  EXPECT_EQ(texts.Texts(), (std::vector<std::string>{"天山六阳掌", "旧名"}));
  // Outside the arena the master keeps its name.
  SceneCtrl->MapNumber = 1101;
  Rebuild();
  Clear();
  Bars(NpcIndex(0));
  EXPECT_EQ(texts.Texts(), (std::vector<std::string>{"旧名"}));
  EXPECT_EQ(f.combined[static_cast<size_t>(NpcIndex(0))].skillLabel, "旧名");
}

// --- Number stacks ------------------------------------------------------------------------------

TEST_F(FighterBarsTest, APopupAtItsEndAgeEndsInEverySideAFighterAtOnce) {
  TVH_Fight& f = Start();
  Player(1, kOther);
  Player(2, 7002);
  Npc(0, 700);
  for (Human* h : {&f.sideA[0], &f.sideA[1], &f.sideA[2], &f.sideB[0]}) {
    h->numberPopups[0] = {10, 5};
    h->numberPopups[1] = {5, 3};
  }
  f.sideA[1].numberPopups[0] = {28, 9};
  Rebuild();
  Bars(1);
  // Popup A of value 9 drawn once more: colour index 5, 3 x age + 45 up.
  const TStyledTextCall* a = TextAt("9", kMx - 30 + 13 + 10, kLy - 3 * 28 - 45);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->colour, kYellow);
  for (int32_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].numberPopups[0].age, 0) << slot;
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].numberPopups[0].value, 0) << slot;
    EXPECT_EQ(f.combined[static_cast<size_t>(slot)].numberPopups[0].age, 0) << slot;
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].numberPopups[1].age, 5) << slot;
  }
  EXPECT_EQ(f.sideB[0].numberPopups[0].age, 10);

  // One step before the end age nothing ends.
  f.sideA[0].numberPopups[2] = {27, 4};
  f.sideA[1].numberPopups[2] = {3, 4};
  Rebuild();
  Bars(0);
  EXPECT_EQ(f.sideA[1].numberPopups[2].age, 3);
}

TEST_F(FighterBarsTest, EachNumberPopupHasItsColourAndLift) {
  Start();
  Human& h = Player(1, kOther);
  h.numberPopups = {{{2, 1}, {2, 2}, {2, 3}, {2, 4}}};
  Rebuild();
  Bars(1);
  // Colour indexes 5, 12, 6, 12; a single digit lands 23 right of mx - 30.
  const struct {
    const char* text;
    int32_t lift;
    uint16_t colour;
  } expected[] = {{"1", 45, kYellow}, {"2", 30, kWhite}, {"3", 10, 0x001F}, {"4", 10, kWhite}};
  for (const auto& e : expected) {
    const TStyledTextCall* c = TextAt(e.text, kMx - 7, kLy - 6 - e.lift);
    ASSERT_NE(c, nullptr) << e.text;
    EXPECT_EQ(c->colour, e.colour) << e.text;
  }
}

TEST_F(FighterBarsTest, TheNumberListSplitsHitsInStateTwentyAndSignsHeals) {
  Start();
  Human& h = Player(1, kOther);
  h.hpChanged = 1;
  h.hitTrail[0] = 7;
  h.hitTrail[2] = -125;
  h.splitState = 20;
  Rebuild();
  Bars(1);
  // An odd hit of 7 shows 3 and 4 (colour index 4, red).
  const TStyledTextCall* lower = TextAt("3", kMx - 27 + 23, kLy - 65);
  const TStyledTextCall* upper = TextAt("4", kMx - 27 + 23, kLy - 40);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(lower->colour, kRed);
  // The heal: the plus sign 4 pixels per character further left, then the
  // digits (colour index 3, green).
  const int32_t y = kLy - 6 - 65;
  const TStyledTextCall* sign = TextAt("+", kMx - 30 - 16 + 26, y);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->colour, kGreen);
  EXPECT_NE(TextAt("1", kMx - 11, y), nullptr);
  EXPECT_NE(TextAt("2", kMx - 1, y), nullptr);
  EXPECT_NE(TextAt("5", kMx + 9, y), nullptr);

  // Outside state 20 the hit stays whole.
  h.splitState = 0;
  Rebuild();
  Clear();
  Bars(1);
  EXPECT_NE(TextAt("7", kMx - 30 + 13 + 10, kLy - 65), nullptr);
  // Without the list flag no number shows.
  h.hpChanged = 0;
  Rebuild();
  Clear();
  Bars(1);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterBarsTest, InPictureModeAHealsSignStandsAtThePoint) {
  SetOptions(true);
  auto strip = std::make_unique<Tqo_Mem8bit>();
  const std::string data = testkit::EncodeMem8bit(15, 180, 0, 0, std::vector<uint16_t>(15 * 180, 0x1234));
  size_t used = 0;
  ASSERT_TRUE(strip->Decode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), used));
  qo_Mans->FlashSheets[3] = std::move(strip);
  Start();
  Human& h = Player(1, kOther);
  h.hpChanged = 1;
  h.hitTrail[0] = -12;
  Rebuild();
  Bars(1);
  const std::vector<TDrawCall> cells = sink.Of("keyed");
  std::vector<std::pair<int32_t, int32_t>> drawn;  // row and x
  for (const TDrawCall& c : cells)
    if (c.Sheet == qo_Mans->FlashSheets[3].get()) drawn.emplace_back(c.Source.Top / 15, c.X);
  EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int32_t>>{{0, kMx - 30}, {3, kMx - 15}, {4, kMx}}));
}

TEST_F(FighterBarsTest, TheFollowingCompanionShowsItsPlayersList) {
  Start();
  Human& owner = Player(1, kOther);
  owner.hpChanged = 1;
  owner.hitTrail[0] = 50;
  owner.hitTrail[1] = -8;
  Human& follower = Npc(0, 38179);
  follower.ownerSlot = 1;
  follower.numberPopups[0] = {5, 77};  // its own popups are not shown
  Rebuild();
  Bars(NpcIndex(0));
  EXPECT_NE(TextAt("5", kMx - 11, kLy - 65), nullptr);
  EXPECT_NE(TextAt("0", kMx - 1, kLy - 65), nullptr);
  EXPECT_NE(TextAt("+", kMx - 4, kLy - 68), nullptr);  // the sign not moved by the value's length
  EXPECT_NE(TextAt("8", kMx - 3, kLy - 68), nullptr);
  EXPECT_EQ(texts.Find("7"), nullptr);
  // Without the player's list flag nothing.
  owner.hpChanged = 0;
  Rebuild();
  Clear();
  Bars(NpcIndex(0));
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterBarsTest, PositionsFarOffTheScreenStayFarOff) {
  TVH_Fight& f = Start();
  f.viewX = f.viewY = INT32_MAX;
  Human& h = Player(1, kOther);
  h.maxHp = h.curHp = 35;
  h.label1Frame = h.label4Frame = 3;
  h.label1Text = "Miss";
  h.label4Text = "三";
  h.label1X = h.label1Y = h.label4X = h.label4Y = INT32_MAX;
  Rebuild();
  Bars(1);
  // Held at the largest coordinate rather than wrapped onto the screen.
  ASSERT_EQ(texts.calls.size(), 1u);
  EXPECT_EQ(texts.calls[0].x, INT32_MAX);
  ASSERT_EQ(sink.Of("text").size(), 1u);
  EXPECT_EQ(sink.Of("text")[0].X, INT32_MAX - 30);
  // Anchors far beyond the screen draw nothing at all.
  Clear();
  VH->DrawFighterBars(1, INT32_MAX, kLy, kBase, kX, kY);
  VH->DrawFighterBars(1, kMx, kLy, kBase, kX, INT32_MIN);
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(texts.calls.empty());
}

}  // namespace fighter_bars_test
