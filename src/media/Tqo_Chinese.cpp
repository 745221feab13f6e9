#include "media/Tqo_Chinese.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "core/FileLog.h"
#include "media/Blit16.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/PixelKernels.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "text/GbBig5Order.h"

Tqo_Chinese* ChineseText = nullptr;

namespace {

// The fonts of the run. Blank until loaded; a load bumps the generation so
// that every renderer drops the glyphs it prepared from the old ones.
uint8_t gSmallFont[kSmallFontSize];
uint8_t gLargeFont[kLargeFontSize];
uint32_t gFontGeneration = 0;

constexpr int kBig5Columns = 157;  // trail 40-7E (63 columns), then A1-FE (94)
constexpr int kLowColumns = 63;

// Slots of the second block, in glyph numbers.
constexpr int kA1Row = kSecondGlyphBlock;                    // A140-A3FE: 3 x 157
constexpr int kC6UpperRow = kA1Row + 3 * kBig5Columns;       // C6A1-C6FE: 94
constexpr int kC7Row = kC6UpperRow + 94;                     // C740-C7FE: 157
constexpr int kC8UpperRow = kC7Row + kBig5Columns;           // C8A1-C8FE: 94
static_assert(kC8UpperRow + 94 == kDoubleGlyphCount);
// First block: A440-C5FE, C640-C67E, then C940-F9FE.
constexpr int kC6LowerStart = (0xC6 - 0xA4) * kBig5Columns;  // 5338
constexpr int kC9Start = kC6LowerStart + kLowColumns;        // 5401
static_assert(kC9Start + (0xF9 - 0xC9 + 1) * kBig5Columns == kSecondGlyphBlock);

// Codes outside BIG5 that the GB table gives for radicals and a few
// characters BIG5 lacks; their glyphs take the slots from C8A1 on, which no
// BIG5 character uses.
constexpr uint16_t kExtraGlyphCodes[] = {0xC87D, 0x8BC7, 0x8BE7, 0x8BFB, 0xFBFD, 0x994A, 0x8BCD, 0x8BD5,
                                         0x8BC1, 0x8BF2, 0x8BCB, 0x8BD4, 0x8BD0, 0x8BD2, 0x8BD8, 0x8BE9,
                                         0xFEC0, 0x8BE4, 0x916D, 0x9657, 0x9658, 0x9659, 0x965A, 0x965B};
static_assert(std::size(kExtraGlyphCodes) <= 94);

int Big5Column(uint8_t trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0xA1 && trail <= 0xFE) return kLowColumns + (trail - 0xA1);
  return -1;
}

// The four glyph kinds, in the order of the cache numbers 1..4.
struct GlyphKind {
  const uint8_t* font;
  int width;
  int height;
  int bytesPerRow;
  int bytesPerGlyph;
  int start;
};
enum : int { kSmallSingle, kLargeSingle, kSmallDouble, kLargeDouble, kKindCount };
const GlyphKind kKinds[kKindCount] = {
    {gSmallFont, 8, 15, 1, kSmallSingleBytes, 0},
    {gLargeFont, 12, 24, 2, kLargeSingleBytes, 0},
    {gSmallFont, 16, 15, 2, kSmallDoubleBytes, kSmallDoubleStart},
    {gLargeFont, 24, 24, 3, kLargeDoubleBytes, kLargeDoubleStart},
};

// A glyph ready to draw: one mask per row of its cell, which is the glyph
// with one pixel all round (bit c + 1 is column c, row r + 1 is row r), the
// outline ring and the shadow (the glyph one pixel down and right) in the
// same layout, and the rows once more without the left border column (bit
// c is column c), from where a 16-pixel glyph row is one piece for the
// kernels.
constexpr int kCellRows = 24 + 2;
struct PreparedGlyph {
  int32_t number = -1;
  bool drawn = false;  // drawn since the cache's clock hand last passed
  uint32_t rows[kCellRows];
  uint32_t ring[kCellRows];
  uint32_t glyph[kCellRows];
  uint32_t shadow[kCellRows];
};

// Each byte with its bits in the opposite order: the fonts keep the
// leftmost dot in the most significant bit, the masks in the least.
struct ReversedBytes {
  uint8_t byte[256];
  constexpr ReversedBytes() : byte{} {
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i)
        if (b >> i & 1) byte[b] |= static_cast<uint8_t>(0x80 >> i);
  }
};
constexpr ReversedBytes kReversed;

