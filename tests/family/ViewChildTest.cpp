// The nursery's child visit window: the children kept for a visit and the
// grown ones to take back, the shown child's texts, the step buttons, the
// visit times, cut payloads, and the figure's spinning, walking, wishing,
// play run and speech.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/GameCalendar.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "testkit/ChildScript.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_ViewChild.h"
#include "world/role/Tqo_Role.h"

namespace view_child_test {

using W = TDru_ViewChild;
using Child = testkit::ChildScript::NurseryChild;
using Lines = std::vector<std::string>;

Child Kid(uint16_t id, uint8_t sex, uint8_t stage, uint8_t father = 4, uint8_t mother = 4) {
  return {.Id = id, .Guardian = 0, .Sex = sex, .Stage = stage, .Birthday = 34560, .Name = "孩" + std::to_string(id),
          .Father = "阿飞", .Mother = "小翠", .FatherIntimacy = father, .MotherIntimacy = mother};
}

class ViewChild : public command_test::CommandWorld {
 protected:
  ViewChild() {
    SetProgramRandomHook([this](int32_t range) {
      if (draws_.empty()) return 0;
      const int32_t v = draws_.front();
      draws_.pop_front();
      return v < range ? v : range - 1;
    });
    Role->Sex = 1;
  }
  ~ViewChild() override { SetProgramRandomHook(nullptr); }

  // The random values the next draws return, then 0.
  void Draws(std::initializer_list<int32_t> values) { draws_.assign(values); }

  static std::string Payload(const std::vector<Child>& children) {
    return testkit::ChildScript::NurseryListPayload(children);
  }
  W* Visit(const std::vector<Child>& children) {
    OpenViewChild(1, Payload(children));
    return Dru_ViewChild;
  }
  bool ClosedAfterFrame() {
    Frame();
    return Dru_ViewChild == nullptr;
  }
  static bool Shown(const Tqo_Button* b) { return b && b->Visible; }
  // A click at (dx, dy) from the figure's drawn point.
  static void ClickFigure(W& w, int32_t dx, int32_t dy) {
    testing_support::ClickAt(w.Left + w.X + dx, w.Top + w.Y + dy);

  }
  // Time steps of `ms` with a tick after each.
  void Run(W& w, int steps, int64_t ms) {
    for (int i = 0; i < steps; ++i) {
      Wait(ms);
      w.Tick();
    }
  }

  std::deque<int32_t> draws_;
};

TEST(ViewChildTexts, IntimacyIsTruncatedSixteenths) {
  const struct {
    uint8_t Byte;
    const char* Text;
  } cases[] = {{0, "0 %"}, {8, "50 %"}, {15, "93 %"}, {16, "100 %"}, {255, "1593 %"}};
  for (const auto& c : cases) EXPECT_EQ(W::IntimacyText(c.Byte), c.Text) << int(c.Byte);
}

TEST(ViewChildTexts, VisitTimesBelowOneAreNoVisitAndNoDateShowsNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{0.5, "没有探视过"},
               {0, "没有探视过"},
               {-3, "没有探视过"},
               {45000.5, "2023/3/15,12:00"},
               {45000.0 + 8.0 / 24 + 5.0 / 1440, "2023/3/15,08:05"},
               {std::nan(""), ""},
               {inf, ""},
               {-inf, ""},
               {1e300, ""}};
  for (const auto& c : cases) EXPECT_EQ(W::VisitDateText(c.Value), c.Text) << c.Value;
}

TEST(ViewChildTexts, EveryStageAndSexByteGivesALookOfTheSeven) {
  const struct {
    uint8_t Stage, Sex;
    uint16_t Look;
  } cases[] = {{1, 1, 10590}, {2, 1, 10591}, {3, 1, 10592}, {4, 1, 10593}, {5, 1, 10593},
               {1, 2, 10590}, {2, 2, 10594}, {3, 2, 10595}, {4, 2, 10596}, {5, 2, 10596},
               {0, 1, 10590}, {9, 2, 10590}, {255, 1, 10590}, {3, 0, 10595}, {2, 200, 10594}};
  for (const auto& c : cases) EXPECT_EQ(W::LookIdOf(c.Stage, c.Sex), c.Look) << int(c.Stage) << "/" << int(c.Sex);
  for (int stage = 0; stage < 256; ++stage)
    for (int sex = 0; sex < 256; sex += 51) {
      const uint16_t look = W::LookIdOf(static_cast<uint8_t>(stage), static_cast<uint8_t>(sex));
      EXPECT_TRUE(look >= 10590 && look <= 10596) << stage << "/" << sex;
    }
}

