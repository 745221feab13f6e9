#include "world/npcs/Tqo_HunterManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TControlBarState.h"
#include "text/StringConstants.h"
#include "ui/Tqo_Cursor.h"
#include "world/npcs/NpcRules.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_FindPath.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/role/Tqo_Role.h"
#include "world/map/WalkLeg.h"

Tqo_HunterManager* HunterManager = nullptr;


namespace {

constexpr uint16_t kHunterManagerYellow = 0xFFE0, kHunterManagerGreen = 0x07E0, kHunterManagerWhite = 0xFFFF, kHunterManagerCyan = 0x07FF;
constexpr int32_t kHunterManagerNameWrap = 200, kLineHeight = 16;

bool SeaKind(uint16_t kind) { return kind == 50012 || npc_rules::In(kind, 50016, 50020); }

// The monsters act sooner on the work maps while the work mode is on.
bool QuickMode() {
  const uint16_t map = npc_rules::OwnMap();
  return npc_rules::In(map, 10611, 10643) && mek_HighLevelSkill && mek_HighLevelSkill->WorkMode;
}

// The map's monster placements: the one reader of the event pack's monster
// directory (its first MonsterCount records, never past the directory).
std::span<const MonsterEntry> MonsterPlacements() {
  const auto& dir = Zil_Event->MonsterDirectory;
  const size_t n = std::min(dir.size(), static_cast<size_t>(std::clamp(Zil_Event->MonsterCount, 0, 500)));
  return {dir.begin(), n};
}

bool HunterManagerCostumeEvent() { return ControlBarState && ControlBarState->IsEventTableScene(); }

bool LandBlocked(int32_t x, int32_t y) { return !Zil_Draw || Zil_Draw->IsCellBlocked(x / 16, y / 16); }
bool SeaBlocked(int32_t x, int32_t y) { return !Zil_Draw || Zil_Draw->IsShipBlockedAt(x, y) != 0; }
bool SceneBlocked(int32_t x, int32_t y) { return !SceneHandle || SceneHandle->IsBlocked(y / 20, x / 20); }

// The blocked-point test of a kind in the current scene mode.
TBlockedTest BlockedTest(uint16_t kind) {
  switch (npc_rules::SceneMode()) {
    case 0: return SeaKind(kind) ? SeaBlocked : LandBlocked;
    case 1: return SceneBlocked;
    default: return nullptr;
  }
}

// A search window of the scene mode's grid around two cells.
struct TGridWindow {
  int32_t Cell = 0;  // pixels per cell
  int32_t Left = 0, Top = 0;
  TGridCell From, To;  // window-relative
};

// The window around the cells of the two points; false when the cells lie
// farther apart than the window holds (both cells are then not inside).
bool MakeWindow(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, TGridWindow& w) {
  const bool tile = npc_rules::SceneMode() == 0;
  w.Cell = tile ? 16 : 20;
  const int32_t width = tile ? TPathFinders::kTileWidth : TPathFinders::kSceneWidth;
  const int32_t height = tile ? TPathFinders::kTileHeight : TPathFinders::kSceneHeight;
  const int32_t maxX = tile ? 48 : 38, maxY = tile ? 36 : 28;
  const int32_t fx = fromX / w.Cell, fy = fromY / w.Cell, tx = toX / w.Cell, ty = toY / w.Cell;
  if (std::abs(tx - fx) > maxX || std::abs(ty - fy) > maxY) return false;
  w.Left = (fx + tx) / 2 - width / 2;
  w.Top = (fy + ty) / 2 - height / 2;
  w.From = {fx - w.Left, fy - w.Top};
  w.To = {tx - w.Left, ty - w.Top};
  return true;
}

// Every cell of the finder from the blocked test of the kind.
void MarkWindow(Tqo_FindPath& finder, const TGridWindow& w, uint16_t kind) {
  const TBlockedTest blocked = BlockedTest(kind);
  for (int32_t r = 0; r < finder.Height; ++r)
    for (int32_t c = 0; c < finder.Width; ++c) {
      const int32_t x = (w.Left + c) * w.Cell + w.Cell / 2, y = (w.Top + r) * w.Cell + w.Cell / 2;
      const bool b = w.Left + c < 0 || w.Top + r < 0 || !blocked || blocked(x, y);
      finder.SetCell(c, r, b ? -1 : 0);
    }
}

Tqo_FindPath* MoverFinder() {
  if (!PathFinders) return nullptr;
  switch (npc_rules::SceneMode()) {
    case 0: return &PathFinders->Tile[TPathFinders::kMovers];
    case 1: return &PathFinders->Scene[TPathFinders::kMovers];
    default: return nullptr;
  }
}

TPathPoint CellCentre(const TGridWindow& w, TGridCell c) {
  return {(w.Left + c.Column) * w.Cell + w.Cell / 2, (w.Top + c.Row) * w.Cell + w.Cell / 2};
}

bool ShichenShown(uint8_t from, uint8_t until, uint8_t s) {
  if (from == until) return s == from;
  if (from < until) return s >= from && s <= until;
  return s >= from || s <= until;
}

void HunterManagerText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawSink().Text(x, y, text, kLineHeight, kHunterManagerNameWrap, 0, colour, false);
}

}  // namespace

