// The cursor: kinds and screen cursors, the one-shot click handler, reset,
// kind actions, timed work and the timed action, the dragged icon, and the
// shape following the hovered widget.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/DragIcon.h"
#include "platform/headless/HeadlessHost.h"
#include "session/TNoteLog.h"
#include "testkit/CursorWriter.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using ui_test::Box;
using ui_test::Window;

class CursorTest : public ui_test::UiFixture {
 protected:
  CursorTest() {
    SetDataFolders(dir_.Path() + "/");
    // The cursor's notices reach the notice log, as the game's start-up
    // wires them.
    Cursor->NoticeHook = [](const std::string& text) {
      if (NoteLog) NoteLog->AddSystemMessage(text, 0);
    };
  }
  // A cursor file of `frames` 4 x 4 frames under the program folder.
  void WriteCursor(const std::string& name, size_t frames = 1) {
    std::vector<testkit::CursorImage> images;
    for (size_t i = 0; i < frames; ++i)
      images.push_back({4, 4, 1, 1, std::vector<uint32_t>(16, 0xFF000000u + static_cast<uint32_t>(i))});
    dir_.Write(name, frames == 1 ? testkit::EncodeCur(images[0]) : testkit::EncodeAni(images, 6));
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const TSystemMessage& m : notes_.SystemMessages) out.push_back(m.Text);
    return out;
  }
  testing_support::TempDir dir_;
  TNoteLog& notes_ = *CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
};

TEST_F(CursorTest, KindsShowTheirLoadedCursorElseTheArrow) {
  platform::HeadlessHost& host = platform::headless();
  Cursor->SetKind(11);
  EXPECT_EQ(Cursor->Kind, 11);
  EXPECT_EQ(Cursor->ShownCursor(), Tqo_Cursor::kDefaultCursor);
  EXPECT_TRUE(host.SystemCursorShown());
  EXPECT_TRUE(host.Cursor().Empty());  // the arrow

  WriteCursor("cursor/cur40_02.ani", 3);
  EXPECT_TRUE(Cursor->LoadCursorFile(1, 15, "cursor\\cur40_02.ani"));
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_EQ(Cursor->ShownCursor(), 15);
  EXPECT_TRUE(Cursor->ActionMode);
  EXPECT_FALSE(Cursor->TimedWorkRunning);
  ASSERT_NE(Cursor->ScreenCursor(15), nullptr);
  EXPECT_EQ(host.Cursor().frames.size(), 3u);
  const int changes = host.CursorChanges();
  Cursor->SetKind(15);  // the same cursor again keeps its animation running
  EXPECT_EQ(host.CursorChanges(), changes);

  Cursor->SetKind(-1);
  EXPECT_FALSE(host.SystemCursorShown());
  Cursor->SetKind(-7);  // a built-in shape: the arrow here
  EXPECT_TRUE(host.SystemCursorShown());
  EXPECT_TRUE(host.Cursor().Empty());
  Cursor->ApplyCursor(15);
  EXPECT_EQ(host.Cursor().frames.size(), 3u);
  Cursor->SetActionMode(false);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(host.Cursor().Empty());
}

TEST_F(CursorTest, MissingCursorFilesAreLoggedAndTheKindStillSet) {
  testing_support::ScopedProgramLogs logs;
  EXPECT_FALSE(Cursor->LoadCursorFile(1, 55, "cursor\\none.ani"));
  EXPECT_EQ(Cursor->Kind, 55);
  EXPECT_EQ(Cursor->ShownCursor(), Tqo_Cursor::kDefaultCursor);
  EXPECT_NE(logs.ErrorText().find("none.ani"), std::string::npos);
  EXPECT_FALSE(Cursor->LoadTrainingCursor(11));

  // A damaged file takes the number's cursor away.
  WriteCursor("cursor/cur24_02.ani");
  EXPECT_TRUE(Cursor->LoadCursorFile(1, 101, "cursor\\cur24_02.ani"));
  dir_.Write("cursor/cur24_02.ani", "RIFF\x04");
  EXPECT_FALSE(Cursor->LoadCursorFile(1, 101, "cursor\\cur24_02.ani"));
  EXPECT_EQ(Cursor->ScreenCursor(101), nullptr);
  EXPECT_EQ(Cursor->ShownCursor(), Tqo_Cursor::kDefaultCursor);
  EXPECT_NE(logs.ErrorText().find("cur24_02.ani"), std::string::npos);
}

