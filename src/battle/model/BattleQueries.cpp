// The battle model's small questions: buttons and menu rows under the
// mouse, cells on the screen, the side-B fighters under the cursor and in
// the marked action area, objects on a cell and which special command
// buttons are open; and three small commands: the war-kind-19 hero-skill
// reports, the fight-setting caption and the companion's follow mode.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/model/BattleStructures.h"
#include "battle/model/BattleZones.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_queries {

constexpr int32_t kBarButton = 26;
constexpr int32_t kBarWidth = 302, kBarHeight = 26;
constexpr int32_t kDiscRadius = 24;
constexpr int32_t kMenuRows = 16;
constexpr int32_t kTokenItem = 51323;
constexpr uint8_t kCommandForAllies = 6, kInnerForceCommand = 17;
constexpr int32_t kWeaponPlace = 6;
constexpr uint8_t kReportHead = 0xD1, kCommandReport = 0x06, kCastReport = 0x07, kRegionReport = 0x0E;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool AimRuleHolds(const TVH_Fight& f) {
  return f.warKind == 5 || f.warKind == 11 || f.warKind == 13 || f.warKind == 15 || In(f.battleMapId, 9601, 9603);
}
bool IsAreaWarKind(uint8_t k) { return k == 5 || k == 11 || k == 13 || k == 15; }
bool IsStructureKind(int32_t k) { return (In(k, 44003, 44999) && k != 44008) || In(k, 41391, 41399); }

// Least version: BandOfRow, Put16, Put32 and SendReport serve only SendHeroSkillReports, which war kind 19's unbuilt casting would call
// The small map's bands by the click's distance from its top; a click on the
// top pixel row takes the band of the rows below it.
int32_t BandOfRow(int32_t dy) {
  struct TBand {
    int32_t last, band;
  };
  static constexpr TBand kBands[] = {{13, 23}, {25, 21}, {37, 19},  {50, 17},  {63, 15},  {75, 13},
                                     {87, 11}, {100, 9}, {113, 7},  {125, 5},  {137, 3},  {190, 1}};
  for (const TBand& b : kBands)
    if (dy <= b.last) return b.band;
  return 1;
}

void Put16(std::string& s, int32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& s, int32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, static_cast<int32_t>((static_cast<uint32_t>(v) >> 16) & 0xFFFF));
}
void SendReport(const std::string& message) {
  if (MsgSender) MsgSender->SendRaw(message);
}

}  // namespace battle_queries

bool TVH_Fight::HoldsItem51323() const {
  if (!itemWatchFlag || !Role) return false;
  for (int32_t b = 1; b <= Tqo_Role::kBags; ++b) {
    const auto& bag = Role->Bags[static_cast<size_t>(b)];
    const int32_t used = std::min<int32_t>(bag.Length, static_cast<int32_t>(bag.Slots.size()));
    for (int32_t s = 0; s < used; ++s)
      if (bag.Slots[static_cast<size_t>(s)].ItemId == battle_queries::kTokenItem) return true;
  }
  return false;
}

bool TVH_Fight::IsPointOnButton(int32_t index) const {
  using namespace battle_queries;
  if (index < 0 || index >= kButtons) return false;
  const TableStructure& b = buttons[static_cast<size_t>(index)];
  const int64_t mx = mouseX, my = mouseY, x = b.x, y = b.y;
  if (index == kBarButton) return x < mx && mx < x + kBarWidth && y < my && my < y + kBarHeight;
  // The disc test in whole numbers: the root of dx² + dy² is below 24
  // exactly when dx² + dy² is below 576.
  const int64_t dx = mx - x - kDiscRadius, dy = my - y - kDiscRadius;
  return dx * dx + dy * dy < int64_t{kDiscRadius} * kDiscRadius;
}

uint8_t TVH_Fight::ButtonUnderMouse() const {
  for (int32_t i = 1; i < kButtons; ++i)
    if (buttons[static_cast<size_t>(i)].shown && IsPointOnButton(i)) return static_cast<uint8_t>(i);
  return 0;
}

