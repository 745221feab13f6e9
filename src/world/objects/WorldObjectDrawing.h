#pragma once
// The world objects' animation and drawing (world/objects/TDru_ItemNpc.h): every
// tick AnimateAll steps each object's frames; the map viewport draws the
// bodies in depth order among the characters (DrawWorldObject, hit-tested
// on their pixels so the hovered object is the one under the mouse; a
// stall never is), then the overlays (DrawWorldObjectOverlay: floating
// numbers, effects, the wish tree's lights, stall bubbles); the scene's
// overlay drawing adds the hovered object's label (DrawWorldObjectLabel).
// Night glows go into the scene's light layer. Positions are screen
// positions: the map position minus the view origin.
#include <cstdint>

class TDru_ItemNpc;
class Tqo_MemSur;
struct TRect;

// One object's animation step of this tick.
void AnimateWorldObject(TDru_ItemNpc& object);
void DrawWorldObject(TDru_ItemNpc& object, int32_t viewX, int32_t viewY);
void DrawWorldObjectOverlay(TDru_ItemNpc& object, int32_t viewX, int32_t viewY);
void DrawWorldObjectLabel(TDru_ItemNpc& object);
// The light mask of glow type 1..4 centred at (x, y) into the light layer
// (per pixel the larger value); nothing for type 0 or off the own map.
void DrawWorldObjectGlow(const TDru_ItemNpc& object, uint8_t glowType, int32_t x, int32_t y);
// A picture's source rectangle added with saturation (key pixels skipped),
// clipped to 800 x 490.
void DrawWorldObjectEffectFrame(const Tqo_MemSur& picture, int32_t x, const TRect& sourceRect, int32_t y);
// A whole picture copied (key pixels skipped when its key is on), clipped
// to 800 x 600.
void DrawWorldObjectLight(const Tqo_MemSur& picture, int32_t x, int32_t y);
