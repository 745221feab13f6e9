// The battle's keys and mouse: the entry points the battle input filter
// (BattleInput.h) calls while a battle model exists. They keep no state of
// their own; every flag they read or write is the battle model's.
#include <cstdint>
#include <limits>
#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/GameRules.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_keys {

constexpr uint16_t kCtrlKey = platform::VK_CONTROL;
constexpr uint16_t kPauseKey = platform::VK_PAUSE;
constexpr uint16_t kInsertKey = platform::VK_INSERT;
constexpr uint16_t kLeftKey = platform::VK_LEFT, kUpKey = platform::VK_UP;
constexpr uint16_t kRightKey = platform::VK_RIGHT, kDownKey = platform::VK_DOWN;
constexpr uint16_t kF1Key = platform::VK_F1;
constexpr uint16_t kF11Key = 122;
constexpr uint16_t kTargetIdKey = 'Z';
constexpr uint8_t kWatching = 6;
constexpr uint16_t kLeaveCode = 33;
constexpr uint8_t kWarMode = 19;
constexpr uint8_t kSiegeWar = 15;
constexpr uint8_t kNoExitSpacingWar = 14;
constexpr int32_t kNpcIdFloor = 100000000;
constexpr int32_t kHighestCell = 250;
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911;
constexpr size_t kWeaponPlace = 6;
// The slot a sect hot key's skill goes out with.
constexpr int32_t kSectSkillSlot = 16;
// The life-and-death arena, where a few commands have no hot key.
constexpr uint16_t kArenaMap = 2807;
// MarkRangeCells' mode before a hot key's command.
constexpr int32_t kMarkForHotkey = 3;
// The game master's Insert: the battle command the server answers.
constexpr uint8_t kGmCommand = 245, kGmSubCode = 1;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The command button of a letter with Ctrl; 0 for any other key.
uint8_t CommandOfKey(uint16_t key) {
  struct TLetterCommand {
    char letter;
    uint8_t command;
  };
  static constexpr TLetterCommand kLetterCommands[] = {
      {'W', 1},  {'A', 2},  {'S', 3},  {'T', 4},  {'P', 5},  {'M', 6},  {'G', 7},  {'R', 9},  {'E', 10}, {'D', 16},
      {'I', 17}, {'J', 18}, {'H', 19}, {'F', 27}, {'Z', 30}, {'X', 31}, {'C', 32}, {'V', 33}, {'L', 34}};
  for (const TLetterCommand& c : kLetterCommands)
    if (key == static_cast<uint16_t>(c.letter)) return c.command;
  return 0;
}

// The keys war kind 19 hands to the war-mode panel.
bool IsWarModePanelKey(uint16_t key) {
  switch (key) {
    case 'A': case 'B': case 'D': case 'F': case 'G': case 'I': case 'O': case 'S': case 'W': return true;
    default: return false;
  }
}

// Roles 1 and 2 of the structure war restrict the local fighter's commands.
bool Restricted(const Human& local) { return local.warRole == 1 || local.warRole == 2; }
bool Walking(const Human& local) { return local.actionState == 1; }
// The system commands 12..15 (equipment, arts, system, attributes).
bool SystemCommandPending(const TVH_Fight& f) { return In(f.commandUi.pendingCommand, 12, 15); }

// The local fighter is the own character with a firearm that reloads on a
// timer.
bool HoldsReloadingFirearm(const Human& local) {
  return local.fighterId != 0 && local.fighterId < kNpcIdFloor && local.fighterId == OwnManId() &&
         In(local.weaponItem, kFirstFirearm, kLastFirearm) && local.reloadTimer;
}

// Both range marks of every cell of the grid in use go.
void ClearRangeMarks(TVH_Fight& f) {
  const int32_t last = f.areaSizeMinus1 > kHighestCell ? kHighestCell : f.areaSizeMinus1;
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t col = 0; col <= last; ++col)
      if (TBattleCell* cell = f.CellAt(row, col)) cell->aimMark = cell->areaMark = 0;
}

// The guards both function-key skills share.
bool SkillKeysRefused(const TVH_Fight& f) {
  const Human& local = f.sideA[0];
  return SystemCommandPending(f) || Walking(local) || f.warKind == 9 || f.warKind == kWarMode || Restricted(local);
}

// "选用" with the skill's name, then the choice goes to the server.
void SendSkillChoice(int32_t slot, uint16_t skill) {
  Notice("选用" + (KFManager ? KFManager->SkillName(skill) : std::string()), 0);
  if (MsgSender) MsgSender->SendSelectSkill(slot, skill);
}

