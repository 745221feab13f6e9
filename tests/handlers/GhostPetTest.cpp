// The ghost pet: message 183's values (50) and name (51) reaching the ghost
// window, the item use's naming, the name rules and their requests, the
// hunger bar, death by hunger and by HP, the stages and skills, the food
// grid, feeding and discarding, and the figure's frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/BagUseTestSupport.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/pets/MercenaryMessages.h"
#include "platform/Input.h"
#include "support/TextInputSteps.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TN_Image.h"
#include "ui/TN_ItemGrid.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace ghost_pet_test {
namespace {

using bag_use_test::TItemSpec;
using Texts = std::vector<std::string>;

constexpr uint8_t kBagThreeCategory = 35;
constexpr uint16_t kGhostItem = 45030, kStage0Food = 46012, kStage1Food = 46011, kStage2Food = 46010;
constexpr size_t kBasicPoison = 8;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string Int32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Int16(uint16_t v) { return Int16ToBytes(v); }
// Message 183 sub-code 50: a field byte and its value.
std::string Value(uint8_t field, const std::string& value) { return Bytes({50, field}) + value; }
std::string Name(const std::string& name) { return Bytes({51}) + name; }

class GhostPet : public bag_use_test::BagUseWorld {
 protected:
  GhostPet() {
    LoadItems({{kGhostItem, kBagThreeCategory}, {kStage0Food, kBagThreeCategory}, {kStage1Food, kBagThreeCategory},
               {kStage2Food, kBagThreeCategory}, {44201, kBagThreeCategory}});
    Role->BasicSkills[kBasicPoison].Level = 20;
  }
  // The ghost item used from the bag: the name is asked.
  void UseGhostItem() {
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    Put(kGhostItem, 0);
    Press(3, 0);
  }
  // The naming prompt answered; the dialog's buttons end their press.
  void Answer(bool ok, const std::string& text) {
    testing_support::AnswerTextInput(*TextInputForm, ok, text);
    Wait(300);
    Frame();
  }
  // A named ghost whose window exists.
  TN_DevilForm& Named(const std::string& name = "Imp") {
    OnMercenary(Name(name));
    EXPECT_NE(DevilForm, nullptr);
    TakeNotices();
    return *DevilForm;
  }
  // The ghost's window was freed (after the frame's deferred work).
  bool Gone() {
    Frame();
    return DevilForm == nullptr;
  }
  void RightClick(int32_t x, int32_t y) {
    MoveTo(x, y);
    Frame();
    MenuHandler->MouseDown(platform::mbRight, 0, x, y);
    MenuHandler->MouseUp(platform::mbRight, 0, x, y);
  }
};

// --- Naming -------------------------------------------------------------------

TEST_F(GhostPet, TheFirstNameIsCheckedThenSentAndARefusedOneEndsTheUnnamedGhost) {
  struct Row {
    const char* name;
    bool ok;
    std::string text;
    Texts notices;
    Texts requests;
    bool windowStays;
  };
  const std::string tenBytes = "小鬼小鬼王";  // five characters
  const Row rows[] = {
      {"empty", true, "", {"请输入文字"}, {}, false},
      {"ten bytes", true, tenBytes, {}, {Request("[97 28] + text \"小鬼小鬼王\"")}, true},
      {"eleven bytes", true, tenBytes + "a", {"文字长度超出限制"}, {}, false},
      {"cancelled", false, "", {}, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UseGhostItem();
    ASSERT_NE(DevilForm, nullptr);
    EXPECT_EQ(DevilForm->NeedsName, 1);
    EXPECT_FALSE(DevilForm->Visible);
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "请输入小鬼的名称(最大五个中文字或十个英文字)");
    TakeRequests();
    TakeNotices();
    Answer(row.ok, row.text);
    EXPECT_EQ(TakeNotices(), row.notices);
    EXPECT_EQ(TakeRequests(), row.requests);
    EXPECT_EQ(DevilForm != nullptr, row.windowStays);
    if (DevilForm) DevilForm->Close();
    Frame();
  }
}

TEST_F(GhostPet, TheServersNameConfirmsTheOwnRequestAndIsCutOnAWholeCharacter) {
  UseGhostItem();
  Answer(true, "Imp");
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_EQ(DevilForm->NameRequested, 1);
  TakeNotices();
  OnMercenary(Name("Imp"));
  EXPECT_EQ(DevilForm->NeedsName, 0);
  EXPECT_EQ(DevilForm->Name, "Imp");
  EXPECT_EQ(TakeNotices(), Texts{"设定小鬼名字成功"});
  // A name nobody here asked for: no notice. Twelve bytes keep ten, and the
  // fifth character, whose bytes would be cut, goes whole.
  DevilForm->NameRequested = 0;
  OnMercenary(Name("a" + std::string("小鬼小鬼王") + "b"));
  EXPECT_EQ(DevilForm->Name, "a小鬼小鬼");
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GhostPet, TheNameLabelIsCentredByTheNamesBytes) {
  struct Row {
    std::string name;
    int32_t x;
  };
  const Row rows[] = {{"Imps", 374}, {"", 390}, {"小鬼小鬼王", 350}, {"abcdefghij", 350}, {"abcdefghi", 354}};
  TN_DevilForm& ghost = Named();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ghost.SetName(row.name);
    EXPECT_EQ(ghost.NameLabel->Left, row.x);
    EXPECT_EQ(ghost.NameLabel->Top, 210);
    EXPECT_EQ(ghost.NameLabel->Caption, row.name);
  }
  // Wider than the label: the centring truncates towards zero.
  EXPECT_EQ(TN_DevilForm::NameLabelX(11), 350 + (80 - 88) / 2);
  EXPECT_EQ(TN_DevilForm::NameLabelX(11), 346);
}

