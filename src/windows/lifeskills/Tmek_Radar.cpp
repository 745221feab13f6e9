#include "windows/lifeskills/Tmek_Radar.h"

#include <string_view>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/objects/WorldObjectHooks.h"

Tmek_Radar* mek_Radar = nullptr;

namespace radar_window {

using W = Tmek_Radar;

constexpr uint8_t kDirections = 8;
// Direction 1..8's cell offset in the window.
constexpr std::array<TPoint, kDirections> kDirectionOffsets{
    {{28, 7}, {55, 5}, {55, 29}, {55, 56}, {30, 54}, {4, 56}, {4, 29}, {4, 5}}};
constexpr std::array<const char*, 3> kBarNames{"radarR", "radarY", "radarG"};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"AppRes_s", "AppRes"},
     .Bounds = {W::kApplyLeft, W::kButtonTop, 40, 20}, .Slot = ChildSlot<&W::ApplyButton>, .Event = Call<&W::ApplyClick>},
    {.Kind = TChildKind::Button, .Picture = {"CanSer_s", "CanSer"},
     .Bounds = {W::kCancelLeft, W::kButtonTop, 40, 20}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::CancelClick>},
};

void DrawPart(const TPaintContext& ctx, int32_t picture, int32_t x, int32_t y, const TRect& part) {
  if (CachePicDB) CachePicDB->DrawPictureRect(picture, ctx.Target, x, y, part, 1);
}

}  // namespace radar_window

const std::array<Tmek_Radar::TLevelRow, Tmek_Radar::kWeakestLevel + 1> Tmek_Radar::LevelRows{{
    {"radarR", 50, "radars1", 80, false},
    {"radarR", 80, "radars1", 400, true},
    {"radarY", 160, "radars2", 800, true},
    {"radarY", 200, "radars3", 1000, true},
    {"radarG", 280, "radars4", 1500, true},
    {"radarG", 330, "radars5", 2000, true},
}};

const Tmek_Radar::TLevelRow& Tmek_Radar::LevelRow(uint8_t level) {
  return LevelRows[level > kWeakestLevel ? kWeakestLevel : level];
}

TPoint Tmek_Radar::DirectionOffset(uint8_t direction) {
  using namespace radar_window;
  if (direction < 1 || direction > kDirections) return {};
  return kDirectionOffsets[static_cast<size_t>(direction - 1)];
}

Tmek_Radar::Tmek_Radar() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  RadarPicture = UiPicture("radar");
  SweepPicture = UiPicture("radar01");
  for (size_t i = 0; i < BarPictures.size(); ++i) BarPictures[i] = UiPicture(radar_window::kBarNames[i]);
  UnApplyPicture = UiPicture("UnApp");
  UnCancelPicture = UiPicture("UnCan");
  BuildChildren(this, radar_window::kChildren);
  SetVisible(true);
}

int32_t Tmek_Radar::BarPictureOf(const TLevelRow& row) const {
  for (size_t i = 0; i < BarPictures.size(); ++i)
    if (std::string_view(row.Bar) == radar_window::kBarNames[i]) return BarPictures[i];
  return -1;
}

void Tmek_Radar::Start(uint8_t direction) {
  Direction = direction;
  CellOffset = DirectionOffset(direction);
  // A direction without an offset has no cell: nothing flashes.
  const bool known = CellOffset != TPoint{};
  const int32_t cellLeft = known ? direction * kCellSize : 0;
  DirectionCell = known ? Rect(cellLeft, 0, cellLeft + kCellSize, kCellSize) : TRect{};
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
  if (ApplyButton) ApplyButton->SetVisible(false);
  if (CancelButton) CancelButton->SetVisible(false);
}

void Tmek_Radar::DrawStrengthBar(const TPaintContext& ctx, int32_t picture, uint32_t interval) {
  const uint32_t now = GameClockMs();
  if (now - AnimationTime > interval) {
    AnimationTime = now;
    BarFrame = BarFrame >= kLastBarFrame ? 0 : static_cast<uint8_t>(BarFrame + 1);
  }
  const int32_t left = BarFrame * kBarFrameWidth;
  radar_window::DrawPart(ctx, picture, Left + kBarX, Top + kBarY, Rect(left, 0, left + kBarFrameWidth, kBarFrameHeight));
}

void Tmek_Radar::ApplyClick() {
  if (MsgSender) MsgSender->SendRadarAction(ZoneId, kApply);
}

void Tmek_Radar::CancelClick() {
  if (MsgSender) MsgSender->SendRadarAction(ZoneId, kCancel);
}

void Tmek_Radar::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (mek_Radar == this) FreeGlobalLater(mek_Radar);
}

void Tmek_Radar::Draw(const TPaintContext& ctx) {
  const uint32_t now = GameClockMs();
  if (CachePicDB) CachePicDB->DrawPicture(RadarPicture, ctx.Target, Left, Top, 1);
  if (Level != 0 && CachePicDB) CachePicDB->DrawPicture(UnApplyPicture, ctx.Target, Left + kApplyLeft, Top + kButtonTop, 1);
  if (ApplyButton) ApplyButton->SetVisible(Level == 0);
  const bool cancelLocked = Level != 0 && now - OpenTime <= kCancelLockMs;
  if (cancelLocked && CachePicDB)
    CachePicDB->DrawPicture(UnCancelPicture, ctx.Target, Left + kCancelLeft, Top + kButtonTop, 1);
  if (CancelButton) CancelButton->SetVisible(!cancelLocked);
  if (SweepCount >= kSweepSteps) {
    const TLevelRow& row = LevelRow(Level);
    DrawStrengthBar(ctx, BarPictureOf(row), row.FrameMs);
    if (now - SoundTime > row.SoundMs) {
      PlaySoundEffect(row.Sound, row.RepeatFilter);
      SoundTime = now;
    }
    return;
  }
  radar_window::DrawPart(ctx, SweepPicture, Left + kCentreX, Top + kCentreY, Rect(0, 0, kCellSize, kCellSize));
  if (now - AnimationTime <= kSweepStepMs) return;
  AnimationTime = now;
  SoundTime = now;
  ++SweepCount;
  if (!DirectionCell.IsEmpty()) radar_window::DrawPart(ctx, SweepPicture, Left + CellOffset.X, Top + CellOffset.Y, DirectionCell);
}

void Tmek_Radar::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}

void ShowRadarReading(uint8_t level, uint8_t direction, uint16_t zone) {
  if (!mek_Radar) CreateGlobalWindow(mek_Radar, "mek_Radar", true);
  const uint32_t now = GameClockMs();
  mek_Radar->AnimationTime = now;
  mek_Radar->OpenTime = now;
  mek_Radar->Level = level;
  mek_Radar->ZoneId = zone;
  mek_Radar->Start(direction);
}

void InstallRadarHooks() {
  WorldObjectHooks.CloseRadarOnNode.Set([](uint16_t node) {
    if (mek_Radar && mek_Radar->ZoneId == node) mek_Radar->Close();
  });
  StageLifetime().Record("radar hooks", nullptr, [](void*) { WorldObjectHooks.CloseRadarOnNode.Clear(); });
}
