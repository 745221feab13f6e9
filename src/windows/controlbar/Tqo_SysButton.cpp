#include "windows/controlbar/Tqo_SysButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "games/windows/TableGameWindows.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/CommandMaps.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TSysButtonColumn* SysButtonColumn = nullptr;

namespace {

constexpr int32_t kSlideButton = 5;
constexpr uint8_t kHovered = 1, kPressed = 2, kFirstAnimation = 3, kLastAnimation = 8;
constexpr uint8_t kInventoryClosedMode = 9;

bool SysButtonIn(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

int32_t SysButtonSceneMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

void Hide(Tqo_GrBasic* window) {
  if (!window) return;
  if (MenuHandler) MenuHandler->SetWindowVisible(window, false);
  else window->SetVisible(false);
}

void Focus(Tqo_GrBasic* window) {
  if (!window) return;
  if (MenuHandler) MenuHandler->SetFocus(window);
  else window->SetVisible(true);
}

}  // namespace

Tqo_SysButton::Tqo_SysButton(int32_t tag, int32_t picture, int32_t tabPicture)
    : Tqo_Button(nullptr), TabPicture(tabPicture) {
  Tag = tag;
  PictureId = picture;
}

void Tqo_SysButton::ToggleSlide() {
  SlidOut = SlidOut ? 0 : 1;
  SlideStart = GameClockMs();
}

bool Tqo_SysButton::Frozen() {
  if (VH_Fight) return true;
  const int32_t map = OwnMan() ? OwnMan()->MapNo : SysButtonSceneMap();
  // The headquarters layout editor covers the column's place.
  if (SysButtonIn(map, 9606, 9613) && Zil_ZoneWorkForm) return true;
  return SysButtonIn(map, 17011, 17090);
}

void Tqo_SysButton::MouseEnter() {
  if (Tag == kSlideButton) {
    State = kHovered;
    Animating = 0;
  } else {
    Animating = 1;
  }
  Tqo_Button::MouseEnter();
}

void Tqo_SysButton::MouseLeave() {
  Animating = 0;
  State = 0;
  Tqo_Button::MouseLeave();
}

void Tqo_SysButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || Frozen()) return;
  State = kPressed;
  PressCount = 0;
  Press();
}

void Tqo_SysButton::Press() {
  const bool opensWindow = Tag >= 0 && Tag <= 3;
  const bool quiz = Role && Role->QuizRunning == 1;
  if (opensWindow && (Rov_StitchQA || quiz)) return Notice("「智力大挑战活动尚未结束」");
  if (opensWindow && SharkRaceWindowsVisible()) return;
  const int32_t map = SysButtonSceneMap();
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && quiz) return Notice("「智力大挑战活动尚未结束」");
  if (opensWindow && (SysButtonIn(map, 1741, 1743) || map == 6457)) return Notice("特殊场景不能使用此指令");
  if (IsSilentCommandMap(map)) return;
  switch (Tag) {
    case 0:
      if (OwnIsMerchant()) return Notice("商人,不能使用此指令");
      Focus(WugonForm);
      if (Tqo_Role::RefreshSkillsHook) Tqo_Role::RefreshSkillsHook();
      Hide(InfoForm), Hide(InfoForm2), Hide(CommandForm), Hide(SysForm), Hide(ItemForm);
      return;
    case 1:
      // The sheet keeps its page; it is filled each time it opens.
      if (OwnIsMerchant()) {
        Focus(InfoForm2);
        if (InfoForm2) InfoForm2->Refresh();
      } else {
        Focus(InfoForm);
        if (InfoForm) InfoForm->Refresh();
      }
      Hide(CommandForm), Hide(SysForm), Hide(WugonForm), Hide(ItemForm);
      return;
    case 2:
      if (SceneCtrl && SceneCtrl->SceneMode == kInventoryClosedMode) return;
      // Not while an advanced work runs.
      if (mek_HighLevelSkill && mek_HighLevelSkill->WorkTarget != 0) return;
      if (Role) Role->CompactBags();
      if (ItemForm) ItemForm->RefreshScrollRange();
      Focus(ItemForm);
      Hide(CommandForm), Hide(InfoForm), Hide(InfoForm2), Hide(SysForm), Hide(WugonForm);
      if (ItemForm) {
        ItemForm->UpdateBagLayout();
        ItemForm->UpdateExtraBagFlag();
      }
      return;
    case 3:
      Focus(CommandForm);
      Hide(InfoForm), Hide(InfoForm2), Hide(SysForm), Hide(WugonForm), Hide(ItemForm);
      return;
    case 4:
      Focus(SysForm);
      Hide(CommandForm), Hide(InfoForm), Hide(InfoForm2), Hide(WugonForm), Hide(ItemForm);
      return;
    case kSlideButton:
      if (SysButtonColumn)
        for (auto& b : SysButtonColumn->SysButtons) b->ToggleSlide();
      else
        ToggleSlide();
      State = 0;
      return;
    default: return;
  }
}

void Tqo_SysButton::Slide() {
  const int64_t elapsed = static_cast<int64_t>(GameClockMs() - SlideStart);
  const double step = static_cast<double>(elapsed) * kSlidePerMs;
  if (SlidOut && SlideOffset >= kSlideLimit + 1) {
    SlideOffset = static_cast<int32_t>(std::max(std::trunc(SlideOffset - step), double{kSlideLimit}));
  } else if (!SlidOut && SlideOffset < 0) {
    SlideOffset = static_cast<int32_t>(std::min(std::trunc(SlideOffset + step), 0.0));
  }
}

void Tqo_SysButton::Draw(const TPaintContext& ctx) {
  if (State == kPressed && ++PressCount > 2) {
    State = kHovered;
    PressCount = 0;
  }
  if (Animating) {
    const uint32_t now = GameClockMs();
    if (State < kPressed) {
      State = kFirstAnimation;
      FrameTime = now;
    }
    if (now - FrameTime > kAnimationStepMs) {
      State = State >= kLastAnimation ? kFirstAnimation : static_cast<uint8_t>(State + 1);
      FrameTime = now;
    }
  }
  const TPoint at = ScreenPos();
  if (Tag == kSlideButton && CachePicDB)
    CachePicDB->DrawPicture(TabPicture, ctx.Target, at.X - 9, at.Y + SlideOffset - 10, 1);
  DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y + SlideOffset, State, Width, Height, 1);
}

void Tqo_SysButton::Paint(const TPaintContext& ctx) {
  if (Frozen()) return;
  Slide();
  if (!Visible) return;
  Draw(ctx);
  const TPoint at = ScreenPos();
  const int64_t x = int64_t{ctx.MouseX} - at.X, y = int64_t{ctx.MouseY} - (int64_t{at.Y} + SlideOffset);
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  if (CachePicDB && !CachePicDB->IsOpaqueAt(PictureId, static_cast<int>(State * Width + x), static_cast<int>(y)))
    return;
  ctx.Claim(this);
}
