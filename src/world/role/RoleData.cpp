// The own character's role data: the role block of the three role-data
// messages, the bag entries before it, and the single changes by index and
// by skill table, with the shortcut and tool keys that follow an item's
// instance.
#include <climits>
#include <cstring>

#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "world/PlugInEnabled.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {
constexpr size_t kNameBlockBytes = 50;
constexpr uint16_t kWarningLetterA = 58137;
constexpr uint16_t kWarningLetterB = 58119;
// The wire carries good-evil and art tendency raised by 2000, unsigned; a
// value above this does not fit the field.
constexpr uint16_t kMaxOffsetValue = 34767;
constexpr int32_t kOffsetOf16 = 2000;

int16_t ReadOffsetValue(TPayloadReader& r, const char* field) {
  const uint16_t wire = r.ReadWord();
  if (wire > kMaxOffsetValue) throw TProtocolError(std::string("role block: ") + field + " out of range");
  return static_cast<int16_t>(wire - kOffsetOf16);
}

void ReadArt(TPayloadReader& r, TArt& art) {
  const uint8_t flag = r.ReadByte();
  const uint16_t level = r.ReadWord();
  const int32_t exp = r.ReadInt32();
  const uint16_t id = r.ReadWord();
  art = {flag, level, exp, id};
}

void MarkBattleData() {
  if (VH_Fight) VH_Fight->roleChanged = 1;
}

void SendFixed(const char* bytes, size_t count) {
  if (Commute) Commute->Send(std::string(bytes, count));
}
}  // namespace

// --- Bags ----------------------------------------------------------------------------------

void Tqo_Role::ClearBags() {
  for (TBag& bag : Bags) bag = TBag{};
  TotalItemCount = 0;
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place) Equipment[place] = {};
  Shortcuts = {};
}

void Tqo_Role::ClearBagMarks() {
  for (int32_t b = 1; b <= kBags; ++b)
    for (int32_t i = 0; i < Bags[b].Length; ++i) Bags[b].Slots[i].State &= 0x7F;
}

void Tqo_Role::StoreBagEntries(TPayloadReader& r, uint16_t count, int32_t* lettersA, int32_t* lettersB) {
  for (uint16_t n = 0; n < count; ++n) {
    const uint16_t id = r.ReadWord();
    const int16_t extra = static_cast<int16_t>(r.ReadWord());
    const uint8_t key = r.ReadByte();
    if (lettersA && id == kWarningLetterA) ++*lettersA;
    if (lettersB && id == kWarningLetterB) ++*lettersB;
    const int32_t bag = BagOfItem(id);
    if (bag == 0) continue;  // an item of no bag is skipped
    TBag& b = Bags[bag];
    if (b.Length >= kBagSlots) throw TProtocolError("role data: bag " + std::to_string(bag) + " overflows");
    TBagSlot& slot = b.Slots[b.Length];
    slot.ItemId = id;
    slot.Extra = extra;
    slot.Key = key;
    slot.Count = 1;
    slot.State = 0;
    ++b.ItemCount;
    ++b.Length;
    ++TotalItemCount;
  }
}

// --- The role block --------------------------------------------------------------------------

