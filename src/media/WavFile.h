#pragma once
// Sound entries: RIFF WAVE files of 16-bit PCM samples, mono or stereo, at
// any rate (docs/formats.md), and the conversion of their samples to the
// device's 44100 Hz stereo.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct WavFormat {
  int channels = 0;         // 1 or 2
  int rate = 0;             // samples a second, 1000..192000
  uint32_t dataOffset = 0;  // first sample byte
  uint32_t dataBytes = 0;   // whole frames only
  uint32_t Frames() const { return channels ? dataBytes / (2u * static_cast<uint32_t>(channels)) : 0; }
};

// Reads `count` bytes at `offset` of the file into `buffer`; false when the
// file holds fewer.
using WavReader = std::function<bool(uint32_t offset, void* buffer, uint32_t count)>;

// Walks the chunks of a WAVE file of `size` bytes: the "fmt " chunk must
// come before "data" and describe 16-bit PCM (plain or in the extensible
// form) with one or two channels. A "data" chunk that claims more than the
// file holds is cut to what is there. False with `error` set otherwise.
bool ParseWav(const WavReader& read, uint32_t size, WavFormat& format, std::string& error);
bool ParseWav(const uint8_t* data, size_t size, WavFormat& format, std::string& error);

// Turns 16-bit frames of one or two channels at any rate into 44100 Hz
// stereo frames by linear interpolation. Streams in pieces: the state is
// kept between calls, so a stream converted piece by piece gives the same
// samples as converted whole. At 44100 Hz the samples pass unchanged.
class PcmResampler {
 public:
  void Reset(int rate, int channels);
  // Appends the output of `frames` more source frames to `out` (interleaved
  // left, right); the last source frame is held back until the next piece
  // or Flush.
  void Convert(const int16_t* source, int frames, std::vector<int16_t>& out);
  // Ends the stream: the output up to the last source frame.
  void Flush(std::vector<int16_t>& out);
  // At most this many output frames come from `frames` more source frames.
  int MaxOutput(int frames) const;

 private:
  uint64_t step_ = uint64_t{1} << 32;  // source frames per output frame, 32.32
  uint64_t pos_ = 0;                   // next output's place after the held frame, 32.32
  int channels_ = 2;
  bool primed_ = false;
  int16_t held_[2] = {0, 0};
};

// A whole sound converted to 44100 Hz stereo; sounds of this length or
// more are refused (music is streamed, never decoded whole).
constexpr uint32_t kMaxEffectSeconds = 120;
// A whole sound converted to 44100 Hz stereo.
bool DecodeWavToDevice(const uint8_t* data, size_t size, std::vector<int16_t>& out, std::string& error);
