// The own character's mercenary and pet records: the accessors of the
// current mercenary and pet, the record moves and the derived values.
#include <cmath>

#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "text/StringConstants.h"
#include "world/pets/PetStorageHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

bool (*Tqo_Role::PetWorkWindowOpenHook)() = nullptr;

namespace {

constexpr size_t kNameBytes = 10;

std::string CutName(const std::string& name) { return name.size() > kNameBytes ? name.substr(0, kNameBytes) : name; }

// The pet following the own map character, nil when there is none.
Tux_Pet* OwnPet() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}

TMercenaryMirror* OwnMercenaryMirror() {
  Tqo_Player* p = OwnPlayer();
  return p ? &p->MercenaryMirror : nullptr;
}

}  // namespace

// --- Mercenaries ------------------------------------------------------------------------

#define QO_MERCENARY(expr, fallback)                                                       \
  if (CurrentMercenary < 1 || CurrentMercenary > 4) return fallback;                      \
  const TMercenaryRecord& m = Mercenaries[CurrentMercenary];                              \
  return expr;

int32_t Tqo_Role::MercenaryKind() const { QO_MERCENARY(m.Kind, 0) }
std::string Tqo_Role::CurrentMercenaryName() const { QO_MERCENARY(m.Name, std::string()) }
uint16_t Tqo_Role::MercenaryLevel() const { QO_MERCENARY(m.Level, 0) }
int32_t Tqo_Role::MercenaryExp() const { QO_MERCENARY(m.Exp, 0) }
int32_t Tqo_Role::MercenaryHp() const { QO_MERCENARY(m.Hp, 0) }
int32_t Tqo_Role::MercenaryMaxHp() const { QO_MERCENARY(m.MaxHp, 0) }
uint8_t Tqo_Role::CurrentMercenaryByte() const { QO_MERCENARY(m.State, 0) }
#undef QO_MERCENARY

// Writes the current mercenary's field; `own` is the own player's mirror.
#define QO_SET_MERCENARY(field)                          \
  if (CurrentMercenary < 1 || CurrentMercenary > 4) return; \
  Mercenaries[CurrentMercenary].field = value;              \
  TMercenaryMirror* own = OwnMercenaryMirror();             \
  if (!own) return;

void Tqo_Role::SetMercenaryLevel(uint16_t value) {
  QO_SET_MERCENARY(Level)
  own->Level = value;
}
void Tqo_Role::SetMercenaryExp(int32_t value) {
  QO_SET_MERCENARY(Exp)
  own->Experience = static_cast<uint32_t>(value);
}
void Tqo_Role::SetMercenaryHp(int32_t value) {
  QO_SET_MERCENARY(Hp)
  own->HitPoints = static_cast<uint32_t>(value);
}
void Tqo_Role::SetMercenaryMaxHp(int32_t value) {
  QO_SET_MERCENARY(MaxHp)
  own->MaxHitPoints = static_cast<uint32_t>(value);
}
void Tqo_Role::SetCurrentMercenaryByte(uint8_t value) {
  QO_SET_MERCENARY(State)
  own->State = value;
}
#undef QO_SET_MERCENARY

void Tqo_Role::RemoveMercenary(int32_t number) {
  if (number < 1 || number > 4) return;
  for (size_t i = static_cast<size_t>(number); i < 4; ++i) Mercenaries[i] = Mercenaries[i + 1];
  Mercenaries[4].Used = 0;
}

// --- Pets -------------------------------------------------------------------------------

#define QO_PET(expr, fallback)                            \
  if (CurrentPet < 1 || CurrentPet > 5) return fallback; \
  const TPetRecord& p = Pets[CurrentPet];                \
  return expr;

