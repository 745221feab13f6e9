// The scene controller on the injected clock: scene modes, map changes and
// their 20-second waits, the calendar and the light, the map rules, the
// tick by scene mode, and the test server's map changes end to end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/TcpSocket.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/MapRules.h"
#include "scene/MapTables.h"
#include "scene/TFlashPicManager.h"
#include "scene/TZil_Draw.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MapTableWriter.h"
#include "testkit/StringTableWriter.h"
#include "testkit/TestGameServer.h"
#include "text/StringTables.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"

using session_test::SessionWorld;
using testing_support::Bytes;

namespace {

// The sample place names and map tables, for the tests that read names.
void LoadSampleTables() {
  std::string fault;
  if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
  ASSERT_TRUE(StringTables->LoadBytes(testkit::EncodeStringTables(testkit::SampleStringTables()), fault)) << fault;
  if (!MapTables) CreateGlobal(StageLifetime(), MapTables, "MapTables");
  ASSERT_TRUE(MapTables->LoadBytes(testkit::EncodeMapTables(testkit::SampleMapTables()), fault)) << fault;
}

std::string LastNotice() {
  std::string last;
  for (const TSystemMessage& m : NoteLog->SystemMessages) last = m.Text;
  return last;
}

std::string MainLogText() {
  std::string text;
  if (MainLog) platform::ReadWholeFile(MainLog->CurrentFileName(), text);
  return text;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The first bytes of the queued requests.
std::vector<std::string> RequestHeads(const std::vector<std::string>& requests, size_t bytes) {
  std::vector<std::string> out;
  for (const std::string& r : requests) out.push_back(r.substr(0, bytes));
  return out;
}

// A game entered on map 1001 with the map counted as ready.
struct SceneWorld {
  SceneWorld() {
    world.EnterGame();
    world.TakeQueued();
  }
  SessionWorld world;
};

}  // namespace

// --- Scene modes ------------------------------------------------------------------------

TEST(SceneModes, ByMapNumberOnEntryAndAfterABattle) {
  struct Case {
    uint32_t map;
    uint8_t entry;
    uint8_t afterBattle;
  } cases[] = {
      {9360, 1, 1}, {9359, 0, 0}, {9701, 6, 6}, {9902, 0, 0}, {9903, 0, 0}, {6457, 0, 1},  {109, 0, 1},
      {1000, 0, 0}, {1301, 1, 1}, {23005, 8, 8}, {24002, 8, 8}, {9613, 6, 6}, {15046, 0, 0}, {7, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneModeOfMap(c.map), c.entry) << c.map;
    EXPECT_EQ(SceneModeOfMap(c.map, true), c.afterBattle) << c.map;
  }
}

TEST(SceneModes, ChangeSceneLoadsTheMapOfItsMode) {
  SceneWorld w;
  SceneCtrl->ChangeScene(9360);
  EXPECT_EQ(SceneCtrl->SceneMode, 1);
  EXPECT_EQ(SceneHandle->LoadedMap, 9360);
  EXPECT_EQ(Zil_objArray->LoadedMap, 9360);
  EXPECT_EQ(HunterManager->RefreshedMap, 9360);

  SceneCtrl->ChangeScene(9359);
  EXPECT_EQ(SceneCtrl->SceneMode, 0);
  EXPECT_EQ(Zil_Draw->LoadedMap, 9359);
  EXPECT_EQ(SceneCtrl->LastTileMap, 9359);

  SceneCtrl->ChangeScene(9701);
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  EXPECT_EQ(HunterManager->RefreshedMap, 9359);  // no NPC refresh in mode 6

  // 9902: a tile-map mode whose map is a scene map; no objects, NPCs or
  // weather.
  const int32_t loads = Zil_objArray->Loads, refreshes = HunterManager->Refreshes;
  SceneCtrl->ChangeScene(9902);
  EXPECT_EQ(SceneCtrl->SceneMode, 0);
  EXPECT_EQ(SceneHandle->LoadedMap, 9902);
  EXPECT_EQ(Zil_Draw->LoadedMap, 9359);
  EXPECT_EQ(Zil_objArray->Loads, loads);
  EXPECT_EQ(HunterManager->Refreshes, refreshes);
}

TEST(SceneModes, MapsSixFourFiveSevenAndOneHundredNineAreSceneMapsAfterABattle) {
  SceneWorld w;
  for (uint16_t map : {6457, 109}) {
    SCOPED_TRACE(map);
    OwnMan()->SetMapNo(map);
    SceneCtrl->ChangeScene(map);
    EXPECT_EQ(SceneCtrl->SceneMode, 0);
    SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
    SceneCtrl->ReturnFromBattle();
    EXPECT_EQ(SceneCtrl->SceneMode, 1);
    EXPECT_EQ(SceneCtrl->SceneChanging, 0);
  }
}

TEST(SceneModes, TheFallNoticeOnlyFromMapNineThousand) {
  SceneWorld w;
  SceneCtrl->ChangeScene(9001);
  SceneCtrl->ChangeScene(9135);
  EXPECT_NE(LastNotice(), "咻~你哇的一声跌入洞内");
  SceneCtrl->ChangeScene(9000);
  SceneCtrl->ChangeScene(9135);
  EXPECT_EQ(LastNotice(), "咻~你哇的一声跌入洞内");
}

// The quiz event holds on its four maps only; the horse race's state on the
// race map only, which is entered ready to ride.
TEST(SceneModes, AMapChangeKeepsTheQuizAndTheRaceStateOnTheirMapsOnly) {
  SceneWorld w;
  const struct {
    uint16_t map;
    uint8_t quiz;
    bool raceUnderWay;
    uint8_t sprinting;
  } cases[] = {{1300, 1, false, 0}, {2800, 1, false, 0}, {3300, 1, false, 0}, {8100, 1, false, 0},
               {1301, 0, false, 0}, {6457, 0, true, 1},  {9000, 0, false, 0}};
  for (const auto& c : cases) {
    Role->QuizRunning = 1;
    Role->Map6457FlagA = 1;
    Role->Map6457FlagB = false;
    Role->Map6457FlagC = 1;
    SceneCtrl->ChangeScene(c.map);
    EXPECT_EQ(Role->QuizRunning, c.quiz) << c.map;
    EXPECT_EQ(Role->Map6457FlagA, 0) << c.map;
    EXPECT_EQ(Role->Map6457FlagB, c.raceUnderWay) << c.map;
    EXPECT_EQ(Role->Map6457FlagC, c.sprinting) << c.map;
  }
}

// Entering a tile map aboard a ship: a sailing own ship comes along to the
// character's point; aboard a ship not the character's own, the view shows
// the own ship; on the own ship the view stays on the character.
TEST(SceneModes, EnteringATileMapAboardAShipBringsTheShipOrLooksAtIt) {
  SceneWorld w;
  if (!Dru_BoatManager) CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Tqo_Man& own = *qo_Mans->MyRole;
  TDru_BoatManager& ships = *Dru_BoatManager;
  ships.OwnShipId = 77;
  ships.AddShip(77, 1, "", 100, 200, 0, 0);
  TDru_Boat& ship = *ships.BoatOfId(77);
  own.ShipId = 77;
  ships.Sailing = 1;
  SceneCtrl->ChangeScene(1000);
  EXPECT_EQ(ship.X, own.X());
  EXPECT_EQ(ship.Y, own.Y());
  EXPECT_EQ(SceneCtrl->ViewX, own.X());
  ships.Sailing = 0;
  ship.X = own.X() + 300;
  ship.Y = own.Y() + 400;
  SceneCtrl->ChangeScene(1000);
  EXPECT_EQ(ship.X, own.X() + 300);
  EXPECT_EQ(SceneCtrl->ViewX, own.X() + 300);
  EXPECT_EQ(SceneCtrl->ViewY, own.Y() + 400);
  own.ShipId = own.Id;
  SceneCtrl->ChangeScene(1000);
  EXPECT_EQ(SceneCtrl->ViewX, own.X());
}

// --- Waiting for the server ----------------------------------------------------------------

// A rest left running by an earlier game stage does not finish in a new one.
TEST(SceneWaits, ANewSceneControllerStartsWithoutARest) {
  Resting = 1;
  RestRecovering = 1;
  SceneWorld w;
  EXPECT_EQ(Resting, 0);
  EXPECT_EQ(RestRecovering, 0);
  w.world.TickAfter(20001);
  for (const std::string& r : w.world.TakeQueuedHex()) EXPECT_NE(r.substr(0, 5), "57 02");
}

TEST(SceneWaits, AMissingSceneReadyMessageIsTakenAsComeAfterTwentySeconds) {
  SceneWorld w;
  SceneCtrl->ChangeScene(1301);
  EXPECT_EQ(SceneCtrl->SceneChanging, 1);
  EXPECT_EQ(Cursor->Kind, Tqo_SceneCtrl::kWaitingCursor);
  w.world.TickAfter(20000);
  EXPECT_EQ(SceneCtrl->SceneChanging, 1);
  EXPECT_TRUE(w.world.TakeQueued().empty());
  w.world.TickAfter(1);
  EXPECT_EQ(SceneCtrl->SceneChanging, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(w.world.TakeQueuedHex(), (std::vector<std::string>{"24 05 01", "72"}));
}

TEST(SceneWaits, TheServersSceneReadyEndsTheChangeOnce) {
  SceneWorld w;
  SceneCtrl->ChangeScene(1301);
  w.world.Stage().DispatchMessage(49, "");
  EXPECT_EQ(SceneCtrl->SceneChanging, 0);
  EXPECT_EQ(w.world.TakeQueuedHex(), (std::vector<std::string>{"24 05 01", "72"}));
  w.world.Stage().DispatchMessage(49, "");  // no change waits: nothing
  EXPECT_TRUE(w.world.TakeQueued().empty());
}

TEST(SceneWaits, AnUnansweredChangeRequestIsResentEveryTwentySecondsByAreaGroup) {
  struct Case {
    const char* input;
    uint16_t map;
    const char* kind;
    uint8_t opcode;
  } cases[] = {
      {"1099-100-200", 1099, "ChangeScene", 0x5D},  // group 10, as the own map 1001
      {"1301-100-200", 1301, "Sd_ChangeScene", 0x08},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    SceneWorld w;
    ASSERT_EQ(OwnMan()->MapNo, 1001);
    SceneCtrl->MapNumber = 1000;
    SceneCtrl->SceneMode = 0;
    w.world.TickAfter(1);
    const uint8_t ke = SceneCtrl->Ke;
    const uint32_t level = SceneCtrl->LightLevel;
    SceneCtrl->OnGotoInput(true, c.input);
    EXPECT_EQ(RequestHeads(w.world.TakeQueued(), 4),
              std::vector<std::string>{std::string("\x9B\x39", 2) + std::string(1, char(c.map & 0xFF)) +
                                       std::string(1, char(c.map >> 8))});
    EXPECT_EQ(SceneCtrl->ChangeRequestPending, 1);
    // The line as written (a count line names it after "like: ").
    const std::string line = std::string("] Tqo_SceneCtrl.RechangeScene(") + c.kind + ")! map=" +
                             std::to_string(c.map) + ", account=" + Session->Account;
    const std::string logBefore = MainLogText();
    for (int round = 1; round <= 3; ++round) {
      w.world.TickAfter(20000);
      EXPECT_TRUE(w.world.TakeQueued().empty()) << round;
      w.world.TickAfter(1);
      const std::vector<std::string> sent = w.world.TakeQueued();
      ASSERT_EQ(sent.size(), 2u) << round;
      EXPECT_EQ(sent[0], std::string("\x24\x05\x02", 3));
      EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), c.opcode);
      // One line a resend: twenty seconds apart they are no flood the log
      // would count instead.
      EXPECT_EQ(Count(MainLogText(), line) - Count(logBefore, line), static_cast<size_t>(round)) << round;
    }
    // Over a minute without an answer: the calendar and the light stood
    // still.
    EXPECT_EQ(SceneCtrl->Ke, ke);
    EXPECT_EQ(SceneCtrl->LightLevel, level);
  }
}

