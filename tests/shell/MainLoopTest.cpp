// The main form after a successful start-up, stepped tick by tick: the game
// clock, the keep-alive, the server clock, the GM repeat, the surface
// objects across focus changes, input forwarding, the game master's keys,
// battle pacing, display changes and shut-down.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TVH_Menu.h"
#include "core/Lifetime.h"
#include "games/model/TMiniGame.h"
#include "media/DataFolders.h"
#include "media/DragIcon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/GameMasterCommands.h"
#include "session/LBW_GMForm.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/ClientMain.h"
#include "shell/DisplaySetup.h"
#include "shell/ServerClock.h"
#include "shell/TApplication.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "support/TextInputSteps.h"
#include "testkit/PictureEncoders.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

using platform::EventType;

namespace {

const std::vector<std::string> kLoopLauncherArgs = {"-r", "QVOL", "-gwsip", "127.0.0.1", "-gwsport", "7000"};

// The program started as RunClient starts it, with the window's focus
// taken; the test steps the loop itself.
struct StartedClient : ::testing::Test {
  explicit StartedClient(const std::string& otherDat = "") : cd(dir.Path()), exe(dir.Path()) {
    testing_support::ResetHeadlessHost();
    dir.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
    if (!otherDat.empty()) dir.Write("Other.dat", otherDat);
    testkit::WriteStartupData(dir.Path());
    InitializeProgramUnits();
    CreateForm1();
    step = Form1->FormCreate(kLoopLauncherArgs);
    Application->ProcessMessages();
  }
  ~StartedClient() override {
    Form1->FormDestroy();
    FinalizeProgramUnits();
  }

  // Lets `ms` pass, then handles the events and runs the tick when due.
  void Step(int64_t ms = 20) {
    clock->Advance(ms);
    Application->ProcessMessages();
    Application->RunTimer();
  }
  void Push(EventType type) {
    platform::InputEvent e;
    e.type = type;
    platform::headless().PushEvent(e);
  }
  std::vector<std::string> Queued() const {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    return out;
  }
  // From the news picture through the login (which makes the message
  // sender) into the game.
  void EnterGame(int32_t ownId) {
    if (StageCtrl->CurrentStage == Tqo_StageCtrl::kNewsStage) StageCtrl->LeaveStage();
    Session->OwnId = ownId;
    StageCtrl->NextStage = Tqo_StageCtrl::kGameStage;
    StageCtrl->LeaveStage();
  }

  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd;
  testing_support::ScopedExecutableFolder exe;
  testing_support::ScopedFakeClock clock;
  StartupStep step;
};

struct FullScreenClient : StartedClient {
  FullScreenClient() : StartedClient(std::string(1, '\1')) {}
};

// A character table changed before the start, as a font-order correction of
// an earlier start in the same process leaves it.
struct ChangedCharacterTable {
  ChangedCharacterTable() : builtIn(GbOrderEntry(0)) { SetGbOrderEntry(0, builtIn ^ 0x5555); }
  ~ChangedCharacterTable() { FillOrderTables(); }
  uint16_t builtIn;
};
struct RestartedClient : ChangedCharacterTable, StartedClient {};

}  // namespace

TEST_F(RestartedClient, TheStartUpBeginsFromTheBuiltInCharacterTables) {
  ASSERT_FALSE(step.stop);
  EXPECT_EQ(GbOrderEntry(0), builtIn);
}

TEST_F(StartedClient, InTheGameAnItemLinkInAnEditorShowsTheItemsName) {
  const std::string link = {'\xE9', '\x03', '\0', '\0', '\0'};  // item 1001 of the data folder
  EXPECT_EQ(EditorLinkText(link), "【1001】");
  EnterGame(7);
  EXPECT_EQ(EditorLinkText(link), "【木剑】");
}

