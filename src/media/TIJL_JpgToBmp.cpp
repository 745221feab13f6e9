#include "media/TIJL_JpgToBmp.h"

// jpeglib.h needs the standard types declared first.
#include <cstdio>
#include <csetjmp>
#include <cstring>
#include <jpeglib.h>

#include <algorithm>
#include <vector>

#include "core/FileLog.h"
#include "media/Tqo_MemSur.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace {

constexpr int kBandRows = 64;
constexpr int kMaxBands = 12;  // the 11 tile rows a scene background shows, and one
constexpr size_t kBandBudgetBytes = size_t{24} << 20;
constexpr int kMaxSide = 32768;
constexpr int kRowsPerRead = 16;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  bool warned;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (a damaged stream the library patches over) go to the error log,
// once a picture.
void OnMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  if (level >= 0 || err->warned) return;
  err->warned = true;
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  WriteErrorLog(std::string("JPEG warning: ") + text);
}

}  // namespace

struct TIJL_JpgToBmp::Impl {
  struct Band {
    int index = -1;
    uint64_t lastUse = 0;
    std::vector<uint8_t> pixels;  // kBandRows rows of width x 3 bytes
  };

  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  bool created = false;
  bool open = false;
  bool started = false;  // decompressing; cinfo.output_scanline is the next row
  int width = 0;
  int height = 0;
  std::string data;
  std::vector<Band> bands;
  size_t maxBands = 1;
  uint64_t clock = 0;

  Impl() {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    created = Guard([this] { jpeg_create_decompress(&cinfo); });
  }

