// The battle screen's mouse on the model and the target click: a press
// chooses an entry or a command, or carries the prepared command out on the
// clicked cell and walks the local fighter there when the cell is in reach;
// a right press cancels. The item windows enter item targeting here and get
// a reserved item back when the command is dropped.
#include <cstdint>
#include <string>

#include "battle/model/ActionCommand.h"
#include "battle/model/Companions.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "core/FileLog.h"
#include "core/Timers.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/ShortcutPages.h"
#include "world/role/Tqo_Role.h"

namespace target_click {

constexpr int32_t kHighestCell = 250;
constexpr uint8_t kLeftButton = 0, kRightButton = 1;
constexpr uint8_t kWatching = 6;
constexpr int32_t kButtonHalf = 24;
constexpr int32_t kDragFloor = 500;  // the command bar's strip: a button is not put there
constexpr int32_t kLabelSlack = 15;
constexpr int32_t kLabelOffsetX = 48, kLabelOffsetY = 16;
constexpr int32_t kNpcIdFloor = 100000000;
constexpr uint16_t kLeaveCode = 33;
constexpr int32_t kItemClassOffset = 133, kAreaRangeOffset = 163;
constexpr uint8_t kConfusion = 10;
constexpr uint8_t kMarkHovered = 0, kMarkAttack = 2, kMarkAttackFollow = 5;
// The basic skills the item commands take their level from.
constexpr size_t kPoisonBasic = 8, kMedicineBasic = 9, kHiddenWeaponBasic = 14;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool OnGrid(int32_t row, int32_t col) { return In(row, 0, kHighestCell) && In(col, 0, kHighestCell); }
bool IsFirearm(uint16_t weapon) { return In(weapon, 14901, 14911); }

// The pending commands that mark attack cells, which follow the hovered cell.
bool MarksAttackCells(uint8_t command) {
  return In(command, 2, 6) || command == 17 || command == 19 || command == 20 || In(command, 22, 25) || command == 27;
}

// The local fighter is the own player character (no NPC stands in for it).
bool IsOwnPlayer(const Human& h) { return h.fighterId != 0 && h.fighterId < kNpcIdFloor && h.fighterId == OwnManId(); }

// A firearm of the own player character that reloads on a timer.
bool HasReloadingFirearm(const Human& h) { return IsFirearm(h.weaponItem) && IsOwnPlayer(h) && h.reloadTimer; }

// The special items aimed on the grid and sent by their own requests.
bool IsRequestItem(uint16_t item) { return In(item, 58027, 58030); }
bool IsConsumedItem(uint16_t item) { return item == 58031 || item == 58179; }
bool IsButtonItem(uint16_t item) {
  return item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331 || item == 30004;
}
bool IsMedicineOrPoison(uint8_t cls) { return In(cls, 18, 20) || cls == 32; }

void ClearAimMarks(TVH_Fight& f) {
  const int32_t last = f.areaSizeMinus1 > kHighestCell ? kHighestCell : f.areaSizeMinus1;
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c)
      if (TBattleCell* cell = f.CellAt(r, c)) cell->aimMark = cell->areaMark = 0;
}

uint16_t BasicLevel(size_t basic) {
  return Role && basic < Role->BasicSkills.size() ? Role->BasicSkills[basic].Level : 0;
}

// The shortcut slot the cursor took the item from (0..7); -1 none.
int32_t CursorShortcut() {
  if (!Cursor || Cursor->PendingShortcut >= Tqo_Role::kShortcuts) return -1;
  return Cursor->PendingShortcut;
}

// The item leaves the shortcut slot it was used from: a slot whose item is
// still in the bags is cleared as the bar does, else its fields are emptied.
void ClearUsedShortcut(uint16_t item, int16_t extra, uint8_t key) {
  const int32_t slot = CursorShortcut();
  if (!Role || slot < 0) return;
  int32_t bagSlot = 0, bag = 0;
  if (Role->FindItemSlot(item, extra, key, bagSlot, bag)) Role->ClearShortcut(slot);
  else Role->Shortcuts[static_cast<size_t>(slot)] = TShortcut{};
}

// The item request's text: the item id and the extra (16-bit little-endian
// each), then the key.
std::string ItemText(uint16_t item, uint16_t extra, uint8_t key) {
  std::string text;
  text += static_cast<char>(item & 0xFF);
  text += static_cast<char>(item >> 8);
  text += static_cast<char>(extra & 0xFF);
  text += static_cast<char>(extra >> 8);
  text += static_cast<char>(key);
  return text;
}

