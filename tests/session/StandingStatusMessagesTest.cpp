// The standing command (222), scores (224) and status values (225) from
// the server: which fighter each record reaches, the statuses side B keeps,
// the end of a confusion that automatic fighting followed, the own
// character's copy of its statuses, and the list rule (whole records up to
// the first bad one, a trailing partial record ignored).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "net/RequestChecks.h"
#include "support/CharacterWorld.h"
#include "support/WindowFrame.h"
#include "testkit/LittleEndian.h"
#include "world/role/Tqo_Role.h"

namespace standing_status_messages_test {

using character_test::kOwnId;
using testkit::Le16;
using testkit::Le32;
std::string B(int v) { return testkit::Byte(v); }

int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }
std::string Id(int32_t id) { return Le32(static_cast<uint32_t>(id)); }

std::string Standing(int32_t id, uint8_t command) { return Id(id) + B(command); }
std::string Score(int32_t id, int32_t score) { return Id(id) + Le32(static_cast<uint32_t>(score)); }
// A status record with the value as it travels (the value + 30,000).
std::string StatusRaw(int32_t id, uint8_t kind, uint16_t raw) { return Id(id) + B(kind) + Le16(raw); }
std::string Status(int32_t id, uint8_t kind, int32_t value) {
  return StatusRaw(id, kind, static_cast<uint16_t>(value + 30000));
}

constexpr int32_t kZhao = 10003, kLin = 10004, kWolf = 40001, kCompanion = 38179;
constexpr int32_t kPastLastSlot = 100000000 + 250 * 100000 + 1;

// The own fighter in side-A slot 0, 赵灵儿 and 林月如 in slots 1 and 2, a
// wolf in side-B slot 3.
class StandingStatusWorld : public session_test::BattleMessageWorld {
 protected:
  TVH_Fight& Battle(uint8_t warKind) {
    TVH_Fight& f = NewBattle(warKind);
    f.battleSeed = 77;
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
    PutA(f, 0, kOwnId);
    PutA(f, 1, kZhao);
    PutA(f, 2, kLin);
    f.fighterLimit = 3;
    PutB(f, 3, kWolf);
    Role->Conditions.fill(0);
    TakeQueued();
    return f;
  }
  static Human& PutA(TVH_Fight& f, int32_t slot, int32_t id) {
    Human& h = f.sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = 1;
    h.status.fill(5);
    return h;
  }
  static Human& PutB(TVH_Fight& f, int32_t slot, int32_t kind) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = NpcId(slot, kind);
    h.characterId = kind;
    h.camp = 2;
    h.status.fill(5);
    return h;
  }
  static std::vector<std::string> TakeQueued() { return testing_support::TakeQueuedRequests(); }
};

// --- 222 ------------------------------------------------------------------------

TEST_F(StandingStatusWorld, AReceivedStandingCommandSetsTheNamedFightersSubState) {
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(222, Standing(kZhao, 7)));
  EXPECT_EQ(f.sideA[1].actionSubState, 7);
  EXPECT_FALSE(Receive(222, Standing(NpcId(3, kWolf), 9) + "\x01\x02"));  // extra bytes are ignored
  EXPECT_EQ(f.sideB[3].actionSubState, 9);
  EXPECT_FALSE(Receive(222, Standing(kOwnId, 255)));
  EXPECT_EQ(f.sideA[0].actionSubState, 255);
  // Nobody by that id, a side-B slot holding another kind, a player beyond
  // the fighter limit: nothing changes.
  f.sideA[5].inUse = 1;
  f.sideA[5].fighterId = 10009;
  EXPECT_FALSE(Receive(222, Standing(4711, 1)));
  EXPECT_FALSE(Receive(222, Standing(NpcId(3, kWolf + 1), 1)));
  EXPECT_FALSE(Receive(222, Standing(10009, 1)));
  EXPECT_EQ(f.sideA[5].actionSubState, 0);
  EXPECT_EQ(f.sideB[3].actionSubState, 9);
}

