// The aimed, scene and travel rows of the bag press: the throwing items in
// every blocking state and the throw that follows, the map greetings and
// effects, the other cursors, the figures, the prompts, the teleport
// scrolls and the memory point, the island list, the mini game, the
// beggars' call, the ship items, the hundred pockets, the home command,
// the NPC talk item, the maze map and the row table itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/services/ServiceWindows.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/travel/Trov_ShowMap.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace bag_travel_rows_test {

using bag_use_test::BagUseWorld;
using bag_use_test::TItemSpec;

constexpr uint8_t kPlainCategory = 26;  // bag 3, nothing at the category stage
constexpr int32_t kOwnId = command_test::kOwnId;

const uint16_t kRowItems[] = {63063, 63534, 41004, 31062, 31080, 37007, 37008, 37009, 37010, 37011,
                              37012, 37013, 37014, 37015,
                              37130, 37380, 40420, 40774, 40787, 40917, 40992, 48009, 48021, 48022,
                              48036, 58106, 58107, 58108, 58109, 58110, 58117, 58118, 58204, 58212,
                              58215, 58276, 58422, 58464, 58465, 58590, 58643, 63012};

std::string Instance(uint16_t item, uint16_t second, uint8_t third) {
  std::string out;
  out += static_cast<char>(item & 0xFF);
  out += static_cast<char>(item >> 8);
  out += static_cast<char>(second & 0xFF);
  out += static_cast<char>(second >> 8);
  out += static_cast<char>(third);
  return out;
}

class BagTravelRows : public BagUseWorld {
 protected:
  BagTravelRows() {
    std::vector<TItemSpec> items;
    for (uint16_t item : kRowItems) items.push_back({item, kPlainCategory});
    LoadItems(items);
    Role->SetRoleId(kOwnId);
  }

  bool Hidden() const { return HideQueued(); }
};

TEST_F(BagTravelRows, TheTableIsSoundAndEveryNumberFindsItsRow) {
  EXPECT_TRUE(BagRowTablesSound());
  const auto rows = TravelBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    EXPECT_GE(row.Stage, 5);
    EXPECT_LE(row.Stage, 7);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
    }
  }
  for (uint16_t item : kRowItems) {
    int stages = 0;
    for (uint8_t stage = 4; stage <= 7; ++stage) stages += FindBagRow(stage, item) != nullptr;
    EXPECT_EQ(stages, 1) << item;
  }
  EXPECT_NE(FindBagRow(5, 63534), nullptr) << "the island list answers at the second table";
  EXPECT_NE(FindBagRow(6, 41004), nullptr) << "the maze map is a filter row";
  EXPECT_EQ(FindBagRow(7, 37016), nullptr);
}

// --- Throwing items ---------------------------------------------------------------------------------

