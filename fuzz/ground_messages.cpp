// The ground-item, corpse and wear messages on arbitrary bytes. Each input
// starts with a fresh world (the character registry with the own
// character, the own role with a few items in its bags, the ground-item and
// corpse tables, the chat log) on an injected clock and is a sequence of
// steps: a selector byte, a length byte (counting two bytes each) and that
// many payload bytes (as many as remain). The selector picks the handler of
// message 61, 66, 131, 13, 53, 16, 168, 17, 132, 138 or 147, a press-less
// pick-up (the first lying item marked), or a clock step. A malformed
// message may raise the protocol error; nothing may be read or written out
// of bounds, and the tables keep their invariants: Count matches the held
// slots, Count <= Top <= the table size, the item slots from Top on are
// empty, and the bags' counts match their slots.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "FuzzCharacters.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "windows/Tqo_NoteForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_BodyManager.h"
#include "world/Tqo_GdItemManager.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr int32_t kOwnId = 5000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckTables() {
  const Tqo_GdItemManager& items = *GdItemManager;
  Check(items.Count >= 0 && items.Count <= items.Top && items.Top <= Tqo_GdItemManager::kSlots);
  int32_t held = 0;
  for (int32_t i = 0; i < Tqo_GdItemManager::kSlots; ++i) {
    if (!items.Items[static_cast<size_t>(i)]) continue;
    Check(i < items.Top);
    ++held;
  }
  Check(held == items.Count);
  const Tqo_BodyManager& bodies = *BodyManager;
  Check(bodies.Count >= 0 && bodies.Count <= bodies.Top && bodies.Top <= Tqo_BodyManager::kSlots);
  held = 0;
  for (int32_t i = 0; i < Tqo_BodyManager::kSlots; ++i) {
    if (!bodies.Bodies[static_cast<size_t>(i)]) continue;
    Check(i < bodies.Top);
    ++held;
  }
  Check(held == bodies.Count);
  int32_t total = 0;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    int32_t used = 0;
    for (const TBagSlot& s : Role->Bags[static_cast<size_t>(bag)].Slots) used += s.ItemId != 0;
    Check(used == Role->Bags[static_cast<size_t>(bag)].ItemCount);
    total += used;
  }
  Check(total == Role->TotalItemCount);
}

void Step(uint8_t selector, const std::string& payload, platform::FakeClock& clock) {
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
  platform::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  Role->Equipment[6] = {18000, 1, 3, 0};
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobal(StageLifetime(), NoteForm, "NoteForm");
  CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  CreateGlobal(StageLifetime(), BodyManager, "BodyManager");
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
