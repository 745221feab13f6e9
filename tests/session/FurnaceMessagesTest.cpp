// The alchemy furnace in the game stage: the replies 189/34-36 through the
// dispatcher (short ones dropped; the bags' share of a result is the
// furnace window's test), the burning with and without the window, the
// scene update's hook, the map 66 and team war entries closing the
// furnace, and the resume record's furnace: saved from the advanced-skill
// object and taken up again by the scene-ready message through the furnace
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "scene/FurnaceWindowHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/CraftData.h"
#include "testkit/LittleEndian.h"
#include "testkit/MapCharacters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace furnace_messages_test {

using session_test::ExpectedHex;
using session_test::SessionWorld;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kProduct = 61540;

struct FurnaceMessages : ::testing::Test {
  FurnaceMessages() {
    world.EnterGame();
    world.TakeQueued();
    // The product's recipe is the second (the last) record.
    recipe = testkit::InstallCraftRecipes(testkit::CraftRecipeRecord({.product = 12345}) +
                                          testkit::CraftRecipeRecord({.product = kProduct}));
    Role->ArmStrength = 20;
    Role->AlchemyKind = 1;
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  void Send(uint8_t opcode, const std::string& payload) { Stage().DispatchMessage(opcode, payload); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seen; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen = NoteLog->SystemMessages.size();
    return out;
  }
  std::string ComposeHex() const { return ExpectedHex("[A0 1D] + uint16 " + std::to_string(recipe))[0]; }
  SessionWorld world;
  int32_t recipe = 0;
  size_t seen = 0;
};

TEST_F(FurnaceMessages, TheAlchemySkillKeepsTheLevelInAByte) {
  Send(189, Byte(34) + Byte(2) + Le16(0x0155) + Le32(98765));
  EXPECT_EQ(Role->AlchemyKind, 2);
  EXPECT_EQ(Role->AlchemyLevel, 0x55);
  EXPECT_EQ(Role->AlchemyExp, 98765);
  const size_t failed = Stage().FailedMessages;
  Send(189, Byte(34) + Byte(1) + Le16(3) + Le16(0));  // cut in the experience
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(Role->AlchemyKind, 2);
}

TEST_F(FurnaceMessages, TheBurningStartsOnlyInAnOpenWindow) {
  Send(189, Byte(35));
  EXPECT_EQ(mek_GoldStoveForm, nullptr);
  world.Advance(100);
  Tmek_GoldStoveForm::Open();
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  EXPECT_TRUE(FurnaceWindowHooks.TimerTick.IsSet()) << "the game stage installs the furnace's tick";
  Send(189, Byte(35));
  EXPECT_EQ(mek_GoldStoveForm->BurnStart, GameClockMs());
}

TEST_F(FurnaceMessages, AResultAddsTheItemsAndComposesTheNext) {
  Tmek_GoldStoveForm::Open();
  mek_HighLevelSkill->FurnaceProduct = kProduct;
  mek_HighLevelSkill->FurnaceCount = 2;
  Send(189, Byte(36) + Le16(kProduct) + Le16(3) + Byte(200) + Byte(2));
  EXPECT_EQ(Notices().back().rfind("得到", 0), 0u);
  EXPECT_EQ(mek_HighLevelSkill->FurnaceCount, 1);
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{ComposeHex()}));
  EXPECT_EQ(Cursor->Kind, Tmek_GoldStoveForm::kComposeCursor);
  Send(189, Byte(36) + Le16(0) + Le16(0) + Byte(0) + Byte(0));
  EXPECT_EQ(Notices().back(), "合成失败");
  EXPECT_EQ(mek_HighLevelSkill->FurnaceCount, 0);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(Cursor->Kind, 0);
  // A result cut short changes nothing.
  const size_t failed = Stage().FailedMessages;
  mek_HighLevelSkill->FurnaceCount = 2;
  Send(189, Byte(36) + Le16(kProduct) + Le16(3) + Byte(200));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(mek_HighLevelSkill->FurnaceCount, 2);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(FurnaceMessages, EnteringMap66ClosesTheFurnaceAndResetsTheCursor) {
  mek_HighLevelSkill->FurnaceProduct = kProduct;
  mek_HighLevelSkill->FurnaceCount = 2;
  Tmek_GoldStoveForm::Resume(2, kProduct);
  world.TakeQueued();
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  Send(8, testkit::SceneEnterPayload(66, 100, 100, 4));
  EXPECT_EQ(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
}

TEST_F(FurnaceMessages, ATeamWarMapStopsTheFurnaceOtherMapsLeaveIt) {
  for (uint16_t map : {uint16_t{1002}, uint16_t{17011}}) {
    SCOPED_TRACE(map);
    Tmek_GoldStoveForm::Resume(2, kProduct);
    world.TakeQueued();
    Send(8, testkit::SceneEnterPayload(map, 100, 100, 4));
    EXPECT_EQ(mek_GoldStoveForm == nullptr, map == 17011);
    // The scene change shows its waiting cursor either way.
    EXPECT_NE(Cursor->Kind, Tmek_GoldStoveForm::kComposeCursor);
    if (mek_GoldStoveForm) mek_GoldStoveForm->CloseInstance();
  }
}

TEST_F(FurnaceMessages, TheResumeRecordKeepsTheRecipeAndTheCountLeft) {
  mek_HighLevelSkill->FurnaceProduct = kProduct;
  mek_HighLevelSkill->FurnaceCount = 3;
  mek_HighLevelSkill->ServantHired = 1;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kFurnace);
  EXPECT_EQ(Session->Resume.Value, recipe);
  EXPECT_EQ(Session->Resume.InPlace, 3);
  EXPECT_NE(Session->Resume.Options & TResumeRecord::kFurnaceOn, 0);
  // Taken up again after the scene change: the servant hired again, the
  // furnace window, the loop and the composition.
  mek_HighLevelSkill->FurnaceProduct = 0;
  mek_HighLevelSkill->FurnaceCount = 0;
  mek_HighLevelSkill->ServantHired = 0;
  SceneCtrl->ChangeScene(1002);
  world.TakeQueued();
  Send(49, "");
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2], ExpectedHex("[9E 34]")[0]);
  EXPECT_EQ(sent.back(), ComposeHex());
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_GoldStoveForm);
  EXPECT_EQ(mek_HighLevelSkill->FurnaceCount, 3);
  EXPECT_EQ(mek_HighLevelSkill->FurnaceProduct, kProduct);
  EXPECT_EQ(mek_HighLevelSkill->ServantHired, 1);
  EXPECT_EQ(Cursor->Kind, Tmek_GoldStoveForm::kComposeCursor);
  EXPECT_TRUE(Cursor->ActionMode);
}

TEST_F(FurnaceMessages, NoFurnaceLeftNothingToResume) {
  mek_HighLevelSkill->FurnaceProduct = kProduct;
  mek_HighLevelSkill->FurnaceCount = 0;
  EXPECT_FALSE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kNone);
}

}  // namespace furnace_messages_test
