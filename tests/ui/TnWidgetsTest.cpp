// The TN widget set: list box, combo box, picture and label, item grid,
// animation, timer, chooser, frame animation, the board games' widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "support/TestSupport.h"
#include "ui/TN_Animation.h"
#include "ui/TN_ChooseForm.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_Image.h"
#include "ui/TN_ItemGrid.h"
#include "ui/TN_JPGAnim.h"
#include "ui/TN_ListBox.h"
#include "ui/TN_SGame.h"
#include "ui/TN_Timer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using testing_support::ToHex;
using namespace platform;

using TnWidgets = ui_test::WindowFixture;

TEST_F(TnWidgets, ListRowsAreCutTo30BytesOnACharacterBoundary) {
  TN_ListBox list(&window);
  const std::string thirty(30, 'x');
  EXPECT_EQ(list.AddItem(thirty + "yz"), 0);
  EXPECT_EQ(list.GetItem(0), thirty);
  // A double-byte character across the 30th byte goes whole.
  const std::string cut = std::string(29, 'x') + "中";
  EXPECT_EQ(list.AddItem(cut), 1);
  EXPECT_EQ(ToHex(list.GetItem(1)), ToHex(std::string(29, 'x')));
  const std::string fits = std::string(28, 'x') + "中" + "z";
  list.AddItem(fits);
  EXPECT_EQ(list.GetItem(2), std::string(28, 'x') + "中");
  EXPECT_EQ(list.AddItem(""), 3);
  EXPECT_EQ(list.Count(), 4);
  list.SetItem(3, std::string(40, 'q'));
  EXPECT_EQ(list.GetItem(3).size(), 30u);
  EXPECT_EQ(list.GetItem(9), "");
  list.DeleteItem(0);
  EXPECT_EQ(list.GetItem(0), std::string(29, 'x'));
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(TnWidgets, ListRowClicksSelectionAndHover) {
  auto* list = new TN_ListBox(&window);
  list->SetBounds(0, 0, 200, 60);  // 3 rows shown
  list->SetTrack("", {180, 0, 20, 60});
  list->SetUpButton("", {180, 0, 20, 10});
  list->SetDownButton("", {180, 50, 20, 10});
  list->SetThumb("", {180, 10, 20, 10});
  for (int i = 0; i < 6; ++i) list->AddItem("row" + std::to_string(i));
  std::vector<std::string> events;
  list->OnRowClick = [&](int64_t row) {
    events.push_back("click " + std::to_string(row) + (list->LastClicked == row ? " again" : ""));
  };
  list->OnRowRightClick = [&](int64_t row) { events.push_back("right " + std::to_string(row)); };
  list->HoverHighlight = true;
  list->OnHover = [&](int64_t row) { events.push_back("hover " + std::to_string(row)); };
  Click(110, 125);  // row 1
  Click(110, 125);
  Click(110, 145, mbRight);
  Click(290, 145);  // the track: no row
  Wait(300);
  Click(290, 155);  // the down button
  Click(110, 105);  // row 1 is now the top row
  EXPECT_EQ(list->TopRow, 1);
  EXPECT_EQ(list->LastClicked, 1);
  EXPECT_EQ(list->Items[1].Selected, 1);
  EXPECT_EQ(list->Items[0].Selected, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"hover 1", "click 1", "click 1 again", "hover 2", "right 2",
                                              "hover -1", "hover 1", "click 1 again"}));
  list->DeleteItem(0);
  EXPECT_EQ(list->LastClicked, 0);
  list->ResetItems(500);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->LastClicked, -1);
}

TEST_F(TnWidgets, ComboBox) {
  auto* combo = new TN_ComboBox(&window);
  combo->SetBounds(0, 0, 120, 20);
  combo->SetPosition(50, 70);
  EXPECT_EQ(combo->Left, 50);
  EXPECT_EQ(combo->Top, 70);
  for (const char* t : {"1", "2", "千"}) combo->AddItem(t);
  EXPECT_EQ(combo->IndexOf("2"), 1);
  EXPECT_EQ(combo->IndexOf("9"), -1);
  EXPECT_EQ(combo->GetItem(2), "千");
  EXPECT_EQ(combo->GetItem(3), "");
  combo->SetText("7");
  EXPECT_EQ(combo->GetText(), "7");
  std::vector<int32_t> chosen;
  combo->OnSelect = [&](int32_t i) { chosen.push_back(i); };
  Click(100 + 50 + 110, 100 + 70 + 5);  // the drop button
  MenuHandler->ProcessDeferred();
  ASSERT_TRUE(combo->Dropped());
  EXPECT_EQ(combo->List->Top, 100 + 70 + 20);
  Click(100 + 60, 100 + 90 + 45);  // the third row
  EXPECT_EQ(chosen, (std::vector<int32_t>{2}));
  EXPECT_EQ(combo->GetText(), "千");
  EXPECT_FALSE(combo->Dropped());
  // Hiding the combo box closes its list.
  Wait(300);
  Click(100 + 50 + 110, 100 + 75);
  MenuHandler->ProcessDeferred();
  ASSERT_TRUE(combo->Dropped());
  combo->SetVisible(false);
  EXPECT_FALSE(combo->Dropped());
}

