#include "support/MapMouse.h"

#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/GameTickMs.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/WindowFrame.h"
#include "testkit/MapSprites.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace testing_support {

namespace {

// The sample sprites' player body.
constexpr uint8_t kSampleBody = 1;
// The figure's middle: this far above its foot point.
constexpr int32_t kFigureMiddle = 40;

}  // namespace

void MapFrameWithMouseAt(int32_t x, int32_t y, Tqo_PlainPic& frame) {
  MenuHandler->ProcessDeferred();
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  frame.Fill(0);
  if (MapCtrl) {
    if (Mainrole) Mainrole->SetMousePoint(x, y);
    // The production sink reads the pictures and hit-tests their pixels (a
    // recording sink reads none).
    TTargetDrawSink& production = ProductionDrawSink();
    Tqo_PlainPic* const previous = production.Target();
    production.SetTarget(&frame);
    {
      TScopedDrawSink drawn(production);
      MapCtrl->DrawMap();
      MapCtrl->DrawOverlays();
    }
    production.SetTarget(previous);
  }
  MenuHandler->PaintWindowsOn(frame.View());
}

void PressAndReleaseWhereHovered(int32_t x, int32_t y, uint8_t button, uint8_t shift) {
  MenuHandler->SceneChangeTime = GameClockMs() - 100000;
  MenuHandler->MouseDown(button, shift, x, y);
  MenuHandler->MouseUp(button, shift, x, y);
  MenuHandler->ProcessDeferred();
}

MapMouse::MapMouse(const std::string& dataFolder) {
  std::string error;
  EXPECT_TRUE(testkit::WriteMapSprites(dataFolder, error)) << error;
  if (!Mainrole) CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
  if (MapCtrl) {
    MapCtrl->SetMapSize(4800, 3600);
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
  }
  if (!WorkPicture) WorkPicture = &picture;
}

MapMouse::~MapMouse() {
  if (WorkPicture == &picture) WorkPicture = nullptr;
}

void MapMouse::GiveFigure(Tqo_Man& man) { man.SetPlayerBattleLook(kSampleBody); }

TPoint MapMouse::FigurePoint(const Tqo_Man& man) {
  const TPoint foot = ScreenPointOfMap(man.X(), man.Y());
  return TPoint{foot.X, foot.Y - kFigureMiddle};
}

void MapMouse::FrameAt(int32_t x, int32_t y) {
  MapFrameWithMouseAt(x, y, picture);
  if (Cursor) Cursor->Tick();
}

void MapMouse::FrameOn(const Tqo_Man& man) {
  const TPoint at = FigurePoint(man);
  FrameAt(at.X, at.Y);
}

void MapMouse::ClickAt(int32_t x, int32_t y, uint8_t button) { PressAndReleaseWhereHovered(x, y, button); }

void MapMouse::ClickOn(const Tqo_Man& man, uint8_t button) {
  FrameOn(man);
  const TPoint at = FigurePoint(man);
  ClickAt(at.X, at.Y, button);
}

void MapMouse::ClickMapPoint(int32_t x, int32_t y, uint8_t button) {
  const TPoint at = ScreenPointOfMap(x, y);
  FrameAt(at.X, at.Y);
  ClickAt(at.X, at.Y, button);
}

}  // namespace testing_support
