// The effect cache of the skill catalogue: move codes to handles and effect
// kinds, the entry codes, the kind adjustments, the speed factor and the
// clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillEffectWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "world/arts/Tqo_CachePictures.h"

namespace effect_cache_test {

using skill_effect_test::SkillEffectWorld;

class EffectCacheWorld : public SkillEffectWorld {
 protected:
  EffectCacheWorld() { EffectsOption(true); }
  // "dat\KKF.dat" with the scripts (entry name, script type), the first
  // entry "100000" of type 7 (kind 6).
  void WriteScripts(const std::vector<std::pair<std::string, uint8_t>>& scripts, const char* file = "dat\\KKF.dat") {
    skill_effect_test::TEntries entries = {{"100000", Script(7, {"501"})}};
    for (const auto& [name, type] : scripts) entries.push_back({name, Script(type, {"501"})});
    WriteArchive(file, entries);
  }
};

TEST_F(EffectCacheWorld, OneMoveWithTheSameKeysIsLoadedOnce) {
  WriteScripts({{"120301", 1}});
  Open();
  int32_t kind = -1;
  const int32_t first = K().LoadMoveEffect(120301, kind, 1007, 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(K().ScriptReads, 1);
  const LBW_KFHandle* handle = K().Handle(first);
  ASSERT_NE(handle, nullptr);
  kind = -1;
  EXPECT_EQ(K().LoadMoveEffect(120301, kind, 1007, 0), first);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(K().Handle(first), handle);
  EXPECT_EQ(K().ScriptReads, 1) << "the archive is not read again";
  // Other keys make another entry while the cache is small.
  EXPECT_NE(K().LoadMoveEffect(120301, kind, 1008, 0), first);
  EXPECT_EQ(K().ScriptReads, 2);
  EXPECT_EQ(K().EffectRingPosition(), 2);
  EXPECT_EQ(K().EffectHandleCount(), 2);
}

TEST_F(EffectCacheWorld, AfterTwoHundredAndFiftyOneEffectsAMoveIsFoundByItsCodeAlone) {
  WriteScripts({{"120301", 1}, {"801401", 3}});
  Open();
  int32_t kind = 0;
  const int32_t move = K().LoadMoveEffect(120301, kind, 5, 0);
  const int32_t keyed = K().LoadMoveEffect(801401, kind, 5, 0);
  for (int32_t i = 0; K().EffectRingPosition() < 251; ++i) K().LoadMoveEffect(200000 + i, kind, 0, 0);
  ASSERT_EQ(K().EffectRingPosition(), 251);
  const int32_t reads = K().ScriptReads;
  struct TCase {
    int32_t key2, key3;
  } keys[] = {{5, 0}, {6, 0}, {5, 1}, {1000, 7}};
  for (const TCase& k : keys) EXPECT_EQ(K().LoadMoveEffect(120301, kind, k.key2, k.key3), move) << k.key2;
  EXPECT_EQ(K().ScriptReads, reads);
  EXPECT_EQ(K().LoadMoveEffect(801401, kind, 5, 0), keyed);
  const int32_t other = K().LoadMoveEffect(801401, kind, 6, 0);
  EXPECT_NE(other, keyed) << "801401 keeps its keys";
  EXPECT_EQ(other, 251);
}

TEST_F(EffectCacheWorld, TheKindComesFromTheScriptTypeOnTheFirstLoadAndOnEveryHit) {
  struct TCase {
    uint8_t type;
    int32_t kind;  // -1: the caller's value stays
  };
  const TCase cases[] = {{0, 4},  {1, 1},  {2, 1},  {3, 2},   {4, 2},  {5, 3},  {6, 5},  {7, 6},  {8, 0},
                         {9, 5},  {10, 9}, {11, 10}, {12, 11}, {13, 12}, {98, 5}, {99, 8}, {14, -1}, {97, -1}};
  std::vector<std::pair<std::string, uint8_t>> scripts;
  for (const TCase& c : cases) scripts.push_back({std::to_string(120000 + c.type), c.type});
  WriteScripts(scripts);
  Open();
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    for (int load = 0; load < 3; ++load) EXPECT_EQ(KindOf(120000 + c.type, -1), c.kind) << "load " << load;
    EXPECT_EQ(KindOf(120000 + c.type, 77), c.kind < 0 ? 77 : c.kind);
  }
}

TEST_F(EffectCacheWorld, TheEntryCodeNamesTheScript) {
  const struct {
    int32_t move, entry;
  } cases[] = {{110805, 110705}, {110800, 110705}, {110810, 110705}, {110811, 110811}, {151105, 151107},
               {151106, 151107}, {151104, 151104}, {190500, 801001}, {190510, 801001}, {191505, 191505},
               {330705, 800901}, {360901, 360800}, {382910, 801001}, {120301, 120301}, {999999, 999999},
               {1000000, 1000000}, {-5, -5}};
  for (const auto& c : cases) EXPECT_EQ(LBW_KFManager::EffectEntryCode(c.move), c.entry) << c.move;
}

TEST_F(EffectCacheWorld, MovesSharingAnEntryPlayItsScript) {
  // 190505 (skill 1905) plays "801001"; 191505 keeps its own entry.
  WriteScripts({{"801001", 3}, {"191505", 5}});
  Open();
  EXPECT_EQ(KindOf(190505), 2);
  EXPECT_EQ(KindOf(191505), 3);
}

TEST_F(EffectCacheWorld, TheLastArchiveHoldingTheEntryWinsAndAMoveInNoArchivePlaysTheFirstScript) {
  WriteScripts({{"120301", 1}, {"120302", 1}});
  WriteArchive("dat\\KKF10.dat", {{"120302", Script(3, {"501"})}});
  WriteArchive("dat\\KKF4.dat", {{"120303", Script(5, {"501"})}});
  Open();
  struct TCase {
    int32_t move;
    int32_t kind, archive;
  } cases[] = {{120301, 1, 1}, {120302, 2, 10}, {120303, 3, 4}, {120399, 6, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.move);
    EXPECT_EQ(KindOf(c.move), c.kind);
    EXPECT_EQ(K().CurrentArchive, c.archive);
  }
  // The fallback's handle is the first script of "dat\KKF.dat".
  int32_t kind = 0;
  const LBW_KFHandle* h = K().Handle(K().LoadMoveEffect(120398, kind, 0, 0));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->ScriptType, 7);
  ASSERT_FALSE(h->Pages.empty());
  EXPECT_EQ(h->Pages[0].Layers.size(), 1u);
}