void Prepare(const GlyphKind& kind, int number, PreparedGlyph& g) {
  g.number = number;
  const uint8_t* bits = kind.font + kind.start + static_cast<ptrdiff_t>(number) * kind.bytesPerGlyph;
  const uint32_t widthMask = (1u << kind.width) - 1;
  const int cellRows = kind.height + 2;
  g.rows[0] = g.rows[cellRows - 1] = 0;
  for (int r = 0; r < kind.height; ++r, bits += kind.bytesPerRow) {
    uint32_t mask = 0;
    for (int m = 0; m < kind.bytesPerRow; ++m) mask |= uint32_t{kReversed.byte[bits[m]]} << (8 * m);
    g.rows[r + 1] = (mask & widthMask) << 1;
  }
  for (int r = 0; r < cellRows; ++r) {
    uint32_t near = g.rows[r];
    if (r > 0) near |= g.rows[r - 1];
    if (r + 1 < cellRows) near |= g.rows[r + 1];
    g.ring[r] = (near | near << 1 | near >> 1) & ~g.rows[r];
    g.glyph[r] = g.rows[r] >> 1;
    g.shadow[r] = r > 0 ? g.rows[r - 1] << 1 : 0;
  }
}

// Sets the pixels of `target` where the masks have bits, mask bit c being
// column c of a cell whose top-left corner lands on (left, top), clipped to
// the target: first those of `edge` (when given) to the edge colour, then
// those of `masks` to the colour. The rows go to the pixel kernels, which
// paint the columns of a row many at a time.
inline void PaintMasks(const PixelKernelTable& kernels, const platform::Surface16& t, int64_t left, int64_t top,
                       const uint32_t* masks, int rows, int columns, uint16_t colour, const uint32_t* edge = nullptr,
                       uint16_t edgeColour = 0) {
  const int64_t firstRow = std::max<int64_t>(0, -top), lastRow = std::min<int64_t>(rows, t.height - top);
  const int64_t from = std::max<int64_t>(0, -left), to = std::min<int64_t>(32, t.width - left);
  if (firstRow >= lastRow || from >= to) return;
  GlyphRowsJob job;
  job.row = t.pixels + (top + firstRow) * t.pitch;
  job.masks = masks + firstRow;
  job.edge = edge ? edge + firstRow : nullptr;
  job.pitch = t.pitch;
  job.rows = static_cast<int32_t>(lastRow - firstRow);
  job.left = static_cast<int32_t>(left);
  job.columns = columns;
  job.inside = (to == 32 ? ~0u : (1u << to) - 1) & ~((1u << from) - 1);
  job.colour = colour;
  job.edgeColour = edgeColour;
  kernels.glyphRows(job);
}

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

uint16_t Darker(uint16_t c) {
  return static_cast<uint16_t>((c >> 13) << 11 | ((c >> 5 & 63) >> 2) << 5 | (c & 31) >> 2);
}

bool LoadFont(const std::string& path, uint8_t* font, int size) {
  std::string bytes;
  const bool found = platform::ReadWholeFile(path, bytes);
  const size_t n = std::min(bytes.size(), static_cast<size_t>(size));
  std::memcpy(font, bytes.data(), n);
  std::memset(font + n, 0, static_cast<size_t>(size) - n);
  if (!found) {
    WriteErrorLog("font file " + path + " not found");
    return false;
  }
  if (bytes.size() != static_cast<size_t>(size)) {
    WriteErrorLog("font file " + path + " has " + std::to_string(bytes.size()) + " bytes, not " +
                  std::to_string(size));
    return false;
  }
  return true;
}

// A glyph cache: any glyph may take any of its places, found through a
// table from glyph number to place, so glyphs whose numbers hash alike never
// push each other out while there is room. When it is full the place a
// clock hand finds first among those not drawn since it last passed takes
// the new glyph (each draw marks its glyph's place as drawn).
struct GlyphCache {
  static constexpr uint16_t kNowhere = 0xFFFF;
  // Made cheaply (every text renderer makes four caches, the double-byte
  // kinds with thousands of glyph numbers): the number table written at
  // memory speed, not entry by entry; the places' masks left as they are.
  std::unique_ptr<uint16_t[]> placeOf;  // per glyph number; kNowhere when not kept
  size_t numbers = 0;
  std::unique_ptr<PreparedGlyph[]> glyphs;
  size_t places = 0;
  size_t hand = 0;

