#include "windows/travel/TZil_MapForm.h"

#include <cstdio>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TFal_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TZil_MapForm* Zil_MapForm = nullptr;

namespace zil_map_form {

constexpr uint8_t kBattleSceneMode = 2, kTileSceneMode = 0;
constexpr int32_t kButtonSize = 25, kMarkerSize = 12, kLocatedInset = 5;
constexpr int32_t kLabelLineStep = 15, kLabelWrapWidth = 100;
constexpr int32_t kFirstTile = 24;
constexpr int32_t kFarmHundreds = 95;
// The four headquarters pictures, at the world-map points of the maps
// 9601..9604.
constexpr TPoint kHeadquarters[] = {{438, 240}, {1033, 231}, {557, 342}, {1097, 449}};

int32_t OwnMapNumber() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

}  // namespace zil_map_form

// The open world map's input: Ctrl+M opens it, any key or a press on the
// map (or on the small map window) closes it.
class TWorldMapKeys : public TInputFilter {
 public:
  explicit TWorldMapKeys(TZil_MapForm* form) : form_(form) {}

  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (MenuHandler && MenuHandler->WorldMapOpen) {
      form_->CloseLater();
      return true;
    }
    if (key != TZil_MapForm::kKeyM || !(shift & platform::ssCtrl) || VH_Fight) return false;
    form_->OpenFromKey();
    return true;
  }

  bool FilterMouseDown(uint8_t, uint8_t, int32_t, int32_t) override {
    if (!MenuHandler || !MenuHandler->WorldMapOpen) return false;
    Tqo_GrBasic* target = MenuHandler->HoveredWidget();
    const bool onMap = target == form_ || (Fal_MapForm && target && target->IsInside(Fal_MapForm));
    if (!onMap) return false;
    form_->CloseLater();
    return true;
  }

 private:
  TZil_MapForm* form_;
};

