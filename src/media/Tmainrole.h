#pragma once
// The character sprite compositor: draws player figures composed of a body
// layer and up to three equipment layers, and NPC, monster, pet, mount and
// ship figures by look id, from the sprite sheets of three archives
// (docs/formats.md). Each layer is one frame of a paletted sheet with its
// foot point, so a figure stands where it is drawn whatever its frame.
//
// Common rules of every draw:
// - The point (x, y) is where the figure's foot point lands on the target.
// - A direction outside 0..7 counts as 4 (facing the viewer; 0 faces up,
//   then clockwise: 2 right, 4 down, 6 left).
// - The frame is a running counter, taken modulo the sheet's frame count
//   (8 for most looks), so callers never need to know the count.
// - Looks below 10000 are player bodies (the look is the body kind), looks
//   of 10000 and above are figures.
// - Sheets come through three caches (body layers, equipment layers,
//   figures), each limited in bytes; past its limit a cache frees the sheets
//   used longest ago. Nothing is loaded twice while it stays cached, and a
//   missing sheet draws nothing.
// - The map draws hit-test: when the published mouse point lies on an
//   opaque pixel of the drawn figure (inside the target), the hover handler
//   of the pictures (SetPictureHoverHandler) gets the object. Transparent
//   pixels never hover.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "media/TRect.h"

class Tqo_PlainPic;
class SpriteCache;
class SpriteStrip;
struct SpriteFrameInfo;

// A player's look: the body kind (a byte in the players' records; bit 7 set
// for a female body, which chooses the equipment sheets) and the item ids of the three drawn pieces
// (clothes, second piece, weapon); 0 or below (-2 in the game's records)
// draws no layer.
struct TPlayerLook {
  int32_t BodyKind = 0;
  int32_t Pieces[3] = {0, 0, 0};
};

// Colour effect codes (the status shapes of the map and the battle's colour
// effects). Each effect changes the sheet's palette before the draw, except
// 10, which draws every other pixel (a see-through look). Codes not listed
// draw plainly.
//   0 plain           1 red (refused or selected)   2 green
//   3 blue            4 grey                        5 yellow
//   6 purple          7 darker                      8 brighter (highlight)
//   9 cyan           10 every other pixel          21 orange
//  22 grey-blue (frozen)  24 dark red   25 blue-green   26 brown
//  27 grey-red (stone)    28 glowing (twice as bright)
enum : int32_t {
  kEffectPlain = 0,
  kEffectRed = 1,
  kEffectDarker = 7,
  kEffectBrighter = 8,
  kEffectSeeThrough = 10,
};

// How a figure is drawn beyond its look, action, direction and frame: the
// small selection values the callers pass.
struct TSpriteStyle {
  int32_t Effect = kEffectPlain;  // colour effect code (above)
  int32_t Raise = 0;              // pixels the figure is lifted above its foot point (flying)
  int32_t RaiseMode = 0;          // 4 (tile maps) or 5 (scene maps): a raised figure keeps its
                                  // shadow on the ground at the foot point; other values none
  int32_t Brightness = 0;         // fade level: 0 whole, each step 1/64 more see-through, 64 gone
  bool HitTest = true;            // the hover test of the map draws
  bool Shadow = false;            // drawn as its shadow: what lies beneath at half brightness
  bool Equipment = true;          // players: the equipment layers are drawn

  TSpriteStyle WithEffect(int32_t effect) const {
    TSpriteStyle s = *this;
    s.Effect = effect;
    return s;
  }
};

// The selections of the battle screen: an ordinary figure; the copy left on
// the ground during a light-foot jump (its shadow, which keeps the hover);
// the copy lifted into the air (no hover); and the hidden blank-look player
// (a shadow without equipment).
namespace SpriteStyles {
inline constexpr TSpriteStyle Ordinary{};
inline constexpr TSpriteStyle GroundCopy{kEffectPlain, 0, 0, 0, true, true, true};
inline constexpr TSpriteStyle LiftedCopy{kEffectPlain, 0, 0, 0, false, false, true};
inline constexpr TSpriteStyle HiddenBlankLook{kEffectPlain, 0, 0, 0, true, true, false};
}  // namespace SpriteStyles

// Archives and entries (docs/formats.md).
inline constexpr const char* kBodyArchive = "rol\\body.mrg";
inline constexpr const char* kEquipmentArchive = "rol\\equip.mrg";
inline constexpr const char* kFigureArchive = "rol\\figure.mrg";
inline constexpr const char* kLookMapEntry = "lookmap";
// The picture drawn beneath the carts of looks 10000-19999, and their lift.
inline constexpr int32_t kCartBaseLook = 65005;
inline constexpr int32_t kCartRaise = 20;
// A rider sits this much above its mount.
inline constexpr int32_t kRiderRaise = 20;
// Default cache limit (the smallest memory class).
inline constexpr size_t kDefaultSpriteCacheBytes = size_t{4} << 20;

