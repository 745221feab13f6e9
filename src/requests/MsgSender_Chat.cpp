// Requests 0x02-0x1C: chat, walking and scene changes, the first item
// requests, and the player trade.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/GameTickMs.h"
#include "core/TextUtils.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr uint32_t kSceneMarkInterval = 1800000;  // 30 minutes of game clock
constexpr int32_t kWalkMarkCadence = 4;
constexpr int32_t kFarJump = 20000;  // the distance sent after a jump too far to measure
constexpr int32_t kRaceMap = 6457;
constexpr size_t kMsgSenderChatMaxListedIds = 255;

// The integer part of the distance, or kFarJump when a square or their sum
// does not fit in 31 bits.
int32_t WalkDistance(int32_t px, int32_t py, int32_t cx, int32_t cy) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t dx = static_cast<int64_t>(px) - cx;
  int64_t dy = static_cast<int64_t>(py) - cy;
  int64_t sum = dx * dx + dy * dy;
  if (dx * dx > kMax || dy * dy > kMax || sum > kMax) return kFarJump;
  // Exact below 2^52: the square root of a double is correctly rounded.
  return static_cast<int32_t>(std::sqrt(static_cast<double>(sum)));
}

}  // namespace

// --- Chat -------------------------------------------------------------------

void Tqo_MsgSender::SendChannelChat(int32_t channel, const std::string& links, const std::string& text) {
  TRequestWriter{0x02}.UInt8(channel).Links(links).Text(text).Send();
}

void Tqo_MsgSender::SendServerAddress() {
  TRequestWriter{0x02, 0xFF}.Text(Commute ? Commute->GetRemoteAddress() : std::string()).Send();
}

void Tqo_MsgSender::SendWhisper(int32_t targetId, const std::string& links, const std::string& text) {
  TRequestWriter{0x03}.UInt32(targetId).Links(links).Text(text).Send();
}

void Tqo_MsgSender::SendNearChat(const std::string& links, const std::string& text) {
  TRequestWriter{0x04}.Links(links).Text(text).Send();
}

void Tqo_MsgSender::SendSpecialChat(std::span<const int32_t> partnerIds, const std::string& links,
                                    const std::string& text) {
  if (partnerIds.empty()) return;
  TRequestWriter w{0x04, 0xFF};
  if (partnerIds.size() > kMsgSenderChatMaxListedIds) w.Refuse("more than 255 chat partners");
  w.UInt8(static_cast<int64_t>(partnerIds.size()));
  for (int32_t id : partnerIds) w.UInt32(id);
  w.Links(links).Text(text).Send();
}

// --- Walking and scene changes ----------------------------------------------

bool Tqo_MsgSender::SendWalkPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t ownX,
                                 int32_t ownY, int32_t ownMap) {
  if (toX == LastWalkX && toY == LastWalkY) return false;
  if (!FitsWalkPoint(fromX, fromY, toX, toY)) {
    TRequestWriter{0x06}.Refuse("walk point out of range").Send();
    return false;
  }
  int32_t distance = LastWalkX == -1 ? 0 : WalkDistance(WalkOwnX, WalkOwnY, ownX, ownY);
  WalkOwnX = ownX;
  WalkOwnY = ownY;
  LastWalkX = toX;
  LastWalkY = toY;

  TRequestWriter walk{0x06};
  walk.UInt16(fromX).UInt16(fromY).UInt16(toX).UInt16(toY).UInt16(distance).Chk();
  if (++WalkRequestCount == kWalkMarkCadence) {
    WalkRequestCount = 0;
    walk.Mark(TRequestMark::WalkPath);
  }
  if (ownMap != kRaceMap) {
    walk.Send();
    return false;
  }
  // The race map reports the walk as a race move; the caller checks the
  // next point of the route.
  SendRaceMove(fromX, fromY, toX, toY);
  return true;
}

void Tqo_MsgSender::SendRaceMove(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  TRequestWriter{0x9B, 0x2D}.UInt16(fromX).UInt16(fromY).UInt16(toX).UInt16(toY).Send();
}

void Tqo_MsgSender::SendRaceFinish() { TRequestWriter{0x9B, 0x2B}.Send(); }

void Tqo_MsgSender::SendRaceCheckpoint(int32_t point) { TRequestWriter{0x9B, 0x2C}.UInt16(point).Send(); }

bool Tqo_MsgSender::SendMove(int32_t x, int32_t y, int32_t direction) {
  if (x == LastWalkX && y == LastWalkY) return false;
  TRequestWriter w{0x07, 0x01};
  w.UInt16(x).UInt16(y).UInt8(direction).Chk();
  if (w.Ok()) {
    LastWalkX = WalkOwnX = x;
    LastWalkY = WalkOwnY = y;
  }
  w.Send();
  return w.Ok();
}

void Tqo_MsgSender::SendMoveSpecial(int32_t x, int32_t y, int32_t direction, std::span<const TMemberPlace> members) {
  TRequestWriter w{0x07, 0x02};
  w.UInt16(x).UInt16(y).UInt8(direction);
  PutMembers(w, members);
  w.Send();
}

