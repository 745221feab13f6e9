// The advanced equipment totals: the effect codes of the worn items, the
// grade bits, the two sets, the held items, the designated arts, the boost
// timers and base levels, the ice totals with their stopping items, the
// level bonus of the formation arts, the base levels' pairs and the panel
// in its three layouts.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "support/BagWorld.h"
#include "testkit/FontWriter.h"
#include "ui/WidgetRoutines.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace advanced_bonuses_test {

using Skill = Tmek_HighLevelSkill;
using Totals = std::array<int32_t, 10>;

// Totals in the object's order: 日攻 日防 月攻 月防 星攻 星防 攻 防 冰攻 冰防.
constexpr size_t kSunAttack = 0, kSunDefence = 1, kMoonAttack = 2, kMoonDefence = 3, kStarAttack = 4,
                 kStarDefence = 5;

constexpr uint16_t kWeapon = 61001, kArmour = 61002, kOther = 61003;
constexpr uint8_t kWeaponKind = 5, kArmourKind = 12, kOtherKind = 20;

// A grade value: depth and the three stones.
constexpr uint16_t Grade(int depth, int first, int second = 0, int third = 0) {
  return static_cast<uint16_t>(depth << 2 | first << 12 | second << 8 | third << 4);
}

class AdvancedBonuses : public bag_test::BagWorld {
 protected:
  AdvancedBonuses() {
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Graded(kWeapon, kWeaponKind);
    Graded(kArmour, kArmourKind);
    Graded(kOther, kOtherKind);
  }
  Skill& S() { return *mek_HighLevelSkill; }
  TItemRecord& Graded(uint16_t id, uint8_t kind) { return Item({.id = id, .kind = kind, .transferClass = 11}); }
  static void Effect(TItemRecord& r, int n, int32_t code, int32_t value) {
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type + 8 * (n - 1), &code, 4);
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type + 8 * (n - 1) + 4, &value, 4);
  }
  void Wear(int32_t place, uint16_t id, uint16_t grade = 0) { R().Equipment[static_cast<size_t>(place)] = {id, grade, 100, 0}; }
  void Learn(uint16_t skill, uint16_t level) {
    R().Arts[R().ArtCount] = {0, level, 0, skill};
    ++R().ArtCount;
  }
  const Totals& Sum() {
    S().SumEquipmentBonuses(0);
    S().SumSpecialBonuses();
    return S().Totals;
  }
};

