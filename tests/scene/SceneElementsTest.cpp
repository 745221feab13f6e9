// The scene elements: strips stepping on the game clock (also across the
// clock's 32-bit wrap), still pictures in light bands and tints, the home
// maps' offsets, the server's element states, the switched elements of the
// contest maps and the layered drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "SceneWorld.h"
#include "scene/TElmHandle.h"
#include "session/TControlBarState.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

using scene_test::Record;
using scene_test::Scene;

namespace {

constexpr uint16_t kFill = 0x7BEF;

void Give(TElmHandle& e, const std::string& picture) {
  size_t used = 0;
  ASSERT_TRUE(e.Picture.Decode(reinterpret_cast<const uint8_t*>(picture.data()), picture.size(), used));
}

struct SceneElements : scene_test::SceneWorld {
  // A strip of four one-pixel frames of colours 1..4.
  static void MakeStrip(TElmHandle& e, uint8_t kind = TElmHandle::kStrip) {
    Give(e, scene_test::RowPicture(1, 4, [](int y) { return static_cast<uint16_t>(y + 1); }));
    e.Kind = kind;
    e.FrameWidth = 1;
    e.FrameHeight = 1;
    e.FrameCount = 4;
    e.Interval = 200;
  }
  // Draws every 20 ms for `ms` and gives the colour drawn each time.
  std::vector<uint16_t> Run(TElmHandle& e, int ms) {
    Tqo_PlainPic target(2, 2);
    std::vector<uint16_t> seen;
    for (int t = 0; t < ms; t += 20) {
      target.Fill(0);
      e.Draw(target, 0, 0, {});
      seen.push_back(target.Pixel(0, 0));
      Advance(20);
    }
    return seen;
  }
};

// The runs of equal values: (value, length).
std::vector<std::pair<uint16_t, int>> Runs(const std::vector<uint16_t>& seen) {
  std::vector<std::pair<uint16_t, int>> runs;
  for (uint16_t v : seen)
    if (!runs.empty() && runs.back().first == v)
      ++runs.back().second;
    else
      runs.push_back({v, 1});
  return runs;
}

}  // namespace

TEST_F(SceneElements, AStripShowsEachFrameForItsIntervalAndWraps) {
  TElmHandle e;
  MakeStrip(e);
  e.Frame = 7;  // left by an earlier scene: starts at 0
  const auto runs = Runs(Run(e, 2000));
  ASSERT_GE(runs.size(), 8u);
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, i % 4 + 1) << i;
    EXPECT_GE(runs[i].second, 10) << i;  // about 200 ms at 20 ms a draw
    EXPECT_LE(runs[i].second, 11) << i;
  }
}

TEST_F(SceneElements, AStripKeepsSteppingAcrossTheClocksWrap) {
  Advance(static_cast<int64_t>(std::numeric_limits<int32_t>::max()) - GameTickMs() - 500);
  TElmHandle e;
  MakeStrip(e);
  const auto runs = Runs(Run(e, 2000));
  EXPECT_GE(runs.size(), 8u);
  EXPECT_LT(GameTickMs(), 0);  // the clock did wrap
}

TEST_F(SceneElements, AStripWithoutFramesStaysOnItsFirstFrame) {
  TElmHandle e;
  MakeStrip(e);
  e.FrameCount = 0;
  for (uint16_t v : Run(e, 1000)) EXPECT_EQ(v, 1);
  EXPECT_EQ(e.Frame, 0);
}

TEST_F(SceneElements, AnAdditiveStripAddsItsFrameAndASwitchedOffStripDrawsNothing) {
  TElmHandle e;
  MakeStrip(e, TElmHandle::kAdditiveStrip);
  Tqo_PlainPic target(1, 1);
  target.Fill(0x0801);
  e.Draw(target, 0, 0, {});
  EXPECT_EQ(target.Pixel(0, 0), 0x0802);
  e.State = TElmHandle::kSwitchedOff;
  target.Fill(kFill);
  e.Draw(target, 0, 0, {});
  EXPECT_EQ(target.Pixel(0, 0), kFill);
}

