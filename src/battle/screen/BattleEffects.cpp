// The battle effects tick: the action effects of the fighters and the
// strikes of the battle objects, played one frame per call through the
// skill catalogue's effect player, and the battle screen's animation
// counters. The tick is the controller's (TVH), but it lives with the
// screen because it advances the frames of the screen's picture layers.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TProgramSettings.h"
#include "world/GameRules.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillMoveTiming.h"

namespace battle_effects {

constexpr uint8_t kSideAEffect = 1;
constexpr uint8_t kSideBEffect = 2;
constexpr uint8_t kEffectPlaying = 2;  // actionPhase while the effect plays
constexpr uint8_t kDestroyed = 2;      // a battle object's state

constexpr int32_t kHealMove = 801001;
constexpr int32_t kHiddenWeaponMove = 801401;
constexpr int32_t kTowerMove = 801401;       // object kinds 5 and 6
constexpr int32_t kStrikeMove7 = 407301;     // object kind 7
constexpr int32_t kStrikeMove8 = 407201;     // object kind 8
constexpr int32_t kSideBOwnerBase = 1000;    // the effect owner numbers of side B
constexpr int32_t kObjectOwnerBase = 2000;   // ... and of the battle objects
constexpr int32_t kMercenaryKind = 38179;

constexpr uint8_t kCmdActionEnd = 216;
constexpr uint8_t kCmdObjectEnd = 241;
constexpr uint8_t kCmdWarActionEnd = 242;
constexpr uint8_t kCmdWarKind8End = 246;

// The name over a fighter's own effect; the battle screen gives no other
// colour for it.
constexpr uint16_t kEffectNameColour = 0xFFE0;

// The structures of the sieges report no action end.
bool IsStructureKind(int32_t characterId) {
  return (characterId >= 44003 && characterId <= 44007) || (characterId >= 44009 && characterId <= 44999) ||
         (characterId >= 41391 && characterId <= 41399);
}

// The object kinds that strike with an effect, and their effect kinds.
uint8_t ObjectEffectKind(uint16_t kind) {
  switch (kind) {
    case 45006: case 45007: case 45023: case 45024: return 5;
    case 45025: return 6;
    case 45026: return 7;
    case 45027: return 8;
    default: return 0;
  }
}

// Time since a stamp on the game clock, without the 32-bit overflow.
int64_t Since(int32_t now, int32_t stamp) { return static_cast<int64_t>(now) - static_cast<int64_t>(stamp); }

// x := x + 1, back to `restart` past `last`.
template <typename T>
void Step(T& x, int32_t last, int32_t restart = 0) {
  const int32_t next = static_cast<int32_t>(x) + 1;
  x = static_cast<T>(next > last ? restart : next);
}

void StepFrame(int32_t slot, int32_t last) {
  if (TMyImage* layer = BattlePicture(slot)) Step(layer->frameCounter, last);
}

// The point effects aim at on a cell: (screenX + 45, screenY - 50).
struct TEffectPoint {
  int32_t x = 0, y = 0;
};
bool TargetPoint(const TVH_Fight& fight, int32_t row, int32_t col, TEffectPoint& point) {
  const TBattleCell* cell = fight.CellAt(row, col);
  if (!cell) return false;
  point = {cell->screenX + 45, cell->screenY - 50};
  return true;
}

// Bad effect data is logged once per slot and battle, then skipped quietly.
enum TFaultGroup : size_t {
  kFaultSideA = 0,
  kFaultSideB = TVH_Fight::kSideSlots,
  kFaultObject = 2 * TVH_Fight::kSideSlots,
};
void LogFaultOnce(TVH_Fight& fight, TFaultGroup group, int32_t index, const std::string& what) {
  const size_t bit = static_cast<size_t>(group) + static_cast<size_t>(index);
  if (bit >= fight.effectFaultLogged.size() || fight.effectFaultLogged.test(bit)) return;
  fight.effectFaultLogged.set(bit);
  static const char* const kGroupNames[] = {"side A fighter ", "side B fighter ", "battle object "};
  const size_t name = group == kFaultSideA ? 0 : group == kFaultSideB ? 1 : 2;
  WriteErrorLog(std::string("battle effect of ") + kGroupNames[name] + std::to_string(index) + " skipped: " + what);
}

// The effect move a fighter's action plays: the skill's effect class first,
// then the healing and hidden-weapon actions, else its own move.
int32_t EffectMoveOf(const Human& h) {
  const uint8_t effectClass = KFManager ? KFManager->SkillEffectClass(h.moveCode) : 0;
  if (effectClass == 10) return kHealMove;
  if (effectClass == 15) return kHiddenWeaponMove;
  if (h.actionState >= 171 && h.actionState <= 173) return kHealMove;
  if (h.actionState == 4) return kHiddenWeaponMove;
  return h.moveCode;
}

// One frame of `move` for owner number `owner`: whether it finished, and
// the effect's handle (-1 none). Without the skill catalogue nothing can
// play, so the effect ends at once and the action goes on. A move the
// catalogue has no effect for is bad data: logged once, the effect waits.
struct TFrame {
  bool finished = false;
  int32_t handle = -1;
};
TFrame PlayFrame(TVH_Fight& fight, TFaultGroup group, int32_t index, int32_t move, int32_t owner, TEffectPoint from,
                 TEffectPoint to) {
  if (!KFManager) return {true, -1};
  int32_t kind = 0;
  const int32_t handle = KFManager->LoadMoveEffect(move, kind, owner, 0);
  if (handle < 0) {
    LogFaultOnce(fight, group, index, "move " + std::to_string(move) + " has no effect");
    return {false, -1};
  }
  return {KFManager->PlayEffectFrame(from.x, from.y, handle, to.x, to.y), handle};
}

// The catalogue learns which fighter plays and starts its effect over; a
// move without the wait clears the catalogue's delay flag.
void PrepareFighterEffect(const Human& h) {
  if (!KFManager) return;
  if (h.fighterId != 0) KFManager->SetEffectSpeed(h.fighterId);
  if (h.fighterId != 0) KFManager->ResetFighterEffect(h.fighterId);
  if (IsNoDelaySkillMove(h.moveCode)) KFManager->EffectDelayFlag = 0;
}

void PlaySideAEffect(TVH_Fight& fight, int32_t index, TEffectPoint from, TEffectPoint to) {
  Human* h = fight.SideA(index);
  if (!h) return;
  if (Test_KongFuId > 0) h->moveCode = Test_KongFuId;
  const int32_t move = EffectMoveOf(*h);
  PrepareFighterEffect(*h);
  const bool local = index == 0;
  if (fight.skipEffectOnce == 1 && local) {
    fight.skipEffectOnce = 0;
    ++h->actionPhase;
    h->actionState = 0;
    return;
  }
  TFrame frame = PlayFrame(fight, kFaultSideA, index, move, index, from, to);
  // While this client paces its commands, the local action the server
  // already granted does not wait for its picture.
  if (local && IsRoleBattleFlagSet() && h->sendToken != 0) {
    frame.finished = true;
    if (KFManager && frame.handle >= 0) KFManager->RewindEffect(frame.handle);
  }
  if (!frame.finished) return;
  fight.lastEffectEnd = BattleWallClock();
  fight.lastEffectMove = h->moveCode;
  ++h->actionPhase;
  if (!local) return;
  const uint8_t war = fight.warKind;
  const bool teamWar = war == 11 || war == 15;
  if (teamWar || (war == 12 && fight.battleMapId >= 9601 && fight.battleMapId <= 9603)) {
    SendBattleCommand(kCmdWarActionEnd, 0, 0);
    if (teamWar) fight.actionReported = 1;
  } else {
    SendBattleCommand(kCmdActionEnd, 0, 0);
  }
  if (war == 5) SendBattleCommand(kCmdWarActionEnd, 0, 0);
  if (war == 8) SendBattleCommand(kCmdWarKind8End, 0, 0);
}

void PlaySideBEffect(TVH_Fight& fight, int32_t index, TEffectPoint from, TEffectPoint to) {
  Human* h = fight.SideB(index);
  if (!h) return;
  const int32_t move = EffectMoveOf(*h);
  PrepareFighterEffect(*h);
  if (!PlayFrame(fight, kFaultSideB, index, move, index + kSideBOwnerBase, from, to).finished) return;
  ++h->actionPhase;
  // The thinker reports for the computer's fighters; a mercenary's own
  // player reports for it.
  const int32_t localId = fight.sideA[0].fighterId;
  const bool ownMercenary = h->characterId == kMercenaryKind && localId != 0 && h->ownerId == localId;
  if (!fight.isThinker && !ownMercenary) return;
  const bool structure = IsStructureKind(h->characterId);
  if (!structure) SendBattleCommand(kCmdActionEnd, 1, index);
  if (fight.warKind == 5 && !structure) SendBattleCommand(kCmdWarActionEnd, 1, index);
  if (fight.warKind == 8) SendBattleCommand(kCmdWarKind8End, 1, index);
}

void PlayObjectEffect(TVH_Fight& fight, uint8_t kind, int32_t index, TEffectPoint from, TEffectPoint to) {
  TBattleObject* o = fight.Object(index);
  if (!o) return;
  const int32_t move = kind == 7 ? kStrikeMove7 : kind == 8 ? kStrikeMove8 : kTowerMove;
  if (!PlayFrame(fight, kFaultObject, index, move, index + kObjectOwnerBase, from, to).finished) return;
  if (o->animState != 0 && fight.isThinker) SendBattleCommand(kCmdObjectEnd, 5, index);
  o->animState = 0;
}

// The point a fighter's effect leaves from; a far-off drawing point or view
// (a damaged battle record) is held to the 32-bit range rather than wrapping.
TEffectPoint FighterSource(const TVH_Fight& fight, const Human& h) {
  const auto held = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return {held(int64_t{h.drawX} + fight.viewX + 120), held(int64_t{h.drawY} + fight.viewY + 50)};
}

// One fighter's action effect (side 1 or 2) while it plays.
void TickActionEffect(TVH& vh, TVH_Fight& fight, uint8_t side, int32_t i, Human& h) {
  if (h.actionPhase != kEffectPlaying) return;
  TEffectPoint to;
  if (!TargetPoint(fight, h.target2Y, h.target2X, to)) {
    LogFaultOnce(fight, side == kSideAEffect ? kFaultSideA : kFaultSideB, i,
                 "target cell (" + std::to_string(h.target2Y) + ", " + std::to_string(h.target2X) +
                     ") outside the grid");
    return;
  }
  const TEffectPoint from = FighterSource(fight, h);
  const uint8_t phase = h.actionPhase;
  vh.PlayActionEffect(side, i, to.y, to.x, from.y, from.x);
  if (h.actionPhase != phase) h.effectFrameCounter = 0;
}

// A named effect on the fighter itself (side A): its name over the fighter
// and the effect on its own cell until it has played.
void TickOwnEffect(TVH& vh, TVH_Fight& fight, int32_t i, Human& h) {
  if (h.effectMove == 0) return;
  TEffectPoint at;
  if (!TargetPoint(fight, h.cellY, h.cellX, at)) {
    LogFaultOnce(fight, kFaultSideA, i,
                 "own cell (" + std::to_string(h.cellY) + ", " + std::to_string(h.cellX) + ") outside the grid");
    return;
  }
  const int32_t nameX = h.drawX + fight.viewX - 4 * static_cast<int32_t>(h.effectName.size()) + 130;
  vh.DrawStyledText(1, nameX, h.drawY + fight.viewY + 10, h.effectName, 15, kEffectNameColour);
  if (!PlayFrame(fight, kFaultSideA, i, h.effectMove, i, at, at).finished) return;
  h.effectMove = 0;
  h.effectName.clear();
  h.effectCounter = 0;
  h.effectDone = 0;
}

void TickObjects(TVH& vh, TVH_Fight& fight) {
  // The tournaments and the role-play fight show no object strikes.
  if (fight.warKind == 11 || fight.warKind == 13 || fight.warKind == 15) return;
  const int32_t count = std::min<int32_t>(fight.objectCount, static_cast<int32_t>(fight.objects.size()));
  for (int32_t i = 0; i < count; ++i) {
    TBattleObject& o = fight.objects[static_cast<size_t>(i)];
    if (!o.inUse || o.state == kDestroyed || o.animState == 0) continue;
    const uint8_t kind = ObjectEffectKind(o.kind);
    if (kind == 0) continue;
    try {
      const TBattleCell* anchor = fight.CellAt(o.anchorRow, o.anchorCol);
      TEffectPoint to;
      if (!anchor || !TargetPoint(fight, o.targetRow, o.targetCol, to)) {
        LogFaultOnce(fight, kFaultObject, i, "anchor or target cell outside the grid");
        continue;
      }
      const TEffectPoint from{anchor->screenX + 48, anchor->screenY + 16 - (o.heightLevel * 32 - 64)};
      vh.PlayActionEffect(kind, i, to.y, to.x, from.y, from.x);
    } catch (const std::exception& e) {
      LogFaultOnce(fight, kFaultObject, i, e.what());
    }
  }
}

}  // namespace battle_effects

