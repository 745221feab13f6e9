// The role's half of using an inventory item: the place and state test,
// the use request of a bag slot, the study items, the use by item id for
// the assistant, an item applied to another character, and the travel and
// confirmation answers that items and the shortcut menu start.
#include <cstdint>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/StandardDialogHooks.h"
#include "world/items/TeleportPlaces.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/role/Tqo_RoleAnswers.h"

std::function<void(TPoint)> Tqo_Role::PartnerClickHook;

namespace {

struct TRoleItemUseIdRange {
  int32_t First, Last;
};

template <size_t N>
bool RoleItemUseInRanges(int32_t value, const TRoleItemUseIdRange (&ranges)[N]) {
  for (const TRoleItemUseIdRange& r : ranges)
    if (value >= r.First && value <= r.Last) return true;
  return false;
}

// Maps where no item may be used.
constexpr TRoleItemUseIdRange kNoItemMaps[] = {
    {2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
    {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
    {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
    {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
    {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
    {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
    {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
    {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
    {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
    {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
    {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
    {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
    {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
    {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6459},   {7110, 7110},
    {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
    {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
    {10300, 10326}, {10330, 10332}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
    {11000, 11020}, {11200, 11399}, {12000, 12200}, {15935, 15949},
};

// Escort and delivery items, in any bag.
constexpr TRoleItemUseIdRange kEscortItems[] = {{47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}};

// Maps where a place can be remembered.
constexpr TRoleItemUseIdRange kRememberMaps[] = {
    {1000, 1000},   {1300, 1305},   {1820, 1868},   {1870, 1889},   {2000, 2000},   {2611, 2655},
    {2800, 2803},   {3000, 3000},   {3300, 3304},   {3611, 3647},   {3651, 3660},   {4000, 4000},
    {4711, 4770},   {5000, 5000},   {6000, 6000},   {7000, 7000},   {8000, 8000},   {8100, 8106},
    {9000, 9000},   {9151, 9151},   {9350, 9352},   {9851, 9854},   {13000, 13200}, {21000, 21009},
    {22000, 22006},
};

// The towns where the inventory's listed items may be used.
constexpr TRoleItemUseIdRange kItemSceneMaps[] = {
    {1000, 1000},  {1300, 1306},  {2000, 2000},  {2800, 2803}, {3000, 3000}, {3300, 3305},
    {4000, 4000},  {5000, 5000},  {6000, 6000},  {6460, 6462}, {7000, 7000}, {8000, 8000},
    {8100, 8106},  {9000, 9000},  {9151, 9151},  {9350, 9352}, {10701, 10704}, {17108, 17108}};

bool RoleItemUseRefuse(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  return false;
}

constexpr uint8_t kTravelRemember = 31;
constexpr uint8_t kTravelGo = 34;

}  // namespace

bool CanUseItemHere(const Tqo_Role& role) {
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (RoleItemUseInRanges(map, kNoItemMaps)) return RoleItemUseRefuse("此场景无法使用此物品");
  if (SceneCtrl && SceneCtrl->MapForbidsAction(4)) return false;
  if (role.HasQuestItem()) return RoleItemUseRefuse("运镖时无法使用此物品");
  if (role.CoachId != 0) return RoleItemUseRefuse("坐马车时无法使用此物品");
  if (role.BoatId > 0) return RoleItemUseRefuse("坐船时无法使用此物品");
  if (const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr) {
    if (own->Group == nullptr) {
      if (VH_Fight) return RoleItemUseRefuse("战斗中无法使用此物品");
      if (own->Horse) return RoleItemUseRefuse("带马时无法使用此物品");
    } else if (!own->GroupLeader) {
      return RoleItemUseRefuse("队员无法使用此物品");
    }
  }
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
    for (int32_t i = 0; i < role.Bags[bag].Length && i < Tqo_Role::kBagSlots; ++i)
      if (RoleItemUseInRanges(role.Bags[bag].Slots[i].ItemId, kEscortItems)) return RoleItemUseRefuse("运镖时无法使用此物品");
  return true;
}

bool Tqo_Role::CanSummonHere() const {
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (!RoleItemUseInRanges(map, kItemSceneMaps)) return RoleItemUseRefuse("此场景无法使用此物品");
  if (CoachId != 0) return RoleItemUseRefuse("坐马车时无法使用此物品");
  if (BoatId > 0) return RoleItemUseRefuse("坐船时无法使用此物品");
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  if (own && own->Group) {
    if (!own->GroupLeader) return RoleItemUseRefuse("队员无法使用此物品");
    if (VH_Fight) return RoleItemUseRefuse("战斗中无法使用此物品");
  }
  return true;
}

bool CanRememberPlace(int32_t mapNumber) { return RoleItemUseInRanges(mapNumber, kRememberMaps); }

void Tqo_Role::UseBagItem(uint8_t kind, int32_t slot, int32_t value) {
  if (Conditions[kComaCondition] > 30) {
    RoleItemUseRefuse("昏迷中......");
    return;
  }
  int32_t bag = 0;
  switch (kind) {
    case 1: case 5: bag = 1; break;
    case 3: case 7: bag = 3; break;
    case 4: case 8: bag = 4; break;
    default: return;
  }
  // Callers pass valid filled slots; anything else is not used.
  if (slot < 0 || slot >= kBagSlots) return;
  TBagSlot& s = Bags[bag].Slots[static_cast<size_t>(slot)];
  if (s.ItemId == 0) return;
  if (kind == 1 || kind == 4) s.State = static_cast<uint8_t>(s.State | 0x11);
  else if (kind == 5 || kind == 8) s.State = 255;
  if (MsgSender) MsgSender->SendUseItem(s.ItemId, s.Extra, s.Key, 1, kind == 7 ? value : 0);
}

void Tqo_Role::UseSpecialItem(uint16_t itemId, uint16_t extra, uint16_t key) {
  auto send = [&](uint16_t id, uint16_t ex, uint16_t k) {
    if (MsgSender) MsgSender->SendUseSpecialItem(id, ex, static_cast<uint8_t>(k));
  };
  auto busy = [] {
    if (Cursor) Cursor->LoadCursorFile(1, 15, "cursor\\cur29_02.ani");
  };
  switch (itemId) {
    case 35041:
      if (Spirit < 15) RoleItemUseRefuse("神不足");
      else if (LiteracyLevel > 50) RoleItemUseRefuse("此书已阅读完毕");
      else {
        send(itemId, extra, key);
        busy();
      }
      return;
    case 35048:
      if (Spirit < 20) RoleItemUseRefuse("神不足");
      else if (KillingSpirit <= 0) RoleItemUseRefuse("杀气已除");
      else {
        send(itemId, extra, key);
        busy();
      }
      return;
    case 35052:
      if (Essence < 20) RoleItemUseRefuse("精不足");
      else if (Spirit < 20) RoleItemUseRefuse("神不足");
      else if (LearningPoints == 0) RoleItemUseRefuse("学习点数不足");
      else if (!SkillLevelIs(1007, 30, 1)) RoleItemUseRefuse("武功等级过高，无法再练");
      else send(itemId, extra, key);
      return;
    default:
      if (ArtCount == 50) RoleItemUseRefuse("可以学习的特殊武功已经满了");
      else if (Spirit + Comprehension / 2 < 20 || Spirit < 2) RoleItemUseRefuse("神不足");
      else send(itemId, 0, 0);
      return;
  }
}

void Tqo_Role::UseItemById(int32_t mode, uint16_t itemId) {
  auto useFrom = [&](int32_t bag, uint8_t kind) {
    for (int32_t i = 0; i < Bags[bag].Length && i < kBagSlots; ++i)
      if (Bags[bag].Slots[static_cast<size_t>(i)].ItemId == itemId) {
        UseBagItem(kind, i, 0);
        return true;
      }
    return false;
  };
  if (itemId == 0) return;
  if (mode == 1) useFrom(3, 3);
  else if (mode == 2) useFrom(4, 4);
  else if (mode == 3 && !useFrom(3, 3)) useFrom(4, 4);
}

void UseItemOnCharacter(const Tqo_Man* target, int32_t cursorKind) {
  if (!target || !MsgSender || !Cursor) return;
  if (qo_Mans && target == qo_Mans->MyRole) return;
  uint8_t kind = 0;
  if (cursorKind == 70) kind = 11;
  else if (cursorKind == 71) kind = 18;
  else return;
  const uint8_t key = ItemRecord(Cursor->PendingItem).MaxDurability();
  std::string payload;
  payload += static_cast<char>(kind);
  payload += '\0';
  payload += static_cast<char>(key);
  const auto id = static_cast<uint32_t>(target->Id);
  for (int i = 0; i < 4; ++i) payload += static_cast<char>(id >> (8 * i) & 0xFF);
  MsgSender->SendFamily98(0x96, payload);
}

bool Tqo_Role::AskTeleportPlace(uint16_t itemId) {
  constexpr uint16_t kTownTeleport = 48022, kBattleTeleport = 58117;
  constexpr int32_t kBattleTeleportMap = 1624;
  if (itemId != kTownTeleport && itemId != kBattleTeleport) return false;
  const int32_t kind = itemId == kTownTeleport ? 3 : 1;
  const bool battleException =
      itemId == kBattleTeleport && VH_Fight && SceneCtrl && SceneCtrl->MapNumber == kBattleTeleportMap;
  if (!battleException && !CanUseItemHere(*this)) return false;
  StandardDialogHooks.AskPlace(
      "请选择欲到达之地点", [this, kind](bool ok, const std::string& text) { OnTeleportPlaceChosen(ok, text, kind); },
      this);
  return true;
}

void Tqo_Role::OnTeleportPlaceChosen(bool ok, const std::string& name, int32_t kind) {
  if (!ok) return;
  AvatarDrawValue = static_cast<uint8_t>(PlaceNameIndex(name));
  if (AvatarDrawValue == 0) {
    RoleItemUseRefuse("您无法传送到此处");
    return;
  }
  if (qo_Mans && qo_Mans->IndexOfId(RoleId) >= 0 && MsgSender) RequestFamily99Value(kTravelGo, kind);
}

void Tqo_Role::OnRememberPlaceAnswer(bool ok, int32_t tag) {
  if (!ok) {
    FamilyValue = 0;
    return;
  }
  if (!MsgSender) return;
  if (tag == 1) RequestFamily99Value(kTravelRemember, 0);
  else if (tag == 2) RequestFamily99Value(kTravelGo, 2);
}

void Tqo_Role::OnMarriageConfirm(bool ok, int32_t tag) {
  if (!ok) return;
  if (tag == 0) {
    if (MsgSender) MsgSender->SendFamily8A(1, "");
  } else if (tag == 1) {
    if (Cursor) {
      Cursor->SetKind(6);
      if (PartnerClickHook) Cursor->SetClickHandler(PartnerClickHook, this);
    }
    if (NoteLog) NoteLog->AddSystemMessage("请慎重点选你的结婚对象", 0);
  }
}

void Tqo_Role::OnColorBallExchangeAnswer(bool ok, int32_t partnerId) {
  if (!MsgSender) return;
  MsgSender->SendBallCardAnswer(ok ? 1 : 0, partnerId);
  if (!ok) return;
  if (Session) Session->CardListMode = 1;
  MsgSender->SendFamilyA2(1);
}
