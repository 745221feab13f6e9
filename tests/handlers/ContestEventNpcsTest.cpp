// The contest family's event NPCs (opcode 169): the city invasion, the
// roaming NPCs, the staged event of map 2806 and the switched NPCs.
#include <gtest/gtest.h>

#include <string>

#include "commands/CommandTestSupport.h"
#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/npcs/RoamingPlaces.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace contest_event_npcs_test {
namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string I16(uint16_t v) { return Int16ToBytes(v); }
std::string Sub(int sub, const std::string& fields = {}) { return B({sub}) + fields; }

class ContestEventNpcs : public command_test::CommandWorld {
 protected:
  ContestEventNpcs() {
    if (!ControlBarState) CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  }
  Tqo_NPC& Npc(uint16_t kind, int32_t x = 0, int32_t y = 0, uint8_t visible = 0, uint16_t number = 1) {
    Tqo_NPC& npc = *NPCManager->NpcAt(NPCManager->AddNpc(number, kind, "npc"));
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    npc.Visible = visible;
    return npc;
  }
  static std::string Placement(uint16_t id, uint16_t x, uint16_t y, uint8_t mode) {
    return I16(id) + I16(x) + I16(y) + B({mode});
  }
  static std::string Roaming(int32_t id, const TRoamingPlace& p, uint8_t mode) {
    return I32(id) + I16(static_cast<uint16_t>(p.X)) + I16(static_cast<uint16_t>(p.Y)) + B({mode});
  }
};

TEST_F(ContestEventNpcs, WaveThreeOnMap3300ShowsOnlyTheFirstPig) {
  Own().SetMapNo(3300);
  Tqo_NPC& usual = Npc(60007, 920, 520, 1);
  Tqo_NPC& pig1 = Npc(60862);
  Tqo_NPC& pig2 = Npc(60862);
  OnContestEvent(Sub(100, B({1, 1, 3})));
  EXPECT_EQ(pig1.Visible, 1);
  EXPECT_EQ(pig2.Visible, 0);
  EXPECT_EQ(usual.Visible, 1);
  EXPECT_EQ(ControlBarState->InvasionWave, 3);
  EXPECT_EQ(ControlBarState->InvasionLook, 1);
}

TEST_F(ContestEventNpcs, StartAndEndMoveTheCityNpc) {
  Own().SetMapNo(2800);
  Tqo_NPC& usual = Npc(60007, 420, 1400, 1);
  Tqo_NPC& event = Npc(60007, 540, 1420, 0);
  Tqo_NPC& enemy = Npc(60030, 10, 10, 1);
  OnContestEvent(Sub(100, B({3, 1, 1})));
  EXPECT_EQ(usual.Visible, 0);
  EXPECT_EQ(event.Visible, 1);
  OnContestEvent(Sub(102, I16(30)));
  EXPECT_EQ(ControlBarState->InvasionRemaining, 30);
  OnContestEvent(Sub(100, B({0, 0, 0})));
  EXPECT_EQ(usual.Visible, 1);
  EXPECT_EQ(event.Visible, 0);
  EXPECT_EQ(enemy.Visible, 0);
  EXPECT_EQ(ControlBarState->InvasionRemaining, 0);
  EXPECT_EQ(ControlBarState->InvasionCity, 3) << "the city is kept";
  OnContestEvent(Sub(100, B({5, 1, 1})));
  EXPECT_EQ(ControlBarState->InvasionCity, 3) << "city 5 changes nothing";
}

// Sent through the dispatcher (opcode 169): a cut message is dropped with
// a log line at its first missing byte, and what it set before stays.
TEST_F(ContestEventNpcs, AShortInvasionStateKeepsWhatItSetBeforeTheMissingByte) {
  if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  Own().SetMapNo(2800);
  Tqo_NPC& usual = Npc(60007, 420, 1400, 1);
  Tqo_NPC& event = Npc(60007, 540, 1420, 0);
  StageCtrl->DispatchMessage(169, Sub(100, B({3, 1, 2})));
  ASSERT_EQ(event.Visible, 1);
  OnContestEvent(Sub(102, I16(12)));
  // The end needs nothing past the city byte.
  StageCtrl->DispatchMessage(169, Sub(100, B({0})));
  EXPECT_EQ(ControlBarState->InvasionActive, 0);
  EXPECT_EQ(ControlBarState->InvasionWave, 0);
  EXPECT_EQ(ControlBarState->InvasionRemaining, 0);
  EXPECT_EQ(usual.Visible, 1);
  EXPECT_EQ(event.Visible, 0);
  const uint32_t failedBefore = StageCtrl->FailedMessages;
  // A start without its wave byte: look, city and active are taken, then
  // the message is dropped before any NPC changes.
  ControlBarState->InvasionLook = 2;
  StageCtrl->DispatchMessage(169, Sub(100, B({4, 1})));
  EXPECT_EQ(ControlBarState->InvasionLook, 1);
  EXPECT_EQ(ControlBarState->InvasionCity, 4);
  EXPECT_EQ(ControlBarState->InvasionActive, 1);
  EXPECT_EQ(ControlBarState->InvasionWave, 0);
  EXPECT_EQ(StageCtrl->FailedMessages, failedBefore + 1);
  EXPECT_NE(logs_.ErrorText().find("message 169"), std::string::npos);
  EXPECT_EQ(usual.Visible, 1);
}

