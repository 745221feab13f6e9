#include "windows/Tqo_WugonForm.h"

#include "world/Tqo_Role.h"

Tqo_WugonForm* WugonForm = nullptr;

Tqo_WugonForm::Tqo_WugonForm() {
  Tqo_Role::RefreshSkillsHook = [this] { RefreshSkills(); };
}

Tqo_WugonForm::~Tqo_WugonForm() { Tqo_Role::RefreshSkillsHook = nullptr; }
