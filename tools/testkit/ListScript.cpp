#include "testkit/ListScript.h"

#include <cstring>
#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace list_script {

constexpr uint32_t kLi = 10002, kZhao = 10003, kLin = 10004;
const char* const kLiName = "李逍遥";
const char* const kZhaoName = "赵灵儿";
const char* const kLinName = "林月如";
// A sect member who is not online (the roll shows him without a mark).
const char* const kAbsentName = "丁秀兰";

// A text counted by a length byte.
std::string Counted(const std::string& text) { return Byte(static_cast<int>(text.size())) + text; }

// A short-string field: the length byte, then the text padded with zero
// bytes to `bytes` bytes in all.
std::string Field(const std::string& text, size_t bytes) {
  std::string out = Counted(text.substr(0, bytes - 1));
  out.resize(bytes, '\0');
  return out;
}
std::string NameField(const std::string& name) { return Field(name, 17); }
std::string TitleField(const std::string& title) { return Field(title, 9); }

// An 8-byte floating-point date as the client reads it.
std::string DateBytes(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  return Le32(static_cast<uint32_t>(bits)) + Le32(static_cast<uint32_t>(bits >> 32));
}

ListFrame Plain(uint8_t opcode, const std::string& payload) { return {opcode, payload}; }
ListFrame SubCoded(uint8_t opcode, uint8_t sub, const std::string& payload) { return {opcode, Byte(sub) + payload}; }

// Reads "#list F [S]": false when the text is no list command; `ok` false
// when it is one without a kind.
bool ParseCommand(const std::string& text, int& family, int& sub, bool& ok) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != "#list") return false;
  long f = -1, s = 0;
  in >> f;
  ok = static_cast<bool>(in);
  if (ok && !(in >> s)) s = 0;
  if (ok && !in.eof()) {
    in.clear();
    std::string rest;
    ok = !(in >> rest);  // nothing may follow the sub-code
  }
  ok = ok && f >= 0 && f <= 255 && s >= 0 && s <= 255;
  family = static_cast<int>(f);
  sub = static_cast<int>(s);
  return true;
}

}  // namespace list_script

const char* const ListScript::kGameMasterName = "客服小青";

std::string ListScript::BountyPayload() {
  using namespace list_script;
  // Name length, name, the accumulated bounty (32-bit).
  return Counted(kLiName) + Le32(120000) + Counted(kZhaoName) + Le32(56000) + Counted(kLinName) + Le32(3000);
}

std::string ListScript::GameMastersPayload() {
  using namespace list_script;
  // The game master and a player who is none (the client leaves him out).
  return Counted(kGameMasterName) + Counted(kLiName);
}

std::string ListScript::MentorsPayload() {
  using namespace list_script;
  return Counted(kLiName) + Counted(kLinName);
}

std::string ListScript::ShipEquipmentPayload() {
  using namespace list_script;
  // Ship kind 3, the ship's name, then per row a byte not shown, the
  // equipment code and the durability.
  return Byte(3) + Counted("青龙号") + Byte(0) + Byte(1) + Byte(90) + Byte(0) + Byte(2) + Byte(75) + Byte(0) +
         Byte(5) + Byte(100);
}

std::string ListScript::SectMembersPayload() {
  using namespace list_script;
  // Member id, the master's name, the probationer flag (0: probationer).
  return Le32(kLi) + Counted(kLinName) + Byte(1) + Le32(kZhao) + Counted(kLinName) + Byte(0) +
         Le32(kLin) + Counted("") + Byte(1) + Le32(kAbsentMember) + Counted(kLinName) + Byte(0);
}

std::string ListScript::SectRollPayload() {
  using namespace list_script;
  // A 16-bit count, then 27-byte records: name, title, member flag.
  std::string out = Le16(kRollRecords);
  const struct {
    const char* name;
    const char* title;
    int member;
  } records[kRollRecords] = {{kLinName, "掌门", 1}, {kLiName, "大师兄", 1}, {kZhaoName, "弟子", 0},
                             {kAbsentName, "弟子", 1}};
  for (const auto& r : records) out += NameField(r.name) + TitleField(r.title) + Byte(r.member);
  return out;
}

std::string ListScript::SectGoodsPayload() {
  using namespace list_script;
  // The count, then 7-byte records: item id, value, flags, quantity; the
  // items of the sample item table (the sword, the clothes, the medicine
  // and the food), not in the client's order.
  std::string out = Le16(kGoods);
  const struct {
    uint16_t id, value;
    uint8_t flags;
    uint16_t quantity;
  } goods[kGoods] = {{28001, 0, 0, 1}, {1001, 2, 150, 3}, {31005, 0, 0, 12}, {1002, 1, 200, 2}};
  for (const auto& g : goods) out += Le16(g.id) + Le16(g.value) + Byte(g.flags) + Le16(g.quantity);
  return out;
}

