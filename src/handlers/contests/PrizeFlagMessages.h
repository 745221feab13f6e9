#pragma once
// The prize, flag and list message (sub-code 151 of the contest family,
// opcode 169): a code byte, then the code's fields. Codes 45 to 60 take
// their own fields off the front and apply them first; then the feature
// list opens with the code as its kind and the rest as its data (any other
// code passes the whole message, code byte included).
//
// - 45: byte slot, word value: slots 1-7 keep the value as the own role's
//   true-martial value of the slot; only a slot of 7 or more opens the list
//   (the value stays at the front of its data).
// - 46 (5 bytes: the session's switch set), 48 (15: the five keyed values,
//   key byte and word each), 52 (800: the collection set), 54 (50: the
//   claim set), 57 (7: PrizeCodeBytes): loaded whole; a message shorter
//   than the load ends the handling without loading.
// - 47 (word switch number, then a byte on: SetSwitchBit), 53 and 55 (word
//   bit number: SetFlagBit, SetClaimBit on): the word is taken off; 49:
//   byte index, byte key (both taken off), word value: keyed value (index)
//   := (key, value); an index outside 1-5 ends the handling.
// - 50 (byte: 1 notice "你已经拿过了!!"), 56 (byte: 0 "领取成功"), 59 (byte:
//   0 "使用成功"), 58 (word item: the open slot machine's prize) and 60 (the
//   server's date and time, restarting the client's server clock) only read
//   their fields, which stay in the data.
// - 51 (no fields) clears bit positions 1-32 of the switch set as SetBits16
//   counts them (position n in byte n div 8, bit n mod 8): switches 1-7,
//   9-32 and 40 go off, switch 8 and 33-39 stay (the switches count from 1
//   in byte (n - 1) div 8, bit n mod 8).
// A field the message does not hold drops it (TProtocolError) before
// anything changes.
#include <cstdint>
#include <string>

// What one message holds, decoded before anything changes.
struct TPrizeFlagMessage {
  uint8_t Code = 0;       // 0 for an empty message
  bool OpensList = true;  // false when the code ends the handling
  std::string Data;       // the feature list's data
  uint8_t Slot = 0;       // 45
  uint16_t Value = 0;     // 45: the true-martial value; 58: the prize item
  uint8_t Result = 0;     // 50, 56, 59
  double Date = 0;        // 60
  std::string Loaded;     // 46, 48, 52, 54, 57: the bytes loaded
  uint16_t Number = 0;    // 47, 53, 55: the switch or bit number
  uint8_t On = 0;         // 47
  uint8_t Index = 0, Key = 0;  // 49 (Value the keyed value)
};

// `body` is the message after the sub-code.
TPrizeFlagMessage DecodePrizeFlagMessage(const std::string& body);
void OnPrizeAndFlags(const std::string& body);
