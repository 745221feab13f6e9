// Painting back to front with hit testing, hover changes and hints.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/GameTickMs.h"
#include "media/Tqo_PlainPic.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using ui_test::Box;
using ui_test::Log;
using ui_test::Window;

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;

// Three windows overlapping in a staircase: A (back) at 100..300, B at
// 200..400, C (front) at 300..500, all 100..300 high.
class Stack : public ui_test::UiFixture {
 protected:
  Stack() {
    for (Window* w : {&a, &b, &c}) {
      MenuHandler->AddWindow(w);
      MenuHandler->SetWindowVisible(w, true);
    }
  }
  Window a{"A", 100, 100, 200, 200, kRed};
  Window b{"B", 200, 150, 200, 200, kGreen};
  Window c{"C", 300, 200, 200, 200, kBlue};
};

TEST_F(Stack, FrontWindowsCoverTheOnesBehind) {
  Frame();
  EXPECT_EQ(Pixel(150, 120), kRed);    // A alone
  EXPECT_EQ(Pixel(250, 200), kGreen);  // A and B
  EXPECT_EQ(Pixel(350, 250), kBlue);   // A, B and C
  EXPECT_EQ(Pixel(350, 170), kGreen);  // B over the part of A left of C
  EXPECT_EQ(Pixel(450, 380), kBlue);   // C alone
  EXPECT_EQ(Pixel(50, 50), 0);

  // Focusing the back window brings it to the front.
  EXPECT_EQ(MenuHandler->SetFocus(&a), nullptr);
  Frame();
  EXPECT_EQ(Pixel(250, 200), kRed);
  EXPECT_EQ(Pixel(290, 290), kRed);
  EXPECT_EQ(Pixel(350, 250), kBlue);  // C is outside A there
  EXPECT_EQ(MenuHandler->Windows.Get(2), &a);

  // Hiding the middle one shows what lies behind it.
  MenuHandler->SetWindowVisible(&b, false);
  Frame();
  EXPECT_EQ(Pixel(350, 170), 0);       // only B was there
  EXPECT_EQ(Pixel(310, 330), kBlue);   // C, not B
  EXPECT_EQ(Pixel(250, 200), kRed);
}

TEST_F(Stack, TheLastPaintedClaimantIsHovered) {
  MoveTo(350, 250);
  EXPECT_EQ(MenuHandler->HoverObject, &c);
  MoveTo(250, 200);
  EXPECT_EQ(MenuHandler->HoverObject, &b);
  MoveTo(50, 50);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_EQ(MenuHandler->PrevHoverObject, &b);
}

TEST_F(Stack, TheFirstChildLiesOnTopAndAZeroBoundChildIsOut) {
  auto* first = new Box(&c, "first", 0, 0, 50, 50, 0x1111);
  auto* second = new Box(&c, "second", 25, 25, 50, 50, 0x2222);
  auto* none = new Box(&c, "none", 0, 0, 0, 0, 0x3333);
  (void)none;
  MoveTo(330, 230);  // inside both children
  EXPECT_EQ(Pixel(330, 230), 0x1111);
  EXPECT_EQ(Pixel(360, 260), 0x2222);
  EXPECT_EQ(MenuHandler->HoverObject, first);
  MoveTo(360, 260);
  EXPECT_EQ(MenuHandler->HoverObject, second);
  MoveTo(300, 200);
  EXPECT_EQ(MenuHandler->HoverObject, first);
}

TEST_F(Stack, EnterAndLeaveOncePerChange) {
  auto* box = new Box(&c, "box", 10, 10, 40, 40, 0x1234);
  MoveTo(320, 220);  // the paint finds the box
  EXPECT_TRUE(Log.empty());
  Frame();  // the next frame tells it
  EXPECT_EQ(Log, (std::vector<std::string>{"box enter"}));
  Frame();
  MoveTo(321, 221);
  Frame();
  EXPECT_EQ(Log.size(), 1u);

  MoveTo(50, 50);
  Frame();
  Frame();
  EXPECT_EQ(Log, (std::vector<std::string>{"box enter", "box leave"}));

  // A second dispatch in the same frame sends nothing more.
  MoveTo(320, 220);
  MenuHandler->DispatchHoverChange();
  MenuHandler->DispatchHoverChange();
  EXPECT_EQ(Log.back(), "box enter");
  EXPECT_EQ(Log.size(), 3u);

  // The OnMouseEnter event fires from the base.
  int entered = 0;
  box->OnMouseEnter = [&](Tqo_GrBasic* sender) { entered += sender == box; };
  MoveTo(50, 50);
  Frame();
  MoveTo(320, 220);
  Frame();
  EXPECT_EQ(entered, 1);
}

TEST_F(Stack, FrozenHoverSendsNoChanges) {
  new Box(&c, "box", 10, 10, 40, 40, 0x1234);
  MenuHandler->HoverFlags |= Tqo_MenuHandler::kHoverFrozen;
  MoveTo(320, 220);
  Frame();
  MoveTo(50, 50);
  Frame();
  EXPECT_TRUE(Log.empty());
  MenuHandler->HoverFlags = 0;
  MoveTo(320, 220);
  Frame();
  EXPECT_EQ(Log, (std::vector<std::string>{"box enter"}));
}

TEST_F(Stack, HintAfterMoreThan400MsAtRest) {
  auto* box = new Box(&c, "box", 10, 10, 40, 40, 0x1234);
  box->SetHint("ab");
  box->SetHasHint(true);
  // The hint box: yellow at the box's corner, (2 x 8 + 4) x 19.
  auto hintShown = [&] { return Pixel(310 + 19, 210 + 18) == 0xFFE0 && Pixel(310, 210) == 0xFFE0; };
  MoveTo(320, 220);
  EXPECT_FALSE(hintShown());
  Wait(400);
  Frame();
  EXPECT_FALSE(hintShown());
  Wait(1);
  Frame();
  EXPECT_TRUE(hintShown());
  EXPECT_EQ(Pixel(310 + 20, 210), 0x1234);  // just right of the box

  // A move starts the rest again; no hint without HasHint.
  MoveTo(321, 220);
  EXPECT_FALSE(hintShown());
  box->SetHasHint(false);
  Wait(1000);
  Frame();
  EXPECT_FALSE(hintShown());
}

TEST_F(Stack, NothingIsPaintedWhileTheInterfaceIsHidden) {
  int ticks = 0;
  MenuHandler->NotesTick = [&] { ++ticks; };
  MenuHandler->HideInterface = 1;
  MoveTo(350, 250);
  EXPECT_EQ(Pixel(350, 250), 0);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_EQ(ticks, 1);
}

// A map object found by the picture hit test becomes the hovered object;
// destroying it clears it.
TEST_F(Stack, MapObjectsHoveredThroughThePictureHitTest) {
  struct MapObject : Tqo_HoverObject {};
  auto* object = new MapObject;
  Tqo_PlainPic sprite(4, 4);
  sprite.Fill(0x4444);
  Tqo_PlainPic scene(800, 600);
  MenuHandler->BeginHoverPass();
  EXPECT_TRUE(scene.DrawAndHitTest(20, 20, 0, sprite, 21, 22, static_cast<Tqo_HoverObject*>(object)));
  EXPECT_EQ(MenuHandler->HoverObject, object);
  EXPECT_FALSE(object->IsWidget());
  EXPECT_EQ(MenuHandler->HoveredWidget(), nullptr);
  MenuHandler->BeginHoverPass();
  EXPECT_EQ(MenuHandler->PrevHoverObject, object);
  delete object;
  EXPECT_EQ(MenuHandler->PrevHoverObject, nullptr);
}

}  // namespace
