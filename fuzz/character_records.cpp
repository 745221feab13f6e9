// The character messages and the name and link routines on arbitrary bytes.
// Each input starts with a fresh world (players directory, sects, guilds,
// the character registry with the own character, the walking groups, the
// path finders, the monsters: new objects made and ended with the stage in
// memory kept for the run, CreateFuzzGlobal; the registry and the path
// finders are kept for the run instead and set back to a new one's state
// where the stage ends, KeepFuzzRegistry and KeepFuzzGlobal) on an
// injected clock; the map renderer and the scene map, whose making costs
// more than an input, are made once and set back after an input that
// entered a map (see KeepScene). Each input is a sequence of steps: a
// selector byte, a length byte (counting two bytes each) and that many
// payload bytes (as many as remain). The selector picks the characters
// coming into view (2, 48, 97), leaving (98), walking (6), placed (7), the own character entering a map
// (8), a clock step with the registry's frame update, the monster orders
// (161, 162) and the cart change (134) followed by a monster tick, a walking group made
// of the ids the payload names, a removal from the registry or the
// directory, or the name conversion and the item-link expansion of the
// payload as text. A malformed message may raise the protocol error;
// nothing may be read or written out of bounds, and the tables keep their
// invariants: counts match the held slots, Top stays within the table and
// its last slot is held, every id is held once, every character's record
// and group are alive and its group holds it.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzCharacters.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "handlers/world/CharacterMessages.h"
#include "handlers/WorldMessages.h"
#include "platform/Clock.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/NameCharRules.h"
#include "world/PlacementRoutines.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kOwnId = 5000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool GroupHolds(const Tqo_Group& g, const Tqo_Man* man) {
  if (g.Leader == man) return true;
  for (int32_t i = 0; i < g.Count; ++i)
    if (g.Members[static_cast<size_t>(i)] == man) return true;
  return false;
}

void CheckTables() {
  const Tqo_ManManager& mans = *qo_Mans;
  Check(mans.Top >= 0 && mans.Top <= Tqo_ManManager::kCapacity);
  Check(mans.Top == 0 || mans.ManAt(mans.Top - 1) != nullptr);
  int32_t held = 0;
  bool ownFound = mans.MyRole == nullptr;
  for (int32_t i = 0; i < mans.Top; ++i) {
    const Tqo_Man* man = mans.ManAt(i);
    if (!man) continue;
    ++held;
    ownFound = ownFound || man == mans.MyRole;
    Check(mans.IndexOfId(man->Id) == i);
    if (man->Player) Check(man->Player->Id == man->Id && man->Player->Name().size() <= Tqo_Player::kNameBytes);
    if (man->Group) {
      bool alive = false;
      for (int32_t g = 0; g < GroupManager->Top; ++g)
        if (GroupManager->GroupAt(g) == man->Group) alive = true;
      Check(alive && GroupHolds(*man->Group, man));
    }
  }
  Check(held == mans.Count);
  Check(ownFound);
  for (int32_t g = 0; g < GroupManager->Top; ++g) {
    const Tqo_Group* group = GroupManager->GroupAt(g);
    if (!group) continue;
    Check(group->Count >= 0 && group->Count <= Tqo_Group::kMaxMembers);
    for (int32_t i = 0; i < group->Count; ++i) {
      const Tqo_Man* m = group->Members[static_cast<size_t>(i)];
      Check(m != nullptr && mans.IndexOfId(m->Id) >= 0 && mans.ManAt(mans.IndexOfId(m->Id)) == m);
    }
    if (group->Leader) Check(mans.ManAt(mans.IndexOfId(group->Leader->Id)) == group->Leader);
  }
}

