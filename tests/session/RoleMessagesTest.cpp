// The own role's messages through the dispatcher: op 29 told apart by id,
// the attribute, indexed and skill-table records with their wide values,
// the main values, the study result, the art messages and the sect-leaving
// results; and end to end, the loopback server's scripted role after the
// login, whose essence the attribute message changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/role/RoleMessages.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/StallScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

using testkit::Le16;
using testkit::Le32;

struct InGameRole : ::testing::Test {
  InGameRole() {
    testkit::WriteStartupTables(world.Data().Path());
    LoadItemTable(0);
    BuildItemIdIndex();
    world.EnterGame();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  SessionWorld world;
};

}  // namespace

TEST(RoleWideValues, FlagSelectsSignedOrUnsigned) {
  const std::string p = std::string("\x00\xFF\xFF\xFF\xFF", 5) + std::string("\x01\xFF\xFF\xFF\xFF", 5);
  EXPECT_EQ(WideValue(p, 0), -1);
  EXPECT_EQ(WideValue(p, 5), 4294967295LL);
}

TEST_F(InGameRole, OpcodeTwentyNineIsTheOwnRoleDataOrADeath) {
  // Another character dies: it leaves the map.
  qo_Mans->AddMan(7001);
  Stage().DispatchMessage(29, Le32(7001) + std::string(8, '\0') + Le16(0) + std::string(50, '\0'));
  EXPECT_LT(qo_Mans->IndexOfId(7001), 0);

  // The own id: the bags are replaced, the 50-byte block after the entries
  // is cut out, the role block follows.
  Role->Bags[1].Slots[0].ItemId = 1001;
  Role->Bags[1].Length = Role->Bags[1].ItemCount = 1;
  testkit::RoleValues values;
  values.maxEssence = 77;
  values.look = 5;
  const std::string bag = Le16(2) + Le16(1002) + Le16(3) + "\x09" + Le16(1001) + Le16(4) + "\x0A";
  Stage().DispatchMessage(29, Le32(static_cast<uint32_t>(Role->RoleId)) + std::string(8, '\0') + bag +
                                  std::string(50, '\x55') + testkit::RoleBlock(values));
  EXPECT_EQ(Role->Bags[1].Length, 2);
  EXPECT_EQ(Role->Bags[1].Slots[0].ItemId, 1002);
  EXPECT_EQ(Role->Bags[1].Slots[1].Extra, 4);
  EXPECT_EQ(Role->MaxEssence, 77);
  EXPECT_EQ(OwnMan()->PlayerLook(), 5);
  EXPECT_EQ(Stage().FailedMessages, 0);
  // Without the cut block the message is dropped before the bags change.
  Stage().DispatchMessage(29, Le32(static_cast<uint32_t>(Role->RoleId)) + std::string(8, '\0') + bag);
  EXPECT_EQ(Role->Bags[1].Length, 2);
  EXPECT_EQ(Stage().FailedMessages, 1);
}

TEST_F(InGameRole, AttributeIndexedAndTableRecords) {
  // Two attribute records, the second with an unsigned wide value.
  Stage().DispatchMessage(123, testkit::AttributePayload({{22, 55}, {60, 3000000000LL}, {69, -7}}));
  EXPECT_EQ(Role->Essence, 55);
  EXPECT_EQ(Role->Money, 3000000000u);
  EXPECT_EQ(Role->GoodEvil, -7);
  // An out-of-range value stops the message there; the records before stay.
  Stage().DispatchMessage(123, testkit::AttributePayload({{22, 60}, {30, 999}, {22, 70}}));
  EXPECT_EQ(Role->Essence, 60);
  // A record cut short is dropped as well.
  Stage().DispatchMessage(123, testkit::AttributePayload({{22, 61}}) + "\x16\x01");
  EXPECT_EQ(Role->Essence, 61);

  Stage().DispatchMessage(114, std::string("\x3E\x03", 2) + std::string("\x01\x01\x00\x00\x00", 5) +
                                   std::string("\x55\x02", 2) + std::string("\x01\xB1\x04\x00\x00", 5));
  EXPECT_EQ(Role->Conditions[3], 1);
  EXPECT_EQ(Role->EquippedArts[2], 1201);
  Stage().DispatchMessage(118, std::string("\x64\x04\x01", 3) + std::string("\x01\x21\x00\x00\x00", 5));
  EXPECT_EQ(Role->BasicSkills[4].Level, 33);
  world.TakeQueued();
  Stage().DispatchMessage(118, std::string("\x64\x04\x03", 3) + std::string(5, '\0'));
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"2D 03"});
}

