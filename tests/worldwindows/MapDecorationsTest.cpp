// The server-placed decorations: the wish lanterns of map 2808 (the
// server's lantern messages, the draw list, hover and clicks), the arrow
// volley and the mechanism trap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "support/ScreenInput.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "scene/MapDecorations.h"
#include "session/TNoteLog.h"
#include "support/NpcWorld.h"
#include "testkit/LittleEndian.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"

using namespace character_test;

namespace {

using testkit::Byte;
using testkit::Le32;

class DecorationsTest : public window_test::NpcWindowWorld {
 protected:
  DecorationsTest() {
    PlayerManager->AddPlayer(kOwnId);
    OnMap(2808, 1);
    window_test::UseLanternPictures(dir.Path());
    HandleWishLanternMessage(77, Byte(1));
    InstallWishLanternClick(mapStage.Click());
  }
  ~DecorationsTest() override {
    FreeGlobal(&mek_WhishLightHandler);
    FreeGlobal(&mek_MovingArrow);
    FreeGlobal(&mek_MovinGjiguan);
  }
  Tmek_WishLight& Lantern(int32_t n) { return *mek_WhishLightHandler->Lantern(n); }
  // The view with the lantern in the open middle of the screen; the screen
  // point of its body, which a drawn frame with the mouse there hovers.
  TPoint InView(const Tmek_WishLight& lantern) {
    MapCtrl->ViewLeft = lantern.X - 300;
    MapCtrl->ViewTop = lantern.Y - 150;
    return testing_support::ScreenPointOfMap(lantern.X + 47, lantern.Y + 90);
  }
  // The player's click on the lantern: the mouse over it for a frame, then
  // a press and release there.
  void ClickOn(const Tmek_WishLight& lantern) {
    const TPoint at = InView(lantern);
    window_test::MapPressStage::FrameWithMouseAt(at);
    ASSERT_EQ(MenuHandler->HoverObject, static_cast<const Tqo_HoverObject*>(&lantern));
    window_test::MapPressStage::ClickAt(at);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->SystemMessages) out.push_back(n.Text);
    return out;
  }
  window_test::MapPressStage mapStage;
};

}  // namespace

TEST_F(DecorationsTest, ClickingALanternAsksForItOnceADay) {
  ASSERT_NE(mek_WhishLightHandler, nullptr);
  TakeQueued();
  ClickOn(Lantern(5));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"9E 3F 05"});
  mek_WhishLightHandler->WishedToday = 1;
  ClickOn(Lantern(5));
  EXPECT_TRUE(TakeQueued().empty());
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "你今天许过愿了");
}

TEST_F(DecorationsTest, WishesFromTheServer) {
  // Sub-code 74: one wish; the own character's marks today as wished.
  HandleWishLanternMessage(74, Le32(kOwnId) + Byte(3) + "peace");
  EXPECT_EQ(Lantern(3).HasWish, 1);
  EXPECT_EQ(Lantern(3).WishText, "peace");
  EXPECT_EQ(mek_WhishLightHandler->WishedToday, 1);
  // A number outside 1-36 in sub-code 74 is ignored.
  HandleWishLanternMessage(74, Le32(kOwnId) + Byte(37) + "x");
  // Sub-code 75: records until the payload ends or a bad number.
  HandleWishLanternMessage(75, Le32(999) + Byte(8) + Byte(2) + "hi" + Le32(999) + Byte(0) + Byte(1) + "z" +
                                   Le32(999) + Byte(9) + Byte(1) + "y");
  EXPECT_EQ(Lantern(8).WishText, "hi");
  EXPECT_EQ(Lantern(8).WisherName, "不在线上");
  EXPECT_EQ(Lantern(9).HasWish, 0) << "the bad number ended the records";
  // A truncated record changes nothing at all.
  EXPECT_ANY_THROW(HandleWishLanternMessage(75, Le32(999) + Byte(10) + Byte(2) + "ok" + Le32(999) + Byte(11) + Byte(5)));
  EXPECT_EQ(Lantern(10).HasWish, 0);
  // Sub-code 77 with another value starts afresh.
  HandleWishLanternMessage(77, Byte(3));
  EXPECT_EQ(Lantern(8).HasWish, 0);
  EXPECT_EQ(mek_WhishLightHandler->WishedToday, 0);
}

