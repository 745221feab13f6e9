#include "world/role/TEffectTBManager.h"

#include <cstring>

#include "core/TextUtils.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TEffectTBManager* EffectTBManager = nullptr;

namespace {

constexpr const char* kKindNames[29] = {
    "nil",          "NewKuangBaoDan",      "SuperKuangBaoDan",      "NewTieJiaDan",       "SuperTieJiaDan",
    "AddMaxLife",   "AddNowLife",          "ChangeBody",            "AddFightExpRate",    "AddPotentRate",
    "JinGeTieMa",   "LiuYangZhengQi",      "ChangeTrainWuGongState", "AddTrainWuGongExp", "ResistCondition",
    "OddsResistLv", "OddsResistValue",     "ReliefDamageValue",     "ReliefDamageRate",   "ReliefDamageMaxValue",
    "KaiTypeAddDefendValue", "KaiTypeAddAttackValue", "Wugon_HuaXueValue", "Wugon_HuaXueRate", "Wugon_HuaneiValue",
    "Wugon_HuaneiRate", "CheckMaxLife",    "CheckPlayTime",         "CheckPlayTimeLowTo",
};

constexpr int kMaxListEntries = 8;

struct TextAndList {
  size_t text, textSize, list;
};
constexpr TextAndList kLists[4] = {
    {TEffectRecord::kCondText, 261, TEffectRecord::kCondList},
    {TEffectRecord::kText2, 256, TEffectRecord::kList2},
    {TEffectRecord::kText3, 256, TEffectRecord::kList3},
    {TEffectRecord::kText4, 256, TEffectRecord::kList4},
};

void ParseTexts(TEffectRecord& r) {
  for (int l = 0; l < 4; ++l) {
    std::string text = GetShortString(r.Bytes + kLists[l].text, kLists[l].textSize);
    int count = 0;
    for (int i = 1; i <= kMaxListEntries; ++i) {
      std::string item = ExtractField(text, i, ';');
      if (item.empty()) break;
      int kind = TEffectTBManager::KindOfName(ExtractField(item, 1, ':')) & 0x7F;
      int32_t value = StrToIntOrZero(ExtractField(item, 2, ':'));
      uint8_t* entry = r.Bytes + kLists[l].list + 8 * count;
      PutU32(entry, static_cast<uint32_t>(kind));
      PutU32(entry + 4, static_cast<uint32_t>(value));
      ++count;
    }
    PutU32(r.Bytes + TEffectRecord::kCondCount + 4 * l, static_cast<uint32_t>(count));
  }
}

}  // namespace

int32_t TEffectRecord::EffectId() const { return GetI32(Bytes + kEffectId); }
int32_t TEffectRecord::EffectType() const { return GetI32(Bytes + kEffectType); }
std::string TEffectRecord::EffectName() const { return GetShortString(Bytes + kEffectName, 644); }
std::string TEffectRecord::StartText() const { return GetShortString(Bytes + kStartText, 256); }
int32_t TEffectRecord::ListCount(int list) const { return GetI32(Bytes + kCondCount + 4 * list); }
int32_t TEffectRecord::ListKind(int list, int entry) const { return GetI32(Bytes + kLists[list].list + 8 * entry); }
int32_t TEffectRecord::ListValue(int list, int entry) const {
  return GetI32(Bytes + kLists[list].list + 8 * entry + 4);
}

bool TEffectTBManager::Load(const std::string& fileName) {
  records_.clear();
  if (!platform::FileExists(fileName)) return false;
  std::string data;
  size_t count = ReadCountedRecords(fileName, kEffectRecordSize, data);
  records_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(records_[i].Bytes, data.data() + i * kEffectRecordSize, kEffectRecordSize);
    ParseTexts(records_[i]);
  }
  return true;
}

const TEffectRecord* TEffectTBManager::FindById(int32_t id) const {
  for (const TEffectRecord& r : records_)
    if (r.EffectId() == id) return &r;
  return nullptr;
}

int TEffectTBManager::KindOfName(const std::string& name) {
  for (int k = 0; k < 29; ++k)
    if (name == kKindNames[k]) return k;
  return 0;
}