  // `glyphNumbers`: how many glyph numbers the kind has.
  void Resize(int capacity, size_t glyphNumbers) {
    places = static_cast<size_t>(std::clamp(capacity, 1, int{kNowhere}));
    // Each place's masks are written when a glyph is prepared into it,
    // before a draw reads them, so they are not cleared here.
    glyphs.reset(new PreparedGlyph[places]);
    numbers = glyphNumbers;
    placeOf.reset(new uint16_t[numbers]);
    KeepNone();
    hand = 0;
  }
  void Clear() {
    for (size_t i = 0; i < places; ++i) glyphs[i].number = -1;
    KeepNone();
  }
  // Every glyph number kNowhere (all bits set).
  void KeepNone() {
    static_assert(kNowhere == 0xFFFF);
    std::memset(placeOf.get(), 0xFF, numbers * sizeof(uint16_t));
  }
  PreparedGlyph& Get(const GlyphKind& kind, int number) {
    const size_t n = static_cast<size_t>(number);
    if (n < numbers && placeOf[n] != kNowhere) {
      PreparedGlyph& kept = glyphs[placeOf[n]];
      kept.drawn = true;
      return kept;
    }
    while (glyphs[hand].drawn) {
      glyphs[hand].drawn = false;
      hand = hand + 1 == places ? 0 : hand + 1;
    }
    PreparedGlyph& g = glyphs[hand];
    if (g.number >= 0 && static_cast<size_t>(g.number) < numbers) placeOf[g.number] = kNowhere;
    if (n < numbers) placeOf[n] = static_cast<uint16_t>(hand);
    hand = hand + 1 == places ? 0 : hand + 1;
    Prepare(kind, number, g);
    g.drawn = true;
    return g;
  }
};

// A text's characters resolved to their glyphs, kept while the same text is
// drawn again. A glyph of the cache may since have given its place to
// another: each draw checks the glyph number it finds and looks the glyph
// up again when it changed.
struct RunGlyph {
  PreparedGlyph* glyph;
  int32_t number;  // the glyph number, or the byte of a single-byte character
  bool wide;       // a double-byte character
};
struct TextRun {
  std::string text;
  bool large = false;
  std::vector<RunGlyph> glyphs;
};
// The runs kept: eight ways a set picked by a hash of the text, so that the
// texts of a frame whose hashes meet do not push each other out frame after
// frame; the way drawn least recently takes a new text. The hashes and the
// draws that last used each way lie in arrays of their own, so a look-up
// reads two short lines and compares a text only where its hash matched.
constexpr size_t kTextRunWays = 8;
constexpr size_t kTextRunSets = 32;
constexpr size_t kTextRuns = kTextRunWays * kTextRunSets;

uint64_t HashText(std::string_view text, bool large) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ (large ? 1 : 0) ^ text.size();
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  uint64_t last = 0;
  std::memcpy(&last, text.data() + i, text.size() - i);
  h = (h ^ last) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ h >> 33;
}

}  // namespace

const char* SmallFontFile(int32_t chineseType) { return chineseType == 0 ? "font\\ChsSmall.fnt" : "font\\ChtSmall.fnt"; }
const char* LargeFontFile(int32_t chineseType) { return chineseType == 0 ? "font\\ChsLarge.fnt" : "font\\ChtLarge.fnt"; }

bool LoadChineseFonts(const std::string& smallPath, const std::string& largePath) {
  const bool small = LoadFont(smallPath, gSmallFont, kSmallFontSize);
  const bool large = LoadFont(largePath, gLargeFont, kLargeFontSize);
  ++gFontGeneration;
  return small && large;
}

void LoadChineseFontFiles() {
  LoadChineseFonts(DataPath(SmallFontFile(ChineseType)), DataPath(LargeFontFile(ChineseType)));
}

void InstallChineseFontLoader() { SetFontFilesLoader(&LoadChineseFontFiles); }

struct Tqo_Chinese::Impl {
  GlyphCache caches[kKindCount];
  int capacities[kKindCount] = {};
  uint32_t generation = 0;
  std::unique_ptr<TextRun[]> runs{new TextRun[kTextRuns]};
  uint64_t runHashes[kTextRuns] = {};
  uint64_t runLastUse[kTextRuns] = {};  // the draw that last used a way; 0 unused
  uint64_t draws = 0;

  void CheckFonts() {
    if (generation == gFontGeneration) return;
    for (GlyphCache& cache : caches) cache.Clear();
    generation = gFontGeneration;
  }
  PreparedGlyph& Glyph(int kind, int number) { return caches[kind].Get(kKinds[kind], number); }

  // The run of `text`, made anew when it is not kept.
  TextRun& Run(bool large, std::string_view text);

