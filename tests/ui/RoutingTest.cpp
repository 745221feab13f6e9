// Input routing: filters, the modal gate, the pop-up, the hovered and the
// focused widget, the map.
#include <functional>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/GameTickMs.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using ui_test::Box;
using ui_test::Log;
using ui_test::Window;
using Strings = std::vector<std::string>;

// A scene-mode route as the mini-game mode has it: it sees every press;
// a left press goes on to the windows, any other press ends there.
struct SceneRoute : TInputFilter {
  int mode = 0;
  bool FilterMouseDown(uint8_t button, uint8_t, int32_t, int32_t) override {
    if (mode != 3) return false;
    Log.push_back(button == platform::mbLeft ? "game left" : "game right");
    return button != platform::mbLeft;
  }
  bool FilterKeyDown(uint16_t& key, uint8_t) override {
    if (mode != 3) return false;
    Log.push_back("game key " + std::to_string(key));
    return true;
  }
};

// Two overlapping windows: A (back, 100..300 x 100..300) with one child,
// B (front, 200..400 x 150..350) with two children at its corner.
class Routing : public ui_test::UiFixture {
 protected:
  Routing() {
    for (Window* w : {&a, &b}) {
      MenuHandler->AddWindow(w);
      MenuHandler->SetWindowVisible(w, true);
    }
    aChild = new Box(&a, "a1", 0, 0, 40, 40, 1);
    bFirst = new Box(&b, "b1", 0, 0, 60, 60, 2);
    bSecond = new Box(&b, "b2", 20, 20, 60, 60, 3);
    MenuHandler->AddInputFilter(&route, kFilterSceneMode);
    map_.Origin = {1000, 2000};
  }
  Window a{"A", 100, 100, 200, 200, 10};
  Window b{"B", 200, 150, 200, 200, 20};
  Box* aChild;
  Box* bFirst;
  Box* bSecond;
  SceneRoute route;
};

TEST_F(Routing, TheFrontWindowsFirstChildTakesAPressInAnOverlap) {
  Click(230, 180);  // inside b1 and b2 (and A behind them)
  EXPECT_EQ(Log, (Strings{"b1 down 230,180", "b1 up"}));
}

TEST_F(Routing, APressOutsideEveryWindowReachesTheMapWithTheCorrectedPoint) {
  Click(11, 20);  // 1011 + 2020 is odd: x moves one right
  EXPECT_EQ(Log, (Strings{"map down 1012,2020", "map up 1012,2020"}));
  Log.clear();
  Click(12, 20);
  EXPECT_EQ(Log, (Strings{"map down 1012,2020", "map up 1012,2020"}));
}

