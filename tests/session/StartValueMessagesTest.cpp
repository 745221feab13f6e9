// The fighters' start values (213) and camps (214): the values each war
// kind gives the fighters, the clocks of side A, the kind rules of side B,
// the camps with the end judgement, the camp report the client sends, and
// the list rule (whole records up to the first bad one).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "scene/BattleRosters.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/CharacterWorld.h"
#include "world/battle/EventFightRoles.h"
#include "testkit/LittleEndian.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/role/Tqo_Role.h"

namespace start_value_messages_test {

using character_test::kOwnId;

using testkit::Le16;
using testkit::Le32;
std::string B(uint8_t v) { return testkit::Byte(v); }

int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

struct Start {
  int32_t id = 0;
  uint8_t gauge = 0, range = 0;
};
std::string StartValues(const std::vector<Start>& records) {
  std::string out = Le16(static_cast<uint16_t>(records.size()));
  for (const Start& r : records) out += Le32(r.id) + B(r.gauge) + B(r.range);
  return out;
}
struct Camp {
  int32_t id = 0;
  uint8_t camp = 0;
};
std::string Camps(const std::vector<Camp>& records) {
  std::string out;
  for (const Camp& r : records) out += Le32(r.id) + B(r.camp);
  return out;
}

constexpr int32_t kZhao = 10003, kLin = 10004, kWolf = 700;

// A battle with the own fighter in side-A slot 0, 赵灵儿 and 林月如 in slots
// 1 and 2, and NPCs put into side B by the tests.
class StartValueWorld : public session_test::BattleMessageWorld {
 protected:
  StartValueWorld() {
    BattleRosters().Clear();
    TeamTournamentRoles() = {};
    AiServiceCalls().clear();
  }
  ~StartValueWorld() override {
    BattleRosters().Clear();
    TeamTournamentRoles() = {};
    AiServiceCalls().clear();
  }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    VH->warKind = warKind;
    VH->battleMapId = map;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = 77;
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
    PutA(f, 0, kOwnId);
    PutA(f, 1, kZhao);
    PutA(f, 2, kLin);
    f.fighterLimit = 3;
    return f;
  }
  static Human& PutA(TVH_Fight& f, int32_t slot, int32_t id) {
    Human& h = f.sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = 1;
    h.maxHp = 300;
    h.moveRange = 9;
    return h;
  }
  static Human& PutB(TVH_Fight& f, int32_t slot, int32_t kind, int32_t ownerId = 0) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = NpcId(slot, kind);
    h.characterId = kind;
    h.camp = 2;
    h.maxHp = 50;
    h.ownerId = ownerId;
    h.moveRange = h.attackRange = 1;
    return h;
  }
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
};

// --- 213: side A ------------------------------------------------------------------

TEST_F(StartValueWorld, AGaugeIntervalOfZeroIsStoredAsZero) {
  TVH_Fight& f = Battle(1);
  f.sideA[0].gaugeRemainder = 17;
  EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 0, 3}})));
  EXPECT_EQ(f.sideA[0].gaugeInterval, 0);
  EXPECT_EQ(f.sideA[0].savedGaugeInterval, 0);
  EXPECT_EQ(f.sideA[0].gaugeRemainder, 0);
  EXPECT_EQ(f.sideA[0].moveRange, 3);
}

