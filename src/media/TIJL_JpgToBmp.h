#pragma once
// The JPEG decoder of archive entries (libjpeg-turbo). It keeps the
// compressed picture and decodes rectangles of it on demand into 24-bit
// blue-green-red rows, each padded to a multiple of 4 bytes. Large scene
// backgrounds are read as 64 x 64 tiles: the decoder keeps its place in the
// picture and a few recently decoded full-width bands of 64 rows, so a tile
// costs a copy when its band is decoded and never a decode from the top.
// Errors of the library never leave this unit: it shows its text and code in
// a message box, logs it and closes the picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "media/TRect.h"

class Tqo_MrgFile;

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp();  // Create
  ~TIJL_JpgToBmp();
  TIJL_JpgToBmp(const TIJL_JpgToBmp&) = delete;
  TIJL_JpgToBmp& operator=(const TIJL_JpgToBmp&) = delete;

  // Reads the whole entry and the picture's header; afterwards Width and
  // Height are known. False (and nothing opened) when the entry is absent or
  // its header is not a JPEG header.
  bool OpenEntry(int32_t index, Tqo_MrgFile& archive);
  // The same from bytes in memory, or from a file.
  bool OpenData(std::string jpeg);
  bool OpenFile(const std::string& path);
  void Close();
  bool IsOpen() const;
  int Width() const;
  int Height() const;

  // Decodes `rect` of the picture into `buffer`: rect height rows of
  // RowBytes(rect width) bytes; pixels outside the picture and the padding
  // are 0. With nothing opened it does nothing and gives false; a buffer
  // smaller than the rows gives false without writing. An empty rectangle
  // writes nothing.
  bool DecodeRect(uint8_t* buffer, size_t bufferSize, const TRect& rect);

  // Bytes of one decoded row: 3 a pixel, rounded up to a multiple of 4.
  static size_t RowBytes(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
