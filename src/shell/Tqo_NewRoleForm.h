#pragma once
// The character-creation window: the name editor, the busy flag of a name
// check under way, and the creation payload built from the choices.
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Editor;

class Tqo_NewRoleForm : public Tqo_Form {
 public:
  Tqo_NewRoleForm();

  // Replaces the text (the checked name) with the creation payload.
  void BuildCreatePayload(std::string& payload) const { (void)payload; }

  bool Busy = false;
  Tqo_Editor* NameEditor;  // a child of the window
};

extern Tqo_NewRoleForm* NewRoleForm;
