// The self-made art wizard: the rows of each step and their refusals, the
// reference arts, the name checks, the self-challenge question, the partner
// pick, the combined step's reference choice, the hand-over to the light
// step and what closing each step sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "text/DGL_DirtyWord.h"
#include "text/GameCodeTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillCreationRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace main_wugon_test {

using command_test::kOwnId;
using W = TDru_MainWugon;
using Lines = std::vector<std::string>;

// Weapons by the item table's type byte.
constexpr uint16_t kSword = 16001;      // type 2: the sword kind (2)
constexpr uint16_t kBlade = 11001;      // type 1: the blade kind (0)
constexpr uint16_t kBareHands = 18001;  // class 18: fits the palm

// Arts of the tests' catalogue, all of the sword kind (class byte 3).
constexpr uint16_t kSwordArt = 1201;   // weak
constexpr uint16_t kOtherSword = 1202;
constexpr uint16_t kStrongArt = 1203;  // power 60 at level 100
constexpr uint16_t kExcludedArt = 3858;
constexpr uint16_t kKindOneArt = 1204;  // kind 1
constexpr uint16_t kCategoryOneArt = 1205;
constexpr uint16_t kPalmArt = 1301;  // class byte 12 (palm)

class MainWugonWindow : public command_test::CommandWorld {
 protected:
  MainWugonWindow() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kSword, "剑", 2);
    file += testkit::ItemFileRecord(kBlade, "刀", 1);
    file += testkit::ItemFileRecord(kBareHands, "拳套", 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    auto art = [&](uint16_t id, uint8_t weaponClass, float power, uint8_t kind = 3, uint8_t category = 2) {
      names.push_back({id, "武" + std::to_string(id)});
      testkit::SkillAttributeSpec a;
      a.id = id;
      a.factor = 0;
      a.offset = power;
      a.kind = kind;
      a.category = category;
      a.weaponClasses = {0, weaponClass, 0};
      attributes.push_back(a);
    };
    art(kSwordArt, 3, 10);
    art(kOtherSword, 3, 49.9f);
    art(kStrongArt, 3, 60);
    art(kExcludedArt, 3, 10);
    art(kKindOneArt, 3, 10, 1);
    art(kCategoryOneArt, 3, 10, 3, 1);
    art(kPalmArt, 12, 10);
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    for (TBasicSkill& b : Role->BasicSkills) b = {100, 1};
    for (int16_t& a : Role->EquippedArts) a = 1;
    Learn({{kSwordArt, 80}, {kOtherSword, 40}, {kStrongArt, 90}, {kExcludedArt, 90}, {kKindOneArt, 90},
           {kCategoryOneArt, 90}, {kPalmArt, 70}});
    Hold(kSword);
    CommandForm->CreationSet = 1;
  }
  ~MainWugonWindow() override {
    if (DirtyWords) FreeGlobal(&DirtyWords);
  }

  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 1, id};
  }
  static void Hold(uint16_t weapon) { Role->Equipment[6].ItemId = weapon; }
  static W& Open(int32_t step, int32_t value, const std::string& ids = {}) {
    W::OpenStep(step, value, ids);
    return *Dru_MainWugon;
  }
  // Step 3 of the sword kind with the reference art chosen.
  static W& SoloStep(const std::string& name) {
    W& w = Open(3, 2);
    w.ChooseItem(0);
    w.Editor->SetText(name);
    return w;
  }
  // Answers the question as its buttons do (the dialog hides).
  static void Answer(bool ok) {
    if (ok) OKCancelForm->Confirm();
    else OKCancelForm->Cancel();
    OKCancelForm->SetVisible(false);
  }
  static std::string Ids(int32_t creator, int32_t partner) {
    std::string s;
    for (int32_t v : {creator, partner})
      for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
  }
};

// --- Steps 1 and 2 -------------------------------------------------------------------------------