TEST_F(SceneElements, TheStripsOfTheGardenPiecesHaveTheirOwnWidths) {
  for (auto [name, width] : {std::pair{"21031", 120}, {"21034", 68}, {"21036", 72}, {"21037", 9}}) {
    TElmHandle e;
    MakeStrip(e);
    e.PicName = name;
    e.FrameWidth = 9;
    Tqo_PlainPic target(1, 1);
    e.Draw(target, 0, 0, {});
    EXPECT_EQ(e.FrameWidth, width) << name;
  }
  TElmHandle additive;
  MakeStrip(additive, TElmHandle::kAdditiveStrip);
  additive.PicName = "21031";
  Tqo_PlainPic target(1, 1);
  additive.Draw(target, 0, 0, {});
  EXPECT_EQ(additive.FrameWidth, 1);
}

TEST_F(SceneElements, AStillPictureIsTintedByItsIndexAndNotDrawnAbove9) {
  TElmHandle e;
  // Blue 16, a mixed colour and the key colour.
  Give(e, testkit::EncodeMem8bit(3, 1, 0, 0, {0x0010, 0x0845, 0x0000}));
  const struct {
    uint8_t tint;
    uint16_t first, second;
  } cases[] = {{0, 0x0010, 0x0845}, {3, 0x001F, 0x0859}, {1, 0x5010, 0x5845}, {10, kFill, kFill}};
  for (const auto& c : cases) {
    Tqo_PlainPic target(3, 1);
    target.Fill(kFill);
    e.Draw(target, 0, 0, {0, c.tint, 1000});
    EXPECT_EQ(target.Pixel(0, 0), c.first) << int{c.tint};
    EXPECT_EQ(target.Pixel(1, 0), c.second) << int{c.tint};
    EXPECT_EQ(target.Pixel(2, 0), kFill) << int{c.tint};  // the key colour is left out
  }
  EXPECT_EQ(ElementTint(9), 0x0C80);
  EXPECT_EQ(ElementTint(10), 0);
}

TEST_F(SceneElements, LightModesDrawOneBandOfAStillPicture) {
  TElmHandle e;
  Give(e, scene_test::RowPicture(1, 100, [](int y) { return static_cast<uint16_t>(y + 1); }));
  e.FrameWidth = 1;
  e.FrameHeight = 100;
  e.BandHeight = 25;
  e.State = TElmHandle::kSwitchedOff;  // not looked at under a light
  const struct {
    uint8_t mode;
    int first, last;  // the picture rows drawn, -1 none
  } cases[] = {{1, 0, 24}, {2, 25, 49}, {4, 75, 99}, {5, -1, -1}, {6, 0, 24}, {7, 25, 99}, {8, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.mode});
    Tqo_PlainPic target(1, 100);
    target.Fill(kFill);
    e.Draw(target, 0, 0, {c.mode, 0, 1000});
    const int rows = c.first < 0 ? 0 : c.last - c.first + 1;
    for (int y = 0; y < 100; ++y) EXPECT_EQ(target.Pixel(0, y), y < rows ? c.first + y + 1 : kFill) << y;
  }
}

TEST_F(SceneElements, HomeMapsShiftSomePiecesAndDrawThemUntinted) {
  TElmHandle e;
  Give(e, scene_test::SolidPicture(2, 2, 0x1234));
  e.PicName = "2100605";
  Tqo_PlainPic target(200, 100);
  target.Fill(kFill);
  e.Draw(target, 100, 50, {0, 3, 21005});
  EXPECT_EQ(target.Pixel(134, 44), 0x1234);
  EXPECT_EQ(target.Pixel(100, 50), kFill);
  // Elsewhere the same piece stays where it is, tinted.
  target.Fill(kFill);
  e.Draw(target, 100, 50, {0, 3, 20005});
  EXPECT_EQ(target.Pixel(100, 50), 0x123F);  // blue 20 + 20, held to 31
  EXPECT_EQ(target.Pixel(134, 44), kFill);
  // Other names on a home map: no shift.
  e.PicName = "2100699";
  target.Fill(kFill);
  e.Draw(target, 100, 50, {0, 0, 24001});
  EXPECT_EQ(target.Pixel(100, 50), 0x1234);
}

