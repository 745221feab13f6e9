#include "windows/rewards/TRov_ShowBmp.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TRect.h"
#include "requests/RewardBoxRequests.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TRov_ShowBmp* Rov_ShowBmp = nullptr;

namespace show_bmp {

constexpr int32_t kFrameWidth = 166, kFrameHeight = 139;
constexpr int32_t kPictureX = 220, kPictureY = 200;
// The request of each mode: classic secret key, ultimate keys, classic gold
// key, golden key.
constexpr uint8_t kModeCodes[] = {0x7F, 0x99, 0x83, 0xB1};

}  // namespace show_bmp

TRov_ShowBmp::TRov_ShowBmp() {
  // No border pictures, close box or children: only the bounds.
  SetBounds(kLeft, kTop, kWidth, kHeight);
  CreatedAt = GameClockMs();
}

std::string TRov_ShowBmp::RequestOfMode(int32_t mode) {
  if (mode < 0 || mode > 3) return std::string();
  return std::string{static_cast<char>(0x31), static_cast<char>(show_bmp::kModeCodes[mode])};
}

void TRov_ShowBmp::Show(int32_t mode) {
  Mode = mode;
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_ShowBmp::Close() {
  if (Mode >= 0 && Mode <= 3) SendBoxStep(show_bmp::kModeCodes[Mode]);
  Mode = -1;  // a second close sends nothing
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->RemoveWindow(this);
  }
  if (Rov_ShowBmp == this) FreeGlobalLater(Rov_ShowBmp);
}

void TRov_ShowBmp::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (GameClockMs() - CreatedAt > kOpenMs) return Close();
  PaintWindow(ctx);
}

void TRov_ShowBmp::Draw(const TPaintContext& ctx) {
  using namespace show_bmp;
  if (!CachePicDB) return;
  const bool opened = GameClockMs() - CreatedAt > kClosedMs;
  const int32_t x = Left + kPictureX, y = Top + kPictureY;
  if (Mode == 1 || Mode == 3) {
    const int32_t from = opened ? kFrameWidth : 0;
    CachePicDB->DrawPictureRect(UiPicture(FramesPicture), ctx.Target, x, y, TRect{from, 0, from + kFrameWidth, kFrameHeight}, 1);
  } else {
    CachePicDB->DrawPicture(UiPicture(opened ? OpenedPicture : ClosedPicture), ctx.Target, x, y, 1);
  }
}
