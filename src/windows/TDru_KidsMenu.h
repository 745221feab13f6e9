#pragma once
// The child functions menu: opened when the player clicks the own child on
// the map. Created hidden on first use, registered with the window manager
// and shown and focused at the end of the frame. Its entries 4, 8 and 9
// open the list dialog's child work, shopping and battle-assistance menus.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: nothing is drawn; only entries 4, 8 and 9 act (the other entries and the child record's blocking fields are not built)
class TDru_KidsMenu : public Tqo_Form {
 public:
  // An entry (1-12) was hit: in the jail only entries 1, 2, 6 and 7 pass;
  // entry 8 needs a child that is not busy (activity 1-6: "目前状态，无法使用
  // 此指令", 7: "请先停止小孩做技能状态"). A refused or passed entry closes
  // the menu; entries 4, 8 and 9 then fill the list dialog (255/112, 111, 113).
  void Choose(int32_t entry);
  // Leaves modality and frees the menu (the global cleared).
  void Close();
};

extern TDru_KidsMenu* Dru_KidsMenu;

// Creates the menu on first use and shows it at the end of the frame.
void OpenKidsMenu();

// Sets the kids menu hooks (world/KidsMenuHooks.h) to reach this menu, until
// the stage ends.
void InstallKidsMenuHooks();