void SendRaw(uint8_t head, uint8_t sub) {
  if (!Commute) return;
  std::string bytes;
  bytes += static_cast<char>(head);
  bytes += static_cast<char>(sub);
  Commute->Send(bytes);
}

enum class TSpecialCell : uint8_t { None, Ignored, Exit };

// The war-mode and war kind 26 cells a click never acts on; the exit cells
// of war kind 26 send the leave request instead.
TSpecialCell SpecialCell(const TVH_Fight& f, const Human& local, int32_t row, int32_t col) {
  if (f.warKind == 19) {
    const Tqo_Man* own = OwnMan();
    const int32_t map = own ? own->MapNo : 0;
    if (map == 17128 && row == 27 && In(col, 59, 63)) return TSpecialCell::Ignored;
    if (map == 17129 && row == 88 && In(col, 54, 58)) return TSpecialCell::Ignored;
    if (map == 17339 && local.cellY < 98 && row >= 98) return TSpecialCell::Ignored;
  } else if (f.warKind == 26) {
    const Tqo_Man* own = OwnMan();
    const int32_t map = own ? own->MapNo : 0;
    if (map == 17334) {
      if (row == 81 && In(col, 36, 86)) return TSpecialCell::Exit;
      if ((row == 80 || row == 79) && In(col, 36, 87)) return TSpecialCell::Ignored;
    } else if (map == 17336) {
      if (row == 20 && In(col, 38, 69)) return TSpecialCell::Exit;
      if ((row == 22 && In(col, 36, 71)) || (row == 21 && In(col, 37, 70))) return TSpecialCell::Ignored;
    }
  }
  return TSpecialCell::None;
}

// War kind 15: a side-B structure whose long body takes the cell (only
// kind 50002 in slots 0 and 3 has one; its other body test never holds).
bool StructureTakesCell(TVH_Fight& f, int32_t row, int32_t col) {
  for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
    if (!f.sideB[static_cast<size_t>(slot)].inUse) continue;
    if (IsOnLongStructureFighter(slot, row, col)) return true;
  }
  return false;
}

