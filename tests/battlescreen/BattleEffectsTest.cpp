#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TProgramSettings.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillMoveTiming.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "world/role/Tqo_Role.h"

namespace battle_effects_test {

using Asked = std::vector<TAskedBattleCommand>;

// The effect player the tests put in place of the catalogue's: an effect
// finishes with its `finishAfter`-th frame (counted over all effects).
struct TStubPlayer {
  static inline int32_t finishAfter = 1;
  static inline int32_t played = 0;
  static bool Play(int32_t, int32_t, int32_t, int32_t, int32_t) { return ++played >= finishAfter; }
};

constexpr int32_t kCellRow = 5, kCellCol = 6;

class BattleEffectsWorld : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleEffectsWorld() {
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    TStubPlayer::finishAfter = 1;
    TStubPlayer::played = 0;
    KFManager->FramePlayer = &TStubPlayer::Play;
    Test_KongFuId = 0;
    ClearAskedBattleCommands();
  }
  ~BattleEffectsWorld() override {
    Test_KongFuId = 0;
    ClearAskedBattleCommands();
    FreeBattlePictures();
  }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0, uint8_t thinker = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.isThinker = thinker;
    f.actionReported = 0;  // a model that already exists is kept
    f.countA = 1;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = character_test::kOwnId;
    local.characterId = character_test::kOwnId;
    return f;
  }
  // A fighter of side 1 (A) or 2 (B) whose action effect plays, aimed at
  // the test cell.
  Human& Acting(TVH_Fight& f, int side, int32_t slot, int32_t characterId = 40001) {
    Human& h = side == 1 ? f.sideA[static_cast<size_t>(slot)] : f.sideB[static_cast<size_t>(slot)];
    uint8_t& count = side == 1 ? f.countA : f.countB;
    if (count <= slot) count = static_cast<uint8_t>(slot + 1);
    h.inUse = 1;
    h.actionPhase = 2;
    h.moveCode = 100101;
    h.target2Y = kCellRow;
    h.target2X = kCellCol;
    if (side == 2) {
      h.characterId = characterId;
      h.fighterId = 100000000 + slot * 100000 + characterId;
    } else if (slot != 0) {
      h.fighterId = h.characterId = 7000 + slot;
    }
    return h;
  }
  TBattleObject& Striking(TVH_Fight& f, int32_t index, uint16_t kind) {
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    f.objectCount = std::max(f.objectCount, index + 1);
    o.inUse = 1;
    o.kind = kind;
    o.animState = 2;
    o.anchorRow = 3;
    o.anchorCol = 4;
    o.targetRow = kCellRow;
    o.targetCol = kCellCol;
    return o;
  }
  // Attribute records with (skill id, effect class).
  void SetEffectClasses(const std::vector<std::pair<uint32_t, uint8_t>>& skills) {
    std::vector<testkit::SkillAttributeSpec> records;
    for (const auto& [id, effectClass] : skills) {
      testkit::SkillAttributeSpec r;
      r.id = id;
      r.battleByte = effectClass;
      records.push_back(r);
    }
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(records));
  }
  static Asked Reports() { return AskedBattleCommands(); }
  // Every stamp now and every counter 0.
  void StartCounters() {
    const int32_t now = GameTickMs();
    VH->stamp80 = VH->stamp300 = VH->screenState[TVH::kEntryStamp200] = now;
    for (int32_t slot = 1; slot <= kBattleSlots; ++slot)
      if (TMyImage* layer = BattlePicture(slot)) layer->frameCounter = 0;
  }
  void Tick() { VH->UpdateBattleEffects(); }
};

// --- Side B ------------------------------------------------------------------

struct TSideBCase {
  const char* what;
  uint8_t thinker;
  int32_t characterId;
  bool ownedByLocal;
  Asked expected;
};

TEST_F(BattleEffectsWorld, ASideBEffectIsReportedOnlyByTheThinkerOrTheMercenarysOwner) {
  const std::vector<TSideBCase> cases = {
      {"thinker, NPC", 1, 40001, false, {{216, 1, 3}}},
      {"not thinker, NPC", 0, 40001, false, {}},
      {"not thinker, own mercenary", 0, 38179, true, {{216, 1, 3}}},
      {"not thinker, another's mercenary", 0, 38179, false, {}},
      {"not thinker, own NPC of another kind", 0, 40001, true, {}},
      {"thinker, another's mercenary", 1, 38179, false, {{216, 1, 3}}},
  };
  for (const TSideBCase& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(0, 0, c.thinker);
    Human& h = Acting(f, 2, 3, c.characterId);
    h.ownerId = c.ownedByLocal ? character_test::kOwnId : 9999;
    ClearAskedBattleCommands();
    Tick();
    EXPECT_EQ(h.actionPhase, 3);
    EXPECT_EQ(Reports(), c.expected);
  }
}

