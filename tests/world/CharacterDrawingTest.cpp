// The body pass of a map character through the recording sink on the
// injected clock: shapes, poses, look, the figure chain, vanishing, the
// hidden state, glows and marks, and the own timed effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Timers.h"
#include "media/Tqo_Mem8bit.h"
#include "support/MapDrawWorld.h"
#include "testkit/PictureEncoders.h"
#include "world/social/Tqo_PlayerManager.h"

namespace character_test {
namespace {

// A paletted sheet of that size, every pixel lit.
std::unique_ptr<Tqo_Mem8bit> Sheet(int width, int height) {
  const std::string bytes =
      testkit::EncodeMem8bit(width, height, 0, 0, std::vector<uint16_t>(static_cast<size_t>(width * height), 0x1234));
  auto sheet = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  sheet->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used);
  return sheet;
}

class CharacterDrawingTest : public MapDrawWorld {
 protected:
  // The status shape of the figure drawn now.
  int32_t DrawnShape(Tqo_Man& man) {
    sink.Clear();
    DrawBody(man);
    const auto figures = sink.Of("layers");
    return figures.empty() ? -1 : figures[0].Style.Effect;
  }
};

TEST_F(CharacterDrawingTest, ThreeStatusShapesTakeTurnsEvery2000MsInCandidateOrder) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.ShapeFlags = 0x01 | 0x04 | 0x40;  // shapes 2, 3 and 10
  std::vector<int32_t> seen;
  const int64_t steps[] = {0, 2000, 1, 2000, 1, 1999, 2, 2001};
  for (int64_t step : steps) {
    Advance(step);
    seen.push_back(DrawnShape(man));
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 2, 3, 3, 10, 10, 2, 3}));
}

TEST_F(CharacterDrawingTest, ASingleShapeNeverChangesAndOverridesWin) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.StatusByte = 0x80;  // shape 9
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(DrawnShape(man), 9);
    Advance(2500);
  }
  man.ShapeOverride1 = 1;
  EXPECT_EQ(DrawnShape(man), 21);
  man.ShapeOverride2 = 1;
  EXPECT_EQ(DrawnShape(man), 22);
  man.ShapeOverride1 = man.ShapeOverride2 = 0;
  man.StatusByte = 0;
  EXPECT_EQ(DrawnShape(man), 0);
  // The night piece at night.
  man.Pieces[1].ItemId = 27068;
  SceneCtrl->TimeOfDay = 2;
  EXPECT_EQ(DrawnShape(man), 10);
  SceneCtrl->TimeOfDay = 3;
  EXPECT_EQ(DrawnShape(man), 0);
}

TEST_F(CharacterDrawingTest, PoseFollowsStateRidingAndActOnce) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  struct TCase {
    uint8_t state, riding, actOnce, frame;
    int32_t pose;
  };
  const TCase cases[] = {{Tqo_Man::kWalking, 0, 0, 0, 1}, {Tqo_Man::kStanding, 0, 0, 0, 7},
                         {Tqo_Man::kWalking, 1, 0, 0, 8}, {Tqo_Man::kStanding, 1, 0, 0, 9},
                         {Tqo_Man::kStanding, 0, 1, 3, 4}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.riding * 10 + c.actOnce);
    man.State = c.state;
    man.Riding = c.riding;
    man.ActOnce = c.actOnce;
    man.Frame = c.frame;
    EXPECT_EQ(man.BodyPose(), c.pose);
  }
  man.ActOnce = 1;
  man.Frame = 7;
  EXPECT_EQ(man.BodyPose(), 4);
  EXPECT_EQ(man.ActOnce, 0);
  // A leap shows the walk pose for its length, then stands.
  man.State = Tqo_Man::kLeaping;
  man.StepStart = Now();
  man.LeapDuration = 300;
  Advance(300);
  EXPECT_EQ(man.BodyPose(), 1);
  Advance(1);
  EXPECT_EQ(man.BodyPose(), 7);
}