TEST_F(AdvancedBonuses, EachEffectCodeAddsToItsTotals) {
  const struct {
    int32_t code;
    Totals expected;
  } cases[] = {
      {47, {0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},   {48, {0, 0, 0, 0, 0, 0, 0, 7, 0, 0}},
      {2101, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {2102, {0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
      {2201, {0, 0, 7, 0, 0, 0, 0, 0, 0, 0}}, {2202, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {2301, {0, 0, 0, 0, 7, 0, 0, 0, 0, 0}}, {2302, {0, 0, 0, 0, 0, 7, 0, 0, 0, 0}},
      {2401, {7, 0, 7, 0, 7, 0, 0, 0, 0, 0}}, {2402, {0, 7, 0, 7, 0, 7, 0, 0, 0, 0}},
      {2501, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0}}, {2502, {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
      {2601, {7, 0, 7, 0, 7, 0, 0, 0, 7, 0}}, {2602, {0, 7, 0, 7, 0, 7, 0, 0, 0, 7}},
      {49, {}},                               {2100, {}},
  };
  for (const auto& c : cases) {
    TItemRecord& r = Item({.id = kOther, .kind = kOtherKind});
    Effect(r, 2, c.code, 4);
    Effect(r, 3, c.code, 3);
    Wear(9, kOther);
    EXPECT_EQ(Sum(), c.expected) << c.code;
  }
}

TEST_F(AdvancedBonuses, GradeBitsGoToTheWeaponsAttackOrTheArmoursDefenceByDepth) {
  const struct {
    uint16_t item;
    uint16_t grade;
    Totals expected;
  } cases[] = {
      {kWeapon, Grade(1, 1), {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kWeapon, Grade(1, 5, 3, 3), {0, 0, 15, 0, 0, 0, 0, 0, 0, 0}},  // depth 1: the first stone only
      {kWeapon, Grade(2, 4, 3, 3), {15, 0, 0, 0, 5, 0, 0, 0, 0, 0}},
      {kWeapon, Grade(3, 0, 0, 7), {0, 0, 20, 100, 0, 0, 0, 0, 0, 0}},  // a weapon's third stone 7
      {kWeapon, Grade(3, 7, 4, 9), {}},                                  // stones outside the table
      {kArmour, Grade(3, 6, 1, 2), {0, 5, 0, 5, 0, 15, 0, 0, 0, 0}},
      {kArmour, Grade(3, 0, 0, 6), {}},  // 6..8 are weapon-only
      {kArmour, Grade(0, 3, 3, 3), {}},  // depth 0
      {kOther, Grade(3, 1, 1, 1), {}},   // neither weapon nor armour
  };
  for (const auto& c : cases) {
    Wear(6, c.item, c.grade);
    EXPECT_EQ(Sum(), c.expected) << c.item << " " << c.grade;
  }
  // Without transfer class 11 the bits are not read.
  Item({.id = kArmour, .kind = kArmourKind});
  Wear(6, kArmour, Grade(1, 1));
  EXPECT_EQ(Sum(), Totals{});
}

TEST_F(AdvancedBonuses, RemovingGradeBitsSubtractsAndClampsTheSeriesAtZero) {
  S().Totals = {3, 9, 0, 0, 0, 0, -4, 0, 0, 0};
  S().ApplyGradeBits(kWeapon, Grade(1, 1), 1);
  EXPECT_EQ(S().Totals, (Totals{0, 9, 0, 0, 0, 0, -4, 0, 0, 0})) << "日攻 3 - 5 becomes 0; 攻 is not a series total";
  S().ApplyGradeBits(kWeapon, Grade(1, 1), 0);
  EXPECT_EQ(S().Totals[kSunAttack], 5);
  S().ApplyGradeBits(kWeapon, Grade(1, 1), 2);
  EXPECT_EQ(S().Totals[kSunAttack], 10) << "any flag but 1 adds";
}

TEST_F(AdvancedBonuses, OnlyAWholeSetRaisesTheDefenceSeries) {
  constexpr uint16_t kFirst[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  constexpr uint16_t kSecond[] = {20083, 22092, 23044, 24041, 25081, 26096, 27170};
  for (uint16_t id : kFirst) Item({.id = id, .kind = kArmourKind});
  for (uint16_t id : kSecond) Item({.id = id, .kind = kArmourKind});
  for (int i = 0; i < 6; ++i) Wear(i + 1, kFirst[i]);
  EXPECT_EQ(Sum(), Totals{}) << "six pieces";
  Wear(9, kFirst[6]);
  EXPECT_EQ(Sum(), (Totals{0, 400, 0, 400, 0, 400, 0, 0, 0, 0}));
  for (int i = 0; i < 7; ++i) Wear(i + 1, kSecond[i]);
  Wear(9, 0);
  EXPECT_EQ(Sum(), (Totals{0, 30, 0, 30, 0, 30, 0, 0, 0, 0}));
}

TEST_F(AdvancedBonuses, HeldItemsCountOnceWhetherCarriedOrWorn) {
  const struct {
    uint16_t item;
    Totals expected;
  } cases[] = {
      {58396, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0}}, {58397, {0, 0, 0, 100, 0, 0, 0, 0, 0, 0}},
      {58398, {0, 0, 0, 0, 0, 100, 0, 0, 0, 0}}, {58404, {0, 200, 0, 200, 0, 200, 0, 0, 0, 0}},
      {58405, {0, 250, 0, 250, 0, 250, 0, 0, 0, 0}}, {58406, {0, 300, 0, 300, 0, 300, 0, 0, 0, 0}},
      {37147, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
  };
  for (const auto& c : cases) {
    Item({.id = c.item, .kind = 30});
    R().ClearBags();
    Hold(c.item);
    Hold(c.item);
    EXPECT_EQ(Sum(), c.expected) << c.item;
    EXPECT_TRUE(Skill::IsHeldBonusItem(c.item));
  }
  R().ClearBags();
  Wear(2, 58396);
  EXPECT_EQ(Sum()[kSunDefence], 100) << "a worn unit counts";
  EXPECT_FALSE(Skill::IsHeldBonusItem(58399));
  EXPECT_FALSE(Skill::IsHeldBonusItem(58403));
}

TEST_F(AdvancedBonuses, TheDesignatedArtsTimersAndBaseLevelsRaiseTheDefenceSeries) {
  Learn(4018, 111);
  R().EquippedArts[13] = 4018;  // the parry class
  EXPECT_EQ(Sum(), (Totals{0, 6, 0, 6, 0, 6, 0, 0, 0, 0})) << "(111 - 101) div 2 + 1";
  R().Arts[0].Level = 100;
  EXPECT_EQ(Sum(), Totals{}) << "not above 100";
  R().EquippedArts[13] = 0;
  Learn(4023, 50);
  R().EquippedArts[5] = 4023;  // the inner-force class
  EXPECT_EQ(Sum(), (Totals{0, 50, 0, 50, 0, 50, 0, 0, 0, 0}));
  R().EquippedArts[5] = 4022;
  EXPECT_EQ(Sum(), Totals{}) << "not a listed inner art";
  S().BoostTimers = {1, 0, 5, 7};
  S().BaseBonusLevels = {1, 2, 0, 3};
  EXPECT_EQ(Sum(), (Totals{0, 300, 0, 200, 0, 200, 0, 0, 0, 350}));
}

TEST_F(AdvancedBonuses, AWornStoppingItemEndsTheIceGradeBitsAndTheBaseLevel) {
  Item({.id = 14094, .kind = kArmourKind});
  S().BaseBonusLevels[3] = 2;
  Wear(1, kArmour, Grade(0, 11, 12, 11));  // 冰防 +5 +5 +5
  Wear(6, kWeapon, Grade(0, 12, 0, 12));   // 冰攻 +15 +20, 冰防 +100
  EXPECT_EQ(Sum()[Skill::kIceAttack], 35);
  EXPECT_EQ(Sum()[Skill::kIceDefence], 215);
  Wear(3, 14094);
  EXPECT_EQ(Sum()[Skill::kIceAttack], 0) << "slot 6 comes after the stop";
  EXPECT_EQ(Sum()[Skill::kIceDefence], 15) << "slot 1 counted, base level 4 not";
  Wear(3, 0);
  Wear(1, 0);
  Wear(9, kArmour, Grade(0, 0, 0, 12));
  EXPECT_EQ(Sum()[Skill::kIceDefence], 200) << "slot 1 gone; a third stone 12 counts in slot 6 only";
}

TEST_F(AdvancedBonuses, SumsSaturateInsteadOfWrapping) {
  TItemRecord& r = Item({.id = kOther, .kind = kOtherKind});
  Effect(r, 1, 2102, INT32_MAX);
  Effect(r, 2, 2402, INT32_MAX);
  Effect(r, 3, 48, INT32_MIN);
  Wear(1, kOther);
  Item({.id = 58396, .kind = 30});
  Hold(58396);
  EXPECT_EQ(Sum()[kSunDefence], INT32_MAX);
  EXPECT_EQ(Sum()[kMoonDefence], INT32_MAX);
  EXPECT_EQ(Sum()[Skill::kPlainDefence], INT32_MIN);
  Wear(2, kOther);
  EXPECT_EQ(Sum()[Skill::kPlainDefence], INT32_MIN);
}

TEST_F(AdvancedBonuses, TheLevelBonusOfTheFormationArts) {
  const struct {
    uint16_t level;
    int32_t high, other;
  } cases[] = {{0, 0, 0},      {69, 0, 0},     {70, 150, 50},  {100, 150, 50}, {101, 210, 70}, {130, 210, 70},
               {131, 240, 80}, {160, 240, 80}, {161, 270, 90}, {199, 270, 90}, {200, 300, 100}, {201, 0, 0}};
  Learn(4127, 0);
  Learn(4128, 0);
  Learn(4130, 0);
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) R().Arts[i].Level = c.level;
    EXPECT_EQ(Skill::SkillLevelBonus(4127), c.high) << c.level;
    EXPECT_EQ(Skill::SkillLevelBonus(4130), c.high) << c.level;
    EXPECT_EQ(Skill::SkillLevelBonus(4128), c.other) << c.level;
  }
  EXPECT_EQ(Skill::SkillLevelBonus(4129), 0) << "not learned";
}

TEST_F(AdvancedBonuses, BaseLevelsComeInPairsAndOtherNumbersAreSkipped) {
  S().SetBaseBonusLevels(std::string("\x01\x02\x05\x09\x00\x07\x04\x03\x02", 9));
  EXPECT_EQ(S().BaseBonusLevels, (std::array<uint8_t, 4>{2, 0, 0, 3})) << "the odd last byte is no pair";
  S().SetBaseBonusLevels(std::string("\x02\xC8", 2));
  EXPECT_EQ(S().BaseBonusLevels[1], 200);
  S().SetBaseBonusLevels("");
  EXPECT_EQ(S().BaseBonusLevels[1], 200);
}

TEST_F(AdvancedBonuses, TheRolesBonusHookRecomputesWhileTheObjectLives) {
  ASSERT_TRUE(Tqo_Role::BonusSumsHook);
  S().Totals.fill(9);
  S().Totals[Skill::kIceDefence] = 9;
  Wear(6, kWeapon, Grade(1, 1));
  Tqo_Role::BonusSumsHook();
  EXPECT_EQ(S().Totals, (Totals{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  FreeGlobal(&mek_HighLevelSkill);
  EXPECT_FALSE(Tqo_Role::BonusSumsHook);
}

// --- The panel -------------------------------------------------------------------------

class BonusPanel : public AdvancedBonuses {
 protected:
  BonusPanel() {
    EXPECT_TRUE(LoadChineseFonts(fonts_->File("s.fnt"), fonts_->File("l.fnt")));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
    S().Totals = {12, 3456, 7, 0, 88, 1, 0, 0, 5, 1234};
    R().Attack = 321;
    R().Defence = 45;
  }
  // The panel at (kLeft, kTop) against the texts drawn one by one.
  struct Text {
    int32_t x, y;
    std::string text;
    uint16_t colour;
  };
  void ExpectPanel(uint8_t page, uint8_t button, const std::vector<Text>& texts) {
    Tqo_PlainPic panel{800, 600}, expected{800, 600};
    panel.Fill(0);
    expected.Fill(0);
    S().DrawBonusPanel(panel.View(), kLeft, kTop, page, button);
    for (const Text& t : texts) DrawWidgetText(expected.View(), 0, kLeft + t.x, kTop + t.y, t.text, t.colour, 0, true);
    int32_t lit = 0, differing = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) {
        lit += expected.Pixel(x, y) != 0;
        differing += panel.Pixel(x, y) != expected.Pixel(x, y);
      }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(differing, 0) << "page " << int{page} << " button " << int{button};
  }
  static std::vector<Text> Layout(int32_t attackY, int32_t defenceY, int32_t plainY, int32_t iceY,
                                  const std::string& attack = "攻  321", const std::string& defence = "防   45",
                                  const std::string& sunDefence = "日防3456", const std::string& moonDefence = "月防   0",
                                  const std::string& starDefence = "星防   1") {
    return {{82, attackY, "日攻  12", 31},         {154, attackY, "月攻   7", 0xFFFF},
            {227, attackY, "星攻  88", 2016},      {82, defenceY, sunDefence, 31},
            {154, defenceY, moonDefence, 0xFFFF},  {227, defenceY, starDefence, 2016},
            {320, plainY, attack, 0xF800},         {387, plainY, defence, 0xFFE0},
            {82, iceY, "冰攻5", 2047},             {154, iceY, "冰防1234", 2047}};
  }
  static void SetUpTestSuite() {
    fonts_ = new testing_support::TempDir;
    testkit::BitmapFontWriter fonts;
    fonts.SetDots([](testkit::GlyphKind, int number, int x, int y) { return (x * 5 + y * 3 + number) % 4 == 0; });
    EXPECT_TRUE(fonts.Write(fonts_->File("s.fnt"), fonts_->File("l.fnt")));
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  static constexpr int32_t kLeft = 40, kTop = 30;
  static testing_support::TempDir* fonts_;
};
testing_support::TempDir* BonusPanel::fonts_ = nullptr;

TEST_F(BonusPanel, ThreeLayoutsByPageAndButton) {
  ExpectPanel(1, 1, Layout(75, 103, 316, 316));
  ExpectPanel(1, 0, Layout(75, 103, 316, 316));
  ExpectPanel(2, 1, Layout(82, 110, 361, 338));
  ExpectPanel(0, 0, Layout(338, 366, 361, 110));
}

TEST_F(BonusPanel, AStandingFormationRaisesTheValuesItNames) {
  StartBattle();
  Learn(4127, 200);  // bonus 300
  Learn(4128, 100);  // bonus 50
  Learn(4130, 70);   // bonus 150
  Human& own = VH_Fight->sideA[0];
  own.formationLevel = 4;
  own.formationCode = 412701;
  ExpectPanel(1, 1, Layout(75, 103, 316, 316));  // not yet formed
  own.formationFormed = 1;
  ExpectPanel(1, 1, Layout(75, 103, 316, 316, "攻  321", "防  357"));
  own.formationCode = 412801;
  ExpectPanel(1, 1, Layout(75, 103, 316, 316, "攻  321", "防   45", "日防3510", "月防  54", "星防  55"));
  own.formationCode = 413001;
  ExpectPanel(1, 1, Layout(75, 103, 316, 316, "攻  483"));
  own.formationCode = 412901;
  ExpectPanel(1, 1, Layout(75, 103, 316, 316));
}

}  // namespace advanced_bonuses_test