TEST_F(ContestEventNpcs, PlacementsAndLabels) {
  Own().SetMapNo(3300);
  Tqo_NPC& shown = Npc(60040, 1, 1, 1);
  OnContestEvent(Sub(101, I16(1) + Placement(60040, 300, 400, 1)));
  EXPECT_EQ(shown.X, 1) << "every NPC of the id is shown: nothing changes";
  Tqo_NPC& hidden = Npc(60040, 5, 5, 0);
  // The count is larger than the records: the message's end stops it.
  OnContestEvent(Sub(101, I16(9) + Placement(60040, 300, 400, 1) + Placement(61111, 1, 1, 1)));
  EXPECT_EQ(hidden.Visible, 1);
  EXPECT_EQ(hidden.HomeX, 300);
  EXPECT_EQ(hidden.Y, 400);
  OnContestEvent(Sub(104, I16(2) + Placement(60040, 300, 400, 1) + Placement(60040, 9, 9, 1)));
  EXPECT_EQ(hidden.InBattle, 1);
  EXPECT_EQ(shown.InBattle, 0);
  OnContestEvent(Sub(101, I16(1) + Placement(60040, 300, 400, 2)));
  EXPECT_EQ(hidden.Visible, 0);
  EXPECT_EQ(hidden.InBattle, 0);
}

TEST_F(ContestEventNpcs, HauntedSceneGivesGhostLooksButKeeps41xxx) {
  Own().SetMapNo(3302);
  Tqo_NPC& kept = Npc(100);
  kept.AltSprite = 41005;
  Tqo_NPC& guard = Npc(55002);
  Tqo_NPC& other = Npc(101);
  OnContestEvent(Sub(100, B({1, 1, 4})));
  EXPECT_EQ(kept.AltSprite, 41005);
  EXPECT_EQ(guard.AltSprite, 0);
  EXPECT_GE(other.AltSprite, 10664);
  EXPECT_LE(other.AltSprite, 10667);
}

TEST_F(ContestEventNpcs, CityMessageChangesNoNpc) {
  Own().SetMapNo(3300);
  Tqo_NPC& usual = Npc(60007, 920, 520, 1);
  OnContestEvent(Sub(103, B({1, 2})));
  EXPECT_EQ(ControlBarState->InvasionCity, 1);
  EXPECT_EQ(ControlBarState->InvasionLook, 2);
  EXPECT_EQ(usual.Visible, 1);
}

TEST_F(ContestEventNpcs, RoamingNpcs) {
  Own().SetMapNo(1300);
  Tqo_NPC& roamer = Npc(60235, 1, 1, 0);
  int other = -1, own = -1;
  for (int i = 0; i < kRoamingPlaces; ++i) {
    if (other < 0 && RoamingPlaceAt(i).Map != 1300) other = i;
    if (own < 0 && RoamingPlaceAt(i).Map == 1300) own = i;
  }
  ASSERT_GE(other, 0);
  ASSERT_GE(own, 0);
  OnContestEvent(Sub(112, Roaming(60235, RoamingPlaceAt(other), 1)));
  EXPECT_EQ(PlayerManager->PlacedNpcs[20].Kind, 60235);
  EXPECT_EQ(PlayerManager->PlacedNpcs[20].Map, RoamingPlaceAt(other).Map);
  EXPECT_EQ(roamer.Visible, 0);
  EXPECT_EQ(roamer.X, 1);
  roamer.Visible = 1;
  OnContestEvent(Sub(112, Roaming(60235, RoamingPlaceAt(own), 2)));
  EXPECT_EQ(roamer.Visible, 0) << "hidden though no slot matched";
  EXPECT_EQ(PlayerManager->PlacedNpcs[20].Kind, 60235);
  EXPECT_THROW(OnContestEvent(Sub(112, Roaming(60111, RoamingPlaceAt(own), 1))), TProtocolError);
}

TEST_F(ContestEventNpcs, StagedEvent) {
  Own().SetMapNo(2806);
  Tqo_NPC& stage3 = Npc(41271, 0, 0, 0, 7);
  for (int stage : {0, 8}) {
    OnContestEvent(Sub(174, B({stage})));
    EXPECT_EQ(ControlBarState->ContestStage, 0);
  }
  EXPECT_EQ(stage3.Visible, 0);
  OnContestEvent(Sub(174, B({3})));
  EXPECT_EQ(stage3.Visible, 1);
  OnContestEvent(Sub(173, B({4})));
  EXPECT_EQ(ControlBarState->StepMarks[3], 1);
  Npc(60777);
  Tqo_NPC& second = Npc(60777);
  OnContestEvent(Sub(174, B({5})));
  OnContestEvent(Sub(173, B({14})));
  EXPECT_EQ(second.Visible, 1);
  EXPECT_EQ(ControlBarState->StepMarks[0], 1);
  EXPECT_EQ(ControlBarState->StepMarks[1], 1);
  EXPECT_EQ(ControlBarState->StepMarks[15], 1);
  EXPECT_EQ(ControlBarState->StepMarks[13], 0);
  EXPECT_THROW(OnContestEvent(Sub(173, B({21}))), TProtocolError);
}

TEST_F(ContestEventNpcs, SwitchedNpcs) {
  Own().SetMapNo(1300);
  Tqo_NPC& npc = Npc(60916);
  OnContestEvent(Sub(185, B({1})));
  EXPECT_EQ(CommandPanelState->NpcSwitches[1], 1);
  EXPECT_EQ(npc.Visible, 1);
  npc.Visible = 0;
  npc.EvaluateVisibility();
  EXPECT_EQ(npc.Visible, 1) << "the map filter shows it again";
  OnContestEvent(Sub(185, B({2})));
  EXPECT_EQ(npc.Visible, 0);
  CommandPanelState->NpcSwitches[5] = 0;
  OnContestEvent(Sub(213, B({2})));
  EXPECT_EQ(CommandPanelState->NpcSwitches[5], 0);
  OnContestEvent(Sub(213, B({1})));
  EXPECT_EQ(CommandPanelState->NpcSwitches[5], 1);
}

}  // namespace
}  // namespace contest_event_npcs_test
