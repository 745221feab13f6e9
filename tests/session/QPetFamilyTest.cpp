// Opcode 183's Q-pet family through the dispatcher: the pet places (list,
// abandon, purchase, care, rename, foster, companions, reactions), the
// errands of map characters' pets and the own pet's results, the ghost pet
// and the poison mines of a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "text/StringConstants.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace qpet_family_test {

using session_test::SessionWorld;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOther = 6100, kPlayer = 777;

// One record of the pet list.
std::string ListRecord(uint16_t kind, const std::string& name) {
  std::string r = Byte(0) + Le16(kind) + Byte(static_cast<uint8_t>(name.size())) + name + Byte(40) + Le32(700);
  r += Byte(60) + Byte(20) + Byte(11) + Byte(12) + Byte(13) + Byte(14) + Byte(30) + Byte(1) + Byte(4);
  r += Le32(96) + Le32(static_cast<uint32_t>(-5));  // skill 1 is signed
  for (int i = 0; i < 6; ++i) r += Le32(1);
  return r;
}

class QPetFamily : public ::testing::Test {
 protected:
  QPetFamily() {
    testkit::WriteStartupTables(world.Data().Path());
    LoadItemTable(0);
    BuildItemIdIndex();
    world.EnterGame();
    SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kPlayer)), "Ann");
    NoteLog->Notices.clear();
    world.TakeQueued();
  }
  void Receive(const std::string& payload) { world.Stage().DispatchMessage(183, payload); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  uint64_t Failed() const { return StageCtrl->FailedMessages; }
  void OwnPet(const std::string& name = "Qbao") {
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    Role->SetPetName(name);
  }
  Tux_Pet& Pet() { return *OwnMan()->Pet; }
  Tqo_Man& Other() {
    Tqo_Man* man = ManOfId(kOther);
    if (!man) man = qo_Mans->ManAt(qo_Mans->AddMan(kOther));
    return *man;
  }
  TVH_Fight& Battle() {
    if (!VH_Fight) CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->sideA[0].inUse = 1;
    VH_Fight->sideA[0].camp = 2;
    return *VH_Fight;
  }

  SessionWorld world;
};

// --- The pet places ---------------------------------------------------------------

TEST_F(QPetFamily, AListCountingThreeWithOneRecordFillsPlaceOneAndShowsTheBoardingList) {
  Receive(Byte(12) + Byte(3) + ListRecord(52004, "one"));
  EXPECT_EQ(Failed(), 0u);
  EXPECT_EQ(Role->Pets[1].Name, "one");
  EXPECT_EQ(Role->Pets[1].Carried, 1);
  EXPECT_EQ(Role->Pets[1].Skills[0], -5);
  EXPECT_EQ(Role->Pets[1].Sick, 1);
  EXPECT_EQ(Role->Pets[2].Carried, 0);
  ASSERT_NE(PetListForm, nullptr);
  EXPECT_TRUE(PetListForm->Visible);
}

TEST_F(QPetFamily, ASixthPetOrANegativeSkillEndsTheList) {
  std::string six;
  for (int i = 0; i < 6; ++i) six += ListRecord(static_cast<uint16_t>(52001 + i), "p" + std::to_string(i));
  Receive(Byte(22) + Byte(6) + six);
  EXPECT_EQ(Failed(), 1u);
  EXPECT_EQ(Role->Pets[5].Name, "p4");
  std::string bad = ListRecord(52009, "bad");
  bad.replace(bad.size() - 4, 4, Le32(static_cast<uint32_t>(-1)));  // skill 7
  Receive(Byte(22) + Byte(1) + bad);
  EXPECT_EQ(Failed(), 2u);
  EXPECT_EQ(Role->Pets[1].Name, "p0");
}

