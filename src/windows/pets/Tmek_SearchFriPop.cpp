#include "windows/pets/Tmek_SearchFriPop.h"

#include <string>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"

Tmek_SearchFriPop* SearchFriPop = nullptr;

namespace search_fri_pop {

constexpr int32_t kLineHeight = 15, kTextWidth = 128;
constexpr uint16_t kHotBack = 0xF800, kHotText = 0x07E0, kText = 0x001F;

// The friend's name; empty outside the list.
std::string FriendName(int32_t index) {
  if (!GameSet || index < 0 || index >= static_cast<int32_t>(GameSet->FriendNames.size())) return std::string();
  return GameSet->FriendNames[static_cast<size_t>(index)];
}

}  // namespace search_fri_pop

Tmek_SearchFriPop::Tmek_SearchFriPop() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("mek001");
  Init();
  Tag = -1;
}

int32_t Tmek_SearchFriPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = FirstRow; i < VisibleRows; ++i) {
    const int32_t top = Top + kRowTop + kRowStep * i;
    if (x >= Left + kRowLeft - 1 && x <= Left + kRowRight && y >= top && y <= top + kRowHeight) return i;
  }
  return -1;
}

void Tmek_SearchFriPop::Paint(const TPaintContext& ctx) {
  using namespace search_fri_pop;
  if (!Visible) return;
  if (CachePicDB) {
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, TRect{0, 0, kWidth, kHeight}, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + Width - 15, Top + 20, TRect{0, 0, 10, Height - 49}, 0);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + Width - 15, Top + Height - 29, TRect{0, 286, 10, 296}, 0);
  }
  if (ChineseText)
    for (int32_t i = FirstRow; i < VisibleRows; ++i) {
      const int32_t friendIndex = FriendOfRow(i);
      if (GameSet && friendIndex >= static_cast<int32_t>(GameSet->FriendNames.size())) break;
      const int32_t x = Left + kRowLeft, y = Top + kRowTop + kRowStep * i;
      const bool hot = ctx.MouseX >= x && ctx.MouseX <= Left + kRowRight && ctx.MouseY >= y && ctx.MouseY <= y + kRowHeight;
      ChineseText->DrawText(x, y, hot ? 0 : 1, ctx.Target, FriendName(friendIndex), kLineHeight, kTextWidth,
                            hot ? kHotBack : 0, hot ? kHotText : kText, 0);
    }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tmek_SearchFriPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0 || !PetLifeSkillForm) return;
  PetLifeSkillForm->SetFriendName(FriendOfRow(row));
}
