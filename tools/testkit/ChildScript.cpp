#include "testkit/ChildScript.h"

#include <cstring>

#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/RecordFields.h"

namespace testkit {

namespace {

constexpr uint8_t kChildScriptSubCoded191 = 191;
constexpr uint8_t kFamilyA4 = 0xA4;
constexpr uint8_t kOwnChildSub = 68, kActivitySub = 76, kChildrenSub = 82, kArrivalSub = 83, kTravellersSub = 101;
constexpr uint8_t kChildScriptWalkRequest = 0x06;
constexpr uint8_t kOnErrand = 5;
constexpr uint8_t kWorkSub = 16;
constexpr uint8_t kWorking = 4;
constexpr uint8_t kNurserySub = 6, kNurseryListSub = 67, kNurseryVisitsSub = 84;

uint8_t* ChildScriptAt(std::string& s, size_t at) { return reinterpret_cast<uint8_t*>(s.data()) + at; }

}  // namespace

std::string ChildDemoItemFile() {
  // Icons of the sample item pictures (testkit/InventoryDemo.h's family
  // icons): a tool, a flower, a sword and a token.
  return ItemFileRecord(ChildScript::kHoe, "锄头", 5, 0, 0, 25) + ItemFileRecord(ChildScript::kSeed, "麦种", 5, 0, 0, 30) +
         ItemFileRecord(ChildScript::kSampleSword, "童子剑", 2, 0, 2, 32, 3) +
         ItemFileRecord(ChildScript::kTablet, "木牌", 1, 0, 0, 27);
}

std::vector<RoleItem> ChildTransferDemoBagItems() {
  return {{ChildScript::kTablet, ChildScript::kTabletExtra, ChildScript::kTabletKey}};
}

std::string ChildScript::AppearanceRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t x,
                                          uint16_t y) {
  std::string r(39, '\0');
  PutU32(ChildScriptAt(r, 0), id);
  r[4] = 1;                     // body kind
  r[5] = static_cast<char>(3);  // a boy
  PutShortString(ChildScriptAt(r, 12), 17, name);
  r[29] = static_cast<char>(activity);
  PutU16(ChildScriptAt(r, 33), x);
  PutU16(ChildScriptAt(r, 35), y);
  return r;
}

std::string ChildScript::TravelRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t routeCode,
                                      uint8_t seconds) {
  std::string r(35, '\0');
  PutU32(ChildScriptAt(r, 0), id);
  r[4] = 1;                     // body kind
  r[5] = static_cast<char>(3);  // a boy
  PutShortString(ChildScriptAt(r, 12), 17, name);
  r[29] = static_cast<char>(activity);
  PutU16(ChildScriptAt(r, 30), routeCode);
  r[32] = static_cast<char>(seconds);
  return r;
}

std::vector<std::pair<int16_t, int16_t>> ChildScript::DemoRoutePoints() {
  // A rectangle north-west of the start area (out of the arrival's view, so
  // the child's name never runs through the name stacks there), walked
  // again and again.
  static const std::pair<int16_t, int16_t> kCorners[4] = {{200, 300}, {800, 300}, {800, 540}, {200, 540}};
  std::vector<std::pair<int16_t, int16_t>> points;
  for (size_t i = 0; i < 20; ++i) points.push_back(kCorners[i % 4]);
  return points;
}

std::string ChildScript::RouteFile() {
  std::string file(2 + 86, '\0');
  PutU16(ChildScriptAt(file, 0), 1);
  // Route code 101: route 0 of city 1000, walked in stored order; its
  // 16-bit value is the errand's end map.
  file[2] = 0;
  PutU16(ChildScriptAt(file, 3), 1000);
  PutU16(ChildScriptAt(file, 5), kDemoDestination);
  const auto points = DemoRoutePoints();
  for (size_t i = 0; i < points.size(); ++i) {
    PutU16(ChildScriptAt(file, 7 + 4 * i), static_cast<uint16_t>(points[i].first));
    PutU16(ChildScriptAt(file, 9 + 4 * i), static_cast<uint16_t>(points[i].second));
  }
  return file;
}

