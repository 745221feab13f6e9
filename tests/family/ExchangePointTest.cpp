// The unique-skill points window: its opening by the NPC service, the add
// buttons' checks and the confirmation they open, the focus while the
// confirmation is open, the close box, and what a frame shows (the
// points and their total, the portrait, the body panel with its wandering
// figure, the name).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/SheetCommon.h"
#include "windows/assistant/Tqo_RandomPath.h"
#include "windows/character/Trov_ExchangePoint.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace exchange_point_test {

using namespace point_windows;
using W = Trov_ExchangePoint;

class ExchangePointWindow : public PointWindowsWorld {
 protected:
  ExchangePointWindow() {
    Role->LearningPoints = 20000;
    Role->Sex = 1;
    Role->Look = 1;
  }

  // The NPC service of scene effect 130 run as the only queued effect.
  static void RunService() {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 19;
    e->CodeArg = 130;
    SceneCtrl->RunEffect();
  }
  static W& Open() {
    OpenExchangePoint();
    return *ExchangePoint;
  }
  // The screen point inside add button i.
  static TPoint AddButtonPoint(int32_t i) { return {W::kLeft + 385 + 5, W::kTop + 147 + 20 * i + 5}; }
  static void SetPoints(std::array<uint8_t, 5> points) {
    for (size_t i = 0; i < points.size(); ++i) Role->UniqueSkillPoints[i + 1] = points[i];
  }
};

// --- Opening --------------------------------------------------------------------------------------

TEST_F(ExchangePointWindow, TheServiceOpensTheWindowOnceThroughItsHookAndFocusesIt) {
  SetPoints({80, 80, 40, 0, 9});  // 209 of 210
  RunService();
  ASSERT_NE(ExchangePoint, nullptr);
  W* first = ExchangePoint;
  EXPECT_TRUE(first->Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(first));
  EXPECT_EQ(MenuHandler->FocusWidget, first);
  EXPECT_EQ(MenuHandler->ModalWindow, first);
  EXPECT_TRUE(TakeNotices().empty());
  RunService();
  EXPECT_EQ(ExchangePoint, first);
}

TEST_F(ExchangePointWindow, TheServiceRefusesWhenEveryPointIsGiven) {
  struct Case {
    uint8_t extended;
    std::array<uint8_t, 5> points;
    bool opens;
  };
  const Case cases[] = {
      {0, {80, 80, 50, 0, 0}, false},  // 210 of 210
      {1, {80, 80, 50, 0, 0}, true},   // 210 of 250
      {1, {80, 80, 80, 10, 0}, false},  // 250 of 250
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.points) + " extended " + std::to_string(c.extended));
    Role->ExtendedSkillPoints = c.extended;
    SetPoints(c.points);
    RunService();
    EXPECT_EQ(ExchangePoint != nullptr, c.opens);
    EXPECT_EQ(LastNotice(), c.opens ? "" : "无剩余绝技点数");
    if (ExchangePoint) ExchangePoint->CloseWindow();
    Frame();
  }
}

// --- The add buttons ------------------------------------------------------------------------------

