#include "testkit/WavWriter.h"

#include "testkit/LittleEndian.h"

namespace testkit {

std::string EncodeWav(int rate, int channels, const std::vector<int16_t>& samples, int extraChunk) {
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, 16);
  Put16(body, 1);
  Put16(body, static_cast<uint32_t>(channels));
  Put32(body, static_cast<uint32_t>(rate));
  Put32(body, static_cast<uint32_t>(rate * channels * 2));
  Put16(body, static_cast<uint32_t>(channels * 2));
  Put16(body, 16);
  if (extraChunk > 0) {
    body += "LIST";
    Put32(body, static_cast<uint32_t>(extraChunk));
    body.append(static_cast<size_t>(extraChunk), 'x');
    if (extraChunk & 1) body += '\0';
  }
  body += "data";
  Put32(body, static_cast<uint32_t>(samples.size() * 2));
  for (int16_t s : samples) Put16(body, static_cast<uint16_t>(s));
  std::string out = "RIFF";
  Put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

}  // namespace testkit
