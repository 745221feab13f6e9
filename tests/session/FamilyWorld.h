#pragma once
// The world of the sect, children and wedding tests: the game stage with
// own id 5000 ("own"), the messages through the receive dispatcher, the
// notices since the last look, known players and the requests sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace family_test {

constexpr int32_t kOwnId = 5000;

using testkit::Le16;
using testkit::Le32;
inline std::string B(int v) { return std::string(1, static_cast<char>(v)); }

using Lines = std::vector<std::string>;

class FamilyWorld : public ::testing::Test {
 protected:
  FamilyWorld() {
    world.EnterGame();
    Notices();
    world.TakeQueued();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  void Send(uint8_t opcode, const std::string& payload) { Stage().DispatchMessage(opcode, payload); }
  // The notices since the last call.
  Lines Notices() {
    Lines out;
    const size_t n = NoteLog->SystemMessages.size();
    for (size_t i = std::min(seen_, n); i < n; ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = n;
    return out;
  }
  Tqo_Player& KnowPlayer(int32_t id, const std::string& name) {
    if (!PlayerManager->PlayerOfId(id)) PlayerManager->AddPlayer(id);
    Tqo_Player& p = *PlayerManager->PlayerOfId(id);
    SetPlayerName(p, name);
    return p;
  }
  Tqo_Player& Own() { return *OwnMan()->Player; }
  session_test::SessionWorld world;

 private:
  size_t seen_ = 0;
};

}  // namespace family_test