TEST_F(QPetFamily, AbandoningPetTwoOfThreeMovesEveryFieldAndEmptiesPlaceFive) {
  for (size_t i = 1; i <= 3; ++i) {
    TPetRecord& p = Role->Pets[i];
    p.Carried = 1;
    p.Name = "p" + std::to_string(i);
    p.GrowthPoints = static_cast<uint8_t>(i);
    p.FosterTime = static_cast<uint32_t>(i * 10);
    p.Money = static_cast<int32_t>(i * 100);
    for (int32_t& s : p.Skills) s = static_cast<int32_t>(i);
  }
  Role->Pets[4] = Role->Pets[3];
  Role->Pets[4].Name = "p4";
  Role->Pets[4].Money = 400;
  Role->CurrentPet = 2;
  Session->PetStorage[0].ItemNumber = 30001;
  Session->PetItemsWeight = 7;
  Session->PetBankPutText = "x";
  Receive(Byte(15) + Byte(1));
  EXPECT_EQ(Role->CurrentPet, 0);
  EXPECT_EQ(Role->Pets[2].Name, "p3");
  EXPECT_EQ(Role->Pets[2].GrowthPoints, 3);
  EXPECT_EQ(Role->Pets[2].FosterTime, 30u);
  EXPECT_EQ(Role->Pets[2].Money, 300);
  EXPECT_EQ(Role->Pets[2].Skills[6], 3);
  EXPECT_EQ(Role->Pets[3].Name, "p4");
  EXPECT_EQ(Role->Pets[3].Money, 400);
  EXPECT_EQ(Role->Pets[5].Carried, 0);
  EXPECT_EQ(Role->Pets[5].Money, 0);
  EXPECT_TRUE(Session->PetStorage[0].Empty());
  EXPECT_EQ(Session->PetItemsWeight, 0);
  EXPECT_TRUE(Session->PetBankPutText.empty());
  EXPECT_EQ(MessageForm->Text, "抛弃Q宝成功!");
}

TEST_F(QPetFamily, APurchaseWithFivePlacesTakenSetsTheMoneyAndMarksNoPlace) {
  for (size_t i = 1; i <= 5; ++i) Role->Pets[i].Carried = 1;
  Role->CurrentPet = 3;
  Receive(Byte(10) + Byte(0) + Byte(1) + Le32(4321));
  EXPECT_EQ(Role->Money, 4321u);
  EXPECT_EQ(Role->CurrentPet, 3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"购买Q宝成功!"});
  // Another result only notices, the money stays.
  Receive(Byte(10) + Byte(0) + Byte(7) + Le32(5));
  EXPECT_EQ(Role->Money, 4321u);
  EXPECT_EQ(Notices(), std::vector<std::string>{""});
}

TEST_F(QPetFamily, SickAndMoodFollowTheirRules) {
  OwnPet();
  Role->Pets[1].Sick = 1;
  const struct {
    uint8_t value, mood;
  } cases[] = {{24, 3}, {25, 4}, {75, 0}, {76, 2}, {101, 2}};
  for (const auto& c : cases) {
    std::string d = Byte(24) + Byte(45) + Le32(1200) + Byte(70) + Byte(30) + Byte(21) + Byte(22) + Byte(23) +
                    Byte(24) + Byte(c.value) + Byte(2) + Byte(3) + Le16(52001);
    for (int i = 0; i < 7; ++i) d += Le32(0);
    Receive(d + "Qbao");
    EXPECT_EQ(Role->PetMood(), c.mood) << int(c.value);
    EXPECT_EQ(Role->PetSick(), 1) << "a sick byte of 2 leaves the flag";
  }
}

TEST_F(QPetFamily, CareResultsNoticeThePetsNameAndTheCare) {
  OwnPet();
  const struct {
    uint8_t sub, result;
    const char* notice;
  } cases[] = {{17, 1, "Qbao吃完食物后,一脸满足的样子"},
               {17, 2, ""},
               {21, 1, "Qbao经过责骂后,稍微听话了点,但看来不是很高兴"},
               {25, 1, "Qbao经过一番治疗后,恢复健康了"},
               {26, 1, "Qbao经过一夜的休息,精神饱满,活泼乱跳的"}};
  for (const auto& c : cases) {
    Receive(Byte(c.sub) + Byte(c.result));
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << int(c.sub);
  }
}