// The game masters' characters: the fixed list, or a reserved character
// while the client runs in game-master mode.
bool IsGameMasterFighter(int32_t id) { return IsGameMasterId(id) || (id != 0 && IsReservedGmCharacter(id)); }

// The whole text as a 32-bit integer (an optional sign, then digits only).
bool ReadTargetId(const std::string& text, int32_t& id) {
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  if (at >= text.size()) return false;
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  id = static_cast<int32_t>(value);
  return true;
}

}  // namespace battle_keys

void TVH::KeyDown(uint16_t key) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  // 1. Ctrl: the detail view, and the click it arms over an aimed cell;
  // a firearm that is still loading drops the aim.
  if (key == k::kCtrlKey) {
    f->gmViewFlag = 1;
    const TBattleCell* hovered = f->CellAt(f->clickedCellY, f->clickedCellX);
    if (f->ctrlClickArmed == 0 && hovered && hovered->aimMark != 0) f->ctrlClickArmed = 1;
    Human& local = f->sideA[0];
    if (k::HoldsReloadingFirearm(local)) {
      f->ctrlClickArmed = 0;
      if (local.reloadTimer->countdownDone == 0) k::ClearRangeMarks(*f);
    }
  }
  // 2. The arrows scroll the view while held.
  switch (key) {
    case k::kLeftKey: f->arrowLeftHeld = 1; break;
    case k::kUpKey: f->arrowUpHeld = 1; break;
    case k::kRightKey: f->arrowRightHeld = 1; break;
    case k::kDownKey: f->arrowDownHeld = 1; break;
    default: break;
  }
  // 3. War kind 19's panel keys, else the letter hot keys.
  if (f->warKind == k::kWarMode && k::IsWarModePanelKey(key)) {
    if (rov_Warkind_19_Form) rov_Warkind_19_Form->HandleKey(key);
  } else {
    CommandHotkey(key);
  }
  // A command may have changed the battle: read the model again.
  f = VH_Fight;
  if (!f) return;
  // 4. A pending exit request goes on without its spacing.
  if (f->endCode != 0 && f->warKind != k::kNoExitSpacingWar) {
    f->leaveClicked = 1;
    f->JudgeBattleEnd();
  }
  // 5. F11 leaves a battle the local fighter only watches.
  if (key == k::kF11Key && f->viewMode == k::kWatching) {
    f->endCode = k::kLeaveCode;
    f->endJudgeForced = 1;
    f->JudgeBattleEnd();
  }
  // 6. The game master's keys.
  if (!k::IsGameMasterFighter(f->sideA[0].fighterId)) return;
  if (key == k::kInsertKey) SendBattleCommand(k::kGmCommand, k::kGmSubCode, 0);
  else if (key == k::kPauseKey) f->gmMark = f->gmMark != 0 ? 0 : 1;
}

void TVH::KeyUp(uint16_t key) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  switch (key) {
    case k::kLeftKey: f->arrowLeftHeld = 0; break;
    case k::kUpKey: f->arrowUpHeld = 0; break;
    case k::kRightKey: f->arrowRightHeld = 0; break;
    case k::kDownKey: f->arrowDownHeld = 0; break;
    case k::kCtrlKey:
      f->gmViewFlag = 0;
      f->ctrlClickArmed = 0;
      break;
    default: break;
  }
}

void TVH::KeyPress(const std::string& /*character*/) {}

void TVH::MouseDown(int32_t x, int32_t y, uint8_t button) {
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  // A hot key's skill is on its way: the field waits for the skill refresh.
  if (f->hotkeySelectA != 0 || f->hotkeySelectB != 0) return;
  f->ClickAt(x, y, button);
}

void TVH::MouseUp(int32_t /*x*/, int32_t /*y*/, uint8_t /*button*/) {
  if (VH_Fight) VH_Fight->MouseUpAt();
}

void TVH::MouseMove(int32_t x, int32_t y) {
  if (VH_Fight) VH_Fight->MouseMoveAt(x, y);
}

void TVH::DblClick() {
  TVH_Fight* f = VH_Fight;
  if (!f || f->SelectedEnemy == -1 || !Tux_MercenaryFormWindow) return;
  const Human* enemy = f->SideB(f->SelectedEnemy);
  if (!enemy || enemy->cellX != f->clickedCellX || enemy->cellY != f->clickedCellY) return;
  Tux_MercenaryFormWindow->ShowList(0);
  if (MsgSender) MsgSender->SendMercenaryRequest();
}