void Tqo_Role::ReadRoleBlock(TPayloadReader& r, size_t start) {
  r.Seek(start);
  MaxEssence = r.ReadWord();
  Essence = r.ReadWord();
  MaxQi = r.ReadInt32();
  Qi = r.ReadInt32();
  MaxSpirit = r.ReadWord();
  Spirit = r.ReadWord();
  InnerForce = r.ReadInt32();
  MaxInnerForce = r.ReadInt32();
  ArmStrength = r.ReadByte();
  Courage = r.ReadByte();
  Comprehension = r.ReadByte();
  Fortune = r.ReadByte();
  Concentration = r.ReadByte();
  Agility = r.ReadByte();
  Constitution = r.ReadByte();
  Castrated = r.ReadByte();
  LearningPoints = r.ReadWord();
  Attack = r.ReadInt32();
  Defence = r.ReadInt32();
  CombatExp = static_cast<uint32_t>(r.ReadInt32());
  Attr44 = r.ReadInt32();
  Attr45 = r.ReadInt32();
  Attr46 = r.ReadInt32();
  Attr47 = r.ReadInt32();
  Attr48 = r.ReadInt32();
  Load = r.ReadWord();
  HealItemCount = r.ReadWord();
  Satiety = r.ReadByte();
  r.ReadWord();  // not stored
  Hydration = r.ReadByte();
  KillingSpirit = r.ReadInt32();
  PkValue = r.ReadByte();
  Attr57 = r.ReadInt32();
  Attr58 = r.ReadInt32();
  Money = static_cast<uint32_t>(r.ReadInt32());
  Fame = static_cast<uint32_t>(r.ReadInt32());
  for (int32_t c = 0; c <= 20; ++c) Conditions[c] = static_cast<int16_t>(r.ReadWord());
  OnlineCounter = r.ReadInt32();
  OnlineValue2 = r.ReadInt32();
  Sex = r.ReadByte();
  SetProfession(r.ReadWord());
  MasterNpcId = r.ReadInt32();
  SpouseId = r.ReadInt32();
  Worldliness = static_cast<uint32_t>(r.ReadInt32());
  GoodEvil = ReadOffsetValue(r, "good-evil");
  SetOrgId(static_cast<int16_t>(r.ReadWord()));
  SetTeamId(static_cast<int16_t>(r.ReadWord()));
  SectSkillLevel = r.ReadByte();
  Attr74 = r.ReadInt32();
  ArtTendency = ReadOffsetValue(r, "art tendency");
  Attr81 = r.ReadInt32();
  Attr82 = r.ReadByte();
  Attr83 = r.ReadInt32();
  Attr84 = r.ReadByte();
  for (int16_t& art : EquippedArts) art = static_cast<int16_t>(r.ReadWord());
  for (TBasicSkill& s : BasicSkills) {
    s.Level = r.ReadWord();
    s.Exp = r.ReadInt32();
  }
  LiteracyLevel = r.ReadWord();
  LiteracyExp = r.ReadInt32();
  TradeLevel = r.ReadWord();
  TradeExp = r.ReadInt32();
  InnerForceSetting = r.ReadByte();
  ArtCount = r.ReadByte();
  for (int32_t i = 0; i < 16; ++i) ReadArt(r, Arts[i]);
  for (TWorkSkill& s : WorkSkills) {
    s.Level = r.ReadByte();
    s.Exp = r.ReadInt32();
  }
  Look = r.ReadByte();
  BattleLook = r.ReadByte();
  Attr250 = r.ReadByte();
  Attr251 = r.ReadByte();
  Attr252 = static_cast<uint32_t>(r.ReadInt32());
  Attr253 = static_cast<uint32_t>(r.ReadInt32());
  Attr254 = static_cast<uint32_t>(r.ReadInt32());
  Attr255 = static_cast<uint32_t>(r.ReadInt32());
  Attr247 = static_cast<uint32_t>(r.ReadInt32());
  Attr248 = static_cast<uint32_t>(r.ReadInt32());
  Attr249 = static_cast<uint32_t>(r.ReadInt32());
  Attr238 = r.ReadByte();
  Attr239 = r.ReadByte();
  Attr245 = r.ReadByte();
  Attr246 = r.ReadInt32();
  // The second part: a block of 555 bytes ends here, which the server never
  // sends; it stops as any other block ending early.
  const int32_t blockValue = r.ReadInt32();
  if (blockValue < 0) throw TProtocolError("role block: negative block value");
  RoleBlockValue = blockValue;
  for (int32_t i = 16; i < kArts; ++i) ReadArt(r, Arts[i]);
  for (int32_t c = 21; c <= 27; ++c) Conditions[c] = static_cast<int16_t>(r.ReadWord());
}

void Tqo_Role::FinishRoleData(bool full) {
  (void)full;  // the qi value of the full and attribute messages has no place on the map character
  Uniform = UniformKind();
  WorkTitle = WorkTitleOf();
  Tqo_Man* own = OwnMan();
  if (!own) return;
  own->SetPlayerLook(Look);
  own->SetPlayerBattleLook(BattleLook);
  own->GoodEvil = GoodEvil;
  own->PkValue = PkValue;
  own->Uniform = Uniform;
  own->RankTitle = WorkTitle;
  PushLookToAvatar();
}

void Tqo_Role::LoadRoleData(const std::string& data) {
  TPayloadReader r(data);
  StoreBagEntries(r, r.ReadWord(), nullptr, nullptr);
  Tqo_Man* own = OwnMan();
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place) {
    Equipment[place] = {};
    if (own) own->SetCharacterPiece(static_cast<uint8_t>(place), 0, 0, 0);
  }
  ReadRoleBlock(r, r.Position());
  FinishRoleData(false);
}

