#include "battle/model/BattleFormations.h"

#include <array>
#include <cstdlib>
#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "net/RequestChecks.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_formations {

constexpr int32_t kGridLast = TVH_Fight::kTerrainSide - 1;
constexpr int32_t kNoSlot = 10;      // a formation slot that names no equipped art
constexpr int32_t kArtSlots = 12;    // Human::equippedArts
constexpr int32_t kOtherWeapon = 20;  // the weapon code no slot asks for
constexpr uint16_t kUnreachable = 99;

// The battle commands of the formation and the array request's opcode.
constexpr uint8_t kFacingCommand = 231, kStandingCommand = 232, kFormationReport = 236;
constexpr uint8_t kArrayRequest = 236;
constexpr uint8_t kLeft = 0, kStands = 1;

// The commands a formation change may leave without a valid target: the
// special attack and the ultimate skill, whose move the formation replaces.
constexpr uint8_t kSpecialAttack = 3, kUltimate = 27;

// The four array skills and their move codes (kind = number - 4126).
constexpr int32_t kFirstArray = 4127, kLastArray = 4130;
constexpr int32_t kArrayBase = 4126;
constexpr int32_t kFirstArrayCode = 412701, kLastArrayCode = 413001;

// Martial-art numbers are 16-bit; anything else is no art the button or a
// command could have listed.
constexpr int32_t kHighestArt = 0xFFFF;

// The look art the school of formation 3 accepts in place of its own.
constexpr int32_t kLookArt = 3800, kLookArtAsMember = 2307, kLookArtSchool = 23;
constexpr size_t kLookSlot = 11, kMembershipSlot = 10;
constexpr size_t kOwnWeaponPlace = 6;
constexpr size_t kManWeaponPiece = 2;

struct TFormation {
  int32_t skill;
  int32_t members, slotA, slotB, school;
  // Rows r = dy + 2, columns c = dx + 2 around the leader, as facing 6 and
  // 7 see them.
  std::array<std::array<uint8_t, 5>, 5> pattern;
};

// Formation numbers 1..9; entry 0 is every id that is no formation.
constexpr std::array<TFormation, 10> kFormations{{
    {0, 0, kNoSlot, kNoSlot, 0, {}},
    {101901, 3, 3, 3, 10, {{{0, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    {111301, 7, 2, 11, 11, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {1, 0, 0, 0, 1}}}},
    {230601, 7, 2, 11, 23, {{{0, 0, 1, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 0}}}},
    {261501, 7, 4, 11, 26, {{{0, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}}}},
    {190701, 5, 2, 2, 19, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {1, 0, 0, 0, 1}}}},
    {121201, 4, 2, 11, 12, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 0}}}},
    {361101, 3, 11, 11, 36, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}}}},
    {212301, 3, 2, 2, 21, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}}}},
    {223301, 5, 11, 11, 22, {{{0, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 0}}}},
}};

constexpr int32_t CountCells(const TFormation& t) {
  int32_t n = 0;
  for (const auto& row : t.pattern)
    for (uint8_t v : row) n += v;
  return n;
}

constexpr bool PatternsMatchMembers() {
  for (const TFormation& t : kFormations)
    if (CountCells(t) != t.members) return false;
  return true;
}
static_assert(PatternsMatchMembers(), "a formation's pattern has as many cells as it needs members");

// The array kinds' five cells as (dx, dy) from the caster.
struct TOffset {
  int32_t dx, dy;
};
constexpr std::array<std::array<TOffset, 5>, 4> kArrayCells{{
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}}},
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}}},
    {{{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}}},
    {{{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}}},
}};

const TFormation& FormationOf(int32_t skill) {
  for (size_t n = 1; n < kFormations.size(); ++n)
    if (kFormations[n].skill == skill) return kFormations[n];
  return kFormations[0];
}

bool OnGrid(int32_t y, int32_t x) { return y >= 0 && x >= 0 && y <= kGridLast && x <= kGridLast; }

