// The scene's mini-game host: the start table (with fake games recording
// their creation and calls), the end table's reports, events and the
// 10,000 ms test, the tail, the abort path, the mouse routing with the
// chat-line rule, and a game that ends itself inside its own tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "games/model/TMiniGame.h"
#include "platform/Input.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_Effect.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "support/NpcWorld.h"
#include "ui/Tqo_Editor.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

// A game that records what the host asks of it.
class FakeGame : public TMiniGame {
 public:
  FakeGame(TMiniGameSlot slot, TMiniGameArgs args, std::vector<std::string>& log) : TMiniGame(slot, args), log_(log) {
    log_.push_back(std::string("create ") + MiniGameClassName(slot) + " " + std::to_string(args.A));
  }
  ~FakeGame() override { log_.push_back(std::string("free ") + MiniGameClassName(Slot)); }
  void Update(int32_t x, int32_t y, int32_t, int32_t) override {
    log_.push_back(std::string("update ") + MiniGameClassName(Slot) + " " + std::to_string(x) + "," + std::to_string(y));
    if (OnUpdate) OnUpdate();
  }
  void MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) override {
    log_.push_back(std::string("down ") + MiniGameClassName(Slot) + " " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void KeyDown(uint16_t key, uint8_t shift) override {
    log_.push_back(std::string("key down ") + MiniGameClassName(Slot) + " " + std::to_string(key) + " " + std::to_string(shift));
  }
  void KeyUp(uint16_t key, uint8_t shift) override {
    log_.push_back(std::string("key up ") + MiniGameClassName(Slot) + " " + std::to_string(key) + " " + std::to_string(shift));
  }
  int32_t Outcome(int32_t) const override { return outcome; }
  std::function<void()> OnUpdate;
  int32_t outcome = 0;

 private:
  std::vector<std::string>& log_;
};

class MiniGameHostTest : public window_test::NpcWindowWorld {
 protected:
  MiniGameHostTest() {
    InstallDrillWindowHooks();
    InstallEventWindowHooks();
    InstallImportantNewsHooks();
    CreateGlobal(StageLifetime(), MiniGames, "MiniGames");
    MiniGames->SetFactory([this](TMiniGameSlot slot, TMiniGameArgs args) -> std::unique_ptr<TMiniGame> {
      return std::make_unique<FakeGame>(slot, args, log);
    });
    PlayerManager->AddPlayer(kOwnId);
    // Condition 1 holds; events 20 (success) and 21 (failure) ask the
    // server for a decision, which shows as a [6B] request.
    Zil_Event->ConditionTable.Items.Writable(1).CondType = 1;
    Event(20), Event(21);
    Advance(20000);
  }
  // The fakes write into `log`: they go before it does.
  ~MiniGameHostTest() override { FreeGlobal(&MiniGames); }
  void Event(int32_t id) {
    TZil_Event& e = Zil_Event->EventTable.Items.Writable(static_cast<size_t>(id));
    e = TZil_Event{};
    e.ConditionIds = {1};
    e.EffectIds = {40};
  }
  // An effect of `type` at the front of the queue, as the effect runner
  // leaves it while its game runs.
  void FrontEffect(uint8_t type) {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = type;
    e->War.SuccessEvent = 20;
    e->War.FailureEvent = 21;
    SceneCtrl->EffectRunning = 1;
  }
  void Learn(uint16_t skill, uint16_t level) {
    Role->Arts[0].SkillId = skill;
    Role->Arts[0].Level = level;
    Role->ArtCount = 1;
  }
  // The requests sent, by their first bytes.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& s : TakeQueued()) out.push_back(s.substr(0, 2) == "6E" ? "6E " + s.substr(15) : s);
    return out;
  }
  static bool Has(const std::vector<std::string>& list, const std::string& prefix) {
    for (const std::string& s : list)
      if (s.rfind(prefix, 0) == 0) return true;
    return false;
  }
  FakeGame* Game(TMiniGameSlot slot) { return static_cast<FakeGame*>(MiniGames->Get(slot)); }
  // The scene registers its input with the window manager when it is made,
  // and in the game stage the window manager is there first; this world
  // makes the scene before it, so the key tests make it again (its games'
  // registry with it).
  void RemakeScene() {
    FreeGlobal(&SceneCtrl);
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), MiniGames, "MiniGames");
    MiniGames->SetFactory([this](TMiniGameSlot slot, TMiniGameArgs args) -> std::unique_ptr<TMiniGame> {
      return std::make_unique<FakeGame>(slot, args, log);
    });
  }
  std::vector<std::string> log;
};

}  // namespace

