#pragma once
// The world fixtures as the game stage has them, for the tests that drive
// the world through the handlers or the stage controller: the windows over
// the world, and the stage controller making the session and its
// connection at the point where the model's worlds make them.
#include "core/Lifetime.h"
#include "shell/Tqo_StageCtrl.h"
#include "worldwindows/WindowWorlds.h"

namespace handler_test {

// The session maker of the control layer.
inline void MakeStageController() { CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl"); }

class MapDrawStageWorld : public window_test::MapDrawWindowWorld {
 protected:
  MapDrawStageWorld() : MapDrawWindowWorld(MakeStageController) {}
};

// The map-NPC world with the stage controller, the command panel and the
// control bar.
class NpcStageWorld : public window_test::NpcWindowWorld {
 protected:
  NpcStageWorld() : NpcWindowWorld(MakeStageController) {}
};

class BagStageWorld : public window_test::BagWindowWorld {
 protected:
  BagStageWorld() : BagWindowWorld(MakeStageController) {}
};

class ChildStageWorld : public window_test::ChildWindowWorld {
 protected:
  ChildStageWorld() : ChildWindowWorld(MakeStageController) {}
};

// The ground world in the game stage with the inventory window and the
// control bar.
class GroundStageWorld : public window_test::GroundWindowWorld {
 protected:
  GroundStageWorld() : GroundWindowWorld(MakeStageController) {
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  }
};

}  // namespace handler_test
