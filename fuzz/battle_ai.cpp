// The decisions of the computer's fighters (AIThinkStep and its parts, side
// B's step, the companions' and fleeing fighters' routines) on arbitrary
// battles. Each input makes a new battle model and fills it from a header
// (bytes past the input's end read as 0):
//   the war kind (byte: mod 32, past 223 the byte itself), the battle map
//   (byte: one of the maps the decisions treat apart, past 249 any 32-bit
//   value), a flags byte (thinker, automatic mode, the talk playing, the
//   connection down, input blocked, the GM mark, the closing, the combined
//   list left unbuilt), the knock-out mode (byte mod 4), the battle state
//   (byte: one of 0, 6, 11, 22, 111, 222, or any 16-bit value), the area's
//   last row and column, the side-A and side-B counts (raw bytes), the
//   object and structure counts (byte, past 249 any 32-bit value), the
//   rally cell (2 bytes);
//   the random source: up to 64 bytes (count = byte mod 65) the program's
//   random numbers are drawn from in turn, two bytes a draw taken modulo
//   the range (0 for a range of 0 or below, and with no bytes);
//   command button 3: its entry count (byte: mod 17, past 199 the byte
//   itself) and up to 16 skill ids (16-bit, 0xFFFF then any 32-bit value);
//   the partner kinds of the four guard kinds (a kind each, see Kind());
//   the own character's essence, spirit and their maxima (16-bit each) and
//   weapon (16-bit);
//   NPC rows 1..4 (row count = byte mod 5, the rows after it zero): the
//   reach value (32-bit), weapon class, attribute value (16-bit, all
//   fifteen), poison, attack and hidden-weapon weights and three skills
//   with their levels (16-bit each);
//   up to 15 terrain patches (count = byte mod 16): row, column, in-play,
//   step cost, exit mark (every cell of the area starts in play at cost 1);
//   a crowd on each side: side-A and side-B fighter counts (byte mod 251)
//   and a layout byte; the fighters stand on a lattice, side B of kind 700
//   with its behaviour block from InitFighterAI;
//   up to 15 fighters (count = byte mod 16), each: side (bit 7) and slot
//   (byte mod 250), two flag bytes, kind, fighter id, owner id, owner and
//   companion slots, camp, hit points and maximum, cell row and column, AI
//   mode, behaviour block (from InitFighterAI, or 13 bytes of the input,
//   copied to the model's block or not), target and its class, gauge,
//   command under way, range shape, move range, NPC row, flee cell, follow
//   mode, skill power, placement value, facing and footprint shape;
//   up to 15 battle objects (count = byte mod 16): index, in use, kind,
//   state, anchor row and column, team, durability;
//   up to 7 map structures (count = byte mod 8): index, in use, kind, cell
//   row and column, state, team.
// Then at most 32 steps until the input ends: a selector byte (mod 20) and
// its arguments: 0 AIThinkStep, 1 side B's step (at most 4 an input), 2 the
// target choice, 3 the object choice, 4 acting on a target, 5 wandering,
// 6 resting, 7 the gates and rest tests, 8..15 the companion and flee
// routines, 16 InitFighterAI, 17 a fighter field poked, 18 the combined
// list rebuilt or the fighters recounted, 19 side B's gauges refilled.
// A slot is a byte (250: -1, 251: 250, 252: 300, 253..255 any 32-bit value).
// Checked on the way: a chosen target lies in the combined list (or the
// battle objects) and its class names the list; a decision moves nothing
// but the thinking fighter (and, for the local player's companion, the local
// fighter), and a fighter it moves stays in the battle area.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/BattleAI.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/Companions.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_ai_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
constexpr int32_t kSide = TVH_Fight::kSideSlots;
constexpr int32_t kNpcRows = 4;
constexpr int32_t kNpcKind = 700;
constexpr int32_t kFirstNpcId = 100000000;
constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kFullGauge = 35;
constexpr int32_t kMostSteps = 32, kMostSideBSteps = 4;

// The kinds the decisions, the behaviour blocks and the side-B step treat
// apart, and a plain NPC.
constexpr int32_t kKinds[] = {
    700,   38179, 38520, 38286, 38779, 39035, 39783, 40116, 40117, 40122, 41391, 42102, 43002, 44001, 44002,
    44003, 44005, 44008, 44009, 44012, 44019, 47001, 48001, 48004, 50001, 50002, 50003, 50004, 50005, 56963,
    58120, 58130, 58143, 58153, 58189, 58190, 58191, 58192, 58197, 58198, 58203, 58204, 60236, 60237, 60266,
    60272, 60318, 60326, 60393, 60442, 60443, 60444, 60445, 60450, 60696, 60698, 60701, 60703, 60704, 60712,
    60720, 60721, 60723, 60725, 60730, 60734, 60735, 60738, 60850, 60851, 60979, 60991, 25038, 34024, 22074,
    0};
