#include "testkit/ContestListScript.h"

#include <cstring>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace contest_list_script {

constexpr int32_t kOwnValue = 120;
constexpr uint8_t kSwitchSet = 46, kKeyedValues = 48, kCollectionSet = 52, kClaimSet = 54, kServerDateCode = 60;
// [31 78] kind item extra key, then quantity 01 (a click) or 16-bit (asked).
constexpr size_t kClickBytes = 9, kAskedBytes = 10;

uint16_t WordAt(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
}

}  // namespace contest_list_script

std::string ContestListDemoItemFile() {
  return ItemFileRecord(kStorageDemoHerb, "灵芝", 20, 100, 0, 0, 1) +
         ItemFileRecord(kStorageDemoStone, "玄铁", 20, 100, 0, 0, 1) +
         ItemFileRecord(kStorageDemoSilk, "丝绸", 20, 100, 0, 0, 1);
}

std::vector<ContestListScript::StoredItem> ContestListScript::DemoBox() {
  return {{kStorageDemoSilk, 0, 0, 2}, {kStorageDemoHerb, 0, 0, 5}, {kStorageDemoStone, 0, 0, 8}};
}

std::string ContestListScript::RankingPayload() {
  using namespace contest_list_script;
  const auto named = [](const std::string& name) { return Byte(static_cast<int>(name.size())) + name; };
  return Byte(kRanking) + Byte(1) + Le32(kOwnValue) + Byte(1) + Le32(980) + named("青龙帮") + Byte(2) + Le32(760) +
         named("白虎堂") + Byte(3) + Le32(kOwnValue) + named("朱雀门");
}

std::string ContestListScript::BoxPayload(const std::vector<StoredItem>& box) {
  std::string p = Byte(kBoxContents) + Byte(kLargeBox);
  for (const StoredItem& s : box) p += Le16(s.Item) + Le16(s.Extra) + Byte(s.Key) + Le16(s.Count);
  return p;
}

std::vector<std::string> ContestListScript::FlagPayloads() {
  using namespace contest_list_script;
  const std::string code = Byte(kPrizeAndFlags);
  std::string keyed;
  for (int k = 1; k <= 5; ++k) keyed += Byte(k) + Le16(static_cast<uint32_t>(100 * k));
  std::string date(8, '\0');
  const double value = kServerDate;
  std::memcpy(date.data(), &value, sizeof value);
  return {code + Byte(kSwitchSet) + std::string("\x01\x00\x00\x00\x02", 5),
          code + Byte(kKeyedValues) + keyed,
          code + Byte(kCollectionSet) + std::string(1, '\x03') + std::string(799, '\0'),
          code + Byte(kClaimSet) + std::string(1, '\x02') + std::string(49, '\0'),
          code + Byte(kServerDateCode) + date};
}

bool ContestListScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#guildranking") {
    server.SendFrame(kContest, RankingPayload());
  } else if (text == "#storagebox") {
    if (Box.empty()) Box = DemoBox();
    server.SendFrame(kContest, BoxPayload(Box));
  } else if (text == "#flags") {
    for (const std::string& p : FlagPayloads()) server.SendFrame(kContest, p);
  } else {
    return false;
  }
  return true;
}

bool ContestListScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace contest_list_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<uint8_t>(r[1]) != kWithdraw) return false;
  if (r.size() != kClickBytes && r.size() != kAskedBytes) {
    server.Faults.push_back("storage withdrawal [31 78] of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const uint16_t item = WordAt(r, 3), extra = WordAt(r, 5);
  const auto key = static_cast<uint8_t>(r[7]);
  const uint16_t quantity = r.size() == kClickBytes ? static_cast<uint8_t>(r[8]) : WordAt(r, 8);
  for (StoredItem& s : Box) {
    if (s.Item != item || s.Extra != extra || s.Key != key) continue;
    if (quantity == 0 || quantity > s.Count) break;
    s.Count = static_cast<uint16_t>(s.Count - quantity);
    Withdrawals.push_back(r);
    server.SendFrame(kContest, Byte(kBoxWithdrawn) + Byte(0) + Le16(item) + Le16(extra) + Byte(key) + Le16(quantity));
    return true;
  }
  server.Faults.push_back("storage withdrawal of item " + std::to_string(item) + " x " + std::to_string(quantity) +
                          " the box does not hold");
  return true;
}

}  // namespace testkit
