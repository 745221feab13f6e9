// How map characters move on the injected clock: walk legs at their pace,
// long legs, blocked cells, group pace, stops, leaps, the flying circle,
// the deck twin, animation, timing and the training period.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "sea/model/TDru_BoatManager.h"
#include "support/CharacterWorld.h"
#include "support/TestSupport.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/pets/Tux_Pet.h"

using character_test::CharacterWorld;
using character_test::kOwnId;
using testing_support::ToHex;

namespace {

// The character world with the session and the message sender,
// whose requests are queued on the connection.
struct Movement : CharacterWorld {
  Movement() {
    character_test::MakeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& r : Commute->PriorityQueue) out.push_back(ToHex(r));
    for (const std::string& r : Commute->NormalQueue) out.push_back(ToHex(r));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  // Steps `man` every 20 ms for `ms`.
  void Walk(Tqo_Man& man, int64_t ms) {
    for (int64_t t = 0; t < ms; t += 20) {
      Advance(20);
      man.Update();
    }
  }
};

std::string Word(int v) { return ToHex(Int16ToBytes(static_cast<uint32_t>(v))); }

// A move request [07 01] without its check byte (which the sender works
// out).
std::string MoveWithoutCheck(const std::string& hex) { return hex.size() > 3 ? hex.substr(0, hex.size() - 3) : hex; }

}  // namespace

TEST_F(Movement, LegsOnTheInjectedClock) {
  struct Case {
    const char* what;
    int32_t fromX, toX;
    uint8_t speedLevel;
    int64_t ms;
    int32_t x;
    uint8_t state;
    double walked;
  } cases[] = {
      {"260 covers 130 px in 1000 ms", 0, 1000, 20, 1000, 130, Tqo_Man::kWalking, 130},
      {"speed 400 (level 30) covers 200", 0, 1000, 30, 1000, 200, Tqo_Man::kWalking, 200},
      {"dx 3000 jumps to the target", 0, 3000, 20, 20, 3000, Tqo_Man::kStanding, 1000},
      {"dx -3000 is walked", 3000, 0, 20, 1000, 2870, Tqo_Man::kWalking, 130},
      {"dx -3001 jumps", 3001, 0, 20, 20, 0, Tqo_Man::kStanding, 1000},
      {"the target is reached and the walk ends", 0, 100, 20, 1000, 100, Tqo_Man::kStanding, 100},
      {"a walk to the present position ends at once", 500, 500, 20, 20, 500, Tqo_Man::kStanding, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_Man& own = Own();
    own.PlaceAt(c.fromX, 600, 4);
    own.SetSpeed(c.speedLevel);
    Role->WalkedDistance = 0;
    own.WalkTo(c.toX, 600);
    EXPECT_EQ(own.State, Tqo_Man::kWalking);
    Advance(c.ms);
    own.Update();
    EXPECT_EQ(own.X(), c.x);
    EXPECT_EQ(own.Y(), 600);
    EXPECT_EQ(own.State, c.state);
    EXPECT_DOUBLE_EQ(Role->WalkedDistance, c.walked);
  }
  Tqo_Man probe;
  probe.SetSpeed(30);
  EXPECT_EQ(probe.Speed, 400);
  EXPECT_EQ(probe.FrameTimeWalking, 65u);
}

TEST_F(Movement, AWalkNeverOvershootsNorStepsBackAndKeepsAnEvenSum) {
  Tqo_Man& man = Man(700);
  const int32_t targets[][2] = {{1500, 1000}, {900, 1000}, {1300, 1400}, {500, 600}};
  man.PlaceAt(1000, 1000, 4);
  for (const auto& t : targets) {
    man.WalkTo(t[0], t[1]);
    int32_t x = man.X(), y = man.Y();
    for (int i = 0; i < 1000 && man.State == Tqo_Man::kWalking; ++i) {
      Advance(20);
      man.Update();
      EXPECT_LE(std::abs(t[0] - man.X()), std::abs(t[0] - x));
      EXPECT_LE(std::abs(t[1] - man.Y()), std::abs(t[1] - y));
      EXPECT_EQ((man.X() + man.Y()) % 2, 0);
      x = man.X();
      y = man.Y();
    }
    EXPECT_EQ(man.State, Tqo_Man::kStanding);
    EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(t[0], t[1]));
  }
}

