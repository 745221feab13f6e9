// The labels over the fighters: the texts, places and colours the label
// routines ask of the battle screen's text routine (recorded), who may see
// them, and the sect lookups behind the sect label and the duel's talk.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/SectTable.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "support/StyledTextRecorder.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_labels_test {

using battle_screen_test::StyledTextRecorder;
using battle_screen_test::TStyledTextCall;
using character_test::kOwnId;

constexpr int32_t kX = 400, kY = 300;
constexpr int32_t kOther = 7001;     // another player, on the map with a record
constexpr int32_t kNoRecord = 7002;  // a map character without a player record
constexpr int32_t kAbsent = 7003;    // a player not on the map
constexpr uint16_t kNpcKind = 700;   // NPC-table sect 15
constexpr uint16_t kGreen = 0x07E0, kMagenta = 0xF81F, kRed = 0xF800, kYellow = 0xFFE0;

int32_t Centred(int32_t x, const std::string& text) { return x - 4 * static_cast<int32_t>(text.size()); }

class FighterLabelsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  FighterLabelsTest() {
    std::string file = testkit::NpcFileHeader();
    file += testkit::NpcFileRecord(kNpcKind, "npc700", 0, 15);
    file += testkit::NpcFileRecord(38520, "npc38520");
    dir.Write("Dat\\Npc3.Dat", file);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    PlayerManager->AddPlayer(kOwnId);
    PlayerManager->AddPlayer(kOther);
    Own().Player = PlayerManager->PlayerOfId(kOwnId);
    Man(kOther).Player = PlayerManager->PlayerOfId(kOther);
    Man(kNoRecord);
  }

  TVH_Fight& Start(uint8_t warKind, int32_t battleMap = 0) {
    TVH_Fight& f = Enter(warKind, battleMap);
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.characterId = local.fighterId = kOwnId;
    local.camp = 1;
    f.countA = 1;
    f.countB = 0;
    f.BuildCombinedList();
    return f;
  }
  // A player in side-A slot `slot` (combined index `slot`).
  static Human& Player(int32_t slot, int32_t id) { return AddPlayer(slot, id); }
  // An NPC in side-B slot `slot`, with its row of the NPC table.
  static Human& Npc(int32_t slot, int32_t kind) {
    Human& h = AddNpc(slot, kind);
    h.npcIndex = NpcIndexOf(static_cast<uint16_t>(kind));
    return h;
  }
  int32_t NpcIndex(int32_t slot) const { return VH_Fight->countA + slot; }
  void Rebuild() { VH_Fight->BuildCombinedList(); }

  StyledTextRecorder texts;
};

// Every recorded call is the small font with line height 15.
void ExpectSmallFont(const StyledTextRecorder& texts) {
  for (const TStyledTextCall& c : texts.calls) {
    EXPECT_EQ(c.style, 1) << c.text;
    EXPECT_EQ(c.lineHeight, 15) << c.text;
  }
}

// --- Condition labels ---------------------------------------------------------------------------

TEST_F(FighterLabelsTest, WithSevenStatusesOnlyTheFirstFiveAreShownInStatusOrder) {
  Start(0);
  Human& h = Player(1, kOther);
  for (int32_t j : {8, 1, 2, 3, 5, 6, 7}) h.status[static_cast<size_t>(j)] = 1;
  Rebuild();
  VH->DrawStatusLabels(1, kX, kY);
  const std::vector<std::string> expected = {"醉", "内伤", "麻痹", "中毒", "封穴"};
  ASSERT_EQ(texts.Texts(), expected);
  for (size_t n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(texts.calls[n].x, Centred(kX, expected[n]));
    EXPECT_EQ(texts.calls[n].y, kY + 17 * static_cast<int32_t>(n) - 38);
    EXPECT_EQ(texts.calls[n].colour, kGreen);
  }
  ExpectSmallFont(texts);
}

