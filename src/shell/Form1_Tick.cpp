// The main form's 20 ms tick and the frame it draws.
#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "battle/screen/TVH_Menu.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPing.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/GameMasterCommands.h"
#include "session/LBW_GMForm.h"
#include "session/TProgramSettings.h"
#include "shell/ServerClock.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "shell/TransferReconnect.h"
#include "text/SystemLocale.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/GameRules.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kGmRepeatCommand = 15;
constexpr int64_t kMsPerMinute = 60000;
constexpr int32_t kBattleFrameMs = 25;
constexpr uint16_t kOverlayColour = 0xF800;  // red
constexpr int kOverlayLineHeight = 16;

bool InBattleScene() { return SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode; }

bool OwnCharacterIsGm() { return Role && Role->GmFlag; }

// The class name of a window, as the overlay shows it.
std::string ClassNameOf(const Tqo_GrBasic& widget) {
  const char* mangled = typeid(widget).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

void TForm1::DXTimer1Timer(int /*lagCount*/) {
  TickStartTime = GameClockMs();
  if (Ping) Ping->Tick();
  AdvanceServerClock(TickStartTime);
  TransferReconnectTick();

  if (OwnCharacterIsGm() && GmTimer) {
    GmTimer->Mark();
    // A negative interval would send the command on every tick; it counts
    // as no repeat, like 0.
    int64_t interval = GMForm ? GMForm->RepeatInterval : 0;
    if (ProgramSettings->GmRepeatOn == 1 && interval > 0 &&
        GmTimer->IntervalPassed(static_cast<int32_t>(std::min<int64_t>(interval * kMsPerMinute, INT32_MAX))) &&
        MsgSender)
      RequestGmCommand(GMForm->RepeatTarget, kGmRepeatCommand, GMForm->RememberedText);
  }

  if (StageCtrl) StageCtrl->Tick();

  // A window that lost its surface gets it back on the next tick; in full
  // screen the next activation brings it back.
  if (!(DXDraw1.Options & doFullScreen) && !DXDraw1.CanDraw()) {
    DXDraw1.Initialize();
    return;
  }
  if (!AppActive || !DXDraw1.CanDraw() || !StageCtrl || !StageCtrl->DrawReady) {
    if (InBattleScene() && VH) VH->UpdateBattleEffects();
    return;
  }

  platform::Host& host = platform::host();
  host.FillBackBuffer(0);
  StageCtrl->Draw();
  if (MenuHandler) MenuHandler->PaintWindows();
  if (CachePicDB) CachePicDB->Upkeep();
  if (StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage && InBattleScene() && VH) {
    if (TMyImage* layer = BattlePanelLayer()) layer->PanelsFrame();
    BattleTalkFrame(*VH);
  }
  if (VH_Menu) VH_Menu->Draw();
  if (OwnCharacterIsGm()) DrawGmOverlay();
  DXDraw1.Flip();
  if (Cursor) {
    Cursor->DrawDragged();
    Cursor->Tick();
  }

  // A battle the own client commands runs at most one frame per 25 ms, so
  // its animation does not speed up on a fast machine.
  if (InBattleScene() && IsRoleBattleFlagSet()) {
    int32_t elapsed = GameTickMs() - static_cast<int32_t>(TickStartTime);
    if (elapsed < kBattleFrameMs) platform::clock().SleepMs(kBattleFrameMs - elapsed);
  }
}

void TForm1::DrawGmOverlay() {
  if (!ChineseText) return;
  platform::Surface16 back = platform::host().BackBuffer();
  auto text = [&](int x, int y, const std::string& line) {
    ChineseText->DrawText(x, y, 1, back, line, kOverlayLineHeight, platform::kScreenWidth, 0, kOverlayColour, 0);
  };
  text(20, 20, std::to_string(DXTimer1.FrameRate()));
  if (Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr) {
    text(36, 20,
         LocalizeText("人数:" + std::to_string(qo_Mans->Count) + "/" +
                      std::to_string(PlayerManager ? PlayerManager->Count : 0) + "   地上物:" +
                      std::to_string(GdItemManager ? GdItemManager->Count : 0)));
    text(20, 40,
         "(" + std::to_string(own->PlayerLook()) + "  " + std::to_string(own->X()) + "," + std::to_string(own->Y()) + ")");
  }
  if (VH_Fight) {
    const Human& first = VH_Fight->sideA[0];
    if (first.inUse) text(20, 60, "CJ:" + std::to_string(first.cellY) + " ,CI:" + std::to_string(first.cellX));
    if (VH_Fight->isThinker) text(20, 80, LocalizeText("战斗:思考人"));
  }
  if (MenuHandler && MenuHandler->FocusWidget && dynamic_cast<Tqo_Form*>(MenuHandler->FocusWidget)) {
    std::string name = ClassNameOf(*MenuHandler->FocusWidget);
    text(400 - 4 * static_cast<int>(name.size()), 20, name);
  }
  if (Dru_BoatManager && !Dru_BoatManager->SeaAreaName.empty()) {
    text(20, 360, "海域：" + Dru_BoatManager->SeaAreaName);
    text(20, 380, SeaAreaCoordinates());
  }
}

std::string TForm1::SeaAreaCoordinates() {
  // The scene's coordinate offset of the current map, as every shown
  // coordinate adds it (the sea area keeps no position of its own); the view
  // does not move it.
  const int64_t x = SceneCtrl ? SceneCtrl->RegionOriginX : 0;
  const int64_t y = SceneCtrl ? SceneCtrl->RegionOriginY : 0;
  return "座标：" + std::to_string(x) + "_" + std::to_string(y);
}