TEST(SceneWaits, GotoNumbersOutsideSixteenBitsAreRefusedBeforeAnythingIsStored) {
  SceneWorld w;
  for (const char* bad : {"70000-1-1", "1-65536-1", "1--1-1", "1-2", "a-b-c", "1-2-3-4"}) {
    SCOPED_TRACE(bad);
    SceneCtrl->OnGotoInput(true, bad);
    EXPECT_EQ(SceneCtrl->ChangeRequestPending, 0);
    EXPECT_EQ(SceneCtrl->PendingMap, 0);
    EXPECT_TRUE(w.world.TakeQueued().empty());
  }
  SceneCtrl->OnGotoInput(true, "65535-65535-0");
  EXPECT_EQ(SceneCtrl->PendingMap, 65535);
  EXPECT_EQ(SceneCtrl->PendingDirection, 4);
}

// --- Calendar and light --------------------------------------------------------------------

TEST(GameCalendar, TheEnterGameValueCountsPassedStepsTheClockMessageDoesNot) {
  SceneWorld w;
  const uint32_t t = w.world.GameClock();
  SceneCtrl->SetGameClock(7);
  EXPECT_EQ(ClockSteps, 4);
  EXPECT_EQ(SceneCtrl->ClockBaseTime, t - 225000);
  EXPECT_EQ(SceneCtrl->Shichen, 0);
  EXPECT_EQ(SceneCtrl->Ke, 7);

  SceneCtrl->SetGameClockBase(7);
  EXPECT_EQ(ClockSteps, 7);
  EXPECT_EQ(SceneCtrl->ClockBaseTime, t);

  // Through the server's message 51: clock base and online seconds.
  w.world.Stage().DispatchMessage(51, Bytes({0x80, 0x87, 0, 0, 10, 0, 0, 0}));  // 34,688
  EXPECT_EQ(ClockSteps, 34688);
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(SceneCtrl->Year, 1);
  EXPECT_EQ(SceneCtrl->Month, 0);
  EXPECT_EQ(SceneCtrl->Day, 1);
  EXPECT_EQ(SceneCtrl->Shichen, 4);
  EXPECT_EQ(Session->OnlineSeconds, 10);
  EXPECT_EQ(Session->OnlineCounter, 10) << "the online counter the rules ask";
  // A cut message changes nothing.
  w.world.Stage().DispatchMessage(51, Bytes({1, 0, 0, 0}));
  EXPECT_EQ(ClockSteps, 34688);

  // The local clock runs at most three steps ahead.
  SceneCtrl->SetGameClockBase(34560);
  w.world.Advance(75000 * 10);
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(SceneCtrl->Year, 1);
  EXPECT_EQ(SceneCtrl->Ke, 3);
}

