#include "world/TROV_CooperateLight.h"

#include "core/Lifetime.h"

TROV_CooperateLight* ROV_CooperateLight = nullptr;

void TROV_CooperateLight::Start(int32_t kind) {
  Kind = kind;
  ++Starts;
}

TROV_CooperateLight* CooperateLight() {
  if (!ROV_CooperateLight) CreateGlobal(ProgramLifetime(), ROV_CooperateLight, "ROV_CooperateLight");
  return ROV_CooperateLight;
}
