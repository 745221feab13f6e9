#include "scene/MapDecorations.h"

#include "core/Lifetime.h"

Tmek_MovingArrow* MovingArrow = nullptr;
Tmek_MovinGjiguan* MovinGjiguan = nullptr;

Tmek_MovinGjiguan& Tmek_MovinGjiguan::Create(uint8_t kind, int32_t x, int32_t y) {
  CreateGlobal(StageLifetime(), MovinGjiguan, "MovinGjiguan");
  MovinGjiguan->Kind = kind;
  MovinGjiguan->X = x;
  MovinGjiguan->Y = y;
  return *MovinGjiguan;
}
