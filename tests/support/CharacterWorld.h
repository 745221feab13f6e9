#pragma once
// The world the map-character tests stand in: the injected clock (the game
// clock starts at 432000 ms), the program's logs, an empty data folder, the
// players directory with the sect and guild tables, the character registry
// with the own character in slot 0, the own role, the scene controller, the
// walking groups and the chat log. Everything is ended with the fixture.
// The worlds built on it make the session (its shared state and the
// connection, which queues only) through a session maker: the model's own
// by default, the stage controller's creation in a test of the control
// layer, which makes both at the same point.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/TestSupport.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace character_test {

constexpr int32_t kOwnId = 5000;

// Makes the session's shared state and its connection into the program
// lifetime, in the order the stage controller makes them.
using TSessionMaker = void (*)();
inline void MakeSession() {
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), Session, "Session");
}

class CharacterWorld : public ::testing::Test {
 protected:
  CharacterWorld() {
    SetProgramStartTime();
    SetDataFolders(dir.Path());
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->RoleId = kOwnId;
    CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  }
  ~CharacterWorld() override {
    // Hooks the tests install may hold their locals.
    Tqo_Man::PieceChangedHook = nullptr;
    SetProgramRandomHook(nullptr);  // QueueProgramRandom's queue
    if (qo_Mans) qo_Mans->Links = {};
    EndAllLifetimes();
  }

  Tqo_Man& Own() { return *qo_Mans->MyRole; }
  // The character of the id, added when it is not on the map.
  Tqo_Man& Man(int32_t id) { return *qo_Mans->ManAt(qo_Mans->AddMan(id)); }
  uint32_t Now() const { return GameClockMs(); }
  void Advance(int64_t ms) { clock->Advance(ms); }

  testing_support::ScopedFakeClock clock;
  testing_support::ScopedProgramLogs logs;
  testing_support::TempDir dir;
};

// The program random answers these draws in order (then 0).
inline void QueueProgramRandom(std::vector<int32_t> values) {
  auto queue = std::make_shared<std::deque<int32_t>>(values.begin(), values.end());
  SetProgramRandomHook([queue](int32_t) {
    if (queue->empty()) return 0;
    const int32_t v = queue->front();
    queue->pop_front();
    return v;
  });
}

}  // namespace character_test
