// The world map window's two decisions: the small map in place of the
// world map, and the offset of the special maps' drawing.
#include "scene/Tqo_SceneCtrl.h"
#include "windows/commands/PanelLists.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

void TZil_MapForm::DecideSmallMap() {
  constexpr uint8_t kWorldMap = 1, kSmallMap = 2, kSceneMode = 1;
  ViewState = kWorldMap;
  const Tqo_Man* own = OwnMan();
  if (!SceneCtrl || SceneCtrl->SceneMode != kSceneMode || !own) return;
  switch (own->MapNo / 100) {
    case 0:
    case 13:
    case 28:
    case 33:
    case 81:
    case 82:
      break;
    default:
      return;
  }
  TFal_MapForm& small = WindowOnce(Fal_MapForm, "Fal_MapForm");
  if (!TFal_MapForm::IsOnSmallMap(own->MapNo)) return;
  ViewState = kSmallMap;
  small.ShowSmallMap();
}

bool TZil_MapForm::SpecialMapOffset(int32_t map, int32_t scrollX, int32_t scrollY, int32_t& outX, int32_t& outY) {
  if (map == 1368 || map == 1640 || (map >= 15935 && map <= 15950)) {
    outX = 215 - scrollX;
    outY = 86 - scrollY;
    return true;
  }
  if (map >= 16081 && map <= 16100) {
    outX = -scrollX - 250;
    outY = 110 - scrollY;
    return true;
  }
  outX = 0;
  outY = 0;
  return false;
}
