#pragma once
// The world of the flower, lantern and name dialog tests: the command
// panel's world (tests/commands/CommandTestSupport.h) with two players on
// the map, the helpers that press a widget as the player would and click
// a player on the map as the player would. The connection's
// priority queue (the chat) comes before its normal queue in TakeRequests.
#include <cstdint>
#include <string>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "media/CharacterSet.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/TPoint.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/TMapClick.h"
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
  // The player's left click on the map at the character `thing` (nullptr:
  // on bare ground below the two players), through the window manager and
  // the map click window. The characters have no pictures in this world, so
  // no frame's picture hit test can find them: the hover is set as that
  // test would leave it. True when a map click was waiting for the press.
  bool ClickOnMap(Tqo_Man* thing) {
    const bool waiting = Cursor->ClickHandlerArmed();
    // A press within the first moments after a scene change is refused.
    MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs()) - 100000;
    const TPoint origin = MapClick->ViewOrigin();
    const int32_t x = (thing ? thing->X() : 320) - origin.X;
    const int32_t y = (thing ? thing->Y() : 340) - origin.Y;
    if (x < 0 || y < 0 || x >= platform::kScreenWidth || y >= platform::kScreenHeight) {
      ADD_FAILURE() << "the map point lies off the screen";
      return false;
    }
    MenuHandler->MouseMove(0, x, y);
    MenuHandler->HoverObject = thing;
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    MenuHandler->HoverObject = nullptr;
    return waiting;
  }

 private:
  // A press on the map reaches the map only in the game stage.
  testing_support::ScopedMapPresses presses_;
};

}  // namespace social_test
