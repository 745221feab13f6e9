#include "world/map/Tqo_MapCtrl.h"

#include "core/Lifetime.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/model/TFal_GushItemMrg.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/MapDecorations.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/role/Tqo_Role.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/events/TDru_GuessLight.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/TMapObject.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/characters/Tqo_Car.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tux_AirLight.h"
#include "world/pets/Tux_Pet.h"
#include "world/objects/WorldObjectDrawing.h"

Tqo_MapCtrl* MapCtrl = nullptr;

namespace {

// Option switches of the options object (the option bytes 64, 65, 72 and
// 89 of the game's record).
constexpr int kNamesOption = 5;
constexpr int kCorpsesOnTopOption = 6;
constexpr int kFreeViewOption = 30;
constexpr int kMapCtrlSkyLanternOption = 13;

constexpr uint8_t kMapCtrlTileMode = 0;
constexpr uint8_t kSceneMode = 1;
constexpr uint8_t kHeadquartersMode = 6;
constexpr uint8_t kHomeMode = 8;
constexpr uint8_t kMapCtrlSeaZoneEditorMode = 12;
constexpr uint16_t kSeaZoneMap = 9857;

bool OptionOn(int number) { return GameSet && GameSet->Option(number) != 0; }
bool CtrlHeld() { return ControlBarState && ControlBarState->CtrlHeld != 0; }
uint8_t CurrentSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kMapCtrlTileMode; }

const std::vector<TTileObject> kNoTileObjects;
const std::vector<TSceneElement> kNoSceneElements;

// A destroyed object's entry: passed over by every pass.
bool Removed(const TDrawEntry& e) { return !e.Object && e.SceneIndex < 0; }

void DrawTileObject(int32_t viewLeft, int32_t viewTop, int32_t index, int32_t entry) {
  if (Zil_Draw) Zil_Draw->DrawSortedObject(viewLeft, viewTop, index, entry);
}
void DrawSceneElement(int32_t viewLeft, int32_t viewTop, int32_t index, int32_t /*entry*/) {
  if (SceneHandle) SceneHandle->DrawMiddleElement(viewLeft, viewTop, 0, 0, index);
}
// The home and headquarters renderers are not built: their items are not
// drawn.
void DrawNoElement(int32_t, int32_t, int32_t, int32_t) {}
// A standing piece of the headquarters zone, by its index in layer 1.
void DrawZonePiece(int32_t viewX, int32_t viewY, int32_t piece, int32_t) {
  if (Zil_KDraw) Zil_KDraw->DrawItem(viewX, viewY, 0, 0, piece);
}
// A standing part of the home view, by its entry in the view's list.
void DrawHomeEntry(int32_t viewX, int32_t viewY, int32_t entry, int32_t) {
  if (ROV_KDraw) ROV_KDraw->DrawItem(viewX, viewY, 0, 0, entry);
}

}  // namespace

TMapObject::~TMapObject() {
  if (MapCtrl) MapCtrl->Forget(this);
}

class Tqo_MapCtrl::ScrollKeys : public TInputFilter {
 public:
  explicit ScrollKeys(Tqo_MapCtrl& map) : map_(map) {}
  bool FilterKeyDown(uint16_t& key, uint8_t) override {
    if (key >= kLeftArrow && key <= kDownArrow && OptionOn(kFreeViewOption)) {
      static constexpr uint32_t kScroll[4] = {kScrollLeft, kScrollUp, kScrollRight, kScrollDown};
      map_.KeyScroll = kScroll[key - kLeftArrow];
    }
    return false;
  }
  bool FilterKeyUp(uint16_t& key, uint8_t) override {
    if (key >= kLeftArrow && key <= kDownArrow) map_.KeyScroll = 0;
    return false;
  }

 private:
  static constexpr uint16_t kLeftArrow = 37, kDownArrow = 40;
  Tqo_MapCtrl& map_;
};

Tqo_MapCtrl::Tqo_MapCtrl() {
  ResetWeddingFlight();
  if (MenuHandler) {
    scrollKeys_ = std::make_unique<ScrollKeys>(*this);
    MenuHandler->AddInputFilter(scrollKeys_.get(), kFilterHotKeys);
  }
}