TEST_F(CursorTest, TrainingAndToolCursorsLoadUnderTheirNumbers) {
  WriteCursor("cursor/cur07_02.ani", 2);
  EXPECT_TRUE(Cursor->LoadTrainingCursor(7));
  ASSERT_NE(Cursor->ScreenCursor(Tqo_Cursor::kTrainingCursor), nullptr);
  EXPECT_EQ(Cursor->ScreenCursor(15)->frames.size(), 2u);

  WriteCursor("cursor/tool.cur");
  WriteCursor("cursor/work.cur", 4);
  Cursor->ToolCursorResolver = [](int32_t itemId, bool workTool) {
    return std::vector<TCursorFile>{{itemId == 45010 ? (workTool ? 23 : 20) : 0,
                                     workTool ? "cursor\\work.cur" : "cursor\\tool.cur"}};
  };
  Cursor->LoadToolCursors(45010);
  Cursor->LoadWorkToolCursors(45010);
  ASSERT_NE(Cursor->ScreenCursor(20), nullptr);
  ASSERT_NE(Cursor->ScreenCursor(23), nullptr);
  EXPECT_EQ(Cursor->ScreenCursor(23)->frames.size(), 4u);
}

TEST_F(CursorTest, TheClickHandlerFiresOnceAndDiesWithItsOwner) {
  int fired = 0;
  Cursor->PendingShortcut = 3;
  Cursor->SetClickHandler([&](TPoint) { ++fired; }, this);
  EXPECT_EQ(Cursor->PendingShortcut, Tqo_Cursor::kNoShortcut);
  EXPECT_TRUE(Cursor->FireClick({5, 5}));
  EXPECT_FALSE(Cursor->FireClick({5, 5}));
  EXPECT_EQ(fired, 1);

  auto* owner = new Window("O", 0, 0, 1, 1, 0);
  Cursor->SetClickHandler([&](TPoint) { ++fired; }, static_cast<Tqo_GrBasic*>(owner));
  delete owner;
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_FALSE(Cursor->FireClick({5, 5}));
  EXPECT_EQ(fired, 1);
}

TEST_F(CursorTest, KindActionsTakeMapClicksWithoutAHandler) {
  std::vector<TPoint> shots;
  Cursor->SetKindActions(46, TCursorKindActions{[&](TPoint p) {
                                                  shots.push_back(p);
                                                  Cursor->SetKind(0);
                                                  return true;
                                                },
                                                nullptr, nullptr, nullptr});
  EXPECT_FALSE(Cursor->FireClick({1, 2}));  // kind 0 has no action
  Cursor->SetKind(46);
  // Through the window manager: a press on the map goes to the kind's action.
  MenuHandler->MouseDown(0, 0, 30, 40);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0], (TPoint{30, 40}));
  EXPECT_TRUE(ui_test::Log.empty());
  EXPECT_EQ(Cursor->Kind, 0);
  Cursor->ClearKindActions(46);
  Cursor->SetKind(46);
  EXPECT_FALSE(Cursor->MapClick({1, 2}));
}

