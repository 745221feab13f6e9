#include "media/Tmainrole.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/FileLog.h"
#include "media/Blit16.h"
#include "media/LittleEndian.h"
#include "media/SpriteStrip.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"

Tmainrole* Mainrole = nullptr;

// One archive's sheets, one direction at a time, limited in bytes. Each
// slot remembers the draw call that used it last; past the limit the slots
// used longest ago go first, never those of the draw in progress (their
// strips are in use).
class SpriteCache {
 public:
  explicit SpriteCache(const std::string& archive) : archive_(archive) {}

  void SetLimit(size_t bytes) {
    limit_ = bytes;
    NextDraw();  // no draw is in progress
    Trim();
  }
  size_t Limit() const { return limit_; }
  size_t Bytes() const { return bytes_; }
  size_t Count() const { return slots_.size(); }
  size_t Misses() const { return misses_; }
  Tqo_MrgFile& Archive() { return archive_; }
  // Marks the start of a draw call.
  void NextDraw() { ++stamp_; }

  // The strip of `key`; on a miss `name()` gives the entry to read. Null
  // when the archive lacks the entry or its sheet is damaged.
  template <class NameFn>
  const SpriteStrip* Find(uint64_t key, int direction, NameFn name) {
    if (auto it = slots_.find(key); it != slots_.end()) {
      it->second.lastUse = stamp_;
      return it->second.strip.get();
    }
    ++misses_;
    Slot slot;
    slot.lastUse = stamp_;
    const int32_t index = archive_.IndexOf(name());
    if (index >= 0) {
      auto strip = std::make_unique<SpriteStrip>();
      if (strip->Load(archive_, index, direction) && !strip->Empty()) slot.strip = std::move(strip);
    }
    slot.bytes = kSlotOverhead + (slot.strip ? slot.strip->Bytes() : 0);
    bytes_ += slot.bytes;
    const SpriteStrip* found = slot.strip.get();
    slots_.emplace(key, std::move(slot));
    Trim();
    return found;
  }

 private:
  struct Slot {
    std::unique_ptr<SpriteStrip> strip;
    uint64_t lastUse = 0;
    size_t bytes = 0;
  };
  static constexpr size_t kSlotOverhead = 64;

  void Trim() {
    if (bytes_ <= limit_) return;
    std::vector<std::pair<uint64_t, uint64_t>> order;  // last use, key
    order.reserve(slots_.size());
    for (const auto& [key, slot] : slots_)
      if (slot.lastUse != stamp_) order.emplace_back(slot.lastUse, key);
    std::sort(order.begin(), order.end());
    for (const auto& [use, key] : order) {
      if (bytes_ <= limit_) break;
      auto it = slots_.find(key);
      bytes_ -= it->second.bytes;
      slots_.erase(it);
    }
  }

  Tqo_MrgFile archive_;
  std::unordered_map<uint64_t, Slot> slots_;
  size_t limit_ = kDefaultSpriteCacheBytes;
  size_t bytes_ = 0;
  size_t misses_ = 0;
  uint64_t stamp_ = 1;
};

struct Tmainrole::LookMap {
  std::unordered_map<int32_t, int32_t> pictures;
};

