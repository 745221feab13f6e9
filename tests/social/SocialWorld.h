#pragma once
// The world of the flower, lantern and name dialog tests: the command
// panel's world (tests/commands/CommandTestSupport.h) with two players on
// the map, the helpers that press a widget as the player would and click
// a thing on the map through the cursor's armed handler. The connection's
// priority queue (the chat) comes before its normal queue in TakeRequests.
#include <cstdint>
#include <string>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "media/CharacterSet.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace social_test {

using command_test::kOwnId;

constexpr int32_t kAnnId = 6000;       // on the map and in the directory
constexpr int32_t kBoId = 6001;        // on the map and in the directory
constexpr int32_t kStaffId = 250;      // a reserved id in the directory
constexpr const char* kAnn = "Ann";
constexpr const char* kBo = "Bo";

// The character set for the scope of a test (the tests' own default is
// the simplified one).
class ScopedCharacterSet {
 public:
  explicit ScopedCharacterSet(int32_t type) : saved_(ChineseType) { ChineseType = type; }
  ~ScopedCharacterSet() { ChineseType = saved_; }
  ScopedCharacterSet(const ScopedCharacterSet&) = delete;
  ScopedCharacterSet& operator=(const ScopedCharacterSet&) = delete;

 private:
  int32_t saved_;
};

class SocialWorld : public command_test::CommandWorld {
 protected:
  SocialWorld() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    AddMan(kAnnId, 300, 300, kAnn);
    AddMan(kBoId, 340, 300, kBo);
  }

  // A left press on the middle of the widget, then the 250 ms of a button's
  // press and one frame, so that the next press counts again.
  void Press(Tqo_GrBasic* widget) {
    ASSERT_NE(widget, nullptr);
    testing_support::ClickCentreOf(*widget);


    Wait(300);
    Frame();
  }
  // The next map click with `thing` under the mouse (nullptr: nothing).
  bool ClickOnMap(Tqo_HoverObject* thing) {
    MenuHandler->HoverObject = thing;
    return Cursor->FireClick({320, 320});
  }
};

}  // namespace social_test
