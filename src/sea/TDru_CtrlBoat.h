#pragma once
// The boat control panel's object: whether the own character is inside
// the boat, whether the panel shows, and the whisper target the chat log
// hands it (recorded). No panel is shown.
#include <cstdint>

// Least version: no boat control panel; only the inside flag, the talk target and the chat channel
class TDru_CtrlBoat {
 public:
  void SetTalkTarget(int32_t playerId) { TalkTarget = playerId; }
  // The panel's chat channel (0..8), as the control bar's.
  void SelectChannel(int32_t channel) { Channel = channel; }

  bool Inside = false;
  bool PanelVisible = false;
  int32_t TalkTarget = 0;
  // A ship request of the harbour service waits for its answer.
  uint8_t RequestFlag = 0;
  int32_t Channel = 0;
};

extern TDru_CtrlBoat* Dru_CtrlBoat;