TEST_F(StartedClient, NoTickRunsBeforeTheLoopAndTheFirstReadsTheHeadStart) {
  ASSERT_FALSE(step.stop);
  EXPECT_TRUE(Form1->DXTimer1.Enabled());
  EXPECT_EQ(Form1->DXTimer1.TickCount(), 0);
  EXPECT_EQ(Form1->AppActive, 1);
  Step();
  ASSERT_EQ(Form1->DXTimer1.TickCount(), 1);
  EXPECT_GE(Form1->TickStartTime, 432000u);
  EXPECT_LE(Form1->TickStartTime, 432100u);
  EXPECT_EQ(platform::headless().FlipCount(), 1);
  // A tick is due once per 20 ms; a late tick does not catch up.
  Step(10);
  EXPECT_EQ(Form1->DXTimer1.TickCount(), 1);
  Step(75);
  Step(0);
  EXPECT_EQ(Form1->DXTimer1.TickCount(), 2);
}

TEST_F(StartedClient, TheKeepAliveLeavesEvery30SecondsOnceTheLoginEnabledIt) {
  Step(40000);
  EXPECT_TRUE(Queued().empty());
  Ping->Enabled = true;
  Ping->Reset();
  Step(29999);
  EXPECT_TRUE(Queued().empty());
  Step(1);
  EXPECT_EQ(Queued(), std::vector<std::string>{"\xAA"});
}

TEST(ServerClock, AdvancesByWholeSecondsOnceSet) {
  ServerDateTime = 0;
  ServerDateTimeMark = 1000;
  AdvanceServerClock(50000);
  EXPECT_EQ(ServerDateTime, 0);
  EXPECT_EQ(ServerDateTimeMark, 1000u);
  ServerDateTime = 45000.5;
  AdvanceServerClock(1999);
  EXPECT_EQ(ServerDateTime, 45000.5);
  AdvanceServerClock(3999);  // 2,999 ms: two seconds, the base moves by them
  EXPECT_DOUBLE_EQ(ServerDateTime, 45000.5 + 2.0 / 86400);
  EXPECT_EQ(ServerDateTimeMark, 3000u);
  AdvanceServerClock(4000);  // the 999 ms left over make a third second
  EXPECT_DOUBLE_EQ(ServerDateTime, 45000.5 + 3.0 / 86400);
  EXPECT_EQ(ServerDateTimeMark, 4000u);
  ServerDateTime = 0;
  ServerDateTimeMark = 0;
}

TEST_F(StartedClient, TheTickAdvancesTheServerClockAndSwitchesToTheTransferSocket) {
  ServerDateTime = 45000;
  ServerDateTimeMark = static_cast<uint32_t>(GameTickMs());
  Commute->SwitchToAlternate = true;
  Step(5000);
  EXPECT_DOUBLE_EQ(ServerDateTime, 45000 + 5.0 / 86400);
  EXPECT_TRUE(Commute->UseAlternate);
  // Two ticks 1.5 s apart: the half second left after the first counts
  // towards the second, three seconds in all.
  Step(1500);
  Step(1500);
  EXPECT_DOUBLE_EQ(ServerDateTime, 45000 + 8.0 / 86400);
  EXPECT_FALSE(Commute->SwitchToAlternate);
  ServerDateTime = 0;
  ServerDateTimeMark = 0;
}

TEST_F(StartedClient, TheGmRepeatCommandLeavesOncePerIntervalForAGameMaster) {
  EnterGame(5000);
  ASSERT_TRUE(Role && MsgSender);
  CreateGlobal(StageLifetime(), GMForm, "GMForm");  // an object of the game stage
  GMForm->RepeatTarget = 77;
  ProgramSettings->GmRepeatOn = 1;
  auto gmRequests = [&] {
    int n = 0;
    for (const std::string& r : Queued()) n += !r.empty() && static_cast<uint8_t>(r[0]) == 0x73;
    return n;
  };
  for (int32_t interval : {0, -3}) {
    GMForm->RepeatInterval = interval;
    Role->GmFlag = 1;
    Step(600000);
    Step(600000);
    EXPECT_EQ(gmRequests(), 0) << interval;
  }
  GMForm->RepeatInterval = 1;
  Role->GmFlag = 0;
  Step(120000);
  EXPECT_EQ(gmRequests(), 0);
  Role->GmFlag = 1;
  Step(60000);
  EXPECT_EQ(gmRequests(), 1);
  // The stopwatch takes its new mark on the tick after a send.
  Step(20);
  Step(59980);
  EXPECT_EQ(gmRequests(), 1);
  Step(20);
  EXPECT_EQ(gmRequests(), 2);
}