TEST_F(MiniGameHostTest, StartTableCreatesTheGamesWithTheirValues) {
  struct Case {
    int32_t game;
    uint16_t skill, level;
    std::string created;
    size_t birds;
  } cases[] = {
      {5, 2503, 21, "create TBird 2", 18},        {5, 2503, 0, "create TBird 2", 18},
      {5, 2503, 301, "create TBird 2", 18},       {5, 2503, 71, "create TBird 4", 36},
      {5, 2503, 5, "create TBird 1", 9},          {25, 0, 0, "create TBird 5", 15},
      {6, 3202, 48, "create TDru_Paper 9", 0},    {6, 3202, 49, "create TDru_Paper 10", 0},
      {6, 0, 0, "create TDru_Paper 1", 0},        {1, 0, 0, "create TZil_DrinkWine 1", 0},
      {33, 0, 0, "create TDru_Jigsaw 1", 0},      {48, 0, 0, "create LBW_CatchManHandle 2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " level " << c.level);
    log.clear();
    MiniGames->FreeAll();
    Learn(c.skill, c.level);
    SceneCtrl->SceneMode = 1;
    SceneCtrl->StartMiniGame(c.game);
    EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kMiniGameMode);
    EXPECT_EQ(SceneCtrl->SavedSceneMode, 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.created);
    if (c.birds) {
      EXPECT_EQ(MiniGames->BirdList.size(), c.birds);
    }
    SceneCtrl->MiniGameRunning = false;
  }
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "8A 0F"));
}

TEST_F(MiniGameHostTest, ThePaperGameTakesTheLastSlotHoldingItsSkill) {
  Learn(3202, 20);
  // A later slot beyond the counted ones still holds the skill.
  Role->Arts[7].SkillId = 3202;
  Role->Arts[7].Level = 48;
  SceneCtrl->StartMiniGame(6);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "create TDru_Paper 9");
}

TEST_F(MiniGameHostTest, StartNoticeAndQuietIds) {
  SceneCtrl->StartMiniGame(38);  // the casino's mahjong: no notice
  EXPECT_FALSE(Has(Sent(), "8A"));
  SceneCtrl->MiniGameRunning = false;
  SceneCtrl->StartMiniGame(17);  // the quiz: scene mode kept, the quiz asked for
  EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kMiniGameMode);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "8A 0F"));
  EXPECT_TRUE(Has(sent, "94 0D"));
}

TEST_F(MiniGameHostTest, AResultTooSoonAfterThePreviousEndCountsForNothingButTheTailRuns) {
  FrontEffect(18);
  SceneCtrl->StartMiniGame(1);
  SceneCtrl->MiniGameResult = 1;
  SceneCtrl->LastMiniGameEnd = GameClockMs() - 5000;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = Sent();
  EXPECT_FALSE(Has(sent, "6E"));
  EXPECT_FALSE(Has(sent, "6B"));
  EXPECT_TRUE(Has(sent, "24 05 01"));
  EXPECT_EQ(SceneCtrl->EffectCount, 0) << "the effect is popped";
  EXPECT_EQ(SceneCtrl->LastMiniGameEnd, GameClockMs()) << "the count starts again";
  EXPECT_EQ(MiniGames->Get(TMiniGameSlot::DrinkWine), nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, 1);

  // Counted: type 18 reports (4, 1).
  Advance(10000);
  FrontEffect(18);
  SceneCtrl->StartMiniGame(1);
  SceneCtrl->MiniGameResult = 1;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> counted = Sent();
  EXPECT_TRUE(Has(counted, "6E 04 01"));
  EXPECT_FALSE(Has(counted, "8A 13")) << "a type-18 effect sends no end notice";
}

