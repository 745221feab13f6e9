#pragma once
// The world of the organisation window tests: the command world with the
// session, the own character ("Me", id 5000) and two members in the
// organisation kGuild ("长风"), clicks through the window manager and the
// pixels of the frame.
#include <cstdint>
#include <string>

#include "CommandTestSupport.h"

class Tqo_GrBasic;

namespace org_windows_test {

constexpr uint16_t kGuild = 12;
constexpr int32_t kMember = 6001;  // "张三", a rank holder
constexpr int32_t kOther = 6002;   // "李四", without a rank

class OrgWindowWorld : public command_test::CommandWorld {
 protected:
  OrgWindowWorld();

  // The own character's place in kGuild: rank 1 leads, another rank holds
  // a place of that rank, -1 none.
  void SetOwnRank(int32_t rank);
  // A press and release of the left button at the screen point, after a
  // frame that finds what lies under it; then a frame.
  void ClickAt(int32_t x, int32_t y);
  // ClickAt the middle of the widget (it must be shown).
  void Press(const Tqo_GrBasic* widget);
};

}  // namespace org_windows_test