// The game master's keys of the game stage, pressed as a player presses
// them.
struct GameMasterClient : StartedClient {
  GameMasterClient() {
    EnterGame(kGameMaster);
    Role->RoleId = kGameMaster;
    Role->GmFlag = 1;
  }
  void Key(uint16_t key, uint8_t shift = 0) {
    platform::headless().PushKey(key, shift);
    Step();
  }
  // The queued requests of one opcode, in hexadecimal; the queues are
  // emptied.
  std::vector<std::string> Take(uint8_t opcode) {
    std::vector<std::string> out;
    for (const std::string& r : Queued())
      if (!r.empty() && static_cast<uint8_t>(r[0]) == opcode) out.push_back(testing_support::ToHex(r));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }

  static constexpr int32_t kGameMaster = 101;  // in the administrator band, one of the two battle debug ids
  static constexpr uint16_t kF9 = 120;
};

TEST_F(GameMasterClient, F9OpensThePanelStopsTheRepeatAndTogglesTheBattleDebugSwitch) {
  struct Case {
    const char* name;
    int32_t id;
    uint8_t gmFlag;
    bool panel;
    uint8_t debugAfterTwo[2];  // BattleDebugSwitch after the first and the second press
  } cases[] = {
      {"a battle debug id", 101, 1, true, {1, 0}},
      {"the other battle debug id", 102, 1, true, {1, 0}},
      {"another administrator", 50, 1, true, {0, 0}},
      {"a game master outside the administrator band", 5000, 1, false, {0, 0}},
      {"no game master", 101, 0, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeGlobal(&GMForm);
    Role->RoleId = c.id;
    Role->GmFlag = c.gmFlag;
    ProgramSettings->BattleDebugSwitch = 0;
    ProgramSettings->GmRepeatOn = 1;
    Key(kF9);
    EXPECT_EQ(GMForm != nullptr, c.panel);
    EXPECT_EQ(ProgramSettings->GmRepeatOn, c.panel ? 0 : 1);
    EXPECT_EQ(ProgramSettings->BattleDebugSwitch, c.debugAfterTwo[0]);
    // The second press keeps the panel (with what it remembers).
    if (GMForm) GMForm->RememberedText = "bob";
    Key(kF9);
    EXPECT_EQ(ProgramSettings->BattleDebugSwitch, c.debugAfterTwo[1]);
    if (c.panel) {
      EXPECT_EQ(GMForm->RememberedText, "bob");
    }
  }
  // With Ctrl or Alt held F9 is no GM key.
  FreeGlobal(&GMForm);
  Role->RoleId = 101;
  Role->GmFlag = 1;
  Key(kF9, platform::ssCtrl);
  Key(kF9, platform::ssAlt);
  EXPECT_EQ(GMForm, nullptr);
  EXPECT_EQ(ProgramSettings->BattleDebugSwitch, 0);
}

TEST_F(GameMasterClient, AltZSendsTheLastCommandAgainInItsLayout) {
  Take(0x73);
  Key('Z', platform::ssAlt);
  EXPECT_TRUE(Take(0x73).empty());  // nothing sent yet: nothing to repeat

  struct Case {
    const char* name;
    std::function<void()> send;
    std::string again;  // empty: the same bytes as the first request
  } cases[] = {
      {"give item", [] { RequestGmGiveItem(5001, 12, 40001, 5); }, ""},
      {"lock with minutes", [] { RequestGmItemCommand(5001, 5, 60); }, ""},
      {"organisation text", [] { RequestGmTextCommand(5001, 13, "org"); }, ""},
      {"command with the remembered name", [] { RequestGmCommand(5001, 8, GMForm->RememberedText); }, ""},
      // The jail goes out as a command with a value, its days in the first
      // byte where the jail request has them.
      {"jail", [] { RequestGmJail(5001, 10, 7); }, "73 89 13 00 00 0A 07 00 01"},
  };
  CreateGlobal(StageLifetime(), GMForm, "GMForm");
  GMForm->RememberedText = "bob";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    const std::vector<std::string> first = Take(0x73);
    ASSERT_EQ(first.size(), 1u);
    GMForm->RememberedText = "other";  // the record, not the panel, is sent again
    Key('Z', platform::ssAlt);
    EXPECT_EQ(Take(0x73), std::vector<std::string>{c.again.empty() ? first[0] : c.again});
    GMForm->RememberedText = "bob";
  }
  // Z without Alt is no key of the game master.
  Key('Z');
  EXPECT_TRUE(Take(0x73).empty());
}