TEST_F(MainWugonWindow, StepOneGoesOnToTheKindStepOfItsCategory) {
  W& first = Open(1, -1);
  EXPECT_EQ(first.Pop->Rows, (Lines{"一般武学", "合体技武学"}));
  EXPECT_EQ(MenuHandler->ModalWindow, &first);
  first.Confirm();
  EXPECT_EQ(Dru_MainWugon, &first) << "OK without a choice does nothing";
  first.ChooseItem(1);
  EXPECT_EQ(first.ChoiceText, "合体技武学");
  first.Confirm();
  ASSERT_NE(Dru_MainWugon, nullptr);
  EXPECT_NE(Dru_MainWugon, &first);
  EXPECT_EQ(Dru_MainWugon->Step, 2);
  EXPECT_EQ(Dru_MainWugon->Category, W::kCombined);
  EXPECT_EQ(Dru_MainWugon->Pop->Rows, (Lines{"剑", "刀", "棍", "掌", "鞭", "枪"}));
  EXPECT_FALSE(MenuHandler->HasWindow(&first));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_MainWugon);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MainWugonWindow, ARefusedSecondChoiceLeavesNothingChosen) {
  W& w = Open(2, 1);
  w.ChooseItem(0);  // 剑 with a sword
  EXPECT_EQ(w.ChoiceText, "剑");
  EXPECT_EQ(w.Choice, 2);
  EXPECT_EQ(CommandForm->CreationBasicLevel, 100);
  w.ChooseItem(1);  // 刀 with a sword
  EXPECT_EQ(TakeNotices(), Lines{"自创武功必须搭配相对应的武器"});
  EXPECT_TRUE(w.ChoiceText.empty());
  w.Confirm();
  EXPECT_FALSE(OKCancelForm->Visible) << "no kind chosen: OK does nothing";
  EXPECT_EQ(Dru_MainWugon, &w);
}

TEST_F(MainWugonWindow, TheWeaponCheckOfEachKind) {
  struct Case {
    int32_t row;
    uint16_t weapon;
    bool fits;
  } cases[] = {
      {3, 0, true},          {3, kBareHands, true}, {3, kSword, false}, {0, 0, false}, {1, 0, false},
      {2, 0, false},         {4, 0, false},         {5, 0, false},      {0, kSword, true}, {1, kBlade, true},
      {1, kBareHands, true},  // a weapon of type 1 is a blade whatever its number
  };
  W& w = Open(2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.weapon);
    Hold(c.weapon);
    w.ChooseItem(c.row);
    EXPECT_EQ(!w.ChoiceText.empty(), c.fits);
    EXPECT_EQ(TakeNotices(), c.fits ? Lines{} : Lines{"自创武功必须搭配相对应的武器"});
  }
}

TEST_F(MainWugonWindow, TheKindNeedsItsArtEquippedAndTheSetsBasicLevel) {
  W& w = Open(2, 1);
  Role->EquippedArts[2] = 0;
  w.ChooseItem(0);
  EXPECT_EQ(TakeNotices(), Lines{"此类武功尚未装备"});
  Role->EquippedArts[2] = 1;
  struct Case {
    uint8_t set;
    uint16_t level;
    std::string notice;
  } cases[] = {{1, 59, "基本剑法等级必须60级"}, {1, 60, ""},  {2, 79, "基本剑法等级必须80级"},
               {2, 80, ""},                     {3, 99, "基本剑法等级必须100级"}, {3, 100, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.set) << " " << c.level);
    CommandForm->CreationSet = c.set;
    Role->BasicSkills[2].Level = c.level;
    w.ChooseItem(0);
    EXPECT_EQ(TakeNotices(), c.notice.empty() ? Lines{} : Lines{c.notice});
    EXPECT_EQ(w.ChoiceText.empty(), !c.notice.empty());
  }
}