// The action on the clicked cell (the fighter stands idle): the firearm's
// aim, war kind 15's structure, then the prepared command on a marked cell.
// False when the click ends here (a firearm still reloading).
// Least version: the war-mode window's cast state never holds (only the action command writes the window's state, and only 0 or 1), so its hero cast check does not run
bool ActOnCell(TVH_Fight& f, int32_t row, int32_t col, TBattleCell& cell) {
  Human& local = f.sideA[0];
  const uint8_t command = f.commandUi.pendingCommand;
  ShowSafeZoneAttackNotice(row);
  // The firearm's aim: marked on the diagonal neighbours once reloaded.
  if (HasReloadingFirearm(local) && command == 3) {
    if (local.reloadTimer->countdownDone == 0) {
      ClearAimMarks(f);
      local.gunAim = 0;
      return false;
    }
    local.gunAim = 1;
    f.ComputeActionRanges(false, 0);
    MarkRangeCells(kMarkAttack);
    MarkRangeCells(kMarkAttackFollow);
    const int32_t dr = row - local.cellY, dc = col - local.cellX;
    if ((dr == 1 || dr == -1) && (dc == 1 || dc == -1)) cell.aimMark = cell.areaMark = 1;
  }
  const bool structureTarget = f.warKind == 15 && command == 2 && In(row, 30, 32) && In(col, 63, 64);
  if (f.warKind == 15 && command == 2) {
    if (structureTarget || StructureTakesCell(f, row, col)) {
      local.moveCode = 800901;
      cell.aimMark = 1;
    }
  }
  if (cell.aimMark == 0) return true;
  if (local.gunAim == 0 && f.continuousArmed == 1 && f.continuousOn == 0) {
    f.continuousArmed = 0;
    f.continuousCount = f.commandUi.uiState > f.continuousSkills.size() ? static_cast<uint8_t>(f.continuousSkills.size())
                                                                   : f.commandUi.uiState;
    f.continuousSkills.fill(0);
    const uint8_t saved[2] = {command, f.commandUi.innerForceChoice};
    for (size_t i = 0; i < f.continuousCount && i < 2; ++i) f.continuousSkills[i] = saved[i];
    f.continuousCellY = static_cast<uint8_t>(row);
    f.continuousCellX = static_cast<uint8_t>(col);
    f.continuousOn = 1;
    if (NoteLog) NoteLog->AddSystemMessage("连续动作开启", 0);
  }
  local.actionState = command == 27 ? 3 : command == 17 ? static_cast<uint8_t>(f.commandUi.innerForceChoice + 170) : command;
  f.actionStartTime = NowDateTime();
  f.frameAccumulator = 0;
  local.targetY = local.target2Y = local.skillRangeB = static_cast<uint8_t>(row);
  local.targetX = local.target2X = local.skillRangeA = static_cast<uint8_t>(col);
  if (command == 2) {
    local.actionPhase = 2;
    local.actionSubState = 0;
  } else if (command == 3 || command == 27) {
    local.actionPhase = 1;
    local.targetY = local.cellY;
    local.targetX = local.cellX;
    local.actionSubState = 0;
  } else if ((command >= 4 && command <= 6) || command == 17 || command == 19 || command == 20) {
    local.actionPhase = 1;
    local.actionSubState = 0;
  }
  if (structureTarget) {
    local.targetY = 32;
    local.targetX = 64;
  }
  local.effectFrameCounter = 0;
  f.CommandIssued(true);
  const TBattleCell* from = f.CellAt(local.cellY, local.cellX);
  if (from) local.facing = TVH_Fight::DirectionTo(cell.anchorX, cell.anchorY, local.facing, from->anchorX, from->anchorY);
  const uint16_t item = static_cast<uint16_t>(local.itemInUse);
  local.actionItem = local.itemInUse;
  if (IsRequestItem(item)) {
    const std::string text = ItemText(item, local.itemExtra, local.itemKey);
    f.itemSent = 1;
    ClearUsedShortcut(item, static_cast<int16_t>(local.itemExtra), local.itemKey);
    f.itemTargetId = 0;
    if (MsgSender) MsgSender->SendFamily97(45, text, local.target2Y, local.target2X);
  } else if (IsConsumedItem(item)) {
    f.itemTargetId = 0;
    SendBattleCommand(215, 0, 0);
    ClearUsedShortcut(item, static_cast<int16_t>(local.itemExtra), local.itemKey);
    if (Role) Role->RemoveItem(item, static_cast<int16_t>(local.itemExtra), Tqo_Role::kNormal, local.itemKey);
    f.AdvanceActionFrames(true);
  } else {
    SendBattleCommand(215, 0, 0);
    f.AdvanceActionFrames(true);
    // The skill catalogue keeps no effect counters that anything reads, so
    // an action sent at once has none to reset.
  }
  if (f.warKind == 11 || f.warKind == 13 || f.warKind == 15 || (f.warKind == 12 && In(f.battleMapId, 9601, 9603)))
    f.actionReported = 0;
  ClearReservedItem(local);
  return true;
}

}  // namespace target_click

// --- Mouse --------------------------------------------------------------------------

// Least version: the war-mode window's watch and cast states (a click selecting the watched hero with "锁定观看", the minimap cast, the right click's return to the watch state) are not built: the window's watch and cast states are never set (only the action command writes its state, 0 or 1)
void TVH_Fight::ClickAt(int32_t x, int32_t y, uint8_t button) {
  namespace t = target_click;
  if (button != t::kLeftButton && button != t::kRightButton) return;
  mouseHeld = 1;
  lastMouseButton = button;
  if (button == t::kLeftButton) {
    MarkRangeCells(t::kMarkHovered);
    ClickExitStrip(x, y);
    if (!CanAct()) return;
    // One of the three per press: a prepared command keeps uiState 1 and
    // its button hovered while the bar is down, and a cell click there must
    // not prepare the command a second time.
    if (commandUi.screenReady == 0) {
      ActOnClickedCell();
    } else if (commandUi.uiState == 2 && MenuRowUnderMouse() != 0) {
      ExecuteSubChoice();
    } else if (commandUi.uiState == 1 && commandUi.hoveredButton != 0) {
      ExecuteButtonCommand(1);
    }
    return;
  }
  Human& local = sideA[0];
  UpdateCameraTarget(local.drawX, local.drawY);
  CancelAutoOnClick();
  CancelContinuous();
  BeginButtonDrag(x, y);
  ReturnReservedItem();
  UpdateRangeFlags();
  UpdateObjectReach();
  itemTargeting = 0;
  commandUi.uiBlocked = 0;
  if (t::HasReloadingFirearm(local) && local.reloadTimer->countdownDone == 0) {
    t::ClearAimMarks(*this);
    ComputeActionRanges(false, 0);
    MarkRangeCells(t::kMarkAttack);
    MarkRangeCells(t::kMarkAttackFollow);
    local.gunAim = 0;
  }
}

