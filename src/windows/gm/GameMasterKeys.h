#pragma once
// The game master's keys and the battle debug key of the game stage, an
// input filter of the window manager (order kFilterHotKeys), created with
// the game stage's windows:
//
//   F9      a game master (the own character's GM flag) of the
//           administrator band opens the GM panel (made when there is none)
//           and stops the repeat command (ProgramSettings' GmRepeatOn := 0);
//           for the two battle debug ids it also toggles ProgramSettings'
//           BattleDebugSwitch.
//   Alt+Z   sends the last game-master command again, rebuilt from the
//           window manager's record (nothing when none was sent).
//   Alt+T   a game master sends the jump (command 3) to the panel's last
//           jump target again, while the panel exists and has one.
//   Home    a game master outside battles sends the headquarters scene
//           request [95].
//   "#"     a game master is asked "总坛场景-秒数" (scene-seconds), which
//           sets the headquarters scene number and seconds that Home sends.
//           The key code is that of "#", 35, which is the End key's.
//   F11     a game master, while the scene controller exists, is asked
//           "EvtNO:", an event number of the current map, which the event
//           pack runs for the map's first NPC (TZil_EventPack::RunTestEvent).
//
// A key taken here goes no further; every other key passes on.
#include <cstdint>

#include "ui/TInputFilter.h"

class TGameMasterKeys : public TInputFilter {
 public:
  static constexpr uint16_t kPanelKey = 120;    // F9
  static constexpr uint16_t kHqPromptKey = '#';  // 35, the End key's code
  static constexpr uint16_t kHqSceneKey = 36;   // Home
  static constexpr uint16_t kRepeatKey = 'Z';   // with Alt
  static constexpr uint16_t kJumpKey = 'T';     // with Alt
  static constexpr uint16_t kTestEventKey = 122;  // F11

  // Registers itself with the window manager; the filter's end removes it.
  TGameMasterKeys();

  bool FilterKeyDown(uint16_t& key, uint8_t shift) override;

 private:
  static bool OpenPanel();
  static bool RepeatLastCommand();
  static bool RepeatJump();
  static bool SendHqScene();
  static bool AskHqScene();
  static bool AskTestEvent();
};

extern TGameMasterKeys* GameMasterKeys;
