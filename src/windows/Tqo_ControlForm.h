#pragma once
// The bottom control bar as far as it goes today: the chat editor and the
// eight command buttons as children, the chosen channel and its caption,
// the panel flags and the small log's cycle. The bar itself draws nothing.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Editor;
class Tqo_TagButton;

// Least version: the bar is not drawn; channel, panel and button-row changes are only recorded
class Tqo_ControlForm : public Tqo_Form {
 public:
  static constexpr int kCommandButtons = 8;

  Tqo_ControlForm();

  // Records the chat channel chosen (0..8).
  void SelectChannel(int32_t channel) { SelectedChannel = channel; }
  // The channel button as the options restore it: a channel and the
  // caption it shows.
  void SetChannelButton(int32_t channel, const std::string& caption) {
    SelectedChannel = channel;
    ChannelCaption = caption;
  }

  // Flip the flags of the status panel and of the second button row.
  void ToggleStatusPanel() { StatusPanelFlag = StatusPanelFlag ? 0 : 1; }
  void ToggleButtonRows() { ButtonRowsFlag = ButtonRowsFlag ? 0 : 1; }
  // The small log's three-step cycle: step 2 shows the log and goes to
  // step 0; steps 0 and 1 hide it and go to the next step.
  void CycleSmallLog();

  // The chat editor, a child of the bar (shown and freed with it): every
  // chat request carries its item links.
  Tqo_Editor* ChatEditor = nullptr;
  // The command buttons, children of the bar (the bar frees them).
  std::array<Tqo_TagButton*, kCommandButtons> CommandButtons{};
  // The lotto issue last asked for.
  uint16_t LottoIssue = 0;
  int32_t SelectedChannel = 0;
  std::string ChannelCaption;
  uint8_t StatusPanelFlag = 0;
  uint8_t ButtonRowsFlag = 0;
  uint8_t SmallLogStep = 0;
  // The Ctrl key is held: the map draws ground items on top and shows
  // every NPC's name (the key handler sets it).
  uint8_t CtrlHeld = 0;
};

extern Tqo_ControlForm* ControlForm;
