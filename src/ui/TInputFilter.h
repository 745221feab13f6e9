#pragma once
// Extension points of the window manager's input routing. The subsystems
// that own game behaviour register here; the window manager itself knows
// only windows, focus, modality, the pop-up and the hovered widget.
//
// Routing of a press (Tqo_MenuHandler::MouseDown):
//   1. the filters, in ascending order (a filter that takes the event ends
//      the routing);
//   2. the modal gate: while a modal state is set only the modal window and
//      its descendants (and the open pop-up) take the press; with no modal
//      window nothing does;
//   3. the pop-up: a press on one of its parts goes to that part, a press on
//      the pop-up itself closes it and goes to it, any other press closes it
//      and goes on;
//   4. the hovered widget (MouseDown, or RightMouseDown for the right button);
//   5. no widget, right button: CancelCurrentAction;
//   6. no widget: the map click through the registered TMapInput.
// Keys and characters: the filters, the modal gate, the focused widget.
// Mouse moves: the mouse point and time, the drag source's MouseDrag, the
// filters.
#include <cstdint>
#include <string>

#include "ui/TPoint.h"

// The order of the filters the game registers (ascending; equal orders run
// in the order they were added). Keys are offered in this order too.
enum TInputFilterOrder : int32_t {
  kFilterStage = 100,           // server transfer pending, the news stage
  kFilterWorldMap = 200,        // the open world map takes the next key
  kFilterMazeMap = 210,         // the open maze map takes the next key
  kFilterAssistant = 300,       // the play assistant's hot keys
  kFilterShipPanel = 310,       // the ship control panel's keys
  kFilterSceneMode = 400,       // scene-mode routes: mini-games, dice, yard, editors
  kFilterBattleWidgets = 500,   // the battle widget kit (presses only while its panel is open)
  kFilterBattleModel = 600,     // the battle's keys and mouse while a battle model exists
  kFilterHotKeys = 700,         // the game's own hot keys
};

// An input filter. Each method returns true when it took the event; then
// nothing after it sees the event. A key handler may also change the key or
// clear it to 0, which ends the routing as well. Destroying a filter
// removes it from the window manager.
class TInputFilter {
 public:
  TInputFilter() = default;
  virtual ~TInputFilter();
  TInputFilter(const TInputFilter&) = delete;
  TInputFilter& operator=(const TInputFilter&) = delete;

  virtual bool FilterKeyDown(uint16_t& key, uint8_t shift);
  virtual bool FilterKeyUp(uint16_t& key, uint8_t shift);
  virtual bool FilterKeyPress(const std::string& character);
  virtual bool FilterMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual bool FilterMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y);
  virtual bool FilterDblClick();
};

// The map under the windows: where presses that no window takes go. The
// scene registers one (Tqo_MenuHandler::SetMapInput). Destroying it
// unregisters it.
class TMapInput {
 public:
  TMapInput() = default;
  virtual ~TMapInput();
  TMapInput(const TMapInput&) = delete;
  TMapInput& operator=(const TMapInput&) = delete;

  // The map point of the screen's top-left pixel.
  virtual TPoint ViewOrigin() const = 0;
  // Whether map presses are refused now (an event starting, riding a
  // coach, ...).
  virtual bool MapClickRefused() const;
  // A press on the map that neither the armed cursor handler nor the cursor
  // kind's action took: the hovered map object, then walking. `mapPoint` is
  // the corrected map point (Tqo_MenuHandler::MapPointOf).
  virtual void MapMouseDown(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) = 0;
  virtual void MapMouseUp(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y);
  virtual void MapDblClick(TPoint mapPoint, int32_t x, int32_t y);
};
