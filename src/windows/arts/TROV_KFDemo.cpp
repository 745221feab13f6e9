#include "windows/arts/TROV_KFDemo.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "scene/ImportantNewsHooks.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TROV_EditLight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TROV_KFDemo* ROV_KFDemo = nullptr;

namespace kf_demo {

constexpr uint16_t kNameColour = 0xFFE0;
constexpr int32_t kNameLineHeight = 100, kNameWidth = 200;
constexpr int32_t kPictureX = 565, kPictureY = 10;
constexpr int32_t kLowerNameX = 585, kLowerNameY = 266;
constexpr int32_t kUpperPartnerNameX = 555, kUpperOwnNameX = 585, kUpperNameY = 146;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"cwugon10"}, .Bounds = {595, 40, 90, 25},
     .Slot = ChildSlot<&TROV_KFDemo::ReplayButton>, .Event = Call<&TROV_KFDemo::Replay>},
    {.Kind = TChildKind::Button, .Picture = {"cwugon20", "cwugon19"}, .Bounds = {700, 40, 50, 25},
     .Slot = ChildSlot<&TROV_KFDemo::CloseBox>, .Event = Call<&TROV_KFDemo::CloseButton>},
};

bool InPreviewMode() { return SceneCtrl && SceneCtrl->SceneMode == kLightPreviewMode; }

// The preview's routes of the window manager: in scene mode 10 a press no
// window takes goes to the preview window, keys are offered to it.
class TKFDemoInput : public TInputFilter {
 public:
  explicit TKFDemoInput(TROV_KFDemo& window) : window_(window) {}
  bool FilterMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override {
    if (!InPreviewMode() || ROV_KFDemo != &window_ || !MenuHandler) return false;
    if (MenuHandler->HoveredWidget()) return false;  // the windows' own press
    window_.MouseDown(button, shift, x, y);
    return true;
  }
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (InPreviewMode() && ROV_KFDemo == &window_) window_.KeyDown(key, shift);
    return false;
  }

 private:
  TROV_KFDemo& window_;
};

void DrawName(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& name) {
  if (ChineseText && !name.empty())
    ChineseText->DrawText(x, y, 1, ctx.Target, name, kNameLineHeight, kNameWidth, 0, kNameColour, 0);
}

std::string NameOnMap(int32_t id) {
  const Tqo_Man* man = id != 0 ? ManOfId(id) : nullptr;
  return man ? man->PlayerName() : std::string();
}

}  // namespace kf_demo

TROV_KFDemo::TROV_KFDemo() {
  PictureId = UiPicture("cwugon5");
  BuildChildren(this, kf_demo::kChildren);
  if (MenuHandler) {
    input_ = std::make_unique<kf_demo::TKFDemoInput>(*this);
    MenuHandler->AddInputFilter(input_.get(), kFilterSceneMode);
  }
}

TROV_KFDemo::~TROV_KFDemo() = default;

void TROV_KFDemo::Replay() {
  if (ROV_EditLight) ROV_EditLight->Restart();
}

void TROV_KFDemo::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  if (x < kClickLeft || x > kClickRight || y < kClickTop || y > kClickBottom) return;
  if (ROV_EditLight) {
    ROV_EditLight->EffectX = x - kHalfLight;
    ROV_EditLight->EffectY = y - kHalfLight;
  }
  Replay();
}

void TROV_KFDemo::KeyDown(uint16_t&, uint8_t) {}

void TROV_KFDemo::CloseButton() {
  if (ROV_EditLight && OwnRoleId() == ROV_EditLight->PartnerId) return;
  ClosePreview();
}

void TROV_KFDemo::ClosePreview() {
  const bool partnerSide = ROV_EditLight && OwnRoleId() == ROV_EditLight->PartnerId;
  const uint8_t saved = ROV_EditLight ? ROV_EditLight->SavedSceneMode : 0;
  if (ROV_KFDemo) {
    // Called from its own button too: out of the manager now, freed after.
    WithdrawWindow(ROV_KFDemo);
    FreeGlobalLater(ROV_KFDemo);
  }
  if (SceneCtrl) {
    if (partnerSide) {
      SceneCtrl->SceneMode = saved;
    } else if (Dru_LightForm) {
      SceneCtrl->SceneMode = kLightChooserMode;
      Dru_LightForm->SetVisible(true);
    } else if (SceneCtrl->SceneMode == kLightPreviewMode) {
      // No chooser to go back to: the scene does not stay in the preview.
      SceneCtrl->SceneMode = saved;
    }
  }
  FreeGlobal(&ROV_EditLight);
  StageHooks.SysButtonsLater(true);
  ImportantNewsHooks.ShowLater(true);
}

void TROV_KFDemo::Draw(const TPaintContext& ctx) {
  namespace k = kf_demo;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, k::kPictureX, k::kPictureY, 1);
  const Tqo_Man* own = OwnMan();
  const std::string ownName = own ? own->PlayerName() : std::string();
  if (!ROV_EditLight || OwnRoleId() != ROV_EditLight->PartnerId) {
    k::DrawName(ctx, k::kLowerNameX, k::kLowerNameY, ownName);
    if (ROV_EditLight) k::DrawName(ctx, k::kUpperPartnerNameX, k::kUpperNameY, k::NameOnMap(ROV_EditLight->PartnerId));
  } else {
    k::DrawName(ctx, k::kUpperOwnNameX, k::kUpperNameY, ownName);
    k::DrawName(ctx, k::kLowerNameX, k::kLowerNameY, k::NameOnMap(ROV_EditLight->CreatorId));
  }
}

void TROV_KFDemo::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
