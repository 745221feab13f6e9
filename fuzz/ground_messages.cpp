// The ground-item, corpse and wear messages on arbitrary bytes. Each input
// starts with a fresh world (the character registry with the own
// character, the own role with a few items in its bags, the ground-item and
// corpse tables, the chat log; new objects made and ended with the stage
// for every input, in memory kept for the run: CreateFuzzGlobal; the
// character registry is kept for the run instead, cleared back to a new
// one's state where the stage ends: KeepFuzzRegistry) on an injected clock and is a sequence of
// steps: a selector byte, a length byte (counting two bytes each) and that
// many payload bytes (as many as remain). The selector picks the handler of
// message 61, 66, 131, 13, 53, 16, 168, 17, 132, 138 or 147, a press-less
// pick-up (the first lying item marked), or a clock step. A malformed
// message may raise the protocol error; nothing may be read or written out
// of bounds, and the tables keep their invariants: Count matches the held
// slots, Count <= Top <= the table size, the item slots from Top on are
// empty, and the bags' counts match their slots.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>

#include "FuzzSteps.h"
#include "FuzzCharacters.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/FakeClock.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kOwnId = 5000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Slots [0, Top) hold exactly Count records and the slots from Top on are
// empty. The empty tail (most of the table, checked after every step) is
// compared as zero bytes in one call: an empty slot is a null pointer.
template <class Slots>
void CheckSlots(const Slots& slots, int32_t top, int32_t count) {
  Check(count >= 0 && count <= top && top <= static_cast<int32_t>(slots.size()));
  int32_t held = 0;
  for (int32_t i = 0; i < top; ++i) held += slots[static_cast<size_t>(i)] != nullptr;
  Check(held == count);
  static const std::array<char, sizeof(slots[0]) * std::tuple_size_v<Slots>> zero{};
  const size_t tail = (slots.size() - static_cast<size_t>(top)) * sizeof(slots[0]);
  Check(std::memcmp(slots.data() + top, zero.data(), tail) == 0);
}

void CheckTables() {
  static_assert(sizeof(std::unique_ptr<Tqo_GroundItem>) == sizeof(void*) && sizeof(std::unique_ptr<Tqo_Body>) == sizeof(void*));
  CheckSlots(GdItemManager->Items, GdItemManager->Top, GdItemManager->Count);
  CheckSlots(BodyManager->Bodies, BodyManager->Top, BodyManager->Count);
  int32_t total = 0;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    int32_t used = 0;
    for (const TBagSlot& s : Role->Bags[static_cast<size_t>(bag)].Slots) used += s.ItemId != 0;
    Check(used == Role->Bags[static_cast<size_t>(bag)].ItemCount);
    total += used;
  }
  Check(total == Role->TotalItemCount);
}

void Step(uint8_t selector, const std::string& payload, testkit::FakeClock& clock) {
  switch (selector % 13) {
    case 0: OnGroundItemList(payload); break;
    case 1: OnCorpseList(payload); break;
    case 2: OnCorpsesAdded(payload); break;
    case 3: OnItemsDropped(payload); break;
    case 4: OnGroundItemsGone(payload); break;
    case 5: OnPickupConfirmed(payload); break;
    case 6: OnPickupRefused(payload); break;
    case 7: OnGroundItemTaken(payload); break;
    case 8: OnCorpsePickupRefused(payload); break;
    case 9: OnPlayerValues(payload); break;
    case 10: OnEquipWear(payload); break;
    case 11:
      // The own pick-up of the first lying item and corpse.
      for (int32_t i = 0; i < GdItemManager->Top; ++i)
        if (Tqo_GroundItem* item = GdItemManager->ItemAt(i)) {
          GdItemManager->MarkPickUp(item);
          break;
        }
      for (int32_t i = 0; i < BodyManager->Top; ++i)
        if (Tqo_Body* body = BodyManager->BodyAt(i)) {
          BodyManager->MarkPickUp(body);
          break;
        }
      break;
    default:
      clock.Advance(20 * (payload.empty() ? 1 : static_cast<uint8_t>(payload[0])));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("ground_messages"), true);
  (void)made;
  if (!ItemTable) {
    // The built-in items only: the pick-ups and wear reach the bags.
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateFuzzGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateFuzzGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  KeepFuzzRegistry(StageLifetime());
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  Role->Equipment[6] = {18000, 1, 3, 0};
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateFuzzGlobal(StageLifetime(), NoteForm, "NoteForm");
  CreateFuzzGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  CreateFuzzGlobal(StageLifetime(), BodyManager, "BodyManager");
  size_t pos = 0;
  while (pos < size) {
    const auto [selector, payload] = NextFuzzStep(data, size, pos, 2);
    try {
      Step(selector, payload, clock);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    CheckTables();
  }
  StageLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
  return 0;
}