Tqo_MapCtrl::~Tqo_MapCtrl() = default;

// --- The view ---------------------------------------------------------------------------

void Tqo_MapCtrl::CenterOn(int32_t x, int32_t y) {
  if (MapWidth >= kScreenWidth) {
    ViewMinLeft = 0;
    ViewMaxLeft = MapWidth - kScreenWidth;
    ViewLeft = x - kScreenWidth / 2;
    if (ViewLeft < 0)
      ViewLeft = 0;
    else if (x + kScreenWidth / 2 > MapWidth)
      ViewLeft = MapWidth - kScreenWidth;
  } else {
    ViewMinLeft = ViewMaxLeft = ViewLeft = -((kScreenWidth - MapWidth) / 2);
  }
  if (MapHeight >= kScreenHeight) {
    ViewMinTop = 0;
    ViewMaxTop = MapHeight - kScreenHeight;
    ViewTop = y - kScreenHeight / 2;
    if (ViewTop < 0)
      ViewTop = 0;
    else if (y + kScreenHeight / 2 > MapHeight)
      ViewTop = MapHeight - kScreenHeight;
  } else {
    ViewMinTop = ViewMaxTop = ViewTop = -((kScreenHeight - MapHeight) / 2);
  }
}

void Tqo_MapCtrl::FollowPoint(int32_t x, int32_t y) {
  const int32_t direction = qo_Mans ? qo_Mans->MyWalkDirection() : -1;
  const int32_t mouseX = MenuHandler ? MenuHandler->MouseX : kScreenWidth / 2;
  const int32_t mouseY = MenuHandler ? MenuHandler->MouseY : kScreenHeight / 2;
  FollowPointWith(x, y, OptionOn(kFreeViewOption), direction, mouseX, mouseY);
  UpdateFireworks();
}

void Tqo_MapCtrl::FollowPointWith(int32_t x, int32_t y, bool freeView, int32_t direction, int32_t mouseX,
                                  int32_t mouseY) {
  if (MapWidth > kScreenWidth) {
    int32_t d = x - ViewLeft;
    if (d < 40)
      d = (direction == 5 || direction == 6 || direction == 7 || direction < 0) ? 40 : 100;
    else if (d > 760)
      d = (direction == 1 || direction == 2 || direction == 3 || direction < 0) ? 760 : 700;
    ViewLeft = freeView ? x - d : x - kScreenWidth / 2;
    if (freeView) {
      if ((mouseX <= 5 || KeyScroll == kScrollLeft) && d < 720)
        ViewLeft -= kScrollStep;
      else if ((mouseX >= 795 || KeyScroll == kScrollRight) && d > 80)
        ViewLeft += kScrollStep;
    }
    ViewLeft = std::clamp(ViewLeft, ViewMinLeft, std::max(ViewMinLeft, ViewMaxLeft));
  }
  if (MapHeight > kScreenHeight) {
    int32_t d = y - ViewTop;
    if (d < 100)
      d = (direction == 0 || direction == 1 || direction == 2 || direction == 6 || direction == 7) ? 160 : 100;
    else if (d > 440)
      d = (direction >= 2 && direction <= 6) ? 380 : 440;
    ViewTop = freeView ? y - d : y - kScreenHeight / 2;
    if (freeView) {
      if ((mouseY <= 5 || KeyScroll == kScrollUp) && d < 400)
        ViewTop -= kScrollStep;
      else if ((mouseY >= 595 || KeyScroll == kScrollDown) && d > 140)
        ViewTop += kScrollStep;
    }
    ViewTop = std::clamp(ViewTop, ViewMinTop, std::max(ViewMinTop, ViewMaxTop));
  }
  // The map fireworks advance here once they exist.
}

// --- The draw list -------------------------------------------------------------------------

void Tqo_MapCtrl::ClearDrawList() {
  DrawCount = 0;
  first_ = kDrawListSize;
  DroppedThisFrame = 0;
}

