// The Q-pet sub-codes of message 183 the pet windows wait for: the
// purchase, the pet list and the boarding list it opens, the current pet,
// the abandon and growth results and the current pet's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace {

using session_test::SessionWorld;

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

// One record of the pet list (sub-codes 12 and 22).
std::string ListRecord(uint16_t kind, const std::string& name, uint8_t tameness, uint32_t foster, int32_t growth = 500,
                       int32_t skill2 = 0) {
  std::string r = Byte(0) + Le16(kind) + Byte(static_cast<uint8_t>(name.size())) + name + Byte(tameness) + Le32(growth);
  r += Byte(60) + Byte(20) + Byte(11) + Byte(12) + Byte(13) + Byte(14) + Byte(30) + Byte(0) +
       Byte(4);  // fullness .. growth points
  r += Le32(foster) + Le32(1) + Le32(static_cast<uint32_t>(skill2));
  for (int i = 0; i < 5; ++i) r += Le32(0);
  return r;
}

// The current pet's data (sub-code 24).
std::string PetData(uint16_t kind, const std::string& name, uint8_t mood = 80, uint8_t points = 3) {
  std::string r = Byte(24) + Byte(45) + Le32(1200) + Byte(70) + Byte(30) + Byte(21) + Byte(22) + Byte(23) + Byte(24) +
                  Byte(mood) + Byte(0) + Byte(points);
  r += Le16(kind);
  for (int i = 0; i < 7; ++i) r += Le32(static_cast<uint32_t>(i));
  return r + name;
}