std::string ListScript::PardonPayload() {
  using namespace list_script;
  // A 16-bit value, then 23-byte records: member id, name, punishment,
  // minutes left; the third punishment 0 repeats the one before.
  return Le16(kPardons) + Le32(kLi) + NameField(kLiName) + Byte(1) + Byte(30) + Le32(kZhao) + NameField(kZhaoName) +
         Byte(2) + Byte(5) + Le32(kLin) + NameField(kLinName) + Byte(0) + Byte(12);
}

std::string ListScript::WarningPayload() {
  using namespace list_script;
  // The elders online, 2 bytes not used, then 25-byte records: member id,
  // name, warning letters, votes to expel (16-bit), may-vote flag.
  return Le16(kEldersOnline) + Le16(0) + Le32(kLi) + NameField(kLiName) + Byte(2) + Le16(1) + Byte(1) +
         Le32(kZhao) + NameField(kZhaoName) + Byte(1) + Le16(0) + Byte(0);
}

std::string ListScript::PunishPayload() {
  using namespace list_script;
  // A 16-bit value, then 22-byte records: member id, name, reason bits.
  return Le16(kPunishments) + Le32(kLi) + NameField(kLiName) + Byte(0x03) + Le32(kZhao) +
         NameField(kZhaoName) + Byte(0x14);
}

std::string ListScript::PregnancyPayload() {
  using namespace list_script;
  return DateBytes(kPregnancyStart) + DateBytes(kPregnancyDue);
}

std::vector<ListFrame> ListScript::Frames(int family, int sub) {
  using namespace list_script;
  switch (family) {
    case kBountyList:
      return {Plain(kBountyList, BountyPayload())};
    case kGameMastersOnline: {
      ScriptedPlayer gm;
      gm.id = kGameMasterId;
      gm.name = kGameMasterName;
      return {Plain(kPlayerList, PlayerEntry(gm)), Plain(kGameMastersOnline, GameMastersPayload())};
    }
    case kMentorList:
      return {Plain(kMentorList, MentorsPayload())};
    case kShipKindFamily:
    case kBoatMessage:
      if (sub != kShipEquipment) return {};
      return {SubCoded(kBoatMessage, kShipEquipment, ShipEquipmentPayload())};
    case kCartAndMentor:
      if (sub != kSectMembers && sub != kSectMembers + 1) return {};
      return {SubCoded(kCartAndMentor, kSectMembers, SectMembersPayload())};
    case kClientKindFamily:
      if (sub != kSectNamePrompt) return {};
      return {SubCoded(kSectMessage, kSectNames, SectRollPayload())};
    case kSectMessage:
      switch (sub) {
        case kSectRoll:
        case kSectNames: return {SubCoded(kSectMessage, static_cast<uint8_t>(sub), SectRollPayload())};
        case kSectGoods: return {SubCoded(kSectMessage, kSectGoods, SectGoodsPayload())};
        case kPardonList: return {SubCoded(kSectMessage, kPardonList, PardonPayload())};
        case kWarningList: return {SubCoded(kSectMessage, kWarningList, WarningPayload())};
        case kPunishList: return {SubCoded(kSectMessage, kPunishList, PunishPayload())};
        case kPregnancyDates: return {SubCoded(kSectMessage, kPregnancyDates, PregnancyPayload())};
        case kSetGuardian: return {SubCoded(kSectMessage, kSetGuardian, std::string())};
        default: return {};
      }
    default:
      return {};
  }
}

bool ListScript::Command(TestGameServer& server, const std::string& text) {
  using namespace list_script;
  int family = 0, sub = 0;
  bool ok = false;
  if (!ParseCommand(text, family, sub, ok)) return false;
  const std::vector<ListFrame> frames = ok ? Frames(family, sub) : std::vector<ListFrame>{};
  if (frames.empty()) {
    server.Faults.push_back("#list needs a server list kind: F [S]");
    return true;
  }
  for (const ListFrame& f : frames) Send(server, f);
  return true;
}

void ListScript::Send(TestGameServer& server, const ListFrame& frame) {
  server.SendFrame(frame.Opcode, frame.Payload);
  Sent.push_back(frame);
}

bool ListScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace list_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  switch (request.Opcode()) {
    case kMentorFamily:
      if (sub != kSectMemberRequest) return false;
      ++MemberLists;
      Send(server, SubCoded(kCartAndMentor, kSectMembers, SectMembersPayload()));
      return true;
    case kSectFamily:
      if (sub != kSectGoodsRequest) return false;
      ++GoodsLists;
      Send(server, SubCoded(kSectMessage, kSectGoods, SectGoodsPayload()));
      return true;
    case kAuctionFamily:
      if (sub != kAuctionLookUp) return false;
      if (r.size() < 4) {
        server.Faults.push_back("auction look-up cut short");
        return true;
      }
      LookUps.push_back(static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8));
      return true;
    case kDuelFamily:
      if (sub != kHuntOrder) return false;
      HuntOrders.push_back(r.substr(2));
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
