#pragma once
// The ancient-weapon attribute upgrade window of a guild headquarters: one
// global instance, nil while it is closed; the headquarters menu makes it
// when there is none and shows it.
// Least version: an empty window that is only shown (it leaves with the stage); no weapon, attribute list, drawing, close or upgrade request (they wait on the crafting subsystem)
#include "ui/Tqo_Form.h"

class Trov_WeapPowerAdd : public Tqo_Form {
 public:
  void Show();
};

extern Trov_WeapPowerAdd* rov_WeapPowerAdd;
