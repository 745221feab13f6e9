// What a battle start ends before the battle begins: the advanced-skill
// step, the skill creation, the holy-beast window and the pop-up; the
// social windows, the auction, the suggestion input and, on the alternate
// connection, the cross-server windows; the
// self-made-art wizard and its effect chooser; and the war mode's own
// battle start.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "StageWorlds.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TTalk.h"
#include "handlers/gm/WarModeBattle.h"
#include "handlers/WorldMessages.h"
#include "media/TsoundForm.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/Trov_Pop_5.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/GameWindowHooks.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/services/ServiceWindows.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/TQuestionForm.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/events/Trov_EventWindows.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/trade/TZil_Store.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

class BattleStartEndsTest : public handler_test::NpcStageWorld {
 protected:
  BattleStartEndsTest() {
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    if (!Dru_Form) CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
    TakeQueued();
  }
  // A plain battle of war kind `warKind` (event 0).
  static std::string Start(uint8_t warKind) {
    std::string m = WarModeBattleStart(100);
    m[9] = static_cast<char>(warKind);
    return m;
  }
  int Sent(const std::string& hex) {
    const std::vector<std::string> sent = TakeQueued();
    return static_cast<int>(std::count(sent.begin(), sent.end(), hex));
  }
};

}  // namespace

TEST_F(BattleStartEndsTest, AWorkOrPracticeStepEndsAndOtherStepsGoOn) {
  struct Case {
    uint8_t step;
    uint32_t start;
    bool ends;
  } cases[] = {{0, 500, true}, {2, 500, true}, {1, 500, false}, {3, 500, false}, {2, 0, false}};
  for (const Case& c : cases) {
    mek_HighLevelSkill->Step = c.step;
    mek_HighLevelSkill->WorkStart = c.start;
    StageCtrl->CloseWorkStatesForSceneSwitch();
    EXPECT_EQ(mek_HighLevelSkill->WorkStart == 0, c.ends || c.start == 0) << int(c.step);
    EXPECT_EQ(mek_HighLevelSkill->Step, c.ends ? 0 : c.step) << int(c.step);
  }
}

TEST_F(BattleStartEndsTest, TheSkillCreationTheHolyBeastWindowAndThePopUpGo) {
  Role->PageBoyHired = 1;
  CreateGlobalWindow(rov_NewHoly, "rov_NewHoly", true);
  CreateGlobalWindow(GYT_FeedStBeast, "GYT_FeedStBeast", true);
  Pop5Window().Show(3, 5);
  OnBattleStart(Start(1));
  EXPECT_EQ(Sent("9E 37 02"), 1);
  EXPECT_EQ(Role->PageBoyHired, 0);
  EXPECT_EQ(rov_NewHoly, nullptr);
  EXPECT_EQ(Rov_Pop_5, nullptr);
  EXPECT_NE(GYT_FeedStBeast, nullptr) << "the sea headquarters' feeding window is not the holy-beast window";
}

TEST_F(BattleStartEndsTest, TheSocialWindowsHideAtTheFramesEndAndTheAuctionLeavesWithItsNotice) {
  CreateGlobalWindow(PureListForm, "PureListForm", true);
  CreateGlobalWindow(FaceOffForm, "FaceOffForm", true);
  CreateGlobalWindow(SellsMainForm, "SellsMainForm", false);
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", true, uint8_t{0});
  StageCtrl->AuctionLeftInBattle = 0;
  NoteLog->Notices.clear();
  StageCtrl->CloseWindowsForSceneSwitch();
  EXPECT_TRUE(PureListForm->Visible) << "hidden at the end of the frame";
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(PureListForm->Visible);
  EXPECT_FALSE(FaceOffForm->Visible);
  EXPECT_EQ(SellsMainForm, nullptr);
  EXPECT_EQ(StageCtrl->AuctionLeftInBattle, 1);
  ASSERT_FALSE(NoteLog->Notices.empty());
  EXPECT_EQ(NoteLog->Notices.back().Text, "PK中..玩家拍卖物品不会遗失..");
  EXPECT_EQ(Dru_TextInputForm, nullptr);
}

TEST_F(BattleStartEndsTest, EveryStartCopiesTheRolesCarriedValueIntoTheModel) {
  for (const uint16_t value : {uint16_t{513}, uint16_t{0}, uint16_t{65535}}) {
    Role->BattleCarryValue = value;
    OnBattleStart(Start(1));
    ASSERT_NE(VH, nullptr);
    EXPECT_EQ(VH->battleCarryValue, value);
  }
}