// --- Tqo_Hunter ------------------------------------------------------------------------------

Tqo_Hunter::Tqo_Hunter() {
  const uint32_t now = npc_rules::Now();
  WaitTime = 900 + ProgramRandom(300);
  CooldownStart = now > 10000 ? now - 3000 : now;
  LegClock = FrameClock = StateTime = now;
}

void Tqo_Hunter::LoadKind(uint16_t kind) {
  const TNpcKindValues v = NpcKindValuesOf(NpcIndexOf(kind));
  Portrait = v.Portrait;
  Sprite = v.Sprite;
  Sect = v.Sect;
  NameColourValue = v.NameColourValue;
  AltSprite = Sprite;
}

void Tqo_Hunter::ApplyTimeWindow() {
  Visible = 1;
  if (ShowFrom[3] == 255) return;
  Visible = ShichenShown(ShowFrom[3], ShowUntil[3], npc_rules::Shichen()) ? 1 : 0;
}

void Tqo_Hunter::Reset() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  LegClock = StateTime = npc_rules::Now();
}

Tqo_Man* Tqo_Hunter::ChaseTarget() const {
  if (ChaseId == 0 || !qo_Mans) return nullptr;
  const int32_t i = qo_Mans->IndexOfId(ChaseId);
  return i >= 0 ? qo_Mans->ManAt(i) : nullptr;
}

bool Tqo_Hunter::ChasesOwn() const {
  const Tqo_Man* own = OwnMan();
  return own && ChaseId != 0 && ChaseId == own->Id;
}

bool Tqo_Hunter::InLeash(int32_t x, int32_t y) const {
  const uint8_t mode = npc_rules::SceneMode();
  if (mode != 0 && mode != 1) return false;
  const int32_t h = mode == 0 ? 450 : 600;
  return x >= HomeX - h && x < HomeX + h && y >= HomeY - h && y < HomeY + h;
}

void Tqo_Hunter::Update() {
  const uint32_t now = npc_rules::Now();
  const int32_t w = QuickMode() ? WaitTime - 600 : WaitTime;
  if (FrameInterval != 0 && now - FrameClock > FrameInterval) {
    FrameClock = now - (now - FrameClock) % FrameInterval;
    Frame = static_cast<uint8_t>((Frame + 1) % 8);
  }
  switch (State) {
    case kIdle:
      if (static_cast<int64_t>(now - StateTime) > w) {
        State = kWandering;
        ChooseWanderTarget();
        LegStartX = X;
        LegStartY = Y;
        LegClock = StateTime = now;
        Direction = Tqo_NPC::DirectionTo(X, Y, TargetX, TargetY);
        EncounterTest();
      }
      break;
    case kLost:
    case kTouched:
      if (now - StateTime > kRepeatMs) Release();
      break;
    case kWandering: {
      const TLegStep step = StepWalkLeg({LegStartX, LegStartY, TargetX, TargetY}, X, Y, WalkSpeed, now - LegClock,
                                        kMonsterWanderLeg, BlockedTest(KindId));
      X = step.X;
      Y = step.Y;
      if (step.Result == TLegStep::Arrived || step.Result == TLegStep::ZeroLeg) {
        StateTime = now;
        State = kIdle;
        LegStartX = TargetX;
        LegStartY = TargetY;
      } else if (step.Result != TLegStep::Moving) {
        StateTime = now;
        State = kIdle;
        LegStartX = X;
        LegStartY = Y;
      }
      EncounterTest();
      break;
    }
    case kEncounter:
      if (now - StateTime > kRepeatMs) {
        Reset();
        State = kIdle;
      }
      break;
    case kChasing: {
      Tqo_Man* target = ChaseTarget();
      if (!target) break;  // gone from the map: wait for the server's order
      const int64_t dx = static_cast<int64_t>(target->X()) - X, dy = static_cast<int64_t>(target->Y()) - Y;
      const double d = OutsideLegSquare(dx, dy) ? 5000.0 : std::sqrt(static_cast<double>(dx * dx + dy * dy));
      const bool own = target == OwnMan();
      if (d < 60) {
        if (own) Touch();
        break;
      }
      if (d > 800) {
        if (own) Release();
        break;
      }
      const TLegStep step = StepWalkLeg({LegStartX, LegStartY, TargetX, TargetY}, X, Y, ChaseSpeed, now - LegClock,
                                        kMonsterChaseLeg);
      X = step.X;
      Y = step.Y;
      if (step.Result == TLegStep::ZeroLeg || step.Result == TLegStep::LongLeg) {
        TargetX = LegStartX = X;
        TargetY = LegStartY = Y;
        LegClock = now;
        NewChasePath();
      } else if (step.Result == TLegStep::Arrived) {
        LegStartX = TargetX;
        LegStartY = TargetY;
        LegClock = now;
        NewChasePath();
      } else {
        const int64_t fx = static_cast<int64_t>(target->X()) - ChaseFromX;
        const int64_t fy = static_cast<int64_t>(target->Y()) - ChaseFromY;
        if (fx * fx + fy * fy > 30000) {
          LegStartX = X;
          LegStartY = Y;
          LegClock = now;
          NewChasePath();
        }
      }
      if (own && State == kChasing && !InLeash(target->X(), target->Y())) Release();
      break;
    }
    default: break;
  }
}

