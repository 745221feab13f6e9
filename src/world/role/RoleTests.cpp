// Small tests and setters over the role: art progress, the work-skill total,
// the pets out and the current pet's values, the pet storage and the two
// suits.
#include <algorithm>
#include <cstdint>

#include "session/TGameSession.h"
#include "world/role/Tqo_Role.h"

void Tqo_Role::SetArtProgress(uint16_t skillId, uint16_t level, int32_t exp) {
  for (TArt& art : Arts)
    if (art.SkillId == skillId) {
      art.Level = level;
      art.Exp = exp;
      return;
    }
}

int32_t Tqo_Role::TotalSkillPoints() const {
  int32_t sum = 0;
  for (const TWorkSkill& s : WorkSkills) sum += s.Level;
  return sum;
}

int32_t Tqo_Role::AdvancedSkillCount() const {
  int32_t n = 0;
  for (const TAdvancedRecord& s : SecondTierSkills)
    if (s.Kind != 0) ++n;
  return n;
}

bool Tqo_Role::RemoveAdvancedSkill(uint8_t grade, uint8_t kind) {
  for (TAdvancedRecord& s : SecondTierSkills) {
    if (s.Grade != grade || s.Kind != kind) continue;
    s = TAdvancedRecord{};
    return true;
  }
  return false;
}

bool Tqo_Role::AllPetsOut() const {
  for (size_t i = 1; i <= 5; ++i)
    if (Pets[i].Carried == 0) return false;
  return true;
}

int32_t Tqo_Role::PetsOutCount() const {
  int32_t n = 0;
  for (size_t i = 1; i <= 5; ++i) n += Pets[i].Carried == 1 ? 1 : 0;
  return n;
}

int32_t Tqo_Role::PetsOutOfKind(int32_t kind) const {
  int32_t n = 0;
  for (size_t i = 1; i <= 5; ++i) n += Pets[i].Carried == 1 && Pets[i].Kind == kind ? 1 : 0;
  return n;
}

bool Tqo_Role::PetTest(int32_t field, int32_t mode, int32_t value) const {
  // Without a current pet there is nothing to test.
  if (CurrentPet < 1 || CurrentPet > 5) return false;
  const TPetRecord& pet = Pets[CurrentPet];
  int64_t v = 0;
  switch (field) {
    case 1: v = pet.Tameness; break;
    case 2: v = pet.Growth; break;
    case 3: v = pet.Fullness; break;
    case 4: v = pet.Fatigue; break;
    case 5: v = pet.Learning; break;
    case 6: v = pet.Strength; break;
    case 7: v = pet.Stamina; break;
    case 8: v = pet.Speed; break;
    case 9: v = pet.Sick; break;
    case 10: v = pet.GrowthPoints; break;
    case 11: v = pet.MoodValue; break;
    default: return false;
  }
  // The illness flag knows only equal and not equal.
  if (field == 9 && (mode == 1 || mode == 2)) mode = 3;
  switch (mode) {
    case 1: return v >= value;
    case 2: return v < value;
    case 3: return v == value;
    case 4: return v != value;
    default: return false;
  }
}

bool Tqo_Role::PetHasItems() const {
  if (!Session) return false;
  return std::any_of(Session->PetStorage.begin(), Session->PetStorage.end(),
                     [](const Rux_ItemType& place) { return !place.Empty(); });
}

bool Tqo_Role::SuitComplete(int32_t suit) const {
  static constexpr uint16_t kSuits[2][7] = {{20056, 22065, 23042, 24039, 25054, 26069, 27133},
                                            {20083, 22092, 23044, 24041, 25081, 26096, 27170}};
  if (suit != 1 && suit != 2) return false;
  const uint16_t* pieces = kSuits[suit - 1];
  int32_t worn = 0;
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (std::find(pieces, pieces + 7, Equipment[static_cast<size_t>(place)].ItemId) != pieces + 7) ++worn;
  return worn >= 7;
}

bool Tqo_Role::MercenarySlotsFull() const {
  for (size_t i = 1; i <= 4; ++i)
    if (Mercenaries[i].Used == 0) return false;
  return true;
}