TEST_F(Movement, AGroupWalksAtItsSlowestPace) {
  GroupManager->AddGroup(900, "队");
  Tqo_Man& leader = Man(900);
  Tqo_Man& member = Man(901);
  GroupManager->AddToGroup(900, &member);
  member.SetSpeed(10);  // 120
  EXPECT_EQ(leader.GroupPace(), 120);
  EXPECT_EQ(member.GroupPace(), 120);
  for (Tqo_Man* m : {&leader, &member}) {
    m->PlaceAt(0, 0, 4);
    m->WalkTo(1000, 0);
  }
  Advance(1000);
  leader.Update();
  member.Update();
  EXPECT_EQ(leader.X(), 60);
  EXPECT_EQ(member.X(), 60);
  // The children take the group's pace once.
  std::vector<int32_t> told;
  qo_Mans->Links.SetChildrenSpeed = [&](const Tqo_Man&, int32_t speed) { told.push_back(speed); };
  leader.HasChildren = 1;
  leader.GroupPace();
  leader.GroupPace();
  EXPECT_EQ(told, (std::vector<int32_t>{120}));
  EXPECT_EQ(leader.GroupSpeed, 120);
}

TEST_F(Movement, OtherCharactersStopAtBlockedCells) {
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  // Tile map: column 10 (x 160..175) is blocked.
  std::vector<uint8_t> tiles(100 * 100, 0);
  for (int row = 0; row < 100; ++row) tiles[static_cast<size_t>(row * 100 + 10)] = 1;
  Zil_Draw->SetWalkGrid(100, 100, tiles);
  struct Case {
    const char* what;
    uint8_t mode;
    bool own, gm;
    int32_t targetX;
    int32_t endX;
    uint8_t state;
  } cases[] = {
      {"target beyond the wall: on to the target", 0, false, false, 300, 300, Tqo_Man::kStanding},
      {"target in the wall: back where it stood", 0, false, false, 170, 100, Tqo_Man::kStanding},
      {"the own character walks through", 0, true, false, 300, 166, Tqo_Man::kWalking},
      {"the game master's switch lets them through", 0, false, true, 300, 166, Tqo_Man::kWalking},
      {"scene map: the 20-pixel cells", 1, false, false, 300, 300, Tqo_Man::kStanding},
      {"other modes: no test", 2, false, false, 300, 166, Tqo_Man::kWalking},
  };
  // Scene map: column 8 (x 160..179) is blocked.
  std::vector<uint8_t> scene(50 * 50, 0);
  for (int row = 0; row < 50; ++row) scene[static_cast<size_t>(row * 50 + 8)] = 1;
  SceneHandle->SetBlockGrid(50, 50, scene);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneCtrl->SceneMode = c.mode;
    Session->GmSwitch = c.gm;
    Tqo_Man& man = c.own ? Own() : Man(700);
    man.PlaceAt(100, 100, 4);
    man.WalkTo(c.targetX, 100);
    Advance(500);  // 66 px: into the wall
    man.Update();
    EXPECT_EQ(man.X(), c.endX);
    EXPECT_EQ(man.State, c.state);
    if (c.state == Tqo_Man::kStanding) {
      EXPECT_EQ(man.TargetX, man.X());
    }
    Sent();
  }
}

