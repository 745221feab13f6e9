#include "windows/travel/Trov_ShowMap.h"

#include <string>

#include "media/Tqo_CachePicDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/TPoint.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Trov_ShowMap* rov_ShowMap = nullptr;

namespace show_maze_map {

constexpr uint8_t kBattleSceneMode = 2;
constexpr int32_t kColumnStep = 60, kColumnInset = 8, kFirstRowY = 30, kRowStep = 90;

bool InBattleScene() { return SceneCtrl && SceneCtrl->SceneMode == kBattleSceneMode; }

}  // namespace show_maze_map

// While the maze map is shown, the next key or press only puts it away.
class TMazeMapKeys : public TInputFilter {
 public:
  explicit TMazeMapKeys(Trov_ShowMap* map) : map_(map) {}

  bool FilterKeyDown(uint16_t&, uint8_t) override {
    if (!MenuHandler || !MenuHandler->MazeMapOpen) return false;
    map_->HideMap();
    return true;
  }

  bool FilterMouseDown(uint8_t, uint8_t, int32_t, int32_t) override {
    if (!MenuHandler || !MenuHandler->MazeMapOpen || MenuHandler->HoveredWidget() != map_) return false;
    map_->HideMap();
    return true;
  }

 private:
  Trov_ShowMap* map_;
};

Trov_ShowMap::Trov_ShowMap() {
  SetBounds(kLeft, kTop, 0, 0);
  MazePicture = UiPicture("maze");
  for (int32_t n = 1; n <= kPieces; ++n) PiecePictures[static_cast<size_t>(n - 1)] = UiPicture("maze_" + std::to_string(n));
  keys_ = std::make_unique<TMazeMapKeys>(this);
  if (MenuHandler) MenuHandler->AddInputFilter(keys_.get(), kFilterMazeMap);
}

Trov_ShowMap::~Trov_ShowMap() = default;

TPoint Trov_ShowMap::PiecePosition(int32_t piece) {
  using namespace show_maze_map;
  const int32_t row = (piece - 1) / kPiecesPerRow;
  const int32_t column = piece - kPiecesPerRow * row;
  return {kLeft + kColumnStep * column - kColumnInset, kTop + kFirstRowY + kRowStep * row};
}

bool Trov_ShowMap::PieceShown(int32_t piece) {
  if (piece < 1 || piece > kPieces || !ControlBarState) return false;
  return ControlBarState->SwitchFlags[static_cast<size_t>(piece - 1)] != 0;
}

void Trov_ShowMap::HideMap() {
  if (!MenuHandler) return;
  MenuHandler->MazeMapOpen = 0;
  MenuHandler->HideLater(this);
}

void Trov_ShowMap::Paint(const TPaintContext& ctx) {
  if (!Visible || show_maze_map::InBattleScene()) return;
  if (CachePicDB) {
    CachePicDB->DrawPicture(MazePicture, ctx.Target, Left, Top, 1);
    for (int32_t n = 1; n <= kPieces; ++n) {
      if (!PieceShown(n)) continue;
      const TPoint at = PiecePosition(n);
      CachePicDB->DrawPicture(PiecePictures[static_cast<size_t>(n - 1)], ctx.Target, at.X - kLeft + Left,
                              at.Y - kTop + Top, 1);
    }
  }
  // Shown, the map takes every press, wherever the mouse is.
  ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void ShowMazeMap() {
  // Without the window nothing could ever clear the flag again.
  if (!MenuHandler || !rov_ShowMap) return;
  MenuHandler->MazeMapOpen = 1;
  MenuHandler->SetFocus(rov_ShowMap);
}
