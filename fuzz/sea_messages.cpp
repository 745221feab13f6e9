// Sequences of the ship messages of opcode 186 the ship manager takes (27,
// 30, 51-53, 60, 62, 75, 77, 100-102) on a fresh manager: a malformed
// message is dropped, nothing is read past the bytes (AddressSanitizer),
// and after each message every table's slots-used mark is one past its last
// occupied slot, the own-ship reference is the record of the own ship id
// (or nil), the NPC table holds only NPC ids and ids are found where they
// lie. A broken rule traps.
//
// Input: repeated (selector byte, length byte, that many payload bytes or as
// many as remain); the selector picks the sub-code (modulo 12).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/Lifetime.h"
#include "handlers/WorldMessages.h"
#include "sea/model/NpcShipRules.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_NpcBoat.h"

namespace sea_messages_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <typename Table>
void CheckMark(const Table& t) {
  Check(t.Used() >= 0 && t.Used() <= Table::kCapacity);
  for (int32_t i = t.Used(); i < Table::kCapacity; ++i) Check(t.At(i) == nullptr);
}

void CheckManager() {
  const TDru_BoatManager* m = Dru_BoatManager;
  if (!m) return;
  CheckMark(m->Ships);
  CheckMark(m->NpcShips);
  CheckMark(m->Flashes);
  CheckMark(m->Projectiles);
  if (m->OwnShip) Check(m->OwnShipId != 0 && m->OwnShip == m->BoatOfId(m->OwnShipId));
  for (int32_t i = 0; i < m->Ships.Used(); ++i)
    if (const TDru_Boat* b = m->BoatAt(i)) Check(m->IndexOfBoatId(b->Id) <= i && b->Kind >= 1 && b->Kind <= 8);
  for (int32_t i = 0; i < m->NpcShips.Used(); ++i)
    if (const TDru_NpcBoat* n = m->NpcAt(i)) Check(IsNpcShipId(n->Id) && m->IndexOfNpcId(n->Id) <= i);
}

}  // namespace sea_messages_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr uint8_t kSubs[] = {27, 30, 51, 52, 53, 60, 62, 75, 77, 100, 101, 102};
  size_t at = 0;
  while (at + 2 <= size) {
    const uint8_t sub = kSubs[data[at] % sizeof kSubs];
    const size_t n = std::min<size_t>(data[at + 1], size - at - 2);
    std::string payload(1, static_cast<char>(sub));
    payload.append(reinterpret_cast<const char*>(data) + at + 2, n);
    at += 2 + n;
    try {
      OnBoat(payload);
    } catch (const std::exception&) {
      // A malformed message: dropped as the dispatcher drops it.
    }
    sea_messages_fuzz::CheckManager();
  }
  EndAllLifetimes();
  return 0;
}
