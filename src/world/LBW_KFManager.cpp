#include "world/LBW_KFManager.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

static_assert(sizeof(TSelfMadeArt) == TSelfMadeArt::kBytes && std::is_trivially_copyable_v<TSelfMadeArt>,
              "a self-made art is its 24-byte record");

LBW_KFManager* KFManager = nullptr;

TSelfMadeArt TSelfMadeArt::Decode(const char* record) {
  TSelfMadeArt a;
  a.Id = static_cast<uint16_t>(static_cast<uint8_t>(record[0]) | static_cast<uint8_t>(record[1]) << 8);
  a.First = static_cast<uint8_t>(record[2]);
  a.Second = static_cast<uint8_t>(record[3]);
  std::memcpy(a.Bytes.data(), record + 4, 4);
  a.Fifth = static_cast<uint8_t>(record[8]);
  a.NameLength = static_cast<uint8_t>(record[9]);
  std::memcpy(a.Name.data(), record + 10, a.Name.size());
  return a;
}

void LBW_KFManager::LoadSelfMadeChunk(size_t chunk, const std::string& data) {
  const size_t records = data.size() / TSelfMadeArt::kBytes;
  const size_t first = chunk * kChunkRecords;
  const size_t end = first + records;
  // The storage only grows (a new world entry loads the same chunks again);
  // the records between the old length and a chunk that came early are
  // zeroed.
  if (SelfMadeArts.size() < end) SelfMadeArts.resize(end);
  if (first > SelfMadeCount) std::fill(SelfMadeArts.begin() + static_cast<std::ptrdiff_t>(SelfMadeCount),
                                       SelfMadeArts.begin() + static_cast<std::ptrdiff_t>(first), TSelfMadeArt{});
  SelfMadeCount = end;
  if constexpr (std::endian::native == std::endian::little) {
    // The record's layout is the server's: the whole chunk is one copy.
    std::memcpy(static_cast<void*>(SelfMadeArts.data() + first), data.data(), records * TSelfMadeArt::kBytes);
    return;
  }
  const char* p = data.data();
  for (size_t i = 0; i < records; ++i, p += TSelfMadeArt::kBytes) SelfMadeArts[first + i] = TSelfMadeArt::Decode(p);
}

void LBW_KFManager::PutSelfMadeArt(const TSelfMadeArt& art) {
  for (size_t i = 0; i < SelfMadeCount; ++i)
    if (SelfMadeArts[i].Id == art.Id) {
      SelfMadeArts[i] = art;
      return;
    }
  if (SelfMadeArts.size() <= SelfMadeCount) SelfMadeArts.resize(SelfMadeCount + 1);
  SelfMadeArts[SelfMadeCount++] = art;
}
