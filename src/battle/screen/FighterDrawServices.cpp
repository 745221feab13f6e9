#include "battle/screen/FighterDrawServices.h"

#include "world/arts/TROV_CooperateLight.h"

bool SceneTableLook(int32_t&) { return false; }

void StartCooperativeLight(int32_t kind, int32_t x, int32_t y) {
  TROV_CooperateLight* light = CooperateLight();
  light->X = x;
  light->Y = y;
  light->Start(kind);
}
int32_t CooperativeLightStarts() { return ROV_CooperateLight ? ROV_CooperateLight->Starts : 0; }

std::string OwnLightFootSkillName() { return "轻功跳跃"; }

void DrawManEffectOverlays(Tqo_Man&, int32_t, int32_t) {}
