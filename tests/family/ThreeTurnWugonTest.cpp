// The practice settings of a character past its third rebirth: the three
// columns and what each admits, the castration bar, the stored choices
// shown, the choosing with its refusal, the rows' hit rectangles, OK with
// its request and the command panel's fields, the close box, the practice
// command that opens the window, and a painted frame.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TRov_ThreeTurnRoleWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace three_turn_test {

using W = TRov_ThreeTurnRoleWugon;
using Ids = std::vector<uint16_t>;
using Levels = std::vector<uint16_t>;
using Arts = std::vector<std::pair<uint16_t, uint16_t>>;  // id, level

constexpr uint8_t kNone = W::kNoSelection;

// Every id one of the columns admits, and one art none of them does.
constexpr uint16_t kCatalogue[] = {5500, 5501, 5504, 5502, 5510, 5507, 5522, 5524, 5526, 5525, 5527, 5509,
                                   5503, 5521, 5516, 5523, 5528, 5505, 5529, 4023, 4024, 4025, 4026, 4027,
                                   4028, 4029, 4030, 4031, 3843, 2202, 3827, 4010, 4018, 4019, 4020, 4021,
                                   4247, 1201};

class ThreeTurnWindow : public command_test::CommandWorld {
 protected:
  ThreeTurnWindow() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::vector<testkit::SkillNameSpec> names;
    for (uint16_t id : kCatalogue) names.push_back({id, "武" + std::to_string(id)});
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    Role->ThirdRebirth = 1;
  }

  // The arts in the first skill slots.
  static void Learn(const Arts& arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 0, id};
  }
  static W& Open() {
    CreateGlobalWindow(Rov_ThreeTurnRoleWugon, "Rov_ThreeTurnRoleWugon", false);
    Rov_ThreeTurnRoleWugon->Show();
    return *Rov_ThreeTurnRoleWugon;
  }
  static W& OpenWith(const Arts& arts) {
    Learn(arts);
    return Open();
  }
  // A point inside row `row` of column `column`, on the screen.
  static TPoint RowPoint(int32_t column, int32_t row) {
    return {W::kLeft + W::kColumnLeft[static_cast<size_t>(column)] + 10, W::kTop + W::kRowTop + W::kRowPitch * row + 5};
  }
  static void Click(int32_t column, int32_t row) {
    const TPoint p = RowPoint(column, row);
    testing_support::ClickAt(p.X, p.Y);
  }
  static void PressOk() { testing_support::ClickCentreOf(*Rov_ThreeTurnRoleWugon->OkButton); }
  static void PressClose() { testing_support::ClickCentreOf(*Rov_ThreeTurnRoleWugon->CloseBox); }
  void RunPracticeCommand() {
    Wait(1001);  // past the panel's action limiter
    CommandForm->ExecuteCommand(3001);
  }
  static const W::TColumn& Column(int32_t c) { return Rov_ThreeTurnRoleWugon->Columns[static_cast<size_t>(c)]; }
  // Pixels of one colour inside the rectangle of the last frame.
  int CountColour(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) const {
    int n = 0;
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = left; x < left + width; ++x) n += frame_.Pixel(x, y) == colour;
    return n;
  }
  // A row's name part (the first 100 pixels) and its level part (the 40
  // pixels before the level's end).
  int NameColour(int32_t column, int32_t row, uint16_t colour) const {
    const TPoint p = RowPoint(column, row);
    return CountColour(p.X - 10, p.Y - 6, 100, W::kRowHeight + 2, colour);
  }
  int LevelColour(int32_t column, int32_t row, uint16_t colour) const {
    const TPoint p = RowPoint(column, row);
    return CountColour(W::kLeft + W::kLevelEnd[static_cast<size_t>(column)] - 40, p.Y - 6, 42, W::kRowHeight + 2, colour);
  }
};

// --- The columns -----------------------------------------------------------------------------

