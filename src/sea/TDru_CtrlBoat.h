#pragma once
// The boat control panel's object: whether the own character is inside
// the boat, whether the panel shows, and the whisper target the chat log
// hands it (recorded). No panel is shown.
#include <cstdint>

// Least version: no boat control panel; only the inside flag and the talk target
class TDru_CtrlBoat {
 public:
  void SetTalkTarget(int32_t playerId) { TalkTarget = playerId; }

  bool Inside = false;
  bool PanelVisible = false;
  int32_t TalkTarget = 0;
  // A ship request of the harbour service waits for its answer.
  uint8_t RequestFlag = 0;
};

extern TDru_CtrlBoat* Dru_CtrlBoat;