std::string ChildScript::CityWalkFile() {
  constexpr size_t kBlock = 100 * 8;
  std::string file(2 + 2 * kBlock, '\0');
  PutU16(ChildScriptAt(file, 0), 2);
  // List 1 (destination 1300): two points on map 1300; list 0 stays empty.
  static const std::pair<uint16_t, uint16_t> kWaypoints[2] = {{200, 200}, {800, 200}};
  for (size_t i = 0; i < 2; ++i) {
    uint8_t* w = ChildScriptAt(file, 2 + kBlock + 8 * i);
    PutU32(w, kDemoDestination);
    PutU16(w + 4, kWaypoints[i].first);
    PutU16(w + 6, kWaypoints[i].second);
  }
  return file;
}

std::string ChildScript::OwnChildRecord(uint32_t id, const std::string& name, uint16_t x, uint16_t y, uint16_t map) {
  std::string r(1777, '\0');
  PutU32(ChildScriptAt(r, 11), id);
  r[28] = 1;                        // body kind
  r[29] = static_cast<char>(0x82);  // a girl
  PutU16(ChildScriptAt(r, 38), x);
  PutU16(ChildScriptAt(r, 40), y);
  PutU16(ChildScriptAt(r, 42), map);
  PutShortString(ChildScriptAt(r, 44), 17, name);
  // Bag entries: the hoe and a seed.
  PutU16(ChildScriptAt(r, 144), kHoe);
  r[148] = 50;
  PutU16(ChildScriptAt(r, 149), kSeed);
  r[153] = 1;
  PutU16(ChildScriptAt(r, 154), kSampleSword);  // the sample sword
  r[158] = 1;
  PutU32(ChildScriptAt(r, 1754), 20);  // the inner-force threshold
  return r;
}

void ChildScript::Start(TestGameServer& server) {
  const uint32_t own = static_cast<uint32_t>(server.CharacterId + kChildIdOffset);
  server.SendFrame(kChildScriptSubCoded191, std::string(1, static_cast<char>(kOwnChildSub)) +
                                     OwnChildRecord(own, "小宝", server.EnterX,
                                                    static_cast<uint16_t>(server.EnterY + 90), server.MapNumber));
  std::string list(1, static_cast<char>(kChildrenSub));
  list += std::string("\x01\x00", 2);
  list += AppearanceRecord(static_cast<uint32_t>(kOtherOwner + kChildIdOffset), "灵儿", 0, kOtherX, kOtherY);
  server.SendFrame(kChildScriptSubCoded191, list);
  std::string travellers(1, static_cast<char>(kTravellersSub));
  travellers += std::string("\x01\x00", 2);
  travellers += TravelRecord(static_cast<uint32_t>(kTravellerOwner + kChildIdOffset), "阿福", kOnErrand, kDemoRoute,
                             kTravellerSeconds);
  server.SendFrame(kChildScriptSubCoded191, travellers);
}

std::string ChildScript::NurseryChildRecord(const NurseryChild& child) {
  std::string r(63, '\0');
  PutU16(ChildScriptAt(r, 0), child.Id);
  r[2] = static_cast<char>(child.Guardian);
  r[3] = static_cast<char>(child.Sex);
  r[4] = static_cast<char>(child.Stage);
  r[5] = static_cast<char>(child.TakenBack);
  PutU32(ChildScriptAt(r, 6), child.Birthday);
  PutShortString(ChildScriptAt(r, 10), 17, child.Name);
  PutShortString(ChildScriptAt(r, 27), 17, child.Father);
  PutShortString(ChildScriptAt(r, 44), 17, child.Mother);
  r[61] = static_cast<char>(child.FatherIntimacy);
  r[62] = static_cast<char>(child.MotherIntimacy);
  return r;
}

std::string ChildScript::NurseryVisitRecord(uint16_t id, double father, double mother) {
  std::string r(18, '\0');
  PutU16(ChildScriptAt(r, 0), id);
  std::memcpy(&r[2], &father, sizeof father);
  std::memcpy(&r[10], &mother, sizeof mother);
  return r;
}

