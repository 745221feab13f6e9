#include "handlers/role/AttributeWeaponMessages.h"

#include <array>
#include <string>

#include "net/TPayloadReader.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr const char* kAttributeWeaponGainedNotice = "获得属性武器";
constexpr size_t kAttributeWeaponWeaponPlace = 6;

// One of the two tables: its slots (index 0 unused), the last own slot and
// the record size; Read turns a record's bytes into a slot.
template <typename Weapon, size_t N>
struct TAttributeWeaponTable {
  std::array<Weapon, N>& Slots;
  size_t LastOwn;
  size_t RecordBytes;
  Weapon (*Read)(const uint8_t*);
};

TAttributeWeaponTable<TGameSession::TRaisedWeapon, TGameSession::kRaisedWeapons + 1> AttributeWeaponRaisedTable() {
  return {Session->RaisedWeapons, 2, kRaisedWeaponBytes, ReadRaisedWeapon};
}

TAttributeWeaponTable<TGameSession::TAncientWeapon, TGameSession::kAncientWeapons + 1> AttributeWeaponAncientTable() {
  return {Session->AncientWeapons, 20, kAncientWeaponBytes, ReadAncientWeapon};
}

template <typename Table>
auto AttributeWeaponReadRecord(const Table& t, const TPayloadReader& p, size_t at) {
  const std::string bytes = p.Bytes(at, t.RecordBytes);
  return t.Read(reinterpret_cast<const uint8_t*>(bytes.data()));
}

// The slot of the serial among first..last, else the first free one; 0
// for none.
template <typename Table>
size_t AttributeWeaponSlotFor(const Table& t, uint16_t serial, size_t first, size_t last) {
  for (size_t n = first; n <= last; ++n)
    if (serial != 0 && t.Slots[n].Serial == serial) return n;
  for (size_t n = first; n <= last; ++n)
    if (t.Slots[n].Serial == 0) return n;
  return 0;
}

template <typename Table>
void AttributeWeaponGained(const Table& t, const TPayloadReader& p) {
  const auto weapon = AttributeWeaponReadRecord(t, p, 1);
  for (size_t n = 1; n <= t.LastOwn; ++n)
    if (t.Slots[n].Serial == 0) {
      t.Slots[n] = weapon;
      break;
    }
  Notice(kAttributeWeaponGainedNotice);
}

template <typename Table>
void AttributeWeaponRecords(const Table& t, const TPayloadReader& p) {
  p.Word(1);
  for (size_t at = 3; at < p.Size(); at += t.RecordBytes) {
    const auto weapon = AttributeWeaponReadRecord(t, p, at);
    const bool own = weapon.OwnerId == OwnRoleId();
    const size_t slot = own ? AttributeWeaponSlotFor(t, weapon.Serial, 1, t.LastOwn) : AttributeWeaponSlotFor(t, weapon.Serial, t.LastOwn + 1, t.Slots.size() - 1);
    if (slot != 0) t.Slots[slot] = weapon;
  }
}

template <typename Table>
void AttributeWeaponValues(const Table& t, const TPayloadReader& p) {
  const auto e = static_cast<int16_t>(p.Word(1)), f = static_cast<int16_t>(p.Word(3));
  const uint8_t d = p.Byte(5);
  const uint16_t serial = Role ? Role->Equipment[kAttributeWeaponWeaponPlace].Extra : 0;
  if (serial == 0) return;
  for (size_t n = 1; n < t.Slots.size(); ++n)
    if (t.Slots[n].Serial == serial) {
      t.Slots[n].Proficiency = e;  // value F
      t.Slots[n].Durability = f;   // value E
      t.Slots[n].AttributePoints = d;
      return;
    }
}

template <typename Table>
void AttributeWeaponRemoved(const Table& t, const TPayloadReader& p) {
  const uint16_t serial = p.Word(1);
  for (size_t n = 1; n < t.Slots.size(); ++n)
    if (t.Slots[n].Serial == serial) {
      t.Slots[n] = {};
      return;
    }
}

}  // namespace

// Without the session the records are still read whole (a cut one is an
// error either way); nothing is kept.
void OnRaisedWeaponGained(const TPayloadReader& p) {
  if (Session) return AttributeWeaponGained(AttributeWeaponRaisedTable(), p);
  p.Bytes(1, kRaisedWeaponBytes);
  Notice(kAttributeWeaponGainedNotice);
}
void OnRaisedWeaponRecords(const TPayloadReader& p) {
  if (Session) AttributeWeaponRecords(AttributeWeaponRaisedTable(), p);
}
void OnRaisedWeaponValues(const TPayloadReader& p) {
  if (Session) AttributeWeaponValues(AttributeWeaponRaisedTable(), p);
  else p.Byte(5);
}
void OnRaisedWeaponRemoved(const TPayloadReader& p) {
  if (Session) AttributeWeaponRemoved(AttributeWeaponRaisedTable(), p);
}
void OnAncientWeaponGained(const TPayloadReader& p) {
  if (Session) return AttributeWeaponGained(AttributeWeaponAncientTable(), p);
  p.Bytes(1, kAncientWeaponBytes);
  Notice(kAttributeWeaponGainedNotice);
}
void OnAncientWeaponRecords(const TPayloadReader& p) {
  if (Session) AttributeWeaponRecords(AttributeWeaponAncientTable(), p);
}
void OnAncientWeaponValues(const TPayloadReader& p) {
  if (Session) AttributeWeaponValues(AttributeWeaponAncientTable(), p);
  else p.Byte(5);
}
void OnAncientWeaponRemoved(const TPayloadReader& p) {
  if (Session) AttributeWeaponRemoved(AttributeWeaponAncientTable(), p);
}