TEST_F(StartValueWorld, ASideAFighterGetsItsPictureAndNewClocksWithTheReloadCountdown) {
  TVH_Fight& f = Battle(1);
  Human& zhao = f.sideA[1];
  EXPECT_FALSE(Receive(213, StartValues({{kZhao, 30, 4}})));
  ASSERT_TRUE(zhao.picture);
  ASSERT_TRUE(zhao.actionClock);
  ASSERT_TRUE(zhao.reloadTimer);
  EXPECT_EQ(zhao.reloadTimer->countdownSeconds, 5);
  EXPECT_EQ(zhao.reloadTimer->countdownDone, 0);
  EXPECT_EQ(zhao.reloadTimer->armed, 0) << "the reload timer is marked";
  EXPECT_GT(zhao.reloadTimer->countdownStart, 0.0);
  zhao.picture->stateValues = {1, 2, 3, 4};
  const TFImage* picture = zhao.picture.get();
  zhao.reloadTimer->countdownSeconds = 99;
  EXPECT_FALSE(Receive(213, StartValues({{kZhao, 30, 4}})));
  EXPECT_EQ(zhao.picture.get(), picture) << "one picture holder";
  EXPECT_EQ(zhao.picture->stateValues, (std::array<int32_t, 4>{})) << "its state is cleared";
  EXPECT_EQ(zhao.reloadTimer->countdownSeconds, 5) << "a new reload timer";
}

TEST_F(StartValueWorld, EachWarKindGivesSideAItsValues) {
  struct Case {
    const char* what;
    uint8_t warKind;
    uint8_t warRole;
    uint8_t gauge, range;  // sent
    int32_t gaugeInterval, moveRange, maxHp;
    uint8_t classIndex;
  } cases[] = {
      {"any war kind: the record's values", 1, 0, 33, 5, 33, 5, 300, 0},
      {"war kind 5, tally role 1", 5, 1, 33, 5, 45, 6, 300, 0},
      {"war kind 5, tally role 2", 5, 2, 33, 5, 45, 6, 300, 0},
      {"war kind 5 without a tally role: the record's", 5, 3, 33, 5, 33, 5, 300, 0},
      {"war kind 11: 20 and the hero role's range", 11, 0, 33, 5, 20, 7, 300, 3},
      {"war kind 13: the event role's hit points and move range", 13, 0, 33, 5, 20, 4, 30000, 4},
      {"war kind 15: fixed values", 15, 0, 33, 5, 20, 4, 1000, 0},
  };
  BattleRosters().Arena[0] = {kZhao, 3, 0};
  TeamTournamentRoles().Records[2][13] = 7;
  BattleRosters().Event[5] = {kZhao, 4, 0, 9};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.sideA[1].warRole = c.warRole;
    EXPECT_FALSE(Receive(213, StartValues({{kZhao, c.gauge, c.range}}))) << c.what;
    const Human& h = f.sideA[1];
    EXPECT_EQ(h.gaugeInterval, c.gaugeInterval) << c.what;
    EXPECT_EQ(h.savedGaugeInterval, c.gauge) << c.what;
    EXPECT_EQ(h.moveRange, c.moveRange) << c.what;
    EXPECT_EQ(h.maxHp, c.maxHp) << c.what;
    if (c.classIndex != 0) {
      EXPECT_EQ(h.classIndex, c.classIndex) << c.what;
    }
    if (c.warKind == 13) {
      EXPECT_EQ(h.warClassValue, 9) << c.what;
    }
  }
}

// The server's own path: the contest message gives a character its role
// (sub-code 37, form 41: the story's first role, row 22; its second extra
// byte the value), and the battle's start values give that character's
// fighter the role's hit points and move range.
TEST_F(StartValueWorld, AWarKind13FighterStartsWithTheHitPointsAndMoveRangeOfTheRoleTheServerGaveIt) {
  if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  StageCtrl->DispatchMessage(169, B(37) + Le32(kZhao) + B(41) + B(0) + B(3) + Le32(kLin) + B(11) + B(0) + B(0));
  TVH_Fight& f = Battle(13);
  StageCtrl->DispatchMessage(213, StartValues({{kZhao, 33, 5}, {kLin, 34, 5}}));
  const Human& zhao = f.sideA[1];
  EXPECT_EQ(zhao.classIndex, 22);
  EXPECT_EQ(zhao.maxHp, 90000);
  EXPECT_EQ(zhao.moveRange, 6);
  EXPECT_EQ(zhao.gaugeInterval, 20);
  EXPECT_EQ(zhao.warClassValue, 3);
  const Human& lin = f.sideA[2];
  EXPECT_EQ(lin.classIndex, 11);
  EXPECT_EQ(lin.maxHp, 30000);
  EXPECT_EQ(lin.moveRange, 3);
  EXPECT_EQ(f.sideA[0].maxHp, 300) << "the own fighter has no role";
}

