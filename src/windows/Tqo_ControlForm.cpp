#include "windows/Tqo_ControlForm.h"

#include "ui/Tqo_Editor.h"

Tqo_ControlForm* ControlForm = nullptr;

Tqo_ControlForm::Tqo_ControlForm() : ChatEditor(std::make_unique<Tqo_Editor>()) {}
Tqo_ControlForm::~Tqo_ControlForm() = default;