TEST_F(GhostPet, ARenameIsSentWhileARefusedOneKeepsTheNamedGhost) {
  TN_DevilForm& ghost = Named();
  TakeRequests();
  ghost.RenameClick();
  ASSERT_TRUE(TextInputForm->Visible);
  Answer(true, "Bob");
  EXPECT_EQ(TakeRequests(), Texts{Request("[97 2A] + text \"Bob\"")});
  EXPECT_EQ(ghost.NameRequested, 1);
  ghost.RenameClick();
  Answer(true, "");
  EXPECT_EQ(TakeNotices(), Texts{"请输入文字"});
  EXPECT_EQ(ghost.NameRequested, 0);
  ghost.RenameClick();
  Answer(false, "");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(DevilForm, &ghost) << "a named ghost stays whatever the dialog answers";
  EXPECT_EQ(ghost.Name, "Imp") << "the name changes with the server's message only";
}

TEST_F(GhostPet, UsingTheItemAgainWhileNamedShowsTheFoodOfTheStageModally) {
  UseGhostItem();
  Answer(true, "Imp");
  OnMercenary(Name("Imp"));
  Put(kStage0Food, 1);
  UseGhostItem();
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_TRUE(DevilForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, DevilForm);
  EXPECT_EQ(DevilForm->Grid->Count(), 1);
  // The close box only hides it.
  TN_DevilForm* ghost = DevilForm;
  const TPoint box = ghost->CloseBox->ScreenPos();
  MoveTo(box.X + 4, box.Y + 4);
  Frame();
  MenuHandler->MouseDown(platform::mbLeft, 0, box.X + 4, box.Y + 4);
  MenuHandler->MouseUp(platform::mbLeft, 0, box.X + 4, box.Y + 4);
  Wait(300);
  Frame();
  Frame();
  EXPECT_EQ(DevilForm, ghost);
  EXPECT_FALSE(ghost->Visible);
  EXPECT_EQ(ghost->Name, "Imp");
}

// --- The server's values -------------------------------------------------------

