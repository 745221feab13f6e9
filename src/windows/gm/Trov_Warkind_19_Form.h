#pragma once
// The war-mode panel, as far as the chat log, the channel pop-up and the
// battle keys reach it: the whisper target a double click hands it, the
// chat channel the pop-up chooses for it and the panel keys of war kind
// 19's battles (A, B, D, F, G, I, O, S, W) are recorded. The map entry
// creates it on the war maps and frees it elsewhere.
//
// The war-mode roster (the players of a war and the hero each plays) lives
// beside the panel and outlasts it; entering a map outside the war mode
// clears it.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/Tqo_Form.h"

// Least version: no panel; only the talk target, the chosen channel and the keys handed to it are kept (the panel's key actions are not built)
class Trov_Warkind_19_Form : public Tqo_Form {
 public:
  void SetTalkTarget(int32_t playerId) { TalkTarget = playerId; }
  void SelectChannel(int32_t channel) { SelectedChannel = channel; }
  // A panel key of the battle: recorded, in order.
  void HandleKey(uint16_t key) { HandledKeys.push_back(key); }
  int32_t TalkTarget = 0;
  int32_t SelectedChannel = 0;
  std::vector<uint16_t> HandledKeys;
};

extern Trov_Warkind_19_Form* rov_Warkind_19_Form;

struct TWarRosterEntry {
  int32_t PlayerId = 0;  // 0 = free entry
  int32_t Hero = 0;      // index into the war-mode hero table
};

// Least version: nothing fills the war-mode roster yet (the war mode's messages are not handled)
extern std::array<TWarRosterEntry, 15> WarRoster;