TEST(DayLight, ShichenLevelsAndTheBlendOfTheFirstAndLastStep) {
  SceneWorld w;
  SceneCtrl->MapNumber = 1000;
  SceneCtrl->SceneMode = 0;
  auto levelAt = [&](int32_t steps, uint32_t after) {
    SceneCtrl->SetGameClockBase(steps);
    w.world.Advance(after);
    SceneCtrl->UpdateGameClock();
    SceneCtrl->UpdateDayLight();
    return SceneCtrl->LightLevel;
  };
  EXPECT_EQ(levelAt(6 * 8 + 3, 0), 72u);
  EXPECT_EQ(levelAt(6 * 8 + 0, 0), 70u);      // the mean of shichen 5 and 6
  EXPECT_EQ(levelAt(6 * 8 + 0, 37500), 71u);  // half-way
  EXPECT_EQ(levelAt(6 * 8 + 0, 75000), 72u);  // the next step: shichen 6 alone
  EXPECT_EQ(levelAt(6 * 8 + 7, 0), 72u);
  EXPECT_EQ(levelAt(6 * 8 + 7, 74999), 70u);
  EXPECT_EQ(levelAt(0, 0), 24u);  // shichen 0 with shichen 11
  // The tint of shichen 0 at ke 3: green 3, blue 5.
  levelAt(3, 0);
  EXPECT_EQ(SceneCtrl->LightTint, 3u * 32 + 5);
}