TEST_F(GhostPet, TheHungerBarIsRoundedAndHeldToItsPicture) {
  struct Row {
    uint8_t hunger;
    int32_t width;
    bool speech;
  };
  const Row rows[] = {{24, 167, false}, {12, 84, false}, {1, 7, true}, {6, 42, true},
                      {7, 49, false}, {30, 167, false}, {255, 167, false}};
  TN_DevilForm& ghost = Named("Imp");
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.hunger));
    OnMercenary(Value(3, Bytes({row.hunger})));
    EXPECT_EQ(ghost.Hunger, row.hunger);
    EXPECT_EQ(ghost.HungerBar->Source.Width(), row.width);
    EXPECT_EQ(TakeNotices(), row.speech ? Texts{"Imp說_我饿扁了，快给我东西吃"} : Texts{});
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GhostPet, NoHungerLeftKillsTheGhostAndTellsTheServer) {
  Named();
  TakeRequests();
  OnMercenary(Value(3, Bytes({0})));
  EXPECT_EQ(TakeNotices(), Texts{"饥饿度已达零，小鬼死亡"});
  EXPECT_EQ(TakeRequests(), Texts{Request("[97 29]")});
  EXPECT_TRUE(Gone());
}

TEST_F(GhostPet, HpZeroEndsTheWindowAndTheNextValueMakesANewUnnamedOne) {
  TN_DevilForm& ghost = Named();
  OnMercenary(Value(6, Int32(300)));
  OnMercenary(Value(2, Int32(120)));
  EXPECT_EQ(ghost.HpLabel->Caption, "HP:120/300");
  OnMercenary(Value(5, Int32(4567)));
  EXPECT_EQ(ghost.ExperienceLabel->Caption, "经验值:4567");
  OnMercenary(Value(2, Int32(0)));
  EXPECT_TRUE(Gone());
  EXPECT_TRUE(TakeRequests().empty()) << "HP 0 sends nothing";
  OnMercenary(Value(6, Int32(300)));
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_NE(DevilForm->NeedsName, 0);
  EXPECT_TRUE(DevilForm->Name.empty());
  EXPECT_FALSE(DevilForm->Visible);
}

TEST_F(GhostPet, GrowthChoosesTheStageAboveItsLastStepLeavesItAsItWas) {
  struct Row {
    uint16_t growth;
    uint8_t stage;
    const char* stageText;
    const char* attack;
  };
  const Row rows[] = {
      {0, 0, "魂胎期", "特殊攻击:无"},        {143, 0, "魂胎期", "特殊攻击:无"},
      {144, 1, "成长期", "特殊攻击:小鬼噬人"}, {150, 1, "成长期", "特殊攻击:小鬼噬人"},
      {431, 1, "成长期", "特殊攻击:小鬼噬人"}, {432, 2, "成熟期", "特殊攻击:小鬼噬人"},
      {605, 2, "成熟期", "特殊攻击:小鬼噬人"}, {606, 2, "成熟期", "特殊攻击:小鬼噬人"},
      {144, 1, "成长期", "特殊攻击:小鬼噬人"}, {65535, 1, "成长期", "特殊攻击:小鬼噬人"},
  };
  TN_DevilForm& ghost = Named();
  EXPECT_EQ(ghost.AttackLabel->Caption, "特殊攻击:");
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.growth);
    ghost.Frame = 5;
    OnMercenary(Value(1, Int16(row.growth)));
    EXPECT_EQ(ghost.Stage, row.stage);
    EXPECT_EQ(ghost.FigureLook, TN_DevilForm::kStageFigures[row.stage]);
    EXPECT_EQ(ghost.StageLabel->Caption, row.stageText);
    EXPECT_EQ(ghost.AttackLabel->Caption, row.attack);
    EXPECT_EQ(ghost.Frame, 0) << "the animation restarts whatever the growth";
  }
}

