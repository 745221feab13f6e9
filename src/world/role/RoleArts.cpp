// The own character's learned arts and skills: the server's updates of
// single arts, study results, the scaling of all levels, the tests of
// map events and items, the art-place rules of the sects, and the
// practice entries and unique points.
#include <algorithm>
#include <climits>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace {
int32_t ArtsInUse(uint8_t artCount) { return std::min<int32_t>(artCount, Tqo_Role::kArts); }

bool RoleArtsCompare(int64_t field, uint8_t mode, int64_t value) {
  switch (mode) {
    case 0: return field >= value;
    case 1: return field < value;
    case 2: return field == value;
    case 3: return field != value;
    default: return false;
  }
}

// Arts lost, not scaled, when all levels are scaled.
bool IsLostOnScaling(uint16_t id) {
  static constexpr uint16_t kSingle[] = {1050, 1051, 1125, 1127, 1128, 1314, 1315, 1325, 1503, 1912, 1913,
                                         1915, 2728, 3311, 3312, 3314, 5529};
  static constexpr uint16_t kRanges[][2] = {{1214, 1216}, {1334, 1336}, {1424, 1426}, {1523, 1525}, {2130, 2132},
                                            {2225, 2227}, {2311, 2313}, {2514, 2516}, {2623, 2625}, {3207, 3209},
                                            {3613, 3615}, {5500, 5529}};
  for (uint16_t s : kSingle)
    if (id == s) return true;
  for (const auto& r : kRanges)
    if (id >= r[0] && id <= r[1]) return true;
  return false;
}

constexpr uint16_t kSectCodes[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
constexpr uint16_t kForbiddenArts[] = {3831, 3832, 3833, 3839, 3868};

bool IsSectArt(int32_t id) {
  for (uint16_t s : kSectCodes)
    if (id / 100 == s) return true;
  return false;
}

bool IsForbiddenArt(int32_t id) {
  for (uint16_t a : kForbiddenArts)
    if (id == a) return true;
  return false;
}

bool IsStrictSect(uint16_t sect) { return sect == 12 || sect == 15 || sect == 26 || sect == 32; }

uint16_t SaturatedLevel(int64_t level) { return static_cast<uint16_t>(std::clamp<int64_t>(level, 0, 0xFFFF)); }
int32_t SaturatedExp(int64_t exp) { return static_cast<int32_t>(std::clamp<int64_t>(exp, 0, INT32_MAX)); }

// One "@"-terminated decimal number (an optional minus sign, at most 18
// digits) from the position on; false when the text has none there.
bool ReadStudyNumber(const std::string& text, size_t& at, int64_t& out) {
  bool negative = false;
  if (at < text.size() && text[at] == '-') {
    negative = true;
    ++at;
  }
  int64_t value = 0;
  size_t digits = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    if (++digits > 18) return false;
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  if (digits == 0 || at >= text.size() || text[at] != '@') return false;
  ++at;
  out = negative ? -value : value;
  return true;
}
}  // namespace

bool Tqo_Role::MeetsEquipRequirement(int32_t place) const {
  if (EquipRequirementHook) return EquipRequirementHook(place);
  if (place < 1 || place > kEquipmentPlaces || Equipment[place].ItemId == 0) return true;
  return MeetsEquipRequirement(ItemRecord(Equipment[place].ItemId));
}

void Tqo_Role::TakeOffFailingEquipment() {
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId != 0 && !MeetsEquipRequirement(place)) {
      if (UnequipHook) UnequipHook(place);
      else Unequip(place);
    }
}

bool Tqo_Role::TestSkill(uint16_t skillId, uint8_t mode, int64_t value) const {
  for (int32_t i = 0; i < ArtsInUse(ArtCount); ++i)
    if (Arts[i].SkillId == skillId) return RoleArtsCompare(Arts[i].Level, mode, value);
  return mode == 1 || mode == 3;
}

bool Tqo_Role::SkillLevelIs(uint16_t skillId, uint16_t level, uint8_t mode) const {
  bool held = false;
  for (const TArt& a : Arts) {
    if (a.SkillId != skillId) continue;
    held = true;
    if (mode == 1 && a.Level < level) return true;
    if (mode == 2 && a.Level >= level) return true;
    if (mode == 3 && a.Level >= level && a.Level <= 200) return true;
  }
  return mode == 1 && !held;
}