TEST_F(BattleStartEndsTest, TheMultiKindPopupOfAnyKindCloses) {
  for (int32_t kind : {0, 5, 11, 252, 255}) {
    Pop5Window().Show(3, kind);
    OnBattleStart(Start(1));
    EXPECT_EQ(Rov_Pop_5, nullptr) << kind;
  }
}

TEST_F(BattleStartEndsTest, TheCrossServerWindowsCloseOnTheAlternateConnectionAndTheListDialogStays) {
  Dru_Form->Shown = true;
  CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", true);
  CreateGlobalWindow(Rov_WCGSelParty, "Rov_WCGSelParty", true);
  StageCtrl->CloseWindowsForSceneSwitch();
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_NE(Rov_WCGForm, nullptr) << "the own server keeps them";
  EXPECT_NE(Rov_WCGSelParty, nullptr);
  Commute->UseAlternate = true;
  StageCtrl->CloseWindowsForSceneSwitch();
  Commute->UseAlternate = false;
  EXPECT_EQ(Rov_WCGForm, nullptr);
  EXPECT_EQ(Rov_WCGSelParty, nullptr);
}

TEST_F(BattleStartEndsTest, TheBattleStartClosesTheContestBankShopCraftingAndWarStoreWindows) {
  InstallGameWindowHooks();
  // The battle start arrives through the dispatcher of the game stage.
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  ASSERT_NE(SceneCtrl, nullptr);
  struct Case {
    uint8_t displayMode;
    uint16_t map;
    bool storeCloses;
  } cases[] = {{2, 17011, true}, {3, 17090, true}, {1, 17091, false}, {2, 1101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.displayMode) << " " << c.map);
    NoteLog->DisplayMode = c.displayMode;
    NoteLog->BackgroundMode = 1;
    Own().SetMapNo(c.map);
    CreateGlobalWindow(FactionRaceForm, "FactionRaceForm", true);
    CreateGlobalWindow(FactionHistoryForm, "FactionHistoryForm", true);
    CreateGlobalWindow(WugonRaceForm, "WugonRaceForm", true);
    CreateGlobalWindow(WugonHistoryForm, "WugonHistoryForm", true);
    CreateGlobalWindow(BankItemForm, "BankItemForm", true);
    CreateGlobalWindow(BankReciveObjForm, "BankReciveObjForm", true);
    GetBankHandle();
    CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
    CreateGlobal(ProgramLifetime(), CraftRecipeTable, "CraftRecipeTable");
    CreateGlobalWindow(Zil_ComChooseForm1, "Zil_ComChooseForm1", true);
    CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", true);
    CreateGlobalWindow(Rov_DotaStore, "Rov_DotaStore", true, 0);
    CreateGlobalWindow(Zil_Store_Form, "Zil_Store_Form", true);
    MenuHandler->SetModal(true, Zil_Store_Form);
    StageCtrl->DispatchMessage(209, Start(1));
    MenuHandler->ProcessDeferred();
    EXPECT_EQ(NoteLog->BackgroundMode, c.displayMode == 2 ? 0 : 1) << "only mode 2 loses its background";
    // The sect contest's and the martial tournament's query and history
    // windows are only hidden.
    for (Tqo_GrBasic* contest : std::initializer_list<Tqo_GrBasic*>{FactionRaceForm, FactionHistoryForm,
                                                                      WugonRaceForm, WugonHistoryForm}) {
      ASSERT_NE(contest, nullptr);
      EXPECT_FALSE(contest->Visible);
    }
    EXPECT_EQ(BankHandle, nullptr);
    EXPECT_EQ(BankItemForm, nullptr);
    EXPECT_EQ(BankReciveObjForm, nullptr);
    EXPECT_EQ(Zil_Store, nullptr);
    EXPECT_EQ(Zil_Store_Form, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(CraftRecipeTable, nullptr);
    EXPECT_EQ(Zil_ComChooseForm1, nullptr);
    EXPECT_EQ(Zil_ComChooseForm2, nullptr);
    EXPECT_EQ(Rov_DotaStore == nullptr, c.storeCloses);
    FreeGlobal(&Rov_DotaStore);
    FreeGlobal(&FactionRaceForm);
    FreeGlobal(&FactionHistoryForm);
    FreeGlobal(&WugonRaceForm);
    FreeGlobal(&WugonHistoryForm);
    VH->LeaveBattle();
  }
}