void Tqo_Role::LoadFullRoleData(const std::string& data) {
  TPayloadReader r(data);
  int32_t lettersA = 0;
  int32_t lettersB = 0;
  StoreBagEntries(r, r.ReadWord(), &lettersA, &lettersB);
  for (int32_t letters : {lettersA, lettersB})
    if (letters > 0 && NoteLog)
      NoteLog->AddSystemMessage("目前身上有" + std::to_string(letters) + "封警告函，超过三封就被开除，慎思...", 0);

  Tqo_Man* own = OwnMan();
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place) {
    const uint16_t id = r.ReadWord();
    const uint16_t extra = r.ReadWord();
    const uint8_t key = r.ReadByte();
    Equipment[place] = {id, extra, key, 0};
    if (id == 0) continue;
    RemoveItem(id, static_cast<int16_t>(extra), 0, key);
    if (own)
      own->SetCharacterPiece(static_cast<uint8_t>(place), static_cast<int16_t>(id), static_cast<int16_t>(extra), key);
  }
  if (CompactBagsHook) CompactBagsHook();
  else CompactBags();

  ReadRoleBlock(r, r.Position());
  if (Session) Session->OnlineCounter = OnlineCounter;

  HeadquartersLevel = r.ReadByte();
  FeatureSwitch = r.ReadByte();
  TailByte = r.ReadByte();
  const std::string date = r.ReadBytes(sizeof(double));
  std::memcpy(&TailDate, date.data(), sizeof(double));
  TailBattleValue = r.ReadInt32();
  TailStageValue = r.ReadInt32();
  TailShellValue = r.ReadWord();
  const uint8_t overflow = r.ReadByte();
  if (Session) Session->CombatExperienceUnits = overflow;

  FinishRoleData(true);
  if (own) {
    if (const uint16_t cart = CartItem()) own->AttachCar(cart);
    if (MercenaryItem() != 0) own->AttachSecondCar(MercenaryKind(), CurrentMercenaryName());
    const uint16_t pet = PetItem();
    if (pet != 0 && pet == PetKind()) own->AttachPet(PetKind(), std::string());
  }
  if (BonusSumsHook) BonusSumsHook();
  StorePlugInEnabled(TailStageValue);
}

void Tqo_Role::LoadRoleAttributes(const std::string& data) {
  TPayloadReader r(data);
  const std::string nameBlock = r.ReadBytes(kNameBlockBytes);
  if (Tqo_Man* own = OwnMan()) own->ReadEnterRecord(nameBlock);
  ReadRoleBlock(r, r.Position());
  FinishRoleData(true);
}

// --- Single changes ------------------------------------------------------------------------

namespace {
template <typename T>
T Checked(int64_t value, int64_t low, int64_t high, const char* what) {
  if (value < low || value > high) throw TProtocolError(std::string(what) + ": value out of range");
  return static_cast<T>(value);
}

void CheckIndex(uint8_t index, int32_t count, const char* what) {
  if (index >= count) throw TProtocolError(std::string(what) + ": index out of range");
}
}  // namespace

void Tqo_Role::SetIndexed(uint8_t code, uint8_t index, int64_t value) {
  switch (code) {
    case 62:
      // A 16-bit value, signed or unsigned on the wire.
      CheckIndex(index, kConditions, "condition");
      Conditions[index] = static_cast<int16_t>(Checked<int32_t>(value, -32768, 65535, "condition") & 0xFFFF);
      PushLookToAvatar();
      break;
    case 85:
      CheckIndex(index, kEquippedArts, "art place");
      EquippedArts[index] = static_cast<int16_t>(Checked<int32_t>(value, -32768, 65535, "art place") & 0xFFFF);
      break;
    default:
      break;
  }
  MarkBattleData();
}

void Tqo_Role::SetSkillValue(uint8_t code, uint8_t index, int64_t value, uint8_t kind) {
  switch (code) {
    case 100: {
      CheckIndex(index, kBasicSkills, "basic skill");
      TBasicSkill& s = BasicSkills[index];
      if (kind == 1) s.Level = Checked<uint16_t>(value, 0, 0xFFFF, "basic skill level");
      else if (kind == 2) s.Exp = Checked<int32_t>(value, INT32_MIN, INT32_MAX, "basic skill exp");
      else if (kind == 3) SendFixed("\x2D\x03", 2);
      break;
    }
    case 181: {
      CheckIndex(index, kArts, "art");
      TArt& a = Arts[index];
      if (kind == 1) a.Flag = Checked<uint8_t>(value, 0, 0xFF, "art flag");
      else if (kind == 2) a.Level = Checked<uint16_t>(value, 0, 0xFFFF, "art level");
      else if (kind == 3) a.Exp = Checked<int32_t>(value, INT32_MIN, INT32_MAX, "art exp");
      else if (kind == 4) a.SkillId = Checked<uint16_t>(value, 0, 0xFFFF, "art id");
      else if (kind == 5) SendFixed("\x96\xCA", 2);
      break;
    }
    case 190: {
      CheckIndex(index, kWorkSkills, "work skill");
      TWorkSkill& s = WorkSkills[index];
      if (kind == 1) s.Level = Checked<uint8_t>(value, 0, 0xFF, "work skill level");
      else if (kind == 2) s.Exp = Checked<int32_t>(value, INT32_MIN, INT32_MAX, "work skill exp");
      else if (kind == 3) SendFixed("\x31\x0C\x06", 3);
      break;
    }
    default:
      break;
  }
  MarkBattleData();
}