uint8_t TVH_Fight::MenuRowUnderMouse() const {
  using namespace battle_queries;
  const uint8_t command = commandUi.pendingCommand;
  if (command >= kButtons) return 0;
  const TableStructure& b = buttons[command];
  const int64_t x0 = int64_t{b.x} + commandUi.menuOffsetX, y0 = int64_t{b.y} + commandUi.menuOffsetY;
  const int64_t mx = mouseX, my = mouseY;
  uint8_t row = 0;
  for (int32_t i = 1; i <= kMenuRows && i <= b.entryCount; ++i)
    if (x0 + 15 < mx && mx < x0 + 150 && y0 + 20 * (i - 1) + 15 < my && my < y0 + 20 * i + 15)
      row = static_cast<uint8_t>(i);
  return row;
}

bool TVH_Fight::CellOnScreen(int32_t row, int32_t col) {
  TBattleCell* cell = CellAt(row, col);
  if (!cell) return false;
  cell->onScreen = 0;
  if (cell->screenX >= -96 && cell->screenX <= 899 && cell->screenY >= -32 && cell->screenY <= 699) cell->onScreen = 1;
  return cell->onScreen != 0;
}

bool TVH_Fight::IsNearScreen(int32_t x, int32_t y) { return x >= -200 && x < 1000 && y >= -200 && y < 800; }

bool TVH_Fight::PendingCommandTargetsAllies() const {
  using namespace battle_queries;
  const uint8_t command = commandUi.pendingCommand;
  return command == kCommandForAllies || (command == kInnerForceCommand && In(commandUi.innerForceChoice, 1, 3));
}

void TVH_Fight::UpdateRangeFlags() {
  using namespace battle_queries;
  const uint8_t before = aimTargetPresent;
  aimTargetPresent = 0;
  const bool aimRule = AimRuleHolds(*this);
  const bool allies = PendingCommandTargetsAllies();
  const uint8_t ownCamp = sideA[0].camp;
  const auto fits = [&](const Human& h) { return (h.camp == ownCamp) == allies; };
  const auto onAimMark = [&](const Human& h) {
    const TBattleCell* cell = CellAt(h.cellY, h.cellX);
    return cell && cell->aimMark != 0;
  };

  const int32_t lastA = std::min<int32_t>(countA, kSideSlots);
  for (int32_t s = 0; s < lastA; ++s) {
    const Human& h = sideA[static_cast<size_t>(s)];
    if (!h.inUse || (s == 0 && !h.arrived) || h.fallen) continue;
    if (aimRule && s != 0 && !aimTargetPresent && onAimMark(h) && fits(h)) aimTargetPresent = 1;
  }

  const bool areaWar = IsAreaWarKind(warKind);
  const int32_t r = clickedCellY, c = clickedCellX;
  const int32_t lastB = std::min<int32_t>(countB, kSideSlots);
  for (int32_t s = 0; s < lastB; ++s) {
    Human& h = sideB[static_cast<size_t>(s)];
    if (!h.inUse || h.fallen) continue;
    if (aimRule && !aimTargetPresent && onAimMark(h) && fits(h)) aimTargetPresent = 1;
    const bool onFootprint = h.cellY - h.footRows <= r && r <= h.cellY && h.cellX - h.footCols <= c && c <= h.cellX;
    // A kind-50002 structure is found only on its long body (slots 0 and
    // 3), which reaches past its footprint; every other fighter on its
    // footprint, where its body covers the cell.
    constexpr int32_t kLongStructure = 50002;
    h.underCursor = (h.characterId == kLongStructure ? IsOnLongStructureFighter(s, r, c)
                                                     : onFootprint && IsOnStructureFighter(s, r, c))
                        ? 1
                        : 0;
    if (areaWar && h.ownerSlot != -1) {
      const TBattleObject* object =
          h.ownerSlot >= 0 && h.ownerSlot < static_cast<int32_t>(objects.size()) ? &objects[static_cast<size_t>(h.ownerSlot)] : nullptr;
      if (object && IsStructureKind(object->kind) && object->targetable) {
        h.inActionArea = 1;
        continue;
      }
    }
    h.inActionArea = FootprintInActionArea(s) && fits(h) ? 1 : 0;
  }

  const uint8_t command = commandUi.pendingCommand;
  if (areaWar && aimTargetPresent != before && (In(command, 2, 6) || command == 27)) UpdateObjectReach();
}

