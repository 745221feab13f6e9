// Flashes: the kind table, the frame steps of the ship flashes and the
// others, the splashes of the wood bursts, following a ship, the three
// draws and the frames beyond the picture; the muzzle points, the fired
// shot and its muzzle flash, and the flashes of a hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "sea/model/SeaShotEffects.h"
#include "sea/model/TDru_AmmuFire.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "testkit/PictureEncoders.h"

namespace {

using character_test::RecordingSink;

class FlashOwner : public TAmmuFireOwner {
 public:
  struct TSplash {
    uint8_t Kind;
    int32_t X, Y;
  };
  void AddSplash(uint8_t kind, int32_t x, int32_t y) override { splashes.push_back({kind, x, y}); }
  void TrimFlashMark() override { ++trims; }
  bool FollowedPosition(int32_t index, bool npc, int32_t& x, int32_t& y) const override {
    if (!shipThere || index != 3 || npc != npcShip) return false;
    x = shipX;
    y = shipY;
    return true;
  }
  void FinishCharacterHit(const TDru_AmmuFire& fire) override { finished.push_back(fire.Kind); }

  std::vector<TSplash> splashes;
  int trims = 0;
  bool shipThere = true, npcShip = false;
  int32_t shipX = 0, shipY = 0;
  std::vector<uint8_t> finished;
};

// A picture of `frames` stacked frames of the kind's size.
void GivePicture(TDru_AmmuFire& fire, int frames) {
  const int w = fire.FrameWidth, h = fire.FrameHeight * frames;
  const std::string bytes = testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w * h), 0x1234));
  size_t used = 0;
  ASSERT_TRUE(fire.Picture.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used));
}

class Flashes : public ::testing::Test {
 protected:
  Flashes() {
    SetProgramStartTime();
    SetProgramRandomHook([](int32_t) { return 10; });
  }
  ~Flashes() override { SetProgramRandomHook(nullptr); }
  std::unique_ptr<TDru_AmmuFire> Make(uint8_t kind, int frames) {
    auto f = TDru_AmmuFire::Create(kind);
    if (f) {
      GivePicture(*f, frames);
      f->Owner = &owner;
    }
    return f;
  }

  testing_support::ScopedFakeClock clock;
  FlashOwner owner;
  RecordingSink sink;
  TScopedDrawSink scoped{sink};
};

TEST_F(Flashes, TheKindTable) {
  struct TCase {
    uint8_t Kind;
    uint16_t W, H;
    uint8_t Last;
    std::string Entry;
  };
  const TCase cases[] = {{1, 70, 50, 8, "Ammu01"},    {3, 250, 210, 17, "Ammu03"}, {6, 23, 48, 5, "SmlW"},
                         {8, 320, 320, 7, "bwood"},    {13, 80, 80, 14, "year9203"}, {16, 144, 144, 9, "torpedo3"},
                         {17, 0, 0, 0, ""},            {20, 0, 0, 0, ""},           {21, 100, 100, 5, "950"}};
  for (const TCase& c : cases) {
    auto f = TDru_AmmuFire::Create(c.Kind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FrameWidth, c.W);
    EXPECT_EQ(f->FrameHeight, c.H);
    EXPECT_EQ(f->LastFrame, c.Last);
    EXPECT_EQ(TDru_AmmuFire::EntryOf(c.Kind), c.Entry);
    EXPECT_EQ(f->AttachedIndex, -1);
    EXPECT_FALSE(f->Done);
    EXPECT_TRUE(f->Picture.Empty());  // no archive here
    EXPECT_TRUE(f->Picture.KeyedFor(1));
  }
  EXPECT_EQ(TDru_AmmuFire::Create(0), nullptr);
  EXPECT_EQ(TDru_AmmuFire::Create(22), nullptr);
}

TEST_F(Flashes, AKindOneFlashShowsNineFramesAHundredMillisecondsApart) {
  auto f = Make(1, 9);
  std::vector<int32_t> shown;
  for (int i = 0; i < 30 && !f->Done; ++i) {
    sink.calls.clear();
    f->Draw(0, 0);
    if (!sink.calls.empty()) shown.push_back(sink.calls[0].Source.Top / 50);
    clock->Advance(i % 2 == 0 ? 60 : 50);  // one frame per two draws at most
  }
  std::vector<int32_t> expected;
  for (int32_t frame = 0; frame <= 8; ++frame) expected.insert(expected.end(), {frame, frame});
  // Each frame stays until more than 100 ms have passed.
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(f->Done);
}