// --- Keys and extras of an item's instance ----------------------------------------------------

void Tqo_Role::UpdateToolKey(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey) {
  if (AdvancedToolId == itemId && AdvancedToolExtra == extra && AdvancedToolKey == oldKey) AdvancedToolKey = newKey;
  TBag& bag = Bags[3];
  auto find = [&](uint8_t state) -> TBagSlot* {
    for (int32_t i = 0; i < bag.Length; ++i) {
      TBagSlot& s = bag.Slots[i];
      if (s.ItemId == itemId && s.Extra == extra && s.Key == oldKey && (s.State & 0x7F) == state) return &s;
    }
    return nullptr;
  };
  if (TBagSlot* s = find(4)) {
    s->Key = newKey;
    s->State &= 0x80;
    return;
  }
  if (TBagSlot* s = find(20)) {
    s->Key = newKey;
    UpdateShortcutKey(itemId, extra, newKey, oldKey);
    return;
  }
  if (TBagSlot* s = find(0)) s->Key = newKey;
}

void Tqo_Role::UpdateShortcutKey(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey) {
  const uint8_t selected = Cursor ? Cursor->PendingShortcut : Tqo_Cursor::kNoShortcut;
  if (selected >= kShortcuts) return;
  TShortcut& s = Shortcuts[selected];
  if (!s.InUse || s.ItemId != itemId || s.Extra != extra || s.Key != oldKey) return;
  s.Key = newKey;
  if (!GameSet || GameSet->ShortcutPage < 1 || GameSet->ShortcutPage > 50) return;
  constexpr size_t kRecordBytes = 10;
  constexpr size_t kKeyOffset = 4;
  const size_t at = ((GameSet->ShortcutPage - 1) * kShortcuts + selected) * kRecordBytes + kKeyOffset;
  GameSet->ShortcutSlots[at] = newKey;
}

void Tqo_Role::ClearLockedItem(uint16_t itemId, int16_t extra, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  for (int32_t i = 0; i < Bags[bag].Length; ++i) {
    TBagSlot& s = Bags[bag].Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && (s.State & 0x7F) == kExchanged) {
      s.State = static_cast<uint8_t>((s.State & 0x80) | kNormal);
      return;
    }
  }
}

void Tqo_Role::SetItemExtra(uint16_t itemId, int16_t extra, int16_t newExtra, uint8_t key) {
  TRoleEquipment& weapon = Equipment[6];
  if (weapon.ItemId == itemId && static_cast<int16_t>(weapon.Extra) == extra && weapon.Key == key) {
    weapon.Extra = static_cast<uint16_t>(newExtra);
    return;
  }
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  for (int32_t i = 0; i < Bags[bag].Length; ++i) {
    TBagSlot& s = Bags[bag].Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key) {
      s.Extra = newExtra;
      return;
    }
  }
}

void Tqo_Role::DecrementShortcut(uint16_t itemId, int16_t extra, uint8_t key) {
  for (TShortcut& s : Shortcuts) {
    if (s.ItemId != itemId || s.Extra != extra || s.Key != key) continue;
    if (key == 1) s.ItemId = 0;
    else --s.Key;
  }
}

void Tqo_Role::RefreshShortcut(uint8_t slot) {
  if (slot >= kShortcuts) return;  // 255: none
  TShortcut& s = Shortcuts[slot];
  if (!s.InUse || s.BagSlot >= kBagSlots) return;
  TBagSlot& b = Bags[3].Slots[s.BagSlot];
  s.ItemId = b.ItemId;
  s.Extra = b.Extra;
  s.Key = b.Key;
  s.Count = 1;
  b.State = 20;
}
