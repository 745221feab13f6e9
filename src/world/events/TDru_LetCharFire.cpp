#include "world/events/TDru_LetCharFire.h"

#include <algorithm>
#include <numeric>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_Chinese.h"
#include "text/GbBig5Order.h"

namespace {

constexpr uint32_t kWaitMs = 2000;
constexpr uint32_t kStepMs = 60;
constexpr int32_t kLaunchesPerStep = 30;

// The glyph number of the double-byte character at `at`, or -1 when the
// byte there is a single-byte character.
int32_t DoubleGlyphAt(const std::string& text, size_t at) {
  if (at + 1 >= text.size()) return -1;
  const uint16_t big5 = GbPairToBig5(static_cast<uint8_t>(text[at]), static_cast<uint8_t>(text[at + 1]));
  const uint16_t g = Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5 & 0xFF));
  return g <= kHighestGlyph ? g : -1;
}

// A random permutation of 0 .. n - 1 (a shuffle that uses every draw).
std::vector<int32_t> Permutation(int32_t n) {
  std::vector<int32_t> order(static_cast<size_t>(std::max(n, 0)));
  std::iota(order.begin(), order.end(), 0);
  for (int32_t i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(ProgramRandom(i + 1))]);
  return order;
}

}  // namespace

TDru_LetCharFire::TDru_LetCharFire() = default;
TDru_LetCharFire::~TDru_LetCharFire() = default;

bool TDru_LetCharFire::IsDoubleAt(const std::string& text, size_t at) { return DoubleGlyphAt(text, at) >= 0; }

std::string TDru_LetCharFire::CutText(const std::string& text, size_t limit) {
  size_t p = 0;
  while (p < text.size()) {
    const size_t w = IsDoubleAt(text, p) ? 2 : 1;
    if (p + w > limit) break;
    p += w;
  }
  return text.substr(0, p);
}

void TDru_LetCharFire::Setup(int32_t mode, int32_t x, int32_t y, int32_t textLength) {
  Mode = static_cast<uint8_t>(mode == 2 ? 2 : 1);
  TextLength = std::clamp(textLength, 0, 8 * kMaxPages);
  PageCount = static_cast<uint8_t>(std::clamp((TextLength + 7) / 8, 1, kMaxPages));
  if (Mode == 2) {
    OriginX = x - 250 <= 0 ? x : x - 250;
    OriginY = y - 300 <= 0 ? y : y - 300;
    LaunchX = OriginX + 210;
  } else {
    OriginX = x - 185;
    OriginY = y - 260;
    LaunchX = OriginX + 170;
  }
  LaunchY = OriginY - 20;
  DoubleCells.assign(static_cast<size_t>(PageCount) * 4 * DoubleCellSize(), 0);
  SingleCells.assign(static_cast<size_t>(PageCount) * 8 * SingleCellSize(), 0);
  DotRows.assign(static_cast<size_t>(CellRows()), std::vector<uint8_t>(static_cast<size_t>(RowWidth()), 0));
  PageWidths.assign(PageCount, 0);
  LastSpark.assign(PageCount, -1);
}

void TDru_LetCharFire::AddDoubleGlyph(uint16_t glyph) {
  const size_t size = DoubleCellSize();
  if ((static_cast<size_t>(DoubleUsed) + 1) * size > DoubleCells.size()) return;
  uint8_t* cell = &DoubleCells[DoubleUsed * size];
  const int kind = Mode == 2 ? 3 : 1;
  uint8_t bits[kLargeDoubleBytes] = {};
  Tqo_Chinese::GetGlyphBits(bits, kind, Tqo_Chinese::GlyphPosition(kind, glyph));
  const int32_t rowBytes = Mode == 2 ? 3 : 2;
  cell[0] = static_cast<uint8_t>(CharactersSeen);
  for (int32_t r = 0; r < GlyphRows(); ++r)
    for (int32_t c = 0; c < rowBytes * 8; ++c)
      cell[1 + r * DoubleWidth() + c] = (bits[r * rowBytes + c / 8] & (0x80 >> (c % 8))) ? 1 : 0;
  ++DoubleUsed;
}

void TDru_LetCharFire::AddSingleGlyph(uint8_t byte) {
  const size_t size = SingleCellSize();
  if ((static_cast<size_t>(SingleUsed) + 1) * size > SingleCells.size()) return;
  uint8_t* cell = &SingleCells[SingleUsed * size];
  const int kind = Mode == 2 ? 4 : 2;
  uint8_t bits[kLargeSingleBytes] = {};
  Tqo_Chinese::GetGlyphBits(bits, kind, Tqo_Chinese::GlyphPosition(kind, byte));
  const int32_t rowBytes = Mode == 2 ? 2 : 1;
  cell[0] = static_cast<uint8_t>(CharactersSeen);
  for (int32_t r = 0; r < GlyphRows(); ++r)
    for (int32_t c = 0; c < rowBytes * 8; ++c)
      cell[1 + r * SingleWidth() + c] = (bits[r * rowBytes + c / 8] & (0x80 >> (c % 8))) ? 1 : 0;
  ++SingleUsed;
}

