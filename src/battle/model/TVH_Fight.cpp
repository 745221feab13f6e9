#include "battle/model/TVH_Fight.h"

#include "battle/model/TNpcCtrl.h"

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "world/GameRules.h"
#include "world/arts/TROV_PureShow.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TVH_Fight* VH_Fight = nullptr;
std::string savedMusicName;

namespace {

constexpr int32_t kReportThreshold = 10000;
constexpr uint16_t kReportItem = 58494;
constexpr uint8_t kReportHead = 49, kReportSub = 15;

// War kinds whose battle music is "Fight3".
bool PlaysFight3(uint8_t warKind) {
  switch (warKind) {
    case 3: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13: case 15: case 18: case 19:
    case 22: case 23: case 24: case 25: case 26: case 28: case 29: case 31: case 32:
      return true;
    default:
      return false;
  }
}

void LogIndex(const char* what, int32_t index) {
  WriteErrorLog(std::string("battle model: ") + what + " " + std::to_string(index) + " lies outside its capacity");
}

bool InBounds(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

TVH_Fight::TVH_Fight()
    : objects(kObjects),
      terrain(static_cast<size_t>(kTerrainSide) * kTerrainSide),
      cells(static_cast<size_t>(kCellSide) * kCellSide),
      CellEffect(static_cast<size_t>(kTerrainSide) * kTerrainSide) {
  // The music follows the war kind the controller took from the battle
  // start.
  npcCtrl = std::make_unique<TNpcCtrl>();
  if (VH) {
    warKind = VH->warKind;
    battleMapId = VH->battleMapId;
    // The end rules of the battle come with its fight-limit records.
    for (size_t r = 0; r < endRules.size(); ++r) endRules[r] = TEndRuleRecord::FromBytes(VH->limitRecords[r]);
  }
  battleClock = std::make_unique<TGTime>();
  frameTimer = std::make_unique<TGTime>();
  endTimer = std::make_unique<TGTime>();
  talkTimer = std::make_unique<TGTime>();
  stepTimer = std::make_unique<TGTime>();
  timer4 = std::make_unique<TGTime>();
  blinkClock = std::make_unique<FTime>();
  jumpText = std::make_unique<TJumpTimeText>();
  for (TableStructure& b : buttons) b.hoverTimer.Make();
  sideA[0].gaugeTimer.Make();
  for (Human& h : sideB) h.gaugeTimer.Make();
  SwitchMusic(2);
  itemWatchFlag = 0;
  actionReported = 0;
  Reset();
}

TVH_Fight::~TVH_Fight() = default;

void TVH_Fight::Reset() {
  labelQueue.clear();
  labelCounter1 = labelCounter2 = 0;
  screenState40.fill(0);
  kindState.fill(0);
  screenBlock1.fill(0);
  screenBlock2.fill(0);
  screenBlock3.fill(0);
  returnText.clear();
  sideA[0].doorSkillPoints = 0;
  killArenaExpanded = 0;
  skipEffectOnce = 0;
  const uint8_t requestMode = VH ? VH->requestMode : 0;
  // IsReservedGmCharacter holds the GM build's switch.
  gmMark = (IsReservedGmCharacter(0) && requestMode != TVH::kWatchedRequest) ? 1 : 0;
  for (auto& list : markLists_) list.fill(TCellMark{});
  markCounts_.fill(0);
  markFullLogged_.fill(false);
}

void TVH_Fight::Destroy() {
  // The own role's battle-end report: a strong enough report with the
  // token item carried.
  if (Role && Role->BattleReportValue >= kReportThreshold && Role->CheckItemCount(kReportItem, 0, 1) && MsgSender)
    MsgSender->SendRaw(std::string{static_cast<char>(kReportHead), static_cast<char>(kReportSub)});
  if (SceneCtrl) {
    if (SceneCtrl->SceneWeather == 1) SceneCtrl->WeatherOn = 1;
    else if (SceneCtrl->SceneWeather == 2) SceneCtrl->WeatherOn = 0;
    const Tqo_Man* own = OwnMan();
    UpdateWeatherForMap(own ? own->MapNo : SceneCtrl->MapNumber);
    SceneCtrl->SceneWeather = 0;
  }
  if (!returnText.empty() && ControlBarState) ControlBarState->PlaceName = returnText;
  battleClock.reset();
  frameTimer.reset();
  endTimer.reset();
  talkTimer.reset();
  stepTimer.reset();
  timer4.reset();
  for (auto& t : pillTimers) t.reset();
  blinkClock.reset();
  jumpText.reset();
  for (TableStructure& b : buttons) b.hoverTimer.Free();
  sideA[0].gaugeTimer.Free();
  for (int32_t slot = 0; slot < kSideSlots; ++slot) {
    sideB[slot].gaugeTimer.Free();
    Human& a = sideA[slot];
    if (a.actionClock) {
      if (a.picture) a.picture->stateValues.fill(0);
      a.actionClock.Free();
    }
    a.reloadTimer.Free();
  }
  // The skill show panel goes with the battle (the catalogue makes it again
  // for the next one); the catalogue's battle flag would be cleared here.
  TROV_PureShow::Release();
  SwitchMusic(1);
}

void TVH_Fight::SwitchMusic(int32_t mode) {
  if (mode == 2) {
    savedMusicName = SoundForm ? SoundForm->CurrentMusic() : std::string();
    PlayMusic(PlaysFight3(warKind) ? "Fight3" : "Fight");
  } else if (mode == 1) {
    const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
    PlayMusic(map / 100 == 98 ? std::string("sea") : savedMusicName);
  }
}

void TVH_Fight::NoteCamp(uint8_t camp) {
  if (camp > highestCamp) highestCamp = camp;
}

int32_t TVH_Fight::SideAIndexOfId(int32_t fighterId) const {
  const int32_t n = countA < kSideSlots ? countA : kSideSlots;
  for (int32_t slot = 0; slot < n; ++slot)
    if (sideA[slot].inUse && sideA[slot].fighterId == fighterId) return slot;
  return -1;
}

bool TVH_Fight::IsListedInCombined(int32_t index) const {
  const Human* h = Combined(index);
  if (!h || h->fallen) return false;
  const Tqo_Man* own = OwnMan();
  if (own && h->characterId == own->Id) return true;
  return h->placement != 0 || h->warByte1 != 1;
}

bool TVH_Fight::GameMasterViewing() const {
  return gmViewFlag != 0 && IsStaffBandId(sideA[0].fighterId);
}

bool TVH_Fight::IsLargeWarKind() const {
  return warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15 || InBounds(battleMapId, 9601, 9603);
}

bool TVH_Fight::IsKillArenaScene() const {
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  return map == 1750 || map == 1751;
}

// --- Clocks and shared random numbers ---------------------------------------------

uint8_t TVH_Fight::SharedRandom(uint8_t index, uint8_t bound) const {
  if (bound == 0) return 0;
  const uint8_t j = static_cast<uint8_t>(static_cast<uint32_t>(index) + static_cast<uint32_t>(battleSeed));
  const uint8_t value = VH ? VH->randomTable[static_cast<size_t>(j) * 256 + j] : 0;
  return static_cast<uint8_t>(value % bound);
}

// --- Checked access ----------------------------------------------------------------

Human* TVH_Fight::SideA(int32_t slot) {
  if (!InBounds(slot, 0, kSideSlots - 1)) return LogIndex("side-A slot", slot), nullptr;
  return &sideA[static_cast<size_t>(slot)];
}

Human* TVH_Fight::SideB(int32_t slot) {
  if (!InBounds(slot, 0, kSideSlots - 1)) return LogIndex("side-B slot", slot), nullptr;
  return &sideB[static_cast<size_t>(slot)];
}

Human* TVH_Fight::Combined(int32_t index) {
  if (!InBounds(index, 0, kCombinedSlots - 1)) return LogIndex("combined entry", index), nullptr;
  return &combined[static_cast<size_t>(index)];
}

const Human* TVH_Fight::Combined(int32_t index) const {
  if (!InBounds(index, 0, kCombinedSlots - 1)) return LogIndex("combined entry", index), nullptr;
  return &combined[static_cast<size_t>(index)];
}

TBattleObject* TVH_Fight::Object(int32_t index) {
  if (!InBounds(index, 0, kObjects - 1)) return LogIndex("battle object", index), nullptr;
  return &objects[static_cast<size_t>(index)];
}

bool TVH_Fight::IsObjectAtCell(int32_t object, int32_t row, int32_t col) const {
  constexpr uint8_t kHighestPassableCost = 98;
  if (!InBounds(object, 0, kObjects - 1)) return false;
  const TTerrainCell* cell = TerrainAt(row, col);
  if (!cell || cell->inPlay == 0 || cell->obstacle > kHighestPassableCost) return false;
  const TBattleObject& o = objects[static_cast<size_t>(object)];
  return o.anchorRow == row && o.anchorCol == col;
}

TBattleCell* TVH_Fight::CellAt(int32_t row, int32_t col) {
  return const_cast<TBattleCell*>(static_cast<const TVH_Fight*>(this)->CellAt(row, col));
}

const TBattleCell* TVH_Fight::CellAt(int32_t row, int32_t col) const {
  if (!InBounds(row, -1, kTerrainSide - 1) || !InBounds(col, -1, kTerrainSide - 1)) {
    LogIndex("cell row", row);
    return nullptr;
  }
  return &cells[static_cast<size_t>(row + 1) * kCellSide + static_cast<size_t>(col + 1)];
}

TTerrainCell* TVH_Fight::TerrainAt(int32_t row, int32_t col) {
  return const_cast<TTerrainCell*>(static_cast<const TVH_Fight*>(this)->TerrainAt(row, col));
}

const TTerrainCell* TVH_Fight::TerrainAt(int32_t row, int32_t col) const {
  if (!InBounds(row, 0, kTerrainSide - 1) || !InBounds(col, 0, kTerrainSide - 1)) return nullptr;
  return &terrain[static_cast<size_t>(row) * kTerrainSide + static_cast<size_t>(col)];
}

TCellEffect* TVH_Fight::CellEffectAt(int32_t row, int32_t col) {
  if (!InBounds(row, 0, kTerrainSide - 1) || !InBounds(col, 0, kTerrainSide - 1)) {
    LogIndex("mark cell row", row);
    return nullptr;
  }
  return &CellEffect[static_cast<size_t>(row) * kTerrainSide + static_cast<size_t>(col)];
}

size_t TVH_Fight::MemoryBytes() const {
  size_t bytes = sizeof(*this);
  bytes += objects.capacity() * sizeof(TBattleObject);
  bytes += terrain.size() * sizeof(TTerrainCell);
  bytes += cells.size() * sizeof(TBattleCell);
  bytes += CellEffect.size() * sizeof(TCellEffect);
  bytes += labelQueue.capacity() * sizeof(TLabelEntry);
  for (const auto& grid : presence_)
    if (grid) bytes += static_cast<size_t>(kCellSide) * kCellSide * sizeof(uint16_t);
  return bytes;
}
