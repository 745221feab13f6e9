#pragma once
// Input events as the game sees them: Windows virtual-key codes, the shift
// bits of the game's handlers, and typed characters as GBK or BIG5 bytes.
#include <cstdint>
#include <string>

namespace platform {

// Shift-state bits.
enum ShiftBits : uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};

enum MouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Windows virtual-key codes used by the game.
enum VirtualKey : uint16_t {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_SNAPSHOT = 44,  // Print Screen
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_0 = 48,  // '0'..'9' are 48..57, 'A'..'Z' are 65..90
  VK_A = 65,
  VK_NUMPAD0 = 96,  // ..105
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,  // ..VK_F12 = 123
  VK_F12 = 123,
};

enum class EventType : uint8_t {
  KeyDown,
  KeyUp,
  Char,       // one typed character: `text` holds its 1 or 2 bytes; with ssAlt
              // in `shift` it was typed with Alt held (a system character)
  MouseDown,
  MouseUp,
  MouseMove,
  DblClick,   // after the second MouseDown (which carries ssDouble)
  FocusLost,  // the window lost the input focus (application deactivated)
  FocusGained,
  Quit,       // the window's close button
  InputLanguageChanged,  // the keyboard layout changed (the input method's name may differ)
  DisplayChanged,        // the desktop's display mode changed: `bitsPerPixel` holds its colour depth
};

struct InputEvent {
  EventType type = EventType::Quit;
  uint16_t key = 0;    // KeyDown / KeyUp: virtual-key code
  uint8_t shift = 0;   // ShiftBits
  uint8_t button = 0;  // MouseButton
  int x = 0, y = 0;    // mouse events: 800 x 600 game coordinates
  std::string text;    // Char: GBK or BIG5 bytes
  int bitsPerPixel = 0;  // DisplayChanged
};

}  // namespace platform