int32_t TDru_LetCharFire::FindDoubleGlyph(int32_t character) const {
  for (int32_t i = 0; i < DoubleUsed; ++i)
    if (DoubleCells[static_cast<size_t>(i) * DoubleCellSize()] == character) return i;
  return -1;
}

int32_t TDru_LetCharFire::FindSingleGlyph(int32_t character) const {
  for (int32_t i = 0; i < SingleUsed; ++i)
    if (SingleCells[static_cast<size_t>(i) * SingleCellSize()] == character) return i;
  return -1;
}

void TDru_LetCharFire::CopyCell(const uint8_t* cell, int32_t width) {
  for (int32_t r = 0; r < CellRows(); ++r)
    for (int32_t c = 0; c < width; ++c) {
      const int32_t column = ColumnsComposed + c;
      if (column >= RowWidth()) break;
      DotRows[static_cast<size_t>(r)][static_cast<size_t>(column)] = cell[1 + r * width + c];
    }
  ColumnsComposed += width;
}

void TDru_LetCharFire::BuildRows() {
  ColumnsComposed = 0;
  for (int32_t n = 1; n <= CharactersSeen; ++n) {
    if (const int32_t d = FindDoubleGlyph(n); d >= 0)
      CopyCell(&DoubleCells[static_cast<size_t>(d) * DoubleCellSize()], DoubleWidth());
    else if (const int32_t s = FindSingleGlyph(n); s >= 0)
      CopyCell(&SingleCells[static_cast<size_t>(s) * SingleCellSize()], SingleWidth());
  }
}

int32_t TDru_LetCharFire::CountDots() const {
  int32_t total = 0;
  for (int16_t w : PageWidths) total += w;
  total = std::min(total, RowWidth());
  int32_t n = 0;
  for (const auto& row : DotRows)
    for (int32_t c = 0; c < total; ++c) n += row[static_cast<size_t>(c)] ? 1 : 0;
  return n;
}

void TDru_LetCharFire::CreateSpark(int32_t n, int32_t row, int32_t column) {
  auto spark = std::make_unique<TDru_CharFire>(Colour, ProgramRandom(4) + 1);
  spark->TargetX = spark->X = spark->StartX = OriginX + kDotPitch * column;
  spark->TargetY = spark->Y = spark->StartY = OriginY + kDotPitch * row;
  spark->DotRow = static_cast<uint16_t>(row);
  spark->DotColumn = static_cast<uint16_t>(column);
  spark->Visible = 0;
  spark->State = TDru_CharFire::kResting;
  spark->LastFrameTime = GameClockMs();
  Sparks[static_cast<size_t>(n)] = std::move(spark);
}

void TDru_LetCharFire::PlaceSparks() {
  int32_t n = 0, e = 0;
  for (size_t g = 0; g < PageWidths.size(); ++g) {
    const int32_t width = PageWidths[g];
    for (int32_t r = 0; r < CellRows(); ++r)
      for (int32_t l = 0; l < width && e + l < RowWidth(); ++l)
        if (DotRows[static_cast<size_t>(r)][static_cast<size_t>(e + l)] && n < static_cast<int32_t>(Sparks.size()))
          CreateSpark(n++, r, l);
    LastSpark[g] = n - 1;
    e += width;
  }
  for (int32_t i = 0; i <= LastSpark[0]; ++i) {
    TDru_CharFire& s = *Sparks[static_cast<size_t>(i)];
    s.X = s.StartX = LaunchX;
    s.Y = s.StartY = LaunchY;
    s.Visible = 1;
    s.Speed = SpeedOfMode();
  }
}

void TDru_LetCharFire::ShuffleOrders(int32_t sparkCount, int32_t firstPageCount) {
  RemovalOrder = Permutation(sparkCount);
  LaunchOrder = Permutation(firstPageCount);
}

