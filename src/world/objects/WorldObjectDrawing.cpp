// The world objects' bodies, overlays, labels, glows, effect frames and
// lights, all through the map draw sink. Picture choices come from the
// server's bytes (fire size, grill, design, variety, look): a value outside
// its group picks no picture and draws nothing, and an empty slot (a
// picture its archive lacks) draws nothing either.
#include "world/objects/WorldObjectDrawing.h"

#include <array>
#include <cstdlib>
#include <string>

#include "core/GameTickMs.h"
#include "media/Blit16.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

using TWorldObjectPicture = TDru_ItemNpcManager::TPicture;

constexpr int32_t kWorldObjectScreenWidth = 800, kWorldObjectScreenHeight = 600;
// The effect frames stay above the bottom bar.
constexpr int32_t kWorldObjectEffectHeight = 490;
constexpr uint8_t kWorldObjectDrawTileMode = 0, kWorldObjectDrawSceneMode = 1;
// The per-character option that shows names on the map.
constexpr int kWorldObjectNamesOption = 5;
constexpr int32_t kWorldObjectCursorArmed = 51, kWorldObjectCursorOverFire = 52;
constexpr uint32_t kWorldObjectAdvertMs = 3000;
constexpr uint16_t kWorldObjectLabelColour = 0xFFE0, kWorldObjectCastleNameColour = 0xF81F;
constexpr uint16_t kWorldObjectBigRiseColour = 0x07FF, kWorldObjectRiseColour = 0x07E0, kWorldObjectFallColour = 0xF800;
constexpr int32_t kWorldObjectLabelLine = 20, kWorldObjectLabelWrap = 200;

// The picture of a 1-based choice in a group; nil for a choice outside the
// group or an empty slot.
template <size_t N>
const Tqo_Mem8bit* WorldObjectChoice(const std::array<TWorldObjectPicture, N>& group, int32_t oneBased) {
  if (oneBased < 1 || oneBased > static_cast<int32_t>(N)) return nullptr;
  const Tqo_Mem8bit* p = group[static_cast<size_t>(oneBased - 1)].get();
  return p && !p->Empty() ? p : nullptr;
}

const Tqo_Mem8bit* WorldObjectPresent(const TWorldObjectPicture& slot) { return slot && !slot->Empty() ? slot.get() : nullptr; }

TDru_ItemNpcManager* WorldObjectTable() { return Dru_ItemNpcManager; }

uint8_t WorldObjectSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kWorldObjectDrawTileMode; }

// A body picture (or a frame of it), hit-tested against the mouse point.
void DrawWorldObjectHitTested(const Tqo_Mem8bit* picture, int32_t x, int32_t y, const TRect& source, TDru_ItemNpc& object) {
  if (!picture) return;
  const int32_t mx = MenuHandler ? MenuHandler->MouseX : -1, my = MenuHandler ? MenuHandler->MouseY : -1;
  DrawSink().SheetKeyedHitTest(*picture, x, y, source, mx, my, &object);
}

void DrawWorldObjectWholeHitTested(const Tqo_Mem8bit* picture, int32_t x, int32_t y, TDru_ItemNpc& object) {
  if (picture) DrawWorldObjectHitTested(picture, x, y, WholeRect(*picture), object);
}

// Night on the map: the double hours before the third, and the last two.
bool WorldObjectNight() {
  if (!SceneCtrl) return false;
  const uint8_t hour = SceneCtrl->Shichen;
  return hour < 3 || hour == 10 || hour == 11;
}

void DrawWorldObjectFire(TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  if (o.state <= 2) {
    const Tqo_Mem8bit* fire = WorldObjectPresent(t.firePictures[o.state]);
    DrawWorldObjectHitTested(fire, sx, o.state == 0 ? sy : sy + 48, o.frameRectA, o);
  }
  if (WorldObjectNight()) DrawWorldObjectGlow(o, o.stage, sx + 45, sy + 60);
  if (o.variety != TDru_ItemNpc::kNoGrill) DrawWorldObjectHitTested(WorldObjectChoice(t.grillPictures, o.variety), sx - 20, sy - 30, o.frameRectB, o);
}

