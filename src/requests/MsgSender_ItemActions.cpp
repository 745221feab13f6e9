// The item action menu's discard and recycle, the introducer requests and
// the slot machines' plays.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr size_t kIntroducerNameBytes = 16;
constexpr char kRecycleSub = 0x23;

// A ground place outside the uint16 field is held at its edge, never wrapped.
uint16_t Coordinate(int32_t v) { return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 0xFFFF)); }

}  // namespace

void Tqo_MsgSender::SendRecycle(std::span<const TRecycleRecord> records) {
  if (records.empty()) return;
  std::string body(1, kRecycleSub);
  for (const TRecycleRecord& r : records)
    body += Word2Str(r.Item) + Word2Str(r.Extra) + static_cast<char>(r.Key) + Word2Str(r.Count);
  SendFamily99(body);
}

void Tqo_MsgSender::SendDropEntries(std::span<const TDropEntry> entries) {
  if (entries.empty()) return;
  std::string body;
  for (const TDropEntry& e : entries)
    body += Word2Str(e.Item) + Word2Str(e.Extra) + static_cast<char>(e.Key) + Word2Str(Coordinate(e.X)) +
            Word2Str(Coordinate(e.Y));
  SendDropItems(body);
}

void Tqo_MsgSender::SendIntroducerAccount(uint32_t account) {
  SendMarriage(std::string(1, '\x10') + DWord2Str(account));
}

void Tqo_MsgSender::SendIntroducerName(const std::string& name) {
  TRequestWriter{0x31, 0x3C}.Text(name.substr(0, kIntroducerNameBytes)).Send();
}

void Tqo_MsgSender::SendSlotMachinePlay(uint8_t code) { TRequestWriter{0x31, code}.Send(); }

void Tqo_MsgSender::SendSlotTicketPlay(uint16_t ticket) { TRequestWriter{0xA2, 0x32}.UInt16(ticket).Send(); }
