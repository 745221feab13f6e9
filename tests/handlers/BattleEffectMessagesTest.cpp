// The battle effects of the activity message: set and cleared per fighter
// of the running battle, the own fighter's flags and command buttons, the
// amount and its drop, the hit marks, the mark and battle bytes and the
// battle switch with its answer. Without a battle nothing changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "support/MapDrawWorld.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"

namespace battle_effect_messages_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOwnFighter = 301, kOwnCharacter = 10001, kOtherFighter = 302, kOtherCharacter = 10002;

std::string Set(int32_t fighter, uint8_t kind, int16_t a, int32_t amount, int16_t c) {
  return Le32(static_cast<uint32_t>(fighter)) + Byte(kind) + Le16(static_cast<uint16_t>(a)) +
         Le32(static_cast<uint32_t>(amount)) + Le16(static_cast<uint16_t>(c));
}
std::string Clear(int32_t fighter, uint8_t kind, uint8_t mode) {
  return Le32(static_cast<uint32_t>(fighter)) + Byte(kind) + Byte(mode);
}

class BattleEffectMessages : public character_test::MapDrawWorld {
 protected:
  ~BattleEffectMessages() override { FreeGlobal(&VH_Fight); }
  void Battle() {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->countA = 3;
    Fighter(0) = Seat(kOwnFighter, kOwnCharacter);
    Fighter(1) = Seat(kOtherFighter, kOtherCharacter);
    // A slot past the count is never found.
    Fighter(3) = Seat(kOtherFighter + 1, kOtherCharacter + 1);
  }
  static Human Seat(int32_t fighter, int32_t character) {
    Human h;
    h.inUse = 1;
    h.fighterId = fighter;
    h.characterId = character;
    return h;
  }
  static Human& Fighter(size_t slot) { return VH_Fight->sideA[slot]; }
  static void Send(const std::string& m) { HandleActivityMessage(m); }
  // Marks the command buttons so that a rebuild shows.
  static void MarkButtons() { VH_Fight->buttons[1].highlight = 1; }
  static bool ButtonsRebuilt() { return VH_Fight->buttons[1].highlight == 0; }
};

