#pragma once
// The UI picture cache: window, button and icon pictures found by name in
// the UI archives and drawn by id. A name is looked up once (FindPicture);
// its id stays the same for the life of the cache, while the picture behind
// it is read from its archive on the first draw, may be freed again by
// Upkeep when the cache holds more pixels than its budget, and is read again
// by the next draw that needs it.
//
// The UI archives, tried in this order: the archive the cache is created on
// ("pic\menu.mrg"), then "pic\menu2.mrg" and "pic\menu3.mrg". Their entries
// are raw 16-bit pictures (docs/formats.md) drawn with colour key 0: a draw
// with key flag 1 leaves out the pixels of value 0.
//
// Every draw takes the same arguments in the same order: id, target, x, y,
// then the source rectangle where there is one, then the key flag. A
// negative id, or an id that FindPicture did not give, draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/TRect.h"
#include "platform/Surface16.h"

class Tqo_MrgFile;
class Tqo_PlainPic;

// The highest number of distinct pictures the cache names; ids are 0..4499.
constexpr int kMaxUiPictures = 4500;

// The pixel budget the next cache is created with (16-bit pixels; 4,000,000
// until set). The main form sets it from the memory class
// (MemoryBudgetsOf(class).uiPicturePixels, core/MachineClass.h) before
// creating the cache.
void SetCachePicPixelBudget(int64_t pixels);

// Reads a UI or item picture from the start of an archive entry: a raw
// 16-bit picture with its colour key 0 enabled for key flag 1. nullptr for a
// bad index or a picture without pixels (logged).
std::unique_ptr<Tqo_PlainPic> LoadUiPicture(Tqo_MrgFile& archive, int32_t index);

class Tqo_CachePicDB {
 public:
  // Create: opens the UI archives (the given one first) and the full-screen
  // archives, and builds the portrait table of GaugePicture.
  explicit Tqo_CachePicDB(const std::string& menuArchive);
  ~Tqo_CachePicDB();
  Tqo_CachePicDB(const Tqo_CachePicDB&) = delete;
  Tqo_CachePicDB& operator=(const Tqo_CachePicDB&) = delete;

  // The id of the first picture of that name (case ignored) in the UI
  // archives, -1 when none has it or when all 4500 ids are taken (logged).
  int32_t FindPicture(const std::string& name);
  // The names FindPicture found in no archive, each once, in the order
  // first asked (at most 256 kept; the portrait table's probes at creation
  // among them): what a data folder lacks. Clearing starts a new record.
  const std::vector<std::string>& UnfoundNames() const;
  void ClearUnfoundNames();

  // The portrait table: kind 0 are the pictures "hbd", kind 1 "hgd", then
  // the style digit 0..4 and the part as two digits 01..16 ("hgd316"). -1
  // where the table has no picture or for arguments outside those ranges.
  int32_t GaugePicture(int kind, int style, int part) const;
  int32_t HeadPicture(int kind, int style, int part) const { return GaugePicture(kind, style, part); }

  // The whole picture, or `srcRect` of it, with its top-left corner at
  // (x, y), clipped to the target and the picture; key flag 1 leaves out
  // pixels of value 0. The picture is read on first use.
  void DrawPicture(int32_t id, const platform::Surface16& target, int x, int y, uint8_t keyFlag);
  void DrawPictureRect(int32_t id, const platform::Surface16& target, int x, int y, const TRect& srcRect,
                       uint8_t keyFlag);
  // Least version: no view draws a cached picture onto a memory picture (DrawPictureToPic, DrawPictureRectToPic) yet (the table games and mini-games)
  void DrawPictureToPic(int32_t id, Tqo_PlainPic& target, int x, int y, uint8_t keyFlag);
  void DrawPictureRectToPic(int32_t id, Tqo_PlainPic& target, int x, int y, const TRect& srcRect,
                            uint8_t keyFlag);
  // `srcRect` of the picture scaled into `dstRect` of the target (nearest
  // pixel; status icons stretched into their box).
  void DrawPictureOnSurface(int32_t id, const platform::Surface16& target, const TRect& srcRect,
                            const TRect& dstRect, uint8_t keyFlag);

  // Makes the top-left 36 x 36 of the picture the dragged icon
  // (media/DragIcon.h); a bad id clears it.
  void DrawIcon36(int32_t id);

  // Whether the pixel (x, y) of the picture is not 0; false outside the
  // picture and while the picture is not loaded (it is not read for this).
  bool IsOpaqueAt(int32_t id, int x, int y) const;
  // The pixel (x, y) of the loaded picture; 0 outside it or when not loaded.
  uint16_t PixelAt(int32_t id, int x, int y) const;

  // Full-screen pictures: 800 x 600 JPEG entries of "pic\newinfo.mrg" and
  // then "pic\newinfo2.mrg", the second's indexes following the first's.
  // The index of the first entry of that name, -1 when neither has one.
  int32_t FindFullScreenPicture(const std::string& name);
  // Draws the picture over the target from (0, 0). The decoded picture is
  // kept while the same index is asked for; a bad index draws nothing, and
  // so does one that does not decode (decoded once, not every frame).
  void DrawFullScreenPicture(int32_t index, const platform::Surface16& target);

  // Once per frame after the windows are drawn: the frame ends; while the
  // loaded pictures hold more pixels than the budget, those used longest
  // ago are freed, never one drawn in the frame that ends.
  void Upkeep();

  // The video-surface budget (bytes) and the draw-from-memory switch of the
  // original display layer. Every picture lives in memory here, so both are
  // kept for the callers and change nothing.
  void SetSurfaceBudget(int64_t bytes) { surfaceBudget_ = bytes; }
  void SetDrawFromMemory(bool on) { drawFromMemory_ = on; }
  int64_t SurfaceBudget() const { return surfaceBudget_; }
  bool DrawFromMemory() const { return drawFromMemory_; }

  int64_t PixelBudget() const { return pixelBudget_; }
  // Pixels of the pictures loaded now.
  int64_t LoadedPixels() const { return loadedPixels_; }
  // Pictures read from the archives so far (reloads and full-screen
  // pictures included).
  int64_t LoadCount() const { return loadCount_; }
  bool IsLoaded(int32_t id) const;
  // Ids handed out so far.
  int32_t PictureCount() const;

 private:
  struct Impl;
  const Tqo_PlainPic* Loaded(int32_t id) const;
  const Tqo_PlainPic* Use(int32_t id);

  std::unique_ptr<Impl> impl_;
  int64_t pixelBudget_;
  int64_t loadedPixels_ = 0;
  int64_t loadCount_ = 0;
  int64_t surfaceBudget_ = 0;
  bool drawFromMemory_ = false;
};

// The UI picture cache of the run; created and freed with the drawing
// surface.
extern Tqo_CachePicDB* CachePicDB;