void DrawWorldObjectTree(TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  DrawWorldObjectWholeHitTested(WorldObjectPresent(t.treePicture), sx, sy, o);
  if (o.shownNumber < TDru_ItemNpc::kLightShowEnd) DrawWorldObjectGlow(o, 3, sx + 105, sy + 310);
  DrawWorldObjectWholeHitTested(WorldObjectChoice(t.snowmanPictures, 5), sx - 80, sy + 210, o);
  DrawWorldObjectWholeHitTested(WorldObjectChoice(t.snowmanPictures, 4), sx + 160, sy + 210, o);
}

void DrawWorldObjectCastle(TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  if (o.variety < 1 || o.variety > 3 || o.stage < 1 || o.stage > 6) return;
  // Stages 1 and 2 both show the first picture.
  const int32_t picture = o.stage == 1 ? 1 : o.stage - 1;
  DrawWorldObjectWholeHitTested(WorldObjectChoice(t.sandcastlePictures[static_cast<size_t>(o.variety - 1)], picture), sx, sy, o);
}

void DrawWorldObjectNode(TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  if (o.state == TDru_ItemNpc::kWood) {
    DrawWorldObjectWholeHitTested(WorldObjectChoice(t.woodPictures, o.variety), sx, sy, o);
    return;
  }
  const auto& offsets = t.nodeOffsets[o.offsetRow < t.nodeOffsets.size() ? o.offsetRow : 0];
  const std::array<std::array<int32_t, 2>, 3> points = {
      {{sx, sy}, {sx + offsets[0], sy + offsets[1]}, {sx + offsets[2], sy + offsets[3]}}};
  const int32_t f = o.frameA;
  const Tqo_Mem8bit* picture = nullptr;
  TRect source{};
  switch (o.state) {
    case TDru_ItemNpc::kFish: {
      // Yellow on frames 0 and 3, red on 1 and 4, blue on 2.
      static constexpr int32_t kFishByFrame[5] = {1, 2, 3, 1, 2};
      if (f > 4) return;
      picture = WorldObjectChoice(t.fishPictures, kFishByFrame[f]);
      source = TRect{0, 96 * f, 48, 96 * f + 96};
      break;
    }
    case TDru_ItemNpc::kOre:
      picture = WorldObjectChoice(t.orePictures, o.variety);
      source = TRect{0, 48 * f, 96, 48 * f + 48};
      break;
    case TDru_ItemNpc::kFarm:
      picture = WorldObjectChoice(t.farmPictures, o.variety);
      if (picture) source = WholeRect(*picture);
      break;
    default: return;
  }
  if (!picture) return;
  for (const auto& p : points) DrawWorldObjectHitTested(picture, p[0], p[1], source, o);
}

// Stall looks 1..10 carry a sign board; the goods looks 11..20 do not.
constexpr int32_t kWorldObjectLastSignedLook = 10;

void DrawWorldObjectStall(const TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy, int32_t viewX,
               int32_t viewY) {
  // Never hit-tested: a stall is not a hovered object.
  TMapDrawSink& sink = DrawSink();
  const Tqo_Mem8bit* look = WorldObjectChoice(t.stallPictures, o.variety);
  if (!look) return;
  sink.SheetKeyed(*look, sx, sy, WholeRect(*look));
  if (o.variety > kWorldObjectLastSignedLook) return;
  if (const Tqo_Mem8bit* sign = WorldObjectPresent(t.signPicture)) sink.SheetKeyed(*sign, o.signX - viewX, o.signY - viewY, WholeRect(*sign));
}

void DrawWorldObjectTreeLights(const TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  if (o.shownNumber >= TDru_ItemNpc::kLightShowEnd) return;
  constexpr size_t kLights = TDru_ItemNpcManager::kLights;
  if (o.frameA != 0) {
    if (const Tqo_Mem8bit* first = WorldObjectPresent(t.lightPictures[0]))
      DrawWorldObjectEffectFrame(*first, sx + t.lightX[0], WholeRect(*first), sy + t.lightY[0]);
  }
  if (!t.lightList) return;
  // A number listed twice lights once; numbers outside 2..39 have no light.
  std::array<bool, kLights + 1> lit{};
  for (const std::string& text : *t.lightList) {
    const int32_t m = std::atoi(text.c_str());
    if (m >= 2 && m <= static_cast<int32_t>(kLights)) lit[static_cast<size_t>(m)] = true;
  }
  for (size_t m = 2; m <= kLights; ++m) {
    if (!lit[m]) continue;
    if (const Tqo_Mem8bit* light = WorldObjectPresent(t.lightPictures[m - 1]))
      DrawWorldObjectLight(*light, sx + t.lightX[m - 1], sy + t.lightY[m - 1]);
  }
}