TEST_F(MiniGameHostTest, TheQuizWindowGoesAtTheQuizEndCountedOrNot) {
  for (const uint32_t sinceLastEnd : {100u, 20000u}) {
    SCOPED_TRACE(sinceLastEnd);
    FrontEffect(5);
    SceneCtrl->StartMiniGame(17);
    CreateGlobal(StageLifetime(), Rov_StitchQA, "Rov_StitchQA");
    MenuHandler->AddWindow(Rov_StitchQA);
    const Tqo_GrBasic* quiz = Rov_StitchQA;
    SceneCtrl->MiniGameResult = 1;
    SceneCtrl->LastMiniGameEnd = GameClockMs() - sinceLastEnd;
    SceneCtrl->EndMiniGame();
    EXPECT_EQ(Rov_StitchQA, nullptr);
    EXPECT_FALSE(MenuHandler->HasWindow(quiz));
  }
}

TEST_F(MiniGameHostTest, GamesWithoutTheTimeTestRunTheirEventAtAnyTime) {
  FrontEffect(5);
  SceneCtrl->StartMiniGame(21);
  SceneCtrl->MiniGameResult = 1;
  SceneCtrl->LastMiniGameEnd = GameClockMs() - 100;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "6B")) << "the success event asks for its decision";
  EXPECT_TRUE(Has(sent, "8A 13"));
  EXPECT_TRUE(Has(sent, "24 05 01"));
}

TEST_F(MiniGameHostTest, ALostCarverGameReportsInsteadOfRunningTheFailureEvent) {
  FrontEffect(5);
  SceneCtrl->StartMiniGame(9);
  Game(TMiniGameSlot::CarveBee)->outcome = 0;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "6E 08 00"));
  EXPECT_FALSE(Has(sent, "6B"));
}

TEST_F(MiniGameHostTest, AnEmptyQueueCountsAsNotType18AndRunsNoEvent) {
  SceneCtrl->StartMiniGame(2);
  SceneCtrl->MiniGameResult = 7;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "6E 01 03")) << "the report goes whatever the effect type";
  EXPECT_TRUE(Has(sent, "8A 13"));
  EXPECT_TRUE(Has(sent, "24 05 01"));
}

TEST_F(MiniGameHostTest, ASecondEndOfTheSameGameDoesNothing) {
  SceneCtrl->StartMiniGame(21);
  SceneCtrl->EndMiniGame();
  Sent();
  SceneCtrl->EndMiniGame();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MiniGameHostTest, AGameEndingInsideItsOwnTickIsFreedAfterTheTick) {
  SceneCtrl->StartMiniGame(21 + 6);  // 27: ticked
  FakeGame* game = Game(TMiniGameSlot::FlapFly);
  ASSERT_NE(game, nullptr);
  bool ended = false;
  game->OnUpdate = [&] {
    SceneCtrl->EndMiniGame();
    ended = true;
    // Still alive here: the free waits for the tick to return.
    log.push_back("after end");
  };
  SceneCtrl->UpdateMiniGame();
  EXPECT_TRUE(ended);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "after end");
  EXPECT_EQ(log.back(), "free Tyq_FlapFly");
  EXPECT_EQ(MiniGames->Get(TMiniGameSlot::FlapFly), nullptr);
  EXPECT_EQ(MiniGames->RetiredCount(), 0u);
}

