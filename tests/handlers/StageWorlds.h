#pragma once
// The world fixtures as the game stage has them, for the tests that drive
// the world through the handlers or the stage controller: the stage
// controller makes the session and its connection at the point where the
// model's fixtures make them, and the control bar and the command panel
// are the windows, which make their own state.
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/GroundWorld.h"
#include "support/NpcWorld.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_ItemForm.h"

namespace handler_test {

// The session maker of the control layer.
inline void MakeStageController() { CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl"); }

// The control bar and the command panel in place of their model state.
inline void MakeBarAndPanel() {
  FreeGlobal(&CommandPanelState);
  CreateGlobal(StageLifetime(), CommandForm, "CommandForm");
  FreeGlobal(&ControlBarState);
  CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
}

// The map-NPC world with the stage controller, the command panel and the
// control bar.
class NpcStageWorld : public character_test::NpcWorld {
 protected:
  NpcStageWorld() : NpcWorld(MakeStageController) { MakeBarAndPanel(); }
};

// The ground world in the game stage with the inventory window and the
// control bar.
class GroundStageWorld : public ground_test::GroundWorld {
 protected:
  GroundStageWorld() : GroundWorld(MakeStageController) {
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
    CreateGlobal(StageLifetime(), ItemForm, "ItemForm");
    FreeGlobal(&ControlBarState);
    CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
  }
};

}  // namespace handler_test
