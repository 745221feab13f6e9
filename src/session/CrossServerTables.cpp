#include "session/CrossServerTables.h"

#include <algorithm>
#include <cstring>

#include "core/TextUtils.h"

namespace {

int32_t ReadLong(const uint8_t* at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return static_cast<int32_t>(v);
}

void WriteLong(uint8_t* at, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string ReadText(const uint8_t* at, size_t capacity) {
  // A length past the room reads as the room, ending on a whole character.
  const std::string room(reinterpret_cast<const char*>(at + 1), std::min<size_t>(at[0], capacity));
  return FieldRoomText(room, at[0], capacity);
}

void WriteText(uint8_t* at, size_t capacity, const std::string& text) {
  const std::string cut = CutTextAt(text, capacity);
  std::memset(at, 0, capacity + 1);
  at[0] = static_cast<uint8_t>(cut.size());
  std::memcpy(at + 1, cut.data(), cut.size());
}

template <typename Array>
void CopyWhole(Array& bytes, const std::string& from) {
  std::memcpy(bytes.data(), from.data(), std::min(bytes.size(), from.size()));
}

}  // namespace

int32_t TCrossServerTable::Id() const { return ReadLong(&Bytes[2]); }
void TCrossServerTable::SetId(int32_t id) { WriteLong(&Bytes[2], id); }
std::string TCrossServerTable::ServerName() const { return ReadText(&Bytes[6], kServerNameCapacity); }
void TCrossServerTable::SetServerName(const std::string& name) { WriteText(&Bytes[6], kServerNameCapacity, name); }
std::string TCrossServerTable::GameName() const { return ReadText(&Bytes[22], kGameNameCapacity); }
void TCrossServerTable::SetGameName(const std::string& title) { WriteText(&Bytes[22], kGameNameCapacity, title); }
int32_t TCrossServerTable::PlaceId(int32_t j) const { return ReadLong(&Bytes[SeatAt(j)]); }
void TCrossServerTable::SetPlaceId(int32_t j, int32_t id) { WriteLong(&Bytes[SeatAt(j)], id); }

TCrossServerTable TCrossServerTable::FromBytes(const std::string& bytes) {
  TCrossServerTable t;
  CopyWhole(t.Bytes, bytes);
  return t;
}

int32_t TCrossServerTables::FirstWithId(int32_t id) const {
  for (size_t i = 0; i < Records.size(); ++i)
    if (Records[i].Id() == id) return static_cast<int32_t>(i + 1);
  return 0;
}

int32_t TCrossServerTables::UsedCount() const {
  return static_cast<int32_t>(std::count_if(Records.begin(), Records.end(), [](const TCrossServerTable& t) { return t.InUse(); }));
}

int32_t TCrossServerRankRecord::Key() const { return ReadLong(&Bytes[0]); }
std::string TCrossServerRankRecord::ServerName() const { return ReadText(&Bytes[6], 15); }
int32_t TCrossServerRankRecord::Rank() const { return ReadLong(&Bytes[22]); }
std::string TCrossServerRankRecord::PlayerName() const { return ReadText(&Bytes[26], 16); }
int32_t TCrossServerRankRecord::Wins() const { return ReadLong(&Bytes[43]); }
int32_t TCrossServerRankRecord::Losses() const { return ReadLong(&Bytes[47]); }

TCrossServerRankRecord TCrossServerRankRecord::FromBytes(const std::string& bytes) {
  TCrossServerRankRecord r;
  CopyWhole(r.Bytes, bytes);
  return r;
}

std::string FieldRoomText(const std::string& room, size_t length, size_t capacity) {
  // One byte more makes the cut walk the room: a lead byte at its end
  // whose second byte lay past the room goes.
  return length > capacity ? CutTextAt(room + '\0', capacity) : room;
}

std::string CrossServerRankText(int32_t rank) { return rank < 1 ? std::string("并未排上名次") : std::to_string(rank); }