TEST_F(StandingStatusWorld, ACutStandingCommandOrAnIdPastTheLastSlotIsDroppedUnchanged) {
  TVH_Fight& f = Battle(1);
  f.sideA[1].actionSubState = 3;
  const std::string full = Standing(kZhao, 7);
  for (size_t length = 0; length < full.size(); ++length) {
    EXPECT_TRUE(Receive(222, full.substr(0, length))) << length;
    EXPECT_EQ(f.sideA[1].actionSubState, 3) << length;
  }
  EXPECT_TRUE(Receive(222, Standing(kPastLastSlot, 7)));
}

// --- 224 ------------------------------------------------------------------------

TEST_F(StandingStatusWorld, AScoreListOfTwelveBytesAppliesOneRecord) {
  TVH_Fight& f = Battle(6);
  EXPECT_FALSE(Receive(224, Score(kZhao, 120) + Score(kLin, 80).substr(0, 4)));
  EXPECT_EQ(f.sideA[1].score, 120);
  EXPECT_EQ(f.sideA[2].score, 0);
}

TEST_F(StandingStatusWorld, ScoresReachEveryNamedFighterAndSkipUnknownIds) {
  TVH_Fight& f = Battle(10);
  EXPECT_FALSE(Receive(224, Score(kOwnId, -5) + Score(4711, 9) + Score(NpcId(3, kWolf), 2147483647) + Score(kLin, 30)));
  EXPECT_EQ(f.sideA[0].score, -5);
  EXPECT_EQ(f.sideB[3].score, 2147483647);
  EXPECT_EQ(f.sideA[2].score, 30);
  EXPECT_FALSE(Receive(224, ""));
  EXPECT_FALSE(Receive(224, Score(kZhao, 1).substr(0, 7)));
  EXPECT_EQ(f.sideA[1].score, 0);
}

TEST_F(StandingStatusWorld, AScoreForASlotPastTheLastEndsTheListThere) {
  TVH_Fight& f = Battle(18);
  EXPECT_TRUE(Receive(224, Score(kZhao, 11) + Score(kPastLastSlot, 1) + Score(kLin, 22)));
  EXPECT_EQ(f.sideA[1].score, 11);
  EXPECT_EQ(f.sideA[2].score, 0);
}

// --- 225 ------------------------------------------------------------------------

TEST_F(StandingStatusWorld, StatusValuesTravelWithThirtyThousandAdded) {
  TVH_Fight& f = Battle(1);
  struct Case {
    uint16_t raw;
    int16_t value;
  };
  for (const Case& c : {Case{30000, 0}, {0, -30000}, {30001, 1}, {62767, 32767}, {29999, -1}}) {
    EXPECT_FALSE(Receive(225, StatusRaw(kZhao, 4, c.raw))) << c.raw;
    EXPECT_EQ(f.sideA[1].status[4], c.value) << c.raw;
  }
  EXPECT_FALSE(Receive(225, Status(NpcId(3, kWolf), 27, 12) + Status(kLin, 0, 3)));
  EXPECT_EQ(f.sideB[3].status[27], 12);
  EXPECT_EQ(f.sideA[2].status[0], 3);
}

TEST_F(StandingStatusWorld, AKindAbove27OrAValueAbove32767EndsTheListWithEarlierRecordsKept) {
  for (const std::string& bad : {Status(kZhao, 28, 0), StatusRaw(kZhao, 3, 65535), StatusRaw(kZhao, 3, 62768),
                                 Status(kPastLastSlot, 3, 0)}) {
    TVH_Fight& f = Battle(1);
    EXPECT_TRUE(Receive(225, Status(kOwnId, 2, 40) + bad + Status(kLin, 2, 41)));
    EXPECT_EQ(f.sideA[0].status[2], 40);
    EXPECT_EQ(f.sideA[1].status[3], 5) << "the bad record changes nothing";
    EXPECT_EQ(f.sideA[2].status[2], 5) << "the records after it are dropped";
  }
}

TEST_F(StandingStatusWorld, ATrailingPartialStatusRecordIsIgnored) {
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(225, Status(kZhao, 6, 1) + Status(kLin, 6, 1).substr(0, 6)));
  EXPECT_EQ(f.sideA[1].status[6], 1);
  EXPECT_EQ(f.sideA[2].status[6], 5);
  EXPECT_FALSE(Receive(225, Status(kLin, 28, 1).substr(0, 5)));  // shorter than a record: nothing, no fault
}

