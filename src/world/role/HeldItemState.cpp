#include "world/role/HeldItemState.h"

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kHeldPieceBytes = 5;  // id, extra (16-bit each), key
constexpr uint8_t kSwiftKiteClass = 6;

struct THeldPiece {
  uint16_t id = 0;
  uint16_t extra = 0;
  uint8_t key = 0;
};

THeldPiece ReadHeldPiece(const TPayloadReader& r, size_t at) { return {r.Word(at), r.Word(at + 2), r.Byte(at + 4)}; }

// The old piece of `place` goes, and the new one (id 0: none) takes its
// place and the own map character's look.
void ReplaceHeldPiece(int32_t place, const THeldPiece& old, const THeldPiece& next, const char* brokenNotice) {
  if (Role) {
    TRoleEquipment& slot = Role->Equipment[static_cast<size_t>(place)];
    // Marked as waiting, the place gives its piece back to the bags.
    const uint8_t before = slot.State;
    slot.State = Tqo_Role::kEquipPending;
    if (old.id != 0) {
      Role->RemoveEquipRecord(old.id, static_cast<int16_t>(old.extra), old.key);
      Role->RemoveItem(old.id, static_cast<int16_t>(old.extra), Tqo_Role::kNormal, old.key);
    }
    // A place the report did not empty (it named another piece, or none)
    // does not stay waiting for a put-on that never comes.
    if (next.id != 0) slot = TRoleEquipment{next.id, next.extra, next.key, 0};
    else if (slot.State == Tqo_Role::kEquipPending) slot.State = before;
  }
  Tqo_Man* own = OwnMan();
  const auto placeByte = static_cast<uint8_t>(place);
  if (own) own->ClearCharacterPiece(placeByte);
  if (next.id == 0) {
    Notice(brokenNotice);
    return;
  }
  if (own) own->SetCharacterPiece(placeByte, static_cast<int16_t>(next.id), static_cast<int16_t>(next.extra), next.key);
}

}  // namespace

void ApplyFirearmState(const std::string& payload) {
  const TPayloadReader r(payload);
  if (!r.Has(0, 2 * kHeldPieceBytes))
    throw TProtocolError("firearm report of " + std::to_string(payload.size()) + " bytes, 10 needed");
  ReplaceHeldPiece(kFirearmPlace, ReadHeldPiece(r, 0), ReadHeldPiece(r, kHeldPieceBytes), "火枪已损坏");
}

void ApplyKiteState(const std::string& payload) {
  const TPayloadReader r(payload);
  const bool noKite = payload.size() == 1 && r.Byte(0) == 0;
  if (!noKite && !r.Has(0, kHeldPieceBytes))
    throw TProtocolError("kite report of " + std::to_string(payload.size()) + " bytes, one zero byte or 5 needed");
  const THeldPiece next = noKite ? THeldPiece{} : ReadHeldPiece(r, 0);
  THeldPiece old;
  if (Role) {
    const TRoleEquipment& slot = Role->Equipment[kKitePlace];
    old = {slot.ItemId, slot.Extra, slot.Key};
  }
  ReplaceHeldPiece(kKitePlace, old, next, "风筝已损坏");
}

uint8_t KiteSpeedClass() {
  return Role && Role->Equipment[kKitePlace].ItemId == kSwiftKiteItem ? kSwiftKiteClass : 0;
}
