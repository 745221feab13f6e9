#pragma once
// The important-news window shown with the game windows.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tmek_ImportantMes : public Tqo_Form {
 public:
  explicit Tmek_ImportantMes(int32_t kind) : Kind(kind) {}
  int32_t Kind = 0;
};

extern Tmek_ImportantMes* mek_ImportantMes;
