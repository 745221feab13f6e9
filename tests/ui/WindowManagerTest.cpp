// Window list, focus, modality, the deferred lists, and the references the
// manager drops when a window is hidden, removed or freed; the hook lists
// it calls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "core/Lifetime.h"
#include "ui/THookList.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_PopForm.h"

namespace {

using ui_test::Box;
using ui_test::Log;
using ui_test::Window;

class Manager : public ui_test::UiFixture {
 protected:
  // A registered window of its own that counts its destruction.
  Window* CountedWindow(const std::string& name, int& destroyed) {
    auto* w = new Window(name, 0, 0, 10, 10, 1);
    w->DestroyCount = &destroyed;
    MenuHandler->AddWindow(w);
    return w;
  }
  // Points every reference the manager keeps into `w` (through its child).
  void PointEverythingInto(Window* w, Box* child) {
    MenuHandler->AddWindow(w);
    MenuHandler->SetFocus(child);
    MenuHandler->SetModal(true, w);
    MenuHandler->SetDragSource(child);
    MenuHandler->DropTarget = child;
    MenuHandler->HoverObject = child;
    MenuHandler->PrevHoverObject = w;
  }
  // No manager field holds any of the widgets (they may be freed: only
  // their addresses are compared).
  void ExpectNothingRefersTo(std::initializer_list<const void*> widgets) {
    for (const void* p : widgets) {
      EXPECT_NE(MenuHandler->FocusWidget, p);
      EXPECT_NE(MenuHandler->ModalWindow, p);
      EXPECT_NE(MenuHandler->Popup, p);
      EXPECT_NE(MenuHandler->DragSource, p);
      EXPECT_NE(MenuHandler->DropTarget, p);
      EXPECT_NE(MenuHandler->HoverObject, p);
      EXPECT_NE(MenuHandler->PrevHoverObject, p);
    }
    EXPECT_FALSE(MenuHandler->ModalOn);
  }
};

TEST_F(Manager, AddWindowAppendsWithoutShowingAndRemoveOfAnUnknownWindowDoesNothing) {
  Window a("A", 0, 0, 10, 10, 1), b("B", 0, 0, 10, 10, 2);
  MenuHandler->AddWindow(&a);
  MenuHandler->AddWindow(&b);
  MenuHandler->AddWindow(&a);
  EXPECT_FALSE(a.Visible);
  EXPECT_EQ(MenuHandler->Windows.Items(), (std::vector<Tqo_GrBasic*>{&a, &b}));

  Window stranger("S", 0, 0, 10, 10, 3);
  auto* inside = new Box(&stranger, "s1", 0, 0, 5, 5, 4);
  MenuHandler->SetFocus(inside);
  MenuHandler->RemoveWindow(&stranger);
  EXPECT_EQ(MenuHandler->FocusWidget, inside);
  EXPECT_EQ(MenuHandler->Windows.Count(), 2);
}

TEST_F(Manager, SetFocusShowsRaisesAndReturnsThePreviousWidget) {
  Window a("A", 0, 0, 10, 10, 1), b("B", 0, 0, 10, 10, 2);
  auto* a1 = new Box(&a, "a1", 0, 0, 5, 5, 3);
  a1->SetVisible(false);
  auto* b1 = new Box(&b, "b1", 0, 0, 5, 5, 4);
  MenuHandler->AddWindow(&a);
  MenuHandler->AddWindow(&b);
  EXPECT_EQ(MenuHandler->SetFocus(a1), nullptr);
  EXPECT_TRUE(a.Visible);
  EXPECT_TRUE(a1->Visible);  // the whole window is shown
  EXPECT_EQ(MenuHandler->Windows.Get(1), &a);
  EXPECT_EQ(MenuHandler->SetFocus(b1), a1);
  EXPECT_FALSE(a1->Focused);
  // Already focused: nothing moves.
  MenuHandler->Windows.BringToFront(MenuHandler->Windows.IndexOf(&a));
  EXPECT_EQ(MenuHandler->SetFocus(b1), b1);
  EXPECT_EQ(MenuHandler->Windows.Get(1), &a);
  // Hiding a widget clears the focus inside it.
  b.SetVisible(false);
  EXPECT_EQ(MenuHandler->FocusWidget, nullptr);
}

TEST_F(Manager, ModalNothingBlocksUntilTurnedOff) {
  Window a("A", 100, 100, 50, 50, 1);
  MenuHandler->AddWindow(&a);
  MenuHandler->SetWindowVisible(&a, true);
  MenuHandler->SetModal(true, nullptr);
  EXPECT_TRUE(MenuHandler->ModalOn);
  Click(110, 110);
  Click(10, 10);
  EXPECT_TRUE(Log.empty());
  MenuHandler->SetModal(false, nullptr);
  Click(110, 110);
  EXPECT_EQ(Log.front(), "A down 110,110");
}

// A standard dialog: modal while it asks; Cancel turns the modal state off
// and answers no.
class Dialog : public Window {
 public:
  using Window::Window;
  void Cancel() {
    MenuHandler->SetModal(false, nullptr);
    ++cancels;
  }
  int cancels = 0;
};

TEST_F(Manager, ANewModalWindowCancelsTheDialogItReplaces) {
  Dialog question("Q", 300, 200, 194, 133, 1);
  Window other("O", 0, 0, 100, 100, 2);
  for (Window* w : {static_cast<Window*>(&question), &other}) MenuHandler->AddWindow(w);
  std::vector<std::pair<Tqo_GrBasic*, Tqo_GrBasic*>> seen;
  const int32_t id = MenuHandler->AddModalHook([&](Tqo_GrBasic* previous, Tqo_GrBasic* next) {
    seen.emplace_back(previous, next);
    if (previous == &question && next != &question) {
      MenuHandler->HideLater(&question);
      question.Cancel();
    }
  });

  MenuHandler->SetFocus(&question);
  MenuHandler->SetModal(true, &question);
  MenuHandler->SetFocus(&other);
  MenuHandler->SetModal(true, &other);
  EXPECT_EQ(question.cancels, 1);
  EXPECT_TRUE(MenuHandler->ModalOn);
  EXPECT_EQ(MenuHandler->ModalWindow, &other);
  EXPECT_TRUE(question.Visible);  // hidden at the end of the frame
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(question.Visible);
  EXPECT_EQ(question.cancels, 1);
  EXPECT_EQ(MenuHandler->ModalWindow, &other);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<Tqo_GrBasic*, Tqo_GrBasic*>{nullptr, &question}));
  EXPECT_EQ(seen[1], (std::pair<Tqo_GrBasic*, Tqo_GrBasic*>{&question, &other}));
  MenuHandler->RemoveModalHook(id);
}

