#include "world/SectStatusRecord.h"

#include "world/RecordFields.h"

const std::array<const char*, SectStatusRecord::kFeatureCount> SectFeatureKinds = {
    "毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};
const std::array<const char*, 4> SectDutyNames = {"位阶封号", "门派发信", "门派特赦", "物品管理"};

std::string ZeroPaddedPart(const std::string& bytes, size_t offset, size_t count) {
  std::string part = offset < bytes.size() ? bytes.substr(offset, count) : std::string();
  part.resize(count, '\0');
  return part;
}

SectStatusRecord SectStatusRecord::Decode(const std::string& bytes) {
  const std::string whole = ZeroPaddedPart(bytes, 0, kBytes);
  const auto* p = reinterpret_cast<const uint8_t*>(whole.data());
  SectStatusRecord r;
  r.LeaderName = GetShortString(p + 4, kNameBytes + 1);
  r.FounderName = GetShortString(p + 21, kNameBytes + 1);
  r.SectName = GetShortString(p + 40, kSectNameBytes + 1);
  r.Money = GetU32(p + 49);
  r.Expenses = GetU32(p + 53);
  r.PaymentDay = GetU32(p + 57);
  r.FoundingDate = GetU32(p + 61);
  r.MemberCount = GetU16(p + 65);
  r.FreePoints = p[67];
  r.SkillValue = p[68];
  r.SkillCount = GetU32(p + 69);
  for (size_t i = 0; i < kFeatureCount; ++i) r.Features[i] = static_cast<int16_t>(GetU16(p + 73 + 2 * i));
  r.DismissalVotes = GetU16(p + 94);
  r.MergeVotes = GetU16(p + 96);
  r.MergeState = GetU16(p + 100);
  return r;
}
