#pragma once
// The game master's values other units read: the ids whose jail commands
// are logged, the ids that may open the panel and toggle the battle debug
// switch, the remembered name, the last jump target and the repeat
// command. No panel is shown.
#include <cstdint>
#include <string>

// Least version: the game master panel waits on the game-master tools' windows; this unit holds only the values the GM requests and the main loop read
class LBW_GMForm {
 public:
  // The game masters whose jail commands are written to the jail log.
  static bool IsJailLogId(int32_t playerId);
  // The administrator band: game masters whose F9 opens the panel.
  static bool IsAdministratorId(int32_t playerId);
  // The two game masters whose F9 also toggles the battle debug switch.
  static bool IsBattleDebugId(int32_t playerId);

  // The name typed for the commands that ask a name.
  std::string RememberedText;
  // The last player id confirmed for the jump command (3); Alt+T sends the
  // jump to it again. 0: none yet.
  int32_t JumpTarget = 0;
  // The repeat command: every RepeatInterval minutes (0 = never) the GM
  // command 15 goes to RepeatTarget while ProgramSettings' GmRepeatOn is 1.
  int32_t RepeatInterval = 0;
  int32_t RepeatTarget = 0;
  // The panel is to be hidden at the next frame (a query result shows).
  bool HideQueued = false;
};

extern LBW_GMForm* GMForm;