void Tqo_MapCtrl::AddToDrawList(TMapObject* object, int32_t sceneIndex, int32_t keyX, int32_t keyY) {
  if (DrawCount >= kDrawListSize) {
    ++DroppedThisFrame;
    ++DroppedTotal;
    if (!dropLogged_) {
      dropLogged_ = true;
      WriteLog("draw list full: " + std::to_string(kDrawListSize) + " entries, further map objects not drawn");
    }
    return;
  }
  if (slots_.empty()) slots_.resize(2 * kDrawListSize);
  const TDrawEntry entry{keyX, keyY, object, sceneIndex};
  int32_t at = 0;
  if (DrawCount == 0) {
    at = 0;
  } else if (DrawsBefore(entry, At(0))) {
    at = 0;
  } else if (DrawsBefore(At(DrawCount - 1), entry)) {
    at = DrawCount;
  } else {
    int32_t lo = 0, hi = DrawCount - 1;
    while (lo < hi - 1) {
      const int32_t mid = (lo + hi) / 2;
      if (DrawsBefore(At(mid), entry))
        lo = mid;
      else
        hi = mid;
    }
    at = lo + 1;
  }
  // Move the shorter side: the entries before `at` one down, or those from
  // `at` one up. The list starts in the middle of twice its size, so
  // either side always has room.
  if (at < DrawCount - at && first_ > 0) {
    if (at > 0) std::memmove(&At(-1), &At(0), static_cast<size_t>(at) * sizeof(TDrawEntry));
    --first_;
  } else if (at < DrawCount) {
    std::memmove(&At(at + 1), &At(at), static_cast<size_t>(DrawCount - at) * sizeof(TDrawEntry));
  }
  At(at) = entry;
  ++DrawCount;
}

void Tqo_MapCtrl::Forget(const TMapObject* object) {
  if (!object) return;
  for (int32_t i = 0; i < DrawCount; ++i) {
    TDrawEntry& e = At(i);
    if (e.Object == object) {
      e.Object = nullptr;
      e.SceneIndex = -1;
    }
  }
  if (HoverGroundItem == object) HoverGroundItem = nullptr;
}

bool Tqo_MapCtrl::ClassDrawnInMode(TMapObjectClass tag, uint8_t sceneMode) {
  using C = TMapObjectClass;
  switch (sceneMode) {
    case kMapCtrlTileMode:
      switch (tag) {
        case C::GuessLight:
        case C::WishLight: return false;
        case C::SeaZoneEqu: return SceneCtrl && SceneCtrl->MapNumber == kSeaZoneMap;
        default: return true;
      }
    case kSceneMode:
      switch (tag) {
        case C::Man:
        case C::Child:
        case C::Npc:
        case C::Hunter:
        case C::Car:
        case C::Pet:
        case C::GroundItem:
        case C::GushItem:
        case C::Body:
        case C::ItemNpc:
        case C::GuessLight:
        case C::WishLight: return true;
        default: return false;
      }
    case kHeadquartersMode:
    case kHomeMode:
      switch (tag) {
        case C::Man:
        case C::Child:
        case C::Car:
        case C::Pet:
        case C::GroundItem:
        case C::GushItem:
        case C::Body: return true;
        default: return false;
      }
    default: return false;
  }
}

// --- The frame -----------------------------------------------------------------------------

void Tqo_MapCtrl::AddVisibleObjects() {
  if (qo_Mans) qo_Mans->AddVisibleToDrawList(*this, ViewLeft, ViewTop);
  if (NPCManager) NPCManager->AddToDrawList(*this, ViewLeft, ViewTop);
  if (HunterManager) HunterManager->AddToDrawList(*this, ViewLeft, ViewTop);
  if (GdItemManager) GdItemManager->AddVisibleToDrawList(*this, ViewLeft, ViewTop);
  if (Fal_GushItemMrg) Fal_GushItemMrg->AddVisibleToDrawList(*this, ViewLeft, ViewTop);
  if (BodyManager) BodyManager->AddVisibleToDrawList(*this, ViewLeft, ViewTop);
  if (mek_WhishLightHandler) mek_WhishLightHandler->AddVisible(ViewLeft, ViewTop);
  if (Dru_GuessLightHandler) Dru_GuessLightHandler->AddToDrawList(ViewLeft, ViewTop);
  if (Dru_ChildManager) Dru_ChildManager->AddToDrawList(*this, ViewLeft, ViewTop);
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->AddToDrawList(*this, ViewLeft, ViewTop);
  if (Dru_CartManager) Dru_CartManager->AddToDrawList(*this, ViewLeft, ViewTop);
  if (Dru_BoatManager) Dru_BoatManager->Draw(*this, ViewLeft, ViewTop);
  // The monsters add theirs here as they join the map.
}