constexpr int32_t kMaps[] = {0,       136,    127501, 127502, 127505, 211600, 1739900, 1713200, 1713400,
                             380200,  380300, 380900, 645500, 645600, 819100, 19002,   19003,   9601,
                             9603,    9606,   9613,   990200, 990300, 430200};
constexpr int32_t kBattleStates[] = {0, 6, 11, 22, 111, 222};
constexpr int32_t kHitPoints[] = {0, 1, 2, -1, -5, 100, 500, 5, 20, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max(), -2};
constexpr int32_t kOddSlots[] = {kSide, 300, 499, 500, 1600, -2, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()};
constexpr uint16_t kObjectKinds[] = {45019, 45025, 46001, 46999, 47000, 0, 700, 40941};

// The random numbers of an input: its bytes drawn in turn, two a draw.
std::vector<uint8_t>& RandomBytes() {
  static std::vector<uint8_t> bytes;
  return bytes;
}
size_t& RandomAt() {
  static size_t at = 0;
  return at;
}
int32_t DrawFromInput(int32_t range) {
  const std::vector<uint8_t>& bytes = RandomBytes();
  if (range <= 0 || bytes.empty()) return 0;
  size_t& at = RandomAt();
  const uint32_t v = bytes[at % bytes.size()] | static_cast<uint32_t>(bytes[(at + 1) % bytes.size()]) << 8;
  at += 2;
  return static_cast<int32_t>(v % static_cast<uint32_t>(range));
}