TEST_F(FighterLabelsTest, TheGraveWoundLabelFollowsItsValueAndOtherValuesKeepTheRowEmpty) {
  const struct {
    int16_t value;
    const char* text;  // empty: the row stays empty
  } cases[] = {{1, "重创「轻伤」"},   {50, "重创「轻伤」"},  {51, "重创「重伤」"}, {120, "重创「重伤」"},
               {150, "重创「重伤」"}, {151, "重创「骨折」"}, {250, "重创「骨折」"}, {251, ""},
               {300, ""},             {-5, ""}};
  Start(0);
  Human& h = Player(1, kOther);
  h.status[2] = 1;
  h.status[5] = 1;
  for (const auto& c : cases) {
    h.status[23] = c.value;
    Rebuild();
    texts.Clear();
    VH->DrawStatusLabels(1, kX, kY);
    std::vector<std::string> expected = {"内伤", "中毒"};
    if (*c.text) expected.push_back(c.text);
    ASSERT_EQ(texts.Texts(), expected) << c.value;
    EXPECT_EQ(texts.calls[1].y, kY + 17 - 38) << c.value;
    if (*c.text) {
      EXPECT_EQ(texts.calls[2].y, kY + 2 * 17 - 38) << c.value;
      EXPECT_EQ(texts.calls[2].x, Centred(kX, c.text)) << c.value;
    }
  }
}

TEST_F(FighterLabelsTest, AGraveWoundOf300LeavesItsRowEmptyAndTheNextLabelOneRowLower) {
  Start(0);
  Human& h = Player(1, kOther);
  h.status[23] = 300;
  h.status[24] = 1;
  Rebuild();
  VH->DrawStatusLabels(1, kX, kY);
  ASSERT_EQ(texts.Texts(), std::vector<std::string>{"呕血"});
  EXPECT_EQ(texts.calls[0].y, kY + 17 - 38);
}

TEST_F(FighterLabelsTest, PoisonStatusesShowTheOwnRolesValuesOnAnyFighter) {
  Role->Conditions[13] = 4;  // the own poison degree
  Role->Conditions[14] = 7;  // the own item-poison grade
  Start(0);
  Human& npc = Npc(0, kNpcKind);
  npc.status[13] = 99;
  npc.status[14] = 55;
  Rebuild();
  VH->DrawStatusLabels(NpcIndex(0), kX, kY);
  ASSERT_EQ(texts.Texts(), (std::vector<std::string>{"中物品毒7等", "中毒程度4"}));
  EXPECT_EQ(texts.calls[0].x, kX - 40);
  EXPECT_EQ(texts.calls[1].x, kX - 40);
  EXPECT_EQ(texts.calls[1].y, kY + 17 - 38);
}

TEST_F(FighterLabelsTest, LargeLayoutsRaiseTheConditionRowsAndLowerCampOneHitPoints) {
  const struct {
    uint8_t warKind;
    int32_t map;
    int32_t statusTop;  // the first condition row's offset from y
    int32_t hpOffset;   // the hit points' offset from y for camp 1
  } cases[] = {
      {0, 0, -38, -55},     {5, 0, -30, -45},     {11, 0, -30, -45},   {13, 0, -30, -45},
      {15, 0, -30, -55},    {12, 9601, -30, -45}, {12, 9603, -30, -45}, {12, 9604, -38, -55},
      {3, 9602, -38, -55},
  };
  for (const auto& c : cases) {
    Start(c.warKind, c.map);
    Human& h = Player(1, kOther);
    h.camp = 1;
    h.status[1] = 1;
    h.curHp = 5;
    h.maxHp = 9;
    Rebuild();
    texts.Clear();
    VH->DrawStatusLabels(1, kX, kY);
    VH->DrawHitPointLabel(1, kX, kY);
    ASSERT_EQ(texts.Texts(), (std::vector<std::string>{"醉", "5/9"})) << int(c.warKind);
    EXPECT_EQ(texts.calls[0].y, kY + c.statusTop) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(texts.calls[1].y, kY + c.hpOffset) << int(c.warKind) << " " << c.map;
    // A fighter of another camp is never moved.
    VH_Fight->combined[1].camp = 2;
    texts.Clear();
    VH->DrawHitPointLabel(1, kX, kY);
    EXPECT_EQ(texts.calls.at(0).y, kY - 55) << int(c.warKind);
    VH->LeaveBattle();
  }
}

