#pragma once
// A cannon shot in flight over the sea map, from its muzzle to its target.
#include <cstdint>

// Least version: the record only; a shot neither flies, lands nor draws
struct TDru_Ammunition {
  enum : uint8_t { kFlying = 1 };
  int32_t Id = 0;
  uint8_t Kind = 0;
  uint8_t Angle = 0;
  int32_t StartX = 0, StartY = 0;
  int32_t TargetX = 0, TargetY = 0;
  uint8_t LauncherClass = 0;
  uint8_t State = 0;
  bool ReportLanding = false;
  bool NpcShot = false;
};
