// The resource radar: its layout, the sweep of twelve 400 ms steps that
// flashes the direction's cell, the strength bar's frames and the beeps by
// level with and without the repeat filter, the two buttons' rules and
// requests, a second reading while the window exists, odd levels and
// directions, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TsoundForm.h"
#include "platform/Input.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WavWriter.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace radar_test {

using R = Tmek_Radar;

// The pictures' colours: the background, the covers, the sweep's cell n
// and the bars' frame f.
constexpr uint16_t kBackground = 0x0841, kUnApply = 0x1082, kUnCancel = 0x18C3;
constexpr uint16_t SweepCell(int n) { return static_cast<uint16_t>(0x0400 + n); }
constexpr uint16_t RedFrame(int f) { return static_cast<uint16_t>(0xF800 + f); }
constexpr uint16_t YellowFrame(int f) { return static_cast<uint16_t>(0xFFE0 - f); }
constexpr uint16_t GreenFrame(int f) { return static_cast<uint16_t>(0x07E0 + f); }
constexpr uint16_t kApplyColour = 0x2104, kCancelColour = 0x3186;

const std::vector<std::string> kBeeps = {"radars1", "radars2", "radars3", "radars4", "radars5"};

std::string Plain(int w, int h, uint16_t colour) {
  return testkit::EncodePlainPic(w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour));
}

// `cells` cells of w x h side by side, cell i in colour(i).
template <typename F>
std::string Strip(int cells, int w, int h, F colour) {
  std::vector<uint16_t> pixels(static_cast<size_t>(cells * w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < cells * w; ++x) pixels[static_cast<size_t>(y * cells * w + x)] = colour(x / w);
  return testkit::EncodePlainPic(cells * w, h, pixels);
}

class RadarWindow : public command_test::CommandWorld {
 protected:
  RadarWindow() {
    SetProgramStartTime();
    testkit::MrgWriter pictures;
    pictures.Add("radar", Plain(R::kWidth, R::kHeight, kBackground));
    pictures.Add("radar01", Strip(9, R::kCellSize, R::kCellSize, SweepCell));
    pictures.Add("radarR", Strip(6, R::kBarFrameWidth, R::kBarFrameHeight, RedFrame));
    pictures.Add("radarY", Strip(6, R::kBarFrameWidth, R::kBarFrameHeight, YellowFrame));
    pictures.Add("radarG", Strip(6, R::kBarFrameWidth, R::kBarFrameHeight, GreenFrame));
    pictures.Add("UnApp", Plain(40, 20, kUnApply));
    pictures.Add("UnCan", Plain(40, 20, kUnCancel));
    // Three frames of 40 x 20 each (normal, pressed, disabled).
    pictures.Add("AppRes_s", Plain(120, 20, kApplyColour));
    pictures.Add("CanSer_s", Plain(120, 20, kCancelColour));
    EXPECT_TRUE(pictures.Write(data_.File("pic/menu2.mrg")));
    // The cache opens its archives when it is made.
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    testkit::MrgWriter sounds;
    for (const std::string& name : kBeeps) sounds.Add(name, testkit::EncodeWav(44100, 2, std::vector<int16_t>(88200, 100)));
    EXPECT_TRUE(sounds.Write(data_.File("radar.mrg")));
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{data_.File("radar.mrg")});
    // Only the radar draws onto the frame.
    ControlForm->SetVisible(false);
    NoteForm->SetVisible(false);
  }

  // A cleared frame with the windows painted.
  void Draw() {
    frame_.Fill(0);
    Frame();
  }
  uint16_t At(int32_t x, int32_t y) const { return frame_.Pixel(R::kLeft + x, R::kTop + y); }
  // The beeps started since the last call (each plays for two seconds, so
  // none ends between calls).
  int NewBeeps() {
    const int now = SoundForm->PlayingEffects();
    const int started = now - beeps_;
    beeps_ = now;
    return started;
  }
  // Runs the twelve sweep steps, one frame 401 ms after another.
  void Sweep() {
    for (int i = 0; i < R::kSweepSteps; ++i) {
      Wait(R::kSweepStepMs + 1);
      Draw();
    }
    ASSERT_EQ(mek_Radar->SweepCount, R::kSweepSteps);
  }
  void Click(const Tqo_Button* button) {
    const int32_t x = R::kLeft + button->Left + 5, y = R::kTop + button->Top + 5;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  }

 private:
  int beeps_ = 0;
};

