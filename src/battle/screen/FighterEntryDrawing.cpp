// One fighter of the battle field's depth-sorted draw list: its tournament
// counters, war kind 11's camp scores, the sprite by the fighter's kind,
// the skill show, the own role's timers, the timed effect and the effect
// pictures laid over the sprite. The labels come later in the frame.
#include <cstdint>
#include <string>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/FighterPoint.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "requests/TRequestWriter.h"
#include "world/arts/TROV_PureShow.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_entry_drawing {

// NPC kinds with their own drawing.
constexpr int32_t kFirstStructureKind = 50001, kLastStructureKind = 50005;
constexpr int32_t kFirstLowFigureKind = 40000, kLastLowFigureKind = 40999;
constexpr int32_t kOwnedCompanionKind = 38179;  // a player's companion; its effects are its owner's
constexpr int32_t kCompanionKind = 38520;

// The tournament counters step at most this often; A runs 20..30, B 0..28
// and C 0..21 (each restarts when it reaches its limit).
constexpr uint32_t kTournamentStepMs = 100;
constexpr int32_t kCounterALimit = 31, kCounterARestart = 20;
constexpr int32_t kCounterBLimit = 29, kCounterCLimit = 22;

// A fallen structure fades from this level and leaves the field at or below
// the last.
constexpr uint8_t kFadeStart = 250, kFadeGone = 10;

// The timed effect's strip: 13 frames of 150 x 149, one every 50 ms.
constexpr uint32_t kTimedFrameMs = 50;
constexpr uint8_t kTimedLastFrame = 12, kTimedStaleFrame = 13;
constexpr int32_t kTimedFrameW = 150, kTimedFrameH = 149;

// The cooperation mark plays up to this frame and holds it.
constexpr uint8_t kCoopMarkLastFrame = 8;

constexpr uint16_t kOwnScoreColour = 0xFFE0, kEnemyScoreColour = 0xF800;
constexpr int32_t kScoreLineHeight = 15;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Fighter ids: NPCs from 100,000,001, players below 100,000,000; exactly
// 100,000,000 is neither and has no sprite.
bool IsNpc(const Human& h) { return h.fighterId > kFirstNpcFighterId; }
bool IsPlayer(const Human& h) { return h.fighterId < kFirstNpcFighterId; }
bool IsStructure(const Human& h) { return IsNpc(h) && In(h.characterId, kFirstStructureKind, kLastStructureKind); }
bool IsOwnedCompanion(const Human& h) { return IsNpc(h) && h.characterId == kOwnedCompanionKind; }

bool IsOwnPlayer(int32_t id) {
  const int32_t own = OwnManId();
  return own != 0 && id == own;
}

// A stopwatch has run out once more whole seconds than its duration have
// passed on the game clock; the difference is taken unsigned so that the
// clock's 32-bit wrap does not end it early.
bool Expired(uint32_t startMs, int32_t seconds) {
  const uint32_t elapsed = (GameClockMs() - startMs) / 1000;
  return seconds < 0 || elapsed > static_cast<uint32_t>(seconds);
}

int16_t Stepped(int16_t counter, int32_t limit, int32_t restart) {
  const int32_t next = counter + 1;
  return static_cast<int16_t>(next >= limit ? restart : next);
}

void StepTournamentCounters(Human& record) {
  const uint32_t now = GameClockMs();
  if (now - record.effectStepStamp <= kTournamentStepMs) return;
  if (record.effectA) record.effectAFrame = Stepped(record.effectAFrame, kCounterALimit, kCounterARestart);
  if (record.effectB) {
    record.effectB1Frame = Stepped(record.effectB1Frame, kCounterBLimit, 0);
    record.effectB2Frame = Stepped(record.effectB2Frame, kCounterCLimit, 0);
  }
  record.effectStepStamp = now;
}

// War kind 11: the own player's camp score first, whichever camp it is.
void DrawCampScores(TVH& vh, const Human& h) {
  const bool campOne = h.camp == 1;
  const int32_t own = campOne ? vh.campScore1 : vh.campScore2;
  const int32_t enemy = campOne ? vh.campScore2 : vh.campScore1;
  vh.DrawStyledText(1, 60, 20, "我方分数:" + std::to_string(own), kScoreLineHeight, kOwnScoreColour);
  vh.DrawStyledText(1, 60, 40, "敌方分数:" + std::to_string(enemy), kScoreLineHeight, kEnemyScoreColour);
}

