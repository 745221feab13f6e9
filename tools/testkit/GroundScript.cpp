#include "testkit/GroundScript.h"

#include <algorithm>

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr uint8_t kPickUpRequest = 0x0F;
constexpr uint8_t kDropRequest = 0x0D;
constexpr uint8_t kItemsDropped = 13;
constexpr uint8_t kPickUpConfirmed = 16;
constexpr uint8_t kGroundItemsGone = 53;
constexpr uint8_t kGroundList = 61;
constexpr uint8_t kCorpseList = 66;
constexpr uint8_t kPlayerValues = 138;
constexpr uint8_t kUpkeep = 2;
constexpr uint8_t kPickUpRefused = 168;
constexpr size_t kRecordBytes = 9;

std::string GroundScriptU16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string GroundScriptU32(uint32_t v) { return GroundScriptU16(static_cast<uint16_t>(v & 0xFFFF)) + GroundScriptU16(static_cast<uint16_t>(v >> 16)); }
uint16_t Peek16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
std::string Record(const GroundScript::Lying& g) {
  return GroundScriptU16(g.id) + GroundScriptU16(g.extra) + std::string(1, static_cast<char>(g.key)) + GroundScriptU16(g.x) + GroundScriptU16(g.y);
}

}  // namespace

const std::vector<GroundDemoItem>& GroundDemoItems() {
  static const std::vector<GroundDemoItem> items = {
      {30900, "草药", 21, 1, 1},
      {30901, "铜钱袋", 21, 2, 2},
      {kHeavyGroundItem, "大石磨", 21, 3, 5},
      {kCorpseIconItem, "骸骨", 21, 4, 0},
  };
  return items;
}

const std::vector<GroundDemoItem>& ShortcutDemoItems() {
  static const std::vector<GroundDemoItem> items = {
      {kDemoAxe, "斧头", '#', 5, 3},
      {kDemoPill, "海洋之心", 20, 6, 1},
      {kDemoFirework, "烟火", 21, 7, 1},
  };
  return items;
}

std::string GroundDemoItemFile() {
  std::string file;
  for (const auto* list : {&GroundDemoItems(), &ShortcutDemoItems()})
    for (const GroundDemoItem& item : *list)
      file += ItemFileRecord(item.id, item.name, item.kind, 0, 0, item.icon, item.weight);
  return file;
}

void GroundScript::Start(TestGameServer& server) {
  // Their names are drawn on the ground: they lie off the characters' name
  // stacks around the arrival point.
  const uint16_t x = server.EnterX, y = server.EnterY;
  Items = {{30900, 2, 200, static_cast<uint16_t>(x + 60), y},
           {30901, 4, 200, static_cast<uint16_t>(x - 160), static_cast<uint16_t>(y + 60)},
           {kHeavyGroundItem, 6, 200, static_cast<uint16_t>(x - 200), static_cast<uint16_t>(y + 120)}};
  std::string list;
  for (const Lying& g : Items) list += Record(g);
  server.SendFrame(kGroundList, list);
  CorpseLying = true;
  CorpseX = static_cast<uint16_t>(x + 120);
  CorpseY = static_cast<uint16_t>(y - 40);
  server.SendFrame(kCorpseList, GroundScriptU32(0) + GroundScriptU16(6) + GroundScriptU16(1) + GroundScriptU16(CorpseX) + GroundScriptU16(CorpseY));
  NextUpkeepMs = -1;
}

bool GroundScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() == kAttributeRequestBytes && static_cast<uint8_t>(r[0]) == 0x31 && static_cast<uint8_t>(r[1]) == 0x72 &&
      Peek16(r, 4) == kAncientAttributeItem) {
    // The attribute raise of an ancient weapon the client has no record of:
    // the request came without its attribute byte; the server says why.
    ++AttributeAnswers;
    server.SendTextNotice(kNoAttributeText);
    return true;
  }
  if (request.Opcode() == kDropRequest) {
    // [0D] item id, extra, key, x, y: the drop lies where it was asked for.
    if (r.size() < 1 + kRecordBytes) return false;
    ++Drops;
    const Lying g{Peek16(r, 1), Peek16(r, 3), static_cast<uint8_t>(r[5]), Peek16(r, 6), Peek16(r, 8)};
    Items.push_back(g);
    server.SendFrame(kItemsDropped, GroundScriptU32(server.CharacterId) + Record(g));
    return true;
  }
  if (request.Opcode() != kPickUpRequest || r.size() < 1 + kRecordBytes) return false;
  const uint16_t id = Peek16(r, 1), extra = Peek16(r, 3);
  if (extra == 1) {
    // A corpse: item id, extra, key 0, Y, X.
    if (CorpseLying && Peek16(r, 6) == CorpseY && Peek16(r, 8) == CorpseX) {
      CorpseLying = false;
      ++PickUps;
      server.SendFrame(kGroundItemsGone, GroundScriptU16(id) + GroundScriptU16(extra) + std::string(1, '\0') + GroundScriptU16(CorpseX) + GroundScriptU16(CorpseY));
    }
    return true;
  }
  const Lying asked{id, extra, static_cast<uint8_t>(r[5]), Peek16(r, 6), Peek16(r, 8)};
  auto it = std::find_if(Items.begin(), Items.end(), [&](const Lying& g) {
    return g.id == asked.id && g.extra == asked.extra && g.key == asked.key && g.x == asked.x && g.y == asked.y;
  });
  if (it == Items.end() || it->id == kHeavyGroundItem) {
    ++Refusals;
    server.SendFrame(kPickUpRefused, Record(asked));
    return true;
  }
  Items.erase(it);
  ++PickUps;
  server.SendFrame(kPickUpConfirmed, Record(asked));
  return true;
}

void GroundScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!server.InWorld) return;
  if (NextUpkeepMs < 0) {
    NextUpkeepMs = nowMs + kUpkeepMs;
    return;
  }
  if (nowMs < NextUpkeepMs) return;
  NextUpkeepMs = nowMs + kUpkeepMs;
  ++Upkeeps;
  server.SendFrame(kPlayerValues, std::string(1, static_cast<char>(kUpkeep)));
}

}  // namespace testkit