class QPetMessages : public ::testing::Test {
 protected:
  QPetMessages() {
    testkit::WriteStartupTables(world.Data().Path());
    LoadItemTable(0);
    BuildItemIdIndex();
    world.EnterGame();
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

  SessionWorld world;
};

TEST_F(QPetMessages, APurchaseTakesTheFirstFreePlaceAndTheDataGivesTheOwnCharacterItsPet) {
  Role->Pets[1].Carried = 1;
  Receive(Byte(10) + Byte(0) + Byte(1) + Le32(700));
  EXPECT_EQ(Role->CurrentPet, 2);
  EXPECT_EQ(Role->Pets[2].Carried, 1);
  EXPECT_EQ(Role->Money, 700u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"购买Q宝成功!"});
  Receive(PetData(52011, "xiaoQ"));
  EXPECT_EQ(Role->PetKind(), 52011);
  EXPECT_EQ(Role->PetName(), "xiaoQ");
  EXPECT_EQ(Role->PetTameness(), 45);
  EXPECT_EQ(Role->PetGrowth(), 1200);
  EXPECT_EQ(Role->PetSpeed(), 24);
  EXPECT_EQ(Role->PetMood(), 2);
  EXPECT_EQ(Role->PetGrowthPoints(), 3);
  EXPECT_EQ(Role->PetSkill(7), 6);
  ASSERT_NE(OwnMan()->Pet, nullptr);
  EXPECT_EQ(OwnMan()->Pet->Figure, 20509);
  EXPECT_EQ(OwnMan()->Pet->GrowthPoints, 3);
  // A refusal sets the money only.
  Receive(Byte(10) + Byte(0) + Byte(2) + Le32(650));
  EXPECT_EQ(Role->Money, 650u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"购买Q宝失败!"});
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(QPetMessages, TheFosterListFillsThePlacesAndOpensTheBoardingList) {
  Receive(Byte(12) + Byte(3) + ListRecord(52001, "one", 10, 96) + ListRecord(52003, "two", 60, 192) +
          ListRecord(52019, "three", 20, 288));
  EXPECT_EQ(Role->Pets[2].Name, "two");
  EXPECT_EQ(Role->Pets[2].Kind, 52003);
  EXPECT_EQ(Role->Pets[3].FosterTime, 288u);
  EXPECT_EQ(Role->Pets[3].Carried, 1);
  EXPECT_EQ(Role->Pets[1].MoodValue, 30);
  EXPECT_EQ(Role->Pets[1].Mood, 4);
  EXPECT_EQ(Role->Pets[1].Skills[1], 0);
  ASSERT_NE(PetListForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, PetListForm);
  EXPECT_EQ(PetListForm->CounterText(), "1/3");
  // Sub-code 22 fills without a window; a count above the bytes fills what
  // is there.
  PetListForm->Close();
  world.Tick();
  Receive(Byte(22) + Byte(3) + ListRecord(52002, "solo", 5, 0));
  EXPECT_EQ(Role->Pets[1].Name, "solo");
  EXPECT_FALSE(PetListForm->Visible);
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(QPetMessages, MalformedListsEndWhereTheyGoWrong) {
  const uint64_t failed = Failed();
  std::string six = Byte(22) + Byte(6);
  for (int i = 0; i < 6; ++i) six += ListRecord(52001, "p" + std::to_string(i), 1, 0);
  Receive(six);
  EXPECT_EQ(Role->Pets[5].Name, "p4");
  EXPECT_EQ(Failed(), failed + 1);
  Receive(Byte(22) + Byte(1) + ListRecord(52001, "neg", 1, 0, -5));
  EXPECT_EQ(Role->Pets[1].Name, "p0");
  Receive(Byte(22) + Byte(1) + ListRecord(52001, "neg", 1, 0, 5, -1));
  Receive(Byte(22) + Byte(1) + ListRecord(52001, "cut", 1, 0).substr(0, 20));
  EXPECT_EQ(Role->Pets[1].Name, "p0");
  EXPECT_EQ(Failed(), failed + 4);
  Receive(Byte(12) + Byte(0));  // an empty list: nothing at all
  EXPECT_EQ(PetListForm, nullptr);
}

TEST_F(QPetMessages, TheCurrentPetFollowsTheOwnCharacter) {
  Role->Pets[2] = {};
  Role->Pets[2].Kind = 52003;
  Role->Pets[2].Name = "dog";
  Role->Pets[2].Learning = 40;
  Receive(Byte(14) + Byte(2));
  EXPECT_EQ(Role->CurrentPet, 2);
  ASSERT_NE(OwnMan()->Pet, nullptr);
  EXPECT_EQ(OwnMan()->Pet->Name, "dog");
  EXPECT_EQ(OwnMan()->Pet->Figure, 20500);
  EXPECT_EQ(OwnMan()->Pet->Learning, 40);
  const uint64_t failed = Failed();
  Receive(Byte(14) + Byte(6));
  EXPECT_EQ(Role->CurrentPet, 2);
  EXPECT_EQ(Failed(), failed + 1);
  Receive(Byte(14));  // empty: nothing
  EXPECT_EQ(Role->CurrentPet, 2);
}

TEST_F(QPetMessages, AbandoningRemovesTheCurrentPet) {
  for (size_t i = 1; i <= 3; ++i) {
    Role->Pets[i].Carried = 1;
    Role->Pets[i].Name = "p" + std::to_string(i);
  }
  Role->CurrentPet = 2;
  Session->PetErrandText = "x";
  Receive(Byte(15) + Byte(1));
  EXPECT_EQ(Role->CurrentPet, 0);
  EXPECT_EQ(Role->Pets[2].Name, "p3");
  EXPECT_EQ(Role->Pets[5].Carried, 0);
  EXPECT_TRUE(Session->PetErrandText.empty());
  EXPECT_EQ(MessageForm->Text, "抛弃Q宝成功!");
  Receive(Byte(15) + Byte(2));
  EXPECT_EQ(MessageForm->Text, "抛弃Q宝失败!");
}

TEST_F(QPetMessages, GrowthResultsSetTheAttributes) {
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  Receive(Byte(16) + Byte(1) + Byte(1) + Byte(50) + Byte(4) + Byte(60) + Byte(9) + Byte(1));
  EXPECT_EQ(Role->PetLearning(), 50);
  EXPECT_EQ(Role->PetSpeed(), 60);
  Receive(Byte(16) + Byte(2) + Byte(2) + Byte(7));
  EXPECT_EQ(Role->PetStrength(), 7);
  EXPECT_EQ(MessageForm->Text, "Q宝成长失败!");
}

}  // namespace
