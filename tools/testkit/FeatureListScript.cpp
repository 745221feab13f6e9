#include "testkit/FeatureListScript.h"

#include <algorithm>
#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace feature_list_script {

constexpr int kTreasureKind = 1, kPrizeKind = 3, kQuickStepKind = 8, kNameChangeKind = 12, kExchangeKind = 13,
              kRebirthTreasureKind = 15, kJackpotKind = 16, kUsedItemsKind = 19, kExtraPrizeKind = 26,
              kTrueMartialKind = 45, kReceivedItemsKind = 46;
constexpr uint8_t kTrueMartialSlots = 7;

struct TDemoItem {
  uint16_t id;
  const char* name;
  uint8_t kind;
  uint8_t equipPlace;
  uint8_t weight;
};

// The ten prizes of the prize exchange (weapons below kind 10, armour
// 10-17), its two extra prizes and two raw materials (kinds 34 and 45, the
// exchange's fourth tab).
const TDemoItem kDemoItems[] = {
    {11176, "霸王刀", 1, 6, 3}, {14091, "龙胆枪", 4, 6, 3}, {12177, "倚天剑", 2, 6, 3},  {13101, "打狗棒", 3, 6, 3},
    {18116, "天蚕爪", 6, 6, 2}, {15115, "软银鞭", 5, 6, 2}, {27173, "金丝甲", 11, 0, 4}, {25082, "护心镜", 12, 0, 2},
    {20085, "踏云靴", 14, 0, 1}, {22093, "紫金冠", 10, 0, 1}, {58591, "神秘宝箱", 20, 0, 1}, {58592, "如意宝箱", 20, 0, 1},
    {41051, "松木", 34, 0, 1},   {41052, "铁矿石", 45, 0, 1},
};

// The items of the other sample data the lists name: the lucky ring
// (kind 13, built in), the elixir and the town teleport (kind 20), the
// hunting order (built in) and the Veskar token (built in).
constexpr uint16_t kLuckyRing = 23052, kElixir = 28254, kTownTeleport = 48022, kHuntOrder = 48036, kToken = 63057;

struct TGood {
  uint16_t item;
  uint8_t units;
  uint16_t points, remaining;
  int tab;
};
const TGood kGoods[] = {
    {11176, 1, 500, 10, 1}, {12177, 2, 800, 5, 1},   {27173, 1, 300, 20, 2},         {kLuckyRing, 1, 1000, 2, 2},
    {kElixir, 5, 50, 99, 3}, {kTownTeleport, 10, 20, 500, 3}, {41051, 10, 30, 300, 4}, {41052, 1, 40, 100, 4},
};

struct TRecord {
  uint16_t item;
  uint8_t used, allowed;  // allowed 0: no limit ("/N")
};
const TRecord kUsed[] = {{kHuntOrder, 2, 5}, {kElixir, 1, 0}, {kTownTeleport, 0, 3}};
const TRecord kReceived[] = {{58591, 1, 1}, {kToken, 3, 0}};

std::string Records(const TRecord* begin, const TRecord* end) {
  std::string out;
  for (const TRecord* r = begin; r != end; ++r) out += Le16(r->item) + Byte(r->used) + Byte(r->allowed);
  return out;
}

ListFrame Frame(uint8_t opcode, uint8_t sub, const std::string& payload) { return {opcode, Byte(sub) + payload}; }

// Reads "#feature K": false when the text is no feature command; `kind` -1
// when it is one without a kind.
bool ParseCommand(const std::string& text, int& kind) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != "#feature") return false;
  long k = -1;
  kind = (in >> k) && k >= 0 && k <= 255 ? static_cast<int>(k) : -1;
  std::string rest;
  if (kind >= 0 && (in >> rest)) kind = -1;  // nothing may follow the kind
  return true;
}

}  // namespace feature_list_script

const char* const FeatureListScript::kDoneSuffix = "已完成";

const std::vector<FeatureListScript::Request>& FeatureListScript::Requests() {
  static const std::vector<Request> requests = {
      {0x9B, 0x38, 3, "宝藏选择"},     {0x31, 0x32, 3, "奖品兑换"},     {0x31, 0x34, 3, "额外奖品兑换"},
      {0x31, 0x45, 4, "戳戳乐头奖"},   {0x31, 0x3E, 4, "虚拟物品兑换"}, {0x31, 0x35, 3, "武器类别选择"},
      {0x31, 0x36, 5, "武器属性设定"}, {0x31, 0x38, 6, "爆属性武功设定"}, {0x31, 0x74, 6, "古武爆属性武功设定"},
      {0x31, 0x76, 6, "遗忘属性"},     {0x9B, 0x3E, 7, "武器晶化"},     {0x99, 0x1F, 3, "记忆地点"},
      {0x99, 0x20, 3, "前往记忆点"},   {0x31, 0x48, 3, "前往岛屿"},     {0x31, 0x69, 2, "领取原料"},
      {0x31, 0x6A, 7, "存放原料"},     {0x31, 0x7A, 3, "领取置物箱"},   {0x31, 0x7D, 4, "敲打水晶"},
      {0x31, 0x7E, 6, "水晶转换"},     {0x31, 0x8D, 5, "供奉"},         {0x31, 0x8E, 5, "供花"},
      {0x31, 0x94, 4, "守护神寄祀"},   {0x31, 0x95, 3, "送走守护神"},   {0x31, 0xA2, 7, "生活技能选择"},
  };
  return requests;
}