TEST_F(GameMasterClient, AltTSendsTheJumpToThePanelsLastJumpTargetAgain) {
  Take(0x73);
  Key('T', platform::ssAlt);  // no panel yet
  CreateGlobal(StageLifetime(), GMForm, "GMForm");
  Key('T', platform::ssAlt);  // no jump confirmed yet
  EXPECT_TRUE(Take(0x73).empty());
  GMForm->JumpTarget = 77;
  Key('T', platform::ssAlt);
  EXPECT_EQ(Take(0x73), std::vector<std::string>{"73 4D 00 00 00 03"});
  Role->GmFlag = 0;
  Key('T', platform::ssAlt);
  EXPECT_TRUE(Take(0x73).empty());
}

TEST_F(GameMasterClient, HomeSendsTheHeadquartersSceneThatTheHashPromptSets) {
  Take(0x95);
  // The defaults: scene 9602, 300 seconds.
  Key(36);
  EXPECT_EQ(Take(0x95), std::vector<std::string>{"95 02 2C 01"});
  // "#" (key code 35, the End key's) asks for scene-seconds.
  ASSERT_NE(TextInputForm, nullptr);
  Key('#');
  EXPECT_EQ(TextInputForm->Question, "总坛场景-秒数");
  testing_support::AnswerTextInput(*TextInputForm, true, "9605-120");
  EXPECT_EQ(MenuHandler->HqSceneNumber, 9605);
  EXPECT_EQ(MenuHandler->HqSceneSeconds, 120);
  Key(36);
  EXPECT_EQ(Take(0x95), std::vector<std::string>{"95 05 78 00"});
  // A cancelled prompt changes nothing.
  Key('#');
  testing_support::AnswerTextInput(*TextInputForm, false, "9601-5");
  EXPECT_EQ(MenuHandler->HqSceneNumber, 9605);

  // Not in a battle, and not for a player who is no game master.
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  Key(36);
  EXPECT_TRUE(Take(0x95).empty());
  FreeGlobal(&VH_Fight);
  Role->GmFlag = 0;
  TextInputForm->Question.clear();
  Key(36);
  Key('#');
  EXPECT_TRUE(Take(0x95).empty());
  EXPECT_EQ(TextInputForm->Question, "");
}

