// The feature results of the server through the receive dispatcher in the
// game stage: ships (186), couples and gear (190), self-made arts (182),
// study and training (57, 111, 127), services (181), small messages (143,
// 177, 178, 185), the game master's results (140, 156, 172) and the dice
// gambles and number lottery (154, 165, 171); and end to end, the
// loopback server's fireworks, board, night's rest and found player.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "games/model/DiceGames.h"
#include "handlers/WorldMessages.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/LBW_GMForm.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/gm/GmListWindows.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/events/TDru_StitchQA.h"
#include "windows/events/TDru_Treasure.h"
#include "world/events/TDru_GuessLight.h"
#include "testkit/QuizSamples.h"
#include "testkit/DecorationPictures.h"
#include "testkit/MapCharacters.h"
#include "session/TCommandPanelState.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/arts/TROV_KFDemo.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/social/TDru_TenBoard.h"
#include "ui/TDru_Label.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;
using session_test::DrawnFrameWithMouseAt;
using session_test::PressAndReleaseAt;
using session_test::UseMenuPictures;

namespace {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

struct FeatureResults : ::testing::Test {
  FeatureResults() {
    world.EnterGame();
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    if (!KFManager) CreateGlobal(StageLifetime(), KFManager, "KFManager");
    Notices();
    world.TakeQueued();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  void Send(uint8_t opcode, const std::string& payload) { Stage().DispatchMessage(opcode, payload); }
  // The notices since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    const size_t n = NoteLog->SystemMessages.size();
    for (size_t i = std::min(seen_, n); i < n; ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = n;
    return out;
  }
  void KnowPlayer(int32_t id, const std::string& name) {
    PlayerManager->AddPlayer(id);
    SetPlayerName(*PlayerManager->PlayerOfId(id), name);
  }
  SessionWorld world;

 private:
  size_t seen_ = 0;
};

using Lines = std::vector<std::string>;

}  // namespace

// --- Ships -------------------------------------------------------------------------------

TEST_F(FeatureResults, ABoardingInvitationDuringABattleIsRefusedAtOnce) {
  VH->EnterBattle();
  world.TakeQueued();
  Send(186, Byte(17) + Le32(7001) + "Junk");
  EXPECT_FALSE(OKCancelForm->Visible);
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "9C 0E");
  EXPECT_NE(sent[0].find("59 1B 00 00 02"), std::string::npos);
  VH->LeaveBattle();
  // Outside a battle the player is asked; Cancel answers 2, OK 1.
  KnowPlayer(7001, "Lin");
  Send(186, Byte(17) + Le32(7001) + "Junk");
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->IntTag, 7001);
  world.TakeQueued();
  OKCancelForm->Confirm();
  const std::vector<std::string> ok = world.TakeQueuedHex();
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_NE(ok[0].find("59 1B 00 00 01"), std::string::npos);
}

TEST_F(FeatureResults, RepairSupplyAndSaleResultsSetTheMoney) {
  Role->Money = 500;
  Send(186, Byte(42) + Le32(500));
  EXPECT_EQ(Notices(), Lines{"整艘船已修复好0"});
  Send(186, Byte(42) + Le32(380));
  EXPECT_EQ(Notices(), Lines{"整艘船已修复好120"});
  EXPECT_EQ(Role->Money, 380u);
  Send(186, Byte(46) + Le32(0xFFFFFFFF) + Byte(1));  // money below 0 ends the message
  EXPECT_EQ(Role->Money, 380u);
  EXPECT_TRUE(Notices().empty());
  Send(186, Byte(46) + Le32(300) + Byte(2));
  EXPECT_EQ(Notices(), Lines{"补给失败"});
  EXPECT_EQ(Role->Money, 300u);
}

TEST_F(FeatureResults, ShotsAndSplashesLandWhereTheMessageSays) {
  Send(186, Byte(52) + Le16(1) + Le16(30000) + Le16(30000) + Le32(0) + Byte(0) + Byte(0));
  EXPECT_EQ(Dru_BoatManager, nullptr);  // no ship manager: nothing
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  // The near box hangs on the map viewport's top-left corner, not on the
  // point the view was centred on: with the corner 1000 px away the shot
  // lands unseen.
  SceneCtrl->ViewX = SceneCtrl->ViewY = 0;
  MapCtrl->ViewLeft = MapCtrl->ViewTop = 1000;
  Send(186, Byte(52) + Le16(1) + Le16(30000) + Le16(30000) + Le32(0) + Byte(0) + Byte(0));
  EXPECT_EQ(Dru_BoatManager->Flashes.Used(), 0);
  MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
  Send(186, Byte(52) + Le16(1) + Le16(30000) + Le16(30000) + Le32(0) + Byte(0) + Byte(0));
  // A splash on open water.
  const TDru_AmmuFire* splash = Dru_BoatManager->Flashes.At(0);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->Kind, 4);
  EXPECT_EQ(splash->X, -25);
  EXPECT_EQ(splash->Y, -80);
  // A hit on ship 9 of kind 1, which is not on the map: its splinters stand
  // where the shot landed.
  Send(186, Byte(52) + Le16(3) + Le16(30100) + Le16(30050) + Le32(9) + Byte(1) + Byte(0));
  const TDru_AmmuFire* impact = Dru_BoatManager->Flashes.At(1);
  ASSERT_NE(impact, nullptr);
  EXPECT_EQ(impact->Id, 3);
  EXPECT_EQ(impact->Kind, 2);
  EXPECT_EQ(impact->X, 100 - 105);
  EXPECT_EQ(impact->Y, 50 - 185);
  EXPECT_EQ(impact->AttachedIndex, -1);
  // A ship of no known kind shows no flash.
  Send(186, Byte(52) + Le16(4) + Le16(30100) + Le16(30050) + Le32(9) + Byte(0) + Byte(0));
  EXPECT_EQ(Dru_BoatManager->Flashes.Used(), 2);
}

TEST_F(FeatureResults, OnlyTheSevenAmmunitionKindsOfTheOwnShipAreCounted) {
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  Dru_BoatManager->OwnShipId = 7001;
  auto shot = [](int32_t ship, int ammo) {
    return Byte(51) + Le32(static_cast<uint32_t>(ship)) + Byte(0) + Le16(0) + Le16(100) + Le16(100) + Byte(0) +
           Byte(ammo) + Byte(0);
  };
  Send(186, shot(7001, 6));
  Send(186, shot(7001, 7));
  Send(186, shot(7001, 255));
  Send(186, shot(7002, 1));  // another ship's shot
  std::array<int32_t, TDru_CtrlBoat::kAmmoKinds> expected{};
  expected[6] = 1;
  EXPECT_EQ(Dru_CtrlBoat->AmmoUsed, expected);
}

TEST_F(FeatureResults, BoardingOnAHarbourMapUsesItsPointAndStaysThere) {
  SceneCtrl->MapNumber = 9855;
  Send(186, Byte(30) + Le32(7001) + Byte(2) + Byte(4) + "Ship" + "panel");
  ASSERT_NE(Dru_BoatManager, nullptr);
  EXPECT_EQ(SceneCtrl->MapNumber, 9855);
  const TDru_Boat* boat = Dru_BoatManager->BoatOfId(7001);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->X, 422);
  EXPECT_EQ(boat->Y, 800);
  EXPECT_EQ(boat->Name, "Ship");
  EXPECT_EQ(Role->BoatId, 7001);
  EXPECT_EQ(Dru_BoatManager->OwnShipId, 7001);
  EXPECT_EQ(Dru_BoatManager->OwnShip, boat);
  EXPECT_EQ(BoatRoutePoint(66).TargetMap, 9804);
  EXPECT_EQ(BoatRoutePoint(12).X, 0);
}

