// The world objects' animation, once per tick, and their entry into the
// map's draw list. Every step compares the game clock with the object's
// last step as unsigned 32-bit differences, so the clock's wrap changes
// nothing.
#include <charconv>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/objects/WorldObjectActions.h"
#include "world/objects/WorldObjectDrawing.h"

namespace {

// The cursor a camp fire's hover arms (kindling or a grill in hand, over a
// fire) and the one it goes back to.
constexpr int32_t kWorldObjectFireCursor = 52, kWorldObjectKindlingCursor = 51;
constexpr uint8_t kWorldObjectTileMode = 0, kWorldObjectSceneMode = 1;
// The draw list takes the objects whose base point lies this far around
// the view origin.
constexpr int32_t kWorldObjectListLeft = 150, kWorldObjectListTop = 150, kWorldObjectListRight = 950, kWorldObjectListBottom = 690;
constexpr uint32_t kWorldObjectCastleStepMs = 80, kWorldObjectTreeSecondMs = 1000;
constexpr uint16_t kWorldObjectChaseStepMs = 40, kWorldObjectPatternStepMs = 150;
constexpr uint8_t kWorldObjectFinishingEnd = 22;
constexpr uint8_t kWorldObjectRiseSteps = 40;

// A frame counter's next value: back to 0 when it reaches its frame count.
uint16_t WorldObjectNextFrame(uint16_t frame, uint8_t count) {
  const uint32_t next = uint32_t{frame} + 1;
  return next >= count ? 0 : static_cast<uint16_t>(next);
}

bool WorldObjectStepDue(const TDru_ItemNpc& object, uint32_t now) { return now - object.lastFrameTime > object.frameInterval; }

void AnimateWorldObjectFire(TDru_ItemNpc& o, uint32_t now) {
  if (WorldObjectStepDue(o, now)) {
    o.frameA = WorldObjectNextFrame(o.frameA, o.frameCountA);
    o.frameB = WorldObjectNextFrame(o.frameB, o.frameCountB);
    o.lastFrameTime = now;
  }
  const int32_t a = 96 * o.frameA;
  if (o.state == 0) o.frameRectA = TRect{a, 0, a + 96, 96};
  else if (o.state == 1 || o.state == 2) o.frameRectA = TRect{a, 0, a + 96, 48};
  const int32_t b = 144 * o.frameB;
  o.frameRectB = TRect{b, 0, b + 144, 144};
}

void AnimateWorldObjectTree(TDru_ItemNpc& o, uint32_t now) {
  if (o.shownNumber >= TDru_ItemNpc::kLightShowEnd) return;
  if (WorldObjectStepDue(o, now)) {
    o.frameA = WorldObjectNextFrame(o.frameA, o.frameCountA);
    if (o.frameA == 0 && Dru_ItemNpcManager) {
      if (Dru_ItemNpcManager->chaseActive) {
        Dru_ItemNpcManager->StepLightChase();
        o.frameInterval = kWorldObjectChaseStepMs;
      } else {
        Dru_ItemNpcManager->ChooseLightPattern();
        o.frameInterval = kWorldObjectPatternStepMs;
      }
    }
    o.lastFrameTime = now;
  }
  if (now - o.lastSecondTime > kWorldObjectTreeSecondMs) {
    ++o.shownNumber;
    o.lastSecondTime = now;
  }
}

// The finishing castle leaves the table: this very record, also when an
// earlier slot holds a castle of the same id (the lookup by id would take
// that one and leave this one standing for good). The earlier namesakes
// are passed over by the lookup for the removal and keep their slots.
void RemoveFinishedWorldObjectCastle(TDru_ItemNpc& o) {
  TDru_ItemNpcManager* table = Dru_ItemNpcManager;
  if (!table) return;
  std::vector<TDru_ItemNpc*> namesakes;
  for (int32_t i = 0; i < table->highWater && i < TDru_ItemNpcManager::kSlots; ++i) {
    TDru_ItemNpc* other = table->objects[static_cast<size_t>(i)].get();
    if (other == &o) break;
    if (other && other->id == o.id && other->kind == TDru_ItemNpc::kSandcastle) namesakes.push_back(other);
  }
  constexpr uint8_t kPassedOver = 0;  // no kind the table holds
  for (TDru_ItemNpc* other : namesakes) other->kind = kPassedOver;
  const int32_t id = o.id;
  table->RemoveObject(id, TDru_ItemNpc::kSandcastle);  // frees `o` when it is in the table
  for (TDru_ItemNpc* other : namesakes) other->kind = TDru_ItemNpc::kSandcastle;
}

void AnimateWorldObjectCastle(TDru_ItemNpc& o, uint32_t now) {
  if (now - o.lastFrameTime <= kWorldObjectCastleStepMs) return;
  if (o.finishing) {
    o.frameA = WorldObjectNextFrame(o.frameA, o.frameCountA);
    ++o.frameCountB;
    if (o.frameCountB >= kWorldObjectFinishingEnd) {
      o.finishing = 0;
      RemoveFinishedWorldObjectCastle(o);
      return;
    }
    const int32_t a = 150 * o.frameA;
    o.frameRectA = TRect{a, 0, a + 150, 150};
  }
  if (o.shownNumber != 0) {
    ++o.numberRise;
    if (o.numberRise > kWorldObjectRiseSteps) {
      o.numberRise = 0;
      o.shownNumber = 0;
    }
  }
  o.lastFrameTime = now;
}

void AnimateWorldObjectNode(TDru_ItemNpc& o, uint32_t now) {
  if (!WorldObjectStepDue(o, now)) return;
  o.frameA = WorldObjectNextFrame(o.frameA, o.frameCountA);
  o.lastFrameTime = now;
}

// A light number of the list; 0 for a text that is not one.
int32_t WorldObjectLightNumber(const std::string& text) {
  int32_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

}  // namespace

void AnimateWorldObject(TDru_ItemNpc& object) {
  const uint32_t now = GameClockMs();
  switch (object.kind) {
    case TDru_ItemNpc::kCampFire: AnimateWorldObjectFire(object, now); break;
    case TDru_ItemNpc::kWishTree: AnimateWorldObjectTree(object, now); break;
    case TDru_ItemNpc::kSandcastle: AnimateWorldObjectCastle(object, now); break;
    case TDru_ItemNpc::kResourceNode: AnimateWorldObjectNode(object, now); break;
    default: break;  // stalls do not move
  }
}

void TDru_ItemNpcManager::AnimateAll() {
  const Tqo_HoverObject* hovered = MenuHandler ? MenuHandler->HoverObject : nullptr;
  bool anyHovered = false;
  // Index loop over the live bound: a finished sandcastle leaves the table
  // during its step.
  for (int32_t i = 0; i < highWater && i < kSlots; ++i) {
    TDru_ItemNpc* object = objects[static_cast<size_t>(i)].get();
    if (!object) continue;
    if (hovered && static_cast<const Tqo_HoverObject*>(object) == hovered) anyHovered = true;
    AnimateWorldObject(*object);
  }
  if (!anyHovered && Cursor && Cursor->Kind == kWorldObjectFireCursor) Cursor->SetKind(kWorldObjectKindlingCursor);
  // The roasting window's fire went (or its slot holds another object now).
  CloseRoastingWindowWhenFireGone();
}

void TDru_ItemNpcManager::AddToDrawList(Tqo_MapCtrl& view, int32_t viewX, int32_t viewY) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : kWorldObjectTileMode;
  if (mode != kWorldObjectTileMode && mode != kWorldObjectSceneMode) return;
  const int64_t left = int64_t{viewX} - kWorldObjectListLeft, right = int64_t{viewX} + kWorldObjectListRight;
  const int64_t top = int64_t{viewY} - kWorldObjectListTop, bottom = int64_t{viewY} + kWorldObjectListBottom;
  for (int32_t i = 0; i < highWater && i < kSlots; ++i) {
    TDru_ItemNpc* object = objects[static_cast<size_t>(i)].get();
    if (!object) continue;
    if (object->baseX < left || object->baseX >= right || object->baseY < top || object->baseY >= bottom) continue;
    view.AddToDrawList(object, 0, object->baseX, object->baseY);
  }
}

