#include "SectWindowWorld.h"

#include "testkit/LittleEndian.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace sect_windows_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

namespace {

std::string ShortField(const std::string& text, size_t field) {
  std::string out = Byte(static_cast<int>(text.size())) + text;
  out.resize(field, '\0');
  return out;
}

}  // namespace

std::string RulesPayload(const std::vector<std::pair<int, std::string>>& rules, const std::vector<RowBytes>& rows) {
  std::string payload;
  for (int n = 1; n <= 15; ++n) {
    std::string text;
    for (const auto& [number, rule] : rules)
      if (number == n) text = rule;
    payload += ShortField(text, 101);
  }
  for (size_t r = 0; r < 5; ++r) {
    const RowBytes row = r < rows.size() ? rows[r] : RowBytes{};
    payload += Byte(row.enabled) + Le32(static_cast<uint32_t>(row.low)) + Le32(static_cast<uint32_t>(row.high)) +
               Byte(row.kind) + Byte(row.minutes);
  }
  return payload;
}

std::string StatusPayload(const std::vector<std::string>& holders, const std::vector<MemberBytes>& members,
                          const std::vector<int16_t>& features, uint32_t paymentDay) {
  std::string record(4, '\0');
  record += ShortField("Me", 17) + ShortField("Me", 17) + std::string(2, '\0') + ShortField("逍遥门", 9);
  record += Le32(123456) + Le32(1000) + Le32(paymentDay) + Le32(0) + Le16(static_cast<uint32_t>(members.size()));
  record += Byte(7) + Byte(3) + Le32(42);
  for (size_t i = 0; i < 10; ++i) record += Le16(static_cast<uint16_t>(i < features.size() ? features[i] : 0));
  record += Byte(0) + Le16(2) + Le16(1) + Le16(0) + Le16(0) + Le16(0);
  std::string payload = record;
  for (size_t p = 0; p < 8; ++p) payload += ShortField(p < holders.size() ? holders[p] : std::string(), 17);
  payload += Le16(static_cast<uint32_t>(members.size()));
  for (const MemberBytes& m : members) payload += ShortField(m.name, 17) + ShortField(m.title, 9) + Byte(m.formal);
  return payload;
}

SectWindowWorld::SectWindowWorld() {
  AddMan(kWang, 14, 14, "王五");
  FactionManager->SetFaction(command_test::kOwnId, kSect, "逍遥门");
  Own().Player->SectId = kSect;
  for (const int32_t id : {kZhang, kLi, kWang}) PlayerManager->PlayerOfId(id)->SectId = kSect;
}

void SectWindowWorld::Push(const Tqo_GrBasic* button) {
  Press(button);
  Wait(300);
  Frame();
}

void SectWindowWorld::SetLeader(int32_t leader) { FactionManager->FactionOfId(kSect)->LeaderId = leader; }

}  // namespace sect_windows_test