TEST_F(FeatureResults, BoardingAnotherCharactersShipFromAHarbourPutsTheViewCornerBeforeTheBoardingPoint) {
  SceneCtrl->MapNumber = 9855;
  SceneCtrl->ViewX = SceneCtrl->ViewY = 5000;
  MapCtrl->ViewLeft = MapCtrl->ViewTop = 3000;
  Send(186, Byte(30) + Le32(7002) + Byte(2) + Byte(4) + "Ship" + "panel");
  ASSERT_NE(Dru_BoatManager, nullptr);
  const TDru_Boat* boat = Dru_BoatManager->BoatOfId(7002);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->X, 422);
  EXPECT_EQ(boat->Y, 800);
  // The screen's top-left corner, not the centred point, goes to the
  // boarding point minus (403, 246).
  EXPECT_EQ(MapCtrl->ViewLeft, 422 - 403);
  EXPECT_EQ(MapCtrl->ViewTop, 800 - 246);
  EXPECT_EQ(SceneCtrl->SceneMode, 0);
  EXPECT_EQ(OwnMan()->ShipId, 7002);
}

TEST_F(FeatureResults, TheShipListSkipsTheTwoHarbourPositions) {
  auto entry = [](int32_t id, uint16_t x, uint16_t y) {
    return Le32(static_cast<uint32_t>(id)) + Byte(1) + Byte(2) + "AB" + Le16(5) + Le16(6) + Le16(x) + Le16(y);
  };
  SceneCtrl->MapNumber = 9855;
  Send(186, Byte(60) + entry(501, 1056, 1104) + entry(502, 1056, 1100));
  EXPECT_EQ(Dru_BoatManager->IndexOfBoatId(501), -1);
  EXPECT_NE(Dru_BoatManager->IndexOfBoatId(502), -1);
  SceneCtrl->MapNumber = 9853;
  Send(186, Byte(60) + entry(501, 1056, 1104));
  EXPECT_NE(Dru_BoatManager->IndexOfBoatId(501), -1);
  // A name running past the body is a protocol error: nothing is added.
  const uint32_t failed = Stage().FailedMessages;
  Send(186, Byte(60) + entry(503, 1, 1).substr(0, 7));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(Dru_BoatManager->IndexOfBoatId(503), -1);
}

// --- Couples and gear ---------------------------------------------------------------------

TEST_F(FeatureResults, AnEmptyCopyBookOpensNothing) {
  Send(190, Byte(1));
  EXPECT_EQ(Notices(), Lines{"未记录武功无法开启抄本"});
}

TEST_F(FeatureResults, TheLifeSkillTrainerOpensTheStudyWindowInModeTwoWithAtMost65Rows) {
  world.TakeQueuedHex();
  std::string ids;
  for (uint16_t id = 1; id <= 70; ++id) ids += Le16(static_cast<uint16_t>(7000 + id));
  Send(190, Byte(1) + ids);
  ASSERT_NE(Dru_StudyWugon, nullptr);
  EXPECT_EQ(Dru_StudyWugon->Mode, 2);
  ASSERT_EQ(Dru_StudyWugon->TeacherSkillIds.size(), 65u) << "the rest is cut";
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds.front(), 7001);
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds.back(), 7065);
  EXPECT_EQ(Dru_StudyWugon->TeacherMaxLevels.back(), 100);
  EXPECT_EQ(Dru_StudyWugon->Teacher.RowCount, 65);
  EXPECT_EQ(Dru_StudyWugon->Teacher.VisibleRows, 8);
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"24 05 02"}));
  // Open already: a second list changes nothing.
  Send(190, Byte(1) + Le16(7100));
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds.size(), 65u);
  FreeGlobal(&Dru_StudyWugon);
}

TEST_F(FeatureResults, AnIntimacyRequestInAComaIsRefusedWithoutAQuestion) {
  Role->Conditions[Tqo_Role::kComaCondition] = 31;
  Send(190, Byte(11) + Le32(7002));  // the inviter is not even known
  EXPECT_EQ(Notices(), Lines{"邀你恩爱，但你昏迷中"});
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"A3 0A 02"}));
  EXPECT_FALSE(Dru_OKCancelForm && Dru_OKCancelForm->Visible);
}

TEST_F(FeatureResults, SearchResultsNameThePlaceByMap) {
  KnowPlayer(7003, "Zhao");
  struct Case {
    uint16_t map;
    const char* notice;
    int32_t x;
  };
  const Case cases[] = {{9504, "你已成功找到Zhao行踪  此人正在恒山的耕种区", 40},
                        {9520, "你已成功找到Zhao行踪  此人正在扬州小镇的耕种区", 40},
                        {9800, "你已成功找到Zhao行踪  位置将显示于地图(用绿点表示)", 40},
                        {10300, "你已成功找到Zhao行踪  但此人正在海外 位置将不会显示于地图", -2000}};
  for (const Case& c : cases) {
    Send(190, Byte(17) + Le32(7003) + Le16(c.map) + Le32(40) + Le32(50));
    EXPECT_EQ(Notices(), Lines{c.notice}) << c.map;
    EXPECT_EQ(SceneCtrl->Tracking.Map, c.map);
    EXPECT_EQ(SceneCtrl->Tracking.X, c.x);
  }
  Send(190, Byte(17) + Le32(0));
  EXPECT_EQ(Notices(), Lines{"搜寻不到此人的下落"});
}

TEST_F(FeatureResults, AnEndedIntimacyClosesOnlyItsOwnQuestion) {
  OKCancelForm->AskYesNo(5, "?", [](bool, int32_t) {}, nullptr);
  Send(190, Byte(15) + Le32(6) + Le32(7) + Byte(3));
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_TRUE(Notices().empty());
  Send(190, Byte(15) + Le32(5) + Le32(7) + Byte(3));
  EXPECT_EQ(Notices(), Lines{"对方结束爱的请求"});
}

TEST_F(FeatureResults, LoadingAGunNeedsASelectedSlotOfThePanel) {
  CommandForm->GunSlots.assign(2, Tqo_CommandForm::TGunSlot{});
  CommandForm->GunSlots[0].First = 10;
  CommandForm->SelectedGunSlot = 0;
  Send(190, Byte(9) + Le16(700) + Le16(0x0C3C) + Byte(3));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(CommandForm->GunSlots[0].ItemId, 0);
  CommandForm->SelectedGunSlot = 3;  // beyond the table
  Send(190, Byte(9) + Le16(700) + Le16(0x0C3C) + Byte(3));
  EXPECT_TRUE(Notices().empty());
  CommandForm->SelectedGunSlot = 1;
  Send(190, Byte(9) + Le16(700) + Le16(0x0C3C) + Byte(3));
  EXPECT_EQ(Notices(), Lines{"装弹成功 目前剩余弹发15 已装过弹发3"});
  EXPECT_EQ(CommandForm->GunSlots[0].ItemId, 700);
  EXPECT_EQ(CommandForm->GunSlots[0].Second, 15);
  EXPECT_EQ(CommandForm->GunSlots[0].Third, 7);
  // Unloading (sub-code 10) keeps to the same slot rule.
  CommandForm->SelectedGunSlot = 0;
  Send(190, Byte(10) + Le16(701) + Le16(0x0C3C) + Byte(3));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(CommandForm->GunSlots[0].ItemId, 700);
  CommandForm->SelectedGunSlot = 1;
  Send(190, Byte(10) + Le16(701) + Le16(0x0C3C) + Byte(3));
  EXPECT_EQ(Notices(), Lines{"取弹成功 目前剩余弹发15 已装过弹发3"});
  EXPECT_EQ(CommandForm->GunSlots[0].ItemId, 701);
}

