#include "battle/screen/BattleInput.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

namespace battle_input {

bool IsFunctionKey(uint16_t key) { return key >= platform::VK_F1 && key <= platform::VK_F12; }

// The keys a focused editor types with: characters without Ctrl and the
// keys that edit its line.
bool EditorTypesWith(uint16_t key, uint8_t shift) {
  if ((shift & platform::ssCtrl) != 0 || key == platform::VK_CONTROL) return false;
  switch (key) {
    case platform::VK_BACK: case platform::VK_TAB: case platform::VK_RETURN: case platform::VK_ESCAPE:
    case platform::VK_HOME: case platform::VK_END: case platform::VK_DELETE:
      return true;
    default:
      break;
  }
  return key == platform::VK_SPACE || (key >= platform::VK_0 && key <= 90) ||
         (key >= platform::VK_NUMPAD0 && key <= platform::VK_DIVIDE) || (key >= 186 && key <= 222);
}

// The battle scene shows, no dialog is modal and no window keeps the key:
// nothing has the focus, or the focus is an editor (the chat line keeps it
// through the battle) and the key is not one it types with, so Ctrl, the
// Ctrl+letters, the arrows and the game master's keys reach the battle
// while the chat line still takes the typing.
bool KeysReachBattle(uint16_t key, uint8_t shift) {
  if (!SceneCtrl || SceneCtrl->SceneMode != Tqo_SceneCtrl::kBattleMode) return false;
  if (!MenuHandler) return true;
  if (MenuHandler->ModalOn) return false;
  const Tqo_GrBasic* focus = MenuHandler->FocusWidget;
  return !focus || (focus->TakesText() && !EditorTypesWith(key, shift));
}

}  // namespace battle_input

bool TBattleInput::Active() { return VH && VH_Fight; }

void TBattleInput::Attach() {
  if (MenuHandler) MenuHandler->AddInputFilter(this, kFilterBattleModel, true);
}

bool TBattleInput::FilterKeyDown(uint16_t& key, uint8_t shift) {
  namespace b = battle_input;
  if (!Active()) return false;
  if (b::IsFunctionKey(key) && (shift & platform::ssAlt)) {
    VH->SelectHotkeySkill(key, 0);
    return true;
  }
  if (b::IsFunctionKey(key) && (shift & platform::ssCtrl)) {
    VH->SelectWeaponHotkeySkill(key);
    return true;
  }
  if (b::KeysReachBattle(key, shift)) VH->KeyDown(key);
  return false;
}

bool TBattleInput::FilterKeyUp(uint16_t& key, uint8_t /*shift*/) {
  if (Active()) VH->KeyUp(key);
  return false;
}

bool TBattleInput::FilterKeyPress(const std::string& character) {
  if (Active()) VH->KeyPress(character);
  return false;
}

bool TBattleInput::FilterMouseDown(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (!Active()) return false;
  // A window under the mouse, an open pop-up or a modal dialog keeps the
  // press.
  if (MenuHandler && (MenuHandler->ModalOn || MenuHandler->HoveredWidget() || MenuHandler->Popup)) return false;
  VH->MouseDown(x, y, button);
  return button == platform::mbLeft || button == platform::mbRight;
}

bool TBattleInput::FilterMouseUp(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  // Every release ends a held press or a button drag, wherever it is.
  if (Active()) VH->MouseUp(x, y, button);
  return false;
}

bool TBattleInput::FilterMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (Active()) VH->MouseMove(x, y);
  return false;
}

bool TBattleInput::FilterDblClick() {
  if (Active()) VH->DblClick();
  return false;
}