uint64_t MakeOnce() {
  MakeFuzzWorld("battle_ai");
  // Four NPC rows; the input writes the values the decisions read.
  std::string file = testkit::NpcFileHeader();
  for (uint16_t kind : {uint16_t{700}, uint16_t{38179}, uint16_t{44001}, uint16_t{60442}})
    file += testkit::NpcFileRecord(kind, "npc" + std::to_string(kind), 0, 0, 0, 100);
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Npc3.Dat"), file);
  platform::WriteFileAtomic(DataPath("Dat\\Npc4.Dat"), testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
  Check(NpcCount == kNpcRows);
  // The decisions' commands queue on a connection without a socket.
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  return StageLifetime().Mark();
}

// The input read front to back; past its end every value is 0.
class TInput : public TFuzzInput {
 public:
  using TFuzzInput::TFuzzInput;
  // A count or index: the byte below 250, else any 32-bit value.
  int32_t Count() {
    const uint8_t b = U8();
    return b < 250 ? b : I32();
  }
  // A side-B slot, the slots just outside the list, or any value.
  int32_t Slot() {
    const uint8_t b = U8();
    if (b < 250) return b;
    if (b == 250) return -1;
    if (b == 251) return kSide;
    if (b == 252) return 300;
    return I32();
  }
  int32_t Kind() {
    const uint8_t b = U8();
    if (b < 240) return kKinds[b % std::size(kKinds)];
    if (b < 250) return U16();
    return I32();
  }
  int32_t Map() {
    const uint8_t b = U8();
    if (b < 250) return kMaps[b % std::size(kMaps)];
    return I32();
  }
  // Mostly a player's id (1000 + n, the own 7), an NPC's, none, or any.
  int32_t FighterId(int32_t kind) {
    const uint8_t b = U8();
    if (b < 16) return kOwnId;
    if (b < 100) return 1000 + b;
    if (b < 200) return kFirstNpcId + (b - 100) * 100000 + (kind & 0xFFFF) % 100000;
    if (b < 250) return 0;
    return I32();
  }
  // Mostly none (-1) or a slot, then the slots past the lists, or any value.
  int32_t LinkSlot() {
    const uint8_t b = U8();
    if (b < 80) return -1;
    if (b < 240) return b - 80;
    if (b < 248) return kOddSlots[b - 240];
    return I32();
  }
  int32_t HitPoints() {
    const uint8_t b = U8();
    return b < 240 ? kHitPoints[b % std::size(kHitPoints)] : I32();
  }
  // A combined-list index (-1..248, or 16-bit), just past the lists, or any
  // value.
  int32_t Target() {
    const uint8_t b = U8();
    if (b < 250) return b - 1;
    if (b == 250) return TVH_Fight::kCombinedSlots;
    if (b == 251) return TVH_Fight::kObjects;
    if (b == 252) return -2;
    if (b == 253) return U16();
    return I32();
  }
  int32_t NpcRow() {
    const uint8_t b = U8();
    if (b < 200) return b % (kNpcRows + 2);  // 0 none, 5 past the table
    if (b < 210) return -1;
    if (b < 220) return kMaxNpcRows;
    if (b < 230) return kMaxNpcRows + 1;
    if (b < 240) return 65535;
    return I32();
  }
  // A value mostly below `mod`, now and then the whole byte.
  uint8_t Small(uint8_t mod, uint8_t rawFrom = 240) {
    const uint8_t b = U8();
    return b < rawFrom ? static_cast<uint8_t>(b % mod) : b;
  }
};

void Put16(uint8_t* row, size_t at, uint16_t v) {
  row[at] = static_cast<uint8_t>(v);
  row[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The values of NPC rows 1..4 the behaviour blocks and the decisions read.
void FillNpcRows(TInput& in) {
  const int32_t rows = in.U8() % (kNpcRows + 1);
  for (int32_t r = 1; r <= kNpcRows; ++r) {
    uint8_t* row = NpcTable[r].Bytes;
    const bool given = r <= rows;
    const uint32_t reach = given ? static_cast<uint32_t>(in.I32()) : 0;
    for (int i = 0; i < 4; ++i) row[73 + i] = static_cast<uint8_t>(reach >> (8 * i));
    row[81] = given ? in.U8() : 0;
    const uint16_t attribute = given ? in.U16() : 0;
    for (size_t at = 93; at <= 121; at += 2) Put16(row, at, attribute);
    for (size_t at : {size_t{109}, size_t{119}, size_t{121}}) Put16(row, at, given ? in.U16() : 0);
    for (size_t at = 123; at <= 133; at += 2) Put16(row, at, given ? in.U16() : 0);
  }
}

void Stand(TVH_Fight& f, Human& h) {
  if (h.inUse && !h.fallen) f.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
}

void CopyBlock(TVH_Fight& f, int32_t slot) {
  InitFighterAI(slot);
  f.sideB[static_cast<size_t>(slot)].aiParams = f.aiBlocks[static_cast<size_t>(slot)];
}

// Plain fighters on a lattice over the area: side A of camp 1, side B of
// camp 2 (now and then 1 or 3) of kind 700.
void FillCrowd(TInput& in, TVH_Fight& f) {
  const int32_t a = in.U8() % (kSide + 1), b = in.U8() % (kSide + 1);
  const uint8_t layout = in.U8();
  const int32_t span = f.areaSizeMinus1 + 1;
  const int32_t step = 1 + layout % 4;
  auto place = [&](Human& h, int32_t n, int32_t offset) {
    const int32_t k = n * step + offset;
    h.cellY = static_cast<uint8_t>((k / span * step) % span);
    h.cellX = static_cast<uint8_t>(k % span);
  };
  for (int32_t s = 0; s < a; ++s) {
    Human& h = f.sideA[static_cast<size_t>(s)];
    h.inUse = h.arrived = 1;
    h.camp = 1;
    h.characterId = h.fighterId = s == 0 ? kOwnId : 1000 + s;
    h.curHp = h.maxHp = 100;
    place(h, s, 0);
    Stand(f, h);
  }
  for (int32_t s = 0; s < b; ++s) {
    Human& h = f.sideB[static_cast<size_t>(s)];
    h.inUse = h.arrived = 1;
    h.camp = static_cast<uint8_t>((layout & 0x10) && s % 7 == 3 ? 1 + 2 * (s % 2) : 2);
    h.characterId = kNpcKind;
    h.npcIndex = 1;
    h.fighterId = kFirstNpcId + s * 100000 + kNpcKind;
    h.curHp = h.maxHp = 100;
    h.moveRange = static_cast<uint8_t>(1 + (layout >> 5));
    h.actionGauge = kFullGauge;
    h.targetIndex = -1;
    place(h, s, 1 + layout % 3);
    CopyBlock(f, s);
    Stand(f, h);
  }
}

void FillFighter(TInput& in, TVH_Fight& f) {
  const uint8_t where = in.U8();
  const bool sideB = where & 0x80;
  const int32_t slot = in.U8() % kSide;
  Human& h = (sideB ? f.sideB : f.sideA)[static_cast<size_t>(slot)];
  const uint8_t flags1 = in.U8(), flags2 = in.U8();
  h.inUse = flags1 & 1;
  h.fallen = (flags1 >> 1) & 1;
  h.arrived = (flags1 >> 2) & 1;
  h.placement = (flags1 >> 3) & 1;
  h.noFollow = (flags1 >> 4) & 1;
  h.aiOff = (flags1 & 0x60) == 0x60;
  h.statusMark = (flags1 >> 6) & 1;
  h.fleeing = (flags1 >> 7) & 1;
  h.escaped = flags2 & 1;
  h.holdsTally = (flags2 >> 1) & 1;
  h.status[2] = (flags2 >> 2) & 1;
  h.status[8] = (flags2 >> 3) & 1;
  h.status[10] = (flags2 >> 4) & 1;
  h.status[3 * (1 + flags2 % 3)] = (flags2 >> 5) & 1;
  h.damaged = (flags2 >> 6) & 1;
  h.warModeStates[0] = (flags2 >> 7) & 1;
  h.characterId = in.Kind();
  h.fighterId = in.FighterId(h.characterId);
  h.ownerId = in.FighterId(kNpcKind);
  h.ownerSlot = in.LinkSlot();
  h.companionSlot = in.LinkSlot();
  h.camp = in.Small(4);
  h.curHp = in.HitPoints();
  h.maxHp = in.HitPoints();
  h.cellY = in.U8();
  h.cellX = in.U8();
  h.aiMode = in.Small(10);
  h.npcIndex = in.NpcRow();
  const uint8_t block = in.U8();
  if (block & 1) {
    for (int i = 0; i < fighter_ai::kWrittenBytes; ++i) h.aiParams[static_cast<size_t>(i)] = in.U8();
    if (sideB && (block & 2)) f.aiBlocks[static_cast<size_t>(slot)] = h.aiParams;
  } else if (sideB) {
    CopyBlock(f, slot);
  }
  h.targetIndex = in.Target();
  h.lastTargetClass = in.Small(6);
  const uint8_t gauge = in.U8();
  h.actionGauge = gauge < 128 ? kFullGauge : gauge;
  h.actionState = in.Small(8, 200);
  const uint8_t shape = in.U8();
  h.actionLevel = shape < 250 ? shape % 8 : in.I32();
  h.moveRange = in.Small(8);
  h.fleeRow = in.Coord();
  h.fleeColumn = in.Coord();
  h.followMode = in.Small(8);
  h.energy = in.U8() - 128;
  h.actionCount = in.U8();
  h.facing = in.U8();
  h.sizeCode = in.Small(4, 200);
  Stand(f, h);
}

void FillObjects(TInput& in, TVH_Fight& f) {
  for (int32_t n = in.U8() % 16; n > 0; --n) {
    const uint8_t b = in.U8();
    TBattleObject& o = f.objects[b < 240 ? b % 32 : in.U16() % TVH_Fight::kObjects];
    o.inUse = in.U8() & 1;
    const uint8_t kind = in.U8();
    o.kind = kind < 200 ? kObjectKinds[kind % std::size(kObjectKinds)] : in.U16();
    o.state = in.Small(4);
    o.anchorRow = in.U8();
    o.anchorCol = in.U8();
    o.ownerCamp = in.Small(4);
    o.durability = in.I32();
  }
  for (int32_t n = in.U8() % 8; n > 0; --n) {
    TMapStructure& s = f.mapStructures[in.U8()];
    s.inUse = in.U8() & 1;
    s.kind = static_cast<uint16_t>(in.Kind());
    s.cellRow = in.Coord();
    s.cellCol = in.Coord();
    s.state = in.Small(3);
    s.ownerCamp = in.Small(4);
    s.targetable = s.inUse;
  }
}

// The model of the input, filled from its header.
void FillModel(TInput& in, TVH_Fight& f) {
  const uint8_t war = in.U8();
  f.warKind = war < 224 ? war % 32 : war;
  f.battleMapId = in.Map();
  VH->warKind = f.warKind;
  VH->battleMapId = f.battleMapId;
  const uint8_t flags = in.U8();
  f.isThinker = flags & 1;
  f.autoActive = (flags >> 1) & 1;
  // The states that stop side B's thinking come in pairs of bits, so that
  // most inputs think.
  VH->talkPlaying = (flags & 0x0C) == 0x0C;
  Commute->Connected = (flags & 0x30) != 0x30;
  Session->InputBlocked = (flags & 0x50) == 0x50;
  f.gmMark = (flags & 0x90) == 0x90;
  f.closingStarted = (flags & 0xA0) == 0xA0;
  const bool unbuilt = (flags & 0xC0) == 0xC0;
  f.endRules[0].ruleMode = in.U8() % 4;
  const uint8_t state = in.U8();
  f.endCode = state < 240 ? static_cast<uint16_t>(kBattleStates[state % std::size(kBattleStates)]) : in.U16();
  f.areaSizeMinus1 = in.U8();
  f.countA = in.U8();
  f.countB = in.U8();
  f.objectCount = in.Count();
  f.mapStructureCount = in.Count();
  f.rallyCellY = in.U8();
  f.rallyCellX = in.U8();

  std::vector<uint8_t>& random = RandomBytes();
  random.resize(in.U8() % 65);
  for (uint8_t& b : random) b = in.U8();
  RandomAt() = 0;

  TableStructure& button = f.buttons[3];
  button.entryCount = in.Small(17, 200);
  for (int32_t e = 1; e <= std::min<int32_t>(button.entryCount, 16); ++e) {
    const uint16_t id = in.U16();
    button.entries[static_cast<size_t>(e)].skillId = id == 0xFFFF ? in.I32() : id;
  }
  for (auto& table : f.hateTables) table[0].spare = in.Kind();
  Role->Essence = in.U16();
  Role->MaxEssence = in.U16();
  Role->Spirit = in.U16();
  Role->MaxSpirit = in.U16();
  Role->Equipment[6].ItemId = in.U16();
  FillNpcRows(in);

  const int32_t last = std::min<int32_t>(f.areaSizeMinus1, TVH_Fight::kTerrainSide - 1);
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      TTerrainCell& t = *f.TerrainAt(r, c);
      t.inPlay = 1;
      t.obstacle = 1;
    }
  for (int32_t n = in.U8() % 16; n > 0; --n) {
    const int32_t row = in.U8(), col = in.U8();
    const uint8_t inPlay = in.U8(), cost = in.U8(), exit = in.U8();
    if (TTerrainCell* t = f.TerrainAt(row, col)) {
      t->inPlay = inPlay & 1;
      t->obstacle = cost;
      t->exitMark = exit & 1;
    }
  }
  FillCrowd(in, f);
  for (int32_t n = in.U8() % 16; n > 0; --n) FillFighter(in, f);
  FillObjects(in, f);
  if (!unbuilt) f.BuildCombinedList();
}

int32_t Total(const TVH_Fight& f) { return std::min<int32_t>(f.countA + f.countB, TVH_Fight::kCombinedSlots); }

// The cells of side B and of the local fighter before a decision.
struct TCells {
  std::array<uint16_t, kSide> sideB{};
  uint16_t local = 0;
};
TCells CellsOf(const TVH_Fight& f) {
  TCells cells;
  for (int32_t s = 0; s < kSide; ++s) {
    const Human& h = f.sideB[static_cast<size_t>(s)];
    cells.sideB[static_cast<size_t>(s)] = static_cast<uint16_t>(h.cellY << 8 | h.cellX);
  }
  cells.local = static_cast<uint16_t>(f.sideA[0].cellY << 8 | f.sideA[0].cellX);
  return cells;
}

// After a decision of `slot`: no other side-B fighter moved, and the
// thinker, when it moved, stands in the area.
void CheckMoves(const TVH_Fight& f, const TCells& before, int32_t slot) {
  const TCells after = CellsOf(f);
  for (int32_t s = 0; s < kSide; ++s) {
    const uint16_t was = before.sideB[static_cast<size_t>(s)], is = after.sideB[static_cast<size_t>(s)];
    if (was == is) continue;
    Check(s == slot);
    Check((is >> 8) <= f.areaSizeMinus1 && (is & 0xFF) <= f.areaSizeMinus1);
  }
}

void CheckTarget(const TVH_Fight& f, int32_t slot, int32_t target) {
  if (target == -1) return;
  Check(target >= 0 && target < Total(f));
  const Human& h = f.sideB[static_cast<size_t>(slot)];
  Check(h.lastTargetClass == 1 || h.lastTargetClass == 2);
}

void CheckObjectTarget(const TVH_Fight& f, int32_t slot, int32_t target) {
  if (target == -1) return;
  Check(target >= 0 && target < std::min<int32_t>(f.objectCount, TVH_Fight::kObjects));
  Check(f.objects[static_cast<size_t>(target)].inUse != 0);
  Check(f.sideB[static_cast<size_t>(slot)].lastTargetClass == 3);
}

bool OnSideB(int32_t slot) { return slot >= 0 && slot < kSide; }

void Poke(TInput& in, TVH_Fight& f) {
  const uint8_t what = in.U8();
  Human& h = ((what & 0x80) ? f.sideB : f.sideA)[in.U8() % kSide];
  switch (what % 8) {
    case 0: h.curHp = in.HitPoints(); break;
    case 1: h.camp = in.Small(4); break;
    case 2: h.inUse = !h.inUse; break;
    case 3: h.fallen = !h.fallen; break;
    case 4: h.targetIndex = in.Target(); break;
    case 5: h.lastTargetClass = in.Small(6); break;
    case 6: h.status[10] = !h.status[10]; break;
    default:
      h.actionGauge = kFullGauge;
      h.actionState = 0;
      h.arrived = 1;
      break;
  }
}

void Step(TInput& in, TVH_Fight& f, int32_t& sideBSteps) {
  const uint8_t selector = in.U8() % 20;
  switch (selector) {
    case 0: case 4: case 5: {
      const int32_t slot = in.Slot();
      const TCells before = CellsOf(f);
      if (selector == 0) {
        AIThinkStep(slot);
      } else if (selector == 4) {
        int32_t distance = in.Coord();
        AIActOnTarget(slot, in.Target(), distance);
      } else {
        AIWander(slot);
      }
      CheckMoves(f, before, slot);
      break;
    }
    case 1:
      if (++sideBSteps <= kMostSideBSteps) f.UpdateSideB();
      break;
    case 2: case 3: {
      const int32_t slot = in.Slot();
      int32_t distance = -7;
      const int32_t target = selector == 2 ? AIChooseTarget(slot, distance) : AIChooseObjectTarget(slot, distance);
      if (!OnSideB(slot)) {
        Check(target == -1);
      } else if (selector == 2) {
        CheckTarget(f, slot, target);
      } else {
        CheckObjectTarget(f, slot, target);
      }
      break;
    }
    case 6: AIRest(in.Slot()); break;
    case 7: {
      const int32_t slot = in.Slot();
      const bool may = AIMayThink(slot), companion = CompanionWantsRest(slot), rests = WantsRest(slot);
      if (!OnSideB(slot)) Check(!may && !companion && !rests);
      break;
    }
    case 8: LinkCompanionToOwner(in.Slot()); break;
    case 9: SyncCompanionToOwner(in.Slot()); break;
    case 10: PlaceOwnerAtCompanion(in.Slot()); break;
    case 11: FollowCompanion(in.Slot()); break;
    case 12: CancelAutoOnClick(); break;
    case 13: {
      const int32_t slot = in.Slot();
      bool fleeing = false;
      int32_t row = in.Coord(), col = in.Coord();
      BeginFlee(slot, fleeing, row, col);
      break;
    }
    case 14: CheckFleeCell(in.Slot()); break;
    case 15: CheckRetreatAtLowHealth(in.Slot()); break;
    case 16: {
      const int32_t slot = in.Slot();
      InitFighterAI(slot);
      if (OnSideB(slot)) f.sideB[static_cast<size_t>(slot)].aiParams = f.aiBlocks[static_cast<size_t>(slot)];
      break;
    }
    case 17: Poke(in, f); break;
    case 18:
      if (in.U8() & 1) f.RecountFighters();
      f.BuildCombinedList();
      break;
    default:
      for (Human& h : f.sideB) {
        h.actionGauge = kFullGauge;
        h.actionState = 0;
      }
      break;
  }
}

}  // namespace battle_ai_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_ai_fuzz;
  static const uint64_t mark = z::MakeOnce();
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = z::kOwnId;
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  ClearAskedBattleCommands();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  z::TInput in(data, size);
  z::FillModel(in, f);
  SetProgramRandomHook(z::DrawFromInput);
  int32_t sideBSteps = 0;
  for (int32_t n = 0; n < z::kMostSteps && in.More(); ++n) z::Step(in, f, sideBSteps);
  SetProgramRandomHook(nullptr);
  StageLifetime().EndAfter(mark);
  return 0;
}
