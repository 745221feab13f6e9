#pragma once
// The pop-up window base: drop-down lists, tooltips and small menus. At most
// one pop-up is open; it is opened and closed through the window manager
// (Tqo_MenuHandler::SetPopup, ShowPopupAt), which closes it on a press
// outside it.
#include "ui/Tqo_Form.h"

class Tqo_PopForm : public Tqo_Form {
 public:
  // Whether this is the window manager's open pop-up.
  bool IsOpen() const;
};
