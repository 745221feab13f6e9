#include "world/arts/LBW_KFManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "text/StringTables.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/TROV_PureShow.h"

static_assert(sizeof(TSelfMadeArt) == TSelfMadeArt::kBytes && std::is_trivially_copyable_v<TSelfMadeArt>,
              "a self-made art is its 24-byte record");

LBW_KFManager* KFManager = nullptr;

namespace {

constexpr const char* kNameFile = "dat\\KFName.dat";
constexpr const char* kLearnFile = "dat\\KFLearn.dat";
constexpr const char* kAttributeFile = "dat\\KFAtr.dat";

// Attribute record fields.
constexpr size_t kPowerFactor = 28, kPowerBase = 32, kPowerOffset = 36;
constexpr size_t kWindowFlag = 72, kKind = 73, kCategory = 76;

uint16_t KFManagerU16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}
uint32_t U32(const char* p) {
  return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) | static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
float F32(const uint8_t* p) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = bits << 8 | p[i];
  return std::bit_cast<float>(bits);
}

// The record count a table file states and the whole records it holds; a
// shortfall is one error-log line.
size_t WholeRecords(const std::string& bytes, size_t recordBytes, const std::string& file) {
  if (bytes.size() < 2) {
    if (!bytes.empty()) WriteErrorLog(file + " ends inside its count; the table is empty");
    return 0;
  }
  const size_t stated = KFManagerU16(bytes.data());
  const size_t held = (bytes.size() - 2) / recordBytes;
  if (held < stated)
    WriteErrorLog(file + " states " + std::to_string(stated) + " records but holds " + std::to_string(held) +
                  "; the whole ones are read");
  return std::min(stated, held);
}

// The catalogue key of a 4- or 6-digit id, 0 for any other.
int32_t CatalogueKey(int32_t id) {
  const int32_t digits = SkillIdDigits(id);
  if (digits == 4) return id;
  if (digits == 6) return id / 100;
  return 0;
}

}  // namespace

int32_t SkillIdDigits(int32_t id) {
  if (id < 0) return 0;
  int32_t digits = 1;
  for (int32_t v = id; v >= 10; v /= 10) ++digits;
  return digits;
}

TSelfMadeArt TSelfMadeArt::Decode(const char* record) {
  TSelfMadeArt a;
  a.Id = KFManagerU16(record);
  a.Slot = static_cast<uint8_t>(record[2]);
  a.Unread = static_cast<uint8_t>(record[3]);
  std::memcpy(a.Lights.data(), record + 4, 4);
  a.Sound = static_cast<uint8_t>(record[8]);
  a.NameLength = static_cast<uint8_t>(record[9]);
  std::memcpy(a.Name.data(), record + 10, a.Name.size());
  return a;
}

std::string TSelfMadeArt::NameText() const {
  return std::string(Name.data(), std::min<size_t>(NameLength, Name.size()));
}

LearnRecord LearnRecord::Decode(const char* r) {
  LearnRecord l;
  l.SkillId = KFManagerU16(r + 1);
  l.Profession = KFManagerU16(r + 4);
  l.SexRule = static_cast<uint8_t>(r[6]);
  l.LowestMorality = static_cast<int16_t>(KFManagerU16(r + 7));
  l.HighestMorality = static_cast<int16_t>(KFManagerU16(r + 9));
  l.ForbiddenSkill = static_cast<uint8_t>(r[11]);
  for (size_t i = 0; i < 3; ++i) {
    l.SpecialCodes[i] = static_cast<uint8_t>(r[12 + i]);
    l.SpecialLevels[i] = static_cast<uint8_t>(r[15 + i]);
    l.RequiredSkills[i] = KFManagerU16(r + 24 + 2 * i);
    l.RequiredLevels[i] = KFManagerU16(r + 30 + 2 * i);
  }
  for (size_t i = 0; i < 2; ++i) {
    l.BasicCodes[i] = static_cast<uint8_t>(r[18 + i]);
    l.BasicLevels[i] = KFManagerU16(r + 20 + 2 * i);
  }
  for (size_t i = 0; i < 8; ++i) {
    l.AttributeCodes[i] = static_cast<uint8_t>(r[36 + i]);
    l.AttributeNeeds[i] = static_cast<int32_t>(U32(r + 46 + 4 * i));
  }
  l.LowestItem = static_cast<int32_t>(U32(r + 78));
  l.HighestItem = static_cast<int32_t>(U32(r + 82));
  return l;
}