TEST_F(TnWidgets, PictureAndLabelClicksCarryTheTag) {
  auto* image = new TN_Image(&window);
  image->SetBounds(0, 0, 40, 20);
  EXPECT_EQ(image->Source, (TRect{0, 0, 40, 20}));
  image->Source = TRect{40, 0, 80, 20};
  image->SetBounds(0, 0, 50, 20);
  EXPECT_EQ(image->Source, (TRect{0, 0, 50, 20}));
  image->SetText("ab");
  EXPECT_EQ(image->TextX, 17);
  image->Tag = 104;
  auto* label = new TN_Label(&window);
  label->MoveTo(0, 100);
  label->SetCaption("全部");
  label->Tag = 7;
  std::vector<int32_t> tags;
  image->OnClick = [&](int32_t t) { tags.push_back(t); };
  label->OnClick = [&](int32_t t) { tags.push_back(t); };
  Click(105, 105);
  Click(105, 205);
  label->SetEnabled(false);
  Click(105, 205);
  EXPECT_EQ(tags, (std::vector<int32_t>{104, 7}));
}

TEST_F(TnWidgets, ItemGridRecordsTooltipAndRightClick) {
  auto* grid = new TN_ItemGrid(&window);
  grid->SetLayout(2, 2);
  ASSERT_EQ(grid->CellRects.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    grid->CellRects[i] = {static_cast<int32_t>(50 + 40 * (i % 2)), static_cast<int32_t>(110 + 40 * (i / 2)), 32, 32};
  for (uint16_t id = 1; id <= 5; ++id) grid->Add({id, static_cast<uint16_t>(id * 10), 1});
  EXPECT_EQ(grid->Count(), 5);
  EXPECT_EQ(grid->ItemAt(4).Extra, 50);
  EXPECT_EQ(grid->ItemAt(5).ItemId, 0);
  EXPECT_EQ(grid->ItemAt(-1).ItemId, 0);
  grid->FirstRow = 1;  // records 2.. in the cells
  std::vector<std::string> tips;
  SetItemTooltipHook([&](uint16_t id, uint16_t, uint8_t, int32_t, int32_t) { tips.push_back(std::to_string(id)); });
  MoveTo(100 + 95, 100 + 115);  // cell 1: record 3
  EXPECT_EQ(MenuHandler->HoveredWidget(), grid);
  Wait(1999);
  Frame();
  EXPECT_TRUE(tips.empty());
  Wait(1);
  Frame();
  Frame();
  EXPECT_EQ(tips, (std::vector<std::string>{"4"}));
  std::vector<int32_t> rights;
  grid->OnRightClick = [&](int32_t i) { rights.push_back(i); };
  MenuHandler->MouseDown(mbRight, 0, 100 + 95, 100 + 115);
  MoveTo(100 + 95, 100 + 155);  // cell 3: record 5, nothing there
  EXPECT_NE(MenuHandler->HoveredWidget(), grid);
  MenuHandler->MouseDown(mbRight, 0, 100 + 95, 100 + 155);
  EXPECT_EQ(rights, (std::vector<int32_t>{3}));
  grid->Delete(0);
  EXPECT_EQ(grid->ItemAt(0).ItemId, 2);
  SetItemTooltipHook(nullptr);
}

TEST_F(TnWidgets, AnimationFramesOnTheClock) {
  auto* anim = new TN_Animation(&window);
  anim->SetBounds(10, 0, 84, 63);
  anim->SetY(-60);
  EXPECT_EQ(anim->Y, -60);
  anim->SetPicture(1, 4, 150, {-1});
  std::vector<std::string> events;
  anim->Tag = 9;
  anim->OnFinish = [&](int32_t tag) { events.push_back("finish " + std::to_string(tag)); };
  anim->OnCycle = [&](int32_t tag) { events.push_back("cycle " + std::to_string(tag)); };
  anim->StartFrames();
  std::vector<uint16_t> frames;
  for (int i = 0; i < 5; ++i) {
    Wait(149);
    Frame();
    frames.push_back(anim->CurrentFrame());
    Wait(1);
    Frame();
    frames.push_back(anim->CurrentFrame());
  }
  EXPECT_EQ(frames, (std::vector<uint16_t>{0, 1, 1, 2, 2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(events, (std::vector<std::string>{"finish 9"}));
  EXPECT_FALSE(anim->FramesRunning);
  // Backwards through an order, looping.
  anim->SetFrameOrder({7, 5, 3});
  anim->Direction = 1;
  anim->Loop = true;
  anim->RestartFrames();
  frames.clear();
  for (int i = 0; i < 4; ++i) {
    frames.push_back(anim->CurrentFrame());
    Wait(150);
    Frame();
  }
  EXPECT_EQ(frames, (std::vector<uint16_t>{3, 5, 7, 3}));
  EXPECT_EQ(events.back(), "cycle 9");
  // Hidden, it does not advance.
  anim->SetVisible(false);
  const uint16_t held = anim->CurrentFrame();
  Wait(1000);
  Frame();
  EXPECT_EQ(anim->CurrentFrame(), held);
}

TEST_F(TnWidgets, AnimationMovesAlongItsPath) {
  auto* anim = new TN_Animation(&window);
  anim->SetBounds(52, 3, 35, 35);
  anim->SetSpeed(130);
  anim->SetPath({{52, 133}, {182, 133}});
  std::vector<int32_t> points;
  anim->OnPoint = [&](int32_t, int32_t index) { points.push_back(index); };
  anim->StartMoving();
  Wait(500);
  Frame();
  EXPECT_EQ(anim->X, 52);
  EXPECT_EQ(anim->Y, 3 + 65);
  Wait(1000);  // 130 pixels: the first point (65 more) and 65 towards the second
  Frame();
  EXPECT_EQ(points, (std::vector<int32_t>{0}));
  EXPECT_EQ(anim->X, 52 + 65);
  EXPECT_EQ(anim->Y, 133);
  Wait(10000);
  Frame();
  EXPECT_EQ(points, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(anim->X, 182);
  EXPECT_FALSE(anim->Moving);
}

TEST_F(TnWidgets, TimerCountsDownInHundredths) {
  TN_Timer timer;
  timer.SetTime(0, 1, 2, 50);  // 62.5 s
  EXPECT_EQ(timer.Remaining, 6250);
  EXPECT_EQ(timer.ReloadValue, 6250);
  EXPECT_EQ(timer.SecondsPart(), 2);
  timer.Tag = 304;
  std::vector<int32_t> expired;
  timer.OnExpire = [&](int32_t tag) { expired.push_back(tag); };
  timer.Tick();  // not running
  timer.SetRunning(true);
  Wait(1234);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 6250 - 123);
  Wait(6);  // the 4 ms left over and 6 more: one hundredth
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 6250 - 124);
  timer.SetStartValue(500);
  timer.SetRunning(true);
  Wait(5000);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 0);  // not smaller: no expiry yet
  EXPECT_TRUE(expired.empty());
  Wait(10);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 500);
  EXPECT_EQ(expired, (std::vector<int32_t>{304}));
  timer.SetRunning(false);
  Wait(9000);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 500);
}