TEST_F(InGameRole, TheRoleBlockCarriesTheLifeSkillLevels) {
  // The first and last life skills and mining, between the art records and
  // the look bytes.
  testkit::RoleValues values;
  values.arts = {{1201, 30}};
  values.workSkills[0] = 30;
  values.workSkills[5] = 60;
  values.workSkills[10] = 255;
  values.look = 3;
  std::string nameBlock(50, '\0');
  nameBlock.replace(0, 4, Le32(static_cast<uint32_t>(Role->RoleId)));
  Stage().DispatchMessage(159, nameBlock + testkit::RoleBlock(values));
  EXPECT_EQ(Role->WorkSkills[0].Level, 30);
  EXPECT_EQ(Role->WorkSkills[5].Level, 60);
  EXPECT_EQ(Role->WorkSkills[10].Level, 255);
  for (size_t i : {1u, 4u, 6u, 9u}) EXPECT_EQ(Role->WorkSkills[i].Level, 0) << i;
  for (const TWorkSkill& skill : Role->WorkSkills) EXPECT_EQ(skill.Exp, 0);
  EXPECT_EQ(Role->Look, 3);
  EXPECT_TRUE(Role->HasArt(1201));
}

TEST_F(InGameRole, MainValuesStudyResultsAndArts) {
  testkit::RoleValues values;
  values.essence = 42;
  values.arts = {{1201, 30}};
  std::string nameBlock(50, '\0');
  nameBlock.replace(0, 4, Le32(static_cast<uint32_t>(Role->RoleId)));
  nameBlock[4] = 4;
  nameBlock.replace(5, 4, "\xD6\xF7\xBD\xC7");  // a two-character name
  Stage().DispatchMessage(159, nameBlock + testkit::RoleBlock(values));
  EXPECT_EQ(Role->Essence, 42);
  EXPECT_TRUE(Role->HasArt(1201));

  // Op 128: one art set; level and exp 0 remove it.
  Stage().DispatchMessage(128, Le16(1201) + Le16(40) + Le32(7));
  EXPECT_EQ(Role->Arts[0].Level, 40);
  Stage().DispatchMessage(128, Le16(1201) + Le16(0) + Le32(0));
  EXPECT_FALSE(Role->HasArt(1201));

  // Op 104 without the study window: the role applies it with its notice.
  const size_t noticesBefore = NoteLog->SystemMessages.size();
  Stage().DispatchMessage(104, Le16(8003) + Le16(25) + Le32(0) + Le16(120) + Le16(60));
  EXPECT_EQ(Role->BasicSkills[2].Level, 25);
  EXPECT_EQ(Role->Essence, 60);
  ASSERT_EQ(NoteLog->SystemMessages.size(), noticesBefore + 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "研读后，目前的精：60");
  ASSERT_NE(Cursor, nullptr);
  EXPECT_EQ(Cursor->Kind, 15) << "the busy cursor of a study";
  EXPECT_TRUE(Cursor->ActionMode);
  Cursor->Kind = 0;
  // With the window open the window applies it, quietly and without the
  // busy cursor: the new art ends its own list.
  CreateGlobal(StageLifetime(), Dru_StudyWugon, "Dru_StudyWugon");
  Stage().DispatchMessage(104, Le16(1300) + Le16(5) + Le32(6) + Le16(7) + Le16(8));
  ASSERT_FALSE(Dru_StudyWugon->SkillIds.empty());
  EXPECT_EQ(Dru_StudyWugon->SkillIds.back(), 1300);
  EXPECT_EQ(Dru_StudyWugon->Levels.back(), 5);
  EXPECT_EQ(Dru_StudyWugon->Proficiencies.back(), 6);
  EXPECT_EQ(Role->LearningPoints, 7);
  EXPECT_EQ(Role->Essence, 8);
  EXPECT_TRUE(Role->HasArt(1300));
  EXPECT_EQ(Cursor->Kind, 0) << "the window's study shows no busy cursor";
  EXPECT_EQ(NoteLog->SystemMessages.size(), noticesBefore + 1) << "no notice of the essence left";
  FreeGlobal(&Dru_StudyWugon);
  Role->RemoveArt(1300);

  // 182 sub-code 15: an art learned for 65200 learning points; 190 sub-code
  // 3 scales the arts by 4/5; 124 result 1 halves them.
  Role->LearningPoints = 65300;
  Stage().DispatchMessage(182, "\x0F" + Le16(2201) + Le16(10));
  EXPECT_TRUE(Role->HasArt(2201));
  EXPECT_EQ(Role->LearningPoints, 100);
  Stage().DispatchMessage(190, std::string("\x03", 1));
  EXPECT_EQ(Role->Arts[0].Level, 8);
  const size_t noticesBeforeLeave = NoteLog->SystemMessages.size();
  Stage().DispatchMessage(124, std::string("\x01", 1));
  EXPECT_EQ(Role->Arts[0].Level, 4);
  ASSERT_EQ(NoteLog->SystemMessages.size(), noticesBeforeLeave + 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "你已经脱离门派");
  EXPECT_EQ(Stage().FailedMessages, 0);
}

