#include "world/role/Tqo_Role.h"

#include <algorithm>
#include <utility>

#include "battle/model/BattleClocks.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_Role* Role = nullptr;

std::function<void(uint16_t)> Tqo_Role::AutoHealHook;
std::function<void(int32_t)> Tqo_Role::ChildInnerForceHook;
std::function<void()> Tqo_Role::CompactBagsHook;
std::function<void()> Tqo_Role::BonusSumsHook;
std::function<bool(int32_t)> Tqo_Role::EquipRequirementHook;
std::function<void(int32_t)> Tqo_Role::UnequipHook;
std::function<void()> Tqo_Role::RefreshSkillsHook;
std::function<bool(int32_t, int32_t)> Tqo_Role::WorldObjectClickHook;

Tqo_Role::Tqo_Role()
    : PillTimerA(std::make_unique<FTime>()),
      PillTimerB(std::make_unique<FTime>()),
      PillTimerC(std::make_unique<FTime>()),
      PillTimerD(std::make_unique<FTime>()),
      SyncInfo(std::make_unique<TRole_SyncInfo>()) {
  PopChoice = 1;
  SyncInfo->Reset();
}

Tqo_Role::~Tqo_Role() { FreeTimers(); }

void Tqo_Role::FreeTimers() {
  PillTimerD.reset();
  PillTimerA.reset();
  if (PillTimerB) {
    PillTimerB.reset();
    PillFlagA = 0;
  }
}

void Tqo_Role::ResetAfterContest() {
  Spirit = MaxSpirit;
  Qi = MaxQi;
  Essence = MaxEssence;
  InnerForce = MaxInnerForce;
  for (int32_t i = 0; i < kConditions; ++i)
    if (i != 17) Conditions[i] = 0;
}

// --- The own player record ------------------------------------------------------------------

std::string Tqo_Role::Name() const {
  Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

uint16_t Tqo_Role::Profession() const {
  Tqo_Player* p = OwnPlayer();
  return p ? p->SectId : 0;
}

void Tqo_Role::SetProfession(uint16_t sect) {
  if (Tqo_Player* p = OwnPlayer()) p->SectId = sect;
}

int16_t Tqo_Role::OrgId() const {
  Tqo_Player* p = OwnPlayer();
  return p ? static_cast<int16_t>(p->OrgId) : 0;
}

void Tqo_Role::SetOrgId(int16_t org) {
  if (Tqo_Player* p = OwnPlayer()) p->OrgId = static_cast<uint16_t>(org);
}

int16_t Tqo_Role::TeamId() const {
  Tqo_Player* p = OwnPlayer();
  return p ? p->PartyId : 0;
}

void Tqo_Role::SetTeamId(int16_t team) {
  if (Tqo_Player* p = OwnPlayer()) p->PartyId = team;
}

int16_t Tqo_Role::StatusValue(int32_t entry) const {
  if (entry < 0 || entry >= kStatusValues) return 0;
  if (entry < kConditions) return Conditions[static_cast<size_t>(entry)];
  if (entry >= kStatusArtsFirst && entry < kStatusArtsFirst + kEquippedArts)
    return EquippedArts[static_cast<size_t>(entry - kStatusArtsFirst)];
  return OtherStatusValues[static_cast<size_t>(entry)];
}

void Tqo_Role::SetStatusValue(int32_t entry, int16_t value) {
  if (entry < 0 || entry >= kStatusValues) return;
  if (entry < kConditions) Conditions[static_cast<size_t>(entry)] = value;
  else if (entry >= kStatusArtsFirst && entry < kStatusArtsFirst + kEquippedArts)
    EquippedArts[static_cast<size_t>(entry - kStatusArtsFirst)] = value;
  else OtherStatusValues[static_cast<size_t>(entry)] = value;
}

void Tqo_Role::PushLookToAvatar() {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  // Conditions 21..27 show as the character's seven extra shapes, 15 and 19
  // as its two forced shapes; a cleared condition clears its shape.
  for (int32_t c = 21; c <= 27; ++c)
    if (Conditions[c] == 0) own->ExtraShapes[c - 21] = 0;
  if (Conditions[15] == 0) own->ShapeOverride1 = 0;
  if (Conditions[19] == 0) own->ShapeOverride2 = 0;

  auto set = [this](int32_t c) { return Conditions[c] != 0; };
  uint8_t status = 0;
  if (set(5)) status |= 0x01;
  if (set(9) || set(3) || set(6)) status |= 0x02;
  if (set(7)) status |= 0x04;
  if (set(4)) status |= 0x08;
  if (set(1)) status |= 0x10;
  if (set(8)) status |= 0x20;
  if (LookFlag) status |= 0x40;
  if (set(11) || set(12) || set(13) || set(14) || set(16) || set(18) || set(20)) status |= 0x80;
  own->ShapeFlags = status;

  uint8_t second = own->StatusByte & 0x3F;
  if (set(2)) second = static_cast<uint8_t>(second + 64);
  if (set(10)) second |= 0x80;
  own->StatusByte = second;
}

void Tqo_Role::RandomSpotNearAvatar(int16_t& x, int16_t& y) const {
  Tqo_Man* own = OwnMan();
  const int32_t baseX = own ? own->X() : 0;
  const int32_t baseY = own ? own->Y() : 0;
  x = static_cast<int16_t>(baseX + ProgramRandom(20) - 10);
  y = static_cast<int16_t>(baseY + ProgramRandom(20) - 10);
}

void Tqo_Role::ShowEscort() {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  const int32_t kind = EscortKind - 1;
  if (EscortKind == 0 || kind >= Tqo_Horse::kKinds) {
    own->Dismount();
    return;
  }
  own->Mount(kind);
  if (!own->Horse) return;
  own->Horse->Name = EscortName.substr(0, 10);
  own->Horse->Points = EscortValueB;
  own->Horse->MaxPoints = EscortValueC;
  own->Horse->ValueA = static_cast<uint32_t>(EscortValueA);
}

// --- Bags -------------------------------------------------------------------------------------

int32_t Tqo_Role::BagOfKind(uint8_t kind) {
  if (kind <= 9) return 1;
  if (kind <= 17) return 2;
  if ((kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 || kind == 47) return 3;
  if (kind == 34 || kind == 45) return 4;
  if ((kind >= 40 && kind <= 43) || kind == 50) return 5;
  return 0;
}

int32_t Tqo_Role::BagOfItem(uint16_t itemId) {
  // An id the table does not know (and the empty id 0) belongs to no bag,
  // whatever kind byte record 0 holds.
  if (!ItemTable || !ItemIdIndex || itemId == 0 || ItemIndexOf(itemId) == 0) return 0;
  return BagOfKind(ItemRecord(itemId).Kind());
}

bool Tqo_Role::RemoveItem(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return false;
  if (SpecialItemClass(itemId) == 1 && HoldsActivationValue(extra, key))
    for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
      if (Equipment[place].State == kEquipPending) {
        state = kEquipPending;
        break;
      }
  TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && (s.State & 0x7F) == state) {
      s.ItemId = 0;
      --b.ItemCount;
      --TotalItemCount;
      if (state == kOnShortcut && ShortcutLeavesWith(bag, itemId, true)) RemoveShortcutOfItem(itemId, extra, i, key);
      return true;
    }
  }
  return false;
}

