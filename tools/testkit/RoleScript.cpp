#include "testkit/RoleScript.h"

#include <algorithm>
#include <iterator>

#include "testkit/GhostPetPictures.h"
#include "testkit/HousingScript.h"
#include "testkit/GroundScript.h"
#include "testkit/MazeScript.h"
#include "testkit/GrowthDemo.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/RoastingScript.h"
#include "testkit/BoostScript.h"
#include "testkit/ManualScript.h"
#include "testkit/ChildScript.h"
#include "testkit/ChildVisitPictures.h"
#include "testkit/ServiceScript.h"
#include "testkit/FurnaceScript.h"
#include "testkit/BonusScript.h"
#include "testkit/StorageBagScript.h"
#include "testkit/PracticeScript.h"
#include "testkit/GunScript.h"
#include "testkit/RepairBoxScript.h"
#include "testkit/RepairScript.h"
#include "testkit/HolyBeastDemo.h"
#include "testkit/InventoryDemo.h"
#include "testkit/ListWindowDemo.h"
#include "testkit/PetBankDemo.h"
#include "testkit/GoodsPictures.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/StallScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
constexpr size_t kRoleBlockBytes = 879;
constexpr size_t kRoleTailBytes = 22;
// Level, switch, byte, date, first value: the second value's place.
constexpr size_t kRoleTailPlugInAt = 15;
constexpr uint8_t kAttributesOpcode = 123;
constexpr uint8_t kRoleScriptEssenceCode = 22;
constexpr uint8_t kUseItemRequest = 0x0B;
constexpr uint8_t kItemUsedOpcode = 11;
constexpr uint8_t kIndexedOpcode = 114;
constexpr char kConditionCode = 62;
constexpr uint16_t kUseHeal = 20;
constexpr uint8_t kElixirFamily = 0x9E, kElixirRequest = 0x50;
constexpr uint8_t kToolOnTargetRequest = 0x5F;
constexpr uint8_t kTokenFamily = 0x98, kTokenRequest = 0x96;
// [5F] + item, second (16-bit each) and third; [98 96] + kind, 00, third.
constexpr size_t kToolOnTargetBytes = 6, kTokenBytes = 5;

