// The zone store's materials window: the steps and their limits, the total
// in 64 bits, the money test, the request's bytes and order, the close, and
// the NPC effect that stays running until the window ends it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "scene/TZil_Effect.h"
#include "support/ScreenInput.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "world/role/Tqo_Role.h"

namespace zone_store_test {

using W = TZil_ZoneStoreResForm;

class ZoneStoreWindow : public command_test::CommandWorld {
 protected:
  ZoneStoreWindow() {
    Role->Money = 0;
    AddPictures({{"Buy002", 168, 30, 0x5A23}, {"scr007", 36, 12, 0x4209}, {"scr008", 36, 12, 0x420A}});
  }
  // The window as the NPC's effect opens it, over a running effect.
  W& Open() {
    SceneCtrl->ClearEffects();
    SceneCtrl->AddEffect(nullptr);
    SceneCtrl->EffectRunning = 1;
    OpenZoneStoreMaterials();
    return *Zil_ZoneStoreResForm;
  }
  // A click on the material's plus or minus button, `times` times.
  void Press(W& w, int32_t material, bool plus, int times = 1) {
    Tqo_GrBasic* button = w.StepButtons[static_cast<size_t>(2 * material + (plus ? 0 : 1))];
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < times; ++i) Click(*button);
  }
  // A click at the control's centre, apart enough from the last one not
  // to make a double click.
  void Click(const Tqo_GrBasic& control) {
    Wait(300);
    testing_support::ClickCentreOf(control);
  }
  void Buy(W& w) {
    ASSERT_NE(w.BuyButton, nullptr);
    Click(*w.BuyButton);
  }
  void Close(W& w) {
    ASSERT_NE(w.CloseBox, nullptr);
    Click(*w.CloseBox);
  }
  bool EffectEnded() const { return SceneCtrl->EffectCount == 0; }
};

TEST_F(ZoneStoreWindow, OpensEmptyShownModalAndFocused) {
  W& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(w.Amounts, (std::array<int32_t, 4>{}));
  EXPECT_EQ(w.Total, 0);
  EXPECT_EQ(w.Left, W::kLeft);
  EXPECT_EQ(w.Top, W::kTop);
  EXPECT_EQ(w.Width, W::kWidth);
  EXPECT_EQ(w.Height, W::kHeight);
  // A second opening keeps the window.
  OpenZoneStoreMaterials();
  EXPECT_EQ(Zil_ZoneStoreResForm, &w);
}

TEST_F(ZoneStoreWindow, StepsMoveByTenThousandAndNeverBelowZero) {
  W& w = Open();
  Press(w, W::kCharcoal, false);
  EXPECT_EQ(w.Amounts[W::kCharcoal], 0);
  Press(w, W::kStone, true, 2);
  Press(w, W::kWood, true);
  EXPECT_EQ(w.Amounts, (std::array<int32_t, 4>{20000, 0, 0, 10000}));
  EXPECT_EQ(w.Total, 30000);
  Press(w, W::kStone, false, 3);
  EXPECT_EQ(w.Amounts[W::kStone], 0);
  EXPECT_EQ(w.Total, 10000);
  // Another material does nothing.
  w.ChangeAmount(4, true);
  w.ChangeAmount(-1, true);
  EXPECT_EQ(w.Total, 10000);
}

TEST_F(ZoneStoreWindow, TheStepButtonsCarryMaterialAndDirection) {
  W& w = Open();
  ASSERT_NE(w.StepButtons[2 * W::kSteel], nullptr);
  ASSERT_NE(w.StepButtons[2 * W::kSteel + 1], nullptr);
  EXPECT_EQ(w.StepButtons[2 * W::kSteel]->Left, 120);
  EXPECT_EQ(w.StepButtons[2 * W::kSteel]->Top, 73);
  EXPECT_EQ(w.StepButtons[2 * W::kSteel + 1]->Left, 200);
  EXPECT_EQ(w.StepButtons[2 * W::kSteel]->Width, 12);
  Click(*w.StepButtons[2 * W::kSteel]);
  Click(*w.StepButtons[2 * W::kSteel]);
  Click(*w.StepButtons[2 * W::kSteel + 1]);
  EXPECT_EQ(w.Amounts, (std::array<int32_t, 4>{0, 0, 10000, 0}));
}

