// The book, study and martial-art rows of the bag press: the book families
// with their skill tests and the event hours, the violet-oil question, the
// secret books, the proficiency items, the skill choices, the castration
// manual, the stores and conversions, the book lists, the practice books and
// the row table itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "text/BookTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/character/Tmek_CastrateInfo.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace bag_book_rows_test {

using bag_use_test::BagUseWorld;
using bag_use_test::TItemSpec;

constexpr uint8_t kPlainCategory = 26;  // bag 3, nothing at the category stage
constexpr uint16_t kBookSkill = 1526, kNpcSkill = 2618;
constexpr uint16_t kPracticeBook = 33553, kNpcSectBook = 33618, kFragmentBook = 56001, kEventBook = 57100;
constexpr uint16_t kStudyBook = 33550, kVioletOil = 28408;

class BagBookRows : public BagUseWorld {
 protected:
  BagBookRows() {
    std::vector<TItemSpec> items = {
        {kPracticeBook, kPlainCategory}, {kNpcSectBook, kPlainCategory}, {kFragmentBook, kPlainCategory},
        {kEventBook, kPlainCategory},    {kStudyBook, kPlainCategory},   {kVioletOil, kPlainCategory},
        {57701, kPlainCategory, 0, 0, 0, "宝典一"},
        {57702, kPlainCategory},         {33742, kPlainCategory},        {57005, kPlainCategory},
        {33612, kPlainCategory},         {33704, kPlainCategory},        {58005, kPlainCategory},
        {58399, kPlainCategory},         {58400, kPlainCategory},        {63523, kPlainCategory},
        {58182, kPlainCategory},         {63553, kPlainCategory},        {58520, kPlainCategory},
        {58522, kPlainCategory},         {48024, kPlainCategory},        {28299, kPlainCategory},
        {28305, kPlainCategory},         {28348, kPlainCategory},        {58495, kPlainCategory},
        {28389, kPlainCategory},         {57981, kPlainCategory},        {58652, kPlainCategory},
        {58679, kPlainCategory},         {63200, kPlainCategory},        {48035, kPlainCategory},
        {37368, kPlainCategory},         {58521, kPlainCategory},        {33542, kPlainCategory},
        {58998, kPlainCategory},
    };
    for (uint16_t book = 57001; book <= 57020; ++book) items.push_back({book, kPlainCategory});
    LoadItems(items);
    for (uint16_t book : {kPracticeBook, kFragmentBook, kEventBook, kStudyBook}) SetBookSkill(book, kBookSkill);
    SetBookSkill(kNpcSectBook, kNpcSkill);
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames({{kBookSkill, "独孤九剑"}, {kNpcSkill, "降龙掌"}, {5524, "大金刚掌"}}));
  }

  static void SetBookSkill(uint16_t item, uint16_t skill) {
    uint8_t* bytes = ItemTable[ItemIndexOf(item)].Bytes + TItemRecord::kAntidoteMode;
    bytes[0] = static_cast<uint8_t>(skill);
    bytes[1] = static_cast<uint8_t>(skill >> 8);
  }
  static void Learn(uint16_t skill, uint16_t level) {
    Role->Arts = {};
    Role->Arts[0].SkillId = skill;
    Role->Arts[0].Level = level;
    Role->ArtCount = 1;
  }
  // What CanPractise asks of the character, met for every grade.
  static void ReadyToPractise() {
    Role->MaxEssence = Role->Essence = 100;
    Role->MaxSpirit = Role->Spirit = 100;
    Role->LearningPoints = 6000;
    Role->LiteracyLevel = 70;
    Role->CombatExp = 10000000;
  }
  // What CanStudyBook asks, the study points aside.
  static void ReadyToStudy() {
    ReadyToPractise();
    Role->MaxEssence = Role->Essence = 888;
    Role->MaxSpirit = Role->Spirit = 888;
    Role->MaxQi = 8888;
    for (size_t basic : {5, 7, 12, 13}) Role->BasicSkills[basic].Level = 100;
    Role->SectSkillLevel = 100;
  }
  // The last request when it is the use request of the instance.
  bool UsedItem(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
    const std::vector<std::string> requests = TakeRequests();
    return requests.size() == 1 && requests[0].rfind(ItemBytes(item, second, third), 0) == 0;
  }
  void At(int hour, int minute, int second) { clock_->SetWallTime({2024, 3, 9, hour, minute, second, 0}); }
  void ClearHide() {
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
  }
};

