#pragma once
// The two windows of the wish lanterns: the reading window shows the wish
// hanging on a lantern, the editing window lets the own character write one
// on the lantern the server granted.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: the wish windows draw nothing and take no input; they only record the lantern they were opened for
class Tmek_ReadWishMsg : public Tqo_Form {
 public:
  // Shows the wish of lantern `number`.
  void ShowWish(int32_t number) { Lantern = number; }
  int32_t Lantern = 0;
};

class Tmek_EditWishMsg : public Tqo_Form {
 public:
  // Opens the editor for lantern `number`.
  void Open(int32_t number) { Lantern = number; }
  int32_t Lantern = 0;
};

extern Tmek_ReadWishMsg* mek_ReadWishMsg;
extern Tmek_EditWishMsg* mek_EditWishMsg;

// Sets the wish window hooks (scene/WishWindowHooks.h) to make and open
// these windows, until the stage ends.
void InstallWishWindowHooks();
