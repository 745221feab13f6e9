#include "ui/Tqo_HoverObject.h"

#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/TObjectRef.h"

Tqo_HoverObject::~Tqo_HoverObject() {
  if (MenuHandler) MenuHandler->ForgetObject(this);
  if (Cursor) Cursor->ForgetObject(this);
  TObjectRef::ForgetObject(this);
}
