// The command panel's window: tabs, scrolling, presses run six paints
// later, and the drag onto the control bar.
#include <string>

#include "CommandTestSupport.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_TagButton.h"
#include "world/CommandTables.h"

using namespace command_test;

namespace {

class Panel : public CommandWorld {
 protected:
  Panel() {
    MenuHandler->SetFocus(CommandForm);
    Frame();
  }
  Tqo_CommandForm& P() { return *CommandForm; }
  Tqo_CommandButton& Button(int32_t column, int32_t row) {
    return *P().Buttons[static_cast<size_t>(column * Tqo_CommandForm::kRows + row)];
  }
  // A press inside the widget, clear of the 6 pixels where a tab lies
  // under its left neighbour.
  void Press(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    MoveTo(at.X + 20, at.Y + 5);
    MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 20, at.Y + 5);
  }
};

}  // namespace

TEST_F(Panel, CodesPicturesAndNamesFollowTheTables) {
  EXPECT_EQ(P().CodeAt(1, 0), 1000);
  EXPECT_EQ(P().CodeAt(1, 12), -1);  // the extra channel needs its flag
  P().ExtraChannelFlag = 1;
  EXPECT_EQ(P().CodeAt(1, 12), 1012);
  EXPECT_EQ(P().CodeAt(2, 30), 2030);
  EXPECT_EQ(P().CodeAt(2, 31), -1);
  EXPECT_EQ(P().CodeAt(3, 10), 3020);
  EXPECT_EQ(P().CodeAt(3, 11), 3021);
  EXPECT_EQ(P().CodeAt(6, 7), -1);
  EXPECT_EQ(P().CodeAt(6, 24), 8024);
  EXPECT_EQ(P().PictureAt(6, 8), -1);
  EXPECT_EQ(P().PictureAt(2, -1), -1);
  EXPECT_GE(P().PictureAt(6, 9), 0);
  EXPECT_EQ(P().CommandNameAt(4, 23), "耍狠");
  EXPECT_EQ(P().CommandNameAt(4, 26), "");
  EXPECT_EQ(CommandNumberOf(2021), 2024);
  EXPECT_EQ(CommandNumberOf(8015), 8022);
  EXPECT_EQ(CommandNumberOf(8008), -1);
  EXPECT_EQ(CommandNumberOf(3020), -1);
}

TEST_F(Panel, ATabUnderItsLeftNeighbourGoesToTheNeighbour) {
  const TPoint at = P().Tabs[2]->ScreenPos();
  MoveTo(at.X + 3, at.Y + 5);
  MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 3, at.Y + 5);
  EXPECT_EQ(P().CurrentTab, 2);
}

TEST_F(Panel, APressRunsSixPaintsLaterAndHidesThePanel) {
  Press(Button(2, 0));  // tab 1 position 2: the near channel
  EXPECT_EQ(P().PendingCode, 1002);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(P().Visible);
  EXPECT_EQ(P().LastCommand, -1);
  Frame();
  EXPECT_FALSE(P().Visible);
  EXPECT_EQ(P().LastCommand, 1002);
}

TEST_F(Panel, HidingThePanelCancelsThePress) {
  Press(Button(0, 0));
  Frame();
  MenuHandler->SetWindowVisible(CommandForm, false);
  MenuHandler->SetFocus(CommandForm);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(P().LastCommand, -1);
  EXPECT_TRUE(P().Visible);
}

TEST_F(Panel, TabTwoScrollsByOneRowAndEmptyPositionsAreNeitherDrawnNorHit) {
  Press(*P().Tabs[1]);
  Frame();
  EXPECT_EQ(P().CurrentTab, 2);
  EXPECT_EQ(P().ScrollBar->MaxValue, 1);
  P().ScrollBar->SetPosition(5);
  EXPECT_EQ(P().ScrollRows[1], 1);
  Frame();
  // Row 3 now shows positions 32..39: past the tab's 31.
  Tqo_CommandButton& empty = Button(0, 3);
  EXPECT_EQ(empty.Code, -1);
  const TPoint at = empty.ScreenPos();
  MoveTo(at.X + 5, at.Y + 5);
  EXPECT_NE(MenuHandler->HoveredWidget(), &empty);
  MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 5, at.Y + 5);
  EXPECT_EQ(P().ClickCountdown, 0);
  // Row 2 column 6 is position 30 after the scroll: "缴房屋税".
  EXPECT_EQ(Button(6, 2).Code, 2030);
  // The other tabs keep their own rows and cannot scroll.
  Wait(300);  // the tab's press ends
  Frame();
  Press(*P().Tabs[0]);
  Frame();
  EXPECT_EQ(P().CurrentTab, 1);
  EXPECT_EQ(P().ScrollBar->MaxValue, 0);
  EXPECT_EQ(P().ScrollBar->Position(), 0);
}