TEST_F(BagBookRows, TheTableIsSoundAndEveryNumberFindsItsRow) {
  EXPECT_TRUE(BagRowTablesSound());
  const auto rows = BookBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    EXPECT_GE(row.Stage, 4);
    EXPECT_LE(row.Stage, 7);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
      EXPECT_TRUE(found->First <= item && item <= found->Last) << item;
    }
  }
  // One number of each stage the rows name, and numbers beside the ranges.
  EXPECT_NE(FindBagRow(4, 37368), nullptr);
  EXPECT_NE(FindBagRow(6, 58521), nullptr);
  EXPECT_EQ(FindBagRow(7, 58521), nullptr) << "58521 is a stage-6 row only";
  EXPECT_EQ(FindBagRow(7, 33616), nullptr);
  EXPECT_EQ(FindBagRow(7, 57500), nullptr);
  EXPECT_EQ(FindBagRow(7, 57861), FindBagRow(7, 57701)) << "the whole of 57701-57900 is family R";
}

TEST_F(BagBookRows, BookFamiliesTellAMissingOrMasteredSkillAndHide) {
  struct TCase {
    const char* name;
    uint16_t item;
    uint16_t skill;
    uint16_t level;  // 0: not learned
    std::vector<std::string> notices;
  } cases[] = {
      {"family R, skill at 200", kPracticeBook, kBookSkill, 200, {"独孤九剑等级超过200级"}},
      {"family R, skill missing", kPracticeBook, kBookSkill, 0, {"独孤九剑等级不足"}},
      {"family T, skill at 250", kNpcSectBook, kNpcSkill, 250, {"降龙掌等级超过200级"}},
      {"fragments, skill missing", kFragmentBook, kBookSkill, 0, {"独孤九剑等级不足"}},
      {"event book, skill at 200", kEventBook, kBookSkill, 200, {"独孤九剑等级超过200级"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.level) Learn(c.skill, c.level);
    else Role->Arts = {};
    ClearHide();
    EXPECT_EQ(Use(c.item), c.notices);
    EXPECT_TRUE(HideQueued());
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(BagBookRows, PracticeBooksUseTheBookWhenThePracticeTestPasses) {
  Learn(kBookSkill, 100);
  ReadyToPractise();
  EXPECT_TRUE(Use(kPracticeBook).empty());
  EXPECT_TRUE(UsedItem(kPracticeBook));
  EXPECT_EQ(CommandPanelState->UsedItemNumber, kPracticeBook);
  EXPECT_EQ(Role->Essence, 50) << "grade 2 spends half";
  ReadyToPractise();
  Role->LearningPoints = 5999;
  EXPECT_EQ(Use(kPracticeBook), std::vector<std::string>{"学习点数不足"}) << "grade 2 asks 6000 points";
  EXPECT_TRUE(TakeRequests().empty());
  Role->LearningPoints = 1000;
  EXPECT_TRUE(Use(kFragmentBook).empty()) << "grade 0 asks 1000 points";
  EXPECT_TRUE(UsedItem(kFragmentBook));
}

TEST_F(BagBookRows, EventBooksAreRefusedDuringTheEventHours) {
  Learn(kBookSkill, 100);
  struct TCase {
    int hour, minute, second;
    bool used;
  } cases[] = {{21, 0, 0, false}, {22, 0, 1, true}, {20, 0, 0, false}, {19, 59, 59, true}, {22, 0, 0, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
    At(c.hour, c.minute, c.second);
    ReadyToPractise();
    ClearHide();
    const std::vector<std::string> notices = Use(kEventBook);
    EXPECT_EQ(notices, c.used ? std::vector<std::string>{} : std::vector<std::string>{"活动期间无法使用"});
    EXPECT_EQ(UsedItem(kEventBook), c.used);
    EXPECT_TRUE(HideQueued());
  }
}

TEST_F(BagBookRows, StudyBooksAskAboutTheVioletOilFirst) {
  Learn(kBookSkill, 100);
  Put(kVioletOil, 5);
  OKCancelForm->StudyPointsWaiver = 1;
  EXPECT_TRUE(Use(kStudyBook, 3, 4).empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "你身上有紫罗兰精油要使用它吗?");
  EXPECT_EQ(OKCancelForm->StudyPointsWaiver, 0) << "the press clears the waiver first";
  EXPECT_EQ(OKCancelForm->PendingItem, kStudyBook);
  EXPECT_EQ(OKCancelForm->PendingSecond, 3);
  EXPECT_EQ(OKCancelForm->PendingThird, 4);
  // Yes: the waiver spares the study points, the book is studied with the oil.
  ReadyToStudy();
  Role->LearningPoints = 0;
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(UsedItem(kStudyBook, 3, 4));
  EXPECT_EQ(OKCancelForm->StudyPointsWaiver, 1);
  EXPECT_EQ(CommandPanelState->PendingStudyBook, kStudyBook);
  EXPECT_EQ(CommandPanelState->PendingStudySlot, 0);
  EXPECT_EQ(CommandPanelState->PendingStudyValue, 3);
  // A failed test takes the waiver back.
  Role->Arts = {};
  Use(kStudyBook, 3, 4);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"独孤九剑等级不足"});
  EXPECT_EQ(OKCancelForm->StudyPointsWaiver, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBookRows, StudyBooksWithoutOilTakeTheStudyTest) {
  Role->Arts = {};
  ClearHide();
  EXPECT_EQ(Use(kStudyBook), std::vector<std::string>{"独孤九剑等级不足"});
  EXPECT_TRUE(HideQueued());
  Learn(kBookSkill, 100);
  ReadyToStudy();
  Role->LearningPoints = 65200;
  EXPECT_TRUE(Use(kStudyBook).empty());
  EXPECT_TRUE(UsedItem(kStudyBook));
  Put(kVioletOil, 5);
  StartBattle();
  ReadyToStudy();
  EXPECT_TRUE(Use(kStudyBook).empty()) << "the oil is not offered in a battle, nor the book studied";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBookRows, SecretBooksAskWithTheArtNameAndTheGrantedLevel) {
  Role->PendingBook = 1;
  Session->OnlineCounter = 215999;
  EXPECT_EQ(Use(33704), std::vector<std::string>{"条件不足,无法阅读"}) << "level 0 refuses";
  EXPECT_FALSE(OKCancelForm->Visible);
  Session->OnlineCounter = 216000;
  EXPECT_TRUE(Use(33704).empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "「使用秘笈,将可获得武功200级，确定要使用吗？」") << "33704 names no art";
  EXPECT_EQ(Role->PendingBook, 0);
  OKCancelForm->Confirm();
  EXPECT_TRUE(UsedItem(33704)) << "OK uses the book";
  Use(33612);
  EXPECT_EQ(OKCancelForm->Prompt, "「使用秘笈,将可获得大金刚掌武功200级，确定要使用吗？」");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  for (TArt& art : Role->Arts) art.SkillId = 1001;
  EXPECT_EQ(Use(33612), std::vector<std::string>{"身上武功已满,不能习得"});
  Role->Arts = {};
  StartBattle();
  EXPECT_EQ(Use(33612), std::vector<std::string>{"战斗中不能使用此物品"});
}

TEST_F(BagBookRows, PointItemsOpenTheAllocationWindowInTheirType) {
  const int32_t ownId = Own().Id;
  Own().Id = 150;  // in the game masters' band
  EXPECT_TRUE(Use(58495).empty());
  EXPECT_EQ(rov_DrillWugon, nullptr);
  EXPECT_FALSE(HideQueued());
  Own().Id = ownId;
  Cursor->Kind = 5;
  EXPECT_TRUE(Use(58495).empty());
  EXPECT_EQ(rov_DrillWugon, nullptr) << "a cursor action is armed";
  Cursor->Kind = 0;
  SceneCtrl->ActionRunning = 1;
  Use(58495);
  EXPECT_EQ(rov_DrillWugon, nullptr) << "the scene is busy";
  SceneCtrl->ActionRunning = 0;
  EXPECT_TRUE(TakeRequests().empty());
  Role->Arts = {};
  Role->Arts[2] = {0, 10, 0, 1001};
  Role->Arts[5] = {0, 10, 0, 3000};
  EXPECT_TRUE(Use(58495).empty());
  ASSERT_NE(rov_DrillWugon, nullptr);
  EXPECT_EQ(rov_DrillWugon->ItemType, 0);
  EXPECT_EQ(rov_DrillWugon->Remaining, 10000);
  EXPECT_EQ(rov_DrillWugon->SkillIds, (std::vector<uint16_t>{1001, 3000}));
  EXPECT_TRUE(rov_DrillWugon->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, rov_DrillWugon);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 10]")})) << "the caps are asked";
  EXPECT_TRUE(HideQueued());
  // While the window is open it takes every press: the inventory's is refused.
  Trov_DrillWugon* first = rov_DrillWugon;
  Put(28348, 0);
  Press(Tqo_Role::BagOfItem(28348), 0);
  EXPECT_EQ(rov_DrillWugon, first);
  EXPECT_EQ(rov_DrillWugon->ItemType, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBookRows, PointItemsOfType10ListOnlyTheirArts) {
  Role->Arts = {};
  Role->Arts[2] = {0, 10, 0, 1001};
  Role->Arts[5] = {0, 10, 0, 3000};
  EXPECT_TRUE(Use(28348).empty());
  ASSERT_NE(rov_DrillWugon, nullptr);
  EXPECT_EQ(rov_DrillWugon->ItemType, 10);
  EXPECT_EQ(rov_DrillWugon->Remaining, 5000000);
  EXPECT_EQ(rov_DrillWugon->SkillIds, (std::vector<uint16_t>{1001})) << "type 10 lists only its arts";
}

TEST_F(BagBookRows, SkillChoicesAndTheTrainingDummyFillTheirListWindows) {
  Use(28299);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择技能");
  EXPECT_EQ(Dru_Form->UserValue1, 28299);
  EXPECT_TRUE(HideQueued());
  Dru_Form->Close();
  Use(28305);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->UserValue1, 28305);
  Dru_Form->Close();
  Put(58521, 12);
  Press(3, 12);
  ASSERT_TRUE(Dru_Form->Shown) << "the puppet list";
  EXPECT_EQ(Dru_Form->Title, "请选择练功木偶");
  EXPECT_EQ(Dru_Form->UserValue1, 12) << "the item's slot";
  Dru_Form->Close();
  StartBattle();
  EXPECT_EQ(Use(58521), std::vector<std::string>{"战斗中不能使用此物品"});
}

TEST_F(BagBookRows, TheBasicArtsItemWantsAFreshCharacter) {
  Role->Courage = 146;
  EXPECT_EQ(Use(28389), std::vector<std::string>{"初始属性错误，不能使用"});
  EXPECT_FALSE(HideQueued());
  Role->BasicSkills[3].Level = 1;
  EXPECT_EQ(Use(28389), std::vector<std::string>{"已拥有基本武功，无法使用此物品"});
  Role->BasicSkills[3].Level = 0;
  Role->Courage = 145;
  EXPECT_TRUE(Use(28389).empty());
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagBookRows, TheCastrationManualChecksInOrderAndAsksBeforeTheRite) {
  Role->Sex = 1;
  Role->Courage = 30;
  Role->Comprehension = 40;
  Role->Agility = 50;
  Role->Worldliness = 46000;
  Role->BasicSkills[5].Level = 100;
  Role->OnlineCounter = 192001;
  struct Case {
    uint8_t Tqo_Role::*field;
    uint8_t low;
    const char* notice;
  } cases[] = {{&Tqo_Role::Courage, 29, "胆识不足"}, {&Tqo_Role::Comprehension, 39, "悟性不足"},
               {&Tqo_Role::Agility, 49, "机敏不足"}};
  for (const Case& c : cases) {
    const uint8_t kept = (*Role).*c.field;
    (*Role).*c.field = c.low;
    EXPECT_EQ(Use(58005, 0, 0), std::vector<std::string>{c.notice});
    EXPECT_TRUE(HideQueued());
    (*Role).*c.field = kept;
  }
  Role->OnlineCounter = 192000;
  EXPECT_EQ(Use(58005, 0, 0), std::vector<std::string>{"上线时数不足"});
  Role->OnlineCounter = 192001;
  OKCancelForm->Prompt.clear();
  EXPECT_TRUE(Use(58005, 0, 0).empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "欲练神功，引刀自宫");
  EXPECT_TRUE(TakeRequests().empty());
  OKCancelForm->Confirm();
  ASSERT_NE(CastrateInfo, nullptr) << "OK runs the castration command";
  EXPECT_EQ(MenuHandler->ModalWindow, CastrateInfo);
}

TEST_F(BagBookRows, TheCastrationManualIsReadAtOnceOnceConfirmed) {
  Role->Courage = 30;
  Role->Comprehension = 40;
  Role->Agility = 50;
  Role->Worldliness = 46000;
  Role->BasicSkills[5].Level = 100;
  Role->OnlineCounter = 192001;
  Role->Castrated = 1;
  EXPECT_TRUE(Use(58005, 0, 0).empty());
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(UsedItem(58005, 0, 0));
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagBookRows, StoresRefuseOutsideTheirBoundAndAskInside) {
  struct TCase {
    uint16_t item;
    int32_t spirit, points;
    const char* refusal;  // nullptr: the question
    const char* question;
  } cases[] = {
      {58399, 499999, 0, "杀气需大于500000才能储存", nullptr},
      {58399, 500000, 0, nullptr, "确定现在要储存杀气吗？"},
      {58400, 500001, 0, "杀气需小于500000才能使用", nullptr},
      {63523, 0, 24999, "学点为25000以上才能记忆", nullptr},
      {63523, 0, 25000, nullptr, "确定现在要记忆学点吗？"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    Role->KillingSpirit = c.spirit;
    Role->LearningPoints = static_cast<uint16_t>(c.points);
    OKCancelForm->Cancel();
    OKCancelForm->Prompt.clear();
    ClearHide();
    const std::vector<std::string> notices = Use(c.item);
    if (c.refusal) {
      EXPECT_EQ(notices, std::vector<std::string>{c.refusal});
      EXPECT_TRUE(OKCancelForm->Prompt.empty()) << "nothing asked";
      EXPECT_FALSE(HideQueued());
    } else {
      EXPECT_TRUE(notices.empty());
      ASSERT_TRUE(OKCancelForm->Visible);
      EXPECT_EQ(OKCancelForm->Prompt, c.question);
      EXPECT_EQ(OKCancelForm->IntTag, 0) << "the tag is the slot";
      EXPECT_TRUE(HideQueued());
    }
  }
  OKCancelForm->Confirm();
  EXPECT_TRUE(UsedItem(63523));
  EXPECT_EQ(Role->LearningPoints, 0);
}

TEST_F(BagBookRows, MemoryConversionsNeedEightFullBooks) {
  EXPECT_EQ(Use(63553), std::vector<std::string>{"记忆天书(满)不足！"});
  EXPECT_FALSE(OKCancelForm->Visible);
  for (int32_t slot = 1; slot <= 8; ++slot) Put(58182, slot);
  Put(63553, 20);
  Press(3, 20);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？");
  EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 20);
  OKCancelForm->Confirm();
  EXPECT_TRUE(UsedItem(63553));
}

TEST_F(BagBookRows, TheCanonCombinationListsTheBookTable) {
  for (int32_t n = 0; n < 19; ++n) Put(static_cast<uint16_t>(57001 + n), n + 1);
  EXPECT_EQ(Use(58520), std::vector<std::string>{"你身上要有20本以上的秘本才能换宝典"});
  EXPECT_FALSE(Dru_Form->Shown);
  Put(57020, 20);
  mek_HighLevelSkill->BookList.fill(9);
  EXPECT_TRUE(Use(58520).empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_EQ(Dru_Form->Title, "选 择 欲 合 定 的 宝 典");
  EXPECT_EQ(Dru_Form->BackPicture, "cwugon2");
  ASSERT_EQ(Dru_Form->Lines.size(), 243u);
  EXPECT_EQ(Dru_Form->Lines[0], "宝典一");
  for (size_t n = 0; n < CanonList().size(); ++n) ASSERT_EQ(mek_HighLevelSkill->BookList[n], CanonList()[n]) << n;
  EXPECT_EQ(mek_HighLevelSkill->BookList[243], 0) << "the list's tail is cleared";
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 58520);
  EXPECT_TRUE(static_cast<bool>(Dru_Form->OnLineClick));
  Dru_Form->Close();
  StartBattle();
  EXPECT_EQ(Use(58520), std::vector<std::string>{"战斗中不能使用此物品"});
}

TEST_F(BagBookRows, TheRestoreListHoldsTheBoundBooksUpToTheDialogsCapacity) {
  Put(57701, 1, 7, 5);
  Put(57702, 2, 7, 4);  // a canon below 5
  Put(57001, 3, 7, 3);
  Put(33742, 4, 7, 9);  // not restorable here
  Put(57002, 5, 7, 2);  // a secret book below 3
  EXPECT_TRUE(Use(58522).empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "选择欲还原的宝典或秘本");
  EXPECT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(Dru_Form->ItemIds[0], 57701);
  EXPECT_EQ(Dru_Form->ItemIds[1], 57001);
  EXPECT_EQ(Dru_Form->ItemIds[2], 0);
  EXPECT_TRUE(HideQueued());
  Dru_Form->Close();
  for (int32_t slot = 1; slot <= 300; ++slot) Put(57005, slot, 7, 3);
  Use(58522);
  EXPECT_EQ(Dru_Form->Lines.size(), static_cast<size_t>(TDru_Form::kItemIds));
}

TEST_F(BagBookRows, TheBindingItemAsksForTheKindOfBook) {
  EXPECT_TRUE(Use(48024, 9, 4).empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要装订的书类");
  EXPECT_EQ(Dru_Form->BackPicture, "add009");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"1.秘本", "2.宝典"}));
  EXPECT_EQ(Dru_Form->Mode, 1);
  EXPECT_EQ(Dru_Form->TextTop, 56);
  EXPECT_EQ(Dru_Form->LineHeight, 30);
  EXPECT_EQ(CommandPanelState->UsedItemValue, 9);
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(mek_HighLevelSkill->BindingMode, 2) << "the line goes to the book-kind choice";
}