TEST_F(StartValueWorld, InWarKind15EverySideAFighterEndsWithMaxHp1000AndMoveRange4) {
  TVH_Fight& f = Battle(15);
  EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 10, 9}, {kZhao, 11, 1}, {kLin, 12, 0}})));
  for (int32_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].maxHp, 1000) << slot;
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].moveRange, 4) << slot;
    EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].gaugeInterval, 20) << slot;
  }
}

TEST_F(StartValueWorld, WarKind13WithoutARosterEntryLeavesTheRangeAndTheClass) {
  TVH_Fight& f = Battle(13);
  f.sideA[2].classIndex = 6;
  EXPECT_FALSE(Receive(213, StartValues({{kLin, 40, 3}})));
  EXPECT_EQ(f.sideA[2].gaugeInterval, 40);
  EXPECT_EQ(f.sideA[2].moveRange, 9);
  EXPECT_EQ(f.sideA[2].classIndex, 6);
  EXPECT_EQ(f.sideA[2].maxHp, 300);
}

TEST_F(StartValueWorld, TheInstantGaugeStateGivesTheOwnFighterIntervalOne) {
  TVH_Fight& f = Battle(1);
  Role->InstantGauge = 1;
  EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 36, 3}, {kZhao, 37, 3}})));
  EXPECT_EQ(f.sideA[0].gaugeInterval, 1);
  EXPECT_EQ(f.sideA[0].savedGaugeInterval, 36);
  EXPECT_EQ(Role->InstantGaugeSavedInterval, 36);
  EXPECT_EQ(f.sideA[1].gaugeInterval, 37) << "only the own character";
  Role->InstantGauge = 0;
  EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 36, 3}})));
  EXPECT_EQ(f.sideA[0].gaugeInterval, 36);
}

TEST_F(StartValueWorld, Effect27173HalvesTheOwnMoveRangeAndKeepsTheWholeOne) {
  struct Case {
    const char* what;
    uint8_t slowing;
    uint16_t effect;
    uint8_t sent;
    uint8_t own, kept;
  } cases[] = {
      {"slowed: halved", 1, 27173, 5, 2, 5},
      {"slowed: 2 becomes 1", 1, 27173, 2, 1, 2},
      {"slowed: 1 stays", 1, 27173, 1, 1, 1},
      {"another effect code", 1, 27174, 5, 5, 0},
      {"the slowing state off", 0, 27173, 5, 5, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Session->SlowEffectOn = c.slowing;
    Session->UnhalvedMoveRange = 0;
    Role->CurrentEffectCode = c.effect;
    EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 30, c.sent}, {kZhao, 30, c.sent}}))) << c.what;
    EXPECT_EQ(f.sideA[0].moveRange, c.own) << c.what;
    EXPECT_EQ(Session->UnhalvedMoveRange, c.kept) << c.what;
    EXPECT_EQ(f.sideA[1].moveRange, c.sent) << c.what << ": not the other players";
  }
}

TEST_F(StartValueWorld, OnlySlotZeroRestartsItsGaugeTimer) {
  TVH_Fight& f = Battle(1);
  ASSERT_TRUE(f.sideA[0].gaugeTimer);
  f.sideA[0].gaugeTimer->start = 1.0;
  EXPECT_FALSE(Receive(213, StartValues({{kZhao, 30, 3}})));
  EXPECT_EQ(f.sideA[0].gaugeTimer->start, 1.0);
  EXPECT_FALSE(Receive(213, StartValues({{kOwnId, 30, 3}})));
  EXPECT_GT(f.sideA[0].gaugeTimer->start, 1.0);
}

// --- 213: side B ------------------------------------------------------------------

