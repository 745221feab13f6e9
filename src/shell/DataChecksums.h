#pragma once
// Checksums of the client's data files, reported to the server after the
// login and whenever it asks, so that it can recognise damaged or replaced
// data files.
#include <cstdint>
#include <string>
#include <vector>

// The 17 files of a checksum set, under the data folder, in set order.
extern const char* const kChecksumFiles[17];
constexpr size_t kChecksumSetBytes = 68;

// The checksum of one file: the file is read in blocks of 8,000 bytes and
// every byte v at place p in its block (from 1, again at every block) moves
// a signed 32-bit sum s from 0:
//   mode 0: s += v & 0x0F
//   mode 1: p even: s += v; p odd: s -= (2v) & 0xFF
//   mode 2: p mod 3 = 0: s += v & 0x0F; 1: s -= v & 0x0F; 2: s += (2v) & 0x0F
//   other modes: nothing.
// `sum` := |s|. False, with `fault` naming the file and the reason, when the
// file cannot be read or s leaves the signed 32-bit range.
bool FileChecksum(const std::string& path, uint8_t mode, uint32_t& sum, std::string& fault);

// The checksum set of a mode: the 17 checksums as 4 little-endian bytes
// each. A checksum that cannot be computed counts as 0 and its fault is
// listed, for the caller to log before it goes on with the login, so a
// missing file never holds the login up (the server then sees the 0).
struct ChecksumSet {
  std::string bytes;                // kChecksumSetBytes bytes
  std::vector<std::string> faults;  // one line per file that failed
};
ChecksumSet DataFilesChecksum(uint8_t mode);
