// The group picture strip: the heads of the own walking group, their life
// bars and marks in a battle, the hit rectangles and their hints, and the
// life bar's arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/GroupStripPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/TZil_GroupPicForm.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"

namespace group_pic_test {

using command_test::kOwnId;
using S = TZil_GroupPicForm;

constexpr uint16_t kGreen = 0x07E0, kYellow = 0xFFE0, kRed = 0xF800;

class GroupStrip : public command_test::CommandWorld {
 protected:
  GroupStrip() {
    testkit::MrgWriter heads;
    for (const testkit::UiPicture& p : testkit::GroupStripPictures())
      EXPECT_TRUE(heads.Add(p.Name, testkit::EncodePlainPic(p.Width, p.Height, p.Pixels)));
    EXPECT_TRUE(heads.Write(data_.File("pic/menu2.mrg")));
    // The cache reads its archives and head table when made.
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobalWindow(Zil_GroupPicForm, "Zil_GroupPicForm", false);
    Own().SetPlayerBattleLook(1);
  }
  // The own character leads a group of members with these face bytes.
  void LeadGroup(const std::vector<uint8_t>& faces) {
    GroupManager->AddGroup(kOwnId, "队");
    for (size_t i = 0; i < faces.size(); ++i) {
      Tqo_Man& m = AddMan(7100 + static_cast<int32_t>(i), 50, 50, "M" + std::to_string(i));
      m.SetPlayerBattleLook(faces[i]);
      GroupManager->AddToGroup(kOwnId, &m);
    }
  }
  void Paint() {
    frame_.Fill(0);
    Frame();
  }
  uint16_t At(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }
  // The middle of the head at place j (0 the leader).
  uint16_t HeadMiddle(int32_t j) const { return At(S::kStep * j + 2 + 18, 2 + 18); }
  // A battle on the first side with (id, life, maximum life) fighters.
  void Battle(const std::vector<std::array<int32_t, 3>>& fighters, bool inBattleMode = true) {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->countA = static_cast<uint8_t>(fighters.size());
    for (size_t i = 0; i < fighters.size(); ++i) {
      Human& h = VH_Fight->sideA[i];
      h.inUse = 1;
      h.fighterId = fighters[i][0];
      h.curHp = fighters[i][1];
      h.maxHp = fighters[i][2];
    }
    SceneCtrl->SceneMode = inBattleMode ? Tqo_SceneCtrl::kBattleMode : 0;
  }
  // The bar's length under place j: lit pixels of row 41 from x + 2 up to
  // the next bar's start. (The strip's rows below 44 are its own; another
  // window draws further down in this world.)
  int32_t BarUnder(int32_t j) const {
    int32_t n = 0;
    for (int32_t x = S::kStep * j + 2; x < S::kStep * j + 2 + 37; ++x) n += At(x, 41) != 0;
    return n;
  }
};

TEST_F(GroupStrip, WithoutAGroupNothingIsDrawnAndTheStripIsNeverHovered) {
  MoveTo(20, 20);
  Paint();
  EXPECT_EQ(LitPixels(0, 0, 300, 44), 0);
  EXPECT_NE(MenuHandler->HoveredWidget(), Zil_GroupPicForm);
  // Hiding changes nothing: the strip is painted every frame.
  Zil_GroupPicForm->SetVisible(false);
  EXPECT_TRUE(Zil_GroupPicForm->Visible);
}

TEST_F(GroupStrip, TheLeaderAndTheMembersHeadsStandInARowAndAFaceWithoutPictureLeavesAGap) {
  LeadGroup({128, 0, 16});
  Paint();
  EXPECT_EQ(HeadMiddle(0), testkit::GroupStripHeadColour(0, 1)) << "the leader, face 1";
  EXPECT_EQ(HeadMiddle(1), testkit::GroupStripHeadColour(1, 1)) << "face 128";
  EXPECT_EQ(LitPixels(S::kStep * 2 + 2, 2, 36, 36), 0) << "face 0: a gap";
  EXPECT_EQ(HeadMiddle(3), testkit::GroupStripHeadColour(0, 16));
  EXPECT_EQ(LitPixels(0, 38, 300, 6), 0) << "no bars outside a battle";
}

TEST_F(GroupStrip, EachHeadsRectangleAnswersWithItsName) {
  LeadGroup({2, 0});
  struct Case {
    int32_t x, y;
    bool hovered;
    std::string hint;
  } cases[] = {
      {2, 2, true, "Own"},       {37, 37, true, "Own"},     {1, 20, false, ""},       {20, 38, false, ""},
      {38, 20, false, ""},       {40, 20, true, "M0"},      {78 + 35, 37, true, "M1"} /* the gap */,
      {114, 20, false, ""},
  };
  Own().SetPlayerName("Own");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    MoveTo(c.x, c.y);
    Paint();
    EXPECT_EQ(MenuHandler->HoveredWidget() == Zil_GroupPicForm, c.hovered);
    if (c.hovered) EXPECT_EQ(Zil_GroupPicForm->Hint, c.hint);
  }
  // The hint is drawn after a rest of more than 400 ms, below right of the mouse.
  MoveTo(50, 10);
  Wait(401);
  Paint();
  EXPECT_GT(LitPixels(60, 30, 40, 16), 0);
}

