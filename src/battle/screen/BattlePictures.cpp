#include "battle/screen/BattlePictures.h"

#include <memory>

#include "battle/screen/TMyImage.h"

namespace {

std::unique_ptr<TMyImage>& PanelLayer() {
  static std::unique_ptr<TMyImage> layer;
  return layer;
}

}  // namespace

void LoadBattlePictures() {
  if (!PanelLayer()) PanelLayer() = std::make_unique<TMyImage>();
}

void FreeBattlePictures() { PanelLayer().reset(); }

TMyImage* BattlePanelLayer() { return PanelLayer().get(); }
