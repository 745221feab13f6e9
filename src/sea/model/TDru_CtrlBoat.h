#pragma once
// The boat control panel's object: whether the own character is inside
// the boat, whether the panel shows, and the whisper target the chat log
// hands it (recorded). No panel is shown: the object is the panel's state,
// which the NPC services, the ship messages and the chat windows read and
// set, so it lives with the ship values of the model.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Least version: the boat control panel waits on the ship windows of the sea voyages; this state keeps the inside flag, the talk target, the chat channel, its filled text, its ammunition counts and the messages handed to it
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
  // A timed ship action waits (a battle start clears it).
  uint8_t TimedAction = 0;
  int32_t Channel = 0;
  // The voyage stage (2..6): which deck elements of the boats show.
  // Least version: nothing sets Stage yet (the voyage messages that move the boats on are not built); tests set it
  uint8_t Stage = 0;

  // --- The ship messages ---------------------------------------------------------------
  static constexpr int32_t kAmmoKinds = 7;
  void HandleMessage(const std::string& payload) { Messages.push_back(payload); }
  // One shot of an ammunition kind was fired; kinds of 7 and above are no
  // kinds of the panel and are not counted.
  void UseAmmo(uint8_t kind) {
    if (kind < kAmmoKinds) ++AmmoUsed[kind];
  }
  void Fill(const std::string& text) { FillText = text; }
  void WeighAnchor(int32_t playerId, int32_t value) {
    AnchorPlayer = playerId;
    AnchorValue = value;
  }
  std::vector<std::string> Messages;
  std::array<int32_t, kAmmoKinds> AmmoUsed{};
  std::string FillText;
  uint8_t Kind = 0;
  int32_t AnchorPlayer = 0, AnchorValue = 0;
  // The captain asked for a new course: the panel shows the ship sailing
  // and its sail button offers to anchor (the hint text).
  uint8_t Sailing = 0;
  std::string SailHint;
  // Where the captain last steered to (the sailed distance counts from it).
  int32_t LastSteerX = 0, LastSteerY = 0;
  // The crew of the voyage (seven rows of character ids) and the crew list
  // the set-sail answer sends.
  std::array<int32_t, 7> CrewIds{};
  std::string CrewList;
  // Least version: only LeaveShip ends a voyage with ResetVoyage, and the ship control panel that leaves the ship is not built
  // The voyage ended: the crew, the sailing state and the steering point go.
  void ResetVoyage() {
    CrewIds.fill(0);
    Sailing = 0;
    LastSteerX = LastSteerY = 0;
  }
  // The own gunner's gun reloads after its shot (cleared when the ship is
  // taken over to a new map).
  bool GunReloading = false;
  // The own character's crew post (1-3, 10-16 the gunners, 20-26; 0 none).
  uint8_t OwnPost = 0;
  // The compass needle (1..8) and the two durability displays.
  uint8_t Compass = 0;
  int16_t Durability = 0, ShownDurability = 0;
};

extern TDru_CtrlBoat* Dru_CtrlBoat;
