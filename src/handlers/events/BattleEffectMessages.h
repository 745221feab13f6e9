#pragma once
// The battle effects of the activity message: the server sets and clears
// the fighters' effects while a battle runs. Without a battle model every
// routine changes nothing. The fighter with an id is the first side-A
// fighter (within its count, in use) whose fighter id (79, 85) or
// character id (81, 84, 87) it is; the own fighter is side-A slot 0. Each
// routine takes the message with its sub-code byte at offset 0; a record
// cut short, or an effect kind above 3, raises TProtocolError after the
// records before it were applied.
//
// - 79 (long fighter, byte kind 0..3, word A, long amount, word C) records:
//   the kind in force; for the own fighter also its own-effect flag and
//   the command buttons rebuilt; kind 3 stores A, the amount and C.
// - 81 long character, long amount: a lower amount clears the drop flag and
//   keeps the drop; the amount stored.
// - 84 long attacker, long target, long value: both hit-marked, the target
//   with the value.
// - 85 (long fighter, byte kind, byte mode) records: the kind no more in
//   force; mode 1 for the own fighter clears its flag and rebuilds the
//   buttons; mode 2 zeroes A and the amount.
// - 87 (long character, byte) records: the fighter's mark byte.
// - 88 byte: the battle byte. 91 byte: 0 and 1 the battle switch, 3 the
//   answer [31 09 05], others nothing.
class TPayloadReader;

void OnBattleEffectsSet(const TPayloadReader& p);      // 79
void OnBattleEffectAmount(const TPayloadReader& p);    // 81
void OnBattleEffectHit(const TPayloadReader& p);       // 84
void OnBattleEffectsCleared(const TPayloadReader& p);  // 85
void OnFighterMarks(const TPayloadReader& p);          // 87
void OnBattleByte(const TPayloadReader& p);            // 88
void OnBattleSwitch(const TPayloadReader& p);          // 91