bool InPlay(const TVH_Fight& f, int32_t y, int32_t x) {
  const TTerrainCell* t = OnGrid(y, x) ? f.TerrainAt(y, x) : nullptr;
  return t && t->inPlay != 0;
}

Human* SideAFighter(TVH_Fight& f, int32_t index) {
  return index >= 0 && index < TVH_Fight::kSideSlots ? &f.sideA[static_cast<size_t>(index)] : nullptr;
}

TBattleCell* CellUnder(TVH_Fight& f, const Human& h) { return f.CellAt(h.cellY, h.cellX); }

// A cell's slot A or B takes the art it names off the fighter; slot 10
// names none and no other value is an art slot.
void DropSlotArt(Human& h, int32_t slot) {
  if (slot >= 0 && slot < kArtSlots && slot != kNoSlot) h.equippedArts[static_cast<size_t>(slot)] = 0;
}

void DropFormationArts(TVH_Fight& f, Human& h) {
  const TBattleCell* cell = CellUnder(f, h);
  if (!cell) return;
  DropSlotArt(h, cell->slotA);
  DropSlotArt(h, cell->slotB);
}

// The fighter takes part in no formation any more: its count, membership,
// formation arts and established flag go.
void LeaveMembership(TVH_Fight& f, Human& h) {
  h.formationMembers = 0;
  h.formationGranted = 0;
  DropFormationArts(f, h);
  h.formationEstablished = 0;
}

bool IsSiegeMap(int32_t map) { return map >= 9601 && map <= 9603; }

// The local fighter may have been aiming a formation-dependent move: with
// the formation gone that aim no longer holds.
void DropFormationAim(TVH_Fight& f) {
  const uint8_t c = f.commandUi.pendingCommand;
  if (f.sideA[0].actionState == 0 && (c == kSpecialAttack || c == kUltimate) && f.CanAct()) f.CancelCommand();
}

// The array request: the array's move code (0 takes it back), the check
// byte of the battle commands over the opcode and the value, and the byte 1.
void SendArrayRequest(const TVH_Fight& f, int32_t value) {
  if (!MsgSender) return;
  const std::string value4 = Int32ToBytes(value);
  const uint8_t check = BattleCommandCheck(std::string(1, static_cast<char>(kArrayRequest)) + value4,
                                           Session ? Session->OwnId : 0, f.battleSeed);
  MsgSender->SendOpcodeText(kArrayRequest, value4 + std::string(1, static_cast<char>(check)) + std::string(1, '\x01'));
}

// The formation button lists the equipped formation art as its last entry.
int32_t SelectedFormationArt(const TVH_Fight& f) {
  const TableStructure& button = f.buttons[16];
  return button.entryCount >= 1 && button.entryCount <= 16 ? button.entries[button.entryCount].skillId : 0;
}

// Whether side-A fighter `self` stands alone on its cell among the side-A
// fighters on the field.
bool AloneOnCell(const TVH_Fight& f, size_t self) {
  const Human& h = f.sideA[self];
  for (size_t k = 0; k < f.sideA.size(); ++k) {
    if (k == self) continue;
    const Human& o = f.sideA[k];
    if (o.inUse && !o.fallen && o.cellX == h.cellX && o.cellY == h.cellY) return false;
  }
  return true;
}

bool WeaponFitsSlot(int32_t weapon, int32_t slot) {
  return weapon == SlotWeaponCode(slot) || weapon == SlotWeaponCodeAlt(slot);
}

