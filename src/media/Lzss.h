#pragma once
// LZSS, as the map records, map objects and event packs are stored: a
// 4096-byte window that starts filled with blanks, writing from position
// 4078; one flag byte before every eight items, least significant bit first,
// 1 = a literal byte, 0 = a two-byte reference: the first byte holds the low
// 8 bits of the window position, the second the high 4 bits of the position
// in its upper nibble and the length - 3 in its lower nibble (lengths 3..18;
// the position is absolute in the window). An entry starts with an 8-byte
// header: the 32-bit magic and the 32-bit decoded size, little-endian.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t kLzssMagic = 0x53535A4C;  // the bytes "LZSS"
constexpr int kLzssHeaderSize = 8;
constexpr int kLzssWindowSize = 4096;
constexpr int kLzssStartPosition = 4078;
constexpr int kLzssMinLength = 3;
constexpr int kLzssMaxLength = 18;

// The decoded size from the entry's header; 0 when the entry is shorter than
// the header, lacks the magic or states a size above 2^31 - 1.
int32_t LzssDecodedSize(const void* entry, size_t entrySize);

// Decodes `packedSize` bytes of stream (the part after the header) into
// `dest`, writing at most `destSize` bytes. Returns the bytes produced: less
// than the header's size when the stream ends early or is damaged, never more
// than `destSize`.
int32_t LzssDecode(int32_t packedSize, const void* packed, void* dest, int32_t destSize);

// Decodes a whole entry (header and stream) into `out`, which receives the
// bytes produced; returns their count. A count that differs from
// LzssDecodedSize is written to the error log (callers show their message
// and go on with what was decoded).
int32_t LzssDecodeEntry(const std::string& entry, std::string& out);
