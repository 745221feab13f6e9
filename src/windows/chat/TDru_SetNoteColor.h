#pragma once
// The chat-colour window ("设定频道字型颜色"): the eight chat channels, each
// in its colour from the options (Tqo_GameSet ChatColours 0..7). A click on
// a channel opens the colour chooser (TDru_SelectColor) for it; "重设"
// restores the eight default colours at once. The chat log's sender pop-up
// opens it (focused and modal); its close box frees it.
//
// Layout (window coordinates): at (290, 110), 280 x 350 on the background
// "add011"; the close box "cls002" at (264, 10), 16 x 16. The window is 20
// pixels wider than the 260 of its first drawing, so that the close box and
// "重设" (240, 55)..(272, 70), which lie past x 260, can be pressed. Channel
// i's name at (110, 72 + 20 i), its click and hover rectangle to
// (206, 92 + 20 i).
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TDru_SetNoteColor : public Tqo_Form {
 public:
  static constexpr int32_t kChannels = 8;
  static constexpr int32_t kLeft = 290, kTop = 110, kWidth = 280, kHeight = 350;
  // The colours "重设" gives, channel 0 to 7.
  static const std::array<uint16_t, kChannels> kDefaultColours;
  static const char* const kChannelNames[kChannels];

  TDru_SetNoteColor();

  // Focuses the window (which shows it in front) and makes it modal.
  void Open();
  // Ends the modal state, leaves the window manager and frees the window
  // after the running handler; the global is cleared.
  void Close();
  // The eight channel colours of the options := the defaults.
  static void RestoreDefaults();
  // The channel whose rectangle holds the window point, -1 for none.
  static int32_t ChannelAt(int32_t x, int32_t y);
  static bool InResetText(int32_t x, int32_t y);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t PickedChannel = -1;
  Tqo_CloseButton* CloseButton = nullptr;  // a child of the window
};

extern TDru_SetNoteColor* Dru_SetNoteColor;

// The colour of a chat channel (0..7) from the options; the default
// without them.
uint16_t ChannelColour(int32_t channel);
