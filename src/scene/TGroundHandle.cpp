#include "scene/TGroundHandle.h"

#include <algorithm>
#include <cstring>

#include "core/FileLog.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/TRect.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"

namespace {
constexpr uint8_t kUndecoded = 0, kDecoded = 1;
constexpr uint8_t kNoKey = 0;
}  // namespace

// One 64 x 64 tile picture of the window.
class TGroundHandle::Tile : public Tqo_CahPic, public Tqo_PlainPic {
 public:
  Tile() : Tqo_PlainPic(kTile, kTile) {}
};

const char* const TGroundHandle::kArchiveNames[14] = {
    "Pic\\SceneBG14.mrg", "Pic\\SceneBG13.mrg", "Pic\\SceneBG12.mrg", "Pic\\SceneBG11.mrg", "Pic\\SceneBG10.mrg",
    "Pic\\SceneBG9.mrg",  "Pic\\SceneBG8.mrg",  "Pic\\SceneBG7.mrg",  "Pic\\SceneBG6.mrg",  "Pic\\SceneBG5.mrg",
    "Pic\\SceneBG4.mrg",  "Pic\\SceneBG3.mrg",  "Pic\\SceneBG2.mrg",  "Pic\\SceneBG.mrg"};

TGroundHandle::TGroundHandle()
    : tileBuffer_(kTileBufferBytes), decoder_(std::make_unique<TIJL_JpgToBmp>()) {
  cache_.SetSize(kWindowCols, kWindowRows);
  tiles_.reserve(static_cast<size_t>(kWindowCols * kWindowRows));
  for (int32_t i = 0; i < kWindowCols; ++i)
    for (int32_t j = 0; j < kWindowRows; ++j) {
      tiles_.push_back(std::make_unique<Tile>());
      cache_.SetCellObject(i, j, tiles_.back().get());
    }
  cache_.Reset(0, 0);
  archives_.reserve(std::size(kArchiveNames));
  for (const char* name : kArchiveNames) archives_.push_back(std::make_unique<Tqo_MrgFile>(name));
}

TGroundHandle::~TGroundHandle() = default;

bool TGroundHandle::LoadScene(const std::string& name) {
  for (const std::unique_ptr<Tqo_MrgFile>& archive : archives_) {
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    if (!decoder_->OpenEntry(index, *archive))
      WriteErrorLog("scene background \"" + name + "\" of " + archive->Path() + " is no picture; it shows black");
    faultLogged_ = false;
    SetPictureSize(decoder_->IsOpen() ? decoder_->Width() : 0, decoder_->IsOpen() ? decoder_->Height() : 0);
    return true;
  }
  return false;
}

void TGroundHandle::SetPictureSize(int32_t width, int32_t height) {
  PicWidth = width;
  PicHeight = height;
  TileCols = width / kTile + (width % kTile != 0 ? 1 : 0);
  TileRows = height / kTile + (height % kTile != 0 ? 1 : 0);
  LimitCols = std::min(TileCols, kDrawCols);
  LimitRows = std::min(TileRows, kDrawRows);
  DrawCols = kDrawCols;
  DrawRows = kDrawRows;
  for (int32_t i = 0; i < kWindowCols; ++i)
    for (int32_t j = 0; j < kWindowRows; ++j) cache_.SetCellState(i, j, kUndecoded);
}

void TGroundHandle::SetView(int32_t viewX, int32_t viewY) {
  ViewX = viewX;
  ViewY = viewY;
  OriginCol = viewX / kTile;
  OriginRow = viewY / kTile;
  if (OriginCol == CacheCol && OriginRow == CacheRow) return;
  cache_.ScrollTo(OriginCol, OriginRow);
  CacheCol = OriginCol;
  CacheRow = OriginRow;
}

void TGroundHandle::DecodeTile(Tile& tile, int32_t i, int32_t j, int32_t c, int32_t r) {
  const TRect rect{c * kTile, r * kTile, c * kTile + kTile, r * kTile + kTile};
  if (!decoder_->IsOpen()) {
    // No picture: the first ten columns and rows are black, with nothing
    // to convert.
    std::fill(tileBuffer_.begin(), tileBuffer_.end(), uint8_t{0});
    tile.Fill(0);
  } else {
    if (!decoder_->DecodeRect(tileBuffer_.data(), tileBuffer_.size(), rect)) {
      std::fill(tileBuffer_.begin(), tileBuffer_.end(), uint8_t{0});
      if (!faultLogged_) {
        WriteErrorLog("scene background tile (" + std::to_string(c) + ", " + std::to_string(r) +
                      ") does not decode; the picture's undecodable tiles show black");
        faultLogged_ = true;
      }
    }
    tile.LoadFromBGR24(tileBuffer_.data(), tileBuffer_.size());
  }
  ++TilesDecoded;
  // The window's last drawn column and row (1-based i and j at the limits)
  // leave a clean buffer for the next tile.
  if (j + 1 >= LimitRows || i + 1 >= LimitCols) std::fill(tileBuffer_.begin(), tileBuffer_.end(), uint8_t{0});
}

void TGroundHandle::Draw(Tqo_PlainPic& target, int32_t viewX, int32_t viewY) {
  SetView(viewX, viewY);
  const int32_t lastCol = std::max(kLeastTiles - 1, TileCols - 1), lastRow = std::max(kLeastTiles - 1, TileRows - 1);
  for (int32_t i = 0; i < DrawCols; ++i) {
    const int32_t c = OriginCol + i;
    for (int32_t j = 0; j < DrawRows; ++j) {
      const int32_t r = OriginRow + j;
      const TCacheCell& cell = cache_.GetCell(i, j);
      Tile& tile = static_cast<Tile&>(*cell.Picture);
      if (cell.State == kUndecoded) {
        if (c < 0 || c > lastCol || r < 0 || r > lastRow) continue;
        DecodeTile(tile, i, j, c, r);
        cache_.SetCellState(i, j, kDecoded);
      }
      target.Draw(c * kTile - viewX, r * kTile - viewY, kNoKey, tile);
    }
  }
}