void Tqo_MapCtrl::DrawMainPass(uint8_t sceneMode, void (*drawElement)(int32_t, int32_t, int32_t, int32_t)) {
  const bool corpsesOnTop = OptionOn(kCorpsesOnTopOption);
  // The corpses' bones lie under everything.
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& e = At(i);
    if (e.Object && e.Object->ClassTag() == TMapObjectClass::Body)
      static_cast<Tqo_Body*>(e.Object)->DrawBones(ViewLeft, ViewTop);
  }
  if (Dru_SkyLanternManager && OptionOn(kMapCtrlSkyLanternOption)) Dru_SkyLanternManager->DrawBases(ViewLeft, ViewTop);
  // Index loop: an entry whose object is destroyed meanwhile is passed over.
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& e = At(i);
    if (Removed(e)) continue;
    if (!e.Object) {
      drawElement(ViewLeft, ViewTop, e.SceneIndex, i);
      continue;
    }
    const TMapObjectClass tag = e.Object->ClassTag();
    if (!ClassDrawnInMode(tag, sceneMode)) continue;
    if (tag == TMapObjectClass::Body && corpsesOnTop) continue;
    e.Object->DrawOnMap(ViewLeft, ViewTop);
  }
  auto again = [this](TMapObjectClass tag) {
    for (int32_t i = 0; i < DrawCount; ++i) {
      const TDrawEntry& e = At(i);
      if (e.Object && e.Object->ClassTag() == tag) e.Object->DrawOnMap(ViewLeft, ViewTop);
    }
  };
  if (sceneMode != kHeadquartersMode && sceneMode != kHomeMode && CtrlHeld()) again(TMapObjectClass::GroundItem);
  if (corpsesOnTop) again(TMapObjectClass::Body);
}

void Tqo_MapCtrl::DrawCoachView() {
  const int32_t coach = Role ? Role->CoachId : 0;
  // The coach lines' own interiors (ids 500..699) scroll with the view;
  // the others are drawn at the screen's origin.
  const bool scrolled = coach / 100 == 5 || coach / 100 == 6;
  const int32_t ox = scrolled ? ViewLeft : 0, oy = scrolled ? ViewTop : 0;
  const bool inside = Dru_CartManager && Dru_CartManager->ShowSceneElements;
  const std::vector<TSceneElement>& elements = SceneHandle ? SceneHandle->DrawLowerLayers(ox, oy) : kNoSceneElements;
  if (qo_Mans) qo_Mans->AddCartRidersToDrawList(*this, ox, oy);
  for (const TSceneElement& e : elements) AddToDrawList(nullptr, e.Index, kElementKeyX, e.DepthKey);
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& e = At(i);
    if (Removed(e)) continue;
    if (!e.Object) {
      if (inside && SceneHandle) SceneHandle->DrawMiddleElement(ox, oy, 0, 0, e.SceneIndex);
    } else if (e.Object->ClassTag() == TMapObjectClass::Man || e.Object->ClassTag() == TMapObjectClass::Child) {
      e.Object->DrawOnMap(ox, oy);
    }
  }
  if (inside && SceneHandle) SceneHandle->DrawUpperLayers(ox, oy);
}

void Tqo_MapCtrl::DrawDeckView() {
  const std::vector<TSceneElement>& elements =
      SceneHandle ? SceneHandle->DrawLowerLayers(ViewLeft, ViewTop) : kNoSceneElements;
  if (qo_Mans) qo_Mans->AddBoatCrewToDrawList(*this, ViewLeft, ViewTop);
  for (const TSceneElement& e : elements) AddToDrawList(nullptr, e.Index, kElementKeyX, e.DepthKey);
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& e = At(i);
    if (Removed(e) || !e.Object) continue;  // the deck's elements are not read yet
    if (e.Object->ClassTag() == TMapObjectClass::Man || e.Object->ClassTag() == TMapObjectClass::Child)
      e.Object->DrawOnMap(ViewLeft, ViewTop);
  }
  if (SceneHandle) SceneHandle->DrawUpperLayers(ViewLeft, ViewTop);
}

