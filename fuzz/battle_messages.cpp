// The battle messages on arbitrary bytes: runs of (opcode, payload) through
// the battle protocol's one receiver on a model with fighters. Each input
// starts with a new model: side A slots 0..3 in use (slot 0 the own
// character, id 7), side B slots 0..3 in use (NPC ids of kind 40001), the
// fighter limit and both counts 4; the NPC table holds kind 40001. The
// input's first byte picks the war kind of the start (2, 5, 8 or 15 by the
// byte mod 4); in war kind 8 the model also holds four map structures
// (indexes 0..3 of kind 40001, types 101, 107 (the main building), 201 and
// 105, each on a blocked 2 x 2 footprint). The rest of the input is a
// sequence of steps: an opcode byte (198, 210..251 and 253 as they are, any
// other value becomes 210 + value mod 42), a length byte and that many
// payload bytes (as many as remain). A malformed message may raise the
// protocol error; after every message one automation step runs (as the
// next frame would), and then the counts and the fighter limit stay within
// 250, every mark list within 100 marks, and no fighter in use stands off
// the grid.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "FuzzSteps.h"
#include "FuzzWorld.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_messages_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
constexpr int32_t kFighters = 4;
constexpr int32_t kNpcKind = 40001;
constexpr int32_t kHighestCell = 250;
constexpr uint8_t kWarKinds[] = {2, 5, 8, 15};
constexpr uint8_t kStructureWarKind = 8;
constexpr int32_t kStructureTypes[] = {101, 107, 201, 105};
constexpr uint8_t kImpassable = 99;

// The world kept for the run: the fake clock, the data folder, the map
// characters with the own one and the own role (its battle flag set, so the
// token takes its paced path), then the stage lifetime's mark.
uint64_t MakeOnce() {
  MakeFuzzWorld("battle");
  // The NPC table knows the fighters' kind, so that the fighter lists fill
  // side B; every other kind ends their list.
  uint8_t row[kNpcRecordSize] = {};
  row[0] = static_cast<uint8_t>(kNpcKind & 0xFF);
  row[1] = static_cast<uint8_t>(kNpcKind >> 8);
  row[54] = 31;  // a 2 x 2 footprint
  UnscrambleNpcRecord(row);
  const std::string header(kNpcRecordSize, '\0');
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Npc3.Dat"), header + std::string(reinterpret_cast<char*>(row), sizeof row));
  platform::WriteFileAtomic(DataPath("Dat\\Npc4.Dat"), header);
  LoadNpcTable(0);
  BuildNpcIdIndex();
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  Role->BattleFlag = 1;
  return StageLifetime().Mark();
}

// The structures of war kind 8 as the battle map sets them up.
void PutStructures(TVH_Fight& f) {
  const int32_t count = static_cast<int32_t>(std::size(kStructureTypes));
  for (int32_t i = 0; i < count; ++i) {
    TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    s.inUse = 1;
    s.kind = static_cast<uint16_t>(kNpcKind);
    s.id = 200000000 + i * 100000 + kNpcKind;
    s.npcIndex = NpcIndexOf(s.kind);
    s.type = kStructureTypes[i];
    s.cellRow = 60 + 3 * i;
    s.cellCol = 70;
    s.footRows = s.footCols = 2;
    s.hp = 50;
    s.ownerCamp = static_cast<uint8_t>(1 + i % 2);
    s.targetable = 1;
    for (int32_t r = s.cellRow - 1; r <= s.cellRow; ++r)
      for (int32_t c = s.cellCol - 1; c <= s.cellCol; ++c) f.TerrainAt(r, c)->obstacle = kImpassable;
  }
  f.mapStructureCount = count;
}

void Fresh(uint8_t warKindSelector) {
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  f.warKind = kWarKinds[warKindSelector % std::size(kWarKinds)];
  f.fighterLimit = kFighters;
  f.countA = kFighters;
  f.countB = kFighters;
  for (int32_t slot = 0; slot < kFighters; ++slot) {
    Human& a = f.sideA[static_cast<size_t>(slot)];
    a.inUse = 1;
    a.fighterId = slot == 0 ? kOwnId : 1000 + slot;
    a.camp = 1;
    a.cellY = static_cast<uint8_t>(10 + slot);
    a.cellX = static_cast<uint8_t>(20 + slot);
    a.curHp = a.maxHp = 100;
    Human& b = f.sideB[static_cast<size_t>(slot)];
    b.inUse = 1;
    b.characterId = kNpcKind;
    b.fighterId = 100000000 + slot * 100000 + kNpcKind;
    b.camp = 2;
    b.cellY = static_cast<uint8_t>(30 + slot);
    b.cellX = static_cast<uint8_t>(40 + slot);
    b.curHp = b.maxHp = 50;
  }
  if (f.warKind == kStructureWarKind) PutStructures(f);
}

uint8_t OpcodeOf(uint8_t selector) {
  if (selector == 198 || selector == 253 || (selector >= 210 && selector <= 251)) return selector;
  return static_cast<uint8_t>(210 + selector % 42);
}

void CheckInvariants(const TVH_Fight& f) {
  Check(f.countA <= TVH_Fight::kSideSlots && f.countB <= TVH_Fight::kSideSlots);
  Check(f.fighterLimit <= TVH_Fight::kSideSlots);
  for (uint8_t list = 1; list <= 3; ++list) Check(f.CellMarkCount(list) <= TVH_Fight::kMarkEntries);
  for (const auto* side : {&f.sideA, &f.sideB})
    for (const Human& h : *side)
      if (h.inUse) Check(h.cellX <= kHighestCell && h.cellY <= kHighestCell);
}

}  // namespace battle_messages_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_messages_fuzz;
  static const uint64_t mark = z::MakeOnce();
  if (size == 0) return 0;
  z::Fresh(data[0]);
  size_t pos = 1;
  while (pos < size) {
    const TFuzzStep step = NextFuzzStep(data, size, pos, 1);
    try {
      HandleBattleMessage(z::OpcodeOf(step.Selector), step.Body);
    } catch (const TProtocolError&) {
      // a cut or malformed message is dropped
    }
    z::Check(VH_Fight != nullptr);
    VH_Fight->StepUpdate();
    z::CheckInvariants(*VH_Fight);
  }
  StageLifetime().EndAfter(mark);
  return 0;
}
