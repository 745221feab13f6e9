#pragma once
// The field encodings every battle message shares: flags, 16-bit values
// (unsigned when read back) and 32-bit values (signed), all little-endian
// with no gaps. Readers never fail: bytes missing at the end of a shorter
// string count as 0, so a 16- or 32-bit field past a message's end reads 0.
// A byte field past the end is the caller's to refuse (TPayloadReader).
//
// The table of status kinds (`StatusBitSet`) lives here too: messages that
// carry a status word test one kind at a time through it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Least version: no battle message carries a flag field yet, so nothing converts one (BoolToByteStr, ByteStrToBool)
std::string BoolToByteStr(bool flag);
// True when the first byte is 1; nothing for an empty string.
std::optional<bool> ByteStrToBool(std::string_view bytes);
std::string Int16ToBytes(uint16_t value);
// First byte + 256 x second byte; a missing byte counts as 0.
uint16_t BytesToInt16(std::string_view bytes);
std::string Int32ToBytes(int32_t value);
// b0 + 256 b1 + 65536 b2 + 16777216 b3, signed; missing bytes count as 0.
int32_t BytesToInt32OrZero(std::string_view bytes);

// The 16- and 32-bit fields of a received payload at `offset`, read by the
// codecs' rule (past the end: 0).
uint16_t Int16FieldAt(std::string_view payload, size_t offset);
int32_t Int32FieldAt(std::string_view payload, size_t offset);

// 1 when the status kind's bit is set in the word, else 0; kinds without
// a bit (0, 15, 17-20, above 27) give 0.
uint8_t StatusBitSet(uint8_t kind, uint16_t word);