// --- Self-made arts -----------------------------------------------------------------------

namespace {
void MeetEverySet() {
  Role->CombatExp = 20000000;
  Role->BasicSkills[5].Level = 100;
  Role->Fame = 10000;
  Role->Worldliness = 10000;
  Role->Comprehension = 55;
  Role->LearningPoints = 65200;
}
}  // namespace

TEST_F(FeatureResults, ANewSetOpensTheWizardOnlyWhenItsRequirementsAreMet) {
  MeetEverySet();
  Role->Comprehension = 48;  // set 2 fails: one set allowed
  Send(182, Byte(18) + Byte(1));
  EXPECT_EQ(Notices(), Lines{"悟性不足"});
  EXPECT_EQ(Dru_MainWugon, nullptr);
  MeetEverySet();
  Send(182, Byte(18) + Byte(0));
  ASSERT_NE(Dru_MainWugon, nullptr);
  EXPECT_EQ(CommandForm->CreationSet, 1);
  Send(182, Byte(18) + Byte(3));
  EXPECT_EQ(Notices(), Lines{"自创武功套数已满，每个人最多3套"});
}

TEST_F(FeatureResults, ALightEffectCostsTenThousandLearningPointsAtMost) {
  Role->LearningPoints = 5000;
  Send(182, Byte(13) + Byte(1));
  EXPECT_EQ(Role->LearningPoints, 0);
  EXPECT_EQ(Notices(), Lines{"修改光影成功"});
}

TEST_F(FeatureResults, AnInvitationWhileTheWizardIsOpenIsAnsweredBusy) {
  KnowPlayer(7004, "Qian");
  TDru_MainWugon::OpenStep(1, -1);
  Send(182, Byte(5) + Le32(7004) + Byte(2));
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 06 5C 1B 00 00 02"}));
  EXPECT_FALSE(Dru_OKCancelForm && Dru_OKCancelForm->Visible);
}

// The own id as the 182 messages carry it.
std::string OwnIdBytes() { return Le32(static_cast<uint32_t>(OwnRoleId())); }

TEST_F(FeatureResults, AnInvitationKeepsItsKindAsTheCombinedKindAndARefusalClearsIt) {
  KnowPlayer(7004, "Qian");
  Send(182, Byte(5) + Le32(7004) + Byte(4));
  EXPECT_EQ(CommandForm->ComboKind, 4);
  EXPECT_EQ(CommandForm->CreationSet, 0) << "the creation set is not the invitation's";
  ASSERT_TRUE(Dru_OKCancelForm && Dru_OKCancelForm->Visible);
  Stage().AnswerComboSkillInvite(false, 7004);
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 06 5C 1B 00 00 02", "96 0A"}));
  EXPECT_EQ(CommandForm->ComboKind, 0);
}

TEST_F(FeatureResults, ARefusedInvitationClearsTheCombinedKind) {
  KnowPlayer(7004, "Qian");
  CommandForm->ComboKind = 2;
  Role->CreatingArt = 1;
  Send(182, Byte(6) + Le32(7004) + Byte(2));
  EXPECT_EQ(CommandForm->ComboKind, 0);
  EXPECT_EQ(Role->CreatingArt, 0);
  EXPECT_EQ(Notices(), Lines{"Qian不答应跟你共创合体技"});
  CommandForm->ComboKind = 2;
  Send(182, Byte(6) + Le32(7004) + Byte(1));
  EXPECT_EQ(CommandForm->ComboKind, 2);
  EXPECT_EQ(CommandForm->ComboPartnerId, 7004);
}

TEST_F(FeatureResults, TheSelfChallengeResultsDriveTheWizard) {
  // Passed alone: on to step 3.
  TDru_MainWugon::OpenStep(2, TDru_MainWugon::kSolo);
  Dru_MainWugon->Choice = 2;
  Send(182, Byte(7) + Byte(1) + Byte(1) + Le32(0) + Le32(0));
  ASSERT_NE(Dru_MainWugon, nullptr);
  EXPECT_EQ(Dru_MainWugon->Step, 3);
  EXPECT_EQ(Dru_MainWugon->Step3Kind, 2);
  // Failed alone: the wizard closes (step 3 calls off itself) and the
  // call-off goes once more as the server expects it.
  world.TakeQueued();
  Send(182, Byte(7) + Byte(1) + Byte(2) + Le32(0) + Le32(0));
  EXPECT_EQ(Dru_MainWugon, nullptr);
  EXPECT_EQ(Notices(), Lines{"自我挑战失败"});
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 0A", "96 0A"}));
  // Both passed: the hidden kind step gives way to the combined step.
  TDru_MainWugon::OpenStep(2, TDru_MainWugon::kCombined);
  TDru_MainWugon* hidden = Dru_MainWugon;
  MenuHandler->SetWindowVisible(hidden, false);
  Send(182, Byte(7) + Byte(2) + Byte(1) + OwnIdBytes() + Le32(7004));
  ASSERT_NE(Dru_MainWugon, nullptr);
  EXPECT_NE(Dru_MainWugon, hidden);
  EXPECT_FALSE(MenuHandler->HasWindow(hidden));
  EXPECT_EQ(Dru_MainWugon->Step, 4);
  EXPECT_EQ(Dru_MainWugon->Variant, TDru_MainWugon::kCreatorSide);
  EXPECT_EQ(Dru_MainWugon->CreatorId, OwnRoleId());
  EXPECT_EQ(Dru_MainWugon->PartnerId, 7004);
  EXPECT_TRUE(world.TakeQueuedHex().empty());
  Send(182, Byte(7) + Byte(2) + Byte(1) + Le32(7004) + OwnIdBytes());
  EXPECT_EQ(Dru_MainWugon->Variant, TDru_MainWugon::kPartnerSide);
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 0A"})) << "the creator's step 4 went unfinished";
  // The partner failed: told so, the partner forgotten.
  CommandForm->ComboPartnerId = 7004;
  Send(182, Byte(7) + Byte(2) + Byte(2) + OwnIdBytes() + Le32(7004));
  EXPECT_EQ(Notices(), Lines{"对方自我挑战失败"});
  EXPECT_EQ(CommandForm->ComboPartnerId, 0);
  EXPECT_TRUE(world.TakeQueuedHex().empty());
  Dru_MainWugon->Close();
}

TEST_F(FeatureResults, ThePartnersChoiceReachesTheCombinedStep) {
  KFManager->LoadNameTable(testkit::EncodeSkillNames({{1201, "华山剑法"}}));
  TDru_MainWugon::OpenStep(4, TDru_MainWugon::kPartnerSide);
  Send(182, Byte(8) + Le16(1201) + "合剑");
  EXPECT_EQ(Dru_MainWugon->OtherReferenceId, 1201);
  EXPECT_EQ(Dru_MainWugon->OtherReferenceName, "华山剑法");
  EXPECT_EQ(Dru_MainWugon->ProposedName, "合剑");
  Send(182, Byte(8) + Le16(1201));
  EXPECT_EQ(Dru_MainWugon->ProposedName, "合剑") << "an empty name keeps the proposed one";
  Send(182, Byte(8) + Byte(1));  // cut short: dropped
  EXPECT_EQ(Dru_MainWugon->OtherReferenceId, 1201);
  Dru_MainWugon->Close();
}