void DrawWorldObjectCastleOverlay(const TDru_ItemNpc& o, const TDru_ItemNpcManager& t, int32_t sx, int32_t sy) {
  if (o.shownNumber != 0) {
    TMapDrawSink& sink = DrawSink();
    const int32_t x = sx + 57, y = sy - o.numberRise + 70;
    const std::string number = std::to_string(o.shownNumber);
    if (o.shownNumber >= 20) sink.TextLarge(x, y, "+" + number, kWorldObjectLabelLine, kWorldObjectLabelWrap, 0, kWorldObjectBigRiseColour);
    else if (o.shownNumber > 0) sink.Text(x, y, "+" + number, kWorldObjectLabelLine, kWorldObjectLabelWrap, 0, kWorldObjectRiseColour, false);
    else sink.Text(x, y, number, kWorldObjectLabelLine, kWorldObjectLabelWrap, 0, kWorldObjectFallColour, false);
  }
  if (!o.finishing) return;
  for (const TWorldObjectPicture& effect : t.sandcastleEffects)
    if (const Tqo_Mem8bit* p = WorldObjectPresent(effect)) DrawWorldObjectEffectFrame(*p, sx + 80, o.frameRectA, sy + 40);
}

// Every 3 s the bubble moves on to the next line that is not empty (the
// stepping of a character's stall board).
void StepWorldObjectAdvert(TDru_ItemNpc& o) {
  const uint32_t now = GameClockMs();
  if (now - o.advertSwitchTime <= kWorldObjectAdvertMs) return;
  o.advertSwitchTime = now;
  constexpr int32_t kLastLine = static_cast<int32_t>(TDru_ItemNpc::kAdvertLines) - 1;
  const int32_t advanced = o.advertIndex >= kLastLine ? 0 : o.advertIndex + 1;
  int32_t line = advanced;
  if (o.adverts[static_cast<size_t>(advanced)].empty()) line = NextFilledLine(o.adverts, advanced);
  if (line >= 0) o.advertIndex = static_cast<uint8_t>(line);
}

void DrawWorldObjectStallOverlay(TDru_ItemNpc& o, int32_t sx, int32_t sy) {
  TMapDrawSink& sink = DrawSink();
  const bool names = (GameSet && GameSet->Option(kWorldObjectNamesOption) == 1) ||
                     (ControlBarState && ControlBarState->ItemNameSwitch == 1);
  if (names) sink.Text(sx + 110, sy - 70, o.stallTitle + " " + "的摊位", 15, 200, 0, kWorldObjectLabelColour, false);
  if (o.advertCount == 0 || sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  const uint8_t mode = WorldObjectSceneMode();
  const int32_t by = mode == kWorldObjectDrawTileMode ? sy - 140 : mode == kWorldObjectDrawSceneMode ? sy - 155 : sy;
  int32_t textX = 0;
  if (sx > 399) {
    sink.Picture(Session ? Session->VendorSignPicture1 : -1, sx - 10, by, true);
    textX = sx;
  } else {
    sink.Picture(Session ? Session->VendorSignPicture2 : -1, sx + 140, by, true);
    textX = sx + 162;
  }
  StepWorldObjectAdvert(o);
  const std::string& text = o.adverts[o.advertIndex < TDru_ItemNpc::kAdvertLines ? o.advertIndex : 0];
  sink.Text(textX, by + 15, text, 25, 100, 0, o.nameColour, false);
}

}  // namespace

void DrawWorldObject(TDru_ItemNpc& object, int32_t viewX, int32_t viewY) {
  const TDru_ItemNpcManager* table = WorldObjectTable();
  if (!table) return;
  const int32_t sx = object.left - viewX, sy = object.top - viewY;
  switch (object.kind) {
    case TDru_ItemNpc::kCampFire: DrawWorldObjectFire(object, *table, sx, sy); break;
    case TDru_ItemNpc::kWishTree: DrawWorldObjectTree(object, *table, sx, sy); break;
    case TDru_ItemNpc::kSandcastle: DrawWorldObjectCastle(object, *table, sx, sy); break;
    case TDru_ItemNpc::kResourceNode: DrawWorldObjectNode(object, *table, sx, sy); break;
    case TDru_ItemNpc::kStall: DrawWorldObjectStall(object, *table, sx, sy, viewX, viewY); break;
    default: break;
  }
}