TEST_F(RadarWindow, AReadingOpensTheWindowInTheCornerWithItsButtonsBelow) {
  ShowRadarReading(3, 2, 77);
  ASSERT_NE(mek_Radar, nullptr);
  const R& r = *mek_Radar;
  EXPECT_EQ(r.Left, 690);
  EXPECT_EQ(r.Top, 344);
  EXPECT_EQ(r.Width, 101);
  EXPECT_EQ(r.Height, 102);
  EXPECT_TRUE(r.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(mek_Radar));
  EXPECT_NE(MenuHandler->ModalWindow, mek_Radar) << "focused, not modal";
  ASSERT_NE(r.ApplyButton, nullptr);
  ASSERT_NE(r.CancelButton, nullptr);
  EXPECT_EQ((std::vector<int32_t>{r.ApplyButton->Left, r.ApplyButton->Top, r.ApplyButton->Width, r.ApplyButton->Height}),
            (std::vector<int32_t>{0, 102, 40, 20}));
  EXPECT_EQ((std::vector<int32_t>{r.CancelButton->Left, r.CancelButton->Top, r.CancelButton->Width, r.CancelButton->Height}),
            (std::vector<int32_t>{60, 102, 40, 20}));
  EXPECT_FALSE(r.ApplyButton->Visible) << "Start hides both buttons";
  EXPECT_FALSE(r.CancelButton->Visible);
  EXPECT_EQ(r.Level, 3);
  EXPECT_EQ(r.ZoneId, 77);
  EXPECT_EQ(r.OpenTime, GameClockMs());
  EXPECT_EQ(r.AnimationTime, GameClockMs());
  Draw();
  EXPECT_EQ(At(0, 0), kBackground);
  EXPECT_EQ(At(R::kCentreX, R::kCentreY), SweepCell(0)) << "the centre cell";
  EXPECT_EQ(At(0, 102), kUnApply);
  EXPECT_EQ(At(60, 102), kUnCancel);
}

TEST_F(RadarWindow, LevelZeroEnablesApplyAtOnceLevelThreeOnlyCancelAfterFiveMinutes) {
  ShowRadarReading(0, 1, 5);
  Draw();
  EXPECT_TRUE(mek_Radar->ApplyButton->Visible);
  EXPECT_TRUE(mek_Radar->CancelButton->Visible);
  EXPECT_EQ(At(1, 103), kApplyColour);
  EXPECT_EQ(At(61, 103), kCancelColour);

  ShowRadarReading(3, 1, 5);
  Draw();
  EXPECT_FALSE(mek_Radar->ApplyButton->Visible);
  EXPECT_FALSE(mek_Radar->CancelButton->Visible);
  Wait(R::kCancelLockMs);
  Draw();
  EXPECT_FALSE(mek_Radar->CancelButton->Visible) << "300,000 ms exactly still locks";
  EXPECT_EQ(At(61, 103), kUnCancel);
  Wait(1);
  Draw();
  EXPECT_TRUE(mek_Radar->CancelButton->Visible);
  EXPECT_FALSE(mek_Radar->ApplyButton->Visible);
  EXPECT_EQ(At(61, 103), kCancelColour);
  EXPECT_EQ(At(1, 103), kUnApply);
}

TEST_F(RadarWindow, TheButtonsSendTheZoneWithOneOrTwoAndKeepTheWindow) {
  ShowRadarReading(0, 4, 0x1234);
  Draw();
  TakeRequests();
  Click(mek_Radar->ApplyButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A0 02] + uint16 4660 + uint8 1")}));
  Wait(300);
  Draw();
  Click(mek_Radar->CancelButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A0 02] + uint16 4660 + uint8 2")}));
  Draw();
  ASSERT_NE(mek_Radar, nullptr);
  EXPECT_TRUE(MenuHandler->HasWindow(mek_Radar));
}

