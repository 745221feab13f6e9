// The character messages through the receive dispatcher in the game stage:
// characters coming into view, changing, leaving, walking and being placed,
// the own character entering a map; and, end to end over the loopback
// server, the scripted map's characters and its walker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "games/windows/TableGameWindows.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MapCharacters.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Car.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

using session_test::SessionWorld;
using testkit::ScriptedCharacter;

namespace {

constexpr int32_t kOwnId = 5000;

ScriptedCharacter Character(uint32_t id, uint16_t map, uint16_t x, uint16_t y, const std::string& name) {
  ScriptedCharacter c;
  c.id = id;
  c.map = map;
  c.x = x;
  c.y = y;
  c.name = name;
  return c;
}

Tqo_Man* ManOf(int32_t id) { return qo_Mans->ManAt(qo_Mans->IndexOfId(id)); }

struct InGame : ::testing::Test {
  InGame() { world.EnterGame(); }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  SessionWorld world;
};

}  // namespace

// A player the directory marked before it came into view glows as soon as
// it appears; an unmarked one does not.
TEST_F(InGame, AMarkedPlayerGlowsWhenItComesIntoView) {
  ASSERT_NE(PlayerManager, nullptr);
  PlayerManager->AddPlayer(10002);
  const int32_t marked[] = {10002};
  PlayerManager->MarkPlayers(marked, 1);
  Stage().DispatchMessage(2, testkit::AppearPayload({Character(10002, 1001, 300, 400, "李逍遥"),
                                                     Character(10003, 1001, 500, 600, "赵灵儿")},
                                                    false));
  ASSERT_NE(ManOf(10002), nullptr);
  ASSERT_NE(ManOf(10003), nullptr);
  EXPECT_EQ(ManOf(10002)->EffectMarks & Tqo_Man::kGroundGlow, Tqo_Man::kGroundGlow);
  EXPECT_EQ(ManOf(10003)->EffectMarks & Tqo_Man::kGroundGlow, 0);
}

TEST_F(InGame, CharactersComeIntoViewByTheirFullRecords) {
  Tqo_StageCtrl& stage = Stage();
  ScriptedCharacter a = Character(10002, 1001, 300, 400, "李逍遥");
  a.car = 43001;
  ScriptedCharacter b = Character(10003, 3345, 500, 600, "赵灵儿");
  stage.DispatchMessage(2, testkit::AppearPayload({a, b}, false));
  EXPECT_EQ(stage.FailedMessages, 0u);
  ASSERT_NE(ManOf(10002), nullptr);
  EXPECT_EQ(ManOf(10002)->PlayerName(), "李逍遥");
  EXPECT_EQ(ManOf(10002)->MapNo, 1001);
  EXPECT_EQ(ManOf(10002)->X(), 300);
  EXPECT_EQ(ManOf(10002)->Car->Kind, 43001);
  EXPECT_EQ(ManOf(10002)->Car->ArrivalTime, 0u);  // only the short form marks an arrival
  EXPECT_EQ(ManOf(10002)->Transformed, 0);
  EXPECT_EQ(ManOf(10003)->Transformed, 1);  // map 3345: the substitute figure
  EXPECT_EQ(ManOf(10003)->TransformLook, 10102);
  // Again: the same character, overwritten.
  Tqo_Man* before = ManOf(10002);
  a.x = 320;
  stage.DispatchMessage(2, testkit::AppearPayload({a}, false));
  EXPECT_EQ(ManOf(10002), before);
  EXPECT_EQ(before->X(), 320);
  EXPECT_EQ(qo_Mans->Count, 3);

  // Message 48 adds or updates, sets the map after the record, and shows no
  // substitute figure.
  ScriptedCharacter c = Character(10004, 3345, 700, 800, "林月如");
  stage.DispatchMessage(48, testkit::AppearPayload({c, a}, false));
  EXPECT_EQ(ManOf(10004)->MapNo, 3345);
  EXPECT_EQ(ManOf(10004)->Transformed, 0);
  EXPECT_EQ(qo_Mans->Count, 4);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, PlayersComeIntoViewByTheirShortRecords) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(64, testkit::PlayerListPayload(testkit::ScriptedPlayers()));
  ScriptedCharacter walker = Character(10002, 1001, 900, 900, "");
  walker.car = 47040;  // a running cart
  ScriptedCharacter other = Character(10003, 3345, 100, 100, "");
  other.car = 43020;  // not a running cart
  world.Advance(123);
  stage.DispatchMessage(97, testkit::AppearPayload({walker, other}, true));
  EXPECT_EQ(stage.FailedMessages, 0u);
  ASSERT_NE(ManOf(10002), nullptr);
  EXPECT_EQ(ManOf(10002)->PlayerName(), "李逍遥");  // the directory's record
  EXPECT_EQ(ManOf(10003)->Player->SectName, "恒山派");
  EXPECT_EQ(ManOf(10002)->Car->ArrivalTime, GameClockMs());
  EXPECT_EQ(ManOf(10003)->Car->ArrivalTime, 0u);
  EXPECT_EQ(ManOf(10003)->Transformed, 1);
  // A present character takes the record without a new arrival.
  world.Advance(50);
  walker.x = 950;
  walker.car = 0;  // its cart stays
  stage.DispatchMessage(97, testkit::AppearPayload({walker}, true));
  EXPECT_EQ(ManOf(10002)->X(), 950);
  EXPECT_EQ(ManOf(10002)->Car->ArrivalTime + 50, GameClockMs());
  EXPECT_EQ(PlayerManager->Count, 4);  // the own record and the three listed
}

