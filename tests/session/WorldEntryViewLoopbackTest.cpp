// The world a newcomer first sees, over the loopback: the demo's own test
// server (testkit/DemoServer.h) and the sample world's files
// (testkit/SampleData.h), "player" logged in through the stages. Once the
// entry has settled no window but the bars and panels that frame the map
// lies over the map's viewport, and the name labels of the overlay pass's
// name step (each object's name with the titles, family and sect lines
// drawn with it, measured where the text renderer paints them) lie inside
// the viewport and apart from each other; so again when the scripted
// walker has walked to the other end of its way. The daily-login window
// waits for "#gift".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/RecordingSink.h"
#include "support/TextAreas.h"
#include "testkit/DemoServer.h"
#include "testkit/MapCharacters.h"
#include "testkit/SampleData.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/social/TZil_GroupPicForm.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/TMapObject.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace world_entry_view_loopback_test {

using testkit::CharacterScript;

// The control bar's status panel, its highest part, stands this far above
// the bar's top.
constexpr int32_t kStatusPanelAbove = 174;

bool Intersect(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

std::string Describe(const TRect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

// One object's name label: the lines it draws, and where they paint.
struct TLabel {
  std::string Lines;
  TRect Area;
};

std::string TextCalls(const std::vector<character_test::TDrawCall>& calls) {
  std::string out;
  for (const character_test::TDrawCall& c : calls)
    out += c.Text + " @" + std::to_string(c.X) + "," + std::to_string(c.Y) + (c.Bold ? " bold" : "") + "\n";
  return out;
}

struct WorldEntryView : session_test::LoopbackDemo {
  // The sample world's files and the start-up tables as the program loads
  // them, the demo's server, the login; then the entry's messages and a
  // few seconds more, the scripts stepping as the demo server steps them.
  void Enter() {
    testkit::SampleDataRequest files;
    files.dataFolder = files.programFolder = world.Data().Path();
    std::string error;
    ASSERT_TRUE(testkit::WriteSampleWorld(files, error)) << error;
    ASSERT_FALSE(Form1->LoadStartupTables().stop);
    testkit::SetUpDemoServer(accounts, server, "侠客");
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepWithServer([] {
      return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && OwnMan() &&
             qo_Mans->IndexOfId(CharacterScript::kWalkerId) >= 0;
    })) << world.ErrorLog();
    for (int i = 0; i < 30; ++i) world.LoopbackStep(100, [this] { StepScripts(); });
    ASSERT_TRUE(server.Faults.empty()) << server.Faults.front();
  }
  void StepScripts() { testkit::StepDemoScripts(accounts, server, platform::clock().MonotonicMs()); }
  bool StepWithServer(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { StepScripts(); });
  }

  // The map between the frame's bars: left of the system buttons' column,
  // above the control bar's status panel.
  static TRect MapViewport() {
    int32_t right = 800;
    for (const auto& button : SysButtonColumn->SysButtons)
      if (button->Visible) right = std::min(right, button->Left);
    return TRect{0, 0, right, ControlForm->Top - kStatusPanelAbove};
  }

  // The windows the game stage frames the map with.
  static std::vector<const Tqo_GrBasic*> FrameWindows() {
    std::vector<const Tqo_GrBasic*> frame = {ControlForm, NoteForm, NoteForm2, mek_ImportantMes, Zil_GroupPicForm};
    for (const auto& button : SysButtonColumn->SysButtons) frame.push_back(button.get());
    for (const auto& button : StageCtrl->MoneyButtons) frame.push_back(button.get());
    for (const auto& button : StageCtrl->CartButtons) frame.push_back(button.get());
    return frame;
  }

  // The shown windows other than the frame's that reach into the map's
  // viewport, with their places.
  static std::vector<std::string> WindowsOverTheMap() {
    const std::vector<const Tqo_GrBasic*> frame = FrameWindows();
    const TRect view = MapViewport();
    std::vector<std::string> over;
    for (const Tqo_GrBasic* w : MenuHandler->Windows.Items()) {
      if (!w->Visible || std::find(frame.begin(), frame.end(), w) != frame.end()) continue;
      const TRect at{w->Left, w->Top, w->Left + w->Width, w->Top + w->Height};
      if (Intersect(at, view)) over.push_back(std::string(typeid(*w).name()) + " at " + Describe(at));
    }
    return over;
  }

  // The name labels of a frame drawn now: the name step recorded, then
  // replayed object by object over the same draw list, so that each
  // object's lines make one label.
  std::vector<TLabel> NameLabels() {
    world.Stage().Draw();
    character_test::RecordingSink pass, one;
    {
      TScopedDrawSink recording(pass);
      MapCtrl->DrawNames();
    }
    std::vector<character_test::TDrawCall> replayed;
    std::vector<TLabel> labels;
    TScopedDrawSink recording(one);
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) {
      TMapObject* object = MapCtrl->Entry(i).Object;
      if (!object || !Tqo_MapCtrl::NamedInNamePass(object->ClassTag())) continue;
      one.Clear();
      object->DrawName(MapCtrl->ViewLeft, MapCtrl->ViewTop);
      TLabel label;
      for (const character_test::TDrawCall& c : one.Of("text")) {
        replayed.push_back(c);
        const TRect area = testing_support::TextArea(false, c.X, c.Y, c.Text, c.LineHeight, c.Wrap, TTargetDrawSink::TextStyle(c.Bold));
        if (area.IsEmpty()) continue;
        label.Lines += (label.Lines.empty() ? "" : "/") + c.Text;
        label.Area = label.Area.IsEmpty() ? area
                                          : TRect{std::min(label.Area.Left, area.Left), std::min(label.Area.Top, area.Top),
                                                  std::max(label.Area.Right, area.Right),
                                                  std::max(label.Area.Bottom, area.Bottom)};
      }
      if (!label.Area.IsEmpty()) labels.push_back(label);
    }
    // The replay draws what the pass drew.
    EXPECT_EQ(TextCalls(replayed), TextCalls(pass.Of("text")));
    return labels;
  }

  // Every label that shows in the viewport lies wholly inside it, and no
  // two labels meet.
  static void ExpectLegible(const std::vector<TLabel>& labels) {
    const TRect view = MapViewport();
    size_t shown = 0;
    for (const TLabel& l : labels) {
      if (!Intersect(l.Area, view)) continue;
      ++shown;
      EXPECT_TRUE(Inside(l.Area, view)) << l.Lines << " at " << Describe(l.Area) << " reaches out of the map "
                                        << Describe(view);
    }
    EXPECT_GE(shown, 20u);  // the characters, the NPCs around the arrival point, the children
    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(Intersect(labels[i].Area, labels[j].Area))
            << labels[i].Lines << " at " << Describe(labels[i].Area) << " meets " << labels[j].Lines << " at "
            << Describe(labels[j].Area);
  }
};