TEST_F(Flashes, DoneAtTheStepAfterTheLastFrame) {
  auto f = Make(1, 9);
  f->Frame = 8;
  clock->Advance(101);
  sink.calls.clear();
  f->Draw(0, 0);
  EXPECT_TRUE(f->Done);
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(Flashes, AFlashThatIsNotDrawnDoesNotAdvance) {
  auto f = Make(1, 9);
  clock->Advance(5000);
  EXPECT_EQ(f->Frame, 0);
  f->Draw(0, 0);
  EXPECT_EQ(f->Frame, 1);  // one frame per step, however long the pause
}

TEST_F(Flashes, WoodBurstsLeaveEightSplashes) {
  for (uint8_t kind : {7, 8}) {
    owner.splashes.clear();
    owner.trims = 0;
    auto f = Make(kind, 1);
    f->X = 1000;
    f->Y = 2000;
    f->Frame = f->LastFrame;
    clock->Advance(101);
    f->Step();
    ASSERT_TRUE(f->Done);
    ASSERT_EQ(owner.splashes.size(), 8u) << int(kind);
    for (const auto& s : owner.splashes) EXPECT_EQ(s.Kind, 6);
    EXPECT_EQ(owner.splashes[0].X, 1000 - 10 + 60);
    EXPECT_EQ(owner.splashes[0].Y, 2000 - 10 + 100);
    EXPECT_EQ(owner.splashes[1].X, 1000 + 10 + 200);
    EXPECT_EQ(owner.splashes[1].Y, 2000 + 10 + 240);
    EXPECT_EQ(owner.trims, 1);
  }
  auto f = Make(9, 1);
  f->Frame = f->LastFrame;
  owner.splashes.clear();
  clock->Advance(101);
  f->Step();
  EXPECT_TRUE(f->Done);
  EXPECT_TRUE(owner.splashes.empty());
}

TEST_F(Flashes, AnAttachedFlashFollowsItsShipUntilTheShipIsGone) {
  auto f = Make(3, 18);
  f->X = 900;
  f->Y = 800;
  f->AttachedIndex = 3;
  f->OffsetX = 100;
  f->OffsetY = 200;
  owner.shipX = 1500;
  owner.shipY = 1600;
  f->Step();
  EXPECT_EQ(f->X, 1400);
  EXPECT_EQ(f->Y, 1400);
  owner.shipThere = false;
  owner.shipX = 0;
  f->Step();
  EXPECT_EQ(f->X, 1400);
  // An NPC ship's flash looks in the NPC table.
  owner.shipThere = true;
  f->AttachedNpc = true;
  f->Step();
  EXPECT_EQ(f->X, 1400);
  owner.npcShip = true;
  f->Step();
  EXPECT_EQ(f->X, -100);
}

TEST_F(Flashes, ThrownItemFlashesRunSixtyMillisecondsAFrame) {
  auto f = Make(13, 15);
  clock->Advance(60);
  f->Step();
  EXPECT_EQ(f->Frame, 0);
  clock->Advance(1);
  f->Step();
  EXPECT_EQ(f->Frame, 1);
  f->Frame = 14;
  clock->Advance(61);
  f->Step();
  EXPECT_TRUE(f->Done);
  EXPECT_EQ(f->Frame, 0);
  EXPECT_EQ(owner.finished, std::vector<uint8_t>{13});
  auto g = Make(12, 4);
  g->Frame = 3;
  clock->Advance(61);
  g->Step();
  EXPECT_TRUE(g->Done);
  EXPECT_EQ(owner.finished.size(), 1u);
}

TEST_F(Flashes, AFrameBeyondThePictureDrawsNothing) {
  auto f = Make(1, 3);  // three of the nine frames
  f->Frame = 2;
  f->Draw(0, 0);
  EXPECT_EQ(sink.calls.size(), 1u);
  f->Frame = 3;
  sink.calls.clear();
  f->DrawClipped(0, 0);
  f->Draw(0, 0);
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(Flashes, TheDrawsAddTheFrameAtTheScreenPoint) {
  auto f = Make(1, 9);
  f->X = 500;
  f->Y = 400;
  f->Frame = 2;
  f->Draw(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Routine, "additive");
  EXPECT_EQ(sink.calls[0].X, 400);
  EXPECT_EQ(sink.calls[0].Y, 350);
  EXPECT_EQ(sink.calls[0].Source.Top, 100);
  EXPECT_EQ(sink.calls[0].Source.Bottom, 150);
  EXPECT_EQ(sink.calls[0].Source.Right, 70);
  // The keyed draw clips to the 800 x 490 game area.
  sink.calls.clear();
  f->DrawKeyed(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Clip.Right, 800);
  EXPECT_EQ(sink.calls[0].Clip.Bottom, 490);
  sink.calls.clear();
  f->DrawClipped(0, 490);
  f->DrawClipped(800, 0);
  f->DrawClipped(-70, 0);
  EXPECT_TRUE(sink.calls.empty());
  f->DrawClipped(-69, 489);
  EXPECT_EQ(sink.calls.size(), 1u);
}

// The manager's side of a shot, recorded.
class ShotOwner : public TShotEffectsOwner {
 public:
  struct TAdded {
    int32_t Id;
    uint8_t Kind;
    int32_t X, Y, Ship;
  };
  int32_t AddProjectile(uint16_t id, uint8_t kind, uint8_t angle, int32_t mx, int32_t my, int32_t tx, int32_t ty,
                        bool reportLanding, bool npcShot, uint8_t launcherClass) override {
    shots.push_back({id, kind, angle, mx, my, tx, ty, reportLanding ? 1 : 0, npcShot ? 1 : 0, launcherClass});
    return 0;
  }
  int32_t AddFlash(int32_t id, uint8_t kind, int32_t x, int32_t y, int32_t shipId) override {
    flashes.push_back({id, kind, x, y, shipId});
    return 0;
  }
  bool IsNearView(int32_t, int32_t) const override { return false; }
  std::vector<std::array<int32_t, 10>> shots;
  std::vector<TAdded> flashes;
};

TEST(Muzzle, OffsetsByShipKindAndDirections) {
  struct TCase {
    uint8_t Kind, ShipDirection, Firing;
    int32_t Dx, Dy;
  };
  const TCase cases[] = {{4, 7, 4, 25, 0},   {6, 6, 2, 0, 0},    {3, 1, 0, -10, -25}, {5, 5, 7, 20, -15},
                         {6, 3, 1, -40, -10}, {1, 7, 4, 0, 0},    {7, 0, 0, 0, 0},     {3, 8, 0, 0, 0}};
  for (const TCase& c : cases) {
    int32_t x = 1000, y = 1000;
    AdjustMuzzle(c.Kind, c.ShipDirection, c.Firing, x, y);
    EXPECT_EQ(x, 1000 + c.Dx) << int(c.Kind) << " " << int(c.ShipDirection) << " " << int(c.Firing);
    EXPECT_EQ(y, 1000 + c.Dy);
  }
}

TEST(Muzzle, AFiredShotStartsAtTheMuzzleWithItsFlash) {
  ShotOwner owner;
  TShooter npc{4, 7, 1000, 1000, true, true};
  FireShot(owner, npc, 1000, 1500, 12, 1, 30, false, 2);
  ASSERT_EQ(owner.shots.size(), 1u);
  EXPECT_EQ(owner.shots[0], (std::array<int32_t, 10>{12, 1, 30, 1025, 1000, 1000, 1500, 1, 1, 2}));
  ASSERT_EQ(owner.flashes.size(), 1u);
  EXPECT_EQ(owner.flashes[0].Kind, 1);
  EXPECT_EQ(owner.flashes[0].X, 1025 - 32);
  EXPECT_EQ(owner.flashes[0].Y, 1000 - 40);
  EXPECT_EQ(owner.flashes[0].Ship, 0);
  // A player ship's shot keeps the report flag it was given.
  TShooter player{6, 6, 500, 500, false, true};
  FireShot(owner, player, 100, 500, 13, 2, 20, false, 1);
  EXPECT_EQ(owner.shots[1], (std::array<int32_t, 10>{13, 2, 20, 500, 500, 100, 500, 0, 0, 1}));
}

TEST(ShotImpact, FlashesByShipKindAndHitKind) {
  struct TCase {
    uint8_t ShipKind, HitKind;
    std::vector<std::array<int32_t, 3>> Flashes;  // kind, dx, dy
  };
  const TCase cases[] = {
      {1, 0, {{2, -105, -185}}},
      {2, 1, {{10, -45, -65}}},
      {3, 0, {{3, -105, -185}, {7, -135, -170}}},
      {3, 2, {{7, -135, -170}}},
      {5, 0, {{9, -55, -140}, {8, -155, -170}}},
      {6, 1, {{10, -45, -65}, {8, -155, -170}}},
      {8, 0, {}},
  };
  for (const TCase& c : cases) {
    ShotOwner owner;
    ShowShotImpact(owner, 40, c.ShipKind, 2000, 3000, 70007, c.HitKind);
    ASSERT_EQ(owner.flashes.size(), c.Flashes.size()) << int(c.ShipKind) << " " << int(c.HitKind);
    for (size_t i = 0; i < c.Flashes.size(); ++i) {
      EXPECT_EQ(owner.flashes[i].Kind, c.Flashes[i][0]);
      EXPECT_EQ(owner.flashes[i].X, 2000 + c.Flashes[i][1]);
      EXPECT_EQ(owner.flashes[i].Y, 3000 + c.Flashes[i][2]);
      EXPECT_EQ(owner.flashes[i].Ship, 70007);
      EXPECT_EQ(owner.flashes[i].Id, 40);
    }
  }
}

}  // namespace