void TVH_Fight::MouseMoveAt(int32_t x, int32_t y) {
  namespace t = target_click;
  if (x == mouseX && y == mouseY) return;
  mouseX = x;
  mouseY = y;
  if (commandUi.uiState == 1) commandUi.hoveredButton = ButtonUnderMouse();
  const int64_t dx = int64_t{x} - labelAnchorX, dy = int64_t{y} - labelAnchorY;
  if (dx > t::kLabelSlack || dx < -t::kLabelSlack || dy > t::kLabelSlack || dy < -t::kLabelSlack) {
    MarkRangeCells(t::kMarkHovered);
    if (clickedCellX != lastHoverCellX || clickedCellY != lastHoverCellY) {
      lastHoverCellX = clickedCellX;
      lastHoverCellY = clickedCellY;
      if (const TBattleCell* cell = CellAt(clickedCellY, clickedCellX)) {
        labelAnchorX = static_cast<int32_t>(int64_t{cell->anchorX} + viewX + t::kLabelOffsetX);
        labelAnchorY = static_cast<int32_t>(int64_t{cell->anchorY} + viewY + t::kLabelOffsetY);
      }
      if (t::MarksAttackCells(commandUi.pendingCommand)) MarkRangeCells(t::kMarkAttackFollow);
      UpdateRangeFlags();
      MarkObjectsUnderCursor();
      UpdateCursorOverStructures();
    }
  }
  if (tooltipsOff != 0 && draggedButton != 0 && draggedButton < kButtons && y < t::kDragFloor) {
    buttons[draggedButton].x = x - t::kButtonHalf;
    buttons[draggedButton].y = y - t::kButtonHalf;
  }
}

void TVH_Fight::MouseUpAt() {
  mouseHeld = 0;
  if (tooltipsOff != 0) {
    tooltipsOff = 0;
    draggedButton = 0;
    SaveBattleButtons();
  }
  if (warKind != 5 && warKind != 7 && warKind != 11 && warKind != 13 && warKind != 15) endJudgeDue = 1;
}

void TVH_Fight::BeginButtonDrag(int32_t x, int32_t y) {
  namespace t = target_click;
  if (commandUi.screenReady == 0 || commandUi.uiState != 1 || commandUi.hoveredButton == 0) return;
  const uint8_t b = ButtonUnderMouse();
  if (b == 0 || b >= kButtons) return;
  draggedButton = b;
  tooltipsOff = 1;
  if (y < t::kDragFloor) {
    buttons[b].x = x - t::kButtonHalf;
    buttons[b].y = y - t::kButtonHalf;
  }
}

void TVH_Fight::ClickExitStrip(int32_t x, int32_t y) {
  namespace t = target_click;
  if (viewMode == t::kWatching && t::In(mouseX, 316, 452) && t::In(mouseY, 6, 21)) {
    endCode = t::kLeaveCode;
    endJudgeForced = 1;
    JudgeBattleEnd();
  }
  if (endCode != 0 && t::In(x, 301, 499) && t::In(y, 6, 21) &&
      (commandUi.hoveredButton == 0 || sideA[0].fallen != 0)) {
    leaveClicked = 1;
    JudgeBattleEnd();
  }
}

// --- The target click ---------------------------------------------------------------