LBW_KFManager::LBW_KFManager() { names_.resize(1); }

LBW_KFManager::~LBW_KFManager() = default;

void LBW_KFManager::Create() {
  const std::string& folder = DataFolder();
  std::string bytes;
  // A missing name table leaves every catalogue name empty, without a word.
  const std::string namePath = platform::JoinPath(folder, kNameFile);
  bytes.clear();
  if (platform::FileExists(namePath) && platform::ReadWholeFile(namePath, bytes)) LoadNameTable(bytes);
  else LoadNameTable(std::string());
  const std::string learnPath = platform::JoinPath(folder, kLearnFile);
  bytes.clear();
  if (platform::FileExists(learnPath) && platform::ReadWholeFile(learnPath, bytes)) {
    LoadLearnTable(bytes);
  } else {
    LoadLearnTable(std::string());
    platform::host().MessageBox("no KFLearn.dat", "", platform::MsgButtons::Ok);
  }
  const std::string attributePath = platform::JoinPath(folder, kAttributeFile);
  bytes.clear();
  if (platform::FileExists(attributePath) && platform::ReadWholeFile(attributePath, bytes)) {
    LoadAttributeTable(bytes);
    if (bytes.empty()) WriteErrorLog(std::string(kAttributeFile) + " is empty; no skill has attributes");
  } else {
    LoadAttributeTable(std::string());
    WriteErrorLog(std::string(kAttributeFile) + " is missing; no skill has attributes");
  }
  OpenEffectArchives();
  ShowTable = {};
  CreateGlobal(ProgramLifetime(), ROV_PureShow, "ROV_PureShow");
}

void LBW_KFManager::LoadNameTable(const std::string& bytes, const std::string& file) {
  const size_t n = WholeRecords(bytes, kNameRecordBytes, file);
  names_.assign(n + 1, TNameRecord{});
  nameIndex_.clear();
  for (size_t i = 0; i < n; ++i) {
    const char* r = bytes.data() + 2 + i * kNameRecordBytes;
    TNameRecord& rec = names_[i];
    rec.Id = U32(r);
    const size_t length = std::min<size_t>(static_cast<uint8_t>(r[4]), kNameBytes);
    rec.Name.assign(r + 5, length);
    nameIndex_.emplace(rec.Id, static_cast<int32_t>(i));
  }
}

void LBW_KFManager::LoadLearnTable(const std::string& bytes, const std::string& file) {
  const size_t n = WholeRecords(bytes, LearnRecord::kBytes, file);
  learn_.clear();
  learnIndex_.clear();
  learn_.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    learn_.push_back(LearnRecord::Decode(bytes.data() + 2 + i * LearnRecord::kBytes));
    learnIndex_.emplace(learn_.back().SkillId, static_cast<int32_t>(i));
  }
}

void LBW_KFManager::LoadAttributeTable(const std::string& bytes, const std::string& file) {
  const size_t n = WholeRecords(bytes, kAttributeRecordBytes, file);
  attributes_.assign(bytes.data() + (n ? 2 : 0), n * kAttributeRecordBytes);
  attributeIndex_.clear();
  for (size_t i = 0; i < n; ++i)
    attributeIndex_.emplace(U32(attributes_.data() + i * kAttributeRecordBytes), static_cast<int32_t>(i));
}

const uint8_t* LBW_KFManager::AttributeRecord(int32_t index) const {
  if (index < 0 || index >= AttributeCount()) return nullptr;
  return reinterpret_cast<const uint8_t*>(attributes_.data()) + static_cast<size_t>(index) * kAttributeRecordBytes;
}

int32_t LBW_KFManager::AttributeIndexOf(int32_t key) const {
  if (key <= 0) return -1;
  auto it = attributeIndex_.find(static_cast<uint32_t>(key));
  return it == attributeIndex_.end() ? -1 : it->second;
}

void LBW_KFManager::ReindexOwnArts() const {
  ownIndex_.clear();
  for (size_t i = 0; i < SelfMadeCount && i < SelfMadeArts.size(); ++i)
    ownIndex_.emplace(SelfMadeArts[i].Id, static_cast<int32_t>(i));
  ownIndexStale_ = false;
}

