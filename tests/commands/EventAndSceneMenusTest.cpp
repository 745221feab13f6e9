// The control bar's event routines, the scene effects' menus and the world
// map window's decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "windows/events/SceneEffectMenus.h"
#include "windows/services/ServiceWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;
using testing_support::Bytes;

class EventAndSceneMenusTest : public CommandWorld {
 protected:
  EventAndSceneMenusTest() {
    SetProgramRandomHook([](int32_t range) { return range == 99999 ? 4242 : range - 1; });
    TakeRequests();
    TakeNotices();
  }
  ~EventAndSceneMenusTest() override {
    SetProgramRandomHook(nullptr);
    ControlBarState->InvasionCity = 0;
    ControlBarState->EventSide = 0;
  }
  static uint32_t Long(const std::string& r, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(r[at + i])) << (8 * i);
    return v;
  }
};

TEST_F(EventAndSceneMenusTest, AnEventNpcStartsItsBattleForItsSideOnly) {
  ControlBarState->EventSide = 1;
  ControlBarState->StartEventNpcFight(60032, 0x0102, 0, 0x0304);
  EXPECT_TRUE(TakeRequests().empty()) << "60032 needs side 2";
  ControlBarState->EventSide = 2;
  ControlBarState->StartEventNpcFight(60032, 0x0102, 0, 0x0304);
  std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& r = sent[0];
  ASSERT_GE(r.size(), 23u);
  EXPECT_EQ(r.substr(0, 11), Bytes({0x30, 0, 0, 0, 0, 1, 1, 60032 & 0xFF, 3, 60032 >> 8, 0}));
  EXPECT_EQ(Long(r, 11), 18012u) << "18011 + the random 1";
  EXPECT_EQ(Long(r, 15), 4242u);
  EXPECT_EQ(r.substr(19, 4), Bytes({0x02, 0x01, 0x04, 0x03}));
  // A fixed battle, the caller's extra value, and looks outside the table.
  ControlBarState->StartEventNpcFight(60028, 1, 5, 2);
  sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][10]), 5);
  EXPECT_EQ(Long(sent[0], 11), 18003u);
  ControlBarState->StartEventNpcFight(60064, 1, 0, 2);
  ControlBarState->StartEventNpcFight(60030, 1, 0, 2);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EventAndSceneMenusTest, TheEventAreaComesFromTheMapNumber) {
  struct {
    uint16_t map;
    uint8_t area;
  } const cases[] = {{3300, 1}, {3306, 0}, {3307, 1}, {3308, 0}, {3321, 1}, {3318, 0}, {1306, 2},
                     {1307, 0}, {2805, 3}, {2822, 3}, {8107, 4}, {8118, 0}, {8124, 4}, {100, 0}};
  for (const auto& c : cases) {
    Own().SetMapNo(c.map);
    for (uint8_t area = 0; area <= 4; ++area) {
      ControlBarState->InvasionCity = area;
      EXPECT_EQ(ControlBarState->IsInEventArea(), c.area != 0 && area == c.area) << c.map << " area " << int(area);
    }
  }
}

TEST_F(EventAndSceneMenusTest, TheEventNpcsSwapPlacesAndStandThere) {
  CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
  const int32_t places[][2] = {{10, 11}, {20, 21}, {30, 31}, {40, 41}, {50, 51}};
  for (int32_t i = 0; i < 5; ++i) {
    Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->AddNpc(static_cast<uint16_t>(i + 1), i == 4 ? 41074 : 41073, "n"));
    ASSERT_NE(npc, nullptr);
    npc->X = places[i][0];
    npc->Y = places[i][1];
    npc->Visible = 1;
  }
  Tqo_NPC* other = NPCManager->NpcAt(NPCManager->AddNpc(9, 41231, "o"));
  ASSERT_NE(other, nullptr);
  other->X = 99;
  ControlBarState->ShuffleEventNpcs(2);
  std::vector<int32_t> xs;
  for (int32_t i = 0; i < 5; ++i) {
    const Tqo_NPC* npc = NPCManager->NpcAt(i);
    EXPECT_EQ(npc->TargetX, npc->X);
    EXPECT_EQ(npc->Y, npc->X + 1);
    xs.push_back(npc->X);
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<int32_t>{10, 20, 30, 40, 50})) << "every place taken once";
  EXPECT_EQ(other->X, 99);
  // Fewer NPCs than places: an NPC whose place number stood empty stays.
  NPCManager->Clear();
  Tqo_NPC* lone = NPCManager->NpcAt(NPCManager->AddNpc(1, 41231, "l"));
  lone->X = 7;
  lone->Y = 8;
  lone->Visible = 1;
  ControlBarState->ShuffleEventNpcs(1);
  EXPECT_TRUE(lone->X == 7 && lone->Y == 8);
}

TEST_F(EventAndSceneMenusTest, InnerCoresAndTheEffectQuery) {
  std::string file = testkit::ItemFileHeader() + testkit::ItemFileRecord(37311, "内丹");
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  Dru_Form->UserValue1 = 2;
  InnerCoreConvertChoice(2);
  InnerCoreConvertChoice(1);
  InnerCoreChoice(4);
  ItemEffectQueryChoice(2);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x31, 0xAF, 0x07, 3}), Bytes({0x31, 0xAF, 0x07, 1}),
                                                      Bytes({0x31, 0xAF, 0x01, 4}), Bytes({0x31, 0xBD, 2})}));
  ASSERT_TRUE(Role->AddItem(37311, 0, 0, 1));
  InnerCoreConvertChoice(2);
  EXPECT_TRUE(TakeRequests().empty()) << "core 3 is carried";
}

TEST_F(EventAndSceneMenusTest, SiegeSidesAndHeavenlyWeapons) {
  SiegeSideChoice(2);
  SiegeSideChoice(3);
  EXPECT_EQ(TakeRequests().size(), 1u);
  HeavenlyWeaponChoice(1);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 201);
  HeavenlyWeaponChoice(2);
  ASSERT_NE(Fal_Inlay, nullptr);
  EXPECT_EQ(Fal_Inlay->Kind, 2);
  EXPECT_TRUE(Fal_Inlay->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Fal_Inlay);
  SeaHeadquartersChoice(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
  // No organisation holds the sea headquarters: the own character is no
  // officer of it.
  SeaHeadquartersChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组织位阶不够"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EventAndSceneMenusTest, SpecialMapsAndTheSmallMap) {
  struct {
    int32_t map;
    bool special;
    int32_t x, y;
  } const cases[] = {{1368, true, 205, 66},
                     {15950, true, 205, 66},
                     {16081, true, -260, 90},
                     {16101, false, 0, 0},
                     {1369, false, 0, 0}};
  for (const auto& c : cases) {
    int32_t x = -1, y = -1;
    EXPECT_EQ(TZil_MapForm::SpecialMapOffset(c.map, 10, 20, x, y), c.special) << c.map;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  TZil_MapForm map;
  SceneCtrl->SceneMode = 1;
  Own().SetMapNo(1331);
  map.DecideSmallMap();
  EXPECT_EQ(map.ViewState, 1) << "the small map does not know it";
  Own().SetMapNo(1305);
  map.DecideSmallMap();
  EXPECT_EQ(map.ViewState, 2);
  Own().SetMapNo(1405);
  map.DecideSmallMap();
  EXPECT_EQ(map.ViewState, 1) << "hundreds 14 are no small-map area";
}

}  // namespace
