#pragma once
// The crafting-recipe window of a workshop NPC: created once, registered
// with the window manager and shown at the end of the frame with the
// workshop's NPC kind (SetKind): a press on a workshop NPC with the
// cursor of kind 25, or with a fitting crafting tool held
// (Tqo_Role.SecondTargetClick), opens it. Today it only keeps the kind and the busy
// flag a failed crafting clears.
#include <cstdint>
#include <vector>

#include "ui/Tqo_Form.h"

// Least version: the recipe list, its drawing and the crafting requests (which set the busy flag) wait on the crafting subsystem; SetKind keeps the workshop kind
class TZil_ComChooseForm2 : public Tqo_Form {
 public:
  void SetKind(int32_t kind) { Kind = kind; }
  int32_t Kind = 0;
  bool Busy = false;  // a crafting request waits for the server
  // The equipment records of the list "选择装备" (item number, second
  // value, flag byte); the line hover shows their tooltips.
  struct TEquipmentRecord {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Flags = 0;
  };
  std::vector<TEquipmentRecord> Equipment;
};

extern TZil_ComChooseForm2* Zil_ComChooseForm2;

// Opens the recipe window for the workshop kind: created hidden on first
// use, the kind set, shown and focused at the end of the frame.
void OpenRecipeWindow(int32_t kind);

// Sets the crafting window hooks (world/CraftWindowHooks.h) to open this
// window and the category chooser (TZil_ComChooseForm1.h), until the stage
// ends.
void InstallCraftWindowHooks();
