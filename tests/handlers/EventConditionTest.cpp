// The conditions of the map's events: the types evaluated for the own
// character and the clock, and the per-event check with its pending state.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "session/TControlBarState.h"
#include "support/NpcWorld.h"
#include "testkit/LittleEndian.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

class EventConditionTest : public handler_test::NpcStageWorld {
 protected:
  EventConditionTest() { PlayerManager->AddPlayer(kOwnId); }
  bool Holds(TZil_Condition c) { return Zil_Event->Check.Evaluate(c); }
  static TZil_Condition Of(uint8_t type) {
    TZil_Condition c;
    c.CondType = type;
    return c;
  }
};

}  // namespace

TEST_F(EventConditionTest, EmptyListsHoldForAllAndFailForAny) {
  for (uint8_t type : {1, 2, 3, 4}) EXPECT_TRUE(Holds(Of(type))) << int{type};
  for (uint8_t type : {11, 12, 13, 14}) EXPECT_FALSE(Holds(Of(type))) << int{type};
  // Types the client does not test hold.
  for (uint8_t type : {0, 7, 8, 9, 10, 15, 16, 17, 18, 19, 27, 28, 33, 200}) EXPECT_TRUE(Holds(Of(type))) << int{type};
}

TEST_F(EventConditionTest, TheClockWindow) {
  TZil_Condition c = Of(6);
  c.ClockFrom = {255, 3, 255, 255, 255};
  c.ClockTo = {255, 5, 255, 255, 255};
  for (uint8_t month = 0; month <= 12; ++month) {
    SceneCtrl->Month = month;
    EXPECT_EQ(Holds(c), month >= 2 && month <= 4) << int{month};
  }
  SceneCtrl->Month = 3;
  c.ClockFrom[3] = 4;
  c.ClockTo[3] = 4;
  SceneCtrl->Shichen = 4;
  EXPECT_TRUE(Holds(c));
  SceneCtrl->Shichen = 5;
  EXPECT_FALSE(Holds(c));
}

TEST_F(EventConditionTest, PetsConditionValuesAndOutOfRangeNumbers) {
  struct Case {
    uint8_t type;
    int32_t param2, param4, param6;
    int32_t petKind;
    int16_t condition3;
    bool holds;
  } cases[] = {
      {20, 1, 0, 0, 0, 0, false},  {20, 1, 0, 0, 7, 0, true},    {20, 7, 0, 0, 7, 0, true},
      {20, 8, 0, 0, 7, 0, false},  {21, 0, 3, 0, 0, 0, true},    {21, 0, 3, 1, 0, 0, false},
      {21, 0, 3, 1, 0, 5, true},   {21, 0, 0, 0, 0, 0, false},   {21, 0, 21, 0, 0, 0, false},
      {21, 0, 0, 1, 0, 0, false},  {21, 0, 21, 1, 0, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int{k.type} << " " << k.param2 << " " << k.param4 << " " << k.param6);
    Role->CurrentPet = k.petKind != 0 ? 1 : 0;
    Role->Pets[1].Kind = k.petKind;
    Role->Conditions[3] = k.condition3;
    TZil_Condition c = Of(k.type);
    c.Param2 = k.param2, c.Param4 = k.param4, c.Param6 = k.param6;
    EXPECT_EQ(Holds(c), k.holds);
  }
}

TEST_F(EventConditionTest, StateRecordMarksOfType5) {
  // Mark i is compared with state record kRecord[i].
  constexpr int32_t kRecord[9] = {0, 5, 4, 2, 3, 8, 1, 7, 6};
  EXPECT_TRUE(Holds(Of(5)));  // every mark 0
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const auto record = static_cast<size_t>(kRecord[i]);
    Role->StateRecords.fill(0);
    TZil_Condition c = Of(5);
    c.RoleMarks[i] = 1;  // asks for the value 0
    EXPECT_TRUE(Zil_Event->Check.Evaluate(c));
    EXPECT_EQ(c.RoleMarks[i], 0);  // the mark of 1 becomes 0
    Role->StateRecords[record] = 1;
    c.RoleMarks[i] = 1;
    EXPECT_FALSE(Holds(c));
    c.RoleMarks[i] = 27068;
    Role->StateRecords[record] = 27068;
    EXPECT_TRUE(Holds(c));
    Role->StateRecords[record] = 27069;
    EXPECT_FALSE(Holds(c));
    // Another record holding the value does not help.
    Role->StateRecords.fill(27068);
    Role->StateRecords[record] = 0;
    EXPECT_FALSE(Holds(c));
  }
  // A negative mark compares with the record's 16-bit value.
  Role->StateRecords.fill(0);
  Role->StateRecords[0] = 0xFFFF;
  TZil_Condition c = Of(5);
  c.RoleMarks[0] = -1;
  EXPECT_TRUE(Holds(c));
}

