// Horses and carts on the injected clock: the cart kinds and their names,
// the passengers' and the bodyguard's lines, the mercenary menu, the
// follower places, mounting and its refusals, the horse's label and where
// a horse is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "StageWorlds.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "support/ScreenInput.h"
#include "support/TestSupport.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/characters/FollowerClick.h"
#include "world/characters/FollowerLayout.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"

using character_test::CharacterWorld;
using character_test::RecordingSink;
using testing_support::ToHex;

namespace {

struct Followers : window_test::CharacterWindowWorld {
  Followers() {
    CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    InstallMercenaryWindowHooks();
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    mapStage = std::make_unique<window_test::MapPressStage>();
    InstallFollowerClick(mapStage->Click());
  }
  ~Followers() override {
    mapStage.reset();
    SetProgramRandomHook(nullptr);
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& r : Commute->PriorityQueue) out.push_back(ToHex(r));
    for (const std::string& r : Commute->NormalQueue) out.push_back(ToHex(r));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  // The program random answers these draws in order (then 0).
  void Draws(std::vector<int32_t> values) { character_test::QueueProgramRandom(std::move(values)); }
  // The player's click on the cart: the mouse on its screen point, a press
  // and release on the map of the game stage. The cart is drawn from its sprites, which this
  // world has none of, so the hover a drawn frame would find is set by hand.
  void ClickOn(Tqo_Car& car) {
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
    const TPoint at = testing_support::ScreenPointOfMap(car.X, car.Y);
    testing_support::MoveMouseTo(at.X, at.Y);
    MenuHandler->HoverObject = &car;
    window_test::MapPressStage::ClickAt(at);
    MenuHandler->HoverObject = nullptr;
  }
  std::unique_ptr<window_test::MapPressStage> mapStage;
};

}  // namespace

TEST_F(Followers, CartKindsGiveClassSpriteAndName) {
  struct Case {
    int32_t kind;
    int32_t cls;
    int32_t sprite;
    const char* name;
  } cases[] = {
      {47061, 2, 42102, "到大理的镖车大队"},
      {47037, 1, 42101, "到大理的镖车"},
      {47050, 1, 42101, "到华山山脚的镖车队"},
      {47161, 2, 42102, "到京城的镖车大队"},
      {47115, 1, 42101, "到华山的镖车"},
      {47085, 0, 42101, "从西夏到大理的贵重镖车大队"},
      {47160, 0, 42101, "从衡山到华山的贵重镖车大队"},
      {51024, 3, 10517, "少妇"},
      {51305, 4, 10382, "富豪"},
      {51501, 5, 10398, "官绅"},
      {51290, 6, 10398, "有钱官绅"},
      {43003, 7, 10215, ""},
      {12345, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tqo_Car car(nullptr);
    car.SetKind(c.kind);
    EXPECT_EQ(car.Class, c.cls);
    EXPECT_EQ(car.Sprite, c.sprite);
    EXPECT_EQ(car.Name, c.name);
    EXPECT_EQ(car.NameColour, 0xFFFF);
  }
  for (int32_t kind : {47085, 47161, 51051, 51283, 51296}) EXPECT_TRUE(Tqo_Car::IsPreciousEscortKind(kind)) << kind;
  for (int32_t kind : {47061, 47084, 51050, 51297}) EXPECT_FALSE(Tqo_Car::IsPreciousEscortKind(kind)) << kind;
}

TEST_F(Followers, PassengersTalkOfTheirJourney) {
  struct Case {
    int32_t kind;
    bool own;
    int32_t grade;
    int32_t r;
    const char* line;
  } cases[] = {
      {51024, true, 2, 0, "还有多久到衡山山脚？我有要紧事啊"},
      {51024, true, 2, 3, "我来自大理"},
      {51024, true, 2, 4, "今天天气真好！"},
      {51024, true, 2, 8, ""},
      {51024, true, -1, 1, ""},
      {51024, false, -1, 2, "我正要去衡山山脚"},
      {51019, true, 0, 0, "麻烦你送我去大理"},
      {51297, true, 1, 0, "没想到到华山的路上，风景真不错"},
      {51301, true, 2, 0, "还有多久到京城?我有要紧事啊"},
      {51301, false, -1, 8, "这么久没回去了，好想念我的故乡呀"},
      {51501, true, 0, 1, "我来自扬州"},
      {51501, false, -1, 3, "我来自扬州"},
      {51204, false, -1, 3, "我来自西夏"},
      {51283, false, -1, 0, "我正要去华山山脚"},
      {51296, false, -1, 0, "我正要去华山山脚"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " r " + std::to_string(c.r));
    EXPECT_EQ(Tqo_Car::PassengerLine(c.kind, c.own, c.grade, c.r), c.line);
  }
}

TEST_F(Followers, TheBodyguardTalksOfSeasonsFestivalsAndLore) {
  // Day 1 of month 0: r 3 or 4 is the new-year line.
  for (int32_t r : {3, 4}) {
    Draws({r, 2});
    EXPECT_EQ(Tqo_Car::BodyguardLine(true, 0, 1, "甲"), "恭喜发财，新年快乐，祝你早日名扬Veskar英雄世界");
  }
  Draws({0, 2});
  EXPECT_EQ(Tqo_Car::BodyguardLine(false, 7, 3, "甲"), "秋天到了，记得出门多带件衣服");
  Draws({4, 1, 4});
  EXPECT_EQ(Tqo_Car::BodyguardLine(false, 5, 3, "甲"), "今天天气真好！");
  Draws({5, 2});
  const std::string lore = Tqo_Car::BodyguardLine(true, 5, 3, "甲");
  EXPECT_FALSE(lore.empty());
  EXPECT_EQ(lore.find("甲"), std::string::npos);
  Draws({8});
  EXPECT_EQ(Tqo_Car::BodyguardLine(false, 2, 3, "甲"), "我是甲的保镖");
  // The own bodyguard draws from 0..6: it never names its owner.
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tqo_Car::BodyguardLine(true, 2, 3, "甲").find("甲"), std::string::npos);
}

