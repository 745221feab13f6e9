// Putting equipment on and taking it off with the server's two-step
// handshake (the item moves at once and is marked; the server's equipment
// messages confirm or undo), the server-ordered removals, the sect equipment
// handed out and back at scene entry, and the belt bag's moves.
#include <algorithm>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/FeatureListHooks.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint32_t kEquipGapMs = 500;
constexpr int32_t kWeaponPlace = 6;

bool RoleEquipmentIn(uint16_t id, uint16_t low, uint16_t high) { return id >= low && id <= high; }

template <size_t N>
bool RoleEquipmentListed(uint16_t id, const uint16_t (&list)[N]) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

constexpr uint16_t kSectEquipment[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                       22055, 23032, 24026, 25045, 26062, 27123};
// The first six: the sect weapons the scene entry looks for.
constexpr uint16_t kSectWeapons[] = {11128, 12122, 13062, 14050, 15073, 18057};
constexpr uint16_t kKitSects[] = {10, 15, 19, 23, 32, 36};

struct TRoleEquipmentRange {
  uint16_t low, high;
};
// The profession item lists' first lists (24060-24070, 24108-24129) and the
// further headquarters items.
constexpr TRoleEquipmentRange kHeadquartersRanges[] = {
    {24060, 24070}, {24108, 24129}, {11023, 11023}, {11176, 11176}, {12176, 12177}, {13017, 13017},
    {13101, 13101}, {14091, 14091}, {14909, 14911}, {15115, 15115}, {18070, 18071}, {18112, 18116},
    {20048, 20048}, {20085, 20085}, {20827, 20827}, {22056, 22056}, {22093, 22093}, {23020, 23020},
    {23033, 23033}, {24027, 24028}, {25046, 25046}, {25082, 25082}, {26827, 26827}, {27124, 27125},
    {27173, 27173}, {58404, 58406}};
constexpr TRoleEquipmentRange kRestrictedRanges[] = {
    {11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111}, {13017, 13017},
    {13024, 13033}, {13049, 13058}, {14019, 14028}, {14040, 14049}, {15020, 15029}, {15053, 15062},
    {18013, 18022}, {18038, 18047}, {20028, 20029}, {20044, 20045}, {20048, 20048}, {20827, 20827},
    {22028, 22029}, {22051, 22052}, {22056, 22056}, {23020, 23020}, {23033, 23033}, {24027, 24028},
    {25026, 25027}, {25041, 25042}, {25046, 25046}, {26033, 26034}, {26059, 26060}, {26827, 26827},
    {27078, 27079}, {27113, 27114}, {27124, 27125}};
constexpr TRoleEquipmentRange kAttributeWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                        {15119, 15123}, {15901, 15906}, {18120, 18124}};

template <size_t N>
bool RoleEquipmentInRanges(uint16_t id, const TRoleEquipmentRange (&ranges)[N]) {
  return std::any_of(std::begin(ranges), std::end(ranges), [id](const TRoleEquipmentRange& r) { return RoleEquipmentIn(id, r.low, r.high); });
}

bool IsAttributeWeapon(uint16_t id) { return RoleEquipmentInRanges(id, kAttributeWeapons); }

bool AttributeEffectRuns() {
  return VH_Fight && std::any_of(VH_Fight->AttributeWeaponFlags.begin(), VH_Fight->AttributeWeaponFlags.end(),
                                 [](uint8_t f) { return f != 0; });
}

bool MudPuppetRuns() { return VH_Fight && VH_Fight->puppetEffect != 0; }

bool BattleOfKind(uint8_t kind) { return VH_Fight && VH_Fight->warKind == kind; }

uint16_t RoleEquipmentCurrentMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

bool ValidPlace(int32_t place) { return place >= 1 && place <= Tqo_Role::kEquipmentPlaces; }

void ClearPiece(int32_t place) {
  if (Tqo_Man* own = OwnMan()) own->ClearCharacterPiece(static_cast<uint8_t>(place));
}

std::string RoleEquipmentWord(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string ItemBytes(uint16_t id, int16_t extra, uint8_t key) {
  return RoleEquipmentWord(id) + RoleEquipmentWord(static_cast<uint16_t>(extra)) + std::string(1, static_cast<char>(key));
}

}  // namespace

int32_t Tqo_Role::EquipPlaceOfItem(uint16_t itemId) {
  if (!ItemTable || !ItemIdIndex || ItemIndexOf(itemId) == 0) return -1;
  return ItemRecord(itemId).EquipPlace();
}

