// The learn-from-teacher window: its own list and how results extend it,
// the caps of both lists, the close rules (the 5000 ms block, the move
// away), the essence arithmetic, the one-point and amount requests with
// their refusals, quick point spending, the special server's timed lesson,
// and the bytes each mode sends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_ScrollForm.h"
#include "world/role/Tqo_Role.h"

namespace study_window_test {

using W = TDru_StudyWugon;
using Lines = std::vector<std::string>;
using Codes = std::vector<int32_t>;

constexpr int32_t kTeacher = 20000;
constexpr int32_t kX = 100, kY = 200;
constexpr uint16_t kMap = 1001;
constexpr uint16_t kArt = 1201;
constexpr const char* kQuickRefusal = "在快速消点状态下 至少要1000点才能消";

class StudyWindow : public window_test::RoleWindowWorld {
 protected:
  StudyWindow() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    if (!Cursor) CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    if (!TextInputForm) CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
    if (!ProgramSettings) CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
    window_test::MakeBarAndPanel();
    Own().SetX(kX);
    Own().SetY(kY);
    Own().MapNo = kMap;
    SceneCtrl->MapNumber = kMap;
    R().LearningPoints = 5000;
    R().Essence = 500;
    R().Comprehension = 10;
    TakeQueued();
  }

  // The window made with the teacher's (code, maximum level) rows and
  // opened with the flag; the clock then moves past the repeat block of
  // its creation.
  W& Open(const std::vector<std::pair<int32_t, int32_t>>& teaching, int32_t flag = 0, int32_t mode = 0) {
    CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
    W& w = *Dru_StudyWugon;
    for (const auto& [code, maximum] : teaching) w.AddTeacherSkill("art" + std::to_string(code), code, maximum);
    w.TeacherCode = kTeacher;
    w.Mode = mode;
    w.Open(flag);
    Advance(1000);
    return w;
  }
  static W& Window() { return *Dru_StudyWugon; }
  // A press on shown teacher row r.
  static void PickTeacher(int32_t r) {
    W& w = Window();
    testing_support::ClickAt(w.Left + 150, w.Top + W::kRowTop + W::kRowStep * r + 5);
  }
  static void DoubleClickTeacher(int32_t r) {
    W& w = Window();
    testing_support::DoubleClickAt(w.Left + 150, w.Top + W::kRowTop + W::kRowStep * r + 5);
  }
  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  // The requests of the notation, the sequence numbers going on from the
  // last expected ones.
  std::vector<std::string> Expect(const std::string& notation) { return testkit::EncodeRequests(notation, context_); }
  Lines TakeNotices() {
    Lines out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  // Every one of the 50 skill slots holds an art.
  void FillSlots() {
    for (int32_t i = 0; i < Tqo_Role::kArts; ++i) R().Arts[static_cast<size_t>(i)] = {0, 1, 0, static_cast<uint16_t>(2001 + i)};
    R().ArtCount = Tqo_Role::kArts;
  }

  testkit::NotationContext context_;
  size_t seen_ = 0;
  Tqo_PlainPic frame_{800, 600};
};

// --- The lists ----------------------------------------------------------------------------

TEST_F(StudyWindow, TheOwnListHoldsTheBasicClassesTheReadingSkillAndTheSlotsInOrder) {
  R().BasicSkills[0] = {5, 0};
  R().BasicSkills[13] = {0, 7};
  R().Arts[3] = {0, 10, 0, kArt};
  R().Arts[5] = {0, 0, 0, 1300};  // neither level nor proficiency: not listed
  struct Case {
    const char* name;
    uint16_t level;
    int32_t exp;
    Codes codes;
  } cases[] = {
      {"no reading", 0, 0, {8001, 8015, kArt}},
      {"reading proficiency only", 0, 4, {8001, 8015, 55555, kArt}},
      {"reading level only", 2, 0, {8001, 8015, 55555, kArt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    R().LiteracyLevel = c.level;
    R().LiteracyExp = c.exp;
    W& w = Open({});
    EXPECT_EQ(w.SkillIds, c.codes);
    EXPECT_EQ(w.Own.RowCount, static_cast<int32_t>(c.codes.size()));
    EXPECT_EQ(w.Levels.front(), 5);
    EXPECT_EQ(w.Proficiencies[1], 7);
    if (c.codes.size() == 4) {
      EXPECT_EQ(w.Names[2], "读书识字");
    }
    FreeGlobal(&Dru_StudyWugon);
  }
  // Class 15 is listed as 8014, after class 14's 8015.
  R().LiteracyLevel = 0;
  R().LiteracyExp = 0;
  R().BasicSkills[14] = {1, 0};
  EXPECT_EQ(Open({}).SkillIds, (Codes{8001, 8015, 8014, kArt}));
}

TEST_F(StudyWindow, OpenFocusesAndHoldsTheWindowModalAndAMasterFlagSetsModeOne) {
  W& w = Open({{kArt, 100}, {1202, 100}}, 1);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Mode, 1);
  EXPECT_EQ(w.Teacher.RowCount, 2);
  EXPECT_EQ(w.Teacher.VisibleRows, 2);
  EXPECT_EQ(w.Teacher.ThumbStep, 130);
  EXPECT_EQ(w.Left, 40);
  EXPECT_EQ(w.Top, 100);
  EXPECT_EQ(w.Width, 735);
  EXPECT_EQ(w.Height, 407);
  ASSERT_NE(w.TeacherThumb, nullptr);
  EXPECT_EQ(w.TeacherThumb->MinPos, 177);
  EXPECT_EQ(w.TeacherThumb->MaxPos, 307);
  Frame();  // drawn without a request or a close
  EXPECT_EQ(Dru_StudyWugon, &w);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(StudyWindow, AResultForACodeTheOwnListLacksBecomesTheLastRowShown) {
  for (int32_t i = 0; i < 10; ++i) R().Arts[static_cast<size_t>(i)] = {0, 1, 0, static_cast<uint16_t>(1101 + i)};
  W& w = Open({{1102, 50}, {1500, 80}});
  ASSERT_EQ(w.SkillIds.size(), 10u);
  w.Ready = 0;
  EXPECT_TRUE(w.ApplyStudyResult("1500@1@2@30@40@"));
  EXPECT_EQ(w.SkillIds.back(), 1500);
  EXPECT_EQ(w.Names.back(), "art1500") << "named as the teacher lists it";
  EXPECT_EQ(w.Levels.back(), 1);
  EXPECT_EQ(w.Proficiencies.back(), 2);
  EXPECT_EQ(w.Own.RowCount, 11);
  EXPECT_EQ(w.Own.TopRow, 3);
  EXPECT_EQ(w.Own.VisibleRows, 8);
  EXPECT_EQ(w.Own.TopRow + w.Own.VisibleRows - 1, 10) << "the new row is the last one shown";
  EXPECT_EQ(w.OwnThumb->Top, 307);
  EXPECT_EQ(w.Ready, 1);
  EXPECT_EQ(R().LearningPoints, 30);
  EXPECT_EQ(R().Essence, 40);
  EXPECT_EQ(R().Arts[10].SkillId, 1500);
  EXPECT_TRUE(TakeNotices().empty()) << "the window's results are quiet";

  // A known row is selected and scrolled to.
  EXPECT_TRUE(w.ApplyStudyResult("1110@9@99@29@38@"));
  EXPECT_EQ(w.OwnSelected, 9);
  EXPECT_EQ(w.Levels[9], 9);
  EXPECT_EQ(w.Proficiencies[9], 99);
  EXPECT_EQ(w.Own.TopRow, 2);
  EXPECT_EQ(w.Own.ThumbStep, 130 / 9);
  EXPECT_EQ(R().Arts[9].Level, 9);
  EXPECT_TRUE(w.ApplyStudyResult("1102@4@0@28@37@"));
  EXPECT_EQ(w.OwnSelected, 1);
  EXPECT_EQ(w.Own.TopRow, 0);
  EXPECT_EQ(w.OwnThumb->Top, 177);

  // A code the teacher does not list takes the catalogue's name (none here).
  EXPECT_TRUE(w.ApplyStudyResult("8003@2@0@27@36@"));
  EXPECT_EQ(w.SkillIds.back(), 8003);
  EXPECT_EQ(w.Names.back(), "");
  EXPECT_EQ(R().BasicSkills[2].Level, 2);

  // Texts that are no study result change nothing.
  for (const char* bad : {"1500@1@2@30@", "1500@1@2@30@40", "", "a@1@2@3@4@", "0@1@1@1@1@", "70000@1@1@1@1@"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(w.ApplyStudyResult(bad));
    EXPECT_EQ(w.SkillIds.size(), 12u);
    EXPECT_EQ(R().LearningPoints, 27);
  }
}

TEST_F(StudyWindow, TheListsAreCutAtTheirCapsAndNeverWrittenPast) {
  W& w = Open({});
  int32_t added = 0;
  for (int32_t i = 0; i < 70; ++i) added += w.AddTeacherSkill("t", 3000 + i, 100) ? 1 : 0;
  EXPECT_EQ(added, W::kMaxTeacherRows);
  EXPECT_EQ(w.TeacherSkillIds.size(), 65u);
  EXPECT_EQ(w.TeacherNames.size(), 65u);
  EXPECT_EQ(w.TeacherMaxLevels.size(), 65u);
  FreeGlobal(&Dru_StudyWugon);

  for (TBasicSkill& b : R().BasicSkills) b = {1, 0};
  R().LiteracyLevel = 1;
  FillSlots();
  W& full = Open({{3000, 100}});
  ASSERT_EQ(full.SkillIds.size(), 66u);
  EXPECT_TRUE(full.ApplyStudyResult("3000@1@1@1@1@")) << "the role still takes the points";
  EXPECT_EQ(full.SkillIds.size(), 66u);
  EXPECT_EQ(full.Names.size(), 66u);
  EXPECT_EQ(full.Own.RowCount, 66);
  EXPECT_EQ(R().LearningPoints, 1);
}

TEST_F(StudyWindow, TheArrowsTheTrackAndTheThumbScrollEachList) {
  std::vector<std::pair<int32_t, int32_t>> teaching;
  for (int32_t i = 0; i < 12; ++i) teaching.push_back({3000 + i, 100});
  W& w = Open(teaching);
  testing_support::ClickCentreOf(*w.TeacherDownButton);
  EXPECT_EQ(w.Teacher.TopRow, 1);
  EXPECT_EQ(w.TeacherThumb->Top, 177 + 130 / 4);
  // The track below the thumb scrolls down, above it up.
  testing_support::ClickAt(w.Left + W::kTeacherThumbX + 2, w.Top + 320);
  EXPECT_EQ(w.Teacher.TopRow, 2);
  testing_support::ClickAt(w.Left + W::kTeacherThumbX + 2, w.Top + 178);
  EXPECT_EQ(w.Teacher.TopRow, 1);
  // A row pressed now picks top + row.
  PickTeacher(2);
  EXPECT_EQ(w.TeacherSelected, 3);
  EXPECT_EQ(w.TeacherRowPicked, 1);
  EXPECT_EQ(w.ClickInTeacherList, 1);
  // Dragged to the end of its travel, the thumb shows the last page.
  w.TeacherThumb->SetPosition(307);
  w.TeacherThumbMoved();
  EXPECT_EQ(w.Teacher.TopRow, 4);
  EXPECT_EQ(w.Teacher.VisibleRows, 8);
  testing_support::ClickCentreOf(*w.TeacherDownButton);
  EXPECT_EQ(w.Teacher.TopRow, 4) << "no row hidden below";
  // The own list, empty, does not scroll.
  testing_support::ClickCentreOf(*w.OwnDownButton);
  EXPECT_EQ(w.Own.TopRow, 0);
  EXPECT_EQ(w.OwnThumb->Top, 177);
  // An own row pressed picks it and drops the teacher pick; outside the
  // teacher area the double click does nothing.
  R().Arts[0] = {0, 3, 0, kArt};
  FreeGlobal(&Dru_StudyWugon);
  W& again = Open({{kArt, 100}});
  testing_support::ClickAt(again.Left + 420, again.Top + W::kRowTop + 3);
  EXPECT_EQ(again.OwnSelected, 0);
  EXPECT_EQ(again.OwnRowPicked, 1);
  EXPECT_EQ(again.TeacherRowPicked, 0);
  EXPECT_EQ(again.ClickInTeacherList, 0);
  testing_support::DoubleClickAt(again.Left + 420, again.Top + W::kRowTop + 3);
  EXPECT_TRUE(TakeQueued().empty());
}

// --- Closing ---------------------------------------------------------------------------------

TEST_F(StudyWindow, MovingOneCellOrChangingTheMapClosesTheWindowAtTheNextFrameEvenWhileARequestWaits) {
  const std::vector<std::pair<const char*, void (*)()>> moves = {
      {"a cell right", [] { OwnMan()->SetX(kX + 1); }},
      {"a cell down", [] { OwnMan()->SetY(kY + 1); }},
      {"another map", [] { SceneCtrl->MapNumber = kMap + 1; }},
  };
  for (const auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    Own().SetX(kX);
    Own().SetY(kY);
    SceneCtrl->MapNumber = kMap;
    Open({{kArt, 100}});
    DoubleClickTeacher(0);
    ASSERT_EQ(Window().Ready, 0);
    TakeQueued();
    move();
    Frame();
    EXPECT_EQ(Dru_StudyWugon, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    // Only the end of study: the training-state report of kind 2 sends nothing.
    EXPECT_EQ(TakeQueued(), Expect("[24 05 01]"));
  }
}

TEST_F(StudyWindow, TheCloseBoxWaitsFiveSecondsAfterARequestUnlessAResultCame) {
  R().Arts[0] = {0, 3, 0, kArt};
  R().Arts[1] = {0, 1, 0, 1300};
  R().ArtCount = 0;  // recounted on closing
  W& w = Open({{kArt, 100}});
  CommandForm->MasterStudyChoiceA = 1;
  CommandForm->MasterStudyChoiceB = 1;
  DoubleClickTeacher(0);
  TakeQueued();
  Advance(4999);
  testing_support::ClickCentreOf(*w.CloseBox);
  EXPECT_EQ(Dru_StudyWugon, &w) << "blocked, without a notice";
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeQueued().empty());
  Advance(1);
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(Dru_StudyWugon, nullptr);
  EXPECT_EQ(R().ArtCount, 2);
  EXPECT_EQ(CommandForm->MasterStudyChoiceA, 0);
  EXPECT_EQ(CommandForm->MasterStudyChoiceB, 0);
  EXPECT_EQ(TakeQueued(), Expect("[24 05 01]"));
  MenuHandler->ProcessDeferred();

  // A result ends the block at once.
  W& second = Open({{kArt, 100}});
  DoubleClickTeacher(0);
  TakeQueued();
  Advance(10);
  EXPECT_FALSE(second.Close());
  second.ApplyStudyResult("1201@4@0@10@10@");
  EXPECT_TRUE(second.Close());
  EXPECT_EQ(Dru_StudyWugon, nullptr);
}

// --- The essence arithmetic ---------------------------------------------------------------------

TEST(StudyArithmetic, APointCostsTwentyLessHalfTheComprehensionAndAtLeastTwo) {
  const std::pair<int32_t, int32_t> costs[] = {{0, 20}, {1, 20}, {10, 15}, {36, 2}, {37, 2}, {38, 2}, {40, 2}, {255, 2}};
  for (const auto& [comprehension, cost] : costs) EXPECT_EQ(W::EssencePerPoint(comprehension), cost) << comprehension;
  struct Case {
    int64_t essence;
    int32_t comprehension, amount, points;
  } cases[] = {{45, 10, 5, 3}, {16, 10, 5, 1}, {15, 10, 5, 1}, {100, 38, 1000, 50}, {100, 38, 20, 20},
               {20, 0, 9, 1},  {40, 0, 9, 2},  {65535, 0, 65535, 3276}};
  for (const Case& c : cases)
    EXPECT_EQ(W::AffordablePoints(c.essence, c.comprehension, c.amount), c.points)
        << c.essence << " " << c.comprehension << " " << c.amount;
  EXPECT_TRUE(W::EssenceAllowsStudy(15, 10));
  EXPECT_FALSE(W::EssenceAllowsStudy(14, 10));
  EXPECT_FALSE(W::EssenceAllowsStudy(1, 40)) << "never below 2";
}

TEST(StudyArithmetic, TheExperienceOfALevelIsTakenIn64BitsAndTheQuickWaitNeverDividesByZero) {
  EXPECT_EQ(W::CombatExperienceFor(100), 333333u);
  EXPECT_EQ(W::CombatExperienceFor(300), 27000000u) << "300^4 is past 32 bits";
  EXPECT_EQ(W::CombatExperienceFor(65535), 61485393998574168u);
  EXPECT_EQ(W::QuickWaitFor(1000, 250), 4000);
  EXPECT_EQ(W::QuickWaitFor(1999, 2500), 0) << "whole seconds, the division first";
  EXPECT_EQ(W::QuickWaitFor(5000, 2500), 2000);
  EXPECT_EQ(W::QuickWaitFor(1000, 0), 0) << "no rate: no wait";
  EXPECT_EQ(W::ExchangedCode(8014), 8015);
  EXPECT_EQ(W::ExchangedCode(8015), 8014);
  EXPECT_EQ(W::ExchangedCode(8013), 8013);
  EXPECT_EQ(W::ExchangedCode(55555), 55555);
}

// --- One point -----------------------------------------------------------------------------------

TEST_F(StudyWindow, EachModeSendsItsRequestWithTheBasicCodesExchangedOnce) {
  struct Case {
    const char* name;
    int32_t flag, mode, masterId, code;
    const char* request;
  } cases[] = {
      {"NPC teacher", 0, 0, 0, kArt, "[5E] + uint16 20000 + uint16 1201 + uint16 1 + seq + chk"},
      {"NPC teacher, 8014 goes as 8015", 0, 0, 0, 8014, "[5E] + uint16 20000 + uint16 8015 + uint16 1 + seq + chk"},
      {"NPC teacher, 8015 goes as 8014", 0, 0, 0, 8015, "[5E] + uint16 20000 + uint16 8014 + uint16 1 + seq + chk"},
      {"master by the own master's id", 1, 0, 777, kArt, "[99 12] + uint32 777 + uint16 1201 + uint16 1 + seq + chk"},
      {"master without an id: the teacher's code", 1, 0, 0, 8014,
       "[99 12] + uint32 20000 + uint16 8015 + uint16 1 + seq + chk"},
      {"life skill", 0, 2, 0, 8014, "[A3 02] + uint16 8015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    R().MasterId = c.masterId;
    W& w = Open({{c.code, 100}}, c.flag, c.mode);
    DoubleClickTeacher(0);
    EXPECT_EQ(TakeQueued(), Expect(c.request));
    EXPECT_EQ(w.Ready, 0);
    EXPECT_EQ(w.LastSendTime, GameClockMs());
    EXPECT_TRUE(TakeNotices().empty());
    w.Ready = 1;
    FreeGlobal(&Dru_StudyWugon);
    TakeQueued();
  }
}

TEST_F(StudyWindow, ADoubleClickWithin500MsOfTheLastRequestSendsAndShowsNothing) {
  const std::string lesson = "[5E] + uint16 20000 + uint16 1201 + uint16 1 + seq + chk";
  Open({{kArt, 100}});
  DoubleClickTeacher(0);
  EXPECT_EQ(TakeQueued(), Expect(lesson));
  Advance(500);
  DoubleClickTeacher(0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Advance(1);
  DoubleClickTeacher(0);
  EXPECT_EQ(TakeQueued(), Expect(lesson));
}

TEST_F(StudyWindow, TheOnePointRefusalsComeInTheirOrder) {
  struct Case {
    const char* name;
    void (*setup)(Tqo_Role&);
    int32_t mode;
    int32_t maximum;
    Lines notices;
  } cases[] = {
      {"no study points", [](Tqo_Role& r) { r.LearningPoints = 0; }, 0, 100, {"没有学习点数不能学"}},
      {"a life skill already learned", [](Tqo_Role& r) { r.Arts[0] = {0, 3, 0, kArt}; }, 2, 100, {"已学到该武功"}},
      {"too little essence", [](Tqo_Role& r) { r.Essence = 14; }, 0, 100, {"精不足无法学习"}},
      {"essence below 2 with a high comprehension", [](Tqo_Role& r) {
         r.Essence = 1;
         r.Comprehension = 60;
       },
       0, 100, {"精不足无法学习"}},
      {"the teacher's highest level reached", [](Tqo_Role& r) { r.Arts[0] = {0, 100, 0, kArt}; }, 0, 100,
       {"学习的技能等级已达极限"}},
      {"not enough combat experience", [](Tqo_Role& r) {
         r.Arts[0] = {0, 300, 0, kArt};
         r.CombatExp = 26999999;
       },
       0, 500, {"实战经验不足"}},
      {"enough combat experience", [](Tqo_Role& r) {
         r.Arts[0] = {0, 300, 0, kArt};
         r.CombatExp = 27000000;
       },
       0, 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    R().Arts[0] = {};
    R().LearningPoints = 5000;
    R().Essence = 500;
    R().Comprehension = 10;
    R().CombatExp = 0;
    c.setup(R());
    Open({{kArt, c.maximum}}, 0, c.mode);
    DoubleClickTeacher(0);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(TakeQueued().size(), c.notices.empty() ? 1u : 0u);
    Window().Ready = 1;
    FreeGlobal(&Dru_StudyWugon);
  }
}

TEST_F(StudyWindow, WithAllFiftySlotsUsedOnlyANewArtIsRefused) {
  FillSlots();
  struct Case {
    int32_t code;
    bool refused;
  } cases[] = {{1500, true}, {8003, false}, {55555, false}, {2001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open({{c.code, 100}});
    DoubleClickTeacher(0);
    EXPECT_EQ(TakeNotices(), c.refused ? Lines{"学习项目已满"} : Lines{});
    EXPECT_EQ(TakeQueued().size(), c.refused ? 0u : 1u);
    // The amount dialog's path tests the same.
    Advance(1000);
    Window().AnswerAmount(true, 2);
    EXPECT_EQ(TakeNotices(), c.refused ? Lines{"学习项目已满"} : Lines{});
    EXPECT_EQ(TakeQueued().size(), c.refused ? 0u : 1u);
    Window().Ready = 1;
    FreeGlobal(&Dru_StudyWugon);
  }
}

// --- Amounts --------------------------------------------------------------------------------------

TEST_F(StudyWindow, ARightPressOnATeacherRowAsksTheAmountAndTheAnswerSendsWhatTheEssencePaysFor) {
  R().Essence = 45;
  W& w = Open({{1100, 100}, {kArt, 100}});
  testing_support::ClickAt(w.Left + 300, w.Top + W::kRowTop + W::kRowStep + 2, platform::mbRight);
  EXPECT_EQ(w.TeacherSelected, 1);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要学习'art1201'的点数");
  testing_support::AnswerTextInput(*TextInputForm, true, "5");
  EXPECT_EQ(w.AffordableCount, 3);
  EXPECT_EQ(TakeQueued(), Expect("[5E] + uint16 20000 + uint16 1201 + uint16 3 + seq + chk"));
  EXPECT_EQ(MenuHandler->ModalWindow, &w) << "modal again after the dialog";
  EXPECT_EQ(w.Ready, 0);
  EXPECT_EQ(R().Essence, 45) << "the local walk spends a copy";

  R().Essence = 16;
  Advance(1000);
  w.AnswerAmount(true, 5);
  EXPECT_EQ(TakeQueued(), Expect("[5E] + uint16 20000 + uint16 1201 + uint16 1 + seq + chk"));

  // Below the rows, past x 312, or in life-skill mode: no dialog.
  TextInputForm->SetVisible(false);
  testing_support::ClickAt(w.Left + 313, w.Top + W::kRowTop + 2, platform::mbRight);
  testing_support::ClickAt(w.Left + 150, w.Top + W::kRowTop + W::kRowStep * 2 + 2, platform::mbRight);
  w.Mode = 2;
  testing_support::ClickAt(w.Left + 150, w.Top + W::kRowTop + 2, platform::mbRight);
  EXPECT_FALSE(TextInputForm->Visible);
}

TEST_F(StudyWindow, TheAmountRefusals) {
  W& w = Open({{kArt, 100}});
  w.TeacherSelected = 0;
  R().LearningPoints = 10;
  w.AnswerAmount(true, 11);
  EXPECT_EQ(TakeNotices(), Lines{"学习点数不足"});
  w.AnswerAmount(true, 0);
  w.AnswerAmount(true, -1);  // the dialog's answer without a number
  w.AnswerAmount(false, 5);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeQueued().empty());
  R().Essence = 14;
  w.AnswerAmount(true, 5);
  EXPECT_EQ(TakeNotices(), Lines{"精不足无法学习"});
  EXPECT_TRUE(TakeQueued().empty());
}

// --- Quick point spending ----------------------------------------------------------------------------

TEST_F(StudyWindow, QuickSpendingNeedsAThousandPointsAndSendsOnceTheServersStartIsOlderThanTheWait) {
  CommandForm->FastPointMode = 1;
  CommandForm->FastPointInterval = 250;
  R().Spirit = 70;
  R().InnerForce = 90;
  W& w = Open({{kArt, 100}});
  w.TeacherSelected = 0;
  DoubleClickTeacher(0);
  EXPECT_EQ(TakeNotices(), Lines{kQuickRefusal});
  w.AnswerAmount(true, 999);
  EXPECT_EQ(TakeNotices(), Lines{kQuickRefusal});
  EXPECT_TRUE(TakeQueued().empty());

  R().Essence = 1;  // quick spending asks no essence
  w.AnswerAmount(true, 1000);
  EXPECT_EQ(TakeQueued(), Expect("[98 AA]"));
  EXPECT_EQ(R().Essence, 0);
  EXPECT_EQ(R().Spirit, 0);
  EXPECT_EQ(R().InnerForce, 0);
  EXPECT_EQ(w.QuickSent, 1);
  EXPECT_EQ(w.QuickWait, 4000);
  Frame();
  EXPECT_TRUE(TakeQueued().empty()) << "nothing before the server's start";

  CommandForm->QuickStudyStart = GameClockMs();
  Advance(4000);
  Frame();
  EXPECT_TRUE(TakeQueued().empty());
  Advance(1);
  Frame();
  EXPECT_EQ(TakeQueued(), Expect("[5E] + uint16 20000 + uint16 1201 + uint16 1000 + seq + chk"));
  EXPECT_EQ(CommandForm->QuickStudyStart, 0u);
  EXPECT_EQ(w.QuickSent, 0);
  EXPECT_EQ(w.Ready, 0);
  Frame();
  EXPECT_TRUE(TakeQueued().empty()) << "sent once";
}

TEST_F(StudyWindow, QuickSpendingEndedBeforeTheServersStartSendsAtOnce) {
  CommandForm->FastPointMode = 1;
  CommandForm->FastPointInterval = 2500;
  R().MasterId = 0;
  W& w = Open({{kArt, 100}}, 1);
  w.TeacherSelected = 0;
  w.AnswerAmount(true, 5000);
  EXPECT_EQ(TakeQueued(), Expect("[98 AA]"));
  CommandForm->FastPointMode = 0;
  CommandForm->QuickStudyStart = GameClockMs();
  w.SendPendingStudy();
  EXPECT_EQ(TakeQueued(), Expect("[99 12] + uint32 20000 + uint16 1201 + uint16 5000 + seq + chk"));
}

TEST_F(StudyWindow, AStartNoRequestOfThisWindowWaitsForIsDropped) {
  W& w = Open({{kArt, 100}});
  CommandForm->FastPointMode = 1;
  CommandForm->FastPointInterval = 250;
  CommandForm->QuickStudyStart = GameClockMs();
  Advance(100000);
  w.SendPendingStudy();
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(CommandForm->QuickStudyStart, 0u);
}

TEST_F(StudyWindow, TheQuickModeOfThe63555PillEndsAfterEightMinutes) {
  W& w = Open({});
  CommandForm->FastPointMode = 1;
  CommandForm->FastPointInterval = 2500;
  CommandForm->FastPointClock = GameClockMs();
  Advance(480000);
  w.SendPendingStudy();
  EXPECT_EQ(CommandForm->FastPointMode, 1);
  Advance(1);
  w.SendPendingStudy();
  EXPECT_EQ(CommandForm->FastPointMode, 0);
  EXPECT_EQ(CommandForm->FastPointClock, 0u);
  EXPECT_EQ(TakeNotices(), Lines{"你的快速消点状态 已经结束了"});
}

TEST_F(StudyWindow, WithoutQuickModeAndWithoutARateTheWaitIsZero) {
  CommandForm->FastPointInterval = 0;
  W& w = Open({{kArt, 100}});
  w.TeacherSelected = 0;
  w.AnswerAmount(true, 3);
  EXPECT_EQ(w.QuickWait, 0);
  EXPECT_EQ(TakeQueued(), Expect("[5E] + uint16 20000 + uint16 1201 + uint16 3 + seq + chk"));
}

// --- The special server -----------------------------------------------------------------------------

TEST_F(StudyWindow, OnASpecialServerTheNpcLessonIsTimedAndCarriesTheWholeAmount) {
  ProgramSettings->SpecialServer = 1;
  R().Comprehension = 0;  // 20 a point: 200 essence pays for 10
  W& w = Open({{kArt, 100}});
  DoubleClickTeacher(0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(TakeNotices().empty());

  R().Essence = 199;
  w.AnswerAmount(true, 30);
  EXPECT_EQ(TakeNotices(), Lines{"精不足无法学习"});
  EXPECT_EQ(w.TimedStart, 0u);
  R().Essence = 200;
  w.AnswerAmount(true, 30);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(w.AffordableCount, 10);
  EXPECT_EQ(w.TimedStart, GameClockMs());
  EXPECT_EQ(Cursor->Kind, W::kStudyingCursor);
  EXPECT_TRUE(Cursor->ActionMode);
  Advance(60000);
  Frame();
  EXPECT_TRUE(TakeQueued().empty());
  Advance(1);
  Frame();
  EXPECT_EQ(TakeQueued(), Expect("[5E] + uint16 20000 + uint16 1201 + uint16 30 + seq + chk"));
  EXPECT_EQ(w.TimedStart, 0u);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(w.Ready, 0);
  FreeGlobal(&Dru_StudyWugon);

  // The life-skill trainer is not timed.
  Open({{kArt, 100}}, 0, 2);
  DoubleClickTeacher(0);
  EXPECT_EQ(TakeQueued(), Expect("[A3 02] + uint16 1201"));
}

}  // namespace study_window_test
