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
    // The game stage runs (a stage controller a test makes answers for
    // itself).
    if (!StageHooks.InGameStage.IsSet()) {
      StageHooks.InGameStage.Set([] { return true; });
      setInGameStage_ = true;
    }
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
  ~GroundWorld() override {
    if (setInGameStage_) StageHooks.InGameStage.Clear();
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

  // The mouse over an object the last frame found under it, then a press
  // and a release there.
  void HoverOn(Tqo_HoverObject* object) { MenuHandler->HoverObject = object; }
  void Press() { MenuHandler->MouseDown(platform::mbLeft, 0, 400, 300); }
  void Release() { MenuHandler->MouseUp(platform::mbLeft, 0, 400, 300); }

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
  bool setInGameStage_ = false;
};

}  // namespace ground_test
