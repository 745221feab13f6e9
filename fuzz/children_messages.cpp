// The children's sub-codes 65-103 of message 191 on arbitrary bytes. Each
// input starts with a fresh world (the character registry with the own
// character, the own role, the players directory, the children's registry,
// the gathering work and the chat log: new objects made and ended with
// the stage for every input, in memory kept for the run, CreateFuzzGlobal;
// the character registry is kept for the run, cleared back to a new one's
// state where the stage ends, KeepFuzzRegistry; the routes, which the game
// only reads, are made once) on an injected
// clock and is a sequence of steps: a selector byte, a length byte (counting eight
// bytes each, so the 1777-byte own-child record can be reached) and that
// many body bytes (as many as remain). The selector picks a sub-code of
// 65..103 whose body follows (among them the travel records of 101 and the
// arrival of 83), a frame (the clock steps and every figure updates and
// draws), a scene entry (the map number from the body, the travellers of
// its region placed) or an owner coming into view (a player id from the
// body). A malformed body may raise the protocol error; nothing may be read
// or written out of bounds, and the registry keeps its invariants: Count is
// the number of figures below Top, the slot below Top is held, and the own
// child is a held figure or nil; the travelling children's Top stays
// within the table and its last record is used.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "FuzzCharacters.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/family/ChildMessages.h"
#include "platform/Clock.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/FakeClock.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TChild_Route.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kOwnId = 5000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckRegistry() {
  const TDru_ChildManager& m = *Dru_ChildManager;
  Check(m.Top >= 0 && m.Top <= TDru_ChildManager::kCapacity);
  Check(m.Top == 0 || m.ChildAt(m.Top - 1) != nullptr);
  int32_t held = 0;
  bool ownHeld = m.OwnChild == nullptr;
  for (int32_t i = 0; i < m.Top; ++i)
    if (const TDru_ChildMan* c = m.ChildAt(i)) {
      ++held;
      ownHeld = ownHeld || c == m.OwnChild;
    }
  Check(held == m.Count);
  Check(ownHeld);
  const TDru_KidManager& k = *Dru_KidManager;
  Check(k.Top >= 0 && k.Top <= TDru_KidManager::kCapacity);
  Check(k.Top == 0 || k.RecordAt(k.Top - 1) != nullptr);
}

int32_t BodyInt(const std::string& body) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && i < body.size(); ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(body[i])) << (8 * i);
  return static_cast<int32_t>(v);
}

void Frame(testkit::FakeClock& clock, uint8_t steps) {
  clock.Advance(20 * (steps + 1));
  Dru_ChildManager->Update();
  for (int32_t i = 0; i < Dru_ChildManager->Top; ++i)
    if (TDru_ChildMan* c = Dru_ChildManager->ChildAt(i)) {
      c->Draw(0, 0);
      c->DrawWorkIcon(0, 0);
      c->DrawName(0, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("children_messages"), true);
  (void)made;
  if (!ItemTable) {
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateFuzzGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = 1000;
  CreateFuzzGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  KeepFuzzRegistry(StageLifetime());
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  qo_Mans->AddMan(7);
  CreateFuzzGlobal(StageLifetime(), Dru_KidManager, "Dru_KidManager");
  CreateFuzzGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
  if (!Child_Route) {
    // The route tables are data the game only reads: made once, for the
    // program. Routes of the codes 1, 101 and 1305 (each also walked
    // backwards by the codes ending in another digit), all ending at map
    // 1300.
    CreateGlobal(ProgramLifetime(), Child_Route, "Child_Route");
    TChild_Route::TLine line;
    line.Value = 1300;
    Child_Route->Lines.push_back(line);
    line.Points[1] = {300, 200};
    line.Points[5] = {65496, 90};
    for (uint16_t city : {1000, 13000}) {
      line.City = city;
      Child_Route->Lines.push_back(line);
    }
    Child_Route->CityListCount = 2;
    Child_Route->Waypoints[1] = {{1300, 10, 10}, {1300, 40, 10}};
  }
  PlayerManager->AddPlayer(7);
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  CreateFuzzGlobal(StageLifetime(), Zil_Work, "Zil_Work");
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateFuzzGlobal(StageLifetime(), NoteForm, "NoteForm");
  size_t pos = 0;
  while (pos < size) {
    const auto [selector, body] = NextFuzzStep(data, size, pos, 8);
    const uint8_t pick = selector % 43;
    if (pick == 40) {
      Frame(clock, body.empty() ? 0 : static_cast<uint8_t>(body[0]));
    } else if (pick == 41) {
      SceneCtrl->MapNumber = static_cast<uint16_t>(BodyInt(body));
      Dru_ChildManager->KeepOwnChildOnly();
      Dru_KidManager->PlaceTravellersHere();
    } else if (pick == 42) {
      const int32_t id = BodyInt(body) % 16;
      if (Tqo_Player* p = PlayerManager->PlayerOfId(id)) p->ChildShown = true;
      Dru_KidManager->OwnerAppeared(id, -1);
    } else {
      const std::string payload = std::string(1, static_cast<char>(65 + pick)) + body;
      try {
        HandleChildMessage(payload);
      } catch (const TProtocolError&) {
        // a malformed message is dropped
      }
    }
    CheckRegistry();
  }
  StageLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
  return 0;
}