void Tqo_MapCtrl::DrawTileFrame() {
  // The rider looking inside sees the interior with the passengers; from
  // outside he sees the map, the view following his cart.
  if (Role && Role->CoachId != 0 && Dru_CartManager && Dru_CartManager->InsideView) {
    DrawCoachView();
    return;
  }
  if (BoatViewActive()) {
    DrawDeckView();
    return;
  }
  const std::vector<TTileObject>& objects = Zil_Draw ? Zil_Draw->DrawGround(ViewLeft, ViewTop) : kNoTileObjects;
  AddVisibleObjects();
  for (const TTileObject& o : objects)
    AddToDrawList(nullptr, o.Index, o.Column * TZil_Draw::kTile, (o.Row + 1) * TZil_Draw::kTile);
  DrawMainPass(kMapCtrlTileMode, &DrawTileObject);
  if (Dru_BoatManager) {
    Dru_BoatManager->DrawEffects(ViewLeft, ViewTop);
    // The shots in flight belong to the ship control panel's painting, which
    // is drawn over the map right here.
    Dru_BoatManager->DrawProjectiles();
  }
  if (Zil_Draw) {
    Zil_Draw->DrawUpperLayer(ViewLeft, ViewTop);
    Zil_Draw->DrawTopLayer(ViewLeft, ViewTop);
  }
  if (Dru_SkyLanternManager) Dru_SkyLanternManager->Update(ViewLeft, ViewTop);
}

void Tqo_MapCtrl::DrawSceneFrame() {
  const std::vector<TSceneElement>& elements =
      SceneHandle ? SceneHandle->DrawLowerLayers(ViewLeft, ViewTop) : kNoSceneElements;
  AddVisibleObjects();
  for (const TSceneElement& e : elements) AddToDrawList(nullptr, e.Index, kElementKeyX, e.DepthKey);
  DrawMainPass(kSceneMode, &DrawSceneElement);
  if (SceneHandle) SceneHandle->DrawUpperLayers(ViewLeft, ViewTop);
  if (Dru_SkyLanternManager) Dru_SkyLanternManager->Update(ViewLeft, ViewTop);
}

void Tqo_MapCtrl::DrawHomeFrame() {
  // The home view draws its ground and floor parts, and its standing parts
  // among the characters by their depth keys. Until the headquarters view
  // exists, its ground is the flat field of the other renderers.
  if (CurrentSceneMode() == kHomeMode && ROV_KDraw) {
    const std::vector<int32_t>& standing = ROV_KDraw->DrawGround(ViewLeft, ViewTop);
    AddVisibleObjects();
    for (int32_t i : standing) {
      const TRovDrawEntry& e = ROV_KDraw->List(1)[static_cast<size_t>(i)];
      AddToDrawList(nullptr, i, e.XKey, e.DepthKey);
    }
    DrawMainPass(kHomeMode, &DrawHomeEntry);
    if (Dru_SkyLanternManager) Dru_SkyLanternManager->Update(ViewLeft, ViewTop);
    return;
  }
  if (CurrentSceneMode() == kHeadquartersMode && Zil_KDraw) {
    // The zone's ground and layer 0, then its standing pieces among the
    // characters by depth.
    const std::vector<int32_t>& standing = Zil_KDraw->DrawGround(ViewLeft, ViewTop);
    AddVisibleObjects();
    for (int32_t i : standing) {
      const TZilPiece& p = Zil_KDraw->Layer(1)[static_cast<size_t>(i)];
      AddToDrawList(nullptr, i, p.SortX, p.Depth);
    }
    DrawMainPass(kHeadquartersMode, &DrawZonePiece);
    if (Dru_SkyLanternManager) Dru_SkyLanternManager->Update(ViewLeft, ViewTop);
    return;
  }
  DrawFlatGround(ViewLeft, ViewTop, 0x5A89, 0x6B0B);
  AddVisibleObjects();
  DrawMainPass(CurrentSceneMode(), &DrawNoElement);
  if (Dru_SkyLanternManager) Dru_SkyLanternManager->Update(ViewLeft, ViewTop);
}

