#pragma once
// Small stateless helpers: the 32-bit reader of received byte strings, a
// bit-field store, the local host's address, string reversal and ASCII
// upper-casing, the day/hour/minute text of a duration, the blank test of
// names and passwords and a player id kept in an item's fields. The check
// of a resident identity number is IdNumberCheck (core/IdNumberCheck.h).
#include <array>
#include <cstdint>
#include <string>

// The materials the assistant's synthesis list offers.
extern const std::array<const char*, 4> MaterialNames;

// Bytes 1 to 4, least significant first; TProtocolError when shorter.
int32_t PeekInt32(const std::string& bytes);
// The 16-bit little-endian word at bytes + bitIndex / 8 takes `value` under
// `mask`, both shifted by bitIndex % 8 (shifts within 16 bits). The caller
// provides two bytes at that place.
void SetBits16(uint8_t* bytes, uint16_t mask, uint32_t bitIndex, uint8_t value);
// The last of the first eleven IPv4 addresses of the host's own name;
// empty when the name cannot be resolved.
std::string GetLocalIPAddress();
std::string ReverseString(const std::string& bytes);
// Lower-case ASCII letters become capitals; every other character
// (double-byte ones whole) stays.
std::string UpperCaseAscii(const std::string& text);
// "1天1小时1分" style: each part only when above 0; seconds are dropped.
std::string SecondsToDayHourMinute(int32_t seconds);
// (high div 2) * 65536 + low.
int32_t IdFromWordAndByte(uint16_t low, uint8_t high);
// False for an empty text or one holding a byte below 33 outside the trail
// bytes of double-byte characters.
bool HasNoBlanks(const std::string& text);
