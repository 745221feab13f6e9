// A player ship on the map: its figure (style 10 for the explosive ship and
// the unsunk ghost ship; nothing while hidden or off the tile map), its
// lanterns at night unless sunk (the part of the frame on the screen,
// brighter pixels), its name in white or the warning colour, and the view
// box of the manager's draw list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "support/RecordingSink.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace ship_drawing_test {

using character_test::RecordingSink;

class ShipDrawing : public ::testing::Test {
 protected:
  ShipDrawing() {
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    // Lantern pictures the size of a small ship's frame.
    for (auto& p : Dru_BoatManager->FirePictures) p->SetSize(214, 114);
  }
  ~ShipDrawing() override { EndAllLifetimes(); }
  TDru_Boat& Ship(uint8_t kind, int32_t x, int32_t y) {
    Dru_BoatManager->AddShip(next_, kind, "海鸥号", x, y, 0, 0);
    return *Dru_BoatManager->BoatOfId(next_++);
  }
  RecordingSink sink;
  TScopedDrawSink installed{sink};
  int32_t next_ = 1;
};

TEST_F(ShipDrawing, TheFigureTakesStyleTenForTheExplosiveAndTheUnsunkGhostShip) {
  const struct {
    uint8_t kind, action;
    int32_t effect;
  } cases[] = {{1, TDru_Boat::kIdle, 0}, {8, TDru_Boat::kMoving, 10}, {7, TDru_Boat::kIdle, 10}, {7, TDru_Boat::kSunk, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    sink.Clear();
    TDru_Boat& b = Ship(c.kind, 500, 400);
    b.Action = c.action;
    b.Draw(100, 100);
    const auto figures = sink.Of("figure");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].X, 400);
    EXPECT_EQ(figures[0].Y, 300);
    EXPECT_EQ(figures[0].Look, static_cast<int32_t>(b.Look));
    EXPECT_EQ(figures[0].Style.Effect, c.effect);
    EXPECT_EQ(figures[0].Pose, c.action == TDru_Boat::kMoving ? 1 : 2);
  }
  sink.Clear();
  TDru_Boat& hidden = Ship(1, 500, 400);
  hidden.Hidden = true;
  hidden.Draw(100, 100);
  SceneCtrl->SceneMode = 1;
  Ship(1, 500, 400).Draw(100, 100);
  EXPECT_TRUE(sink.Of("figure").empty());
}

TEST_F(ShipDrawing, LanternsBurnAtNightUnlessSunkAndOnlyOnTheScreen) {
  TDru_Boat& b = Ship(1, 500, 400);
  SceneCtrl->Shichen = 5;
  b.Draw(0, 0);
  EXPECT_TRUE(sink.Of("maximum").empty());
  for (uint8_t night : {0, 1, 11}) {
    sink.Clear();
    SceneCtrl->Shichen = night;
    b.Draw(0, 0);
    const auto lights = sink.Of("maximum");
    ASSERT_EQ(lights.size(), 1u) << int(night);
    EXPECT_EQ(lights[0].X, 500 - 110);
    EXPECT_EQ(lights[0].Y, 400 - 55);
  }
  // Half off the left edge: the part on the screen, from inside the frame.
  sink.Clear();
  b.Draw(500, 0);
  auto lights = sink.Of("maximum");
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_EQ(lights[0].X, 0);
  EXPECT_EQ(lights[0].Source.Left, 110);
  // Off the screen, and sunk: none.
  sink.Clear();
  b.Draw(2000, 0);
  b.Action = TDru_Boat::kSunk;
  b.Draw(0, 0);
  EXPECT_TRUE(sink.Of("maximum").empty());
}

TEST_F(ShipDrawing, TheNameIsCentredOverTheShipInItsSidesColour) {
  TDru_Boat& b = Ship(1, 500, 400);
  b.DrawName(100, 100);
  auto texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].X, 400 - 64 + (128 - 8 * static_cast<int32_t>(b.Name.size())) / 2);
  EXPECT_EQ(texts[0].Y, 280);
  EXPECT_EQ(texts[0].Colour, 0xFFFF);
  EXPECT_EQ(texts[0].LineHeight, 15);
  EXPECT_EQ(texts[0].Wrap, 200);
  sink.Clear();
  b.Side = 2;
  b.DrawName(100, 100);
  EXPECT_EQ(sink.Of("text").at(0).Colour, 0xFC00);
}

TEST_F(ShipDrawing, TheDrawListTakesTheShownShipsOfTheViewBox) {
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  MapCtrl->ClearDrawList();
  Ship(1, 1000 - 150, 2000);        // left edge: in
  Ship(1, 1000 + 950, 2000);        // right edge: out
  Ship(1, 1500, 2000 + 739);        // bottom row: in
  Ship(1, 1500, 1999);              // above the view: out
  Ship(1, 1500, 2100).Shown = false;  // not shown
  Dru_BoatManager->Draw(*MapCtrl, 1000, 2000);
  EXPECT_EQ(MapCtrl->DrawCount, 2);
  SceneCtrl->SceneMode = 1;
  MapCtrl->ClearDrawList();
  Dru_BoatManager->Draw(*MapCtrl, 1000, 2000);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
}

}  // namespace ship_drawing_test
