#include "testkit/BonusScript.h"

#include <cstdio>
#include <iterator>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace bonus_script {

constexpr size_t kIntroducerBytes = 6, kExchangeBytes = 3, kChoiceBytes = 3, kRecycleGroupBytes = 7;
constexpr size_t kUseItemMinBytes = 7;
constexpr uint8_t kPlainKind = 20;

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}

std::string Hex(const std::string& r) {
  std::string line = "[";
  char hex[4];
  for (size_t i = 0; i < r.size(); ++i) {
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", static_cast<unsigned>(static_cast<uint8_t>(r[i])));
    line += hex;
  }
  return line + "]";
}

void Print(std::vector<std::string>& printed, const std::string& r) {
  printed.push_back(Hex(r));
  std::printf("%s\n", printed.back().c_str());
  std::fflush(stdout);
}

}  // namespace bonus_script

std::vector<RoleItem> BonusDemoBagItems() { return {{kSlotDemoTicket, 0, 0}, {kPrizeChoiceDemoItem, 0, 0}}; }

std::string BonusDemoItemFile() {
  using bonus_script::kPlainKind;
  static const char* const kNames[] = {"欢乐金币", "回春丹",   "大还丹", "福袋",   "红包",  "烟花",
                                       "爆竹",     "如意",     "宝箱",   "安慰奖", "铜板"};
  std::string file = ItemFileRecord(kSlotDemoTicket, "欢喜拉霸卷", kPlainKind, 0, 0, 0, 1) +
                     ItemFileRecord(kPrizeChoiceDemoItem, "宝物兑换卷", kPlainKind, 0, 0, 0, 1);
  for (size_t i = 0; i < std::size(kSlotDemoSymbols); ++i)
    file += ItemFileRecord(kSlotDemoSymbols[i], kNames[i], kPlainKind, 0, 0, kSlotDemoIcons[i], 1);
  return file;
}

bool BonusScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#introducer") return false;
  server.SendFrame(kAuctionAndBonus, Byte(kAskIntroducer));
  return true;
}

bool BonusScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace bonus_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto opcode = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  const TPayloadReader reader(r);
  if (opcode == kMarriage && sub == kIntroducer) {
    if (r.size() != kIntroducerBytes) return Fault(server, "introducer", r.size());
    Introducers.push_back(static_cast<uint32_t>(reader.Int32(2)));
    server.SendFrame(kAuctionAndBonus, Byte(kIntroducerResult) + Byte(0));
    return true;
  }
  if (opcode == kMarriage && sub == kExchange) {
    if (r.size() != kExchangeBytes) return Fault(server, "bonus exchange", r.size());
    const uint8_t option = reader.Byte(2);
    const uint32_t cost = option == 1 ? 3 : option == 2 ? 5 : 10;
    server.SendFrame(kAuctionAndBonus, Byte(kExchangeResult) + Byte(0) + Le32(kDemoPoints - cost));
    return true;
  }
  if (opcode == kFamily98 && sub >= kFirstChoice && sub <= kLastChoice) {
    if (r.size() != kChoiceBytes) return Fault(server, "prize choice", r.size());
    Print(Printed, r);
    return true;
  }
  if (opcode == kFamily99 && sub == kRecycle) {
    if ((r.size() - 2) % kRecycleGroupBytes != 0 || r.size() == 2) return Fault(server, "recycle", r.size());
    Print(Printed, r);
    return true;
  }
  if (opcode == kUseItem && r.size() >= kUseItemMinBytes && reader.Word(1) == kSlotDemoTicket) {
    ++Spins;
    server.SendFrame(kMarriageAndDuel, Byte(kSlotPrize) + Le16(kSlotDemoPrize));
    return true;
  }
  if (opcode == kFamily31 && sub == kMachine4Play) {
    if (r.size() != 2) return Fault(server, "machine 4 play", r.size());
    server.SendFrame(kContest, Byte(kMachine4Prize) + Le16(kSlotDemoMachine4Prize));
    if (Machine4Plays++ == 0) server.SendFrame(kResourceArea, Byte(kBonusPrize) + Le16(kSlotDemoBonusPrize));
    return true;
  }
  return false;
}

}  // namespace testkit
