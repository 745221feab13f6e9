#pragma once
// The item-mall window, opened by the item-mall button: an empty modal
// window that draws nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no goods, drawing or input
class TFal_store : public Tqo_Form {
 public:
  // Shows the window and makes it modal.
  void Open();
};

extern TFal_store* Fal_store;

// The item mall, made when there is none, opened (the item-mall button and
// the NPC service).
void OpenItemMall();
// Sets StoreWindowHooks (the NPC services' step) to OpenItemMall, cleared
// when the stage ends.
void InstallStoreWindowHooks();
