#include "world/objects/WorldObjectActions.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapClick.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/characters/Tqo_Man.h"
#include "world/objects/WorldObjectHooks.h"

namespace world_object_actions {

// Requests of family 0x98.
constexpr int32_t kPlaceGrill = 17, kAskRoasting = 18, kSandcastleAction = 91, kMakeWish = 162;
constexpr int64_t kReach = 100;
constexpr int32_t kFireBox = 96;
constexpr int32_t kFireBaseDx = 52, kFireBaseDy = 76;
constexpr int32_t kWorkingCursor = 22, kItemCursor = 56, kWishCursor = 58;
constexpr int32_t kSnowmanCursor = 59, kSandcastleCursor = 102;

int32_t CursorKind() { return Cursor ? Cursor->Kind : 0; }
void SetCursorKind(int32_t kind) {
  if (Cursor) Cursor->SetKind(kind);
}

TPoint MousePoint() { return MenuHandler ? TPoint{MenuHandler->MouseX, MenuHandler->MouseY} : TPoint{}; }
TPoint ViewOrigin() { return MapCtrl ? TPoint{MapCtrl->ViewLeft, MapCtrl->ViewTop} : TPoint{}; }

std::string IdBytes(int32_t id) { return Int32ToBytes(static_cast<uint32_t>(id)); }

void Send98(int32_t sub, const std::string& payload) {
  if (MsgSender) MsgSender->SendFamily98(sub, payload);
}

// The own character's id; 0 (no character) owns nothing.
int32_t OwnId() { return OwnRoleId(); }
bool IsOwn(int32_t id) { return id != 0 && id == OwnId(); }

// Whether the own character stands more than the reach from the map point;
// without an own character nothing is near.
bool FarFromOwn(int64_t x, int64_t y) {
  const Tqo_Man* own = OwnMan();
  if (!own) return true;
  return TruncatedDistance(int64_t{own->X()} - x, int64_t{own->Y()} - y) > kReach;
}

void ClickCampFire(const TDru_ItemNpc& fire) {
  const TPoint mouse = MousePoint(), view = ViewOrigin();
  const int64_t boxLeft = int64_t{fire.left} - view.X, boxTop = int64_t{fire.top} - view.Y;
  if (mouse.X < boxLeft || mouse.X >= boxLeft + kFireBox || mouse.Y < boxTop || mouse.Y >= boxTop + kFireBox) return;
  if (FarFromOwn(int64_t{fire.left} + kFireBaseDx, int64_t{fire.top} + kFireBaseDy)) return Notice("距离太远");
  if (WorldObjectHooks.RoastingWindowOpen()) return;
  if (fire.variety == 0 || fire.variety == TDru_ItemNpc::kNoGrill) return;
  Send98(kAskRoasting, IdBytes(fire.id));
  if (CommandPanelState) CommandPanelState->RememberedObjectId = fire.id;
}

void ClickWishTree() {
  if (CursorKind() != kWishCursor) return;
  Send98(kMakeWish, CommandPanelState ? CommandPanelState->PendingText : std::string());
}

void ClickSandcastle(const TDru_ItemNpc& castle) {
  if (CursorKind() != kSandcastleCursor) return;
  const uint8_t slot = Cursor ? Cursor->PendingShortcut : Tqo_Cursor::kNoShortcut;
  if (slot != Tqo_Cursor::kNoShortcut && Role) Role->ClearShortcut(slot);
  Send98(kSandcastleAction, IdBytes(castle.id));
}

// Whether the held tool suits the node's work.
bool ToolMatches(const TDru_ItemNpc& node) {
  return Role && Tmek_HighLevelSkill::MatchesWorkKind(Role->AdvancedToolId, node.state);
}

void ClickResourceNode(const TDru_ItemNpc& node) {
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  if (!skill || !Role) return;
  const TPoint mouse = MousePoint(), view = ViewOrigin();
  // 1. An ore node is a picture of three stones: only its footprint counts.
  if (node.state == TDru_ItemNpc::kOre) {
    const int64_t x = int64_t{view.X} + mouse.X, y = int64_t{view.Y} + mouse.Y;
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;
    if (!Dru_ItemNpcManager || !Dru_ItemNpcManager->SpotBlocked(static_cast<int32_t>(x), static_cast<int32_t>(y), 0))
      return;
  }
  // 2., 3.
  if (!skill->InWorkRange(mouse.X, mouse.Y)) {
    Notice("距离太远，无法工作或授权");
    return SetCursorKind(0);
  }
  if (!Tmek_HighLevelSkill::HasWorkEnergy()) {
    Notice("(精力不足)无法工作");
    return SetCursorKind(0);
  }
  const auto nodeId = static_cast<uint16_t>(node.id);
  const int32_t cursor = CursorKind();
  // 4. The node the own character works already.
  const bool workNode = Role->WorkZoneId != 0 && Role->WorkZoneId == nodeId;
  const bool owner = IsOwn(node.ownerId);
  if (workNode) {
    if (cursor != 0 && ToolMatches(node)) skill->SetState(Tmek_HighLevelSkill::kWorking);
  } else if (!owner) {
    // Neither worked nor owned: nothing is armed and no work starts.
    return Notice("你无法在此资源区工作");
  }
  // 5. The owner's click.
  if (owner) {
    if (cursor == 0) {
      if (node.state == TDru_ItemNpc::kFarm) {
        skill->StartWork(TDru_ItemNpc::kFarm, nodeId, 0, 0, 0);
      } else if (node.state == TDru_ItemNpc::kFish) {
        return;
      } else if (!WorldObjectHooks.PermitWindowOpen()) {
        if (CommandPanelState) CommandPanelState->RememberedObjectId = node.id;
        if (MsgSender) MsgSender->SendPermitListQuery(nodeId);
      }
    } else {
      if (node.state == TDru_ItemNpc::kFarm) return;
      if (ToolMatches(node)) skill->SetState(Tmek_HighLevelSkill::kWorking);
    }
  }
  // 6. An armed tool action starts the work with the tool in hand.
  if (skill->State != Tmek_HighLevelSkill::kWorking) return;
  if (SceneCtrl) {
    SceneCtrl->ActionStartTime = GameClockMs();
    SceneCtrl->ActionRunning = 1;
  }
  skill->WorkKind = node.state;
  skill->WorkZone = nodeId;
  skill->StartWork(node.state, nodeId, static_cast<uint16_t>(Role->AdvancedToolId),
                   static_cast<uint16_t>(Role->AdvancedToolExtra), Role->AdvancedToolKey);
}

}  // namespace world_object_actions