TEST_F(BattleEffectsWorld, WarKindsFiveAndEightAddTheirReportsButStructuresOfFiveSendNothing) {
  struct TCase {
    uint8_t war;
    int32_t characterId;
    Asked expected;
  };
  const std::vector<TCase> cases = {
      {5, 44005, {}},
      {5, 44008, {{216, 1, 0}, {242, 1, 0}}},
      {5, 41395, {}},
      {5, 40001, {{216, 1, 0}, {242, 1, 0}}},
      {8, 40001, {{216, 1, 0}, {246, 1, 0}}},
      {8, 44005, {{246, 1, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.war) + " / " + std::to_string(c.characterId));
    TVH_Fight& f = Battle(c.war, 0, 1);
    Acting(f, 2, 0, c.characterId);
    ClearAskedBattleCommands();
    Tick();
    EXPECT_EQ(f.sideB[0].actionPhase, 3);
    EXPECT_EQ(Reports(), c.expected);
  }
}

// --- Side A ------------------------------------------------------------------

TEST_F(BattleEffectsWorld, TheLocalFightersEndIsReportedByWarKind) {
  struct TCase {
    uint8_t war;
    int32_t map;
    Asked expected;
    uint8_t actionReported;
  };
  const std::vector<TCase> cases = {
      {0, 0, {{216, 0, 0}}, 0},
      {11, 0, {{242, 0, 0}}, 1},
      {15, 0, {{242, 0, 0}}, 1},
      {12, 9602, {{242, 0, 0}}, 0},
      {12, 9600, {{216, 0, 0}}, 0},
      {5, 0, {{216, 0, 0}, {242, 0, 0}}, 0},
      {8, 0, {{216, 0, 0}, {246, 0, 0}}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.war) + " / " + std::to_string(c.map));
    TVH_Fight& f = Battle(c.war, c.map);
    Human& local = Acting(f, 1, 0);
    local.moveCode = 120305;
    ClearAskedBattleCommands();
    Tick();
    EXPECT_EQ(local.actionPhase, 3);
    EXPECT_EQ(f.lastEffectMove, 120305);
    EXPECT_GT(f.lastEffectEnd, 0.0);
    EXPECT_EQ(f.actionReported, c.actionReported);
    EXPECT_EQ(Reports(), c.expected);
  }
}