  int Draw(bool large, const platform::Surface16& t, int x, int y, uint8_t keyFlag, std::string_view text,
           int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour, int style);
};

Tqo_Chinese::Tqo_Chinese(int capacity1, int capacity2, int capacity3, int capacity4) : impl_(new Impl) {
  const int capacities[kKindCount] = {capacity1, capacity2, capacity3, capacity4};
  for (int k = 0; k < kKindCount; ++k) {
    impl_->capacities[k] = std::max(1, capacities[k]);
    impl_->caches[k].Resize(impl_->capacities[k], k == kSmallSingle || k == kLargeSingle ? 256 : kDoubleGlyphCount);
  }
  impl_->generation = gFontGeneration;
}

Tqo_Chinese::~Tqo_Chinese() = default;

int Tqo_Chinese::CacheCapacity(int cacheNumber) const {
  if (cacheNumber < 1 || cacheNumber > kKindCount) return 0;
  return impl_->capacities[cacheNumber - 1];
}

uint16_t Tqo_Chinese::BIG5ToGlyphIndex(uint8_t lead, uint8_t trail) {
  if (lead < 0x80) return kSingleByteLead;
  const int column = Big5Column(trail);
  if (column >= 0) {
    if (lead >= 0xA4 && lead <= 0xC5) return static_cast<uint16_t>((lead - 0xA4) * kBig5Columns + column);
    if (lead >= 0xC9 && lead <= 0xF9) return static_cast<uint16_t>(kC9Start + (lead - 0xC9) * kBig5Columns + column);
    if (lead >= 0xA1 && lead <= 0xA3) return static_cast<uint16_t>(kA1Row + (lead - 0xA1) * kBig5Columns + column);
    if (lead == 0xC6)
      return static_cast<uint16_t>(column < kLowColumns ? kC6LowerStart + column : kC6UpperRow + column - kLowColumns);
    if (lead == 0xC7) return static_cast<uint16_t>(kC7Row + column);
    if (lead == 0xC8 && column >= kLowColumns) return static_cast<uint16_t>(kC8UpperRow + column - kLowColumns);
  }
  const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
  for (size_t i = 0; i < std::size(kExtraGlyphCodes); ++i)
    if (kExtraGlyphCodes[i] == code) return static_cast<uint16_t>(kC8UpperRow + i);
  return kNoGlyph;
}

int Tqo_Chinese::GlyphPosition(int kind, int number) {
  switch (kind) {
    case 1: return kSmallDoubleStart + number * kSmallDoubleBytes;
    case 2: return number * kSmallSingleBytes;
    case 3: return kLargeDoubleStart + number * kLargeDoubleBytes;
    case 4: return number * kLargeSingleBytes;
    default: return -1;
  }
}

bool Tqo_Chinese::GetGlyphBits(uint8_t* dest, int kind, int position) {
  static constexpr int kSizes[] = {kSmallDoubleBytes, kSmallSingleBytes, kLargeDoubleBytes, kLargeSingleBytes};
  if (!dest || kind < 1 || kind > 4) return false;
  const int size = kSizes[kind - 1];
  const uint8_t* font = kind <= 2 ? gSmallFont : gLargeFont;
  const int64_t fontSize = kind <= 2 ? kSmallFontSize : kLargeFontSize;
  std::memset(dest, 0, static_cast<size_t>(size));
  const int64_t from = std::max<int64_t>(position, 0), to = std::min<int64_t>(int64_t{position} + size, fontSize);
  if (from < to) std::memcpy(dest + (from - position), font + from, static_cast<size_t>(to - from));
  return position >= 0 && int64_t{position} + size <= fontSize;
}

TextRun& Tqo_Chinese::Impl::Run(bool large, std::string_view text) {
  const uint64_t hash = HashText(text, large);
  const size_t first = hash % kTextRunSets * kTextRunWays;
  size_t oldest = first;
  ++draws;
  for (size_t k = first; k < first + kTextRunWays; ++k) {
    if (runLastUse[k] != 0 && runHashes[k] == hash && runs[k].large == large && runs[k].text == text) {
      runLastUse[k] = draws;
      return runs[k];
    }
    if (runLastUse[k] < runLastUse[oldest]) oldest = k;
  }
  TextRun& run = runs[oldest];
  runHashes[oldest] = hash;
  runLastUse[oldest] = draws;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  run.text.assign(text);
  run.large = large;
  run.glyphs.clear();
  for (size_t i = 0; i < n;) {
    uint16_t glyph = kNoGlyph;
    const bool wide = Tqo_Chinese::WideCharacterAt(bytes, i, n, glyph);
    // The glyph itself is looked up as the character is drawn.
    run.glyphs.push_back(RunGlyph{nullptr, wide ? glyph : bytes[i], wide});
    i += wide ? 2 : 1;
  }
  return run;
}