// --- Sect and organisation labels ---------------------------------------------------------------

TEST_F(FighterLabelsTest, SectLabelsComeFromThePlayerRecordTheTitleOrTheNpcRow) {
  Role->SetProfession(11);
  PlayerManager->PlayerOfId(kOther)->SectId = 0;
  SetPlayerSectTitle(*PlayerManager->PlayerOfId(kOther), "掌门");
  Start(0);
  Player(1, kOther);
  Player(2, kNoRecord);
  Player(3, kAbsent);
  Npc(0, kNpcKind);
  Rebuild();
  const struct {
    int32_t index;
    const char* text;  // empty: nothing drawn
  } cases[] = {{0, "武当派"}, {1, "掌门"}, {2, ""}, {3, ""}, {4, "华山派"}};
  for (const auto& c : cases) {
    texts.Clear();
    VH->DrawSectLabel(c.index, kX, kY);
    if (!*c.text) {
      EXPECT_TRUE(texts.calls.empty()) << c.index;
      continue;
    }
    ASSERT_EQ(texts.Texts(), std::vector<std::string>{c.text}) << c.index;
    EXPECT_EQ(texts.calls[0].x, Centred(kX, c.text));
    EXPECT_EQ(texts.calls[0].y, kY - 147);
    EXPECT_EQ(texts.calls[0].colour, kGreen);
  }
  ExpectSmallFont(texts);
}

TEST_F(FighterLabelsTest, AMapCharacterWithoutAPlayerRecordHasNoSectOrOrganisation) {
  Start(0);
  Player(1, kNoRecord);
  Rebuild();
  EXPECT_EQ(VH->FighterSectName(kNoRecord, 0), "");
  EXPECT_EQ(VH->FighterSectTalkKind(kNoRecord, 0), 0);
  EXPECT_EQ(VH->FighterSectTalkText(kNoRecord, 0, 0), 0);
  VH->DrawSectLabel(1, kX, kY);
  VH->DrawOrganisationLabel(1, kX, kY);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterLabelsTest, SectCode11TalksThroughKind11001WithTheTextOfDifferingOrSameSects) {
  PlayerManager->PlayerOfId(kOther)->SectId = 11;
  Role->SetProfession(11);
  for (int32_t id : {kOther, kOwnId}) {
    EXPECT_EQ(VH->FighterSectTalkKind(id, 0), 11001) << id;
    EXPECT_EQ(VH->FighterSectTalkText(id, 0, 0), 42212) << id;
    EXPECT_EQ(VH->FighterSectTalkText(id, 0, 1), 42224) << id;
    EXPECT_EQ(VH->FighterSectTalkText(id, 0, 2), 0) << id;
  }
  EXPECT_EQ(VH->FighterSectTalkKind(kAbsent, 0), 0);
  const int32_t row = NpcIndexOf(kNpcKind);
  EXPECT_EQ(VH->FighterSectTalkKind(100000000 + kNpcKind, row), 15001);
  EXPECT_EQ(VH->FighterSectName(100000000 + kNpcKind, kMaxNpcRows + 1), "");  // a row past the table
}

TEST_F(FighterLabelsTest, SectLabelsAreLeftOutInWarKinds13_19And26) {
  Role->SetProfession(11);
  for (uint8_t kind : {13, 19, 26}) {
    Start(kind);
    texts.Clear();
    VH->DrawSectLabel(0, kX, kY);
    EXPECT_TRUE(texts.calls.empty()) << int(kind);
    VH->LeaveBattle();
  }
}