// The side-B record of combined entry c; nil outside side B.
Human* SideBRecordOf(TVH_Fight& f, int32_t c) {
  const int32_t slot = c - static_cast<int32_t>(f.countA);
  return slot >= 0 && slot < TVH_Fight::kSideSlots ? &f.sideB[static_cast<size_t>(slot)] : nullptr;
}

// The fighter's own side record by the side the combined entry came from;
// nil for any other side or an index outside its list.
const Human* SideRecordOf(TVH_Fight& f, int32_t c, const Human& h) {
  if (h.combinedSide == 1) return c < TVH_Fight::kSideSlots ? &f.sideA[static_cast<size_t>(c)] : nullptr;
  if (h.combinedSide == 2) return SideBRecordOf(f, c);
  return nullptr;
}

// The side-A record of a companion's owner; nil when the index is outside.
const Human* PartnerOf(const TVH_Fight& f, const Human& h) {
  const int32_t slot = h.ownerSlot;
  return slot >= 0 && slot < TVH_Fight::kSideSlots ? &f.sideA[static_cast<size_t>(slot)] : nullptr;
}

void DrawSprite(TVH& vh, TVH_Fight& f, int32_t c, Human& h, int32_t ax, int32_t ay) {
  const int32_t frame = h.drawFrame, direction = h.facing;
  if (h.fallen) {
    // Of the fallen only a structure stays, fading out from its side-B
    // record's level, which its sprite lowers while it is drawn.
    if (!IsStructure(h)) return;
    Human* record = SideBRecordOf(f, c);
    if (!record) return;
    record->actionState = 0;
    if (record->fadeLevel == 0) record->fadeLevel = kFadeStart;
    h.fadeLevel = record->fadeLevel;
    if (record->fadeLevel > kFadeGone) vh.DrawFighterSprite(2, c, ax, ay, frame, direction);
    return;
  }
  if (h.fighterId == 0 || h.placement != 0) return;
  if (IsNpc(h)) {
    const int32_t kind = h.characterId;
    const int32_t localId = f.sideA[0].fighterId;
    if (In(kind, kFirstLowFigureKind, kLastLowFigureKind)) {
      vh.DrawFighterSprite(1, c, ax, ay, frame, direction);
    } else if ((kind == kOwnedCompanionKind && h.ownerId != 0 && h.ownerId == localId) || kind == kCompanionKind) {
      vh.DrawCompanionFigure(h.ownerSlot, c, ax, ay, frame, direction);
    } else if (In(kind, kFirstStructureKind, kLastStructureKind)) {
      vh.DrawFighterSprite(2, c, ax, ay, frame, direction);
    } else {
      vh.DrawFighterSprite(1, c, ax, ay, frame, direction);
    }
  } else if (IsPlayer(h)) {
    vh.DrawFighterSprite(0, c, ax, ay, frame, direction);
  }
}

void DrawSkillShow(const Human& h, int32_t c, int32_t ax, int32_t ay) {
  if (!ROV_PureShow || !IsPlayer(h)) return;
  const int32_t a = h.hitEffectCode, b = h.auraEffectCode;
  if (In(a, 17, 19) || In(a, 21, 33) || In(a, 59, 62)) ROV_PureShow->DrawForFighter(2, ax, ay, c);
  if (In(b, 34, 43) || b == 73) ROV_PureShow->DrawForFighter(3, ax, ay, c);
}

void PlayTimedEffect(const Human& h, int32_t ax, int32_t ay) {
  if (!h.timedEffect || !IsPlayer(h)) return;
  TFighterTimedEffect& e = *h.timedEffect;
  if (e.running == 0) return;
  // An effect that ends now still shows this frame.
  if (Expired(e.startMs, e.seconds)) {
    if (IsOwnPlayer(h.fighterId)) TRequestWriter{0x31, 0x04}.Send();
    e.running = 0;
  }
  if (e.frame > kTimedStaleFrame) e.frame = 0;
  const uint32_t now = GameClockMs();
  if (now - e.frameStamp >= kTimedFrameMs) {
    e.frameStamp = now;
    e.frame = e.frame >= kTimedLastFrame ? 0 : static_cast<uint8_t>(e.frame + 1);
  }
  DrawSheetAdditive(e.picture.get(), StackedFrame(e.frame, kTimedFrameW, kTimedFrameH), ax - 75, ay - 120);
}