int64_t TruncatedDistance(int64_t dx, int64_t dy) {
  // Below 2^31 each, the squares and their sum are exact in 64 bits and the
  // root is corrected to the exact truncation; beyond, the points are
  // billions of pixels apart and the long double root is near enough.
  constexpr uint64_t kExact = uint64_t{1} << 31;
  const uint64_t ax = dx < 0 ? 0 - static_cast<uint64_t>(dx) : static_cast<uint64_t>(dx);
  const uint64_t ay = dy < 0 ? 0 - static_cast<uint64_t>(dy) : static_cast<uint64_t>(dy);
  if (ax >= kExact || ay >= kExact) {
    const long double x = static_cast<long double>(ax), y = static_cast<long double>(ay);
    const long double root = std::sqrt(x * x + y * y);
    return root >= static_cast<long double>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(root);
  }
  const uint64_t sum = ax * ax + ay * ay;
  auto root = static_cast<uint64_t>(std::sqrt(static_cast<long double>(sum)));
  while (root * root > sum) --root;
  while ((root + 1) * (root + 1) <= sum) ++root;
  return static_cast<int64_t>(root);
}

void ClickWorldObject(TDru_ItemNpc& object) {
  using namespace world_object_actions;
  switch (object.kind) {
    case TDru_ItemNpc::kCampFire: return ClickCampFire(object);
    case TDru_ItemNpc::kWishTree: return ClickWishTree();
    case TDru_ItemNpc::kSandcastle: return ClickSandcastle(object);
    case TDru_ItemNpc::kResourceNode: return ClickResourceNode(object);
    default: return;
  }
}

void PlaceGrillOnCampFire(TDru_ItemNpc& object) {
  using namespace world_object_actions;
  if (object.kind != TDru_ItemNpc::kCampFire || object.variety != TDru_ItemNpc::kNoGrill) return;
  if (IsOwn(object.id)) return Send98(kPlaceGrill, IdBytes(object.id));
  Notice("不是自个儿的营火堆");
}

TDru_ItemNpc* HoveredWorldObject() {
  return MenuHandler ? dynamic_cast<TDru_ItemNpc*>(MenuHandler->HoverObject) : nullptr;
}

bool WorldObjectCursorClick(int32_t kind) {
  using namespace world_object_actions;
  TDru_ItemNpc* object = HoveredWorldObject();
  if (!object) return false;
  ClickWorldObject(*object);
  if (kind == kItemCursor || kind == kWishCursor || kind == kSnowmanCursor || kind == kSandcastleCursor)
    SetCursorKind(0);
  return true;
}

void GrillCursorClick(TPoint mapPoint) {
  using namespace world_object_actions;
  SetCursorKind(0);
  if (FarFromOwn(mapPoint.X, mapPoint.Y)) return Notice("距离太远");
  if (TDru_ItemNpc* object = HoveredWorldObject()) PlaceGrillOnCampFire(*object);
}

void CloseRoastingWindowWhenFireGone() {
  if (!WorldObjectHooks.RoastingWindowOpen()) return;
  const int32_t slot = WorldObjectHooks.RoastingFireSlot();
  const TDru_ItemNpc* fire = Dru_ItemNpcManager ? Dru_ItemNpcManager->ObjectAt(slot) : nullptr;
  if (fire && fire->kind == TDru_ItemNpc::kCampFire && fire->id == WorldObjectHooks.RoastingFireId()) return;
  WorldObjectHooks.CloseRoastingWindow();
}

void InstallWorldObjectClicks(TMapClick& click) {
  using namespace world_object_actions;
  auto previous = click.ObjectClick;
  click.ObjectClick = [previous](uint8_t button, uint8_t shift, TPoint point) {
    if (button == platform::mbLeft) {
      if (TDru_ItemNpc* object = HoveredWorldObject()) {
        ClickWorldObject(*object);
        return true;
      }
    }
    return previous && previous(button, shift, point);
  };
  // The tool cursors' armed click leaves a world object to the object.
  Tqo_Role::WorldObjectClickHook = [](int32_t, int32_t) {
    TDru_ItemNpc* object = HoveredWorldObject();
    if (!object) return false;
    ClickWorldObject(*object);
    return true;
  };
  if (!Cursor) return;
  for (const int32_t kind : {kWorkingCursor, kItemCursor, kWishCursor}) {
    TCursorKindActions actions;
    actions.MapClick = [kind](TPoint) { return WorldObjectCursorClick(kind); };
    Cursor->SetKindActions(kind, std::move(actions));
  }
}