// Side-A fighter `j` counts as a member of the formation on its cell.
bool CountsAsMember(TVH_Fight& f, size_t j) {
  const Human& h = f.sideA[j];
  if (!h.inUse || h.fallen) return false;
  const Tqo_Man* man = ManOfId(h.fighterId);
  if (!man) return false;  // a fighter the map does not show holds no weapon we know
  const int32_t w = TVH_Fight::WeaponClassOfItem(static_cast<uint16_t>(man->Pieces[kManWeaponPiece].ItemId));
  const TBattleCell* cell = CellUnder(f, h);
  if (!cell || cell->flashing == 0 || cell->formationCamp != h.camp) return false;
  if (h.formationGranted == 0 || h.formationGranted != cell->formationSkill) return false;
  const uint16_t art = h.equippedArts[static_cast<size_t>(WeaponCodeSlot(w))];
  if (art == 0 || art / 100 != cell->formationSchool) return false;
  if (!AloneOnCell(f, j)) return false;
  const int32_t v = j == 0 && Role ? TVH_Fight::WeaponClassOfItem(Role->Equipment[kOwnWeaponPlace].ItemId) : w;
  return WeaponFitsSlot(v, cell->slotA) || WeaponFitsSlot(v, cell->slotB);
}

// The local fighter's formation values come from the own character.
void RefreshLocalArts(Human& local) {
  if (!Role) return;
  local.equippedArts[0] = 0;
  for (size_t slot : {size_t{2}, size_t{3}, size_t{4}, kLookSlot})
    local.equippedArts[slot] = static_cast<uint16_t>(Role->EquippedArts[slot]);
  if (local.equippedArts[kLookSlot] == kLookArt) local.equippedArts[kLookSlot] = kLookArtAsMember;
  local.formationGranted = int32_t{static_cast<uint16_t>(Role->EquippedArts[kMembershipSlot])} * 100 + 1;
}

}  // namespace battle_formations

int32_t FormationSlotA(int32_t skill) { return battle_formations::FormationOf(skill).slotA; }
int32_t FormationSlotB(int32_t skill) { return battle_formations::FormationOf(skill).slotB; }
int32_t FormationMembersNeeded(int32_t skill) { return battle_formations::FormationOf(skill).members; }
int32_t FormationSchool(int32_t skill) { return battle_formations::FormationOf(skill).school; }

int32_t SlotWeaponCode(int32_t slot) {
  switch (slot) {
    case 2: return 12;
    case 3: return 15;
    case 4: return 13;
    case 11: return 0;
    default: return battle_formations::kOtherWeapon;
  }
}

int32_t SlotWeaponCodeAlt(int32_t slot) { return slot == 11 ? 18 : SlotWeaponCode(slot); }

int32_t WeaponCodeSlot(int32_t code) {
  switch (code) {
    case 0: case 18: return 11;
    case 12: return 2;
    case 13: return 4;
    case 15: return 3;
    default: return 0;
  }
}

uint8_t FormationPatternAt(int32_t y, int32_t x, int32_t index) {
  namespace m = battle_formations;
  if (!VH_Fight) return 0;
  const Human* leader = m::SideAFighter(*VH_Fight, index);
  if (!leader) return 0;
  const int32_t dy = y - leader->cellY, dx = x - leader->cellX;
  if (std::abs(dy) + std::abs(dx) > 4 || std::abs(dy) >= 3 || std::abs(dx) >= 3) return 0;
  const auto& t = m::FormationOf(leader->formation).pattern;
  const size_t r = static_cast<size_t>(dy + 2), c = static_cast<size_t>(dx + 2);
  switch (leader->facing) {
    case 0: case 1: return t[c][r];
    case 2: case 3: return t[4 - r][c];
    case 4: case 5: return t[4 - c][4 - r];
    case 6: case 7: return t[r][c];
    default: return 0;
  }
}