const TSelfMadeArt* LBW_KFManager::FindOwnArt(int32_t id) const {
  if (id < 0 || id > 0xFFFF) return nullptr;
  if (ownIndexStale_) ReindexOwnArts();
  auto it = ownIndex_.find(static_cast<uint16_t>(id));
  return it == ownIndex_.end() ? nullptr : &SelfMadeArts[static_cast<size_t>(it->second)];
}

const TSelfMadeArt* LBW_KFManager::FindGroupArt(int32_t group, int32_t id) const {
  auto g = groupArts_.find(group);
  if (g == groupArts_.end()) return nullptr;
  for (const TSelfMadeArt& a : g->second)
    if (a.Id == id) return &a;
  return nullptr;
}

void LBW_KFManager::PutGroupArt(int32_t group, size_t entry, const TSelfMadeArt& art) {
  if (group < 1 || group > kGroups || entry >= kGroupRecords) return;
  std::vector<TSelfMadeArt>& records = groupArts_[group];
  if (records.size() <= entry) records.resize(entry + 1);
  records[entry] = art;
}

std::string LBW_KFManager::SkillName(int32_t id, int32_t group) const {
  const int32_t digits = SkillIdDigits(id);
  if (digits == 4 || digits == 6) {
    if (digits == 6 && id / 100 >= 5500 && id / 100 <= 5529) return ComboMoveName(id);
    auto it = nameIndex_.find(static_cast<uint32_t>(CatalogueKey(id)));
    return it == nameIndex_.end() ? std::string() : names_[static_cast<size_t>(it->second)].Name;
  }
  if (digits == 5 || digits == 7) {
    const int32_t key = digits == 5 ? id : id / 100;
    const TSelfMadeArt* art = group >= 1 && group <= kGroups ? FindGroupArt(group, key) : FindOwnArt(key);
    return art ? art->NameText() : std::string();
  }
  return std::string();
}

bool LBW_KFManager::SkillNameExists(const std::string& name) const {
  for (const TNameRecord& r : names_)
    if (&r != &names_.back() && r.Name == name) return true;
  for (size_t i = 0; i < SelfMadeCount && i < SelfMadeArts.size(); ++i)
    if (SelfMadeArts[i].NameText() == name) return true;
  return false;
}

int32_t LBW_KFManager::SkillIndexOf(int32_t id) const {
  const int32_t digits = SkillIdDigits(id);
  if (digits == 4 || digits == 6) return AttributeIndexOf(CatalogueKey(id));
  if (digits == 5 || digits == 7) {
    const TSelfMadeArt* art = FindOwnArt(id > 99999 ? id / 100 : id);
    return art ? art->Slot : -1;
  }
  return -1;
}

int32_t LBW_KFManager::ServerSkillSlot(int32_t id) const {
  const TSelfMadeArt* art = FindOwnArt(id >= 1000000 ? id / 100 : id);
  return art ? art->Slot + 1 : 0;
}

uint8_t LBW_KFManager::SkillKind(int32_t id) const {
  const int32_t key = CatalogueKey(id);
  if (key == 0) return 3;
  const uint8_t* r = AttributeRecord(AttributeIndexOf(key));
  return r ? r[kKind] : 0;
}

uint8_t LBW_KFManager::SkillCategory(int32_t id) const {
  const int32_t key = CatalogueKey(id);
  if (key == 0) return 7;
  const uint8_t* r = AttributeRecord(AttributeIndexOf(key));
  return r ? r[kCategory] : 0;
}

uint8_t LBW_KFManager::SkillWindowFlag(int32_t id) const {
  const uint8_t* r = AttributeRecord(AttributeIndexOf(CatalogueKey(id)));
  return r ? r[kWindowFlag] : 0;
}

double LBW_KFManager::SkillPower(int32_t id, int32_t level) const {
  const uint8_t* r = AttributeRecord(AttributeIndexOf(CatalogueKey(id)));
  if (!r) return -1.0;
  const double a = F32(r + kPowerFactor), base = F32(r + kPowerBase), c = F32(r + kPowerOffset);
  return a * std::pow(base, static_cast<double>(level)) + c;
}