TEST_F(EventConditionTest, PetsOutAndPetAttributes) {
  // Pets 1 and 3 out (state byte 1) of kind 7, pet 2 of kind 8 kept.
  Role->Pets[1].Kind = 7, Role->Pets[1].Carried = 1;
  Role->Pets[2].Kind = 8, Role->Pets[2].Carried = 0;
  Role->Pets[3].Kind = 7, Role->Pets[3].Carried = 1;
  struct Case {
    int32_t code, kind, bound;
    bool holds;
  } cases[] = {
      {1, 1, 2, true},  {1, 1, 3, false}, {2, 1, 3, true},  {2, 1, 2, false}, {3, 1, 2, true},
      {4, 1, 2, false}, {3, 7, 2, true},  {3, 8, 0, true},  {3, 8, 1, false}, {0, 1, 0, false},
      {5, 1, 0, false},
  };
  for (const Case& k : cases) {
    TZil_Condition c = Of(22);
    c.Param1 = k.code, c.Param2 = k.kind, c.Param4 = k.bound;
    EXPECT_EQ(Holds(c), k.holds) << k.code << " " << k.kind << " " << k.bound;
  }
  // Types 23-26 test the current pet in modes 1-4 (at least, less, equal,
  // not equal); empty lists hold, without a current pet nothing passes.
  Role->CurrentPet = 3;
  Role->Pets[3].Tameness = 50;
  struct PetCase {
    uint8_t type;
    int32_t value;
    bool holds;
  } petCases[] = {
      {23, 50, true}, {23, 51, false}, {24, 51, true}, {24, 50, false},
      {25, 50, true}, {25, 49, false}, {26, 49, true}, {26, 50, false},
  };
  for (const PetCase& k : petCases) {
    TZil_Condition c = Of(k.type);
    EXPECT_TRUE(Holds(c)) << int{k.type};
    c.AttrReqs = {{5, 0}, {1, k.value}};  // learning at least 0 ...
    if (k.type == 23) {
      EXPECT_EQ(Holds(c), k.holds) << int{k.type} << " " << k.value;
    }
    c.AttrReqs = {{1, k.value}};
    EXPECT_EQ(Holds(c), k.holds) << int{k.type} << " " << k.value;
  }
  Role->CurrentPet = 0;
  TZil_Condition c = Of(23);
  c.AttrReqs = {{1, 0}};
  EXPECT_FALSE(Holds(c));
}

TEST_F(EventConditionTest, TheShipFlagAndTheMerchantByte) {
  EXPECT_FALSE(Holds(Of(29)));
  EXPECT_TRUE(Holds(Of(30)));
  // The at-sea list of the ship messages sets and clears the flag: a flag
  // byte of 1 is at sea, any other value is not.
  const auto atSea = [](int32_t id, uint8_t flag) {
    std::string out(1, '\x52');
    testkit::Put32(out, static_cast<uint32_t>(id));
    out.push_back(static_cast<char>(flag));
    return out;
  };
  OnBoat(atSea(kOwnId, 1));
  EXPECT_TRUE(Holds(Of(29)));
  EXPECT_FALSE(Holds(Of(30)));
  OnBoat(atSea(4321, 0) + atSea(kOwnId, 2).substr(1));
  EXPECT_FALSE(Holds(Of(29)));
  EXPECT_TRUE(Holds(Of(30)));
  // A cut record changes nothing.
  EXPECT_THROW(OnBoat(atSea(kOwnId, 1) + "\x01"), TProtocolError);
  EXPECT_EQ(Own().ShipFlag, 0);
  // Type 31 code 16: a merchant's second status byte.
  TZil_Condition c = Of(31);
  c.Param2 = 16;
  for (int look : {0, 10, 11, 18, 19, 137, 138, 145, 146, 255}) {
    Own().SetPlayerLook(static_cast<uint8_t>(look));
    EXPECT_EQ(Holds(c), (look >= 11 && look <= 18) || (look >= 138 && look <= 145)) << look;
  }
}

