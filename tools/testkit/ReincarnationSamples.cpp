#include "testkit/ReincarnationSamples.h"

#include <cmath>
#include <cstdint>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/WavWriter.h"

namespace testkit {

namespace reincarnation_samples {

constexpr double kPi = 3.14159265358979;
constexpr uint16_t kPanel = Rgb565(40, 28, 20), kEdge = Rgb565(200, 160, 90), kInner = Rgb565(120, 90, 50),
                   kText = Rgb565(230, 210, 160), kCell = Rgb565(20, 14, 10);

// A tune of two seconds: four notes over the base pitch, repeated.
std::string Tune(double base) {
  constexpr int kRate = 22050, kSamples = kRate * 2, kNote = kRate / 4;
  static const double kSteps[] = {1.0, 1.25, 1.5, 1.125};
  std::vector<int16_t> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double pitch = base * kSteps[(i / kNote) % 4];
    const double t = static_cast<double>(i % kNote) / kRate;
    samples[static_cast<size_t>(i)] =
        static_cast<int16_t>(5000 * std::exp(-t * 4) * std::sin(2 * kPi * pitch * static_cast<double>(i) / kRate));
  }
  return EncodeWav(kRate, 1, samples);
}

}  // namespace reincarnation_samples

const std::vector<std::string>& SampleMusicTracks() {
  static const std::vector<std::string> tracks = {"scene1", "sea", "bak001", "scene2", "fight3", "fight"};
  return tracks;
}

std::vector<UiPicture> ReincarnationPictures(const TLabelPainter& label) {
  using namespace reincarnation_samples;
  static const char* const kRowNames[] = {"体质", "力量", "敏捷", "智慧", "灵巧", "精神", "悟性", "剩余点数"};
  UiPicture p = UiPicture::EdgedPanel("bne001", 411, 368, kPanel, kEdge, kInner);
  for (int32_t row = 0; row < 8; ++row) {
    const int32_t y = 68 + 34 * row;
    p.Fill(170, y - 2, 40, 20, kCell);
    if (label) label(p, 40, y, kRowNames[row], kText);
  }
  if (label) label(p, 150, 24, "属性点分配", kEdge);
  return {p};
}

bool WriteSampleMusic(const std::string& dataFolder, std::string& error) {
  using namespace reincarnation_samples;
  MrgWriter music;
  double base = 262.0;
  for (const std::string& track : SampleMusicTracks()) {
    music.Add(track, Tune(base));
    base *= 1.12;
  }
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("Sound\\Music.mrg"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (music.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace testkit