TEST_F(RadarWindow, TheSweepFlashesTheDirectionOnceEvery400MsForTwelveSteps) {
  ShowRadarReading(2, 5, 9);
  const TPoint cell = R::DirectionOffset(5);
  EXPECT_EQ(cell, (TPoint{30, 54}));
  EXPECT_EQ(mek_Radar->DirectionCell, Rect(5 * 41, 0, 6 * 41, 41));
  // A step needs more than 400 ms.
  Wait(R::kSweepStepMs);
  Draw();
  EXPECT_EQ(mek_Radar->SweepCount, 0);
  EXPECT_NE(At(cell.X + 1, cell.Y + 1), SweepCell(5));
  for (int step = 1; step <= R::kSweepSteps; ++step) {
    SCOPED_TRACE(step);
    Wait(1);
    Draw();
    EXPECT_EQ(mek_Radar->SweepCount, step);
    EXPECT_EQ(At(cell.X + 1, cell.Y + 1), SweepCell(5)) << "the step's frame flashes the cell";
    EXPECT_EQ(mek_Radar->SoundTime, GameClockMs());
    Wait(R::kSweepStepMs);
    Draw();
    EXPECT_EQ(mek_Radar->SweepCount, step);
    if (step < R::kSweepSteps) EXPECT_NE(At(cell.X + 1, cell.Y + 1), SweepCell(5)) << "and only that frame";
  }
  EXPECT_EQ(At(R::kBarX + 1, R::kBarY + 1), YellowFrame(mek_Radar->BarFrame)) << "then the bar";
  EXPECT_EQ(NewBeeps(), 0) << "the sweep is silent";
}

TEST_F(RadarWindow, EveryDirectionHasItsCellAndOffset) {
  const TPoint offsets[] = {{28, 7}, {55, 5}, {55, 29}, {55, 56}, {30, 54}, {4, 56}, {4, 29}, {4, 5}};
  for (uint8_t d = 1; d <= 8; ++d) {
    SCOPED_TRACE(int{d});
    EXPECT_EQ(R::DirectionOffset(d), offsets[d - 1]);
    ShowRadarReading(1, d, 3);
    EXPECT_EQ(mek_Radar->DirectionCell, Rect(d * 41, 0, d * 41 + 41, 41));
    EXPECT_EQ(mek_Radar->CellOffset, offsets[d - 1]);
  }
}

TEST_F(RadarWindow, ADirectionOutsideOneToEightFlashesNothing) {
  for (uint8_t d : {0, 9, 255}) {
    SCOPED_TRACE(int{d});
    ShowRadarReading(1, d, 3);
    EXPECT_TRUE(mek_Radar->DirectionCell.IsEmpty());
    Wait(R::kSweepStepMs + 1);
    Draw();
    // Only the background and the centre cell: no cell anywhere else.
    for (const TPoint p : {TPoint{1, 1}, TPoint{80, 80}, TPoint{5, 90}})
      EXPECT_EQ(At(p.X, p.Y), kBackground) << p.X << "," << p.Y;
    FreeGlobal(&mek_Radar);
  }
}