TEST_F(Movement, TheOwnStopSnapsReportsAndStopsTheFollowers) {
  Tqo_Man& own = Own();
  std::vector<int> snapped;
  qo_Mans->Links.SnapToFreeSpot = [&](Tqo_Man& man, uint8_t mode) {
    snapped.push_back(mode);
    man.SetX(man.X() + 2);
  };
  own.PlaceAt(400, 300, 2);
  own.AttachCar(1);
  own.AttachPet(52001, "");
  own.Mount(0);
  own.WalkTo(800, 300);
  qo_Mans->PathStep = 3;
  Advance(500);
  own.Update();
  ASSERT_EQ(own.X(), 466);
  EXPECT_EQ(own.Car->State, 1);
  own.StopWalking();
  EXPECT_EQ(snapped, (std::vector<int>{0}));
  EXPECT_EQ(own.X(), 468);
  EXPECT_EQ(own.State, Tqo_Man::kStanding);
  EXPECT_EQ(qo_Mans->PathStep, -1);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(MoveWithoutCheck(sent[0]), "07 01 " + Word(468) + " " + Word(300) + " 06");
  EXPECT_EQ(own.Car->State, 0);
  EXPECT_FALSE(own.Pet->Walking);
  EXPECT_EQ(own.Horse->State, 0);

  // Aboard the boat view nothing is reported; a leader sends its members'
  // places; a position beyond 16 bits is reported at the edge.
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->Inside = true;
  own.StopWalking();
  EXPECT_TRUE(Sent().empty());
  Dru_BoatManager->Inside = false;
  GroupManager->AddGroup(kOwnId, "队");
  GroupManager->AddToGroup(kOwnId, &Man(700));
  own.PlaceAt(100, 200, 4);
  own.StopWalking();
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(MoveWithoutCheck(sent[0]), "07 01 " + Word(102) + " " + Word(200) + " 04");
  EXPECT_EQ(sent[1], "07 02 " + Word(102) + " " + Word(200) + " 04 BC 02 00 00 " + Word(110) + " " + Word(200));
  own.PlaceAt(70000, 200, 4);
  qo_Mans->Links.SnapToFreeSpot = nullptr;
  own.StopWalking();
  const std::vector<std::string> edge = Sent();
  ASSERT_FALSE(edge.empty());
  EXPECT_EQ(MoveWithoutCheck(edge[0]), "07 01 " + Word(65535) + " " + Word(200) + " 04");
}

TEST_F(Movement, WalksTakeTheFollowersAlong) {
  Tqo_Man& man = Man(700);
  man.PlaceAt(100, 100, 4);
  man.AttachCar(1);
  man.AttachSecondCar(2, "");
  man.AttachThirdCar(3);
  man.AttachFourthCar(4);
  man.AttachPet(52001, "");
  man.Mount(1);
  std::vector<std::string> children;
  qo_Mans->Links.WalkChildren = [&](const Tqo_Man& owner, int32_t x, int32_t y, uint8_t d) {
    children.push_back(std::to_string(owner.Id) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(d));
  };
  man.HasChildren = 1;
  man.WalkTo(300, 100);
  EXPECT_EQ(man.Direction, 6);
  for (Tqo_Car* car : {man.Car.get(), man.SecondCar.get(), man.ThirdCar.get(), man.FourthCar.get()}) {
    EXPECT_EQ(car->State, 1);
    EXPECT_EQ(car->TargetX, 300);
  }
  EXPECT_EQ(man.Horse->State, 1);
  EXPECT_TRUE(man.Pet->Walking);
  EXPECT_EQ(children, (std::vector<std::string>{"700 300,100 6"}));
  Walk(man, 2000);
  EXPECT_EQ(man.X(), 300);
  EXPECT_EQ(man.Car->X, 300);  // followers walk at the pace + 20
  EXPECT_EQ(man.Pet->X, 300);
  EXPECT_EQ(man.Horse->X, 300);

  // While the own pet roams out of reach, another character's pet stays;
  // the halfway move takes it along anyway.
  Own().AttachPet(52002, "");
  Own().Pet->Outing = Own().Pet->OutOfReach = true;
  man.WalkTo(100, 100);
  EXPECT_FALSE(man.Pet->Walking);
  man.MoveHalfwayTo(200, 300, 100, 100);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(250, 200));
  EXPECT_TRUE(man.Pet->Walking);
  // A ridden horse is not sent on.
  man.StartRiding();
  man.Horse->Halt();
  man.Horse->SetRidden(true);
  man.WalkTo(0, 0);
  EXPECT_EQ(man.Horse->State, Tqo_Horse::kRidden);
}