void Tqo_MsgSender::SendChangeScene(int32_t map, int32_t x, int32_t y, int32_t direction) {
  uint32_t now = static_cast<uint32_t>(GameTickMs());
  bool marked = now - MarkerTime > kSceneMarkInterval;
  TRequestWriter w{0x08};
  w.Seq().UInt16(map).UInt16(x).UInt16(y).UInt8(direction).Chk();
  if (marked) w.Mark(TRequestMark::SceneChange);
  if (w.Send() && marked) MarkerTime = now;
}

// --- Items ------------------------------------------------------------------

void Tqo_MsgSender::SendBuyFromNpc(int32_t shop) { TRequestWriter{0x09}.UInt16(shop).Seq().Chk().Send(); }

void Tqo_MsgSender::SendShopBuy(std::span<const TShopPick> list) {
  TRequestWriter w{0x0A};
  for (const TShopPick& p : list) w.UInt16(p.Item).UInt16(p.Extra).UInt32(p.Value);
  w.Send();
}

void Tqo_MsgSender::SendUseItem(int32_t item, int32_t extra, int32_t key, int32_t count, int32_t target) {
  TRequestWriter{0x0B}.UInt16(item).UInt16(extra).UInt8(key).UInt8(count).Seq().Chk().UInt32(target).Send();
}

void Tqo_MsgSender::SendDropItem(int32_t item, int32_t extra, int32_t key, int32_t x, int32_t y) {
  TRequestWriter{0x0D}.UInt16(item).UInt16(extra).UInt8(key).UInt16(x).UInt16(y).Send();
}

void Tqo_MsgSender::SendPickUpItem(int32_t x, int32_t y, int32_t key, int32_t item, int32_t extra) {
  TRequestWriter{0x0F}.UInt16(x).UInt16(y).UInt8(key).UInt16(item).UInt16(extra).Chk().Send();
}

void Tqo_MsgSender::SendValueList11(int32_t target, int32_t action, std::span<const int32_t> viewers) {
  TRequestWriter w{0x11};
  w.UInt32(target).UInt8(action);
  if (viewers.size() > kMsgSenderChatMaxListedIds) w.Refuse("more than 255 characters in view");
  for (int32_t id : viewers) w.UInt32(id);
  w.Send();
}

void Tqo_MsgSender::SendTeamState(int32_t state) { TRequestWriter{0x12}.UInt8(state).Send(); }

void Tqo_MsgSender::SendItemEffectAnswer(uint32_t value) { TRequestWriter{0x1F}.UInt32(value).Send(); }

void Tqo_MsgSender::SendChangePassword(const std::string& account, const std::string& oldPassword,
                                       const std::string& newPassword) {
  TRequestWriter{0x14}
      .Str(RemoveBlanksLower(account))
      .Str(RemoveBlanksLower(oldPassword))
      .Str(RemoveBlanksLower(newPassword))
      .Send();
}

void Tqo_MsgSender::SendEquip(int32_t slot, int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0x15}.UInt8(slot).UInt16(item).UInt16(extra).UInt8(key).Send();
}

void Tqo_MsgSender::SendUnequip(int32_t slot) { TRequestWriter{0x16}.UInt8(slot).Send(); }

void Tqo_MsgSender::SendClientCheck() {
  TRequestWriter{0x18}
      .UInt32(kClientCheckValue1)
      .UInt8(ClientCheckByte())
      .UInt32(kClientCheckValue2)
      .UInt32(kClientCheckValue3)
      .Send();
}

void Tqo_MsgSender::SendEnterGame(int32_t kind, const std::string& data) {
  TRequestWriter{0x19}.UInt8(kind).Text(data).Send();
}

void Tqo_MsgSender::SendEchoValue(int32_t value) { TRequestWriter{0x1A}.UInt32(value).Send(); }

void Tqo_MsgSender::SendCompose(int32_t recipe, int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0x1B}.UInt16(recipe).Seq().Chk().UInt16(item).UInt16(extra).UInt8(key).Send();
}

void Tqo_MsgSender::SendStagedUpgrade(int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0x96, 0xC9}.UInt16(item).UInt16(extra).UInt8(key).Send();
}

// --- Player trade -----------------------------------------------------------

void Tqo_MsgSender::SendTradeRequest(int32_t target, int32_t ownId) {
  if (IsReservedGmPlayerId(ownId)) return;
  TRequestWriter{0x1C, 0x01, 0x01}.Int32(target).Send();
}

void Tqo_MsgSender::SendTradeButton(int32_t button) { TRequestWriter{0x1C, 0x01, 0x02}.UInt8(button).Send(); }

void Tqo_MsgSender::SendTradeItem(int32_t action, int32_t item, int32_t count, int32_t kindByte) {
  // The entry travels as a str of its 4 bytes: uint16 item + uint16 count.
  constexpr int kEntryBytes = 4;
  TRequestWriter{0x1C, 0x01, 0x03}
      .UInt8(action)
      .UInt16(kEntryBytes)
      .UInt16(item)
      .UInt16(count)
      .UInt8(kindByte)
      .Fixed({0x01})
      .Send();
}

void Tqo_MsgSender::SendTradeMoney(int32_t money) { TRequestWriter{0x1C, 0x01, 0x04}.UInt32(money).Send(); }

void Tqo_MsgSender::SendTradeCoins(uint32_t coins) { TRequestWriter{0x1C, 0x01, 0x05}.UInt32(coins).Send(); }

void Tqo_MsgSender::SendTradePoints(uint32_t points) { TRequestWriter{0x1C, 0x01, 0x06}.UInt32(points).Send(); }
