#include "ui/Tqo_HoverObject.h"

#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_HoverObject::~Tqo_HoverObject() {
  if (MenuHandler) MenuHandler->ForgetObject(this);
  if (Cursor) Cursor->ForgetObject(this);
}