TEST(DayLight, NeutralMapsAndModes) {
  SceneWorld w;
  struct Case {
    uint16_t map;
    uint8_t mode;
    bool neutral;
  } cases[] = {
      {9605, 6, true}, {1000, 0, false}, {1399, 1, true}, {1300, 1, false}, {21555, 1, false}, {1000, 4, true},
      {1000, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    SceneCtrl->MapNumber = c.map;
    SceneCtrl->SceneMode = c.mode;
    SceneCtrl->SetGameClockBase(3);  // shichen 0: far from neutral
    SceneCtrl->UpdateGameClock();
    SceneCtrl->UpdateDayLight();
    EXPECT_EQ(SceneCtrl->LightLevel == 64 && SceneCtrl->LightTint == 0, c.neutral);
  }
}

TEST(DayLight, TheFrameFillsTheLightMapWithTheLevel) {
  SceneWorld w;
  SceneCtrl->LightLevel = 30;
  SceneCtrl->Draw();
  EXPECT_EQ(LightMap->Pixels()[0], 30);
  EXPECT_EQ(LightMap->Pixels()[800 * 600 - 1], 30);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kMiniGameMode;
  SceneCtrl->Draw();
  EXPECT_EQ(LightMap->Pixels()[800 * 300], 64);
}

// --- Map rules ------------------------------------------------------------------------------

TEST(MapRules, AreaGroups) {
  struct Case {
    int32_t a, b;
    bool same;
  } cases[] = {
      {1301, 1399, true}, {4310, 4311, false}, {9601, 9606, true}, {100, 5, true},   {101, 1, false},
      {25, 36, true},     {27, 48, true},      {26, 27, false},    {9611, 9711, true}, {9001, 9005, true},
      {9005, 9006, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MapAreaGroup(c.a) == MapAreaGroup(c.b), c.same) << c.a << " " << c.b;
  EXPECT_EQ(MapAreaGroup(9703), 123);
  EXPECT_EQ(MapAreaGroup(9855), 455);
}

TEST(MapRules, PlaceNamesRegionOriginsAndForbiddenActions) {
  SceneWorld w;
  LoadSampleTables();
  EXPECT_EQ(MapPlaceName(23005), SceneName(247) + "1\xBC\xD3");
  EXPECT_EQ(MapPlaceName(24002), SceneName(248) + "2\xBC\xD3");
  EXPECT_EQ(SceneName(247), "村庄");
  EXPECT_EQ(MapPlaceName(15910), "迷宫7层");
  EXPECT_EQ(MapPlaceName(15940), "迷宫6层");
  EXPECT_EQ(MapPlaceName(22007), "");
  EXPECT_EQ(MapPlaceName(1303), "西夏市街");
  EXPECT_EQ(MapPlaceName(4396), "终南山后山");
  EXPECT_EQ(MapPlaceName(9503), "农田");

  struct Origin {
    uint16_t map;
    int32_t x, y;
  } origins[] = {{2640, 4000, 1800}, {4311, 13440, 10080}, {1001, 0, 0}};
  for (const Origin& o : origins) {
    SceneCtrl->ChangeScene(o.map);
    EXPECT_EQ(SceneCtrl->RegionOriginX, o.x) << o.map;
    EXPECT_EQ(SceneCtrl->RegionOriginY, o.y) << o.map;
  }
  SceneCtrl->ChangeScene(1303);
  EXPECT_EQ(ControlBarState->PlaceName, "西夏市街");

  struct Forbidden {
    uint16_t map;
    int32_t action;
    bool refused;
  } forbidden[] = {{15940, 5, true}, {15940, 3, false}, {17375, 3, false}, {17369, 3, true}, {17375, 6, true}};
  for (const Forbidden& f : forbidden) {
    SCOPED_TRACE(f.map);
    SceneCtrl->MapNumber = f.map;
    const size_t before = NoteLog->SystemMessages.size();
    EXPECT_EQ(SceneCtrl->MapForbidsAction(f.action), f.refused);
    EXPECT_EQ(NoteLog->SystemMessages.size() > before, f.refused);
  }
  SceneCtrl->MapNumber = 15940;
  SceneCtrl->MapForbidsAction(5);
  EXPECT_EQ(LastNotice(), "此场景无法使用凌波微步");
}

TEST(MapRules, TheMapTableFileIsReadWithBounds) {
  const std::string good = testkit::EncodeMapTables(testkit::SampleMapTables());
  TMapTables t;
  std::string fault;
  ASSERT_TRUE(t.LoadBytes(good, fault)) << fault;
  int32_t x = -1, y = -1;
  EXPECT_TRUE(t.Origin(2640, x, y));
  EXPECT_EQ(x, 4000);
  EXPECT_EQ(t.PlaceEntry(1303), 4);
  // Every cut of the file is refused and leaves the tables empty.
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(t.LoadBytes(good.substr(0, n), fault)) << n;
    EXPECT_TRUE(t.Runs.empty() && t.Origins.empty() && t.RegionName(0).empty()) << n;
  }
  EXPECT_FALSE(t.LoadBytes(good + "x", fault));
  // A run naming an entry past the place names is damage.
  TMapTables bad = testkit::SampleMapTables();
  bad.Runs.push_back({1, 2, kMapPlaceEntryCount});
  EXPECT_FALSE(t.LoadBytes(testkit::EncodeMapTables(bad), fault));
  EXPECT_EQ(t.PlaceEntry(1303), -1);
  EXPECT_FALSE(t.Origin(2640, x, y));
  EXPECT_EQ(x, 0);
}

TEST(MapRules, HeadquartersOwnersStayOthersAreSentOut) {
  struct Case {
    uint16_t map;
    size_t slot;
  } cases[] = {{9603, 3}, {9608, 3}, {9711, 6}, {9713, 8}};
  for (const Case& c : cases) {
    for (bool owner : {true, false}) {
      SCOPED_TRACE(std::to_string(c.map) + (owner ? " owner" : " other"));
      SceneWorld w;
      PlayerManager->AddPlayer(5000);
      OwnPlayer()->OrgId = 77;
      OrgManager->SiteHolders.fill(0);
      OrgManager->SiteHolders[c.slot] = owner ? 77 : 78;
      SceneCtrl->MapNumber = c.map;
      Form1->CloseRequested = 0;
      w.world.TickAfter(1);
      EXPECT_EQ(Form1->CloseRequested, owner ? 0 : 1);
      // The tick that asked for the end ran on live objects.
      EXPECT_NE(SceneCtrl, nullptr);
    }
  }
  EXPECT_EQ(HeadquartersSlot(9711), 6);
  EXPECT_EQ(HeadquartersSlot(9714), 0);
}

// --- The scene tick ------------------------------------------------------------------------------

TEST(SceneTick, TimedActionDurations) {
  SceneWorld w;
  struct Case {
    int32_t kind;
    uint8_t open;
    int32_t testMs;
    bool feature;
    uint32_t duration;
  } cases[] = {
      {65, 1, 30000, false, 30000},  {65, 0, 30000, false, 1200000}, {65, 1, -5000, false, 1200000},
      {65, 0, 0, true, 600000},      {47, 1, 1000, true, 1000},       {67, 0, 0, false, 900000},
      {48, 1, 30000, false, 2500},   {102, 0, 0, false, 10000},       {12, 0, 0, false, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Sp_Wugon_Open = c.open;
    Sp_Wugon_ProcessTime = c.testMs;
    SceneCtrl->FeatureFlag1 = c.feature;
    Cursor->Kind = c.kind;
    EXPECT_EQ(SceneCtrl->TimedActionDuration(), c.duration);
  }
  Cursor->Kind = 22;
  Cursor->ActionSubKind = 2;
  EXPECT_EQ(SceneCtrl->TimedActionDuration(), 8000u);
  Cursor->ActionSubKind = 3;
  EXPECT_EQ(SceneCtrl->TimedActionDuration(), 5000u);

  // Kind 65 with the test switch and 30 s lasts 30,000 ms.
  Sp_Wugon_Open = 1;
  Sp_Wugon_ProcessTime = 30000;
  Cursor->Kind = 65;
  SceneCtrl->ActionRunning = 1;
  SceneCtrl->ActionStartTime = w.world.GameClock();
  w.world.TickAfter(30000);
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
  w.world.TickAfter(1);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
  Sp_Wugon_Open = 0;
  Sp_Wugon_ProcessTime = 0;
}

TEST(SceneTick, WorldManagersRunOnlyInTheWorldModesAndTheMapViewDrawsInModeTwelve) {
  SceneWorld w;
  ASSERT_NE(MapCtrl, nullptr);
  struct Case {
    uint8_t mode;
    bool runs;
    bool draws;
  } cases[] = {{0, true, true}, {1, true, true}, {6, true, true}, {8, true, true},
               {4, false, false}, {12, false, true}, {3, false, false}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    SceneCtrl->SceneMode = c.mode;
    const int32_t frames = HunterManager->Frames;
    w.world.TickAfter(20);
    EXPECT_EQ(HunterManager->Frames > frames, c.runs);
    const int64_t drawn = MapCtrl->FramesDrawn;
    SceneCtrl->Draw();
    EXPECT_EQ(MapCtrl->FramesDrawn > drawn, c.draws);
  }
}

TEST(SceneTick, BackspaceDuringAMiniGameReachesTheFocusedEditor) {
  SceneWorld w;
  Tqo_Editor* editor = ControlForm->ChatEditor;
  ASSERT_NE(editor, nullptr);
  MenuHandler->SetFocus(editor);
  editor->SetText("abc");
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kMiniGameMode;
  uint16_t backspace = platform::VK_BACK;
  MenuHandler->KeyDown(backspace, 0);
  EXPECT_EQ(editor->Text, "ab") << "one character, not two";
  uint16_t home = platform::VK_HOME;  // not a chat-line key during a game
  MenuHandler->KeyDown(home, 0);
  MenuHandler->KeyDown(backspace, 0);
  EXPECT_EQ(editor->Text, "a") << "the caret stayed at the end";
}

// --- The world's objects ---------------------------------------------------------------------------

TEST(SceneWorld, EnteringTheGameTwiceNeitherLeaksNorDoublesTheKeptObjects) {
  SessionWorld world;
  world.EnterGame();
  const TFlashPicManager* first = FlashPicManager;
  ASSERT_NE(first, nullptr);
  SceneCtrl->FreeWorld();
  EXPECT_NE(FlashPicManager, nullptr);  // kept by FreeWorld
  EXPECT_NE(ROV_KDraw, nullptr);
  EXPECT_NE(Dru_SkyLanternManager, nullptr);
  EXPECT_EQ(qo_Mans, nullptr);
  world.EnterGame();
  EXPECT_NE(FlashPicManager, nullptr);
  EXPECT_TRUE(FlashPicManager->Loaded);
  EXPECT_NE(qo_Mans, nullptr);
}

// --- End to end ----------------------------------------------------------------------------------------

TEST(SceneEndToEnd, TheServersSceneReadyEndsTheChangeAndGotoMovesThePlaceName) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1303;
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1303; }));
  LoadSampleTables();
  // The server's 49 ends the change well before its 20 s.
  const uint32_t entered = world.GameClock();
  ASSERT_TRUE(stepUntil([] { return SceneCtrl->SceneChanging == 0; }));
  EXPECT_LT(world.GameClock() - entered, 20000u);

  Session->SendWorldChat(ChatLinkBlock(), "#goto 1101 240 360");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl->MapNumber == 1101 && SceneCtrl->SceneChanging == 0; }));
  EXPECT_EQ(ControlBarState->PlaceName, "高昌迷宫");
  EXPECT_EQ(OwnMan()->X(), 240);
  // The own character made anew for the map keeps the body the server's
  // role data gives it.
  EXPECT_EQ(OwnMan()->PlayerBattleLook(), 1);
  EXPECT_EQ(accounts.World.SceneEntries, 1);
  EXPECT_TRUE(accounts.WorldChat.empty());  // the command is not chat

  Session->SendWorldChat(ChatLinkBlock(), "#clock 34560");
  ASSERT_TRUE(stepUntil([] { return ClockSteps == 34560; }));
  EXPECT_TRUE(server.Faults.empty());
}

