#include "ui/StandardDialogs.h"

#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

void CreateStandardDialogs() {
  FreeStandardDialogs();
  Cursor = new Tqo_Cursor();
  MenuHandler = new Tqo_MenuHandler();
}

void FreeStandardDialogs() {
  // The manager first: windows it still frees may reach the cursor.
  Tqo_MenuHandler* menus = MenuHandler;
  delete menus;
  MenuHandler = nullptr;
  delete Cursor;
  Cursor = nullptr;
}
