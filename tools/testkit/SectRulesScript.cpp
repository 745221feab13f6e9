#include "testkit/SectRulesScript.h"

#include "testkit/TestGameServer.h"

namespace testkit {

namespace sect_rules_script {

constexpr size_t kHead = 2;  // family and sub-code
constexpr size_t kRowEntry = 12;
constexpr uint8_t kRuleCount = 15, kRowCount = 5;

uint8_t At(const std::string& r, size_t i) { return static_cast<uint8_t>(r[i]); }

int32_t Int32At(const std::string& r, size_t i) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v |= static_cast<uint32_t>(At(r, i + k)) << (8 * k);
  return static_cast<int32_t>(v);
}

}  // namespace sect_rules_script

bool SectRulesScript::ReadRules(const std::string& r) {
  using namespace sect_rules_script;
  std::vector<Rule> rules;
  size_t at = kHead;
  while (at < r.size()) {
    if (r.size() - at < 2 || r.size() - at - 2 < At(r, at + 1)) return false;
    const uint8_t number = At(r, at);
    if (number < 1 || number > kRuleCount) return false;
    rules.push_back({number, r.substr(at + 2, At(r, at + 1))});
    at += 2 + At(r, at + 1);
  }
  if (rules.empty()) return false;
  RuleChanges.push_back(std::move(rules));
  return true;
}

bool SectRulesScript::ReadRows(const std::string& r) {
  using namespace sect_rules_script;
  if (r.size() == kHead || (r.size() - kHead) % kRowEntry != 0) return false;
  std::vector<Row> rows;
  for (size_t at = kHead; at < r.size(); at += kRowEntry) {
    const Row row{At(r, at), At(r, at + 1), Int32At(r, at + 2), Int32At(r, at + 6), At(r, at + 10), At(r, at + 11)};
    if (row.row < 1 || row.row > kRowCount) return false;
    rows.push_back(row);
  }
  RowSets.push_back(std::move(rows));
  return true;
}

bool SectRulesScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace sect_rules_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < kHead) return false;
  const uint8_t sub = At(r, 1);
  bool whole = true;
  switch (sub) {
    case kRules: whole = ReadRules(r); break;
    case kSetRows: whole = ReadRows(r); break;
    case kClearRow:
      whole = r.size() == kHead + 1 && At(r, 2) >= 1 && At(r, 2) <= kRowCount;
      if (whole) ClearedRows.push_back(At(r, 2));
      break;
    case kDuties: {
      whole = r.size() == kHead + 8 * 4;
      if (!whole) break;
      std::array<int32_t, 8> ids{};
      for (size_t i = 0; i < ids.size(); ++i) ids[i] = Int32At(r, kHead + 4 * i);
      Duties.push_back(ids);
      break;
    }
    default: return false;
  }
  if (!whole) server.Faults.push_back("sect request " + std::to_string(sub) + " of " + std::to_string(r.size()) + " bytes");
  return true;
}

}  // namespace testkit