TEST_F(BattleEffectMessages, WithoutABattleNothingChangesAndNothingIsSent) {
  ASSERT_EQ(VH_Fight, nullptr);
  const uint8_t before = VH->BattleSwitch;
  for (const std::string& m : {Byte(79) + Set(kOwnFighter, 3, 1, 2, 3), Byte(81) + Le32(kOwnCharacter) + Le32(5),
                               Byte(84) + Le32(1) + Le32(2) + Le32(3), Byte(85) + Clear(kOwnFighter, 0, 1),
                               Byte(87) + Le32(kOwnCharacter) + Byte(1), Byte(88) + Byte(1), Byte(91) + Byte(1),
                               Byte(91) + Byte(3)})
    Send(m);
  EXPECT_EQ(VH->BattleSwitch, before);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(BattleEffectMessages, Kind3ForTheOwnFighterSetsBothTablesTheValuesAndRebuildsTheButtons) {
  Battle();
  MarkButtons();
  Send(Byte(79) + Set(kOwnFighter, 3, -7, 5000, 9));
  EXPECT_EQ(Fighter(0).EffectActive[3], 1);
  EXPECT_EQ(VH_Fight->AttributeWeaponFlags[3], 1);
  EXPECT_EQ(Fighter(0).EffectValueA, -7);
  EXPECT_EQ(Fighter(0).EffectAmount, 5000);
  EXPECT_EQ(Fighter(0).EffectValueC, 9);
  EXPECT_TRUE(ButtonsRebuilt());
}

TEST_F(BattleEffectMessages, AnotherFighterTakesOnlyItsOwnTableAndAKindAbove3Abandons) {
  Battle();
  MarkButtons();
  Send(Byte(79) + Set(kOtherFighter, 1, 4, 5, 6));
  EXPECT_EQ(Fighter(1).EffectActive[1], 1);
  EXPECT_EQ(Fighter(1).EffectAmount, 0) << "only kind 3 keeps the values";
  EXPECT_EQ(VH_Fight->AttributeWeaponFlags[1], 0);
  EXPECT_FALSE(ButtonsRebuilt());
  EXPECT_THROW(Send(Byte(79) + Set(kOtherFighter, 2, 0, 0, 0) + Set(kOtherFighter, 4, 0, 0, 0) +
                    Set(kOtherFighter, 0, 0, 0, 0)),
               TProtocolError);
  EXPECT_EQ(Fighter(1).EffectActive[2], 1);
  EXPECT_EQ(Fighter(1).EffectActive[0], 0) << "nothing after the kind 4";
  // A fighter past the count is not found.
  Send(Byte(79) + Set(kOtherFighter + 1, 0, 0, 0, 0));
  EXPECT_EQ(Fighter(3).EffectActive[0], 0);
  EXPECT_THROW(Send(Byte(79) + Set(kOtherFighter, 0, 0, 0, 0).substr(0, 12)), TProtocolError);
}

TEST_F(BattleEffectMessages, ALowerAmountKeepsItsDropAnEqualOrHigherOneIsOnlyStored) {
  Battle();
  Fighter(0).EffectAmount = 100;
  Fighter(0).AmountDropFlag = 1;
  struct Case {
    int32_t amount, stored, drop;
    uint8_t flag;
  } cases[] = {{100, 100, 0, 1}, {150, 150, 0, 1}, {40, 40, 110, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Send(Byte(81) + Le32(kOwnCharacter) + Le32(static_cast<uint32_t>(c.amount)));
    EXPECT_EQ(Fighter(0).EffectAmount, c.stored);
    EXPECT_EQ(Fighter(0).AmountDrop, c.drop);
    EXPECT_EQ(Fighter(0).AmountDropFlag, c.flag);
  }
  // By character id, not fighter id.
  Send(Byte(81) + Le32(kOwnFighter) + Le32(1));
  EXPECT_EQ(Fighter(0).EffectAmount, 40);
}

TEST_F(BattleEffectMessages, AHitMarksTheAttackerAndTheTargetWithItsValue) {
  Battle();
  Send(Byte(84) + Le32(kOwnCharacter) + Le32(kOtherCharacter) + Le32(321));
  EXPECT_EQ(Fighter(0).HitMark, 1);
  EXPECT_EQ(Fighter(0).HitValue, 0);
  EXPECT_EQ(Fighter(1).HitMark, 1);
  EXPECT_EQ(Fighter(1).HitValue, 321);
}

TEST_F(BattleEffectMessages, ClearingModesOwnFlagAndAmount) {
  Battle();
  VH_Fight->AttributeWeaponFlags = {1, 1, 1, 1};
  Fighter(0).EffectActive = {1, 1, 1, 1};
  Fighter(0).EffectValueA = 5;
  Fighter(0).EffectAmount = 6;
  Fighter(0).EffectValueC = 7;
  MarkButtons();
  Send(Byte(85) + Clear(kOwnFighter, 0, 0));
  EXPECT_EQ(Fighter(0).EffectActive[0], 0);
  EXPECT_EQ(VH_Fight->AttributeWeaponFlags[0], 1);
  EXPECT_FALSE(ButtonsRebuilt());
  Send(Byte(85) + Clear(kOwnFighter, 1, 1));
  EXPECT_EQ(VH_Fight->AttributeWeaponFlags[1], 0);
  EXPECT_TRUE(ButtonsRebuilt());
  Send(Byte(85) + Clear(kOwnFighter, 3, 2));
  EXPECT_EQ(Fighter(0).EffectValueA, 0);
  EXPECT_EQ(Fighter(0).EffectAmount, 0);
  EXPECT_EQ(Fighter(0).EffectValueC, 7);
  EXPECT_EQ(VH_Fight->AttributeWeaponFlags[3], 1);
  EXPECT_THROW(Send(Byte(85) + Clear(kOwnFighter, 2, 0) + Clear(kOwnFighter, 9, 0)), TProtocolError);
  EXPECT_EQ(Fighter(0).EffectActive[2], 0);
}

TEST_F(BattleEffectMessages, MarkBytesTheBattleByteAndTheSwitch) {
  Battle();
  Send(Byte(87) + Le32(kOwnCharacter) + Byte(4) + Le32(kOtherCharacter) + Byte(6));
  EXPECT_EQ(Fighter(0).FighterMarkByte, 4);
  EXPECT_EQ(Fighter(1).FighterMarkByte, 6);
  Send(Byte(88) + Byte(9));
  EXPECT_EQ(VH_Fight->BattleByte, 9);
  Send(Byte(91) + Byte(1));
  EXPECT_EQ(VH->BattleSwitch, 1);
  Send(Byte(91) + Byte(2));
  EXPECT_EQ(VH->BattleSwitch, 1);
  Send(Byte(91) + Byte(0));
  EXPECT_EQ(VH->BattleSwitch, 0);
  TakeQueued();
  Send(Byte(91) + Byte(3));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"31 09 05"});
  EXPECT_EQ(VH->BattleSwitch, 0);
}

}  // namespace battle_effect_messages_test
