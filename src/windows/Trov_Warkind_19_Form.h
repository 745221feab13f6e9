#pragma once
// The war-mode panel, as far as the chat log and the channel pop-up reach
// it: the whisper target a double click hands it and the chat channel the
// pop-up chooses for it are recorded. Nothing creates it yet.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no panel; only the talk target and the chosen channel
class Trov_Warkind_19_Form : public Tqo_Form {
 public:
  void SetTalkTarget(int32_t playerId) { TalkTarget = playerId; }
  void SelectChannel(int32_t channel) { SelectedChannel = channel; }
  int32_t TalkTarget = 0;
  int32_t SelectedChannel = 0;
};

extern Trov_Warkind_19_Form* rov_Warkind_19_Form;
