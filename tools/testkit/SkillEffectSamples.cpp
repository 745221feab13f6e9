#include "testkit/SkillEffectSamples.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillEffectScripts.h"
#include "testkit/StagePictures.h"
#include "testkit/WavWriter.h"
#include "world/arts/LightSounds.h"

namespace testkit {

namespace skill_effect_samples {

constexpr double kPi = 3.14159265358979323846;

// A colour `light` (0..1) of the way from black to (r, g, b), in 24 steps so
// that a sheet keeps to a small palette; the faintest steps are the colour
// key 0, so a keyed copy leaves no dark fringe.
uint16_t Shade(double light, int r, int g, int b) {
  const int step = static_cast<int>(std::clamp(light, 0.0, 1.0) * 24);
  if (step < 4) return 0;
  return Rgb565(r * step / 24, g * step / 24, b * step / 24);
}

// A sheet of `frames` square frames of `side` pixels one under another;
// `light(frame, dx, dy)` gives a pixel's light from the frame's centre.
template <class Light>
std::string Sheet(int side, int frames, int r, int g, int b, Light light) {
  std::vector<uint16_t> px(static_cast<size_t>(side) * side * frames, 0);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        px[static_cast<size_t>((f * side + y) * side + x)] =
            Shade(light(f, x - side / 2 + 0.5, y - side / 2 + 0.5), r, g, b);
  return EncodeMem8bit(side, side * frames, 0, 0, px);
}

// The item effect's glow: a soft disc whose size and brightness pulse over
// the eight frames, with a core of one colour in every frame.
std::string GlowSheet() {
  constexpr int kSide = kSampleGlowSide, kFrames = 8;
  std::vector<uint16_t> px(static_cast<size_t>(kSide) * kSide * kFrames, 0);
  for (int f = 0; f < kFrames; ++f) {
    const double pulse = 0.75 + 0.25 * std::sin(f * 2 * kPi / kFrames);
    const double radius = 22 + 8 * pulse;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const double dx = x - kSide / 2 + 0.5, dy = y - kSide / 2 + 0.5;
        const double d = std::hypot(dx, dy);
        // Four faint rays turn with the frames.
        const double angle = std::atan2(dy, dx) + f * kPi / 16;
        const double ray = std::pow(std::abs(std::cos(2 * angle)), 24) * 0.35;
        const double light = pulse * (std::pow(std::max(0.0, 1 - d / radius), 1.4) + ray * std::max(0.0, 1 - d / 31));
        uint16_t colour = Shade(light, 255, 210, 90);
        if (std::abs(dx) < 4 && std::abs(dy) < 4) colour = SampleGlowCore();
        px[static_cast<size_t>((f * kSide + y) * kSide + x)] = colour;
      }
  }
  return EncodeMem8bit(kSide, kSide * kFrames, 0, 0, px);
}

// The spark: a bright point with a four-pointed star that turns.
std::string SparkSheet() {
  return Sheet(32, 4, 170, 220, 255, [](int f, double dx, double dy) {
    const double d = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx) + f * kPi / 8;
    const double star = std::pow(std::abs(std::cos(2 * angle)), 16) * std::max(0.0, 1 - d / 15);
    return std::max(0.0, 1 - d / 7) + star;
  });
}

// The ring: widens from the centre and fades.
std::string RingSheet() {
  return Sheet(96, 6, 255, 120, 50, [](int f, double dx, double dy) {
    const double radius = 10 + 7 * f, fade = 1 - f / 7.0;
    const double d = std::abs(std::hypot(dx, dy) - radius);
    return std::max(0.0, 1 - d / 5) * fade;
  });
}

// Frame `frame` of a sheet of square frames of `side` pixels.
EffectLayer FrameLayer(int32_t picture, int frame, int32_t side, int16_t dx, int16_t dy) {
  EffectLayer l = EffectLayerOf(std::to_string(picture), dx, dy, side, side);
  l.Top = frame * side;
  l.Bottom = l.Top + side;
  return l;
}