TEST(DayLight, ALightningFlashOnlyAfterMoreThanTheDrawnThreshold) {
  SceneWorld w;
  SceneCtrl->MapNumber = 1000;
  SceneCtrl->SceneMode = 0;
  SceneCtrl->SetGameClockBase(3);
  SceneCtrl->UpdateGameClock();
  SceneCtrl->LightningOn = 1;
  // Within 1 ms no threshold (1-300) is passed: a counted flicker, the
  // normal light.
  SceneCtrl->LastFlashTime = w.world.GameClock() - 1;
  SceneCtrl->FlashCount = 0;
  SceneCtrl->UpdateDayLight();
  EXPECT_EQ(SceneCtrl->LightLevel, 22u);
  EXPECT_EQ(SceneCtrl->FlashCount, 1);
  // Past every threshold: the flash, and its time kept from 301 ms on.
  SceneCtrl->LastFlashTime = w.world.GameClock() - 301;
  SceneCtrl->UpdateDayLight();
  EXPECT_EQ(SceneCtrl->LightLevel, 78u);
  EXPECT_EQ(SceneCtrl->LastFlashTime, w.world.GameClock());
  // A burst of 30 rests for 38 s.
  SceneCtrl->FlashCount = 30;
  SceneCtrl->LastFlashTime = w.world.GameClock() - 38000;
  SceneCtrl->UpdateDayLight();
  EXPECT_EQ(SceneCtrl->FlashCount, 30);
  SceneCtrl->LastFlashTime = w.world.GameClock() - 38001;
  SceneCtrl->UpdateDayLight();
  EXPECT_EQ(SceneCtrl->FlashCount, 0);
  EXPECT_EQ(SceneCtrl->LastFlashTime, w.world.GameClock());
  // No lightning time: no flashes at all.
  SceneCtrl->LastFlashTime = 0;
  SceneCtrl->UpdateDayLight();
  EXPECT_EQ(SceneCtrl->LightLevel, 22u);
}