TEST_F(ThreeTurnWindow, EachColumnListsItsArtsFromTheirMinimumLevel) {
  struct Case {
    const char* what;
    uint16_t id;
    uint16_t level;
    int32_t column;  // -1: in none
  };
  const Case cases[] = {
      {"ultimate art of the 342 group at 342", 5500, 342, 0},
      {"ultimate art of the 342 group at 341", 5500, 341, -1},
      {"the last ultimate art, 342 again", 5529, 342, 0},
      {"ultimate art of the 350 group at 350", 5509, 350, 0},
      {"ultimate art of the 350 group at 349", 5509, 349, -1},
      {"the last of the 350 group at 349", 5505, 349, -1},
      {"ultimate inner art at 138", 4023, 138, 1},
      {"ultimate inner art at 137", 4031, 137, -1},
      {"the inner art listed twice: one row", 4027, 138, 1},
      {"inner art 3843", 3843, 200, 1},
      {"inner art 2202", 2202, 138, 1},
      {"parry art at 270", 3827, 270, 2},
      {"parry art at 269", 4247, 269, -1},
      {"parry art 4010 at 600", 4010, 600, 2},
      {"an art no column admits", 1201, 999, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W& w = OpenWith({{c.id, c.level}});
    for (int32_t col = 0; col < W::kColumnCount; ++col) {
      const W::TColumn& column = w.Columns[static_cast<size_t>(col)];
      if (col == c.column) {
        EXPECT_EQ(column.SkillIds, Ids{c.id});
        EXPECT_EQ(column.Levels, Levels{c.level});
        EXPECT_EQ(column.Names, std::vector<std::string>{"武" + std::to_string(c.id)});
      } else {
        EXPECT_TRUE(column.SkillIds.empty()) << "column " << col;
      }
      EXPECT_EQ(column.Selected, kNone);
    }
    FreeGlobal(&Rov_ThreeTurnRoleWugon);
  }
}

TEST_F(ThreeTurnWindow, ColumnsFillIndependentlyInSlotOrder) {
  Learn({{4247, 300}, {5529, 400}, {0, 0}, {4029, 140}, {5500, 500}, {1201, 900}, {3827, 399}, {4029, 250}});
  Role->Arts[2] = {0, 500, 0, 0};  // an empty slot with a level lists nothing
  W& w = Open();
  EXPECT_EQ(w.Columns[0].SkillIds, (Ids{5529, 5500}));
  EXPECT_EQ(w.Columns[0].Levels, (Levels{400, 500}));
  // The same art in two slots gives two rows.
  EXPECT_EQ(w.Columns[1].SkillIds, (Ids{4029, 4029}));
  EXPECT_EQ(w.Columns[1].Levels, (Levels{140, 250}));
  EXPECT_EQ(w.Columns[2].SkillIds, (Ids{4247, 3827}));
  EXPECT_EQ(w.Columns[2].Names, (std::vector<std::string>{"武4247", "武3827"}));
}

TEST_F(ThreeTurnWindow, ACastratedCharacterSeesNoBarredArt) {
  const Arts arts = {{5500, 400}, {4023, 200}, {4028, 200}, {4029, 200}, {4031, 200}, {2202, 200},
                     {3843, 200}, {3827, 300}, {4010, 300}, {4018, 300}, {4021, 300}, {4247, 300}};
  Role->Castrated = 1;
  W& barred = OpenWith(arts);
  EXPECT_EQ(barred.Columns[0].SkillIds, (Ids{5500}));
  EXPECT_EQ(barred.Columns[1].SkillIds, (Ids{4029, 3843}));
  EXPECT_EQ(barred.Columns[2].SkillIds, (Ids{4010, 4247}));
  Role->Castrated = 0;
  W& whole = Open();
  EXPECT_EQ(whole.Columns[1].SkillIds, (Ids{4023, 4028, 4029, 4031, 2202, 3843}));
  EXPECT_EQ(whole.Columns[2].SkillIds, (Ids{3827, 4010, 4018, 4021, 4247}));
}

TEST_F(ThreeTurnWindow, TheStoredChoicesAreShownOnTheirRows) {
  // 5529 is the last id of its column's list: the selection is its row.
  CommandForm->PracticeSkills = {5529, 4029, 4010};
  W& w = OpenWith({{5500, 342}, {4010, 270}, {5529, 500}, {4023, 140}, {4029, 250}});
  EXPECT_EQ(w.Columns[0].Selected, 1) << "a stored choice at the refusal level stays selected";
  EXPECT_EQ(w.Columns[1].Selected, 1);
  EXPECT_EQ(w.Columns[2].Selected, 0);
  EXPECT_EQ(w.ChosenSkill(0), 5529);
  EXPECT_EQ(w.ChosenSkill(1), 4029);
  EXPECT_EQ(w.ChosenSkill(2), 4010);
  EXPECT_EQ(w.ChosenSkill(3), 0);
  EXPECT_EQ(w.ChosenSkill(-1), 0);
}

TEST_F(ThreeTurnWindow, AStoredChoiceBelowItsMinimumShowsNoSelection) {
  CommandForm->PracticeSkills = {5509, 4029, 0};
  W& w = OpenWith({{5509, 349}, {4029, 137}, {4023, 138}});
  EXPECT_TRUE(w.Columns[0].SkillIds.empty());
  EXPECT_EQ(w.Columns[1].SkillIds, Ids{4023});
  EXPECT_EQ(w.Columns[0].Selected, kNone);
  EXPECT_EQ(w.Columns[1].Selected, kNone);
  EXPECT_EQ(w.Columns[2].Selected, kNone);
  EXPECT_EQ(w.ChosenSkill(0), 0);
  EXPECT_EQ(w.ChosenSkill(1), 0);
}

// --- Choosing -------------------------------------------------------------------------------

TEST_F(ThreeTurnWindow, AClickSelectsARowAndAClickOnTheChosenArtClearsIt) {
  W& w = OpenWith({{5500, 342}, {5501, 400}, {4023, 200}});
  Click(0, 1);
  EXPECT_EQ(w.Columns[0].Selected, 1);
  Click(0, 0);
  EXPECT_EQ(w.Columns[0].Selected, 0) << "another row takes the selection";
  Click(1, 0);
  EXPECT_EQ(w.Columns[1].Selected, 0);
  EXPECT_EQ(w.Columns[0].Selected, 0) << "each column keeps its own";
  Click(0, 0);
  EXPECT_EQ(w.Columns[0].Selected, kNone);
  Click(0, 0);
  EXPECT_EQ(w.Columns[0].Selected, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ThreeTurnWindow, ARowOfTheSameArtAsTheChoiceClearsIt) {
  W& w = OpenWith({{4029, 140}, {4029, 200}});
  Click(1, 0);
  Click(1, 1);
  EXPECT_EQ(w.Columns[1].Selected, kNone);
}

TEST_F(ThreeTurnWindow, AnArtAtItsColumnsRefusalLevelCannotBeChosen) {
  struct Case {
    int32_t column;
    uint16_t id;
    uint16_t level;
    bool refused;
  };
  const Case cases[] = {
      {0, 5500, 499, false}, {0, 5500, 500, true}, {0, 5509, 65535, true}, {1, 4023, 249, false},
      {1, 4023, 250, true},  {2, 3827, 399, false}, {2, 3827, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
    W& w = OpenWith({{c.id, c.level}});
    Click(c.column, 0);
    const W::TColumn& column = w.Columns[static_cast<size_t>(c.column)];
    if (c.refused) {
      EXPECT_EQ(column.Selected, kNone);
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该武功等级已达上限.."});
    } else {
      EXPECT_EQ(column.Selected, 0);
      EXPECT_TRUE(TakeNotices().empty());
    }
    FreeGlobal(&Rov_ThreeTurnRoleWugon);
  }
}

TEST_F(ThreeTurnWindow, AStoredChoiceAtTheRefusalLevelIsNotClearedByAClick) {
  CommandForm->PracticeSkills = {0, 4023, 0};
  W& w = OpenWith({{4023, 250}});
  ASSERT_EQ(w.Columns[1].Selected, 0);
  Click(1, 0);
  EXPECT_EQ(w.Columns[1].Selected, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该武功等级已达上限.."});
}

TEST_F(ThreeTurnWindow, TheRowsHitRectangles) {
  W& w = OpenWith({{5500, 342}, {5501, 342}, {4023, 200}, {3827, 300}});
  struct Case {
    const char* what;
    int32_t x, y;  // window point
    int32_t column, row;
  };
  const Case cases[] = {
      {"column 1, left edge", 20, 70, 0, 0},
      {"column 1, right edge, bottom of row 0", 184, 86, 0, 0},
      {"column 1, second row's top", 100, 90, 0, 1},
      {"the gap between rows", 100, 87, -1, -1},
      {"below the last row", 100, 110, -1, -1},
      {"above the rows", 100, 69, -1, -1},
      {"left of column 1", 19, 75, -1, -1},
      {"between columns 1 and 2", 185, 75, -1, -1},
      {"column 2, left edge", 208, 75, 1, 0},
      {"column 2, right edge", 372, 75, 1, 0},
      {"column 2 has one row", 300, 95, -1, -1},
      {"between columns 2 and 3", 395, 75, -1, -1},
      {"column 3, left edge", 396, 75, 2, 0},
      {"column 3, right edge", 560, 86, 2, 0},
      {"right of column 3", 561, 75, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const W::TRowHit hit = w.RowAt(c.x, c.y);
    EXPECT_EQ(hit.Column, c.column);
    EXPECT_EQ(hit.Row, c.row);
  }
  // A click in the gap selects nothing.
  testing_support::ClickAt(W::kLeft + 100, W::kTop + 87);

  for (const W::TColumn& column : w.Columns) EXPECT_EQ(column.Selected, kNone);
}

// --- OK and the close box ---------------------------------------------------------------------

TEST_F(ThreeTurnWindow, OkSendsTheChoicesStoresThemAndOpensTheTrainingWindow) {
  OpenWith({{5500, 342}, {5509, 360}, {4023, 200}, {3827, 300}, {4247, 300}});
  Click(0, 1);
  Click(2, 1);
  TakeRequests();
  Wait(5000);
  const uint32_t now = GameClockMs();
  W* window = Rov_ThreeTurnRoleWugon;
  PressOk();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 5B] + uint16 5509 + uint16 0 + uint16 4247")});
  EXPECT_EQ(CommandForm->PracticeSkills, (std::array<uint16_t, 3>{5509, 0, 4247}));
  EXPECT_EQ(CommandForm->PracticeStartTime, now);
  EXPECT_EQ(Rov_ThreeTurnRoleWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(window));
  ASSERT_NE(Dru_DrillWugon, nullptr);
  EXPECT_TRUE(Dru_DrillWugon->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, Dru_DrillWugon);
  EXPECT_NE(MenuHandler->ModalWindow, window);
  Frame();
}

TEST_F(ThreeTurnWindow, ClearingEveryChoiceSendsZerosAndResetsTheStartTime) {
  CommandForm->PracticeSkills = {5500, 4023, 3827};
  CommandForm->PracticeStartTime = 123456;
  OpenWith({{5500, 342}, {4023, 200}, {3827, 300}});
  ASSERT_EQ(Column(0).Selected, 0);
  ASSERT_EQ(Column(1).Selected, 0);
  ASSERT_EQ(Column(2).Selected, 0);
  Click(0, 0);
  Click(1, 0);
  Click(2, 0);
  PressOk();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 5B 00 00 00 00 00 00]")});
  EXPECT_EQ(CommandForm->PracticeSkills, (std::array<uint16_t, 3>{0, 0, 0}));
  EXPECT_EQ(CommandForm->PracticeStartTime, 0u);
  Frame();
}

TEST_F(ThreeTurnWindow, OkKeepsTheStoredChoicesItShowsAndDropsOnesNoLongerListed) {
  // The parry choice is no longer listed (its art below the minimum).
  CommandForm->PracticeSkills = {5500, 0, 3827};
  OpenWith({{5500, 342}, {3827, 269}});
  PressOk();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 5B] + uint16 5500 + uint16 0 + uint16 0")});
  EXPECT_EQ(CommandForm->PracticeSkills, (std::array<uint16_t, 3>{5500, 0, 0}));
  EXPECT_NE(CommandForm->PracticeStartTime, 0u);
  Frame();
}

TEST_F(ThreeTurnWindow, TheCloseBoxSendsNothingKeepsTheChoicesAndOpensTheTrainingWindow) {
  CommandForm->PracticeSkills = {5500, 0, 3827};
  CommandForm->PracticeStartTime = 4242;
  W& w = OpenWith({{5500, 342}, {5501, 342}, {3827, 300}});
  ASSERT_EQ(MenuHandler->ModalWindow, &w);
  Click(0, 1);
  Click(2, 0);
  PressClose();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(CommandForm->PracticeSkills, (std::array<uint16_t, 3>{5500, 0, 3827}));
  EXPECT_EQ(CommandForm->PracticeStartTime, 4242u);
  EXPECT_EQ(Rov_ThreeTurnRoleWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  ASSERT_NE(Dru_DrillWugon, nullptr);
  EXPECT_EQ(MenuHandler->FocusWidget, Dru_DrillWugon);
  EXPECT_EQ(Dru_DrillWugon->SkillIds, (Ids{5500, 5501, 3827})) << "the training window lists the arts";
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr) << "the freed window takes nothing back";
}

TEST_F(ThreeTurnWindow, AnOpenTrainingWindowIsOpenedAgainNotMadeAnew) {
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  TDru_DrillWugon* training = Dru_DrillWugon;
  OpenWith({{5500, 342}});
  PressClose();
  EXPECT_EQ(Dru_DrillWugon, training);
  EXPECT_EQ(training->SkillIds, Ids{5500});
  Frame();
}

// --- The practice command ---------------------------------------------------------------------

TEST_F(ThreeTurnWindow, ThePracticeCommandOpensTheSettingsAfterTheThirdRebirth) {
  CommandForm->PracticeSkills = {0, 4023, 0};
  Learn({{4023, 200}});
  RunPracticeCommand();
  ASSERT_NE(Rov_ThreeTurnRoleWugon, nullptr);
  W* w = Rov_ThreeTurnRoleWugon;
  EXPECT_TRUE(MenuHandler->HasWindow(w));
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, w);
  EXPECT_EQ(MenuHandler->ModalWindow, w);
  EXPECT_EQ(Column(1).SkillIds, Ids{4023});
  EXPECT_EQ(Column(1).Selected, 0);
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  // Run again while it is open: the same window, shown, its rows as they were.
  Learn({{4024, 200}});
  MenuHandler->SetModal(false, nullptr);
  RunPracticeCommand();
  EXPECT_EQ(Rov_ThreeTurnRoleWugon, w);
  EXPECT_EQ(MenuHandler->ModalWindow, w);
  EXPECT_EQ(Column(1).SkillIds, Ids{4023});
  // Closed, the next command makes it anew.
  PressClose();
  Frame();
  FreeGlobal(&Dru_DrillWugon);
  RunPracticeCommand();
  ASSERT_NE(Rov_ThreeTurnRoleWugon, nullptr);
  EXPECT_EQ(Column(1).SkillIds, Ids{4024});
  EXPECT_EQ(Column(1).Selected, kNone);
}

TEST_F(ThreeTurnWindow, WithoutTheThirdRebirthThePracticeCommandOpensTheTrainingWindow) {
  Role->ThirdRebirth = 0;
  Learn({{4023, 200}});
  RunPracticeCommand();
  EXPECT_EQ(Rov_ThreeTurnRoleWugon, nullptr);
  ASSERT_NE(Dru_DrillWugon, nullptr);
  EXPECT_EQ(Dru_DrillWugon->SkillIds, Ids{4023});
  EXPECT_EQ(MenuHandler->FocusWidget, Dru_DrillWugon);
}

// --- Drawing ----------------------------------------------------------------------------------

TEST_F(ThreeTurnWindow, EveryPaintedFrameKeepsTheWindowFocusedAndModal) {
  W& w = OpenWith({{5500, 342}});
  Frame();
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // Something else takes the focus and ends the modal state: the next
  // frame takes both back.
  MenuHandler->SetFocus(CommandForm);
  MenuHandler->SetModal(false, nullptr);
  ASSERT_NE(MenuHandler->FocusWidget, &w);
  Frame();
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(w.Visible);
}

TEST_F(ThreeTurnWindow, APaintedFrameShowsTheRowsInTheirColours) {
  constexpr uint16_t kBlue = 31, kRed = 0xF800, kYellow = 0xFFE0;
  MoveTo(10, 590);
  // Before the window opens the rows' places hold none of its colours.
  for (int32_t row = 0; row < 3; ++row)
    for (uint16_t colour : {kBlue, kRed, kYellow}) ASSERT_EQ(NameColour(0, row, colour) + LevelColour(0, row, colour), 0);
  CommandForm->PracticeSkills = {5501, 0, 0};
  OpenWith({{5500, 342}, {5501, 342}, {5502, 500}});
  Frame();
  // Row 0: plain blue name and level.
  EXPECT_GT(NameColour(0, 0, kBlue), 0);
  EXPECT_GT(LevelColour(0, 0, kBlue), 0);
  EXPECT_EQ(NameColour(0, 0, kYellow) + NameColour(0, 0, kRed) + LevelColour(0, 0, kRed), 0);
  // Row 1, the choice: its name in yellow on red, its level plain.
  EXPECT_GT(NameColour(0, 1, kYellow), 0);
  EXPECT_GT(NameColour(0, 1, kRed), 0);
  EXPECT_GT(LevelColour(0, 1, kBlue), 0);
  // Row 2, at the refusal level: the level in red.
  EXPECT_GT(LevelColour(0, 2, kRed), 0);
  EXPECT_EQ(LevelColour(0, 2, kBlue), 0);
  EXPECT_EQ(NameColour(0, 2, kYellow), 0);
  // The limits are red at y + 50.
  EXPECT_GT(CountColour(W::kLeft + 150, W::kTop + 50, 45, 16, kRed), 0);
  // The row under the mouse: name and level in yellow on red; the window
  // is the hovered object.
  const TPoint over = RowPoint(0, 0);
  MoveTo(over.X, over.Y);
  EXPECT_GT(NameColour(0, 0, kYellow), 0);
  EXPECT_GT(LevelColour(0, 0, kYellow), 0);
  EXPECT_GT(LevelColour(0, 0, kRed), 0);
  EXPECT_EQ(NameColour(0, 0, kBlue), 0);
  EXPECT_EQ(MenuHandler->HoverObject, Rov_ThreeTurnRoleWugon);
}

}  // namespace three_turn_test