TEST_F(ViewChild, AGrownChildIsVisitedAsStageFourUnlessBothParentsHoldItDearer) {
  W* w = Visit({Kid(1, 1, 5, 16, 15), Kid(2, 2, 5, 16, 16), Kid(3, 2, 2), Kid(4, 1, 5, 0, 16)});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Children.size(), 3u);
  EXPECT_EQ(w->Children[0].Id, 1);
  EXPECT_EQ(w->Children[0].Stage, 4);
  EXPECT_EQ(w->Children[1].Id, 3);
  EXPECT_EQ(w->Children[1].Stage, 2);
  EXPECT_EQ(w->Children[2].Id, 4);
  EXPECT_EQ(w->Children[2].Stage, 4);
  EXPECT_EQ(w->LookId, 10593) << "the first child shown, a boy of stage 4";
  EXPECT_EQ(w->Action, W::kStanding) << "a stage-4 boy stands";
  EXPECT_EQ(MenuHandler->ModalWindow, w);
  EXPECT_TRUE(w->Visible);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ViewChild, NoChildToShowGivesItsNoticeAndCloses) {
  const struct {
    int32_t Choice;
    std::vector<Child> Children;
    const char* Notice;
  } cases[] = {
      {1, {}, "目前没有未成年小孩可以探视"},
      {2, {}, "目前没有成年小孩可以领回"},
      {1, {Kid(1, 1, 5, 16, 16)}, "目前没有未成年小孩可以探视"},
      {2, {Kid(1, 1, 4), Kid(2, 2, 3)}, "目前没有成年小孩可以领回"},
  };
  for (const auto& c : cases) {
    OpenViewChild(c.Choice, Payload(c.Children));
    EXPECT_EQ(TakeNotices(), Lines{c.Notice}) << c.Choice;
    EXPECT_TRUE(ClosedAfterFrame());
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
}

TEST_F(ViewChild, TheGrownChildrenGoToTheTakeBackList) {
  Child taken = Kid(7, 1, 5, 16, 16);
  taken.TakenBack = 1;
  OpenViewChild(2, Payload({Kid(5, 1, 3), Kid(6, 2, 5, 3, 3), taken}));
  EXPECT_TRUE(ClosedAfterFrame()) << "choice 2 shows no window of its own";
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "接回小孩");
  EXPECT_EQ(Dru_Form->Lines, (Lines{"孩6", "孩7"}));
  EXPECT_EQ(Dru_Form->LineData, (Lines{"0", "1"}));
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{6, 7}));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ViewChild, TheShownChildsTextsStandInTheirRows) {
  Child c = Kid(9, 2, 3, 8, 15);
  c.Guardian = 1;
  c.Birthday = 34559;
  W* w = Visit({c});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SexText, "女");
  EXPECT_EQ(w->GuardianText, "小翠") << "guardian byte 1: the mother";
  EXPECT_EQ(w->BirthdayText, FormatGameDateText(34559));
  EXPECT_EQ(w->FatherIntimacyText, "50 %");
  EXPECT_EQ(w->MotherIntimacyText, "93 %");
  EXPECT_EQ(w->FatherVisitText, "") << "no visit record yet";
  const auto texts = w->FrameTexts();
  const struct {
    const char* Text;
    int32_t X, Y;
  } rows[] = {{"姓名:", 234, 60},       {"孩9", 276, 60},           {"女", 276, 85},
              {"阿飞", 310, 135},       {"小翠", 310, 160},         {"监护人:", 234, 185},
              {"50 %", 394, 210},       {"93 %", 394, 235},         {"母亲上次探视时间:", 234, 285}};
  for (const auto& r : rows) {
    const TDrawnText* t = FindDrawnText(texts, r.Text);
    ASSERT_NE(t, nullptr) << r.Text;
    EXPECT_EQ(t->X, W::kLeft + r.X) << r.Text;
    EXPECT_EQ(t->Y, W::kTop + r.Y) << r.Text;
  }
  w->Children[0].Guardian = 2;
  w->SelectChild(c.Stage, c.Sex);
  EXPECT_EQ(w->GuardianText, "阿飞");
}

