// The own character's attributes by code: the server's attribute message
// with the rules that hang on a change (healing, learning-point storing,
// the children's inner-force hook), and the code-driven set and test that
// map events, crafting and item rules use.
#include <climits>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "requests/Tqo_MsgSender.h"
#include "session/Tqo_GameSet.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {
// How a code's field is stored and what it accepts.
enum class TFieldKind : uint8_t {
  None,
  U8,      // 0..255
  U16,     // 0..65535
  LowU16,  // any value, its low 16 bits stored
  W16,     // -32768..65535, stored in 16 bits
  I16,     // -32768..32767
  I32,     // 32-bit signed
  U32,     // 0..4294967295
  Sect,    // the own player record's sect, organisation and team (0..65535)
  Org,
  Party,
  MaxLoad,  // test only: the carrying capacity
};

struct TFieldRef {
  TFieldKind Kind = TFieldKind::None;
  void* Ptr = nullptr;
};

TFieldRef F(TFieldKind kind, void* ptr) { return {kind, ptr}; }

// The fields of the attribute message's codes.
TFieldRef MessageField(Tqo_Role& r, uint8_t code) {
  using K = TFieldKind;
  switch (code) {
    case 21: return F(K::U16, &r.MaxEssence);
    case 22: return F(K::U16, &r.Essence);
    case 23: return F(K::I32, &r.MaxQi);
    case 24: return F(K::I32, &r.Qi);
    case 25: return F(K::U16, &r.MaxSpirit);
    case 26: return F(K::U16, &r.Spirit);
    case 27: return F(K::I32, &r.InnerForce);
    case 28: return F(K::I32, &r.MaxInnerForce);
    case 30: return F(K::U8, &r.ArmStrength);
    case 31: return F(K::U8, &r.Courage);
    case 32: return F(K::U8, &r.Comprehension);
    case 33: return F(K::U8, &r.Fortune);
    case 34: return F(K::U8, &r.Concentration);
    case 35: return F(K::U8, &r.Agility);
    case 36: return F(K::U8, &r.Constitution);
    case 37: return F(K::U8, &r.Castrated);
    case 40: return F(K::LowU16, &r.LearningPoints);
    case 41: return F(K::I32, &r.Attack);
    case 42: return F(K::I32, &r.Defence);
    case 43: return F(K::U32, &r.CombatExp);
    case 44: return F(K::I32, &r.Attr44);
    case 45: return F(K::I32, &r.Attr45);
    case 46: return F(K::I32, &r.Attr46);
    case 47: return F(K::I32, &r.Attr47);
    case 48: return F(K::I32, &r.Attr48);
    case 50: return F(K::U16, &r.Load);
    case 51: return F(K::U16, &r.HealItemCount);
    case 52: return F(K::U8, &r.Satiety);
    case 54: return F(K::U8, &r.Hydration);
    case 55: return F(K::I32, &r.KillingSpirit);
    case 56: return F(K::U8, &r.PkValue);
    case 57: return F(K::I32, &r.Attr57);
    case 58: return F(K::I32, &r.Attr58);
    case 60: return F(K::U32, &r.Money);
    case 61: return F(K::U32, &r.Fame);
    case 64: return F(K::U8, &r.Sex);
    case 65: return F(K::Sect, nullptr);
    case 66: return F(K::I32, &r.MasterNpcId);
    case 67: return F(K::I32, &r.SpouseId);
    case 68: return F(K::U32, &r.Worldliness);
    case 69: return F(K::I16, &r.GoodEvil);
    case 70: return F(K::Org, nullptr);
    case 73: return F(K::U8, &r.SectSkillLevel);
    case 74: return F(K::I32, &r.Attr74);
    case 75: return F(K::Party, nullptr);
    case 80: return F(K::I16, &r.ArtTendency);
    case 81: return F(K::I32, &r.Attr81);
    case 82: return F(K::U8, &r.Attr82);
    case 83: return F(K::I32, &r.Attr83);
    case 84: return F(K::U8, &r.Attr84);
    case 170: return F(K::U16, &r.LiteracyLevel);
    case 171: return F(K::I32, &r.LiteracyExp);
    case 172: return F(K::U16, &r.TradeLevel);
    case 173: return F(K::I32, &r.TradeExp);
    case 175: return F(K::U8, &r.InnerForceSetting);
    case 180: return F(K::U8, &r.ArtCount);
    case 230: return F(K::U8, &r.Look);
    case 231: return F(K::U8, &r.BattleLook);
    case 238: return F(K::U8, &r.Attr238);
    case 239: return F(K::U8, &r.Attr239);
    case 245: return F(K::U8, &r.Attr245);
    case 246: return F(K::I32, &r.Attr246);
    case 247: return F(K::U32, &r.Attr247);
    case 248: return F(K::U32, &r.Attr248);
    case 249: return F(K::U32, &r.Attr249);
    case 250: return F(K::U8, &r.Attr250);
    case 251: return F(K::U8, &r.Attr251);
    case 252: return F(K::U32, &r.Attr252);
    case 253: return F(K::U32, &r.Attr253);
    case 254: return F(K::U32, &r.Attr254);
    case 255: return F(K::U32, &r.Attr255);
    default: return {};
  }
}