void Tqo_Hunter::ChooseWanderTarget() {
  const uint8_t mode = npc_rules::SceneMode();
  if (mode != 0 && mode != 1) return;
  const int32_t r = mode == 1 ? 150 : 110;
  int32_t x = std::max(0, HomeX + ProgramRandom(2 * r) - r);
  int32_t y = std::max(0, HomeY + ProgramRandom(2 * r) - r);
  if ((x + y) % 2 != 0) ++x;
  if (MapCtrl) {
    uint16_t cx = static_cast<uint16_t>(std::min(x, 65535)), cy = static_cast<uint16_t>(std::min(y, 65535));
    if (MapCtrl->FindFreeCellNear(cx, cy, 50)) {
      x = cx;
      y = cy;
    }
  }
  if (X >= HomeX - r && X < HomeX + r && Y >= HomeY - r && Y < HomeY + r) {
    TargetX = x;
    TargetY = y;
    return;
  }
  // Far from home: straight back along the cells towards the point.
  const int32_t cell = mode == 0 ? 16 : 20;
  if (X / cell == x / cell && Y / cell == y / cell) return;
  const int32_t maxX = mode == 0 ? 48 : 38, maxY = mode == 0 ? 36 : 28;
  // A point beyond the window is brought inside it along each axis.
  const int32_t mx = X / cell, my = Y / cell;
  const int32_t px = std::clamp(x / cell, mx - maxX, mx + maxX), py = std::clamp(y / cell, my - maxY, my + maxY);
  TGridWindow w;
  Tqo_FindPath* finder = MoverFinder();
  if (!finder || !MakeWindow(X, Y, px * cell + cell / 2, py * cell + cell / 2, w)) return;
  MarkWindow(*finder, w, KindId);
  finder->LinePath(w.From, w.To);
  if (finder->PathCount < 2) {
    TargetX = X;
    TargetY = Y;
    return;
  }
  const TPathPoint p = CellCentre(w, finder->Path[finder->PathCount - 1]);
  TargetX = p.X;
  TargetY = p.Y;
}

bool Tqo_Hunter::EncounterTest() {
  const uint32_t now = npc_rules::Now();
  const Tqo_Man* own = OwnMan();
  if (!own) return false;
  if (now - CooldownStart < (QuickMode() ? 300u : 10000u)) return false;
  if (Dru_BoatManager && Dru_BoatManager->HasOwnShip() && Dru_BoatManager->VoyageKind() == 7) return false;
  if (Role && Role->CoachId != 0) return false;
  if (own->Pieces[1].ItemId == 27068 && npc_rules::Shichen() < 3) return false;
  const int64_t dx = static_cast<int64_t>(own->X()) - X, dy = static_cast<int64_t>(own->Y()) - Y;
  if (dx < -600 || dx >= 600 || dy < -450 || dy >= 450) return false;
  if (!InLeash(own->X(), own->Y())) return false;
  if (now - TriggerTime <= 2000) return false;
  TriggerTime = now;
  if (Zil_Event && !Zil_Event->MeetsRequirementsOf(EventNumber)) return false;
  StateTime = now;
  State = kEncounter;
  const uint8_t look = own->PlayerBattleLook();
  const bool quiet = npc_rules::In(look, 11, 18) || npc_rules::In(look, 138, 145);
  if (!quiet && MsgSender) {
    const int32_t n = Number;
    MsgSender->SendHunterContact({&n, 1});
  }
  return true;
}

