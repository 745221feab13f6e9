#include "media/Tqo_PlainPic.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "media/Blit16.h"
#include "media/LittleEndian.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/TRect.h"
#include "media/Tqo_MrgFile.h"

// Raw pictures are read straight into the pixels.
static_assert(std::endian::native == std::endian::little, "pictures are stored little-endian");

namespace {

PictureHoverHandler gHoverHandler = nullptr;

constexpr uint8_t kAnyKey = 0xFF;

BlitMode Mode(BlitOp op, const Tqo_MemSur& source, uint8_t keyFlag, int32_t param = 0) {
  return BlitMode{op, source.KeyedFor(keyFlag), source.ColorKey(), param};
}

// Converts `rows` rows of `width` BGR pixels (rows `rowBytes` apart) into
// the 16-bit rows at `dest` (`pitch` pixels apart).
void ConvertBgrRows(const uint8_t* bgr, size_t rowBytes, int rows, int width, uint16_t* dest, ptrdiff_t pitch) {
  for (int y = 0; y < rows; ++y) {
    const uint8_t* s = bgr + static_cast<size_t>(y) * rowBytes;
    uint16_t* d = dest + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x, s += 3) d[x] = Bgr24To565(s[0], s[1], s[2]);
  }
}

}  // namespace

void SetPictureHoverHandler(PictureHoverHandler handler) { gHoverHandler = handler; }

void NotifyPictureHover(void* object) {
  if (gHoverHandler) gHoverHandler(object);
}

void Tqo_PlainPic::SetSize(int width, int height) { Allocate(width, height); }

void Tqo_PlainPic::Attach(const platform::Surface16& view) { Borrow(view); }

void Tqo_PlainPic::LoadFromBGR24(const uint8_t* bgr, size_t size) {
  if (!bgr || Empty()) return;
  const size_t rowBytes = (static_cast<size_t>(Width()) * 3 + 3) & ~size_t{3};
  const int rows = static_cast<int>(std::min<size_t>(static_cast<size_t>(Height()), size / rowBytes));
  ConvertBgrRows(bgr, rowBytes, rows, Width(), Pixels(), Pitch());
}

bool Tqo_PlainPic::LoadFromMrg(Tqo_MrgFile& archive, int32_t index) {
  unsigned char header[8];
  if (archive.ReadNext(index, header, 8) != 8) {
    WriteErrorLog("picture " + archive.EntryName(index) + " of " + archive.Path() + " has no header");
    return false;
  }
  const int32_t width = static_cast<int32_t>(Le32(header)), height = static_cast<int32_t>(Le32(header + 4));
  if (width < 0 || height < 0 || static_cast<int64_t>(width) * height > kMaxPicturePixels) {
    WriteErrorLog("picture " + archive.EntryName(index) + " of " + archive.Path() + " has a bad size");
    return false;
  }
  SetSize(width, height);
  if (Empty()) return true;
  const int32_t bytes = width * height * 2;
  const int32_t got = archive.ReadNext(index, Pixels(), bytes);
  if (got != bytes) {
    // Keep the whole pixels read; the rest stays 0.
    std::fill(Pixels() + got / 2, Pixels() + static_cast<ptrdiff_t>(width) * height, uint16_t{0});
    WriteErrorLog("picture " + archive.EntryName(index) + " of " + archive.Path() + " is cut short");
    return false;
  }
  return true;
}

bool Tqo_PlainPic::LoadFromJpeg(TIJL_JpgToBmp& jpeg, const TRect& rect) {
  if (rect.IsEmpty()) return false;
  // Only the part of the rectangle the picture covers is decoded and
  // converted: the rest is black, as the decoder leaves it, and a small
  // picture in a large rectangle costs no more than its own pixels.
  const TRect covered{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, jpeg.Width()),
                      std::min(rect.Bottom, jpeg.Height())};
  std::vector<uint8_t> rows;
  if (covered.IsEmpty()) {
    if (!jpeg.IsOpen()) return false;
  } else {
    rows.resize(TIJL_JpgToBmp::RowBytes(covered.Width()) * static_cast<size_t>(covered.Height()));
    if (!jpeg.DecodeRect(rows.data(), rows.size(), covered)) return false;
  }
  SetSize(rect.Width(), rect.Height());
  if (!covered.IsEmpty() && !Empty())
    ConvertBgrRows(rows.data(), TIJL_JpgToBmp::RowBytes(covered.Width()), covered.Height(), covered.Width(),
                   Pixels() + static_cast<ptrdiff_t>(covered.Top - rect.Top) * Pitch() + (covered.Left - rect.Left),
                   Pitch());
  return true;
}

void Tqo_PlainPic::Fill(uint16_t colour) { FillRect(WholeRect(*this), colour); }

void Tqo_PlainPic::FillRect(const TRect& rect, uint16_t colour) { FillRect16(View(), rect, colour); }

void Tqo_PlainPic::Draw(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source) {
  DrawRect(x, y, keyFlag, WholeRect(source), source);
}

void Tqo_PlainPic::DrawRect(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), srcRect, Mode(BlitOp::Copy, source, keyFlag));
}

void Tqo_PlainPic::DrawAdditive(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source) {
  DrawRectAdditive(x, y, keyFlag, WholeRect(source), source);
}

void Tqo_PlainPic::DrawRectAdditive(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), srcRect, Mode(BlitOp::Add, source, keyFlag));
}

