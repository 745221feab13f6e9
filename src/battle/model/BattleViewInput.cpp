#include "battle/model/BattleViewInput.h"

#include "battle/model/TVH_Fight.h"
#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"

TBattleViewInput::TBattleViewInput(TVH_Fight& fight) : fight_(fight) {
  // A key released while a dialog is modal must still clear its flag, or
  // the view would scroll on by itself.
  if (MenuHandler) MenuHandler->AddInputFilter(this, kFilterBattleModel, true);
}

void TBattleViewInput::SetHeldKey(uint16_t key, uint8_t held) {
  switch (key) {
    case platform::VK_LEFT: fight_.arrowLeftHeld = held; break;
    case platform::VK_RIGHT: fight_.arrowRightHeld = held; break;
    case platform::VK_UP: fight_.arrowUpHeld = held; break;
    case platform::VK_DOWN: fight_.arrowDownHeld = held; break;
    // The control key held shows the grid's cell lines.
    case platform::VK_CONTROL: fight_.gmViewFlag = held; break;
    default: break;
  }
}

bool TBattleViewInput::FilterKeyDown(uint16_t& key, uint8_t /*shift*/) {
  SetHeldKey(key, 1);
  return false;
}

bool TBattleViewInput::FilterKeyUp(uint16_t& key, uint8_t /*shift*/) {
  SetHeldKey(key, 0);
  return false;
}

bool TBattleViewInput::FilterMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) {
  fight_.mouseX = x;
  fight_.mouseY = y;
  return false;
}
