// The character-firework layout on arbitrary text. The first byte chooses
// the mode (bit 0: small or large) and the colour (the next bits); the
// rest is the text. The fonts are patterned once so glyphs have lit and
// dark dots. Each input lays its text out, then runs the firework for a
// while on a fake clock: at most twelve pages, no glyph cell or dot row is
// written past its size (the sanitizer and the counts below), and every
// spark lies on a lit dot of its page.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "testkit/FakeClock.h"
#include "world/events/TDru_LetCharFire.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

testkit::FakeClock fuzzClock;

void WriteFont(const std::string& path, int size) {
  std::string bytes(static_cast<size_t>(size), '\0');
  for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((i * 37 + i / 7) & 0xFF);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool MakeOnce() {
  platform::SetClock(&fuzzClock);
  SetProgramStartTime();
  const std::string folder = MakeFuzzDataFolder("char_firework");
  WriteFont(folder + "small.fnt", kSmallFontSize);
  WriteFont(folder + "large.fnt", kLargeFontSize);
  LoadChineseFonts(folder + "small.fnt", folder + "large.fnt");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = MakeOnce();
  (void)once;
  if (size < 1) return 0;
  const int32_t mode = (data[0] & 1) ? TDru_LetCharFire::kLarge : TDru_LetCharFire::kSmall;
  const int32_t colour = data[0] >> 1;
  const std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string text = TDru_LetCharFire::CutText(raw, 96);
  Check(text.size() <= 96);

  TDru_LetCharFire fire;
  fire.Slot = 1;
  fire.Setup(mode, 600, 600, static_cast<int32_t>(text.size()));
  fire.SetText(colour, mode, text);
  Check(fire.PageCount >= 1 && fire.PageCount <= 12);
  Check(fire.DoubleUsed <= 4 * fire.PageCount && fire.SingleUsed <= 8 * fire.PageCount);
  Check(fire.ColumnsComposed <= fire.RowWidth());
  int32_t width = 0;
  for (int16_t w : fire.PageWidths) width += w;
  Check(width <= fire.RowWidth());
  // Every spark on a lit dot of its page.
  int32_t offset = 0;
  for (size_t g = 0; g < fire.PageWidths.size(); ++g) {
    for (int32_t n = fire.FirstOfPage(static_cast<int32_t>(g)); n <= fire.LastSpark[g]; ++n) {
      const TDru_CharFire& s = *fire.Sparks[static_cast<size_t>(n)];
      Check(s.DotRow < fire.DotRows.size());
      Check(s.DotColumn < fire.PageWidths[g]);
      Check(fire.DotRows[s.DotRow][static_cast<size_t>(offset + s.DotColumn)] == 1);
    }
    offset += fire.PageWidths[g];
  }
  Check(fire.LastSpark.empty() || fire.LastSpark.back() + 1 == static_cast<int32_t>(fire.Sparks.size()));
  for (int frame = 0; frame < 40 && fire.Run(0, 0); ++frame) fuzzClock.Advance(400);
  return 0;
}