int32_t LBW_KFManager::LightnessClass(int32_t skillId) const {
  const uint8_t* r = AttributeRecord(AttributeIndexOf(CatalogueKey(skillId)));
  if (!r) return -1;
  const float a = F32(r + kPowerFactor);
  if (!std::isfinite(a) || a < -1.0e6f || a > 1.0e6f) return -1;
  return static_cast<int32_t>(std::lround(a));
}

uint8_t LBW_KFManager::SkillEffectClass(int32_t id) const {
  const int32_t digits = SkillIdDigits(id);
  if (digits != 4 && digits != 6) return 0;
  const uint8_t* r = AttributeRecord(AttributeIndexOf(CatalogueKey(id)));
  return r ? r[4] : 0;
}

void LBW_KFManager::ResetFighterEffect(int32_t fighterId) { LastResetFighter = fighterId; }

void LBW_KFManager::LoadSelfMadeChunk(size_t chunk, const std::string& data) {
  const size_t records = data.size() / TSelfMadeArt::kBytes;
  const size_t first = chunk * kChunkRecords;
  const size_t end = first + records;
  ownIndexStale_ = true;
  // The storage only grows (a new world entry loads the same chunks again);
  // the records between the old length and a chunk that came early are
  // zeroed.
  if (SelfMadeArts.size() < end) SelfMadeArts.resize(end);
  if (first > SelfMadeCount) std::fill(SelfMadeArts.begin() + static_cast<std::ptrdiff_t>(SelfMadeCount),
                                       SelfMadeArts.begin() + static_cast<std::ptrdiff_t>(first), TSelfMadeArt{});
  SelfMadeCount = end;
  if constexpr (std::endian::native == std::endian::little) {
    // The record's layout is the server's: the whole chunk is one copy (an
    // empty chunk copies nothing: the list may have no storage yet).
    if (records > 0)
      std::memcpy(static_cast<void*>(SelfMadeArts.data() + first), data.data(), records * TSelfMadeArt::kBytes);
    return;
  }
  const char* p = data.data();
  for (size_t i = 0; i < records; ++i, p += TSelfMadeArt::kBytes) SelfMadeArts[first + i] = TSelfMadeArt::Decode(p);
}

void LBW_KFManager::PutSelfMadeArt(const TSelfMadeArt& art) {
  ownIndexStale_ = true;
  for (size_t i = 0; i < SelfMadeCount; ++i)
    if (SelfMadeArts[i].Id == art.Id) {
      SelfMadeArts[i] = art;
      return;
    }
  if (SelfMadeArts.size() <= SelfMadeCount) SelfMadeArts.resize(SelfMadeCount + 1);
  SelfMadeArts[SelfMadeCount++] = art;
}

std::string ComboMoveName(int32_t moveCode) {
  if (SkillIdDigits(moveCode) != 6) return std::string();
  const int32_t skill = moveCode / 100, t = moveCode % 100;
  if (skill < 5500 || skill > 5529 || t < 1) return std::string();
  int32_t base = 0, m = -1;
  const auto fiveMoves = [&](int32_t b) {
    base = b;
    if (t <= 15) m = (t - 1) % 5;
  };
  const auto threeMoves = [&](int32_t b) {
    base = b;
    if (t <= 9) m = (t - 1) % 3;
  };
  if (skill <= 5505) fiveMoves(5 * (skill - 5500));
  else if (skill == 5506) {
    base = 30;
    if (t == 1 || t == 6 || t == 11) m = 0;
  } else if (skill == 5507) fiveMoves(31);
  else if (skill == 5508) threeMoves(36);
  else if (skill <= 5517) fiveMoves(39 + 5 * (skill - 5509));
  else if (skill == 5518) threeMoves(84);
  else if (skill <= 5520) fiveMoves(87 + 5 * (skill - 5519));
  else if (skill == 5521) {
    fiveMoves(97);
    if (t == 16) m = 5;
    if (t == 17) m = 6;
  } else if (skill == 5522) fiveMoves(104);
  else if (skill <= 5528) {
    base = 109 + 4 * (skill - 5523);
    if (t <= 15) m = std::min((t - 1) % 5, 3);
  } else fiveMoves(133);
  return m < 0 ? std::string() : ComboMoveNameEntry(base + m);
}
