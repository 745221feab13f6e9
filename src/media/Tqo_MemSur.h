#pragma once
// A 16-bit memory picture: RGB565 pixels with a row pitch and a colour key.
// A draw leaves out the source pixels of the key colour when the draw's key
// flag shares a bit with the picture's key enable bits. The base of the plain
// 16-bit picture and of the paletted picture; it owns its pixels unless they
// were attached from elsewhere (the locked back buffer).
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/Surface16.h"

// The largest picture a data file may describe (pixels); a header asking for
// more is damaged.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;

class Tqo_MemSur {
 public:
  Tqo_MemSur() = default;
  virtual ~Tqo_MemSur() = default;
  Tqo_MemSur(const Tqo_MemSur&) = delete;
  Tqo_MemSur& operator=(const Tqo_MemSur&) = delete;
  // Moving hands the pixels over and leaves the source empty.
  Tqo_MemSur(Tqo_MemSur&& other) noexcept { *this = std::move(other); }
  Tqo_MemSur& operator=(Tqo_MemSur&& other) noexcept;

  void SetColorKeyEnabled(uint8_t bits) { keyBits_ = bits; }
  void SetColorKey(uint16_t colour) { key_ = colour; }
  uint16_t ColorKey() const { return key_; }
  // Whether a draw with `keyFlag` leaves out this picture's key colour.
  bool KeyedFor(uint8_t keyFlag) const { return (keyFlag & keyBits_) != 0; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0 || !pixels_; }
  uint16_t* Pixels() { return pixels_; }
  const uint16_t* Pixels() const { return pixels_; }
  platform::Surface16 View() const { return {pixels_, width_, height_, pitch_}; }

  // The pixel at (x, y); 0 outside the picture.
  uint16_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint16_t colour);
  // True when (x, y) lies outside the picture or its pixel equals `colour`.
  bool PixelEquals(int x, int y, uint16_t colour) const;

 protected:
  // Owns a fresh width x height picture of zero pixels (empty when either is
  // not positive).
  void Allocate(int width, int height);
  // Uses memory owned elsewhere.
  void Borrow(const platform::Surface16& view);
  void Release();

 private:
  std::unique_ptr<uint16_t[]> owned_;
  uint16_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  uint8_t keyBits_ = 0;
  uint16_t key_ = 0;
};