TEST_F(MainWugonWindow, StepTwoAsksForTheSelfChallengeOnlyWithAReferenceArtOfLevel60) {
  W& w = Open(2, 1);
  Learn({{kSwordArt, 59}});
  w.ChooseItem(0);
  w.Confirm();
  EXPECT_EQ(TakeNotices(), Lines{"身上没有符合此种类的武功或等级不足60级"});
  EXPECT_EQ(Dru_MainWugon, nullptr);
  EXPECT_TRUE(TakeRequests().empty());

  Learn({{kSwordArt, 60}});
  W& next = Open(2, 1);
  next.ChooseItem(0);
  next.Confirm();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？");
  EXPECT_FALSE(next.Visible) << "the wizard hides while asking";
  Answer(true);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), Request("[96 0D] + uint8 2"));
  EXPECT_EQ(Dru_MainWugon, &next) << "the hidden window waits for the challenge";
}

TEST_F(MainWugonWindow, ClosingStepsOneAndTwoSendsNothingAndAnUnfinishedStepThreeCallsOff) {
  struct Case {
    int32_t step, value;
    bool finished;
    Lines sent;
  } cases[] = {{1, -1, false, {}},
               {2, 1, false, {}},
               {3, 2, false, {Request("[96 0A]")}},
               {3, 2, true, {}},
               {4, W::kCreatorSide, false, {Request("[96 0A]")}},
               {4, W::kPartnerSide, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    W& w = Open(c.step, c.value);
    w.ShowList();
    w.Finished = c.finished;
    Frame();
    w.Close();
    EXPECT_EQ(Dru_MainWugon, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(MenuHandler->Popup, nullptr);
    EXPECT_FALSE(MenuHandler->HasWindow(&w));
    EXPECT_EQ(TakeRequests(), c.sent);
    Frame();
  }
}

// --- Reference arts ------------------------------------------------------------------------------

TEST_F(MainWugonWindow, ReferenceArtsLeaveOutStrongExcludedAndForeignArts) {
  EXPECT_FALSE(IsReferenceCandidate(kExcludedArt));
  EXPECT_FALSE(IsReferenceCandidate(10001));
  EXPECT_FALSE(IsReferenceCandidate(kKindOneArt));
  EXPECT_FALSE(IsReferenceCandidate(kCategoryOneArt));
  EXPECT_TRUE(IsReferenceCandidate(kSwordArt));
  W& w = Open(3, 2);
  EXPECT_EQ(w.Pop->Rows, (Lines{"武1201", "武1202"}));
  EXPECT_EQ(w.ReferenceIds, (std::vector<uint16_t>{kSwordArt, kOtherSword}));
  EXPECT_EQ(w.ReferenceLevels, (std::vector<uint16_t>{80, 40}));
  EXPECT_EQ(w.Pop->ItemCount, 2);
  EXPECT_TRUE(w.FindReferenceArts(1, 2));
  Learn({{kOtherSword, 59}, {kStrongArt, 100}, {kExcludedArt, 100}});
  EXPECT_FALSE(w.FindReferenceArts(1, 2)) << "mode 1 needs level 60";
  Learn({{kOtherSword, 60}});
  EXPECT_TRUE(w.FindReferenceArts(1, 2));
  EXPECT_FALSE(w.FindReferenceArts(1, 11));
  Learn({{kPalmArt, 70}});
  EXPECT_TRUE(w.FindReferenceArts(1, 11));
}

TEST_F(MainWugonWindow, StepThreeRefusesAReferenceBelowLevel60AndStepFourTakesIt) {
  W& w = Open(3, 2);
  w.ChooseItem(1);  // level 40
  EXPECT_EQ(TakeNotices(), Lines{"参考武学等级必须60级以上"});
  EXPECT_TRUE(w.ChoiceText.empty());
  w.ChooseItem(0);
  EXPECT_EQ(w.ChoiceText, "武1201");
  EXPECT_EQ(w.ReferenceId, kSwordArt);
  EXPECT_EQ(w.ReferenceLevel, 80);
  EXPECT_EQ(MenuHandler->FocusWidget, w.Editor);
  CommandForm->ComboKind = 2;
  W& combined = Open(4, W::kCreatorSide);
  combined.ChooseItem(1);
  EXPECT_EQ(combined.ChoiceText, "武1202");
  EXPECT_TRUE(TakeNotices().empty());
}

// --- Names ---------------------------------------------------------------------------------------

TEST_F(MainWugonWindow, TheNameCheckRefusesBlanksZerosForbiddenPairsAndBrokenPairs) {
  struct Case {
    std::string name;
    bool invalid;
  } cases[] = {{"\xC9\xF1\xBD\xA3", false},          {"ab", false},
               {"a b", true},                        {std::string("a\0b", 3), true},
               {"\xA1\x40", true},                   {"\xC8\x58", true},
               {"\xFC\x61", true},                   {"\xA1\x41", false},
               {"\xC9\xF1\xBD", true},               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(W::IsInvalidName(c.name), c.invalid) << testing::PrintToString(c.name);
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  DirtyWords->Add("bad");
  Session->ServerNumber = 1;
  EXPECT_TRUE(W::IsInvalidName("verybad"));
  for (int32_t number = 1; number <= 200; ++number) {
    Session->ServerNumber = number;
    const int group = ServerGroup(number);
    EXPECT_EQ(W::IsInvalidName("verybad"), group != 3 && group != 4) << number;
  }
}

TEST_F(MainWugonWindow, FinishWithAnEmptyOrTakenNameIsRefused) {
  W& w = SoloStep("");
  w.Finish();
  EXPECT_EQ(TakeNotices(), Lines{"请正确输入武功名称"});
  EXPECT_EQ(MenuHandler->FocusWidget, w.Editor);
  w.Editor->SetText("\xC8\x58");  // a forbidden pair the filter keeps
  w.Finish();
  EXPECT_EQ(TakeNotices(), Lines{"请正确输入武功名称"});
  w.Editor->SetText("武1202");
  w.Finish();
  EXPECT_EQ(TakeNotices(), Lines{"武功名称已经有人命名"});
  EXPECT_TRUE(w.Editor->Text.empty());
  EXPECT_EQ(Dru_MainWugon, &w);
  EXPECT_EQ(Dru_LightForm, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MainWugonWindow, FinishWithoutAReferenceArtDoesNothing) {
  W& w = Open(3, 2);
  w.Editor->SetText("新剑");
  w.Finish();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Dru_MainWugon, &w);
}

TEST_F(MainWugonWindow, AForbiddenWordInStepThreeShowsTheMessageBox) {
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  DirtyWords->Add("bad");
  Session->ServerNumber = 1;
  W& w = SoloStep("bad");
  w.Finish();
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Dru_MainWugon, &w);
}

TEST_F(MainWugonWindow, TheSoloFinishHandsOverToTheLightStep) {
  SceneCtrl->SceneMode = 1;
  CommandForm->CreationBasicLevel = 77;
  W& w = SoloStep("新剑");
  w.Finish();
  EXPECT_EQ(Dru_MainWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_TRUE(TakeRequests().empty()) << "a finished wizard closes without the call-off";
  ASSERT_NE(Dru_LightForm, nullptr);
  ASSERT_NE(Dru_BuildLight, nullptr);
  EXPECT_TRUE(MenuHandler->HasWindow(Dru_LightForm));
  EXPECT_EQ(Dru_LightForm->SavedSceneMode, 1);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  EXPECT_EQ(Dru_BuildLight->SkillId, kSwordArt);
  EXPECT_EQ(Dru_BuildLight->ReferenceLevel, 80);
  EXPECT_EQ(Dru_BuildLight->BasicLevel, 77);
  EXPECT_EQ(Dru_BuildLight->Kind, 2);
  EXPECT_EQ(Dru_BuildLight->Mode, 1);
  EXPECT_EQ(Dru_BuildLight->PartnerReference, 0);
  EXPECT_FALSE(Dru_BuildLight->Name.empty());
  // The offer was set before the sound list was drawn from it.
  EXPECT_GT(Dru_BuildLight->Sounds, 0);
  EXPECT_EQ(Dru_LightForm->SoundNumbers.size(), static_cast<size_t>(Dru_BuildLight->Sounds));
}

// --- The combined art ----------------------------------------------------------------------------

TEST_F(MainWugonWindow, APassedCombinedChallengeAsksForThePartner) {
  W& w = Open(2, W::kCombined);
  w.ChooseItem(0);
  w.OnChallengePassed();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(CommandForm->ComboKind, 2);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "请邀请合体技对象");
  Answer(false);
  EXPECT_EQ(CommandForm->ComboKind, 0);
  EXPECT_EQ(TakeRequests(), Lines{Request("[96 0A]")});
  EXPECT_EQ(Dru_MainWugon, nullptr);
}

TEST_F(MainWugonWindow, ASoloChallengeGoesOnToStepThree) {
  W& w = Open(2, W::kSolo);
  w.ChooseItem(0);
  w.OnChallengePassed();
  ASSERT_NE(Dru_MainWugon, nullptr);
  EXPECT_EQ(Dru_MainWugon->Step, 3);
  EXPECT_EQ(Dru_MainWugon->Step3Kind, 2);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
}

TEST_F(MainWugonWindow, ThePartnerPick) {
  W& w = Open(2, W::kCombined);
  w.ChooseItem(0);
  w.OnChallengePassed();
  Answer(true);
  Frame();
  EXPECT_EQ(Cursor->Kind, W::kPartnerCursor);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  // The own character: the pick ends without a new question.
  testing_support::MapMouse mouse(data_.Path());
  testing_support::MapMouse::GiveFigure(Own());
  Own().PlaceAt(400, 300, 4);
  mouse.FrameOn(Own());
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&Own()));
  mouse.ClickOn(Own());
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(TakeRequests().empty());
  // Nothing under the mouse: asked again.
  w.AnswerInvite(true);
  mouse.ClickMapPoint(700, 60);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "请邀请合体技对象");
  Answer(true);
  Frame();
  // A player in a team.
  Tqo_Man& partner = AddMan(6001, 480, 300, "伙伴");
  partner.Group = reinterpret_cast<Tqo_Group*>(&partner);  // only its presence counts
  testing_support::MapMouse::GiveFigure(partner);
  mouse.FrameOn(partner);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&partner));
  mouse.ClickOn(partner);
  EXPECT_EQ(TakeNotices(), Lines{"组队状态不能邀请"});
  EXPECT_TRUE(OKCancelForm->Visible);
  Answer(true);
  // A blade in hand against the sword kind.
  partner.Group = nullptr;
  partner.Pieces[2].ItemId = static_cast<int16_t>(kBlade);
  mouse.ClickOn(partner);
  EXPECT_EQ(TakeNotices(), Lines{"对方装备武器不符"});
  Answer(true);
  EXPECT_TRUE(TakeRequests().empty());
  // The sword: invited.
  partner.Pieces[2].ItemId = static_cast<int16_t>(kSword);
  mouse.ClickOn(partner);
  EXPECT_EQ(TakeRequests(), Lines{Request("[96 05] + uint32 6001 + uint8 2")});
  EXPECT_EQ(TakeNotices(), Lines{"讯息已送出，等待对方回应"});
  EXPECT_EQ(CommandForm->ReinviteFlag, 1);
  EXPECT_EQ(Role->CreatingArt, 1);
}

