#include "media/Tqo_MemSur.h"

#include <cstddef>
#include <cstring>

Tqo_MemSur& Tqo_MemSur::operator=(Tqo_MemSur&& other) noexcept {
  if (this == &other) return *this;
  owned_ = std::move(other.owned_);
  pixels_ = std::exchange(other.pixels_, nullptr);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pitch_ = std::exchange(other.pitch_, 0);
  keyBits_ = other.keyBits_;
  key_ = other.key_;
  return *this;
}

uint16_t Tqo_MemSur::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !pixels_) return 0;
  return pixels_[static_cast<ptrdiff_t>(y) * pitch_ + x];
}

void Tqo_MemSur::SetPixel(int x, int y, uint16_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !pixels_) return;
  pixels_[static_cast<ptrdiff_t>(y) * pitch_ + x] = colour;
}

bool Tqo_MemSur::PixelEquals(int x, int y, uint16_t colour) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !pixels_) return true;
  return pixels_[static_cast<ptrdiff_t>(y) * pitch_ + x] == colour;
}

void Tqo_MemSur::Allocate(int width, int height) {
  // A picture given the size its own buffer already has keeps the buffer,
  // cleared: a picture decoded again at its size costs no new allocation.
  if (owned_ && pixels_ == owned_.get() && width == width_ && height == height_ && pitch_ == width_) {
    std::memset(owned_.get(), 0, static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint16_t));
    return;
  }
  Release();
  if (width <= 0 || height <= 0) return;
  owned_.reset(new uint16_t[static_cast<size_t>(width) * static_cast<size_t>(height)]());
  pixels_ = owned_.get();
  width_ = width;
  height_ = height;
  pitch_ = width;
}

void Tqo_MemSur::Borrow(const platform::Surface16& view) {
  Release();
  if (!view.pixels || view.width <= 0 || view.height <= 0 || view.pitch < view.width) return;
  pixels_ = view.pixels;
  width_ = view.width;
  height_ = view.height;
  pitch_ = view.pitch;
}

void Tqo_MemSur::Release() {
  owned_.reset();
  pixels_ = nullptr;
  width_ = height_ = pitch_ = 0;
}