std::vector<ChildScript::NurseryChild> ChildScript::NurseryChildren() {
  // Birthdays are game-time counts: year 3 month 2, year 5, year 12.
  return {{.Id = 201, .Guardian = 1, .Sex = 2, .Stage = 2, .Birthday = 2 * 34560 + 2880, .Name = "小红",
           .Father = "阿飞", .Mother = "小翠", .FatherIntimacy = 8, .MotherIntimacy = 12},
          {.Id = 202, .Guardian = 0, .Sex = 1, .Stage = 4, .Birthday = 4 * 34560, .Name = "小明", .Father = "阿飞",
           .Mother = "小翠", .FatherIntimacy = 16, .MotherIntimacy = 4},
          {.Id = 203, .Guardian = 1, .Sex = 1, .Stage = 5, .Birthday = 11 * 34560, .Name = "大宝", .Father = "阿飞",
           .Mother = "小翠", .FatherIntimacy = 16, .MotherIntimacy = 15}};
}

std::string ChildScript::NurseryListPayload(const std::vector<NurseryChild>& children) {
  std::string payload(1, static_cast<char>(children.size()));
  for (const NurseryChild& c : children) payload += NurseryChildRecord(c);
  return payload;
}

std::string ChildScript::NurseryVisits() {
  // The first child never visited; the second seen by its father on
  // 2023-03-15 at 12:00 and its mother never; none of the third.
  return std::string(1, 2) + NurseryVisitRecord(201, 0, 0) + NurseryVisitRecord(202, 45000.5, 0);
}

bool ChildScript::AnswerNursery(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamilyA4 || r.size() != 2 || static_cast<uint8_t>(r[1]) != kNurserySub) return false;
  ++NurseryRequests;
  server.SendFrame(kChildScriptSubCoded191,
                   std::string(1, static_cast<char>(kNurseryListSub)) + NurseryListPayload(NurseryChildren()));
  server.SendFrame(kChildScriptSubCoded191, std::string(1, static_cast<char>(kNurseryVisitsSub)) + NurseryVisits());
  return true;
}

bool ChildScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (AnswerNursery(server, request)) return true;
  if (AnswerItemMoves(server, request)) return true;
  const std::string& r = request.request;
  if (request.Opcode() == kChildScriptWalkRequest && !ArrivalSent && ++WalkRequests >= kWalksBeforeArrival) {
    ArrivalSent = true;
    std::string arrival(7, '\0');
    arrival[0] = static_cast<char>(kArrivalSub);
    PutU32(ChildScriptAt(arrival, 1), static_cast<uint32_t>(kTravellerOwner + kChildIdOffset));
    PutU16(ChildScriptAt(arrival, 5), kDemoDestination);
    server.SendFrame(kChildScriptSubCoded191, arrival);
    return false;  // the walk itself is the other scripts'
  }
  if (request.Opcode() == kFamilyA4 && HandleManagement(server, r)) return true;
  if (request.Opcode() == kFamilyA4 && HandleEquipment(server, r)) return true;
  if (request.Opcode() != kFamilyA4 || r.size() < 2 || static_cast<uint8_t>(r[1]) != kWorkSub) return false;
  ++WorkRequests;
  LastWorkRequest = r.substr(2);
  std::string answer(1, static_cast<char>(kActivitySub));
  answer.resize(6);
  PutU32(ChildScriptAt(answer, 1), static_cast<uint32_t>(server.CharacterId + kChildIdOffset));
  answer[5] = static_cast<char>(kWorking);
  server.SendFrame(kChildScriptSubCoded191, answer);
  return true;
}

// --- The child management window ------------------------------------------------------

std::string ChildScript::DemoSkills() {
  static const std::pair<uint8_t, uint32_t> kSkills[4] = {{3, 120}, {1, 15}, {2, 40}, {1, 5}};
  std::string bytes(24, '\0');
  for (size_t i = 0; i < 4; ++i) {
    bytes[6 * i] = static_cast<char>(i + 1);  // the skill's code
    bytes[6 * i + 1] = static_cast<char>(kSkills[i].first);
    PutU32(ChildScriptAt(bytes, 6 * i + 2), kSkills[i].second);
  }
  return bytes;
}

