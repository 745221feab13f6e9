#pragma once
// The channel hot-key window ("设定切换频道"): which of the eight chat
// channels the command panel's next-channel command (1010) stops at. Eight
// on/off texts ("千里传音 开" / "千里传音 关" …, the last "客服中心"), two
// columns of four; a click toggles a channel's copy of its flag. OK copies
// the eight flags into the options (Tqo_GameSet ChannelCycleFlags 0..7);
// Cancel keeps them. Both buttons hide the window when their press ends.
//
// Command 1011 makes the window anew each time (OpenChannelHotKey). Layout
// (window coordinates): 238 x 210 at (290, 170), border 8, border set 3,
// background "add005"; OK "yes001" at (50, 165) and Cancel "yes002" at
// (135, 165) of the client area, 48 x 20. Channel i's text stands at
// (20 + 110 (i mod 2), 50 + 20 (i div 2)); its click rectangle lies 5
// pixels higher, from (20 + 110 (i mod 2), 45 + 20 (i div 2)) 96 wide and
// 16 high.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_ModalButton;

class TDru_ChannelHotKey : public Tqo_Form {
 public:
  static constexpr int32_t kChannels = 8;
  static constexpr int32_t kLeft = 290, kTop = 170, kWidth = 238, kHeight = 210;

  TDru_ChannelHotKey();

  // The flags copied from the options, the OK button focused (which shows
  // the window), the window modal.
  void Open();
  void LoadFlags();
  void SaveFlags();
  // The channel whose click rectangle holds the window point, -1 for none.
  static int32_t ChannelAt(int32_t x, int32_t y);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  std::array<uint8_t, kChannels> Flags{};
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
};

extern TDru_ChannelHotKey* Dru_ChannelHotKey;

// Makes the window anew (one left from before is freed) and opens it.
void OpenChannelHotKey();