TEST_F(EventConditionTest, SectPostAndPracticeOfType32) {
  // Code 1 with no comparison and mode 0: any profession but 0, when the
  // post number lies in 1-7.
  for (uint16_t profession : {0, 10, 13, 41}) {
    Role->SetProfession(profession);
    for (int32_t post = 0; post <= 8; ++post) {
      TZil_Condition c = Of(32);
      c.Param2 = 1, c.Param3 = 0, c.Param5 = 0, c.Param6 = post;
      EXPECT_EQ(Holds(c), profession != 0 && post >= 1 && post <= 7) << profession << " " << post;
    }
  }
  // Mode 4 holds for a character without a post; mode 1 does not.
  Role->SetProfession(13);
  TZil_Condition c = Of(32);
  c.Param2 = 1, c.Param3 = 0, c.Param6 = 2;
  c.Param5 = 4;
  EXPECT_TRUE(Holds(c));
  c.Param5 = 1;
  EXPECT_FALSE(Holds(c));
  // The profession compared first: code 3 (equal) with another sect fails.
  c.Param5 = 0, c.Param3 = 3, c.Param4 = 12;
  EXPECT_FALSE(Holds(c));
  c.Param4 = 13;
  EXPECT_TRUE(Holds(c));
  // Practice entries: index 11 is false whatever the value; 20000 below too.
  TZil_Condition p = Of(32);
  p.Param2 = 4, p.Param4 = 21011, p.Param5 = 1, p.Param6 = 0;
  EXPECT_FALSE(Holds(p));
  p.Param4 = 21010;
  EXPECT_TRUE(Holds(p));  // a practice value of at least 0
  p.Param5 = 9;
  EXPECT_FALSE(Holds(p));  // another code
  p.Param5 = 1, p.Param4 = 19999;
  EXPECT_FALSE(Holds(p));
}

TEST_F(EventConditionTest, TheSkillTableAndTheSwitchFlagsOfType31) {
  TZil_Condition c = Of(31);
  c.Param2 = 2;
  EXPECT_FALSE(Holds(c));
  for (size_t i = 0; i < Role->Arts.size(); ++i) Role->Arts[i].SkillId = static_cast<uint16_t>(100 + i);
  EXPECT_TRUE(Holds(c));
  c.Param2 = 13;
  EXPECT_FALSE(Holds(c));
  Role->Arts[4] = {0, 300, 0, 5508};
  EXPECT_TRUE(Holds(c));
  Role->Arts[4].SkillId = 5506;
  EXPECT_FALSE(Holds(c));
  c.Param2 = 15;
  ControlBarState->SwitchFlags.fill(1);
  ControlBarState->SwitchFlags[18] = 0;  // flag 19 is not asked
  EXPECT_TRUE(Holds(c));
  ControlBarState->SwitchFlags[17] = 0;
  EXPECT_FALSE(Holds(c));
  c.Param2 = 3;
  EXPECT_TRUE(Holds(c));
}

TEST_F(EventConditionTest, CheckEventConditionsKeepsThePendingState) {
  std::vector<TZil_Event> events(3);
  events[1].ConditionIds = {0, 1, 2};
  events[2].ConditionIds = {0, 5000};
  std::vector<TZil_Condition> conditions(3);
  conditions[0].CondType = 1;  // holds
  conditions[1].CondType = 11;  // fails with empty lists
  conditions[2].CondType = 1;
  Zil_Event->ReadEventPack(testkit::EventPackFile(events, conditions, {}));
  Zil_Event->NeedDecision = 7;
  Zil_Event->PendingConditions = {9};
  EXPECT_TRUE(Zil_Event->CheckEventConditions(0));
  EXPECT_EQ(Zil_Event->NeedDecision, 7);  // no conditions: unchanged
  EXPECT_TRUE(Zil_Event->PendingConditions.empty());
  Zil_Event->NeedDecision = 0;
  EXPECT_FALSE(Zil_Event->CheckEventConditions(1));
  EXPECT_EQ(Zil_Event->NeedDecision, 1);
  EXPECT_EQ(Zil_Event->PendingConditions, (std::vector<int32_t>{0, 1}));  // stopped at the failure
  EXPECT_FALSE(Zil_Event->CheckEventConditions(2));  // an id outside the table fails
  EXPECT_NE(logs.ErrorText().find("outside the table"), std::string::npos);
  EXPECT_TRUE(Zil_Event->CheckEventConditions(-1));
  EXPECT_TRUE(Zil_Event->CheckEventConditions(9999));
}