TEST_F(StartValueWorld, SideBKindsTakeTheirWarKindsValues) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t kind;
    int32_t ownerId;
    int32_t gaugeInterval, moveRange, maxHp, attackRange;
  } cases[] = {
      {"any kind: the record's values", 1, kWolf, 0, 33, 5, 50, 1},
      {"war kind 14, kind 60718", 14, 60718, 0, 1, 5, 50, 1},
      {"war kind 14, kind 60723", 14, 60723, 0, 1, 5, 50, 1},
      {"war kind 1, kind 60718", 1, 60718, 0, 33, 5, 50, 1},
      {"war kind 24, kind 60681", 24, 60681, 0, 1, 5, 50, 1},
      {"war kind 24, kind 60696", 24, 60696, 0, 33, 5, 50, 1},
      {"war kind 15, kind 41392", 15, 41392, 0, 33, 5, 100000, 1},
      {"war kind 15, kind 44007", 15, 44007, 0, 33, 5, 100000, 1},
      {"war kind 15, kind 44016", 15, 44016, 0, 33, 5, 100000, 1},
      {"war kind 15, kind 44010", 15, 44010, 0, 33, 5, 50, 1},
      {"war kind 29, kind 60991", 29, 60991, 0, 24, 5, 50, 1},
      {"kind 60236 of owner 555: the first owner entry", 1, 60236, 555, 33, 5, 4000, 1},
      {"kind 60237 without an owner", 1, 60237, 0, 33, 5, 50, 1},
      {"kind 60237 of an owner not in the table", 1, 60237, 556, 33, 5, 50, 1},
      {"war kind 13, kind 58059", 13, 58059, 0, 33, 6, 50, 6},
      {"war kind 13, kind 58135", 13, 58135, 0, 33, 6, 50, 6},
      {"war kind 13, kind 58070", 13, 58070, 0, 33, 5, 50, 6},
      {"war kind 13, kind 58088", 13, 58088, 0, 33, 5, 50, 5},
      {"war kind 13, kind 58100", 13, 58100, 0, 33, 5, 50, 1},
  };
  ControlBarState->OwnerTable[2] = {555, 4000};
  ControlBarState->OwnerTable[7] = {555, 9000};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    PutB(f, 4, c.kind, c.ownerId);
    EXPECT_FALSE(Receive(213, StartValues({{NpcId(4, c.kind), 33, 5}}))) << c.what;
    const Human& h = f.sideB[4];
    EXPECT_EQ(h.gaugeInterval, c.gaugeInterval) << c.what;
    EXPECT_EQ(h.moveRange, c.moveRange) << c.what;
    EXPECT_EQ(h.maxHp, c.maxHp) << c.what;
    EXPECT_EQ(h.attackRange, c.attackRange) << c.what;
  }
}

TEST_F(StartValueWorld, WarKind3OnMaps19002And19003FillsTheAiBlockOutsideAListedScene) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t map;
    int32_t specialScene;
    bool filled;
  } cases[] = {
      {"map 19002", 3, 19002, 0, true},
      {"map 19003", 3, 19003, 0, true},
      {"map 19004", 3, 19004, 0, false},
      {"war kind 2 on map 19002", 2, 19002, 0, false},
      {"a listed scene", 3, 19002, 1, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    VH->screenState[TVH::kEntryFlags] = c.specialScene;
    Human& wolf = PutB(f, 6, kWolf);
    wolf.aiParams.fill(0);
    f.aiBlocks[6].fill(0x5A);
    EXPECT_FALSE(Receive(213, StartValues({{NpcId(6, kWolf), 30, 3}}))) << c.what;
    // Filled: bytes 0..12 hold a plain fighter's values (its record is
    // empty at the engage-range fields), 13..31 stay; the fighter copies it.
    std::array<uint8_t, 32> filled;
    filled.fill(0x5A);
    const uint8_t plain[] = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
    std::copy(std::begin(plain), std::end(plain), filled.begin());
    std::array<uint8_t, 32> untouched;
    untouched.fill(0x5A);
    EXPECT_EQ(f.aiBlocks[6], c.filled ? filled : untouched) << c.what;
    EXPECT_EQ(wolf.aiParams, c.filled ? filled : (std::array<uint8_t, 32>{})) << c.what;
  }
}