// The fields of a folded code of the code-driven set and test.
TFieldRef CodeField(Tqo_Role& r, uint8_t code) {
  using K = TFieldKind;
  if (code == 53) return F(K::U16, &r.LoadBonus);
  if (code >= 85 && code <= 99) return F(K::W16, &r.EquippedArts[code - 85]);
  if (code >= 100 && code <= 129) {
    TBasicSkill& s = r.BasicSkills[(code - 100) / 2];
    return code % 2 == 0 ? F(K::U16, &s.Level) : F(K::I32, &s.Exp);
  }
  if (code >= 190 && code <= 211) {
    TWorkSkill& s = r.WorkSkills[(code - 190) / 2];
    return code % 2 == 0 ? F(K::U8, &s.Level) : F(K::I32, &s.Exp);
  }
  return MessageField(r, code);
}

bool Fits(TFieldKind kind, int64_t v) {
  switch (kind) {
    case TFieldKind::U8: return v >= 0 && v <= 0xFF;
    case TFieldKind::U16:
    case TFieldKind::Sect:
    case TFieldKind::Org:
    case TFieldKind::Party: return v >= 0 && v <= 0xFFFF;
    case TFieldKind::LowU16: return true;
    case TFieldKind::W16: return v >= -32768 && v <= 0xFFFF;
    case TFieldKind::I16: return v >= -32768 && v <= 32767;
    case TFieldKind::I32: return v >= INT32_MIN && v <= INT32_MAX;
    case TFieldKind::U32: return v >= 0 && v <= 0xFFFFFFFFLL;
    default: return false;
  }
}

void Store(Tqo_Role& r, TFieldRef f, int64_t v) {
  switch (f.Kind) {
    case TFieldKind::U8: *static_cast<uint8_t*>(f.Ptr) = static_cast<uint8_t>(v); break;
    case TFieldKind::U16:
    case TFieldKind::LowU16: *static_cast<uint16_t*>(f.Ptr) = static_cast<uint16_t>(v & 0xFFFF); break;
    case TFieldKind::W16:
    case TFieldKind::I16: *static_cast<int16_t*>(f.Ptr) = static_cast<int16_t>(v & 0xFFFF); break;
    case TFieldKind::I32: *static_cast<int32_t*>(f.Ptr) = static_cast<int32_t>(v); break;
    case TFieldKind::U32: *static_cast<uint32_t*>(f.Ptr) = static_cast<uint32_t>(v); break;
    case TFieldKind::Sect: r.SetProfession(static_cast<uint16_t>(v)); break;
    case TFieldKind::Org: r.SetOrgId(static_cast<int16_t>(v)); break;
    case TFieldKind::Party: r.SetTeamId(static_cast<int16_t>(v)); break;
    default: break;
  }
}

// The battle kinds in which the children's inner-force rule stays out.
bool ChildRuleBattleKind(uint8_t kind) {
  switch (kind) {
    case 6: case 10: case 11: case 13: case 15: case 18: case 19: case 32: return false;
    default: return true;
  }
}

// The book items that take learning points, with the points each takes and
// the points above which it is used: the first that applies is used.
struct TPointBook {
  uint16_t ItemId;
  uint16_t Above;  // used when the points are above this
  uint16_t Takes;
};
constexpr TPointBook kPointBooks[] = {{58264, 9999, 10000}, {63523, 24999, 25000}, {58181, 65199, 65200},
                                      {48026, 65199, 65200}};
constexpr uint32_t kPointStoreGapMs = 7000;
}  // namespace

uint8_t Tqo_Role::FoldAttributeCode(uint8_t code) {
  if (code >= 120 && code <= 125) return static_cast<uint8_t>(code - 10);
  if (code >= 130 && code <= 133) return static_cast<uint8_t>(code - 14);
  if (code >= 144 && code <= 145) return static_cast<uint8_t>(code - 24);
  if (code >= 155 && code <= 162) return static_cast<uint8_t>(code - 33);
  return code;
}

