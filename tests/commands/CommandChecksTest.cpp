// The command checks that read other windows and objects: the couple
// action's companion test, the house status's tenant and owner, the ghost
// ship's PK, the porter's goods, the PK click while a game master's command
// repeats; and the inventory items that lead to the panel's prompts (the
// person search and the castration manual).
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

class CommandChecks : public CommandWorld {
 protected:
  CommandChecks() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    if (!ItemForm) CreateGlobalWindow(ItemForm, "ItemForm", false);
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    if (!Dru_BoatManager) CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    if (!Dru_CtrlBoat) CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  }
  // The button codes of the commands moved in their group's table.
  static int32_t CodeOf(int32_t command) {
    switch (command) {
      case 2027: return 2023;
      case 2034: return 2025;
      case 2022: return 2029;
      default: return command;
    }
  }
  void Run(int32_t command) {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(CodeOf(command));
  }
};

}  // namespace

TEST_F(CommandChecks, TheCoupleActionFirstRefusesAnUnrelatedCompanion) {
  Role->Sex = 1;
  Role->Essence = 10;  // would be refused next
  Role->CurrentMercenary = 1;  // a mercenary along blocks companion actions
  Run(2027);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请勿携带非相关者"});
  Role->CurrentMercenary = 0;
  Run(2027);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"精不足,无法使用"});
}

TEST_F(CommandChecks, TheHouseStatusNeedsTheTenantOrTheOwner) {
  SceneCtrl->MapNumber = 23001;
  const struct {
    int32_t owner, tenant;
    const char* notice;  // nullptr: the window opens
  } cases[] = {{kOwnId, 0, nullptr},
               {7001, 0, "你不是屋主 无法使用此指令"},
               {kOwnId, 7002, "此屋已出租...你不是租贷人 无法使用此指令"},
               {7001, kOwnId, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owner << " " << c.tenant);
    FreeGlobal(&HomeAttForm);
    mek_homeHandle->CurrentOwnerId = c.owner;
    mek_homeHandle->CurrentTenantId = c.tenant;
    Run(2022);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
      EXPECT_EQ(HomeAttForm, nullptr);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      ASSERT_NE(HomeAttForm, nullptr);
      EXPECT_TRUE(HomeAttForm->Visible);
    }
  }
}

TEST_F(CommandChecks, AGhostShipCannotBoardInASeaBattle) {
  SceneCtrl->MapNumber = kHomeMap;
  const struct {
    uint8_t warKind, boatKind;
    bool refused;
  } cases[] = {{8, 7, true}, {8, 6, false}, {1, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.warKind) << " " << int(c.boatKind));
    Cursor->SetKind(0);
    VH->warKind = c.warKind;
    Dru_CtrlBoat->Kind = c.boatKind;
    Run(2000);
    if (c.refused) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"幽灵船不能肉搏"});
      EXPECT_EQ(Cursor->Kind, 0);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(Cursor->Kind, 10);
    }
  }
}

TEST_F(CommandChecks, DismissingThePorterClearsItsGoods) {
  Own().SetPlayerBattleLook(0);
  mek_HighLevelSkill->PorterHired = 1;
  mek_HighLevelSkill->PorterValue = 123456;
  mek_HighLevelSkill->PorterEntries[0] = {40001, 7, 3};
  mek_HighLevelSkill->PorterEntries[2] = {40002, 8, 4};
  Run(2034);
  EXPECT_EQ(mek_HighLevelSkill->PorterHired, 0);
  EXPECT_EQ(mek_HighLevelSkill->PorterValue, 0);
  for (const auto& e : mek_HighLevelSkill->PorterEntries) {
    EXPECT_EQ(e.ItemId, 0);
    EXPECT_EQ(e.Extra, 0);
    EXPECT_EQ(e.Key, 0);
  }
}

TEST_F(CommandChecks, APkClickOnAPlayerWaitsWhileTheGameMastersCommandRepeats) {
  CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
  Own().PlaceAt(400, 300, 4);
  Tqo_Man& other = AddMan(7001, 460, 360, "Ann");
  // The PK command armed, the cursor in its form over a player, and the
  // player's click on the other's figure.
  auto pkClick = [&] {
    Run(2000);
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
    Cursor->SetKind(2);
    PressFigure(other);
  };
  ProgramSettings->GmRepeatOn = 1;
  OKCancelForm->Prompt.clear();
  pkClick();
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
  ProgramSettings->GmRepeatOn = 0;
  pkClick();
  EXPECT_EQ(OKCancelForm->Prompt, "PK其它玩家会有严重后果，确定要攻击吗？");
  FreeGlobal(&ProgramSettings);
}

