#pragma once
// The program-wide values the world, the scene and the windows read: the
// edition flags and feature switches, the game master's switches and the
// input method's name, which the main form sets; and the plain values that
// start-up reads from the settings files before the main form exists. The
// steps that go up to the main form (closing the program) go through
// `MainFormHooks`.
#include <cstdint>
#include <string>

#include "core/Hook.h"

class TProgramSettings {
 public:
  TProgramSettings() = default;
  TProgramSettings(const TProgramSettings&) = delete;
  TProgramSettings& operator=(const TProgramSettings&) = delete;

  // Set by the login result from the server's edition byte.
  uint8_t EditionFlag = 0, EditionFlag2 = 0, EditionFlag3 = 0, EditionFlag4 = 0;
  // The display-edition switch the server turns on (activity 11).
  uint8_t DisplayEditionSwitch = 0;
  // 1 on a server of the special kind: the login result's edition byte is
  // present and other than 2, 3 or 4. Its study with an NPC teacher is
  // timed (the learn-from-teacher window).
  // Least version: only the login result sets SpecialServer (the second-level server notice that also sets it is not handled)
  uint8_t SpecialServer = 0;
  // Fixed feature switches read by other windows.
  uint8_t FeatureSwitch1 = 1, FeatureSwitch2 = 1, FeatureSwitch3 = 0, FeatureSwitch4 = 0;
  uint8_t GmRepeatOn = 0;         // the GM repeat command runs
  uint8_t BattleDebugSwitch = 0;  // toggled by F9 for the GM players
  std::string ImeName;            // shown beside the chat editor
};

// The program's settings: made and freed with the main form (an object of
// the program lifetime), so nothing reads them while there is no main form.
extern TProgramSettings* ProgramSettings;

// What the windows ask of the main form; the main form sets them when it is
// made and clears them when it goes.
struct TMainFormHooks {
  // The session ends: the main loop stops after the current tick.
  THook<void()> Close{"MainFormHooks.Close"};
};
extern TMainFormHooks MainFormHooks;

// --- Plain program-wide values -------------------------------------------------
// Given their values by start-up (some before the main form exists) and read
// for the whole run.

// The game-master flag the standard dialogs are made with.
extern uint8_t GmMode;

// Byte 0 of "Other.dat": the display is full screen (the options window
// changes it for the next start).
extern uint8_t FullScreen;
// The display's 16-bit format is 5-5-5 (start-up reads it from the host;
// the colour chooser previews in it).
extern uint8_t Rgb555Display;

// Test switches of "setting\Setting.ini".
extern uint8_t Sp_Wugon_Open;          // [SpWugon] Sp_Wugon_Open
extern int32_t Sp_Wugon_ProcessTime;   // [SpWugon] Sp_Wugon_ProcessTime, seconds stored as ms
extern int32_t Test_KongFuId;          // [KongFuId] Test_KongFuId; above 0 replaces fighters' skill ids
extern int32_t Test_KongFuFSPLV;       // [KongFuFSPLV] Test_KongFuFSPLV; 0 or more sets the effect speed

// The shell's test flag: while set, start-up reports missing data files with
// message boxes (the skill effect archives).
// Least version: nothing sets TestMode yet (the shell's switch that turns test mode on is not read); tests set it
extern uint8_t TestMode;