std::string Tqo_Role::PetName() const { QO_PET(p.Name, std::string()) }
int32_t Tqo_Role::PetKind() const { QO_PET(p.Kind, 0) }
int32_t Tqo_Role::PetMoney() const { QO_PET(p.Money, 0) }
uint8_t Tqo_Role::PetTameness() const { QO_PET(p.Tameness, 0) }
int32_t Tqo_Role::PetGrowth() const { QO_PET(p.Growth, 0) }
uint8_t Tqo_Role::PetFullness() const { QO_PET(p.Fullness, 0) }
uint8_t Tqo_Role::PetFatigue() const { QO_PET(p.Fatigue, 0) }
uint8_t Tqo_Role::PetLearning() const { QO_PET(p.Learning, 0) }
uint8_t Tqo_Role::PetStrength() const { QO_PET(p.Strength, 0) }
uint8_t Tqo_Role::PetStamina() const { QO_PET(p.Stamina, 0) }
uint8_t Tqo_Role::PetSpeed() const { QO_PET(p.Speed, 0) }
uint8_t Tqo_Role::PetMoodValue() const { QO_PET(p.MoodValue, 0) }
uint8_t Tqo_Role::PetMood() const { QO_PET(p.Mood, 0) }
uint8_t Tqo_Role::PetSick() const { QO_PET(p.Sick, 0) }
uint8_t Tqo_Role::PetGrowthPoints() const { QO_PET(p.GrowthPoints, 0) }
#undef QO_PET

int32_t Tqo_Role::PetSkill(int32_t skill) const {
  if (CurrentPet < 1 || CurrentPet > 5 || skill < 1 || skill > 7) return 0;
  return Pets[CurrentPet].Skills[static_cast<size_t>(skill - 1)];
}

// Writes the current record's field and, when the own character has a pet,
// the pet's mirror of it.
#define QO_SET_PET(field, mirror)                      \
  if (CurrentPet < 1 || CurrentPet > 5) return;       \
  Pets[CurrentPet].field = value;                     \
  if (Tux_Pet* pet = OwnPet()) pet->mirror = value;

void Tqo_Role::SetPetMoney(int32_t value) { QO_SET_PET(Money, MoneyMirror) }
void Tqo_Role::SetPetTameness(uint8_t value) { QO_SET_PET(Tameness, Tameness) }
void Tqo_Role::SetPetGrowth(int32_t value) { QO_SET_PET(Growth, Growth) }
void Tqo_Role::SetPetFullness(uint8_t value) { QO_SET_PET(Fullness, Fullness) }
void Tqo_Role::SetPetFatigue(uint8_t value) { QO_SET_PET(Fatigue, Fatigue) }
void Tqo_Role::SetPetLearning(uint8_t value) { QO_SET_PET(Learning, Learning) }
void Tqo_Role::SetPetStrength(uint8_t value) { QO_SET_PET(Strength, Strength) }
void Tqo_Role::SetPetStamina(uint8_t value) { QO_SET_PET(Stamina, Stamina) }
void Tqo_Role::SetPetSpeed(uint8_t value) { QO_SET_PET(Speed, Speed) }
void Tqo_Role::SetPetMoodValue(uint8_t value) { QO_SET_PET(MoodValue, MoodValue) }
void Tqo_Role::SetPetMood(uint8_t value) { QO_SET_PET(Mood, Mood) }
void Tqo_Role::SetPetGrowthPoints(uint8_t value) { QO_SET_PET(GrowthPoints, GrowthPoints) }
#undef QO_SET_PET

void Tqo_Role::SetPetName(const std::string& name) {
  if (CurrentPet < 1 || CurrentPet > 5) return;
  Pets[CurrentPet].Name = CutName(name);
  if (Tux_Pet* pet = OwnPet()) pet->Name = Pets[CurrentPet].Name;
}

void Tqo_Role::SetPetKind(int32_t kind) {
  if (CurrentPet < 1 || CurrentPet > 5) return;
  Pets[CurrentPet].Kind = kind;
  Tqo_Man* own = OwnMan();
  if (!own) return;
  if (!own->Pet) own->AttachPet(kind, std::string());
  else own->Pet->SetKind(kind);
}

void Tqo_Role::SetPetSkill(int32_t skill, int32_t value) {
  if (CurrentPet < 1 || CurrentPet > 5 || skill < 1 || skill > 7) return;
  const size_t i = static_cast<size_t>(skill - 1);
  Pets[CurrentPet].Skills[i] = value;
  if (Tux_Pet* pet = OwnPet()) pet->Skills[i] = value;
}

void Tqo_Role::SetPetMoodByValue(int32_t number, int32_t value) {
  if (number < 1 || number > 5 || value > 100) return;
  Pets[static_cast<size_t>(number)].Mood = PetMoodOfValue(value);
}