void Tqo_Hunter::Touch() {
  if (Zil_Event && !Zil_Event->MeetsRequirementsOf(EventNumber)) {
    Reset();
    Release();
    return;
  }
  Touched();
}

void Tqo_Hunter::Touched() {
  Reset();
  State = kTouched;
  if (HunterManager) {
    HunterManager->LastTouched = Number;
    HunterManager->StopOtherChasers(Number);
  }
  // The monster triggers the events of its map object.
  if (Zil_Event) Zil_Event->Happen(EventNumber, TEffectSource::OfSlot(EventNumber));
}

void Tqo_Hunter::Release() {
  StateTime = npc_rules::Now();
  State = kLost;
  if (MsgSender) {
    const int32_t n = Number;
    MsgSender->SendHunterRelease({&n, 1});
  }
}

void Tqo_Hunter::NewChasePath() {
  const Tqo_Man* target = ChaseTarget();
  if (!target || !HunterManager) return;
  ChaseFromX = target->X();
  ChaseFromY = target->Y();
  TPathPoint goal{ChaseFromX, ChaseFromY};
  const uint8_t mode = npc_rules::SceneMode();
  if (mode == 0) HunterManager->FindTilePath(X, Y, KindId, goal);
  else if (mode == 1) HunterManager->FindScenePath(X, Y, goal);
  else return;
  if (goal.X == -1 && goal.Y == -1) return;  // no path: the previous target stays
  TargetX = goal.X;
  TargetY = goal.Y;
  Direction = Tqo_NPC::DirectionTo(X, Y, TargetX, TargetY);
}

void Tqo_Hunter::ClickWithCursor(int32_t kind) {
  if (kind != 2 && kind != 10) return;
  if (State >= kTouched) return;
  if (Cursor) Cursor->Reset();
  Touched();
}

void Tqo_Hunter::Draw(int32_t viewLeft, int32_t viewTop) {
  if (!Visible || State == kGone) return;
  const int32_t action = State == kWandering || State == kChasing ? 1 : 2;
  const int32_t x = X - viewLeft, y = Y - viewTop;
  const uint8_t mode = npc_rules::SceneMode();
  if (mode == 0) {
    DrawSink().Figure(KindId == 50012 ? TFigureRoutine::Figure : TFigureRoutine::MappedFigure, x, y, Sprite, action,
                      Direction, Frame, TSpriteStyle{}, this);
  } else if (mode == 1) {
    const uint16_t look = HunterManagerCostumeEvent() && !npc_rules::CostumeKind(KindId) ? AltSprite : Sprite;
    DrawSink().Figure(TFigureRoutine::Figure, x, y, look, action, Direction, Frame, TSpriteStyle{}, this);
  }
}

void Tqo_Hunter::DrawName(int32_t viewLeft, int32_t viewTop) {
  if (KindId == 50012 || !Visible || State == kGone) return;
  const int32_t a = X - viewLeft - 40, e = Y - viewTop;
  if (Sect >= 10 && Sect <= 37) HunterManagerText(a, e - 100, TextAt(FactionNames, Sect - 10), kHunterManagerGreen);
  else if (Sect >= 52 && Sect <= 55) HunterManagerText(a, e - 100, TextAt(FactionNames, Sect - 24), kHunterManagerGreen);
  const uint16_t colour = NameColourValue >= 351 ? kHunterManagerWhite : NameColourValue <= -351 ? kHunterManagerCyan : kHunterManagerYellow;
  HunterManagerText(a, e - 82, Name, colour);
}