bool Tqo_Role::IsSectEquipment(uint16_t itemId) { return RoleEquipmentListed(itemId, kSectEquipment); }

bool Tqo_Role::IsOutsideSectKit(uint16_t itemId) const {
  const uint16_t sect = Profession();
  return RoleEquipmentListed(sect, kKitSects) && !IsSectEquipment(itemId);
}

bool Tqo_Role::IsHeadquartersEquipment(uint16_t itemId) {
  return IsGlowPieceItem(itemId) || RoleEquipmentInRanges(itemId, kHeadquartersRanges);
}

bool Tqo_Role::IsRestrictedEquipment(uint16_t itemId) {
  return IsGlowPieceItem(itemId) || RoleEquipmentInRanges(itemId, kRestrictedRanges);
}

// --- Putting on and taking off -------------------------------------------------------------

void Tqo_Role::EquipFromBag(int32_t place, int32_t bag, int32_t slot) {
  if (!ValidPlace(place) || (bag != 1 && bag != 2) || slot < 0 || slot >= kBagSlots) return;
  const uint32_t now = GameClockMs();
  if (now - EquipActionTime < kEquipGapMs) return;
  EquipActionTime = now;
  TBag& b = Bags[bag];
  TBagSlot& s = b.Slots[slot];
  if (s.ItemId == 0) return;
  const uint16_t id = s.ItemId;
  if (RoleEquipmentIn(id, 14901, 14908) && (static_cast<uint16_t>(s.Extra) & 255) / 4 == 0) {
    Notice("这把枪尚未装填子弹 无法装备");
    return;
  }
  if (bag == 1 && AttributeEffectRuns()) {
    Notice("属性武器效果尚未结束,无法卸下此装备");
    return;
  }
  if (MudPuppetRuns()) {
    Notice("绝学泥偶效用仍在,不得使用此指令");
    return;
  }
  if ((s.State & 0x7F) != 0) return;
  if (place == kWeaponPlace && BattleOfKind(9) && CommandPanelState &&
      id / 1000 != CommandPanelState->SelfArtWeaponClass) {
    Notice("自创武功时只能换同性质武器");
    return;
  }
  const uint16_t map = RoleEquipmentCurrentMap();
  if (IsHeadquartersEquipment(id) && (BattleOfKind(6) || BattleOfKind(18) || map == 64 || map == 1744)) {
    Notice("武林大会中无法使用此装备");
    return;
  }
  if (BattleOfKind(10) && (IsHeadquartersEquipment(id) || IsOutsideSectKit(id))) {
    Notice("门派竞技中无法使用此装备");
    return;
  }
  if (EquipPlaceOfItem(id) != place) return;
  if (!MeetsEquipRequirement(ItemRecord(id))) {
    Notice("条件不足，无法装备");
    return;
  }
  TRoleEquipment& e = Equipment[place];
  const TRoleEquipment old = e;
  if (old.ItemId != 0) {
    if (old.State == kEquipPending) return;
    if (MsgSender) MsgSender->SendUnequip(place);
  }
  if (MsgSender) MsgSender->SendEquip(place, id, s.Extra, s.Key);
  e = {id, static_cast<uint16_t>(s.Extra), s.Key, kEquipPending};
  if (old.ItemId != 0) {
    s.ItemId = old.ItemId;
    s.Extra = static_cast<int16_t>(old.Extra);
    s.Key = old.Key;
    s.Count = 1;
    s.State = kTakenOff;
  } else {
    s.ItemId = 0;
    s.State = 0;
    --b.ItemCount;
    --TotalItemCount;
  }
  if (place == kWeaponPlace && VH_Fight) VH_Fight->AssignSkillsToButtons();
}

void Tqo_Role::Unequip(int32_t place) {
  if (!ValidPlace(place)) return;
  TRoleEquipment& e = Equipment[place];
  if (IsAttributeWeapon(e.ItemId) && AttributeEffectRuns()) {
    Notice("属性武器效果尚未结束,无法卸下此装备");
    return;
  }
  if (MudPuppetRuns()) {
    Notice("绝学泥偶效用仍在,不得使用此指令");
    return;
  }
  if (e.ItemId == 0 || e.State == kEquipPending) return;
  if (BattleOfKind(10) && RoleEquipmentListed(Profession(), kKitSects) && place != kWeaponPlace) {
    Notice("门派竞技中无法卸下此装备");
    return;
  }
  if (place == kWeaponPlace && BattleOfKind(9) && !(CommandPanelState && CommandPanelState->SelfArtWeaponClass == 18)) {
    Notice("自创武功时不能卸下武器");
    return;
  }
  if (MsgSender) MsgSender->SendUnequip(place);
  const TRoleEquipment old = e;
  e.ItemId = 0;
  AddItem(old.ItemId, static_cast<int16_t>(old.Extra), kTakenOff, old.Key);
  if (place == kWeaponPlace && VH_Fight) VH_Fight->AssignSkillsToButtons();
}