  ~Impl() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }

  // Runs library calls; an error longjmps back here. `f` keeps no objects
  // with destructors, so the jump skips nothing that needs one.
  template <class F>
  bool Guard(F&& f) {
    if (setjmp(err.jump)) {
      Fail();
      return false;
    }
    f();
    return true;
  }

  // Shows the library's message with its code and closes the picture.
  void Fail() {
    char text[JMSG_LENGTH_MAX] = "";
    (*err.pub.format_message)(reinterpret_cast<j_common_ptr>(&cinfo), text);
    std::string message = std::string(text) + " (" + std::to_string(err.pub.msg_code) + ")";
    WriteErrorLog("JPEG error: " + message);
    if (platform::HostReady()) platform::host().MessageBox(message, "JPEG", platform::MsgButtons::Ok);
    Close();
  }

  void Close() {
    if (created) jpeg_abort_decompress(&cinfo);
    open = started = false;
    width = height = 0;
    data.clear();
    data.shrink_to_fit();
    bands.clear();
  }

  bool Open(std::string bytes) {
    Close();
    if (!created) return false;
    data = std::move(bytes);
    err.warned = false;
    bool ok = Guard([this] {
      jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()), data.size());
      jpeg_read_header(&cinfo, TRUE);
    });
    if (!ok) return false;
    const int w = static_cast<int>(cinfo.image_width), h = static_cast<int>(cinfo.image_height);
    jpeg_abort_decompress(&cinfo);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || static_cast<int64_t>(w) * h > kMaxPicturePixels) {
      WriteErrorLog("JPEG picture of " + std::to_string(w) + " x " + std::to_string(h) + " is too large");
      Close();
      return false;
    }
    width = w;
    height = h;
    const size_t bandBytes = static_cast<size_t>(width) * 3 * kBandRows;
    maxBands = std::clamp<size_t>(kBandBudgetBytes / bandBytes, 1, kMaxBands);
    bands.reserve(maxBands);
    open = true;
    return true;
  }

  // Positions the decoder so that the next row it gives is `row`: onward
  // from where it is when it has not passed the row yet, else from the top.
  bool MoveTo(int row) {
    if (!started || static_cast<int>(cinfo.output_scanline) > row) {
      bool ok = Guard([this] {
        jpeg_abort_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&cinfo);
      });
      if (!ok) return false;
      started = true;
      if (static_cast<int>(cinfo.output_width) != width || cinfo.output_components != 3) {
        WriteErrorLog("JPEG picture changed its size while decoding");
        Close();
        return false;
      }
    }
    const int skip = row - static_cast<int>(cinfo.output_scanline);
    if (skip <= 0) return true;
    return Guard([this, skip] { jpeg_skip_scanlines(&cinfo, static_cast<JDIMENSION>(skip)); });
  }

  // Reads `count` rows from the current one into rows `stride` bytes apart.
  bool ReadRows(uint8_t* first, size_t stride, int count) {
    return Guard([this, first, stride, count] {
      JSAMPROW rows[kRowsPerRead];
      int done = 0;
      while (done < count) {
        const int n = std::min(count - done, kRowsPerRead);
        for (int i = 0; i < n; ++i) rows[i] = first + static_cast<size_t>(done + i) * stride;
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, static_cast<JDIMENSION>(n));
        if (got == 0) break;  // the memory source never suspends; be safe anyway
        done += static_cast<int>(got);
      }
    });
  }

  // The decoded band `index`, decoding it into the least recently used slot
  // when it is not held; nullptr after an error.
  const Band* GetBand(int index) {
    ++clock;
    for (Band& b : bands)
      if (b.index == index) {
        b.lastUse = clock;
        return &b;
      }
    Band* slot;
    if (bands.size() < maxBands) {
      slot = &bands.emplace_back();
      slot->pixels.resize(static_cast<size_t>(width) * 3 * kBandRows);
    } else {
      slot = &*std::min_element(bands.begin(), bands.end(),
                                [](const Band& a, const Band& b) { return a.lastUse < b.lastUse; });
    }
    slot->index = -1;
    const int top = index * kBandRows;
    const int rows = std::min(kBandRows, height - top);
    const size_t stride = static_cast<size_t>(width) * 3;
    if (!MoveTo(top) || !ReadRows(slot->pixels.data(), stride, rows)) return nullptr;
    slot->index = index;
    slot->lastUse = clock;
    return slot;
  }

  bool Decode(uint8_t* buffer, size_t bufferSize, const TRect& rect) {
    if (!open) return false;
    if (rect.IsEmpty()) return true;
    const int64_t rowBytes = static_cast<int64_t>(RowBytes(rect.Width()));
    if (rowBytes * rect.Height() > static_cast<int64_t>(bufferSize) || !buffer) {
      WriteErrorLog("JPEG rectangle does not fit its buffer");
      return false;
    }
    std::memset(buffer, 0, static_cast<size_t>(rowBytes * rect.Height()));
    const int x0 = std::max(rect.Left, 0), x1 = std::min(rect.Right, width);
    const int y0 = std::max(rect.Top, 0), y1 = std::min(rect.Bottom, height);
    if (x0 >= x1 || y0 >= y1) return true;
    uint8_t* const origin = buffer + (y0 - rect.Top) * rowBytes + (x0 - rect.Left) * 3;

    if (x0 == 0 && x1 == width) {
      // Whole rows: straight into the caller's rows.
      return MoveTo(y0) && ReadRows(origin, static_cast<size_t>(rowBytes), y1 - y0);
    }
    const size_t span = static_cast<size_t>(x1 - x0) * 3;
    for (int band = y0 / kBandRows; band <= (y1 - 1) / kBandRows; ++band) {
      const Band* b = GetBand(band);
      if (!b) return false;
      const int from = std::max(y0, band * kBandRows), to = std::min(y1, (band + 1) * kBandRows);
      for (int y = from; y < to; ++y)
        std::memcpy(origin + (y - y0) * rowBytes,
                    b->pixels.data() + (static_cast<size_t>(y - band * kBandRows) * width + x0) * 3, span);
    }
    return true;
  }
};

TIJL_JpgToBmp::TIJL_JpgToBmp() : impl_(std::make_unique<Impl>()) {}
TIJL_JpgToBmp::~TIJL_JpgToBmp() = default;

bool TIJL_JpgToBmp::OpenEntry(int32_t index, Tqo_MrgFile& archive) {
  std::string bytes;
  if (!archive.ReadEntry(index, bytes)) {
    Close();
    WriteErrorLog("JPEG entry " + std::to_string(index) + " of " + archive.Path() + " cannot be read");
    return false;
  }
  return OpenData(std::move(bytes));
}

bool TIJL_JpgToBmp::OpenData(std::string jpeg) { return impl_->Open(std::move(jpeg)); }

bool TIJL_JpgToBmp::OpenFile(const std::string& path) {
  std::string bytes;
  if (!platform::ReadWholeFile(platform::ResolvePath(path), bytes)) {
    Close();
    return false;
  }
  return OpenData(std::move(bytes));
}

void TIJL_JpgToBmp::Close() { impl_->Close(); }
bool TIJL_JpgToBmp::IsOpen() const { return impl_->open; }
int TIJL_JpgToBmp::Width() const { return impl_->width; }
int TIJL_JpgToBmp::Height() const { return impl_->height; }

bool TIJL_JpgToBmp::DecodeRect(uint8_t* buffer, size_t bufferSize, const TRect& rect) {
  return impl_->Decode(buffer, bufferSize, rect);
}