TEST_F(GhostPet, TheSkillNamesItselfAndTheMatureStageKeepsIt) {
  TN_DevilForm& ghost = Named();
  OnMercenary(Value(1, Int16(150)));
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:无");
  OnMercenary(Value(4, Bytes({2})));
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:恶鬼噬人");
  OnMercenary(Value(4, Bytes({9})));
  EXPECT_EQ(ghost.Skill, 9);
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:恶鬼噬人") << "an unknown skill leaves the text";
  OnMercenary(Value(4, Bytes({1})));
  OnMercenary(Value(1, Int16(432)));
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:万毒燎原") << "stage 2 keeps the skill's text";
  OnMercenary(Value(4, Bytes({3})));
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:疯鬼缠身");
  OnMercenary(Value(1, Int16(150)));
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:无") << "stages 0 and 1 show no skill";
}

TEST_F(GhostPet, TheValuesMessageReadsItsValueWholeAndIgnoresOtherFields) {
  OnMercenary(Bytes({50}));
  ASSERT_NE(DevilForm, nullptr) << "an empty message still makes the window";
  TN_DevilForm& ghost = *DevilForm;
  ghost.Hp = 77;
  ghost.Hunger = 9;
  struct Row {
    const char* name;
    std::string payload;
  };
  const Row cut[] = {{"growth", Value(1, Bytes({1}))},        {"hp", Value(2, Bytes({1, 0, 0}))},
                     {"hunger", Value(3, "")},                {"skill", Value(4, "")},
                     {"experience", Value(5, Bytes({1, 2}))}, {"max hp", Value(6, Bytes({1}))}};
  for (const Row& row : cut) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(OnMercenary(row.payload), TProtocolError);
  }
  EXPECT_EQ(ghost.Hp, 77);
  EXPECT_EQ(ghost.Hunger, 9);
  for (uint8_t field : {0, 7, 255}) OnMercenary(Value(field, Int32(0)));
  EXPECT_EQ(DevilForm, &ghost);
  EXPECT_EQ(ghost.Hp, 77);
  EXPECT_EQ(ghost.Hunger, 9);
  // Bytes after the value are not read.
  OnMercenary(Value(2, Int32(5) + Bytes({9, 9})));
  EXPECT_EQ(ghost.Hp, 5);
}

// --- Food, feeding, discarding --------------------------------------------------

TEST_F(GhostPet, TheGridListsTheFoodOfTheCurrentStageOnly) {
  TN_DevilForm& ghost = Named();
  Put(kStage0Food, 0);
  Put(kStage1Food, 1, 3, 100);
  Put(kStage2Food, 2);
  Put(kStage1Food, 3, 4, 90);
  Put(44201, 4);
  OnMercenary(Value(1, Int16(150)));
  ghost.FillItems();
  ASSERT_EQ(ghost.Grid->Count(), 2);
  EXPECT_EQ(ghost.Grid->ItemAt(0).ItemId, kStage1Food);
  EXPECT_EQ(ghost.Grid->ItemAt(0).Extra, 3);
  EXPECT_EQ(ghost.Grid->ItemAt(1).Key, 90);
  EXPECT_EQ(ghost.ScrollBar->Count, 1);
  OnMercenary(Value(1, Int16(432)));
  ghost.FillItems();
  ASSERT_EQ(ghost.Grid->Count(), 1);
  EXPECT_EQ(ghost.Grid->ItemAt(0).ItemId, kStage2Food);
  OnMercenary(Value(1, Int16(0)));
  ghost.FillItems();
  ASSERT_EQ(ghost.Grid->Count(), 1);
  EXPECT_EQ(ghost.Grid->ItemAt(0).ItemId, kStage0Food);
}

TEST_F(GhostPet, ElevenFoodsScrollOverThreeRows) {
  TN_DevilForm& ghost = Named();
  for (int32_t i = 0; i < 11; ++i) Put(kStage0Food, i, static_cast<uint16_t>(i + 1));
  ghost.FillItems();
  EXPECT_EQ(ghost.Grid->Count(), 11);
  EXPECT_EQ(ghost.ScrollBar->Count, 3);
  EXPECT_EQ(ghost.ScrollBar->PageSize, 4);
}

