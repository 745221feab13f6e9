#include "media/WavFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "media/LittleEndian.h"
#include "platform/Host.h"

// Samples are copied straight from the file.
static_assert(std::endian::native == std::endian::little, "sound samples are stored little-endian");

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

int16_t Lerp(int16_t a, int16_t b, uint32_t frac16) {
  return static_cast<int16_t>(a + ((static_cast<int64_t>(b) - a) * frac16 >> 16));
}

}  // namespace

bool ParseWav(const WavReader& read, uint32_t size, WavFormat& format, std::string& error) {
  format = WavFormat{};
  uint8_t head[12];
  if (size < 12 || !read(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return false;
  }
  bool haveFormat = false;
  uint32_t at = 12;
  while (size - at >= 8) {
    uint8_t chunk[8];
    if (!read(at, chunk, 8)) break;
    const uint32_t length = Le32(chunk + 4);
    const uint32_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      uint8_t fmt[26] = {};
      if (length < 16 || size - body < 16 || !read(body, fmt, std::min<uint32_t>({length, 26, size - body}))) {
        error = "format chunk cut short";
        return false;
      }
      uint16_t tag = Le16(fmt);
      // The extensible form names the real format in its sub-format's
      // first two bytes.
      if (tag == kFormatExtensible && length >= 26) tag = Le16(fmt + 24);
      const uint16_t channels = Le16(fmt + 2), bits = Le16(fmt + 14);
      const uint32_t rate = Le32(fmt + 4);
      if (tag != kFormatPcm || bits != 16 || channels < 1 || channels > 2 || rate < 1000 || rate > 192000) {
        error = "not 16-bit PCM of one or two channels (format " + std::to_string(tag) + ", " +
                std::to_string(bits) + " bits, " + std::to_string(channels) + " channels, " +
                std::to_string(rate) + " Hz)";
        return false;
      }
      format.channels = channels;
      format.rate = static_cast<int>(rate);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "samples before the format chunk";
        return false;
      }
      const uint32_t frameBytes = 2u * static_cast<uint32_t>(format.channels);
      const uint32_t bytes = std::min(length, size - body);
      format.dataOffset = body;
      format.dataBytes = bytes - bytes % frameBytes;
      if (format.dataBytes == 0) {
        error = "no samples";
        return false;
      }
      return true;
    }
    // Chunks are padded to an even length.
    const uint64_t next = uint64_t{body} + length + (length & 1);
    if (next > size) break;
    at = static_cast<uint32_t>(next);
  }
  error = haveFormat ? "no sample chunk" : "no format chunk";
  return false;
}

bool ParseWav(const uint8_t* data, size_t size, WavFormat& format, std::string& error) {
  if (!data || size > UINT32_MAX) {
    error = "no data";
    return false;
  }
  const WavReader read = [&](uint32_t offset, void* buffer, uint32_t count) {
    if (offset > size || count > size - offset) return false;
    std::memcpy(buffer, data + offset, count);
    return true;
  };
  return ParseWav(read, static_cast<uint32_t>(size), format, error);
}

void PcmResampler::Reset(int rate, int channels) {
  step_ = (static_cast<uint64_t>(std::max(rate, 1)) << 32) / platform::kAudioRate;
  pos_ = 0;
  channels_ = channels == 1 ? 1 : 2;
  primed_ = false;
  held_[0] = held_[1] = 0;
}

int PcmResampler::MaxOutput(int frames) const {
  if (frames <= 0) return 1;
  return static_cast<int>(((static_cast<uint64_t>(frames) + 1) << 32) / step_) + 2;
}

void PcmResampler::Convert(const int16_t* source, int frames, std::vector<int16_t>& out) {
  if (frames <= 0) return;
  const int c = channels_;
  // y[0] is the held frame, y[k] the k-th frame of this piece.
  auto left = [&](uint64_t k) { return k == 0 ? held_[0] : source[(k - 1) * c]; };
  auto right = [&](uint64_t k) { return k == 0 ? held_[1] : source[(k - 1) * c + (c - 1)]; };
  if (!primed_) {
    held_[0] = source[0];
    held_[1] = source[c - 1];
    primed_ = true;
    source += c;
    --frames;
  }
  const uint64_t m = static_cast<uint64_t>(frames);
  while ((pos_ >> 32) + 1 <= m) {
    const uint64_t k = pos_ >> 32;
    const uint32_t f = static_cast<uint32_t>(pos_ >> 16) & 0xFFFF;
    out.push_back(Lerp(left(k), left(k + 1), f));
    out.push_back(Lerp(right(k), right(k + 1), f));
    pos_ += step_;
  }
  pos_ -= m << 32;
  if (m > 0) {
    held_[0] = left(m);
    held_[1] = right(m);
  }
}

void PcmResampler::Flush(std::vector<int16_t>& out) {
  if (!primed_) return;
  while ((pos_ >> 32) == 0) {
    out.push_back(held_[0]);
    out.push_back(held_[1]);
    pos_ += step_;
  }
  primed_ = false;
  pos_ = 0;
}

bool DecodeWavToDevice(const uint8_t* data, size_t size, std::vector<int16_t>& out, std::string& error) {
  out.clear();
  WavFormat format;
  if (!ParseWav(data, size, format, error)) return false;
  const uint32_t frames = format.Frames();
  if (frames / static_cast<uint32_t>(format.rate) >= kMaxEffectSeconds) {
    error = "longer than " + std::to_string(kMaxEffectSeconds) + " seconds";
    return false;
  }
  std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(format.channels));
  std::memcpy(samples.data(), data + format.dataOffset, samples.size() * sizeof(int16_t));
  PcmResampler resampler;
  resampler.Reset(format.rate, format.channels);
  out.reserve(static_cast<size_t>(resampler.MaxOutput(static_cast<int>(frames))) * 2);
  resampler.Convert(samples.data(), static_cast<int>(frames), out);
  resampler.Flush(out);
  return true;
}