TEST_F(FighterLabelsTest, TheOrganisationComesFromTheOwnRoleOrTheCharactersRecord) {
  OrgManager->OrgAt(OrgManager->AddOrg(31))->Name = "青龙会";
  OrgManager->OrgAt(OrgManager->AddOrg(32))->Name = "白虎堂";
  Role->SetOrgId(31);
  PlayerManager->PlayerOfId(kOther)->OrgId = 32;
  Start(0);
  Player(1, kOther);
  Player(2, kAbsent);
  Npc(0, kNpcKind);
  Rebuild();
  const struct {
    int32_t index;
    const char* text;
  } cases[] = {{0, "青龙会"}, {1, "白虎堂"}, {2, ""}, {3, ""}};
  for (const auto& c : cases) {
    texts.Clear();
    VH->DrawOrganisationLabel(c.index, kX, kY);
    if (!*c.text) {
      EXPECT_TRUE(texts.calls.empty()) << c.index;
      continue;
    }
    ASSERT_EQ(texts.Texts(), std::vector<std::string>{c.text}) << c.index;
    EXPECT_EQ(texts.calls[0].x, Centred(kX, c.text));
    EXPECT_EQ(texts.calls[0].y, kY - 108);
    EXPECT_EQ(texts.calls[0].colour, kMagenta);
  }
  // A guild that is not held draws nothing; war kinds 19 and 26 draw none.
  PlayerManager->PlayerOfId(kOther)->OrgId = 33;
  texts.Clear();
  VH->DrawOrganisationLabel(1, kX, kY);
  EXPECT_TRUE(texts.calls.empty());
  VH_Fight->warKind = 19;
  VH->DrawOrganisationLabel(0, kX, kY);
  VH_Fight->warKind = 26;
  VH->DrawOrganisationLabel(0, kX, kY);
  EXPECT_TRUE(texts.calls.empty());
}

// --- Hit points ----------------------------------------------------------------------------------

TEST_F(FighterLabelsTest, HitPointTextsByKind) {
  const struct {
    int32_t kind;
    int32_t ownerId;
    const char* text;  // empty: nothing at all
  } cases[] = {
      {kNpcKind, 0, "300/1000"},           {60236, 77, "700/1000"},          {60237, 77, "700/1000"},
      {60236, 0, "300/1000"},              {44009, 0, "生命值/最大生命值"}, {44013, 0, "生命值/最大生命值"},
      {44019, 0, "生命值/最大生命值"}, {44021, 0, "生命值/最大生命值"}, {44014, 0, "300/1000"},
      {44018, 0, "300/1000"},              {38699, 0, ""},                   {38700, 0, ""},
      {38701, 0, ""},                      {38702, 0, "300/1000"},
  };
  Start(0);
  for (const auto& c : cases) {
    Human& h = Npc(0, c.kind);
    h.ownerId = c.ownerId;
    h.curHp = 300;
    h.maxHp = 1000;
    h.tallyLabelCode = 1;
    h.tallyLabelValue = 25;
    Rebuild();
    texts.Clear();
    VH->DrawHitPointLabel(NpcIndex(0), kX, kY);
    if (!*c.text) {
      EXPECT_TRUE(texts.calls.empty()) << c.kind;  // no "Life:" either
      continue;
    }
    ASSERT_EQ(texts.Texts(), (std::vector<std::string>{c.text, "Life:25"})) << c.kind;
    EXPECT_EQ(texts.calls[0].x, Centred(kX, c.text)) << c.kind;
    EXPECT_EQ(texts.calls[0].y, kY - 55) << c.kind;
    EXPECT_EQ(texts.calls[0].colour, kRed);
    EXPECT_EQ(texts.calls[1].x, kX - 4 * 7 + 10);
    EXPECT_EQ(texts.calls[1].y, kY - 20);
    EXPECT_EQ(texts.calls[1].colour, kYellow);
  }
  ExpectSmallFont(texts);
}

TEST_F(FighterLabelsTest, TheLifeCounterNeedsACodeAndAPositiveValue) {
  Start(0);
  Human& h = Player(1, kOther);
  h.curHp = 1;
  h.maxHp = 2;
  for (const auto& c : {std::pair<int16_t, int32_t>{0, 5}, {1, 0}, {1, -3}}) {
    h.tallyLabelCode = c.first;
    h.tallyLabelValue = c.second;
    Rebuild();
    texts.Clear();
    VH->DrawHitPointLabel(1, kX, kY);
    EXPECT_EQ(texts.Texts(), std::vector<std::string>{"1/2"}) << c.first << " " << c.second;
  }
}