TBagSlot* Tqo_Role::FindToolSlot(uint16_t itemId, int32_t* bagOut) {
  const int32_t bag = BagOfItem(itemId);
  if (bag != 3 && bag != 4) return nullptr;
  TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i)
    if (b.Slots[i].ItemId == itemId) {
      if (bagOut) *bagOut = bag;
      return &b.Slots[i];
    }
  return nullptr;
}

namespace {
struct TRoleIdRange {
  uint16_t low, high;
};

template <size_t N>
bool RoleInRanges(uint16_t id, const TRoleIdRange (&ranges)[N]) {
  for (const TRoleIdRange& r : ranges)
    if (id >= r.low && id <= r.high) return true;
  return false;
}

constexpr TRoleIdRange kBag3Carts[] = {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}};
constexpr TRoleIdRange kBag5Carts[] = {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
constexpr TRoleIdRange kMercenaries[] = {{43001, 43010}};
constexpr TRoleIdRange kPets[] = {{52001, 52019}};

// The first slot of the bag whose id lies in the ranges decides: its id
// when its key is not 0, else 0; -1 when the bag has none.
template <size_t N>
int32_t FirstCarried(const Tqo_Role::TBag& bag, const TRoleIdRange (&ranges)[N]) {
  for (int32_t i = 0; i < bag.Length; ++i) {
    const TBagSlot& s = bag.Slots[i];
    if (s.ItemId != 0 && RoleInRanges(s.ItemId, ranges)) return s.Key != 0 ? s.ItemId : 0;
  }
  return -1;
}
}  // namespace

uint16_t Tqo_Role::CartItem() const {
  int32_t id = FirstCarried(Bags[3], kBag3Carts);
  if (id < 0) id = FirstCarried(Bags[5], kBag5Carts);
  return static_cast<uint16_t>(id < 0 ? 0 : id);
}

uint16_t Tqo_Role::MercenaryItem() const {
  const int32_t id = FirstCarried(Bags[3], kMercenaries);
  return static_cast<uint16_t>(id < 0 ? 0 : id);
}

uint16_t Tqo_Role::PetItem() const {
  const int32_t id = FirstCarried(Bags[5], kPets);
  return static_cast<uint16_t>(id < 0 ? 0 : id);
}

uint8_t Tqo_Role::UniformKind() const {
  const TBag& b = Bags[5];
  for (int32_t i = 0; i < b.Length; ++i) {
    if (b.Slots[i].ItemId == 50060) return 1;
    if (b.Slots[i].ItemId == 50521) return 2;
  }
  return 0;
}

uint8_t Tqo_Role::WorkTitleOf() const {
  int32_t best = -1;
  int32_t level = 0;
  for (int32_t i = 0; i < kWorkSkills; ++i)
    if (WorkSkills[i].Level > level) {
      level = WorkSkills[i].Level;
      best = i;
    }
  if (best < 0 || level < 10) return 0;
  return static_cast<uint8_t>(best * 10 + std::min(level, 100) / 10);
}

bool Tqo_Role::HasBoxItem() const {
  for (int32_t i = 1; i < static_cast<int32_t>(Storage.size()); ++i)
    if (Storage[i].ItemId != 0) return true;
  return false;
}

bool Tqo_Role::AllowAction() {
  constexpr uint32_t kWindowMs = 1000;
  constexpr int32_t kActionsPerWindow = 5;
  const uint32_t now = GameClockMs();
  if (now - ActionTime > kWindowMs) {
    ActionTime = now;
    ActionCount = 1;
    return true;
  }
  if (ActionCount >= kActionsPerWindow) return false;
  ++ActionCount;
  return true;
}

int64_t Tqo_Role::TotalCombatExp() const {
  const int64_t units = Session ? Session->CombatExperienceUnits : 0;
  return units * 2000000000LL + static_cast<int64_t>(CombatExp);
}