TEST_F(InGame, PartyMembersInViewWalkInTheirLeadersGroupExceptDuringAMapChange) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(64, testkit::PlayerListPayload(testkit::ScriptedPlayers()));
  Tqo_Party& party = *PartyManager->PartyAt(PartyManager->AddParty(7));
  Tqo_PartyManager::SetPartyLeader(party, PlayerManager->PlayerOfId(10002), "队");
  PlayerManager->PlayerOfId(10002)->PartyId = 7;
  PlayerManager->PlayerOfId(10003)->PartyId = 7;
  const std::string appear =
      testkit::AppearPayload({Character(10003, 1001, 100, 100, ""), Character(10002, 1001, 140, 100, "")}, true);
  SceneCtrl->SceneChanging = 1;
  stage.DispatchMessage(97, appear);
  ASSERT_NE(ManOf(10003), nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(10002), nullptr);
  EXPECT_EQ(ManOf(10003)->Group, nullptr);
  SceneCtrl->SceneChanging = 0;
  stage.DispatchMessage(97, appear);
  Tqo_Group* group = GroupManager->GroupOfLeader(10002);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ManOf(10003)->Group, group);
  EXPECT_EQ(GroupManager->Count, 1);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, CutRecordsAreDroppedAfterTheWholeOnes) {
  Tqo_StageCtrl& stage = Stage();
  const std::string two = testkit::AppearPayload(
      {Character(10002, 1001, 300, 400, "甲"), Character(10003, 1001, 500, 600, "乙")}, false);
  stage.DispatchMessage(2, two.substr(0, two.size() - 1));
  EXPECT_EQ(stage.FailedMessages, 1u);
  EXPECT_NE(ManOf(10002), nullptr);
  EXPECT_EQ(ManOf(10003), nullptr);  // nothing of the cut record is made
  const std::string shortOne = testkit::AppearPayload({Character(10004, 1001, 1, 1, "")}, true);
  stage.DispatchMessage(97, shortOne.substr(0, 53));
  stage.DispatchMessage(48, two.substr(0, 5));
  stage.DispatchMessage(98, "\x01\x02");
  stage.DispatchMessage(6, testkit::WalkPayload({{10002, 300, 400, 500, 400}}).substr(0, 11));
  stage.DispatchMessage(7, testkit::PlacePayload(10002, 1, 2, 3).substr(0, 8));
  stage.DispatchMessage(8, testkit::SceneEnterPayload(1002, 1, 2, 3).substr(0, 6));
  EXPECT_EQ(stage.FailedMessages, 7u);
  EXPECT_EQ(ManOf(10004), nullptr);
  EXPECT_EQ(ManOf(10002)->X(), 300);
  EXPECT_EQ(ManOf(10002)->State, Tqo_Man::kStanding);
  EXPECT_EQ(qo_Mans->MyRole->MapNo, 1001);
}

