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

  // The answer to "你身上有紫罗兰精油要使用它吗?", asked when a secret book
  // is used with violet oil carried (the book waits in the yes/no dialog's
  // pending fields). Yes waives the study points of the book's study test;
  // when the test passes, the book's first bag-3 slot is studied with the
  // oil (yes) or without it, and the command panel notes the book. A failed
  // test takes the waiver back. The window itself need not exist.
  static void VioletOilAnswer(bool yes, int32_t tag);
};

extern TZil_ComChooseForm2* Zil_ComChooseForm2;

// Opens the recipe window for the workshop kind: created hidden on first
// use, the kind set, shown and focused at the end of the frame.
void OpenRecipeWindow(int32_t kind);

// Sets the crafting window hooks (world/CraftWindowHooks.h) to open this
// window and the category chooser (TZil_ComChooseForm1.h), until the stage
// ends.
void InstallCraftWindowHooks();
