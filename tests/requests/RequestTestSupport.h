#pragma once
// The world the request builders read, built fresh for each case: the
// connection (queues only, no socket), the message sender and the objects
// of the other subsystems that the request builders consult. Sequence numbers
// rise by exactly 1 (the random source is pinned), so the first `seq` of a
// case is 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/TVH.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_GameSet.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "testkit/RequestNotation.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/LBW_GMForm.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_NoteForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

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

// Owns one instance of each global the builders read and clears the
// globals again at the end.
class SenderWorld {
 public:
  SenderWorld() {
    SetProgramStartTime();
    SetProgramRandomHook([](int32_t) { return 0; });
    SessionCheckByte = kSessionCheck;
    Commute = commute_.get();
    Role = role_.get();
    Role->RoleId = kOwnId;
    qo_Mans = mans_.get();
    Tqo_Man* own = qo_Mans->AddMan(kOwnId);
    own->SetX(kOwnX);
    own->SetY(kOwnY);
    own->MapNo = kOwnMap;
    qo_Mans->MyRole = own;
    PlayerManager = players_.get();
    GameSet = gameSet_.get();
    SceneCtrl = scene_.get();
    StageCtrl = stage_.get();
    MenuHandler = menus_.get();
    NoteForm = notes_.get();
    CommandForm = command_.get();
    ControlForm = control_.get();
    ControlForm->ChatEditor->ItemLinks.push_back(kLinkRecord);
    GMForm = gm_.get();
    VH = vh_.get();
    sender_ = std::make_unique<Tqo_MsgSender>();
    MsgSender = sender_.get();
  }
  ~SenderWorld() {
    MsgSender = nullptr;
    Commute = nullptr;
    Role = nullptr;
    qo_Mans = nullptr;
    PlayerManager = nullptr;
    GameSet = nullptr;
    SceneCtrl = nullptr;
    StageCtrl = nullptr;
    MenuHandler = nullptr;
    NoteForm = nullptr;
    CommandForm = nullptr;
    ControlForm = nullptr;
    GMForm = nullptr;
    VH = nullptr;
    SessionCheckByte = 0;
    SetProgramRandomHook(nullptr);
  }
  SenderWorld(const SenderWorld&) = delete;
  SenderWorld& operator=(const SenderWorld&) = delete;

  Tqo_MsgSender& Sender() { return *sender_; }
  platform::FakeClock& Clock() { return *clock_; }

  // Takes every queued request, priority queue first.
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(commute_->PriorityQueue.begin(), commute_->PriorityQueue.end());
    out.insert(out.end(), commute_->NormalQueue.begin(), commute_->NormalQueue.end());
    commute_->PriorityQueue.clear();
    commute_->NormalQueue.clear();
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
  std::unique_ptr<Tqo_Commute> commute_ = std::make_unique<Tqo_Commute>();
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  std::unique_ptr<Tqo_ManManager> mans_ = std::make_unique<Tqo_ManManager>();
  std::unique_ptr<Tqo_PlayerManager> players_ = std::make_unique<Tqo_PlayerManager>();
  std::unique_ptr<Tqo_GameSet> gameSet_ = std::make_unique<Tqo_GameSet>();
  std::unique_ptr<Tqo_SceneCtrl> scene_ = std::make_unique<Tqo_SceneCtrl>();
  std::unique_ptr<Tqo_StageCtrl> stage_ = std::make_unique<Tqo_StageCtrl>();
  std::unique_ptr<Tqo_MenuHandler> menus_ = std::make_unique<Tqo_MenuHandler>();
  std::unique_ptr<Tqo_NoteForm> notes_ = std::make_unique<Tqo_NoteForm>();
  std::unique_ptr<Tqo_CommandForm> command_ = std::make_unique<Tqo_CommandForm>();
  std::unique_ptr<Tqo_ControlForm> control_ = std::make_unique<Tqo_ControlForm>();
  std::unique_ptr<LBW_GMForm> gm_ = std::make_unique<LBW_GMForm>();
  std::unique_ptr<TVH> vh_ = std::make_unique<TVH>();
  std::unique_ptr<Tqo_MsgSender> sender_;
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