TEST_F(BattleEffectsWorld, OtherSideAFightersFinishWithoutAReport) {
  TVH_Fight& f = Battle(5, 0, 1);
  Human& other = Acting(f, 1, 2);
  Tick();
  EXPECT_EQ(other.actionPhase, 3);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(BattleEffectsWorld, SkipEffectOnceMovesTheLocalActionOnWithoutPlayingOrReporting) {
  TVH_Fight& f = Battle(0);
  Human& local = Acting(f, 1, 0);
  local.actionState = 9;
  f.skipEffectOnce = 1;
  f.lastEffectMove = 77;
  Tick();
  EXPECT_EQ(local.actionPhase, 3);
  EXPECT_EQ(local.actionState, 0);
  EXPECT_EQ(f.skipEffectOnce, 0);
  EXPECT_EQ(TStubPlayer::played, 0);
  EXPECT_EQ(f.lastEffectMove, 77);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(BattleEffectsWorld, SkipEffectOnceIsKeptForTheLocalCharacterAlone) {
  TVH_Fight& f = Battle(0);
  Human& other = Acting(f, 1, 1);
  f.skipEffectOnce = 1;
  Tick();
  EXPECT_EQ(other.actionPhase, 3);
  EXPECT_EQ(TStubPlayer::played, 1);
  EXPECT_EQ(f.skipEffectOnce, 1);
}

TEST_F(BattleEffectsWorld, AnEffectOfNFramesKeepsTheEffectPhaseForNMinusOneCalls) {
  TStubPlayer::finishAfter = 4;
  TVH_Fight& f = Battle(0);
  Human& local = Acting(f, 1, 0);
  local.effectFrameCounter = 7;
  for (int call = 1; call <= 3; ++call) {
    Tick();
    EXPECT_EQ(local.actionPhase, 2) << call;
    EXPECT_EQ(local.effectFrameCounter, 7) << call;
  }
  EXPECT_TRUE(Reports().empty());
  Tick();
  EXPECT_EQ(local.actionPhase, 3);
  EXPECT_EQ(local.effectFrameCounter, 0);
  EXPECT_EQ(Reports(), (Asked{{216, 0, 0}}));
  Tick();  // phase 3 plays nothing more
  EXPECT_EQ(TStubPlayer::played, 4);
}

TEST_F(BattleEffectsWorld, TheGrantedLocalActionDoesNotWaitForItsEffectWhileCommandsArePaced) {
  TStubPlayer::finishAfter = INT_MAX;
  TVH_Fight& f = Battle(0);
  Human& local = Acting(f, 1, 0);
  Role->BattleFlag = 1;
  Tick();
  EXPECT_EQ(local.actionPhase, 2);  // no token: the effect plays on
  local.sendToken = 1;
  Tick();
  EXPECT_EQ(local.actionPhase, 3);
  EXPECT_EQ(Reports(), (Asked{{216, 0, 0}}));
  Role->BattleFlag = 0;
}

TEST_F(BattleEffectsWorld, TheTokenShortcutIsNotTakenInWarKindEleven) {
  TStubPlayer::finishAfter = INT_MAX;
  TVH_Fight& f = Battle(11);
  VH->warKind = 11;
  Human& local = Acting(f, 1, 0);
  Role->BattleFlag = 1;
  local.sendToken = 1;
  Tick();
  EXPECT_EQ(local.actionPhase, 2);
  Role->BattleFlag = 0;
}

TEST_F(BattleEffectsWorld, TheEffectPlayedFollowsTheEffectClassTheActionAndTheTestValue) {
  SetEffectClasses({{1203, 10}, {1204, 15}, {1205, 3}});
  struct TCase {
    int32_t testValue;
    int32_t moveCode;
    uint8_t actionState;
    int32_t expectedMove;
  };
  const std::vector<TCase> cases = {
      {0, 120301, 0, 801001}, {0, 120402, 0, 801401}, {0, 120501, 172, 801001}, {0, 120501, 4, 801401},
      {0, 120501, 170, 120501}, {0, 990001, 0, 990001}, {120401, 120501, 0, 801401}, {990101, 120301, 0, 990101},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.testValue) + " / " + std::to_string(c.moveCode));
    Test_KongFuId = c.testValue;
    TVH_Fight& f = Battle(0);
    Human& local = Acting(f, 1, 0);
    local.moveCode = c.moveCode;
    local.actionState = c.actionState;
    Tick();
    EXPECT_EQ(KFManager->LastEffectLoad.Move, c.expectedMove);
    EXPECT_EQ(KFManager->LastEffectLoad.Key2, 0);
    EXPECT_EQ(f.lastEffectMove, c.testValue > 0 ? c.testValue : c.moveCode);
  }
}

TEST_F(BattleEffectsWorld, SideBAndObjectsPlayUnderTheirOwnerNumbers) {
  TVH_Fight& f = Battle(0, 0, 1);
  Acting(f, 2, 7);
  Tick();
  EXPECT_EQ(KFManager->LastEffectLoad.Key2, 1007);
  Striking(f, 12, 45026);
  Tick();
  EXPECT_EQ(KFManager->LastEffectLoad.Key2, 2012);
}

TEST_F(BattleEffectsWorld, TheCatalogueLearnsTheFighterAndTheNoDelayMoves) {
  TVH_Fight& f = Battle(0, 0, 1);
  Human& h = Acting(f, 2, 1);
  h.moveCode = 191501;  // skill 1915 repeats without the wait
  KFManager->EffectDelayFlag = 1;
  Tick();
  EXPECT_EQ(KFManager->LastResetFighter, h.fighterId);
  EXPECT_EQ(KFManager->EffectDelayFlag, 0);
}

TEST(SkillMoveTiming, TheNoDelayListHoldsItsSkillsAndRanges) {
  for (int32_t code : {105001, 142201, 142399, 262801, 550001, 552915, 361601})
    EXPECT_TRUE(IsNoDelaySkillMove(code)) << code;
  for (int32_t code : {104901, 105101, 142501, 262901, 553001, 100101, 0, -105001, 1050})
    EXPECT_FALSE(IsNoDelaySkillMove(code)) << code;
}