TEST_F(FeatureResults, TheEndOfACombinedCreationClosesEverything) {
  for (uint8_t sub : {10, 11}) {
    SCOPED_TRACE(int(sub));
    SceneCtrl->SceneMode = 1;
    TDru_MainWugon::OpenStep(4, TDru_MainWugon::kPartnerSide);
    CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
    CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
    CreateGlobalWindow(ROV_KFDemo, "ROV_KFDemo", true);
    SceneCtrl->SceneMode = kLightChooserMode;
    Role->CreatingArt = 1;
    Send(182, Byte(sub) + Byte(1));
    EXPECT_EQ(Dru_MainWugon, nullptr);
    EXPECT_EQ(Dru_LightForm, nullptr);
    EXPECT_EQ(Dru_BuildLight, nullptr);
    EXPECT_EQ(ROV_KFDemo, nullptr);
    EXPECT_EQ(SceneCtrl->SceneMode, 1);
    EXPECT_EQ(Role->CreatingArt, 0);
    EXPECT_EQ(Notices(), Lines{sub == 10 ? "自创合体技成功" : "自创者取消，自创武功失败"});
    EXPECT_TRUE(world.TakeQueuedHex().empty());
  }
}

TEST_F(FeatureResults, AFailedInvitationAsksForAnotherPartnerWhilePending) {
  TDru_MainWugon::OpenStep(2, TDru_MainWugon::kCombined);
  CommandForm->ReinviteFlag = 1;
  Send(182, Byte(14) + Byte(5));
  EXPECT_EQ(Notices(), Lines{"名声不足"});
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "请邀请合体技对象");
  EXPECT_EQ(CommandForm->ReinviteFlag, 0);
  OKCancelForm->Cancel();
  EXPECT_EQ(Dru_MainWugon, nullptr) << "no: the creation is called off";
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 0A"}));
}

TEST_F(FeatureResults, CatalogueChunksFillTheirPlaceAndZeroTheGap) {
  std::string two(48, '\0');
  two[0] = 7;
  two[24] = 8;
  Send(182, Byte(22) + two);
  ASSERT_EQ(KFManager->SelfMadeCount, 5402u);
  EXPECT_EQ(KFManager->SelfMadeArts[5400].Id, 7);
  EXPECT_EQ(KFManager->SelfMadeArts[5401].Id, 8);
  EXPECT_EQ(KFManager->SelfMadeArts[0].Id, 0);
  Send(182, Byte(3) + two.substr(0, 24));
  EXPECT_EQ(KFManager->SelfMadeCount, 1u);
  EXPECT_EQ(KFManager->SelfMadeArts[0].Id, 7);
  Send(182, Byte(16) + Le16(9) + std::string(7, '\1') + "Art");  // a new art id: the list grows by one
  EXPECT_EQ(KFManager->SelfMadeCount, 2u);
  EXPECT_EQ(std::string(KFManager->SelfMadeArts[1].Name.data(), KFManager->SelfMadeArts[1].NameLength), "Art");
  Send(182, Byte(16) + Le16(9) + std::string(7, '\2'));  // the same id: put over it
  EXPECT_EQ(KFManager->SelfMadeCount, 2u);
  EXPECT_EQ(KFManager->SelfMadeArts[1].Sound, 2);
  Send(182, Byte(1) + Byte(2) + Byte(9) + Byte(8));
  EXPECT_EQ(VH->SelfMade.Allowed[2], 1);
  EXPECT_EQ(VH->SelfMade.Allowed[8], 1);
  EXPECT_EQ(std::count(VH->SelfMade.Allowed.begin(), VH->SelfMade.Allowed.end(), 1), 2);
}

TEST_F(FeatureResults, ThePartnerListStopsAt255Records) {
  std::string records;
  for (uint32_t i = 0; i < 300; ++i) records += Le32(i + 1) + Le16(2) + Le16(3);
  Send(182, Byte(19) + records.substr(0, 8 * 200));
  EXPECT_EQ(KFManager->PartnerArts.size(), 200u);
  Send(182, Byte(19) + records);
  ASSERT_EQ(KFManager->PartnerArts.size(), 255u);
  EXPECT_EQ(KFManager->PartnerArts.back().Id, 55);
}

TEST_F(FeatureResults, ALightPreviewWithASoundOutsideOneTo120StartsNoEffect) {
  auto preview = [](int32_t creator, int sound) {
    return Byte(9) + Le32(creator) + Le32(5) + std::string(4, '\1') + Byte(sound);
  };
  // The creator's client (the own id first): dropped, nothing made.
  const uint32_t failed = Stage().FailedMessages;
  Send(182, preview(OwnRoleId(), 0));
  Send(182, preview(OwnRoleId(), 121));
  EXPECT_EQ(Stage().FailedMessages, failed + 2);
  EXPECT_EQ(ROV_EditLight, nullptr);
  // The partner's client: an idle preview, no effect loaded.
  Send(182, preview(7004, 0));
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_TRUE(ROV_EditLight->Lights == (std::array<int32_t, 4>{}));
  Send(182, preview(7004, 120));
  EXPECT_TRUE(ROV_EditLight->Lights == (std::array<int32_t, 4>{1, 1, 1, 1}));
}

// --- Study, training, board and intimidation ----------------------------------------------

TEST_F(FeatureResults, ABoardOfThreeEntriesLeavesTheRestEmpty) {
  auto entry = [](const std::string& name, uint32_t v) {
    return Byte(static_cast<int>(name.size())) + name + Le32(v) + Le32(0);
  };
  Send(57, Byte(2) + entry("A", 10) + entry("BB", 20) + entry("C", 30));
  ASSERT_NE(Dru_TenBoard, nullptr);
  EXPECT_EQ(Dru_TenBoard->Entries[2].Name, "C");
  EXPECT_EQ(Dru_TenBoard->Entries[2].Value, 30);
  for (size_t i = 3; i < 10; ++i) {
    EXPECT_EQ(Dru_TenBoard->Entries[i].Name, "");
    EXPECT_EQ(Dru_TenBoard->Entries[i].Value, 0);
  }
  FreeGlobal(&Dru_TenBoard);
  // A name alone keeps value 0; a value of 1-7 bytes is a protocol error.
  Send(57, Byte(1) + Byte(1) + "Z");
  ASSERT_NE(Dru_TenBoard, nullptr);
  EXPECT_EQ(Dru_TenBoard->Entries[0].Name, "Z");
  FreeGlobal(&Dru_TenBoard);
  const uint32_t failed = Stage().FailedMessages;
  Send(57, Byte(1) + Byte(1) + "Z" + std::string(3, '\1'));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(Dru_TenBoard, nullptr);
  Send(57, Byte(1) + Byte(9) + "Z");  // the name runs past the payload
  EXPECT_EQ(Stage().FailedMessages, failed + 2);
}

TEST_F(FeatureResults, ABoardCodeWithoutATitleOpensNoWindow) {
  const std::string entry = Byte(1) + "A" + Le32(5) + Le32(0);
  for (uint8_t code : {0, 38, 41, 200}) {
    Send(57, Byte(code) + entry);
    EXPECT_EQ(Dru_TenBoard, nullptr) << int{code};
  }
  // The log counts the repeats of one shape of line after the first.
  EXPECT_NE(world.ErrorLog().find("top-ten board: code 0 has no title"), std::string::npos);
  Send(57, Byte(37) + entry);
  ASSERT_NE(Dru_TenBoard, nullptr);
  EXPECT_EQ(Dru_TenBoard->Title, "无 门 派");
  FreeGlobal(&Dru_TenBoard);
}

