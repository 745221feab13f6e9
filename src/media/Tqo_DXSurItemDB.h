#pragma once
// The item picture cache of the game stage: item icons (36 x 36), the large
// item pictures (120 x 120), the ground pictures of items lying on the map
// (the icon, centred on the item's point) and the dragged icon.
//
// An item's pictures are named "jg" and its picture number in five digits
// ("jg00012"): icons in "pic\items.mrg" and then "pic\items2.mrg", large
// pictures in "pic\itempic.mrg"; raw 16-bit pictures with colour key 0
// (docs/formats.md). The picture number is the item record's icon field,
// which the item table gives through the resolver the player subsystem
// installs; without a resolver, for an item it does not know (-1) or for a
// number outside 0..99999 nothing is drawn.
//
// Every draw with an item takes x, y, the key flag, the item's extra value
// (no picture depends on it) and the item id, in this order.
#include <cstdint>
#include <memory>
#include <string>

#include "media/TRect.h"

class Tqo_PlainPic;

// The item id's picture number, -1 when the item table has none.
using ItemPictureResolver = int32_t (*)(int32_t itemId);
void SetItemPictureResolver(ItemPictureResolver resolver);
// -1 while no resolver is installed.
int32_t ItemPictureNumber(int32_t itemId);

class Tqo_DXSurItemDB {
 public:
  // `sheetSlots` and `surfaceSheet` describe the video-memory icon sheet of
  // the original display layer and are kept without effect (every icon lives
  // in memory); `iconSlots` icons are kept (at least 1), the one used longest
  // ago giving way to a new one. The large picture of the last item drawn is
  // kept while the same item is asked for.
  Tqo_DXSurItemDB(int sheetSlots, int iconSlots, bool surfaceSheet);
  ~Tqo_DXSurItemDB();
  Tqo_DXSurItemDB(const Tqo_DXSurItemDB&) = delete;
  Tqo_DXSurItemDB& operator=(const Tqo_DXSurItemDB&) = delete;

  // Opens the icon archives (`archive` first) and the large-picture archive.
  // Nothing is drawn before.
  void OpenArchives(const std::string& archive = "pic\\items.mrg");

  // The item's icon on the back buffer with its top-left corner at (x, y).
  void DrawIcon(int x, int y, uint8_t keyFlag, int32_t extra, int32_t itemId);
  // The item's large picture on the back buffer (keyed).
  void DrawItemPicture(int x, int y, int32_t itemId);
  // Reads the item's large picture into `picture` (keyed with colour 0);
  // false, and `picture` unchanged, when there is none.
  bool LoadItemPicture(int32_t itemId, Tqo_PlainPic& picture);
  // `srcRect` of `picture` on the back buffer at (x, y), with its key.
  void DrawPicturePart(int x, int y, const TRect& srcRect, const Tqo_PlainPic& picture);

  // The item's icon becomes the dragged icon (media/DragIcon.h); an item
  // without an icon clears it.
  void SetDragIcon(int32_t itemId, int32_t extra);

  // The item's ground picture on the work picture (the map picture) at
  // (x, y). False when the mouse point (work-picture pixels) lies on a drawn
  // pixel of it, true otherwise: the caller then makes the item the one
  // under the mouse. The tile-map twin does the same for its callers.
  bool DrawGroundPicture(int x, int y, uint8_t keyFlag, int32_t extra, int32_t itemId, int mouseX, int mouseY);
  bool DrawGroundPictureTiles(int x, int y, uint8_t keyFlag, int32_t extra, int32_t itemId, int mouseX,
                              int mouseY) {
    return DrawGroundPicture(x, y, keyFlag, extra, itemId, mouseX, mouseY);
  }
  // The ground picture of a carried item, 18 pixels up and left of the
  // mouse point, keyed.
  void DrawGroundPictureAtMouse(int mouseX, int mouseY, int32_t extra, int32_t itemId);

  int SheetSlots() const { return sheetSlots_; }
  bool SurfaceSheet() const { return surfaceSheet_; }
  int IconSlots() const;
  // Pictures read from the archives so far.
  int64_t LoadCount() const { return loadCount_; }

 private:
  struct Impl;
  const Tqo_PlainPic* Icon(int32_t itemId);
  const Tqo_PlainPic* LargePicture(int32_t itemId);

  std::unique_ptr<Impl> impl_;
  int sheetSlots_;
  bool surfaceSheet_;
  int64_t loadCount_ = 0;
};

// The item picture cache of the game stage.
extern Tqo_DXSurItemDB* ItemPictureDB;
