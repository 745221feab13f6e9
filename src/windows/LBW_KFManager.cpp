#include "windows/LBW_KFManager.h"

#include <cstring>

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
  SelfMadeArts.resize(first + records);
  const char* p = data.data();
  for (size_t i = 0; i < records; ++i, p += TSelfMadeArt::kBytes) SelfMadeArts[first + i] = TSelfMadeArt::Decode(p);
}
