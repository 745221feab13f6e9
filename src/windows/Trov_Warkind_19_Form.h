#pragma once
// The war-mode panel, as far as the chat log reaches it: the whisper target
// a double click hands it is recorded. Nothing creates it yet.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no panel; only the talk target
class Trov_Warkind_19_Form : public Tqo_Form {
 public:
  void SetTalkTarget(int32_t playerId) { TalkTarget = playerId; }
  int32_t TalkTarget = 0;
};

extern Trov_Warkind_19_Form* rov_Warkind_19_Form;