TEST_F(WorldEntryView, NoWindowCoversTheMapAtTheWorldEntry) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  world.Stage().Draw();
  EXPECT_EQ(WindowsOverTheMap(), std::vector<std::string>{});
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->PopupShown());
  // The view is the arrival's: the own character in its middle.
  EXPECT_EQ(MapCtrl->ViewLeft, OwnMan()->X() - 400);
  EXPECT_EQ(MapCtrl->ViewTop, OwnMan()->Y() - 300);
}

TEST_F(WorldEntryView, TheNameLabelsLieApartInsideTheMapAtTheEntryAndAtTheWalkersOtherEnd) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  {
    SCOPED_TRACE("at the entry");
    ExpectLegible(NameLabels());
  }
  const Tqo_Man* walker = qo_Mans->ManAt(qo_Mans->IndexOfId(CharacterScript::kWalkerId));
  ASSERT_NE(walker, nullptr);
  ASSERT_TRUE(StepWithServer([walker] {
    return walker->X() == CharacterScript::kPointBX && walker->State == Tqo_Man::kStanding;
  })) << world.ErrorLog();
  SCOPED_TRACE("the walker at its other end");
  ExpectLegible(NameLabels());
}

TEST_F(WorldEntryView, TheDailyLoginWindowWaitsForTheGiftCommand) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  EXPECT_EQ(Day_Login, nullptr);
  Chat("#gift");
  ASSERT_TRUE(StepWithServer([] { return Day_Login && Day_Login->Visible; })) << world.ErrorLog();
  EXPECT_EQ(MenuHandler->ModalWindow, Day_Login);
  EXPECT_EQ(accounts.Notices.GiftsSent, 1);
  world.Stage().Draw();
  const std::vector<std::string> over = WindowsOverTheMap();
  ASSERT_EQ(over.size(), 1u);
  EXPECT_NE(over[0].find("TDay_Login"), std::string::npos) << over[0];
}

}  // namespace world_entry_view_loopback_test