void Tqo_Role::ConfirmEquip(int32_t place, uint16_t itemId, uint8_t key, int16_t extra) {
  if (!ValidPlace(place)) return;
  TRoleEquipment& e = Equipment[place];
  if (e.ItemId == itemId && static_cast<int16_t>(e.Extra) == extra && e.Key == key) {
    e.State = 0;
    if (BonusSumsHook) BonusSumsHook();
  }
  if (e.ItemId == itemId && SpecialItemClass(itemId) == 1 &&
      HoldsActivationValue(static_cast<int16_t>(e.Extra), e.Key)) {
    e.State = 0;
    e.Extra = static_cast<uint16_t>(extra);
    e.Key = key;
  }
}

void Tqo_Role::PutOnSectItem(uint16_t itemId, int16_t extra, uint8_t key, int32_t place) {
  if (!ValidPlace(place)) return;
  Equipment[place] = {itemId, static_cast<uint16_t>(extra), key, 0};
  RemoveItem(itemId, extra, kNormal, key);
}

void Tqo_Role::RemoveEquipRecord(uint16_t itemId, int16_t extra, uint8_t key) {
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place) {
    TRoleEquipment& e = Equipment[place];
    if (e.State == kEquipPending && e.ItemId == itemId && static_cast<int16_t>(e.Extra) == extra && e.Key == key) {
      e = TRoleEquipment{};
      AddItem(itemId, extra, kNormal, key);
      return;
    }
  }
}

void Tqo_Role::ConfirmUnequip(int32_t place) {
  if (!ValidPlace(place)) return;
  bool done = false;
  for (int32_t bag = 1; bag <= 2 && !done; ++bag) {
    TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      TBagSlot& s = b.Slots[i];
      if (s.ItemId != 0 && (s.State & 0x7F) == kTakenOff && EquipPlaceOfItem(s.ItemId) == place) {
        s.State = static_cast<uint8_t>(s.State & 0x80);
        done = true;
        break;
      }
    }
  }
  if (BonusSumsHook) BonusSumsHook();
}

namespace {
// Empties a place and gives its item back to the bags.
void ReturnPlace(Tqo_Role& role, int32_t place) {
  TRoleEquipment& e = role.Equipment[place];
  if (e.ItemId == 0) return;
  const TRoleEquipment old = e;
  e = TRoleEquipment{};
  role.AddItem(old.ItemId, static_cast<int16_t>(old.Extra), 0, old.Key);
}
}  // namespace

void Tqo_Role::ServerUnequip(uint8_t code) {
  switch (code) {
    case 10:
      for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
        if (place != 5 && place != kWeaponPlace) ReturnPlace(*this, place);
      if (Tqo_Man* own = OwnMan()) {
        own->ClearCharacterPiece(1);
        own->ClearCharacterPiece(3);
        own->ClearCharacterPiece(6);
      }
      return;
    case 11: RemoveAllSectItems(); return;
    case 12:
      if (RoleEquipmentListed(Equipment[kWeaponPlace].ItemId, kSectWeapons)) {
        ReturnPlace(*this, kWeaponPlace);
        ClearPiece(kWeaponPlace);
      }
      RemoveSectItemsFromBag1();
      return;
    case 13:
      ReturnPlace(*this, kWeaponPlace);
      ClearPiece(kWeaponPlace);
      return;
    default:
      if (code >= 21 && code <= 29) {
        const int32_t place = code - 20;
        ReturnPlace(*this, place);
        if (place == 1 || place == 3 || place == 6) ClearPiece(place);
      }
      return;
  }
}

bool Tqo_Role::UnequipSpecial(uint16_t itemId, int16_t extra, uint8_t key) {
  const int32_t place = EquipPlaceOfItem(itemId);
  if (!ValidPlace(place)) return false;
  TRoleEquipment& e = Equipment[place];
  if (e.ItemId != itemId || static_cast<int16_t>(e.Extra) != extra || e.Key != key || e.State == kEquipPending)
    return false;
  if (MsgSender) MsgSender->SendUnequip(place);
  e.ItemId = 0;
  return true;
}

// --- Sect equipment ------------------------------------------------------------------------------

