// The stage machine: the news picture, the login and new-character
// backgrounds, the game stage's windows, world and timers, leaving the game,
// and the frame with its hover step.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/SecureText.h"
#include "media/SharedPictures.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/TZil_Draw.h"
#include "scene/LBW_SceneHandle.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/shops/TFal_store.h"
#include "windows/assistant/TForm3.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/travel/Trov_ShowMap.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/children/TChild_Route.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;
using testing_support::Bytes;

namespace {

std::string RedJpeg(int w, int h) {
  std::vector<uint8_t> bgr(static_cast<size_t>(w * h * 3), 0);
  for (size_t i = 2; i < bgr.size(); i += 3) bgr[i] = 255;
  return testkit::EncodeJpeg(w, h, bgr);
}

using session_test::BackPixel;

class HoverProbe : public Tqo_GrBasic {
 public:
  void MouseEnter() override { ++entered; }
  void MouseLeave() override { ++left; }
  int entered = 0;
  int left = 0;
};

}  // namespace

TEST(NewsStage, AMissingPictureLeavesAnEmptyBackgroundAndAPressStillMovesOn) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kNewsStage);
  EXPECT_EQ(stage.Background, nullptr);
  EXPECT_NE(world.ErrorLog().find("ver001s"), std::string::npos) << world.ErrorLog();
  platform::host().FillBackBuffer(0x1234);
  stage.Draw();
  EXPECT_EQ(BackPixel(10, 10), 0x1234);  // nothing drawn over the cleared frame
  stage.MouseDownEvent(platform::mbLeft, 0, 5, 5);
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kLoginStage);
}

TEST(NewsStage, ThePictureIsDrawnAndAPressDuringATransferIsIgnored) {
  SessionWorld world;
  testkit::MrgWriter archive;
  archive.Add("ver001s", RedJpeg(32, 16));
  ASSERT_TRUE(archive.Write(world.Data().File("pic\\newinfo.mrg")));
  Tqo_StageCtrl& stage = world.Stage();
  stage.LoadNewsPicture();
  ASSERT_NE(stage.Background, nullptr);
  EXPECT_EQ(stage.Background->Width(), 32);
  platform::host().FillBackBuffer(0);
  stage.Draw();
  EXPECT_GT(BackPixel(10, 10) >> 11, 25);  // red
  EXPECT_EQ(BackPixel(40, 10), 0);

  stage.TransferPending = true;
  uint16_t key = platform::VK_RETURN;
  stage.KeyDownEvent(key, 0);
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kNewsStage);
  stage.TransferPending = false;
  stage.KeyDownEvent(key, 0);
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kLoginStage);
  EXPECT_EQ(stage.Background, nullptr);  // the news picture went with its stage
}

TEST(LoginStage, TheBackgroundPictureByLanguageType) {
  SessionWorld world;
  world.Data().Write("backpic.jpg", RedJpeg(8, 8));
  world.Data().Write("backpic_gat.jpg", RedJpeg(16, 8));
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  ASSERT_NE(stage.Background, nullptr);
  EXPECT_EQ(stage.Background->Width(), 8);
  LanguageType = 2;
  stage.RestoreStageSurface();
  LanguageType = 0;
  EXPECT_EQ(stage.Background->Width(), 16);
  // The new-character stage keeps the login's background.
  stage.LeaveStage();
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kNewRoleStage);
  EXPECT_NE(stage.Background, nullptr);
}

