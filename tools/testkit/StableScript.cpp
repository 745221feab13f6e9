#include "testkit/StableScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr uint8_t kStableScriptStatusNotice = 26;
constexpr uint8_t kStableScriptTextNoticeCode = 100;
constexpr size_t kStableScriptNameField = 15;

void StableScriptNotice(TestGameServer& server, const std::string& text) {
  server.SendFrame(kStableScriptStatusNotice, Byte(kStableScriptTextNoticeCode) + text);
}

}  // namespace

std::string StableDemoItemFile() { return ItemFileRecord(kDemoCostumeItem, "变装符", 20); }

const std::vector<StableHorse>& StableScript::Horses() {
  static const std::vector<StableHorse> horses = {
      {3, 1, "赤兔", 900, 1400, 80},
      {7, 4, "踏雪", 1100, 1200, 65},
  };
  return horses;
}

std::string StableScript::HorseListPayload() {
  std::string out = Byte(kHorseList);
  for (const StableHorse& h : Horses()) {
    std::string name = Byte(static_cast<int>(std::string(h.name).size())) + h.name;
    name.resize(kStableScriptNameField, '\0');
    out += Byte(h.slot) + Byte(h.kind) + name + Le16(h.stamina) + Le16(h.maxStamina) + Byte(h.tameness);
  }
  return out;
}

bool StableScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#stable") return false;
  server.SendFrame(kHorseMessage, HorseListPayload());
  ++ListsSent;
  return true;
}

bool StableScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  if (family == kHorseFamily && sub == kRename) {
    Renames.push_back(r.substr(2));
    StableScriptNotice(server, "马匹已改名为" + r.substr(2));
    return true;
  }
  if (family == kHorseFamily && sub == kDiscard) {
    ++Discards;
    StableScriptNotice(server, "你丢弃了马匹");
    return true;
  }
  if (family == kHorseFamily && sub == kTakeOut && r.size() >= 3) {
    TakenOut.push_back(static_cast<uint8_t>(r[2]));
    StableScriptNotice(server, "你从马厩领出了马匹");
    return true;
  }
  if (family == kShortcutFamily && sub == kCostume && r.size() >= 5) {
    Costumes.push_back(r.substr(2, 3));
    StableScriptNotice(server, "变装成功");
    return true;
  }
  return false;
}

}  // namespace testkit
