// The battle model's automation step and its two small companions, the
// combined list and the snap of the sprites after the program window came
// back. The step runs the same on every client; only the thinker's
// decisions (side B's thinking) differ.
#include "battle/model/BattleStep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_step {

namespace {
// Advance a display counter: a shown frame (nonzero) moves on and, once it
// reaches its limit, ends. A frame that a message set past the limit ends at
// once rather than wrapping through 255.
bool Advance(uint8_t& frame, uint8_t limit) {
  if (frame == 0) return false;
  ++frame;
  if (frame < limit) return false;
  frame = 0;
  return true;
}

void AdvanceHitTrail(Human& h) {
  if (h.hpChanged == 0) return;
  for (size_t k = h.hitTrail.size() - 1; k > 0; --k) h.hitTrail[k] = h.hitTrail[k - 1];
  h.hitTrail[0] = h.fallen ? 0 : h.hpLoss;
  h.hpLoss = 0;
  if (Advance(h.hpChanged, kCounterLimit)) h.effectCode = 0;
}

void AdvanceSkillLabel(Human& h) {
  if (Advance(h.skillLabelFrame, kCounterLimit)) h.skillLabel.clear();
}

void AdvanceFloatingLabel(uint8_t& frame, int32_t& y, std::string& text) {
  if (frame == 0) return;
  y += LabelJump(frame);
  if (Advance(frame, kLabelLimit)) text.clear();
}

// Rounds to the nearest whole number, a half to the even neighbour (the
// default rounding mode).
double RoundEven(double v) { return std::nearbyint(v); }
}  // namespace

int32_t LabelJump(uint8_t f) {
  if (f == 0) return 0;
  if (f <= 12) return -((13 - f) / 3);
  if (f <= 22) return f / 7;
  if (f <= 30) return -((31 - f) / 3);
  if (f <= 35) return 1;
  return 0;
}

void AdvanceCountersA(Human& h) {
  AdvanceHitTrail(h);
  Advance(h.effectFrame1, kCounterLimit);
  Advance(h.effectFrame2, kCounterLimit);
  Advance(h.effectFrame3, kCounterLimit);
  // The counter label runs while its code and value are set, even from a
  // frame of 0, so it keeps cycling every 30 steps.
  if (h.tallyLabelCode != 0 && h.tallyLabelValue > 0) {
    ++h.tallyLabelFrame;
    if (h.tallyLabelFrame >= kCounterLimit) {
      h.tallyLabelFrame = 0;
      h.tallyLabelTotal = 0;
    }
  }
  if (Advance(h.gainLabelFrame, kCounterLimit)) h.gainLabelValue = 0;
  Advance(h.effectFrame4, kCounterLimit);
  // A cycle already at its limit ends without stepping past it.
  if (h.effect4Cycle != 0 && h.effect4Cycle < kCounterLimit && h.effect4Kind != 6) ++h.effect4Cycle;
  if (h.effect4Cycle >= kCounterLimit) h.effect4Cycle = 0;
  AdvanceSkillLabel(h);
  AdvanceFloatingLabel(h.label1Frame, h.label1Y, h.label1Text);
  AdvanceFloatingLabel(h.label2Frame, h.label2Y, h.label2Text);
  AdvanceFloatingLabel(h.label3Frame, h.label3Y, h.label3Text);
  if (Advance(h.label4Frame, kLabelLimit)) h.label4Text.clear();  // label 4 does not move
  AdvanceFloatingLabel(h.label5Frame, h.label5Y, h.label5Text);
}

void AdvanceCountersB(Human& h) {
  AdvanceHitTrail(h);
  AdvanceSkillLabel(h);
  AdvanceFloatingLabel(h.label1Frame, h.label1Y, h.label1Text);
}

void SpriteStep(Human& h) {
  const int64_t dx = std::llabs(static_cast<int64_t>(h.waypointX) - h.drawX);
  const int64_t dy = std::llabs(static_cast<int64_t>(h.waypointY) - h.drawY);
  int64_t rx = 0, ry = 0;
  if (dx < dy) rx = dy / (dx + 1);
  else if (dy < dx) ry = dx / (dy + 1);
  const int32_t stepX = static_cast<int32_t>(8 / (rx + 1)) + 1;
  const int32_t stepY = static_cast<int32_t>(8 / (ry + 1)) + 1;
  // Two separate tests on each axis: the second takes an overshoot back,
  // and it is also what moves a sprite left of (above) its waypoint.
  if (h.waypointX > h.drawX) h.drawX += stepX;
  if (h.drawX > h.waypointX) h.drawX -= stepX;
  if (h.drawY < h.waypointY) h.drawY += stepY;
  if (h.drawY > h.waypointY) h.drawY -= stepY;
}

void UpdateRunArc(Human& h) {
  if (h.runKind != 1 && h.runKind != 2) return;
  const double ex = static_cast<double>(h.screenX) - h.drawX;
  const double ey = static_cast<double>(h.screenY) - h.drawY;
  const double remaining = RoundEven(std::sqrt(ex * ex + ey * ey));
  h.walkRemaining = remaining > 2147483647.0 ? 2147483647 : static_cast<int32_t>(remaining);
  const double distance = h.walkDistance;
  double height = RoundEven((0.5 - std::fabs(h.walkRemaining / (distance + 0.001) - 0.5)) * (distance * 1.7));
  // A NaN or an arc outside 0..255 lies flat.
  if (!(height >= 0 && height < 256)) height = 0;
  if (h.runKind == 1) height = RoundEven(height - 0.007 * std::pow(height, 1.8)) + 130;
  else height = RoundEven(height - 0.003 * std::pow(height, 2.3)) + 150;
  h.runHeight = std::max(static_cast<int32_t>(height), -10);
}