EffectScriptData TravellingScript() {
  EffectScriptData s;
  s.scriptType = 1;
  s.loopStart = 2;
  s.frameTime = 40;
  s.sound1 = "120402b";
  s.sound1Frame = 1;
  // Opening: the ring gathers round the spark at the attacker.
  for (int f = 0; f < 3; ++f) {
    EffectFrameData frame;
    frame.layers = {FrameLayer(kSampleSparkPicture, f, 32, 0, 0), FrameLayer(kSampleRingPicture, 2 - f, 96, 0, 0)};
    s.frames.push_back(frame);
  }
  // Travelling: the spark turns as it flies.
  for (int f = 0; f < 4; ++f) {
    EffectFrameData frame;
    frame.layers = {FrameLayer(kSampleSparkPicture, f, 32, 0, 0)};
    s.frames.push_back(frame);
  }
  return s;
}

EffectScriptData SpreadingScript() {
  EffectScriptData s;
  s.scriptType = 3;
  s.loopStart = 1;
  s.frameTime = 50;
  s.sound1 = "391308b";
  s.sound1Frame = 0;
  for (int f = 0; f < 7; ++f) {
    EffectFrameData frame;
    frame.layers = {FrameLayer(kSampleRingPicture, std::min(f, 5), 96, 0, 0)};
    if (f >= 2) frame.layers.push_back(FrameLayer(kSampleSparkPicture, f % 4, 32, 0, 0));
    s.frames.push_back(frame);
  }
  return s;
}

EffectScriptData ItemEffectScript() {
  EffectScriptData s;
  s.scriptType = 0;
  s.loopStart = 0;
  s.frameTime = 100;
  // Nine frames: reaching the last frame index ends a cycle without showing
  // it, so the glow's eight frames all show; two sparks twinkle beside it
  // now and then.
  for (int f = 0; f < 9; ++f) {
    EffectFrameData frame;
    frame.layers = {FrameLayer(kSampleGlowPicture, f % 8, kSampleGlowSide, 0, 0)};
    if (f % 3 == 1) {
      frame.layers.push_back(FrameLayer(kSampleSparkPicture, f % 4, 32, -22, -14));
      frame.layers.push_back(FrameLayer(kSampleSparkPicture, (f + 2) % 4, 32, 20, 12));
    }
    s.frames.push_back(frame);
  }
  return s;
}

// A short whoosh: a falling tone under a little noise, 22050 Hz mono.
std::string Whoosh() {
  constexpr int kRate = 22050, kSamples = kRate * 2 / 5;
  std::vector<int16_t> samples(kSamples);
  uint32_t noise = 12345;
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1103515245u + 12345u;
    const double hiss = (static_cast<double>((noise >> 16) & 0x7FFF) / 16384.0 - 1) * 0.3;
    const double tone = std::sin(2 * kPi * (900 - 700 * t) * t);
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(8000 * std::exp(-t * 6) * (tone + hiss));
  }
  return EncodeWav(kRate, 1, samples);
}

bool Write(const std::string& folder, const std::string& name, const std::string& bytes, std::string& error) {
  const std::string path = platform::JoinPath(folder, platform::NormalizePath(name));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (platform::WriteFileAtomic(path, bytes)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace skill_effect_samples

uint16_t SampleGlowCore() { return Rgb565(255, 248, 224); }

std::string SampleEffectScriptArchive() {
  using namespace skill_effect_samples;
  MrgWriter archive;
  archive.Add(std::to_string(kSampleTravellingMove), EncodeEffectScript(TravellingScript()));
  archive.Add(std::to_string(kSampleSpreadingMove), EncodeEffectScript(SpreadingScript()));
  archive.Add(std::to_string(kSampleItemEffect), EncodeEffectScript(ItemEffectScript()));
  return archive.Build();
}

void AddSampleEffectPictures(MrgWriter& kongFu) {
  using namespace skill_effect_samples;
  kongFu.Add(std::to_string(kSampleGlowPicture), GlowSheet());
  kongFu.Add(std::to_string(kSampleSparkPicture), SparkSheet());
  kongFu.Add(std::to_string(kSampleRingPicture), RingSheet());
}

bool WriteSampleEffectScripts(const std::string& dataFolder, std::string& error) {
  using namespace skill_effect_samples;
  MrgWriter lighten;
  lighten.Add(LightSoundFile(kSampleLightSound), Whoosh());
  return Write(dataFolder, "dat\\KKF.dat", SampleEffectScriptArchive(), error) &&
         Write(dataFolder, "Sound\\Lighten.mrg", lighten.Build(), error);
}

}  // namespace testkit