TEST_F(MiniGameHostTest, AStartPutsTheChatLogInItsPlainModeWithoutBackground) {
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobal(StageLifetime(), NoteForm, "NoteForm");
  NoteLog->DisplayMode = 2;
  NoteLog->BackgroundMode = 1;
  SceneCtrl->StartMiniGame(2);
  EXPECT_EQ(NoteLog->DisplayMode, 1);
  EXPECT_EQ(NoteLog->BackgroundMode, 0);
  FreeGlobal(&NoteForm);
  FreeGlobal(&NoteLog);
}

TEST_F(MiniGameHostTest, ALeftPressOnTheChatLineFocusesTheChatEditorAfterTheGame) {
  Tqo_Editor editor;
  ControlForm->ChatEditor = &editor;
  ControlForm->Visible = true;
  SceneCtrl->StartMiniGame(2);
  MenuHandler->SetFocus(nullptr);
  SceneCtrl->MiniGameMouseDown(platform::mbLeft, 0, 300, 590);
  EXPECT_EQ(log.back(), "down THitLight 0 226,586") << "the game gets the game point first";
  EXPECT_EQ(MenuHandler->FocusWidget, &editor);

  MenuHandler->SetFocus(nullptr);
  SceneCtrl->MiniGameMouseDown(platform::mbLeft, platform::ssCtrl, 300, 590);
  EXPECT_NE(MenuHandler->FocusWidget, &editor) << "Ctrl held";
  ControlForm->Visible = false;
  SceneCtrl->MiniGameMouseDown(platform::mbLeft, 0, 300, 590);
  EXPECT_NE(MenuHandler->FocusWidget, &editor) << "the bar hidden";
  ControlForm->ChatEditor = nullptr;
}