void Tqo_Role::RemoveSectItemsFromBag1() {
  TBag& b = Bags[1];
  for (int32_t i = 0; i < b.Length; ++i) {
    TBagSlot& s = b.Slots[i];
    if (!RoleEquipmentListed(s.ItemId, kSectWeapons)) continue;
    if ((s.State & 0x7F) == kOnShortcut) RemoveShortcutOfItem(s.ItemId, s.Extra, i, s.Key);
    s.ItemId = 0;
    s.Extra = 0;
    s.Key = 0;
    s.State = 0;
    --b.ItemCount;
    --TotalItemCount;
  }
}

void Tqo_Role::RemoveAllSectItems() {
  for (int32_t bag : {2, 1}) {
    TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      TBagSlot& s = b.Slots[i];
      if (!IsSectEquipment(s.ItemId)) continue;
      s.ItemId = 0;
      s.Extra = 0;
      s.Key = 0;
      s.State = 0;
      --b.ItemCount;
      --TotalItemCount;
    }
  }
  // A place is no bag slot: zeroing it leaves the bag counts as they are.
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (IsSectEquipment(Equipment[place].ItemId)) Equipment[place] = TRoleEquipment{};
}

void Tqo_Role::ApplySceneEquipRules() {
  const uint16_t map = RoleEquipmentCurrentMap();
  if (map != 64 && map != 1744) return;
  bool any = false;
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId != 0 && IsHeadquartersEquipment(Equipment[place].ItemId)) {
      Unequip(place);
      any = true;
    }
  if (any) Notice("进入武林大会会场，卸下总坛装备");
}

void Tqo_Role::CheckSectEquipment() {
  ApplySceneEquipRules();
  const uint16_t map = RoleEquipmentCurrentMap();
  const uint16_t sect = Profession();
  auto bag1HasSectWeapon = [this] {
    for (int32_t i = 0; i < Bags[1].Length; ++i)
      if (RoleEquipmentListed(Bags[1].Slots[i].ItemId, kSectWeapons)) return true;
    return false;
  };
  auto askForKit = [&](uint16_t code) {
    if (TotalItemCount > 385) Notice("身上物品太多，门派装备可能放不下");
    if (!bag1HasSectWeapon() && MsgSender) MsgSender->SendFamily9B(9, RoleEquipmentWord(code));
  };
  auto handBack = [&](uint16_t code) {
    if (bag1HasSectWeapon() && MsgSender) MsgSender->SendFamily9B(10, RoleEquipmentWord(code));
  };
  if (sect <= 100 || (map != 1744 && map != 2000)) {
    if (!RoleEquipmentListed(sect, kKitSects)) return;
    if (map >= 1706 && map <= 1721) {
      constexpr std::pair<uint16_t, uint16_t> kHomes[] = {{10, 1710}, {15, 1713}, {19, 1714},
                                                          {23, 1715}, {32, 1718}, {36, 1720}};
      uint16_t home = 0;
      for (auto [s, m] : kHomes)
        if (s == sect) home = m;
      if (map != home) return;
      if (FactionManager)
        for (size_t i = 0; i < 11; ++i) {
          const TSectGate& g = FactionManager->SectGates[i];
          if (g.SectId == sect) {
            if (!g.Open) return;
            break;
          }
        }
      askForKit(sect);
      return;
    }
    constexpr uint16_t kHandBackMaps[] = {2100, 2201, 2401, 3100, 4000, 5100, 5101};
    if (RoleEquipmentListed(map, kHandBackMaps)) handBack(sect);
    return;
  }
  if (map == 1744) {
    if (FactionManager && FactionManager->SectGates[11].SectId > 100 && FactionManager->SectGates[11].Open == 1)
      askForKit(sect);
  } else {
    handBack(sect);
  }
}

void Tqo_Role::ShowAttributeWeaponInfo() {
  constexpr uint8_t kBurstAttribute = 11;
  constexpr int32_t kBurstSkillKind = 23;
  if (!Session) return;
  const TRoleEquipment& weapon = Equipment[kWeaponPlace];
  for (size_t n = 1; n <= TGameSession::kAncientWeapons; ++n) {
    const TGameSession::TAncientWeapon& w = Session->AncientWeapons[n];
    if (w.ItemId != weapon.ItemId || w.Serial != weapon.Extra) continue;
    // A burst attribute still without its paired skill asks for one. The
    // serial goes as its unsigned value: as a signed one, serial 65535
    // would read as the list's unset tag -1.
    if ((w.Attribute1Kind == kBurstAttribute || w.Attribute2Kind == kBurstAttribute) && w.SkillId == 0)
      FeatureListHooks.Fill(0, kBurstSkillKind, std::to_string(weapon.Extra));
    return;
  }
}