bool ChildScript::HandleManagement(TestGameServer& server, const std::string& r) {
  constexpr uint8_t kRename = 0x0C, kSkillsQuery = 0x0D, kKeepList = 0x12, kPickupList = 0x13, kNanny = 0x16,
                    kKeepMode = 0x19, kPickupMode = 0x1A, kDestination = 0x1E;
  constexpr uint8_t kSkillsSub = 73, kKeepDone = 86, kPickupDone = 87;
  if (r.size() < 2) return false;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  const std::string payload = r.substr(2);
  const auto notice = [&server](uint8_t answer) {
    server.SendFrame(kChildScriptSubCoded191, std::string(1, static_cast<char>(answer)));
  };
  switch (sub) {
    case kRename: LastRename = payload; break;
    case kSkillsQuery:
      server.SendFrame(kChildScriptSubCoded191, std::string(1, static_cast<char>(kSkillsSub)) + DemoSkills());
      break;
    case kKeepList: notice(kKeepDone); break;
    case kPickupList: notice(kPickupDone); break;
    case kNanny:
      if (payload.size() >= 4) LastNanny = GetI32(reinterpret_cast<const uint8_t*>(payload.data()));
      break;
    case kKeepMode:
      if (!payload.empty() && payload[0] == 1) notice(kKeepDone);
      break;
    case kPickupMode:
      if (!payload.empty() && payload[0] == 1) notice(kPickupDone);
      break;
    case kDestination:
      if (!payload.empty()) LastDestination = static_cast<uint8_t>(payload[0]);
      break;
    default: return false;
  }
  ManagementRequests.push_back(r);
  return true;
}

// --- The equipment and sell pages -----------------------------------------------------

bool ChildScript::HandleEquipment(TestGameServer& server, const std::string& r) {
  constexpr uint8_t kEquip = 0x0A, kUnequip = 0x0B, kSell = 0x0F;
  constexpr uint8_t kEquippedSub = 71, kTakenOffSub = 72;
  constexpr size_t kPiece = 5;
  if (r.size() < 2) return false;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  const uint32_t own = static_cast<uint32_t>(server.CharacterId + kChildIdOffset);
  const auto change = [&](uint8_t answer, const std::string& piece, uint8_t slot) {
    std::string body(1, static_cast<char>(answer));
    body.resize(5);
    PutU32(ChildScriptAt(body, 1), own);
    server.SendFrame(kChildScriptSubCoded191, body + piece + std::string(1, static_cast<char>(slot)));
  };
  if ((sub == kEquip || sub == kUnequip) && r.size() != 2 + kPiece + 1) return false;
  switch (sub) {
    case kEquip: {
      const std::string piece = r.substr(2, kPiece);
      const uint8_t slot = static_cast<uint8_t>(r[2 + kPiece]);
      std::erase_if(WornSlots, [&](const auto& w) { return w.second == slot; });
      WornSlots.emplace_back(piece, slot);
      change(kEquippedSub, piece, slot);
      break;
    }
    case kUnequip: {
      const std::string piece = r.substr(2, kPiece);
      uint8_t slot = static_cast<uint8_t>(r[2 + kPiece]);
      for (auto it = WornSlots.begin(); it != WornSlots.end(); ++it)
        if (it->first == piece) {
          slot = it->second;
          WornSlots.erase(it);
          break;
        }
      change(kTakenOffSub, piece, slot);
      break;
    }
    case kSell: {
      SellRequests.push_back(r.substr(2));
      std::string activity(1, static_cast<char>(kActivitySub));
      activity.resize(6);
      PutU32(ChildScriptAt(activity, 1), own);
      activity[5] = static_cast<char>(kOnErrand);
      server.SendFrame(kChildScriptSubCoded191, activity);
      break;
    }
    default: return false;
  }
  ManagementRequests.push_back(r);
  return true;
}

// --- The item pages ---------------------------------------------------------------------

bool ChildScript::AnswerItemMoves(TestGameServer& server, const ClientRequest& request) {
  constexpr uint8_t kPutItems = 0x08, kTakeItems = 0x09, kPutDone = 69, kTakeDone = 70;
  constexpr size_t kRecordSize = 5;
  const std::string& r = request.request;
  if (request.Opcode() != kFamilyA4 || r.size() < 2) return false;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  if (sub != kPutItems && sub != kTakeItems) return false;
  ItemMoveRequests.push_back(r);
  const std::string records = r.substr(2, (r.size() - 2) / kRecordSize * kRecordSize);
  const char answer = static_cast<char>(sub == kPutItems ? kPutDone : kTakeDone);
  server.SendFrame(kChildScriptSubCoded191, std::string(1, answer) + records);
  return true;
}

}  // namespace testkit
