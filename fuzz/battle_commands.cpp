// The local player's battle commands on arbitrary runs: button commands,
// entry choices, clicks, mouse moves and releases, item targeting and
// automation steps on a prepared battle. Each input starts with a new
// model: the war kind from the input's first byte (one of the kinds the
// commands treat apart), the local fighter (the own character, id 7) on
// side A with two allies, three NPCs on side B, a 60 x 60 battle area in
// play with an exit mark and an item lying on a cell, the command buttons
// 1..34 shown on a strip with up to three entries each; the second byte
// gives the fighter's weapon (a firearm or not), its statuses and whether
// the player watches. Then steps: a selector byte, a length byte and that
// many bytes (as many as remain), the selector's low three bits choosing
//   0 a button command (button = byte 0 mod 36, byte 1 the mouse flag),
//   1 an entry choice (row = byte 0 mod 17; only while the entry list shows),
//   2 a click (x, y 16-bit each mod 800 and 600; left or right by byte 4)
//     on the cell of bytes 5 and 6 (mod 62), which byte 7's bits 0..2 give
//     the move, aim and area marks (the range marking that would set the
//     cell under the mouse and the marks is not built),
//   3 a mouse move to (x, y), 4 a release,
//   5 an item aimed (item, extra 16-bit, key),
//   6 an automation step (the clock moves byte 0 x 10 ms first),
//   7 the gauge filled and the send token given.
// After every step: `pendingCommand` stays 0..35, `uiState` 0..2, the
// local fighter's cell within the grid, no command was refused for a field
// outside its range, and every raw peace-mode request names mode 0..2.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "FuzzWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_commands_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
constexpr int32_t kArea = 60;  // rows and columns 0..59 in play
constexpr int32_t kHighestCell = 250;
constexpr uint8_t kHighestCommand = 35, kHighestUiState = 2;
constexpr uint8_t kWarKinds[] = {1, 2, 5, 10, 11, 13, 14, 15, 19, 23, 26};

uint64_t MakeOnce() {
  MakeFuzzWorld("commands");
  LoadItemTable();
  BuildItemIdIndex();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  return StageLifetime().Mark();
}

void PutFighter(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
  h.inUse = 1;
  h.fighterId = id;
  h.characterId = id;
  h.camp = camp;
  h.cellY = h.stepTargetY = h.targetY = row;
  h.cellX = h.stepTargetX = h.targetX = col;
  h.curHp = h.maxHp = 100;
  h.arrived = 1;
  h.ownerSlot = -1;
  h.companionSlot = h.followerSlot = -1;
}

// A new battle for the input: its war kind and the local fighter's state
// from the first two bytes.
void Fresh(uint8_t kindByte, uint8_t stateByte) {
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  Role->InnerForce = Role->MaxInnerForce = 500;
  Role->Essence = Role->MaxEssence = Role->Spirit = Role->MaxSpirit = 200;
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  f.warKind = kWarKinds[kindByte % sizeof kWarKinds];
  VH->warKind = f.warKind;
  f.mapPixelWidth = kArea * 96;
  f.mapPixelHeight = (kArea - 1) * 16;  // rows and columns 0..kArea - 1
  const int32_t area = f.SetUpCellAnchors();
  for (int32_t r = 0; r < area; ++r)
    for (int32_t c = 0; c < area; ++c)
      if (TTerrainCell* t = f.TerrainAt(r, c)) t->inPlay = 1;
  if (TTerrainCell* t = f.TerrainAt(5, 5)) t->exitMark = 1;
  if (TBattleCell* cell = f.CellAt(12, 14)) cell->itemId = 40423;

  Human& own = f.sideA[0];
  PutFighter(own, kOwnId, 1, 12, 12);
  own.moveRange = 4;
  own.weaponItem = (stateByte & 1) ? 14905 : 1002;
  own.status[3] = (stateByte & 2) ? 1 : 0;
  own.status[10] = (stateByte & 4) ? 1 : 0;
  own.classIndex = static_cast<uint8_t>(1 + (stateByte >> 4));
  f.viewMode = (stateByte & 8) ? 6 : 0;
  PutFighter(f.sideA[1], 1001, 1, 14, 10);
  PutFighter(f.sideA[2], 1002, 1, 10, 16);
  for (int32_t s = 0; s < 3; ++s)
    PutFighter(f.sideB[static_cast<size_t>(s)], 100000000 + s * 100000 + 40001, 2, static_cast<uint8_t>(30 + s),
               static_cast<uint8_t>(30 + 2 * s));
  f.countA = f.fighterLimit = 3;
  f.countB = 3;
  f.BuildCombinedList();
  for (int32_t b = 1; b < TVH_Fight::kButtons; ++b) {
    TableStructure& button = f.buttons[static_cast<size_t>(b)];
    button.shown = button.enabled = 1;
    button.x = 20 + (b % 12) * 60;
    button.y = 440 + (b / 12) * 50;
    button.entryCount = static_cast<uint8_t>(b % 4);
    for (int32_t e = 1; e <= button.entryCount; ++e) {
      button.entries[static_cast<size_t>(e)].skillId = 1000 + b * 10 + e;
      button.entries[static_cast<size_t>(e)].value = static_cast<uint16_t>(10 * e);
    }
  }
  f.commandUi.screenReady = 1;
  f.commandUi.uiState = 1;
  own.actionGauge = 35;
  own.sendToken = 1;
}

