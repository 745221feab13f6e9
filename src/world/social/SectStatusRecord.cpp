#include "world/social/SectStatusRecord.h"

#include <algorithm>

#include "net/TPayloadReader.h"

const std::array<const char*, SectStatusRecord::kFeatures> SectFeatureKinds = {
    "毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};
const std::array<const char*, 4> SectDutyNames = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
const std::array<const char*, 5> SectPunishmentNames = {"PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"};

namespace sect_status_record {

// The short string at `offset`: its length byte held to `room`.
std::string ShortText(const TPayloadReader& r, size_t offset, size_t room) {
  const size_t n = std::min<size_t>(r.Byte(offset), room);
  return r.Bytes(offset + 1, n);
}

}  // namespace sect_status_record

SectStatusRecord SectStatusRecord::Decode(std::string_view bytes) {
  using sect_status_record::ShortText;
  std::string block(bytes.substr(0, std::min(bytes.size(), kBytes)));
  block.resize(kBytes, '\0');
  const TPayloadReader r(block);
  SectStatusRecord s;
  s.LeaderName = ShortText(r, 4, kNameBytes);
  s.FounderName = ShortText(r, 21, kNameBytes);
  s.SectName = ShortText(r, 40, kSectNameBytes);
  s.Money = r.UIntLE(49, 4);
  s.Expenses = r.UIntLE(53, 4);
  s.NextPaymentDay = r.UIntLE(57, 4);
  s.FoundingDate = r.UIntLE(61, 4);
  s.MemberCount = r.Word(65);
  s.FreePoints = r.Byte(67);
  s.SkillValue = r.Byte(68);
  s.SkillCount = r.UIntLE(69, 4);
  for (size_t i = 0; i < kFeatures; ++i) s.Features[i] = static_cast<int16_t>(r.Word(73 + 2 * i));
  s.DismissalVotes = r.Word(94);
  s.MergeVotes = r.Word(96);
  s.MergeState = r.Word(100);
  return s;
}