void Tqo_MapCtrl::DrawSeaZoneEditorFrame() {
  // The headquarters battle began: the editing is cancelled and nothing
  // more is drawn.
  if (CommandPanelState && CommandPanelState->HqEntryBlock && SeaEditorHooks.WindowExists()) {
    if (MsgSender) MsgSender->SendFamilyA6(3, std::string());
    TGYT_SeaZoneEdit::CloseEditor();
    SeaEditorHooks.CloseWindow();
    return;
  }
  const std::vector<TTileObject>& objects = Zil_Draw ? Zil_Draw->DrawGround(ViewLeft, ViewTop) : kNoTileObjects;
  for (const TTileObject& o : objects)
    AddToDrawList(nullptr, o.Index, o.Column * TZil_Draw::kTile, (o.Row + 1) * TZil_Draw::kTile);
  for (int32_t i = 0; i < DrawCount; ++i) {
    const TDrawEntry& e = At(i);
    if (!e.Object && e.SceneIndex >= 0) DrawTileObject(ViewLeft, ViewTop, e.SceneIndex, i);
  }
  if (GYT_SeaZoneEdit) GYT_SeaZoneEdit->DrawFacilities();
}

void Tqo_MapCtrl::DrawMap() {
  ++FramesDrawn;
  ClearDrawList();
  switch (CurrentSceneMode()) {
    case kMapCtrlTileMode: DrawTileFrame(); break;
    case kSceneMode: DrawSceneFrame(); break;
    case kHeadquartersMode:
    case kHomeMode: DrawHomeFrame(); break;
    case kMapCtrlSeaZoneEditorMode: DrawSeaZoneEditorFrame(); break;
    default: break;
  }
  // The carried ground item once more over everything, then forgotten.
  if (HoverGroundItem) {
    TMapObject* item = HoverGroundItem;
    HoverGroundItem = nullptr;
    if (item->ClassTag() == TMapObjectClass::GroundItem) item->DrawOnMap(ViewLeft, ViewTop);
  }
  HoverGroundItem = nullptr;
}

void Tqo_MapCtrl::DrawOverlays() {
  for (int32_t step = 1; step <= 3; ++step)
    for (int32_t i = 0; i < DrawCount; ++i) {
      TMapObject* object = At(i).Object;
      if (object) object->DrawOverlayStep(step, ViewLeft, ViewTop);
    }
  if (OptionOn(kNamesOption)) DrawNames();
  if (CtrlHeld())
    for (int32_t i = 0; i < DrawCount; ++i) {
      TMapObject* object = At(i).Object;
      if (!object) continue;
      if (object->ClassTag() == TMapObjectClass::Npc) object->DrawName(ViewLeft, ViewTop);
      if (object->ClassTag() == TMapObjectClass::GroundItem) object->DrawOnMap(ViewLeft, ViewTop);
    }
  // The name of the ground item, corpse, lantern, cart, pet or world object
  // under the mouse.
  if (MenuHandler && MenuHandler->HoverObject && !MenuHandler->HoverObject->IsWidget()) {
    if (auto* item = dynamic_cast<Tqo_GroundItem*>(MenuHandler->HoverObject)) item->DrawName();
    else if (auto* body = dynamic_cast<Tqo_Body*>(MenuHandler->HoverObject)) body->DrawName();
    else if (auto* lantern = dynamic_cast<Tmek_WishLight*>(MenuHandler->HoverObject)) lantern->DrawLabel();
    else if (auto* riddle = dynamic_cast<TDru_GuessLight*>(MenuHandler->HoverObject)) riddle->DrawTexts(ViewLeft, ViewTop);
    else if (auto* cart = dynamic_cast<Tqo_Car*>(MenuHandler->HoverObject)) cart->DrawName(ViewLeft, ViewTop);
    else if (auto* coach = dynamic_cast<TDru_Cart*>(MenuHandler->HoverObject)) DrawCartLabel(*coach, ViewLeft, ViewTop);
    else if (auto* pet = dynamic_cast<Tux_Pet*>(MenuHandler->HoverObject)) pet->DrawNameAndBars(ViewLeft, ViewTop);
    else if (auto* object = dynamic_cast<TDru_ItemNpc*>(MenuHandler->HoverObject)) DrawWorldObjectLabel(*object);
  }
  LaunchAndDrawFireworks();
  if (Dru_SkyLanternManager && OptionOn(kMapCtrlSkyLanternOption)) Dru_SkyLanternManager->DrawTexts();
  // The cash-gift scatter; it is freed here, after its draw has returned.
  if (Dru_LetCashGift) {
    Dru_LetCashGift->Update();
    if (Dru_LetCashGift->Draw(ViewLeft, ViewTop)) FreeGlobal(&Dru_LetCashGift);
  }
  if (!WeddingFlight) {
    Stage2 = Stage3 = 0;
    ResetWeddingFlight();
  } else {
    DrawWeddingFlight();
  }
}

