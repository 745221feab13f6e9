#pragma once
// A fixed-size array of plain records that starts all zero. The memory comes
// from calloc, which hands out fresh pages of a large block without writing
// them: a grid the size of a battle field costs nothing until its cells are
// used, where value-initialising a vector would first touch every page.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

template <class T>
class TZeroedGrid {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>,
                "only plain records are all zero when their bytes are");

 public:
  explicit TZeroedGrid(std::size_t count) : data_(static_cast<T*>(std::calloc(count, sizeof(T)))), size_(count) {
    if (!data_ && count != 0) throw std::bad_alloc();
  }
  ~TZeroedGrid() { std::free(data_); }
  TZeroedGrid(const TZeroedGrid&) = delete;
  TZeroedGrid& operator=(const TZeroedGrid&) = delete;

  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }

 private:
  T* data_;
  std::size_t size_;
};