TEST_F(FighterLabelsTest, WarModeKindsStandLeftAndHigher) {
  Start(19);
  Human& h = Npc(0, 60330);
  h.curHp = 3;
  h.maxHp = 40;
  Rebuild();
  VH->DrawHitPointLabel(NpcIndex(0), kX, kY);
  ASSERT_EQ(texts.Texts(), std::vector<std::string>{"3/40"});
  EXPECT_EQ(texts.calls[0].x, kX - 4 * 4 - 48);
  EXPECT_EQ(texts.calls[0].y, kY - 75);
}

TEST_F(FighterLabelsTest, AStealthedNpcShowsItsHitPointsOnlyToALocalFighterThatSeesStealth) {
  Start(19);
  Human& h = Npc(0, kNpcKind);
  h.curHp = 3;
  h.maxHp = 4;
  h.warModeEffects[36] = 1;
  Rebuild();
  VH->DrawHitPointLabel(NpcIndex(0), kX, kY);
  EXPECT_TRUE(texts.calls.empty());
  VH_Fight->sideA[0].warModeEffects[35] = 1;
  VH->DrawHitPointLabel(NpcIndex(0), kX, kY);
  EXPECT_EQ(texts.Texts(), std::vector<std::string>{"3/4"});
}

TEST_F(FighterLabelsTest, InWarKind19AHeroWithASecretSkillShowsItsHitPointsOnlyToItself) {
  TWarModeHeroState& heroes = WarModeHeroState();
  heroes.Heroes[3].Skills[5] = {1, 4222};
  heroes.Heroes[4].Skills[0] = {0, 4167};  // not held
  TVH_Fight& f = Start(19);
  f.sideA[0].warModeHero = 3;
  f.sideA[0].curHp = 8;
  f.sideA[0].maxHp = 9;
  Human& other = Player(1, kOther);
  other.warModeHero = 3;
  other.curHp = 1;
  other.maxHp = 9;
  Human& plain = Player(2, kAbsent);
  plain.warModeHero = 4;
  plain.curHp = 2;
  plain.maxHp = 9;
  Rebuild();
  for (int32_t i : {0, 1, 2}) VH->DrawHitPointLabel(i, kX, kY);
  EXPECT_EQ(texts.Texts(), (std::vector<std::string>{"8/9", "2/9"}));
  EXPECT_TRUE(VH->HeroCarriesItem(1, 4222));
  EXPECT_FALSE(VH->HeroCarriesItem(2, 4167));
  f.warKind = 0;
  EXPECT_FALSE(VH->HeroCarriesItem(1, 4222));  // only war kind 19 has heroes
  heroes = TWarModeHeroState{};
}

TEST_F(FighterLabelsTest, SharedHitPointsShowOneEntrysPointsOverAnothersMaximum) {
  Start(0);
  Human& owner = Player(1, kOther);
  owner.maxHp = 500;
  Human& shared = Npc(0, 38520);
  shared.curHp = 120;
  shared.maxHp = 999;
  Rebuild();
  VH->DrawSharedHitPoints(NpcIndex(0), 1, kX, kY);
  ASSERT_EQ(texts.Texts(), std::vector<std::string>{"120/500"});
  EXPECT_EQ(texts.calls[0].x, Centred(kX, "120/500"));
  EXPECT_EQ(texts.calls[0].y, kY - 55);
  EXPECT_EQ(texts.calls[0].colour, kRed);
  texts.Clear();
  VH->DrawSharedHitPoints(NpcIndex(0), 500, kX, kY);  // no such entry
  VH->DrawSharedHitPoints(-1, 1, kX, kY);
  EXPECT_TRUE(texts.calls.empty());
}

// --- Who sees the labels -------------------------------------------------------------------------

// Sect, organisation, condition and hit-point labels of combined entry i.
std::vector<std::string> LabelsOf(int32_t i, StyledTextRecorder& texts) {
  texts.Clear();
  VH->DrawSectLabel(i, kX, kY);
  VH->DrawOrganisationLabel(i, kX, kY);
  VH->DrawStatusLabels(i, kX, kY);
  VH->DrawHitPointLabel(i, kX, kY);
  return texts.Texts();
}

