#include "scene/TDru_AmmuManager.h"

#include <array>
#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/Tqo_MrgFile.h"
#include "net/TPayloadReader.h"
#include "sea/model/TDru_BoatManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_AmmuManager* Dru_AmmuManager = nullptr;

namespace ammu_manager {

template <typename T>
int32_t LowestFree(const std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots) {
  for (int32_t i = 0; i < TDru_AmmuManager::kSlots; ++i)
    if (!slots[static_cast<size_t>(i)]) return i;
  return -1;
}

// The mark becomes one past the highest slot still used, and stays when
// none is.
template <typename T>
void LowerMark(const std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots, int32_t& mark) {
  for (int32_t i = TDru_AmmuManager::kSlots - 1; i >= 0; --i)
    if (slots[static_cast<size_t>(i)]) {
      mark = i + 1;
      return;
    }
}

// Frees the slots below the mark whose object carries the key.
template <typename T, typename Key>
void RemoveKeyed(std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots, Key key, int32_t& mark,
                 int32_t& live) {
  for (int32_t i = 0; i < mark && i < TDru_AmmuManager::kSlots; ++i) {
    std::unique_ptr<T>& slot = slots[static_cast<size_t>(i)];
    if (slot && slot->Id == key) {
      slot.reset();
      --live;
    }
  }
  LowerMark(slots, mark);
}

// Takes the lowest free slot for a new object: live count and mark follow.
template <typename T>
int32_t TakeSlot(const std::array<std::unique_ptr<T>, TDru_AmmuManager::kSlots>& slots, int32_t& mark,
                 int32_t& live) {
  const int32_t slot = LowestFree(slots);
  if (slot < 0) return -1;
  ++live;
  if (slot == mark) ++mark;
  return slot;
}

}  // namespace ammu_manager

TDru_AmmuManager::~TDru_AmmuManager() = default;

TDru_AmmuManager& TDru_AmmuManager::Create() {
  if (!Dru_AmmuManager) CreateGlobal(StageLifetime(), Dru_AmmuManager, "Dru_AmmuManager");
  return *Dru_AmmuManager;
}

void TDru_AmmuManager::Release() {
  if (Dru_AmmuManager) FreeGlobal(&Dru_AmmuManager);
}

TDru_Ammunition* TDru_AmmuManager::AddProjectile(int32_t key, uint8_t kind, uint8_t strength, int32_t startX,
                                                 int32_t startY, int32_t targetX, int32_t targetY,
                                                 uint8_t flightType, int32_t& slot) {
  slot = ammu_manager::TakeSlot(projectiles_, ProjectileMark, LiveProjectiles);
  if (slot < 0) return nullptr;
  auto shot = std::make_unique<TDru_Ammunition>();
  // Thrown by hand (class 4) the shot leaves from the hand, shifted by the
  // throw's direction.
  shot->Create(kind, strength, startX, startY, targetX, targetY, flightType, true);
  shot->Id = static_cast<uint32_t>(key);
  shot->Owner = this;
  TDru_Ammunition* made = shot.get();
  projectiles_[static_cast<size_t>(slot)] = std::move(shot);
  return made;
}

int32_t TDru_AmmuManager::LaunchThrown(int32_t key, uint8_t kind, uint8_t strength, int32_t startX, int32_t startY,
                                       int32_t targetX, int32_t targetY, uint8_t shipHitReport, uint8_t hitFlag,
                                       uint8_t flightType, uint8_t characterHitReport) {
  int32_t slot = -1;
  TDru_Ammunition* shot = AddProjectile(key, kind, strength, startX, startY, targetX, targetY, flightType, slot);
  if (!shot) return -1;
  shot->State = TDru_Ammunition::kBallistic;
  shot->ReportLanding = shipHitReport != 0;
  shot->NpcShot = hitFlag != 0;
  shot->ThrowReport = characterHitReport;
  return slot;
}

void TDru_AmmuManager::Launch(int32_t key, uint8_t kind, uint8_t flightType, uint8_t hitFlag, uint8_t shipHitReport,
                              int32_t targetY, int32_t targetX, int32_t startY, int32_t startX, uint8_t strength) {
  int32_t slot = -1;
  TDru_Ammunition* shot = AddProjectile(key, kind, strength, startX, startY, targetX, targetY, flightType, slot);
  if (!shot) return;
  shot->State = TDru_Ammunition::kLob;
  shot->ReportLanding = shipHitReport != 0;
  shot->NpcShot = hitFlag != 0;
}