TEST_F(StartedClient, ALostFocusFreesTheSurfaceObjectsAndTheNextTickMakesThemAgain) {
  Step();
  Tqo_StageCtrl* stage = StageCtrl;
  Tqo_MenuHandler* menus = MenuHandler;
  Tqo_MessageForm* dialog = MessageForm;
  Tqo_GameSet* options = GameSet;
  int flips = platform::headless().FlipCount();
  Push(EventType::FocusLost);
  Application->ProcessMessages();
  EXPECT_EQ(Form1->AppActive, 0);
  EXPECT_EQ(ChineseText, nullptr);
  EXPECT_EQ(CachePicDB, nullptr);
  EXPECT_EQ(VH_Menu, nullptr);
  EXPECT_EQ(DragIconPicture, nullptr);
  EXPECT_EQ(BattlePanelLayer(), nullptr);
  // Windowed: the next tick brings the surface back; nothing is drawn
  // until the application is active again.
  Step();
  EXPECT_NE(ChineseText, nullptr);
  EXPECT_NE(CachePicDB, nullptr);
  EXPECT_NE(VH_Menu, nullptr);
  EXPECT_NE(DragIconPicture, nullptr);
  Step();
  EXPECT_EQ(platform::headless().FlipCount(), flips);
  Push(EventType::FocusGained);
  Step();
  EXPECT_EQ(platform::headless().FlipCount(), flips + 1);
  EXPECT_EQ(StageCtrl, stage);
  EXPECT_EQ(MenuHandler, menus);
  EXPECT_EQ(MessageForm, dialog);
  EXPECT_EQ(GameSet, options);
}

TEST_F(FullScreenClient, InFullScreenOnlyTheActivationBringsTheSurfaceBack) {
  ASSERT_TRUE(Form1->DXDraw1.Options & doFullScreen);
  Push(EventType::FocusLost);
  Step();
  Step();
  EXPECT_EQ(ChineseText, nullptr);
  Push(EventType::FocusGained);
  Application->ProcessMessages();
  EXPECT_NE(ChineseText, nullptr);
}

TEST_F(StartedClient, AMinimisedWindowGetsItsSurfaceBackWhenItCanDrawAgain) {
  Step();
  platform::headless().SetCanDraw(false);
  Step();  // the surface is gone
  EXPECT_EQ(ChineseText, nullptr);
  Step();
  EXPECT_EQ(ChineseText, nullptr);
  int flips = platform::headless().FlipCount();
  platform::headless().SetCanDraw(true);
  Step();
  EXPECT_NE(ChineseText, nullptr);
  Step();
  EXPECT_EQ(platform::headless().FlipCount(), flips + 1);
}

TEST_F(StartedClient, ASurfaceLossRestoresWhatTheStageKeepsOnSurfaces) {
  // The login stage's background.
  std::vector<uint8_t> bgr(4 * 4 * 3, 0x80);
  dir.Write("backpic.jpg", testkit::EncodeJpeg(4, 4, bgr));
  StageCtrl->LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, Tqo_StageCtrl::kLoginStage);
  ASSERT_TRUE(StageCtrl->Background);
  Push(EventType::FocusLost);
  Application->ProcessMessages();
  EXPECT_FALSE(StageCtrl->Background);
  Step();
  EXPECT_TRUE(StageCtrl->Background);
  // The game stage's item pictures.
  EnterGame(5000);
  ASSERT_NE(ItemPictureDB, nullptr);
  Push(EventType::FocusLost);
  Application->ProcessMessages();
  EXPECT_EQ(ItemPictureDB, nullptr);
  Step();
  EXPECT_NE(ItemPictureDB, nullptr);
}