TEST_F(CharacterDrawingTest, TheLookLeavesOutPiece1WithoutTheSectsUniform) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.SetPlayerBattleLook(3);
  man.Pieces[0].ItemId = 1201;
  man.Pieces[1].ItemId = 1301;
  man.Pieces[2].ItemId = 1401;
  struct TCase {
    uint16_t sect;
    uint8_t uniform;
    int32_t piece1;
  };
  const TCase cases[] = {{10, 0, -2}, {10, 1, 1201}, {19, 1, -2}, {19, 2, 1201}, {13, 0, 1201}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.sect * 10 + c.uniform);
    man.Player->SectId = c.sect;
    man.Uniform = c.uniform;
    sink.Clear();
    DrawBody(man);
    const auto figures = sink.Of("layers");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].Look, 3);
    EXPECT_EQ(figures[0].Pieces, (std::array<int32_t, 3>{c.piece1, 1301, 1401}));
  }
}

TEST_F(CharacterDrawingTest, MapState10DrawsNothingInTheBodyPass) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.StatusByte = 10;
  man.Badges[6].On = 1;
  man.EffectMarks = Tqo_Man::kGroundGlow;
  DrawBody(man);
  EXPECT_EQ(sink.Drawn(), 0u);
}

TEST_F(CharacterDrawingTest, ATransformedSpecialCharacterIsDrawnTransformed) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  PlayerManager->NumberedMarkedIds[0] = 10002;
  DrawBody(man);
  auto mapped = sink.Of("mapped");
  ASSERT_EQ(mapped.size(), 1u);
  EXPECT_EQ(mapped[0].Look, 10772);
  EXPECT_EQ(mapped[0].Pose, 2);  // standing figures turn pose 7 into 2

  man.Transformed = 1;
  man.TransformLook = 20001;
  sink.Clear();
  DrawBody(man);
  // Tile maps draw the transformed figure with the layered twin.
  const auto figures = sink.Of("mapped");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Look, 20001);
  SceneCtrl->SceneMode = 1;  // a scene map without layered drawing
  sink.Clear();
  DrawBody(man);
  ASSERT_EQ(sink.Of("figure").size(), 1u);
  EXPECT_EQ(sink.Of("figure")[0].Look, 20001);
  SceneCtrl->SceneMode = 0;
  // A look below 10001 is a player body of that kind.
  man.TransformLook = 44;
  sink.Clear();
  DrawBody(man);
  ASSERT_EQ(sink.Of("layers").size(), 1u);
  EXPECT_EQ(sink.Of("layers")[0].Look, 44);
}

TEST_F(CharacterDrawingTest, AVanishedCharacterReappearsAfter2000Ms) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  man.Vanished = 1;
  man.VanishTime = Now();
  DrawBody(man);
  Advance(1999);
  DrawBody(man);
  EXPECT_EQ(sink.Drawn(), 0u);
  Advance(1);
  DrawBody(man);
  EXPECT_EQ(sink.Of("layers").size(), 1u);
  EXPECT_EQ(man.Vanished, 0);
  EXPECT_EQ(man.VanishTime, 0u);
  // The own character never vanishes.
  Own().Vanished = 1;
  Own().VanishTime = Now();
  sink.Clear();
  DrawBody(Own());
  EXPECT_EQ(sink.Of("layers").size(), 1u);
}

TEST_F(CharacterDrawingTest, TheOwnExpiredFirstTimedEffectQueues3107Once) {
  Role->FirstTimedEffect = {true, NowMs64() - 61000, 60};
  Role->KillingSpiritPill = {true, NowMs64(), 600};
  TakeQueued();
  DrawBody(Own());
  DrawBody(Own());
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"31 07"}));
  EXPECT_FALSE(Role->FirstTimedEffect.Armed);
  EXPECT_TRUE(Role->KillingSpiritPill.Armed);
  // Another character's pass never checks them.
  Role->FirstTimedEffect = {true, NowMs64() - 61000, 60};
  DrawBody(Placed(10002, 1100, 1100));
  EXPECT_TRUE(TakeQueued().empty());
  // The routine on its own.
  Own().CheckOwnTimedEffects();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"31 07"}));
}