TEST_F(StartValueWorld, ASideBFighterRestartsItsGaugeTimer) {
  TVH_Fight& f = Battle(1);
  PutB(f, 3, kWolf);
  ASSERT_TRUE(f.sideB[3].gaugeTimer);
  f.sideB[3].gaugeTimer->start = 1.0;
  EXPECT_FALSE(Receive(213, StartValues({{NpcId(3, kWolf), 30, 3}})));
  EXPECT_GT(f.sideB[3].gaugeTimer->start, 1.0);
}

TEST_F(StartValueWorld, RecordsNamingNobodyAreSkipped) {
  TVH_Fight& f = Battle(1);
  PutB(f, 3, kWolf);
  f.sideA[2].inUse = 0;
  PutA(f, 5, 10005);  // beyond fighterLimit 3
  EXPECT_FALSE(Receive(213, StartValues({
                                {NpcId(3, kWolf + 1), 40, 2},  // slot 3 holds another id
                                {NpcId(8, kWolf), 40, 2},      // slot 8 is empty
                                {2147483647, 40, 2},           // a slot past 249
                                {kLin, 40, 2},                 // not in use
                                {10005, 40, 2},                // past fighterLimit
                                {kZhao, 41, 2},
                            })));
  EXPECT_EQ(f.sideB[3].gaugeInterval, 0);
  EXPECT_EQ(f.sideA[2].gaugeInterval, 0);
  EXPECT_EQ(f.sideA[5].gaugeInterval, 0);
  EXPECT_EQ(f.sideA[1].gaugeInterval, 41) << "the records after them are applied";
}

TEST_F(StartValueWorld, TheFirstBadRecordStopsTheRest) {
  struct Case {
    const char* what;
    uint8_t warKind;
  } cases[] = {
      {"war kind 11: 林月如 has no hero role", 11},
      {"war kind 13: 林月如's event class lies past 23", 13},
  };
  BattleRosters().Arena[0] = {kOwnId, 1, 0};
  BattleRosters().Arena[1] = {kZhao, 2, 0};
  BattleRosters().Event[0] = {kLin, 24, 0, 0};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    PutB(f, 3, kWolf);
    EXPECT_TRUE(Receive(213, StartValues({{kOwnId, 30, 3}, {kLin, 31, 3}, {kZhao, 32, 3}, {NpcId(3, kWolf), 33, 3}})))
        << c.what;
    EXPECT_NE(f.sideA[0].gaugeInterval, 0) << c.what << ": the records before stay";
    EXPECT_EQ(f.sideA[2].gaugeInterval, 0) << c.what << ": the bad record changes nothing";
    EXPECT_FALSE(f.sideA[2].reloadTimer) << c.what;
    EXPECT_EQ(f.sideA[1].gaugeInterval, 0) << c.what << ": the records after it are left";
    EXPECT_EQ(f.sideB[3].gaugeInterval, 0) << c.what;
  }
}

TEST_F(StartValueWorld, AStartValueListCutAtEachLengthChangesNothing) {
  const std::string full = StartValues({{kZhao, 30, 3}});
  for (size_t length = 0; length < full.size(); ++length) {
    TVH_Fight& f = Battle(1);
    EXPECT_TRUE(Receive(213, full.substr(0, length))) << length;
    EXPECT_EQ(f.sideA[1].gaugeInterval, 0) << length;
    EXPECT_EQ(f.sideA[1].moveRange, 9) << length;
    EXPECT_FALSE(f.sideA[1].reloadTimer) << length;
  }
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(213, full));
  EXPECT_EQ(f.sideA[1].gaugeInterval, 30);
}