void TDru_LetCharFire::SetText(int32_t colour, int32_t mode, const std::string& text) {
  Mode = static_cast<uint8_t>(mode == 2 ? 2 : 1);
  Colour = static_cast<uint8_t>(Mode == 2 ? 5 : std::clamp(colour, 0, 255));
  // The layout never reads past the length Setup sized the cells for.
  Text = text.substr(0, static_cast<size_t>(TextLength));
  const size_t length = Text.size();
  size_t p = 0;
  int32_t q = 1;
  while (p < length) {
    ++CharactersSeen;
    const int32_t glyph = DoubleGlyphAt(Text, p);
    int32_t w = 0;
    if (glyph >= 0) {
      AddDoubleGlyph(static_cast<uint16_t>(glyph));
      p += 2;
      w = DoubleWidth();
    } else {
      AddSingleGlyph(static_cast<uint8_t>(Text[p]));
      p += 1;
      w = SingleWidth();
    }
    // p is now 0-based past the character: its 1-based position is p + 1.
    if (static_cast<int32_t>(p) + 1 > 8 * q + 1) ++q;
    if (q > PageCount) break;
    PageWidths[static_cast<size_t>(q - 1)] = static_cast<int16_t>(PageWidths[static_cast<size_t>(q - 1)] + w);
  }
  BuildRows();
  Sparks.clear();
  Sparks.resize(static_cast<size_t>(CountDots()));
  PlaceSparks();
  ShuffleOrders(static_cast<int32_t>(Sparks.size()), LastSpark[0] + 1);
  StartTime = LastStep = GameClockMs();
  // Nothing to fly in: the firework ends at once (its rockets already fly).
  if (LastSpark[0] < 0) Finished = 1;
}

void TDru_LetCharFire::ShowNextPage() {
  VisiblePage = VisiblePage + 1 >= PageCount ? 0 : VisiblePage + 1;
  const int32_t first = FirstOfPage(VisiblePage), last = LastSpark[static_cast<size_t>(VisiblePage)];
  for (int32_t i = 0; i < static_cast<int32_t>(Sparks.size()); ++i)
    if (Sparks[static_cast<size_t>(i)]) Sparks[static_cast<size_t>(i)]->Visible = i >= first && i <= last ? 1 : 0;
}

void TDru_LetCharFire::RemoveSpark(int32_t n) {
  if (n >= 0 && n < static_cast<int32_t>(Sparks.size())) Sparks[static_cast<size_t>(n)].reset();
}

bool TDru_LetCharFire::Run(int32_t viewX, int32_t viewY) {
  if (Finished) return false;
  const uint32_t now = GameClockMs();
  if (now - StartTime < kWaitMs) return true;
  if (!Settled) {
    if (!AllLaunched && now - LastStep > kStepMs) {
      for (int32_t k = 0; k < kLaunchesPerStep; ++k) {
        TDru_CharFire* s = Sparks[static_cast<size_t>(LaunchOrder[static_cast<size_t>(ListPosition)])].get();
        s->State = TDru_CharFire::kFlying;
        s->FlightStart = now;
        if (++ListPosition >= static_cast<int32_t>(LaunchOrder.size())) {
          AllLaunched = 1;
          ListPosition = 0;
          break;
        }
      }
      LastStep = now;
    }
    int32_t resting = 0;
    for (int32_t i = 0; i <= LastSpark[0]; ++i) {
      TDru_CharFire* s = Sparks[static_cast<size_t>(i)].get();
      if (!s || !s->Visible) continue;
      s->Update();
      s->Draw(viewX, viewY, false, nullptr);
      if (s->State == TDru_CharFire::kResting) ++resting;
    }
    if (resting == LastSpark[0] + 1 && AllLaunched) Settled = 1;
    return true;
  }
  // Only the shown page's sparks are visible (the first page until the
  // first change), and of the page's last sparks only its own is drawn.
  const int32_t page = std::max(VisiblePage, 0);
  const int32_t last = LastSpark[static_cast<size_t>(page)];
  bool drawnAdvance = false;
  for (int32_t i = FirstOfPage(page); i <= last; ++i) {
    TDru_CharFire* s = Sparks[static_cast<size_t>(i)].get();
    if (!s || !s->Visible) continue;
    const bool advance = i == last;
    drawnAdvance = drawnAdvance || advance;
    s->Draw(viewX, viewY, advance, &PageAdvance);
  }
  // A page without a lit dot (spaces) has no spark to page on: it is
  // passed at once instead of holding the firework for ever.
  if (!drawnAdvance && PageChanges < ChangesBeforeDissolving()) PageAdvance = 1;
  if (PageAdvance) {
    PageAdvance = 0;
    ShowNextPage();
    ++PageChanges;
  }
  if (PageChanges >= ChangesBeforeDissolving() && now - LastStep > kStepMs) {
    for (int32_t k = 0; k < RemovalsPerStep(); ++k) {
      if (ListPosition >= static_cast<int32_t>(RemovalOrder.size())) break;
      RemoveSpark(RemovalOrder[static_cast<size_t>(ListPosition++)]);
    }
    if (ListPosition >= static_cast<int32_t>(RemovalOrder.size())) Finished = 1;
    LastStep = now;
  }
  return true;
}
