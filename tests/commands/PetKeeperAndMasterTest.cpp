// The pet keeper's services, the pet-trade click, and the apprentice
// answer, the master's greeting and the person search.
#include <memory>
#include <string>
#include <vector>

#include "PanelWorlds.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/MasterAndSearchAnswers.h"
#include "windows/pets/PetKeeperChoices.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

using namespace command_test;

TEST_F(PetKeeper, EachServiceAsksItsQuestionAndCancelUsesNothing) {
  AskPetService(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「２.医疗Ｑ宝」");
  EXPECT_EQ(OKCancelForm->IntTag, 32);
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Bags[3].Slots[kScrollSlot].ItemId, kScroll);
}

TEST_F(PetKeeper, TakingAPetBackWhileAnotherFollowsUsesNothing) {
  Role->Pets[2].Carried = 1;
  Role->CurrentPet = 1;
  Answer(4, true);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上已有一只Q宝,无法再领取,请先寄养"});
  EXPECT_TRUE(TakeRequests().empty());  // the scroll's use would be a request
  Role->CurrentPet = 0;
  Answer(4, true);
  EXPECT_EQ(TakeRequests().size(), 2u);  // the scroll's use and the claim
}

TEST_F(PetKeeper, MoneyChecksCompareWithTheOwnMoney) {
  Role->CurrentPet = 1;
  struct Case {
    int32_t line;
    uint32_t money;
    std::vector<std::string> notices;
    bool sent;
  } cases[] = {{2, 499, {"银两不足,无法使用此功能"}, false}, {2, 500, {}, true},
               {3, 999, {"银两不足,无法使用此功能"}, false}, {6, 100, {}, true}};
  for (const Case& c : cases) {
    Role->Money = c.money;
    Answer(c.line, true);
    EXPECT_EQ(TakeNotices(), c.notices) << c.line << " " << c.money;
    EXPECT_EQ(!TakeRequests().empty(), c.sent) << c.line << " " << c.money;
  }
}

namespace {

// The own character in the middle of the screen, its pet following a
// little to its right (the pet-trade command needs it).
void FollowedByPet() {
  Tqo_Man& own = *qo_Mans->MyRole;
  own.PlaceAt(400, 300, 4);
  own.AttachPet(52001, "Bao");
  own.Pet->PlaceAt(520, 300);
}

}  // namespace

TEST_F(PetKeeper, APetTradeClickOnTheOwnCharacterSendsNothingAndKeepsTheCursor) {
  FollowedByPet();
  auto armPetTrade = [this] {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(2018);
    ASSERT_EQ(Cursor->Kind, 6);
  };
  armPetTrade();
  PressFigure(Own());
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Cursor->Kind, 6);
}

TEST_F(PetKeeper, APetTradeClickAsksAPlayerWithoutAPet) {
  FollowedByPet();
  auto armPetTrade = [this] {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(2018);
    ASSERT_EQ(Cursor->Kind, 6);
  };
  Tqo_Man& other = AddMan(kOther, 250, 300, "Ann");
  armPetTrade();
  PressFigure(other);
  EXPECT_EQ(TakeRequests(), One("[97 15 59 1B 00 00]"));
  EXPECT_EQ(Cursor->Kind, 0);
  other.AttachPet(52001, "Bao");
  other.Pet->PlaceAt(130, 300);  // beside its owner, clear of the figure
  armPetTrade();
  PressFigure(other);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法与身上已有Q宝的玩家进行交易"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(PetKeeper, RefusingAnApprenticeStillAnswers) {
  Session->ApprenticeRequester = kOther;
  ApprenticeAnswer(false);
  EXPECT_EQ(TakeRequests(), One("[99 10 59 1B 00 00 02]"));
  ApprenticeAnswer(true);
  EXPECT_EQ(TakeRequests(), One("[99 10 59 1B 00 00 01]"));
}

TEST_F(PetKeeper, TheMasterIsGreetedOnceEvenWithNobodyAround) {
  Role->MasterId = kOther;
  GreetMaster();
  EXPECT_EQ(TakeRequests(), One("[11 59 1B 00 00 1B]"));
  EXPECT_TRUE(CommandForm->MasterGreeted);
  AddMan(kOther, 10, 10, "Master");
  GreetMasterWhenNear(kOther, 10, 10);  // already greeted
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetKeeper, TheMasterIsGreetedWhenDrawnNearby) {
  Role->MasterId = kOther;
  GreetMasterWhenNear(kOther, Own().X() + 5000, Own().Y());  // far away
  EXPECT_FALSE(CommandForm->MasterGreeted);
  GreetMasterWhenNear(kOther + 1, Own().X(), Own().Y());  // someone else
  EXPECT_FALSE(CommandForm->MasterGreeted);
  GreetMasterWhenNear(kOther, Own().X() + 10, Own().Y());
  EXPECT_TRUE(CommandForm->MasterGreeted);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(PetKeeper, TheMastersNearBoxIsWiderOnTheTileMaps) {
  Role->MasterId = kOther;
  if (!SceneCtrl) CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  struct TCase {
    uint8_t mode;
    int32_t dx, dy;
    bool greeted;
  };
  for (const TCase& c : {TCase{0, 130, 115, true}, TCase{0, -131, 0, false}, TCase{0, 0, 116, false},
                         TCase{1, 100, -75, true}, TCase{1, 101, 0, false}, TCase{6, 0, 76, false},
                         TCase{8, -100, 75, true}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    SceneCtrl->SceneMode = c.mode;
    CommandForm->MasterGreeted = false;
    GreetMasterWhenNear(kOther, Own().X() + c.dx, Own().Y() + c.dy);
    EXPECT_EQ(CommandForm->MasterGreeted, c.greeted);
    TakeRequests();
  }
}

TEST_F(PetKeeper, ASearchForAnOfflinePlayerKeepsTheItem) {
  Role->SetBagSlot(3, 48021, 7, 9, 0);
  CommandPanelState->UsedItemQuality = 9;
  FindPersonAnswer(true, "Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人目前不在线上"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Role->Bags[3].Slots[7].ItemId, 48021);
  AddMan(kOther, 60, 60, "Ann");
  FindPersonAnswer(true, "Ann");
  EXPECT_EQ(TakeRequests(), One("[A3 0E 59 1B 00 00 09]"));
  FindPersonAnswer(false, "Ann");
  EXPECT_TRUE(TakeRequests().empty());
}