TEST_F(RadarWindow, TheBarStepsByTheLevelsIntervalAndWrapsAfterFrameFive) {
  ShowRadarReading(0, 1, 3);
  Sweep();
  Draw();
  const uint8_t first = mek_Radar->BarFrame;
  EXPECT_EQ(At(R::kBarX, R::kBarY), RedFrame(first));
  Wait(50);
  Draw();
  EXPECT_EQ(mek_Radar->BarFrame, first) << "level 0 steps after more than 50 ms";
  std::vector<int> frames;
  for (int i = 0; i < 7; ++i) {
    Wait(51);
    Draw();
    frames.push_back(mek_Radar->BarFrame);
    EXPECT_EQ(At(R::kBarX + 92, R::kBarY + 93), RedFrame(mek_Radar->BarFrame));
  }
  std::vector<int> expected;
  for (int i = 1; i <= 7; ++i) expected.push_back((first + i) % 6);
  EXPECT_EQ(frames, expected);
  // The pictures and intervals of the table.
  const struct {
    uint8_t level;
    std::string bar;
    uint32_t frameMs;
    std::string sound;
    uint32_t soundMs;
    bool filter;
  } rows[] = {{0, "radarR", 50, "radars1", 80, false},   {1, "radarR", 80, "radars1", 400, true},
              {2, "radarY", 160, "radars2", 800, true},  {3, "radarY", 200, "radars3", 1000, true},
              {4, "radarG", 280, "radars4", 1500, true}, {5, "radarG", 330, "radars5", 2000, true},
              {6, "radarG", 330, "radars5", 2000, true}, {255, "radarG", 330, "radars5", 2000, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(int{row.level});
    const R::TLevelRow& r = R::LevelRow(row.level);
    EXPECT_EQ(r.Bar, row.bar);
    EXPECT_EQ(r.FrameMs, row.frameMs);
    EXPECT_EQ(r.Sound, row.sound);
    EXPECT_EQ(r.SoundMs, row.soundMs);
    EXPECT_EQ(r.RepeatFilter, row.filter);
  }
}

TEST_F(RadarWindow, LevelZeroBeepsEveryFrameAfter80MsWithoutTheFilter) {
  ShowRadarReading(0, 1, 3);
  Sweep();
  NewBeeps();
  Wait(80);
  Draw();
  EXPECT_EQ(NewBeeps(), 0) << "80 ms are not more than 80";
  for (int i = 0; i < 5; ++i) {
    Wait(1);
    Draw();
    EXPECT_EQ(NewBeeps(), 1) << "no 720 ms filter at level 0";
    EXPECT_EQ(mek_Radar->SoundTime, GameClockMs());
    Wait(80);
  }
}

TEST_F(RadarWindow, LevelOneBeepsEvery400MsThroughTheRepeatFilter) {
  ShowRadarReading(1, 1, 3);
  Sweep();
  NewBeeps();
  Wait(401);
  Draw();
  EXPECT_EQ(NewBeeps(), 1);
  Wait(401);
  Draw();
  EXPECT_EQ(NewBeeps(), 0) << "the same beep within 720 ms is skipped";
  EXPECT_EQ(mek_Radar->SoundTime, GameClockMs()) << "the beep's time is taken all the same";
  Wait(401);
  Draw();
  EXPECT_EQ(NewBeeps(), 1);
}

TEST_F(RadarWindow, ASecondReadingGoesStraightToTheBarWithTheNewValues) {
  ShowRadarReading(4, 1, 3);
  Sweep();
  Wait(1000);
  ShowRadarReading(0, 6, 8);
  R& r = *mek_Radar;
  EXPECT_EQ(r.SweepCount, R::kSweepSteps);
  EXPECT_EQ(r.Level, 0);
  EXPECT_EQ(r.ZoneId, 8);
  EXPECT_EQ(r.CellOffset, (TPoint{4, 56}));
  EXPECT_EQ(r.OpenTime, GameClockMs());
  Wait(1);
  Draw();
  EXPECT_EQ(At(R::kBarX, R::kBarY), RedFrame(r.BarFrame)) << "the bar of level 0 at once";
  EXPECT_TRUE(r.ApplyButton->Visible);
}

TEST_F(RadarWindow, CloseTakesTheWindowAway) {
  ShowRadarReading(2, 3, 3);
  Draw();
  Tmek_Radar* window = mek_Radar;
  window->Close();
  EXPECT_EQ(mek_Radar, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(window));
  Draw();
  EXPECT_EQ(At(1, 1), 0) << "nothing draws any more";
  // A later reading makes a new window.
  ShowRadarReading(2, 3, 3);
  ASSERT_NE(mek_Radar, nullptr);
  EXPECT_EQ(mek_Radar->SweepCount, 0);
}

}  // namespace radar_test