TEST_F(FighterLabelsTest, HiddenLabelsShowOnlyToTheirOwnerAndToALocalFighterThatSeesThem) {
  OrgManager->OrgAt(OrgManager->AddOrg(31))->Name = "青龙会";
  Role->SetOrgId(31);
  Role->SetProfession(11);
  PlayerManager->PlayerOfId(kOther)->OrgId = 31;
  PlayerManager->PlayerOfId(kOther)->SectId = 15;
  const std::vector<std::string> ownLabels = {"武当派", "青龙会", "醉", "1/2"};
  const std::vector<std::string> otherLabels = {"华山派", "青龙会", "醉", "1/2"};
  const struct {
    uint8_t warByte1, labelsHidden, seesHidden;
    bool otherShown;
  } cases[] = {{0, 0, 0, true}, {1, 0, 0, false}, {0, 1, 0, false}, {2, 3, 0, false},
               {1, 0, 1, true}, {0, 1, 1, true},  {1, 1, 2, false}};
  for (const auto& c : cases) {
    TVH_Fight& f = Start(0);
    for (Human* h : {&f.sideA[0], &Player(1, kOther)}) {
      h->warByte1 = c.warByte1;
      h->labelsHidden = c.labelsHidden;
      h->status[1] = 1;
      h->curHp = 1;
      h->maxHp = 2;
    }
    f.sideA[0].seesHiddenLabels = c.seesHidden;
    Rebuild();
    EXPECT_EQ(LabelsOf(0, texts), ownLabels) << int(c.warByte1) << int(c.labelsHidden) << int(c.seesHidden);
    EXPECT_EQ(LabelsOf(1, texts), c.otherShown ? otherLabels : std::vector<std::string>{})
        << int(c.warByte1) << int(c.labelsHidden) << int(c.seesHidden);
    VH->LeaveBattle();
  }
}

// --- War-mode effect labels ----------------------------------------------------------------------

TEST_F(FighterLabelsTest, AStealthedFightersEffectsShowOnlyToALocalFighterThatSeesStealth) {
  TVH_Fight& f = Start(19);
  Human& h = Player(1, kOther);
  for (int32_t e : {3, 7, 36}) h.warModeEffects[static_cast<size_t>(e)] = 1;
  Rebuild();
  for (uint8_t sees : {0, 2, 1}) {
    f.sideA[0].warModeEffects[35] = sees;
    texts.Clear();
    VH->DrawEffectLabels(1, kX, kY);
    if (sees != 1) {
      EXPECT_TRUE(texts.calls.empty()) << int(sees);
      continue;
    }
    ASSERT_EQ(texts.Texts(), (std::vector<std::string>{"无敌", "本身隐形"}));
    EXPECT_EQ(texts.calls[0].x, Centred(kX, "无敌"));
    EXPECT_EQ(texts.calls[0].y, kY - 38);
    EXPECT_EQ(texts.calls[1].y, kY + 17 - 38);
    EXPECT_EQ(texts.calls[1].colour, kGreen);
  }
}

TEST_F(FighterLabelsTest, EffectLabelsTakeNineRowsAtMostAndNeverShowWithWarByte1) {
  TVH_Fight& f = Start(19);
  for (int32_t e = 1; e <= 74; ++e) f.sideA[0].warModeEffects[static_cast<size_t>(e)] = 1;
  Rebuild();
  VH->DrawEffectLabels(0, kX, kY);
  const std::vector<std::string> expected = {"无敌",   "中毒",     "内力盾", "封穴",           "爆击",
                                             "看隐形", "本身隐形", "抗魔法", "中毒后持续扣内力"};
  ASSERT_EQ(texts.Texts(), expected);
  EXPECT_EQ(texts.calls[8].y, kY + 8 * 17 - 38);
  // An unlabelled effect takes no row.
  f.combined[0].warModeEffects = {};
  f.combined[0].warModeEffects[1] = 1;
  f.combined[0].warModeEffects[47] = 1;
  texts.Clear();
  VH->DrawEffectLabels(0, kX, kY);
  ASSERT_EQ(texts.Texts(), std::vector<std::string>{"中毒后持续扣内力"});
  EXPECT_EQ(texts.calls[0].y, kY - 38);
  // warByte1 hides the effects of every fighter, the local one's too.
  f.combined[0].warByte1 = 1;
  f.sideA[0].seesHiddenLabels = 1;
  texts.Clear();
  VH->DrawEffectLabels(0, kX, kY);
  EXPECT_TRUE(texts.calls.empty());
}

