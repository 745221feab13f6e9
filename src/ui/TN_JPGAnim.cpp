#include "ui/TN_JPGAnim.h"

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Host.h"
#include "ui/TPaintContext.h"

TN_JPGAnim* N_JPGAnim = nullptr;

TN_JPGAnim::TN_JPGAnim() { SetBounds(0, 0, platform::kScreenWidth, platform::kScreenHeight); }

TN_JPGAnim::~TN_JPGAnim() {
  if (N_JPGAnim == this) N_JPGAnim = nullptr;
}

void TN_JPGAnim::SetFrames(const std::vector<std::string>& names) {
  Frames.clear();
  if (!CachePicDB) return;
  for (const std::string& name : names) {
    const int32_t index = CachePicDB->FindFullScreenPicture(name);
    if (index >= 0) Frames.push_back(index);
  }
}

void TN_JPGAnim::Play(int32_t startFrame) {
  StartFrame = startFrame < 0 ? 0 : startFrame;
  StartTime = static_cast<uint32_t>(GameTickMs());
  Playing = true;
  SetVisible(true);
}

void TN_JPGAnim::Stop() {
  Playing = false;
  SetVisible(false);
}

int32_t TN_JPGAnim::CurrentFrame() const {
  if (!Playing || FrameMs == 0) return -1;
  const int64_t frame = StartFrame + static_cast<int64_t>((static_cast<uint32_t>(GameTickMs()) - StartTime) / FrameMs);
  return frame < static_cast<int64_t>(Frames.size()) ? static_cast<int32_t>(frame) : -1;
}

void TN_JPGAnim::Paint(const TPaintContext& ctx) {
  if (!Visible || !Playing) return;
  const int32_t frame = CurrentFrame();
  if (frame < 0) {
    Stop();
    if (const auto onEnd = OnEnd) onEnd();
    return;
  }
  if (CachePicDB) CachePicDB->DrawFullScreenPicture(Frames[static_cast<size_t>(frame)], ctx.Target);
  ctx.Claim(this);
}