uint8_t Tqo_Role::CountArtsAtLevel(uint16_t level) const {
  uint8_t n = 0;
  for (const TArt& a : Arts)
    if (a.SkillId > 9999 && a.Level >= level) ++n;
  return n;
}

bool Tqo_Role::HasArt(uint16_t skillId) const {
  for (const TArt& a : Arts)
    if (a.SkillId == skillId) return true;
  return false;
}

void Tqo_Role::SetArt(uint16_t skillId, uint16_t level, int32_t exp) {
  if (level == 0 && exp == 0) {
    RemoveArt(skillId);
    return;
  }
  bool found = false;
  for (int32_t i = 0; i < ArtsInUse(ArtCount); ++i)
    if (Arts[i].SkillId == skillId) {
      Arts[i].Level = level;
      Arts[i].Exp = exp;
      found = true;
    }
  if (found || ArtCount >= kArts) return;  // with 50 arts a new one is dropped
  TArt& a = Arts[ArtCount];
  a.SkillId = skillId;
  a.Level = level;
  a.Exp = exp;
  ++ArtCount;
}

void Tqo_Role::RemoveArt(uint16_t skillId) {
  const int32_t n = ArtsInUse(ArtCount);
  for (int32_t i = 0; i < n; ++i) {
    if (Arts[i].SkillId != skillId) continue;
    for (int32_t j = i; j + 1 < n; ++j) Arts[j] = Arts[j + 1];
    TArt& last = Arts[n - 1];
    last.SkillId = 0;
    last.Level = 0;
    last.Exp = 0;
    --ArtCount;
    break;
  }
  for (int16_t& place : EquippedArts)
    if (place == static_cast<int16_t>(skillId)) place = 0;
  TakeOffFailingEquipment();
}

void Tqo_Role::AddToArt(uint16_t skillId, int32_t levelChange, int32_t expChange) {
  bool found = false;
  for (TArt& a : Arts) {
    if (a.SkillId != skillId) continue;
    a.Level = SaturatedLevel(static_cast<int64_t>(a.Level) + levelChange);
    a.Exp = SaturatedExp(static_cast<int64_t>(a.Exp) + expChange);
    found = true;
  }
  if (found || ArtCount >= kArts) return;
  TArt& a = Arts[ArtCount];
  a.SkillId = skillId;
  a.Level = SaturatedLevel(levelChange);
  a.Exp = SaturatedExp(expChange);
  ++ArtCount;
}

bool Tqo_Role::ParseStudyResult(const std::string& text, TStudyResult& out) {
  int64_t n[5] = {};
  size_t at = 0;
  for (int64_t& v : n)
    if (!ReadStudyNumber(text, at, v)) {
      WriteErrorLog("study result without its five numbers refused: \"" + text + "\"");
      return false;
    }
  out.SkillId = n[0];
  out.Level = SaturatedLevel(n[1]);
  out.Exp = static_cast<int32_t>(std::clamp<int64_t>(n[2], INT32_MIN, INT32_MAX));
  out.Points = static_cast<uint16_t>(n[3] & 0xFFFF);
  out.Essence = static_cast<uint16_t>(n[4] & 0xFFFF);
  return true;
}

bool Tqo_Role::ApplyStudyResult(const std::string& text, bool quiet) {
  TStudyResult result;
  if (!ParseStudyResult(text, result)) return false;
  ApplyStudyResult(result, quiet);
  return true;
}

void Tqo_Role::ApplyStudyResult(const TStudyResult& result, bool quiet) {
  const int64_t id = result.SkillId;
  LearningPoints = result.Points;
  Essence = result.Essence;
  if (id >= 8001 && id <= 8015) {
    BasicSkills[id - 8001] = {result.Level, result.Exp};
  } else if (id == 55555) {
    LiteracyLevel = result.Level;
    LiteracyExp = result.Exp;
  } else if (id > 0 && id <= 0xFFFF) {
    const uint16_t skill = static_cast<uint16_t>(id);
    bool held = false;
    for (TArt& a : Arts)
      if (a.SkillId == skill) {
        a.Level = result.Level;
        a.Exp = result.Exp;
        held = true;
      }
    if (!held)
      for (TArt& a : Arts)
        if (a.SkillId == 0) {
          a.SkillId = skill;
          a.Level = result.Level;
          a.Exp = result.Exp;
          break;
        }
    ArtCount = static_cast<uint8_t>(std::count_if(Arts.begin(), Arts.end(), [](const TArt& a) { return a.SkillId != 0; }));
  }
  if (!quiet && NoteLog) {
    const std::string name = KFManager ? TrimText(KFManager->SkillName(static_cast<int32_t>(id))) : std::string();
    NoteLog->AddSystemMessage("研读" + name + "后，" + "目前的精：" + std::to_string(Essence), 0);
  }
}