TEST_F(BagBookRows, PracticeBooksStartTheirKindOfPractice) {
  // 58679: smelting grade 1, levels 31..40; 63200: the ninth book of the
  // smithing group, third-tier levels 80..89.
  Role->SecondTierSkills[0] = {1, 7, 35, 0};
  Role->SecondLifeSkills[6].Level = 85;
  Role->Essence = 50;
  EXPECT_TRUE(Use(58679).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 06 01 07]")});
  EXPECT_EQ(mek_HighLevelSkill->WorkStart, GameClockMs());
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 58679);
  EXPECT_TRUE(HideQueued());
  Own().Riding = 1;
  EXPECT_EQ(Use(63200), std::vector<std::string>{"骑马中不能使用修练书"});
  Own().Riding = 0;
  Role->CoachId = 3;
  EXPECT_EQ(Use(63200), std::vector<std::string>{"目前状态不能修练"});
  Role->CoachId = 0;
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(Use(63200).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 59 E0 F6]")});
  EXPECT_EQ(mek_HighLevelSkill->PracticeBook, 63200);
  StartBattle();
  EXPECT_EQ(Use(58679), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagBookRows, ArtBooksAskTheRulesByTheSkillTheyTeach) {
  EXPECT_EQ(Use(57981), std::vector<std::string>{"条件不足"}) << "the general needs are not met";
  Role->CombatExp = 40000000;
  Role->Worldliness = 30000;
  Session->OnlineCounter = 192000;
  Role->BasicSkills[5].Level = 130;   // inner
  Role->BasicSkills[13].Level = 130;  // parry
  EXPECT_EQ(Use(57981), std::vector<std::string>{"条件不足"}) << "4247 asks spear 130";
  Role->BasicSkills[1].Level = 130;
  Learn(4247, 1);
  EXPECT_EQ(Use(57981), std::vector<std::string>{"身上已有此套武学"});
  Role->Arts = {};
  Role->ArtCount = 0;
  EXPECT_TRUE(Use(57981).empty());
  EXPECT_TRUE(UsedItem(57981));
  StartBattle();
  EXPECT_EQ(Use(57981), std::vector<std::string>{"战斗中不能使用此物品"});
  EndBattle();
}