void DrawWorldObjectOverlay(TDru_ItemNpc& object, int32_t viewX, int32_t viewY) {
  const TDru_ItemNpcManager* table = WorldObjectTable();
  if (!table) return;
  const int32_t sx = object.left - viewX, sy = object.top - viewY;
  switch (object.kind) {
    case TDru_ItemNpc::kWishTree: DrawWorldObjectTreeLights(object, *table, sx, sy); break;
    case TDru_ItemNpc::kSandcastle: DrawWorldObjectCastleOverlay(object, *table, sx, sy); break;
    case TDru_ItemNpc::kStall: DrawWorldObjectStallOverlay(object, sx, sy); break;
    default: break;
  }
}

void DrawWorldObjectLabel(TDru_ItemNpc& object) {
  if (!MapCtrl) return;
  const int32_t sx = object.left - MapCtrl->ViewLeft, sy = object.top - MapCtrl->ViewTop;
  TMapDrawSink& sink = DrawSink();
  auto label = [&sink](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    sink.Text(x, y, text, kWorldObjectLabelLine, kWorldObjectLabelWrap, 0, colour, false);
  };
  switch (object.kind) {
    case TDru_ItemNpc::kCampFire:
      if (Cursor && Cursor->Kind == kWorldObjectCursorArmed) Cursor->SetKind(kWorldObjectCursorOverFire);
      label(sx + 25, sy + 90, "营火堆", kWorldObjectLabelColour);
      break;
    case TDru_ItemNpc::kWishTree: label(sx + 70, sy + 330, "圣诞许愿树", kWorldObjectLabelColour); break;
    case TDru_ItemNpc::kSandcastle:
      label(sx + 24, sy + 85, object.name, kWorldObjectCastleNameColour);
      label(sx + 24, sy + 105, "完成度:" + std::to_string(object.state) + "%", kWorldObjectLabelColour);
      break;
    case TDru_ItemNpc::kResourceNode: label(sx + 32, sy + 25, object.name, kWorldObjectLabelColour); break;
    default: break;
  }
}

void DrawWorldObjectGlow(const TDru_ItemNpc& object, uint8_t glowType, int32_t x, int32_t y) {
  if (glowType == 0 || !SceneCtrl) return;
  const Tqo_Man* own = OwnMan();
  if (!own || SceneCtrl->MapNumber != own->MapNo) return;
  const Tqo_PlainPic* mask = LightMask(glowType, object.frameA & 1);
  if (!mask || mask->Empty()) return;
  TRect source = WholeRect(*mask);
  int32_t left = x - mask->Width() / 2, top = y - mask->Height() / 2;
  if (!ClipBlit(kWorldObjectScreenWidth, kWorldObjectScreenHeight, mask->Width(), mask->Height(), source, left, top))
    return;
  DrawSink().LightMaximum(*mask, left, top, source);
}

void DrawWorldObjectEffectFrame(const Tqo_MemSur& picture, int32_t x, const TRect& sourceRect, int32_t y) {
  TRect source = sourceRect;
  if (picture.Empty() ||
      !ClipBlit(kWorldObjectScreenWidth, kWorldObjectEffectHeight, picture.Width(), picture.Height(), source, x, y))
    return;
  DrawSink().SheetAdditive(picture, x, y, source, TRect{0, 0, kWorldObjectScreenWidth, kWorldObjectEffectHeight});
}

void DrawWorldObjectLight(const Tqo_MemSur& picture, int32_t x, int32_t y) {
  TRect source = WholeRect(picture);
  if (picture.Empty() ||
      !ClipBlit(kWorldObjectScreenWidth, kWorldObjectScreenHeight, picture.Width(), picture.Height(), source, x, y))
    return;
  DrawSink().SheetKeyed(picture, x, y, source);
}

void TDru_ItemNpc::DrawOnMap(int32_t viewLeft, int32_t viewTop) { DrawWorldObject(*this, viewLeft, viewTop); }

void TDru_ItemNpc::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step == 1) DrawWorldObjectOverlay(*this, viewLeft, viewTop);
}