TEST_F(Followers, AClickedCarriageSaysItsLineForTwoSeconds) {
  Tqo_Man& man = Man(700);
  man.AttachCar(51024);
  Draws({2});
  man.Car->PlaceAt(400, 300);
  ClickOn(*man.Car);
  EXPECT_EQ(man.Car->SpeechText, "我正要去衡山山脚");
  EXPECT_EQ(std::make_tuple(man.Car->SpeechDX, man.Car->SpeechDY, man.Car->Speaking), std::make_tuple(-83, -118, 1));
  Advance(2000);
  man.Car->Update();
  EXPECT_FALSE(man.Car->SpeechText.empty());
  Advance(1);
  man.Car->Update();
  EXPECT_TRUE(man.Car->SpeechText.empty());
  // A bodyguard aboard a sea ship says nothing.
  man.AttachSecondCar(43001, "保镖");
  man.ShipId = 9;
  man.SecondCar->PlaceAt(430, 300);
  ClickOn(*man.SecondCar);
  EXPECT_TRUE(man.SecondCar->SpeechText.empty());
}

TEST_F(Followers, TheMercenaryMenuNeedsACurrentMercenary) {
  Own().AttachSecondCar(43001, "保镖");
  Tqo_Car& guard = *Own().SecondCar;
  guard.OpenMercenaryMenu();
  EXPECT_EQ(Notices(), std::vector<std::string>{"目前无佣兵跟随,无法使用此指令"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Tux_MercenaryFormWindow, nullptr);
  Role->CurrentMercenary = 2;
  Role->Mercenaries[2].Name = "ABCDEFGHIJKLMN";
  Role->Mercenaries[2].Level = 12;
  Role->Mercenaries[2].Hp = 80;
  Role->Mercenaries[2].MaxHp = 90;
  guard.OpenMercenaryMenu();
  ASSERT_NE(Tux_MercenaryFormWindow, nullptr);
  ASSERT_EQ(Tux_MercenaryFormWindow->Entries.size(), 1u);
  EXPECT_EQ(Tux_MercenaryFormWindow->Entries[0].Name, "ABCDEFGHIJ");
  EXPECT_EQ(Tux_MercenaryFormWindow->Entries[0].Level, 12);
  EXPECT_EQ(Tux_MercenaryFormWindow->Entries[0].MaxHp, 90);
  EXPECT_EQ(Tux_MercenaryFormWindow->Mode, 0);
  EXPECT_TRUE(Tux_MercenaryFormWindow->Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 1A"});
  // Another character's bodyguard opens nothing.
  Man(700).AttachSecondCar(43001, "保镖");
  Man(700).SecondCar->OpenMercenaryMenu();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Followers, FollowersTakeTheirPlaceInTheFormation) {
  EXPECT_EQ(FollowerOffset(0, 0, 1, 0).DY, 34);
  EXPECT_EQ(FollowerOffset(1, 0, 1, 0).DY, 46);
  EXPECT_EQ(FollowerOffset(0, 6, 2, 1).DX, -27);
  EXPECT_EQ(FollowerOffset(8, 2, 3, 2).DY, -21);
  EXPECT_EQ(FollowerOffset(0, 0, 4, 0).DY, 0);
  EXPECT_EQ(FollowerOffset(0, 0, 1, 1).DY, 0);
  EXPECT_EQ(FollowerOffset(2, 0, 1, 0).DY, 0);
  // A horse behind a rider walking up on a tile map stands 34 px below
  // the rider's target.
  Tqo_Man& man = Man(700);
  man.PlaceAt(400, 400, 0);
  man.Mount(0);
  man.WalkTo(400, 200);
  EXPECT_EQ(man.Direction, 0);
  EXPECT_EQ(std::make_pair(man.Horse->TargetX, man.Horse->TargetY), std::make_pair(400, 234));
  // Offsets never go below 0.
  man.PlaceAt(0, 400, 0);
  man.WalkTo(20, 400);
  EXPECT_EQ(man.Direction, 6);
  EXPECT_EQ(std::make_pair(man.Horse->TargetX, man.Horse->TargetY), std::make_pair(0, 400));
}

TEST_F(Followers, MountingAndItsRefusals) {
  // Another character's horse does nothing.
  Tqo_Man& other = Man(700);
  other.Mount(1);
  other.Horse->TryMount();
  EXPECT_EQ(other.Horse->State, Tqo_Horse::kStanding);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());

  Tqo_Man& own = Own();
  own.PlaceAt(300, 300, 4);
  own.Mount(2);
  own.Riding = 1;
  own.Horse->TryMount();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 02"});
  EXPECT_TRUE(Notices().empty());
  own.Riding = 0;
  own.GroupId = 4;
  own.Horse->TryMount();
  own.GroupId = 0;
  own.AttachCar(47086);
  own.Horse->TryMount();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"组队不可骑马", "保贵重镖无法骑马"}));
  EXPECT_TRUE(Sent().empty());
  own.DetachCar();

  // The horse walks up and sends the mount request once.
  own.Horse->PlaceAt(200, 300);
  own.Horse->TryMount();
  EXPECT_EQ(own.Horse->State, Tqo_Horse::kApproaching);
  for (int i = 0; i < 200; ++i) {
    Advance(20);
    own.Update();
  }
  EXPECT_EQ(std::make_pair(own.Horse->X, own.Horse->Y), std::make_pair(300, 300));
  EXPECT_EQ(own.Horse->State, Tqo_Horse::kApproaching);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 01"});
  own.StartRiding();
  EXPECT_EQ(own.Horse->State, Tqo_Horse::kRidden);
  EXPECT_EQ(own.Horse->MountSent, 0);
}

