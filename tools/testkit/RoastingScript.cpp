#include "testkit/RoastingScript.h"

#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace roasting_script {

// Family and sub-code, then the fields.
constexpr size_t kIdRequestBytes = 6, kCloseRequestBytes = 2, kRoastRequestBytes = 11, kTakeOutRequestBytes = 8,
                 kNodeRequestBytes = 4;
constexpr uint8_t kFoodKind = 20;  // bag 3
constexpr uint8_t kDemoKey = 200;

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}

}  // namespace roasting_script

std::vector<RoleItem> RoastingDemoBagItems() {
  using roasting_script::kDemoKey;
  return {{kRoastingDemoGrill, 0, kDemoKey}, {kRoastingDemoFish, 1, kDemoKey}, {kRoastingDemoFish, 2, kDemoKey}};
}

std::string RoastingDemoItemFile() {
  using roasting_script::kFoodKind;
  return ItemFileRecord(kRoastingDemoGrill, "烤肉架", kFoodKind, 0, 0, 5, 1) +
         ItemFileRecord(kRoastingDemoFish, "鲜鱼", kFoodKind, 0, 0, 5, 1) +
         ItemFileRecord(kRoastingDemoChicken, "鸡肉", kFoodKind, 0, 0, 5, 1) +
         ItemFileRecord(kRoastingDemoPig, "猪肉", kFoodKind, 0, 0, 5, 1);
}

std::string RoastingScript::BareFirePayload(int32_t ownId, int32_t ax, int32_t ay) {
  const Point at = FirePoint(ax, ay);
  return Byte(kFireLit) + Le32(static_cast<uint32_t>(ownId)) + Le16(static_cast<uint32_t>(at.x)) +
         Le16(static_cast<uint32_t>(at.y));
}

std::string RoastingScript::GrillListPayload() {
  std::string out = Byte(kGrillList);
  for (uint16_t item : kGrillItems) out += Le16(item);
  return out;
}

std::string RoastingScript::ItemPayload(uint8_t sub, const Roast& roast) {
  return Byte(sub) + Le16(roast.item) + Le16(roast.extra) + Byte(roast.key);
}

std::string RoastingScript::PermitsPayload() {
  return Byte(kPermittedWorkers) + Le16(kPermitNode) + Le32(static_cast<uint32_t>(kPermittedWorker));
}

void RoastingScript::Send(TestGameServer& server, uint8_t opcode, const std::string& payload) {
  Sent.emplace_back(opcode, payload);
  server.SendFrame(opcode, payload);
}

bool RoastingScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  in >> word;
  if (word != "#barefire") return false;
  if (in >> rest) {
    server.Faults.push_back("#barefire takes nothing after it");
    return true;
  }
  const auto own = static_cast<int32_t>(server.CharacterId);
  Send(server, kMiscFeatures, Byte(kFireOut) + Le32(static_cast<uint32_t>(own)));
  Send(server, kMiscFeatures, BareFirePayload(own, server.EnterX, server.EnterY));
  return true;
}

bool RoastingScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace roasting_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = request.Opcode(), sub = static_cast<uint8_t>(r[1]);
  const TPayloadReader reader(r);
  if (family == kPermitFamily && sub == kPermitList) {
    if (r.size() != kNodeRequestBytes) return Fault(server, "permit list query", r.size());
    const uint16_t node = reader.Word(2);
    PermitQueries.push_back(node);
    if (node == kPermitNode) Send(server, kResourceArea, PermitsPayload());
    return true;
  }
  if (family != kFireFamily) return false;
  switch (sub) {
    case kPlaceGrill: {
      if (r.size() != kIdRequestBytes) return Fault(server, "grill placing", r.size());
      const int32_t fire = reader.Int32(2);
      GrillsPlaced.push_back(fire);
      Send(server, kMiscFeatures, Byte(kGrillPutOn) + Le32(static_cast<uint32_t>(fire)));
      return true;
    }
    case kAskRoasting:
      if (r.size() != kIdRequestBytes) return Fault(server, "roasting request", r.size());
      RoastingAsked.push_back(reader.Int32(2));
      Send(server, kMiscFeatures, GrillListPayload());
      return true;
    case kLeaveRoasting:
      if (r.size() != kCloseRequestBytes) return Fault(server, "roasting close", r.size());
      ++Closes;
      return true;
    case kRoast: {
      if (r.size() != kRoastRequestBytes) return Fault(server, "roast request", r.size());
      // fire id, item, extra, key
      const Roast roast{reader.Int32(2), reader.Word(6), reader.Word(8), reader.Byte(10)};
      Roasts.push_back(roast);
      Send(server, kMiscFeatures, ItemPayload(kPutOnGrill, roast));
      Send(server, kMiscFeatures, Byte(kGrillAdded) + Le16(roast.item));
      pending_.push_back({roast});
      return true;
    }
    case kTakeOut:
      if (r.size() != kTakeOutRequestBytes) return Fault(server, "take-out request", r.size());
      TakeOuts.push_back({reader.Int32(2), reader.Word(6)});
      return true;
    default: return false;
  }
}

void RoastingScript::Step(TestGameServer& server, int64_t nowMs) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!it->started) {
      it->started = true;
      it->startMs = nowMs;
    }
    if (nowMs - it->startMs < kRoastingMs) {
      ++it;
      continue;
    }
    Send(server, kMiscFeatures, Byte(kGrillRemoved) + Le16(it->roast.item));
    Send(server, kMiscFeatures, ItemPayload(kRoastedBack, it->roast));
    Returned.push_back(it->roast.item);
    it = pending_.erase(it);
  }
}

}  // namespace testkit
