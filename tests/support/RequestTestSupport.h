#pragma once
// The world the request builders read, built fresh for each case: the
// connection (queues only, no socket), the session, the message sender and
// the model objects the request routines consult (the command panel's state
// without the panel). Sequence numbers rise by exactly 1 (the random source
// is pinned), so the first `seq` of a case is 1. It is model code: the
// tests of the requests the windows send add their windows to it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/LBW_GMForm.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/RequestNotation.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace request_test {

constexpr int32_t kOwnId = 5000;
constexpr int32_t kOwnX = 1000;
constexpr int32_t kOwnY = 800;
constexpr uint16_t kOwnMap = 1001;
constexpr uint8_t kSessionCheck = 0x5D;
// The chat editor holds one link whose record is 6 bytes; requests carry
// its first 5.
inline const std::string kLinkRecord = testing_support::Hex("01 02 03 04 05 99");
inline const std::string kLinksBlock = testing_support::Hex("01 01 02 03 04 05");

// The links block of a chat editor that holds the one link, as the chat
// requests carry it.
inline std::string EditorLinks() {
  Tqo_Editor editor;
  editor.ItemLinks.push_back(kLinkRecord);
  return EditorItemLinks(editor);
}

// Creates one instance of each global the builders read through their
// lifetimes, and ends the lifetimes at the end.
class SenderWorld {
 public:
  SenderWorld() {
    SetProgramStartTime();
    SetProgramRandomHook([](int32_t) { return 0; });
    SessionCheckByte = kSessionCheck;
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->RoleId = kOwnId;
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    Tqo_Man* own = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    own->SetX(kOwnX);
    own->SetY(kOwnY);
    own->MapNo = kOwnMap;
    qo_Mans->MyRole = own;
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    // The connection (queues only) and the session, as the stage
    // controller makes them.
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    CommandPanelState = panelState_.get();
    CreateGlobal(StageLifetime(), GMForm, "GMForm");
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  }
  ~SenderWorld() {
    EndAllLifetimes();
    CommandPanelState = nullptr;
    SessionCheckByte = 0;
    SetProgramRandomHook(nullptr);
  }
  SenderWorld(const SenderWorld&) = delete;
  SenderWorld& operator=(const SenderWorld&) = delete;

  Tqo_MsgSender& Sender() { return *MsgSender; }
  testkit::FakeClock& Clock() { return *clock_; }

  // Takes every queued request, priority queue first.
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }

  // The notation context matching this world: seq from `firstSeq` up by 1.
  static testkit::NotationContext Context(int64_t firstSeq = 1) {
    testkit::NotationContext c;
    c.nextSeq = firstSeq;
    c.sessionCheck = kSessionCheck;
    c.links = kLinksBlock;
    return c;
  }

  // The requests `notation` stands for.
  static std::vector<std::string> Expected(const std::string& notation, int64_t firstSeq = 1) {
    testkit::NotationContext c = Context(firstSeq);
    return testkit::EncodeRequests(notation, c);
  }

 private:
  testing_support::ScopedFakeClock clock_;
  std::unique_ptr<TCommandPanelState> panelState_ = std::make_unique<TCommandPanelState>();
};

inline std::vector<std::string> HexList(const std::vector<std::string>& messages) {
  std::vector<std::string> out;
  for (const std::string& m : messages) out.push_back(testing_support::ToHex(m));
  return out;
}

// One request case: the call, the requests it must queue in the request
// notation (testkit/RequestNotation.h; empty: nothing), and optionally a
// set-up before the call and a check of its side effects after it.
struct RequestCase {
  std::string label;
  std::function<void(Tqo_MsgSender&)> call;
  std::string expected;
  std::function<void(SenderWorld&)> setup = nullptr;
  std::function<void(SenderWorld&)> check = nullptr;
};

// Runs each case in a fresh world.
inline void RunRequestCases(const std::vector<RequestCase>& cases) {
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.label);
    SenderWorld world;
    if (c.setup) c.setup(world);
    c.call(world.Sender());
    EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(c.expected)));
    if (c.check) c.check(world);
  }
}

}  // namespace request_test
