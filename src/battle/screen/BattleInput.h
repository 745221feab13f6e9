#pragma once
// The battle's input: while a battle model exists the window manager offers
// it every key and mouse event, and it hands them to the battle
// controller's entry points (TVH::KeyDown .. TVH::DblClick, BattleKeys.cpp):
//   - F1..F12 with Alt choose the sect hot key's skill
//     (TVH::SelectHotkeySkill(key, 0)), with Ctrl the weapon hot key's
//     (TVH::SelectWeaponHotkeySkill), and end there;
//   - any other key going down reaches TVH::KeyDown only while the scene
//     shows the battle, no dialog is modal and no window keeps the key:
//     a focused widget keeps every key, a focused editor (the chat line)
//     only the keys it types with (characters without Ctrl, the editing
//     keys), and it still gets every key after the battle;
//   - every key going up, typed character, release and move reaches the
//     battle; a press reaches it unless a window, pop-up or modal dialog
//     lies over the battle (the bottom bar and the panels do), and a left
//     or right press the battle got goes no further (the map under the
//     battle does not walk the character).
// Keys and releases are seen while a dialog is modal too, so a key let go
// meanwhile still clears its held flag. The battle widget kit's router
// (TVH_Handle) owns the filter and registers it after the kit's own, so a
// press the kit's panel holds never reaches the battle.
#include <cstdint>
#include <string>

#include "ui/TInputFilter.h"

class TBattleInput final : public TInputFilter {
 public:
  // Whether the battle takes input now: a battle model exists.
  static bool Active();
  // Registers the filter (again is harmless) at kFilterBattleModel, also
  // while modal; nothing without a window manager.
  void Attach();

  bool FilterKeyDown(uint16_t& key, uint8_t shift) override;
  bool FilterKeyUp(uint16_t& key, uint8_t shift) override;
  bool FilterKeyPress(const std::string& character) override;
  bool FilterMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  bool FilterMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y) override;
  bool FilterDblClick() override;
};