TEST_F(InGame, AFullTablePassesNewCharactersOverAndStillUpdatesHeldOnes) {
  Tqo_StageCtrl& stage = Stage();
  for (int32_t id = 1; qo_Mans->Count < Tqo_ManManager::kCapacity; ++id) ASSERT_GE(qo_Mans->AddMan(id), 0);
  // One new character and one held one in each message: the new one's
  // record is passed over, the held one's after it is still applied.
  struct Case {
    uint8_t op;
    bool shortRecords;
  } cases[] = {{2, false}, {48, false}, {97, true}};
  uint16_t x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.op));
    x += 10;
    stage.DispatchMessage(c.op, testkit::AppearPayload({Character(900000, 1001, x, 1, "新"),
                                                        Character(7, 1001, x, 2, "旧")},
                                                       c.shortRecords));
    EXPECT_EQ(stage.FailedMessages, 0u);
    EXPECT_EQ(qo_Mans->IndexOfId(900000), -1);
    EXPECT_EQ(qo_Mans->Count, Tqo_ManManager::kCapacity);
    EXPECT_EQ(std::make_pair(ManOf(7)->X(), ManOf(7)->Y()), std::make_pair(int32_t{x}, 2));
  }
  // A character that leaves makes room for the next one.
  stage.DispatchMessage(98, testkit::LeavePayload(7));
  stage.DispatchMessage(97, testkit::AppearPayload({Character(900000, 1001, 5, 6, "")}, true));
  ASSERT_NE(ManOf(900000), nullptr);
  EXPECT_EQ(ManOf(900000)->X(), 5);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, ACharacterLeavesAndALeaderTakesItsGroup) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(2, testkit::AppearPayload({Character(10002, 1001, 300, 400, "甲"),
                                                   Character(10003, 1001, 310, 400, "乙")},
                                                  false));
  GroupManager->AddGroup(10002, "队");
  GroupManager->AddToGroup(10002, ManOf(10003));
  stage.DispatchMessage(98, testkit::LeavePayload(10002));
  EXPECT_EQ(ManOf(10002), nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(10002), nullptr);
  EXPECT_EQ(ManOf(10003)->Group, nullptr);
  stage.DispatchMessage(98, testkit::LeavePayload(77777));  // not on the map: nothing
  stage.DispatchMessage(98, testkit::LeavePayload(10003));
  EXPECT_EQ(qo_Mans->Count, 1);
  EXPECT_NE(PlayerManager->PlayerOfId(10003), nullptr);  // the record stays
  // The session's message 5 removes the character and the record.
  stage.DispatchMessage(2, testkit::AppearPayload({Character(10004, 1001, 1, 1, "丙")}, false));
  stage.DispatchMessage(5, Int32ToBytes(10004) + std::string(1, '\0'));
  EXPECT_EQ(ManOf(10004), nullptr);
  EXPECT_EQ(PlayerManager->PlayerOfId(10004), nullptr);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, OtherCharactersWalkFromHalfwayOnTheInjectedClock) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(2, testkit::AppearPayload({Character(10002, 1001, 1000, 1000, "甲")}, false));
  Tqo_Man& own = *qo_Mans->MyRole;
  own.PlaceAt(50, 50, 4);
  stage.DispatchMessage(6, testkit::WalkPayload({{10002, 1100, 1000, 1300, 1000}, {kOwnId, 0, 0, 900, 900}}));
  Tqo_Man& walker = *ManOf(10002);
  EXPECT_EQ(std::make_pair(walker.X(), walker.Y()), std::make_pair(1050, 1000));
  EXPECT_EQ(walker.State, Tqo_Man::kWalking);
  EXPECT_EQ(std::make_pair(walker.TargetX, walker.TargetY), std::make_pair(1300, 1000));
  EXPECT_EQ(std::make_pair(own.X(), own.TargetX), std::make_pair(50, 50));  // its own record is ignored
  world.Advance(1000);
  qo_Mans->Update();
  EXPECT_EQ(walker.X(), 1180);
  world.Advance(1000);
  qo_Mans->Update();
  EXPECT_EQ(walker.X(), 1300);
  EXPECT_EQ(walker.State, Tqo_Man::kStanding);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, PlacedCharactersAndTheOwnViewCentre) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(2, testkit::AppearPayload({Character(10002, 1001, 1000, 1000, "甲")}, false));
  ManOf(10002)->WalkTo(2000, 1000);
  stage.DispatchMessage(7, testkit::PlacePayload(10002, 40, 60, 3));
  EXPECT_EQ(std::make_tuple(ManOf(10002)->X(), ManOf(10002)->Y(), ManOf(10002)->Direction),
            std::make_tuple(40, 60, 3));
  EXPECT_EQ(ManOf(10002)->State, Tqo_Man::kStanding);
  EXPECT_EQ(SceneCtrl->ViewX, 0);
  stage.DispatchMessage(7, testkit::PlacePayload(kOwnId, 640, 480, 2));
  EXPECT_EQ(std::make_pair(qo_Mans->MyRole->X(), qo_Mans->MyRole->Y()), std::make_pair(640, 480));
  EXPECT_EQ(std::make_pair(SceneCtrl->ViewX, SceneCtrl->ViewY), std::make_pair(640, 480));
  // The own id re-centres the view even without the own character.
  qo_Mans->RemoveMan(kOwnId);
  stage.DispatchMessage(7, testkit::PlacePayload(kOwnId, 10, 20, 2));
  EXPECT_EQ(std::make_pair(SceneCtrl->ViewX, SceneCtrl->ViewY), std::make_pair(10, 20));
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST_F(InGame, EnteringAMapKeepsTheOwnCharactersValuesAndFreesTheOthers) {
  Tqo_StageCtrl& stage = Stage();
  stage.DispatchMessage(2, testkit::AppearPayload({Character(10002, 1001, 1000, 1000, "甲")}, false));
  GroupManager->AddGroup(10002, "队");
  Tqo_Man& own = *qo_Mans->MyRole;
  own.SetSpeed(30);
  own.AttachCar(43001);
  own.AttachPet(52001, "小白");
  own.Mount(2);
  own.StartRiding();
  Role->MarkValue = 1;
  qo_Mans->PathStep = 5;
  MenuHandler->HoverObject = &own;
  SceneCtrl->MapNumber = 8119;
  world.Advance(77);
  stage.DispatchMessage(8, testkit::SceneEnterPayload(3345, 640, 480, 2));
  EXPECT_EQ(stage.FailedMessages, 0u);
  ASSERT_NE(qo_Mans->MyRole, nullptr);
  Tqo_Man& back = *qo_Mans->MyRole;
  EXPECT_EQ(qo_Mans->Count, 1);
  EXPECT_EQ(ManOf(10002), nullptr);
  EXPECT_EQ(GroupManager->Count, 0);
  EXPECT_EQ(std::make_tuple(back.X(), back.Y(), back.Direction, back.MapNo), std::make_tuple(640, 480, 2, 3345));
  EXPECT_EQ(back.State, Tqo_Man::kStanding);
  EXPECT_EQ(back.Speed, 400);
  EXPECT_EQ(back.Car->Kind, 43001);
  EXPECT_EQ(back.Pet->Kind, 52001);
  EXPECT_EQ(back.Pet->Name, "");
  ASSERT_NE(back.Horse, nullptr);  // the horse comes along from map 8119
  EXPECT_EQ(back.Horse->Kind, 2);
  EXPECT_EQ(back.Riding, 1);
  EXPECT_EQ(back.EffectMarks, Tqo_Man::kGroundGlow);
  EXPECT_EQ(back.Transformed, 1);
  EXPECT_EQ(qo_Mans->PathStep, -1);
  EXPECT_EQ(SceneCtrl->MapNumber, 3345);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_EQ(MenuHandler->SceneChangeTime, GameClockMs());
  // Between two other maps the horse stays behind.
  stage.DispatchMessage(8, testkit::SceneEnterPayload(1001, 10, 20, 4));
  EXPECT_EQ(qo_Mans->MyRole->Horse, nullptr);
  EXPECT_EQ(qo_Mans->MyRole->Transformed, 0);
}