TEST_F(BattleEffectsWorld, AnEffectOnTheFighterItselfShowsItsNameAndClearsWhenPlayed) {
  TStubPlayer::finishAfter = 2;
  TVH_Fight& f = Battle(0);
  Human& local = f.sideA[0];
  local.cellY = kCellRow;
  local.cellX = kCellCol;
  local.drawX = 200;
  local.drawY = 200;
  local.effectMove = 300101;
  local.effectName = "ABCD";
  local.effectCounter = 4;
  local.effectDone = 1;
  WorkPicture->Fill(0);
  Tick();
  EXPECT_EQ(local.effectMove, 300101);
  EXPECT_EQ(KFManager->LastEffectLoad.Move, 300101);
  // The name is drawn centred 130 px right of the fighter, 10 px below.
  const int32_t left = 200 + f.viewX - 16 + 130, top = 200 + f.viewY + 10;
  EXPECT_GT(CountOnWork(std::max(left, 0), std::max(top, 0), std::min(left + 32, 800), std::min(top + 16, 600), 0xFFE0),
            0);
  Tick();
  EXPECT_EQ(local.effectMove, 0);
  EXPECT_EQ(local.effectName, "");
  EXPECT_EQ(local.effectCounter, 0);
  EXPECT_EQ(local.effectDone, 0);
  EXPECT_TRUE(Reports().empty());
}

// --- Objects -------------------------------------------------------------------

TEST_F(BattleEffectsWorld, ObjectsPlayNoEffectsInTheTournamentsAndTheRolePlayFight) {
  for (int war : {11, 13, 15}) {
    SCOPED_TRACE(war);
    TVH_Fight& f = Battle(static_cast<uint8_t>(war), 0, 1);
    TBattleObject& o = Striking(f, 0, 45006);
    Tick();
    EXPECT_EQ(o.animState, 2);
    EXPECT_EQ(TStubPlayer::played, 0);
    EXPECT_TRUE(Reports().empty());
  }
}

TEST_F(BattleEffectsWorld, AnObjectsStrikeEndsItsAnimationAndTheThinkerReportsIt) {
  struct TCase {
    uint16_t kind;
    uint8_t thinker;
    int32_t move;
    Asked expected;
  };
  const std::vector<TCase> cases = {
      {45006, 1, 801401, {{241, 5, 4}}}, {45025, 1, 801401, {{241, 5, 4}}}, {45026, 1, 407301, {{241, 5, 4}}},
      {45027, 1, 407201, {{241, 5, 4}}}, {45024, 0, 801401, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kind);
    TVH_Fight& f = Battle(5, 0, c.thinker);
    TBattleObject& o = Striking(f, 4, c.kind);
    ClearAskedBattleCommands();
    Tick();
    EXPECT_EQ(o.animState, 0);
    EXPECT_EQ(KFManager->LastEffectLoad.Move, c.move);
    EXPECT_EQ(Reports(), c.expected);
  }
}

TEST_F(BattleEffectsWorld, ObjectsOfOtherKindsDestroyedOrResting) {
  TVH_Fight& f = Battle(5, 0, 1);
  Striking(f, 0, 45001);
  Striking(f, 1, 45006).state = 2;
  Striking(f, 2, 45006).animState = 0;
  Striking(f, 3, 45006).inUse = 0;
  Tick();
  EXPECT_EQ(TStubPlayer::played, 0);
  EXPECT_EQ(f.objects[0].animState, 2);
  EXPECT_TRUE(Reports().empty());
}

// --- Bad data ------------------------------------------------------------------

TEST_F(BattleEffectsWorld, ABadTargetCellSkipsThatOneLogsOnceAndTheOthersGoOn) {
  TVH_Fight& f = Battle(0, 0, 1);
  Human& bad = Acting(f, 1, 1);
  bad.target2Y = 251;
  Human& badB = Acting(f, 2, 0);
  badB.target2X = 255;
  Acting(f, 2, 1);
  TBattleObject& badObject = Striking(f, 0, 45006);
  badObject.anchorRow = 400;
  Striking(f, 1, 45006).targetCol = 252;
  Striking(f, 2, 45006);
  Human& local = Acting(f, 1, 0);
  Tick();
  Tick();
  EXPECT_EQ(bad.actionPhase, 2);
  EXPECT_EQ(badB.actionPhase, 2);
  EXPECT_EQ(badObject.animState, 2);
  EXPECT_EQ(local.actionPhase, 3);
  EXPECT_EQ(f.sideB[1].actionPhase, 3);
  EXPECT_EQ(f.objects[2].animState, 0);
  EXPECT_EQ(Reports(), (Asked{{216, 0, 0}, {216, 1, 1}, {241, 5, 2}}));
  // Each bad slot is marked logged once (the log itself folds lines of one
  // shape); the marks are the model's, so a new battle logs again.
  EXPECT_EQ(f.effectFaultLogged.count(), 4u);
  EXPECT_TRUE(f.effectFaultLogged.test(1));                            // side A slot 1
  EXPECT_TRUE(f.effectFaultLogged.test(TVH_Fight::kSideSlots));        // side B slot 0
  EXPECT_TRUE(f.effectFaultLogged.test(2 * TVH_Fight::kSideSlots));    // object 0
  EXPECT_TRUE(f.effectFaultLogged.test(2 * TVH_Fight::kSideSlots + 1));  // object 1
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("battle effect of side A fighter 1 skipped: target cell (251, 6) outside the grid"),
            std::string::npos);
  EXPECT_NE(errors.find("battle effect of battle object 0 skipped"), std::string::npos);
}

