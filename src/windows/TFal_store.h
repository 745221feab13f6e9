#pragma once
// The item-mall window, opened by the item-mall button.
#include "ui/Tqo_Form.h"

class TFal_store : public Tqo_Form {
 public:
  // Shows the window and makes it modal.
  void Open();
};

extern TFal_store* Fal_store;