TEST_F(CursorTest, ResetEndsDragsActionsAndTimedWork) {
  std::vector<std::string> events;
  Cursor->TimedWorkHook = [&](bool running, uint32_t) { events.push_back(running ? "work on" : "work off"); };
  const int32_t hook = Cursor->AddEndDragHook([&] { events.push_back("ground item dropped"); });
  struct GroundItem : Tqo_HoverObject {} item;
  Window source("S", 0, 0, 10, 10, 0);
  WriteCursor("cursor/cur08_03.ani");
  Cursor->LoadCursorFile(2, 22, "cursor\\cur08_03.ani");
  EXPECT_TRUE(Cursor->TimedWorkRunning);
  Cursor->CarriedObject = &item;
  Cursor->Carrying = 1;
  Cursor->SetDragging(true);
  Cursor->SetClickHandler([](TPoint) {}, nullptr);
  Cursor->StartTimedAction(1000, [] {}, nullptr);
  MenuHandler->SetDragSource(&source);

  Cursor->Reset();
  EXPECT_EQ(events, (std::vector<std::string>{"work on", "ground item dropped", "work off"}));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_EQ(Cursor->Carrying, 0);
  EXPECT_FALSE(Cursor->Dragging);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_FALSE(Cursor->TimedActionArmed());
  EXPECT_FALSE(Cursor->ActionArmed());
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  Cursor->RemoveEndDragHook(hook);
}

TEST_F(CursorTest, ACarriedObjectIsForgottenWhenItGoes) {
  struct GroundItem : Tqo_HoverObject {};
  auto* item = new GroundItem;
  Cursor->CarriedObject = item;
  Cursor->Carrying = 1;
  delete item;
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_EQ(Cursor->Carrying, 0);
}

TEST_F(CursorTest, FinishTimedActionRunsTheKindsFinishElseResets) {
  std::vector<std::string> events;
  Cursor->TimedWorkHook = [&](bool running, uint32_t) { events.push_back(running ? "on" : "off"); };
  WriteCursor("cursor/c.ani");
  Cursor->SetKindActions(48, {nullptr, [&] { events.push_back("next unit"); }, [&] { events.push_back("tick"); },
                              [&] { events.push_back("complete"); }});
  Cursor->LoadCursorFile(2, 48, "cursor\\c.ani");
  Cursor->TimedActionTick();
  Cursor->ActionComplete();
  Cursor->FinishTimedAction();
  EXPECT_EQ(events, (std::vector<std::string>{"on", "tick", "complete", "off", "next unit"}));
  EXPECT_EQ(Cursor->Kind, 48);  // the finish decides

  events.clear();
  Cursor->LoadCursorFile(2, 47, "cursor\\c.ani");
  Cursor->FinishTimedAction();
  EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
}

TEST_F(CursorTest, RefuseActionByReasonAndKind) {
  struct Case {
    int32_t kind;
    uint8_t reason;
    bool holding;
    const char* notice;
    bool ends;
  } cases[] = {
      {65, 1, false, "黄金PK时间不能使用", true}, {47, 1, false, "黄金PK时间不能使用", true},
      {22, 1, false, nullptr, true},                {22, 2, false, "条件不符，使用失败", true},
      {48, 2, false, "条件不符，使用失败", false},  {67, 1, true, "黄金PK时间不能使用", false},
  };
  WriteCursor("cursor/c.ani");
  for (const Case& c : cases) {
    notes_.Notices.clear();
    Cursor->Reset();
    Cursor->LoadCursorFile(2, c.kind, "cursor\\c.ani");
    Cursor->ActionTime = 1234;
    Cursor->ActionStage = 2;
    Cursor->Dragging = c.holding;
    Cursor->RefuseAction(c.reason);
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.kind;
    EXPECT_EQ(Cursor->TimedWorkRunning, !c.ends) << c.kind;
    EXPECT_EQ(Cursor->ActionMode, !c.ends) << c.kind;
    const bool cleared = c.reason == 1 && c.notice;
    EXPECT_EQ(Cursor->ActionTime, cleared ? 0u : 1234u) << c.kind;
  }
}

