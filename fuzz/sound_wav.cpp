// The sound entry reader on arbitrary bytes: the header walk and the
// conversion of the samples to the device's rate, whole and in pieces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<int16_t> out;
  std::string error;
  if (!DecodeWavToDevice(data, size, out, error)) return 0;
  WavFormat format;
  if (!ParseWav(data, size, format, error)) __builtin_trap();
  if (format.dataOffset + size_t{format.dataBytes} > size) __builtin_trap();
  // Pieces of an arbitrary rate never write past what MaxOutput promises.
  PcmResampler r;
  r.Reset(format.rate, format.channels);
  std::vector<int16_t> samples(size / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const int frames = static_cast<int>(samples.size() / static_cast<size_t>(format.channels));
  for (int at = 0, n = 1; at < frames; at += n, n = n % 97 + 7) {
    const int take = n < frames - at ? n : frames - at;
    std::vector<int16_t> piece;
    r.Convert(samples.data() + static_cast<size_t>(at) * format.channels, take, piece);
    if (piece.size() / 2 > static_cast<size_t>(r.MaxOutput(take))) __builtin_trap();
  }
  return 0;
}
