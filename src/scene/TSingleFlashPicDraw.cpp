#include "scene/TSingleFlashPicDraw.h"

#include <cstdio>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TFlashPicManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/map/TMapDrawSink.h"

bool TSingleFlashPicDraw::Start(int32_t id, uint32_t seconds) {
  if (frames_ && frames_->Definition && frames_->Definition->Id != id) return false;
  if (!frames_) {
    frames_ = FlashPicManager ? FlashPicManager->GetFrames(id) : nullptr;
    if (!frames_) return false;
  }
  frame_ = frames_->Definition ? frames_->Definition->FirstFrame : 0;
  lastStep_ = GameClockMs();
  remaining_ = seconds;
  accumulator_ = 0;
  playing_ = true;
  return true;
}

void TSingleFlashPicDraw::Stop() {
  frames_ = nullptr;
  frame_ = 0;
  lastStep_ = 0;
  remaining_ = 0;
  accumulator_ = 0;
  playing_ = false;
}

bool TSingleFlashPicDraw::IsActive() const {
  if (!playing_ || !frames_ || !frames_->Definition || !frames_->Definition->Enabled) return false;
  if (frames_->Definition->Kind == 1) return frames_->Picture && !frames_->Picture->Empty();
  return true;
}

int32_t TSingleFlashPicDraw::PictureId() const {
  return frames_ && frames_->Definition ? frames_->Definition->Id : 0;
}

const TSingleFlashPicDef* TSingleFlashPicDraw::Definition() const {
  return playing_ && frames_ ? frames_->Definition : nullptr;
}

void TSingleFlashPicDraw::NextFrame() {
  ++frame_;
  if (frame_ >= frames_->FrameCount) frame_ = frames_->Definition->FirstFrame;
}

void TSingleFlashPicDraw::Draw(int32_t x, int32_t y, int32_t viewY, int32_t viewX) {
  if (!IsActive()) return;
  const TSingleFlashPicDef& def = *frames_->Definition;
  const int32_t w = frames_->FrameWidth, h = frames_->FrameHeight, f = frame_;
  const TRect src = frames_->Layout == 1 ? TRect{f * w, 0, (f + 1) * w, h} : TRect{0, f * h, w, (f + 1) * h};
  int32_t px = x - viewX + def.AnchorX, py = y - viewY + def.AnchorY;
  if (def.AnchorMode == 2) {
    px -= w / 2;
    py -= h / 2;
  }
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  auto place = [&](uint8_t placement, int32_t ox, int32_t oy) {
    if (placement == 1) {
      px += ox;
      py += oy;
    } else if (placement == 2) {
      px = viewX - w / 2 + ox;
      py = viewY - h / 2 + oy;
    }
  };
  if (mode == 2) place(def.BattlePlacement, def.BattleX, def.BattleY);
  if (mode == 0) place(def.TilePlacement, def.TileX, def.TileY);
  if (def.Kind == 1) DrawSink().SheetAdditive(*frames_->Picture, px, py, src, TRect{});

  const uint32_t now = GameClockMs();
  const uint32_t elapsed = now - lastStep_;
  if (elapsed <= def.Interval) return;
  if (remaining_ > 0) {
    accumulator_ += elapsed;
    if (accumulator_ > 1000) {
      --remaining_;
      accumulator_ -= 1000;
      if (remaining_ <= 1) {
        playing_ = false;
        TNetCommon_Write w;
        w.WriteByte(0x3A);
        w.WriteByte(0x03);
        w.WriteWord(static_cast<uint16_t>(def.Id));
        if (MsgSender) MsgSender->SendFamily9F(w.GetData());
        return;
      }
    }
  }
  lastStep_ = now;
  NextFrame();
}

std::string TSingleFlashPicDraw::RemainingText() const {
  if (!frames_) return "失效";
  if (remaining_ == 0) return "(永久)";
  const uint32_t days = remaining_ / 86400;
  uint32_t rest = remaining_ % 86400;
  const uint32_t hours = rest / 3600;
  rest %= 3600;
  const uint32_t minutes = rest / 60, seconds = rest % 60;
  std::string text;
  char buf[32];
  if (days > 0) {
    std::snprintf(buf, sizeof buf, "%u天", days);
    text += buf;
  }
  if (hours > 0) {
    std::snprintf(buf, sizeof buf, "%u时", hours);
    text += buf;
  }
  if (days == 0 && hours == 0) {
    if (minutes > 0) {
      std::snprintf(buf, sizeof buf, "%u分", minutes);
      text += buf;
    }
    if (seconds > 0) {
      std::snprintf(buf, sizeof buf, "%u秒", seconds);
      text += buf;
    }
  }
  return text.empty() ? text : "(" + text + ")";
}