// --- End to end -------------------------------------------------------------------------------

TEST(RoleMessages, EndToEndTheScriptedRoleHoldsItsBagsEquipmentAndValues) {
  const std::vector<testkit::RoleItem> stallItems = testkit::StallDemoBagItems();
  const auto kStallSwords = static_cast<int32_t>(std::count_if(stallItems.begin(), stallItems.end(), [](const testkit::RoleItem& i) {
    return i.id == testkit::kStallDemoSword;
  }));
  ASSERT_EQ(kStallSwords, 3);
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  const auto roleStep = [&] { accounts.Role.Step(server, platform::clock().MonotonicMs()); };
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100, roleStep); };
  Tqo_StageCtrl& stage = world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return Role && Role->MaxEssence != 0; })) << world.ErrorLog();

  const testkit::RoleScript& script = accounts.Role;
  EXPECT_EQ(Role->MaxEssence, script.Values.maxEssence);
  EXPECT_EQ(Role->Essence, script.Values.essence);
  EXPECT_EQ(Role->Money, script.Values.money);
  EXPECT_EQ(Role->GoodEvil, script.Values.goodEvil);
  EXPECT_EQ(Role->ArmStrength, script.Values.attributes[0]);
  EXPECT_EQ(Role->Constitution, script.Values.attributes[6]);
  EXPECT_TRUE(Role->HasArt(1201));
  // Worn: the clothes in place 1 and the sword in place 6, taken out of no
  // bag; the bags hold the second sword and the stall's three swords (bag
  // 1), the ring (bag 2) and the token (bag 3); the stall item has no
  // record in these tables.
  EXPECT_EQ(Role->Equipment[1].ItemId, 1002);
  EXPECT_EQ(Role->Equipment[6].ItemId, 1001);
  EXPECT_EQ(Role->Equipment[6].Key, 180);
  EXPECT_EQ(Role->Bags[1].ItemCount, 1 + kStallSwords);
  EXPECT_EQ(Role->Bags[1].Slots[0].Key, 150);
  for (int32_t i = 1; i <= kStallSwords; ++i) EXPECT_EQ(Role->Bags[1].Slots[static_cast<size_t>(i)].ItemId, 1001);
  EXPECT_EQ(Role->Bags[2].Slots[0].ItemId, 23052);
  EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 63057);
  EXPECT_EQ(Role->TotalItemCount, 3 + kStallSwords);
  // The own figure wears them.
  const Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Pieces[0].ItemId, 1002);
  EXPECT_EQ(own->Pieces[2].ItemId, 1001);
  // A put-on over the worn sword: the server answers the take-off [16]
  // with op 24 and the put-on [15] with op 23; the figure shows the new one.
  Role->EquipFromBag(6, 1, 0);
  EXPECT_EQ(Role->Equipment[6].State, 18);
  EXPECT_EQ(Role->Bags[1].Slots[0].State, 2);
  ASSERT_TRUE(stepUntil([] { return Role->Equipment[6].State == 0; }));
  EXPECT_EQ(Role->Equipment[6].Key, 150);
  EXPECT_EQ(Role->Bags[1].Slots[0].Key, 180);
  EXPECT_EQ(Role->Bags[1].Slots[0].State, 0);
  EXPECT_EQ(own->Pieces[2].ItemId, 1001);
  EXPECT_EQ(own->Pieces[2].Key, 150);
  // The attribute message changes the essence a few seconds later.
  ASSERT_TRUE(stepUntil([&] { return Role->Essence == script.Values.essence - 5; }));
  ASSERT_TRUE(stepUntil([&] { return Role->Essence == script.Values.essence; }));
  EXPECT_EQ(stage.FailedMessages, 0);
}
