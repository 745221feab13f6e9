// The chat-channel commands, the expressions and the firework items.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/services/ServiceWindows.h"
#include "windows/chat/TDru_ChannelHotKey.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

using namespace command_test;

namespace {

class ChatCommands : public CommandWorld {
 protected:
  ChatCommands() { GameSet->ChannelCycleFlags.fill(0); }
  void Run(int32_t code) {
    Wait(1001);
    CommandForm->ExecuteCommand(code);
  }
  int32_t Channel() const { return ControlForm->SelectedChannel(); }
};

class Fireworks : public CommandWorld {
 protected:
  Fireworks() {
    SetProgramRandomHook([](int32_t range) { return range - 1; });  // pattern 5, colour 6
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    Own().PlaceAt(1000, 800, 4);
    AddMan(7001, 1400, 1100);   // inside the reach
    AddMan(7002, 1600, 800);    // too far to the side
    // The view centred on the own character: the screen's corner is the
    // map viewport's (600, 500), the scene's view point the centre.
    MapCtrl->ViewLeft = 600;
    MapCtrl->ViewTop = 500;
    SceneCtrl->ViewX = 1000;
    SceneCtrl->ViewY = 800;
  }
  ~Fireworks() override { SetProgramRandomHook(nullptr); }
};

}  // namespace

TEST_F(ChatCommands, ChannelCommandsSelectTheirChannel) {
  Run(1003);
  EXPECT_EQ(Channel(), 3);
  Run(1000);
  EXPECT_EQ(Channel(), 0);
  // On the alternate connection before it answered, 1005 takes the near
  // channel and the private channels do nothing.
  Commute->UseAlternate = true;
  Run(1005);
  EXPECT_EQ(Channel(), 2);
  Run(1000);
  Run(1001);
  EXPECT_EQ(Channel(), 0);
}

TEST_F(ChatCommands, TheCycleVisitsTheSwitchedChannelsAndKeepsTheChannelWithNone) {
  Run(1004);
  Run(1010);
  EXPECT_EQ(Channel(), 4);  // every switch off
  GameSet->ChannelCycleFlags[1] = 1;
  GameSet->ChannelCycleFlags[6] = 1;
  Run(1010);
  EXPECT_EQ(Channel(), 6);
  Run(1010);
  EXPECT_EQ(Channel(), 1);  // wrapping past 7
  GameSet->ChannelCycleFlags[6] = 0;
  Run(1010);
  EXPECT_EQ(Channel(), 1);  // only its own switch: it stays
}

TEST_F(ChatCommands, TheCycleOnTheAlternateConnectionRunsZeroOneTwo) {
  Commute->UseAlternate = true;
  Run(1000);
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    Run(1010);
    seen.push_back(Channel());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST_F(ChatCommands, ListCommandsOpenTheirWindows) {
  Run(1007);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Dru_StopListen->Kind, 1);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  // The modal editor holds the panel's commands until it closes.
  Dru_StopListen->Close();
  Frame();
  Run(1008);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Dru_StopListen->Kind, 2);
  Dru_StopListen->Close();
  Frame();
  Run(1009);
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "线上好友");
  Dru_Form->Close();
  Run(1011);
  EXPECT_NE(Dru_ChannelHotKey, nullptr);
}