void TVH::PlayActionEffect(uint8_t kind, int32_t index, int32_t toY, int32_t toX, int32_t fromY, int32_t fromX) {
  using namespace battle_effects;
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  const TEffectPoint from{fromX, fromY}, to{toX, toY};
  switch (kind) {
    case kSideAEffect: return PlaySideAEffect(*fight, index, from, to);
    case kSideBEffect: return PlaySideBEffect(*fight, index, from, to);
    case 5: case 6: case 7: case 8: return PlayObjectEffect(*fight, kind, index, from, to);
    default: return;
  }
}

void TVH::UpdateBattleEffects() {
  using namespace battle_effects;
  TVH_Fight* fight = VH_Fight;
  if (fight) {
    const int32_t countA = std::min<int32_t>(fight->countA, TVH_Fight::kSideSlots);
    for (int32_t i = 0; i < countA; ++i) {
      Human& h = fight->sideA[static_cast<size_t>(i)];
      if (!h.inUse) continue;
      try {
        TickActionEffect(*this, *fight, kSideAEffect, i, h);
        TickOwnEffect(*this, *fight, i, h);
      } catch (const std::exception& e) {
        LogFaultOnce(*fight, kFaultSideA, i, e.what());
      }
    }
    const int32_t countB = std::min<int32_t>(fight->countB, TVH_Fight::kSideSlots);
    for (int32_t i = 0; i < countB; ++i) {
      Human& h = fight->sideB[static_cast<size_t>(i)];
      if (!h.inUse || h.actionPhase != kEffectPlaying) continue;
      try {
        TickActionEffect(*this, *fight, kSideBEffect, i, h);
      } catch (const std::exception& e) {
        LogFaultOnce(*fight, kFaultSideB, i, e.what());
      }
    }
    TickObjects(*this, *fight);
  }

  const int32_t now = GameTickMs();
  const uint8_t war = fight ? fight->warKind : warKind;
  const int32_t map = fight ? fight->battleMapId : battleMapId;
  const bool effectAnimation = fight && fight->effectAnimationOn;
  if (Since(now, stamp300) > 300) {
    Step(counter300, 5);
    stamp300 = now;
  }
  if (Since(now, stamp80) > 80) {
    Step(counter80a, 10);
    Step(counter80b, 28);
    StepFrame(kSlotStatus9, 11);
    StepFrame(kSlotArt1, 5);
    StepFrame(kSlotTwelve1, 7);
    if (fight) {
      Human& local = fight->sideA[0];
      TMyImage* formed = BattlePicture(kSlotTwelve13);
      if (local.formationFormed && formed && formed->frameCounter < 5) ++formed->frameCounter;
      if (local.lastFormation) {
        TMyImage* last = BattlePicture(kSlotTwelve14);
        if (last && last->frameCounter < 5) ++last->frameCounter;
        if (!last || last->frameCounter >= 5) local.lastFormation = 0;
      }
    }
    if (effectAnimation) ++screenState[kEntryEffectFrames];
    if (war == 19) {
      Step(screenState[68], 5);
      Step(screenState[69], 41);
      Step(screenState[73], 41);
      if (screenState[70] > 0) Step(screenState[70], 19);
      if (screenState[71] > 0) Step(screenState[71], 19);
      if (screenState[kEntryWarModeCounter] > 0) Step(screenState[kEntryWarModeCounter], 19, 1);
    }
    if (war == 21 && screenState[kEntryWarKind21Counter] > 0) Step(screenState[kEntryWarKind21Counter], 39);
    stamp80 = now;
    // A battle weather whose stamp is older than 3 s ends. Nothing stamps
    // the weather the battle start keeps yet: without a stamp that weather
    // stays (clearing it at the first tick would lose it for the battle).
    if (screenState[kEntryWeatherStamp] != 0 && Since(now, screenState[kEntryWeatherStamp]) > 3000 && SceneCtrl)
      SceneCtrl->SceneWeather = 0;
    const uint32_t flags = static_cast<uint32_t>(screenState[kEntryFlags]);
    if ((flags & 0xFF00u) != 0 && Since(now, screenState[kEntryTimedFlagStamp]) > 20000) {
      screenState[kEntryFlags] = static_cast<int32_t>(flags & ~0xFF00u);
      screenState[kEntryWarModeCounter] = 0;
    }
  }
  if (Since(now, screenState[kEntryStamp200]) >= 201) {
    if (effectAnimation) {
      Step(screenState[kEntryEffectPhase], 3);
      ++screenState[kEntryEffectFrames];
    }
    if (war == 19) Step(screenState[72], 23);
    if (war == 14 && map == 1713200) Step(warMode13200Counter, 12, 5);
    if (war == 14 && map == 1713300) Step(warMode13300Counter, 5);
    screenState[kEntryStamp200] = now;
  }
  // The serpent crawls a step every frame and one more, with its next
  // frame, every 200 ms.
  if (fight && fight->SnakeEffectOn) {
    ++snakeStep;
    const uint32_t clock = GameClockMs();
    if (clock - snakeStamp >= 200) {
      ++snakeStep;
      snakeFrame = static_cast<uint8_t>((snakeFrame + 1) % 4);
      snakeStamp = clock;
    }
  }
}
