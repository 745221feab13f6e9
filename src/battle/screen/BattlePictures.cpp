#include "battle/screen/BattlePictures.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "battle/screen/TMyImage.h"
#include "core/FileLog.h"
#include "media/Tqo_Mem8bit.h"
#include "ui/WidgetRoutines.h"

namespace {

std::unique_ptr<TMyImage>& PanelLayer() {
  static std::unique_ptr<TMyImage> layer;
  return layer;
}

constexpr int32_t kSignPictures = 7;
constexpr const char* kSignArchive = "pic\\Thirteen.mrg";

std::array<std::unique_ptr<Tqo_Mem8bit>, kSignPictures>& SignPictures() {
  static std::array<std::unique_ptr<Tqo_Mem8bit>, kSignPictures> pictures;
  return pictures;
}

}  // namespace

void LoadBattlePictures() {
  if (!PanelLayer()) PanelLayer() = std::make_unique<TMyImage>();
}

void FreeBattlePictures() {
  PanelLayer().reset();
  FreeThirteenPictures();
}

TMyImage* BattlePanelLayer() { return PanelLayer().get(); }

void LoadThirteenPictures() {
  for (int32_t n = 1; n <= kSignPictures; ++n) {
    std::unique_ptr<Tqo_Mem8bit>& slot = SignPictures()[static_cast<size_t>(n - 1)];
    slot.reset();
    // A damaged entry costs only its own sign.
    try {
      slot = LoadMrgPicture(kSignArchive, "Thirteen" + std::to_string(n) + "s");
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("sign picture ") + std::to_string(n) + ": " + e.what());
    }
  }
}

void FreeThirteenPictures() {
  for (std::unique_ptr<Tqo_Mem8bit>& slot : SignPictures()) slot.reset();
}

const Tqo_Mem8bit* ThirteenPicture(int32_t n) {
  if (n < 1 || n > kSignPictures) return nullptr;
  return SignPictures()[static_cast<size_t>(n - 1)].get();
}
