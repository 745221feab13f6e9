#pragma once
// The crafting category chooser of the workbench tools: created once,
// registered with the window manager and shown at the end of the frame for
// the tool's object (SetTool), when a workbench tool is pressed on a
// workbench NPC (Tqo_Role.SecondTargetClick). Today it only keeps the
// tool's object.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: the categories, their drawing and the choice wait on the crafting subsystem; SetTool keeps the object number
class TZil_ComChooseForm1 : public Tqo_Form {
 public:
  void SetTool(int32_t tool) { Tool = tool; }
  int32_t Tool = 0;
};

extern TZil_ComChooseForm1* Zil_ComChooseForm1;

// Opens the category chooser for the object number: created hidden on
// first use, the tool set, shown and focused at the end of the frame.
void OpenCategoryChooser(int32_t tool);
