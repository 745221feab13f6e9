#pragma once
// The resource radar: the small window in the lower right corner that shows
// the server's reading after a prospect, a strength level 0..5 (0 the
// strongest) and one of eight directions towards a resource zone. One
// global instance (mek_Radar), nil while it is closed; ShowRadarReading
// makes it on the first reading.
//
// A reading first sweeps: twelve steps of 400 ms of game clock, each
// flashing the direction's cell for one frame over the centre picture.
// Then the strength bar runs, its frames and its beep paced by the level
// (LevelRows). A later reading while the window exists renews the level,
// the zone, the direction and the times only: the sweep count stays, so
// it goes straight to the bar.
//
// Two buttons below the window answer the server ([A0 02] + zone + 1 or
// 2) and leave it open: apply ("AppRes_s" / "AppRes") only at level 0, a
// cover "UnApp" in its place otherwise; cancel ("CanSer_s" / "CanSer") at
// level 0 or once more than 300,000 ms passed since the reading, a cover
// "UnCan" before. The window goes when the own character's new world
// object with the radar's zone id arrives (Close).
//
// Layout (window coordinates): "radar" 101 x 102 at (690, 344), no
// border; the centre cell of "radar01" (41 x 41 cells, cell n at source x
// 41 n; cell 0 the centre) at (29, 31), direction n's cell at
// DirectionOffset(n); the bar's 93 x 94 frames (frame f at source x 93 f,
// six frames) at (4, 4); apply at (0, 102) and cancel at (60, 102), 40 x 20.
#include <array>
#include <cstdint>

#include "media/TRect.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_Radar : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 690, kTop = 344, kWidth = 101, kHeight = 102;
  static constexpr int32_t kButtonTop = 102, kApplyLeft = 0, kCancelLeft = 60;
  static constexpr int32_t kCentreX = 29, kCentreY = 31, kCellSize = 41;
  static constexpr int32_t kBarX = 4, kBarY = 4, kBarFrameWidth = 93, kBarFrameHeight = 94;
  static constexpr uint8_t kLastBarFrame = 5;
  static constexpr uint8_t kSweepSteps = 12;
  static constexpr uint32_t kSweepStepMs = 400;
  static constexpr uint32_t kCancelLockMs = 300000;
  static constexpr uint8_t kWeakestLevel = 5;
  static constexpr int32_t kApply = 1, kCancel = 2;

  // How a level shows: the bar's picture and frame interval, the beep and
  // its interval, and whether the beep skips a repeat within 720 ms.
  struct TLevelRow {
    const char* Bar;
    uint32_t FrameMs;
    const char* Sound;
    uint32_t SoundMs;
    bool RepeatFilter;
  };
  static const std::array<TLevelRow, kWeakestLevel + 1> LevelRows;
  // The row of a level; a level above 5 shows as 5.
  static const TLevelRow& LevelRow(uint8_t level);
  // Where direction 1..8's cell lies in the window; (0, 0) for another
  // direction, which has no cell.
  static TPoint DirectionOffset(uint8_t direction);

  Tmek_Radar();

  // The reading's direction: its cell and offset (a direction outside
  // 1..8 flashes nothing); the window is focused, not modal, and both
  // buttons hide until the next Draw.
  void Start(uint8_t direction);
  // One frame of the strength bar: the frame steps (5 wraps to 0) when
  // more than `interval` ms passed since AnimationTime, then the current
  // frame of the picture is drawn.
  void DrawStrengthBar(const TPaintContext& ctx, int32_t picture, uint32_t interval);
  void ApplyClick();
  void CancelClick();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t RadarPicture = -1, SweepPicture = -1, UnApplyPicture = -1, UnCancelPicture = -1;
  // The bar pictures "radarR", "radarY", "radarG".
  std::array<int32_t, 3> BarPictures{-1, -1, -1};
  Tqo_Button* ApplyButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  uint8_t SweepCount = 0;  // sweep steps done; above 11 the bar runs
  uint8_t BarFrame = 0;    // 0..5
  uint8_t Level = kWeakestLevel;
  uint16_t ZoneId = 0;
  uint8_t Direction = 0;
  TRect DirectionCell{};  // the direction's cell of "radar01"
  TPoint CellOffset{};    // where it is drawn in the window
  uint32_t AnimationTime = 0;  // game clock of the last sweep step or bar frame
  uint32_t OpenTime = 0;       // game clock of the reading
  uint32_t SoundTime = 0;      // game clock of the last beep (or sweep step)

 private:
  int32_t BarPictureOf(const TLevelRow& row) const;
  bool closing_ = false;
};

extern Tmek_Radar* mek_Radar;

// A reading with result 1: the window is made and registered when there is
// none; its animation and open times become the game clock, it takes the
// level and the zone, then Start(direction).
void ShowRadarReading(uint8_t level, uint8_t direction, uint16_t zone);
// Sets the world objects' radar step (world/objects/WorldObjectHooks.h) for the
// game stage: the radar open on a node closes when that node goes.
void InstallRadarHooks();
