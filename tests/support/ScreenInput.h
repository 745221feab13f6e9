#pragma once
// The mouse as the stage hands it to the windows: every press, release and
// move goes through the window manager at a screen point, so a window that
// confuses screen points with its own points fails its test.
#include <cstdint>

#include "platform/Input.h"
#include "ui/TPoint.h"

class Tqo_GrBasic;
class Tqo_NPC;

namespace testing_support {

// Ends the frame (its deferred shows and hides), moves the mouse to (x, y)
// and runs the hover pass a frame would run.
void MoveMouseTo(int32_t x, int32_t y, uint8_t shift = 0);
// Moves to (x, y), then presses there.
void PressAt(int32_t x, int32_t y, uint8_t button = platform::mbLeft, uint8_t shift = 0);
// Releases at (x, y), then runs what the windows deferred to the frame's end.
void ReleaseAt(int32_t x, int32_t y, uint8_t button = platform::mbLeft, uint8_t shift = 0);
// Press and release at one screen point.
void ClickAt(int32_t x, int32_t y, uint8_t button = platform::mbLeft, uint8_t shift = 0);
// A double click at (x, y) as the platform delivers one: a click, a second
// press carrying ssDouble, the double-click event, the second release.
void DoubleClickAt(int32_t x, int32_t y);
void DoubleClickCentreOf(const Tqo_GrBasic& control);
// Press at the first point, move to the second, release there.
void DragFromTo(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t button = platform::mbLeft);

// The screen point (x, y) pixels inside `control`'s top-left corner.
TPoint ScreenPointIn(const Tqo_GrBasic& control, int32_t x, int32_t y);
// The screen point at the centre of `control`.
TPoint CentreOf(const Tqo_GrBasic& control);
// A click (x, y) pixels inside `control`, at the screen point that is.
void ClickIn(const Tqo_GrBasic& control, int32_t x, int32_t y, uint8_t button = platform::mbLeft);
// A click at the centre of `control`.
void ClickCentreOf(const Tqo_GrBasic& control, uint8_t button = platform::mbLeft);
// A press alone (no release) (x, y) pixels inside `control`, or at its
// centre: what a handler does on the press before the button comes up, a
// right press included (button platform::mbRight).
void PressIn(const Tqo_GrBasic& control, int32_t x, int32_t y, uint8_t button = platform::mbLeft);
void PressCentreOf(const Tqo_GrBasic& control, uint8_t button = platform::mbLeft);

// The screen point where the map window shows map point (x, y): the point
// less the map window's view origin (the map's view while no map window
// is set).
TPoint ScreenPointOfMap(int32_t x, int32_t y);
// A screen point on the name of `npc` (drawn 40 pixels left of its point
// and 82 up when it has no title line): the map's name pass hit-tests the
// mouse on the name, so the NPC needs no picture to be hovered.
TPoint NpcNamePoint(const Tqo_NPC& npc);
// A click (press and release) on map point (x, y) through the window
// manager, at its screen point. False, with a test failure, when no map
// window is set, the point lies off the screen (the player scrolls first)
// or a window covers it (the press would go to the window).
bool ClickMapPoint(int32_t x, int32_t y, uint8_t button = platform::mbLeft, uint8_t shift = 0);

// The map takes presses as in the running game stage while this lives: the
// game-stage hook answers yes (unless a stage already set it), and the
// last scene change lies far enough back that a press counts.
class ScopedMapPresses {
 public:
  ScopedMapPresses();
  ~ScopedMapPresses();
  ScopedMapPresses(const ScopedMapPresses&) = delete;
  ScopedMapPresses& operator=(const ScopedMapPresses&) = delete;

 private:
  bool setStage_ = false;
};

}  // namespace testing_support
