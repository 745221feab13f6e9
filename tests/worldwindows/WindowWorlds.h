#pragma once
// The world fixtures with the windows the game stage shows over them: the
// chat log over the notice log, and, where the world has their state, the
// control bar and the command panel (which make their own) and the
// inventory. A session maker passes down as in the model's worlds.
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "support/ChildWorld.h"
#include "support/GroundWorld.h"
#include "support/NpcWorld.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/chat/Tqo_NoteForm.h"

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

}  // namespace window_test