void MarkFormationCell(int32_t y, int32_t x, int32_t index) {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const Human* leader = m::SideAFighter(f, index);
  if (!leader || !m::InPlay(f, y, x) || !leader->inUse || leader->fallen) return;
  TBattleCell& cell = *f.CellAt(y, x);
  const int32_t skill = leader->formation;
  if (skill != 0 && FormationPatternAt(y, x, index) == 1) {
    if (cell.flashing != 0) {
      f.formationShortage = 1;  // another formation lies there already
      return;
    }
    const uint8_t terrain = cell.terrainKind;
    const bool obstacle = (terrain >= 2 && terrain <= 7) || terrain == 9;
    if (cell.reachCost >= m::kUnreachable && obstacle) {
      f.formationShortage = 1;
      return;
    }
    cell.flashing = 1;
    cell.formationCamp = leader->camp;
    cell.formationSkill = skill;
    cell.membersNeeded = static_cast<uint8_t>(FormationMembersNeeded(skill));
    cell.formationSchool = static_cast<uint16_t>(FormationSchool(skill));
    cell.slotA = static_cast<uint8_t>(FormationSlotA(skill));
    cell.slotB = static_cast<uint8_t>(FormationSlotB(skill));
    f.formationActive = 1;
    return;
  }
  // The leader's own standing formation and other camps' formations stay.
  if ((skill != 0 && skill == cell.formationSkill) || cell.formationCamp != leader->camp) return;
  cell.flashing = 0;
  cell.formationCamp = 0;
  cell.formationSkill = 0;
  cell.membersNeeded = 0;
  cell.formationSchool = 0;
  cell.slotA = cell.slotB = m::kNoSlot;
}

void CheckFormationRoom() {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const Human& local = f.sideA[0];
  const bool safeZones = IsZoneWarKind(f.warKind);
  int32_t marked = 0;
  if (safeZones || !m::IsSiegeMap(f.battleMapId)) {
    for (int32_t y = 0; y <= m::kGridLast; ++y) {
      if (safeZones && InSafeZone(y)) continue;
      for (int32_t x = 0; x <= m::kGridLast; ++x) {
        const TBattleCell* cell = f.CellAt(y, x);
        if (cell->flashing != 0 && cell->formationCamp == local.camp && m::InPlay(f, y, x)) ++marked;
      }
    }
  }
  if (local.formation != 0 && FormationMembersNeeded(local.formation) > marked) f.formationShortage = 1;
}

void UpdateFormationMembers() {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human& local = f.sideA[0];
  m::RefreshLocalArts(local);

  std::array<int32_t, 256> members{};
  for (size_t j = 0; j < f.sideA.size(); ++j)
    if (m::CountsAsMember(f, j)) ++members[f.sideA[j].camp];

  const uint8_t wasEstablished = local.formationEstablished;
  for (Human& h : f.sideA) {
    if (!h.inUse) continue;
    const int32_t count = members[h.camp];
    h.formationMembers = static_cast<uint8_t>(count);
    const TBattleCell* cell = m::CellUnder(f, h);
    h.formationEstablished =
        cell && cell->membersNeeded != 0 && cell->formationCamp == h.camp && cell->membersNeeded == count ? 1 : 0;
  }

  if (wasEstablished == 0 && local.formationEstablished == 1 && local.formation != 0) {
    SendBattleCommand(m::kStandingCommand, m::kStands, 0);
  } else if (wasEstablished == 1 && local.formationEstablished == 0) {
    SendBattleCommand(m::kStandingCommand, m::kLeft, 0);
    m::DropFormationAim(f);
  }
}

void CancelFormation(int32_t index) {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::SideAFighter(f, index);
  if (!fighter) return;
  Human& h = *fighter;
  h.formation = 0;
  m::LeaveMembership(f, h);

  f.formationShortage = 0;
  f.formationActive = 0;
  MarkRangeCells(4, index);  // without a formation skill this clears its camp's cells

  const uint8_t camp = h.camp;
  for (size_t j = 0; j < f.sideA.size(); ++j) {
    Human& o = f.sideA[j];
    if (!o.inUse || o.camp != camp) continue;
    m::LeaveMembership(f, o);
    if (j == 0) SendBattleCommand(m::kStandingCommand, m::kLeft, 0);
  }
  if (camp == f.sideA[0].camp) m::DropFormationAim(f);
}