TEST_F(BattleEffectsWorld, CountsBeyondTheSidesAndObjectsAreHeldToThem) {
  TVH_Fight& f = Battle(0, 0, 1);
  f.countA = 255;
  f.countB = 255;
  f.objectCount = 5000;
  Tick();
  EXPECT_EQ(f.sideA[0].actionPhase, 0);
}

// --- Without drawing ---------------------------------------------------------------

// The main timer's path while the window cannot draw: the tick alone, with
// no battle frame drawn, still finishes effects and asks their reports.
TEST_F(BattleEffectsWorld, WithoutADrawnFrameTheTickStillFinishesEffectsAndReports) {
  KFManager->FramePlayer = nullptr;  // the catalogue's own player
  TVH_Fight& f = Battle(0, 0, 1);
  Human& local = Acting(f, 1, 0);
  Acting(f, 2, 2);
  Tick();
  EXPECT_EQ(local.actionPhase, 3);
  EXPECT_EQ(f.sideB[2].actionPhase, 3);
  EXPECT_EQ(Reports(), (Asked{{216, 0, 0}, {216, 1, 2}}));
}

TEST_F(BattleEffectsWorld, OutsideABattleOnlyTheCountersMove) {
  Advance(301);
  Tick();
  EXPECT_EQ(VH->counter300, 1);
  EXPECT_TRUE(Reports().empty());
}

// --- The animation counters -----------------------------------------------------------

TEST_F(BattleEffectsWorld, The80MsCounterMovesStatus9FromZeroToElevenAndBack) {
  LoadBattlePictures();
  TMyImage* status9 = BattlePicture(kSlotStatus9);
  ASSERT_NE(status9, nullptr);
  Battle(0);
  StartCounters();
  Advance(80);
  Tick();
  EXPECT_EQ(status9->frameCounter, 0);  // more than 80 ms are needed
  for (int frame = 1; frame <= 11; ++frame) {
    Advance(1);
    Tick();
    EXPECT_EQ(status9->frameCounter, frame);
    Advance(80);
  }
  Advance(1);
  Tick();
  EXPECT_EQ(status9->frameCounter, 0);
}

TEST_F(BattleEffectsWorld, The80MsCountersWrapAndHoldAsTheirPicturesAsk) {
  LoadBattlePictures();
  TVH_Fight& f = Battle(19);
  Human& local = f.sideA[0];
  local.formationFormed = 1;
  local.lastFormation = 1;
  StartCounters();
  VH->screenState[70] = 0;
  VH->screenState[71] = 18;
  VH->screenState[83] = 18;
  struct TExpected {
    int16_t a, b;
    uint16_t art, twelve1, twelve13, twelve14;
    uint8_t lastFormation;
    int32_t e68, e69, e71, e83;
  };
  const std::vector<TExpected> steps = {
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 19, 19}, {2, 2, 2, 2, 2, 2, 1, 2, 2, 0, 1},
      {3, 3, 3, 3, 3, 3, 1, 3, 3, 0, 2},   {4, 4, 4, 4, 4, 4, 1, 4, 4, 0, 3},
      {5, 5, 5, 5, 5, 5, 0, 5, 5, 0, 4},   {6, 6, 0, 6, 5, 5, 0, 0, 6, 0, 5},
      {7, 7, 1, 7, 5, 5, 0, 1, 7, 0, 6},   {8, 8, 2, 0, 5, 5, 0, 2, 8, 0, 7},
      {9, 9, 3, 1, 5, 5, 0, 3, 9, 0, 8},   {10, 10, 4, 2, 5, 5, 0, 4, 10, 0, 9},
      {0, 11, 5, 3, 5, 5, 0, 5, 11, 0, 10},
  };
  for (size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(k + 1);
    Advance(81);
    Tick();
    const TExpected& e = steps[k];
    EXPECT_EQ(VH->counter80a, e.a);
    EXPECT_EQ(VH->counter80b, e.b);
    EXPECT_EQ(BattlePicture(kSlotArt1)->frameCounter, e.art);
    EXPECT_EQ(BattlePicture(kSlotTwelve1)->frameCounter, e.twelve1);
    EXPECT_EQ(BattlePicture(kSlotTwelve13)->frameCounter, e.twelve13);
    EXPECT_EQ(BattlePicture(kSlotTwelve14)->frameCounter, e.twelve14);
    EXPECT_EQ(local.lastFormation, e.lastFormation);
    EXPECT_EQ(VH->screenState[68], e.e68);
    EXPECT_EQ(VH->screenState[69], e.e69);
    EXPECT_EQ(VH->screenState[70], 0);
    EXPECT_EQ(VH->screenState[71], e.e71);
    EXPECT_EQ(VH->screenState[83], e.e83);
  }
}

