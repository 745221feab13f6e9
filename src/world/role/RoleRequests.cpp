#include "world/role/RoleRequests.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "world/events/RouteTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kPlaceSentSub = 0x21;  // [99 21] carries the pending place

const char kReachedFinishText[] = "已到达终点";
const char kNextPointText[] = "请前往下一点";
const char kMoneyLockedText[] = "钱装上锁，请开通手机锁";

// The race areas around a route point: the end point's is larger.
struct TArea {
  int32_t left, top, right, bottom;
};
constexpr TArea kFinishArea = {-80, -60, 242, 155};
constexpr TArea kCheckpointArea = {-80, -60, 182, 128};

bool InArea(const TArea& a, const TRoutePoint& p, int32_t x, int32_t y) {
  return Tqo_MsgSender::IsPointInRect(p.X + a.left, p.Y + a.top, p.X + a.right, p.Y + a.bottom, x, y);
}

void PostNotice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

// The race walk of the own character standing at (x, y) towards (toX, toY)
// has been reported: the next point of its route decides what follows.
void CheckRaceRoutePoint(int32_t x, int32_t y, int32_t toX, int32_t toY) {
  if (!Role) return;
  const TRoutePoint* point = RoutePointAt(Role->RouteRegion, Role->RoutePoint);
  if (!point) return;
  if (point->Kind == 0) {
    if (!InArea(kFinishArea, *point, x, y) || !Role->Map6457FlagB) return;
    MsgSender->SendRaceMove(x, y, toX, toY);
    MsgSender->SendRaceFinish();
    Role->Map6457FlagB = false;
    PostNotice(kReachedFinishText);
  } else if (point->Kind <= 12) {
    if (!InArea(kCheckpointArea, *point, x, y)) return;
    MsgSender->SendRaceMove(x, y, toX, toY);
    MsgSender->SendRaceCheckpoint(Role->RoutePoint);
    PostNotice(kNextPointText);
    ++Role->RoutePoint;
  }
}

}  // namespace

std::optional<int32_t> OwnMapNo() {
  const Tqo_Man* own = OwnMan();
  if (!own) return std::nullopt;
  return own->MapNo;
}

void RequestWalkPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  const Tqo_Man* own = OwnMan();
  if (!MsgSender || !own) return;
  const int32_t x = own->X(), y = own->Y();
  if (MsgSender->SendWalkPath(fromX, fromY, toX, toY, x, y, own->MapNo)) CheckRaceRoutePoint(x, y, toX, toY);
}

void RequestOpenBank() {
  if (!MsgSender) return;
  if (Role && Role->MoneyLocked) {
    PostNotice(kMoneyLockedText);
    return;
  }
  MsgSender->SendOpenBank();
}

void RequestUseItemOnTarget(int32_t item, int32_t count, int32_t kindByte) {
  if (MsgSender && MsgSender->SendUseItemOnTarget(item, count, kindByte) && Role)
    Role->MarkItemPending(static_cast<uint16_t>(item));
}

void RequestFamily99Value(int32_t sub, int32_t value) {
  if (!MsgSender) return;
  const uint8_t place = Role ? Role->FamilyValue : 0;
  const uint8_t quality = CommandPanelState ? CommandPanelState->UsedItemQuality : 0;
  if (MsgSender->SendFamily99Value(sub, value, place, quality) && place != 0 && sub == kPlaceSentSub)
    Role->FamilyValue = 0;
}
