// Requests 0x5A-0x6F: gathering work, learning, special items, inner power,
// the bounty hunter, password-confirmed actions and the map-event reports.
#include "requests/UltimateSkillCategory.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr int32_t kStopWork = 3;

// The body of the map-event reports: map + seq + event + chk.
TRequestWriter EventBody(std::optional<int32_t> ownMap, int32_t event) {
  TRequestWriter body;
  if (!ownMap) return body.Refuse("no own character on a map");
  body.UInt16(*ownMap).Seq().UInt16(event).Chk();
  return body;
}

// [opcode] + uint32 sum of the body's bytes + body.
void SendSummed(int opcode, const TRequestWriter& body) {
  uint32_t sum = 0;
  for (unsigned char b : body.Bytes()) sum += b;
  TRequestWriter w{opcode};
  w.UInt32(static_cast<int64_t>(sum)).Append(body).Send();
}

}  // namespace

void Tqo_MsgSender::SendGatherWork(int32_t kind, int32_t workType, int32_t spot, int32_t item, int32_t count,
                                   int32_t kindByte) {
  if (kind == kStopWork) workType = spot = item = count = kindByte = 0;
  TRequestWriter{0x5A}
      .Seq()
      .UInt8(kind)
      .UInt8(workType)
      .UInt8(spot)
      .UInt16(item)
      .UInt16(count)
      .UInt8(kindByte)
      .Chk()
      .Send();
}

void Tqo_MsgSender::SendSowSeed(int32_t plot, int32_t item) { TRequestWriter{0x5B}.UInt8(plot).UInt16(item).Send(); }

void Tqo_MsgSender::SendTillPlot(int32_t plot, int32_t item, int32_t count, int32_t kindByte, int32_t operation) {
  TRequestWriter{0x5C}.Seq().UInt8(plot).UInt8(operation).UInt16(item).UInt16(count).UInt8(kindByte).Chk().Send();
}

void Tqo_MsgSender::SendChangeSceneInArea(int32_t map, int32_t x, int32_t y, int32_t direction) {
  TRequestWriter{0x5D}.UInt16(map).UInt16(x).UInt16(y).UInt8(direction).Seq().Chk().Send();
}

void Tqo_MsgSender::SendGotoMap(uint16_t map, uint16_t x, uint16_t y) {
  TRequestWriter{0x9B, 0x39}.UInt16(map).UInt16(x).UInt16(y).Send();
}

void Tqo_MsgSender::SendLearnFromNpc(int32_t teacher, int32_t skill, int32_t count) {
  TRequestWriter{0x5E}.UInt16(teacher).UInt16(skill).UInt16(count).Seq().Chk().Send();
}

bool Tqo_MsgSender::SendUseItemOnTarget(int32_t item, int32_t count, int32_t kindByte) {
  TRequestWriter w{0x5F};
  w.UInt16(item).UInt16(count).UInt8(kindByte).Send();
  return w.Ok();
}

void Tqo_MsgSender::SendUseSpecialItem(int32_t item, int32_t count, int32_t kindByte) {
  TRequestWriter{0x60}.UInt16(item).UInt16(count).UInt8(kindByte).Send();
}

void Tqo_MsgSender::SendSelectSkill(int32_t slot, int32_t skill) {
  TRequestWriter w{0x61};
  if (!TRequestWriter::FitsUInt8(slot) || !TRequestWriter::FitsUInt16(skill)) {
    w.Refuse("art slot or skill out of range").Send();
    return;
  }
  w.UInt8(UltimateSkillCategory(static_cast<int16_t>(skill), static_cast<uint8_t>(slot))).UInt16(skill).Send();
}

void Tqo_MsgSender::SendUseInnerPower(int32_t kind, int32_t target) {
  TRequestWriter w{0x62};
  w.UInt8(kind).Seq().Chk();
  if (target != 0) w.UInt32(target);
  w.Send();
}

void Tqo_MsgSender::SendBounty(const std::string& name, int32_t money) {
  TRequestWriter{0x64}.Str8(name).UInt32(money).Send();
}

void Tqo_MsgSender::SendAppraise(int32_t target) { TRequestWriter{0x66}.UInt32(target).Send(); }

void Tqo_MsgSender::SendLeaveSect(const std::string& password, const std::string& secondPassword) {
  TRequestWriter{0x67}.Seq().Str8(password).Str8(secondPassword).Send();
}

void Tqo_MsgSender::SendIntimidateNpc(int32_t npc) { TRequestWriter{0x68}.UInt32(npc).Send(); }

void Tqo_MsgSender::SendDeleteSkill(const std::string& password, const std::string& secondPassword,
                                    const std::string& selection, int32_t page) {
  TRequestWriter{0x6A}.UInt8(page).Str8(password).Str8(secondPassword).Text(selection).Send();
}

void Tqo_MsgSender::SendOfflineStudy(uint16_t skill) { TRequestWriter{0x31, 0xA8}.UInt16(skill).Send(); }

void Tqo_MsgSender::SendEventHappened(std::optional<int32_t> ownMap, int32_t event,
                                      std::span<const int32_t> conditions, int32_t value,
                                      std::span<const int32_t> effects) {
  TRequestWriter body = EventBody(ownMap, event);
  // The value as signed5: a sign flag (1 for 0 and above), then int32.
  body.UInt8(value >= 0 ? 1 : 0).Int32(value).UInt8(static_cast<int64_t>(conditions.size()));
  for (int32_t c : conditions) body.UInt16(c);
  for (int32_t e : effects) body.UInt16(e);
  SendSummed(0x6B, body);
}

void Tqo_MsgSender::SendMiniGameResult(int32_t game, int32_t result) {
  TRequestWriter{0x6E}.Seq().UInt8(game).UInt8(result).Chk().Send();
}

void Tqo_MsgSender::SendEventEffect(std::optional<int32_t> ownMap, int32_t event, int32_t effect) {
  TRequestWriter body = EventBody(ownMap, event);
  body.UInt16(effect);
  SendSummed(0x6F, body);
}