TEST_F(BagBookRows, SpecialArtBooksAskTheirNeedsThenTheCountOfSpecialArts) {
  EXPECT_EQ(Use(58652), std::vector<std::string>{"『条件不合，无法使用』！"});
  EXPECT_EQ(Use(58998), std::vector<std::string>{"『条件不合，无法使用』！"});
  Role->CombatExp = 100000000;
  Role->ArtCount = Tqo_Role::kArts;
  EXPECT_EQ(Use(58998), std::vector<std::string>{"可以学习的特殊武功已经满了"});
  Role->ArtCount = 0;
  EXPECT_TRUE(Use(58998).empty());
  EXPECT_TRUE(UsedItem(58998));
  StartBattle();
  EXPECT_EQ(Use(58998), std::vector<std::string>{"战斗中不能使用此物品"});
}

TEST_F(BagBookRows, OtherRowsOpenTheirWindows) {
  EXPECT_TRUE(Use(37368).empty());
  ASSERT_NE(LogoutStudy, nullptr);
  EXPECT_TRUE(LogoutStudy->Visible);
  EXPECT_TRUE(HideQueued());
  ClickOn(*LogoutStudy->CloseBox);
  EXPECT_EQ(Use(48035), std::vector<std::string>{"使用条件不符"}) << "not a merchant";
  EXPECT_EQ(ClrLearnPt, nullptr);
  EXPECT_EQ(Use(33542), std::vector<std::string>{"此抄本非所属门派的物品"});
}

}  // namespace bag_book_rows_test
