#pragma once
// The background of a scene map: one JPEG picture of the whole scene, an
// entry of the fourteen background archives "Pic\SceneBG.mrg",
// "Pic\SceneBG2.mrg" ... "Pic\SceneBG14.mrg" (searched from 14 down to the
// first), decoded on demand in 64 x 64 tiles into a 16 x 11 window of
// tiles that follows the view (Tqo_CacheArray). A frame draws 14 x 10 tiles
// (896 x 640 pixels) from the view's origin tile; a tile is decoded when it
// first comes into view and stays until the window scrolls past it or the
// picture changes. Only the compressed picture is held besides the tiles.
//
// Tiles that do not exist (left of or above the picture, or past both its
// edge and the first ten tile columns or rows) are not drawn: the frame's
// earlier contents show there. A tile inside the first ten columns and
// rows but beyond the edge of a smaller picture is black, as is a tile the
// decoder fails on (logged once per picture; it is not tried again).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Tqo_CacheArray.h"

class TIJL_JpgToBmp;
class Tqo_MrgFile;
class Tqo_PlainPic;

class TGroundHandle {
 public:
  static constexpr int32_t kTile = 64;
  static constexpr int32_t kWindowCols = 16, kWindowRows = 11;
  static constexpr int32_t kDrawCols = 14, kDrawRows = 10;
  // Tiles inside these first columns and rows exist even past a smaller
  // picture's edge.
  static constexpr int32_t kLeastTiles = 10;
  static constexpr size_t kTileBufferBytes = 16394;

  TGroundHandle();  // Create
  ~TGroundHandle();
  TGroundHandle(const TGroundHandle&) = delete;
  TGroundHandle& operator=(const TGroundHandle&) = delete;

  // Loads the background picture of that name; when no archive has it the
  // previous picture stays. True when found.
  bool LoadScene(const std::string& name);
  // Draws the background onto `target` for a view whose top-left corner is
  // the scene pixel (viewX, viewY).
  void Draw(Tqo_PlainPic& target, int32_t viewX, int32_t viewY);
  // Moves the view; the tile window scrolls along when the origin tile
  // changed, keeping the decoded tiles that stay inside it.
  void SetView(int32_t viewX, int32_t viewY);
  // The picture's size: the tile counts and limits, every tile undecoded.
  void SetPictureSize(int32_t width, int32_t height);

  // The archive names in their search order.
  static const char* const kArchiveNames[14];

  int32_t CacheCol = 0, CacheRow = 0;
  int32_t OriginCol = 0, OriginRow = 0;
  int32_t ViewX = 0, ViewY = 0;
  int32_t DrawCols = kDrawCols, DrawRows = kDrawRows;
  int32_t LimitCols = 0, LimitRows = 0;
  int32_t PicWidth = 0, PicHeight = 0;
  int32_t TileCols = 0, TileRows = 0;
  // Tiles decoded since creation (for tests and benchmarks).
  int64_t TilesDecoded = 0;

 private:
  class Tile;
  void DecodeTile(Tile& tile, int32_t i, int32_t j, int32_t c, int32_t r);

  std::vector<std::unique_ptr<Tile>> tiles_;
  Tqo_CacheArray cache_;
  std::vector<std::unique_ptr<Tqo_MrgFile>> archives_;  // in search order
  std::vector<uint8_t> tileBuffer_;
  std::unique_ptr<TIJL_JpgToBmp> decoder_;
  bool faultLogged_ = false;
};
