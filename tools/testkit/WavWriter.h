#pragma once
// Writes the sound entries the client plays: RIFF WAVE files of 16-bit PCM.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// `samples` interleaved by channel. `extraChunk` adds an unknown chunk of
// that many bytes before the samples (readers must pass over it).
std::string EncodeWav(int rate, int channels, const std::vector<int16_t>& samples, int extraChunk = 0);

}  // namespace testkit