TEST(SceneTick, RestRecoveryRaisesTheValuesOverFifteenSecondsThenReportsTheEnd) {
  SceneWorld w;
  Role->MaxEssence = 1000;
  Role->Essence = 0;
  Role->MaxQi = 2000000000;  // a product past 32 bits
  Role->Qi = 0;
  Resting = 1;
  RestRecovering = 1;
  SceneCtrl->RestStartTime = w.world.GameClock();
  w.world.TickAfter(1500);  // a tenth of the time: a tenth of the maximum
  EXPECT_EQ(Role->Essence, 100);
  EXPECT_EQ(Role->Qi, 200000000);
  EXPECT_TRUE(w.world.TakeQueued().empty());
  w.world.TickAfter(13501);
  EXPECT_EQ(Role->Essence, 1000);
  EXPECT_EQ(Role->Qi, 2000000000);
  EXPECT_EQ(RestRecovering, 0);
  const std::vector<std::string> sent = w.world.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x57\x02", 2));
  Resting = 0;
}

TEST(SceneEndToEnd, TheDemoCommandsAlsoComeAsNearChat) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      world.TickAfter(100);
      platform::PollSockets(2);
      platform::PollSockets(2);
      world.Tick();
    }
    return done();
  };
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  stage.ConnectAndLogin("player", "secret1");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && OwnMan(); }));
  Session->SendNearChatWithItems({10002, 10003}, ChatLinkBlock(), "#goto 1300 10 20");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl->MapNumber == 1300; }));
  EXPECT_EQ(SceneCtrl->RegionOriginY, 0);  // no map tables loaded here
  Session->SendNearChatWithItems({}, ChatLinkBlock(), "hello");  // plain near chat: not a command
  stepUntil([] { return false; });
  EXPECT_EQ(accounts.World.SceneEntries, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST(SceneCallbacks, WarTestNumbersAndTheHoveredPlayerQuestion) {
  SceneWorld w;
  SceneCtrl->OnWarTestInput(true, "9601-30");
  EXPECT_EQ(MenuHandler->WarTestMap, 9601);
  EXPECT_EQ(MenuHandler->WarTestValue, 30);
  for (const char* bad : {"9602", "9602-x", "99999999999-1"}) SceneCtrl->OnWarTestInput(true, bad);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  SceneCtrl->OnWarTestInput(true, "9603-1");
  EXPECT_EQ(MenuHandler->WarTestMap, 9601);
  SceneCtrl->SceneMode = 0;

  SceneCtrl->MapNumber = OwnMan()->MapNo;
  Tqo_Man* other = qo_Mans->ManAt(qo_Mans->AddMan(0x01020304));
  other->SetMapNo(SceneCtrl->MapNumber);
  MenuHandler->HoverObject = OwnMan();
  SceneCtrl->OnAskHoveredPlayer();
  EXPECT_TRUE(w.world.TakeQueued().empty());
  MenuHandler->HoverObject = other;
  SceneCtrl->OnAskHoveredPlayer();
  EXPECT_EQ(w.world.TakeQueuedHex(), std::vector<std::string>{"31 B3 01 04 03 02 01"});
  other->SetMapNo(static_cast<uint16_t>(SceneCtrl->MapNumber + 1));
  SceneCtrl->OnAskHoveredPlayer();
  EXPECT_TRUE(w.world.TakeQueued().empty());
  MenuHandler->HoverObject = nullptr;
}
