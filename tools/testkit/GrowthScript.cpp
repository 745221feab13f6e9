#include "testkit/GrowthScript.h"

#include <algorithm>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const GrowthScript::kInnerPowerTexts[11] = {
    "内力修炼中",   "精已恢复",     "气已恢复",   "神已恢复",       "轻功施展中",        "内伤已治愈",
    "穴道已冲开",   "毒已逼出",     "医术已施展", "内伤已为对方医治", "气血失调已治愈"};
const char* const GrowthScript::kPracticeChosenText = "自动修习武功已设定";
const char* const GrowthScript::kUniquePointText = "绝技点数已增加";
const char* const GrowthScript::kFightingModeText = "战斗模式已设定";

namespace {

constexpr size_t kMostCaps = 50;
constexpr uint8_t kGrowthAttributes = 123;
constexpr uint8_t kEssenceCode = 22, kQiCode = 24, kSpiritCode = 26;
constexpr uint8_t kRestoreEssence = 2, kRestoreQi = 3, kRestoreSpirit = 4;
// [62] use code, sequence 4, check 1, then the target 4 when there is one.
constexpr size_t kInnerPowerBytes = 7, kInnerPowerTargetBytes = 11;

}  // namespace

std::string GrowthScript::CapsPayload(const std::vector<std::pair<uint16_t, uint16_t>>& arts) {
  std::string out;
  for (size_t i = 0; i < arts.size() && i < kMostCaps; ++i)
    out += Le16(arts[i].first) + Le16(arts[i].second + kCapLevelsAbove) + Le32(kCapProficiency);
  return out;
}

bool GrowthScript::Handle(TestGameServer& server, const ClientRequest& request, const RoleValues& role) {
  const std::string& r = request.request;
  const TPayloadReader reader(r);
  if (request.Opcode() == kInnerPower) return UseInnerPower(server, r, role);
  if (request.Opcode() == kModeFamily) {
    if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kFightingMode) return false;
    if (r.size() != 4) {
      server.Faults.push_back("fighting mode request of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    FightingModes.push_back({static_cast<uint8_t>(r[2]), static_cast<uint8_t>(r[3])});
    server.SendTextNotice(kFightingModeText);
    return true;
  }
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  switch (sub) {
    case kCapRequest:
      ++CapRequests;
      server.SendFrame(kActivity, Byte(kCaps) + CapsPayload(role.arts));
      return true;
    case kPracticeChoice:
      if (r.size() != 8) {
        server.Faults.push_back("practice choice of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      PracticeChoices.push_back({reader.Word(2), reader.Word(4), reader.Word(6)});
      server.SendTextNotice(kPracticeChosenText);
      return true;
    case kUniquePoint:
      if (r.size() != 3) {
        server.Faults.push_back("unique-skill point of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      UniqueSkillPoints.push_back(static_cast<uint8_t>(r[2]));
      server.SendTextNotice(kUniquePointText);
      return true;
    default:
      return Allocate(server, r);
  }
}

bool GrowthScript::Allocate(TestGameServer& server, const std::string& r) {
  const auto sub = static_cast<uint8_t>(r[1]);
  if (std::find(kAllocationCodes.begin(), kAllocationCodes.end(), sub) == kAllocationCodes.end()) return false;
  const size_t width = sub == kAllocationCodes[0] ? 2 : 4;
  const size_t body = r.size() - 2;
  if (body == 0 || body % (2 + width) != 0) {
    server.Faults.push_back("allocation of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  Allocation allocation;
  allocation.SubCode = sub;
  int64_t total = 0;
  for (size_t at = 2; at < r.size(); at += 2 + width) {
    const int32_t points = width == 2 ? reader.Word(at + 2) : reader.Int32(at + 2);
    allocation.Entries.emplace_back(reader.Word(at), points);
    total += points;
  }
  Allocations.push_back(std::move(allocation));
  server.SendTextNotice("分配完成，共" + std::to_string(total) + "点");
  return true;
}

bool GrowthScript::UseInnerPower(TestGameServer& server, const std::string& r, const RoleValues& role) {
  if (r.size() != kInnerPowerBytes && r.size() != kInnerPowerTargetBytes) {
    server.Faults.push_back("inner-power request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  const auto code = static_cast<uint8_t>(r[1]);
  InnerPowerUses.push_back({code, r.size() == kInnerPowerTargetBytes ? reader.Int32(7) : 0});
  if (code == kRestoreEssence) server.SendFrame(kGrowthAttributes, AttributePayload({{kEssenceCode, role.maxEssence}}));
  else if (code == kRestoreQi) server.SendFrame(kGrowthAttributes, AttributePayload({{kQiCode, role.maxQi}}));
  else if (code == kRestoreSpirit) server.SendFrame(kGrowthAttributes, AttributePayload({{kSpiritCode, role.maxSpirit}}));
  const size_t text = code >= 1 && code <= std::size(kInnerPowerTexts) ? code - 1u : 0u;
  server.SendTextNotice(kInnerPowerTexts[text]);
  return true;
}

}  // namespace testkit