TEST_F(ExchangePointWindow, AddPointChecksTheLearningPointsThenTheCapThenOpensTheConfirmation) {
  struct Case {
    uint16_t learning;
    uint8_t points;
    const char* notice;  // "" when the confirmation opens
  };
  const Case cases[] = {
      {16299, 0, "学点不足"},
      {0, 80, "学点不足"},  // the learning points are checked first
      {16300, 0, ""},
      {16300, 79, ""},
      {16300, 80, "此绝技点数已达上限！"},
      {65535, 255, "此绝技点数已达上限！"},
  };
  W& w = Open();
  for (int32_t skill = 1; skill <= 5; ++skill)
    for (const Case& c : cases) {
      SCOPED_TRACE("skill " + std::to_string(skill) + " learning " + std::to_string(c.learning) + " points " +
                   std::to_string(c.points));
      Role->LearningPoints = c.learning;
      Role->UniqueSkillPoints[static_cast<size_t>(skill)] = c.points;
      w.AddPoint(skill);
      EXPECT_EQ(LastNotice(), c.notice);
      if (*c.notice != 0) {
        EXPECT_EQ(rov_OkCancelForm, nullptr);
        continue;
      }
      ASSERT_NE(rov_OkCancelForm, nullptr);
      EXPECT_EQ(rov_OkCancelForm->Mode, Trov_OkCancelForm::kUniquePointMode);
      EXPECT_EQ(rov_OkCancelForm->Style, Trov_OkCancelForm::kCompactStyle);
      EXPECT_EQ(rov_OkCancelForm->Value, skill);
      EXPECT_EQ(MenuHandler->ModalWindow, rov_OkCancelForm);
      rov_OkCancelForm->Cancel();
      Frame();
    }
  // Numbers outside 1..5 do nothing.
  for (int32_t skill : {0, 6, -1}) w.AddPoint(skill);
  EXPECT_EQ(rov_OkCancelForm, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ExchangePointWindow, ASkillAtItsCapIsRefusedWhileAnotherStillOpensTheConfirmation) {
  SetPoints({80, 3, 0, 0, 0});
  Open();
  Frame();
  ClickAt(AddButtonPoint(1).X, AddButtonPoint(1).Y);
  EXPECT_EQ(LastNotice(), "此绝技点数已达上限！");
  EXPECT_EQ(rov_OkCancelForm, nullptr);
  Wait(Tqo_Button::kPressedMs + 1);
  Frame();
  ClickAt(AddButtonPoint(2).X, AddButtonPoint(2).Y);
  ASSERT_NE(rov_OkCancelForm, nullptr);
  EXPECT_EQ(rov_OkCancelForm->Value, 2);
  EXPECT_EQ(rov_OkCancelForm->RowText(1), "确定增加「抗混乱」属性的点数？");
}

TEST_F(ExchangePointWindow, WhileTheConfirmationIsOpenThePointsWindowNeitherTakesTheFocusNorOpensASecondOne) {
  W& w = Open();
  Frame();
  ClickAt(AddButtonPoint(3).X, AddButtonPoint(3).Y);
  ASSERT_NE(rov_OkCancelForm, nullptr);
  Trov_OkCancelForm* confirmation = rov_OkCancelForm;
  for (int32_t i = 0; i < 3; ++i) {
    Wait(Tqo_Button::kPressedMs + 1);
    Frame();
    EXPECT_EQ(MenuHandler->FocusWidget, confirmation);
    EXPECT_EQ(MenuHandler->ModalWindow, confirmation);
    // A click on another add button goes nowhere, a direct call does
    // nothing either.
    ClickAt(AddButtonPoint(5).X, AddButtonPoint(5).Y);
    w.AddPoint(4);
    EXPECT_EQ(rov_OkCancelForm, confirmation);
    EXPECT_EQ(rov_OkCancelForm->Value, 3);
  }
  EXPECT_TRUE(TakeNotices().empty());
  // Once it closes the points window has the focus again.
  confirmation->Cancel();
  Frame();
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(ExchangePointWindow, TheCloseBoxReleasesTheModalStateAndFreesTheWindow) {
  W& w = Open();
  Frame();
  ClickAt(W::kLeft + 432 + 4, W::kTop + 70 + 4);
  EXPECT_EQ(ExchangePoint, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  // A new opening makes a new window.
  Open();
  EXPECT_NE(ExchangePoint, nullptr);
}

// --- The frame ------------------------------------------------------------------------------------

TEST_F(ExchangePointWindow, TheFrameShowsThePointsTheirTotalAndTheName) {
  SetPoints({80, 7, 0, 12, 1});
  Role->UniqueSkillPointsLeft = 43;
  Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfId(command_test::kOwnId));
  ASSERT_NE(player, nullptr);
  SetPlayerName(*player, "侠客");
  W& w = Open();
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "plain");
    Role->ExtendedSkillPoints = extended ? 1 : 0;
    Frame();
    EXPECT_EQ(PixelAt(W::kLeft + 300, W::kTop + 420), kSheetColour);
    EXPECT_TRUE(TextShown(370, 170, "绝技", info_sheet::kYellow, 30, 250, 0, 1));  // outlined
    const char* names[5] = {"抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
    const char* values[5] = {"80", "7", "0", "12", "1"};
    for (int32_t i = 1; i <= 5; ++i) {
      EXPECT_TRUE(TextShown(380, 175 + 20 * i, names[i - 1], info_sheet::kYellow, 30, 250)) << i;
      EXPECT_TRUE(TextShown(510, 175 + 20 * i, values[i - 1], info_sheet::kWhite, 30, 250)) << i;
    }
    EXPECT_TRUE(TextShown(380, 335, "-------------------", info_sheet::kYellow, 30, 250));
    EXPECT_TRUE(TextShown(380, 350, "剩余点数", info_sheet::kYellow, 30, 250));
    EXPECT_TRUE(TextShown(510, 350, "43", info_sheet::kWhite, 30, 250));
    EXPECT_EQ(TextShown(530, 350, "/250", info_sheet::kYellow, 30, 250), extended);
    EXPECT_EQ(TextShown(530, 350, "/210", info_sheet::kYellow, 30, 250), !extended);
    ASSERT_NE(w.NameLabel, nullptr);
    EXPECT_EQ(w.NameLabel->Caption, "侠客");
    // The add buttons.
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(PixelAt(AddButtonPoint(i).X, AddButtonPoint(i).Y), kAddButtonColour) << i;
  }
}

TEST_F(ExchangePointWindow, ThePortraitFollowsTheSexTheFaceAndAChangedFigure) {
  struct Case {
    uint8_t sex;
    uint8_t face;
    uint8_t figure;
    const char* portrait;  // nullptr: none
  };
  const Case cases[] = {
      {1, 1, 0, "hbd101"},   {1, 128, 0, "hbd101"},  // faces of 128 and above less 127
      {2, 1, 0, "hgd101"},   {1, 1, 11, "hbd402"},   {1, 1, 138, "hbd402"}, {1, 1, 12, "hbd404"},
      {1, 1, 139, "hbd404"}, {1, 1, 13, "hbd411"},   {1, 1, 18, "hbd416"},  {1, 1, 140, "hbd411"},
      {1, 1, 145, "hbd416"},
      // Outside the portrait table: nothing.
      {1, 0, 0, nullptr},    {1, 17, 0, nullptr},    {1, 255, 0, nullptr},  {1, 127 + 17, 0, nullptr},
      {0, 1, 0, nullptr},    {3, 1, 0, nullptr},     {1, 1, 19, "hbd101"},  {1, 1, 137, "hbd101"},  // next to the changed figures
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE("sex " + std::to_string(c.sex) + " face " + std::to_string(c.face) + " figure " +
                 std::to_string(c.figure));
    Role->Sex = c.sex;
    Role->Look = c.face;
    Own().SetPlayerLook(c.figure);
    const int32_t want = c.portrait ? CachePicDB->FindPicture(c.portrait) : -1;
    if (c.portrait) {
      ASSERT_GE(want, 0);
    }
    EXPECT_EQ(info_sheet::OwnPortraitPicture(), want);
    Frame();
    uint16_t colour = kSheetColour;
    for (const Portrait& p : kPortraits)
      if (c.portrait && std::string(p.name) == c.portrait) colour = p.colour;
    EXPECT_EQ(PixelAt(W::kLeft + 103 + 1, W::kTop + 130 + 1), colour);
    EXPECT_EQ(PixelAt(W::kLeft + 103 + kPortraitSize - 1, W::kTop + 130 + kPortraitSize - 1), colour);
  }
}

TEST_F(ExchangePointWindow, ThePanelAndTheFigureFollowTheStatusSums) {
  struct Case {
    std::vector<int> entries;  // status entries set to 1
    uint8_t castrated;
    size_t panel, figure;  // indexes of the body pictures
  };
  const Case cases[] = {
      {{}, 0, 2, 5},           // inf003 / inf006
      {{2}, 0, 1, 4},          // injury alone: inf002 / inf005
      {{8}, 1, 1, 4},          // before the castration flag
      {{5}, 0, 0, 3},          // poison: inf001 / inf004
      {{27}, 0, 0, 3},         //
      {{3, 11}, 1, 0, 3},      // both sums: the poison wins
      {{}, 1, 6, 7},           // castrated: inf008 / inf009
      {{1, 9, 10}, 0, 2, 5},   // entries outside both sums
      {{1, 9, 10}, 2, 2, 5},   // a castration byte other than 1
  };
  W& w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.entries) + " castrated " + std::to_string(c.castrated));
    Role->Conditions = {};
    for (int e : c.entries) Role->Conditions[static_cast<size_t>(e)] = 1;
    Role->Castrated = c.castrated;
    const info_sheet::TBodyChoice choice = info_sheet::ChooseBody();
    EXPECT_EQ(choice.Panel, c.panel);
    EXPECT_EQ(choice.Figure, c.figure);
    Frame();
    const int32_t panelX = W::kLeft + 86, panelY = W::kTop + 239;
    EXPECT_EQ(PixelAt(panelX + 2, panelY + 2), kPanelColours[c.panel]);
    const auto [x, y] = w.Walker->GetPosition();
    const uint16_t figure = w.Walker->Frame == 1 ? static_cast<uint16_t>(kPanelColours[c.figure] + kRightFrameOffset)
                                                 : kPanelColours[c.figure];
    EXPECT_EQ(PixelAt(panelX + x, panelY + y), figure);
    EXPECT_EQ(PixelAt(panelX + x - 6, panelY + y - 6), figure);
    EXPECT_EQ(PixelAt(panelX + x + 5, panelY + y + 5), figure);
  }
}