int32_t Word(const std::string& b, size_t at) {
  const auto byte = [&](size_t i) { return i < b.size() ? static_cast<uint8_t>(b[i]) : 0; };
  return byte(at) | byte(at + 1) << 8;
}
uint8_t ByteAt(const std::string& b, size_t at) { return at < b.size() ? static_cast<uint8_t>(b[at]) : 0; }

void RunStep(TVH_Fight& f, const TFuzzStep& step) {
  const std::string& b = step.Body;
  switch (step.Selector & 7) {
    case 0:
      f.commandUi.hoveredButton = static_cast<uint8_t>(ByteAt(b, 0) % 36);
      f.ExecuteButtonCommand(ByteAt(b, 1) & 1);
      break;
    case 1:
      if (f.commandUi.uiState == 2) {
        f.commandUi.hoveredRow = static_cast<uint8_t>(ByteAt(b, 0) % 17);
        f.ExecuteSubChoice();
      }
      break;
    case 2: {
      // The cell under the mouse and its marks, as the range marking would
      // leave them (it is not built: the input stands in for it).
      f.clickedCellY = static_cast<uint8_t>(ByteAt(b, 5) % (kArea + 2));
      f.clickedCellX = static_cast<uint8_t>(ByteAt(b, 6) % (kArea + 2));
      if (TBattleCell* cell = f.CellAt(f.clickedCellY, f.clickedCellX)) {
        const uint8_t marks = ByteAt(b, 7);
        cell->moveMark = marks & 1;
        cell->aimMark = (marks >> 1) & 1;
        cell->areaMark = (marks >> 2) & 1;
      }
      f.ClickAt(Word(b, 0) % 800, Word(b, 2) % 600, ByteAt(b, 4) & 1);
      break;
    }
    case 3:
      f.MouseMoveAt(Word(b, 0) % 800, Word(b, 2) % 600);
      break;
    case 4:
      f.MouseUpAt();
      break;
    case 5:
      f.BeginItemTargeting(static_cast<uint16_t>(Word(b, 0)), static_cast<uint16_t>(Word(b, 2)), ByteAt(b, 4));
      break;
    case 6:
      platform::clock().SleepMs(ByteAt(b, 0) * 10);
      f.StepUpdate();
      break;
    default:
      f.sideA[0].actionGauge = 35;
      f.sideA[0].sendToken = 1;
      break;
  }
}

// The raw peace-mode request ([49][151][mode]) names one of the three modes.
void CheckQueue() {
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue}) {
    for (const std::string& m : *queue)
      if (m.size() >= 3 && static_cast<uint8_t>(m[0]) == 49 && static_cast<uint8_t>(m[1]) == 151)
        Check(static_cast<uint8_t>(m[2]) <= 2);
  }
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void CheckInvariants(const TVH_Fight& f, int32_t refusedBefore) {
  Check(f.commandUi.pendingCommand <= kHighestCommand);
  Check(f.commandUi.uiState <= kHighestUiState);
  Check(f.sideA[0].cellX <= kHighestCell && f.sideA[0].cellY <= kHighestCell);
  Check(BattleCommandCounts.Refused == refusedBefore);
  CheckQueue();
}

}  // namespace battle_commands_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_commands_fuzz;
  static const uint64_t mark = z::MakeOnce();
  if (size < 2) return 0;
  z::Fresh(data[0], data[1]);
  const int32_t refused = BattleCommandCounts.Refused;
  size_t pos = 2;
  while (pos < size && VH_Fight) {
    const TFuzzStep step = NextFuzzStep(data, size, pos, 1);
    z::RunStep(*VH_Fight, step);
    if (!VH_Fight) break;  // the battle ended
    z::CheckInvariants(*VH_Fight, refused);
  }
  StageLifetime().EndAfter(mark);
  return 0;
}