TEST_F(FeatureResults, ASecondBoardWhileOneIsOpenChangesNothing) {
  // 3,000,000,000 and 2^32 + 1 need more than 31 bits.
  Send(57, Byte(4) + Byte(1) + "A" + Le32(3000000000u) + Le32(0) + Byte(1) + "B" + Le32(1) + Le32(1) + Byte(1) +
               "C" + Le32(0) + Le32(0));
  ASSERT_NE(Dru_TenBoard, nullptr);
  TDru_TenBoard* board = Dru_TenBoard;
  EXPECT_EQ(board->Code, 4);
  EXPECT_EQ(board->Title, "十大名人");
  EXPECT_EQ(MenuHandler->ModalWindow, board);
  Send(57, Byte(5) + Byte(1) + "Z" + Le32(9) + Le32(0));
  EXPECT_EQ(Dru_TenBoard, board);
  EXPECT_EQ(board->Code, 4);
  EXPECT_EQ(board->Entries[0].Name, "A");
  board->FillLabels();
  EXPECT_EQ(board->Labels[0]->Hint, "3000000000");
  EXPECT_EQ(board->Labels[1]->Hint, "4294967297");
  EXPECT_FALSE(board->Labels[2]->HasHint);
  FreeGlobal(&Dru_TenBoard);
}

TEST_F(FeatureResults, IntimidationResults) {
  Send(127, Byte(1) + Le16(40) + Le16(50));
  EXPECT_EQ(Role->Essence, 40);
  EXPECT_EQ(Role->Spirit, 50);
  EXPECT_TRUE(Notices().empty());
  CommandForm->PendingNpcId = 9999;
  Send(127, Byte(2));
  EXPECT_EQ(Notices(), Lines{"威吓失败"});
  EXPECT_TRUE(world.TakeQueued().empty());
  CommandForm->PendingNpcId = 10001;
  Send(127, Byte(2));
  EXPECT_EQ(world.TakeQueued().size(), 1u);  // the fight request
}

TEST_F(FeatureResults, ACutItemRecordKeepsTheEnergiesAndTheSuccessNotice) {
  const uint32_t failed = Stage().FailedMessages;
  Send(127, Byte(1) + Le16(41) + Le16(51) + Le16(4101) + Le16(0) + Byte(0) + Le16(4101) + Byte(0));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(Role->Essence, 41);
  EXPECT_EQ(Role->Spirit, 51);
  EXPECT_EQ(Notices(), Lines{"威吓成功"});
}

TEST_F(FeatureResults, EnergyMaximaAndTheRecommendationFlag) {
  Send(99, Le16(700) + Le32(90000) + Le16(650) + Byte(1));
  EXPECT_EQ(Role->MaxEssence, 700);
  EXPECT_EQ(Role->MaxQi, 90000);
  EXPECT_EQ(Role->MaxSpirit, 650);
  EXPECT_EQ(Role->RecommendationFlag, 1);
}

TEST_F(FeatureResults, APlayerAddressIsANotice) {
  Send(141, Le32(5006) + "10.1.2.3");
  EXPECT_EQ(Notices(), Lines{"5006 IP: 10.1.2.3"});
}

TEST_F(FeatureResults, TheFightMarkShowsOnACharacterOnTheMap) {
  Tqo_Man* man = qo_Mans->ManAt(qo_Mans->AddMan(6100));
  ASSERT_NE(man, nullptr);
  Send(126, Le32(6100));
  EXPECT_EQ(man->BattleMarkOn, 1);
  Send(126, Le32(6199));  // not on the map: nothing
}

TEST_F(FeatureResults, AStudyResultWithTheTeacherWindowOpenGoesThroughTheWindow) {
  CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
  Role->LearningPoints = 9;
  Cursor->SetKind(3);
  SceneCtrl->ActionRunning = 0;
  const size_t notices = NoteLog->SystemMessages.size();
  Send(104, Le16(1201) + Le16(7) + Le32(300) + Le16(120) + Le16(60));
  EXPECT_EQ(Dru_StudyWugon->SkillIds, (std::vector<int32_t>{1201}));
  EXPECT_EQ(Dru_StudyWugon->Levels, (std::vector<int32_t>{7}));
  EXPECT_EQ(Dru_StudyWugon->Proficiencies, (std::vector<int32_t>{300}));
  EXPECT_EQ(Role->LearningPoints, 120);
  EXPECT_EQ(Role->Essence, 60);
  EXPECT_EQ(NoteLog->SystemMessages.size(), notices) << "the window's study gives no notice";
  EXPECT_EQ(Cursor->Kind, 3);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
  FreeGlobal(&Dru_StudyWugon);
}

TEST_F(FeatureResults, AStudyResultUpdatesTheRoleAndStartsTheBusyCursor) {
  SceneCtrl->ActionRunning = 0;
  Send(104, Le16(8003) + Le16(25) + Le32(400) + Le16(120) + Le16(60));
  EXPECT_EQ(Role->BasicSkills[2].Level, 25);
  EXPECT_EQ(Role->BasicSkills[2].Exp, 400);
  EXPECT_EQ(Role->LearningPoints, 120);
  EXPECT_EQ(Role->Essence, 60);
  const Lines notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("研读", 0), 0u);
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(Cursor->ActionMode);
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
}

TEST_F(FeatureResults, AskedToTrainTogetherTheOwnTrainingEnds) {
  KnowPlayer(7004, "Qian");
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  Dru_DrillWugon->Idle = 0;
  Send(181, Byte(1) + Le32(7004));
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->IntTag, 7004);
  // From a player the directory does not know: no question, the training
  // goes on.
  OKCancelForm->Cancel();
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  Send(181, Byte(1) + Le32(7099));
  EXPECT_NE(Dru_DrillWugon, nullptr);
  FreeGlobal(&Dru_DrillWugon);
}

TEST_F(FeatureResults, TrainingResultsReachTheWindowTheRoleAndTheCursor) {
  const uint16_t art = 1305;
  Role->Arts[0].SkillId = art;
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  Dru_DrillWugon->SkillIds = {1201, art};
  Dru_DrillWugon->Levels = {1, 1};
  Dru_DrillWugon->Proficiencies = {0, 0};
  struct Case {
    uint8_t idle;
    int32_t cursor;  // the cursor kind afterwards
  } cases[] = {{0, 45}, {1, 3}};
  for (const Case& c : cases) {
    Dru_DrillWugon->Idle = c.idle;
    Cursor->SetKind(3);
    SceneCtrl->ActionRunning = 0;
    Send(112, Le16(80) + Le16(500) + Le16(art) + Le16(12) + Le32(345));
    EXPECT_EQ(Role->LearningPoints, 80);
    EXPECT_EQ(Role->Essence, 500);
    EXPECT_EQ(Dru_DrillWugon->Levels, (std::vector<uint16_t>{1, 12}));
    EXPECT_EQ(Dru_DrillWugon->Proficiencies, (std::vector<int32_t>{0, 345}));
    EXPECT_EQ(Role->Arts[0].Level, 12);
    EXPECT_EQ(Role->Arts[0].Exp, 345);
    EXPECT_EQ(Cursor->Kind, c.cursor) << int(c.idle);
    EXPECT_EQ(SceneCtrl->ActionRunning, 1);  // in either case
  }
  // The jade-maiden manual only reports its values.
  Cursor->SetKind(3);
  Send(112, Le16(80) + Le16(500) + Le16(2501) + Le16(4) + Le32(77));
  EXPECT_EQ(Notices().back(), "修练玉女心经等级：4，熟练度：77");
  EXPECT_EQ(Cursor->Kind, 3);
  FreeGlobal(&Dru_DrillWugon);
  // A basic skill without the window: the role only.
  Send(112, Le16(81) + Le16(501) + Le16(8015) + Le16(9) + Le32(90));
  EXPECT_EQ(Role->BasicSkills[14].Level, 9);
  EXPECT_EQ(Role->BasicSkills[14].Exp, 90);
  EXPECT_EQ(Cursor->Kind, 3);
}