int32_t TDru_AmmuManager::AddFire(int32_t key, uint8_t kind, uint8_t, int32_t characterId, int32_t y, int32_t x) {
  // The ship flashes (kinds 1..10) read the flash archives the ship manager
  // holds open; without it they have no picture.
  Tqo_MrgFile* ships = Dru_BoatManager ? Dru_BoatManager->FlashArchives[0].get() : nullptr;
  Tqo_MrgFile* ships2 = Dru_BoatManager ? Dru_BoatManager->FlashArchives[1].get() : nullptr;
  std::unique_ptr<TDru_AmmuFire> fire = TDru_AmmuFire::Create(kind, ships, ships2);
  if (!fire) return -1;
  const int32_t slot = ammu_manager::TakeSlot(effects_, EffectMark, LiveEffects);
  if (slot < 0) return -1;
  fire->Id = key;
  fire->X = x;
  fire->Y = y;
  fire->Owner = this;
  if (characterId != 0 && qo_Mans) {
    fire->AttachedIndex = qo_Mans->IndexOfId(characterId);
    if (const Tqo_Man* man = qo_Mans->ManAt(fire->AttachedIndex)) {
      fire->OffsetX = man->X() - x;
      fire->OffsetY = man->Y() - y;
    }
  }
  effects_[static_cast<size_t>(slot)] = std::move(fire);
  EffectsPresent = 1;
  return slot;
}

void TDru_AmmuManager::RemoveProjectiles(uint32_t key) {
  ammu_manager::RemoveKeyed(projectiles_, key, ProjectileMark, LiveProjectiles);
}

void TDru_AmmuManager::RemoveEffects(int32_t key) {
  ammu_manager::RemoveKeyed(effects_, key, EffectMark, LiveEffects);
}

void TDru_AmmuManager::FreeProjectile(int32_t slot) {
  projectiles_[static_cast<size_t>(slot)].reset();
  --LiveProjectiles;
  ammu_manager::LowerMark(projectiles_, ProjectileMark);
}

void TDru_AmmuManager::FreeEffect(int32_t slot) {
  effects_[static_cast<size_t>(slot)].reset();
  --LiveEffects;
  ammu_manager::LowerMark(effects_, EffectMark);
}

int32_t TDru_AmmuManager::CharacterIdAt(int32_t x, int32_t y) const {
  if (!qo_Mans) return 0;
  std::array<int32_t, Tqo_ManManager::kNearbyListMax> ids{};
  const uint8_t n = qo_Mans->ListNearbyIds(ids);
  const int64_t left = static_cast<int64_t>(x) - 100, right = static_cast<int64_t>(x) + 100;
  const int64_t top = static_cast<int64_t>(y) - 100, bottom = static_cast<int64_t>(y) + 100;
  for (uint8_t i = 0; i < n; ++i) {
    const Tqo_Man* man = ManOfId(ids[i]);
    if (!man) continue;  // gone from the map since the list was drawn
    const int64_t hx = static_cast<int64_t>(man->X()) + 5, hy = static_cast<int64_t>(man->Y()) - 40;
    if (hx >= left && hx < right && hy >= top && hy < bottom) return man->Id;
  }
  return 0;
}

void TDru_AmmuManager::FinishCharacterHit(const TDru_AmmuFire& fire) {
  RemoveProjectiles(static_cast<uint32_t>(fire.Id));
}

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
  LaunchThrown(key, kSnowball, kStrongestThrow, man->X() - 5, man->Y() - 40, targetX, targetY, 0, 0,
               kThrownFlight, report);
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
  if (character == 0) AddFire(key, kGroundSplash, 0, 0, y - 50, x - 50);
  else AddFire(key, kCharacterBurst, 0, character, y - 30, x - 30);
}

void TDru_AmmuManager::UpdateProjectiles() {
  for (int32_t i = 0; i < ProjectileMark && i < kSlots; ++i) {
    TDru_Ammunition* shot = projectiles_[static_cast<size_t>(i)].get();
    if (!shot) continue;
    // A landed snowball frees itself and every shot of its key inside its
    // step: the slot is read again, never the shot.
    shot->Step();
    TDru_Ammunition* still = projectiles_[static_cast<size_t>(i)].get();
    if (still && still->State == TDru_Ammunition::kEnded) FreeProjectile(i);
  }
}

void TDru_AmmuManager::DrawProjectiles() const {
  for (int32_t i = 0; i < ProjectileMark && i < kSlots; ++i)
    if (const TDru_Ammunition* shot = projectiles_[static_cast<size_t>(i)].get()) shot->Draw();
}

void TDru_AmmuManager::DrawEffects(int32_t viewX, int32_t viewY) {
  if (!EffectsPresent) return;
  bool any = false;
  for (int32_t i = 0; i < EffectMark && i < kSlots; ++i) {
    TDru_AmmuFire* fire = effects_[static_cast<size_t>(i)].get();
    if (!fire) continue;
    if (fire->Done) {
      FreeEffect(i);
      continue;
    }
    any = true;
    fire->DrawKeyed(viewX, viewY);
  }
  if (!any) EffectsPresent = 0;
}

const TDru_Ammunition* TDru_AmmuManager::ProjectileAt(int32_t slot) const {
  return slot >= 0 && slot < kSlots ? projectiles_[static_cast<size_t>(slot)].get() : nullptr;
}

const TDru_AmmuFire* TDru_AmmuManager::EffectAt(int32_t slot) const {
  return slot >= 0 && slot < kSlots ? effects_[static_cast<size_t>(slot)].get() : nullptr;
}
