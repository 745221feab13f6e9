#pragma once
// The war-mode panel, as far as the chat log and the channel pop-up reach
// it: the whisper target a double click hands it and the chat channel the
// pop-up chooses for it are recorded. The map entry creates it on the war
// maps and frees it elsewhere.
//
// The war-mode roster (the players of a war and the hero each plays) lives
// beside the panel and outlasts it; entering a map outside the war mode
// clears it.
#include <array>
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

struct TWarRosterEntry {
  int32_t PlayerId = 0;  // 0 = free entry
  int32_t Hero = 0;      // index into the war-mode hero table
};

// Least version: nothing fills the war-mode roster yet (the war mode's messages are not handled)
extern std::array<TWarRosterEntry, 15> WarRoster;
