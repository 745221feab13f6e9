#include "battle/screen/BattleScreenMouse.h"

#include "battle/model/TVH_Fight.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"

bool TBattleScreenMouse::Active() {
  return VH_Fight && SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode;
}

bool TBattleScreenMouse::FilterMouseDown(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (!Active() || (button != platform::mbLeft && button != platform::mbRight)) return false;
  // A window under the mouse, an open pop-up or a modal dialog keeps the
  // press: the bottom bar and the panels lie over the battle.
  if (MenuHandler && (MenuHandler->ModalOn || MenuHandler->HoveredWidget() || MenuHandler->Popup)) return false;
  VH_Fight->ClickAt(x, y, button);
  // Taken: the map under the battle does not walk the character.
  return true;
}

bool TBattleScreenMouse::FilterMouseUp(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // Every release ends a held press or a button drag, wherever it is.
  if (Active()) VH_Fight->MouseUpAt();
  return false;
}

bool TBattleScreenMouse::FilterMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (Active()) VH_Fight->MouseMoveAt(x, y);
  return false;
}