void At16(std::string& block, size_t at, uint32_t v) {
  block[at] = static_cast<char>(v & 0xFF);
  block[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void At32(std::string& block, size_t at, uint32_t v) {
  At16(block, at, v & 0xFFFF);
  At16(block, at + 2, v >> 16);
}
void Item(std::string& out, const RoleItem& item) {
  Put16(out, item.id);
  Put16(out, item.extra);
  out.push_back(static_cast<char>(item.key));
}
}  // namespace

std::string RoleBlock(const RoleValues& v) {
  std::string b(kRoleBlockBytes, '\0');
  At16(b, 0, v.maxEssence);
  At16(b, 2, v.essence);
  At32(b, 4, static_cast<uint32_t>(v.maxQi));
  At32(b, 8, static_cast<uint32_t>(v.qi));
  At16(b, 12, v.maxSpirit);
  At16(b, 14, v.spirit);
  At32(b, 16, static_cast<uint32_t>(v.innerForce));
  At32(b, 20, static_cast<uint32_t>(v.maxInnerForce));
  for (size_t i = 0; i < v.attributes.size(); ++i) b[24 + i] = static_cast<char>(v.attributes[i]);
  At16(b, 32, v.learningPoints);
  At32(b, 42, v.combatExperience);
  At32(b, 87, v.money);
  At32(b, 91, v.fame);
  for (size_t c = 0; c < v.conditions.size(); ++c) At16(b, 95 + 2 * c, static_cast<uint16_t>(v.conditions[c]));
  At32(b, 137, static_cast<uint32_t>(v.onlineCounter));
  At32(b, 156, v.worldExperience);
  b[145] = static_cast<char>(v.sex);
  At16(b, 160, static_cast<uint16_t>(v.goodEvil + 2000));
  At16(b, 171, 2000);  // art tendency 0
  for (size_t i = 0; i < v.activeArts.size(); ++i) At16(b, 183 + 2 * i, v.activeArts[i]);
  // Each basic skill: its level, then its 32-bit proficiency (0 here).
  for (size_t i = 0; i < v.basicSkills.size(); ++i) At16(b, 213 + 6 * i, v.basicSkills[i]);
  At16(b, 303, v.literacy);
  b[316] = static_cast<char>(v.arts.size());
  for (size_t i = 0; i < v.arts.size() && i < 16; ++i) {
    const size_t at = 317 + 9 * i;
    At16(b, at + 1, v.arts[i].second);
    At16(b, at + 7, v.arts[i].first);
  }
  // Each life skill after the sixteen art records: its level byte, then its
  // 32-bit experience.
  for (size_t i = 0; i < v.workSkills.size(); ++i) b[461 + 5 * i] = static_cast<char>(v.workSkills[i]);
  b[516] = static_cast<char>(v.look);
  b[517] = static_cast<char>(v.battleLook);
  return b;
}

std::string RoleTail(int32_t plugInEnabled, uint8_t headquartersLevel) {
  std::string tail(kRoleTailBytes, '\0');
  tail[0] = static_cast<char>(headquartersLevel);
  At32(tail, kRoleTailPlugInAt, static_cast<uint32_t>(plugInEnabled));
  return tail;
}

std::string RoleDataBeforeIdentity(const std::vector<RoleItem>& bags, const std::array<RoleItem, 9>& equipment) {
  std::string out;
  Put16(out, static_cast<uint32_t>(bags.size()));
  for (const RoleItem& item : bags) Item(out, item);
  for (const RoleItem& item : equipment) Item(out, item);
  return out;
}

std::string AttributePayload(const std::vector<std::pair<uint8_t, int64_t>>& pairs) {
  std::string out;
  for (const auto& [code, value] : pairs) {
    out.push_back(static_cast<char>(code));
    out.push_back(value < 0 ? '\0' : '\x01');
    Put32(out, static_cast<uint32_t>(value));
  }
  return out;
}

RoleScript::RoleScript() {
  // Clothes and a sword worn, a second sword, the lucky ring and a token in
  // the bags (items of the sample data and the built-in items), three pet
  // foods (testkit/PetScript.h), the town teleport item
  // (testkit/ListWindowDemo.h), the point item "武技天书(满)"
  // (testkit/GrowthDemo.h), the holy beast's foods
  // (testkit/HolyBeastDemo.h) and the advanced work's three tools
  // (testkit/AdvancedWorkScript.h), the practice book and the life-skill
  // practice item (testkit/PracticeScript.h), the sun pill
  // (testkit/BoostScript.h), the gun and its bullets
  // (testkit/GunScript.h), the sun repair box and the equipment it repairs
  // (testkit/RepairBoxScript.h), the two furnaces with their
  // ingredients and materials (testkit/FurnaceScript.h) and the damaged
  // advanced sword, its crystals and the greeting card
  // (testkit/RepairScript.h), the building materials
  // (testkit/GoodsPictures.h), the midwife's card
  // (testkit/ChildVisitPictures.h) and the stall item with three swords
  // (testkit/StallScript.h).
  Bags = {{1001, 2, 150}, {23052, 1, 200}, {63057, 5, 200}, {kDemoAxe, 1, 100}, {kDemoPill, 1, 200},
          {54001, 0, 200}, {54001, 0, 200}, {54011, 0, 200}};
  for (const RoleItem& item : InventoryDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : PetBankDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : ListDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : GrowthDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : HolyBeastDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : AdvancedWorkDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : RoastingDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : PracticeDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : GoodsDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : BoostDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : ChildVisitDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : GunDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : RepairBoxDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : FurnaceDemoBagItems()) Bags.push_back(item);
  // The slot machine's ticket and the prize-choice item (testkit/BonusScript.h).
  for (const RoleItem& item : BonusDemoBagItems()) Bags.push_back(item);
  for (const RoleItem& item : RepairDemoBagItems()) Bags.push_back(item);
  // The storage bag and the charm to store (testkit/StorageBagScript.h).
  for (const RoleItem& item : StorageBagDemoBagItems()) Bags.push_back(item);
  // The gem for the treasure box (testkit/ServiceScript.h).
  for (const RoleItem& item : TreasureDemoBagItems()) Bags.push_back(item);
  // The tablet to put on the child (testkit/ChildScript.h).
  for (const RoleItem& item : ChildTransferDemoBagItems()) Bags.push_back(item);
  // The stall item and the three swords to put into the stall
  // (testkit/StallScript.h).
  for (const RoleItem& item : StallDemoBagItems()) Bags.push_back(item);
  // The wardrobe furniture item for the house attribute window
  // (testkit/HousingScript.h).
  Bags.push_back({HousingScript::kFurnitureItem, 1, 200});
  // The martial-art manual (testkit/ManualScript.h).
  for (const RoleItem& item : ManualDemoBagItems()) Bags.push_back(item);
  // The maze map (testkit/MazeScript.h).
  for (const RoleItem& item : MazeDemoBagItems()) Bags.push_back(item);
  // The ghost item and the ghost's foods (testkit/GhostPetPictures.h).
  for (const RoleItem& item : GhostPetDemoBagItems()) Bags.push_back(item);
  Equipment[0] = {1002, 1, 200};  // place 1: the clothes
  Equipment[5] = {1001, 1, 180};  // place 6: the weapon
  Values.maxEssence = 120;
  Values.essence = 100;
  Values.maxQi = 300;
  Values.qi = 280;
  Values.maxSpirit = 90;
  Values.spirit = 90;
  Values.innerForce = 50;
  Values.maxInnerForce = 200;
  Values.attributes = {21, 22, 23, 24, 25, 26, 27};
  // Enough to store 10,000 in the study-point manual and still practise
  // from the book, which also asks for reading and combat experience.
  Values.learningPoints = 20000;
  Values.literacy = 80;
  Values.combatExperience = 12000000;
  // 华山剑法 is an art of the second kind in the sample tables: training it
  // asks for composure, alertness, inner power, combat experience and
  // worldly experience (testkit/TrainingScript.h).
  Values.worldExperience = 30000;
  // The basic sword stays 0: the chat link's sword card shows the demo
  // role cannot use it.
  Values.basicSkills[5] = 100;  // the basic inner power
  // The basic poison the ghost item asks for (testkit/GhostPetPictures.h).
  Values.basicSkills[kBasicPoisonClassIndex] = kGhostDemoPoisonLevel;
  // Life skills to lower in the skill removal: mining above the twenty
  // levels a removal takes at most, woodcutting and fishing a little.
  Values.workSkills[5] = 60;
  Values.workSkills[0] = 30;
  Values.workSkills[9] = 15;
  // Enough for a street plot (800,000) besides the shops' prices.
  Values.money = 1012345;
  Values.fame = 200;  // enough to found an organisation
  Values.sex = 1;
  // The look bytes the own player record carries (the players list): the
  // own figure keeps its body when a map change restores it from the role.
  Values.look = 1;
  Values.battleLook = 1;
  Values.goodEvil = 15;
  Values.conditions[2] = 1;  // 内伤, shown on the character sheet
  Values.arts = DemoRoleArts();
  Values.activeArts = DemoRoleActiveArts();
}

void RoleScript::Start(TestGameServer& server) {
  if (ThirdRebirth) {
    for (const auto& art : GrowthDemoRebirthArts())
      if (std::find(Values.arts.begin(), Values.arts.end(), art) == Values.arts.end()) Values.arts.push_back(art);
  }
  server.RoleBags = Bags;
  server.RoleEquipment = Equipment;
  server.RoleBlock = RoleBlock(Values);
  server.RoleTail = RoleTail(PlugInEnabled, HeadquartersLevel);
  Started = true;
  NextStepMs = -1;
  Steps = 0;
}

void RoleScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!Started || !server.InWorld) return;
  if (NextStepMs < 0) {
    NextStepMs = nowMs + kEssenceStepMs;
    return;
  }
  if (nowMs < NextStepMs) return;
  NextStepMs = nowMs + kEssenceStepMs;
  ++Steps;
  // Down by 5 and back up, in turn.
  const int64_t essence = Values.essence - (Steps % 2 == 1 ? 5 : 0);
  server.SendFrame(kAttributesOpcode, AttributePayload({{kRoleScriptEssenceCode, essence}}));
}

