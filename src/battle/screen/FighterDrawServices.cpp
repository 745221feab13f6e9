#include "battle/screen/FighterDrawServices.h"

#include "battle/model/TVH_Fight.h"
#include "media/Tmainrole.h"
#include "world/TMapDrawSink.h"
#include "world/TROV_CooperateLight.h"

bool GlowLookListed(const TPlayerLook&) { return false; }

void DrawWarModeHeroFigure(int32_t x, int32_t y, int32_t frame, int32_t direction, int32_t action, int32_t index) {
  const Human* h = VH_Fight ? VH_Fight->Combined(index) : nullptr;
  if (!h) return;
  TPlayerLook look;
  look.BodyKind = h->look1;
  look.Pieces[0] = look.Pieces[1] = look.Pieces[2] = -2;
  DrawSink().Player(TFigureRoutine::Player, x, y, look, action, direction, frame, SpriteStyles::Ordinary, nullptr);
}

void WarMapNpcPosition(int32_t, int32_t&, int32_t&) {}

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