TEST_F(GroupStrip, InABattleTheBarsShowLifeInTheirColours) {
  LeadGroup({2, 3, 4, 5});
  // Full life of 35 or more: 35 pixels; 27 green, 26 yellow, 9 red; a
  // maximum life of -1 has no bar.
  Battle({{kOwnId, 100, 99}, {7100, 26, 35}, {7101, 9, 35}, {7102, 500, -1}, {7103, 27, 35}});
  Paint();
  EXPECT_EQ(BarUnder(0), 36) << "100 x 36 div 100";
  EXPECT_EQ(At(2, 41), kGreen);
  EXPECT_EQ(BarUnder(1), 26);
  EXPECT_EQ(At(S::kStep + 2, 41), kYellow);
  EXPECT_EQ(BarUnder(2), 9);
  EXPECT_EQ(At(2 * S::kStep + 2, 41), kRed);
  EXPECT_EQ(BarUnder(3), 0);
  EXPECT_EQ(BarUnder(4), 27);
  EXPECT_EQ(At(4 * S::kStep + 2, 41), kGreen);
  EXPECT_EQ(At(2, 39), 0);
  EXPECT_EQ(At(2, 44), 0) << "four rows from y 40";
}

TEST_F(GroupStrip, OutsideABattleModeNoBarsOrMarksAreDrawnEvenWithFighters) {
  LeadGroup({2});
  Battle({{kOwnId, 100, 99}, {7100, 100, 99}}, false);
  VH_Fight->warKind = S::kTwelveWarKind;
  VH_Fight->battleMapId = S::kMarkedBattleMap;
  VH_Fight->SetCellMark(35, 32, false, 0, 1);
  Paint();
  EXPECT_EQ(LitPixels(0, 38, 300, 6), 0);
  // Only the heads: no red of a mark over the leader's head from (20, 21).
  int32_t red = 0;
  for (int32_t y = 21; y < 38; ++y)
    for (int32_t x = 20; x < 38; ++x) red += At(x, y) == kRed;
  EXPECT_EQ(red, 0);
  EXPECT_EQ(HeadMiddle(0), testkit::GroupStripHeadColour(0, 1));
  // The same world in the battle mode marks the leader.
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  VH_Fight->SetCellMark(36, 32, false, static_cast<uint16_t>(kOwnId), 1);
  Paint();
  for (int32_t y = 21; y < 38; ++y)
    for (int32_t x = 20; x < 38; ++x) red += At(x, y) == kRed;
  EXPECT_GT(red, 0);
}

TEST_F(GroupStrip, TheMarkStandsBesideTheFirstFourMarkedFightersOfTheTwelveGates) {
  LeadGroup({0, 0});  // no member heads: the marks stand alone
  Battle({{kOwnId, 1, 1}, {7100, 1, 1}, {7101, 1, 1}});
  VH_Fight->warKind = S::kTwelveWarKind;
  VH_Fight->battleMapId = S::kMarkedBattleMap;
  // Marks of list 1 carry their value; the fifth entry is past the four.
  const int32_t values[] = {9, 7100, 11, 12, 7101};
  for (int32_t i = 0; i < 5; ++i) VH_Fight->SetCellMark(static_cast<uint8_t>(i), 1, false, static_cast<uint16_t>(values[i]), 1);
  EXPECT_TRUE(S::IsMarkedFighter(7100));
  EXPECT_FALSE(S::IsMarkedFighter(7101));
  EXPECT_FALSE(S::IsMarkedFighter(kOwnId));
  Paint();
  EXPECT_GT(LitPixels(S::kStep + 20, 21, 18, 17), 0) << "member 0 is marked";
  EXPECT_EQ(LitPixels(2 * S::kStep + 20, 21, 18, 17), 0);
  struct Case {
    int32_t war, map;
    bool marked;
  } cases[] = {{14, 1739700, true}, {13, 1739700, false}, {14, 1739900, false}};
  for (const Case& c : cases) {
    VH_Fight->warKind = static_cast<uint8_t>(c.war);
    VH_Fight->battleMapId = c.map;
    EXPECT_EQ(S::IsMarkedFighter(7100), c.marked) << c.war << " " << c.map;
  }
  FreeGlobal(&VH_Fight);
  EXPECT_FALSE(S::IsMarkedFighter(7100)) << "no battle model";
}

TEST_F(GroupStrip, TheLifeBarArithmetic) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    std::vector<std::array<int32_t, 3>> fighters;
    int32_t bar;
  } cases[] = {
      {"none", {}, 0},
      {"full life of 35", {{1, 35, 35}}, 35},
      {"full life of 34", {{1, 34, 34}}, 34},
      {"a life beyond 32-bit products", {{1, 100000000, 100000000}}, 35},
      {"maximum life -1", {{1, 1000, -1}}, 0},
      {"maximum life at the 32-bit top is skipped", {{1, 10, 10}, {1, 5, kMax}}, 32},
      {"the last matching slot decides", {{1, 10, 10}, {1, 5, 9}}, 18},
      {"a negative id never matches", {{-1, 10, 10}}, 0},
      {"a negative life", {{1, -10, 9}}, -36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle(c.fighters);
    EXPECT_EQ(S::MemberLifeBar(c.fighters.empty() || c.fighters[0][0] >= 0 ? 1 : -1), c.bar);
    FreeGlobal(&VH_Fight);
  }
  EXPECT_EQ(S::MemberLifeBar(1), 0) << "no battle model";
}

}  // namespace group_pic_test