enum class SpriteCacheKind : uint8_t { Body, Equipment, Figure };

class Tmainrole {
 public:
  // Opens the three sprite archives of the data folder and reads the look
  // map; the caches start at the default limit.
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  // Cache limits in bytes, set by start-up from the memory class; a lower
  // limit frees sheets at once.
  void SetBodyCacheLimit(size_t bytes);
  void SetEquipmentCacheLimit(size_t bytes);
  void SetFigureCacheLimit(size_t bytes);
  size_t CacheLimit(SpriteCacheKind kind) const;
  size_t CacheBytes(SpriteCacheKind kind) const;
  // Sheet directions (and remembered missing sheets) held, and the reads
  // from the archive so far.
  size_t CachedStrips(SpriteCacheKind kind) const;
  size_t CacheMisses(SpriteCacheKind kind) const;

  // The mouse point in target coordinates, published before the map draws
  // for their hover test.
  void SetMousePoint(int32_t x, int32_t y);

  // --- map and battle draws onto a picture (the work picture) ---
  // Each returns true when the mouse point lies on an opaque pixel of the
  // figure (only with style.HitTest); then a non-null object becomes the
  // hovered one.

  // A player figure: the body kind's sheet for the pose, then the
  // equipment layers in the direction's order (docs/formats.md). Poses:
  // 1 walk, 2 stand (NPC-like), 3 attack, 4 act once, 5 cast, 7 stand,
  // 8 ride walking, 9 ride standing.
  bool DrawPlayer(Tqo_PlainPic& target, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
                  int32_t direction, int32_t frame, const TSpriteStyle& style = {}, void* object = nullptr);
  // The twin the tile maps and the layered scene maps call; it draws exactly
  // as DrawPlayer.
  bool DrawPlayerLayers(Tqo_PlainPic& target, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
                        int32_t direction, int32_t frame, const TSpriteStyle& style = {}, void* object = nullptr);
  // A figure by look id. Actions: 1 walk, 2 stand, 3 attack or cast.
  // `extra` picks the sheet's palette (modulo its palette count).
  bool DrawFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
                  int32_t frame, const TSpriteStyle& style = {}, int32_t extra = 0, void* object = nullptr);
  // The same for a look first translated through the look map (special
  // figures, mapped NPCs and monsters); a look the map lacks stands for
  // itself.
  bool DrawMappedFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action,
                        int32_t direction, int32_t frame, const TSpriteStyle& style = {}, int32_t extra = 0,
                        void* object = nullptr);
  // A cart: the mapped figure lifted 20 pixels, with figure 65005 drawn
  // beneath it at the foot point for looks 10000-19999.
  bool DrawCartFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
                      int32_t frame, void* object = nullptr);

  // --- window draws onto the screen, inside a clipping rectangle (empty =
  // the whole screen); no hover test ---

  // A player figure; with a mount look (not 0) the mount is drawn first
  // (walking for pose 8, else standing) and the rider 20 pixels above it.
  void DrawPlayerOnScreen(Tqo_PlainPic& screen, int32_t x, int32_t y, const TRect& clip, const TPlayerLook& look,
                          int32_t pose, int32_t direction, int32_t frame, int32_t mount = 0);
  void DrawFigureOnScreen(Tqo_PlainPic& screen, int32_t x, int32_t y, const TRect& clip, int32_t look,
                          int32_t action, int32_t direction, int32_t frame, int32_t extra = 0);

  // The look map's picture for `look`, or the look itself.
  int32_t MappedLook(int32_t look) const;

 private:
  struct Layer {
    const SpriteStrip* strip;
    const SpriteFrameInfo* frame;
  };
  bool Player(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, const TPlayerLook& look,
              int32_t pose, int32_t direction, int32_t frame, const TSpriteStyle& style, bool hitTest,
              void* object);
  bool Figure(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, int32_t look, int32_t action,
              int32_t direction, int32_t frame, const TSpriteStyle& style, int32_t extra, bool hitTest,
              void* object);
  bool DrawLayers(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, const Layer* layers, int count,
                  int32_t variant, const TSpriteStyle& style, bool hitTest, void* object);
  SpriteCache& Cache(SpriteCacheKind kind) const;

  std::unique_ptr<SpriteCache> body_;
  std::unique_ptr<SpriteCache> equipment_;
  std::unique_ptr<SpriteCache> figures_;
  struct LookMap;
  std::unique_ptr<LookMap> lookMap_;
  int32_t mouseX_;
  int32_t mouseY_;
};

// The program's compositor; created at start-up, after the options object.
extern Tmainrole* Mainrole;

// Direction outside 0..7 counts as 4.
constexpr int32_t SpriteDirection(int32_t direction) { return direction < 0 || direction > 7 ? 4 : direction; }
