#include "scene/MapTables.h"

#include "core/FileLog.h"
#include "platform/Files.h"

TMapTables* MapTables = nullptr;

namespace {

constexpr char kMapTablesMagic[4] = {'Q', 'M', 'A', 'P'};

// Reads the file's fields in order; any read past the end marks it short.
class TReader {
 public:
  explicit TReader(const std::string& bytes) : bytes_(bytes) {}
  bool Short() const { return short_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  uint8_t U8() {
    if (at_ + 1 > bytes_.size()) {
      short_ = true;
      at_ = bytes_.size();
      return 0;
    }
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint16_t U16() {
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | U8() << 8);
  }
  uint32_t U32() {
    const uint32_t low = U16();
    return low | static_cast<uint32_t>(U16()) << 16;
  }
  std::string Text() {
    const size_t n = U8();
    if (short_ || at_ + n > bytes_.size()) {
      short_ = true;
      at_ = bytes_.size();
      return {};
    }
    std::string text = bytes_.substr(at_, n);
    at_ += n;
    return text;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
  bool short_ = false;
};

}  // namespace

void TMapTables::Clear() {
  RegionNames.assign(kMapRegionNameCount, {});
  Runs.clear();
  Origins.clear();
}

bool TMapTables::Load(const std::string& path) {
  std::string fault;
  std::string bytes;
  if (platform::ReadBoundedFile(path, kMapTablesMaxBytes, bytes, fault) && LoadBytes(bytes, fault)) return true;
  Clear();
  WriteErrorLog("map tables " + path + " " + fault + "; maps have no place names or origins from it");
  return false;
}

bool TMapTables::LoadBytes(const std::string& bytes, std::string& fault) {
  Clear();
  auto fail = [&](std::string why) {
    Clear();
    fault = std::move(why);
    return false;
  };
  TReader r(bytes);
  for (char c : kMapTablesMagic)
    if (r.U8() != static_cast<uint8_t>(c)) return fail("lacks its magic");

  const uint8_t names = r.U8();
  if (names > kMapRegionNameCount) return fail("holds " + std::to_string(names) + " region names");
  for (uint8_t i = 0; i < names && !r.Short(); ++i) RegionNames[i] = r.Text();

  const uint16_t runs = r.U16();
  if (runs > kMapTableMaxRows) return fail("holds " + std::to_string(runs) + " place-name runs");
  Runs.reserve(runs);
  for (uint16_t i = 0; i < runs && !r.Short(); ++i) {
    TPlaceNameRun run;
    run.First = r.U16();
    run.Last = r.U16();
    run.Entry = r.U16();
    if (r.Short()) break;
    if (run.First > run.Last || run.Entry >= kMapPlaceEntryCount)
      return fail("holds a bad place-name run " + std::to_string(i));
    Runs.push_back(run);
  }

  const uint16_t origins = r.U16();
  if (origins > kMapTableMaxRows) return fail("holds " + std::to_string(origins) + " origins");
  Origins.reserve(origins);
  for (uint16_t i = 0; i < origins && !r.Short(); ++i) {
    TRegionOrigin origin;
    origin.Map = r.U32();
    origin.X = r.U16();
    origin.Y = r.U16();
    if (!r.Short()) Origins.push_back(origin);
  }
  if (r.Short()) return fail("is cut short");
  if (!r.AtEnd()) return fail("has bytes after its tables");
  return true;
}

int32_t TMapTables::PlaceEntry(uint32_t map) const {
  for (const TPlaceNameRun& run : Runs)
    if (map >= run.First && map <= run.Last) return run.Entry;
  return -1;
}

bool TMapTables::Origin(uint32_t map, int32_t& x, int32_t& y) const {
  for (const TRegionOrigin& origin : Origins)
    if (origin.Map == map) {
      x = origin.X;
      y = origin.Y;
      return true;
    }
  x = 0;
  y = 0;
  return false;
}

const std::string& TMapTables::RegionName(int64_t index) const {
  static const std::string empty;
  return index >= 0 && static_cast<uint64_t>(index) < RegionNames.size() ? RegionNames[static_cast<size_t>(index)]
                                                                          : empty;
}
