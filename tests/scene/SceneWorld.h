#pragma once
// The world of the scene-map tests: a data folder of their own (map,
// background and picture archives written before the scene map opens
// them), the injected game clock, and the helpers that describe entries
// and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "scene/LBW_SceneHandle.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SceneMapWriter.h"

namespace scene_test {

// A picture of one colour (never the key colour 0).
inline std::string SolidPicture(int w, int h, uint16_t colour) {
  return testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * h, colour));
}

// A picture whose row y has the colour rowColour(y).
template <typename F>
std::string RowPicture(int w, int h, F rowColour) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = rowColour(y);
  return testkit::EncodeMem8bit(w, h, 0, 0, px);
}

// A JPEG of w x h pixels of one colour (r, g, b).
inline std::string SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> bgr;
  for (int i = 0; i < w * h; ++i) bgr.insert(bgr.end(), {b, g, r});
  return testkit::EncodeJpeg(w, h, bgr, 95, true);
}

// RGB565 channels of a pixel, and whether it is near (r, g, b) of 8 bits.
inline bool Near(uint16_t c, int r, int g, int b, int tolerance = 24) {
  const int cr = (c >> 11) << 3, cg = ((c >> 5) & 63) << 2, cb = (c & 31) << 3;
  return std::abs(cr - r) <= tolerance && std::abs(cg - g) <= tolerance && std::abs(cb - b) <= tolerance;
}

inline testkit::SceneElementRecord Record(const std::string& name, uint16_t x, uint16_t y, uint16_t w = 4,
                                          uint16_t h = 4, uint8_t kind = 0) {
  testkit::SceneElementRecord e;
  e.PicName = name;
  e.X = x;
  e.Y = y;
  e.FrameWidth = w;
  e.FrameHeight = h;
  e.Kind = kind;
  return e;
}

// A scene of rows x cols cells, nothing blocked, no elements.
inline testkit::SceneMapEntry Scene(uint16_t cols = 16, uint16_t rows = 10, const std::string& ground = "") {
  testkit::SceneMapEntry m;
  m.GroundName = ground;
  m.Cols = cols;
  m.Rows = rows;
  m.WidthPx = static_cast<uint16_t>(cols * 20);
  m.HeightPx = static_cast<uint16_t>(rows * 20);
  return m;
}

class SceneWorld : public ::testing::Test {
 protected:
  SceneWorld() : folder_(dir_.Path()) { SetProgramStartTime(); }
  ~SceneWorld() override { EndAllLifetimes(); }

  // Writes an archive of the data folder (before Create opens it).
  void Archive(const std::string& name, const testkit::MrgWriter& archive) {
    ASSERT_TRUE(archive.Write(dir_.File(name))) << name;
  }
  // One map archive holding the entries.
  void Maps(const std::string& archive, const std::vector<std::pair<std::string, testkit::SceneMapEntry>>& entries) {
    testkit::MrgWriter w;
    for (const auto& [name, entry] : entries) w.Add(name, testkit::EncodeSceneMap(entry));
    Archive(archive, w);
  }
  void Layouts(const std::vector<TLayoutRun>& runs) { dir_.Write("dat/SceneLayouts.dat", testkit::EncodeSceneLayouts(runs)); }
  LBW_SceneHandle& Create() {
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    return *SceneHandle;
  }
  void Advance(int64_t ms) { clock_->Advance(ms); }

  testing_support::TempDir dir_;
  testing_support::ScopedExecutableFolder folder_;
  testing_support::ScopedFakeClock clock_;
};

}  // namespace scene_test
