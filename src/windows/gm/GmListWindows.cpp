#include "windows/gm/GmListWindows.h"

#include <algorithm>

#include "ui/Tqo_MenuHandler.h"

LBW_ShowAtrForm* ShowAtrForm = nullptr;
LBW_LockForm* LockForm = nullptr;

void TGmListWindow::ShowLines() {
  ScrollRange = std::max(0, LineCount - kVisibleLines);
  ShowWith("ShowLines", {LineCount});
  SetFocused(true);
  if (MenuHandler) MenuHandler->SetModal(true, this);
}