TEST_F(GhostPet, ARightClickFeedsTheFoodUnderTheMouseAfterTheBagGaveItUp) {
  TN_DevilForm& ghost = Named();
  Put(kStage0Food, 0, 7, 100);
  Put(kStage0Food, 1, 8, 100, Tqo_Role::kOnShortcut);
  ghost.FillItems();
  ghost.Show();
  TakeRequests();
  // The second cell's food lies on the shortcut bar: the bag keeps it and
  // nothing goes out.
  RightClick(ghost.Left + 50 + 40 + 10, ghost.Top + 110 + 10);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(ghost.Grid->Count(), 2);
  EXPECT_EQ(Role->Bags[3].Slots[1].ItemId, kStage0Food);
  RightClick(ghost.Left + 50 + 10, ghost.Top + 110 + 10);
  EXPECT_EQ(TakeRequests(), Texts{Request("[97 2B] + uint16 46012 + uint16 7 + uint8 100")});
  EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 0);
  ASSERT_EQ(ghost.Grid->Count(), 1);
  EXPECT_EQ(ghost.Grid->ItemAt(0).Extra, 8);
  // An empty cell feeds nothing.
  RightClick(ghost.Left + 50 + 80 + 10, ghost.Top + 110 + 10);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GhostPet, DiscardingAsksAndOnlyYesSendsAndEndsTheGhost) {
  TN_DevilForm& ghost = Named();
  ghost.Show();
  TakeRequests();
  ghost.DiscardClick();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要丢弃小鬼？");
  OKCancelForm->Cancel();
  Wait(300);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(DevilForm, &ghost);
  ghost.DiscardClick();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Texts{Request("[97 29]")});
  EXPECT_TRUE(Gone());
}

// --- Drawing ------------------------------------------------------------------

TEST_F(GhostPet, TheFigureTakesANewFrameAfterMoreThan150Ms) {
  TN_DevilForm& ghost = Named();
  OnMercenary(Value(1, Int16(0)));
  ghost.Show();
  Frame();
  EXPECT_EQ(ghost.Frame, 0);
  Wait(150);
  Frame();
  EXPECT_EQ(ghost.Frame, 0) << "150 ms is not more than 150";
  Wait(1);
  Frame();
  EXPECT_EQ(ghost.Frame, 1);
  for (int i = 0; i < 7; ++i) {
    Wait(151);
    Frame();
  }
  EXPECT_EQ(ghost.Frame, 0) << "frame 7 wraps to 0";
  ghost.Close();
  Frame();
}

TEST_F(GhostPet, TheChildrenLieInTheirPlacesAndTheGridAboveThePictures) {
  TN_DevilForm& ghost = Named();
  EXPECT_EQ(ghost.Left, 150);
  EXPECT_EQ(ghost.Top, 50);
  EXPECT_EQ(ghost.Width, 500);
  EXPECT_EQ(ghost.Height, 379);
  EXPECT_EQ(ghost.HungerFrame->Source.Top, 37);
  EXPECT_EQ(ghost.HungerFrame->Source.Bottom, 67);
  EXPECT_EQ(ghost.NamePlate->Source.Right, 172);
  EXPECT_EQ(ghost.NamePlate->Source.Bottom, 36);
  ASSERT_EQ(ghost.Grid->CellRects.size(), 20u);
  EXPECT_EQ(ghost.Grid->CellRects[19].Left, 50 + 40 * 4);
  EXPECT_EQ(ghost.Grid->CellRects[19].Top, 110 + 40 * 3);
  // The first child lies on top: the grid before the grid background.
  const auto& children = ghost.Children;
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.front(), ghost.Grid);
  EXPECT_EQ(children.back(), ghost.NamePlate);
}

}  // namespace
}  // namespace ghost_pet_test
