#include "world/map/TMapClick.h"

#include "platform/Input.h"
#include "scene/DrillWindowHooks.h"
#include "scene/MapRules.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/travel/TDru_Cart.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

TMapClick* MapClick = nullptr;

namespace {

constexpr int kParalysed = 3;
constexpr int kSealed = 6;
constexpr int kUnconscious = 9;
constexpr uint8_t kWorkingAtSpot = 5;

// Whether the role's state refuses the walk; the notice says why.
bool RefusedByState() {
  if (!Role) return false;
  if (Role->Conditions[kParalysed] != 0) {
    Notice("麻痹中......");
    return true;
  }
  if (Role->Conditions[kSealed] != 0) {
    Notice("封穴中......");
    return true;
  }
  if (Role->Conditions[kUnconscious] != 0) {
    Notice("昏迷中......");
    return true;
  }
  if (Role->AwaitingAnswer != 0) {
    Notice("稍待对方回应");
    return true;
  }
  return false;
}

}  // namespace

class TMapClick::HotKey : public TInputFilter {
 public:
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (HomeEditorKey(key) || SeaEditorKey(key)) return true;
    if (key != kLightFootKey || (shift & platform::ssAlt) == 0 || !qo_Mans) return false;
    qo_Mans->SwitchLightFootOn();
    return true;
  }
  bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y) override;

 private:
  static bool HomeEditorKey(uint16_t key);
  static bool SeaEditorKey(uint16_t key);
};

// The home view's input: every mouse move in the home view and its
// layout editor (the cursor and the edge scrolling read it), the arrow
// keys in the editor.
bool TMapClick::HotKey::FilterMouseMove(uint8_t, int32_t x, int32_t y) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  if ((mode == kHomeViewMode || mode == kHomeEditorMode) && ROV_KDraw) ROV_KDraw->SetMousePos(x, y);
  if (mode == kSeaZoneEditorMode && GYT_SeaZoneEdit) GYT_SeaZoneEdit->MouseMove(x, y);
  if ((mode == kHeadquartersViewMode || mode == kHeadquartersEditorMode) && Zil_KDraw) Zil_KDraw->SetMouse(x, y);
  return false;
}

// The sea headquarters' editor scrolls its view with the arrow keys.
bool TMapClick::HotKey::SeaEditorKey(uint16_t key) {
  if (!SceneCtrl || SceneCtrl->SceneMode != kSeaZoneEditorMode || !GYT_SeaZoneEdit) return false;
  switch (key) {
    case platform::VK_UP: GYT_SeaZoneEdit->ScrollUp(); return true;
    case platform::VK_DOWN: GYT_SeaZoneEdit->ScrollDown(); return true;
    case platform::VK_LEFT: GYT_SeaZoneEdit->ScrollLeft(); return true;
    case platform::VK_RIGHT: GYT_SeaZoneEdit->ScrollRight(); return true;
    default: return false;
  }
}

bool TMapClick::HotKey::HomeEditorKey(uint16_t key) {
  if (SceneCtrl && SceneCtrl->SceneMode == kHeadquartersEditorMode && Zil_KDraw) {
    switch (key) {
      case platform::VK_UP: Zil_KDraw->ScrollByKey(1); return true;
      case platform::VK_DOWN: Zil_KDraw->ScrollByKey(2); return true;
      case platform::VK_LEFT: Zil_KDraw->ScrollByKey(3); return true;
      case platform::VK_RIGHT: Zil_KDraw->ScrollByKey(4); return true;
      default: return false;
    }
  }
  if (!SceneCtrl || SceneCtrl->SceneMode != kHomeEditorMode || !ROV_KDraw) return false;
  switch (key) {
    case platform::VK_UP: ROV_KDraw->ScrollView(1); return true;
    case platform::VK_DOWN: ROV_KDraw->ScrollView(2); return true;
    case platform::VK_LEFT: ROV_KDraw->ScrollView(3); return true;
    case platform::VK_RIGHT: ROV_KDraw->ScrollView(4); return true;
    default: return false;
  }
}

TMapClick::TMapClick() : hotKey_(std::make_unique<HotKey>()) {
  if (!MenuHandler) return;
  MenuHandler->SetMapInput(this);
  MenuHandler->AddInputFilter(hotKey_.get(), kFilterHotKeys);
}

TMapClick::~TMapClick() {
  if (MenuHandler) MenuHandler->RemoveInputFilter(hotKey_.get());
}

TPoint TMapClick::ViewOrigin() const { return MapCtrl ? TPoint{MapCtrl->ViewLeft, MapCtrl->ViewTop} : TPoint{}; }

bool TMapClick::MapClickRefused() const {
  if (!StageHooks.InGameStage()) return true;
  // A click on a cart goes to the cart whether or not the player rides.
  if (MenuHandler && dynamic_cast<TDru_Cart*>(MenuHandler->HoverObject)) return false;
  return Role && Role->CoachId != 0;
}

namespace {

bool StreetMap(uint16_t map) { return (map >= 21000 && map <= 21009) || (map >= 22000 && map <= 22006); }

}  // namespace

