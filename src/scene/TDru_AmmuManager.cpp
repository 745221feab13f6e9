#include "scene/TDru_AmmuManager.h"

#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

TDru_AmmuManager* Dru_AmmuManager = nullptr;

namespace {

template <typename T>
int32_t LowestFree(const std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots) {
  for (int32_t i = 0; i < TDru_AmmuManager::kSlots; ++i)
    if (!slots[static_cast<size_t>(i)]) return i;
  return -1;
}

// Frees the slots below the mark that carry the key; the mark becomes one
// past the highest slot still used, and stays when none is.
template <typename T>
void RemoveKeyed(std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots, int32_t key, int32_t& mark,
                 int32_t& live) {
  for (int32_t i = 0; i < mark && i < TDru_AmmuManager::kSlots; ++i) {
    std::unique_ptr<T>& slot = slots[static_cast<size_t>(i)];
    if (slot && slot->Key == key) {
      slot.reset();
      --live;
    }
  }
  for (int32_t i = TDru_AmmuManager::kSlots - 1; i >= 0; --i)
    if (slots[static_cast<size_t>(i)]) {
      mark = i + 1;
      return;
    }
}

}  // namespace

TDru_AmmuManager& TDru_AmmuManager::Create() {
  if (!Dru_AmmuManager) CreateGlobal(StageLifetime(), Dru_AmmuManager, "Dru_AmmuManager");
  return *Dru_AmmuManager;
}

void TDru_AmmuManager::Release() {
  if (Dru_AmmuManager) FreeGlobal(&Dru_AmmuManager);
}

int32_t TDru_AmmuManager::LaunchThrown(int32_t key, uint8_t kind, int32_t startX, int32_t startY, int32_t targetX,
                                       int32_t targetY, uint8_t shipHitReport, uint8_t hitFlag, uint8_t flightType,
                                       uint8_t characterHitReport) {
  const int32_t slot = LowestFree(projectiles_);
  if (slot < 0) return -1;
  ++LiveProjectiles;
  if (slot == ProjectileMark) ++ProjectileMark;
  auto p = std::make_unique<TProjectile>();
  p->Key = key;
  p->Kind = kind;
  p->State = kThrownState;
  p->StartX = startX;
  p->StartY = startY;
  p->TargetX = targetX;
  p->TargetY = targetY;
  p->ShipHitReport = shipHitReport;
  p->HitFlag = hitFlag;
  p->FlightType = flightType;
  p->CharacterHitReport = characterHitReport;
  projectiles_[static_cast<size_t>(slot)] = std::move(p);
  return slot;
}

int32_t TDru_AmmuManager::AddFire(int32_t key, uint8_t kind, int32_t x, int32_t y, int32_t characterId) {
  const int32_t slot = LowestFree(effects_);
  if (slot < 0) return -1;
  ++LiveEffects;
  if (slot == EffectMark) ++EffectMark;
  auto e = std::make_unique<TEffect>();
  e->Key = key;
  e->Kind = kind;
  e->X = x;
  e->Y = y;
  if (characterId != 0 && qo_Mans) {
    e->CharacterIndex = qo_Mans->IndexOfId(characterId);
    if (const Tqo_Man* man = qo_Mans->ManAt(e->CharacterIndex)) {
      e->OffsetX = man->X() - x;
      e->OffsetY = man->Y() - y;
    }
  }
  effects_[static_cast<size_t>(slot)] = std::move(e);
  EffectsPresent = 1;
  return slot;
}

void TDru_AmmuManager::RemoveProjectiles(int32_t key) { RemoveKeyed(projectiles_, key, ProjectileMark, LiveProjectiles); }

void TDru_AmmuManager::RemoveEffects(int32_t key) { RemoveKeyed(effects_, key, EffectMark, LiveEffects); }

void TDru_AmmuManager::ThrowFromMessage(int32_t kind, const std::string& data) {
  if (kind != kSnowballMessages) {
    WriteErrorLog("projectile throw of kind " + std::to_string(kind) + " ignored");
    return;
  }
  const TPayloadReader r(data);
  const int32_t thrower = r.Int32(0);
  const uint16_t key = r.Word(4), targetX = r.Word(6), targetY = r.Word(8);
  uint8_t report = 0;
  if (Role && thrower == Role->RoleId) {
    // The own snowball leaves the bags even when the thrower is not shown.
    Role->RemoveItem(kSnowballItem, 0, 0, kSnowballKey);
    report = 1;
  }
  Tqo_Man* man = qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(thrower)) : nullptr;
  if (!man) return;
  if (man->Transformed == 0) man->FaceTowards(targetX, targetY);
  LaunchThrown(key, kSnowball, man->X() - 5, man->Y() - 40, targetX, targetY, 0, 0, kThrownFlight, report);
}

void TDru_AmmuManager::HitFromMessage(int32_t kind, const std::string& data) {
  if (kind != kSnowballMessages) {
    WriteErrorLog("projectile hit of kind " + std::to_string(kind) + " ignored");
    return;
  }
  const TPayloadReader r(data);
  const uint16_t key = r.Word(0);
  const int32_t x = r.Word(2) - kHitBias, y = r.Word(4) - kHitBias;
  const int32_t character = r.Int32(6);
  // The snowball of this throw has come down.
  RemoveProjectiles(key);
  if (character == 0) AddFire(key, kGroundSplash, x - 50, y - 50, 0);
  else AddFire(key, kCharacterBurst, x - 30, y - 30, character);
}

const TDru_AmmuManager::TProjectile* TDru_AmmuManager::ProjectileAt(int32_t slot) const {
  return slot >= 0 && slot < kSlots ? projectiles_[static_cast<size_t>(slot)].get() : nullptr;
}

const TDru_AmmuManager::TEffect* TDru_AmmuManager::EffectAt(int32_t slot) const {
  return slot >= 0 && slot < kSlots ? effects_[static_cast<size_t>(slot)].get() : nullptr;
}