TEST(GameStage, EnteringCreatesTheWindowsTheWorldAndTheItemCache) {
  SessionWorld world;
  GameSet->VideoClass = 2;
  world.Data().Write("prlfile\\keep", "");
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  ASSERT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(stage.NextStage, Tqo_StageCtrl::kQuitStage);
  ASSERT_NE(ItemPictureDB, nullptr);
  EXPECT_EQ(ItemPictureDB->SheetSlots(), 80);
  EXPECT_EQ(ItemPictureDB->IconSlots(), 200);
  EXPECT_TRUE(ItemPictureDB->SurfaceSheet());
  EXPECT_EQ(SysButtonColumn->SysButtons.size(), 6u);
  EXPECT_EQ(SysButtonColumn->SysButtons[4]->Top, 244);
  EXPECT_EQ(SysButtonColumn->SysButtons[5]->Left, 767);
  ASSERT_EQ(stage.MoneyButtons.size(), 2u);
  EXPECT_EQ(stage.MoneyButtons[1]->Left, 710);
  EXPECT_EQ(stage.MoneyButtons[1]->Top, 5);
  EXPECT_EQ(stage.MoneyButtons[1]->Width, 44);
  EXPECT_EQ(stage.MoneyButtons[1]->Tag, 1);
  EXPECT_TRUE(NoteForm->Visible);
  EXPECT_EQ(ControlForm->ChannelButton->ChannelIndex, 2);
  EXPECT_FALSE(stage.CartButtons[0]->Visible);
  ASSERT_NE(mek_ImportantMes, nullptr);
  EXPECT_TRUE(mek_ImportantMes->Visible);
  EXPECT_NE(rov_ShowMap, nullptr);
  EXPECT_EQ(GameSet->LoadedPath, platform::ResolvePath(world.Data().File("prlfile\\gn30000005000.prl")));
  // A fresh character's file holds both buttons' places in index order.
  EXPECT_EQ(world.Data().Read("prlfile\\MoneyBtn5000.prl"),
            Int32ToBytes(660) + Int32ToBytes(5) + Int32ToBytes(710) + Int32ToBytes(5));

  // The second button does nothing; the item-mall button opens the mall.
  testing_support::ClickCentreOf(*stage.MoneyButtons[1]);
  EXPECT_EQ(Fal_store, nullptr);
  testing_support::ClickCentreOf(*stage.MoneyButtons[0]);
  ASSERT_NE(Fal_store, nullptr);
  EXPECT_TRUE(Fal_store->Visible);
}

namespace {
std::vector<const void*> gFreedInOrder;
TObjectFreedHook gFreedBeforeOrder = nullptr;
void RecordFreeOrder(const void* object) {
  gFreedInOrder.push_back(object);
  if (gFreedBeforeOrder) gFreedBeforeOrder(object);
}
}  // namespace

TEST(GameStage, LeavingFreesTheWorldInTheWorldsOwnOrderBeforeTheSceneController) {
  SessionWorld world;
  world.EnterGame();
  // Made in another order (the role after the children's routes, the tile
  // map before the scene map); the world frees them in this one.
  const std::vector<const void*> inWorldOrder = {ObjectAddress(SceneHandle), ObjectAddress(Zil_Draw),
                                                 ObjectAddress(Role), ObjectAddress(qo_Mans),
                                                 ObjectAddress(Child_Route)};
  const void* scene = ObjectAddress(SceneCtrl);
  gFreedInOrder.clear();
  gFreedBeforeOrder = ObjectFreedHook();
  SetObjectFreedHook(RecordFreeOrder);
  world.Stage().LeaveStage();
  SetObjectFreedHook(gFreedBeforeOrder);
  std::vector<const void*> freed;
  for (const void* p : gFreedInOrder)
    if (std::find(inWorldOrder.begin(), inWorldOrder.end(), p) != inWorldOrder.end()) freed.push_back(p);
  EXPECT_EQ(freed, inWorldOrder);
  const auto at = [](const void* p) { return std::find(gFreedInOrder.begin(), gFreedInOrder.end(), p) - gFreedInOrder.begin(); };
  EXPECT_LT(at(inWorldOrder.back()), at(scene));
  EXPECT_EQ(SceneCtrl, nullptr);
  EXPECT_EQ(Role, nullptr);
}

TEST(GameStage, EnteringLoadsTheCharactersOptionsAndTellsTheServer) {
  SessionWorld world;
  world.Data().Write("prlfile\\keep", "");
  world.Data().Write("prlfile\\Menu5000.set", Bytes({0, 0, 0, 1}));
  world.EnterGame();
  // No options file: the default channel and state switches go out.
  EXPECT_EQ(world.TakeQueuedHex(),
            (std::vector<std::string>{"2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00 09 02 0A 00 0B 01 0C 01 0D 01",
                                      "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 02 0D 01 0E 02 0F 02 10 01"}));
  EXPECT_EQ(ControlForm->ChannelButton->Caption, "轻声细语");
  EXPECT_EQ(GameSet->CommandPages[0][0], 1000);
  // The side files found are restored onto the game windows just made.
  EXPECT_EQ(ControlForm->SmallLogStep, 1);
  EXPECT_FALSE(NoteForm2->Visible);
  for (auto& button : SysButtonColumn->SysButtons) EXPECT_EQ(button->SlidOut, 0);
}

