#pragma once
// The attribute weapons ("属性武器") of the activity message: the session's
// RaisedWeapons (the 24-byte records, slots 1..2 the own character's, 3..4
// others') and AncientWeapons (the 25-byte records, slots 1..20 own, 21..40
// others'). Each routine takes the message with its sub-code byte at
// offset 0; a record is taken only whole (a cut one raises TProtocolError
// after the records before it were stored).
//
// - 74 / 105 one record: into the first free own slot (none free: not
//   kept); then, kept or not, the notice "获得属性武器".
// - 75 / 106 a word not used, then records: a record of the own character
//   replaces the own slot with its serial, else fills the first free own
//   slot; another's does the same in the others' slots; no slot: dropped.
// - 77 / 107 word e, word f, byte d: the first slot holding the serial of
//   the equipped weapon takes value F (the proficiency) := e, value E (the
//   durability) := f and value D (the attribute points) := d. Serial 0 (no
//   weapon, or one without a serial) matches no slot.
// - 83 / 108 word serial: the first slot with the serial is cleared.
class TPayloadReader;

void OnRaisedWeaponGained(const TPayloadReader& p);     // 74
void OnRaisedWeaponRecords(const TPayloadReader& p);    // 75
void OnRaisedWeaponValues(const TPayloadReader& p);     // 77
void OnRaisedWeaponRemoved(const TPayloadReader& p);    // 83
void OnAncientWeaponGained(const TPayloadReader& p);    // 105
void OnAncientWeaponRecords(const TPayloadReader& p);   // 106
void OnAncientWeaponValues(const TPayloadReader& p);    // 107
void OnAncientWeaponRemoved(const TPayloadReader& p);   // 108
