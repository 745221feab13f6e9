#include "support/ScreenInput.h"

#include <gtest/gtest.h>

#include "media/Tqo_PlainPic.h"
#include "core/GameTickMs.h"
#include "platform/Host.h"
#include "session/TGameSession.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"

namespace testing_support {

void MoveMouseTo(int32_t x, int32_t y, uint8_t shift) {
  // The player sees the screen as the last frame left it: what that frame
  // deferred (windows shown or hidden later) is done first.
  MenuHandler->ProcessDeferred();
  MenuHandler->MouseMove(shift, x, y);

  // The hover target is settled by the frame's hover steps and paint, as in
  // the running stage: a point over no window leaves nothing hovered.
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  if (platform::HostReady()) {
    MenuHandler->PaintWindows();
  } else {
    // A world without a host still finds what lies under the mouse: the
    // windows paint onto a frame of the screen's size.
    static Tqo_PlainPic frame{platform::kScreenWidth, platform::kScreenHeight};
    MenuHandler->PaintWindowsOn(frame.View());
  }
}

void PressAt(int32_t x, int32_t y, uint8_t button, uint8_t shift) {
  MoveMouseTo(x, y, shift);
  MenuHandler->MouseDown(button, shift, x, y);
}

void ReleaseAt(int32_t x, int32_t y, uint8_t button, uint8_t shift) {
  MenuHandler->MouseUp(button, shift, x, y);
  MenuHandler->ProcessDeferred();
}

void ClickAt(int32_t x, int32_t y, uint8_t button, uint8_t shift) {
  PressAt(x, y, button, shift);
  ReleaseAt(x, y, button, shift);
}

void DoubleClickAt(int32_t x, int32_t y) {
  ClickAt(x, y);
  PressAt(x, y, platform::mbLeft, platform::ssDouble);
  MenuHandler->DblClick();
  ReleaseAt(x, y, platform::mbLeft, platform::ssDouble);
}

void DragFromTo(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t button) {
  PressAt(x0, y0, button);
  MoveMouseTo(x1, y1);
  ReleaseAt(x1, y1, button);
}

TPoint ScreenPointIn(const Tqo_GrBasic& control, int32_t x, int32_t y) {
  const TPoint at = control.ScreenPos();
  return TPoint{at.X + x, at.Y + y};
}

TPoint CentreOf(const Tqo_GrBasic& control) {
  return ScreenPointIn(control, control.Width / 2, control.Height / 2);
}

void ClickIn(const Tqo_GrBasic& control, int32_t x, int32_t y, uint8_t button) {
  const TPoint at = ScreenPointIn(control, x, y);
  ClickAt(at.X, at.Y, button);
}

void ClickCentreOf(const Tqo_GrBasic& control, uint8_t button) {
  const TPoint at = CentreOf(control);
  ClickAt(at.X, at.Y, button);
}

void PressIn(const Tqo_GrBasic& control, int32_t x, int32_t y, uint8_t button) {
  const TPoint at = ScreenPointIn(control, x, y);
  PressAt(at.X, at.Y, button);
}

void PressCentreOf(const Tqo_GrBasic& control, uint8_t button) {
  const TPoint at = CentreOf(control);
  PressAt(at.X, at.Y, button);
}

void DoubleClickCentreOf(const Tqo_GrBasic& control) {
  const TPoint at = CentreOf(control);
  DoubleClickAt(at.X, at.Y);
}

TPoint ScreenPointOfMap(int32_t x, int32_t y) {
  const TMapInput* map = MenuHandler ? MenuHandler->MapInput() : nullptr;
  const TPoint origin = map ? map->ViewOrigin() : MapCtrl ? TPoint{MapCtrl->ViewLeft, MapCtrl->ViewTop} : TPoint{};
  return {x - origin.X, y - origin.Y};
}

TPoint NpcNamePoint(const Tqo_NPC& npc) {
  const TPoint point = ScreenPointOfMap(npc.X, npc.Y);
  return {point.X - 40 + 4, point.Y - 82 + 7};
}

bool ClickMapPoint(int32_t x, int32_t y, uint8_t button, uint8_t shift) {
  if (!MenuHandler || !MenuHandler->MapInput()) {
    ADD_FAILURE() << "no map window takes the click on " << x << ", " << y;
    return false;
  }
  const TPoint at = ScreenPointOfMap(x, y);
  if (at.X < 0 || at.Y < 0 || at.X >= platform::kScreenWidth || at.Y >= platform::kScreenHeight) {
    ADD_FAILURE() << "map point " << x << ", " << y << " is off the screen at " << at.X << ", " << at.Y;
    return false;
  }
  MoveMouseTo(at.X, at.Y, shift);
  if (const Tqo_GrBasic* covering = MenuHandler->HoveredWidget()) {
    ADD_FAILURE() << "map point " << x << ", " << y << " lies under a window at " << at.X << ", " << at.Y << " ("
                  << covering->Left << ", " << covering->Top << ", " << covering->Width << " x " << covering->Height
                  << ")";
    return false;
  }
  ClickAt(at.X, at.Y, button, shift);
  return true;
}

ScopedMapPresses::ScopedMapPresses() {
  if (!StageHooks.InGameStage.IsSet()) {
    StageHooks.InGameStage.Set([] { return true; });
    setStage_ = true;
  }
  if (MenuHandler) MenuHandler->SceneChangeTime = GameClockMs() - 100000;
}

ScopedMapPresses::~ScopedMapPresses() {
  if (setStage_) StageHooks.InGameStage.Clear();
}

}  // namespace testing_support