TEST_F(CursorTest, ResumeWorkByWhatThePlayerHas) {
  Cursor->WorkResumer = [] { return TWorkResume::Resumed; };
  EXPECT_TRUE(Cursor->ResumeWork(1));
  EXPECT_EQ(Cursor->Kind, Tqo_Cursor::kWorkingKind);
  EXPECT_EQ(Cursor->ToolMode, 1);
  EXPECT_TRUE(Cursor->TimedWorkRunning);

  Cursor->WorkResumer = [] { return TWorkResume::NoEnergy; };
  EXPECT_FALSE(Cursor->ResumeWork(1));
  Cursor->WorkResumer = nullptr;
  EXPECT_FALSE(Cursor->ResumeWork(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"(精力不足)无法工作", "取消做技能"}));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Cursor->ToolMode, 0);
  EXPECT_FALSE(Cursor->TimedWorkRunning);
}

TEST_F(CursorTest, ATimedActionFinishesAfterItsDuration) {
  int done = 0;
  Cursor->StartTimedAction(1000, [&] { ++done; }, nullptr);
  EXPECT_EQ(Cursor->Kind, Tqo_Cursor::kTimedActionKind);
  Wait(999);
  Cursor->Tick();
  EXPECT_EQ(done, 0);
  Wait(1);
  Cursor->Tick();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Cursor->Kind, 0);
  Wait(5000);
  Cursor->Tick();
  EXPECT_EQ(done, 1);
}

TEST_F(CursorTest, TheDraggedIconIsDrawnOnceAFrameAboveLeftOfTheMouse) {
  CreateDragIconPicture();
  Tqo_PlainPic icon(36, 36);
  icon.Fill(0x1234);
  SetDragIconPicture(icon);
  MenuHandler->MouseMove(0, 100, 100);
  Cursor->SetDragging(true);

  Tqo_PlainPic frame(800, 600);
  Cursor->DrawDraggedOn(frame.View());
  EXPECT_EQ(frame.Pixel(82, 82), 0x1234);
  EXPECT_EQ(frame.Pixel(117, 117), 0x1234);
  EXPECT_EQ(frame.Pixel(118, 100), 0);  // the rest of the picture is its key
  EXPECT_EQ(frame.Pixel(81, 82), 0);
  frame.Fill(0);
  Cursor->DrawDraggedOn(frame.View());  // the same frame again: nothing
  EXPECT_EQ(frame.Pixel(90, 90), 0);
  Cursor->Tick();
  Cursor->DrawDraggedOn(frame.View());
  EXPECT_EQ(frame.Pixel(90, 90), 0x1234);

  // Painting the windows draws it in the next frame.
  Cursor->Tick();
  Frame();
  EXPECT_EQ(Pixel(90, 90), 0x1234);
  Cursor->SetDragging(false);
  Frame();
  EXPECT_EQ(Pixel(90, 90), 0);
  SurfaceLifetime().End();
}

TEST_F(CursorTest, TheShapeFollowsTheHoveredWidgetOnlyInTheNormalState) {
  Window w("W", 100, 100, 100, 100, 1);
  auto* close = new Box(&w, "close", 0, 0, 16, 16, 2);
  close->SetCursorKind(9);
  MenuHandler->AddWindow(&w);
  MenuHandler->SetWindowVisible(&w, true);

  MoveTo(105, 105);
  EXPECT_EQ(Cursor->Kind, 9);
  MoveTo(150, 150);  // the window's own kind
  EXPECT_EQ(Cursor->Kind, 0);
  MoveTo(105, 105);
  MoveTo(10, 10);  // off every window: back to normal
  EXPECT_EQ(Cursor->Kind, 0);

  // A kind the game set stays over widgets.
  Cursor->SetKind(11);
  MoveTo(105, 105);
  EXPECT_EQ(Cursor->Kind, 11);
  Cursor->SetKind(0);
  // So does the shape of an armed action.
  Cursor->SetClickHandler([](TPoint) {}, nullptr);
  MoveTo(150, 150);
  MoveTo(105, 105);
  EXPECT_EQ(Cursor->Kind, 0);
}

}  // namespace