namespace {

// A sheet's entry name: the prefix, then the numbers separated by "_"
// ("e1001_0_7"). Appended piece by piece.
std::string SheetName(char prefix, std::initializer_list<int64_t> numbers) {
  std::string name(1, prefix);
  bool first = true;
  for (int64_t n : numbers) {
    if (!first) name += '_';
    first = false;
    name += std::to_string(n);
  }
  return name;
}

// The equipment layers of a direction: the weapon (third piece) goes
// behind the body while the figure faces up or left, in front otherwise.
constexpr bool kWeaponBehind[8] = {true, true, false, false, false, false, true, true};

// Colour effects as palette changes.
enum class Tone : uint8_t { None, Tint, Scale, Grey, GreyTint };
struct EffectTone {
  Tone tone;
  uint16_t value;  // the colour added, or the level (64 = unchanged)
};

EffectTone ToneOf(int32_t effect) {
  switch (effect) {
    case 1: return {Tone::Tint, 0x5000};
    case 2: return {Tone::Tint, 0x0280};
    case 3: return {Tone::Tint, 0x000E};
    case 4: return {Tone::Grey, 0};
    case 5: return {Tone::Tint, 0x5280};
    case 6: return {Tone::Tint, 0x400A};
    case 7: return {Tone::Scale, 32};
    case 8: return {Tone::Scale, 96};
    case 9: return {Tone::Tint, 0x020A};
    case 21: return {Tone::Tint, 0x7140};
    case 22: return {Tone::GreyTint, 0x000A};
    case 24: return {Tone::Tint, 0x3000};
    case 25: return {Tone::Tint, 0x014A};
    case 26: return {Tone::Tint, 0x2108};
    case 27: return {Tone::GreyTint, 0x4000};
    case 28: return {Tone::Scale, 128};
    default: return {Tone::None, 0};
  }
}

uint16_t GreyColour(uint16_t c) {
  // Luminance on a 0..63 scale from the 5-6-5 channels.
  const int y = ((c >> 11) * 2 * 77 + ((c >> 5) & 63) * 150 + (c & 31) * 2 * 29) >> 8;
  return static_cast<uint16_t>((y >> 1) << 11 | y << 5 | (y >> 1));
}

// The palette as the effect shows it; the sheet's own when it is plain.
const uint16_t* TonedPalette(const uint16_t* palette, const EffectTone& t, uint16_t* scratch) {
  if (t.tone == Tone::None) return palette;
  for (int i = 0; i < 256; ++i) {
    const uint16_t c = palette[i];
    switch (t.tone) {
      case Tone::Tint: scratch[i] = AddSaturate565(c, t.value); break;
      case Tone::Scale: scratch[i] = Scale565(c, t.value); break;
      case Tone::Grey: scratch[i] = GreyColour(c); break;
      case Tone::GreyTint: scratch[i] = AddSaturate565(GreyColour(c), t.value); break;
      case Tone::None: break;
    }
  }
  return scratch;
}

uint64_t Key(uint32_t id, uint32_t sex, int32_t pose, int32_t direction) {
  return uint64_t{id} << 24 | uint64_t{sex & 0xFF} << 16 | uint64_t{static_cast<uint8_t>(pose)} << 8 |
         static_cast<uint64_t>(direction);
}

TRect ClipWithin(const Tqo_PlainPic& target, const TRect& clip) {
  const TRect whole{0, 0, target.Width(), target.Height()};
  if (clip.IsEmpty()) return whole;
  return TRect{std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, whole.Right),
               std::min(clip.Bottom, whole.Bottom)};
}

}  // namespace

Tmainrole::Tmainrole()
    : body_(std::make_unique<SpriteCache>(kBodyArchive)),
      equipment_(std::make_unique<SpriteCache>(kEquipmentArchive)),
      figures_(std::make_unique<SpriteCache>(kFigureArchive)),
      lookMap_(std::make_unique<LookMap>()),
      mouseX_(INT32_MIN),
      mouseY_(INT32_MIN) {
  std::string map;
  if (!figures_->Archive().ReadEntry(kLookMapEntry, map)) return;
  const auto le32 = [&](size_t at) {
    return static_cast<int32_t>(Le32(reinterpret_cast<const uint8_t*>(map.data()) + at));
  };
  const uint32_t count = map.size() >= 4 ? static_cast<uint32_t>(le32(0)) : 0;
  if (map.size() < 4 || (map.size() - 4) / 8 < count) {
    WriteErrorLog("look map of " + figures_->Archive().Path() + " is cut short");
  }
  const size_t pairs = map.size() < 4 ? 0 : std::min<size_t>(count, (map.size() - 4) / 8);
  for (size_t i = 0; i < pairs; ++i) lookMap_->pictures[le32(4 + 8 * i)] = le32(8 + 8 * i);
}

Tmainrole::~Tmainrole() = default;