TEST_F(FeatureResults, InnerPowerSetsTheEquipmentOnlyWithItsItem) {
  Role->Equipment[4].ItemId = 77;
  Send(111, Le32(5) + Le32(6) + Le32(7));
  EXPECT_EQ(Role->Equipment[4].ItemId, 77);
  EXPECT_EQ(Role->InnerForce, 6);
  Send(111, Le32(5) + Le32(6) + Le32(7) + Le16(88));
  EXPECT_EQ(Role->Equipment[4].ItemId, 88);
}

// --- Services -----------------------------------------------------------------------------

TEST_F(FeatureResults, TheEndOfARestNamesOneSideEffectOnly) {
  struct Case {
    uint16_t poison, coma;
    Lines extra;
  };
  const Case cases[] = {{20000, 0, {}},
                        {20003, 0, {"因为被小毒虫咬到以致中毒"}},
                        {20000, 4, {"刚刚睡觉时受到风寒现在昏迷中"}},
                        {20003, 4, {}}};
  for (const Case& c : cases) {
    Send(181, Byte(6) + Le16(11) + Le32(12) + Le16(13) + Le16(c.poison) + Le16(c.coma));
    Lines expected{"休息结束，目前的精：11  气：12  神：13"};
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Notices(), expected) << c.poison << " " << c.coma;
  }
  EXPECT_EQ(Role->Conditions[Tqo_Role::kComaCondition], 4);
  Send(181, Byte(6) + Le16(11) + Le32(12) + Le16(13) + Le16(60000) + Le16(0));  // beyond 16 signed bits
  EXPECT_TRUE(Notices().empty());
}

TEST_F(FeatureResults, ABookingNamesItsTimeSlotAndASlotOutsideTheTableIsDropped) {
  struct Case {
    uint8_t slot, result;
    Lines notices;
  } cases[] = {{7, 1, {"16:00°17:30  预定成功"}},
               {2, 0, {"16:00°17:30  不能预定"}},
               {10, 2, {"22:00°23:30  不能预定"}},
               {0, 1, {}},
               {11, 1, {}}};
  for (const Case& c : cases) {
    Send(181, Byte(12) + Byte(c.slot) + Byte(c.result));
    EXPECT_EQ(Notices(), c.notices) << int{c.slot};
  }
}

TEST_F(FeatureResults, TheRenamePromptRefusesTheSystemName) {
  Send(181, Byte(31));
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  world.TakeQueued();
  testing_support::AnswerTextInput(*TextInputForm, true, "系统");
  EXPECT_EQ(Notices(), Lines{"请输入正确玩家姓名"});
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_TRUE(world.TakeQueued().empty());
  testing_support::AnswerTextInput(*TextInputForm, true, "Linyue");
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  EXPECT_TRUE(TextInputForm->CancelButton->Visible);
}

TEST_F(FeatureResults, ARenamedNameIsCutTo16BytesOnACharacterBoundary) {
  KnowPlayer(7004, "Qian");
  Send(181, Byte(30) + Le32(7004) + "a" + "天天天天天天天天天天");             // 21 bytes
  EXPECT_EQ(PlayerName(*PlayerManager->PlayerOfId(7004)), "a天天天天天天天");  // 15 bytes
  Send(181, Byte(30) + Le32(7004) + "ab" + "天天天天天天天天天天");            // cut just after a character
  EXPECT_EQ(PlayerName(*PlayerManager->PlayerOfId(7004)), "ab天天天天天天天");
}

TEST_F(FeatureResults, SalesListsNeedTheSalesWindow) {
  Send(181, Byte(32) + Byte(1) + Le16(1001) + Byte(3));
  EXPECT_EQ(SellsMainForm, nullptr);
  CreateGlobalWindow(SellsMainForm, "SellsMainForm", false);
  Send(181, Byte(32) + Byte(1) + Le16(1001) + Byte(3) + Byte(5) + Le16(1001) + Byte(3));
  EXPECT_EQ(SellsMainForm->Lists[0].size(), 1u);
  EXPECT_EQ(SellsMainForm->Lists[0][0].size(), 25u);
}

// --- Small messages -----------------------------------------------------------------------

TEST_F(FeatureResults, ASkillUseWithUnchangedValuesShowsOnlyTheSkillLine) {
  Role->Essence = 10;
  Role->Qi = 20;
  Role->Spirit = 30;
  Role->Arts[0] = TArt{0, 1, 1, 1201};
  Role->LastUsedSkill = 1201;
  Send(143, Le16(10) + Le32(20) + Le16(30) + Le32(0) + Le32(77) + Le16(5));
  EXPECT_EQ(Notices(), Lines{"等级5熟练度77"});
  Send(143, Le16(11) + Le32(20) + Le16(30) + Le32(0) + Le32(77) + Le16(5));
  EXPECT_EQ(Notices().front(), "施展结果  精回复到11");
}

TEST_F(FeatureResults, BeggingResultFiveLeavesTheEnergies) {
  Role->Essence = 10;
  Role->Spirit = 30;
  Send(178, Byte(5) + Le16(1) + Le16(2));
  EXPECT_EQ(Role->Essence, 10);
  EXPECT_EQ(Role->Spirit, 30);
  EXPECT_EQ(Notices(), Lines{"刚刚才化缘过"});
  Send(178, Byte(2) + Le16(1) + Le16(2));
  EXPECT_EQ(Role->Essence, 1);
}

TEST_F(FeatureResults, APoisonResistanceIsAnnouncedOnce) {
  Send(185, Byte(45) + Byte(3) + Byte(1));
  Send(185, Byte(45) + Byte(3) + Byte(1));
  EXPECT_EQ(Notices(), Lines{"抗物品毒药效状态"});
  EXPECT_EQ(InfoForm->ItemPoisonText, "抗3等级物品毒");
  Send(185, Byte(45) + Byte(0) + Byte(2));
  EXPECT_TRUE(Notices().empty());
  Send(185, Byte(45) + Byte(3) + Byte(2));
  EXPECT_EQ(Notices(), Lines{"抗物品毒药效结束"});
}

TEST_F(FeatureResults, TextFireworksTakeTenSlotsAndScreenPointsStayIn32Bits) {
  for (int i = 0; i < 11; ++i) Send(177, Byte(2) + Le32(100) + Le32(200) + Byte(3) + Byte(1) + "hi");
  const auto& fires = ParticleSystem->CharFireworks.Fires;
  EXPECT_TRUE(std::all_of(fires.begin(), fires.end(), [](const auto& f) { return f != nullptr; }));
  EXPECT_EQ(ParticleSystem->Launched, 80);
  MapCtrl->ViewLeft = -100;
  const uint32_t failed = Stage().FailedMessages;
  Send(177, Byte(1) + Le32(0x7FFFFFFF) + Le32(0) + Byte(1) + Byte(1));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  MapCtrl->ViewLeft = 100;
  MapCtrl->ViewTop = 10;
  Send(177, Byte(1) + Le32(300) + Le32(50) + Byte(4) + Byte(2));
  EXPECT_EQ(MapCtrl->LastFirework.X, 200);
  EXPECT_EQ(MapCtrl->LastFirework.Y, 40);
}

// --- Game master --------------------------------------------------------------------------

TEST_F(FeatureResults, CombatCountsFillSixSlotsAndTheSum) {
  Send(140, Byte(5) + Le16(3) + Byte(1) + Le16(4) + Byte(2));
  ASSERT_NE(ShowAtrForm, nullptr);
  EXPECT_EQ(ShowAtrForm->Lines, (Lines{"获得实战:3 场次1", "获得实战:4 场次2", "获得实战:0 场次0", "获得实战:0 场次0",
                                       "获得实战:0 场次0", "获得实战:0 场次0", "", "获得总实战:7"}));
  EXPECT_EQ(ShowAtrForm->LineCount, 8);
}

