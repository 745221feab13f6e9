// The own character's mercenary and pet records: the current-record
// accessors and their mirrors, the record moves, and the derived values
// (mood, levels, skill levels, carrying capacity, work profession).
#include <gtest/gtest.h>

#include "support/RoleWorld.h"
#include "world/pets/PetStorageHooks.h"
#include "world/pets/Tux_Pet.h"

using role_test::RoleWorld;

namespace {

struct PetRecords : RoleWorld {
  // Five pets named "p1".."p5" of kinds 52001..52005; pet n carries n in
  // every number field.
  void FivePets() {
    for (size_t i = 1; i <= 5; ++i) {
      TPetRecord& p = R().Pets[i];
      const auto n = static_cast<uint8_t>(i);
      p.Name = "p" + std::to_string(i);
      p.Kind = 52000 + static_cast<int32_t>(i);
      p.Learning = p.Stamina = p.Strength = p.Speed = p.Tameness = n;
      p.Fullness = p.Fatigue = p.MoodValue = p.Mood = p.Sick = p.GrowthPoints = n;
      p.Growth = p.Money = static_cast<int32_t>(i * 100);
      for (int32_t& s : p.Skills) s = static_cast<int32_t>(i * 10);
      p.Carried = 1;
    }
  }
};

}  // namespace

