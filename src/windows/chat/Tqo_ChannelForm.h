#pragma once
// The channel settings window: twelve switches in two columns turn the
// reception of the chat channels on and off. Items 1-8 are the channels
// 1-8, items 9-12 the channels 10-13; channel 9 has no item and keeps the
// value it was opened with. OK stores the 13 switches in the options' copy
// of the channel window (ChannelWindowSwitches; channel 3 is the whisper
// switch the chat input reads) and sends them ([2A] + channel, switch for
// the channels 1..13); Cancel closes without either.
//
// (290, 200), 238 x 210, border 8, border set 3, background "add005". Item
// i (1-12) lies at x 20 (i odd) or 130 (i even), y 25 + 20 ((i - 1) div 2)
// from the window's corner, 96 x 16; its caption is green-on-blue under the
// mouse, dark when on and red when off.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tqo_ChannelForm : public Tqo_Form {
 public:
  static constexpr int kChannels = 13;
  static constexpr int kItems = 12;

  Tqo_ChannelForm();

  // Loads the switches from the options, focuses OK (which shows the
  // window) and makes the window modal.
  void Open();
  // OK: the options keep the switches and the server hears them.
  void Confirm();
  // The channel (1..13) of item i (1..12); the item under a screen point
  // (0 for none).
  static int32_t ChannelOfItem(int32_t item) { return item <= 8 ? item : item + 1; }
  int32_t ItemAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<uint8_t, kChannels> ChannelSwitches{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Tqo_ChannelForm* ChannelForm;