void Tqo_Role::SetAttribute(uint8_t code, int64_t value) {
  const TFieldRef f = MessageField(*this, code);
  if (f.Kind != TFieldKind::None) {
    if (!Fits(f.Kind, value)) throw TProtocolError("attribute " + std::to_string(code) + ": value out of range");
    Store(*this, f, value);
    switch (code) {
      case 22:
        // Healing items already asked for are owed an essence each.
        if (PendingHealReplies != 0) --PendingHealReplies;
        else if (AutoMode == 1 || AutoMode == 2) {
          if (AutoHealHook) AutoHealHook(Essence);
          else if (IsLowHealth(Essence)) AutoUseHealItems();
        }
        break;
      case 27:
        if (VH_Fight && ChildRuleBattleKind(VH_Fight->warKind) && ChildInnerForceHook) ChildInnerForceHook(InnerForce);
        break;
      case 40:
        StoreLearningPoints();
        break;
      case 56:
        if (Tqo_Man* own = OwnMan()) own->PkValue = static_cast<int32_t>(value);
        break;
      default:
        break;
    }
  }
  if (VH_Fight) VH_Fight->roleChanged = 1;
}

void Tqo_Role::StoreLearningPoints() {
  if (!GameSet || !GameSet->Option(Tqo_GameSet::kAutoBookSwitch) || !VH_Fight) return;
  const uint32_t now = GameClockMs();
  if (now - PointStoreTime <= kPointStoreGapMs) return;
  for (const TPointBook& book : kPointBooks) {
    if (LearningPoints <= book.Above) continue;
    int32_t bag = 0;
    TBagSlot* slot = FindToolSlot(book.ItemId, &bag);
    if (!slot) continue;
    if (MsgSender) MsgSender->SendUseItem(book.ItemId, slot->Extra, slot->Key, 1, 0);
    if (bag == 4) slot->State = static_cast<uint8_t>((slot->State & 0x80) | 17);
    LearningPoints = static_cast<uint16_t>(LearningPoints - book.Takes);
    PointStoreTime = now;
    return;
  }
}

bool Tqo_Role::SetAttributeByCode(uint8_t code, int64_t value) {
  const uint8_t folded = FoldAttributeCode(code);
  const TFieldRef f = CodeField(*this, folded);
  if (f.Kind == TFieldKind::None) {
    WriteErrorLog("attribute code " + std::to_string(code) + " names no field; nothing set");
    return false;
  }
  if (!Fits(f.Kind, value)) {
    WriteErrorLog("attribute code " + std::to_string(code) + ": value " + std::to_string(value) +
                  " does not fit its field; nothing set");
    return false;
  }
  Store(*this, f, value);
  return true;
}

bool Tqo_Role::TestAttribute(uint8_t code, uint8_t mode, int64_t value) const {
  const uint8_t folded = FoldAttributeCode(code);
  if (folded == 230 || folded == 231) return false;  // set only
  Tqo_Role& self = const_cast<Tqo_Role&>(*this);    // the reference only reads
  TFieldRef f = CodeField(self, folded);
  if (folded == 53) f = {TFieldKind::MaxLoad, nullptr};
  int64_t field = 0;
  switch (f.Kind) {
    case TFieldKind::None: return false;
    case TFieldKind::U8: field = *static_cast<const uint8_t*>(f.Ptr); break;
    case TFieldKind::U16:
    case TFieldKind::LowU16: field = *static_cast<const uint16_t*>(f.Ptr); break;
    case TFieldKind::W16:
    case TFieldKind::I16: field = *static_cast<const int16_t*>(f.Ptr); break;
    case TFieldKind::I32: field = *static_cast<const int32_t*>(f.Ptr); break;
    case TFieldKind::U32: {
      // 32 unsigned bits compare unsigned, the value taken as 32 bits.
      const uint32_t a = *static_cast<const uint32_t*>(f.Ptr);
      const uint32_t b = static_cast<uint32_t>(value);
      switch (mode) {
        case 0: return a >= b;
        case 1: return a < b;
        case 2: return a == b;
        case 3: return a != b;
        default: return false;
      }
    }
    case TFieldKind::Sect: field = Profession(); break;
    case TFieldKind::Org: field = OrgId(); break;
    case TFieldKind::Party: field = TeamId(); break;
    case TFieldKind::MaxLoad: field = MaxLoad(); break;
  }
  switch (mode) {
    case 0: return field >= value;
    case 1: return field < value;
    case 2: return field == value;
    case 3: return field != value;
    default: return false;
  }
}