TEST_F(FeatureResults, LockedAccountsKeepThePreviousReason) {
  Send(156, Le32(11) + Byte(0) + Le16(1) + Le32(12) + Byte(6) + Le16(2) + Le32(13) + Byte(99) + Le16(3));
  ASSERT_NE(LockForm, nullptr);
  EXPECT_EQ(LockForm->Lines, (Lines{"11       1", "12    加速器   2", "13    加速器   3"}));
  Send(154, Byte(4) + Byte(2) + Byte(1) + "a" + Byte(2) + "bc" + Le32(5) + Byte(2) + Le16(9) + Le16(0) + Le32(6) +
                Byte(3) + Le16(1) + Le16(0));
  EXPECT_EQ(LockForm->Lines, (Lines{"5 bc 9"}));
}

namespace {
std::string GmRecord(const std::vector<uint16_t>& first, const std::vector<uint16_t>& second,
                     const std::string& name = "Li") {
  std::string r(5678, '\0');
  r[4] = static_cast<char>(name.size());
  r.replace(5, name.size(), name);
  for (size_t i = 0; i < first.size(); ++i) r.replace(367 + 9 * i + 7, 2, Le16(first[i]));
  for (size_t i = 0; i < second.size(); ++i) r.replace(4646 + 9 * i + 7, 2, Le16(second[i]));
  r.replace(645, 5, Le16(1001) + Le16(0) + Byte(9));
  return r;
}
}  // namespace

TEST_F(FeatureResults, ACharacterRecordNumbersItsArtsAcrossBothBlocks) {
  Send(172, Byte(1) + GmRecord({1, 2, 3}, {4, 5}));
  ASSERT_NE(ShowAtrForm, nullptr);
  const Lines& lines = ShowAtrForm->Lines;
  EXPECT_EQ(lines[0], "玩家姓名:Li");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "特殊武功5:5 "), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "=== 拥有武功数量累计:5"), lines.end());
  EXPECT_EQ(ShowAtrForm->LineCount, 64 + 5 + 1);
  const uint32_t failed = Stage().FailedMessages;
  Send(172, Byte(1) + GmRecord({}, {}).substr(0, 5677));  // cut: nothing shown
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(ShowAtrForm->LineCount, 70);
}

TEST_F(FeatureResults, MonitoringWithIntervalZeroEmptiesTheLog) {
  const std::string path = ProgramFolder() + "ROV_GM_monitor.txt";
  ProgramSettings->GmRepeatOn = 1;
  CreateGlobal(StageLifetime(), GMForm, "GMForm");
  GMForm->RepeatInterval = 5;
  Send(172, Byte(1) + GmRecord({1}, {}));
  std::string text, fault;
  ASSERT_TRUE(platform::ReadBoundedFile(path, 1 << 20, text, fault));
  EXPECT_NE(text.find("玩家姓名：Li"), std::string::npos);
  EXPECT_NE(text.find("特殊武功１："), std::string::npos);
  GMForm->RepeatInterval = 0;
  Send(172, Byte(1) + GmRecord({1}, {}));
  ASSERT_TRUE(platform::ReadBoundedFile(path, 1 << 20, text, fault));
  EXPECT_TRUE(text.empty());
  ProgramSettings->GmRepeatOn = 0;
  FreeGlobal(&GMForm);
}

TEST_F(FeatureResults, TheLogIsWrittenOnlyInMonitoringModeAndNamesAreCutOnWholeCharacters) {
  const std::string path = ProgramFolder() + "ROV_GM_monitor.txt";
  platform::RemoveFile(path);
  const std::string name = std::string("a") + "天天天天天天天天天天";  // a character at every odd byte
  Send(172, Byte(1) + GmRecord({1}, {}, name));
  EXPECT_FALSE(platform::FileExists(path));  // no monitoring: another player's data stays unwritten
  // The window's line "玩家姓名:" + name is cut at 25 bytes, which would split the eighth character.
  EXPECT_EQ(ShowAtrForm->Lines[0], "玩家姓名:a天天天天天天天");
  ProgramSettings->GmRepeatOn = 1;
  CreateGlobal(StageLifetime(), GMForm, "GMForm");
  GMForm->RepeatInterval = 5;
  Send(172, Byte(1) + GmRecord({1}, {}, name));
  std::string text, fault;
  ASSERT_TRUE(platform::ReadBoundedFile(path, 1 << 20, text, fault));
  // The log's "玩家姓名：" + name is cut at 26 bytes: seven whole characters again.
  EXPECT_NE(text.find("玩家姓名：a天天天天天天天\r\n"), std::string::npos) << text;
  ProgramSettings->GmRepeatOn = 0;
  FreeGlobal(&GMForm);
}

TEST(WorkSkillLines, KindSkillLevelAndPercentage) {
  EXPECT_EQ(FormatWorkSkillLine(Byte(2) + Byte(6) + Le16(6) + Le32(500)), "(月)_采矿 等级:6/50%");
  EXPECT_EQ(FormatWorkSkillLine(Byte(0) + Byte(0) + Le16(6) + Le32(500)), "");
  EXPECT_EQ(FormatWorkSkillLine(Byte(9) + Byte(1) + Le16(0) + Le32(0)), "_伐木 等级:0/0%");
}

// --- Dice gambles and the lottery ---------------------------------------------------------

TEST_F(FeatureResults, ASecondHouseGambleChangesNothing) {
  SceneCtrl->SceneMode = 1;
  Send(154, Byte(1));
  ASSERT_NE(DiceHandle, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, 4);
  LBW_DiceHandle* first = DiceHandle;
  Send(154, Byte(1));
  EXPECT_EQ(DiceHandle, first);
  EXPECT_EQ(DiceHandle->PreviousSceneMode, 1);
}

TEST_F(FeatureResults, ADrawWithTheSameMoneyWinsNothingAndTakesTheTickets) {
  Role->Money = 100;
  Role->Bags[3].Slots[0].ItemId = 40322;
  Role->Bags[3].Length = Role->Bags[3].ItemCount = 1;
  ++Role->TotalItemCount;
  Send(165, Le32(100));
  EXPECT_EQ(Notices(), Lines{"您未中奖"});
  EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 0);
  Send(165, Le32(150));
  EXPECT_EQ(Notices(), Lines{"本期字花开奖您共赢得50元"});
}

TEST_F(FeatureResults, MembersLeaveTheGroupGambleAndTheLeaderEndsIt) {
  const uint8_t before = SceneCtrl->SceneMode;
  Send(154, Byte(3));
  ASSERT_NE(MultiDiceHandle, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, 4);
  for (int32_t i = 0; i < 7; ++i) MultiDiceHandle->Members[static_cast<size_t>(i)].Id = 100 + i;
  Send(171, Byte(2) + Le32(103));
  EXPECT_EQ(MultiDiceHandle->Members[3].Id, 104);
  EXPECT_EQ(MultiDiceHandle->Members[5].Id, 106);
  EXPECT_EQ(MultiDiceHandle->Members[6], TDiceMember{});
  Send(171, Byte(3) + Le32(999) + Byte(2) + Byte(5));  // no slot: only the state
  EXPECT_EQ(MultiDiceHandle->State, 6);
  Send(171, Byte(2) + Le32(100));
  EXPECT_EQ(MultiDiceHandle, nullptr);
  EXPECT_EQ(Notices(), Lines{"队长结束赌局"});
  EXPECT_EQ(SceneCtrl->SceneMode, before);
}

// --- End to end ---------------------------------------------------------------------------