TEST_F(Movement, PlacingFacingAndTheDeck) {
  Tqo_Man& man = Man(700);
  man.WalkTo(500, 500);
  man.PlaceAt(40, 60, 3);
  EXPECT_EQ(std::make_tuple(man.X(), man.Y(), man.TargetX, man.TargetY, man.StartX, man.StartY),
            std::make_tuple(40, 60, 40, 60, 40, 60));
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(man.Direction, 3);
  EXPECT_EQ(man.StepStart, Now());
  man.PlaceAtAndFace(40, 0);
  EXPECT_EQ(man.Direction, 0);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(40, 0));
  man.Frame = 5;
  Advance(7);
  man.FaceTowards(0, 0);
  EXPECT_EQ(man.Direction, 2);
  EXPECT_EQ(man.Frame, 0);
  EXPECT_EQ(man.ActOnce, 4);
  EXPECT_EQ(man.StepStart, Now());

  man.DeckX = 10;
  man.DeckY = 10;
  man.SetDeckTarget(10, 50);
  EXPECT_EQ(man.Direction, 4);
  EXPECT_EQ(std::make_pair(man.DeckX, man.DeckY), std::make_pair(10, 50));
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  man.WalkToFrom(210, 50);
  EXPECT_EQ(std::make_pair(man.StartX, man.StartY), std::make_pair(10, 50));
  EXPECT_EQ(man.Direction, 6);
  Advance(1000);
  man.UpdateOnDeck();
  EXPECT_EQ(std::make_pair(man.DeckX, man.DeckY), std::make_pair(140, 50));
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(40, 0));  // the map position stays
  Advance(1000);
  man.UpdateOnDeck();
  EXPECT_EQ(man.DeckX, 210);
  EXPECT_EQ(man.State, Tqo_Man::kStanding);

  // The registry updates on the deck while the boat view is active.
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->Inside = true;
  man.WalkToFrom(10, 50);
  Advance(1000);
  qo_Mans->Update();
  EXPECT_EQ(man.DeckX, 80);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(40, 0));
}

TEST_F(Movement, LeapsFlyAnArcAndLandOnTheTarget) {
  Tqo_Man& man = Man(700);
  man.PlaceAt(0, 0, 4);
  std::vector<std::string> leaps;
  qo_Mans->Links.LeapChildren = [&](const Tqo_Man&, int32_t x, int32_t y) {
    leaps.push_back(std::to_string(x) + "," + std::to_string(y));
  };
  man.LeapTo(100, 100, 300, 100);
  EXPECT_EQ(man.State, Tqo_Man::kLeaping);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(100, 100));
  EXPECT_EQ(man.Direction, 6);
  EXPECT_EQ(leaps, (std::vector<std::string>{"300,100"}));
  EXPECT_FLOAT_EQ(man.LeapOriginY, 200);
  EXPECT_LT(man.LeapVelZ, 0);
  EXPECT_GT(man.LeapDuration, 0);
  int32_t highest = 100;
  for (int i = 0; i < 500 && man.State == Tqo_Man::kLeaping; ++i) {
    Advance(20);
    man.Update();
    if (man.State == Tqo_Man::kLeaping) {
      EXPECT_EQ((man.X() + man.Y()) % 2, 0);
      highest = std::min(highest, man.Y());
    }
  }
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(300, 100));
  EXPECT_LT(highest, 100);  // it rose above the ground

  // A leap to where it stands does nothing; a leap between two points that
  // are one on the ground lands at once (no division by a zero distance).
  man.LeapTo(0, 0, 300, 100);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(300, 100));
  man.LeapTo(50, 60, 50, 60);
  EXPECT_EQ(std::make_pair(man.X(), man.Y()), std::make_pair(50, 60));
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(leaps.size(), 1u);
}