TEST_F(EffectCacheWorld, WithoutAnyScriptTheCallersKindStays) {
  // No archive opened at all, and then empty ones.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) Open();
    K().ClearEffects();
    EXPECT_EQ(KindOf(120301, 3), 3);
    EXPECT_EQ(KindOf(120301, 4), 4) << "and on a hit";
    EXPECT_NE(K().Handle(0), nullptr) << "an empty handle, safe to play";
    EXPECT_EQ(K().ScriptReads, 0);
  }
}

TEST_F(EffectCacheWorld, SkillBoundKindsOverrideTheScriptsKind) {
  const struct {
    int32_t move;
    int32_t level;  // the own level of the move's skill
    int32_t kind;
  } cases[] = {{133401, 0, 10},  {133701, 0, 10}, {212901, 0, 10}, {272701, 0, 10}, {151101, 0, 5},
               {223001, 0, 4},   {393701, 0, 4},  {394201, 0, 1},  {552805, 190, 10}, {552805, 1, 9},
               {552805, 179, 9}, {552705, 180, 10}, {552705, 199, 10}, {552705, 200, 0}, {552705, 0, 3},
               {120301, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    if (c.level > 0) Learn({{static_cast<uint16_t>(c.move / 100), static_cast<uint16_t>(c.level)}});
    else Learn({});
    EXPECT_EQ(K().AdjustEffectKind(c.move, 3), c.kind);
  }
}

TEST_F(EffectCacheWorld, InABattleTheOwnLevelTurnsSomeScriptTypesIntoOtherKinds) {
  WriteScripts({{"191505", 10}, {"331401", 10}, {"550701", 4}, {"120301", 10}});
  Open();
  struct TCase {
    bool battle;
    int16_t level;  // of the skill the own fighter is using
    int32_t move, kind;
  };
  const TCase cases[] = {{true, 50, 191505, 10},  {true, 49, 191505, 9},  {true, 50, 331401, 10},
                         {false, 50, 331401, 9},  {true, 50, 120301, 9},  {true, 200, 550701, 0},
                         {true, 199, 550701, 2},  {false, 250, 550701, 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.move);
    SCOPED_TRACE(c.level);
    if (c.battle) {
      if (!VH_Fight) StartBattle();
      VH_Fight->sideA[0].actionParam = c.level;
    } else {
      FreeGlobal(&VH_Fight);
    }
    for (int load = 0; load < 2; ++load) EXPECT_EQ(KindOf(c.move), c.kind) << "load " << load;
  }
  FreeGlobal(&VH_Fight);
}

TEST_F(EffectCacheWorld, TheSpeedFactorFollowsStatus3004OfTheListsOwner) {
  const struct {
    int32_t fighter;
    uint16_t value;
    uint8_t factor;
  } cases[] = {{42, 50, 8}, {42, 650, 3}, {43, 50, 10}};
  K().EffectStatusOwner = 42;
  for (const auto& c : cases) {
    K().EffectSpeedFactor = 3;
    K().EffectStatuses = {{42, 3004, c.value}};
    K().SetEffectSpeed(c.fighter);
    EXPECT_EQ(K().EffectSpeedFactor, c.factor) << c.fighter << " " << c.value;
  }
}

TEST_F(EffectCacheWorld, ClearingEmptiesTheCacheTheHandlesAndThePictureCache) {
  WriteScripts({{"120301", 1}});
  WriteArchive("pic\\KongFu.mrg", {{"501", Picture(4, 4)}});
  Open();
  Tqo_CachePictures pictures;
  Tqo_CachePictures* const saved = CachePictures;
  CachePictures = &pictures;
  pictures.SetBudget(1 << 20);
  int32_t kind = 0;
  LBW_KFHandle* h = K().Handle(K().LoadMoveEffect(120301, kind, 0, 0));
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->Pictures.size(), 1u);
  ASSERT_NE(pictures.Get(h->Pictures[0].Request), nullptr);
  ASSERT_NE(pictures.Head(), 0);
  K().ClearEffects();
  EXPECT_EQ(pictures.Head(), 0);
  EXPECT_EQ(pictures.Total(), 0);
  EXPECT_EQ(K().Handle(0), nullptr);
  EXPECT_EQ(K().EffectHandleCount(), 0);
  EXPECT_EQ(K().EffectRingPosition(), 0);
  for (const auto& e : K().EffectCache()) {
    ASSERT_EQ(e.Move, -1);
    ASSERT_EQ(e.ScriptType, -1);
    ASSERT_EQ(e.Key2, 0);
    ASSERT_EQ(e.Key3, 0);
  }
  // The next load starts at entry 0 again and reads the script again.
  EXPECT_EQ(K().LoadMoveEffect(120301, kind, 0, 0), 0);
  EXPECT_EQ(K().ScriptReads, 2);
  CachePictures = saved;
}