// The map renderer and the scene map, made once, with the walk grid of every
// input. The messages of this target only ask them (walk cells, blocked
// cells, ship tiles, free places); only the own character entering a map
// loads one into them, and the data folder holds no map: the renderer is
// left with an empty map (a clear sea mask, every cell blocked) and the
// scene map with its elements reset. After such an input the grid is set
// again and the names of the map loaded are forgotten; before each input
// that keeps them the walk grid and the sea mask are checked.
bool gMapEntered = true;
const std::vector<uint8_t>& WalkGrid() {
  static const std::vector<uint8_t> grid(64 * 64 / 2, 1);
  return grid;
}
void KeepScene() {
  static std::vector<uint8_t> walk;
  if (!Zil_Draw || !SceneHandle) {
    CreateGlobal(ProgramLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(ProgramLifetime(), SceneHandle, "SceneHandle");
    gMapEntered = true;
  }
  if (!gMapEntered) {
    Check(Zil_Draw->WalkBitmap() == walk);
    return;
  }
  gMapEntered = false;
  const std::vector<uint8_t>& sea = Zil_Draw->SeaMask();
  Check(std::all_of(sea.begin(), sea.end(), [](uint8_t b) { return b == 0; }));
  Zil_Draw->LoadedMap = 0;
  Zil_Draw->MapName.clear();
  Zil_Draw->SeaMap = Zil_Draw->MazeMap = false;
  SceneHandle->LoadedMap = 0;
  Zil_Draw->SetWalkGrid(64, 64, WalkGrid());
  walk = Zil_Draw->WalkBitmap();
}

void Step(uint8_t selector, const std::string& payload, testkit::FakeClock& clock) {
  switch (selector % 15) {
    case 0: OnCharactersAppear(payload); break;
    case 1: OnCharactersUpdate(payload); break;
    case 2: OnPlayersAppear(payload); break;
    case 3: OnCharacterLeft(payload); break;
    case 4: OnCharactersWalk(payload); break;
    case 5: OnCharacterMove(payload); break;
    case 6:
      gMapEntered = true;
      OnSceneEnter(payload);
      break;
    case 7:
      clock.Advance(20 * (payload.empty() ? 1 : static_cast<uint8_t>(payload[0])));
      SceneCtrl->SceneMode = payload.size() > 1 ? static_cast<uint8_t>(payload[1]) % 4 : 0;
      qo_Mans->Update();
      break;
    case 8: {
      // A leader and its members: the first id leads, the others join.
      if (payload.size() < 4) break;
      const int32_t leader = PeekInt32(payload);
      if (GroupManager->IndexOfLeader(leader) < 0) GroupManager->AddGroup(leader, "g");
      for (size_t at = 4; at + 4 <= payload.size(); at += 4) {
        const int32_t id = PeekInt32(payload.substr(at));
        if (Tqo_Man* m = qo_Mans->ManAt(qo_Mans->IndexOfId(id))) GroupManager->AddToGroup(leader, m);
      }
      break;
    }
    case 9:
      if (payload.size() >= 4) qo_Mans->RemoveMan(PeekInt32(payload));
      break;
    case 10:
      if (payload.size() >= 4) PlayerManager->RemovePlayer(PeekInt32(payload));
      break;
    case 12: OnHunterTargets(payload); break;
    case 13: OnHuntersTargetSelf(payload); break;
    case 14:
      OnCartChange(payload);
      clock.Advance(20);
      HunterManager->UpdateAll();
      break;
    default: {
      const std::string fixed = FixNameChars(payload);
      Check(fixed.empty() || fixed.size() == payload.size());
      const std::string all = ExpandItemLinks(payload, false);
      const std::string listed = ExpandItemLinks(payload, true);
      Check(listed.size() <= payload.size());
      Check(all.size() >= listed.size());
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folders of the archives, where the program makes each archive it
  // misses empty, once: looking a missing archive up again costs more than
  // opening an empty one.
  static bool made = [] {
    const std::string folder = MakeFuzzDataFolder("character_records");
    for (const char* sub : {"pic", "dat"}) std::filesystem::create_directories(folder + sub);
    return true;
  }();
  (void)made;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateFuzzGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  KeepScene();
  CreateFuzzGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateFuzzGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateFuzzGlobal(StageLifetime(), OrgManager, "OrgManager");
  KeepFuzzRegistry(StageLifetime());
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  CreateFuzzGlobal(StageLifetime(), GroupManager, "GroupManager");
  KeepFuzzGlobal<TPathFinders, &TPathFinders::Reset>(StageLifetime(), PathFinders, "PathFinders");
  CreateFuzzGlobal(StageLifetime(), HunterManager, "HunterManager");
  // A few monsters near the start for the monster orders to steer.
  for (uint16_t n = 0; n < 4; ++n) {
    Tqo_Hunter* h = HunterManager->HunterAt(HunterManager->AddHunter(n, n, 50001));
    h->X = h->HomeX = h->TargetX = h->LegStartX = 100 + 150 * n;
    h->Y = h->HomeY = h->TargetY = h->LegStartY = 300;
    h->ShowFrom[3] = 255;
  }
  size_t pos = 0;
  while (pos < size) {
    const uint8_t selector = data[pos++];
    size_t n = pos < size ? 2 * static_cast<size_t>(data[pos++]) : 0;
    if (n > size - pos) n = size - pos;
    const std::string payload(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    try {
      Step(selector, payload, clock);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    CheckTables();
  }
  StageLifetime().End();
  platform::SetClock(nullptr);
  return 0;
}