TEST_F(Manager, DeferredListsChangeNothingBeforeProcessDeferred) {
  Window shown("S", 0, 0, 10, 10, 1), hidden("H", 0, 0, 10, 10, 2), kept("K", 0, 0, 10, 10, 3);
  for (Window* w : {&shown, &hidden, &kept}) MenuHandler->AddWindow(w);
  int destroyed = 0;
  Window* freed = CountedWindow("F", destroyed);
  MenuHandler->SetWindowVisible(&shown, true);
  MenuHandler->SetWindowVisible(&kept, true);

  MenuHandler->HideLater(&shown);
  MenuHandler->HideLater(&kept);
  MenuHandler->CancelHideLater(&kept);
  MenuHandler->ShowLater(&hidden);
  MenuHandler->FreeLater(freed);
  MenuHandler->FreeLater(freed);
  MenuHandler->HideLater(nullptr);
  MenuHandler->ShowLater(nullptr);
  MenuHandler->FreeLater(nullptr);
  EXPECT_TRUE(shown.Visible);
  EXPECT_FALSE(hidden.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(freed));
  EXPECT_EQ(destroyed, 0);

  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(shown.Visible);
  EXPECT_TRUE(kept.Visible);
  EXPECT_TRUE(hidden.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &hidden);
  EXPECT_EQ(MenuHandler->Windows.Items().back(), &hidden);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(MenuHandler->Windows.Count(), 3);
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(Manager, AFreedWindowIsDestroyedOnceAndForgottenEverywhere) {
  auto* w = new Window("W", 10, 10, 100, 100, 1);
  auto* child = new Box(w, "c", 0, 0, 10, 10, 2);
  auto* grandchild = new Box(child, "g", 0, 0, 5, 5, 3);
  int windows = 0, children = 0;
  w->DestroyCount = &windows;
  child->DestroyCount = &children;
  grandchild->DestroyCount = &children;
  PointEverythingInto(w, child);
  MenuHandler->ShowLater(child);
  MenuHandler->HideLater(w);
  // The window and its child both queued: each is destroyed once.
  MenuHandler->FreeLater(w);
  MenuHandler->FreeLater(child);
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(children, 2);
  EXPECT_FALSE(MenuHandler->HasWindow(w));
  ExpectNothingRefersTo({w, child, grandchild});
  MenuHandler->ProcessDeferred();
  MoveTo(20, 20);
  Click(20, 20);
  EXPECT_EQ(Log, (std::vector<std::string>{"map down 20,20", "map up 20,20"}));
}

TEST_F(Manager, AWindowDeletedWhileQueuedLeavesTheQueues) {
  int destroyed = 0;
  Window* w = CountedWindow("W", destroyed);
  MenuHandler->ShowLater(w);
  MenuHandler->HideLater(w);
  MenuHandler->FreeLater(w);
  delete w;
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(Manager, HidingOrRemovingAWindowClearsEveryReferenceIntoIt) {
  Window w("W", 0, 0, 100, 100, 1);
  auto* child = new Box(&w, "c", 0, 0, 10, 10, 2);
  PointEverythingInto(&w, child);
  MenuHandler->SetWindowVisible(&w, false);
  ExpectNothingRefersTo({&w, child});
  EXPECT_TRUE(MenuHandler->HasWindow(&w));

  PointEverythingInto(&w, child);
  MenuHandler->RemoveWindow(&w);
  ExpectNothingRefersTo({&w, child});
  EXPECT_FALSE(MenuHandler->HasWindow(&w));

  // Destroying the manager's pop-up (a freed tooltip) clears it too.
  auto* tip = new Tqo_PopForm;
  MenuHandler->SetPopup(tip);
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(tip->IsOpen());
  delete tip;
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
}

TEST_F(Manager, ResetFocusForgetsHoverFocusAndModal) {
  Window w("W", 0, 0, 100, 100, 1);
  auto* child = new Box(&w, "c", 0, 0, 10, 10, 2);
  PointEverythingInto(&w, child);
  MenuHandler->ResetFocus();
  EXPECT_EQ(MenuHandler->FocusWidget, nullptr);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_EQ(MenuHandler->PrevHoverObject, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_FALSE(child->Focused);
}

TEST_F(Manager, OnePopupAtATime) {
  Tqo_PopForm first, second;
  MenuHandler->SetPopup(&first);
  EXPECT_FALSE(first.Visible);
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(first.IsOpen());
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, nullptr);  // a pop-up does not take the focus

  MenuHandler->SetPopup(&second);  // the first closes at once
  EXPECT_FALSE(first.Visible);
  EXPECT_FALSE(MenuHandler->HasWindow(&first));
  EXPECT_FALSE(second.Visible);
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(second.IsOpen());
  MenuHandler->SetPopup(nullptr);
  EXPECT_FALSE(second.Visible);
  EXPECT_FALSE(MenuHandler->PopupShown());
}

TEST_F(Manager, TheManagerFreesWindowsStillQueuedWhenItGoes) {
  int destroyed = 0;
  MenuHandler->FreeLater(CountedWindow("W", destroyed));
  FreeGlobal(&MenuHandler);
  EXPECT_EQ(destroyed, 1);
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");  // for the fixture to end
  MenuHandler->SetMapInput(&map_);
}

// A hook list calls the hooks present when the call starts, in order, and
// skips one removed by an earlier hook of the same call; a hook added
// meanwhile waits for the next call. Both for a few hooks and for more than
// the call keeps on the stack.
TEST(HookList, ACallSkipsHooksRemovedMeanwhileAndLeavesNewOnesForTheNext) {
  for (int count : {3, 20}) {
    THookList<std::function<bool(int)>> hooks;
    std::vector<int> heard;
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i)
      ids.push_back(hooks.Add([&, i](int value) {
        heard.push_back(i * 100 + value);
        if (i == 0) hooks.Remove(ids[1]);                 // a later hook
        if (i == 2) hooks.Remove(ids[2]);                 // itself
        if (i == 2) hooks.Add([&](int) { heard.push_back(-1); return false; });
        return i == count - 1;
      }));
    EXPECT_TRUE(hooks.Call(true, 7)) << count;
    std::vector<int> expected{7};
    for (int i = 2; i < count; ++i) expected.push_back(i * 100 + 7);
    EXPECT_EQ(heard, expected) << count;
    heard.clear();
    EXPECT_FALSE(hooks.Call(false, 8)) << count;
    EXPECT_EQ(heard.back(), -1) << count;
    EXPECT_EQ(heard.size(), static_cast<size_t>(count - 1)) << count;
  }
}

}  // namespace