TZil_MapForm::TZil_MapForm() {
  using namespace zil_map_form;
  SetBounds(0, 0, platform::kScreenWidth, platform::kScreenHeight);
  struct ButtonPlace {
    Tqo_Button* TZil_MapForm::*slot;
    const char* picture;
    int32_t x, y;
    void (TZil_MapForm::*action)();
  };
  const ButtonPlace places[] = {{&TZil_MapForm::LeftButton, "map011", 25, 270, &TZil_MapForm::ScrollLeft},
                                {&TZil_MapForm::RightButton, "map012", 750, 270, &TZil_MapForm::ScrollRight},
                                {&TZil_MapForm::UpButton, "map013", 750, 240, &TZil_MapForm::ScrollUp},
                                {&TZil_MapForm::DownButton, "map014", 750, 300, &TZil_MapForm::ScrollDown}};
  for (const ButtonPlace& place : places) {
    auto* button = new Tqo_Button(this);
    button->SetBounds(place.x, place.y, kButtonSize, kButtonSize);
    button->PictureId = UiPicture(place.picture);
    const auto action = place.action;
    button->OnClick = [this, action](Tqo_GrBasic*) { (this->*action)(); };
    this->*place.slot = button;
  }
  ownMarker_ = UiPicture("inf005");
  markMarker_ = UiPicture("inf006");
  locatedMarker_ = UiPicture("fpoint");
  headquarters_ = UiPicture("Map018");
  for (size_t i = 0; i < tiles_.size(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Map%03d", kFirstTile + static_cast<int32_t>(i));
    tiles_[i] = UiPicture(name);
  }
  keys_ = std::make_unique<TWorldMapKeys>(this);
  if (MenuHandler) MenuHandler->AddInputFilter(keys_.get(), kFilterWorldMap);
}

TZil_MapForm::~TZil_MapForm() = default;

void TZil_MapForm::OpenFromKey() {
  if (zil_map_form::OwnMapNumber() / 100 == zil_map_form::kFarmHundreds) {
    Notice(kFarmRefusal);
    return;
  }
  if (MenuHandler) {
    MenuHandler->WorldMapOpen = 1;
    MenuHandler->SetFocus(this);
  }
  MarkCount = 0;
  if (MsgSender) MsgSender->SendWorldMapOpened();
}

void TZil_MapForm::CloseLater() {
  if (!MenuHandler) return;
  MenuHandler->WorldMapOpen = 0;
  MenuHandler->HideLater(this);
}

void TZil_MapForm::SetVisible(bool visible) {
  Tqo_Form::SetVisible(visible);
  if (visible) return;
  PageFixed = 0;
  ViewState = 0;
  if (Fal_MapForm && Fal_MapForm->Visible && MenuHandler) MenuHandler->HideLater(Fal_MapForm);
}

void TZil_MapForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (!SceneCtrl || SceneCtrl->SceneMode == zil_map_form::kBattleSceneMode) {
    PageFixed = 0;
    return;
  }
  if (ViewState == 0) DecideSmallMap();
  if (ViewState == 2) return;
  const bool upDown = Column == 0 || Column >= 2;
  UpButton->SetEnabled(upDown);
  DownButton->SetEnabled(upDown);
  if (!PageFixed) ChoosePage();
  DrawBackground(ctx);
  DrawLabels(ctx);
  const int32_t sx = world_map::ScrollX(Column), sy = world_map::ScrollY(Column, Row);
  if (CachePicDB)
    for (const TPoint& at : zil_map_form::kHeadquarters) CachePicDB->DrawPicture(headquarters_, ctx.Target, at.X - sx, at.Y - sy, 1);
  const bool markerFrame = BlinkPhase == 0;
  BlinkPhase = markerFrame ? 1 : 0;
  if (markerFrame) {
    DrawLocatedPlayer(ctx);
    TPoint at;
    if (OwnMarkerAt(at)) DrawMarker(ctx, ownMarker_, zil_map_form::kMarkerSize, at);
    DrawMarkedPoints(ctx);
  }
  // The map covers the screen: it is hovered wherever no button is.
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TZil_MapForm::ScrollLeft() {
  if (Column == 2 && (Row == -2 || Row == -1 || Row == 1)) return;
  if (Column > -1) --Column;
  PageFixed = 1;
}

void TZil_MapForm::ScrollRight() {
  if ((Column == 2 && (Row == -2 || Row == -1)) || (Column == 0 && Row == 1)) return;
  if (Column < ColumnCount - 1) ++Column;
  PageFixed = 1;
  if (Column != 0 && !(Column == 3 && Row == 1)) Row = 0;
}

void TZil_MapForm::ScrollUp() {
  --Row;
  if (Column == 2) {
    if (Row < -2) Row = -2;
  } else if (Column == 0) {
    if (Row < -1) Row = -1;
  } else if (Row < 0) {
    Row = 0;
  }
  PageFixed = 1;
}

void TZil_MapForm::ScrollDown() {
  if (Row < RowCount - 1) ++Row;
  PageFixed = 1;
}

void TZil_MapForm::ChoosePage() {
  const bool tileScene = SceneCtrl && SceneCtrl->SceneMode == zil_map_form::kTileSceneMode;
  world_map::ChoosePage(tileScene, zil_map_form::OwnMapNumber(), Column, Row);
}

void TZil_MapForm::DrawBackground(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  for (const TWorldMapTile& tile : world_map::BackgroundTiles(Column, Row)) {
    const int32_t index = tile.Tile - zil_map_form::kFirstTile;
    if (index < 0 || index >= static_cast<int32_t>(tiles_.size())) continue;
    CachePicDB->DrawPicture(tiles_[static_cast<size_t>(index)], ctx.Target, tile.X, tile.Y, 0);
  }
}

void TZil_MapForm::DrawLabels(const TPaintContext& ctx) {
  if (!ChineseText) return;
  const int32_t sx = world_map::ScrollX(Column), sy = world_map::ScrollY(Column, Row);
  for (const TWorldMapLabel& label : world_map::Labels()) {
    const char* text = world_map::LabelText(label);
    if (!*text) continue;
    ChineseText->DrawText(label.X - sx, label.Y - sy, 1, ctx.Target, text, zil_map_form::kLabelLineStep,
                          zil_map_form::kLabelWrapWidth, 0, label.Colour, 0);
  }
}

void TZil_MapForm::DrawMarkedPoints(const TPaintContext& ctx) {
  for (int32_t i = 0; i < MarkCount && i < kMaxMarks; ++i) {
    TPoint at;
    if (MarkAt(i, at)) DrawMarker(ctx, markMarker_, zil_map_form::kMarkerSize, at);
  }
}

void TZil_MapForm::DrawLocatedPlayer(const TPaintContext& ctx) {
  // An expired result is forgotten: nothing is shown until the next one.
  if (SceneCtrl && SceneCtrl->Tracking.Time != 0 && GameClockMs() - SceneCtrl->Tracking.Time >= kLocatedShowMs)
    SceneCtrl->Tracking.Time = 0;
  TPoint at;
  if (!LocatedAt(at) || GameClockMs() % 2 != 0) return;
  DrawMarker(ctx, locatedMarker_, 0, at);
}

bool TZil_MapForm::WindowPoint(int32_t map, const TWorldMapSpot& spot, TPoint& at) const {
  const int32_t sx = world_map::ScrollX(Column), sy = world_map::ScrollY(Column, Row);
  if (SpecialMapOffset(map, sx, sy, at.X, at.Y)) return true;
  switch (spot.Kind) {
    case kWorldMapHidden:
      return false;
    case kWorldMapNoEntry:
      at = {0, 0};
      return true;
    case kWorldMapAt:
      break;
  }
  at = {spot.X - sx, spot.Y - sy};
  return true;
}

bool TZil_MapForm::OwnMarkerAt(TPoint& at) const {
  const Tqo_Man* own = OwnMan();
  if (!own || !SceneCtrl) return false;
  const bool tileScene = SceneCtrl->SceneMode == zil_map_form::kTileSceneMode;
  return WindowPoint(own->MapNo, world_map::OwnSpot(tileScene, own->MapNo, own->X(), own->Y()), at);
}

bool TZil_MapForm::MarkAt(int32_t index, TPoint& at) const {
  if (index < 0 || index >= MarkCount || index >= kMaxMarks) return false;
  const auto& mark = Marks[static_cast<size_t>(index)];
  // x and y travel as 16-bit values; positions on a map are signed.
  const int32_t x = static_cast<int16_t>(mark[1]), y = static_cast<int16_t>(mark[2]);
  return WindowPoint(mark[0], world_map::MarkSpot(mark[0], x, y), at);
}

bool TZil_MapForm::LocatedAt(TPoint& at) const {
  if (!SceneCtrl) return false;
  const auto& located = SceneCtrl->Tracking;
  if (located.Time == 0 || GameClockMs() - located.Time >= kLocatedShowMs) return false;
  if (!WindowPoint(located.Map, world_map::LocatedSpot(located.Map, located.X, located.Y), at)) return false;
  at.X += zil_map_form::kLocatedInset;
  at.Y += zil_map_form::kLocatedInset;
  return true;
}

void TZil_MapForm::DrawMarker(const TPaintContext& ctx, int32_t picture, int32_t srcLeft, const TPoint& at) {
  if (!CachePicDB) return;
  const TRect source{srcLeft, 0, srcLeft + zil_map_form::kMarkerSize, zil_map_form::kMarkerSize};
  CachePicDB->DrawPictureRect(picture, ctx.Target, at.X, at.Y, source, 1);
}
