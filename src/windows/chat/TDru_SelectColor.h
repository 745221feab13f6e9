#pragma once
// The colour chooser of the chat-colour window: one channel's 16-bit
// RGB565 colour, picked from the palette picture or one of its 30 swatches,
// or typed as its red (0-31), green (0-63) and blue (0-31) parts. OK stores
// the colour as the channel's colour in the options and closes; Cancel
// closes. Closing hands the modal state back to the chat-colour window.
//
// Layout (window coordinates): at (150, 70), 577 x 412, the background
// "clr001" (the palette); the palette area (75, 71)..(277, 230), swatch
// (c, r) of 5 x 6 at (310 + 40 c, 70 + 40 r), 33 x 33; the editors red,
// green, blue at (225, 251), (225, 275), (225, 300), 65 x 18, caret
// "crt005", two digits at most (they take digits only); OK "clr002" at
// (132, 332) and Cancel "clr003" at (347, 332), 97 x 30. The preview
// (72, 255)..(150, 309) is filled with the colour, converted to 5-5-5 in a
// 15-bit display (the colour itself stays 5-6-5).
//
// Every frame the editors are checked, red, green, blue: a part past its
// range (32, or 64 for green) empties its editor; a text other than the
// part's decimal reads the parts back (an empty editor reads 0).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class TDru_SelectColor : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 70, kWidth = 577, kHeight = 412;

  TDru_SelectColor();

  // The channel's colour from the options, its parts shown, the window
  // focused and modal.
  void Open(int32_t channel);
  void ShowComponents();
  void ReadComponents();
  void Confirm();
  // Ends the modal state, leaves the window manager, frees the window after
  // the running handler, clears the global and makes the chat-colour
  // window modal again.
  void Close();
  // Whether the window point lies on the palette area or a swatch.
  static bool OnPalette(int32_t x, int32_t y);
  // RGB565 to the 5-5-5 layout: red and blue kept, green's lowest bit
  // dropped.
  static uint16_t To555(uint16_t colour);
  // The per-frame check of the editors.
  void CheckEditors();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Channel = 0;
  uint16_t Colour = 0;
  int32_t Red = 0, Green = 0, Blue = 0;
  Tqo_Editor* RedEditor = nullptr;
  Tqo_Editor* GreenEditor = nullptr;
  Tqo_Editor* BlueEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern TDru_SelectColor* Dru_SelectColor;