TEST_F(ViewChild, TheStepButtonsFollowTheShownChild) {
  W* w = Visit({Kid(1, 1, 2)});
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(w->PrevButton));
  EXPECT_FALSE(Shown(w->NextButton)) << "one child: both hidden";
  w->Close();
  Frame();

  w = Visit({Kid(1, 1, 2), Kid(2, 2, 3), Kid(3, 1, 1)});
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(w->PrevButton));
  EXPECT_TRUE(Shown(w->NextButton));
  testing_support::ClickCentreOf(*w->NextButton);
  EXPECT_EQ(w->Shown, 1);
  EXPECT_EQ(w->LookId, 10595);
  EXPECT_TRUE(Shown(w->PrevButton));
  EXPECT_TRUE(Shown(w->NextButton));
  w->NextChild();
  EXPECT_EQ(w->Shown, 2);
  EXPECT_FALSE(Shown(w->NextButton)) << "the last child";
  w->NextChild();
  EXPECT_EQ(w->Shown, 2) << "no child after the last";
  w->PrevChild();
  w->PrevChild();
  EXPECT_EQ(w->Shown, 0);
  EXPECT_FALSE(Shown(w->PrevButton));
  w->PrevChild();
  EXPECT_EQ(w->Shown, 0);
}

TEST_F(ViewChild, VisitTimesArrivingLaterAreShownForTheChildShownThen) {
  W* w = Visit({Kid(201, 2, 2), Kid(202, 1, 4)});
  ASSERT_NE(w, nullptr);
  w->NextChild();
  ShowChildVisitTimes(testkit::ChildScript::NurseryVisits());
  EXPECT_EQ(w->FatherVisitText, "2023/3/15,12:00");
  EXPECT_EQ(w->MotherVisitText, "没有探视过");
  w->PrevChild();
  EXPECT_EQ(w->FatherVisitText, "没有探视过");
  ShowChildVisitTimes(std::string(1, 1) + testkit::ChildScript::NurseryVisitRecord(201, std::nan(""), 0.5));
  EXPECT_EQ(w->FatherVisitText, "") << "no date formatting of a NaN";
  EXPECT_EQ(w->MotherVisitText, "没有探视过");
}

TEST_F(ViewChild, ACutPayloadClosesTheWindowAndChangesNothingElse) {
  // A count past the whole records.
  std::string list = Payload({Kid(1, 1, 2), Kid(2, 1, 2)});
  list[0] = 3;
  OpenViewChild(1, list);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(ClosedAfterFrame());
  for (const std::string& cut : {std::string(), Payload({Kid(1, 1, 2)}).substr(0, 40)}) {
    OpenViewChild(1, cut);
    EXPECT_TRUE(ClosedAfterFrame()) << cut.size();
  }
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(Dru_Form->Shown);

  W* w = Visit({Kid(201, 2, 2)});
  ASSERT_NE(w, nullptr);
  ShowChildVisitTimes(testkit::ChildScript::NurseryVisits());
  std::string visits = testkit::ChildScript::NurseryVisits();
  visits[0] = 5;
  ShowChildVisitTimes(visits);
  EXPECT_TRUE(w->Closed);
  EXPECT_EQ(w->Visits.size(), 2u) << "the kept visits unchanged";
  EXPECT_TRUE(ClosedAfterFrame());
  ShowChildVisitTimes(visits);  // no window: nothing
}

