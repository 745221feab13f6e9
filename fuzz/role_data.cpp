// The own role's messages on arbitrary bytes: the role data of op 29 (as
// the role takes it and through the handler with its cut), of the world
// entry and of op 159, the attribute pairs of op 123, the triples of ops 114
// and 118, study-result texts, the code-driven set and test and the art
// operations, the equipment messages of ops 23 and 24 (for the own
// character and another), the take-back of op 107, and the bag, equipment,
// belt-bag and shortcut operations driven by the bytes. Each input starts with a fresh role and own character and is
// a sequence of messages: a selector byte, a 16-bit length and that many
// payload bytes (as many as remain). A malformed message may raise the
// protocol error; nothing may be read or written out of bounds, and the
// bags keep their invariants: Length within 515, ItemCount the filled slots
// below Length, TotalItemCount their sum.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCharacters.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/role/RoleMessages.h"
#include "handlers/WorldMessages.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kOwnId = 5000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckBags() {
  const Tqo_Role& r = *Role;
  int32_t total = 0;
  for (int32_t b = 1; b <= Tqo_Role::kBags; ++b) {
    const Tqo_Role::TBag& bag = r.Bags[b];
    Check(bag.Length >= 0 && bag.Length <= Tqo_Role::kBagSlots);
    int32_t held = 0;
    for (int32_t i = 0; i < bag.Length; ++i)
      if (bag.Slots[i].ItemId != 0) ++held;
    Check(held == bag.ItemCount);
    total += held;
  }
  Check(total == r.TotalItemCount);
}

uint16_t Word(const std::string& p, size_t at) {
  return at + 1 < p.size() ? static_cast<uint16_t>(static_cast<uint8_t>(p[at]) | static_cast<uint8_t>(p[at + 1]) << 8)
                           : 0;
}

void Dispatch(uint8_t selector, const std::string& payload) {
  switch (selector % 16) {
    case 0:
      Role->ClearBags();
      Role->LoadRoleData(payload);
      break;
    case 1: Role->LoadFullRoleData(payload); break;
    case 2: OnMainValues(payload); break;
    case 3: OnAttributes(payload); break;
    case 4: OnIndexedValues(payload); break;
    case 5: OnTableValues(payload); break;
    case 6: Role->ApplyStudyResult(payload, payload.size() % 2 == 0); break;
    case 7: {
      std::string own(4, '\0');
      own[0] = static_cast<char>(kOwnId & 0xFF);
      own[1] = static_cast<char>(kOwnId >> 8);
      OnCharacterDied(own + payload);
      break;
    }
    case 8:
      for (size_t at = 0; at + 2 < payload.size(); at += 3) {
        const uint8_t code = static_cast<uint8_t>(payload[at]);
        const int64_t value = static_cast<int16_t>(Word(payload, at + 1));
        Role->SetAttributeByCode(code, value);
        Role->TestAttribute(code, static_cast<uint8_t>(value & 3), value);
      }
      break;
    case 9:
      for (size_t at = 0; at + 5 < payload.size(); at += 6) {
        const uint16_t id = Word(payload, at);
        const uint16_t level = Word(payload, at + 2);
        switch (payload[at + 4] & 3) {
          case 0: Role->SetArt(id, level, static_cast<int8_t>(payload[at + 5])); break;
          case 1: Role->AddToArt(id, static_cast<int16_t>(level), static_cast<int8_t>(payload[at + 5])); break;
          case 2: Role->ScaleArts(static_cast<uint8_t>(level), static_cast<uint8_t>(payload[at + 5])); break;
          default:
            Role->TestSkill(id, static_cast<uint8_t>(level & 3), payload[at + 5]);
            Role->SkillLevelIs(id, level, static_cast<uint8_t>(payload[at + 5] & 3));
            Role->CanPlaceArt(id);
            break;
        }
      }
      break;
    case 10: {
      Role->UpdateToolKey(Word(payload, 0), static_cast<int16_t>(Word(payload, 2)), static_cast<uint8_t>(Word(payload, 4)),
                          static_cast<uint8_t>(Word(payload, 6)));
      Role->SetItemExtra(Word(payload, 0), static_cast<int16_t>(Word(payload, 2)), static_cast<int16_t>(Word(payload, 8)),
                         static_cast<uint8_t>(Word(payload, 4)));
      Role->RefreshShortcut(static_cast<uint8_t>(Word(payload, 10)));
      Role->RemoveItem(Word(payload, 0), static_cast<int16_t>(Word(payload, 2)), 0, static_cast<uint8_t>(Word(payload, 4)));
      break;
    }
    case 12:
    case 13: {
      // The own character's id first on even lengths, the payload's own
      // id otherwise.
      std::string own(4, '\0');
      own[0] = static_cast<char>(kOwnId & 0xFF);
      own[1] = static_cast<char>(kOwnId >> 8);
      const std::string message = payload.size() % 2 == 0 ? own + payload : payload;
      if (selector % 16 == 12) OnEquipPieces(message);
      else OnEquipPiecesCleared(message);
      break;
    }
    case 14: OnJobFailed(payload); break;
    case 15:
      for (size_t at = 0; at + 5 < payload.size(); at += 6) {
        const uint16_t id = Word(payload, at);
        const int16_t extra = static_cast<int16_t>(static_cast<int8_t>(payload[at + 2]));
        const uint8_t key = static_cast<uint8_t>(payload[at + 3]);
        const int32_t a = static_cast<int8_t>(payload[at + 4]);
        const int32_t b = static_cast<int16_t>(Word(payload, at + 4));
        switch (static_cast<uint8_t>(payload[at + 5]) % 12) {
          case 0: Role->AddItem(id, extra, key & 31, key); break;
          case 1: Role->ChangeItemAmount(id, a, extra); break;
          case 2: Role->EquipFromBag(a, key & 7, b); break;
          case 3: Role->Unequip(a); break;
          case 4: Role->SortBags(); break;
          case 5: Role->CompactBags(); break;
          case 6: Role->PutIntoStorage(a, key & 7, b); break;
          case 7: Role->TakeFromStorage(a); break;
          case 8: Role->ServerUnequip(key); break;
          case 9: Role->RemoveAllSectItems(); break;
          case 10: Role->SetBagSlot(key & 7, id, b, key, extra); break;
          default:
            Role->ClearMatchingSlots(id, extra, a, key & 31, key);
            Role->ClearBagSlot(key & 7, b);
            Role->MaxLoad();
            Role->WearGrade(id);
            break;
        }
      }
      break;
    default:
      OnCoupleMessage(payload);
      OnSkillCreation(payload);
      OnLeaveSect(payload);
      OnSkillRecord(payload);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("role_data"), true);
  (void)made;
  if (!ItemTable) {
    // The built-in items only: one of bag 2 and two of bag 3.
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  size_t pos = 0;
  while (pos < size) {
    const uint8_t selector = data[pos++];
    size_t n = 0;
    if (pos + 1 < size) {
      n = static_cast<size_t>(data[pos] | data[pos + 1] << 8);
      pos += 2;
    } else {
      pos = size;
    }
    if (n > size - pos) n = size - pos;
    const std::string payload(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    try {
      Dispatch(selector, payload);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    CheckBags();
  }
  StageLifetime().End();
  FreshFuzzPictures();
  return 0;
}