void Tqo_PlainPic::DrawTinted(int x, int y, uint16_t colour, const Tqo_MemSur& source) {
  DrawRectTinted(x, y, colour, WholeRect(source), source);
}

void Tqo_PlainPic::DrawRectTinted(int x, int y, uint16_t colour, const TRect& srcRect, const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), srcRect, Mode(BlitOp::Tint, source, kAnyKey, colour));
}

void Tqo_PlainPic::DrawRectBlend(int x, int y, uint8_t keyFlag, const TRect& srcRect, int opacity,
                                 const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), srcRect, Mode(BlitOp::Blend, source, keyFlag, opacity));
}

void Tqo_PlainPic::DrawRectScaled(int x, int y, uint8_t keyFlag, const TRect& srcRect, int level,
                                  const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), srcRect, Mode(BlitOp::Scale, source, keyFlag, level));
}

void Tqo_PlainPic::DrawBrightness(int x, int y, uint8_t keyFlag, int level, const Tqo_MemSur& source) {
  DrawRectScaled(x, y, keyFlag, WholeRect(source), level, source);
}

void Tqo_PlainPic::DrawChecker(int x, int y, const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), WholeRect(source), BlitMode{BlitOp::Checker, false, 0, 0});
}

void Tqo_PlainPic::DrawCheckerKeyed(int x, int y, const Tqo_MemSur& source) {
  BlitRect(View(), x, y, source.View(), WholeRect(source), Mode(BlitOp::Checker, source, kAnyKey));
}

void Tqo_PlainPic::DrawCheckerTinted(int x, int y, uint16_t colour, const Tqo_MemSur& source) {
  if (Empty() || source.Empty()) return;
  TRect src = WholeRect(source);
  if (!ClipBlit(Width(), Height(), source.Width(), source.Height(), src, x, y)) return;
  const bool keyed = source.KeyedFor(kAnyKey);
  const uint16_t key = source.ColorKey();
  for (int row = 0; row < src.Height(); ++row) {
    const uint16_t* s = source.Pixels() + static_cast<ptrdiff_t>(src.Top + row) * source.Pitch() + src.Left;
    uint16_t* d = Pixels() + static_cast<ptrdiff_t>(y + row) * Pitch() + x;
    // The pattern follows this picture's x + y, as the plain checker's.
    for (int col = (x + y + row) & 1; col < src.Width(); col += 2)
      if (!keyed || s[col] != key) d[col] = AddSaturate565(s[col], colour);
  }
}

void Tqo_PlainPic::DrawStretched(const TRect& dest, uint8_t keyFlag, const TRect& srcRect,
                                 const Tqo_MemSur& source) {
  if (dest.IsEmpty() || srcRect.IsEmpty() || Empty() || source.Empty()) return;
  const bool keyed = source.KeyedFor(keyFlag);
  const uint16_t key = source.ColorKey();
  const int64_t dw = int64_t{dest.Right} - dest.Left, dh = int64_t{dest.Bottom} - dest.Top;
  const int64_t sw = int64_t{srcRect.Right} - srcRect.Left, sh = int64_t{srcRect.Bottom} - srcRect.Top;
  const int top = std::max(dest.Top, 0), bottom = std::min(dest.Bottom, Height());
  const int left = std::max(dest.Left, 0), right = std::min(dest.Right, Width());
  for (int y = top; y < bottom; ++y) {
    const int64_t sy = srcRect.Top + (y - int64_t{dest.Top}) * sh / dh;
    if (sy < 0 || sy >= source.Height()) continue;
    const uint16_t* s = source.Pixels() + sy * source.Pitch();
    uint16_t* d = Pixels() + static_cast<ptrdiff_t>(y) * Pitch();
    for (int x = left; x < right; ++x) {
      const int64_t sx = srcRect.Left + (x - int64_t{dest.Left}) * sw / dw;
      if (sx < 0 || sx >= source.Width()) continue;
      if (!keyed || s[sx] != key) d[x] = s[sx];
    }
  }
}

bool Tqo_PlainPic::DrawAndHitTest(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source, int mouseX, int mouseY,
                                  void* object) {
  return DrawRectAndHitTest(x, y, keyFlag, WholeRect(source), source, mouseX, mouseY, object);
}

bool Tqo_PlainPic::DrawRectAndHitTest(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source,
                                      int mouseX, int mouseY, void* object) {
  return DrawHitTested(x, y, srcRect, source, Mode(BlitOp::Copy, source, keyFlag), mouseX, mouseY, object);
}

bool Tqo_PlainPic::DrawCheckerRect(int x, int y, const Tqo_MemSur& source, int mouseX, int mouseY, void* object) {
  return DrawHitTested(x, y, WholeRect(source), source, Mode(BlitOp::Checker, source, kAnyKey), mouseX, mouseY,
                       object);
}

bool Tqo_PlainPic::DrawHitTested(int x, int y, const TRect& srcRect, const Tqo_MemSur& source, const BlitMode& mode,
                                 int mouseX, int mouseY, void* object) {
  const TRect drawn = BlitRect(View(), x, y, source.View(), srcRect, mode);
  if (drawn.IsEmpty() || !drawn.Contains(mouseX, mouseY)) return false;
  TRect src = srcRect;
  ClipBlit(Width(), Height(), source.Width(), source.Height(), src, x, y);
  if (mode.keyed && source.Pixel(src.Left + (mouseX - x), src.Top + (mouseY - y)) == mode.key) return false;
  NotifyPictureHover(object);
  return true;
}
