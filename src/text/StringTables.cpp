#include "text/StringTables.h"

#include <array>

#include "core/FileLog.h"
#include "platform/Files.h"

TStringTables* StringTables = nullptr;

namespace {

constexpr char kMagic[4] = {'Q', 'S', 'T', 'B'};
constexpr size_t kTableIds = 9;

// Reads the file's fields in order; any read past the end marks it short.
class TReader {
 public:
  explicit TReader(const std::string& bytes) : bytes_(bytes) {}

  bool Short() const { return short_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  uint8_t U8() {
    if (at_ + 1 > bytes_.size()) return Fail<uint8_t>();
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint16_t U16() {
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | U8() << 8);
  }
  std::string Text() {
    const size_t n = U8();
    if (short_ || at_ + n > bytes_.size()) return Fail<std::string>();
    std::string text = bytes_.substr(at_, n);
    at_ += n;
    return text;
  }

 private:
  template <typename T>
  T Fail() {
    short_ = true;
    at_ = bytes_.size();
    return T{};
  }

  const std::string& bytes_;
  size_t at_ = 0;
  bool short_ = false;
};

template <typename T>
const T& EntryAt(const std::vector<T> TStringTables::*table, int64_t index) {
  static const T empty{};
  if (!StringTables || index < 0) return empty;
  const std::vector<T>& entries = StringTables->*table;
  return static_cast<uint64_t>(index) < entries.size() ? entries[static_cast<size_t>(index)] : empty;
}

}  // namespace

TStringTableShape StringTableShape(uint8_t id) {
  switch (static_cast<TStringTableId>(id)) {
    case TStringTableId::SceneNames: return {kSceneNameCount, 1};
    case TStringTableId::RegionNames: return {kRegionNameCount, 1};
    case TStringTableId::PlaceLabelNames: return {kPlaceLabelNameCount, 1};
    case TStringTableId::EminentFight: return {kEminentFightCount, 2};
    case TStringTableId::FamousNpcMartial: return {kFamousNpcMartialCount, 4};
    case TStringTableId::RovNpcMartial: return {kRovNpcMartialCount, 2};
    case TStringTableId::ComboMoveNames: return {kComboMoveNameCount, 1};
    case TStringTableId::SpecialArtShowNames: return {kSpecialArtShowNameCount, 1};
    case TStringTableId::InnerArtShowNames: return {kInnerArtShowNameCount, 1};
  }
  return {0, 0};
}

TStringTables::TStringTables() { Clear(); }

void TStringTables::Clear() {
  SceneNames.assign(kSceneNameCount, {});
  RegionNames.assign(kRegionNameCount, {});
  PlaceLabelNames.assign(kPlaceLabelNameCount, {});
  EminentFights.assign(kEminentFightCount, {});
  FamousNpcMartials.assign(kFamousNpcMartialCount, {});
  RovNpcMartials.assign(kRovNpcMartialCount, {});
  ComboMoveNames.assign(kComboMoveNameCount, {});
  SpecialArtShowNames.assign(kSpecialArtShowNameCount, {});
  InnerArtShowNames.assign(kInnerArtShowNameCount, {});
}

bool TStringTables::Load(const std::string& path) {
  std::string fault;
  std::string bytes;
  if (platform::ReadBoundedFile(path, kStringTablesMaxBytes, bytes, fault) && LoadBytes(bytes, fault)) return true;
  Clear();
  WriteErrorLog("string tables " + path + " " + fault + "; their entries are empty");
  return false;
}

bool TStringTables::LoadBytes(const std::string& bytes, std::string& fault) {
  Clear();
  TReader r(bytes);
  for (char c : kMagic)
    if (r.U8() != static_cast<uint8_t>(c)) {
      fault = "lacks its magic";
      return false;
    }
  const uint8_t tables = r.U8();
  std::array<bool, kTableIds + 1> seen{};
  for (uint8_t t = 0; t < tables && !r.Short(); ++t) {
    const uint8_t id = r.U8();
    const uint16_t records = r.U16();
    if (r.Short()) break;
    const TStringTableShape shape = StringTableShape(id);
    if (shape.records == 0 || seen[id]) {
      Clear();
      fault = "holds an unknown or repeated table " + std::to_string(id);
      return false;
    }
    if (records > shape.records) {
      Clear();
      fault = "holds " + std::to_string(records) + " entries in table " + std::to_string(id) + " of " +
              std::to_string(shape.records);
      return false;
    }
    seen[id] = true;
    for (uint16_t i = 0; i < records && !r.Short(); ++i) {
      switch (static_cast<TStringTableId>(id)) {
        case TStringTableId::SceneNames: SceneNames[i] = r.Text(); break;
        case TStringTableId::RegionNames: RegionNames[i] = r.Text(); break;
        case TStringTableId::PlaceLabelNames: PlaceLabelNames[i] = r.Text(); break;
        case TStringTableId::EminentFight: {
          Eminent_Fight& e = EminentFights[i];
          e.Name = r.Text();
          e.Skill = r.Text();
          break;
        }
        case TStringTableId::FamousNpcMartial: {
          Famous_NpcMartial& e = FamousNpcMartials[i];
          e.Name = r.Text();
          e.Skill = r.Text();
          e.FirstRange = r.Text();
          e.SecondRange = r.Text();
          break;
        }
        case TStringTableId::RovNpcMartial: {
          ROV_NpcMartial& e = RovNpcMartials[i];
          e.Name = r.Text();
          e.Skill = r.Text();
          break;
        }
        case TStringTableId::ComboMoveNames: ComboMoveNames[i] = r.Text(); break;
        case TStringTableId::SpecialArtShowNames: SpecialArtShowNames[i] = r.Text(); break;
        case TStringTableId::InnerArtShowNames: InnerArtShowNames[i] = r.Text(); break;
      }
    }
  }
  if (r.Short() || !r.AtEnd()) {
    Clear();
    fault = r.Short() ? "ends inside a table" : "has bytes after its last table";
    return false;
  }
  return true;
}

const std::string& SceneName(int64_t index) { return EntryAt(&TStringTables::SceneNames, index); }
const std::string& RegionName(int64_t index) { return EntryAt(&TStringTables::RegionNames, index); }
const std::string& PlaceLabelName(int64_t index) { return EntryAt(&TStringTables::PlaceLabelNames, index); }
const Eminent_Fight& EminentFight(int64_t index) { return EntryAt(&TStringTables::EminentFights, index); }
const Famous_NpcMartial& FamousNpcMartial(int64_t index) {
  return EntryAt(&TStringTables::FamousNpcMartials, index);
}
const ROV_NpcMartial& RovNpcMartial(int64_t index) { return EntryAt(&TStringTables::RovNpcMartials, index); }
const std::string& ComboMoveNameEntry(int64_t index) { return EntryAt(&TStringTables::ComboMoveNames, index); }
const std::string& SpecialArtShowName(int64_t index) { return EntryAt(&TStringTables::SpecialArtShowNames, index); }
const std::string& InnerArtShowName(int64_t index) { return EntryAt(&TStringTables::InnerArtShowNames, index); }