TEST_F(BattleStartEndsTest, ClosingForABattleWithNoneOfItsWindowsOpenChangesNothingElse) {
  InstallGameWindowHooks();
  Tqo_Form other;
  MenuHandler->SetModal(true, &other);
  NoteLog->DisplayMode = 1;
  NoteLog->BackgroundMode = 0;
  VH->CloseFormsForBattle();
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(MenuHandler->ModalWindow, &other) << "another window keeps its modal state";
  EXPECT_EQ(BankHandle, nullptr) << "no bank handler is made to be closed";
  EXPECT_EQ(Zil_Store_Form, nullptr);
  EXPECT_EQ(Rov_DotaStore, nullptr);
  MenuHandler->SetModal(false, nullptr);
}

// A challenge's countdown dialog (the challenge waits for its answer) is
// pressed as when its time runs out, in a challenge battle only.
TEST_F(BattleStartEndsTest, AChallengeBattlePressesTheWaitingCountdownDialog) {
  struct Case {
    uint8_t warKind, waiting;
    bool pressed;
  } cases[] = {{12, 1, true}, {12, 0, false}, {1, 1, false}};
  InstallStandardDialogHooks();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.warKind) << " " << int(c.waiting));
    CreateGlobalWindow(Dru_OKCancelForm, "Dru_OKCancelForm", true);
    int answers = 0;
    bool answeredYes = true;
    Dru_OKCancelForm->AskWithCountdown(7, "等待对方回应中", 60, [&](bool ok, int32_t tag) {
      ++answers;
      answeredYes = ok;
      EXPECT_EQ(tag, 7);
    }, nullptr);
    Session->WaitingForAnswer = c.waiting;
    OnBattleStart(Start(c.warKind));
    EXPECT_EQ(answers, c.pressed ? 1 : 0);
    if (c.pressed) {
      EXPECT_FALSE(answeredYes) << "the countdown button is the Cancel button";
    }
    EXPECT_EQ(Session->WaitingForAnswer, c.pressed ? 0 : c.waiting);
    VH->LeaveBattle();
    FreeGlobal(&Dru_OKCancelForm);
  }
}

// While the own ship sails, the battle shows the bottom bar in place of the
// ship control panel and gives the panel back afterwards; the system
// buttons are queued to come back when the battle ends.
TEST_F(BattleStartEndsTest, TheShipPanelGivesWayToTheBarForTheBattleOfAVoyage) {
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  int buttonsShown = 0;
  StageHooks.SysButtonsLater.Set([&](bool show) { buttonsShown += show ? 1 : 0; });
  for (uint8_t sailing : {1, 0}) {
    SCOPED_TRACE(int(sailing));
    Dru_BoatManager->Sailing = sailing;
    Dru_CtrlBoat->PanelVisible = true;
    ControlForm->SetVisible(false);
    OnBattleStart(Start(1));
    EXPECT_EQ(Dru_CtrlBoat->PanelVisible, !sailing);
    EXPECT_EQ(ControlForm->Visible, sailing != 0);
    buttonsShown = 0;
    VH->LeaveBattle();
    EXPECT_TRUE(Dru_CtrlBoat->PanelVisible);
    EXPECT_FALSE(ControlForm->Visible);
    EXPECT_EQ(buttonsShown, 1);
  }
  StageHooks.SysButtonsLater.Clear();
}

// The battle's sign pictures live from its start to its end; an entry the
// archive lacks leaves its slot empty.
TEST_F(BattleStartEndsTest, TheSignPicturesAreLoadedForTheBattleAndFreedAfterIt) {
  InstallBattleScreenHooks();
  testkit::MrgWriter archive;
  for (const char* name : {"Thirteen1s", "Thirteen3s", "Thirteen7s", "Thirteen8s"})
    archive.Add(name, testkit::EncodeMem8bit(4, 2, 0, 0, std::vector<uint16_t>(8, 0x0841)));
  ASSERT_TRUE(archive.Write(dir.Path() + "/pic/Thirteen.mrg"));
  OnBattleStart(Start(1));
  for (int32_t n = 0; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const bool present = n == 1 || n == 3 || n == 7;
    EXPECT_EQ(ThirteenPicture(n) != nullptr, present);
  }
  VH->LeaveBattle();
  for (int32_t n = 1; n <= 7; ++n) EXPECT_EQ(ThirteenPicture(n), nullptr) << n;
}

