#pragma once
// The world fixtures with the windows the game stage shows over them: the
// chat log over the notice log, and, where the world has their state, the
// control bar and the command panel (which make their own) and the
// inventory. A session maker passes down as in the model's worlds. The
// map press stage lets the tests press map objects as the player does.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "support/ChildWorld.h"
#include "support/GroundWorld.h"
#include "support/MapMouse.h"
#include "support/NpcWorld.h"
#include "support/ScreenInput.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "testkit/DecorationPictures.h"
#include "testkit/StagePictures.h"
#include "ui/TPoint.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/map/TMapClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace window_test {

using character_test::MakeSession;
using character_test::TSessionMaker;

inline void MakeNoteForm() { CreateGlobal(StageLifetime(), NoteForm, "NoteForm"); }

// The control bar and the command panel in place of their model state.
inline void MakeBarAndPanel() {
  FreeGlobal(&CommandPanelState);
  CreateGlobal(StageLifetime(), CommandForm, "CommandForm");
  FreeGlobal(&ControlBarState);
  CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
}

class CharacterWindowWorld : public character_test::CharacterWorld {
 protected:
  CharacterWindowWorld() { MakeNoteForm(); }
};

class MapDrawWindowWorld : public character_test::MapDrawWorld {
 protected:
  explicit MapDrawWindowWorld(TSessionMaker makeSession = MakeSession) : MapDrawWorld(makeSession) {
    MakeNoteForm();
  }
};

class NpcWindowWorld : public character_test::NpcWorld {
 protected:
  explicit NpcWindowWorld(TSessionMaker makeSession = MakeSession) : NpcWorld(makeSession) {
    MakeNoteForm();
    MakeBarAndPanel();
  }
};

class RoleWindowWorld : public role_test::RoleWorld {
 protected:
  explicit RoleWindowWorld(TSessionMaker makeSession = MakeSession) : RoleWorld(makeSession) { MakeNoteForm(); }
};

class BagWindowWorld : public bag_test::BagWorld {
 protected:
  explicit BagWindowWorld(TSessionMaker makeSession = MakeSession) : BagWorld(makeSession) { MakeNoteForm(); }
};

class ChildWindowWorld : public child_test::ChildWorld {
 protected:
  explicit ChildWindowWorld(TSessionMaker makeSession = MakeSession) : ChildWorld(makeSession) { MakeNoteForm(); }
};

// The ground world with the inventory window and the control bar.
class GroundWindowWorld : public ground_test::GroundWorld {
 protected:
  explicit GroundWindowWorld(TSessionMaker makeSession = MakeSession) : GroundWorld(makeSession) {
    MakeNoteForm();
    CreateGlobal(StageLifetime(), ItemForm, "ItemForm");
    FreeGlobal(&ControlBarState);
    CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
  }
};

// The UI picture cache over an archive holding the lantern strips, written
// into `dataFolder` as "pic/menu.mrg": lanterns made afterwards find their
// pictures, so the mouse over one of their opaque pixels hovers them.
inline void UseLanternPictures(const std::string& dataFolder) {
  EXPECT_TRUE(testkit::WriteUiArchive(dataFolder + "/pic/menu.mrg", testkit::LanternPictures()));
  FreeGlobal(&CachePicDB);
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
}

// The map under the windows as the game stage has it: the map click window
// (a press no window takes reaches the map there, and the hovered map
// object's click takes it first), long after the last scene change. The
// viewport's view is the map point of the screen's top-left pixel.
class MapPressStage {
 public:
  MapPressStage() : click_(std::make_unique<TMapClick>()) {}
  MapPressStage(const MapPressStage&) = delete;
  MapPressStage& operator=(const MapPressStage&) = delete;

  // The map click window, for the object clicks to chain into it.
  TMapClick& Click() { return *click_; }
  // One frame with the mouse at the screen point: the mouse moves there,
  // the hover pass begins, the map and its overlays are drawn (each map
  // object hit-tests the mouse as it draws: a picture's opaque pixels, an
  // NPC's name label) and the windows are painted over them.
  static void FrameWithMouseAt(TPoint at) {
    static Tqo_PlainPic frame{platform::kScreenWidth, platform::kScreenHeight};
    testing_support::MapFrameWithMouseAt(at.X, at.Y, frame);
  }
  // A press and its release at the screen point, through the window
  // manager, with what the windows deferred done after it.
  static void ClickAt(TPoint at, uint8_t button = platform::mbLeft, uint8_t shift = 0) {
    testing_support::PressAndReleaseWhereHovered(at.X, at.Y, button, shift);
  }

 private:
  testing_support::ScopedMapPresses presses_;
  std::unique_ptr<TMapClick> click_;
};

}  // namespace window_test