TEST_F(StandingStatusWorld, SideBKeepsItsStatusForItsOwnKindsAndInWarKind9) {
  struct Case {
    uint8_t warKind;
    int32_t kind;
    bool taken;
  };
  for (const Case& c : {Case{1, 57010, false}, {1, 57000, false}, {1, 57038, false}, {1, 56999, true},
                        {1, 57039, true}, {9, kWolf, false}, {9, 57039, false}, {8, kWolf, true}}) {
    TVH_Fight& f = Battle(c.warKind);
    PutB(f, 6, c.kind);
    EXPECT_FALSE(Receive(225, Status(NpcId(6, c.kind), 8, 0) + Status(kZhao, 8, 0)));
    EXPECT_EQ(f.sideB[6].status[8], c.taken ? 0 : 5) << int(c.warKind) << " " << c.kind;
    EXPECT_EQ(f.sideA[1].status[8], 0) << "side A takes it in every war kind";
  }
}

TEST_F(StandingStatusWorld, TheLocalFightersStatusAlsoSetsTheOwnCharactersCopy) {
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(225, Status(kOwnId, 9, 45) + Status(kZhao, 7, 12) + Status(NpcId(3, kWolf), 6, 3)));
  EXPECT_EQ(f.sideA[0].status[9], 45);
  EXPECT_EQ(Role->Conditions[9], 45);
  EXPECT_EQ(Role->Conditions[7], 0) << "an ally's status is its own";
  EXPECT_EQ(Role->Conditions[6], 0);
  EXPECT_FALSE(Receive(225, Status(kOwnId, 9, -2)));
  EXPECT_EQ(Role->Conditions[9], -2);
}

// The local fighter confused in camp 3 with automatic fighting on and its
// companion in side-B slot 4.
struct ConfusionCase {
  const char* what;
  int32_t id;
  uint8_t kind;
  int32_t value;
  uint8_t autoActive;
  int32_t companionSlot;
  int32_t companionKind;
  bool ends;
};

TEST_F(StandingStatusWorld, TheEndOfConfusionUnderAutomaticFightingReturnsTheLocalCamp) {
  const ConfusionCase cases[] = {
      {"an ally's confusion ends", kZhao, 10, 0, 1, 4, kCompanion, true},
      {"the local fighter's own", kOwnId, 10, 0, 1, 4, kCompanion, true},
      {"still confused", kZhao, 10, 3, 1, 4, kCompanion, false},
      {"another status", kZhao, 11, 0, 1, 4, kCompanion, false},
      {"no automatic fighting", kZhao, 10, 0, 0, 4, kCompanion, false},
      {"no companion", kZhao, 10, 0, 1, -1, kCompanion, false},
      {"a companion of another kind", kZhao, 10, 0, 1, 4, kWolf, false},
      {"a side-B fighter's confusion", NpcId(3, kWolf), 10, 0, 1, 4, kCompanion, false},
  };
  for (const ConfusionCase& c : cases) {
    TVH_Fight& f = Battle(1);
    Human& own = f.sideA[0];
    own.camp = 3;
    own.previousCamp = 1;
    own.companionSlot = c.companionSlot;
    PutB(f, 4, c.companionKind);
    f.autoActive = c.autoActive;
    EXPECT_FALSE(Receive(225, Status(c.id, c.kind, c.value))) << c.what;
    const std::vector<std::string> sent = TakeQueued();
    if (c.ends) {
      EXPECT_EQ(own.camp, 1) << c.what;
      EXPECT_EQ(f.autoActive, 0) << c.what;
      ASSERT_EQ(sent.size(), 1u) << c.what;
      const std::string head = B(214) + Id(kOwnId) + B(1);
      EXPECT_EQ(sent[0], head + B(BattleCommandCheck(head, kOwnId, 77))) << c.what;
    } else {
      EXPECT_EQ(own.camp, 3) << c.what;
      EXPECT_EQ(f.autoActive, c.autoActive) << c.what;
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

}  // namespace standing_status_messages_test