void Tqo_Hunter::DrawFightMark(int32_t viewLeft, int32_t viewTop) {
  if (State != kFighting) return;
  const uint32_t now = npc_rules::Now();
  if (now - FightFrameClock > 240) {
    FightFrameClock = now;
    FightFrame = (FightFrame + 1) % 6;
  }
  if (!qo_Mans) return;
  const int32_t picture = qo_Mans->StatusPictures[2];  // "fgt001"
  if (picture <= 0) return;
  const TRect source{80 * FightFrame, 0, 80 * FightFrame + 80, 60};
  const int32_t x = X - viewLeft, y = Y - viewTop;
  const TRect dest = npc_rules::SceneMode() == 0 ? TRect{x - 16, y - 120, x + 24, y - 90} : TRect{x - 24, y - 150, x + 36, y - 105};
  DrawSink().PictureStretched(picture, source, dest, true);
}

// --- Tqo_HunterManager -----------------------------------------------------------------------

Tqo_HunterManager::Tqo_HunterManager() = default;

Tqo_HunterManager::~Tqo_HunterManager() { Clear(); }

int32_t Tqo_HunterManager::AddHunter(uint16_t number, uint16_t eventNumber, uint16_t kind) {
  if (Top >= kSlots) return -1;
  auto hunter = std::make_unique<Tqo_Hunter>();
  hunter->Number = number;
  hunter->EventNumber = eventNumber;
  hunter->KindId = kind;
  hunter->LoadKind(kind);
  const int32_t slot = Top;
  Items.push_back(std::move(hunter));
  ++Top;
  ++Count;
  return slot;
}

int32_t Tqo_HunterManager::IndexOfNumber(uint16_t number) const {
  for (int32_t i = 0; i < Top; ++i)
    if (const Tqo_Hunter* h = Items[static_cast<size_t>(i)].get(); h && h->Number == number) return i;
  return -1;
}

Tqo_Hunter* Tqo_HunterManager::HunterAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return Items[static_cast<size_t>(index)].get();
}

void Tqo_HunterManager::Clear() {
  Items.clear();
  Top = Count = 0;
}

void Tqo_HunterManager::LoadMapHunters() {
  if (!Zil_Event) return;
  const uint8_t mode = npc_rules::SceneMode();
  const int32_t cell = mode == 0 ? 48 : mode == 1 ? 20 : 0;
  const bool costume = HunterManagerCostumeEvent();
  const std::span<const MonsterEntry> placements = MonsterPlacements();
  for (size_t i = 0; i < placements.size(); ++i) {
    const MonsterEntry& p = placements[i];
    const int32_t slot = AddHunter(static_cast<uint16_t>(i), p.ObjID, p.PicId);
    Tqo_Hunter* h = HunterAt(slot);
    if (!h) break;
    h->Name = p.ObjName;
    h->X = h->LegStartX = h->HomeX = h->TargetX = cell * p.CellX;
    h->Y = h->LegStartY = h->HomeY = h->TargetY = cell * p.CellY;
    h->Direction = p.Facing;
    h->ShowFrom = p.Bytes5A;
    h->ShowUntil = p.Bytes5B;
    h->ApplyTimeWindow();
    if (costume && !npc_rules::CostumeKind(h->KindId) && !npc_rules::In(h->AltSprite, 41000, 41999))
      h->AltSprite = static_cast<uint16_t>(10664 + ProgramRandom(4));
  }
}

void Tqo_HunterManager::UpdateAll() {
  if (npc_rules::HousingView()) return;
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Hunter* h = Items[static_cast<size_t>(i)].get();
    if (!h || !h->Visible) continue;
    // One monster's fault ends only its own step of this tick.
    try {
      h->Update();
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("Tqo_Hunter.Update: ") + e.what());
    }
  }
}

void Tqo_HunterManager::ResetAll() {
  ++Resets;
  const uint32_t now = npc_rules::Now();
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Hunter* h = Items[static_cast<size_t>(i)].get();
    if (!h) continue;
    h->CooldownStart = now;
    if (h->State == Tqo_Hunter::kFighting) continue;
    if (h->State == Tqo_Hunter::kGone) {
      h->X = h->HomeX;
      h->Y = h->HomeY;
    }
    h->ApplyTimeWindow();
    h->ChaseId = 0;
    h->Reset();
    h->State = Tqo_Hunter::kIdle;
    h->FrameInterval = 120;
  }
}

