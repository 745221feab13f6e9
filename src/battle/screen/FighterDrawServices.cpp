#include "battle/screen/FighterDrawServices.h"

#include "battle/model/TVH_Fight.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TROV_CooperateLight.h"

bool SceneTableLook(int32_t&) { return false; }

void StartCooperativeLight(int32_t kind, int32_t x, int32_t y) {
  TROV_CooperateLight* light = CooperateLight();
  light->X = x;
  light->Y = y;
  light->Start(kind);
}
int32_t CooperativeLightStarts() { return ROV_CooperateLight ? ROV_CooperateLight->Starts : 0; }

std::string OwnLightFootSkillName() {
  const int32_t skill = TVH_Fight::TickedLightFootSkill();
  const std::string name = KFManager && skill != 0 ? KFManager->SkillName(skill) : std::string();
  // A jump without a ticked skill the catalogue names keeps the common text.
  return name.empty() ? std::string("轻功跳跃") : name;
}

void DrawManEffectOverlays(Tqo_Man&, int32_t, int32_t) {}