TEST_F(Routing, MapPointsFollowTheViewOrigin) {
  struct Case {
    TPoint origin;
    int32_t x, y;
    TPoint expected;
  } cases[] = {
      {{0, 0}, 0, 0, {0, 0}},       {{0, 0}, 1, 0, {2, 0}},       {{0, 0}, 0, 1, {1, 1}},
      {{5, 0}, 0, 0, {6, 0}},       {{-3, -4}, 0, 0, {-2, -4}},   {{100, 51}, 799, 599, {900, 650}},
  };
  for (const Case& c : cases) {
    map_.Origin = c.origin;
    EXPECT_EQ(MenuHandler->MapPointOf(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Routing, MapPressesRefusedRightAfterASceneChangeAndWhenTheMapSaysSo) {
  MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs());
  Wait(250);
  Click(10, 10);
  EXPECT_EQ(Log, (Strings{"map up 1010,2010"}));
  Log.clear();
  Wait(1);
  Click(10, 10);
  EXPECT_EQ(Log.front(), "map down 1010,2010");
  Log.clear();
  map_.Refused = true;
  MenuHandler->MouseDown(0, 0, 10, 10);
  EXPECT_TRUE(Log.empty());
  map_.Refused = false;
  MenuHandler->MouseDown(0, 0, 800, 10);  // off the screen
  EXPECT_TRUE(Log.empty());
}

enum class Modal { Off, OnA, OnNothing };

struct RouteCase {
  const char* name;
  int sceneMode;
  Modal modal;
  bool popupOpen;
  bool filterWhileModal;
  int32_t x, y;
  uint8_t button;
  Strings expected;
};

class RouteTable : public Routing, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTable, PressReachesItsReceiver) {
  const RouteCase& c = GetParam();
  route.mode = c.sceneMode;
  if (c.filterWhileModal) MenuHandler->AddInputFilter(&route, kFilterSceneMode, true);
  Window popup("P", 500, 100, 100, 100, 30);
  auto* part = new Box(&popup, "p1", 0, 0, 20, 20, 31);
  (void)part;
  if (c.popupOpen) {
    MenuHandler->SetPopup(&popup);
    MenuHandler->ProcessDeferred();
  }
  if (c.modal == Modal::OnA) MenuHandler->SetModal(true, &a);
  if (c.modal == Modal::OnNothing) MenuHandler->SetModal(true, nullptr);
  MoveTo(c.x, c.y);
  MenuHandler->MouseDown(c.button, 0, c.x, c.y);
  EXPECT_EQ(Log, c.expected) << c.name;
  if (c.popupOpen) {
    // Only a press on one of its parts keeps the pop-up open.
    // A press the modal gate swallows never reaches it.
    const bool onPart = c.x >= 500 && c.x < 520 && c.y >= 100 && c.y < 120;
    EXPECT_EQ(MenuHandler->PopupShown(), onPart || c.expected.empty()) << c.name;
  }
  MenuHandler->SetPopup(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTable,
    ::testing::Values(
        RouteCase{"window", 0, Modal::Off, false, false, 110, 110, 0, {"a1 down 110,110"}},
        RouteCase{"window itself", 0, Modal::Off, false, false, 150, 250, 0, {"A down 150,250"}},
        RouteCase{"right on window", 0, Modal::Off, false, false, 110, 110, 1, {"a1 right"}},
        RouteCase{"map", 0, Modal::Off, false, false, 50, 50, 0, {"map down 1050,2050"}},
        RouteCase{"right on map", 0, Modal::Off, false, false, 50, 50, 1, {"map right 1050,2050"}},
        RouteCase{"game left goes on", 3, Modal::Off, false, false, 110, 110, 0, {"game left", "a1 down 110,110"}},
        RouteCase{"game left to map", 3, Modal::Off, false, false, 50, 50, 0, {"game left", "map down 1050,2050"}},
        RouteCase{"game right ends", 3, Modal::Off, false, false, 110, 110, 1, {"game right"}},
        RouteCase{"modal own child", 0, Modal::OnA, false, false, 110, 110, 0, {"a1 down 110,110"}},
        RouteCase{"modal other window", 0, Modal::OnA, false, false, 350, 300, 0, {}},
        RouteCase{"modal map", 0, Modal::OnA, false, false, 50, 50, 0, {}},
        RouteCase{"modal right map", 0, Modal::OnA, false, false, 50, 50, 1, {}},
        RouteCase{"modal skips filter", 3, Modal::OnA, false, false, 110, 110, 1, {"a1 right"}},
        RouteCase{"modal keeps filter", 3, Modal::OnA, false, true, 110, 110, 1, {"game right"}},
        RouteCase{"modal nothing", 0, Modal::OnNothing, false, false, 110, 110, 0, {}},
        RouteCase{"modal nothing map", 0, Modal::OnNothing, false, false, 50, 50, 0, {}},
        RouteCase{"popup part", 0, Modal::Off, true, false, 505, 105, 0, {"p1 down 505,105"}},
        RouteCase{"popup body", 0, Modal::Off, true, false, 550, 150, 0, {"P down 550,150"}},
        RouteCase{"popup outside", 0, Modal::Off, true, false, 110, 110, 0, {"a1 down 110,110"}},
        RouteCase{"popup over modal", 0, Modal::OnA, true, false, 505, 105, 0, {"p1 down 505,105"}},
        RouteCase{"popup under nothing", 0, Modal::OnNothing, true, false, 505, 105, 0, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(Routing, DisabledOrJustHiddenWidgetsSwallowPresses) {
  aChild->SetEnabled(false);
  Click(110, 110);
  EXPECT_TRUE(Log.empty());
  aChild->SetEnabled(true);
  MoveTo(110, 110);
  Log.clear();
  aChild->SetVisible(false);  // after the paint found it
  MenuHandler->MouseDown(0, 0, 110, 110);
  MenuHandler->DblClick();
  EXPECT_TRUE(Log.empty());
  Frame();
  MenuHandler->MouseDown(0, 0, 110, 110);
  EXPECT_EQ(Log, (Strings{"A down 110,110"}));
}

TEST_F(Routing, KeysGoToTheFocusedWidgetUnlessAFilterOrTheModalGateTakesThem) {
  uint16_t key = platform::VK_RETURN;
  MenuHandler->KeyDown(key, 0);  // no focus: nowhere
  EXPECT_TRUE(Log.empty());

  EXPECT_EQ(MenuHandler->SetFocus(aChild), nullptr);
  EXPECT_TRUE(aChild->Focused);
  MenuHandler->KeyDown(key, 0);
  MenuHandler->KeyPress("x");
  EXPECT_EQ(Log, (Strings{"a1 key 13", "a1 char x"}));
  Log.clear();

  // A filter may clear the key: nothing after it sees it.
  struct Clearer : TInputFilter {
    bool FilterKeyDown(uint16_t& k, uint8_t) override {
      if (k == platform::VK_ESCAPE) k = 0;
      return false;
    }
  } clearer;
  MenuHandler->AddInputFilter(&clearer, kFilterHotKeys);
  key = platform::VK_ESCAPE;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(Log.empty());

  route.mode = 3;
  key = platform::VK_LEFT;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(Log, (Strings{"game key 37"}));
  route.mode = 0;
  Log.clear();

  // The focus outside the modal window gets no keys.
  MenuHandler->SetModal(true, &b);
  key = platform::VK_BACK;
  MenuHandler->KeyDown(key, 0);
  MenuHandler->KeyPress("y");
  EXPECT_TRUE(Log.empty());
  MenuHandler->SetFocus(bSecond);
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(Log, (Strings{"b2 key 8"}));
  EXPECT_FALSE(aChild->Focused);
}

TEST_F(Routing, FiltersRunInTheirOrder) {
  struct Named : TInputFilter {
    explicit Named(std::string n) : name(std::move(n)) {}
    bool FilterMouseMove(uint8_t, int32_t, int32_t) override {
      Log.push_back(name);
      return false;
    }
    std::string name;
  };
  Named hot("hot"), stage("stage"), world("world"), stage2("stage2");
  MenuHandler->AddInputFilter(&hot, kFilterHotKeys);
  MenuHandler->AddInputFilter(&stage, kFilterStage);
  MenuHandler->AddInputFilter(&world, kFilterWorldMap);
  MenuHandler->AddInputFilter(&stage2, kFilterStage);
  MenuHandler->MouseMove(0, 1, 1);
  EXPECT_EQ(Log, (Strings{"stage", "stage2", "world", "hot"}));
  Log.clear();
  {
    Named gone("gone");
    MenuHandler->AddInputFilter(&gone, kFilterStage);
  }  // destroying a filter unregisters it
  MenuHandler->RemoveInputFilter(&world);
  MenuHandler->MouseMove(0, 2, 2);
  EXPECT_EQ(Log, (Strings{"stage", "stage2", "hot"}));
}

TEST_F(Routing, AFilterMayRemoveAnotherWhileRunning) {
  struct Remover : TInputFilter {
    TInputFilter* victim = nullptr;
    bool FilterMouseMove(uint8_t, int32_t, int32_t) override {
      delete victim;
      victim = nullptr;
      return false;
    }
  } remover;
  struct Victim : TInputFilter {
    bool FilterMouseMove(uint8_t, int32_t, int32_t) override {
      Log.push_back("victim");
      return false;
    }
  };
  remover.victim = new Victim;
  MenuHandler->AddInputFilter(&remover, kFilterStage);
  MenuHandler->AddInputFilter(remover.victim, kFilterHotKeys);
  MenuHandler->MouseMove(0, 3, 3);
  EXPECT_TRUE(Log.empty());
}

// A filter added, or moved, while an event is offered first sees the next
// event; the filters of the running pass keep their turn.
TEST_F(Routing, AFilterAddedWhileRunningWaitsForTheNextEvent) {
  struct Named : TInputFilter {
    explicit Named(std::string n) : name(std::move(n)) {}
    bool FilterMouseMove(uint8_t, int32_t, int32_t) override {
      Log.push_back(name);
      if (onMove) onMove();
      return false;
    }
    std::string name;
    std::function<void()> onMove;
  };
  Named adder("adder"), late("late"), hot("hot");
  MenuHandler->AddInputFilter(&adder, kFilterStage);
  MenuHandler->AddInputFilter(&hot, kFilterHotKeys);
  adder.onMove = [&] {
    MenuHandler->AddInputFilter(&late, kFilterWorldMap);
    MenuHandler->AddInputFilter(&hot, kFilterStage);
  };
  MenuHandler->MouseMove(0, 4, 4);
  EXPECT_EQ(Log, (Strings{"adder", "hot"}));
  Log.clear();
  adder.onMove = nullptr;
  MenuHandler->MouseMove(0, 5, 5);
  EXPECT_EQ(Log, (Strings{"adder", "hot", "late"}));
}

TEST_F(Routing, TheDragSourceGetsMovesAndTheReleaseWherever) {
  MoveTo(110, 110);
  MenuHandler->MouseDown(0, 0, 110, 110);
  MenuHandler->SetDragSource(aChild);
  MenuHandler->MouseMove(0, 250, 200);
  Frame();
  MenuHandler->MouseUp(0, 0, 250, 200);  // over b1
  // The hover changes reach the boxes one frame after the paint found them.
  EXPECT_EQ(Log, (Strings{"a1 down 110,110", "a1 drag 250,200", "a1 enter", "a1 up on target"}));
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  EXPECT_EQ(MenuHandler->DropTarget, nullptr);
  Log.clear();

  MenuHandler->SetDragSource(aChild);
  MoveTo(50, 50);
  MenuHandler->MouseUp(0, 0, 50, 50);  // over the map: no target, no map release
  EXPECT_EQ(Log, (Strings{"a1 drag 50,50", "a1 leave", "b1 enter", "a1 up"}));
}

TEST_F(Routing, DoubleClickOrder) {
  // The platform's order: down, up, down with Double, DblClick, up.
  MoveTo(110, 110);
  MenuHandler->MouseDown(0, 0, 110, 110);
  MenuHandler->MouseUp(0, 0, 110, 110);
  MenuHandler->MouseDown(0, platform::ssDouble, 110, 110);
  MenuHandler->DblClick();
  MenuHandler->MouseUp(0, 0, 110, 110);
  EXPECT_EQ(Log, (Strings{"a1 down 110,110", "a1 up", "a1 down 110,110", "a1 dbl", "a1 up"}));
  MoveTo(50, 50);
  Log.clear();
  MenuHandler->DblClick();
  EXPECT_EQ(Log, (Strings{"map dbl 1050,2050"}));
}

TEST_F(Routing, RightPressOnTheMapCancelsAnArmedCursorFirst) {
  int handled = 0;
  const int32_t id = MenuHandler->AddCancelHandler([&](uint8_t, int32_t, int32_t, uint8_t) { return ++handled == 1; });
  Click(50, 50, platform::mbRight);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(Log, (Strings{"map up 1050,2050"}));
  MenuHandler->RemoveCancelHandler(id);
  Log.clear();

  Cursor->SetClickHandler([](TPoint) { Log.push_back("handler"); }, this);
  Cursor->SetKind(6);
  Click(50, 50, platform::mbRight);
  EXPECT_EQ(Log, (Strings{"map up 1050,2050"}));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  Log.clear();

  Click(50, 50, platform::mbRight);  // nothing armed: the map gets it
  EXPECT_EQ(Log.front(), "map right 1050,2050");
}

TEST_F(Routing, TheArmedClickHandlerFiresOnceThenTheMapWalks) {
  std::vector<TPoint> clicks;
  Cursor->SetClickHandler([&](TPoint p) { clicks.push_back(p); }, this);
  EXPECT_EQ(Cursor->PendingShortcut, Tqo_Cursor::kNoShortcut);
  EXPECT_EQ(Cursor->ActionFlag, 1);
  MenuHandler->MouseDown(0, 0, 10, 11);
  MenuHandler->MouseDown(0, 0, 10, 11);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (TPoint{1011, 2011}));
  EXPECT_EQ(Log, (Strings{"map down 1011,2011"}));
}

TEST_F(Routing, FocusingAnEditorTurnsTextInputOn) {
  auto* editor = new Tqo_Editor(&a);
  MenuHandler->SetFocus(editor);
  EXPECT_TRUE(platform::headless().TextInputOn());
  MenuHandler->SetFocus(aChild);
  EXPECT_FALSE(platform::headless().TextInputOn());
  MenuHandler->SetFocus(editor);
  delete editor;
  EXPECT_EQ(MenuHandler->FocusWidget, nullptr);
  EXPECT_FALSE(platform::headless().TextInputOn());
}

}  // namespace