void Tqo_HunterManager::SetHunterState(uint16_t number, uint8_t order, int32_t characterId) {
  Tqo_Hunter* h = HunterAt(IndexOfNumber(number));
  if (!h) return;
  const uint32_t now = npc_rules::Now();
  const bool wasOwn = h->ChasesOwn();
  switch (order) {
    case 0:
      h->Reset();
      h->State = Tqo_Hunter::kGone;
      h->FrameInterval = 120;
      h->Visible = 0;
      h->ChaseId = 0;
      break;
    case 1: {
      if (!qo_Mans || qo_Mans->IndexOfId(characterId) < 0) break;
      h->Reset();
      h->State = Tqo_Hunter::kChasing;
      h->FrameInterval = 90;
      h->ChaseId = characterId;
      h->NewChasePath();
      if (h->ChasesOwn()) h->CooldownStart = now;
      break;
    }
    case 2:
      h->Reset();
      h->State = Tqo_Hunter::kFighting;
      h->FrameInterval = 120;
      break;
    case 3:
      h->Reset();
      h->State = Tqo_Hunter::kIdle;
      if (wasOwn) h->CooldownStart = now;
      h->ChaseId = 0;
      h->FrameInterval = 120;
      break;
    case 4:
      h->X = h->HomeX;
      h->Y = h->HomeY;
      h->ApplyTimeWindow();
      if (wasOwn) h->CooldownStart = now;
      h->ChaseId = 0;
      h->Reset();
      h->State = Tqo_Hunter::kIdle;
      h->FrameInterval = 120;
      break;
    default: break;
  }
}

void Tqo_HunterManager::StopOtherChasers(uint16_t number) {
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Hunter* h = Items[static_cast<size_t>(i)].get();
    if (!h || h->Number == number || h->State != Tqo_Hunter::kChasing || !h->ChasesOwn()) continue;
    h->X = h->HomeX;
    h->Y = h->HomeY;
    h->Reset();
    h->Release();
  }
}

void Tqo_HunterManager::FindTilePath(int32_t fromX, int32_t fromY, uint16_t kind, TPathPoint& goal) {
  TGridWindow w;
  Tqo_FindPath* finder = PathFinders ? &PathFinders->Tile[TPathFinders::kMovers] : nullptr;
  if (!finder || npc_rules::SceneMode() != 0 || !MakeWindow(fromX, fromY, goal.X, goal.Y, w)) {
    goal = {-1, -1};
    return;
  }
  if (w.From == w.To) return;
  MarkWindow(*finder, w, kind);
  if (!finder->FindPath(w.From, w.To)) {
    goal = {-1, -1};
    return;
  }
  finder->FindTurns();
  if (finder->TurnCount <= 1) return;
  goal = CellCentre(w, finder->Path[finder->Turns[1]]);
}

void Tqo_HunterManager::FindScenePath(int32_t fromX, int32_t fromY, TPathPoint& goal) {
  TGridWindow w;
  Tqo_FindPath* finder = PathFinders ? &PathFinders->Scene[TPathFinders::kMovers] : nullptr;
  if (!finder || npc_rules::SceneMode() != 1 || !MakeWindow(fromX, fromY, goal.X, goal.Y, w)) {
    goal = {-1, -1};
    return;
  }
  if (w.From == w.To) return;
  MarkWindow(*finder, w, 0);
  if (!finder->FindPath(w.From, w.To)) {
    goal = {-1, -1};
    return;
  }
  finder->FindTurns();
  if (finder->TurnCount <= 1) return;
  goal = CellCentre(w, finder->Path[finder->Turns[1]]);
}

void Tqo_HunterManager::AddToDrawList(Tqo_MapCtrl& view, int32_t viewLeft, int32_t viewTop) {
  const uint8_t mode = npc_rules::SceneMode();
  if (mode != 0 && mode != 1) return;
  const bool tile = mode == 0;
  const int32_t left = viewLeft - (tile ? 45 : 60), right = viewLeft + (tile ? 845 : 860);
  const int32_t top = viewTop, bottom = viewTop + (tile ? 630 : 660);
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Hunter* h = Items[static_cast<size_t>(i)].get();
    if (!h || !h->Visible) continue;
    if (h->X < left || h->X > right || h->Y < top || h->Y > bottom) continue;
    view.AddToDrawList(h, 0, h->X, h->Y);
  }
}

void Tqo_HunterManager::Refresh(uint16_t map) {
  RefreshedMap = map;
  ++Refreshes;
  Clear();
  LoadMapHunters();
}

void Tqo_HunterManager::Update() {
  ++Frames;
  UpdateAll();
}

void Tqo_HunterManager::SetTarget(uint16_t monster, uint8_t kind, int32_t target) {
  if (Targets.size() >= 64) Targets.erase(Targets.begin());
  Targets.push_back({monster, kind, target});
  SetHunterState(monster, kind, target);
}