// --- The labels of the whole list ----------------------------------------------------------------

TEST_F(FighterLabelsTest, InTheDetailViewEveryFighterGetsItsLabelsAtItsAnchor) {
  Role->SetProfession(11);
  TVH_Fight& f = Start(0);
  f.gmViewFlag = 1;  // the detail view
  f.viewX = -100;
  f.viewY = 20;
  f.sideA[0].drawX = 300;
  f.sideA[0].drawY = 200;
  f.sideA[0].curHp = 10;
  f.sideA[0].maxHp = 20;
  f.sideA[0].status[2] = 1;
  Human& owner = Player(1, kOther);
  owner.maxHp = 70;
  owner.fallen = 1;  // fallen: no labels of its own
  owner.ownerSlot = -1;
  Human& shared = Npc(0, 38520);
  shared.ownerSlot = 1;
  shared.curHp = 30;
  shared.drawX = 500;
  shared.drawY = 100;
  Human& low = Npc(1, 40001);
  low.curHp = 4;
  low.maxHp = 5;
  low.drawX = 0;
  low.drawY = 0;
  Human& orphan = Npc(2, 38520);
  orphan.ownerSlot = 7;  // not a side-A fighter: no partner, no labels
  orphan.curHp = 6;
  Rebuild();
  VH->DrawFighterLabels();
  std::vector<std::string> shown;
  for (const TStyledTextCall& c : texts.calls) shown.push_back(c.text + "@" + std::to_string(c.x) + "," + std::to_string(c.y));
  const int32_t ownX = 300 - 100 + 130, ownY = 200 + 20 + 100;
  const int32_t sharedX = 500 - 100 + 130, sharedY = 100 + 20 + 100;
  // The large figures' labels stand 30 pixels below their base line.
  const int32_t lowX = -100 + 130, lowY = 20 + 120 + 30;
  const std::vector<std::string> expected = {
      "武当派@" + std::to_string(ownX - 24) + "," + std::to_string(ownY - 147),
      "内伤@" + std::to_string(ownX - 16) + "," + std::to_string(ownY - 38),
      "10/20@" + std::to_string(ownX - 20) + "," + std::to_string(ownY - 55),
      "30/70@" + std::to_string(sharedX - 20) + "," + std::to_string(sharedY - 55),
      "4/5@" + std::to_string(lowX - 12) + "," + std::to_string(lowY - 55),
  };
  EXPECT_EQ(shown, expected);
  // Without the detail view none of these labels shows (war kind 0 keeps
  // no title or organisation on).
  f.gmViewFlag = 0;
  texts.Clear();
  VH->DrawFighterLabels();
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(FighterLabelsTest, WarKind19ShowsEffectLabelsInsteadOfConditions) {
  TVH_Fight& f = Start(19);
  f.gmViewFlag = 1;
  f.sideA[0].status[2] = 1;
  f.sideA[0].warModeEffects[16] = 1;
  f.sideA[0].curHp = 1;
  f.sideA[0].maxHp = 1;
  Rebuild();
  VH->DrawFighterLabels();
  EXPECT_EQ(texts.Texts(), (std::vector<std::string>{"爆击", "1/1"}));
}

TEST_F(FighterLabelsTest, NothingIsDrawnOutsideABattleOrForEntriesOutsideTheList) {
  VH->DrawFighterLabels();
  VH->DrawHitPointLabel(0, kX, kY);
  Start(0);
  for (int32_t i : {-1, 500, 100000}) {
    VH->DrawSectLabel(i, kX, kY);
    VH->DrawOrganisationLabel(i, kX, kY);
    VH->DrawStatusLabels(i, kX, kY);
    VH->DrawEffectLabels(i, kX, kY);
    VH->DrawHitPointLabel(i, kX, kY);
  }
  EXPECT_TRUE(texts.calls.empty());
}

}  // namespace fighter_labels_test