bool TMapClick::HomePress(uint8_t button) {
  if (!SceneCtrl || !ROV_KDraw || (button != platform::mbLeft && button != platform::mbRight)) return false;
  const bool left = button == platform::mbLeft;
  // The layout editor takes every press on the map; nobody walks there.
  if (SceneCtrl->SceneMode == kHomeEditorMode) {
    ROV_KDraw->EditorPress(left);
    return true;
  }
  if (SceneCtrl->SceneMode != kHomeViewMode || !MenuHandler || !ROV_KBuildingNPC) return false;
  auto* target = dynamic_cast<TROV_NPCModule*>(MenuHandler->HoverObject);
  if (!target || !target->Enabled) return false;
  if (left) ROV_KBuildingNPC->UseHomeFurniture(target->Index);
  else ROV_KBuildingNPC->OpenFurnitureMenu(target->Index);
  return true;
}

void TMapClick::MapMouseUp(uint8_t, uint8_t, TPoint, int32_t, int32_t) {
  if (SceneCtrl && SceneCtrl->SceneMode == kHomeEditorMode && ROV_KDraw) ROV_KDraw->EditorRelease();
  if (SceneCtrl && SceneCtrl->SceneMode == kHeadquartersEditorMode && Zil_KDraw) Zil_KDraw->EditorRelease();
}

void TMapClick::MapMouseDown(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) {
  // Outside the game stage the training window's hooks are not set.
  if (DrillWindowHooks.MapPressed.IsSet()) DrillWindowHooks.MapPressed();
  // The sea headquarters' editor takes every press on the map: the left
  // one places or demolishes, the right one goes to the editor window.
  if (SceneCtrl && SceneCtrl->SceneMode == kSeaZoneEditorMode) {
    if (button == platform::mbLeft && GYT_SeaZoneEdit) GYT_SeaZoneEdit->MouseDown(x, y);
    else if (button == platform::mbRight) SeaEditorHooks.RightMouseDown();
    return;
  }
  if (HomePress(button)) return;
  // The headquarters layout editor takes every press on the map.
  if (SceneCtrl && SceneCtrl->SceneMode == kHeadquartersEditorMode) {
    if (Zil_KDraw && (button == platform::mbLeft || button == platform::mbRight))
      Zil_KDraw->EditorPress(button == platform::mbLeft);
    return;
  }
  if (ObjectClick && ObjectClick(button, shift, mapPoint)) return;
  // A bed, a cabinet or a beast seat of the headquarters zone under the
  // mouse takes a left press.
  if (button == platform::mbLeft && SceneCtrl && SceneCtrl->SceneMode == kHeadquartersViewMode && MenuHandler &&
      Zil_KBuildingNPC)
    if (const auto* target = dynamic_cast<const TZil_NPCModule*>(MenuHandler->HoverObject)) {
      Zil_KBuildingNPC->OnTargetClicked(*target);
      return;
    }
  // A press beside the world objects ends the advanced work.
  if (mek_HighLevelSkill) mek_HighLevelSkill->MapPressed();
  if (button != platform::mbLeft || !qo_Mans || !qo_Mans->MyRole) return;
  // A press on a street's plot selects it instead of walking. The plot
  // areas take the mouse point plus the view origin as it is (the walk's
  // cell pairing does not apply to them).
  if (mek_homeHandle && SceneCtrl && SceneCtrl->SceneMode == 1 && StreetMap(SceneCtrl->MapNumber)) {
    const TPoint origin = ViewOrigin();
    mek_homeHandle->ClickPlot(origin.X + x, origin.Y + y);
    if (mek_homeHandle->ClickConsumed) {
      mek_homeHandle->ClickConsumed = 0;
      return;
    }
  }
  if (RefusedByState()) return;
  const Tqo_Man& own = *qo_Mans->MyRole;
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  const bool walkingMap = mode == 0 || mode == 1 || mode == 6 || mode == 8;
  if (!walkingMap) return;
  // Members walk only by their leader's orders.
  if (own.Group && !own.GroupLeader) return;
  switch (mode) {
    case 0:
      if (Role && Role->WorkActivity == kWorkingAtSpot) return;
      if (qo_Mans->LightFootMode) qo_Mans->LightFootJumpTo(mapPoint.X, mapPoint.Y);
      else if (own.AboardBoat && BoatViewActive()) qo_Mans->WalkClickDeck(mapPoint.X, mapPoint.Y);
      else if (Dru_BoatManager && Dru_BoatManager->OwnShip && !BoatViewActive()) {
        // At sea a press on the own ship goes on deck; elsewhere the captain
        // steers toward the point (the crew's press does nothing).
        TDru_Boat* ship = Dru_BoatManager->OwnShip;
        if (MenuHandler && MenuHandler->HoverObject == ship) ship->ClickDeck();
        else Dru_BoatManager->SteerOwnShip(mapPoint.X, mapPoint.Y);
      } else qo_Mans->WalkClickTile(mapPoint.X, mapPoint.Y);
      return;
    case 1:
      qo_Mans->WalkClickScene(mapPoint.X, mapPoint.Y);
      return;
    default:
      qo_Mans->WalkClickDiamond(mapPoint.X, mapPoint.Y);
      return;
  }
}