TEST(GameStage, OnATransferServerTheEdgeButtonsAndMazeWindowsAreNotMade) {
  SessionWorld world;
  Commute->UseAlternate = true;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  EXPECT_TRUE(SysButtonColumn->SysButtons.empty());
  EXPECT_TRUE(stage.MoneyButtons.empty());
  EXPECT_EQ(rov_ShowMap, nullptr);
  EXPECT_EQ(mek_ImportantMes, nullptr);
  EXPECT_EQ(GameSet->LoadedPath, "gn30000005000.prl");
}

TEST(GameStage, TheItemCacheByVideoClass) {
  for (int videoClass : {0, 1}) {
    SessionWorld world;
    GameSet->VideoClass = static_cast<uint8_t>(videoClass);
    world.EnterGame();
    EXPECT_EQ(ItemPictureDB->SheetSlots(), 40);
    EXPECT_EQ(ItemPictureDB->IconSlots(), 100);
    EXPECT_EQ(ItemPictureDB->SurfaceSheet(), videoClass == 1);
  }
}

TEST(GameStage, TheMoneyButtonTakesItsSavedPlaceAndSavesItsNewOne) {
  SessionWorld world;
  world.Data().Write("prlfile\\MoneyBtn5000.prl", Int32ToBytes(100) + Int32ToBytes(200) + "xyz");
  world.EnterGame();
  Tqo_DragButton& button = *world.Stage().MoneyButtons[0];
  EXPECT_EQ(button.Left, 100);
  EXPECT_EQ(button.Top, 200);
  // The cut second record leaves the second button where it was made.
  EXPECT_EQ(world.Stage().MoneyButtons[1]->Left, 710);
  button.EndDrag(300, 7);
  EXPECT_EQ(world.Data().Read("prlfile\\MoneyBtn5000.prl"),
            Int32ToBytes(300) + Int32ToBytes(7) + Int32ToBytes(710) + Int32ToBytes(5));
}

TEST(GameStage, AMissingServerIniIsLoggedOnceAndTheStageIsEntered) {
  auto count = [](const std::string& log) {
    size_t n = 0;
    const std::string line = "server.ini is missing";
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  };
  {
    SessionWorld world;
    world.EnterGame();
    EXPECT_EQ(count(world.ErrorLog()), 1u);
    EXPECT_NE(SceneCtrl, nullptr);
    // Worn pieces reach the controller while the game stage runs.
    EXPECT_TRUE(static_cast<bool>(Tqo_Man::PieceChangedHook));
  }
  SessionWorld world;
  world.Data().Write("server.ini", "一服*10.0.0.1*7000\r\n");
  world.EnterGame();
  EXPECT_EQ(count(world.ErrorLog()), 0u);
  EXPECT_NE(SceneCtrl, nullptr);
}

TEST(GameStage, TimersOfTheGameStage) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  world.TakeQueued();
  // The server address is reported once, 100,000 ms (plus the random part,
  // 0 here) after entering.
  world.TickAfter(100000);
  EXPECT_TRUE(world.TakeQueued().empty());
  world.TickAfter(1);
  std::vector<std::string> sent = world.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "\x02\xFF");
  world.TickAfter(200000);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_GT(Form3->Ticks, 0);

  // Play-time notices: at 50 minutes, then every hour; the sixth and later
  // ones repeat the last text.
  uint32_t entered = stage.GameEntryTime;
  world.Advance(3000000 - (world.GameClock() - entered));
  world.Tick();
  EXPECT_TRUE(NoteLog->ChatLines.empty());
  world.TickAfter(1);
  ASSERT_EQ(NoteLog->ChatLines.size(), 1u);
  EXPECT_EQ(NoteLog->ChatLines[0].Text, "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！");
  EXPECT_EQ(NoteLog->ChatLines[0].Kind, 12);
  EXPECT_EQ(NoteLog->ChatLines[0].Sender, -1);
  world.Advance((5 * 3600 + 55 * 60) * 1000 - (world.GameClock() - entered));
  for (int i = 0; i < 8; ++i) world.Tick();
  ASSERT_EQ(NoteLog->ChatLines.size(), 6u);
  EXPECT_EQ(NoteLog->ChatLines[5].Text, "系统讯息: 明天再继续玩吧，我好想睡觉喔.....");
  world.TickAfter(3600000);
  ASSERT_EQ(NoteLog->ChatLines.size(), 7u);
  EXPECT_EQ(NoteLog->ChatLines[6].Text, NoteLog->ChatLines[5].Text);
}