TEST_F(TnWidgets, TheChooserAnswersOnceWithTheChosenRow) {
  TN_ChooseForm* chooser = TN_ChooseForm::OpenInstance();
  EXPECT_EQ(TN_ChooseForm::OpenInstance(), chooser);
  std::vector<std::string> answers;
  chooser->SetMode(TN_ChooseForm::kSaveMode, [&](int32_t i) { answers.push_back("row " + std::to_string(i)); });
  chooser->Show("储存", [&](bool ok, int32_t i) { answers.push_back((ok ? "ok " : "no ") + std::to_string(i)); });
  for (const char* item : {"a", "b", "c"}) chooser->AddItem(item);
  EXPECT_TRUE(chooser->Visible);
  EXPECT_TRUE(chooser->NameEditor->Visible);
  EXPECT_FALSE(chooser->NameLabel->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, chooser);
  Click(273 + 30, 170 + 65);  // row 1
  Click(273 + 55, 170 + 195);  // OK
  EXPECT_EQ(answers, (std::vector<std::string>{"row 1", "ok 1"}));
  EXPECT_FALSE(MenuHandler->ModalOn);
  Wait(251);
  Frame();
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(chooser->Visible);
  chooser->SetMode(TN_ChooseForm::kLoadMode, nullptr);
  chooser->Show("读取", [&](bool ok, int32_t i) { answers.push_back((ok ? "ok " : "no ") + std::to_string(i)); });
  EXPECT_FALSE(chooser->NameEditor->Visible);
  EXPECT_TRUE(chooser->NameLabel->Visible);
  Click(273 + 155, 170 + 195);  // cancel
  EXPECT_EQ(answers.back(), "no -1");
  FreeGlobal(&N_ChooseForm);  // the stage's end frees it so
  EXPECT_EQ(N_ChooseForm, nullptr);
}

