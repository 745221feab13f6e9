#pragma once
// The world of the ground-item and corpse tests: the bag world with the
// window manager and the cursor (so the map's presses reach the items), the
// map viewport, the ground-item and corpse tables, the control bar's state,
// the game stage running, and a recording draw sink that also records the
// item pictures and can put the mouse on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/SharedPictures.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/RecordingSink.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace ground_test {

struct TGroundDraw {
  bool AtMouse = false;
  bool Tiles = false;
  int32_t X = 0, Y = 0;
  int32_t ItemId = 0;
};

// Records the item pictures; the picture whose top-left corner is at
// HoverCorner answers that the mouse lies on it.
class GroundSink : public character_test::RecordingSink {
 public:
  bool GroundPicture(bool tiles, int32_t x, int32_t y, int32_t, int32_t itemId, int32_t, int32_t) override {
    grounds.push_back({false, tiles, x, y, itemId});
    return x == hoverX && y == hoverY;
  }
  void GroundPictureAtMouse(int32_t mouseX, int32_t mouseY, int32_t, int32_t itemId) override {
    grounds.push_back({true, false, mouseX, mouseY, itemId});
  }
  std::vector<TGroundDraw> grounds;
  int32_t hoverX = -100000, hoverY = -100000;
};

class GroundWorld : public bag_test::BagWorld {
 protected:
  explicit GroundWorld(character_test::TSessionMaker makeSession = character_test::MakeSession)
      : BagWorld(makeSession) {
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    Session->OwnId = character_test::kOwnId;
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    Own().MapNo = 1001;
    Own().SetX(1000);
    Own().SetY(1000);
    MapCtrl->CenterOn(1000, 1000);
    CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
    CreateGlobal(StageLifetime(), BodyManager, "BodyManager");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    CreateGlobal(ProgramLifetime(), BonePicture, "BonePicture");
    CreateGlobal(ProgramLifetime(), BoneSheet, "BoneSheet");
  }
  Tqo_GdItemManager& Items() { return *GdItemManager; }
  Tqo_BodyManager& Bodies() { return *BodyManager; }
  Tqo_GroundItem& ItemIn(int32_t slot) { return *GdItemManager->Items[static_cast<size_t>(slot)]; }

  // The requests queued since the last call.
  std::vector<std::string> Sent() { return TakeQueued(); }

  // The notices of the chat log, in order.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }

  // A frame with the mouse on the item's or corpse's picture: the ground
  // objects of the map's draw list drawn, the sink answering that the mouse
  // lies on the picture at the object's corner, so the object's draw makes
  // it the hovered one. The frame's draws are not kept in the sink's
  // records.
  template <class T>
  void HoverOn(T& object) {
    FrameWithPictureAt(object.X - MapCtrl->ViewLeft - 18, object.Y - MapCtrl->ViewTop - 18);
    EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&object));
  }
  // A frame with the mouse on no picture.
  void HoverNothing() {
    FrameWithPictureAt(-100000, -100000);
    EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  }
  // The recording sink draws no figures, so a character never hovers from
  // a frame here: the hover is given as the frame would leave it with the
  // mouse on the character (and on a corpse a frame no longer draws).
  void HoverGiven(Tqo_HoverObject* object) { MenuHandler->HoverObject = object; }
  // A press and a release where the last frame left the mouse.
  void Press() { MenuHandler->MouseDown(platform::mbLeft, 0, mouseX_, mouseY_); }
  void Release() { MenuHandler->MouseUp(platform::mbLeft, 0, mouseX_, mouseY_); }

  // Whether the item is in this frame's draw list.
  bool Listed(const TMapObject* object) {
    MapCtrl->ClearDrawList();
    GdItemManager->AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    BodyManager->AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      if (MapCtrl->Entry(i).Object == object) return true;
    return false;
  }

  GroundSink sink;
  TScopedDrawSink installed{sink};

 private:
  void FrameWithPictureAt(int32_t x, int32_t y) {
    const size_t calls = sink.calls.size(), grounds = sink.grounds.size();
    const int32_t hoverX = sink.hoverX, hoverY = sink.hoverY;
    sink.hoverX = x;
    sink.hoverY = y;
    // The mouse in the picture (off the screen when there is none).
    if (x > -1000) {
      mouseX_ = x + 18;
      mouseY_ = y + 18;
    }
    MenuHandler->MouseMove(0, mouseX_, mouseY_);
    MenuHandler->DispatchHoverChange();
    MenuHandler->BeginHoverPass();
    MapCtrl->ClearDrawList();
    GdItemManager->AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    BodyManager->AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      if (TMapObject* object = MapCtrl->Entry(i).Object) object->DrawOnMap(MapCtrl->ViewLeft, MapCtrl->ViewTop);
    sink.calls.resize(calls);
    sink.grounds.resize(grounds);
    sink.hoverX = hoverX;
    sink.hoverY = hoverY;
  }
  // The mouse's last point: the own character's screen point at first.
  int32_t mouseX_ = 400, mouseY_ = 300;
  // The game stage runs (a stage controller a test makes answers for
  // itself).
  testing_support::ScopedMapPresses presses_;
};

}  // namespace ground_test