TEST_F(BattleEffectsWorld, TheCountersOf300And201Ms) {
  TVH_Fight& f = Battle(14, 1713200);
  f.effectAnimationOn = 1;
  StartCounters();
  VH->warMode13200Counter = 11;
  Advance(200);
  Tick();
  EXPECT_EQ(VH->screenState[TVH::kEntryEffectPhase], 0);  // at least 201 ms are needed
  EXPECT_EQ(VH->screenState[TVH::kEntryEffectFrames], 1);  // the 80 ms step
  Advance(1);
  Tick();
  EXPECT_EQ(VH->screenState[TVH::kEntryEffectPhase], 1);
  EXPECT_EQ(VH->screenState[TVH::kEntryEffectFrames], 2);
  EXPECT_EQ(VH->warMode13200Counter, 12);
  EXPECT_EQ(VH->counter300, 0);
  const std::vector<int32_t> phases = {2, 3, 0, 1};
  for (int32_t phase : phases) {
    Advance(201);
    Tick();
    EXPECT_EQ(VH->screenState[TVH::kEntryEffectPhase], phase);
    EXPECT_EQ(VH->warMode13200Counter, phase == 2 ? 5 : phase == 3 ? 6 : phase == 0 ? 7 : 8);
  }
  EXPECT_GT(VH->counter300, 0);
  f.battleMapId = 1713300;
  VH->warMode13300Counter = 5;
  Advance(201);
  Tick();
  EXPECT_EQ(VH->warMode13300Counter, 0);
}

TEST_F(BattleEffectsWorld, TheTimedFlagEndsAfterTwentySecondsAndTheBattleWeatherAfterThree) {
  Battle(0);
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  StartCounters();
  const int32_t now = GameTickMs();
  VH->screenState[TVH::kEntryFlags] = 0x0201;
  VH->screenState[TVH::kEntryWarModeCounter] = 7;
  VH->screenState[TVH::kEntryTimedFlagStamp] = now;
  VH->screenState[TVH::kEntryWeatherStamp] = now;
  SceneCtrl->SceneWeather = 2;
  Advance(3000);
  Tick();
  EXPECT_EQ(SceneCtrl->SceneWeather, 2);
  Advance(81);  // the weather is looked at with the 80 ms counters
  Tick();
  EXPECT_EQ(SceneCtrl->SceneWeather, 0);
  Advance(20000 - 3081);
  Tick();
  EXPECT_EQ(VH->screenState[TVH::kEntryFlags], 0x0201);
  Advance(81);
  Tick();
  EXPECT_EQ(VH->screenState[TVH::kEntryFlags], 0x0001);  // the special scene's byte stays
  EXPECT_EQ(VH->screenState[TVH::kEntryWarModeCounter], 0);
}

// The weather the battle start keeps has no stamp: it stays for the battle.
TEST_F(BattleEffectsWorld, AnUnstampedBattleWeatherStays) {
  Battle(0);
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  StartCounters();
  VH->screenState[TVH::kEntryWeatherStamp] = 0;
  SceneCtrl->SceneWeather = 1;
  for (int i = 0; i < 50; ++i) {
    Advance(100);
    Tick();
  }
  EXPECT_EQ(SceneCtrl->SceneWeather, 1);
}

}  // namespace battle_effects_test