TEST_F(InGame, TheHallClosesTheRaceRoomsDialogsOnlyOnTheWayBackFromTheArena) {
  Tqo_StageCtrl& stage = Stage();
  CreateGlobalWindow(SharkRaceMenu, "SharkRaceMenu", false);
  const struct {
    uint16_t from, to;
    bool closes;
  } cases[] = {{8208, 8206, true}, {1001, 8206, false}, {8208, 1001, false}, {8206, 8208, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    SharkRaceMenu->Calls.clear();
    SceneCtrl->MapNumber = c.from;
    stage.DispatchMessage(8, testkit::SceneEnterPayload(c.to, 640, 480, 2));
    EXPECT_EQ(stage.FailedMessages, 0u);
    EXPECT_EQ(SharkRaceMenu->LastCall() == "CloseDialogs", c.closes);
  }
}

// --- End to end -------------------------------------------------------------------------

namespace {

// The client and the loopback server with the scripted accounts; the client
// logs in as "player" and enters the world, and the server's characters
// move on the injected clock.
struct ScriptedMap {
  ScriptedMap() : accounts(server) {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    port = server.Start();
  }
  void Step() {
    world.TickAfter(100);
    platform::PollSockets(2);
    accounts.Characters.Step(server, platform::clock().MonotonicMs());
    platform::PollSockets(2);
    world.Tick();
  }
  bool StepUntil(const std::function<bool()>& done, int rounds = 400) {
    for (int i = 0; i < rounds && !done(); ++i) Step();
    return done();
  }
  // Logs in as "player" and waits until the map's four characters stand.
  bool EnterMap() {
    Tqo_StageCtrl& stage = world.Stage();
    stage.LeaveStage();  // login
    Session->ServerHost = "127.0.0.1";
    Session->ServerPort = port;
    stage.ConnectAndLogin("player", "secret1");
    return StepUntil([] { return qo_Mans && qo_Mans->Count == 4; });
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts;
  int port = -1;
};

}  // namespace

TEST(CharacterMessages, EndToEndTheScriptedCharactersStandWalkLeaveAndComeBack) {
  ScriptedMap m;
  ASSERT_GT(m.port, 0);
  Tqo_StageCtrl& stage = m.world.Stage();
  ASSERT_TRUE(m.EnterMap()) << "stage " << int(stage.CurrentStage);
  ASSERT_TRUE(m.StepUntil([] { return PlayerManager->PlayerOfId(10004)->SectTitle == "护法"; }));

  struct Standing {
    int32_t id;
    const char* name;
    const char* sect;
  } standing[] = {{10002, "李逍遥", "逍遥派"}, {10003, "赵灵儿", "恒山派"}, {10004, "林月如", "天音门"}};
  for (const Standing& s : standing) {
    SCOPED_TRACE(s.id);
    const Tqo_Man* man = ManOf(s.id);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->PlayerName(), s.name);
    EXPECT_EQ(man->Player->SectName, s.sect);
    EXPECT_EQ(man->MapNo, m.server.MapNumber);
  }
  EXPECT_EQ(ManOf(10004)->Player->SectTitle, "护法");
  EXPECT_EQ(ManOf(10004)->Pet->Name, "小白");
  EXPECT_EQ(ManOf(10003)->Pet, nullptr);
  EXPECT_EQ(PlayerManager->Count, 5);  // and the friend who came online

  // The walker follows its legs between its two points.
  const Tqo_Man* walker = ManOf(testkit::CharacterScript::kWalkerId);
  ASSERT_TRUE(m.StepUntil([&] { return walker->State == Tqo_Man::kWalking; }));
  EXPECT_EQ(walker->TargetX, testkit::CharacterScript::kPointBX);
  int32_t lastX = walker->X();
  ASSERT_TRUE(m.StepUntil([&] {
    EXPECT_GE(walker->X(), lastX);  // never back on the way out
    lastX = walker->X();
    return walker->State == Tqo_Man::kStanding;
  }));
  EXPECT_EQ(walker->X(), testkit::CharacterScript::kPointBX);
  ASSERT_TRUE(m.StepUntil([&] { return walker->State == Tqo_Man::kWalking; }));
  EXPECT_EQ(walker->TargetX, testkit::CharacterScript::kPointAX);

  // After its third leg it leaves the map, and comes back where it stood.
  ASSERT_TRUE(m.StepUntil([] { return qo_Mans->IndexOfId(testkit::CharacterScript::kWalkerId) < 0; }));
  EXPECT_EQ(m.accounts.Characters.Legs, 3);
  EXPECT_EQ(qo_Mans->Count, 3);
  ASSERT_TRUE(m.StepUntil([] { return qo_Mans->IndexOfId(testkit::CharacterScript::kWalkerId) >= 0; }));
  walker = ManOf(testkit::CharacterScript::kWalkerId);
  EXPECT_EQ(walker->X(), testkit::CharacterScript::kPointBX);
  EXPECT_EQ(walker->PlayerName(), "李逍遥");
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_TRUE(m.server.Faults.empty());
}

TEST(CharacterMessages, EndToEndTheWalkersPetFollowsItAndStopsBesideIt) {
  ScriptedMap m;
  ASSERT_GT(m.port, 0);
  Tqo_StageCtrl& stage = m.world.Stage();
  ASSERT_TRUE(m.EnterMap()) << "stage " << int(stage.CurrentStage);
  const Tqo_Man* walker = ManOf(testkit::CharacterScript::kWalkerId);
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(walker->Pet, nullptr);
  const Tux_Pet& pet = *walker->Pet;
  EXPECT_EQ(pet.Kind, 52003);
  EXPECT_EQ(pet.Name, "阿旺");
  EXPECT_EQ(pet.Figure, 20500);

  ASSERT_TRUE(m.StepUntil([&] { return pet.Walking; }));
  // On the way the pet only closes in on its target.
  int32_t tx = pet.TargetX, ty = pet.TargetY;
  int64_t before = int64_t{tx - pet.X} * (tx - pet.X) + int64_t{ty - pet.Y} * (ty - pet.Y);
  ASSERT_TRUE(m.StepUntil([&] {
    if (pet.TargetX != tx || pet.TargetY != ty) {
      tx = pet.TargetX, ty = pet.TargetY;
      before = int64_t{tx - pet.X} * (tx - pet.X) + int64_t{ty - pet.Y} * (ty - pet.Y);
    }
    const int64_t now = int64_t{tx - pet.X} * (tx - pet.X) + int64_t{ty - pet.Y} * (ty - pet.Y);
    EXPECT_LE(now, before);
    before = now;
    return walker->State == Tqo_Man::kStanding && !pet.Walking;
  }));
  EXPECT_EQ(walker->X(), testkit::CharacterScript::kPointBX);
  EXPECT_LE(std::abs(pet.X - walker->X()), 80);
  EXPECT_LE(std::abs(pet.Y - walker->Y()), 80);
  EXPECT_EQ(stage.FailedMessages, 0u);
}