void Tqo_Role::ScaleArts(uint8_t numerator, uint8_t denominator) {
  if (denominator == 0) {
    WriteErrorLog("art scaling by " + std::to_string(numerator) + "/0 refused; nothing scaled");
    return;
  }
  auto scaled = [&](uint16_t level) { return static_cast<uint16_t>(level * numerator / denominator); };
  for (TBasicSkill& s : BasicSkills) {
    s.Level = scaled(s.Level);
    s.Exp = 0;
  }
  std::vector<TArt> kept;
  int32_t i = 0;
  for (int32_t step = 0; step < kArts && i < kArts; ++step) {
    TArt& a = Arts[i];
    if (IsLostOnScaling(a.SkillId) || scaled(a.Level) == 0) {
      RemoveArt(a.SkillId);  // the next entry moves into this place
      continue;
    }
    a.Level = scaled(a.Level);
    a.Exp = 0;
    kept.push_back(a);
    ++i;
  }
  for (int32_t k = 0; k < kArts; ++k) {
    if (k < static_cast<int32_t>(kept.size())) Arts[k] = kept[k];
    else Arts[k].SkillId = 0;
  }
  ArtCount = static_cast<uint8_t>(kept.size());
  TakeOffFailingEquipment();
  if (RefreshSkillsHook) RefreshSkillsHook();
}

void Tqo_Role::DropForeignEquippedArts() {
  const uint16_t sect = Profession();
  if (sect == 10 || sect == 11 || sect == 23) return;
  for (int32_t i = 0; i < kEquippedArts; ++i) {
    const int32_t art = static_cast<uint16_t>(EquippedArts[i]);
    if (art == 0 || art / 100 == sect) continue;
    auto empty = [i] {
      if (MsgSender) MsgSender->SendSelectSkill(i, 0);
    };
    if (sect == 19) {
      empty();
    } else if (IsStrictSect(sect)) {
      if (IsForbiddenArt(art)) {
        empty();
        return;
      }
      if (IsSectArt(art)) empty();
    }
  }
}

bool Tqo_Role::CanPlaceArt(uint16_t skillId) const {
  const uint16_t sect = Profession();
  if (VH_Fight && VH_Fight->warKind == 10 && (sect == 10 || sect == 11 || sect == 23)) return true;
  const bool own = skillId == 0 || skillId / 100 == sect;
  switch (sect) {
    case 10:
    case 11:
    case 19: return own;
    case 12:
    case 15:
    case 26:
    case 32:
      if (own) return true;
      return !IsForbiddenArt(skillId) && !IsSectArt(skillId);
    case 23: return own || skillId == 3800;
    default: return true;
  }
}

uint8_t Tqo_Role::PracticeCount() const {
  uint8_t n = 0;
  for (const TPractice& p : Practice)
    if (p.Index != 0) ++n;
  return n;
}

void Tqo_Role::DeletePractice(uint8_t kind, uint8_t index) {
  for (TPractice& p : Practice)
    if (p.Kind == kind && p.Index == index) {
      p = {};
      if (NoteLog) NoteLog->AddSystemMessage("删除成功", 0);
      break;
    }
  std::array<TPractice, 16> packed{};
  size_t n = 0;
  for (const TPractice& p : Practice)
    if (p.Index != 0) packed[n++] = p;
  Practice = packed;
}

uint16_t Tqo_Role::UniquePointsUsed() const {
  uint16_t sum = 0;
  for (int32_t i = 1; i <= 5; ++i) sum = static_cast<uint16_t>(sum + UniqueSkillPoints[i]);
  return sum;
}
