#include "battle/screen/TMyImage.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleArchives.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"

namespace my_image {

// The war kind whose ninth grid column is never drawn.
constexpr uint8_t kWarKindHiddenColumn = 28;
constexpr int32_t kHiddenColumn = 9;
// Blend and additive draws leave out the picture's key colour whenever its
// key is enabled.
constexpr uint8_t kAnyKeyBit = 0xFF;

// The colour each tinted mode adds; 0 for the modes that are no tint.
uint16_t TintOf(int32_t mode) {
  switch (mode) {
    case 1:
    case 8: return 0x5000;
    case 2: return 0x0640;
    case 3: return 0x0014;
    case 4: return 0x5640;
    case 5: return 0x5014;
    case 6: return 0x194A;
    case 7: return 0x5294;
    case 9: return 0x0C80;
    default: return 0;
  }
}

constexpr int32_t kModeCopy = 0;
constexpr int32_t kModeAdditive = 11;

}  // namespace my_image

TMyImage::TMyImage(const std::string& layerName) : name(layerName) {
  cacheId = CachePicDB ? CachePicDB->FindPicture(name) : -1;
  int32_t index = -1;
  Tqo_MrgFile* archive = FindLayerEntry(name, index);
  if (!archive) return;
  picture = std::make_unique<Tqo_Mem8bit>();
  archive->Seek(index, 0);
  // A damaged entry keeps the rows it decoded (the loader logs the fault).
  picture->LoadFromMrg(*archive, index);
}

TMyImage::~TMyImage() = default;

void TMyImage::SetCell(int32_t r, int32_t c, int32_t ox, int32_t oy, int32_t w, int32_t h) {
  row = r;
  column = c;
  offsetX = ox;
  offsetY = oy;
  cellWidth = w;
  cellHeight = h;
  // Wrapping 32-bit arithmetic: absurd cell numbers give a rectangle the
  // blit clips away instead of undefined behaviour.
  const auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
  sourceRect.Left = wrap(static_cast<int64_t>(c) * w + ox);
  sourceRect.Top = wrap(static_cast<int64_t>(r) * h + oy);
  sourceRect.Right = wrap(static_cast<int64_t>(sourceRect.Left) + w);
  sourceRect.Bottom = wrap(static_cast<int64_t>(sourceRect.Top) + h);
}

void TMyImage::DrawCell(int32_t r, int32_t c, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t x, int32_t y,
                        uint8_t keyFlags, int32_t mode) {
  using namespace my_image;
  SetCell(r, c, ox, oy, w, h);
  if (VH_Fight && VH_Fight->warKind == kWarKindHiddenColumn && column == kHiddenColumn) return;
  if (!picture || !WorkPicture) return;
  picture->SetColorKeyEnabled(keyFlags);
  picture->SetColorKey(0);
  if (mode == kModeCopy) {
    WorkPicture->DrawRect(x, y, keyFlags, sourceRect, *picture);
  } else if (mode == kModeAdditive) {
    WorkPicture->DrawRectAdditive(x, y, kAnyKeyBit, sourceRect, *picture);
  } else if (const uint16_t tint = TintOf(mode); tint != 0) {
    WorkPicture->DrawRectTinted(x, y, tint, sourceRect, *picture);
  }
}

void TMyImage::DrawCellBlend(int32_t r, int32_t c, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t x,
                             int32_t y, int32_t opacity) {
  SetCell(r, c, ox, oy, w, h);
  if (!picture || !WorkPicture) return;
  const int32_t held = opacity < 0 ? 0 : (opacity > 256 ? 256 : opacity);
  WorkPicture->DrawRectBlend(x, y, my_image::kAnyKeyBit, sourceRect, held, *picture);
}

void TMyImage::DrawCellAdditive(int32_t r, int32_t c, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t x,
                                int32_t y) {
  SetCell(r, c, ox, oy, w, h);
  if (!picture || !WorkPicture) return;
  WorkPicture->DrawRectAdditive(x, y, my_image::kAnyKeyBit, sourceRect, *picture);
}

void TMyImage::DrawRepeatedCells(const std::string& pictureName, int32_t x, int32_t y, int32_t spacing,
                                 int32_t repeat, int32_t first, int32_t limit) {
  // The run is the rectangle of the named battle picture that starts at
  // column `limit`, row `first`, `repeat` pixels wide and `spacing` high
  // (a bar's length is its repeat count); it goes through the draw sink,
  // keyed, and an empty or outside rectangle draws nothing.
  for (int32_t slot = 1; slot <= kBattleSlots; ++slot) {
    if (BattleSlotName(slot) != pictureName) continue;
    const int64_t right = int64_t{limit} + repeat, bottom = int64_t{first} + spacing;
    if (right > INT32_MAX || bottom > INT32_MAX) return;
    DrawSlotKeyed(slot, TRect{limit, first, static_cast<int32_t>(right), static_cast<int32_t>(bottom)}, x, y);
    return;
  }
}