TEST_F(QPetFamily, RenameFosterCompanionsAndReactions) {
  OwnPet();
  Receive(Byte(11) + Byte(1) + std::string("Mimi\0\0\0\0\0\0", 10));
  EXPECT_EQ(Role->PetName(), "Mimi");
  EXPECT_EQ(Pet().Name, "Mimi");
  EXPECT_EQ(Notices(), std::vector<std::string>{"更改Q宝名称成功!"});
  Receive(Byte(11) + Byte(1) + "abc");  // cut: nothing
  EXPECT_EQ(Failed(), 1u);
  EXPECT_EQ(Role->PetName(), "Mimi");

  Receive(Byte(32) + Byte(0) + Byte(7));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Mimi" + std::string(PetWorkReactions[0][7])});
  EXPECT_EQ(std::string(PetWorkReactions[0][7]).find('"'), std::string(PetWorkReactions[0][7]).size() - 4);
  Receive(Byte(32) + Byte(0) + Byte(8));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Mimi"});
  Receive(Byte(32) + Byte(10) + Byte(0));
  Receive(Byte(32) + Byte(0) + Byte(11));
  EXPECT_TRUE(Notices().empty());

  Other();
  Receive(Byte(23) + Le32(kOther) + Le16(52003) + "Wang");
  ASSERT_NE(Other().Pet, nullptr);
  EXPECT_EQ(Other().Pet->Name, "Wang");
  Receive(Byte(23) + Le32(kOther) + Le16(0));
  EXPECT_EQ(Other().Pet, nullptr);

  Receive(Byte(13) + Byte(1));
  EXPECT_EQ(Role->CurrentPet, 0);
  EXPECT_EQ(MessageForm->Text, "寄养Q宝成功!");
  Receive(Byte(13));  // empty: nothing
  EXPECT_EQ(MessageForm->Text, "寄养Q宝成功!");
}

// --- Errands ------------------------------------------------------------------------

TEST_F(QPetFamily, APetGoingAwayChecksTheOwnPetFirstThenRemovesAKindZeroCompanion) {
  OwnPet();
  Pet().PlayAllowed = true;
  Other().AttachPet(52002, "w");
  Receive(Byte(40) + Le32(kOther) + Le16(0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Q宝出去游玩了......."});
  EXPECT_TRUE(Pet().Playing);
  EXPECT_EQ(Other().Pet, nullptr);
  // An own pet on an errand does not go out playing.
  Pet().Playing = false;
  Pet().WorkSkill[2] = true;
  Other().AttachPet(52002, "w");
  Receive(Byte(40) + Le32(kOther) + Le16(52002));
  EXPECT_FALSE(Pet().Playing);
  EXPECT_TRUE(Other().Pet->Outing);
  Receive(Byte(41) + Le32(kOther) + Le16(52002));
  EXPECT_FALSE(Other().Pet->Outing);
  EXPECT_TRUE(Other().Pet->Returning);
}

TEST_F(QPetFamily, ErrandStatesOfMapCharactersPets) {
  Other().AttachPet(52002, "w");
  const struct {
    uint8_t code;
    int errand;  // -1 none
    bool play, training;
  } cases[] = {{3, 2, false, false}, {99, -1, true, false}, {120, -1, false, true}};
  for (const auto& c : cases) {
    Other().DetachPet();
    Other().AttachPet(52002, "w");
    Receive(Byte(42) + Le32(kOther) + Byte(1) + Byte(c.code));
    Tux_Pet& p = *Other().Pet;
    EXPECT_TRUE(p.Outing && p.Busy) << int(c.code);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.WorkSkill[static_cast<size_t>(i)], i == c.errand) << int(c.code);
    EXPECT_EQ(p.Playing, c.play);
    EXPECT_EQ(p.Training, c.training);
  }
  Receive(Byte(42) + Le32(kOther) + Byte(2));
  EXPECT_FALSE(Other().Pet->Outing || Other().Pet->Busy);
}

TEST_F(QPetFamily, AnErrandResultOfCodeSevenOnlyClearsTheOwnFlags) {
  OwnPet();
  Pet().WorkSkill = {true, true, true, true, true, true};
  Pet().PlayAllowed = Pet().Playing = true;
  Pet().ReturnedWell = true;
  Session->PetErrandText = "kept";
  Role->SetPetMoney(50);
  Receive(Byte(38) + Byte(7) + Byte(1) + Le32(999));
  EXPECT_EQ(Pet().WorkSkill, (std::array<bool, 6>{}));
  EXPECT_FALSE(Pet().PlayAllowed || Pet().Playing);
  EXPECT_TRUE(Pet().ReturnedWell);
  EXPECT_EQ(Session->PetErrandText, "kept");
  EXPECT_EQ(Role->PetMoney(), 50);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(QPetFamily, ASearchOnAFarmingMapNamesTheArea) {
  OwnPet();
  Receive(Byte(38) + Byte(6) + Byte(1) + Le32(kPlayer) + Le16(9512) + Le32(30) + Le32(40));
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的宠物已成功找到Ann行踪  此人正在崆峒的耕种区"});
  EXPECT_EQ(SceneCtrl->Tracking.Map, 9512);
  EXPECT_EQ(SceneCtrl->Tracking.X, 30);
  EXPECT_TRUE(Pet().ReturnedWell);
  // An unknown player gives an empty name.
  Receive(Byte(38) + Byte(6) + Byte(1) + Le32(4444) + Le16(9810) + Le32(30) + Le32(40));
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的宠物已成功找到行踪  但此人正在海外 位置将不会显示于地图"});
  EXPECT_EQ(SceneCtrl->Tracking.X, -2000);
}

TEST_F(QPetFamily, TrainingNewsAndTheTrainingResult) {
  OwnPet("Qbao");
  Receive(Byte(43));
  EXPECT_TRUE(Pet().Training);
  Pet().Outing = true;
  Receive(Byte(34) + Byte(1) + Byte(6));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Qbao已成功修练到寻人技能"});
  EXPECT_FALSE(Pet().Training || Pet().Outing);
  Receive(Byte(34) + Byte(1) + Byte(7));
  Receive(Byte(34) + Byte(2) + Byte(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"", "Q宝修行失败"}));

  Receive(Byte(44) + Le32(kPlayer) + Byte(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Ann的Q宝托送东西给你", "Ann的Q宝托送东西给你"}));
  Receive(Byte(44) + Le32(kPlayer) + Byte(3));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Ann", "Ann"}));
  Receive(Byte(44) + Le32(4444) + Byte(2));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"的Q宝已找到你的行踪", "的Q宝已找到你的行踪"}));
}