void Tqo_Role::SetPetSick(int32_t number, int32_t flag) {
  if (number < 1 || number > 5 || (flag != 0 && flag != 1)) return;
  Pets[static_cast<size_t>(number)].Sick = static_cast<uint8_t>(flag);
}

void Tqo_Role::RemovePet(int32_t number) {
  if (number == 0) number = CurrentPet;
  if (number < 1 || number > 5) return;
  // Every field moves, money, growth points, fostering time and all seven
  // skills included, and nothing of the last pet stays in place 5.
  for (size_t i = static_cast<size_t>(number); i < 5; ++i) Pets[i] = Pets[i + 1];
  Pets[5] = TPetRecord{};
}

bool Tqo_Role::AnyPetOut() const { return PetsOutCount() > 0; }

// --- Derived values ---------------------------------------------------------------------

uint8_t Tqo_Role::PetMoodOfValue(int32_t value) {
  if (value < 25) return 3;
  if (value < 50) return 4;
  if (value <= 75) return 0;
  if (value <= 100) return 2;
  return 0;
}

uint8_t Tqo_Role::PetLevelOf(int32_t growth) {
  // The level is a byte: a growth whose level would pass 255 gives 255.
  if (growth <= 0) return 0;
  const double level = std::trunc(std::sqrt(growth / 150.0)) + 1;
  return level >= 255 ? 255 : static_cast<uint8_t>(level);
}

int32_t Tqo_Role::PetSkillLevel(int32_t points) {
  if (points <= 0) return 0;
  int32_t before = 0;  // T(n - 1)
  for (int32_t n = 1; n <= 20; ++n) {
    const int32_t top = 5 * n * (n + 1) / 2;  // T(n)
    if (top >= points) return top == points ? 5 * n : 5 * (n - 1) + (points - before) / n;
    before = top;
  }
  // Beyond the table: the top level.
  return 100;
}

int32_t Tqo_Role::PetJobSkillLevel(int32_t proficiency) {
  if (proficiency <= 0) return 0;
  // The whole part of the root of proficiency / 150 is that of the root of
  // its whole part, so integers give the same level without rounding.
  const int32_t q = proficiency / 150;
  int32_t root = static_cast<int32_t>(std::sqrt(static_cast<double>(q)));
  while (static_cast<int64_t>(root) * root > q) --root;
  while (static_cast<int64_t>(root + 1) * (root + 1) <= q) ++root;
  return root + 1;
}

int32_t Tqo_Role::PetCarryCapacity() const {
  if (CurrentPet < 1 || CurrentPet > 5) return 0;
  const TPetRecord& p = Pets[CurrentPet];
  int32_t capacity = (p.Strength + p.Stamina) / 6;
  // The backpack counts while the storage window's grid holds it, or while
  // the errands window is open and the own pet carries it.
  bool bonus = PetBankHasBackpack();
  if (!bonus && PetWorkWindowOpenHook && PetWorkWindowOpenHook()) {
    const Tux_Pet* pet = OwnPet();
    bonus = pet && pet->Backpack == 1;
  }
  return bonus ? capacity + 20 : capacity;
}

int32_t Tqo_Role::WorkProfessionOfKind(int32_t kind) {
  switch (kind) {
    case 52001: return 50057;
    case 52002: return 50056;
    case 52003: return 50061;
    case 52004: return 50054;
    case 52005: return 50055;
    case 52006: return 50058;
    case 52007: return 50056;
    case 52011: return 50054;
    case 52012: return 50051;
    case 52013: return 50055;
    case 52014: return 50060;
    case 52015: return 50052;
    case 52017: return 50059;
    case 52018: return 50053;
    case 52019: return 50053;
    default: return 0;
  }
}

int32_t Tqo_Role::PetWorkProfession() const { return WorkProfessionOfKind(PetKind()); }

std::string Tqo_Role::WorkProfessionName(int32_t code) {
  const auto& kNames = WorkSkillNamesSmelting;
  if (code < 50051 || code > 50061) return std::string();
  return kNames[code - 50051];
}

int32_t Tqo_Role::ApprenticeCount() const {
  int32_t n = 0;
  for (const TApprentice& a : Apprentices) n += a.PlayerId != 0 ? 1 : 0;
  return n;
}

bool Tqo_Role::HasHighArt() const {
  for (const TArt& a : Arts)
    if (a.Level > 9999) return true;
  return false;
}