void TVH_Fight::ActOnClickedCell() {
  namespace t = target_click;
  const int32_t row = clickedCellY, col = clickedCellX;
  if (!t::OnGrid(row, col)) {
    WriteErrorLog("battle click: cell " + std::to_string(row) + "," + std::to_string(col) + " is off the grid");
    return;
  }
  TBattleCell* cell = CellAt(row, col);
  if (!cell) return;
  Human& local = sideA[0];
  // 1. The gates.
  const bool pressed = mouseHeld != 0 && lastMouseButton == t::kLeftButton;
  if (!pressed && continuousOn == 0) return;
  if (local.status[t::kConfusion] != 0) return;
  if (warKind == 5 && t::In(battleMapId, 9606, 9613) && InWarMapArea(row, col)) return;
  // 2. The special cells.
  switch (t::SpecialCell(*this, local, row, col)) {
    case t::TSpecialCell::Ignored: return;
    case t::TSpecialCell::Exit: t::SendRaw(49, 152); return;
    case t::TSpecialCell::None: break;
  }
  // 3. The action.
  if (local.actionState == 0 && !t::ActOnCell(*this, row, col, *cell)) return;
  // 4. The move, whether or not the click acted.
  if (cell->moveMark == 0) return;
  // In the war mode a hero action under way keeps the fighter where it is.
  if (warKind == 19 && (IsGateBlockedCell(row, col) || WarModeHeroState().Mode != 0)) return;
  if (warKind == 15 && row < kGridSide && col < kGridSide && Grid[static_cast<size_t>(row)][static_cast<size_t>(col)] != 0)
    return;
  if (row == local.cellY && col == local.cellX) return;
  MoveTo(row, col);
}

// --- Item targeting -----------------------------------------------------------------

void TVH_Fight::BeginItemTargeting(uint16_t itemId, uint16_t extra, uint8_t key) {
  namespace t = target_click;
  if (!CanAct()) return;
  Human& local = sideA[0];
  continuousArmed = 0;
  t::ClearAimMarks(*this);
  itemTargeting = 1;
  uint16_t index = 0;
  const TItemRecord& record = ItemRecord(itemId, &index);
  local.itemInUse = static_cast<int16_t>(itemId);
  local.itemExtra = extra;
  local.itemKey = key;
  local.itemIndex = index;
  local.itemClass = record.Bytes[t::kItemClassOffset];
  local.itemPieces = 1;
  if (t::IsRequestItem(itemId) || t::IsConsumedItem(itemId)) {
    itemTargetId = itemId;
    commandUi.pendingCommand = 5;
  }
  switch (local.itemClass) {
    case 6: commandUi.pendingCommand = 4; break;
    case 18: case 19: case 20: commandUi.pendingCommand = 6; break;
    case 32: commandUi.pendingCommand = 5; break;
    default: break;
  }
  commandUi.screenReady = 0;
  switch (commandUi.pendingCommand) {
    case 4: local.moveCode = 801401; break;
    case 5: local.moveCode = 800901; break;
    case 6: local.moveCode = 801001; break;
    default: break;
  }
  if (local.moveCode == 800901) local.actionParam = static_cast<int16_t>(t::BasicLevel(t::kPoisonBasic));
  else if (local.moveCode == 801001) local.actionParam = static_cast<int16_t>(t::BasicLevel(t::kMedicineBasic));
  else if (local.moveCode == 801401) local.actionParam = static_cast<int16_t>(t::BasicLevel(t::kHiddenWeaponBasic));
  if (t::IsButtonItem(itemId)) {
    commandUi.hoveredButton = 3;
    local.moveCode = 801001;
    ExecuteButtonCommand(1);
    return;
  }
  ComputeActionRanges(false, 0);
  const uint8_t command = commandUi.pendingCommand;
  if (command == 4 && local.attackRange < 3) local.attackRange = 3;
  if ((command == 5 || command == 6) && local.attackRange < 2) local.attackRange = 2;
  local.areaRange = record.Bytes[t::kAreaRangeOffset];
  ComputeAttackReach(local.cellY, local.cellX, local.camp, local.attackRange, local.actionLevel);
  MarkRangeCells(t::kMarkAttack);
  MarkRangeCells(t::kMarkAttackFollow);
  UpdateRangeFlags();
}

void TVH_Fight::ReturnReservedItem() {
  namespace t = target_click;
  Human& local = sideA[0];
  if (local.actionState != 0 || !CanAct() || (VH && VH->talkPlaying != 0)) return;
  const uint16_t item = static_cast<uint16_t>(local.itemInUse);
  const int16_t extra = static_cast<int16_t>(local.itemExtra);
  const uint8_t cls = local.itemClass;
  if (item != 0 && t::IsMedicineOrPoison(cls) && item != 16050 && item != 16051) {
    if (IsKillArenaScene()) {
      AddToFirstFreeShortcut(static_cast<int16_t>(item), extra, local.itemKey);
    } else if (Role) {
      for (int32_t piece = 0; piece < local.itemPieces; ++piece) Role->AddItem(item, extra, Tqo_Role::kNormal, local.itemKey);
    }
  }
  if (cls == 6 || t::IsMedicineOrPoison(cls)) ClearReservedItem(local);
  CancelCommand();
}