TEST(FeatureResultsEndToEnd, FireworksTheBoardANightsRestAndAFoundPlayer) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm; }));
  const auto noticed = session_test::NoticeQueued;

  Session->SendWorldChat(ChatLinkBlock(), "#fireworks");
  ASSERT_TRUE(stepUntil([] { return ParticleSystem->CharFireworks.Fires[0] != nullptr; }));
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[0]->Text, "恭喜发财");
  EXPECT_EQ(MapCtrl->FireworksActive, 1);
  EXPECT_EQ(MapCtrl->FireworkEffects, 1);

  Session->SendWorldChat(ChatLinkBlock(), "#board");
  ASSERT_TRUE(stepUntil([] { return Dru_TenBoard != nullptr; }));
  EXPECT_EQ(Dru_TenBoard->Entries[0].Name, "林月如");
  EXPECT_EQ(Dru_TenBoard->Entries[3].Name, "");

  MsgSender->SendRestRequest();
  ASSERT_TRUE(stepUntil([] { return OKCancelForm->Visible; }));
  EXPECT_EQ(OKCancelForm->Prompt, "休息要花银两 30 ,要休息吗?");
  OKCancelForm->Confirm();
  ASSERT_TRUE(stepUntil([&] { return noticed("结束休息,你感到精神饱满."); }));
  EXPECT_TRUE(noticed("过夜休息..."));
  EXPECT_EQ(accounts.Features.RestsAnswered, 1);

  PlayerManager->AddPlayer(testkit::FeatureScript::kFoundPlayer);
  SetPlayerName(*PlayerManager->PlayerOfId(testkit::FeatureScript::kFoundPlayer), "阿奴");
  Session->SendWorldChat(ChatLinkBlock(), "#search");
  ASSERT_TRUE(stepUntil([&] { return noticed("你已成功找到阿奴行踪  此人正在恒山的耕种区"); }));
  EXPECT_EQ(SceneCtrl->Tracking.Map, 9504);
  EXPECT_TRUE(server.Faults.empty());
}

// --- Quizzes, riddle lanterns and treasures ------------------------------------------------

TEST_F(FeatureResults, TheLanternEventEndsWithItsRiddleAndTheSceneAndTheWishMessage) {
  std::string error;
  ASSERT_TRUE(testkit::WriteQuizSamples(world.Data().Path(), error)) << error;
  // On the lantern map, the lanterns with the pictures the player sees.
  UseMenuPictures(world, testkit::LanternPictures());
  Send(8, testkit::SceneEnterPayload(TDru_GuessLightHandler::kLanternMap, 400, 800, 4));
  ASSERT_EQ(SceneCtrl->MapNumber, TDru_GuessLightHandler::kLanternMap);
  Send(181, Byte(17));
  ASSERT_NE(Dru_GuessLightHandler, nullptr);
  std::string numbers;
  for (uint16_t n = 1; n <= 20; ++n) numbers += Le16(n);
  Send(181, Byte(19) + numbers);
  EXPECT_EQ(Dru_GuessLightHandler->Lantern(20)->QuestionNumber, 20);
  Send(181, Byte(20) + Byte(2) + Byte(0) + Byte(21));  // 0 and 21 ignored
  EXPECT_EQ(Dru_GuessLightHandler->Lantern(2)->Lit, 0);
  Send(181, Byte(21) + Byte(2) + Le16(4));
  EXPECT_EQ(Dru_GuessLightHandler->Lantern(2)->Lit, 1);
  // The riddle opens only for the lantern clicked last: the mouse on the
  // lantern's body for a frame, then a press there, well after the scene
  // entry.
  world.Advance(1000);
  const TDru_GuessLight& third = *Dru_GuessLightHandler->Lantern(3);
  const int32_t sx = third.X - MapCtrl->ViewLeft + 47, sy = third.Y - MapCtrl->ViewTop + 90;
  DrawnFrameWithMouseAt(world, sx, sy);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<const Tqo_HoverObject*>(&third));
  world.TakeQueued();
  PressAndReleaseAt(sx, sy);
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{std::string("\x94\x0F\x03", 3)});
  Send(181, Byte(22) + Byte(4) + Byte(1));
  EXPECT_EQ(Dru_StitchQA, nullptr);
  Send(181, Byte(22) + Byte(3) + Byte(1));
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StitchQA);
  EXPECT_EQ(Dru_GuessLightHandler->QuizOpen, 1);
  // The event's end closes the riddle through its close: modal state and
  // the quiz-open flag go with it.
  Send(181, Byte(18));
  EXPECT_EQ(Dru_StitchQA, nullptr);
  EXPECT_EQ(Dru_GuessLightHandler, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
  // The wish-lantern message with first byte 2 and every scene entry free
  // the handler too.
  Send(181, Byte(17));
  Send(188, Byte(77) + Byte(2));
  EXPECT_EQ(Dru_GuessLightHandler, nullptr);
  Send(181, Byte(17));
  Send(8, testkit::SceneEnterPayload(66, 100, 100, 4));
  EXPECT_EQ(Dru_GuessLightHandler, nullptr);
}

TEST_F(FeatureResults, FestivalQuizzesOpenOnceAndTheirVerdictsAreNoticed) {
  std::string error;
  ASSERT_TRUE(testkit::WriteQuizSamples(world.Data().Path(), error)) << error;
  Send(184, Byte(96) + Le16(1) + Byte(2));
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(Dru_StitchQA->Kind, 3);
  TDru_StitchQA* const first = Dru_StitchQA;
  Send(184, Byte(96) + Le16(1) + Byte(2));
  EXPECT_EQ(Dru_StitchQA, first) << "96 leaves the open quiz alone";
  Dru_StitchQA->Confirm();
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{std::string("\x98\x5D\x0B", 3)});
  Notices();
  Send(184, Byte(97) + Byte(1));
  Send(184, Byte(175) + Byte(3));
  Send(184, Byte(183) + Byte(2));
  Send(184, Byte(185) + Byte(4));  // only kind 5 has the couple's verdicts
  EXPECT_EQ(Notices(), (Lines{"答对了", "有默契喔", "答错了"}));
  // The festival flag and the server's treasure location.
  Send(169, Byte(183) + Byte(1));
  EXPECT_EQ(CommandPanelState->NpcSwitches[0], 1);
  Send(184, Byte(11) + Le16(9801) + Le16(5) + Le16(6));
  ASSERT_NE(Dru_Treasure, nullptr);
  EXPECT_EQ(Dru_Treasure->Mode, 0);
  EXPECT_EQ(Dru_Treasure->Text, "宝藏深藏于「第1海域」，座标：(5_6) ");
  Dru_Treasure->Cancel();
  Send(169, Byte(183) + Byte(2));
  EXPECT_EQ(CommandPanelState->NpcSwitches[0], 0);
}

TEST_F(FeatureResults, EachCoupleOrRiddleQuizReplacesTheOpenOne) {
  std::string error;
  ASSERT_TRUE(testkit::WriteQuizSamples(world.Data().Path(), error)) << error;
  const struct Case {
    uint8_t sub;
    int32_t kind;
  } cases[] = {{174, 5}, {182, 6}, {184, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    Send(184, Byte(96) + Le16(1) + Byte(2));
    ASSERT_NE(Dru_StitchQA, nullptr);
    const int32_t windows = MenuHandler->Windows.Count();
    Send(184, Byte(c.sub) + Le16(1) + Byte(2));
    ASSERT_NE(Dru_StitchQA, nullptr);
    EXPECT_EQ(Dru_StitchQA->Kind, c.kind);
    EXPECT_EQ(MenuHandler->Windows.Count(), windows) << "the open quiz went before the new one";
    Send(184, Byte(c.sub) + Le16(1) + Byte(2));
    EXPECT_EQ(MenuHandler->Windows.Count(), windows);
    Dru_StitchQA->Close();
    RunDeferredFrees();
  }
}