bool TVH_Fight::FootprintInActionArea(int32_t slot) const {
  if (slot < 0 || slot >= kSideSlots) return false;
  const Human& h = sideB[static_cast<size_t>(slot)];
  for (int32_t i = 0; i <= h.footRows; ++i)
    for (int32_t j = 0; j <= h.footCols; ++j) {
      const int32_t row = h.cellY - i, col = h.cellX - j;
      if (row >= 0 && col >= 0) {
        const TBattleCell* cell = CellAt(row, col);
        if (cell && cell->areaMark != 0 && IsOnStructureFighter(slot, row, col)) return true;
      }
      if (IsInStructureFighterArea(slot, h.cellY + i, h.cellX + j)) return true;
    }
  return false;
}

bool TVH_Fight::IsNextToLocalFighter(uint8_t row, uint8_t col) const {
  const Human& own = sideA[0];
  return std::abs(int32_t{row} - own.cellY) <= 1 && std::abs(int32_t{col} - own.cellX) <= 1;
}

bool TVH_Fight::FindObjectAt(uint8_t row, uint8_t col) {
  const int32_t last = std::min<int32_t>(objectCount, static_cast<int32_t>(objects.size()));
  for (int32_t o = 0; o < last; ++o) {
    const TBattleObject& b = objects[static_cast<size_t>(o)];
    if (b.subId == 0) continue;
    // An anchor off the grid names no cell the local fighter could aim at.
    if (b.anchorRow >= kTerrainSide || b.anchorCol >= kTerrainSide) continue;
    if (b.anchorRow - b.footRows + 1 <= row && row <= b.anchorRow && b.anchorCol - b.footCols + 1 <= col &&
        col <= b.anchorCol) {
      sideA[0].targetY = static_cast<uint8_t>(b.anchorRow);
      sideA[0].targetX = static_cast<uint8_t>(b.anchorCol);
      return true;
    }
  }
  return false;
}

bool TVH_Fight::UltimateAvailable() const {
  const uint8_t role = sideA[0].warRole;
  if (role == 1 || role == 2 || !Role) return false;
  for (const TArt& art : Role->Arts)
    if (art.SkillId >= 5500 && art.SkillId <= 5529) return true;
  return false;
}

bool TVH_Fight::SpecialCommandAvailable(uint8_t number) const {
  using namespace battle_queries;
  if (number < 1 || number > 4) return false;
  const uint8_t role = sideA[0].warRole;
  if (warKind == 5 && (role == 1 || role == 2)) return false;
  if (!Role || !Session) return false;
  const TRoleEquipment& weapon = Role->Equipment[kWeaponPlace];
  const uint16_t w = weapon.ItemId, instance = weapon.Extra;
  if (sideA[0].specialCommandUsed[number - 1u] != 0) return false;
  if (In(w, 15901, 15906)) {
    // Only the own named weapons, records 1 and 2, carry commands.
    for (size_t n = 1; n <= 2; ++n) {
      const auto& r = Session->RaisedWeapons[n];
      if (r.Serial == instance && (r.Attribute1Kind == number || r.Attribute2Kind == number)) return true;
    }
    return false;
  }
  if (In(w, 11180, 11184) || In(w, 12181, 12185) || In(w, 13105, 13109) || In(w, 14095, 14099) ||
      In(w, 15119, 15123) || In(w, 18120, 18124)) {
    for (size_t n = 1; n <= 20; ++n) {
      const auto& r = Session->AncientWeapons[n];
      if (r.Serial == instance && (r.Attribute1Kind == number || r.Attribute2Kind == number)) return true;
    }
  }
  return false;
}