const std::vector<int>& FeatureListScript::Kinds() {
  using namespace feature_list_script;
  static const std::vector<int> kinds = {kTreasureKind,      kPrizeKind,   kQuickStepKind, kNameChangeKind,
                                         kExchangeKind,      kRebirthTreasureKind, kJackpotKind, kUsedItemsKind,
                                         kExtraPrizeKind,    kTrueMartialKind,     kReceivedItemsKind};
  return kinds;
}

std::string FeatureListScript::TreasurePayload() {
  // (used, total) per treasure: the first is used up, the rest is not.
  return Byte(3) + Byte(3) + Byte(2) + Byte(5) + Byte(0) + Byte(1) + Byte(1) + Byte(4) + Byte(0) + Byte(10);
}

std::string FeatureListScript::RebirthTreasurePayload() { return Byte(0) + Byte(1) + Byte(2) + Byte(3); }

std::string FeatureListScript::UsedItemsPayload() {
  using namespace feature_list_script;
  return Records(std::begin(kUsed), std::end(kUsed));
}

std::string FeatureListScript::ReceivedItemsPayload() {
  using namespace feature_list_script;
  return Records(std::begin(kReceived), std::end(kReceived));
}

std::string FeatureListScript::ExchangePayload() {
  using namespace feature_list_script;
  std::string out;
  for (const TGood& g : kGoods) out += Le16(g.item) + Byte(g.units) + Le16(g.points) + Le16(g.remaining);
  return out;
}

std::string FeatureListScript::JackpotPayload() { return Le16(12177) + Le16(200) + Le16(27173) + Le16(150) + Le16(58591) + Le16(80); }

std::string FeatureListScript::MemoryPointsPayload() {
  // A place of the wilds, the capital's outskirts and a free memory point.
  return Le16(1000) + Le16(1100) + Le16(1000) + Le16(5000) + Le16(800) + Le16(600) + Le16(0) + Le16(0) + Le16(0);
}

const std::vector<uint16_t>& FeatureListScript::TrueMartialValues() {
  static const std::vector<uint16_t> values = {320, 800, 125, 0, 450, 60, 240};
  return values;
}

const std::vector<std::pair<uint16_t, int>>& FeatureListScript::ExchangeGoods() {
  using namespace feature_list_script;
  static const std::vector<std::pair<uint16_t, int>> goods = [] {
    std::vector<std::pair<uint16_t, int>> out;
    for (const TGood& g : kGoods) out.emplace_back(g.item, g.tab);
    return out;
  }();
  return goods;
}

std::vector<ListFrame> FeatureListScript::Frames(int kind) {
  using namespace feature_list_script;
  switch (kind) {
    case kTreasureKind: return {Frame(kContest, kTreasures, TreasurePayload())};
    case kRebirthTreasureKind: return {Frame(kContest, kRebirthTreasures, RebirthTreasurePayload())};
    case kUsedItemsKind: return {Frame(kContest, kUsedItems, UsedItemsPayload())};
    case kReceivedItemsKind: return {Frame(kContest, kReceivedItems, ReceivedItemsPayload())};
    case kExchangeKind: return {Frame(kActivity, kExchange, ExchangePayload())};
    case kJackpotKind: return {Frame(kActivity, kJackpot, JackpotPayload())};
    case kExtraPrizeKind: return {Frame(kActivity, kExtraPrize, Byte(1))};
    case kQuickStepKind: return {Frame(kCartAndMentor, kQuickStep, MemoryPointsPayload())};
    case kPrizeKind:
    case kNameChangeKind: return {Frame(kContest, kPrizeAndFlags, Byte(kind))};
    case kTrueMartialKind: {
      std::vector<ListFrame> frames;
      for (uint8_t slot = 1; slot <= kTrueMartialSlots; ++slot)
        frames.push_back(Frame(kContest, kPrizeAndFlags,
                               Byte(kTrueMartialCode) + Byte(slot) + Le16(TrueMartialValues()[slot - 1u])));
      return frames;
    }
    default: return {};
  }
}

bool FeatureListScript::Command(TestGameServer& server, const std::string& text) {
  using namespace feature_list_script;
  int kind = -1;
  if (!ParseCommand(text, kind)) return false;
  const std::vector<ListFrame> frames = kind >= 0 ? Frames(kind) : std::vector<ListFrame>{};
  if (frames.empty()) {
    server.Faults.push_back("#feature needs a kind it opens: K");
    return true;
  }
  for (const ListFrame& f : frames) {
    server.SendFrame(f.Opcode, f.Payload);
    Sent.push_back(f);
  }
  return true;
}

bool FeatureListScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  const std::vector<Request>& requests = Requests();
  const auto found = std::find_if(requests.begin(), requests.end(),
                                  [&](const Request& q) { return q.Family == family && q.SubCode == sub; });
  if (found == requests.end()) return false;
  if (r.size() != found->Length) {
    server.Faults.push_back(std::string(found->Name) + " request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  Received.push_back(r);
  server.SendTextNotice(std::string(found->Name) + kDoneSuffix);
  return true;
}

std::string FeatureListDemoItemFile() {
  using namespace feature_list_script;
  std::string file;
  for (const TDemoItem& item : kDemoItems)
    file += ItemFileRecord(item.id, item.name, item.kind, 1000, item.equipPlace, 0, item.weight);
  return file;
}

const std::vector<uint16_t>& FeatureListDemoItems() {
  using namespace feature_list_script;
  static const std::vector<uint16_t> items = [] {
    std::vector<uint16_t> out;
    for (const TDemoItem& item : kDemoItems) out.push_back(item.id);
    return out;
  }();
  return items;
}

}  // namespace testkit