TEST_F(ChatCommands, AnExpressionOnEmptyGroundSendsTargetZeroAndShowsAtOnce) {
  Tqo_Man& near = AddMan(7001, 300, 200);
  AddMan(7002, 5000, 5000);  // outside the view
  (void)near;
  Run(4002);
  EXPECT_EQ(Cursor->Kind, 7);
  PressGround(600, 150);
  EXPECT_EQ(Own().EmoteOn, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[11] + uint32 0 + uint8 2 + uint32 7001")});
}

TEST_F(ChatCommands, AnExpressionListsTheCharactersOnTheScreenFromTheViewportsCorner) {
  // The view centred on the own character at (1400, 1100): the screen
  // shows the map from (1000, 800) to (1800, 1400).
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  Own().PlaceAt(1400, 1100, 4);
  MapCtrl->ViewLeft = 1000;
  MapCtrl->ViewTop = 800;
  SceneCtrl->ViewX = 1400;
  SceneCtrl->ViewY = 1100;
  AddMan(7001, 1010, 810);   // the screen's top-left corner
  AddMan(7002, 1790, 1390);  // its bottom-right corner
  AddMan(7003, 2000, 1200);  // right of the screen, inside a view cornered at the centre
  AddMan(7004, 990, 1000);   // just left of the screen
  Run(4002);
  PressGround(600, 150);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[11] + uint32 0 + uint8 2 + uint32 7001 + uint32 7002")});
}

TEST_F(ChatCommands, AnExpressionAtTheOwnCharacterIsSentButNotShown) {
  Own().PlaceAt(400, 300, 4);
  Run(4005);
  PressFigure(Own());
  EXPECT_EQ(Own().EmoteOn, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[11] + uint32 5000 + uint8 5")});
}

TEST_F(Fireworks, APointFireworkOutsideTheMapShowsTheEffectAndSendsNothing) {
  MapCtrl->ViewLeft = 0;
  MenuHandler->SetMousePos(0, 300);
  CommandForm->UseFireworkItem(37006, 3, 1);
  EXPECT_EQ(MapCtrl->FireworkEffects, 1);
  EXPECT_TRUE(MapCtrl->FireworkLightOn);
  EXPECT_EQ(MapCtrl->FireworkLightMs, 1000);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(Fireworks, APointFireworkIsSentWithTheMapPoint) {
  MenuHandler->SetMousePos(100, 50);
  CommandForm->UseFireworkItem(37008, 3, 1);
  EXPECT_EQ(MapCtrl->LastFirework.Index, 2);
  EXPECT_EQ(MapCtrl->LastFirework.Pattern, 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[8E] + uint8 1 + uint16 37008 + uint16 3 + uint8 1 + uint32 700 + uint32 550 + "
                                "uint8 2 + uint8 5 + chk + uint8 1 + uint32 7001")});
}

TEST_F(Fireworks, LargeFireworksAlwaysUseTheOwnPosition) {
  for (uint16_t item : {37013, 37014, 37015}) {
    MenuHandler->SetMousePos(10, 10);
    CommandForm->UseFireworkItem(item, -1, 2);
    EXPECT_EQ(MapCtrl->FireworkLightKind, item - 37012);
    const std::string expected = Request("[8E] + uint8 5 + uint16 " + std::to_string(item) +
                                         " + int16 -1 + uint8 2 + uint32 1000 + uint32 800 + uint8 " +
                                         std::to_string(item - 37012) + " + uint8 5 + chk + uint8 1 + uint32 7001");
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{expected});
  }
  EXPECT_EQ(MapCtrl->FireworkEffects, 0);
}

TEST_F(Fireworks, AnEleventhCharacterFireworkDoesNothing) {
  CommandForm->FireworkText = "春";
  for (int i = 0; i < 10; ++i) CommandForm->UseFireworkItem(37012, 1, 0);
  EXPECT_EQ(TakeRequests().size(), 10u);
  EXPECT_EQ(ParticleSystem->Launched, 70);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[9]->Slot, 10);
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[9], 2);
  CommandForm->UseFireworkItem(37012, 1, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(ParticleSystem->Launched, 70);
  // A slot that burnt out is taken again.
  ParticleSystem->CharFireworks.EndSlot(4);
  CommandForm->UseFireworkItem(37012, 1, 0);
  EXPECT_EQ(TakeRequests().size(), 1u);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[3]->Slot, 4);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[3]->Colour, 6);
}

TEST_F(Fireworks, ACharacterFireworkRunsUntilItsSlotBurnsOut) {
  CommandForm->FireworkText = "春";
  EXPECT_FALSE(ParticleSystem->CharFireworks.Running());
  CommandForm->UseFireworkItem(37012, 1, 0);
  CommandForm->UseFireworkItem(37012, 1, 0);
  EXPECT_TRUE(ParticleSystem->CharFireworks.Running());
  ParticleSystem->CharFireworks.EndSlot(1);
  EXPECT_TRUE(ParticleSystem->CharFireworks.Running());
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[0], 0);
  ParticleSystem->CharFireworks.EndSlot(0);   // no such slot: nothing ends
  ParticleSystem->CharFireworks.EndSlot(11);
  EXPECT_TRUE(ParticleSystem->CharFireworks.Running());
  ParticleSystem->CharFireworks.EndSlot(2);
  EXPECT_FALSE(ParticleSystem->CharFireworks.Running());
  EXPECT_EQ(TakeRequests().size(), 2u);
}
