// The widgets of the play assistant's window: check box, tab row, tree
// view, and the combo box's selected index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "UiTestSupport.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_TabRow.h"
#include "ui/TN_TreeView.h"
#include "ui/WidgetRoutines.h"

namespace {

using AssistantWidgets = ui_test::WindowFixture;

// The window's client origin is (110, 110): window (100, 100), border 10.
constexpr int32_t kOrigin = 110;

TEST_F(AssistantWidgets, ACheckBoxFlipsOnAPressUnlessDisabled) {
  auto* box = new TN_CheckBox(&window);
  box->SetBounds(10, 10, 100, 18);
  int clicks = 0;
  box->OnClick = [&] { ++clicks; };
  Click(kOrigin + 12, kOrigin + 15);
  EXPECT_TRUE(box->Checked);
  Click(kOrigin + 12, kOrigin + 15);
  EXPECT_FALSE(box->Checked);
  EXPECT_EQ(clicks, 2);
  box->SetChecked(true);
  EXPECT_EQ(clicks, 2) << "setting it fires nothing";
  box->SetEnabled(false);
  Click(kOrigin + 12, kOrigin + 15);
  EXPECT_TRUE(box->Checked);
  EXPECT_EQ(clicks, 2);
}

TEST_F(AssistantWidgets, HiddenTabsAreNeitherPlacedNorChosen) {
  auto* tabs = new TN_TabRow(&window);
  tabs->SetBounds(0, 0, 400, 20);
  for (const char* t : {"ab", "cd", "ef"}) tabs->AddTab(t);
  tabs->SetTabShown(1, false);
  std::vector<int32_t> changes;
  tabs->OnChange = [&](int32_t i) { changes.push_back(i); };
  const int32_t width = TextPixelWidth("ab", 0) + TN_TabRow::kTabPadding;
  EXPECT_EQ(tabs->TabAt(kOrigin + 1, kOrigin + 5), 0);
  EXPECT_EQ(tabs->TabAt(kOrigin + width + 1, kOrigin + 5), 2) << "the third follows the first";
  EXPECT_EQ(tabs->TabAt(kOrigin + 3 * width, kOrigin + 5), -1);
  Click(kOrigin + width + 1, kOrigin + 5);
  EXPECT_EQ(tabs->Active, 2);
  EXPECT_EQ(changes, std::vector<int32_t>{2});
  EXPECT_FALSE(tabs->SetActive(1));
  EXPECT_FALSE(tabs->SetActive(7));
  EXPECT_EQ(tabs->Active, 2);
}

TEST_F(AssistantWidgets, TreeNodesKeepTheirPositionsAndListUnderTheirParents) {
  auto* tree = new TN_TreeView(&window);
  tree->SetBounds(0, 0, 200, 160);
  EXPECT_EQ(tree->AddTopLevel("a"), 0);
  EXPECT_EQ(tree->AddTopLevel("b"), 1);
  EXPECT_EQ(tree->AddChild(0, "a1"), 2);
  EXPECT_EQ(tree->AddChild(9, "c"), 3) << "a parent that does not exist: top level";
  EXPECT_EQ(tree->AddChild(2, "a11"), 4);
  const int32_t rows[] = {0, 3, 1, 4, 2};  // a, a1, a11, b, c
  for (int32_t n = 0; n < 5; ++n) EXPECT_EQ(tree->RowOf(n), rows[n]) << n;
  EXPECT_EQ(tree->LevelOf(4), 2);
  EXPECT_EQ(tree->LevelOf(3), 0);
  EXPECT_EQ(tree->NodeAt(kOrigin + 5, kOrigin + TN_TreeView::kRowHeight * 2 + 3), 4);
  int doubles = 0;
  tree->OnDblClick = [&] { ++doubles; };
  Click(kOrigin + 5, kOrigin + TN_TreeView::kRowHeight * 3 + 3);
  EXPECT_EQ(tree->Selected, 1);
  testing_support::DoubleClickAt(kOrigin + 5, kOrigin + TN_TreeView::kRowHeight * 3 + 3);
  EXPECT_EQ(doubles, 1);
  tree->SetEnabled(false);
  Click(kOrigin + 5, kOrigin + 3);
  EXPECT_EQ(tree->Selected, 1) << "a disabled tree takes no presses";
  testing_support::DoubleClickAt(kOrigin + 5, kOrigin + TN_TreeView::kRowHeight * 3 + 3);
  EXPECT_EQ(doubles, 1);
  tree->Clear();
  EXPECT_EQ(tree->Count(), 0);
  EXPECT_EQ(tree->Selected, -1);
}

TEST_F(AssistantWidgets, TheComboBoxKeepsTheIndexOfItsSelection) {
  auto* combo = new TN_ComboBox(&window);
  combo->SetBounds(0, 0, 120, 20);
  // Equal texts: the index tells them apart.
  for (const char* t : {"", "", "x"}) combo->AddItem(t);
  EXPECT_EQ(combo->ItemIndex, -1);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex, 1);
  combo->Choose(2);
  EXPECT_EQ(combo->ItemIndex, 2);
  EXPECT_EQ(combo->GetText(), "x");
  combo->SetItemIndex(3);
  EXPECT_EQ(combo->ItemIndex, -1);
  EXPECT_EQ(combo->GetText(), "");
  combo->SetItemIndex(0);
  combo->ClearItems();
  EXPECT_EQ(combo->ItemIndex, -1);
}

}  // namespace