TEST_F(BagTravelRows, FirecrackersWhileRidingAreRefusedWithoutACursorAndHide) {
  Cursor->SetKind(3);
  Own().Riding = 1;
  EXPECT_EQ(Use(58109), std::vector<std::string>{"骑马不能放鞭炮"});
  EXPECT_EQ(Cursor->Kind, 3) << "no cursor change";
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagTravelRows, EveryThrowingItemTellsEachBlockingState) {
  struct TCase {
    uint16_t item;
    const char* texts[4];
  };
  const TCase cases[] = {
      {58109, {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"}},
      {58465, {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"}},
      {58107, {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk", "目前状态不能进行雪球pk"}},
  };
  for (const TCase& c : cases) {
    for (int block = 1; block <= 4; ++block) {
      SCOPED_TRACE(testing::Message() << c.item << " block " << block);
      Own().Riding = block == 1;
      Role->CoachId = block == 2 ? 501 : 0;
      Role->BoatId = block == 3 ? 77 : 0;
      SceneCtrl->SceneMode = block == 4 ? 2 : 0;
      Cursor->SetKind(0);
      EXPECT_EQ(Use(c.item), std::vector<std::string>{c.texts[block - 1]});
      EXPECT_EQ(Cursor->Kind, 0);
      EXPECT_TRUE(Hidden());
      Frame();
    }
  }
}

TEST_F(BagTravelRows, TheFirecrackerAimsAndAMapClickThrowsIt) {
  Cursor->SetClickHandler([](TPoint) {}, this);
  EXPECT_TRUE(Use(58109).empty());
  EXPECT_EQ(Cursor->Kind, 57);
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the click handler is cleared";
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(TakeRequests().empty()) << "aiming sends nothing";
  // The map click throws at the clicked point and ends the aiming (an odd
  // x + y belongs to the map cell right of it).
  PressGroundAtMapPoint({1234, 567});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 A0] + uint16 1235 + uint16 567")});
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(BagTravelRows, WaterBallAndSnowballAimWithTheThrowingCursor) {
  for (uint16_t item : {58465, 58107}) {
    Cursor->SetKind(0);
    EXPECT_TRUE(Use(item).empty()) << item;
    EXPECT_EQ(Cursor->Kind, 57) << item;
  }
}

// --- Map greetings and effects --------------------------------------------------------------------------

TEST_F(BagTravelRows, MapGreetingsSendTheirByteAndFlash) {
  struct TCase {
    uint16_t item;
    const char* request;
    std::vector<std::string> notices;
  };
  const TCase cases[] = {
      {31062, "[98 03 02]", {}},
      {31080, "[98 03 05]", {}},
      {40774, "[98 03 01]", {}},
      {40917, "[98 03 03]", {"祝端午节愉快..."}},
      {58110, "[98 03 04]", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    MapCtrl->Flashing = 0;
    MapCtrl->FlashCounter = 0;
    EXPECT_EQ(Use(c.item), c.notices);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)});
    EXPECT_EQ(MapCtrl->Flashing, 1) << "the flash starts";
    EXPECT_GT(MapCtrl->FlashCounter, 0);
    EXPECT_TRUE(Hidden());
    Frame();
  }
}

TEST_F(BagTravelRows, MapEffectItemsBurstAtThePointerAndAreUsed) {
  for (uint16_t item : {37130, 58422, 58643}) {
    SCOPED_TRACE(item);
    MapCtrl->Flashing = 0;
    EXPECT_TRUE(Use(item, 9, 4).empty());
    const std::vector<std::string> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind(ItemBytes(item, 9, 4), 0), 0u) << "the plain use";
    EXPECT_EQ(MapCtrl->Flashing, 1);
    EXPECT_TRUE(Hidden());
    Frame();
  }
}

TEST_F(BagTravelRows, Item40787SendsTheBareRequest) {
  EXPECT_TRUE(Use(40787).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 04]")});
  EXPECT_TRUE(Hidden());
}

// --- Other cursors and figures -----------------------------------------------------------------------------

TEST_F(BagTravelRows, FireworksCarryTheItemOutsideABattleOnly) {
  EXPECT_TRUE(Use(37009, 0x1234, 9).empty());
  EXPECT_EQ(Cursor->Kind, 44);
  EXPECT_EQ(Cursor->PendingItem, 37009);
  EXPECT_EQ(Cursor->PendingItemSerial, 0x1234);
  EXPECT_EQ(Cursor->PendingItemKey, 9);
  EXPECT_EQ(Cursor->ActionFlag, 1);
  EXPECT_TRUE(Hidden());
  Frame();
  Cursor->Reset();
  StartBattle();
  EXPECT_TRUE(Use(37014).empty());
  EXPECT_EQ(Cursor->Kind, 0) << "nothing in a battle";
  EXPECT_FALSE(Hidden());
}

TEST_F(BagTravelRows, ItemCursorsRememberTheItemAndArmNoHandler) {
  struct TCase {
    uint16_t item;
    int32_t kind;
    bool remembers;
    bool action;
  };
  const TCase cases[] = {{37380, 71, true, false}, {58590, 70, true, false}, {40992, 56, false, true},
                         {58215, 56, false, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    Cursor->Reset();
    Cursor->PendingItem = 0;
    Cursor->SetClickHandler([](TPoint) {}, this);
    EXPECT_TRUE(Use(c.item).empty());
    EXPECT_EQ(Cursor->Kind, c.kind);
    if (c.remembers) {
      EXPECT_EQ(Cursor->PendingItem, c.item);
      EXPECT_FALSE(Cursor->ClickHandlerArmed());
    }
    if (c.action) {
      EXPECT_EQ(Cursor->ActionFlag, 1);
    }
    EXPECT_TRUE(Hidden());
    Frame();
  }
}

TEST_F(BagTravelRows, FiguresNeedAnOrganisationAndABuildingPlace) {
  Role->SetOrgId(0);
  EXPECT_EQ(Use(63012), std::vector<std::string>{"你不是组织成员"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(Hidden());
  Frame();
  EXPECT_EQ(Use(58106), std::vector<std::string>{"你不是组织成员"});
  Frame();
  Role->SetOrgId(12);
  SceneCtrl->SceneMode = 1;
  EXPECT_EQ(Use(63012), std::vector<std::string>{"此地不能堆沙堡"});
  EXPECT_EQ(Use(58106), std::vector<std::string>{"此地不能堆雪人"});
  EXPECT_EQ(Cursor->Kind, 0);
  SceneCtrl->SceneMode = 0;
  EXPECT_TRUE(Use(63012).empty());
  EXPECT_EQ(Cursor->Kind, 102);
  EXPECT_TRUE(Use(58106).empty());
  EXPECT_EQ(Cursor->Kind, 59);
}

// --- Prompts --------------------------------------------------------------------------------------------------

TEST_F(BagTravelRows, TheWishAsksWithA32ByteEditor) {
  EXPECT_TRUE(Use(58108).empty());
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入你的许愿语");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 32);
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheFireworkTextIsAskedOutsideABattle) {
  StartBattle();
  EXPECT_TRUE(Use(37012).empty());
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_FALSE(Hidden());
  EndBattle();
  EXPECT_TRUE(Use(37012).empty());
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入烟火要产生的字(最多8个字)");
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheHuntOrderKeepsTheItemAndAsksForTheName) {
  Cursor->PendingShortcut = 3;
  EXPECT_TRUE(Use(48036, 0x0203, 6).empty());
  EXPECT_EQ(CommandForm->HuntItemId, 48036);
  EXPECT_EQ(CommandForm->HuntItemSerial, 0x0203);
  EXPECT_EQ(CommandForm->HuntItemKey, 6);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "输入要追杀的玩家名字");
  EXPECT_EQ(Cursor->PendingShortcut, Tqo_Cursor::kNoShortcut);
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, ThePersonSearchGoesOnByCategoryInABattle) {
  StartBattle();
  EXPECT_TRUE(Use(48021, 9, 4).empty());
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_FALSE(Hidden());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{}) << "category 26 and use kind 0 do nothing";
}

// --- Travel -----------------------------------------------------------------------------------------------------

TEST_F(BagTravelRows, TeleportScrollsAskThePlaceAndRememberTheScroll) {
  for (uint16_t item : {48022, 58117}) {
    SCOPED_TRACE(item);
    CommandPanelState->UsedItemQuality = 0;
    ControlForm->RememberedItem = 0;
    EXPECT_TRUE(Use(item, 7, 42).empty());
    EXPECT_EQ(CommandPanelState->UsedItemQuality, 42);
    EXPECT_EQ(ControlForm->RememberedItem, item);
    EXPECT_TRUE(Hidden());
    // The place dialog is modal: the player cancels it before the next scroll.
    ASSERT_NE(Dru_TextInputForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, Dru_TextInputForm);
    ClickOn(*Dru_TextInputForm->CancelButton);
    EXPECT_EQ(Dru_TextInputForm, nullptr);
    EXPECT_TRUE(TakeRequests().empty()) << "no place chosen";
  }
}

TEST_F(BagTravelRows, TeleportScrollsRefusedWhereItemsCannotBeUsed) {
  Role->CoachId = 501;
  ControlForm->RememberedItem = 0;
  EXPECT_EQ(Use(48022), std::vector<std::string>{"坐马车时无法使用此物品"});
  EXPECT_EQ(ControlForm->RememberedItem, 0);
  EXPECT_FALSE(Hidden());
  EXPECT_EQ(Use(58118), std::vector<std::string>{"坐马车时无法使用此物品"});
  EXPECT_FALSE(Hidden());
}

TEST_F(BagTravelRows, TheMemoryPointShowsItsList) {
  ASSERT_NE(Dru_Form, nullptr);
  Dru_Form->Shown = false;
  EXPECT_TRUE(Use(58118, 7, 5).empty());
  EXPECT_EQ(Dru_Form->Title, "乾坤诀");
  EXPECT_EQ(CommandPanelState->UsedItemQuality, 5);
  EXPECT_EQ(ControlForm->RememberedItem, 58118);
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheIslandListIsRefusedInABattleOrATeam) {
  StartBattle();
  EXPECT_EQ(Use(63534), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(Hidden());
  EndBattle();
  Own().GroupId = 3;
  EXPECT_EQ(Use(63534), std::vector<std::string>{"组队状态下不可使用此物品"});
  EXPECT_FALSE(Hidden());
  Own().GroupId = 0;
  EXPECT_TRUE(Use(63534).empty());
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheMiniGameItemStartsGame50) {
  EXPECT_TRUE(Use(58464).empty());
  EXPECT_TRUE(CommandPanelState->ItemStartedGame);
  EXPECT_EQ(SceneCtrl->MiniGameId, 50);
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheBeggarsCallNeedsABeggarInTheWild) {
  Role->SetProfession(26);
  Own().SetMapNo(3005);
  EXPECT_EQ(Use(40420), std::vector<std::string>{"必须在野外才能使用"});
  EXPECT_TRUE(Hidden());
  Frame();
  Own().SetMapNo(3000);
  EXPECT_TRUE(Use(40420).empty());
  EXPECT_EQ(TakeRequests().size(), 1u);
  Role->SetProfession(3);
  EXPECT_EQ(Use(40420), std::vector<std::string>{"非丐帮"});
  StartBattle();
  EXPECT_EQ(Use(40420), std::vector<std::string>{"战斗中不能使用"});
}

// --- Ships -----------------------------------------------------------------------------------------------------

TEST_F(BagTravelRows, ShipRepairByAPassengerIsRefused) {
  Role->BoatId = 9100;
  EXPECT_EQ(Use(58212), std::vector<std::string>{"你不是船长，无法使用"});
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagTravelRows, ShipRepairByTheCaptain) {
  Role->BoatId = kOwnId;
  EXPECT_TRUE(Use(58212, 7, 100).empty());
  const std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind(ItemBytes(58212), 0), 0u) << "the plain use";
  Frame();
  TDru_CtrlBoat ghost;
  ghost.Kind = 7;
  Dru_CtrlBoat = &ghost;
  EXPECT_EQ(Use(58212), std::vector<std::string>{"幽灵船不能修复"});
  Dru_CtrlBoat = nullptr;
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagTravelRows, TheCaptainsItemSendsTheInstanceAtSea) {
  EXPECT_EQ(Use(48009), std::vector<std::string>{"在船上是船长才能使用"});
  EXPECT_TRUE(Hidden());
  Frame();
  TDru_BoatManager boats;
  boats.Sailing = 1;
  boats.OwnShipId = Own().Id;
  TDru_BoatManager* saved = Dru_BoatManager;
  Dru_BoatManager = &boats;
  EXPECT_TRUE(Use(48009, 0x0102, 3).empty());
  Dru_BoatManager = saved;
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 0A]") + Instance(48009, 0x0102, 3)});
}

// --- Lists, home, talk, map ----------------------------------------------------------------------------------------

TEST_F(BagTravelRows, TheHundredPocketsRefuseBattlesAndSpecialScenes) {
  StartBattle();
  EXPECT_EQ(Use(58276), std::vector<std::string>{"战斗中不能使用此物品"});
  EndBattle();
  SceneCtrl->MapNumber = 1755;
  EXPECT_EQ(Use(58276), std::vector<std::string>{"特殊场景不能使用此物品"});
  EXPECT_FALSE(Hidden());
  SceneCtrl->MapNumber = command_test::kHomeMap;
  EXPECT_TRUE(Use(58276).empty());
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheHomeItemSendsTheHomeCommand) {
  ASSERT_NE(mek_homeHandle, nullptr);
  mek_homeHandle->ListOpensTaxMenu = 0;
  EXPECT_TRUE(Use(63063).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 18]")});
  EXPECT_EQ(CommandForm->HomeFlag, 1);
  EXPECT_EQ(mek_homeHandle->ListOpensTaxMenu, 1);
  EXPECT_TRUE(Hidden());
}

TEST_F(BagTravelRows, TheTalkItemOpensTheNpcTalkOnce) {
  StartBattle();
  EXPECT_EQ(Use(58204), std::vector<std::string>{"战斗中不能使用"});
  EXPECT_EQ(Dru_NpcTalk, nullptr);
  EndBattle();
  EXPECT_TRUE(Use(58204, 7, 8).empty());
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 5);
  EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 0) << "the merchant's call names the item's bag slot";
  EXPECT_TRUE(Hidden());
  Frame();
  TDru_NpcTalk* talk = Dru_NpcTalk;
  EXPECT_TRUE(Use(58204, 7, 9).empty());
  EXPECT_EQ(Dru_NpcTalk, talk);
  CommandPanelState->RememberedBag3Slot = 4;
  EXPECT_TRUE(Use(58204, 7, 9).empty());
  EXPECT_EQ(Dru_NpcTalk, talk);
  EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 4) << "an existing talk window is left alone";
}

TEST_F(BagTravelRows, TheMazeMapOpensItsWindow) {
  MenuHandler->MazeMapOpen = 0;
  CreateGlobalWindow(rov_ShowMap, "rov_ShowMap", false);
  EXPECT_TRUE(Use(41004).empty());
  EXPECT_EQ(MenuHandler->MazeMapOpen, 1);
  EXPECT_TRUE(rov_ShowMap->Visible);
  EXPECT_TRUE(Hidden());
  FreeGlobal(&rov_ShowMap);
  // Without the window (the alternate server) no flag is left set.
  MenuHandler->MazeMapOpen = 0;
  EXPECT_TRUE(Use(41004).empty());
  EXPECT_EQ(MenuHandler->MazeMapOpen, 0);
}

}  // namespace bag_travel_rows_test