TEST_F(MainWugonWindow, TheHiddenKindStepGoesWhenTheCombinedStepReplacesIt) {
  W& hidden = Open(2, W::kCombined);
  hidden.ChooseItem(0);
  hidden.OnChallengePassed();
  Answer(true);
  CommandForm->ComboKind = 2;
  W& combined = Open(4, W::kCreatorSide, Ids(kOwnId, 6001));
  Frame();
  EXPECT_EQ(Dru_MainWugon, &combined);
  EXPECT_FALSE(MenuHandler->HasWindow(&hidden));
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the pick armed by the old window goes with it";
  EXPECT_TRUE(TakeRequests().empty()) << "the kind step closes without the call-off";
  EXPECT_EQ(MenuHandler->ModalWindow, &combined);
}

TEST_F(MainWugonWindow, TheCombinedStepSendsEachSidesChoiceOnceAndFinishesWithBoth) {
  AddMan(6001, 310, 300, "伙伴");
  CommandForm->ComboKind = 2;
  W& w = Open(4, W::kCreatorSide, Ids(kOwnId, 6001));
  EXPECT_EQ(w.CreatorId, kOwnId);
  EXPECT_EQ(w.PartnerId, 6001);
  EXPECT_EQ(w.PartnerName, "伙伴");
  w.ChooseItem(0);
  w.Editor->SetText("合剑");
  w.Finish();
  EXPECT_EQ(Dru_MainWugon, &w) << "no choice sent yet";
  w.Confirm();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择参考「武1201」武功？");
  Answer(true);
  EXPECT_EQ(TakeRequests(), Lines{Request("[96 07] + uint32 6001 + uint16 1201 + text \"合剑\"")});
  EXPECT_TRUE(w.ChoiceSent);
  EXPECT_EQ(w.ProposedName, "合剑");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // Sent: the list button and OK do nothing more.
  Frame();
  w.ShowList();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  w.Confirm();
  EXPECT_FALSE(OKCancelForm->Visible);
  w.Finish();
  EXPECT_EQ(TakeNotices(), Lines{"对方尚未确认"});
  w.SetPartnerChoice(std::string("\xB2\x04", 2));  // 1202, no name
  EXPECT_EQ(w.OtherReferenceId, kOtherSword);
  EXPECT_EQ(w.OtherReferenceName, "武1202");
  EXPECT_EQ(w.ProposedName, "合剑");
  w.Finish();
  EXPECT_EQ(Dru_MainWugon, nullptr);
  ASSERT_NE(Dru_BuildLight, nullptr);
  EXPECT_EQ(Dru_BuildLight->Mode, 2);
  EXPECT_EQ(Dru_BuildLight->PartnerReference, kOtherSword);
  EXPECT_EQ(Dru_BuildLight->Kind, 2);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
}