TEST_F(ZoneStoreWindow, AnAmountStopsBelowTwoToTheThirtyFirstAndTheTotalDoesNotWrap) {
  W& w = Open();
  for (int32_t m = 0; m < W::kMaterials; ++m) w.Amounts[static_cast<size_t>(m)] = W::kMostAmount - W::kStep;
  Press(w, W::kStone, true, 3);
  EXPECT_EQ(w.Amounts[W::kStone], W::kMostAmount);
  for (int32_t m = 1; m < W::kMaterials; ++m) Press(w, m, true);
  EXPECT_EQ(w.Total, int64_t{4} * W::kMostAmount);
  // The highest money cannot pay for it: refused, nothing sent.
  Role->Money = 0xFFFFFFFFu;
  Buy(w);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"金钱不足"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Zil_ZoneStoreResForm, &w);
}

TEST_F(ZoneStoreWindow, TooLittleMoneyShowsTheNoticeAndKeepsTheWindow) {
  W& w = Open();
  Press(w, W::kStone, true, 2);
  Press(w, W::kWood, true);
  Role->Money = 29999;
  Buy(w);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"金钱不足"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Zil_ZoneStoreResForm, &w);
  EXPECT_FALSE(EffectEnded());
  EXPECT_EQ(w.Amounts[W::kStone], 20000);
}

TEST_F(ZoneStoreWindow, EnoughMoneySendsTheAmountsInOrderClosesAndEndsTheEffect) {
  W& w = Open();
  Press(w, W::kStone, true, 2);
  Press(w, W::kWood, true);
  Role->Money = 30000;
  Buy(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[93 0F 02 20 4E 00 00 01 10 27 00 00]")});
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Zil_ZoneStoreResForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(EffectEnded());
}

TEST_F(ZoneStoreWindow, EveryMaterialGoesWithItsTagStoneCharcoalSteelWood) {
  W& w = Open();
  Press(w, W::kWood, true, 1);
  Press(w, W::kSteel, true, 2);
  Press(w, W::kCharcoal, true, 3);
  Press(w, W::kStone, true, 4);
  Role->Money = 100000;
  Buy(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[93 0F] + uint8 2 + uint32 40000 + uint8 4 + uint32 30000 + uint8 3 + uint32 20000 "
                                "+ uint8 1 + uint32 10000")});
}

TEST_F(ZoneStoreWindow, AllAmountsZeroSendTheTwoBytesAlone) {
  W& w = Open();
  Buy(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[93 0F]")});
  EXPECT_EQ(Zil_ZoneStoreResForm, nullptr);
  EXPECT_TRUE(EffectEnded());
}

TEST_F(ZoneStoreWindow, TheCloseBoxSendsNothingAndEndsTheEffect) {
  W& w = Open();
  Press(w, W::kStone, true);
  Role->Money = 50000;
  Close(w);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Zil_ZoneStoreResForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(EffectEnded());
}

TEST_F(ZoneStoreWindow, OnlyTheEffectThatOpenedTheWindowEnds) {
  // Opened with no effect running: a later effect is not the window's.
  SceneCtrl->ClearEffects();
  OpenZoneStoreMaterials();
  SceneCtrl->AddEffect(nullptr);
  SceneCtrl->EffectRunning = 1;
  Close(*Zil_ZoneStoreResForm);
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
  // Opened by a running effect: that one ends, the next stays queued.
  SceneCtrl->ClearEffects();
  SceneCtrl->AddEffect(nullptr);
  SceneCtrl->AddEffect(nullptr);
  SceneCtrl->EffectRunning = 1;
  OpenZoneStoreMaterials();
  Close(*Zil_ZoneStoreResForm);
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(SceneCtrl->EffectRunning, 0);
}

TEST_F(ZoneStoreWindow, PaintDrawsWhileShown) {
  W& w = Open();
  Press(w, W::kStone, true);
  w.SetVisible(false);
  Frame();
  const int hidden = LitPixels(W::kLeft, W::kTop, W::kWidth, W::kHeight);
  w.SetVisible(true);
  Frame();
  EXPECT_GT(LitPixels(W::kLeft, W::kTop, W::kWidth, W::kHeight), hidden);
}

}  // namespace zone_store_test