TEST_F(PetRecords, MoodFollowsTheMoodValueAndLeavesItAbove100) {
  const struct {
    int32_t value;
    uint8_t mood;
  } cases[] = {{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    R().Pets[3].Mood = 9;
    R().SetPetMoodByValue(3, c.value);
    EXPECT_EQ(R().Pets[3].Mood, c.mood);
    EXPECT_EQ(Tqo_Role::PetMoodOfValue(c.value), c.mood);
  }
  R().Pets[3].Mood = 4;
  R().SetPetMoodByValue(3, 101);
  EXPECT_EQ(R().Pets[3].Mood, 4);
  EXPECT_EQ(Tqo_Role::PetMoodOfValue(101), 0);
  R().CurrentPet = 3;
  R().SetPetMoodByValue(0, 10);  // number 0 is no pet here
  EXPECT_EQ(R().Pets[3].Mood, 4);
}

TEST_F(PetRecords, SickFlagTakesOnlyZeroAndOne) {
  R().SetPetSick(2, 1);
  EXPECT_EQ(R().Pets[2].Sick, 1);
  R().SetPetSick(2, 7);
  EXPECT_EQ(R().Pets[2].Sick, 1);
  R().SetPetSick(2, 0);
  EXPECT_EQ(R().Pets[2].Sick, 0);
  R().SetPetSick(6, 1);  // no such record: nothing written anywhere
  for (const TPetRecord& p : R().Pets) EXPECT_EQ(p.Sick, 0);
  EXPECT_TRUE(Tqo_Role::IsValueOne(1));
  EXPECT_FALSE(Tqo_Role::IsValueOne(2));
  EXPECT_FALSE(Tqo_Role::IsValueOne(0));
}

TEST_F(PetRecords, LevelsOfGrowthAndSkillPoints) {
  const struct {
    int32_t growth;
    int32_t level;
  } levels[] = {{-5, 0}, {0, 0}, {1, 1}, {149, 1}, {150, 2}, {599, 2}, {600, 3}, {2147483647, 255}};
  for (const auto& c : levels) EXPECT_EQ(Tqo_Role::PetLevelOf(c.growth), c.level) << c.growth;
  const struct {
    int32_t points;
    int32_t level;
  } skills[] = {{0, 0}, {-3, 0}, {1, 1}, {5, 5}, {7, 6}, {15, 10}, {16, 10}, {30, 15}, {1049, 99}, {1050, 100},
                {1051, 100}, {99999, 100}};
  for (const auto& c : skills) EXPECT_EQ(Tqo_Role::PetSkillLevel(c.points), c.level) << c.points;
}

TEST_F(PetRecords, RemovingAPetMovesTheNamedFieldsDown) {
  FivePets();
  R().CurrentPet = 4;
  R().RemovePet(2);
  EXPECT_EQ(R().CurrentPet, 4);
  for (size_t i = 2; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const TPetRecord& p = R().Pets[i];
    const auto was = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(p.Name, "p" + std::to_string(i + 1));
    EXPECT_EQ(p.Kind, 52000 + was);
    EXPECT_EQ(p.Tameness, was);
    EXPECT_EQ(p.Growth, was * 100);
    EXPECT_EQ(p.Fullness, was);
    EXPECT_EQ(p.Sick, was);
    EXPECT_EQ(p.Skills[0], was * 10);
    // Money, growth points and skills 2..7 move with the pet.
    EXPECT_EQ(p.Money, static_cast<int32_t>(was * 100));
    EXPECT_EQ(p.GrowthPoints, was);
    EXPECT_EQ(p.Skills[1], static_cast<int32_t>(was * 10));
    EXPECT_EQ(p.Carried, 1);
  }
  EXPECT_EQ(R().Pets[1].Name, "p1");
  EXPECT_EQ(R().Pets[5].Carried, 0);
  EXPECT_EQ(R().Pets[5].Name, "");  // nothing of the last pet stays
  EXPECT_EQ(R().Pets[5].Money, 0);
  EXPECT_TRUE(R().AnyPetOut());

  R().RemovePet(5);
  EXPECT_EQ(R().Pets[5].Carried, 0);
  R().RemovePet(0);  // the current pet, 4: the empty place 5 moves down
  EXPECT_EQ(R().Pets[4].Name, "");
  EXPECT_EQ(R().Pets[4].Carried, 0);
  EXPECT_EQ(R().Pets[5].Carried, 0);
  for (size_t i = 1; i <= 5; ++i) R().Pets[i].Carried = 0;
  EXPECT_FALSE(R().AnyPetOut());
}

TEST_F(PetRecords, AccessorsNeedACurrentPetAndMirrorIntoTheOwnPet) {
  FivePets();
  for (uint8_t none : {0, 6}) {
    R().CurrentPet = none;
    EXPECT_EQ(R().PetKind(), 0);
    EXPECT_EQ(R().PetName(), "");
    EXPECT_EQ(R().PetFullness(), 0);
    EXPECT_EQ(R().PetSkill3(), 0);
    R().SetPetFullness(77);
    R().SetPetKind(52009);
    EXPECT_EQ(Own().Pet, nullptr);
  }
  for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(R().Pets[i].Fullness, i);

  R().CurrentPet = 2;
  EXPECT_EQ(R().PetKind(), 52002);
  EXPECT_EQ(R().PetName(), "p2");
  EXPECT_EQ(R().PetSkill7(), 20);
  // Without a pet object only the record changes.
  R().SetPetFullness(40);
  EXPECT_EQ(R().Pets[2].Fullness, 40);
  EXPECT_EQ(Own().Pet, nullptr);

  // Setting the kind gives the own character its pet.
  R().SetPetKind(52003);
  ASSERT_NE(Own().Pet, nullptr);
  Tux_Pet& pet = *Own().Pet;
  EXPECT_EQ(pet.Kind, 52003);
  EXPECT_EQ(pet.Figure, 20500);
  R().SetPetKind(52004);
  EXPECT_EQ(Own().Pet.get(), &pet);
  EXPECT_EQ(pet.Kind, 52004);

  R().SetPetName("ABCDEFGHIJKLMN");
  EXPECT_EQ(R().PetName(), "ABCDEFGHIJ");
  EXPECT_EQ(pet.Name, "ABCDEFGHIJ");
  R().SetPetFullness(33);
  R().SetPetFatigue(150);
  R().SetPetMoney(9000);
  R().SetPetGrowth(45000);
  R().SetPetTameness(7);
  R().SetPetLearning(8);
  R().SetPetStrength(9);
  R().SetPetStamina(10);
  R().SetPetSpeed(11);
  R().SetPetMoodValue(12);
  R().SetPetMood(3);
  R().SetPetGrowthPoints(13);
  R().SetPetSkill5(555);
  EXPECT_EQ(pet.Fullness, 33);
  EXPECT_EQ(pet.Fatigue, 150);
  EXPECT_EQ(pet.MoneyMirror, 9000);
  EXPECT_EQ(pet.Growth, 45000);
  EXPECT_EQ(pet.Tameness, 7);
  EXPECT_EQ(pet.Learning, 8);
  EXPECT_EQ(pet.Strength, 9);
  EXPECT_EQ(pet.Stamina, 10);
  EXPECT_EQ(pet.Speed, 11);
  EXPECT_EQ(pet.MoodValue, 12);
  EXPECT_EQ(pet.Mood, 3);
  EXPECT_EQ(pet.GrowthPoints, 13);
  EXPECT_EQ(pet.Skills[4], 555);
  EXPECT_EQ(R().PetSkill5(), 555);
  EXPECT_EQ(R().Pets[2].Money, 9000);
  EXPECT_EQ(R().Pets[3].Fullness, 3);  // other records untouched
}

TEST_F(PetRecords, MercenaryAccessorsMirrorIntoTheOwnPlayerRecord) {
  Tqo_Player* me = OwnPlayer();  // made with the own map character
  ASSERT_NE(me, nullptr);
  R().Mercenaries[2] = {"保镖", 43002, 0, 5, 0, 0, 100, 80, 90, 1, 1};
  R().CurrentMercenary = 0;
  EXPECT_EQ(R().MercenaryKind(), 0);
  R().SetMercenaryLevel(9);
  EXPECT_EQ(R().Mercenaries[2].Level, 5);
  EXPECT_EQ(me->MercenaryMirror.Level, 0);

  R().CurrentMercenary = 2;
  EXPECT_EQ(R().MercenaryKind(), 43002);
  EXPECT_EQ(R().CurrentMercenaryName(), "保镖");
  EXPECT_EQ(R().MercenaryLevel(), 5);
  EXPECT_EQ(R().MercenaryExp(), 100);
  EXPECT_EQ(R().MercenaryHp(), 80);
  EXPECT_EQ(R().MercenaryMaxHp(), 90);
  EXPECT_EQ(R().CurrentMercenaryByte(), 1);
  R().SetMercenaryLevel(6);
  R().SetMercenaryExp(200);
  R().SetMercenaryHp(70);
  R().SetMercenaryMaxHp(95);
  R().SetCurrentMercenaryByte(3);
  EXPECT_EQ(R().Mercenaries[2].Level, 6);
  EXPECT_EQ(R().Mercenaries[2].Hp, 70);
  EXPECT_EQ(me->MercenaryMirror.Level, 6);
  EXPECT_EQ(me->MercenaryMirror.Experience, 200u);
  EXPECT_EQ(me->MercenaryMirror.HitPoints, 70u);
  EXPECT_EQ(me->MercenaryMirror.MaxHitPoints, 95u);
  EXPECT_EQ(me->MercenaryMirror.State, 3);
}

TEST_F(PetRecords, RemovingAMercenaryAndFullPlaces) {
  for (size_t i = 1; i <= 4; ++i) {
    R().Mercenaries[i].Name = "m" + std::to_string(i);
    R().Mercenaries[i].Kind = static_cast<int32_t>(i);
    R().Mercenaries[i].Used = 1;
  }
  EXPECT_TRUE(R().MercenaryPlacesFull());
  R().CurrentMercenary = 3;
  R().RemoveMercenary(2);
  EXPECT_EQ(R().CurrentMercenary, 3);
  EXPECT_EQ(R().Mercenaries[1].Name, "m1");
  EXPECT_EQ(R().Mercenaries[2].Name, "m3");
  EXPECT_EQ(R().Mercenaries[3].Name, "m4");
  EXPECT_EQ(R().Mercenaries[3].Kind, 4);
  EXPECT_EQ(R().Mercenaries[4].Used, 0);
  EXPECT_FALSE(R().MercenaryPlacesFull());
  R().Mercenaries[4].Used = 1;
  R().RemoveMercenary(4);
  EXPECT_EQ(R().Mercenaries[4].Used, 0);
  EXPECT_EQ(R().Mercenaries[4].Name, "m4");
  R().Mercenaries[4].Used = 1;
  R().RemoveMercenary(0);
  R().RemoveMercenary(5);
  EXPECT_TRUE(R().MercenaryPlacesFull());
}

TEST_F(PetRecords, CarryCapacityProfessionApprenticesAndHighArts) {
  EXPECT_EQ(R().PetCarryCapacity(), 0);
  R().CurrentPet = 1;
  R().Pets[1].Strength = 20;
  R().Pets[1].Stamina = 17;
  EXPECT_EQ(R().PetCarryCapacity(), 6);
  // The session's copy alone does not count: only the storage window's grid.
  Session->PetStorage[77].ItemNumber = kPetBackpackItem;
  EXPECT_EQ(R().PetCarryCapacity(), 6);
  PetStorageWindowHooks.GridHasBackpack.Set([] { return true; });
  EXPECT_EQ(R().PetCarryCapacity(), 26);
  PetStorageWindowHooks.Clear();

  const struct {
    int32_t kind;
    int32_t code;
    const char* name;
  } professions[] = {{52001, 50057, "炼铁"}, {52003, 50061, "厨师"}, {52008, 0, ""},     {52012, 50051, "伐木"},
                     {52015, 50052, "工匠"}, {52016, 0, ""},         {52019, 50053, "织布"}, {40000, 0, ""}};
  for (const auto& c : professions) {
    R().Pets[1].Kind = c.kind;
    EXPECT_EQ(R().PetWorkProfession(), c.code) << c.kind;
    EXPECT_EQ(Tqo_Role::WorkProfessionName(c.code), c.name) << c.kind;
  }
  EXPECT_EQ(Tqo_Role::WorkProfessionName(50062), "");

  EXPECT_EQ(R().ApprenticeCount(), 0);
  R().Apprentices[0].PlayerId = 5;
  R().Apprentices[99].PlayerId = -1;
  EXPECT_EQ(R().ApprenticeCount(), 2);
  EXPECT_FALSE(R().HasHighArt());
  R().Arts[49].Level = 9999;
  EXPECT_FALSE(R().HasHighArt());
  R().Arts[49].Level = 10000;
  EXPECT_TRUE(R().HasHighArt());
}