TEST_F(CharacterDrawingTest, TheOwlAurasAndBadgesFollowTheCharacter) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  const int32_t x = 1100 - ViewLeft(), y = 1100 - ViewTop();
  man.OwlMarked = 1;
  man.Aura1 = 14;
  man.Aura2 = 2;
  man.Direction = 1;
  DrawBody(man);
  const auto figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].Look, 20507);
  EXPECT_EQ(figures[0].X, x - 50);
  EXPECT_EQ(figures[0].Y, y - 25);
  EXPECT_EQ(figures[1].Look, 10694);
  EXPECT_EQ(figures[1].X, x);
  EXPECT_EQ(figures[2].Look, 10789);
  EXPECT_EQ(figures[2].X, x + 65);
  EXPECT_EQ(figures[2].Y, y + 25);
}

TEST_F(CharacterDrawingTest, BadgeOneHidesTheOthersFromTheFirstOneOn) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  // Badge sheets of 10 x 10 frames, eight frames stacked.
  for (size_t i = 1; i <= 7; ++i) {
    TGenFlash& flash = qo_Mans->GenFlash[i];
    flash.Sheet = Sheet(10, 80);
    flash.FrameWidth = flash.FrameHeight = 10;
    flash.Layout = 2;
  }
  const int32_t x = 1100 - ViewLeft(), y = 1100 - ViewTop();
  man.Badges[0].On = 1;
  man.Badges[2].On = 1;
  man.Badges[6].On = 1;
  man.Badges[0].Frame = 3;
  DrawBody(man);
  auto drawn = sink.Of("additive");
  ASSERT_EQ(drawn.size(), 1u);  // badge 3 ends the routine before badge 7
  EXPECT_EQ(drawn[0].Sheet, qo_Mans->GenFlash[1].Sheet.get());
  EXPECT_EQ(drawn[0].Source, (TRect{0, 30, 10, 40}));
  EXPECT_EQ(drawn[0].X, x - 5);
  EXPECT_EQ(drawn[0].Y, y - 5 - 54 + 13);
  man.Badges[0].On = 0;
  man.Badges[2].Frame = 99;  // outside its sheet: not drawn
  sink.Clear();
  DrawBody(man);
  drawn = sink.Of("additive");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Sheet, qo_Mans->GenFlash[7].Sheet.get());
}

TEST_F(CharacterDrawingTest, RankedIdsGetTheirMarkAndNoGlow) {
  Tqo_Man& man = Placed(10002, 1100, 1100);
  qo_Mans->RankSheets[5] = Sheet(240, 240 * 13);
  qo_Mans->KingsSheet = Sheet(120, 135 * 6);
  PlayerManager->SecondMarkedIds[1] = 10002;
  PlayerManager->FirstMarkedIds[0] = 10002;  // also a title holder: no crown for a ranked id
  qo_Mans->RankCounters[2] = 6;
  const int32_t x = 1100 - ViewLeft(), y = 1100 - ViewTop();
  DrawBody(man);
  const auto drawn = sink.Of("additive");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Sheet, qo_Mans->RankSheets[5].get());
  EXPECT_EQ(drawn[0].Source, (TRect{0, 6 * 240, 240, 7 * 240}));
  EXPECT_EQ(drawn[0].X, x - 120);
  EXPECT_EQ(drawn[0].Y, y - 170);
  PlayerManager->SecondMarkedIds[1] = 0;
  sink.Clear();
  DrawBody(man);
  ASSERT_EQ(sink.Of("additive").size(), 1u);
  EXPECT_EQ(sink.Of("additive")[0].Sheet, qo_Mans->KingsSheet.get());
}

}  // namespace
}  // namespace character_test
