#include "shell/DataChecksums.h"

#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "platform/Files.h"

const char* const kChecksumFiles[17] = {
    "pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg", "Dat\\NPc3.Dat",   "Dat\\Item3.Dat",      "Dat\\Cmpnent.Dat",
    "FightDat\\RandomTab.Dat", "rol\\beh.mrg", "rol\\Lim.mrg", "rol\\Rol.mrg", "rol\\Sce.mrg",
    "rol\\Tlk.mrg",      "Dat\\NPc4.Dat",    "Dat\\Item4.Dat",  "pic\\EvtMrg3.Mrg",    "pic\\NpcMrg3.Mrg",
    "Dat\\Effect.dat",   "Dat\\PlugIn_MoveMap.dat",
};

namespace {

constexpr size_t kBlockBytes = 8000;

int64_t ByteStep(unsigned char v, size_t place, uint8_t mode) {
  switch (mode) {
    case 0: return v & 0x0F;
    case 1: return place % 2 == 0 ? v : -((2 * v) & 0xFF);
    case 2:
      switch (place % 3) {
        case 0: return v & 0x0F;
        case 1: return -(v & 0x0F);
        default: return (2 * v) & 0x0F;
      }
    default: return 0;
  }
}

bool InInt32(int64_t s) { return s >= INT32_MIN && s <= INT32_MAX; }

// Adds one block to the sum; false when the sum leaves the 32-bit range at
// any byte. A block moves the sum by at most 8,000 x 255, so far from the
// limits the whole block is added at once and checked byte by byte only
// near them.
bool AddBlock(const unsigned char* data, size_t n, uint8_t mode, int64_t& s) {
  constexpr int64_t kMaxBlockStep = static_cast<int64_t>(kBlockBytes) * 255;
  if (s > INT32_MIN + kMaxBlockStep && s < INT32_MAX - kMaxBlockStep) {
    int64_t block = 0;
    for (size_t i = 0; i < n; ++i) block += ByteStep(data[i], i + 1, mode);
    s += block;
    return true;
  }
  for (size_t i = 0; i < n; ++i) {
    s += ByteStep(data[i], i + 1, mode);
    if (!InInt32(s)) return false;
  }
  return true;
}

}  // namespace

bool FileChecksum(const std::string& path, uint8_t mode, uint32_t& sum, std::string& fault) {
  sum = 0;
  platform::ReadOnlyFile file;
  if (!file.Open(path)) {
    fault = "checksum of " + path + ": the file cannot be opened";
    return false;
  }
  const int64_t size = file.Size();
  if (size < 0) {
    fault = "checksum of " + path + ": read error";
    return false;
  }
  unsigned char block[kBlockBytes];
  int64_t s = 0;
  for (uint64_t offset = 0;; offset += kBlockBytes) {
    size_t n = file.ReadAt(offset, block, kBlockBytes);
    if (!AddBlock(block, n, mode, s)) {
      fault = "checksum of " + path + ": the sum leaves the 32-bit range";
      return false;
    }
    if (n < kBlockBytes) {
      if (offset + n < static_cast<uint64_t>(size)) {  // the file ended early or a read failed
        fault = "checksum of " + path + ": read error";
        return false;
      }
      break;
    }
  }
  if (s == INT32_MIN) {  // its absolute value has no 32-bit form
    fault = "checksum of " + path + ": the sum leaves the 32-bit range";
    return false;
  }
  sum = static_cast<uint32_t>(s < 0 ? -s : s);
  return true;
}

ChecksumSet DataFilesChecksum(uint8_t mode) {
  ChecksumSet set;
  set.bytes.reserve(kChecksumSetBytes);
  for (const char* name : kChecksumFiles) {
    uint32_t sum = 0;
    std::string fault;
    if (!FileChecksum(DataPath(name), mode, sum, fault)) set.faults.push_back(fault);
    set.bytes += Int32ToBytes(sum);
  }
  return set;
}