TEST_F(MainWugonWindow, ThePartnersStepSendsItsChoiceWithoutAName) {
  CommandForm->ComboKind = 2;
  W& w = Open(4, W::kPartnerSide, Ids(6001, kOwnId));
  EXPECT_EQ(w.Editor, nullptr);
  EXPECT_EQ(w.CloseBox, nullptr);
  w.ShowList();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, w.Pop.get());
  EXPECT_EQ(w.Pop->Left, w.Left + 289);
  w.ChooseItem(1);
  w.Confirm();
  Answer(true);
  EXPECT_EQ(TakeRequests(), Lines{Request("[96 07] + uint32 6001 + uint16 1202")});
  w.SetPartnerChoice(std::string("\xB1\x04", 2) + "合剑");
  EXPECT_EQ(w.ProposedName, "合剑");
  w.Finish();
  EXPECT_EQ(Dru_MainWugon, &w) << "the partner does not finish";
}

TEST_F(MainWugonWindow, ThePopUpRowsHandTheirIndexToTheWizard) {
  W& w = Open(2, 1);
  w.ShowList();
  Frame();
  ASSERT_EQ(MenuHandler->Popup, w.Pop.get());
  EXPECT_EQ(w.Pop->Left, w.Left + 44);
  EXPECT_EQ(w.Pop->Top, w.Top + 105);
  EXPECT_EQ(w.Pop->PageSize, 4);
  w.Pop->ScrollDown();
  const int32_t x = w.Pop->Left + 10, y = w.Pop->Top + TDru_WugonPop::kRowTop + 5;
  EXPECT_EQ(w.Pop->RowAt(x, y), 0);
  testing_support::ClickAt(x, y);  // page row 0 is list row 1 (刀)
  EXPECT_EQ(TakeNotices(), Lines{"自创武功必须搭配相对应的武器"});
  w.ShowList();  // the press closed the pop-up: the player opens it again
  Frame();
  ASSERT_EQ(MenuHandler->Popup, w.Pop.get());
  testing_support::ClickAt(x, y - TDru_WugonPop::kRowStep);  // above the rows
  EXPECT_TRUE(TakeNotices().empty());
  Frame();
  EXPECT_GT(LitPixels(w.Left, w.Top, w.Width, w.Height), 0);
}

}  // namespace main_wugon_test
