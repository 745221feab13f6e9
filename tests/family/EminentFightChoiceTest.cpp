// The role-play event's fighter choice: the fighter table, the opener, the
// pages and the row choice of both event kinds, the confirmation with its
// request and notice, the cancel, and the portrait's animation.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "text/StringTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/TEminentFight_SelectNpc.h"

namespace eminent_fight_choice_test {

using namespace headquarters_world;
using W = TEminentFight_SelectNpc;
using Lines = std::vector<std::string>;
using Rows = std::array<int32_t, W::kRowsPerPage>;

class EminentFightChoice : public HeadquartersWorld {
 protected:
  EminentFightChoice() {
    if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
    for (int32_t i = 0; i < kEminentFightCount; ++i) {
      StringTables->EminentFights[static_cast<size_t>(i)].Name = "侠" + std::to_string(i + 1);
      StringTables->EminentFights[static_cast<size_t>(i)].Skill = "技" + std::to_string(i + 1);
    }
    Sent();
  }
  W& Open(int32_t row, int32_t side, int32_t kind) {
    OpenEminentFightChoice(row, side, kind);
    EXPECT_NE(EminentFight_SelectNpc, nullptr);
    MoveTo(0, 0);
    return *EminentFight_SelectNpc;
  }
  // A click on the name in list position i (1..9).
  void ClickPosition(int32_t i) { ClickAt(W::kLeft + 80 + 4, W::kTop + 80 + 25 * i + 5); }
  void ClickNext() { ClickAt(W::kArrowX + 5, W::kDownArrowY + 5); }
  void ClickPrevious() { ClickAt(W::kArrowX + 5, W::kUpArrowY + 5); }
  bool Closed() {
    Frame();
    return EminentFight_SelectNpc == nullptr;
  }
};

TEST_F(EminentFightChoice, TheFighterTableHoldsTheRowsValues) {
  const struct {
    int32_t row, look, skill, type, speed, hp, second, range;
  } cases[] = {{1, 10023, 2316, 1, 4, 30000, 2000, 5},  {10, 10416, 2107, 5, 6, 15000, 2000, 4},
               {14, 10049, 1107, 1, 4, 30000, 2000, 6}, {21, 10217, 3833, 4, 6, 15000, 2000, 4},
               {22, 10369, 3858, 1, 6, 90000, 1500, 7}, {23, 10368, 3862, 1, 6, 90000, 1500, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const TEminentFighter* f = EminentFighter(c.row);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Look, c.look);
    EXPECT_EQ(f->SkillId, c.skill);
    EXPECT_EQ(f->Type, c.type);
    EXPECT_EQ(f->Speed, c.speed);
    EXPECT_EQ(f->Hp, c.hp);
    EXPECT_EQ(f->SecondValue, c.second);
    EXPECT_EQ(f->Range, c.range);
  }
  EXPECT_EQ(EminentFighter(0), nullptr);
  EXPECT_EQ(EminentFighter(24), nullptr);
  EXPECT_EQ(EminentFighterTypeName(3), "暗器攻击型");
  EXPECT_EQ(EminentFighterTypeName(6), "医疗型");
  EXPECT_EQ(EminentFighterTypeName(7), "");
}

TEST_F(EminentFightChoice, TheOpenerShowsTheWindowModalOnceAndLeavesAnOpenOneAlone) {
  W& w = Open(1, 2, W::kSidesEvent);
  EXPECT_EQ(w.Side, 2);
  EXPECT_EQ(w.EventKind, W::kSidesEvent);
  EXPECT_EQ(w.SelectedRow, 1);
  EXPECT_EQ(w.Page, 1);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ServiceWindowHooks.OpenEminentFight(22, 2, 1);
  EXPECT_EQ(EminentFight_SelectNpc, &w);
  EXPECT_EQ(w.EventKind, W::kSidesEvent);
  w.Close();
  EXPECT_TRUE(Closed());
}

TEST_F(EminentFightChoice, TheArrowsTurnThePagesRoundAndAClickSelectsTheRowOfThePage) {
  W& w = Open(1, 1, W::kSidesEvent);
  EXPECT_EQ(w.ShownRows(), (Rows{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ClickPrevious();
  EXPECT_EQ(w.Page, 3);
  EXPECT_EQ(w.ShownRows(), (Rows{19, 20, 21, 0, 0, 0, 0, 0, 0}));
  ClickPosition(2);
  EXPECT_EQ(w.SelectedRow, 20);
  ClickPosition(4);  // no fourth row on page 3
  EXPECT_EQ(w.SelectedRow, 20);
  ClickNext();
  EXPECT_EQ(w.Page, 1);
  ClickNext();
  EXPECT_EQ(w.Page, 2);
  ClickPosition(1);
  EXPECT_EQ(w.SelectedRow, 10);
  ClickAt(W::kLeft + 400, W::kTop + 20);  // neither arrow nor row
  EXPECT_EQ(w.Page, 2);
  EXPECT_EQ(w.SelectedRow, 10);
  EXPECT_TRUE(Sent().empty());
  w.Close();
  Frame();
}

TEST_F(EminentFightChoice, ConfirmSendsTheRowAndSideWithTheSidesNotice) {
  W& w = Open(1, 2, W::kSidesEvent);
  ClickNext();
  ClickPosition(1);
  EXPECT_EQ(w.SelectedRow, 10);
  w.Confirm();
  EXPECT_EQ(Sent(), Lines{Request("[9B 1A 0A 02 01]")});
  EXPECT_EQ(Notices(), Lines{"加入了《" + W::SideName(2) + "》"});
  EXPECT_TRUE(Closed());
}

TEST_F(EminentFightChoice, TheStoryEventShowsItsTwoRolesAndConfirmsWithoutAClick) {
  ServiceWindowHooks.OpenEminentFight(22, 2, 1);
  ASSERT_NE(EminentFight_SelectNpc, nullptr);
  W& w = *EminentFight_SelectNpc;
  EXPECT_EQ(w.ShownRows(), (Rows{22, 23, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.Pages(), 1);
  ClickNext();  // the arrows do not turn a single page
  EXPECT_EQ(w.Page, 1);
  ClickAt(W::kLeft + 80 + 4, W::kTop + 80 + 25 * 2 + 5);
  EXPECT_EQ(w.SelectedRow, 23);
  ClickAt(W::kLeft + 80 + 4, W::kTop + 80 + 25 + 5);
  EXPECT_EQ(w.SelectedRow, 22);
  w.Confirm();
  EXPECT_EQ(Sent(), Lines{Request("[9B 1A 29 01 02]")});
  EXPECT_EQ(Notices(), Lines{"您扮演 侠22"});
  EXPECT_TRUE(Closed());
}

TEST_F(EminentFightChoice, TheOkAndCancelButtonsConfirmOrCloseQuietly) {
  W& w = Open(1, 1, W::kSidesEvent);
  ClickAt(w.CancelButton->ScreenPos().X + 5, w.CancelButton->ScreenPos().Y + 5);
  Frame();
  EXPECT_EQ(EminentFight_SelectNpc, nullptr);
  EXPECT_TRUE(Sent().empty());
  W& again = Open(1, 1, W::kSidesEvent);
  ClickAt(again.OkButton->ScreenPos().X + 5, again.OkButton->ScreenPos().Y + 5);
  Frame();
  EXPECT_EQ(EminentFight_SelectNpc, nullptr);
  EXPECT_EQ(Sent(), Lines{Request("[9B 1A 01 01 01]")});
}

TEST_F(EminentFightChoice, ThePortraitStepsItsSevenFramesAtMostOncePer150Ms) {
  W& w = Open(1, 1, W::kSidesEvent);
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < 8; ++i) {
    Wait(150);
    Frame();
    EXPECT_EQ(w.PortraitFrame, frames.empty() ? w.PortraitFrame : frames.back()) << "150 ms is not more than 150";
    Wait(1);
    Frame();
    frames.push_back(w.PortraitFrame);
    Frame();
    EXPECT_EQ(w.PortraitFrame, frames.back()) << "a second frame in the same millisecond";
  }
  // Seven frames in turn, then round again.
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 7) << i;
  w.Close();
  Frame();
}

}  // namespace eminent_fight_choice_test