TEST_F(Followers, TheHorseLabelAndWhereAHorseIsDrawn) {
  EXPECT_EQ(Tqo_Horse::LifeBarWidth(5, 0), 50);
  EXPECT_EQ(Tqo_Horse::LifeBarWidth(1, 17280), 25);
  EXPECT_EQ(Tqo_Horse::LifeBarWidth(0, 100), -1);
  EXPECT_EQ(Tqo_Horse::LifeBarWidth(7, 100), -1);
  EXPECT_EQ(Tqo_Horse::PointsBarWidth(700, 1400), 25);
  EXPECT_EQ(Tqo_Horse::PointsBarWidth(5, 0), 0);
  Tqo_Horse probe(nullptr);
  probe.SetKind(7);
  EXPECT_EQ(probe.Kind, 0);
  EXPECT_TRUE(probe.Name.empty());

  Tqo_Man& own = Own();
  own.PlaceAt(500, 500, 4);
  Role->EscortKind = 5;
  Role->EscortValueA = 0;
  own.Mount(4);
  RecordingSink sink;
  {
    TScopedDrawSink scoped(sink);
    own.Horse->DrawLabel(0, 0);
  }
  int fullBars = 0;
  for (const auto& c : sink.calls)
    if (c.Routine == "fill" && c.Colour == 0x07FF && c.Dest.Right - c.Dest.Left == 50) ++fullBars;
  EXPECT_EQ(fullBars, 1);
  for (uint8_t mode : {1, 6, 8, 0}) {
    SCOPED_TRACE(int(mode));
    SceneCtrl->SceneMode = mode;
    sink.calls.clear();
    TScopedDrawSink scoped(sink);
    own.Horse->Draw(0, 0);
    EXPECT_EQ(sink.calls.size(), mode == 0 ? 1u : 0u);
  }
}
