#pragma once
// The battle widget kit's input router, created with the drawing surface
// and freed with it. The window manager offers it every raw mouse press,
// release and move and every key press with screen coordinates (through an
// input filter it registers); it keeps the last mouse and key state and
// passes each event on to the kit's panels (TVH_Menu). While the window
// manager's battle-widget flag is set, presses and releases stop here.
// It also owns the battle's input (TBattleInput), which hands the keys and
// the mouse the kit leaves to the battle controller while a battle model
// exists.
#include <cstdint>
#include <memory>

class TInputFilter;
class TBattleInput;

class TVH_Handle {
 public:
  TVH_Handle();
  ~TVH_Handle();
  TVH_Handle(const TVH_Handle&) = delete;
  TVH_Handle& operator=(const TVH_Handle&) = delete;

  // Registers the router with the window manager (again is harmless); the
  // surface set-up calls it once the window manager exists.
  void AttachInput();

  // Stores the position and button, then the panels' press or release.
  void MouseDown(int32_t x, int32_t y, uint8_t pressed);
  void MouseUp(int32_t x, int32_t y, uint8_t released);
  // A new position reaches the panels first, so they still see the old one,
  // and is stored afterwards.
  void MouseMove(int32_t x, int32_t y);
  // Stores the key, the keypad digits 96-105 as the digits 48-57, then the
  // panels' key press.
  void KeyDown(uint16_t code);

  int32_t mouseX = 0;
  int32_t mouseY = 0;
  uint8_t button = 0;
  uint16_t key = 0;

 private:
  std::unique_ptr<TInputFilter> input_;
  std::unique_ptr<TBattleInput> battleInput_;
};

extern TVH_Handle* VH_Handle;