TEST_F(Panel, AnEmptyPositionDrawsNothingWhereAFilledOneDraws) {
  Press(*P().Tabs[5]);
  Frame();
  Frame();
  const TPoint filled = Button(0, 0).ScreenPos();
  const TPoint empty = Button(7, 0).ScreenPos();  // tab 6 position 7
  EXPECT_EQ(Button(7, 0).Code, -1);
  MoveTo(0, 0);
  // The filled icon covers the background; the empty place shows it.
  EXPECT_NE(frame_.Pixel(filled.X + 3, filled.Y + 3), frame_.Pixel(empty.X + 3, empty.Y + 3));
  EXPECT_EQ(frame_.Pixel(empty.X + 3, empty.Y + 3), 0x18C3);
}

TEST_F(Panel, DroppingOnABarSlotStoresTheCodeThere) {
  GameSet->CommandPage = 2;
  ControlForm->ShowCommandPage();
  Tqo_TagButton* slot = ControlForm->CommandButtons[3];
  Button(0, 0).Code = 1004;
  P().DropCommand(&Button(0, 0), slot);
  EXPECT_EQ(GameSet->CommandPages[1][3], 1004);
  EXPECT_EQ(slot->Code, 1004);
  EXPECT_EQ(slot->Empty, 0);
}

TEST_F(Panel, TheTwoHiddenCultivationCodesLeaveAnEmptyLookingSlot) {
  for (int32_t code : {3020, 3021}) {
    SCOPED_TRACE(code);
    Tqo_TagButton* slot = ControlForm->CommandButtons[0];
    Button(0, 0).Code = code;
    P().DropCommand(&Button(0, 0), slot);
    EXPECT_EQ(GameSet->CommandPages[0][0], code);
    EXPECT_EQ(slot->Empty, 1);
    EXPECT_EQ(slot->PictureId, -1);
    // Dropped elsewhere it takes the first free slot the same way.
    GameSet->CommandPages[0][0] = -1;
    P().DropCommand(&Button(0, 0), nullptr);
    EXPECT_EQ(GameSet->CommandPages[0][0], code);
    EXPECT_EQ(ControlForm->CommandButtons[0]->Empty, 1);
    GameSet->CommandPages[0][0] = -1;
  }
}

TEST_F(Panel, WithEverySlotFromTheCurrentPageOnFullNothingIsStored) {
  for (auto& page : GameSet->CommandPages) page.fill(1000);
  GameSet->CommandPages[0][5] = -1;  // free, but before the current page
  GameSet->CommandPage = 2;
  Button(0, 0).Code = 1003;
  P().DropCommand(&Button(0, 0), nullptr);
  for (const auto& page : GameSet->CommandPages)
    for (int16_t code : page) EXPECT_NE(code, 1003);
}

TEST_F(Panel, OnlySixteenBitCodesAreWritten) {
  const auto before = GameSet->CommandPages;
  Button(0, 0).Code = 40000;
  P().DropCommand(&Button(0, 0), ControlForm->CommandButtons[0]);
  P().DropCommand(&Button(0, 0), nullptr);
  EXPECT_EQ(GameSet->CommandPages, before);
}

TEST_F(Panel, ARightDragFromThePanelReachesTheBar) {
  Frame();
  Tqo_TagButton* slot = ControlForm->CommandButtons[2];
  const TPoint from = Button(1, 0).ScreenPos();
  MoveTo(from.X + 5, from.Y + 5);
  MenuHandler->MouseDown(platform::mbRight, 0, from.X + 5, from.Y + 5);
  EXPECT_EQ(Button(1, 0).Dragging, 1);
  const TPoint to = slot->ScreenPos();
  MoveTo(to.X + 10, to.Y + 10);
  MenuHandler->MouseUp(platform::mbRight, 0, to.X + 10, to.Y + 10);
  EXPECT_EQ(GameSet->CommandPages[0][2], 1001);
}