TEST_F(EffectCacheWorld, PastTwoThousandLoadsAWrappedEntryServesOnlyItsNewMove) {
  WriteScripts({{"120301", 1}, {"120302", 3}});
  Open();
  int32_t kind = 0;
  // Moves of their own keys (801401 keeps them) fill the whole ring.
  ASSERT_EQ(K().LoadMoveEffect(120301, kind, 0, 0), 0);
  for (int32_t i = 1; i < LBW_KFManager::kEffectRing; ++i) K().LoadMoveEffect(801401, kind, i, 0);
  ASSERT_EQ(K().EffectRingPosition(), 0) << "the ring wrapped";
  kind = -1;
  const int32_t wrapped = K().LoadMoveEffect(120302, kind, 0, 0);
  EXPECT_EQ(wrapped, 0);
  EXPECT_EQ(kind, 2);
  const LBW_KFHandle* h = K().Handle(wrapped);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->ScriptType, 3) << "the entry's handle is the new move's";
  EXPECT_EQ(K().EffectCache()[0].Move, 120302);
  EXPECT_LE(K().EffectHandleCount(), LBW_KFManager::kEffectRing);
  EXPECT_EQ(K().Handle(LBW_KFManager::kEffectEntries), nullptr);
  EXPECT_EQ(K().Handle(-1), nullptr);
}

TEST_F(EffectCacheWorld, LeavingABattleClearsTheEffects) {
  WriteScripts({{"120301", 1}});
  Open();
  if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
  int32_t kind = 0;
  K().LoadMoveEffect(120301, kind, 0, 0);
  VH->LeaveBattle();
  EXPECT_EQ(K().EffectHandleCount(), 1) << "no battle model: nothing to leave";
  StartBattle();
  VH->LeaveBattle();
  EXPECT_EQ(K().EffectHandleCount(), 0);
  EXPECT_EQ(K().EffectRingPosition(), 0);
  EXPECT_EQ(VH_Fight, nullptr);
}

}  // namespace effect_cache_test