void SnapToCell(const TVH_Fight& f, Human& h, bool alsoTarget) {
  const TBattleCell* cell = f.CellAt(h.cellY, h.cellX);
  if (!cell) return;
  // Screen arithmetic wraps as 32-bit values do.
  h.drawX = h.restX = static_cast<int32_t>(static_cast<uint32_t>(cell->screenX) - static_cast<uint32_t>(f.viewX) -
                                           static_cast<uint32_t>(kSpriteFootX));
  h.drawY = h.restY = static_cast<int32_t>(static_cast<uint32_t>(cell->screenY) - static_cast<uint32_t>(f.viewY) -
                                           static_cast<uint32_t>(kSpriteFootY));
  if (alsoTarget) {
    h.screenX = h.drawX;
    h.screenY = h.drawY;
  }
}

bool Walk(TVH_Fight& f, uint8_t side, int32_t slot, bool markWalking) {
  if (slot < 0 || slot >= TVH_Fight::kSideSlots) return false;
  Human& h = side == 1 ? f.sideA[static_cast<size_t>(slot)] : f.sideB[static_cast<size_t>(slot)];
  if (!h.inUse || h.fallen) return false;
  if (!h.arrived) {
    if (markWalking) h.actionState = 1;
    AdvanceAlongPath(side, slot);
    SpriteStep(h);
    UpdateRunArc(h);
  }
  if (h.arrived || std::llabs(static_cast<int64_t>(h.drawX) - h.screenX) > kArrivalReach ||
      std::llabs(static_cast<int64_t>(h.drawY) - h.screenY) > kArrivalReach)
    return false;
  h.arrived = 1;
  h.runKind = 0;
  if (h.actionState == 1) h.actionState = 0;
  SnapToCell(f, h, false);
  TriggerTrapsAt(h.cellY, h.cellX, h.camp);
  if (side == 1) f.sideAMoved = 1;
  else f.sideBMoved = 1;
  return true;
}

}  // namespace battle_step

void TVH_Fight::StepUpdate() {
  if (combinedStale) BuildCombinedList();
  const int32_t a = std::min<int32_t>(countA, kSideSlots), b = std::min<int32_t>(countB, kSideSlots);
  for (int32_t slot = 0; slot < a; ++slot)
    if (sideA[static_cast<size_t>(slot)].inUse) battle_step::AdvanceCountersA(sideA[static_cast<size_t>(slot)]);
  for (int32_t slot = 0; slot < b; ++slot)
    if (sideB[static_cast<size_t>(slot)].inUse) battle_step::AdvanceCountersB(sideB[static_cast<size_t>(slot)]);
  UpdateSideA();
  UpdateSideB();
  if (sideAMoved || sideBMoved) RemarkMoveRange();
  TowersChooseShots();
  ExitItemTick();
  if (formationActive && (sideAMoved || buttonsChanged)) UpdateFormationMembers();
  if (rangeFlagsStale || sideAMoved || sideBMoved) UpdateRangeFlags();
  constexpr uint32_t kEndCodeWaitMs = 15000;
  if (endJudgeDue || endJudgeForced || (endCode != 0 && endTimer && endTimer->ElapsedMs() > kEndCodeWaitMs))
    JudgeBattleEnd();
  BuildCombinedList();
  combinedStale = rangeFlagsStale = endJudgeDue = buttonsChanged = sideAMoved = sideBMoved = 0;
}

void TVH_Fight::ExitItemTick() {
  constexpr uint8_t kEscapeFrames = 7;
  constexpr uint16_t kEscapedCode = 6;
  if (bodyguardSummoned1 <= kEscapeFrames) return;
  endCode = kEscapedCode;
  endJudgeForced = 1;
  JudgeBattleEnd();
  bodyguardSummoned1 = 0;
}

void TVH_Fight::BuildCombinedList() {
  const int32_t a = std::min<int32_t>(countA, kSideSlots), b = std::min<int32_t>(countB, kSideSlots);
  for (int32_t slot = 0; slot < a; ++slot) {
    Human& entry = combined[static_cast<size_t>(slot)];
    entry = sideA[static_cast<size_t>(slot)];
    entry.combinedSide = 1;
  }
  for (int32_t slot = 0; slot < b; ++slot) {
    Human& entry = combined[static_cast<size_t>(a + slot)];
    entry = sideB[static_cast<size_t>(slot)];
    entry.combinedSide = 2;
  }
}

void TVH_Fight::ReanchorAfterActivate() {
  if (reanchorCounter == 1 || reanchorCounter == 2) ++reanchorCounter;
  if (reanchorCounter <= 2) return;
  const int32_t a = std::min<int32_t>(countA, kSideSlots), b = std::min<int32_t>(countB, kSideSlots);
  for (int32_t slot = 0; slot < a; ++slot)
    if (sideA[static_cast<size_t>(slot)].inUse) battle_step::SnapToCell(*this, sideA[static_cast<size_t>(slot)], true);
  for (int32_t slot = 0; slot < b; ++slot)
    if (sideB[static_cast<size_t>(slot)].inUse) battle_step::SnapToCell(*this, sideB[static_cast<size_t>(slot)], true);
  BuildCombinedList();
  ++reanchorCounter;
  if (reanchorCounter > 6) reanchorCounter = 0;
}