const char* const RoleScript::kElixirStartedTexts[11] = {
    "自修加倍丹药效开始", "海洋之心药效开始", "圣洁之心药效开始", "热血之心药效开始",
    "涌泉之心药效开始",   "正露丸药效开始",   "战斗狼烟药效开始", "朝阳无极丹药效开始",
    "烈阳乾坤丹药效开始", "炽阳扭转丹药效开始", "幸运之星药效开始"};

bool RoleScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (Arts.Handle(server, request)) return true;
  const std::string& r = request.request;
  auto notice = [&server](const std::string& text) { server.SendTextNotice(text); };
  if (request.Opcode() == kToolOnTargetRequest && r.size() == kToolOnTargetBytes) {
    ToolUses.push_back(r.substr(1));
    const uint32_t item = static_cast<uint8_t>(r[1]) | static_cast<uint32_t>(static_cast<uint8_t>(r[2])) << 8;
    notice("开始使用工具 " + std::to_string(item));
    return true;
  }
  if (request.Opcode() == kTokenFamily && r.size() == kTokenBytes && static_cast<uint8_t>(r[1]) == kTokenRequest &&
      r[3] == '\0') {
    TokenUses.push_back(r.substr(2));
    notice("令牌已兑换(种类 " + std::to_string(static_cast<uint8_t>(r[2])) + ")");
    return true;
  }
  // [9E 50] kind, 01, item, extra, key.
  if (request.Opcode() == kElixirFamily && r.size() >= 3 && static_cast<uint8_t>(r[1]) == kElixirRequest) {
    ++ElixirUses;
    const uint8_t kind = static_cast<uint8_t>(r[2]);
    const size_t text = kind >= 1 && kind <= std::size(kElixirStartedTexts) ? kind - 1u : 0u;
    server.SendTextNotice(kElixirStartedTexts[text]);
    return true;
  }
  // [0B] item id, extra, key, count, sequence number, check byte, value.
  if (request.Opcode() != kUseItemRequest || r.size() < 6) return false;
  ++ItemUses;
  // Item id, extra, key and the count used.
  server.SendFrame(kItemUsedOpcode, r.substr(1, 6));
  const uint32_t raised = static_cast<uint32_t>(Values.essence) + kUseHeal;
  Values.essence = static_cast<uint16_t>(raised > Values.maxEssence ? Values.maxEssence : raised);
  server.SendFrame(kAttributesOpcode, AttributePayload({{kRoleScriptEssenceCode, Values.essence}}));
  // The wound medicine heals the internal injury (status 2): [114] code 62,
  // index 2, the wide value 0.
  const uint16_t used = static_cast<uint16_t>(static_cast<uint8_t>(r[1]) | static_cast<uint8_t>(r[2]) << 8);
  if (used == kDemoMedicine && Values.conditions[2] != 0) {
    Values.conditions[2] = 0;
    server.SendFrame(kIndexedOpcode, std::string{kConditionCode, 2, 1, 0, 0, 0, 0});
  }
  return true;
}

}  // namespace testkit