TEST_F(Movement, TheFlyingCircleRisesAndLands) {
  Tqo_Man& man = Man(700);
  man.PlaceAt(500, 500, 4);
  for (uint8_t i = 0; i < 8; ++i) man.FlightPoints[i] = {static_cast<uint16_t>(500 + 10 * i), 500};
  man.EffectMarks = Tqo_Man::kFlyingCircle | Tqo_Man::kGroundGlow;
  man.FlightOn = 1;
  man.FlightSpeedFactor = 100;
  man.State = Tqo_Man::kFlying;
  // The first step starts the next point from where it stands.
  Advance(20);
  man.Update();
  EXPECT_EQ(man.FlightPoint, 1);
  EXPECT_EQ(man.FlightHeight, 2);
  EXPECT_EQ(std::make_pair(man.TargetX, man.TargetY), std::make_pair(510, 498));
  EXPECT_EQ(man.Direction, 5);
  // Each point reached starts the next, higher.
  for (int i = 0; i < 3000 && man.FlightHeight < 70; ++i) {
    Advance(20);
    man.Update();
  }
  EXPECT_EQ(man.FlightHeight, 70);  // the tile maps' limit
  EXPECT_EQ(man.FlightSpeedFactor, 100);
  // Landing: another character's flight is cleared.
  man.StartX = man.X();
  man.StartY = man.Y();
  man.TargetX = man.X();
  man.TargetY = man.Y() + 10;
  man.StepStart = Now();
  man.FlightLanding = 1;
  man.FlightSpeedFactor = 101;
  for (int i = 0; i < 100 && man.State == Tqo_Man::kFlying; ++i) {
    Advance(20);
    man.Update();
  }
  EXPECT_EQ(man.State, Tqo_Man::kStanding);
  EXPECT_EQ(man.EffectMarks, Tqo_Man::kGroundGlow);
  EXPECT_EQ(man.FlightOn, 0);
  EXPECT_EQ(man.FlightHeight, 0);
  EXPECT_TRUE(Sent().empty());

  // The own character landing at factor 100 tells the server instead.
  Tqo_Man& own = Own();
  own.PlaceAt(500, 500, 4);
  own.State = Tqo_Man::kFlying;
  own.FlightOn = 1;
  own.FlightLanding = 1;
  own.FlightSpeedFactor = 100;
  own.EffectMarks = 0;  // the bit is gone already: nothing borrows from the others
  own.TargetY = 510;
  Walk(own, 200);
  EXPECT_EQ(own.State, Tqo_Man::kStanding);
  EXPECT_EQ(own.EffectMarks, 0);
  EXPECT_EQ(own.FlightOn, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A3 0B"}));
}

TEST_F(Movement, TheWalkTimingGoesOnFromThePresentPosition) {
  Tqo_Man& man = Man(700);
  man.PlaceAt(0, 0, 4);
  man.WalkTo(1000, 0);
  Advance(1000);
  man.Update();
  ASSERT_EQ(man.X(), 130);
  const uint32_t start = man.StepStart;
  man.Speed = 26;
  man.UpdateWalkTiming();
  EXPECT_EQ(man.StepStart, start + 5);  // 130 / 26
  EXPECT_EQ(man.StartX, 130);
  man.Speed = 1;
  man.StepStart = Now() - 10;
  man.UpdateWalkTiming();  // 0 px since the restart: t 0
  EXPECT_EQ(man.StepStart, Now() - 10);
  man.SetX(20000);
  man.UpdateWalkTiming();  // beyond 10000: restarted now
  EXPECT_EQ(man.StepStart, Now());
  man.State = Tqo_Man::kStanding;
  man.SetX(5);
  man.UpdateWalkTiming();  // only while walking
  EXPECT_EQ(man.StartX, 20000);
}

TEST_F(Movement, AnimationFramesByState) {
  Tqo_Man& man = Man(700);
  man.PlaceAt(0, 0, 4);
  man.FrameClock = Now();
  Advance(150);
  man.Update();
  EXPECT_EQ(man.Frame, 0);  // standing: 150 ms a frame
  Advance(1);
  man.Update();
  EXPECT_EQ(man.Frame, 1);
  man.SetSpeed(30);  // 65 ms a frame while walking
  man.WalkTo(2000, 0);
  man.FrameClock = Now();
  Advance(66);
  man.Update();
  EXPECT_EQ(man.Frame, 1);
  for (int i = 0; i < 7; ++i) {
    Advance(66);
    man.Update();
  }
  EXPECT_EQ(man.Frame, 0);  // back to 0 at the frame count
  man.FrameInterval = 0;
  Advance(1000);
  man.Update();
  EXPECT_EQ(man.Frame, 0);
}

TEST_F(Movement, TheOwnTrainingPeriodEndsWithoutTheTrainingItem) {
  Tqo_Man& own = Own();
  own.TrainingKind = 2;
  own.TrainingStart = Now();
  own.TrainingDuration = 1000;
  Advance(1000);
  own.Update();
  EXPECT_EQ(own.TrainingKind, 2);
  EXPECT_TRUE(Sent().empty());
  Advance(1);
  own.Update();
  EXPECT_EQ(own.TrainingKind, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "70 01");
  // Another character's period is the server's business.
  Tqo_Man& other = Man(700);
  other.TrainingKind = 2;
  other.TrainingDuration = 1;
  Advance(10);
  other.Update();
  EXPECT_EQ(other.TrainingKind, 2);
}
