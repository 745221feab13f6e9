#pragma once
// The world of the sect window tests: the organisation windows' world
// (the own character "Me", id 5000, and "张三" 6001 and "李四" 6002 on the
// map) with a third player "王五" (6003), all four in the self-founded
// sect kSect ("逍遥门") of the sect table, which the own character leads;
// the payload builders of the rules and status answers.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/OrgWindowWorld.h"

namespace sect_windows_test {

constexpr uint16_t kSect = 120;
constexpr int32_t kZhang = org_windows_test::kMember;  // "张三"
constexpr int32_t kLi = org_windows_test::kOther;      // "李四"
constexpr int32_t kWang = 6003;                        // "王五"

// One offence row of the rules answer.
struct RowBytes {
  uint8_t enabled = 0;
  int32_t low = 0, high = 0;
  uint8_t kind = 0, minutes = 0;
};
// The 1570-byte rules answer: the rules given by number (1..15), the rows.
std::string RulesPayload(const std::vector<std::pair<int, std::string>>& rules,
                         const std::vector<RowBytes>& rows = {});

struct MemberBytes {
  std::string name;
  std::string title;
  uint8_t formal = 1;
};
// The status answer: a 104-byte record with the sect's name and the given
// money, payment day and feature values; the holder names; the members.
std::string StatusPayload(const std::vector<std::string>& holders, const std::vector<MemberBytes>& members,
                          const std::vector<int16_t>& features = {}, uint32_t paymentDay = 0);

class SectWindowWorld : public org_windows_test::OrgWindowWorld {
 protected:
  SectWindowWorld();
  // The sect led by `leader` (0: none).
  void SetLeader(int32_t leader);
  // A press, and the time for the button to come up again.
  void Push(const Tqo_GrBasic* button);
};

}  // namespace sect_windows_test