void TDru_ItemNpcManager::ChooseLightPattern() {
  if (!lightList) return;
  lightList->clear();
  const int32_t n = ProgramRandom(static_cast<int32_t>(kLights));
  if (n == 1 || n == 11 || n == 21) {
    const int32_t r = ProgramRandom(static_cast<int32_t>(kLights) + 1);
    const bool downward = (r + 1) % 2 == 1;
    lightList->push_back(downward ? std::to_string(kLights) : "1");
    chaseDirection = downward ? 2 : 1;
    chaseActive = 1;
    return;
  }
  for (int32_t k = 0; k <= n; ++k) lightList->push_back(std::to_string(1 + ProgramRandom(static_cast<int32_t>(kLights))));
}

void TDru_ItemNpcManager::StepLightChase() {
  if (!lightList) return;
  const int32_t m = lightList->empty() ? 0 : WorldObjectLightNumber(lightList->front());
  const bool ends = chaseDirection == 1 ? m >= static_cast<int32_t>(kLights) + 1 : chaseDirection == 2 ? m < 2 : true;
  if (ends) {
    chaseActive = 0;
    chaseDirection = 0;
    return;
  }
  const int32_t first = chaseDirection == 1 ? m + 1 : m - 1;
  lightList->assign({std::to_string(first), std::to_string(first + 1), std::to_string(first + 2)});
}
