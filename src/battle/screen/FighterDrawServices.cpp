#include "battle/screen/FighterDrawServices.h"

#include "battle/model/TVH_Fight.h"
#include "media/Tmainrole.h"
#include "world/TMapDrawSink.h"

namespace fighter_draw_services {
int32_t cooperativeLightStarts = 0;
}  // namespace fighter_draw_services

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

void StartCooperativeLight(int32_t, int32_t, int32_t) { ++fighter_draw_services::cooperativeLightStarts; }
int32_t CooperativeLightStarts() { return fighter_draw_services::cooperativeLightStarts; }

std::string OwnLightFootSkillName() { return "轻功跳跃"; }

void DrawManEffectOverlays(Tqo_Man&, int32_t, int32_t) {}
