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
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"

namespace testing_support {

namespace {

// The sample sprites' player body.
constexpr uint8_t kSampleBody = 1;
// The figure's middle: this far above its foot point.
constexpr int32_t kFigureMiddle = 40;

}  // namespace

MapMouse::MapMouse(const std::string& dataFolder) {
  std::string error;
  EXPECT_TRUE(testkit::WriteMapSprites(dataFolder, error)) << error;
  if (!Mainrole) CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
  // A map press reaches the map only in the game stage.
  if (!StageHooks.InGameStage.IsSet()) {
    StageHooks.InGameStage.Set([] { return true; });
    setInGameStage_ = true;
  }
  if (MapCtrl) {
    MapCtrl->SetMapSize(4800, 3600);
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
  }
  if (!WorkPicture) WorkPicture = &picture;
}

MapMouse::~MapMouse() {
  if (WorkPicture == &picture) WorkPicture = nullptr;
  if (setInGameStage_) StageHooks.InGameStage.Clear();
}

void MapMouse::GiveFigure(Tqo_Man& man) { man.SetPlayerBattleLook(kSampleBody); }

TPoint MapMouse::ScreenPointOf(int32_t x, int32_t y) {
  const int32_t left = MapCtrl ? MapCtrl->ViewLeft : 0, top = MapCtrl ? MapCtrl->ViewTop : 0;
  return TPoint{x - left, y - top};
}

TPoint MapMouse::FigurePoint(const Tqo_Man& man) {
  const TPoint foot = ScreenPointOf(man.X(), man.Y());
  return TPoint{foot.X, foot.Y - kFigureMiddle};
}

void MapMouse::FrameAt(int32_t x, int32_t y) {
  MenuHandler->ProcessDeferred();
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  // The map first (the view as the test set it), the windows over it.
  if (SceneCtrl) SceneCtrl->DrawMapView();
  PaintWindowsOnto(picture);
}

void MapMouse::FrameOn(const Tqo_Man& man) {
  const TPoint at = FigurePoint(man);
  FrameAt(at.X, at.Y);
}

void MapMouse::ClickAt(int32_t x, int32_t y, uint8_t button) {
  MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs()) - 100000;
  MenuHandler->MouseDown(button, 0, x, y);
  MenuHandler->MouseUp(button, 0, x, y);
  MenuHandler->ProcessDeferred();
}

void MapMouse::ClickOn(const Tqo_Man& man, uint8_t button) {
  FrameOn(man);
  const TPoint at = FigurePoint(man);
  ClickAt(at.X, at.Y, button);
}

void MapMouse::ClickMapPoint(int32_t x, int32_t y, uint8_t button) {
  const TPoint at = ScreenPointOf(x, y);
  FrameAt(at.X, at.Y);
  ClickAt(at.X, at.Y, button);
}

}  // namespace testing_support
