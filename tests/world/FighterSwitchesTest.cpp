// The server's fighter modes, switch words and status lists on the running
// battle's fighter records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoleWorld.h"
#include "world/battle/FighterSwitches.h"

namespace {

constexpr int32_t kOther = 7001;
constexpr int32_t kNpcSlot = 3;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + 42;

std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
                     static_cast<char>(u >> 24)};
}
std::string StatusRecord(uint8_t kind, int32_t id, int32_t value) {
  return std::string(1, static_cast<char>(kind)) + Le32(id) + Le32(value);
}

class FighterSwitches : public role_test::RoleWorld {
 protected:
  // A battle of the war kind with the own fighter and kOther on the player
  // side and one computer fighter in side-B slot kNpcSlot.
  void Battle(uint8_t warKind = 1) {
    StartBattle(warKind);
    VH_Fight->countA = 2;
    Fighter(0) = Human{};
    Fighter(0).inUse = 1;
    Fighter(0).fighterId = character_test::kOwnId;
    Fighter(1).inUse = 1;
    Fighter(1).fighterId = kOther;
    Human& npc = VH_Fight->sideB[kNpcSlot];
    npc.inUse = 1;
    npc.fighterId = kNpcId;
  }
  Human& Fighter(size_t slot) { return VH_Fight->sideA[slot]; }
  Human& Npc() { return VH_Fight->sideB[kNpcSlot]; }
  // The notices since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(FighterSwitches, OutsideABattleNothingHappens) {
  SetFighterModeById(character_test::kOwnId, 1);
  SetFighterSwitchById(character_test::kOwnId, 1, 21);
  AdvanceFighterModes();
  ApplyFighterMarks(StatusRecord(1, character_test::kOwnId, 5));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(FighterSwitches, AModeOfTwoIsStoredAsZeroButTheAdvanceMakesOneTwo) {
  Battle();
  SetFighterModeById(kOther, 2);
  EXPECT_EQ(Fighter(1).mode, 0);
  SetFighterModeById(kOther, 1);
  SetFighterModeById(character_test::kOwnId, 3);
  EXPECT_EQ(Fighter(1).mode, 1);
  EXPECT_EQ(Fighter(0).mode, 3);
  // A fighter past the player count, or not in use, is not advanced.
  Fighter(2).mode = 1;
  Fighter(3).inUse = 1;
  Fighter(3).mode = 1;
  VH_Fight->countA = 3;
  AdvanceFighterModes();
  EXPECT_EQ(Fighter(1).mode, 2);
  EXPECT_EQ(Fighter(0).mode, 3);
  EXPECT_EQ(Fighter(2).mode, 1);
  EXPECT_EQ(Fighter(3).mode, 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(FighterSwitches, ContestBattlesRefuseModeChangesWithTheirNotice) {
  struct TCase {
    uint8_t warKind;
    const char* notice;
  };
  const std::vector<TCase> cases = {
      {6, "武林大会,无法使用"}, {18, "武林大会,无法使用"}, {10, "门派比武,无法使用"}, {32, "模拟比武,无法使用"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.warKind));
    Battle(c.warKind);
    Fighter(1).mode = 1;
    Notices();
    SetFighterModeById(kOther, 0);
    AdvanceFighterModes();
    EXPECT_EQ(Fighter(1).mode, 1);
    EXPECT_EQ(Notices(), (std::vector<std::string>{c.notice, c.notice}));
    // The switch words are not refused.
    SetFighterSwitchById(kOther, 1, 22);
    EXPECT_EQ(Fighter(1).status[22], 1);
  }
}

TEST_F(FighterSwitches, ASwitchWordIsOneOnlyForTheValueOne) {
  Battle();
  Fighter(2).inUse = 1;
  Fighter(2).fighterId = kOther;  // a second record of the id: only the first is set
  VH_Fight->countA = 3;
  struct TCase {
    uint8_t value;
    int16_t word;
  };
  for (const TCase& c : std::vector<TCase>{{1, 1}, {0, 0}, {1, 1}, {2, 0}, {1, 1}, {255, 0}}) {
    SetFighterSwitchById(kOther, c.value, 27);
    EXPECT_EQ(Fighter(1).status[27], c.word) << static_cast<int>(c.value);
  }
  EXPECT_EQ(Fighter(2).status[27], 0);
  // Words outside 21..27 are not the server's.
  SetFighterSwitchById(kOther, 1, 20);
  SetFighterSwitchById(kOther, 1, 28);
  SetFighterSwitchById(kOther, 1, 255);
  EXPECT_EQ(Fighter(1).status[20], 0);
  // An id nobody fights under changes nothing.
  SetFighterSwitchById(4242, 1, 21);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Fighter(i).status[21], 0);
}

TEST_F(FighterSwitches, PlayerStatusKindsFillTheirSlots) {
  Battle();
  struct TCase {
    uint8_t kind;
    size_t slot;
    uint8_t effect;
  };
  for (const TCase& c : std::vector<TCase>{{1, 0, 33}, {2, 1, 34}, {3, 2, 35}, {24, 3, 59}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Fighter(1).statusSlots = {};
    ApplyFighterMarks(StatusRecord(c.kind, kOther, 1234));
    for (size_t s = 0; s < 4; ++s) {
      const Human::TStatusSlot want = s == c.slot ? Human::TStatusSlot{c.effect, c.kind, 1, 1234, 1234} : Human::TStatusSlot{};
      EXPECT_EQ(Fighter(1).statusSlots[s], want) << s;
    }
    EXPECT_EQ(Fighter(0).statusSlots, (std::array<Human::TStatusSlot, 4>{}));
  }
  Fighter(1).statusSlots = {};
  for (uint8_t kind : {0, 4, 23, 25, 255}) ApplyFighterMarks(StatusRecord(kind, kOther, 9));
  EXPECT_EQ(Fighter(1).statusSlots, (std::array<Human::TStatusSlot, 4>{}));
}

TEST_F(FighterSwitches, AComputerFighterTakesItsStatusOnlyInItsOwnSlot) {
  Battle();
  Npc().statusSlots[0].value2 = 77;
  ApplyFighterMarks(StatusRecord(5, kNpcId, 300));
  EXPECT_EQ(Npc().statusSlots[0], (Human::TStatusSlot{33, 5, 0, 300, 77}));
  // The slot is empty, holds another id, or lies past the 250 slots.
  const Human::TStatusSlot before = Npc().statusSlots[0];
  VH_Fight->sideB[kNpcSlot + 1].inUse = 1;
  VH_Fight->sideB[kNpcSlot + 1].fighterId = kNpcId + 100000 + 1;
  ApplyFighterMarks(StatusRecord(6, kNpcId + 100000, 1) + StatusRecord(6, kNpcId + 200000, 2) +
                         StatusRecord(6, 100000000 + 999 * 100000, 3) + StatusRecord(6, 100000000 + 250 * 100000, 4) +
                         StatusRecord(6, 2147483647, 5));
  EXPECT_EQ(Npc().statusSlots[0], before);
  EXPECT_EQ(VH_Fight->sideB[kNpcSlot + 1].statusSlots[0], Human::TStatusSlot{});
  EXPECT_EQ(VH_Fight->sideB[kNpcSlot + 2].statusSlots[0], Human::TStatusSlot{});
}

TEST_F(FighterSwitches, NegativeIdsAndValuesAndTheCutTailArePassedOver) {
  Battle();
  ApplyFighterMarks(StatusRecord(1, -kOther, 5) + StatusRecord(2, kOther, -5) + StatusRecord(3, kOther, 6) +
                         StatusRecord(24, kOther, 8).substr(0, 8));
  EXPECT_EQ(Fighter(1).statusSlots[0], Human::TStatusSlot{});
  EXPECT_EQ(Fighter(1).statusSlots[1], Human::TStatusSlot{});
  EXPECT_EQ(Fighter(1).statusSlots[2], (Human::TStatusSlot{35, 3, 1, 6, 6}));
  EXPECT_EQ(Fighter(1).statusSlots[3], Human::TStatusSlot{});
  ApplyFighterMarks(std::string());
  ApplyFighterMarks(StatusRecord(1, kNpcId, -1));
  EXPECT_EQ(Npc().statusSlots[0], Human::TStatusSlot{});
}

}  // namespace