bool Tqo_MapCtrl::NamedInNamePass(TMapObjectClass tag) {
  switch (tag) {
    case TMapObjectClass::Man:
    case TMapObjectClass::Npc:
    case TMapObjectClass::Child:
    case TMapObjectClass::Hunter:
    case TMapObjectClass::Horse:
    case TMapObjectClass::Boat:
    case TMapObjectClass::NpcBoat: return true;
    default: return false;
  }
}

void Tqo_MapCtrl::DrawNames() {
  for (int32_t i = 0; i < DrawCount; ++i) {
    TMapObject* object = At(i).Object;
    if (object && NamedInNamePass(object->ClassTag())) object->DrawName(ViewLeft, ViewTop);
  }
}

void Tqo_MapCtrl::DrawBattleMarks() {
  for (int32_t i = 0; i < DrawCount; ++i) {
    TMapObject* object = At(i).Object;
    if (object && object->ClassTag() == TMapObjectClass::Man)
      static_cast<Tqo_Man*>(object)->DrawBattleMark(ViewLeft, ViewTop);
  }
}

// --- The stall sign -----------------------------------------------------------------------

int32_t NextSignLine(const Tqo_Man& man, int32_t line) { return NextFilledLine(man.TitleLines, line); }

int32_t NextFilledLine(const std::array<std::string, 5>& lines, int32_t line) {
  constexpr int32_t kLines = 5;
  auto filled = [&lines](int32_t n) { return !lines[static_cast<size_t>(n)].empty(); };
  for (int32_t n = line + 1; n < kLines; ++n)
    if (filled(n)) return n;
  for (int32_t n = 0; n < kLines; ++n)
    if (filled(n)) return n;
  return -1;
}

void DrawStallSign(Tqo_Man& man, int32_t viewLeft, int32_t viewTop) {
  if (!(man.EffectMarks & Tqo_Man::kStallSign) || man.TitleLineCount == 0) return;
  const int32_t sx = man.SignX - viewLeft, sy = man.SignY - viewTop;
  if (sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  const uint8_t mode = CurrentSceneMode();
  const int32_t top = mode == kMapCtrlTileMode ? sy - 140 : mode == kSceneMode ? sy - 155 : sy;
  int32_t textX = 0;
  TMapDrawSink& sink = DrawSink();
  if (sx >= 400) {
    sink.Picture(Session ? Session->VendorSignPicture1 : -1, sx - 135, top, true);
    textX = sx - 125;
  } else {
    sink.Picture(Session ? Session->VendorSignPicture2 : -1, sx + 15, top, true);
    textX = sx + 37;
  }
  const uint32_t now = GameClockMs();
  if (now - man.SignClock > 3000) {
    man.SignClock = now;
    const int32_t advanced = man.SignLine >= 4 ? 0 : man.SignLine + 1;
    int32_t line = advanced;
    if (man.TitleLines[static_cast<size_t>(advanced)].empty()) line = NextSignLine(man, advanced);
    if (line < 0) return;  // every line empty: nothing to show
    man.SignLine = static_cast<uint8_t>(line);
  }
  const std::string& text = man.TitleLines[std::min<size_t>(man.SignLine, 4)];
  if (text.empty()) return;
  sink.Text(textX, top + 15, text, 25, 100, 0, man.SignColour, false);
}