TEST_F(ExchangePointWindow, TheFigureWalksAtTheSheetsSpeedAndShowsBothFrames) {
  W& w = Open();
  EXPECT_FLOAT_EQ(w.Walker->Speed, info_sheet::kWalkerSpeed);
  // The program's random choices are 0: node 0 towards node 1.
  EXPECT_EQ(w.Walker->From, 0);
  EXPECT_EQ(w.Walker->Target, 1);
  Frame();
  const int32_t panelX = W::kLeft + 86, panelY = W::kTop + 239;
  EXPECT_EQ(w.Walker->GetPosition(), (std::pair<int32_t, int32_t>{43, 15}));
  EXPECT_EQ(PixelAt(panelX + 43, panelY + 15), kPanelColours[5]);
  Wait(Tqo_RandomPath::kFlipMs + 50);
  Frame();
  const auto [x, y] = w.Walker->GetPosition();
  EXPECT_EQ(x, 43);
  EXPECT_GT(y, 15);  // 300 ms at 0.004 px/ms: about one pixel towards node 1
  EXPECT_EQ(w.Walker->Frame, 1);
  EXPECT_EQ(PixelAt(panelX + x, panelY + y), static_cast<uint16_t>(kPanelColours[5] + kRightFrameOffset));
}

}  // namespace exchange_point_test
