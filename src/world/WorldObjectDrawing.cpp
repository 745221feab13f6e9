// Placeholder bodies so the table builds before the drawing is written;
// replaced whole by the drawing work.
#include "world/WorldObjectDrawing.h"

#include "world/TDru_ItemNpc.h"

void AnimateWorldObject(TDru_ItemNpc&) {}
void DrawWorldObject(TDru_ItemNpc&, int32_t, int32_t) {}
void DrawWorldObjectOverlay(TDru_ItemNpc&, int32_t, int32_t) {}
void DrawWorldObjectLabel(TDru_ItemNpc&) {}
void DrawWorldObjectGlow(const TDru_ItemNpc&, uint8_t, int32_t, int32_t) {}
void DrawWorldObjectEffectFrame(const Tqo_MemSur&, int32_t, const TRect&, int32_t) {}
void DrawWorldObjectLight(const Tqo_MemSur&, int32_t, int32_t) {}
void TDru_ItemNpc::DrawOnMap(int32_t viewLeft, int32_t viewTop) { DrawWorldObject(*this, viewLeft, viewTop); }
void TDru_ItemNpc::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step == 1) DrawWorldObjectOverlay(*this, viewLeft, viewTop);
}