TEST(GameStage, LeavingTheGameFreesEveryWindowAndTheNextTickCloses) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  EXPECT_GT(MenuHandler->Windows.Count(), 20);
  testing_support::ClickCentreOf(*stage.MoneyButtons[0]);  // the item mall, made on demand
  ASSERT_NE(Fal_store, nullptr);
  // A second world entry while in the game ends it.
  stage.DispatchMessage(30, session_test::EnterWorldPayload(1, 5000, "own", 1001));
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kQuitStage);
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
  EXPECT_EQ(Fal_store, nullptr);
  EXPECT_EQ(SceneCtrl, nullptr);
  EXPECT_EQ(ItemPictureDB, nullptr);
  EXPECT_FALSE(stage.DrawReady);
  EXPECT_FALSE(Form1->CloseRequested);
  world.Tick();
  EXPECT_TRUE(Form1->CloseRequested);
}

TEST(Frame, TheHoverStepAndTheLitScene) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  HoverProbe a, b;
  MenuHandler->PrevHoverObject = &a;
  MenuHandler->HoverObject = &b;
  stage.Draw();
  EXPECT_EQ(a.left, 1);
  EXPECT_EQ(b.entered, 1);
  EXPECT_EQ(MenuHandler->PrevHoverObject, &b);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);

  // Frozen: no enter or leave.
  MenuHandler->HoverObject = &a;
  MenuHandler->HoverFlags = Tqo_MenuHandler::kHoverFrozen;
  stage.Draw();
  EXPECT_EQ(a.entered, 0);
  EXPECT_EQ(b.left, 0);
  MenuHandler->HoverFlags = 0;

  // The work picture, cleared first, covers the back buffer through the
  // light map and the light colour (without the map viewport, which would
  // draw the map onto it).
  FreeGlobal(&MapCtrl);
  WorkPicture->SetPixel(3, 4, 0xFFFF);
  LightMap->Fill(64);
  SceneCtrl->LightTint = 0x0841;  // one step of each channel
  platform::host().FillBackBuffer(0xFFFF);
  stage.Draw();
  EXPECT_EQ(BackPixel(3, 4), 0x0841);
  EXPECT_EQ(BackPixel(799, 599), 0x0841);
}

TEST(Credentials, ForgottenSecretsAreZeroedWhereTheyLay) {
  std::string secret(64, 'S');
  const char* buffer = secret.data();
  size_t size = secret.size();
  ReplaceSecret(secret, "NOPASSWORD");
  ASSERT_EQ(secret.data(), buffer);  // the buffer was reused for the filler
  for (size_t i = secret.size() + 1; i < size; ++i) ASSERT_EQ(buffer[i], 0) << i;
  EXPECT_EQ(secret, "NOPASSWORD");

  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  stage.KeepSecondPassword("SECOND99");
  Session->ReloginRecord.AccountLength = 3;
  Session->ReloginRecord.Account = {'a', 'b', 'c'};
  Session->ReloginRecord.PasswordLength = 2;
  Session->ReloginRecord.Password = {'x', 'y'};
  Session->ReloginRecord.SetAddress("192.168.100.200.99");
  stage.QuitGame();
  EXPECT_EQ(stage.NewSecondPassword, "");
  EXPECT_EQ(Session->ReloginRecord.AccountLength, 0);
  EXPECT_EQ(Session->ReloginRecord.Account[0], 0);
  EXPECT_EQ(Session->ReloginRecord.Password[1], 0);
  EXPECT_EQ(Session->ReloginRecord.AddressText(), "192.168.100.200");
}

// Sub-code 35 of message 181 fills the organisation rank record.
TEST(GameStage, RankDataOfTheServiceMessageFillsTheRankRecord) {
  SessionWorld world;
  world.EnterGame();
  Tqo_RankUnion& record = *CreateGlobal(ProgramLifetime(), RankUnion, "RankUnion");
  std::string name = "Hero";
  std::string body = testing_support::Bytes({35, 7, 0, 0, 0, 0x39, 0x30, 0, 0, 1, 4, 0}) + name;
  world.Stage().DispatchMessage(181, body);
  EXPECT_EQ(record.OrgId, 7);
  EXPECT_EQ(record.ChampionId, 12345);
  EXPECT_EQ(record.ChampionName, "Hero");
  world.Stage().DispatchMessage(181, testing_support::Bytes({35, 0, 0, 0, 0}));
  EXPECT_EQ(record.OrgId, 0);
  EXPECT_EQ(record.ChampionId, 0);
  world.Stage().DispatchMessage(181, testing_support::Bytes({34}));  // another service: the record stays
  EXPECT_EQ(record.OrgId, 0);
}