TEST_F(SceneElements, TheServersStatesShowHideAndReplacePictures) {
  testkit::MrgWriter pictures;
  pictures.Add("own", scene_test::SolidPicture(3, 3, 0x0101));
  pictures.Add("21500", scene_test::SolidPicture(5, 5, 0x0202));
  pictures.Add("2200607", scene_test::SolidPicture(2, 2, 0x0303));
  Archive("pic/Scene9.mrg", pictures);
  LBW_SceneHandle& s = Create();
  TElmHandle& slot0 = *s.Element(3, 0);
  TElmHandle& slot1 = *s.Element(3, 1);
  slot0.PicName = "own";
  slot1.PicName = "own";
  ASSERT_TRUE(slot1.LoadPicture("own"));
  s.ApplyElementStates({2, 5, 21500}, 2);
  EXPECT_EQ(slot0.State, TElmHandle::kSwitchedOn);
  EXPECT_EQ(slot0.Picture.Width(), 3);
  EXPECT_EQ(slot1.State, TElmHandle::kSwitchedOff);
  EXPECT_TRUE(slot1.Picture.Empty());
  EXPECT_EQ(s.Element(3, 2)->PicName, "21500");
  EXPECT_EQ(s.Element(3, 2)->State, TElmHandle::kSwitchedOn);
  EXPECT_EQ(s.Element(3, 2)->Picture.Width(), 5);

  // A last index past the list reads only the list.
  s.ResetElements();
  s.ApplyElementStates({5}, 200);
  EXPECT_EQ(slot0.State, TElmHandle::kSwitchedOff);
  EXPECT_EQ(slot1.State, TElmHandle::kLoaded);
  // Slot 200 holds no element.
  s.ApplyElementStates(std::vector<uint32_t>(256, 2), 255);
  EXPECT_EQ(s.Element(3, 199)->State, TElmHandle::kSwitchedOn);
  // The fixed places of the home plots.
  std::vector<uint32_t> list(18, 2);
  list[17] = 2200607;
  s.ApplyElementStates(list, 17);
  EXPECT_EQ(s.Element(3, 17)->X, 108);
  EXPECT_EQ(s.Element(3, 17)->Y, 460);
  EXPECT_EQ(s.Element(3, 17)->Picture.Width(), 2);
}

TEST_F(SceneElements, ContestMapElementsShowByTheirSwitchFlagAndTakeTheirPlace) {
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(7));
  OwnMan()->MapNo = 17180;
  testkit::MrgWriter pictures;
  pictures.Add("17152053", scene_test::SolidPicture(2, 2, 0x0505));
  pictures.Add("17152205", scene_test::SolidPicture(2, 2, 0x0606));
  Archive("pic/Scene3.mrg", pictures);
  testkit::SceneMapEntry m = Scene();
  for (int i = 0; i < 10; ++i) m.Layers[1].push_back(Record(i == 9 ? "17152053" : i == 8 ? "17152205" : "x", 10, 10));
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("contest", testkit::EncodeSceneMap(m));
  Tqo_PlainPic target(1400, 1100);
  s.Target = &target;
  target.Fill(kFill);
  s.DrawMiddleElement(0, 0, 0, 0, 9);
  const TElmHandle& e = *s.Element(3, 9);
  EXPECT_EQ(e.X, 1016);
  EXPECT_EQ(e.Y, 1059);
  EXPECT_EQ(e.BaseRow, 80);
  EXPECT_EQ(target.Pixel(1016, 1059), kFill);  // flag 5 is not set
  ControlBarState->SwitchFlags[4] = 1;
  s.DrawMiddleElement(0, 0, 0, 0, 9);
  EXPECT_EQ(target.Pixel(1016, 1059), 0x0505);
  s.DrawMiddleElement(0, 0, 0, 0, 8);  // above the range: always drawn
  EXPECT_EQ(target.Pixel(10, 10), 0x0606);
  EXPECT_TRUE(s.SwitchElementVisible(9, 17152204 + 1));
  EXPECT_FALSE(s.SwitchElementVisible(9, 17152011));  // flag 1
  // Another map draws everything.
  OwnMan()->MapNo = 17151;
  ControlBarState->SwitchFlags.fill(0);
  EXPECT_TRUE(s.SwitchElementVisible(9, 17152053));
}

