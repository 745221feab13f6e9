#pragma once
// Small stateless helpers: little-endian readers of received byte strings,
// byte tests, a bit-field store, the local host's address, string reversal
// and ASCII upper-casing, the day/hour/minute text of a duration, the blank
// test of names and passwords, a player id kept in an item's fields, and the
// check of an 18-character resident identity number.
#include <array>
#include <cstdint>
#include <string>

// The materials the assistant's synthesis list offers.
extern const std::array<const char*, 4> MaterialNames;

// Bytes 1 and 2 (1-based), least significant first; TProtocolError when
// the string is shorter.
int16_t PeekInt16(const std::string& bytes);
// Bytes 1 to 4, least significant first; TProtocolError when shorter.
int32_t PeekInt32(const std::string& bytes);
inline bool ByteIsOne(uint8_t b) { return b == 1; }
// TProtocolError for an empty string.
bool FirstByteIsOne(const std::string& bytes);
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
// The ISO 7064 MOD 11-2 check character ("0".."9" or "X") of the first 17
// digits; '\0' when they are not 17 decimal digits.
char ResidentIdCheckChar(const std::string& text);
// 0 valid and adult; 1..7 malformed; 8 the holder is under 18 on the local
// date; -1 when a field that must be digits is not (nothing may be sent).
int32_t ValidateResidentId(const std::string& text);
