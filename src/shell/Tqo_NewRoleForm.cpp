#include "shell/Tqo_NewRoleForm.h"

#include "ui/Tqo_Editor.h"

Tqo_NewRoleForm* NewRoleForm = nullptr;

Tqo_NewRoleForm::Tqo_NewRoleForm() : NameEditor(new Tqo_Editor(this)) {}