TEST_F(DecorationsTest, LanternsShowOnlyOnMap2808) {
  MapCtrl->ClearDrawList();
  mek_WhishLightHandler->AddVisible(0, 300);
  const int32_t listed = MapCtrl->DrawCount;
  EXPECT_GT(listed, 0);
  OnMap(2807, 1);
  MapCtrl->ClearDrawList();
  mek_WhishLightHandler->AddVisible(0, 300);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
  MenuHandler->HoverObject = nullptr;
  MenuHandler->MouseX = 150;
  MenuHandler->MouseY = 100;
  const int32_t frame = Lantern(1).Frame;
  Advance(300);
  Lantern(1).Draw(0, 600);
  EXPECT_EQ(Lantern(1).Frame, frame) << "not drawn";
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
}

TEST_F(DecorationsTest, ATrapPlaysThreeFramesAndEnds) {
  CreateGlobal(StageLifetime(), mek_MovinGjiguan, "mek_MovinGjiguan", static_cast<uint8_t>(5), 100, 100);
  EXPECT_EQ(mek_MovinGjiguan->FrameHeight(), 46);
  std::vector<int> frames;
  int64_t t = 0;
  while (mek_MovinGjiguan && t < 5000) {
    const uint8_t frame = mek_MovinGjiguan->Frame;
    DrawSceneDecorations();
    if (mek_MovinGjiguan && mek_MovinGjiguan->Frame != frame) frames.push_back(mek_MovinGjiguan->Frame);
    if (mek_MovinGjiguan) {
      Advance(20);
      t += 20;
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(mek_MovinGjiguan, nullptr) << "freed by the scene draw";
  EXPECT_GE(t, 1600);
  EXPECT_LE(t, 1800);
}

TEST_F(DecorationsTest, AnArrowLeavingTheMapEndsTheVolley) {
  MapCtrl->ViewLeft = 0;
  MapCtrl->ViewTop = 0;
  CreateGlobal(StageLifetime(), mek_MovingArrow, "mek_MovingArrow");
  EXPECT_EQ(mek_MovingArrow->Arrows[3].X, 800);
  EXPECT_EQ(mek_MovingArrow->Arrows[3].Y, 600);
  int steps = 0;
  while (mek_MovingArrow && steps < 100) {
    Advance(10);
    DrawSceneDecorations();
    ++steps;
  }
  EXPECT_EQ(mek_MovingArrow, nullptr);
  EXPECT_LT(steps, 20);
}

// A lantern with a wish lightens the map with the halo pair of kind 1,
// centred 45 right of and 90 below the lantern's corner; one without draws
// no halo.
TEST_F(DecorationsTest, AWishedLanternHasItsHaloCentredInIt) {
  Tqo_PlainPic halos[2] = {Tqo_PlainPic(120, 100), Tqo_PlainPic(120, 100)};
  Tqo_PlainPic* saved[2] = {LightMaskPictures[0], LightMaskPictures[1]};
  LightMaskPictures[0] = &halos[0];
  LightMaskPictures[1] = &halos[1];
  HandleWishLanternMessage(74, Le32(kOwnId) + Byte(3) + "peace");
  const auto halosDrawn = [this](Tmek_WishLight& lantern) {
    sink.calls.clear();
    lantern.Draw(ViewLeft(), ViewTop());
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.calls)
      if (c.Routine == "maximumDoubled") out.push_back(c);
    return out;
  };
  const std::vector<TDrawCall> wished = halosDrawn(Lantern(3));
  const std::vector<TDrawCall> plain = halosDrawn(Lantern(4));
  LightMaskPictures[0] = saved[0];
  LightMaskPictures[1] = saved[1];
  ASSERT_EQ(wished.size(), 1u);
  EXPECT_EQ(wished[0].X, Lantern(3).X - ViewLeft() + 45 - 60);
  EXPECT_EQ(wished[0].Y, Lantern(3).Y - ViewTop() + 90 - 50);
  EXPECT_EQ(wished[0].Sheet, &halos[Lantern(3).Blink & 1]);
  EXPECT_EQ(wished[0].Source.Right - wished[0].Source.Left, 120);
  EXPECT_EQ(wished[0].Source.Bottom - wished[0].Source.Top, 100);
  EXPECT_TRUE(plain.empty());
}
