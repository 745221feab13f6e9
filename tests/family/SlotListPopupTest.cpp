// The war lobby's slot list pop-up: the rows' texts by slot state, the lit
// number, the pick of a slot not started, the refusal of a started one and
// the clicks beside the number cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/Trov_RankPop.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"

namespace rank_pop_test {

using Lines = std::vector<std::string>;
using P = Trov_RankPop;

class RankPop : public point_windows::PointWindowsWorld {
 protected:
  RankPop() {
    InstallRankPopHook();
    CreateGlobalWindow(Rov_SelFamousFight_Num, "Rov_SelFamousFight_Num", false);
    lobby_ = Rov_SelFamousFight_Num;
    Seat(4, "张三", 3, 0);
    Seat(5, "李四", 6, 1);
    Open();
  }
  ~RankPop() override {
    if (Rov_SelFamousFight_Num) Rov_SelFamousFight_Num->CloseSlotList();
    Frame();
  }
  Trov_RankPop* Pop() const { return dynamic_cast<Trov_RankPop*>(lobby_->RankPop); }
  void Seat(int32_t slot, const std::string& name, uint8_t heads, uint8_t state) {
    TFamousWarSlot& s = lobby_->Slots[static_cast<size_t>(slot - 1)];
    s.OpenerId = 1000 + slot;
    s.OpenerName = name;
    s.HeadCount = heads;
    s.State = state;
  }
  void Open() {
    lobby_->OpenSlotList();
    MoveTo(0, 0);
    Frame();
  }
  static int32_t RowY(int32_t n) { return P::kTop + 4 + 20 * (n - 1); }
  void ClickNumber(int32_t n) { ClickAt(P::kLeft + 16, RowY(n) + 5); }
  Trov_SelFamousFight_Num* lobby_ = nullptr;
};

TEST_F(RankPop, TheRowsShowTheHeadCountAndOpenerOrTheStartedText) {
  ASSERT_NE(Pop(), nullptr);
  EXPECT_TRUE(Pop()->Visible);
  EXPECT_TRUE(TextShown(P::kLeft + 43, RowY(4), "《人数：3》张三", 0xFFE0, 20, 300, 0xF800));
  EXPECT_TRUE(TextShown(P::kLeft + 43, RowY(5), "《该场次已开战》", 0xFFE0, 20, 300, 0xF800));
  EXPECT_EQ(Pop()->RowText(6), "");
  EXPECT_EQ(P::RowLabel(3), " 3");
  EXPECT_EQ(P::RowLabel(10), "10");
}

TEST_F(RankPop, TheSelectedSlotIsLitUnlessTheMouseIsOnANumber) {
  lobby_->Tag = 3;
  Frame();
  EXPECT_TRUE(TextShown(P::kLeft + 12, RowY(3), " 3", 0x07E0, 15, 20, 0xF800));
  MoveTo(P::kLeft + 16, RowY(7) + 5);
  Frame();
  EXPECT_TRUE(TextShown(P::kLeft + 12, RowY(7), " 7", 0x07E0, 15, 20, 0xF800));
  EXPECT_FALSE(TextShown(P::kLeft + 12, RowY(3), " 3", 0x07E0, 15, 20, 0xF800));
}

TEST_F(RankPop, AStartedSlotIsRefusedAndThePopUpStays) {
  ClickNumber(5);
  EXPECT_EQ(TakeNotices(), Lines{"该场次已开战"});
  EXPECT_EQ(lobby_->SelectedSlot(), 1);
  Frame();
  EXPECT_NE(Pop(), nullptr);
}

TEST_F(RankPop, ASlotNotStartedIsPickedWhateverTheOthersAndWithoutAnOpener) {
  for (int32_t n : {4, 9, 10}) {
    SCOPED_TRACE(n);
    if (!lobby_->RankPop) Open();
    ClickNumber(n);
    Frame();
    EXPECT_EQ(lobby_->SelectedSlot(), n);
    EXPECT_EQ(lobby_->RankPop, nullptr);
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(RankPop, AClickBesideTheNumberCellSelectsNothing) {
  for (int32_t x : {P::kLeft + 11, P::kLeft + 28, P::kLeft + 35}) {
    SCOPED_TRACE(x);
    if (!lobby_->RankPop) Open();
    ClickAt(x, RowY(4) + 5);
    EXPECT_EQ(lobby_->SelectedSlot(), 1);
  }
  EXPECT_EQ(Pop()->NumberCellAt(P::kLeft + 12, RowY(2)), 2);
  EXPECT_EQ(Pop()->NumberCellAt(P::kLeft + 12, RowY(2) + 15), 0);
}

TEST_F(RankPop, APopUpItsLobbyLetGoReadsNothing) {
  Trov_RankPop* pop = Pop();
  lobby_->CloseSlotList();
  EXPECT_EQ(lobby_->RankPop, nullptr);
  // Until the deferred free the object is still there, but reads nothing.
  pop->Pick(4);
  EXPECT_EQ(pop->RowText(4), "");
  EXPECT_EQ(lobby_->SelectedSlot(), 1);
  Frame();
  // The next press makes a new one.
  Open();
  EXPECT_NE(Pop(), nullptr);
}

TEST_F(RankPop, TheLobbysCloseReleasesThePopUp) {
  lobby_->Close();
  Frame();
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

}  // namespace rank_pop_test
