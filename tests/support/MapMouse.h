#pragma once
// The mouse over the map as the player moves and presses it, for worlds that
// have the window manager, the scene's world (the viewport and the map click
// window) and a data folder: the sample character sprites are drawn by the
// production draw sink, so a frame with the mouse on a character's figure
// makes the character the hovered object as the running client's frame does
// (the windows painted after the map take the mouse where they lie over it),
// and a press at a map point's screen point goes through the window manager
// to the cursor's armed click or the map click window. The game stage runs
// while one lives (unless the world already answers for it).
#include <cstdint>
#include <string>

#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/TPoint.h"

class Tqo_Man;

namespace testing_support {

// One frame with the mouse at the screen point (x, y): the last frame's
// hover change, the mouse moved there and the new hover pass, the map and
// its overlays drawn onto `frame` by the production sink as the stage
// draws (each map object hit-tests the mouse while it draws: a picture's
// opaque pixels, an NPC's name), then the windows painted over them.
void MapFrameWithMouseAt(int32_t x, int32_t y, Tqo_PlainPic& frame);
// A press and release at the screen point (x, y) through the window
// manager, where the last frame left the mouse and its hover (a move would
// begin a hover pass that sees only the windows), past the interval after a
// scene change in which the map refuses presses; what the windows deferred
// is done after it.
void PressAndReleaseWhereHovered(int32_t x, int32_t y, uint8_t button = platform::mbLeft, uint8_t shift = 0);

class MapMouse {
 public:
  // Writes the sample sprites under `dataFolder` and makes the compositor
  // when the world has none; the view at the map's corner.
  explicit MapMouse(const std::string& dataFolder);
  ~MapMouse();
  MapMouse(const MapMouse&) = delete;
  MapMouse& operator=(const MapMouse&) = delete;

  // Gives the character a body the sample sprites draw.
  static void GiveFigure(Tqo_Man& man);
  // The screen point of the middle of the character's figure (above its
  // foot point).
  static TPoint FigurePoint(const Tqo_Man& man);

  // One frame with the mouse moved to the screen point (x, y): the hover
  // change of the last frame, the hover pass, the map drawn (its objects
  // hit-test the mouse), then the windows painted over it.
  void FrameAt(int32_t x, int32_t y);
  // A frame with the mouse on the character's figure.
  void FrameOn(const Tqo_Man& man);
  // A press and release at the screen point (x, y) where the last frame
  // left the mouse's hover, past the interval a scene change refuses
  // presses in.
  void ClickAt(int32_t x, int32_t y, uint8_t button = platform::mbLeft);
  // The frame with the mouse on the character, then the click there.
  void ClickOn(const Tqo_Man& man, uint8_t button = platform::mbLeft);
  // A frame with the mouse at the map point (x, y), then the click there.
  void ClickMapPoint(int32_t x, int32_t y, uint8_t button = platform::mbLeft);

  Tqo_PlainPic picture{800, 600};

 private:
  ScopedMapPresses presses_;
};

}  // namespace testing_support
