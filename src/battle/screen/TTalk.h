#pragma once
// The battle talk panel of an NPC: only kind 46004 on scene map 2000 has
// one. Today opening it only records the kind.
#include <cstdint>

// Least version: no panel is drawn; OpenForNpc records the kind it opened for
class TTalk {
 public:
  // Opens the panel for the kind when the scene map is 2000 and the kind
  // 46004; otherwise nothing.
  static void OpenForNpc(int32_t kind);
  static int32_t OpenedKind;  // 0 while none was opened
};

// Sets the battle screen hooks (battle/model/BattleScreenHooks.h) to open
// the talk panel, until the stage ends.
void InstallBattleScreenHooks();