TEST_F(TnWidgets, TheFrameAnimationEndsAfterItsLastFrame) {
  TN_JPGAnim anim;
  anim.Frames = {0, 1, 2};
  anim.FrameMs = 100;
  int ends = 0;
  anim.OnEnd = [&] { ++ends; };
  anim.Play(1);
  EXPECT_EQ(anim.CurrentFrame(), 1);
  Wait(199);
  EXPECT_EQ(anim.CurrentFrame(), 2);
  TPaintContext ctx;
  anim.Paint(ctx);
  EXPECT_EQ(ends, 0);
  Wait(1);
  anim.Paint(ctx);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim.Visible);
  anim.Paint(ctx);
  EXPECT_EQ(ends, 1);
}

TEST_F(TnWidgets, BoardGameButtonsAndMessageBox) {
  // The buttons in the shown window, pressed through the window manager.
  auto& now = *new TN_SGameBtn("", "b");
  auto& later = *new TN_SGameBtn("", "b");
  window.AddChild(&now);
  window.AddChild(&later);
  now.SetBounds(10, 10, 20, 20);
  later.SetBounds(40, 10, 20, 20);
  later.Kind = TN_SGameBtn::kDelayedKind;
  std::vector<std::string> clicks;
  now.OnClick = [&](Tqo_GrBasic*) { clicks.push_back("now"); };
  later.OnClick = [&](Tqo_GrBasic*) { clicks.push_back("later"); };
  testing_support::ClickIn(now, 5, 5);
  testing_support::ClickIn(later, 5, 5);
  testing_support::ClickIn(later, 5, 5);  // already pressed
  EXPECT_EQ(clicks, (std::vector<std::string>{"now"}));
  TPaintContext ctx;
  Wait(250);
  later.Paint(ctx);
  EXPECT_EQ(clicks.size(), 1u);
  Wait(1);
  later.Paint(ctx);
  EXPECT_EQ(clicks, (std::vector<std::string>{"now", "later"}));

  TN_SGameLabel label;
  label.SetBlinking(true);
  EXPECT_TRUE(label.Blinking);

  // The message box as its game shows it: in the window manager's list,
  // above the window.
  CreateGlobal(StageLifetime(), N_SGameMsgForm, "N_SGameMsgForm");
  MenuHandler->AddWindow(N_SGameMsgForm);
  std::vector<std::string> answers;
  auto answer = [&](int32_t a, int32_t tag) { answers.push_back(std::to_string(a) + "/" + std::to_string(tag)); };
  N_SGameMsgForm->ShowMessage("?", 0, 5, answer);
  testing_support::ClickAt(400, 300);
  N_SGameMsgForm->ShowMessage("?", 1, 6, answer);
  testing_support::ClickAt(400, 300);  // a box with buttons ignores presses on itself
  testing_support::ClickCentreOf(*N_SGameMsgForm->NoButton);
  N_SGameMsgForm->ShowMessage("?", 2, 7, answer);
  EXPECT_FALSE(N_SGameMsgForm->NoButton->Visible);
  EXPECT_EQ(N_SGameMsgForm->YesButton->Left, 302 + 74);
  testing_support::ClickCentreOf(*N_SGameMsgForm->YesButton);
  EXPECT_EQ(answers, (std::vector<std::string>{"1/5", "0/6", "1/7"}));
  EXPECT_FALSE(N_SGameMsgForm->Visible);
  FreeGlobal(&N_SGameMsgForm);
  EXPECT_EQ(N_SGameMsgForm, nullptr);
}

}  // namespace
