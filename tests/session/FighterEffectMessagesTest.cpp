// The cooperative skill 229 and the effect labels 239 received: the skill's
// move and name on a side-A fighter with the light made once, the floating
// labels, notices and effect fields by code and side, the fighter's turn and
// a wild horse's flight, and the malformed messages.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "battle/protocol/FighterEffectMessages.h"
#include "battle/screen/FighterDrawServices.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "session/TNoteLog.h"
#include "testkit/SkillTables.h"
#include "testkit/NoteLogReset.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TROV_CooperateLight.h"
#include "world/arts/TROV_PureShow.h"

namespace fighter_effect_test {

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000;
constexpr int32_t kNpcSlot = 2, kNpcKind = 700, kHorseSlot = 3, kHorseKind = 40116;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + kNpcKind;
constexpr int32_t kHorseId = 100000000 + kHorseSlot * 100000 + kHorseKind;
constexpr int32_t kDrawX = 300, kDrawY = 200;

std::string Skill(int32_t id, uint16_t skill, uint8_t counter, uint8_t done) {
  return Int32ToBytes(id) + Int16ToBytes(skill) + std::string{static_cast<char>(counter), static_cast<char>(done)};
}

std::string Entry(int32_t id, uint8_t code) { return Int32ToBytes(id) + std::string(1, static_cast<char>(code)); }

struct TLabelView {
  std::string text;
  int32_t x = 0, y = 0;
  uint8_t frame = 0;
  bool operator==(const TLabelView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TLabelView& l) {
  return os << "{" << l.text << " " << l.x << "," << l.y << " frame " << int(l.frame) << "}";
}

// Labels 1..5 of a fighter.
std::vector<TLabelView> Labels(const Human& h) {
  return {{h.label1Text, h.label1X, h.label1Y, h.label1Frame},
          {h.label2Text, h.label2X, h.label2Y, h.label2Frame},
          {h.label3Text, h.label3X, h.label3Y, h.label3Frame},
          {h.label4Text, h.label4X, h.label4Y, h.label4Frame},
          {h.label5Text, h.label5X, h.label5Y, h.label5Frame}};
}

// Labels 1..5 with only label `n` (1..5) shown.
std::vector<TLabelView> OnlyLabel(int n, const std::string& text, int32_t dx, int32_t dy) {
  std::vector<TLabelView> out(5);
  out[static_cast<size_t>(n - 1)] = {text, kDrawX + dx, kDrawY + dy, 1};
  return out;
}

struct TEffects {
  uint8_t hit = 0, frame1 = 0, code = 0, toggle = 0, aura = 0;
  bool operator==(const TEffects&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TEffects& e) {
  return os << "{hit " << int(e.hit) << " frame1 " << int(e.frame1) << " code " << int(e.code) << " toggle "
            << int(e.toggle) << " aura " << int(e.aura) << "}";
}

TEffects Effects(const Human& h) {
  return {h.hitEffectCode, h.effectFrame1, h.effectCode, h.effectToggle, h.auraEffectCode};
}

class EffectWorld : public session_test::BattleMessageWorld {
 protected:
  // The own fighter, a mate, an NPC in side-B slot 2 and a wild horse in
  // slot 3, all drawn at (300, 200); every effect toggle at 1, so that a
  // code 20 shows by setting it back to 0.
  TVH_Fight& Battle() {
    TVH_Fight& f = NewBattle(2);
    Put(f.sideA[0], kOwnId);
    Put(f.sideA[1], kMateId);
    Put(f.sideB[kNpcSlot], kNpcId);
    f.sideB[kNpcSlot].characterId = kNpcKind;
    Put(f.sideB[kHorseSlot], kHorseId);
    f.sideB[kHorseSlot].characterId = kHorseKind;
    f.RecountFighters();
    testkit::ResetNoteLog(*NoteLog);
    return f;
  }
  static void Put(Human& h, int32_t id) {
    h.inUse = 1;
    h.fighterId = id;
    h.characterId = id;
    h.curHp = h.maxHp = 100;
    h.drawX = kDrawX;
    h.drawY = kDrawY;
    h.effectToggle = 1;
  }
  static void MakeCatalogue() {
    CreateGlobal(StageLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames({{3001, "太极拳"}, {3002, "两仪剑法"}}));
  }
  std::vector<TSystemMessage> Notices() const {
    std::vector<TSystemMessage> out;
    for (const auto& m : NoteLog->SystemMessages) out.push_back(m);
    return out;
  }
  static size_t LightsMade() {
    size_t n = 0;
    for (const std::string& name : ProgramLifetime().Names()) n += name == "ROV_CooperateLight";
    return n;
  }
};

// --- 229 ---------------------------------------------------------------------

TEST_F(EffectWorld, ACooperativeSkillShowsItsMoveAndNameOnTheLocalFighterAndStartsTheLight) {
  MakeCatalogue();
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(229, Skill(kOwnId, 3001, 4, 1)));
  const Human& own = f.sideA[0];
  EXPECT_EQ(own.effectMove, 300101);
  EXPECT_EQ(own.effectName, "太极拳");
  EXPECT_EQ(own.effectCounter, 4);
  EXPECT_EQ(own.effectDone, 1);
  ASSERT_NE(ROV_CooperateLight, nullptr);
  EXPECT_EQ(ROV_CooperateLight->Kind, 0);
  EXPECT_EQ(ROV_CooperateLight->Starts, 1);
}

TEST_F(EffectWorld, TwoCooperativeSkillsMakeTheLightOnceAndTheSecondReplacesAFightersEffect) {
  MakeCatalogue();
  TVH_Fight& f = Battle();
  Receive(229, Skill(kMateId, 3001, 4, 1));
  const TROV_CooperateLight* first = ROV_CooperateLight;
  Receive(229, Skill(kMateId, 3002, 0, 0));
  EXPECT_EQ(ROV_CooperateLight, first);
  EXPECT_EQ(LightsMade(), 1u);
  EXPECT_EQ(ROV_CooperateLight->Starts, 1);
  EXPECT_EQ(f.sideA[1].effectMove, 300201);
  EXPECT_EQ(f.sideA[1].effectName, "两仪剑法");
  EXPECT_EQ(f.sideA[1].effectCounter, 0);
  EXPECT_EQ(f.sideA[1].effectDone, 0);
}

TEST_F(EffectWorld, TheLightOutlivesTheBattle) {
  Battle();
  Receive(229, Skill(kOwnId, 3001, 0, 0));
  const TROV_CooperateLight* light = ROV_CooperateLight;
  TVH_Fight& f = Battle();  // the next battle
  Receive(229, Skill(kOwnId, 3001, 0, 0));
  EXPECT_EQ(ROV_CooperateLight, light);
  EXPECT_EQ(ROV_CooperateLight->Starts, 1);
  EXPECT_EQ(f.sideA[0].effectMove, 300101);
  EXPECT_EQ(f.sideA[0].effectName, "");  // no catalogue, no name
}

TEST_F(EffectWorld, ACooperativeSkillNamingNoSideAFighterChangesNothingAndMakesNoLight) {
  for (int32_t id : {kNpcId, 4711, 0}) {
    TVH_Fight& f = Battle();
    f.sideB[kNpcSlot].effectMove = 0;
    EXPECT_FALSE(Receive(229, Skill(id, 3001, 4, 1))) << id;
    EXPECT_EQ(ROV_CooperateLight, nullptr) << id;
    EXPECT_EQ(f.sideB[kNpcSlot].effectMove, 0) << id;
    EXPECT_EQ(f.sideA[0].effectMove, 0) << id;
    EXPECT_EQ(f.sideA[1].effectMove, 0) << id;
  }
}

TEST_F(EffectWorld, AShortCooperativeSkillChangesNothing) {
  for (size_t bytes : {0u, 4u, 6u, 7u}) {
    TVH_Fight& f = Battle();
    f.sideA[0].effectCounter = 9;
    EXPECT_TRUE(Receive(229, Skill(kOwnId, 3001, 4, 1).substr(0, bytes))) << bytes;
    EXPECT_EQ(f.sideA[0].effectMove, 0) << bytes;
    EXPECT_EQ(f.sideA[0].effectCounter, 9) << bytes;
    EXPECT_EQ(ROV_CooperateLight, nullptr) << bytes;
  }
}

TEST_F(EffectWorld, TheFighterSpritesStartTheSameLight) {
  Battle();
  Receive(229, Skill(kOwnId, 3001, 0, 0));
  ASSERT_NE(ROV_CooperateLight, nullptr);
  StartCooperativeLight(1, 7, 8);
  EXPECT_EQ(ROV_CooperateLight->Kind, 1);
  EXPECT_EQ(ROV_CooperateLight->X, 7);
  EXPECT_EQ(ROV_CooperateLight->Y, 8);
  EXPECT_EQ(CooperativeLightStarts(), 2);
  EXPECT_EQ(LightsMade(), 1u);
}

TEST_F(EffectWorld, ALightTheFighterSpritesMadeIsNotStartedAgainByACooperativeSkill) {
  Battle();
  EXPECT_EQ(CooperativeLightStarts(), 0);
  StartCooperativeLight(1, 7, 8);
  Receive(229, Skill(kOwnId, 3001, 0, 0));
  EXPECT_EQ(ROV_CooperateLight->Kind, 1);
  EXPECT_EQ(CooperativeLightStarts(), 1);
  EXPECT_EQ(LightsMade(), 1u);
}

// --- 239 ---------------------------------------------------------------------

TEST_F(EffectWorld, AMissOnASideAPlayerShowsLabel1AndChangesNoEffectField) {
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(239, Entry(kMateId, 5)));
  EXPECT_EQ(Labels(f.sideA[1]), OnlyLabel(1, "Miss", 110, -12));
  EXPECT_EQ(Effects(f.sideA[1]), (TEffects{0, 0, 0, 1, 0}));
}

TEST_F(EffectWorld, Code19ShowsMissAndTheHitEffectOnEitherSide) {
  for (int32_t id : {kMateId, kNpcId}) {
    TVH_Fight& f = Battle();
    const Human& h = id == kMateId ? f.sideA[1] : f.sideB[kNpcSlot];
    Receive(239, Entry(id, 19));
    EXPECT_EQ(Labels(h), OnlyLabel(1, "Miss", 110, -12)) << id;
    EXPECT_EQ(Effects(h), (TEffects{19, 0, 0, 1, 0})) << id;
  }
}

TEST_F(EffectWorld, ASideAFighterShowsTheLabelOfItsCode) {
  struct Case {
    uint8_t code;
    int label;
    const char* text;
    int32_t dx, dy;
  } cases[] = {
      {1, 1, "Miss", 110, -12},
      {47, 3, "双手互搏", 100, 30},
      {48, 4, "降龙十八掌", 120, 30},
      {51, 4, "独孤九剑奥义", 120, 30},
      {56, 4, "玉竹棒法", 120, 30},
      {58, 4, "金刚伏魔鞭法", 120, 30},
      {70, 2, "九阳真气[回复]", 110, -12},
      {74, 2, "太玄经[倍伤]", 110, -12},
      {83, 2, "天长地久不老长春功[吸血]", 110, -12},
      {71, 5, "真.九阴真经[命中]", 120, 0},
      {72, 5, "小无相功[命中]", 120, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Receive(239, Entry(kOwnId, c.code));
    EXPECT_EQ(Labels(f.sideA[0]), OnlyLabel(c.label, c.text, c.dx, c.dy)) << int(c.code);
  }
}

TEST_F(EffectWorld, TheArtNamesFitTheirLabels) {
  for (int code = 0; code <= 255; ++code) {
    const std::string name = EffectArtName(static_cast<uint8_t>(code));
    EXPECT_LE(name.size(), 30u) << code;
    const bool named = (code >= 48 && code <= 58) || (code >= 70 && code <= 83 && code != 73);
    EXPECT_EQ(!name.empty(), named) << code;
  }
}

TEST_F(EffectWorld, ALabelAlreadyRunningIsRestartedAtTheFightersCurrentPoint) {
  TVH_Fight& f = Battle();
  Human& mate = f.sideA[1];
  mate.label1Text = "Miss";
  mate.label1Frame = 9;
  mate.label1Y = 3;
  mate.drawX = 10;
  mate.drawY = 20;
  Receive(239, Entry(kMateId, 2));
  EXPECT_EQ(mate.label1Frame, 1);
  EXPECT_EQ(mate.label1X, 120);
  EXPECT_EQ(mate.label1Y, 8);
}

TEST_F(EffectWorld, TheEffectFieldsByCodeAndSide) {
  struct Case {
    uint8_t code;
    TEffects sideA, sideB;
  } cases[] = {
      {17, {17, 0, 0, 1, 0}, {17, 0, 0, 1, 0}},  {18, {0, 18, 0, 1, 0}, {0, 18, 0, 1, 0}},
      {20, {0, 0, 20, 0, 0}, {0, 0, 20, 0, 0}},  {21, {21, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {33, {33, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},   {59, {59, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {62, {62, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},   {34, {0, 0, 0, 1, 34}, {0, 0, 0, 1, 0}},
      {46, {0, 0, 0, 1, 46}, {0, 0, 0, 1, 0}},   {73, {0, 0, 0, 1, 73}, {0, 0, 0, 1, 0}},
      {16, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},    {47, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {63, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},    {74, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Receive(239, Entry(kMateId, c.code) + Entry(kNpcId, c.code));
    EXPECT_EQ(Effects(f.sideA[1]), c.sideA) << int(c.code);
    EXPECT_EQ(Effects(f.sideB[kNpcSlot]), c.sideB) << int(c.code);
  }
}

// The skill show over a player plays from the codes 239 leaves and ends
// them with its last frame.
TEST_F(EffectWorld, TheArtsThatTookEffectPlayTheirShowOverThePlayerUntilItsLastFrame) {
  MakeCatalogue();
  TVH_Fight& f = Battle();
  TROV_PureShow* show = PureShowPanel();
  ASSERT_NE(show, nullptr);
  Tqo_PlainPic pic(800, 600);
  struct Case {
    uint8_t code;
    int32_t mode;
    uint8_t Human::*field;
  } cases[] = {{21, 2, &Human::hitEffectCode}, {40, 3, &Human::auraEffectCode}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    Human& own = f.sideA[0];
    EXPECT_FALSE(Receive(239, Entry(kOwnId, c.code)));
    show->DrawForFighter(c.mode, kDrawX, kDrawY, 0, &pic);
    ASSERT_TRUE(show->IsListed(kOwnId)) << "the show plays";
    for (auto& e : KFManager->ShowTable)
      if (e.FighterId == kOwnId) e.Frame = 17;
    show->DrawForFighter(c.mode, kDrawX, kDrawY, 0, &pic);
    EXPECT_FALSE(show->IsListed(kOwnId)) << "the last frame ends it";
    EXPECT_EQ(own.*c.field, 0);
  }
}

TEST_F(EffectWorld, Code73ShowsNoLabelAndSetsTheAura) {
  TVH_Fight& f = Battle();
  Receive(239, Entry(kMateId, 73));
  EXPECT_EQ(Labels(f.sideA[1]), std::vector<TLabelView>(5));
  EXPECT_EQ(f.sideA[1].auraEffectCode, 73);
}

TEST_F(EffectWorld, ASideBFighterTakesNoArtLabelOrNotice) {
  for (uint8_t code : {44, 47, 51, 70, 71, 73}) {
    TVH_Fight& f = Battle();
    Receive(239, Entry(kNpcId, code));
    EXPECT_EQ(Labels(f.sideB[kNpcSlot]), std::vector<TLabelView>(5)) << int(code);
    EXPECT_EQ(Effects(f.sideB[kNpcSlot]), (TEffects{0, 0, 0, 1, 0})) << int(code);
    EXPECT_TRUE(Notices().empty()) << int(code);
  }
}

TEST_F(EffectWorld, TheInnerArtNoticesGoToTheChatLogForAnySideAFighter) {
  struct Case {
    uint8_t code;
    int32_t id;
    const char* text;
  } cases[] = {
      {44, kMateId, "小无相功.回补精气神"},
      {44, kOwnId, "小无相功.回补精气神"},
      {45, kMateId, "先天功.强化防御效果"},
      {46, kMateId, "龙象般若功.强化攻击力"},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Receive(239, Entry(c.id, c.code));
    const std::vector<TSystemMessage> notices = Notices();
    ASSERT_EQ(notices.size(), 1u) << int(c.code);
    EXPECT_EQ(notices[0].Text, c.text);
    EXPECT_EQ(notices[0].Colour, 2);
    const Human& h = c.id == kOwnId ? f.sideA[0] : f.sideA[1];
    EXPECT_EQ(h.auraEffectCode, c.code);
    EXPECT_EQ(Labels(h), std::vector<TLabelView>(5));
  }
}

TEST_F(EffectWorld, TwelveBytesApplyTwoEntriesAndIgnoreTheRest) {
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(239, Entry(kMateId, 19) + Entry(kNpcId, 17) + std::string("\x01\x02", 2)));
  EXPECT_EQ(f.sideA[1].hitEffectCode, 19);
  EXPECT_EQ(f.sideB[kNpcSlot].hitEffectCode, 17);
}

TEST_F(EffectWorld, EntriesNamingNobodyOrCarryingCode0AreSkipped) {
  TVH_Fight& f = Battle();
  const int32_t freeSlot = 100000000 + 9 * 100000 + kNpcKind;
  const int32_t otherKind = 100000000 + kNpcSlot * 100000 + 1;
  const int32_t slot300 = 100000000 + 300 * 100000 + kNpcKind;
  EXPECT_FALSE(Receive(239, Entry(4711, 19) + Entry(freeSlot, 19) + Entry(otherKind, 19) + Entry(kMateId, 0) +
                                Entry(slot300, 0) + Entry(kMateId, 5)));
  EXPECT_EQ(f.sideB[kNpcSlot].hitEffectCode, 0);
  EXPECT_EQ(f.sideB[kNpcSlot].label1Frame, 0);
  EXPECT_EQ(f.sideA[1].label1Frame, 1);  // after the skipped ones
}

TEST_F(EffectWorld, ASideBSlotPast249EndsTheMessageThere) {
  TVH_Fight& f = Battle();
  const int32_t slot300 = 100000000 + 300 * 100000 + kNpcKind;
  EXPECT_TRUE(Receive(239, Entry(kMateId, 19) + Entry(slot300, 19) + Entry(kNpcId, 19)));
  EXPECT_EQ(f.sideA[1].hitEffectCode, 19);
  EXPECT_EQ(f.sideB[kNpcSlot].hitEffectCode, 0);
  EXPECT_EQ(f.sideB[kNpcSlot].label1Frame, 0);
}

TEST_F(EffectWorld, Code11TurnsTheFighterTowardTheOneTheMessageNames) {
  TVH_Fight& f = Battle();
  Human& mate = f.sideA[1];
  f.sideA[0].drawX = kDrawX + 200;
  mate.facing = 0;
  // The second entry (code 0, skipped) carries the own id in bytes 6..9.
  const std::string second = std::string(1, '\x01') + Int32ToBytes(kOwnId).substr(0, 3) + std::string(1, '\x00');
  ASSERT_EQ(Int32FieldAt(Entry(kMateId, 11) + second, 6), kOwnId);
  Receive(239, Entry(kMateId, 11) + second);
  EXPECT_EQ(mate.facing, TVH_Fight::DirectionTo(kDrawX + 200, kDrawY, 0, kDrawX, kDrawY));
  EXPECT_NE(mate.facing, 0);
  EXPECT_EQ(Labels(mate), OnlyLabel(1, "Miss", 110, -12));
}

TEST_F(EffectWorld, A13OnAWildHorseStartsItsFlight) {
  TVH_Fight& f = Battle();
  Human& horse = f.sideB[kHorseSlot];
  Receive(239, Entry(kHorseId, 13));
  EXPECT_EQ(horse.fleeing, 1);
  EXPECT_EQ(horse.label1Frame, 1);
  f.sideB[kNpcSlot].fleeing = 0;
  Receive(239, Entry(kNpcId, 13));
  EXPECT_EQ(f.sideB[kNpcSlot].fleeing, 0);  // not a horse
  Receive(239, Entry(kHorseId, 14));
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].Text, "拥有马的数量己达上限,无法再捕捉");
}

}  // namespace fighter_effect_test