SpriteCache& Tmainrole::Cache(SpriteCacheKind kind) const {
  switch (kind) {
    case SpriteCacheKind::Body: return *body_;
    case SpriteCacheKind::Equipment: return *equipment_;
    case SpriteCacheKind::Figure: break;
  }
  return *figures_;
}

void Tmainrole::SetBodyCacheLimit(size_t bytes) { body_->SetLimit(bytes); }
void Tmainrole::SetEquipmentCacheLimit(size_t bytes) { equipment_->SetLimit(bytes); }
void Tmainrole::SetFigureCacheLimit(size_t bytes) { figures_->SetLimit(bytes); }
size_t Tmainrole::CacheLimit(SpriteCacheKind kind) const { return Cache(kind).Limit(); }
size_t Tmainrole::CacheBytes(SpriteCacheKind kind) const { return Cache(kind).Bytes(); }
size_t Tmainrole::CachedStrips(SpriteCacheKind kind) const { return Cache(kind).Count(); }
size_t Tmainrole::CacheMisses(SpriteCacheKind kind) const { return Cache(kind).Misses(); }

void Tmainrole::SetMousePoint(int32_t x, int32_t y) {
  mouseX_ = x;
  mouseY_ = y;
}

int32_t Tmainrole::MappedLook(int32_t look) const {
  const auto it = lookMap_->pictures.find(look);
  return it == lookMap_->pictures.end() ? look : it->second;
}

bool Tmainrole::DrawPlayer(Tqo_PlainPic& target, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
                           int32_t direction, int32_t frame, const TSpriteStyle& style, void* object) {
  return Player(target, x, y, TRect{}, look, pose, direction, frame, style, style.HitTest, object);
}

bool Tmainrole::DrawPlayerLayers(Tqo_PlainPic& target, int32_t x, int32_t y, const TPlayerLook& look,
                                 int32_t pose, int32_t direction, int32_t frame, const TSpriteStyle& style,
                                 void* object) {
  return DrawPlayer(target, x, y, look, pose, direction, frame, style, object);
}

bool Tmainrole::DrawFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action,
                           int32_t direction, int32_t frame, const TSpriteStyle& style, int32_t extra,
                           void* object) {
  return Figure(target, x, y, TRect{}, look, action, direction, frame, style, extra, style.HitTest, object);
}

bool Tmainrole::DrawMappedFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action,
                                 int32_t direction, int32_t frame, const TSpriteStyle& style, int32_t extra,
                                 void* object) {
  return DrawFigure(target, x, y, MappedLook(look), action, direction, frame, style, extra, object);
}

bool Tmainrole::DrawCartFigure(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t look, int32_t action,
                               int32_t direction, int32_t frame, void* object) {
  if (look >= 10000 && look <= 19999)
    Figure(target, x, y, TRect{}, kCartBaseLook, action, direction, frame, {}, 0, false, nullptr);
  return Figure(target, x, y - kCartRaise, TRect{}, MappedLook(look), action, direction, frame, {}, 0, true,
                object);
}

void Tmainrole::DrawPlayerOnScreen(Tqo_PlainPic& screen, int32_t x, int32_t y, const TRect& clip,
                                   const TPlayerLook& look, int32_t pose, int32_t direction, int32_t frame,
                                   int32_t mount) {
  if (mount != 0) {
    Figure(screen, x, y, clip, mount, pose == 8 ? 1 : 2, direction, frame, {}, 0, false, nullptr);
    y -= kRiderRaise;
  }
  Player(screen, x, y, clip, look, pose, direction, frame, {}, false, nullptr);
}

void Tmainrole::DrawFigureOnScreen(Tqo_PlainPic& screen, int32_t x, int32_t y, const TRect& clip, int32_t look,
                                   int32_t action, int32_t direction, int32_t frame, int32_t extra) {
  Figure(screen, x, y, clip, look, action, direction, frame, {}, extra, false, nullptr);
}