void DrawOverlayC(const Human& h, int32_t ax, int32_t ay) {
  if (h.overlayC1 == 0 || h.overlayC2 == 0 || h.actionState == 1) return;
  DrawSlotAdditive(kSlot217, StackedFrame(h.overlayCFrame, 200, 200), ax - 100, ay - 150);
}

void DrawEffectA(const TVH_Fight& f, const Human& h, int32_t ax, int32_t ay) {
  if (h.placement != 0) return;
  const Human* source = IsOwnedCompanion(h) ? PartnerOf(f, h) : &h;
  if (!source || source->effect4Cycle == 0) return;
  const int32_t frame = source->effect4Cycle;
  switch (source->effect4Kind) {
    case 7: DrawSlotAdditive(kSlot048, StackedFrame(frame, 150, 150), ax - 80, ay - 130); break;
    case 8: break;
    default: DrawSlotAdditive(kSlot092, StackedFrame(frame, 150, 150), ax - 75, ay - 110); break;
  }
}

void DrawEffectB(TVH_Fight& f, const Human& h, int32_t ax, int32_t ay) {
  if (h.placement != 0 || h.fallen) return;
  const Human* source = IsOwnedCompanion(h) ? PartnerOf(f, h) : &h;
  if (!source || source->fallen || source->effectFrameB == 0) return;
  DrawSlotAdditive(kSlot110, StackedFrame(source->effectFrameB, 160, 160), ax - 80, ay - 120);
  // While the gain shows, the local fighter's inner power catches up with
  // the own role's.
  Human& local = f.sideA[0];
  if (Role && local.fighterId != 0 && source->fighterId == local.fighterId && local.energy < Role->InnerForce)
    local.energy = Role->InnerForce;
}

void DrawCoopMark(TVH& vh, int32_t c, int32_t ax, int32_t ay) {
  if (c != 0 || vh.coopMarkFrame == 0) return;
  DrawSlotAdditive(kSlot003, StackedFrame(vh.coopMarkFrame, 150, 150), ax - 70, ay - 70);
  if (vh.coopMarkFrame < kCoopMarkLastFrame) ++vh.coopMarkFrame;
}

}  // namespace fighter_entry_drawing

void TVH::DrawListEntry(int32_t slot) {
  using namespace fighter_entry_drawing;
  if (!VH_Fight || slot < 0 || slot >= TVH_Fight::kDrawSlots) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t c = f.drawSlots[static_cast<size_t>(slot)].entry;
  if (c < 0 || c >= TVH_Fight::kCombinedSlots) return;
  Human& h = f.combined[static_cast<size_t>(c)];

  if (c < TVH_Fight::kSideSlots) StepTournamentCounters(f.sideA[static_cast<size_t>(c)]);
  if (f.warKind == 11 && IsOwnPlayer(h.characterId)) DrawCampScores(*this, h);

  if (f.labelsHidden != 0 || h.inUse == 0) return;
  const Human* own = SideRecordOf(f, c, h);
  if (!own || own->inUse == 0) return;

  // Screen arithmetic wraps as 32-bit values do.
  const int32_t x = static_cast<int32_t>(static_cast<uint32_t>(h.drawX) + static_cast<uint32_t>(f.viewX));
  const int32_t y = static_cast<int32_t>(static_cast<uint32_t>(h.drawY) + static_cast<uint32_t>(f.viewY));
  if (!TVH_Fight::IsNearScreen(x, y) && !IsStructure(h)) return;
  int32_t ax = 0, ay = 0;
  FighterFootPoint(f, h, ax, ay);

  DrawSprite(*this, f, c, h, ax, ay);
  DrawSkillShow(h, c, ax, ay);
  if (IsOwnPlayer(h.fighterId)) {
    if (Tqo_Man* man = OwnMan()) man->CheckOwnTimedEffects();
  }
  PlayTimedEffect(h, ax, ay);
  if (h.runKind != 0) ay -= h.runHeight;
  DrawOverlayC(h, ax, ay);
  DrawEffectA(f, h, ax, ay);
  DrawEffectB(f, h, ax, ay);
  DrawCoopMark(*this, c, ax, ay);
}