void ClearFormationCells(int32_t index) {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::SideAFighter(f, index);
  if (!fighter) return;
  Human& h = *fighter;
  if (h.formationCode < m::kFirstArrayCode || h.formationCode > m::kLastArrayCode) return;
  const size_t kind = static_cast<size_t>(h.formationCode / 100 - m::kArrayBase);  // 1..4
  h.formationCode = 0;
  h.formationProgress = h.formationLevel = h.formationFormed = 0;
  for (Human::TFormationCell& c : h.formationCells) {
    // An entry the array never filled stands on no cell.
    if (c.used && m::OnGrid(c.row, c.col)) {
      int32_t& count = f.CellAt(c.row, c.col)->markCount[kind - 1];
      if (count > 0) --count;
    }
    c = Human::TFormationCell{};
  }
}

void ApplyFormationSkill(int32_t skill) {
  namespace m = battle_formations;
  if (!VH_Fight || skill < 0 || skill > m::kHighestArt) return;
  TVH_Fight& f = *VH_Fight;
  Human& local = f.sideA[0];
  if (local.formationEstablished == 0) return;
  const TBattleCell* cell = m::CellUnder(f, local);
  if (!cell) return;
  const int32_t formation = cell->formationSkill;
  const int32_t school = FormationSchool(formation);
  if (school == skill / 100 || (skill == m::kLookArt && school == m::kLookArtSchool)) skill = formation / 100;
  if (skill < 0 || skill > m::kHighestArt) return;  // a cell value that is no formation skill
  local.moveCode = skill * 100 + 1;
  local.actionParam = static_cast<int16_t>(Role ? Role->SkillLevel(static_cast<uint16_t>(skill)) : 0);
}

void UseFormationButton() {
  namespace m = battle_formations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human& local = f.sideA[0];
  const int32_t art = m::SelectedFormationArt(f);
  if (art <= 0 || art > m::kHighestArt) return;  // no art listed: nothing to lay out
  const int32_t code = art * 100 + 1;
  if (art >= m::kFirstArray && art <= m::kLastArray) {
    if (local.formation != 0) {
      local.formation = 0;
      SendBattleCommand(m::kFormationReport, 0, 0);
    }
    if (code == local.formationCode) {
      m::SendArrayRequest(f, 0);  // the same array again takes it back
      return;
    }
    if (local.formationCode != 0) m::SendArrayRequest(f, 0);
    m::SendArrayRequest(f, code);
    f.CommandIssued(true);
    return;
  }
  if (local.formationCode != 0) m::SendArrayRequest(f, 0);
  SendBattleCommand(m::kFacingCommand, 0, 0);
  if (local.formation != 0 && local.formation != code) {
    local.formation = 0;
    SendBattleCommand(m::kFormationReport, 0, 0);
  }
  local.formation = code;
  SendBattleCommand(m::kFormationReport, 0, 0);
  f.CommandIssued(true);
}

void DropOwnFormation() {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.sideA[0].formation == 0) return;
  f.sideA[0].formation = 0;
  MarkRangeCells(4, 0);
  SendBattleCommand(battle_formations::kFormationReport, 0, 0);
}

void OccupyArrayCells(int32_t index, int32_t kind) {
  namespace m = battle_formations;
  if (!VH_Fight || kind < 1 || kind > static_cast<int32_t>(m::kArrayCells.size())) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::SideAFighter(f, index);
  if (!fighter) return;
  Human& h = *fighter;
  const auto& offsets = m::kArrayCells[static_cast<size_t>(kind - 1)];
  for (size_t i = 0; i < offsets.size(); ++i) {
    const int32_t x = h.cellX + offsets[i].dx, y = h.cellY + offsets[i].dy;
    if (!m::OnGrid(y, x)) continue;  // off the grid: the entry keeps what it held
    ++f.CellAt(y, x)->markCount[static_cast<size_t>(kind - 1)];
    h.formationCells[i] = {1, static_cast<uint8_t>(y), static_cast<uint8_t>(x)};
  }
}