// Keys come as the window manager gets them from the main form.
TEST_F(MiniGameHostTest, TheGamesThatReadKeysHearThemFromTheWindowManagerAsTheirIdsRouteThem) {
  RemakeScene();
  const std::string shift = std::to_string(platform::ssShift | platform::ssCtrl | platform::ssAlt);
  struct Case {
    int32_t game;
    std::string down;  // what the game hears of Ctrl+Alt+Shift+Insert ("" nothing)
    bool hearsRelease;
  } cases[] = {
      {9, "key down Tux_CarveBee 45 " + shift, false},   {19, "key down Tux_CarveBee 45 " + shift, false},
      {14, "key down LBW_CatchManHandle 45 0", false}, {47, "key down LBW_CatchManHandle 45 0", false},
      {48, "key down LBW_CatchManHandle 45 0", false}, {52, "key down LBW_CatchManHandle 45 0", false},
      {60, "key down LBW_CatchManHandle 45 0", false}, {15, "key down LBW_FireToadHandle 45 " + shift, true},
      {20, "key down Tux_MagicBall 45 " + shift, false}, {27, "key down Tyq_FlapFly 45 " + shift, true},
      {28, "key down THux_FastBlade 45 0", false},     {2, "", false},
      {13, "", false},                                 {38, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game);
    MiniGames->FreeAll();
    SceneCtrl->MiniGameRunning = false;
    SceneCtrl->StartMiniGame(c.game);
    log.clear();
    uint16_t insert = platform::VK_INSERT;
    MenuHandler->KeyDown(insert, platform::ssShift | platform::ssCtrl | platform::ssAlt);
    if (c.down.empty()) {
      EXPECT_TRUE(log.empty());
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0], c.down);
    }
    log.clear();
    uint16_t released = platform::VK_INSERT;
    MenuHandler->KeyUp(released, platform::ssShift);
    ASSERT_EQ(log.size(), c.hearsRelease ? 1u : 0u);
    if (c.hearsRelease) {
      const std::string game = c.down.substr(9, c.down.find(' ', 9) - 9);
      EXPECT_EQ(log[0], "key up " + game + " 45 " + std::to_string(platform::ssShift));
    }
  }
  // Back on the map no game hears a key.
  SceneCtrl->SceneMode = 1;
  log.clear();
  uint16_t left = platform::VK_LEFT;
  MenuHandler->KeyDown(left, 0);
  MenuHandler->KeyUp(left, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(MiniGameHostTest, DuringAGameOnlyTheChatLinesEditingKeysReachTheFocusedEditorOnce) {
  RemakeScene();
  Tqo_Editor editor;
  std::vector<std::string> fired;
  editor.OnEnter = [&](Tqo_GrBasic*) { fired.push_back("enter"); };
  editor.OnUpKey = [&](Tqo_GrBasic*) { fired.push_back("up"); };
  editor.OnDownKey = [&](Tqo_GrBasic*) { fired.push_back("down"); };
  editor.SetText("abc");
  SceneCtrl->StartMiniGame(27);
  MenuHandler->SetFocus(&editor);
  auto press = [](uint16_t key) { MenuHandler->KeyDown(key, 0); };
  press(platform::VK_BACK);
  EXPECT_EQ(editor.Text, "ab") << "one character, not two";
  EXPECT_EQ(log.back(), "key down Tyq_FlapFly 8 0") << "the game hears it first";
  press(platform::VK_LEFT);
  press(platform::VK_DELETE);  // not a chat-line key in a game: the character stays
  EXPECT_EQ(editor.Text, "ab");
  press(platform::VK_RIGHT);
  press(platform::VK_BACK);
  EXPECT_EQ(editor.Text, "a") << "Left and Right moved the caret";
  press(platform::VK_UP);  // the flies' stab, not the chat history
  press(platform::VK_DOWN);
  press(platform::VK_RETURN);
  EXPECT_EQ(fired, std::vector<std::string>{"enter"});
  EXPECT_EQ(log.back(), "key down Tyq_FlapFly 13 0");
  // Outside a game the editor has all its keys again.
  SceneCtrl->SceneMode = 1;
  press(platform::VK_UP);
  EXPECT_EQ(fired.back(), "up");
  MenuHandler->SetFocus(nullptr);
}

TEST_F(MiniGameHostTest, AGameBoardGameEndedByItsOwnCodeReportsNothingAndFreesTheWeather) {
  CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  mek_homeHandle->GameBoardInUse = 1;
  SceneCtrl->StartMiniGame(21);
  SceneCtrl->MiniGameResult = 1;
  Sent();
  SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(sent, std::vector<std::string>{"24 05 01"});
  EXPECT_EQ(WeatherManager, nullptr);
  EXPECT_EQ(mek_homeHandle->GameBoardInUse, 0);
  EXPECT_EQ(MiniGames->Get(TMiniGameSlot::OddEven), nullptr);
}

TEST_F(MiniGameHostTest, AnAbortFreesGamesOutsideTheListToo) {
  CommandPanelState->ItemStartedGame = true;
  SceneCtrl->StartMiniGame(37);  // not in the abort list: freed all the same
  SceneCtrl->EndMiniGame();
  EXPECT_EQ(MiniGames->Get(TMiniGameSlot::ChessMan), nullptr);
  EXPECT_FALSE(CommandPanelState->ItemStartedGame);
  EXPECT_FALSE(Has(Sent(), "24 05 01")) << "an item-started game sends no state";
}

TEST_F(MiniGameHostTest, DiceRoutingByKind) {
  MiniGames->Create(TMiniGameSlot::Dice);
  MiniGames->Create(TMiniGameSlot::MultiDice);
  log.clear();
  for (int32_t kind : {0, 1, 2}) {
    SceneCtrl->DiceKind = kind;
    SceneCtrl->DiceMouseDown(platform::mbLeft, 0, 10, 20);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"down LBW_DiceHandle 0 10,20", "down LBW_MultiDiceHandle 0 10,20"}));
}