void TVH::CommandHotkey(uint16_t key) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  Human& local = f->sideA[0];
  const bool ready = f->viewMode != k::kWatching && f->CanAct() && !k::Walking(local) && f->gmViewFlag != 0 &&
                     f->commandUi.uiState == 1 && !k::SystemCommandPending(*f);
  if (ready) {
    uint8_t command = k::CommandOfKey(key);
    // 1. The arena has no hot key for the hidden weapons, poison,
    // medicine, rest and flight.
    if (SceneCtrl && SceneCtrl->MapNumber == k::kArenaMap &&
        (k::In(command, 4, 6) || command == 9 || command == 10))
      return;
    // 2. War kind 19 moves and attacks only.
    if (f->warKind == k::kWarMode && command != 1 && command != 2) return;
    // 3-4. The weapon commands and the ultimate need what they use.
    if (k::In(command, 30, 33) && !f->SpecialCommandAvailable(static_cast<uint8_t>(command - 29))) command = 0;
    if (command == 27 && !f->UltimateAvailable()) command = 0;
    // 5. A blocked state refuses every hot key.
    if (command != 0 && local.hotkeyBlock != 0) {
      Notice("此状态下无法使用热键", 0);
      command = 0;
    }
    // 6. The siege: move, attack, special attack, hidden weapons, flight.
    if (f->warKind == k::kSiegeWar && !k::In(command, 1, 4) && command != 10) return;
    // 7. A restricted role: move, special attack, flight.
    if (k::Restricted(local) && command != 1 && command != 3 && command != 10) return;
    // 8. The command is prepared as its button would be.
    if (command != 0) {
      f->commandUi.pendingCommand = 0;
      MarkRangeCells(k::kMarkForHotkey, 0);
      f->ExecutedCommand = command;
      f->commandUi.pendingCommand = command;
      f->commandUi.hoveredButton = command;
      f->ExecuteButtonCommand(1);
    }
  }
  TargetIdInput(key);
}

void TVH::TargetIdInput(uint16_t key) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f || !IsStaffBandId(f->sideA[0].fighterId)) return;
  // 1. The id the game master typed into the dialog; a leading character
  // that is no digit (a "#") is dropped from the editor.
  if (f->TargetIdFilter == 1) {
    Tqo_Editor* editor = TextInputForm ? TextInputForm->Editor : nullptr;
    std::string text = editor ? editor->Text : std::string();
    if (!text.empty() && (text[0] < '0' || text[0] > '9')) {
      text.erase(0, 1);
      if (editor) editor->Text = text;
    }
    int32_t id = 0;
    if (k::ReadTargetId(text, id)) f->TargetIdFilter = id;
    else Notice("输入ID不正确", 0);
  }
  // 2. Ctrl+Z asks for the id; the next battle key reads it.
  if (f->gmViewFlag != 0 && key == k::kTargetIdKey && TextInputForm) {
    TextInputForm->AskText("输入目标者ID", [](bool, const std::string&) {}, SceneCtrl);
    f->TargetIdFilter = 1;
    f->gmViewFlag = 0;
  }
}

void TVH::SelectWeaponHotkeySkill(uint16_t key) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f || k::SkillKeysRefused(*f)) return;
  const uint16_t weapon = Role ? Role->Equipment[k::kWeaponPlace].ItemId : 0;
  const uint8_t slot = TVH_Fight::WeaponGroupOfItem(weapon);
  const int32_t entry = int32_t{key} - k::kF1Key;
  uint16_t skill = 0;
  if (Role && slot < Tqo_Role::kHotkeySlots && entry >= 0 && entry < Tqo_Role::kHotkeyEntries)
    skill = Role->WeaponHotkeys[slot][static_cast<size_t>(entry)];
  if (skill == 0) {
    Notice("无此武功热键", 0);
    return;
  }
  k::SendSkillChoice(slot, skill);
  f->hotkeySelectA = 1;
}

void TVH::SelectHotkeySkill(uint16_t key, uint8_t kind) {
  namespace k = battle_keys;
  TVH_Fight* f = VH_Fight;
  if (!f || kind > 3 || k::SkillKeysRefused(*f) || !f->UltimateAvailable()) return;
  // Kind 0 a function key's entry; the assistant's kinds 1..3 the first
  // three entries.
  const int32_t index = kind == 0 ? int32_t{key} - k::kF1Key : kind - 1;
  const uint16_t skill = TVH_Fight::SectHotkeySkill(index);
  if (skill == 0) {
    Notice("无此武功热键", 0);
    return;
  }
  k::SendSkillChoice(k::kSectSkillSlot, skill);
  f->hotkeySelectB = 1;
}