int Tqo_Chinese::Impl::Draw(bool large, const platform::Surface16& t, int x, int y, uint8_t keyFlag,
                            std::string_view text, int lineHeight, int wrapWidth, uint16_t secondColour,
                            uint16_t textColour, int style) {
  if (text.empty()) return y;
  CheckFonts();
  const int half = HalfAdvance(large, style);
  const int height = large ? 24 : 15;
  const bool background = keyFlag == 0 && secondColour != 0;
  const uint16_t edgeColour = secondColour != 0 ? secondColour : Darker(textColour);
  const bool canDraw = t.pixels && t.width > 0 && t.height > 0;
  TTextPen pen(x, y, wrapWidth, lineHeight);
  const int rows = height + 2;

  TextRun& run = Run(large, text);
  const PixelKernelTable& kernels = PixelKernels();
  const int singleKind = large ? kLargeSingle : kSmallSingle;
  const int doubleKind = large ? kLargeDouble : kSmallDouble;
  for (RunGlyph& c : run.glyphs) {
    const int advance = c.wide ? 2 * half : half;
    const int64_t penX = pen.Place(advance), lineY = pen.LineY;
    if (canDraw) {
      if (background)
        FillRect16(t, TRect{Clamp32(penX), Clamp32(lineY), Clamp32(penX + advance), Clamp32(lineY + height)},
                   secondColour);
      // Looked up only when the cache place the run knows holds another glyph.
      if (!c.glyph || c.glyph->number != c.number) c.glyph = &Glyph(c.wide ? doubleKind : singleKind, c.number);
      else c.glyph->drawn = true;
      const PreparedGlyph& g = *c.glyph;
      // The outline or shadow goes under the glyph in the same pass; a plain
      // glyph is painted from its first column, so that a 16-pixel glyph
      // row is one piece.
      const int width = (c.wide ? 2 : 1) * (large ? 12 : 8);
      if (style == 1)
        PaintMasks(kernels, t, penX - 1, lineY - 1, g.rows, rows, width + 2, textColour, g.ring, edgeColour);
      else if (style == 2)
        PaintMasks(kernels, t, penX - 1, lineY - 1, g.rows, rows, width + 2, textColour, g.shadow, edgeColour);
      // A plain glyph's first and last cell rows (the outline's) are empty.
      else PaintMasks(kernels, t, penX, lineY, g.glyph + 1, rows - 2, width, textColour);
    }
  }
  return Clamp32(pen.LineY + lineHeight);
}

bool Tqo_Chinese::WideCharacterAt(const uint8_t* bytes, size_t i, size_t n, uint16_t& glyph) {
  glyph = kNoGlyph;
  if (i + 1 < n) {
    const uint16_t code = GbPairToBig5(bytes[i], bytes[i + 1]);
    glyph = BIG5ToGlyphIndex(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code));
  }
  return glyph <= kHighestGlyph;
}

int Tqo_Chinese::DrawText(int x, int y, uint8_t keyFlag, const platform::Surface16& target, std::string_view text,
                          int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour, int style) {
  return impl_->Draw(false, target, x, y, keyFlag, text, lineHeight, wrapWidth, secondColour, textColour, style);
}

int Tqo_Chinese::DrawTextLarge(int x, int y, uint8_t keyFlag, const platform::Surface16& target,
                               std::string_view text, int lineHeight, int wrapWidth, uint16_t secondColour,
                               uint16_t textColour, int style) {
  return impl_->Draw(true, target, x, y, keyFlag, text, lineHeight, wrapWidth, secondColour, textColour, style);
}

int Tqo_Chinese::DrawTextToPic(int x, int y, uint8_t keyFlag, Tqo_PlainPic& target, std::string_view text,
                               int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour,
                               int style) {
  return impl_->Draw(false, target.View(), x, y, keyFlag, text, lineHeight, wrapWidth, secondColour, textColour,
                     style);
}

int Tqo_Chinese::DrawTextLargeToPic(int x, int y, uint8_t keyFlag, Tqo_PlainPic& target, std::string_view text,
                                    int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour,
                                    int style) {
  return impl_->Draw(true, target.View(), x, y, keyFlag, text, lineHeight, wrapWidth, secondColour, textColour,
                     style);
}
