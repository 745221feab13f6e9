#include "testkit/StallScript.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace stall_script {
// Request sub-codes of the first edition; the second edition's own are
// listed beside them.
constexpr uint8_t kPutIn = 0x14, kTakeBack = 0x15, kPrice = 0x16, kPhrase = 0x17, kSetUp = 0x18, kTakeDown = 0x19;
constexpr uint8_t kPutIn2 = 0x29, kTakeBack2 = 0x2A, kPrice2 = 0x2B, kPhrase2 = 0x2C, kTakeDown2 = 0x2E;
constexpr size_t kPutInBytes = 9, kTakeBackBytes = 8, kPriceBytes = 14, kPhraseBytes = 3;
// Replies of [189]: the first edition's, the second edition's 20 higher.
constexpr uint8_t kPutInReply = 22, kTakeBackReply = 23, kPriceReply = 24, kPhraseReply = 25, kSecondOffset = 20;
constexpr uint8_t kCashBoxReply = 53, kTermReply = 54;
constexpr uint8_t kDone = 1;

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}

std::string HexLine(const std::string& r) {
  std::string line = "[A0";
  char hex[4];
  for (size_t i = 1; i < r.size(); ++i) {
    std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>(static_cast<uint8_t>(r[i])));
    line += hex;
    if (i == 1) line += "]";
  }
  if (r.size() < 2) line += "]";
  return line;
}
}  // namespace stall_script

std::vector<RoleItem> StallDemoBagItems() {
  return {{kStallDemoItem, 0, 200},
          {kStallDemoSword, 0, kSwordKey},
          {kStallDemoSword, 0, kSwordKey},
          {kStallDemoSword, 0, kSwordKey}};
}

std::string StallDemoItemFile() {
  constexpr uint8_t kToolKind = '#';
  return ItemFileRecord(kStallDemoItem, "随身摊", kToolKind, 0, 0, 5, 1);
}

void StallScript::Start(TestGameServer& server) {
  using namespace stall_script;
  double days = kTermDays;
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &days, sizeof days);
  server.SendFrame(kReplies, Byte(kTermReply) + bytes);
  server.SendFrame(kReplies, Byte(kCashBoxReply) + Le32(static_cast<uint32_t>(kCashBox)));
  server.SendFrame(kAttributes, AttributePayload({{kTradeLevelCode, kTradeLevel}}));
}

bool StallScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace stall_script;
  const std::string& r = request.request;
  if (r.empty() || static_cast<uint8_t>(r[0]) != kFamily) return false;
  Printed.push_back(HexLine(r));
  std::printf("%s\n", Printed.back().c_str());
  std::fflush(stdout);
  if (r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  const bool second = sub == kPutIn2 || sub == kTakeBack2 || sub == kPrice2 || sub == kPhrase2;
  const uint8_t offset = second ? kSecondOffset : 0;
  const TPayloadReader reader(r);
  switch (sub) {
    case kPutIn:
    case kPutIn2: {
      if (r.size() != kPutInBytes) return Fault(server, "stall put-in", r.size());
      const uint16_t item = reader.Word(2), extra = reader.Word(4), count = reader.Word(7);
      const uint8_t key = reader.Byte(6);
      auto& held = Goods[{item, extra}];
      held.first = key;
      held.second = static_cast<uint16_t>(std::min<uint32_t>(uint32_t{held.second} + count, 65535));
      server.SendFrame(kReplies, Byte(kPutInReply + offset) + Le16(item) + Le16(extra) + Byte(key) + Le16(count));
      return true;
    }
    case kTakeBack:
    case kTakeBack2: {
      if (r.size() != kTakeBackBytes) return Fault(server, "stall take-back", r.size());
      const uint16_t item = reader.Word(2), extra = reader.Word(4);
      auto held = Goods.find({item, extra});
      if (held == Goods.end()) return true;
      const uint16_t count = std::min(reader.Word(6), held->second.second);
      const uint8_t key = held->second.first;
      held->second.second = static_cast<uint16_t>(held->second.second - count);
      if (held->second.second == 0) Goods.erase(held);
      if (count > 0)
        server.SendFrame(kReplies,
                         Byte(kTakeBackReply + offset) + Le16(item) + Le16(extra) + Byte(key) + Le16(count));
      return true;
    }
    case kPrice:
    case kPrice2:
      if (r.size() != kPriceBytes) return Fault(server, "stall price", r.size());
      server.SendFrame(kReplies, Byte(kPriceReply + offset) + r.substr(2, 4) + Byte(kDone));
      return true;
    case kPhrase:
    case kPhrase2:
      if (r.size() < kPhraseBytes) return Fault(server, "stall phrase", r.size());
      server.SendFrame(kReplies, Byte(kPhraseReply + offset) + r.substr(2, 1) + Byte(kDone));
      return true;
    case kSetUp:
      ++SetUps;
      return true;
    case kTakeDown:
    case kTakeDown2:
      ++TakeDowns;
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