TEST_F(StartValueWorld, ACountLargerThanTheRecordsAppliesTheWholeOnes) {
  TVH_Fight& f = Battle(1);
  std::string payload = StartValues({{kOwnId, 30, 3}, {kZhao, 31, 4}});
  payload[0] = 3;
  EXPECT_TRUE(Receive(213, payload));
  EXPECT_EQ(f.sideA[0].gaugeInterval, 30);
  EXPECT_EQ(f.sideA[1].gaugeInterval, 31);
}

// --- 214 --------------------------------------------------------------------------

TEST_F(StartValueWorld, CampsAreStoredAndTheEndJudgementIsDue) {
  TVH_Fight& f = Battle(1);
  PutB(f, 3, kWolf);
  std::string payload = Camps({{kZhao, 3}, {NpcId(3, kWolf), 4}}) + "\x01\x02";
  ASSERT_EQ(payload.size(), 12u);
  EXPECT_FALSE(Receive(214, payload));
  EXPECT_EQ(f.sideA[1].camp, 3);
  EXPECT_EQ(f.sideB[3].camp, 4);
  EXPECT_EQ(f.endJudgeDue, 1);
  EXPECT_EQ(f.rangeFlagsStale, 1);
  EXPECT_EQ(f.sideA[0].camp, 1) << "the trailing two bytes are no record";
}

TEST_F(StartValueWorld, AfterAny214TheEndJudgementIsDueEvenWhenNoRecordMatched) {
  for (const std::string& payload : {std::string(), Camps({{99999, 3}}), Camps({{NpcId(7, kWolf), 3}})}) {
    TVH_Fight& f = Battle(1);
    EXPECT_FALSE(Receive(214, payload)) << payload.size();
    EXPECT_EQ(f.endJudgeDue, 1) << payload.size();
    EXPECT_EQ(f.rangeFlagsStale, 1) << payload.size();
    EXPECT_EQ(f.sideA[1].camp, 1);
  }
}

TEST_F(StartValueWorld, ACampListCutAtEachLengthChangesNoCamp) {
  const std::string full = Camps({{kZhao, 3}});
  for (size_t length = 0; length < full.size(); ++length) {
    TVH_Fight& f = Battle(1);
    EXPECT_FALSE(Receive(214, full.substr(0, length))) << length;
    EXPECT_EQ(f.sideA[1].camp, 1) << length;
  }
}

TEST_F(StartValueWorld, TheCampsAreCountedAfterTheRecords) {
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(214, Camps({{kZhao, 2}, {kLin, 4}})));
  EXPECT_EQ(f.campCount1, 1);
  EXPECT_EQ(f.campCount2, 1);
  EXPECT_EQ(f.campCountHigh, 1);
}

// --- 214 sent ---------------------------------------------------------------------

TEST_F(StartValueWorld, TheCampReportOfTheLocalFighterIsSevenBytesWithItsCamp) {
  TVH_Fight& f = Battle(1);
  f.sideA[0].camp = 3;
  TakeQueued();
  SendBattleCommand(214, 0, 0);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = B(214) + Le32(kOwnId) + B(3);
  EXPECT_EQ(sent[0], head + B(BattleCommandCheck(head, kOwnId, 77)));
  EXPECT_EQ(sent[0].size(), 7u);
}

TEST_F(StartValueWorld, TheThinkersCampReportNamesTheSideBFighterOfTheSlot) {
  TVH_Fight& f = Battle(1);
  PutB(f, 4, kWolf).camp = 2;
  TakeQueued();
  SendBattleCommand(214, 1, 4);
  std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = B(214) + Le32(NpcId(4, kWolf)) + B(2);
  EXPECT_EQ(sent[0], head + B(BattleCommandCheck(head, kOwnId, 77)));
  // A slot outside the side and another sub-code send nothing.
  SendBattleCommand(214, 1, 250);
  SendBattleCommand(214, 2, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace start_value_messages_test