bool TVH_Fight::HeroSkillTargetAllowed(int32_t row, int32_t col) const {
  const TWarModeHeroState& war = WarModeHeroState();
  if (const auto* slot = war.SelectedSkill(); slot && slot->State == 2) {
    const int64_t since = int64_t{GameTickMs()} - slot->LastUseMs;
    if (since < int64_t{slot->CooldownSeconds} * 1000) return false;
  }
  const auto* hero = war.SelectedHero();
  if (!hero) return true;
  const Human& own = sideA[0];
  const bool ownCell = row == own.cellY && col == own.cellX;
  switch (hero->TargetingType) {
    case 1:
      if (war.SelectedSlot == 2 && ownCell) {
        Notice("不能对自己施展", 0);
        return false;
      }
      return true;
    case 3:
    case 4: {
      const int32_t move = hero->TargetingType == 3 ? 408901 : 409101;
      if (ownCell && own.moveCode == move) {
        Notice("请点选「小地图」", 0);
        return false;
      }
      return true;
    }
    case 13:
      return !(ownCell && (own.moveCode == 413101 || own.moveCode == 413301));
    case 14:
      return !(ownCell && (own.moveCode == 413501 || own.moveCode == 413601));
    case 15:
      return !(ownCell && own.moveCode == 413901);
    default:
      return true;
  }
}

void TVH_Fight::SendHeroSkillReports(int32_t dx, int32_t dy, int32_t skill) {
  using namespace battle_queries;
  const int32_t region = BandOfRow(dy) + (dx > 30 ? 1 : 0);
  if (warKind != 19) return;
  TWarModeHeroState& war = WarModeHeroState();
  const Human& own = sideA[0];
  if (const uint8_t h = war.PendingCommand; h != 0) {
    const auto* hero = war.SelectedHero();
    const uint16_t value = hero && h < TWarModeHeroState::kCommands ? hero->Commands[h] : 0;
    std::string report{static_cast<char>(kReportHead), static_cast<char>(kCommandReport), static_cast<char>(h)};
    Put16(report, value);
    Put32(report, OwnManId());
    SendReport(report);
    war.PendingCommand = 0;
  }
  std::string cast{static_cast<char>(kReportHead), static_cast<char>(kCastReport)};
  Put32(cast, own.fighterId);
  Put16(cast, skill);
  Put16(cast, own.cellY);
  Put16(cast, own.cellX);
  Put16(cast, own.cellY);
  Put16(cast, own.cellX);
  SendReport(cast);
  const int32_t value = 4 * region - ProgramRandom(4);
  SendReport(std::string{static_cast<char>(kReportHead), static_cast<char>(kRegionReport), static_cast<char>(value)});
}

void TVH_Fight::UpdateFightSettingCaption() {
  if (!CommandPanelState) return;
  static const char* const kCaptions[] = {"和平(L)", "服务(L)", "全体(L)"};
  const uint8_t setting = CommandPanelState->FightSetting;
  if (setting <= 2) buttons[34].name = kCaptions[setting];
}

int32_t TVH_Fight::OwnCompanionSlot() const {
  const int32_t ownId = sideA[0].fighterId;
  const int32_t last = std::min<int32_t>(countB, kSideSlots);
  for (int32_t s = 0; s < last; ++s) {
    const Human& h = sideB[static_cast<size_t>(s)];
    if (h.inUse && h.ownerId == ownId) return s;
  }
  return -1;
}

void TVH::SetCompanionFollowMode(uint8_t mode) {
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  const int32_t s = fight->OwnCompanionSlot();
  if (s < 0) return;
  Human& h = fight->sideB[static_cast<size_t>(s)];
  h.followMode = mode;
  InitFighterAI(s);
  h.aiParams = fight->aiBlocks[static_cast<size_t>(s)];
}

int32_t TVH_Fight::FindFighterOfKind(int32_t kind) const {
  const int32_t total = std::min<int32_t>(countA + countB, kCombinedSlots);
  for (int32_t i = 0; i < total; ++i) {
    const Human& h = combined[static_cast<size_t>(i)];
    if (h.inUse && !h.fallen && h.placement == 0 && h.characterId == kind) return i;
  }
  return -1;
}