TEST_F(ViewChild, ASecondListWhileTheWindowIsOpenIsIgnored) {
  W* w = Visit({Kid(1, 1, 2)});
  ASSERT_NE(w, nullptr);
  OpenViewChild(1, Payload({Kid(8, 2, 3), Kid(9, 2, 3)}));
  EXPECT_EQ(Dru_ViewChild, w);
  ASSERT_EQ(w->Children.size(), 1u);
  EXPECT_EQ(w->Children[0].Id, 1);
  testing_support::ClickCentreOf(*w->CloseButton);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(ViewChild, TheBabySpinsItsTurnsThenWalksToAWaypointAndWishes) {
  // Spin turns 1 + 1, then the play points' draw.
  Draws({1, 3});
  W* w = Visit({Kid(1, 1, 1)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LookId, 10590);
  EXPECT_EQ(w->SpinTurns, 2);
  EXPECT_EQ(w->PlayPoints[0], (TViewPoint{30, 0})) << "r = 4, even";
  EXPECT_EQ(w->X, 120);
  EXPECT_EQ(w->Y, 260);
  EXPECT_EQ(w->SpeechText, "Pa..Pa..");
  Run(*w, 8, 801);
  EXPECT_EQ(w->FigureState, W::kSpinning) << "one turn of two";
  EXPECT_EQ(w->SpinCount, 1);
  Draws({1});  // waypoint 2: (181, 175)
  Run(*w, 8, 801);
  EXPECT_EQ(w->FigureState, W::kWalkingToTarget);
  EXPECT_TRUE(w->SpinDone);
  EXPECT_EQ(w->Target, (TViewPoint{181, 175}));
  EXPECT_EQ(w->PreviousWaypoint, 2);
  EXPECT_EQ(w->Facing, FacingOf8(120, 260, 181, 175));
  EXPECT_EQ(w->Action, W::kWalking);

  // d = sqrt(61^2 + 85^2) = 104.62; speed 100 walks 50 px a second.
  Wait(1000);
  w->Tick();
  const double part = 100.0 * 1000 / (std::sqrt(61.0 * 61 + 85.0 * 85) * 2000);
  int32_t x = static_cast<int32_t>(std::trunc(120 + 61 * part));
  const int32_t y = static_cast<int32_t>(std::trunc(260 - 85 * part));
  if ((x + y) % 2 != 0) ++x;
  EXPECT_EQ(w->X, x);
  EXPECT_EQ(w->Y, y);
  EXPECT_EQ(w->FigureState, W::kWalkingToTarget);

  Draws({2});  // r = 3: a wish
  Wait(2000);
  w->Tick();
  EXPECT_EQ(w->X, 181);
  EXPECT_EQ(w->Y, 175);
  EXPECT_EQ(w->FigureState, W::kWishing);
  EXPECT_EQ(w->Action, W::kStanding);
  EXPECT_EQ(w->SpeechText, "我要喝Ne..Ne..");
  EXPECT_FALSE(w->SpeechShown) << "a wish is shown only when clicked";

  // A click on the figure shows the speech for 3 s.
  ClickFigure(*w, -60, -50);
  EXPECT_FALSE(w->SpeechShown) << "left of the click area";
  ClickFigure(*w, 10, -30);
  EXPECT_TRUE(w->SpeechShown);
  const auto texts = w->FrameTexts();
  const TDrawnText* speech = FindDrawnText(texts, "我要喝Ne..Ne..");
  ASSERT_NE(speech, nullptr);
  EXPECT_EQ(speech->X, W::kLeft + 181 - 20);
  EXPECT_EQ(speech->Y, W::kTop + 175 - 100);
  Wait(2999);
  w->Tick();
  EXPECT_TRUE(w->SpeechShown);
  Draws({0, 0});  // the wish's facing, waypoint 1 of the five left
  Wait(2);
  w->Tick();
  EXPECT_FALSE(w->SpeechShown) << "3 s over";
  EXPECT_EQ(w->FigureState, W::kWalkingToTarget) << "the wish ends after 3 s";
  EXPECT_EQ(w->Target, (TViewPoint{50, 175}));
  EXPECT_EQ(w->SpeechText, "Pa..Pa..");
}

TEST_F(ViewChild, TheClickAreaReachesFromFiftyLeftSeventyAboveToEighteenRightTwentyFiveAbove) {
  W* w = Visit({Kid(1, 1, 2)});
  ASSERT_NE(w, nullptr);
  const struct {
    int32_t Dx, Dy;
    bool In;
  } cases[] = {{-50, -70, true}, {18, -25, true}, {0, -40, true}, {-51, -40, false},
               {19, -40, false}, {0, -71, false}, {0, -24, false}, {0, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(w->InSpeechArea(w->Left + w->X + c.Dx, w->Top + w->Y + c.Dy), c.In) << c.Dx << "," << c.Dy;
  ClickFigure(*w, 0, -40);
  EXPECT_TRUE(w->SpeechShown);
  EXPECT_EQ(w->SpeechText, "Pa..Pa..");
  Role->Sex = 2;
  w->SelectChild(2, 1);
  EXPECT_EQ(w->SpeechText, "Ma..Ma..");
  EXPECT_FALSE(w->SpeechShown) << "a new child starts without speech";
}

TEST_F(ViewChild, TheSecondStageChildTiresOfSpinningAndTheFourthKeepsSpinning) {
  W* w = Visit({Kid(1, 1, 3), Kid(2, 2, 4)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SpinTurns, 1);
  Run(*w, 8, 801);
  EXPECT_EQ(w->FigureState, W::kTired);
  EXPECT_EQ(w->Action, W::kStanding);
  EXPECT_EQ(w->Facing, 4);
  EXPECT_TRUE(w->SpeechShown);
  EXPECT_EQ(w->SpeechText, "转得好累，不想转啦！");
  Run(*w, 20, 801);
  EXPECT_EQ(w->FigureState, W::kTired);
  EXPECT_EQ(w->Facing, 4);

  w->NextChild();
  EXPECT_EQ(w->LookId, 10596);
  EXPECT_EQ(w->SpeechText, "我是一个乖乖女");
  EXPECT_EQ(w->SpinTurns, 0);
  Run(*w, 24, 801);
  EXPECT_EQ(w->FigureState, W::kSpinning);
  EXPECT_EQ(w->X, 115);
  EXPECT_EQ(w->Y, 260);
}

TEST_F(ViewChild, TheAnimationFrameStepsAfterEightyMillisecondsAndWraps) {
  W* w = Visit({Kid(1, 2, 4)});
  ASSERT_NE(w, nullptr);
  Wait(80);
  w->Tick();
  EXPECT_EQ(w->AnimFrame, 0);
  for (int i = 1; i <= 8; ++i) {
    Wait(81);
    w->Tick();
    EXPECT_EQ(w->AnimFrame, i % 8);
  }
}

TEST_F(ViewChild, AToddlerWalksToWaypointsOnTheFloorAndNeverTheSameTwice) {
  // Waypoints x = 55 + 10 i, spin turns 1, play points.
  Draws({0, 10, 20, 30, 40, 50, 0, 0});
  W* w = Visit({Kid(1, 2, 2)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LookId, 10594);
  EXPECT_EQ(w->Waypoints[3], (TViewPoint{85, 417}));
  Draws({3});
  Run(*w, 8, 801);
  EXPECT_EQ(w->Target, (TViewPoint{85, 417}));
  for (int i = 0; i < 20; ++i) {
    const int32_t before = w->PreviousWaypoint;
    Draws({0, static_cast<int32_t>(i % 5)});  // r = 1: the next target
    Wait(100000);
    w->Tick();
    EXPECT_NE(w->PreviousWaypoint, before);
    EXPECT_EQ(w->FigureState, W::kWalkingToTarget);
  }
}

TEST_F(ViewChild, AWalkThatStaysWhereItIsIsAtItsTarget) {
  W* w = Visit({Kid(1, 1, 1)});
  ASSERT_NE(w, nullptr);
  w->FigureState = W::kWalkingToTarget;
  w->Start = w->Target = {w->X, w->Y};
  Draws({2});  // r = 3: a wish
  w->Tick();
  EXPECT_EQ(w->FigureState, W::kWishing);
  EXPECT_EQ(w->X, 120);
  EXPECT_EQ(w->Y, 260);
}

TEST_F(ViewChild, EveryFifthRoamTheBabyRunsThroughThePlayPointsAndGoesAway) {
  W* w = Visit({Kid(1, 1, 1)});
  ASSERT_NE(w, nullptr);
  w->WaypointTargets = 5;
  for (int roam = 1; roam <= 5; ++roam) {
    Draws({static_cast<int32_t>(10 * roam), 20});
    w->ChooseTarget();
    EXPECT_EQ(w->Target, (TViewPoint{11 + 10 * roam, 81})) << roam;
  }
  EXPECT_TRUE(w->PlayRun);
  EXPECT_EQ(w->RoamCount, 0);
  w->ChooseTarget();
  EXPECT_EQ(w->Target, (TViewPoint{w->PlayPoints[0].X, 50}));
  EXPECT_EQ(w->Speed, 100);
  w->ChooseTarget();
  w->ChooseTarget();
  EXPECT_EQ(w->Target, (TViewPoint{w->PlayPoints[2].X, 639}));
  EXPECT_EQ(w->Speed, 1500) << "the last run is fast";
  // On a play run the figure never stops to wish.
  w->FigureState = W::kWalkingToTarget;
  Draws({2});
  Wait(100000);
  w->Tick();
  EXPECT_EQ(w->FigureState, W::kAway);
  EXPECT_TRUE(w->Away);
  EXPECT_FALSE(w->PlayRun);
  Wait(5000);
  w->Tick();
  EXPECT_EQ(w->FigureState, W::kAway) << "not yet 5 s";
  Wait(1);
  w->Tick();
  EXPECT_EQ(w->FigureState, W::kWalkingToTarget);
  EXPECT_FALSE(w->Away);
  EXPECT_EQ(w->Speed, 100);
  EXPECT_EQ(w->Start, (TViewPoint{120, 260}));
  EXPECT_TRUE(w->SpeechShown);
  EXPECT_EQ(w->SpeechText, "好好玩...");
  EXPECT_EQ(w->RoamCount, 1);
}

TEST_F(ViewChild, TheWindowDrawsEveryFrameWithTheFigureMoving) {
  W* w = Visit({Kid(1, 1, 1), Kid(2, 2, 2)});
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 400; ++i) {
    Wait(97);
    Frame();
    if (i == 200) w->NextChild();
  }
  EXPECT_EQ(Dru_ViewChild, w);
  EXPECT_EQ(w->Shown, 1);
  EXPECT_NE(w->FigureState, W::kSpinning) << "the toddler spun its one turn and walks";
  w->Close();
  EXPECT_TRUE(ClosedAfterFrame());
}

}  // namespace view_child_test