TEST_F(StartedClient, InputReachesTheStageControllersMethodPointers) {
  std::vector<std::string> seen;
  StageCtrl->KeyDownEvent = [&](uint16_t& key, uint8_t shift) {
    seen.push_back("down " + std::to_string(key) + " " + std::to_string(shift));
  };
  StageCtrl->KeyUpEvent = [&](uint16_t& key, uint8_t) { seen.push_back("up " + std::to_string(key)); };
  StageCtrl->CharEvent = [&](const std::string& c) { seen.push_back("char " + c); };
  StageCtrl->MouseDownEvent = [&](uint8_t b, uint8_t, int x, int y) {
    seen.push_back("press " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  StageCtrl->MouseUpEvent = [&](uint8_t b, uint8_t, int, int) { seen.push_back("release " + std::to_string(b)); };
  StageCtrl->MouseMoveEvent = [&](uint8_t, int x, int y) {
    seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  StageCtrl->DblClickEvent = [&] { seen.push_back("double"); };

  platform::headless().PushKey(platform::VK_TAB, platform::ssShift);
  platform::headless().PushChar("a");
  platform::InputEvent alt;
  alt.type = EventType::Char;
  alt.text = "x";
  alt.shift = platform::ssAlt;
  platform::headless().PushEvent(alt);
  platform::headless().PushClick(30, 40, platform::mbRight);
  Push(EventType::DblClick);
  Application->ProcessMessages();
  EXPECT_EQ(seen, (std::vector<std::string>{"down 9 1", "up 9", "char a", "move 30,40", "press 1 30,40",
                                            "release 1", "double"}));

  // The key goes by reference: the window manager may change it.
  StageCtrl->KeyDownEvent = [](uint16_t& key, uint8_t) { key = 0; };
  uint16_t key = platform::VK_RETURN;
  Form1->FormKeyDown(key, 0);
  EXPECT_EQ(key, 0);
}

// A game that keeps what it hears in a log that outlives it.
class KeyLoggingGame : public TMiniGame {
 public:
  KeyLoggingGame(TMiniGameSlot slot, std::shared_ptr<std::vector<std::string>> log)
      : TMiniGame(slot), log_(std::move(log)) {}
  void KeyDown(uint16_t key, uint8_t shift) override {
    log_->push_back("down " + std::to_string(key) + " " + std::to_string(shift));
  }
  void KeyUp(uint16_t key, uint8_t) override { log_->push_back("up " + std::to_string(key)); }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

TEST_F(StartedClient, AKeyThePlayerPressesDuringTheFlyGameReachesTheGame) {
  EnterGame(42);
  ASSERT_NE(SceneCtrl, nullptr);
  auto heard = std::make_shared<std::vector<std::string>>();
  CreateGlobal(StageLifetime(), MiniGames, "MiniGames");
  MiniGames->SetFactory([heard](TMiniGameSlot slot, TMiniGameArgs) -> std::unique_ptr<TMiniGame> {
    return std::make_unique<KeyLoggingGame>(slot, heard);
  });
  Step();
  SceneCtrl->StartMiniGame(27);
  platform::headless().PushKey(platform::VK_LEFT, platform::ssShift);
  Step();
  EXPECT_EQ(*heard, (std::vector<std::string>{"down 37 1", "up 37"}));
}

TEST(MainFormInput, EventsBeforeTheStageControllerExistAreIgnored) {
  testing_support::ResetHeadlessHost();
  TForm1 form;
  ASSERT_EQ(StageCtrl, nullptr);
  platform::InputEvent e;
  for (EventType type : {EventType::KeyDown, EventType::KeyUp, EventType::Char, EventType::MouseDown,
                         EventType::MouseUp, EventType::MouseMove, EventType::DblClick}) {
    e.type = type;
    form.WndProc(e);
  }
  uint16_t key = 65;
  form.FormKeyDown(key, 0);
  EXPECT_EQ(key, 65);
}

TEST_F(StartedClient, ABattleTheOwnClientCommandsTakesAtLeast25MsAFrame) {
  EnterGame(5000);
  ASSERT_TRUE(SceneCtrl && Role);
  Step();
  auto tickLength = [&] {
    int64_t before = platform::clock().MonotonicMs();
    Application->RunTimer();
    int64_t length = platform::clock().MonotonicMs() - before;
    clock->Advance(20);
    return length;
  };
  clock->Advance(20);
  EXPECT_EQ(tickLength(), 0);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  EXPECT_EQ(tickLength(), 0);  // the own character does not command it
  Role->BattleFlag = 1;
  EXPECT_EQ(tickLength(), 25);
  VH->warKind = TVH::kWarKindNoPacing;
  EXPECT_EQ(tickLength(), 0);
  VH->warKind = 0;
  SceneCtrl->SceneMode = 0;
}

TEST_F(StartedClient, ADisplayChangeInTheGameAsksToRestoreSixteenBits) {
  platform::InputEvent change;
  change.type = EventType::DisplayChanged;
  change.bitsPerPixel = 32;
  platform::headless().PushEvent(change);
  Application->ProcessMessages();
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());  // not in the game

  EnterGame(5000);
  platform::headless().ChangeDesktopMode({1280, 1024, 32});
  platform::headless().QueueAnswer(platform::MsgResult::Yes);
  platform::headless().PushEvent(change);
  Application->ProcessMessages();
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, kDisplayChangeQuestion);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(platform::headless().DesktopMode().bitsPerPixel, 16);
  EXPECT_FALSE(Application->Terminated());

  platform::headless().PushEvent(change);
  Application->ProcessMessages();  // the default answer: No
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Form1->StartupStopped, 1);
}

TEST_F(StartedClient, ShutDownMovesTheOldContactFilesIntoTheNewCharacterFolder) {
  EnterGame(12345);
  dir.Write("qv0000012345.stp", "ignore list");
  dir.Write("qv00000012345.frd", "friends");
  ASSERT_FALSE(platform::DirectoryExists(dir.File("prlfile")));
  Form1->FormDestroy();
  EXPECT_EQ(dir.Read("prlfile/qv0000012345.stp"), "ignore list");
  EXPECT_EQ(dir.Read("prlfile/qv00000012345.frd"), "friends");
  EXPECT_FALSE(platform::FileExists(dir.File("qv0000012345.stp")));
  EXPECT_EQ(platform::FileSize(dir.File("prlfile/gn30000012345.prl")), 1092);
  EXPECT_EQ(StageCtrl, nullptr);
  EXPECT_FALSE(Form1->DXDraw1.Initialized());
  EXPECT_EQ(ChineseText, nullptr);
  EXPECT_EQ(Form1->TransferKey, 0);
}

TEST_F(StartedClient, ShutDownWithTheCharacterFolderOnlySavesTheOptions) {
  dir.Write("prlfile/keep", "");
  EnterGame(77);
  dir.Write("qv0000000077.stp", "stays");
  Form1->FormDestroy();
  EXPECT_EQ(platform::FileSize(dir.File("prlfile/gn30000000077.prl")), 1092);
  EXPECT_EQ(dir.Read("qv0000000077.stp"), "stays");
}

TEST_F(StartedClient, AnExceptionOfAHandlerIsLoggedAndTheNextEventStillArrives) {
  std::vector<std::string> typed;
  StageCtrl->KeyDownEvent = [](uint16_t&, uint8_t) { throw std::runtime_error("handler broke"); };
  StageCtrl->CharEvent = [&](const std::string& c) { typed.push_back(c); };
  platform::headless().PushKey(65);
  platform::headless().PushChar("a");
  Application->ProcessMessages();
  EXPECT_EQ(typed, std::vector<std::string>{"a"});
  std::string errors;
  for (const std::string& name : platform::ListDirectory(dir.File("log")))
    if (name.rfind("ErrorLog", 0) == 0) errors += dir.Read("log/" + name);
  EXPECT_NE(errors.find("handler broke"), std::string::npos);
}

TEST_F(StartedClient, ShutDownLogsOutAndFlushesWhatIsQueued) {
  testkit::TestGameServer server;
  int port = server.Start();
  ASSERT_GT(port, 0);
  StageCtrl->LeaveStage();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  StageCtrl->ConnectAndLogin("PLAYERONE", "SECRET");
  ASSERT_TRUE(testkit::PollUntil([&] { return Commute->Connected && server.HasClient(); }));
  ASSERT_TRUE(server.Requests.empty());
  Form1->FormDestroy();
  EXPECT_EQ(Form1->LoggingOut, 1);
  EXPECT_EQ(Commute, nullptr);
  // The login request still queued went out before the socket closed.
  ASSERT_TRUE(testkit::PollUntil([&] { return !server.HasClient(); }));
  ASSERT_EQ(server.Requests.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(server.Requests[0].request[0]), 0x01);
}
