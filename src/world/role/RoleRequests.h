#pragma once
// The requests that go with a step of the own character: the model routines
// around their builders, which are pure builders of bytes
// (requests/Tqo_MsgSender.h). Each runs its step in the order the request
// always had, and sends nothing without the message sender.
#include <cstdint>
#include <optional>

// The own character's map, for the map-event reports; nothing without an
// own character.
std::optional<int32_t> OwnMapNo();

// The walk path [06] from the own character's place (nothing without an own
// character). On the race map (6457) the walk goes out as a race move and
// the next point of the role's route is checked: inside the end point's
// area, while the race is under way, the move from the own place and the
// finish are sent, the race ends and "已到达终点" is posted; inside a
// checkpoint's area the move and the point reached are sent, "请前往下一点"
// is posted and the route goes on to its next point.
void RequestWalkPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

// The bank [23]; while the own money is locked, the notice
// "钱装上锁，请开通手机锁" instead.
void RequestOpenBank();

// An item used on a target [5F]; once accepted, the item is marked in use
// in the own character.
void RequestUseItemOnTarget(int32_t item, int32_t count, int32_t kindByte);

// [99 sub] with the own character's pending remembered place and the
// command panel's quality of the item last used; a place queued with
// [99 21] is cleared.
void RequestFamily99Value(int32_t sub, int32_t value);
