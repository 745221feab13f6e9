// The z-order list, the base widget's tree and geometry, the window's client
// area, and the small shared routines.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "media/Tqo_Mem8bit.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ZOrderList.h"
#include "ui/WidgetRoutines.h"

namespace {

using ui_test::Box;
using ui_test::Window;

TEST(ZOrderList, KeepsStackingOrderAndRefusesBadIndexes) {
  Tqo_GrBasic a, b, c;
  Tqo_ZOrderList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  EXPECT_EQ(list.Add(&c), 2);
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_EQ(list.Get(3), nullptr);

  list.BringToFront(2);  // already front-most
  EXPECT_EQ(list.Items(), (std::vector<Tqo_GrBasic*>{&a, &b, &c}));
  list.BringToFront(-1);
  list.BringToFront(3);
  EXPECT_EQ(list.Items(), (std::vector<Tqo_GrBasic*>{&a, &b, &c}));
  list.BringToFront(0);
  EXPECT_EQ(list.Items(), (std::vector<Tqo_GrBasic*>{&b, &c, &a}));

  EXPECT_EQ(list.Remove(&c), 1);
  EXPECT_EQ(list.Remove(&c), -1);
  EXPECT_EQ(list.IndexOf(&a), 1);
  EXPECT_FALSE(list.Delete(2));
  EXPECT_TRUE(list.Delete(0));
  EXPECT_EQ(list.Items(), (std::vector<Tqo_GrBasic*>{&a}));
}

TEST(GrBasic, SettersTurnNegativeValuesIntoZero) {
  Tqo_GrBasic w;
  w.SetBounds(-5, 7, -1, 20);
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Top, 7);
  EXPECT_EQ(w.Width, 0);
  EXPECT_EQ(w.Height, 20);
  w.SetLeft(-3);
  w.SetWidth(30);
  w.SetTop(-9);
  w.SetHeight(-1);
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Width, 30);
  EXPECT_EQ(w.Top, 0);
  EXPECT_EQ(w.Height, 0);
}

TEST(GrBasic, DestroyFreesChildrenLastFirstAndDetaches) {
  std::vector<std::string> order;
  struct Probe : Tqo_GrBasic {
    Probe(Tqo_GrBasic* parent, std::string n, std::vector<std::string>& o)
        : Tqo_GrBasic(parent), name(std::move(n)), out(o) {}
    ~Probe() override { out.push_back(name); }
    std::string name;
    std::vector<std::string>& out;
  };
  Tqo_GrBasic keeper;
  auto* root = new Probe(&keeper, "root", order);
  new Probe(root, "first", order);
  auto* second = new Probe(root, "second", order);
  new Probe(second, "grandchild", order);
  new Probe(root, "third", order);
  ASSERT_EQ(keeper.Children.size(), 1u);

  // Each destructor body runs before the base frees its children.
  delete root;
  EXPECT_EQ(order, (std::vector<std::string>{"root", "third", "second", "grandchild", "first"}));
  EXPECT_TRUE(keeper.Children.empty());
}

TEST(GrBasic, SetVisibleReachesEveryDescendantAndAddChildMoves) {
  Tqo_GrBasic a, b;
  auto* child = new Tqo_GrBasic(&a);
  auto* grandchild = new Tqo_GrBasic(child);
  a.SetVisible(false);
  EXPECT_FALSE(child->Visible);
  EXPECT_FALSE(grandchild->Visible);
  a.SetVisible(true);
  EXPECT_TRUE(grandchild->Visible);

  b.AddChild(child);
  EXPECT_EQ(child->Parent, &b);
  EXPECT_TRUE(a.Children.empty());
  EXPECT_EQ(grandchild->TopWindow(), &b);
  EXPECT_TRUE(grandchild->IsInside(&b));
  EXPECT_FALSE(grandchild->IsInside(&a));
}

