// The crystal refining furnace: the three slots' materials, drops onto
// the slots and onto the bag grid, the way back by a right press, the
// Refine button's refusal and start, the fire and smoke frames and their
// pace, the finish request with an empty third slot, and the close while
// refining.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace stone_maker_test {

using W = Tmek_StoneMaker;

constexpr uint16_t kSunStone = 36035, kMoonStone = 36055, kExtra = 44068;
// Frame f of the fire and of the smoke in a colour of its own.
constexpr uint16_t FireColour(int f) { return static_cast<uint16_t>(0xF800 + f); }
constexpr uint16_t SmokeColour(int f) { return static_cast<uint16_t>(0x0400 + f); }

// `frames` frames of w x h stacked top to bottom, frame f in colour(f),
// its last column 0 (left out when drawn).
template <typename F>
std::string Strip(int frames, int w, int h, F colour) {
  std::vector<uint16_t> pixels(static_cast<size_t>(frames * w * h));
  for (int y = 0; y < frames * h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = x == w - 1 ? 0 : colour(y / h);
  return testkit::EncodeMem8bit(w, frames * h, 0, 0, pixels);
}

class StoneMaker : public command_test::CommandWorld {
 protected:
  StoneMaker() {
    testkit::MrgWriter strips;
    strips.Add("DanFire", Strip(W::kFireFrames, W::kFireWidth, W::kFireHeight, FireColour));
    strips.Add("DanSmoke", Strip(W::kSmokeFrames, W::kSmokeWidth, W::kSmokeHeight, SmokeColour));
    EXPECT_TRUE(strips.Write(data_.File("pic/ItemNpc5.mrg")));
    // Only the furnace draws onto the frame.
    ControlForm->SetVisible(false);
    NoteForm->SetVisible(false);
  }
  W& Open() {
    CreateGlobalWindow(mek_StoneMaker, "mek_StoneMaker", false)->Show();
    Frame();
    return *mek_StoneMaker;
  }
  // Materials in tab 3 of the bag grid, shown.
  static void Carry(std::initializer_list<uint16_t> items) {
    for (uint16_t item : items) mek_StoneMaker->Bag->AddCell(3, item, 0, 7, 0);
    mek_StoneMaker->Bag->SelectTab(2);
  }
  static TPoint BagCell(int32_t cell) {
    return {W::kLeft + W::kBagX + TDru_Grid::kCellPitch * (cell % 5) + 10,
            W::kTop + W::kBagY + TDru_Grid::kTabHeight + TDru_Grid::kCellPitch * (cell / 5) + 10};
  }
  static TPoint SlotPoint(int32_t slot) { return {W::kLeft + W::kSlotXs[static_cast<size_t>(slot - 1)] + 10, W::kTop + W::kSlotY + 10}; }
  void Drag(TPoint from, TPoint to) {
    MoveTo(from.X, from.Y);
    MenuHandler->MouseDown(platform::mbLeft, 0, from.X, from.Y);
    MoveTo(to.X, to.Y);
    MenuHandler->MouseUp(platform::mbLeft, 0, to.X, to.Y);
    Frame();
  }
  void RightPress(TPoint p) {
    MoveTo(p.X, p.Y);
    MenuHandler->MouseDown(platform::mbRight, 0, p.X, p.Y);
    MenuHandler->MouseUp(platform::mbRight, 0, p.X, p.Y);
    Frame();
  }
  void Press(Tqo_GrBasic* button) {
    const TPoint o = button->ScreenPos();
    MoveTo(o.X + 3, o.Y + 3);
    MenuHandler->MouseDown(platform::mbLeft, 0, o.X + 3, o.Y + 3);
    MenuHandler->MouseUp(platform::mbLeft, 0, o.X + 3, o.Y + 3);
    Frame();
  }
  static uint16_t SlotItem(int32_t slot) { return (*mek_StoneMaker->SlotGrids[static_cast<size_t>(slot - 1)]->Tab(1))[0].ItemId; }
  static bool SlotFilled(int32_t slot) { return (*mek_StoneMaker->SlotGrids[static_cast<size_t>(slot - 1)]->Tab(1))[0].Occupied != 0; }
  static int FilledBagCells() {
    int n = 0;
    for (int32_t tab = 1; tab <= mek_StoneMaker->Bag->TabCount(); ++tab)
      for (const TDru_GridCell& c : *mek_StoneMaker->Bag->Tab(tab)) n += c.Occupied != 0;
    return n;
  }
  // Slots 1 and 2 filled by drags.
  void FillTwo() {
    Carry({kSunStone, kMoonStone});
    Drag(BagCell(0), SlotPoint(1));
    Drag(BagCell(1), SlotPoint(2));
    ASSERT_TRUE(SlotFilled(1));
    ASSERT_TRUE(SlotFilled(2));
  }
  void Draw() {
    frame_.Fill(0);
    Frame();
  }
};

TEST(StoneMakerSlots, EachSlotTakesItsMaterials) {
  const struct Case {
    uint16_t item;
    bool first, second, third;
  } cases[] = {{36030, false, false, false}, {36031, true, false, true},  {36035, true, false, true},
               {36040, true, false, true},   {36041, false, false, false}, {36051, false, true, true},
               {36060, false, true, true},   {44015, false, false, true},  {44023, false, false, false},
               {44041, false, false, true},  {44068, false, false, true},  {44069, false, false, false},
               {44070, false, false, true},  {44161, false, false, true},  {44168, false, false, true},
               {44170, false, false, true},  {59230, false, false, true},  {59231, false, false, false},
               {59264, false, false, true},  {59265, false, false, false}, {59297, false, false, true},
               {59401, false, false, true},  {59431, false, false, false}, {59496, false, false, true},
               {59497, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(W::SlotAccepts(1, c.item), c.first);
    EXPECT_EQ(W::SlotAccepts(2, c.item), c.second);
    EXPECT_EQ(W::SlotAccepts(3, c.item), c.third);
  }
  EXPECT_FALSE(W::SlotAccepts(0, 36035));
  EXPECT_FALSE(W::SlotAccepts(4, 36035));
}

TEST_F(StoneMaker, OpensModalAtItsPlace) {
  W& w = Open();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Left, 140);
  EXPECT_EQ(w.Top, 100);
  EXPECT_EQ(w.Width, 516);
  EXPECT_EQ(w.Bag->TabCount(), 4);
  EXPECT_FALSE(w.Refining());
}

TEST_F(StoneMaker, ASunStoneGoesIntoSlot1ButNotSlot2) {
  Open();
  Carry({kSunStone});
  Drag(BagCell(0), SlotPoint(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该栏位无法放置此物品"});
  EXPECT_FALSE(SlotFilled(2));
  EXPECT_EQ(FilledBagCells(), 1);
  Drag(BagCell(0), SlotPoint(1));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(SlotItem(1), kSunStone);
  EXPECT_EQ(mek_StoneMaker->Slots[0].ItemId, kSunStone);
  EXPECT_EQ(mek_StoneMaker->Slots[0].Key, 7);
  EXPECT_EQ(FilledBagCells(), 0);
}

TEST_F(StoneMaker, OnlyARightPressTakesAMaterialBack) {
  Open();
  Carry({kSunStone});
  Drag(BagCell(0), SlotPoint(1));
  // A drag off the slot onto the bag grid leaves it where it is.
  Drag(SlotPoint(1), BagCell(3));
  EXPECT_TRUE(SlotFilled(1));
  EXPECT_EQ(FilledBagCells(), 0);
  RightPress(SlotPoint(1));
  EXPECT_FALSE(SlotFilled(1));
  EXPECT_EQ(mek_StoneMaker->Slots[0].ItemId, 0);
  EXPECT_EQ(FilledBagCells(), 1);
  // The bag grid takes nothing dropped on it from elsewhere.
  EXPECT_FALSE(mek_StoneMaker->Bag->OnAccept(kSunStone, 1));
}

TEST_F(StoneMaker, RefineNeedsTheFirstTwoSlots) {
  Open();
  Carry({kSunStone, kExtra});
  Drag(BagCell(0), SlotPoint(1));
  Drag(BagCell(1), SlotPoint(3));
  Press(mek_StoneMaker->RefineButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"晶炼资料不足喔"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(mek_StoneMaker->Refining());
}

TEST_F(StoneMaker, TheFinishReportsAZeroThirdSlotAfterMoreThanFiveSeconds) {
  Open();
  FillTwo();
  Press(mek_StoneMaker->RefineButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 4D]")});
  EXPECT_TRUE(mek_StoneMaker->Refining());
  EXPECT_FALSE(mek_StoneMaker->RefineButton->Visible);
  EXPECT_EQ(Cursor->Kind, W::kRefineCursor);
  EXPECT_TRUE(Cursor->ActionMode);
  for (int i = 0; i < 100; ++i) {
    Wait(50);
    Frame();
  }
  EXPECT_TRUE(TakeRequests().empty());  // 5000 ms: not yet
  Wait(1);
  Frame();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Request("[9E 4E] + uint16 36035 + uint16 36055 + uint16 0")});
  EXPECT_FALSE(mek_StoneMaker->Refining());
  EXPECT_TRUE(mek_StoneMaker->RefineButton->Visible);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_FALSE(SlotFilled(1));
  EXPECT_FALSE(SlotFilled(2));
  EXPECT_EQ(mek_StoneMaker->Slots[0].ItemId, 0);
  EXPECT_EQ(mek_StoneMaker->Slots[1].ItemId, 0);
}

TEST_F(StoneMaker, TheFireCyclesTenFramesAndTheSmokeFourteenAtMostOneStepEvery61Ms) {
  Open();
  FillTwo();
  Press(mek_StoneMaker->RefineButton);
  const auto fireAt = [&] { return frame_.Pixel(W::kFireX + 5, W::kFireY + 5); };
  const auto smokeAt = [&] { return frame_.Pixel(W::kSmokeX + 200, W::kSmokeY + 5); };
  Draw();
  EXPECT_EQ(fireAt(), FireColour(0));
  EXPECT_EQ(smokeAt(), SmokeColour(0));
  // A pixel of value 0 leaves what lies below.
  Tqo_PlainPic below(800, 600);
  below.Fill(0x1234);
  mek_StoneMaker->AnimateRefine(below.View());
  EXPECT_EQ(below.Pixel(W::kFireX + W::kFireWidth - 1, W::kFireY + 5), 0x1234);
  EXPECT_EQ(below.Pixel(W::kFireX + 5, W::kFireY + 5), FireColour(0));
  EXPECT_EQ(below.Pixel(W::kFireX - 1, W::kFireY + 5), 0x1234);
  Wait(60);
  Draw();
  EXPECT_EQ(mek_StoneMaker->FireFrame, 0);
  for (int step = 1; step <= 30; ++step) {
    Wait(61);
    Draw();
    EXPECT_EQ(mek_StoneMaker->FireFrame, step % 10);
    EXPECT_EQ(mek_StoneMaker->SmokeFrame, step % 14);
    EXPECT_EQ(fireAt(), FireColour(step % 10));
    EXPECT_EQ(smokeAt(), SmokeColour(step % 14));
  }
}

TEST_F(StoneMaker, ClosingWhileRefiningSendsNothing) {
  Open();
  FillTwo();
  Press(mek_StoneMaker->RefineButton);
  TakeRequests();
  Press(mek_StoneMaker->CloseBox);
  EXPECT_EQ(mek_StoneMaker, nullptr);
  Wait(6000);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Cursor->ActionMode);
}

}  // namespace stone_maker_test