bool Tmainrole::Player(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, const TPlayerLook& look,
                       int32_t pose, int32_t direction, int32_t frame, const TSpriteStyle& style, bool hitTest,
                       void* object) {
  direction = SpriteDirection(direction);
  body_->NextDraw();
  equipment_->NextDraw();
  const uint32_t kind = static_cast<uint32_t>(look.BodyKind);
  const uint32_t sex = kind >> 7 & 1;
  const SpriteStrip* body = body_->Find(Key(kind, 0, pose, direction), direction, [&] {
    return SheetName('b', {kind, static_cast<uint8_t>(pose)});
  });
  const SpriteStrip* pieces[3] = {};
  if (style.Equipment)
    for (int i = 0; i < 3; ++i) {
      const int32_t item = look.Pieces[i];
      if (item <= 0) continue;
      pieces[i] = equipment_->Find(Key(static_cast<uint32_t>(item), sex, pose, direction), direction, [&] {
        return SheetName('e', {item, sex, static_cast<uint8_t>(pose)});
      });
    }

  Layer layers[4];
  int count = 0;
  const auto add = [&](const SpriteStrip* s) {
    if (s) layers[count++] = Layer{s, &s->Frame(frame)};
  };
  if (kWeaponBehind[direction]) add(pieces[2]);
  add(body);
  add(pieces[0]);
  add(pieces[1]);
  if (!kWeaponBehind[direction]) add(pieces[2]);
  return DrawLayers(target, x, y, clip, layers, count, 0, style, hitTest, object);
}

bool Tmainrole::Figure(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, int32_t look,
                       int32_t action, int32_t direction, int32_t frame, const TSpriteStyle& style, int32_t extra,
                       bool hitTest, void* object) {
  if (look < 10000) {
    TPlayerLook body;
    body.BodyKind = look;
    return Player(target, x, y, clip, body, action, direction, frame, style, hitTest, object);
  }
  direction = SpriteDirection(direction);
  figures_->NextDraw();
  const SpriteStrip* strip = figures_->Find(Key(static_cast<uint32_t>(look), 0, action, direction), direction, [&] {
    return SheetName('f', {look, static_cast<uint8_t>(action)});
  });
  if (!strip) return false;
  const Layer layer{strip, &strip->Frame(frame)};
  return DrawLayers(target, x, y, clip, &layer, 1, extra, style, hitTest, object);
}

bool Tmainrole::DrawLayers(Tqo_PlainPic& target, int32_t x, int32_t y, const TRect& clip, const Layer* layers,
                           int count, int32_t variant, const TSpriteStyle& style, bool hitTest, void* object) {
  const TRect area = ClipWithin(target, clip);
  if (count == 0 || area.IsEmpty() || style.Brightness >= 64) return false;
  const platform::Surface16 view = target.View();

  // A raised figure leaves its shadow on the ground: the bottom layer's
  // outline at the foot point.
  const bool raised = style.Raise != 0;
  if (raised && (style.RaiseMode == 4 || style.RaiseMode == 5))
    for (int i = 0; i < count; ++i)
      layers[i].strip->Draw(view, x, y, area, *layers[i].frame, nullptr, SpriteOp::Shadow, 0);
  const int32_t fy = y - style.Raise;

  SpriteOp op = SpriteOp::Copy;
  if (style.Shadow) op = SpriteOp::Shadow;
  else if (style.Effect == kEffectSeeThrough) op = SpriteOp::Checker;
  else if (style.Brightness > 0) op = SpriteOp::Blend;
  const int opacity = 256 - 4 * std::max(style.Brightness, 0);
  const EffectTone tone = ToneOf(style.Effect);
  uint16_t toned[256];
  for (int i = 0; i < count; ++i) {
    const SpriteStrip& s = *layers[i].strip;
    const uint16_t* palette = op == SpriteOp::Shadow ? nullptr : TonedPalette(s.Palette(variant), tone, toned);
    s.Draw(view, x, fy, area, *layers[i].frame, palette, op, opacity);
  }

  if (!hitTest) return false;
  for (int i = 0; i < count; ++i)
    if (layers[i].strip->Hit(x, fy, area, *layers[i].frame, mouseX_, mouseY_)) {
      if (object) NotifyPictureHover(object);
      return true;
    }
  return false;
}