TEST(Form, ChildrenArePlacedFromTheClientOrigin) {
  Window w("w", 100, 50, 200, 120, 1);
  EXPECT_FALSE(Tqo_Form().Visible);  // windows are created hidden
  w.SetBorderWidth(-4);
  EXPECT_EQ(w.BorderWidth, 0);
  w.SetBorderWidth(8);
  w.TitleHeight = 20;
  EXPECT_EQ(w.GetClientOrigin(), (TPoint{108, 78}));
  EXPECT_EQ(w.GetClientRect(), Rect(108, 78, 292, 162));

  auto* child = new Box(&w, "c", 10, 5, 30, 20, 2);
  EXPECT_EQ(child->ScreenPos(), (TPoint{118, 83}));
  EXPECT_TRUE(child->Contains(118, 83));
  EXPECT_TRUE(child->Contains(147, 102));
  EXPECT_FALSE(child->Contains(148, 102));
  EXPECT_FALSE(child->Contains(147, 103));
  auto* grandchild = new Box(child, "g", 1, 2, 3, 4, 3);
  EXPECT_EQ(grandchild->ScreenPos(), (TPoint{119, 85}));
}

TEST(Form, BorderSetsNameTheirPictures) {
  // Without a picture cache no name is found, but the sets switch.
  Tqo_Form f;
  EXPECT_EQ(f.BorderSet(), 1);
  f.UseBorderSet3();
  EXPECT_EQ(f.BorderSet(), 3);
  f.UseBorderSet2();
  EXPECT_EQ(f.BorderSet(), 2);
  for (int32_t id : f.BorderPictures) EXPECT_EQ(id, -1);
}

TEST(Routines, SortBytesIsAscendingInPlace) {
  std::vector<uint8_t> bytes{9, 255, 0, 9, 3};
  SortBytes(bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 3, 9, 9, 255}));
}

TEST(Routines, SecondsToTimeTextLeavesOutZeroParts) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "0秒"}, {59, "59秒"}, {60, "1分"}, {3725, "1小时2分5秒"}, {86400, "1天"}, {90061, "1天1小时1分1秒"},
      {-5, "0秒"},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsToTimeText(c.seconds), c.text) << c.seconds;
}

TEST(Routines, IsAllDigitsNeedsDigitsOnly) {
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits(" 12"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_FALSE(IsAllDigits("1a"));
  EXPECT_FALSE(IsAllDigits("\xA3\xB1"));  // a full-width digit
}

TEST(Routines, FontCellSizeByCode) {
  EXPECT_EQ(FontCellSize(0).Width, 8);
  EXPECT_EQ(FontCellSize(0).Height, 15);
  EXPECT_EQ(FontCellSize(1).Width, 10);
  EXPECT_EQ(FontCellSize(1).Height, 19);
  EXPECT_EQ(FontCellSize(2).Width, 12);
  EXPECT_EQ(FontCellSize(2).Height, 24);
  EXPECT_EQ(FontCellSize(7).Width, 8);
}

class PopupAt : public ui_test::UiFixture {};

TEST_F(PopupAt, MovesOnlyWhenBothCoordinatesAreGiven) {
  Window popup("p", 40, 60, 50, 50, 5);
  ShowPopupAt(&popup, 0, 300);
  EXPECT_EQ(popup.Left, 40);
  EXPECT_EQ(popup.Top, 60);
  EXPECT_FALSE(MenuHandler->PopupShown());  // opened at the end of the frame
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(MenuHandler->Popup, &popup);
  EXPECT_TRUE(popup.Visible);
  ShowPopupAt(&popup, 120, 130);
  EXPECT_EQ(popup.Left, 120);
  EXPECT_EQ(popup.Top, 130);
  MenuHandler->SetPopup(nullptr);
}

TEST(Routines, LoadMrgPictureReadsTheNamedEntryKeyed) {
  testing_support::ScopedFakeClock clock;
  testing_support::TempDir dir;
  testkit::MrgWriter archive;
  archive.Add("man01", testkit::EncodeMem8bit(2, 1, 0, 0, {0, 0xF800}));
  ASSERT_TRUE(archive.Write(dir.File("FalGame.mrg")));

  std::unique_ptr<Tqo_Mem8bit> picture = LoadMrgPicture(dir.File("FalGame.mrg"), "man01");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->Pixel(1, 0), 0xF800);
  EXPECT_TRUE(picture->KeyedFor(1));
  EXPECT_EQ(picture->ColorKey(), 0);
  EXPECT_EQ(LoadMrgPicture(dir.File("FalGame.mrg"), "man02"), nullptr);
}

}  // namespace
