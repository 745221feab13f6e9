// The war map's one-time set-up on the first logic frame of a battle: the
// animated marks of the twelve-gates map, the figures' marks of the second
// twelve map and the camera of the war kinds that start on the own fighter.
#include <array>
#include <cstdint>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace war_map_set_up {

constexpr uint8_t kTwelveWarKind = 14;
constexpr int32_t kAnimatedMarksMap = 1739900;
constexpr int32_t kFigureMarksMap = 1739700;
// The animated marks cover columns 40..45 by rows 37..42; each starts at a
// counter of its own (0..41), drawn locally, so clients differ.
constexpr int32_t kFirstColumn = 40, kLastColumn = 45, kFirstRow = 37, kLastRow = 42;
constexpr int32_t kMarkFrames = 42;
struct TMarkCell {
  uint8_t col, row;
};
constexpr std::array<TMarkCell, 4> kFigureMarks{{{35, 32}, {52, 53}, {51, 37}, {38, 51}}};
constexpr uint8_t kAnimatedList = 1, kFigureList = 2;
constexpr uint16_t kFigurePicture = 1;

bool FollowsOwnFighter(uint8_t warKind) { return warKind == 27 || warKind == 28 || warKind == 29 || warKind == 31; }

}  // namespace war_map_set_up

void TVH::WarMapSetUp() {
  using namespace war_map_set_up;
  if (!warMapSetUpPending) return;
  warMapSetUpPending = 0;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind == kTwelveWarKind && f.battleMapId == kAnimatedMarksMap) {
    // The marks go after those already listed; a full list keeps its marks.
    for (int32_t col = kFirstColumn; col <= kLastColumn; ++col)
      for (int32_t row = kFirstRow; row <= kLastRow; ++row)
        f.SetCellMark(static_cast<uint8_t>(col), static_cast<uint8_t>(row), false,
                      static_cast<uint16_t>(ProgramRandom(kMarkFrames)), kAnimatedList);
    if (!WarEffectPicture("twelve_5")) LoadWarEffectPictures();
  } else if (f.warKind == kTwelveWarKind && f.battleMapId == kFigureMarksMap) {
    for (const TMarkCell& c : kFigureMarks) f.SetCellMark(c.col, c.row, false, kFigurePicture, kFigureList);
  } else if (FollowsOwnFighter(f.warKind)) {
    const Human& own = f.sideA[0];
    f.UpdateCameraTarget(own.drawX, own.drawY);
  }
}