TEST_F(BattleStartEndsTest, TheWizardIsCalledOffOnlyFromItsLightStep) {
  struct Case {
    int32_t variant, step;
    bool finished;
    int calls;
  } cases[] = {{2, 3, false, 1}, {1, 4, false, 1}, {2, 4, false, 0}, {2, 2, false, 0}, {2, 3, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variant << " " << c.step << " " << c.finished);
    CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", true, c.step, c.variant);
    Dru_MainWugon->Variant = static_cast<uint8_t>(c.variant);
    Dru_MainWugon->Finished = c.finished;
    MenuHandler->SetModal(true, Dru_MainWugon);
    OnBattleStart(Start(1));
    EXPECT_EQ(Dru_MainWugon, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(Sent("96 0A"), c.calls);
    VH->LeaveBattle();
  }
}

TEST_F(BattleStartEndsTest, TheEffectChooserIsCancelledInItsSceneAndKeptByWarKind9) {
  // A creation (modes 1 and 2) is called off with the server; a light
  // change (mode 3) only closes.
  struct Case {
    uint8_t warKind, sceneMode, lightMode;
    bool cancelled;
    int calls;
  } cases[] = {{1, 11, 1, true, 1}, {1, 11, 2, true, 1}, {1, 11, 3, true, 0}, {1, 1, 1, false, 0}, {9, 11, 1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.warKind) << " " << int(c.sceneMode) << " " << int(c.lightMode));
    FreeGlobal(&Dru_LightForm);
    FreeGlobal(&Dru_BuildLight);
    SceneCtrl->SceneMode = 1;
    CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
    CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
    Dru_BuildLight->Mode = c.lightMode;
    SceneCtrl->SceneMode = c.sceneMode;
    OnBattleStart(Start(c.warKind));
    EXPECT_EQ(Dru_LightForm == nullptr, c.cancelled);
    EXPECT_EQ(Dru_BuildLight == nullptr, c.cancelled);
    EXPECT_EQ(Sent("96 0A"), c.calls);
    EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
    VH->LeaveBattle();
  }
}

TEST_F(BattleStartEndsTest, TheChooserComesBackToTheSavedSceneMode) {
  SceneCtrl->SceneMode = 4;
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  SceneCtrl->SceneMode = 11;
  Dru_LightForm->Cancel();
  EXPECT_EQ(Dru_LightForm, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, 4);
  EXPECT_EQ(Sent("96 0A"), 0) << "no scene object, nothing under way";
}

TEST_F(BattleStartEndsTest, TheWarModeBuildsItsOwnStartOfWarKind19) {
  const std::string m = WarModeBattleStart(0x01020304);
  EXPECT_EQ(testing_support::ToHex(m), "00 00 00 00 00 00 00 01 01 13 00 01 04 03 02 01 00 00 00 00 00 00 00 00");
  BuildWarModeLocalMessage(777);
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH->warKind, 19);
  EXPECT_EQ(VH->battleMapId, 777);
  EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  ASSERT_NE(rov_Warkind_19_Form, nullptr);
  EXPECT_TRUE(rov_Warkind_19_Form->Visible);
  EXPECT_FALSE(ControlForm->Visible);
  EXPECT_EQ(Role->BattleFlag, 1) << "a war-mode battle is restricted";
}

// The start message makes the battle model and starts the war kind's music;
// any non-zero byte 7 makes this client the thinker.
TEST_F(BattleStartEndsTest, TheStartMakesTheModelWithTheWarKindsMusic) {
  if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  PlayMusic("BAK001");
  struct Case {
    uint8_t warKind;
    const char* track;
  } cases[] = {{32, "Fight3"}, {33, "Fight"}, {40, "Fight"}, {0, "Fight"}};
  for (const Case& c : cases) {
    std::string m = Start(c.warKind);
    m[6] = 2;
    OnBattleStart(m);
    ASSERT_NE(VH_Fight, nullptr) << int(c.warKind);
    EXPECT_EQ(SoundForm->CurrentMusic(), c.track) << int(c.warKind);
    EXPECT_EQ(VH_Fight->isThinker, 1);
    EXPECT_EQ(VH_Fight->warKind, c.warKind);
    VH->LeaveBattle();
    EXPECT_EQ(SoundForm->CurrentMusic(), "BAK001");
  }
}
