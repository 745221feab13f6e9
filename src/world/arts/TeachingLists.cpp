#include "world/arts/TeachingLists.h"

#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "text/StringConstants.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace teaching_lists {

// Rows 13 and 14 swap the last two basic codes.
constexpr int32_t kSwappedRowA = 13, kSwappedRowB = 14;
constexpr int32_t kCapNumerator = 85, kCapDenominator = 100;
constexpr double kFreePower = 21, kSecondTierTop = 25, kThirdTierTop = 31;
constexpr uint32_t kSecondTierExp = 2000000, kThirdTierExp = 4000000, kTopTierExp = 8000000;

}  // namespace teaching_lists

std::string BasicArtName(int32_t row) {
  if (row < 0 || row >= teaching::kBasicRows) return std::string();
  return BasicSkillNames[static_cast<size_t>(row)];
}

int32_t BasicArtId(int32_t row) {
  using namespace teaching_lists;
  if (row < 0 || row >= teaching::kBasicRows) return 0;
  if (row == kSwappedRowA) return teaching::kLastBasicId;
  if (row == kSwappedRowB) return teaching::kLastBasicId - 1;
  return teaching::kFirstBasicId + row;
}

int32_t BasicArtRowOfId(int32_t id) {
  for (int32_t r = 0; r < teaching::kBasicRows; ++r)
    if (BasicArtId(r) == id) return r;
  return -1;
}

int32_t BasicArtRowOfName(const std::string& name) {
  if (name.empty()) return -1;
  for (int32_t r = 0; r < teaching::kBasicRows; ++r)
    if (BasicArtName(r) == name) return r;
  return -1;
}


int32_t OwnBasicLevel(int32_t row) {
  if (!Role || row < 0 || row >= teaching::kBasicRows) return 0;
  return Role->BasicSkills[static_cast<size_t>(row)].Level;
}

int32_t OwnArtLevel(int32_t id) {
  if (!Role || id == 0) return -1;
  for (const TArt& art : Role->Arts)
    if (art.SkillId == id) return art.Level;
  return -1;
}

bool OwnHasSect() { return Role && Role->Profession() != 0; }

int32_t NoSectTeachingCap(int32_t level) {
  using namespace teaching_lists;
  if (level <= 0) return 0;
  const int64_t scaled = static_cast<int64_t>(level) * kCapNumerator;
  int64_t whole = scaled / kCapDenominator;
  const int64_t rest = scaled % kCapDenominator;
  if (rest * 2 > kCapDenominator || (rest * 2 == kCapDenominator && whole % 2 != 0)) ++whole;
  return static_cast<int32_t>(whole);
}

double TeachingArtPower(int32_t id) {
  if (!KFManager) return -1;
  if (id < teaching::kFirstSelfMadeId) return KFManager->SkillPower(id, 100);
  for (const TSelfMadePower& art : KFManager->SelfMadeArtTable)
    if (art.SkillId == id) return art.Power;
  return 0;
}

bool LearnableByPower(double power, uint32_t combatExp) {
  using namespace teaching_lists;
  if (power < kFreePower) return true;
  if (power <= kSecondTierTop) return combatExp > kSecondTierExp;
  if (power < kThirdTierTop) return combatExp > kThirdTierExp;
  return combatExp > kTopTierExp;
}

int32_t FindTeachingEntry(const std::string& name) {
  if (!KFManager || name.empty()) return -1;
  for (int32_t i = 0; i < teaching::kEntries; ++i)
    if (KFManager->TeachingList[static_cast<size_t>(i)].Current.Name == name) return i;
  return -1;
}

int32_t AddTeachingEntry(const std::string& name, uint16_t skillId, uint16_t level) {
  if (!KFManager) return -1;
  for (int32_t i = 0; i < teaching::kEntries; ++i) {
    TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(i)];
    if (e.InUse()) continue;
    e.Current.Name = CutTextAt(name, teaching::kNameBytes);
    e.Current.SkillId = skillId;
    e.Current.Level = level;
    e.Current.Changed = 1;
    return i;
  }
  return -1;
}

std::string SaveTeachingEntries() {
  std::string pairs;
  if (!KFManager) return pairs;
  for (int32_t i = 0; i < teaching::kSavedEntries; ++i) {
    TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(i)];
    if (e.Current.Changed == 0) continue;
    e.Current.Changed = 0;
    e.Backup.SkillId = e.Current.SkillId;
    e.Backup.Level = e.Current.Level;
    e.Backup.Name = e.Current.Name;
    pairs += Int16ToBytes(e.Current.SkillId);
    pairs += Int16ToBytes(e.Current.Level);
  }
  return pairs;
}

int32_t RestoreTeachingEntries() {
  if (!KFManager) return 0;
  for (int32_t i = 0; i < teaching::kSavedEntries; ++i) {
    TTeachingEntry& e = KFManager->TeachingList[static_cast<size_t>(i)];
    if (e.Current.Changed == 0) continue;
    e.Current = e.Backup;
    e.Current.Changed = 0;
    e.Current.Selected = 0;
  }
  int32_t count = 0;
  while (count < teaching::kSavedEntries && KFManager->TeachingList[static_cast<size_t>(count)].Current.SkillId != 0)
    ++count;
  return count;
}

void LoadTeachingList(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  if (!KFManager) return;
  KFManager->TeachingList = {};
  size_t n = 0;
  for (const auto& [id, level] : pairs) {
    if (n >= static_cast<size_t>(teaching::kEntries)) break;
    TTeachingEntry& e = KFManager->TeachingList[n++];
    e.Current.SkillId = id;
    e.Current.Level = level;
    e.Current.Name = TeachingArtName(id);
    e.Backup = e.Current;
  }
  KFManager->TeachingCount = static_cast<uint8_t>(n);
  KFManager->TeachingReady = true;
}

int32_t LoadOfferedList(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  if (!KFManager) return 0;
  KFManager->OfferedList = {};
  size_t n = 0;
  for (const auto& [id, level] : pairs) {
    if (n >= static_cast<size_t>(teaching::kEntries)) break;
    KFManager->OfferedList[n++] = {id, level, TeachingArtName(id)};
  }
  return OfferedCount();
}

int32_t OfferedCount() {
  if (!KFManager) return 0;
  int32_t n = 0;
  while (n < teaching::kEntries && KFManager->OfferedList[static_cast<size_t>(n)].SkillId != 0) ++n;
  return n;
}

std::string TeachingArtName(int32_t id) {
  const int32_t row = BasicArtRowOfId(id);
  if (row >= 0) return BasicArtName(row);
  return KFManager ? CutTextAt(KFManager->SkillName(id), teaching::kNameBytes) : std::string();
}
