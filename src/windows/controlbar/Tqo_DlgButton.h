#pragma once
// The chat-channel button of the bottom bar (and of the chat panels of the
// voyages and the war mode): it holds the selected channel and the captions
// of the channels, shows the caption of the selected one and steps to the
// next channel on a press.
//
// Captions, chosen once when the button is made: in the contest mode or in
// neither special mode the eight normal channels (a ninth, "天外飞仙", only
// when GmMode is on then); in the WCG mode the three WCG channels.
//
// A press steps ChannelIndex by one and wraps to 0 after the last index the
// mode allows: 8 with GmMode on, 7 otherwise; 2 in the WCG mode (without the
// contest mode); 6 whenever one of the program's three edition switches
// (ProgramSettings->FeatureSwitch1..3) is on, which the last rule decides.
// The chat editor of its owner then takes the focus.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Button.h"

class Tqo_DlgButton : public Tqo_Button {
 public:
  static constexpr int kCaptions = 9;

  explicit Tqo_DlgButton(Tqo_GrBasic* parent = nullptr);

  // Selects a channel and shows its caption (no bound check: a caption
  // outside the table is empty).
  void ShowChannel(int32_t index);
  // The caption of a channel; empty outside 0..8.
  const std::string& CaptionOf(int32_t index) const;
  // The last index a press reaches before it wraps to 0.
  static int32_t LastIndex();

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<std::string, kCaptions> Captions;
  int32_t ChannelIndex = 0;
};
