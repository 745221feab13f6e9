#include "session/BoxRanking.h"

#include <algorithm>

namespace box_ranking {

int32_t LittleInt32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

// A length byte, then up to `capacity` characters (a length past the room
// is cut to it).
std::string LengthText(const std::string& b, size_t at, size_t capacity) {
  const size_t length = std::min<size_t>(static_cast<uint8_t>(b[at]), capacity);
  return b.substr(at + 1, length);
}

}  // namespace box_ranking

TBoxRankingRecord TBoxRankingRecord::Decode(const std::string& bytes) {
  using namespace box_ranking;
  TBoxRankingRecord r;
  if (bytes.size() < kBytes) return r;
  r.Value1 = LittleInt32(bytes, 0);
  r.Value2 = LittleInt32(bytes, 4);
  r.BoxesOpened = LittleInt32(bytes, 8);
  r.PlayerName = LengthText(bytes, 12, kPlayerNameCapacity);
  r.ServerName = LengthText(bytes, 29, kServerNameCapacity);
  return r;
}

const TBoxRankingRecord& TBoxRankingTable::Place(int32_t place) const {
  static const TBoxRankingRecord kEmpty;
  if (place < 1 || place > kPlaces) return kEmpty;
  return Places[static_cast<size_t>(place)];
}

void TBoxRankingTable::Load(const std::string& records) {
  Clear();
  const size_t n = std::min<size_t>(records.size() / TBoxRankingRecord::kBytes, kPlaces);
  for (size_t i = 0; i < n; ++i)
    Places[i + 1] = TBoxRankingRecord::Decode(records.substr(i * TBoxRankingRecord::kBytes, TBoxRankingRecord::kBytes));
}