TEST_F(SceneElements, LayersDrawInTheirOrderAndTheMiddleLayersCanBeHidden) {
  testkit::MrgWriter pictures;
  for (int layer = 2; layer <= 5; ++layer)
    pictures.Add("L" + std::to_string(layer), scene_test::SolidPicture(4, 4, static_cast<uint16_t>(0x1000 * layer)));
  Archive("pic/Scene2.mrg", pictures);
  testkit::SceneMapEntry m = Scene();
  m.Layers[0] = {Record("L2", 0, 0)};
  testkit::SceneElementRecord middle = Record("L3", 10, 0);
  middle.BaseRow = 7;
  m.Layers[1] = {middle, Record("L3", 2000, 0), Record("", 20, 0)};
  m.Layers[2] = {Record("L4", 30, 0)};
  m.Layers[3] = {Record("L5", 40, 0)};
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("layers", testkit::EncodeSceneMap(m));
  Tqo_PlainPic target(100, 10);
  s.Target = &target;
  const auto drawn = [&target](int x) { return target.Pixel(x, 1); };

  target.Fill(kFill);
  std::vector<TSceneElement> list;
  int32_t count = -1;
  s.DrawLowerLayers(0, 0, list, count);
  ASSERT_EQ(count, 2);  // the one at x 2000 is out of view
  EXPECT_EQ(list[0].Index, 0);
  EXPECT_EQ(list[0].DepthKey, 160);
  EXPECT_EQ(list[1].Index, 2);
  EXPECT_EQ(drawn(1), 0x2000);
  EXPECT_EQ(drawn(11), 0);  // the ground without a picture is black; the middle layer waits for the depth pass
  s.DrawMiddleElement(0, 0, 0, 0, 0);
  s.DrawUpperLayers(0, 0);
  EXPECT_EQ(drawn(11), 0x3000);
  EXPECT_EQ(drawn(31), 0x4000);
  EXPECT_EQ(drawn(41), 0x5000);

  s.ShowMiddleLayers = 0;
  target.Fill(kFill);
  s.DrawLowerLayers(0, 0, list, count);
  EXPECT_EQ(count, 0);
  s.DrawUpperLayers(0, 0);
  EXPECT_EQ(drawn(1), 0x2000);
  EXPECT_EQ(drawn(31), 0);
  EXPECT_EQ(drawn(41), 0x5000);

  int32_t x = 0, y = 0, n = 0;
  std::string name;
  s.GetMiddleElement(5, -3, 2, x, y, name, n);
  EXPECT_EQ(name, "0");
  EXPECT_EQ(x, 15);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(n, 3);
  s.GetMiddleElement(0, 0, 0, x, y, name, n);
  EXPECT_EQ(name, "L3");

  // A view at the edge of the 32-bit range neither wraps the visibility
  // test nor the element's place: nothing is in view, the places are far off.
  s.ShowMiddleLayers = 1;
  s.DrawLowerLayers(INT32_MIN + 1, INT32_MIN + 1, list, count);
  EXPECT_EQ(count, 0);
  s.GetMiddleElement(INT32_MIN, INT32_MIN, 2, x, y, name, n);
  EXPECT_EQ(x, INT32_MAX);
  EXPECT_EQ(y, INT32_MAX);
}