// --- The belt bag --------------------------------------------------------------------------------

void Tqo_Role::PutIntoStorage(int32_t place, int32_t bag, int32_t slot) {
  constexpr uint16_t kBeltBagItem = 40943;
  if (place < 0 || place > 6 || bag < 1 || bag > 4 || slot < 0 || slot >= kBagSlots) return;
  const uint32_t now = GameClockMs();
  if (now - EquipActionTime < kEquipGapMs) return;
  EquipActionTime = now;
  TBag& b = Bags[bag];
  TBagSlot& s = b.Slots[slot];
  if (s.ItemId == 0 || s.State != 0) return;
  if (ItemActivatedHook && ItemActivatedHook(s.ItemId, s.Extra, s.Key)) return;
  const uint8_t transfer = ItemRecord(s.ItemId).TransferClass();
  if ((s.ItemId == kBeltBagItem || transfer == 4 || transfer == 8 || transfer == 12) && !RoleEquipmentIn(s.ItemId, 58404, 58406)) {
    Notice("此物品不可存放");
    return;
  }
  TStorageSlot& p = Storage[static_cast<size_t>(place) + 1];
  const TStorageSlot before = p;
  if (before.ItemId != 0) {
    if (before.State1 == kStoragePending) return;
    if (CurrentLoad() + ItemRecord(before.ItemId).Weight() > MaxLoad()) {
      Notice("负重超载，无法拿霹雳腰包上的东西");
      return;
    }
    if (MsgSender) MsgSender->SendFamily98(15, ItemBytes(before.ItemId, before.Extra, before.Key));
  }
  if (MsgSender) MsgSender->SendFamily98(14, ItemBytes(s.ItemId, s.Extra, s.Key));
  p = {s.ItemId, s.Extra, s.Key, kStoragePending, static_cast<uint8_t>(bag)};
  s.ItemId = 0;
  --b.ItemCount;
  --TotalItemCount;
  if (before.ItemId != 0) AddItem(before.ItemId, before.Extra, kExchanged, before.Key);
}

void Tqo_Role::TakeFromStorage(int32_t place) {
  if (place < 0 || place > 6) return;
  TStorageSlot& p = Storage[static_cast<size_t>(place) + 1];
  if (p.ItemId == 0 || p.State1 == kStoragePending) return;
  const uint16_t id = p.ItemId;
  const uint16_t map = RoleEquipmentCurrentMap();
  if (RoleEquipmentIn(id, 58404, 58406)) {
    if (map == 1744 || map == 1755) {
      Notice("特殊场景,请装备统一装备");
      return;
    }
    if (map >= 1706 && map <= 1721) {
      Notice("特殊场景,不能取出此物品");
      return;
    }
  }
  if (map == 1750 || map == 1751) {
    constexpr uint16_t kBarred[] = {28055, 28056, 28168, 28170, 28171, 28172, 28173, 28202};
    if (ItemRecord(id).Kind() == 18 || RoleEquipmentListed(id, kBarred)) {
      Notice("特殊场景不能使用此物品");
      return;
    }
  }
  if (CurrentLoad() + ItemRecord(id).Weight() > MaxLoad()) {
    Notice("负重超载，无法拿霹雳腰包上的东西");
    return;
  }
  if (ItemCount(false) >= 300) {
    Notice("空间不足，无法拿霹雳腰包上的东西");
    return;
  }
  if (MsgSender) MsgSender->SendFamily98(15, ItemBytes(id, p.Extra, p.Key));
  const TStorageSlot taken = p;
  p.ItemId = 0;
  AddItem(taken.ItemId, taken.Extra, kExchanged, taken.Key);
}

void Tqo_Role::ConfirmStorage(uint16_t itemId, int16_t extra, uint8_t key) {
  for (size_t i = 1; i < Storage.size(); ++i) {
    TStorageSlot& p = Storage[i];
    if (p.ItemId == itemId && p.Extra == extra && p.Key == key && p.State1 == kStoragePending) {
      p.State1 = 0;
      return;
    }
  }
}

void Tqo_Role::SetStoragePlace(uint16_t itemId, int16_t extra, int32_t place, uint8_t state, uint8_t key) {
  if (place < 0 || place > 6) return;
  Storage[static_cast<size_t>(place) + 1] = {itemId, extra, key, state, AddItemMark};
}