// --- The ghost pet and the poison mines ----------------------------------------------------

TEST_F(QPetFamily, AnUnknownGhostValueCodeOnlyMakesTheWindow) {
  ASSERT_EQ(DevilForm, nullptr);
  Receive(Byte(50) + Byte(7) + Le32(99));
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_EQ(Failed(), 0u);
  EXPECT_FALSE(DevilForm->Visible);
}

TEST_F(QPetFamily, TwoPlacementsOnOneCellKeepTheLaterCodeAndTwoEntries) {
  TVH_Fight& f = Battle();
  Receive(Byte(52) + Le16(41001) + Byte(10) + Byte(20) + Le16(41002) + Byte(10) + Byte(20));
  EXPECT_EQ(f.CellAt(10, 20)->objectCode, 41002);
  EXPECT_EQ(f.CellAt(10, 20)->objectValue, 2);
  EXPECT_EQ(f.mineCount, 2);
  ASSERT_EQ(f.mines.size(), 2u);
  EXPECT_EQ(f.mines[1].col, 20);
  EXPECT_EQ(f.mines[1].row, 10);
  EXPECT_EQ(f.gridRefresh, 1);

  Receive(Byte(54) + Le16(0) + Byte(10) + Byte(20) + Le16(0) + Byte(3) + Byte(3));
  EXPECT_EQ(f.CellAt(10, 20)->objectCode, 0);
  EXPECT_EQ(f.mines[0].col, 0);
  EXPECT_EQ(f.mines[1].col, 20);
  EXPECT_EQ(f.mineCount, 2);
}

TEST_F(QPetFamily, ARowAbove250EndsThePlacementWithoutAWrite) {
  // Without a battle model nothing happens.
  ASSERT_EQ(VH_Fight, nullptr);
  Receive(Byte(52) + Le16(41001) + Byte(251) + Byte(1));
  EXPECT_EQ(Failed(), 0u);
  TVH_Fight& f = Battle();
  Receive(Byte(53) + Le16(41001) + Byte(251) + Byte(20));
  EXPECT_EQ(Failed(), 1u);
  EXPECT_EQ(f.mineCount, 0);
  EXPECT_EQ(f.gridRefresh, 0);
  Receive(Byte(53) + Le16(41001) + Byte(5) + Byte(5) + Le16(41001) + Byte(5) + Byte(251));
  EXPECT_EQ(Failed(), 2u);
  EXPECT_EQ(f.mineCount, 1);  // the record before stays
  EXPECT_EQ(f.gridRefresh, 0);
}

TEST_F(QPetFamily, AMineSteppedOnMarksTheNamedFighterOnly) {
  TVH_Fight& f = Battle();
  f.sideA[1].inUse = 1;
  f.sideA[1].fighterId = kPlayer;
  Receive(Byte(55) + Le32(4444));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(f.sideA[1].mineHit, 0);
  Receive(Byte(55) + Le32(kPlayer));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Ann踩到蛊毒地雷"});
  EXPECT_EQ(f.sideA[1].mineHit, 1);
  EXPECT_EQ(f.sideA[0].mineHit, 0);
}

}  // namespace qpet_family_test
