#include "ui/Tqo_PopForm.h"

#include "ui/Tqo_MenuHandler.h"

bool Tqo_PopForm::IsOpen() const { return MenuHandler && MenuHandler->Popup == this; }
